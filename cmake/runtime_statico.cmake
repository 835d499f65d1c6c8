# The C++ runtime linked into a program or module instead of bound at every
# start: our programs are short processes, and binding the shared libstdc++
# costs about a millisecond of each run. A module keeps its copy's symbols to
# itself, so a program and its module never see each other's runtime.
# (Windows builds link everything statically already; the sanitizers want
# the shared runtime.)
function(scenario_runtime_statico bersaglio)
  if(WIN32 OR CMAKE_CXX_FLAGS MATCHES "sanitize")
    return()
  endif()
  target_link_options(${bersaglio} PRIVATE -static-libstdc++ -static-libgcc)
  get_target_property(tipo ${bersaglio} TYPE)
  if(tipo STREQUAL "MODULE_LIBRARY" OR tipo STREQUAL "SHARED_LIBRARY")
    target_link_options(${bersaglio} PRIVATE -Wl,--exclude-libs,ALL)
  endif()
endfunction()

// The heap a run is about to fill, mapped ahead by the kernel in one call.
#pragma once

#include <cstddef>

namespace scenario {

// Readies about `byte` bytes of the heap for the small blocks a run will
// allocate next, and keeps the heap's freed memory for them: each page's
// first touch from our own code is a trap of its own, and on virtual
// machines a dear one (10 to 20 microseconds); the kernel maps a whole range
// in one call for half of that. False where the C library or the kernel
// cannot (anything but glibc on Linux 5.14 and later, or a size the system
// will not give): the run goes on as it would have. Sizes past 32 MiB are
// taken as 32 MiB. For a short-lived process: the heap's freed memory is
// not given back until it ends.
bool prepara_memoria(std::size_t byte);

}  // namespace scenario

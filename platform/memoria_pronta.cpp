// The heap mapped ahead: glibc's heap, grown once to the size asked, its pages
// mapped by the kernel, then freed back to the heap, which now keeps it.
#include "platform/memoria_pronta.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace scenario {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

namespace {

// glibc's largest threshold on 64-bit systems: blocks up to here come from
// the heap, not from a mapping of their own that their free would unmap.
constexpr std::size_t soglia = std::size_t{32} << 20;

struct Libera {
    void operator()(void* p) const { std::free(p); }
};

}  // namespace

bool prepara_memoria(std::size_t byte) {
    const long pagina = sysconf(_SC_PAGESIZE);
    if (byte == 0 || pagina <= 0) return false;
    byte = byte < soglia ? byte : soglia - static_cast<std::size_t>(pagina);
    // Large blocks stay in the heap, and its freed top is not trimmed: what
    // is mapped here is what the next allocations get.
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(soglia)) == 0) return false;
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * soglia)) == 0) return false;
    const std::unique_ptr<void, Libera> blocco(std::malloc(byte));
    if (!blocco) return false;
    const auto p = static_cast<std::uintptr_t>(pagina);
    const auto da = reinterpret_cast<std::uintptr_t>(blocco.get());
    const std::uintptr_t inizio = (da + p - 1) / p * p;
    const std::uintptr_t fine = (da + byte) / p * p;
    return fine > inizio && madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_POPULATE_WRITE) == 0;
}

#else

bool prepara_memoria(std::size_t) { return false; }

#endif

}  // namespace scenario

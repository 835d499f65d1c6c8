// The heap mapped ahead: the blocks allocated after it find their pages
// already there, instead of faulting each one in on its first touch.
#include "platform/memoria_pronta.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace scenario {
namespace {

#if defined(__unix__)
long faults_finora() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}
#endif

TEST(MemoriaPronta, BlocksAllocatedAfterItFindTheirPagesMapped) {
#if !defined(__unix__)
    GTEST_SKIP() << "no page fault count here";
#else
    constexpr std::size_t pagina = 4096;
    constexpr std::size_t blocco = 64 * 1024;
    constexpr std::size_t usati = std::size_t{4} << 20;
    if (!prepara_memoria(2 * usati)) GTEST_SKIP() << "the C library or the kernel cannot map the heap ahead";
    std::vector<std::unique_ptr<char[]>> blocchi;
    blocchi.reserve(usati / blocco);
    const long prima = faults_finora();
    for (std::size_t i = 0; i < usati / blocco; ++i) {
        blocchi.push_back(std::make_unique_for_overwrite<char[]>(blocco));
        for (std::size_t b = 0; b < blocco; b += pagina) blocchi.back()[b] = 1;
    }
    const long faults = faults_finora() - prima;
    // One by one they would be 1024; a few are the test's own.
    EXPECT_LT(faults, static_cast<long>(usati / pagina / 8));
#endif
}

}  // namespace
}  // namespace scenario

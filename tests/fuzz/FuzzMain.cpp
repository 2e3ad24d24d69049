// libFuzzer's entry for one target, chosen when the fuzzer is built (VANTRIX_FUZZ_TARGET).
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string broken = VANTRIX_FUZZ_TARGET(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken property: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

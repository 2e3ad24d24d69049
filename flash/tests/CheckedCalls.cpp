// Entry calls with the checks every session makes.
#include "CheckedCalls.h"

#include <gtest/gtest.h>

#include "ElfImage.h"
#include "FlashTestSupport.h"

namespace {

void ExpectNoViolation(TargetRunner& runner, const std::string& image, const std::string& entry)
{
    // Bound by reference, so the clear below empties the target's own list and the next call is
    // judged on its own violations.
    std::vector<std::string>& violations = runner.target().violations;
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only with a non-empty list.
    EXPECT_TRUE(violations.empty()) << image << " " << entry << ": " << violations.front();
    violations.clear();
}

std::string FirstFault(const TargetRunner::Result& result)
{
    // An empty list gives an empty string, because front() on an empty vector is undefined.
    return result.faults.empty() ? "" : result.faults.front();
}

} // namespace

std::uint32_t CheckedCall(TargetRunner& runner, const std::string& image, const std::string& entry,
                          const std::vector<std::uint32_t>& args, std::uint64_t budget)
{
    TargetRunner::Result result = runner.call(entry, args, budget);
    EXPECT_TRUE(result.ok()) << image << " " << entry << ": " << FirstFault(result);
    EXPECT_LE(result.stackUsed, kStackBudget) << image << " " << entry;
    ExpectNoViolation(runner, image, entry);
    return result.r0;
}

std::uint32_t CheckedIarEntry(TargetRunner& runner, const ElfImage& elf, const std::string& image,
                              const std::string& entry,
                              const std::array<std::uint32_t, 5>& params, std::uint64_t budget)
{
    std::uint32_t block = elf.symbol("theFlashParams")->value;
    // The five words go to block + 0, 4, 8, 12 and 16.
    for (std::uint32_t i = 0; i < params.size(); ++i)
        runner.writeWord(block + 4 * i, params[i]);
    TargetRunner::Result result = runner.runIarEntry(entry, budget);
    EXPECT_TRUE(result.ok()) << image << " " << entry << ": " << FirstFault(result);
    ExpectNoViolation(runner, image, entry);
    // The count is params[1], hence offset 4; the entry has replaced it with its result by now.
    return runner.readWord(block + 4);
}

// The short random sweep of the test command: a few seeded projects of every sample device,
// each compiling or naming in its closing question every entry whose code does not, and
// generating the same when opened again; and the sweep's judgement on projects whose code does
// not compile.
#include <gtest/gtest.h>

#include <filesystem>

#include "RandomSweep.h"
#include "SampleDevices.h"

namespace fs = std::filesystem;

namespace {

// The issue the sweep was made for; scripts/sweep.sh takes other seeds.
constexpr std::uint64_t kSeed = 74;
constexpr int kProjects = 3;

std::string Compiler()
{
    const std::string compiler = VANTRIX_ARM_GCC;
    return !compiler.empty() && fs::exists(compiler) ? compiler : std::string();
}

class RandomSweep : public ::testing::TestWithParam<SampleDevice> {};

TEST_P(RandomSweep, ProjectsCompileOrNameWhatDoesNotAndOpenAgainTheSame)
{
    const SampleDevice& device = GetParam();
    const std::string compiler = Compiler();
    ASSERT_FALSE(compiler.empty()) << "arm-none-eabi-gcc was not found when the build was configured";
    for (int k = 0; k < kProjects; ++k) {
        const SweepResult r = SweepProject(device, ProjectSeed(kSeed, device.name, k), compiler);
        EXPECT_TRUE(r.problem.empty() && r.Unnamed().empty()) << Report(r);
        EXPECT_EQ(r.reopened, "") << "what was set is not there at the next open:\n" << Report(r);
        EXPECT_GT(r.edits, 0) << Report(r);
    }
}

std::string DeviceName(const ::testing::TestParamInfo<SampleDevice>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(SampleDevices, RandomSweep, ::testing::ValuesIn(SampleDevices().begin(), SampleDevices().end()),
                         DeviceName);

// Settings that have no code: every line that fails is found in the function of the entry the
// closing question names, so the project passes.
TEST(RandomSweepJudgement, FailingLinesBelongToTheNamedEntry)
{
    const std::string compiler = Compiler();
    ASSERT_FALSE(compiler.empty());
    struct Case {
        const char* device;
        std::vector<std::string> script;
        const char* entry;
        const char* function;
    };
    const Case cases[] = {
        {"TQ6B502",
         {"new TQ6B50x TQ6B502 LQFP 80 sweep", "select GPIO-B",
          "edit \"#17  : PB2/SCK10/AN10/SEG39\" Interrupt \"level Both\""},
         "GPIO-B", "Init_GPIO"},
        {"TQ8D406",
         {"new TQ8D40x TQ8D406 LQFP 64 sweep", "tick ADC1", "select ADC1", "edit \"Mode reg.\" TRGSEL MPWM1",
          "edit \"Trigger Select reg.\" SEQTRG2 ASTART"},
         "ADC1", "Init_ADC1"},
        {"TQ4D201",
         {"new TQ4D20x TQ4D201 LQFP 128 sweep", "tick ADC0", "select ADC0", "edit \"Mode reg.\" TRGSEL MPWM0",
          "edit \"Trigger Select reg.\" SEQTRG0 ASTART"},
         "ADC0", "Init_ADC0"},
    };
    for (const Case& c : cases) {
        const SampleDevice* device = FindSampleDevice(c.device);
        ASSERT_NE(device, nullptr);
        const SweepResult r = CompileProject(*device, c.script, compiler);
        EXPECT_EQ(r.problem, "") << c.device;
        EXPECT_EQ(r.named, std::vector<std::string>{c.entry}) << Report(r);
        ASSERT_FALSE(r.errors.empty()) << Report(r);
        for (const SweepError& e : r.errors) {
            EXPECT_EQ(e.function, c.function) << Report(r);
            EXPECT_EQ(e.entry, c.entry) << Report(r);
        }
        EXPECT_TRUE(r.Passed()) << Report(r);
    }
}

}  // namespace

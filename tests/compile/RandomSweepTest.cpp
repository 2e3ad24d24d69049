// The short random sweep of the test command: a few seeded projects of every sample device,
// each compiling or naming in its closing question every entry whose code does not and every
// entry whose page shows "Error" or a stopped clock, and generating the same when opened again;
// and the sweep's judgement, end to end, on projects made for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "RandomSweep.h"
#include "SampleDevices.h"
#include "SweepValues.h"
#include "TestSupport.h"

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
        EXPECT_TRUE(r.Passed()) << Report(r);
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
        EXPECT_EQ(r.question.Names(), std::vector<std::string>{c.entry}) << Report(r);
        ASSERT_FALSE(r.errors.empty()) << Report(r);
        for (const SweepError& e : r.errors) {
            EXPECT_EQ(e.function, c.function) << Report(r);
            EXPECT_EQ(e.entry, c.entry) << Report(r);
            EXPECT_TRUE(e.Excused()) << Report(r);
        }
        EXPECT_TRUE(r.Passed()) << Report(r);
    }
}

// A project whose code compiles fails all the same when the compiler dies or cannot start: the
// report gives the status and what the compiler said last.
TEST(RandomSweepJudgement, ACompilerThatDiesOrCannotStartFailsTheProject)
{
    TempDir tmp;
    const std::string dies = tmp / "dies";
    WriteFileBytes(dies, "#!/bin/sh\necho \"cc1: internal compiler error: Killed (program cc1)\" >&2\nexit 4\n");
    ASSERT_EQ(chmod(dies.c_str(), 0755), 0);
    const std::string notExecutable = tmp / "not-executable";
    WriteFileBytes(notExecutable, "#!/bin/sh\nexit 0\n");
    struct Case {
        const char* what;
        std::string compiler;
        const char* status;
        const char* says;
    };
    const Case cases[] = {
        {"a compiler that dies", dies, "status 4", "internal compiler error: Killed"},
        {"a compiler that is not there", tmp / "no-compiler", "status 127", "cannot run"},
        {"a compiler that may not run", notExecutable, "status 127", "cannot run"},
    };
    const SampleDevice* device = FindSampleDevice("TQ8D406");
    ASSERT_NE(device, nullptr);
    const std::vector<std::string> script = DeviceScript(*device);
    for (const Case& c : cases) {
        const SweepResult r = CompileProject(*device, script, c.compiler);
        EXPECT_EQ(r.problem, "") << c.what;
        EXPECT_FALSE(r.Passed()) << c.what << "\n" << Report(r);
        ASSERT_FALSE(r.compiles.empty()) << c.what << "\n" << Report(r);
        EXPECT_NE(r.compiles.front().find(c.status), std::string::npos) << c.what << "\n" << Report(r);
        EXPECT_NE(r.compiles.front().find(c.says), std::string::npos) << c.what << "\n" << Report(r);
    }
}

// A clock that stops leaves the timer it drives showing "Error" and "Stop": the closing question
// names the timer.
TEST(RandomSweepJudgement, AnEntryLeftWithoutAClockIsNamed)
{
    const std::string compiler = Compiler();
    ASSERT_FALSE(compiler.empty());
    const SampleDevice* device = FindSampleDevice("TQ6B502");
    ASSERT_NE(device, nullptr);
    const SweepResult r = CompileProject(*device,
                                         {"new TQ6B50x TQ6B502 LQFP 80 sweep", "select Clock", "edit \"\" HIRCEN Enable",
                                          "tick TIMER10", "select TIMER10", "edit \"\" \"PCLK divisor\" 4",
                                          "select Clock", "edit \"\" HIRCEN Disable"},
                                         compiler);
    ASSERT_EQ(r.problem, "");
    // What the pages showed reached the judgement.
    std::vector<std::string> shown;
    for (const ShownItem& item : UntoldItems(r.shown, ClosingQuestion{}))
        shown.push_back(item.entry + " " + item.item + " " + item.value);
    EXPECT_EQ(shown, (std::vector<std::string>{"TIMER10 Period (ms) Error", "TIMER10 PWM duty (ms) Error",
                                               "TIMER10 Freq. (MHz) Stop"}));
    EXPECT_NE(r.question.Find("TIMER10"), nullptr) << Report(r);
    EXPECT_TRUE(r.Passed()) << Report(r);
}

// A number typed beyond what the timer reaches reaches the judgement with what its page then
// showed and with the Output pane's line that tells it; one typed inside stands as typed.
TEST(RandomSweepJudgement, ANumberTypedIsJudgedByWhatItsPageShowsAndTheOutputPaneTells)
{
    const std::string compiler = Compiler();
    ASSERT_FALSE(compiler.empty());
    const SampleDevice* device = FindSampleDevice("TQ6B502");
    ASSERT_NE(device, nullptr);
    std::vector<std::string> script = DeviceScript(*device);
    script.insert(script.end(), {"select TIMER10", "edit \"Prescaler reg.\" \"PCLK divisor\" 1",
                                 "edit \"Data A reg.\" \"Period (ms)\" 100000", "edit \"Data B reg.\" \"PWM duty (ms)\" 0.5"});
    const SweepResult r = CompileProject(*device, script, compiler);
    ASSERT_EQ(r.problem, "");
    std::vector<std::string> typed;
    for (const TypedNumber& t : r.typed)
        if (t.entry == "TIMER10")
            typed.push_back(t.item + " " + t.typed + " " + t.shown);
    EXPECT_EQ(typed, (std::vector<std::string>{"PCLK divisor 1 1", "Period (ms) 100000 6.554", "PWM duty (ms) 0.5 0.500"}));
    // The held period is told with its entry, item and what was typed.
    for (const std::vector<UntoldNumber>* untold : {&r.untoldAtEdit, &r.untoldTyped})
        for (const UntoldNumber& u : *untold)
            EXPECT_NE(u.number.entry, "TIMER10") << Report(r);
    for (const FaultyLine& f : r.unfounded)
        EXPECT_EQ(f.line.find("TIMER10 :"), std::string::npos) << Report(r);
}

}  // namespace

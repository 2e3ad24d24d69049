// The short random sweep of the test command: a few seeded projects of every sample device,
// each compiling or naming in its closing question every entry whose code does not and every
// entry whose page shows "Error" or a stopped clock, and generating the same when opened again;
// and the sweep's judgement, end to end, on projects made for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "RandomSweep.h"
#include "SampleDevices.h"
#include "SweepValues.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The seed of the short run; scripts/sweep.sh takes other seeds. Under the sanitizers every
// edit's check run costs some forty times as much: the first of the three projects alone.
constexpr std::uint64_t kSeed = 74;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kProjects = 1;
#else
constexpr int kProjects = 3;
#endif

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
        // HIRC on, so that MCLK runs and the Clock entry is not named.
        {"TQ6B502",
         {"new TQ6B50x TQ6B502 LQFP 80 sweep", "select Clock", "edit \"External Oscillator\" HIRCEN Enable",
          "select GPIO-B",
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

// A project of a script given, every line's advice followed, and again with the Output pane's
// lines as a faulty program would write them: the judgement passes the first and fails the second
// for what `fails` names in its report.
struct Doctored {
    const char* what;
    std::function<std::string(const std::string&)> written;
    const char* fails;  // a text of the report
};
void JudgeAsWrittenAndDoctored(const char* device, const std::vector<std::string>& script,
                               const std::vector<Doctored>& doctored, const std::function<void(const SweepResult&)>& also)
{
    const std::string compiler = Compiler();
    ASSERT_FALSE(compiler.empty());
    const SampleDevice* d = FindSampleDevice(device);
    ASSERT_NE(d, nullptr);
    const SweepResult r = CompileProject(*d, script, compiler);
    ASSERT_EQ(r.problem, "") << Report(r);
    EXPECT_TRUE(r.Passed()) << Report(r);
    also(r);
    for (const Doctored& c : doctored) {
        SweepOptions options{1000, 1000, 0, c.written};
        const SweepResult bad = CompileProject(*d, script, compiler, options);
        EXPECT_FALSE(bad.Passed()) << c.what << "\n" << Report(bad);
        EXPECT_NE(Report(bad).find(c.fails), std::string::npos) << c.what << "\n" << Report(bad);
    }
}

// Replaces `from` with `to` in a line.
std::function<std::string(const std::string&)> Replacing(std::string from, std::string to)
{
    return [from, to](const std::string& line) {
        const std::size_t at = line.find(from);
        return at == std::string::npos ? line : line.substr(0, at) + to + line.substr(at + from.size());
    };
}

// TQ6B754 USART11 on the LSI's 750 kHz: 10000 bit/s at double speed gets 10416.667 (+4.2 %),
// beyond the 2 % both ends of a line tolerate, and the Clock page's MCLKSEL PLL In, which nothing
// on its own page matches, gives it exactly; in the SPI mode 23000 gets 23437.500 (+1.9 %), beyond
// 1 %. Both are told, and followed in a copy the advice brings each within its tolerance. Told
// otherwise, the judgement fails the project.
TEST(RandomSweepJudgement, AValueFurtherThanItsToleranceIsToldAndItsAdviceMovesIt)
{
    const std::vector<std::string> script = {"new TQ6B75x TQ6B754 LQFP 64 b75usart", "pin 56 XIN", "pin 57 XOUT",
                                             "pin 6 USART11_TXD", "pin 7 USART11_RXD", "tick USART11 USART10",
                                             "select USART11", "edit \"Baudrate reg.\" Baudrate 10000",
                                             "edit \"Control #2 reg.\" DBLSn \"Double speed\"", "select USART10",
                                             "edit \"Control #1 reg.\" Mode SPI", "edit \"Baudrate reg.\" Baudrate 23000"};
    const char* const usart11 = "USART11 : Baudrate 10000 is held to 10416.667 (+4.2 %), set MCLKSEL PLL In";
    const char* const usart10 = "USART10 : Baudrate 23000 is held to 23437.500 (+1.9 %), set MCLKSEL PLL In";
    JudgeAsWrittenAndDoctored(
        "TQ6B754", script,
        {{"the asynchronous line's miss untold", Replacing(usart11, ""), "Baudrate = 10000 (beside it 10416.667)"},
         {"the synchronous line's miss untold", Replacing(usart10, ""), "Baudrate = 23000 (beside it 23437.500)"},
         {"a setting that moves it away", Replacing("set MCLKSEL PLL In", "set MCLKSEL LSE"),
          "following \"MCLKSEL LSE\""},
         {"the Clock page's setting beside one of its own page that moves it away",
          Replacing("set MCLKSEL PLL In", "set DBLSn Normal speed or MCLKSEL PLL In"), "of the Clock page"},
         {"a setting that is on no page", Replacing("set MCLKSEL PLL In", "set a faster MCLK"), "a faster MCLK"},
         {"its miss told wrong", Replacing("(+4.2 %)", "(+4.0 %)"), "a miss of +4.0 %"},
         {"the least it gives, where MCLKSEL PLL In gives less", Replacing("set MCLKSEL PLL In", "the least it gives"),
          "\"Clock / MCLKSEL PLL In (PLL In)\" gives less"}},
        [&](const SweepResult& r) {
            EXPECT_EQ(r.followed.lines, 2) << Report(r);
            EXPECT_EQ(r.followed.settings, 2) << Report(r);
            std::vector<std::string> typed;
            for (const TypedNumber& t : r.typed)
                typed.push_back(t.entry + " " + t.item + " " + t.typed + " " + t.shown + " " + t.code);
            std::sort(typed.begin(), typed.end());
            EXPECT_EQ(typed, (std::vector<std::string>{"USART10 Baudrate 23000 23000 23437.500",
                                                       "USART11 Baudrate 10000 10000 10416.667"}));
        });
}

// TQ6B754 Clock page, the PLL on the 8 MHz HSE: 40 MHz typed gets 48 MHz (+20 %), and PREDIV(R)
// PLLINCLK/5 (38.4) comes nearer than a smaller POSTDIV1(N1) (47), which the line names second;
// 12 MHz is told with HSECON HSE/4 (12 exactly), the bypass (8) and PLLINCLK/8 (24). Followed
// one at a time in a copy each comes nearer, the nearest first; named in another order, or with
// a setting that does not move it, the judgement fails the project.
TEST(RandomSweepJudgement, TheSettingsAHeldLineNamesComeNearestFirst)
{
    const std::vector<std::string> base = {"new TQ6B75x TQ6B754 LQFP 64 b75pll",
                                           "pin 56 XIN",
                                           "pin 57 XOUT",
                                           "select Clock",
                                           "edit \"PLL Control\" PLLEN Enable",
                                           "edit \"Clock source control\" PLLCLKSEL \"HSE Clock\"",
                                           "edit \"PLL Control\" PREDIV(R) PLLINCLK/4",
                                           "edit \"PLL Control\" POSTDIV1(N1) 47",
                                           "edit \"PLL Control\" POSTDIV2(N2) 1",
                                           "edit \"Clock source control\" MCLKSEL \"PLL Out\""};
    std::vector<std::string> forty = base, twelve = base;
    forty.push_back("edit \"PLL Control\" \"PLL Output(MHz)\" 40");
    twelve.push_back("edit \"PLL Control\" \"PLL Output(MHz)\" 12");
    JudgeAsWrittenAndDoctored(
        "TQ6B754", forty,
        {{"the nearest last", Replacing("set PREDIV(R) PLLINCLK/5 or a smaller POSTDIV1(N1)",
                                        "set a smaller POSTDIV1(N1) or PREDIV(R) PLLINCLK/5"),
          "which it names first"},
         {"a setting that moves it away", Replacing("a smaller POSTDIV1(N1)", "a larger POSTDIV1(N1)"),
          "following \"a larger POSTDIV1(N1)\""},
         {"a setting that does not move it", Replacing("a smaller POSTDIV1(N1)", "CLKOEN Enable"),
          "following \"CLKOEN Enable\""}},
        [](const SweepResult& r) {
            EXPECT_EQ(r.followed.lines, 1) << Report(r);
            EXPECT_EQ(r.followed.settings, 2) << Report(r);
        });
    JudgeAsWrittenAndDoctored("TQ6B754", twelve,
                              {{"the nearest second", Replacing("set HSECON HSE/4 or BYPASSB Enable",
                                                                "set BYPASSB Enable or HSECON HSE/4"),
                                "which it names first"}},
                              [](const SweepResult& r) { EXPECT_EQ(r.followed.settings, 3) << Report(r); });
}

// TQ6H606 UART0 on a new project's MCLK from the LSI (500 kHz): 19200 is past the 15625 that
// MCLK / 32 gives at most, and no single setting of its page or the Clock page gives more (the
// MCLK source that would takes the HSI, which is off): "the most it gives" stands against every
// setting tried. Told as the least, or as the nearest, it does not.
TEST(RandomSweepJudgement, TheMostItGivesStandsAgainstEverySettingTried)
{
    const std::vector<std::string> script = {"new TQ6H60x TQ6H606 LQFP 64 h60clk", "tick UART0", "select UART0",
                                             "edit \"Baudrate reg.\" Baudrate(BPS) 19200", "select Clock",
                                             "edit \"Clock control reg.\" LSICON Enable"};
    JudgeAsWrittenAndDoctored(
        "TQ6H606", script,
        {{"the least", Replacing("the most it gives", "the least it gives"), "the least it gives, but 15625.000"},
         {"the nearest", Replacing("the most it gives", "the nearest it gives"), "no setting tried moves it toward"}},
        [](const SweepResult& r) {
            EXPECT_EQ(r.followed.ends, 1) << Report(r);
            EXPECT_GT(r.followed.tried, 10) << Report(r);
        });
}

}  // namespace

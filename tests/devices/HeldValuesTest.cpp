// What was typed and what a fit made of it: the frame's step after the checks tells every held
// value a kind or a family page declares, with the setting on the side of the miss; a value
// never typed, one within its step and one of an entry not ticked are not told; a value two
// entries declare is told once. A request never typed keeps its sign bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "OutputList.h"
#include "TestSupport.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Block doubles: 0 typed, 1 achieved, 2 step; word 0 set: never typed; word 1 set: the value
// is declared as kept in block 0 of "RATE" (a prescaler two entries share).
void DeclareHeld(FamilyFrame& family, const BlockSpec&, const RegImage& b, int, HeldValues& out)
{
    HeldValue v{"Rate (Hz)", b.value[0], b.value[1], b.value[2], "a slower MCLK", "a faster MCLK or a smaller divisor"};
    v.asked = b.word[0] == 0;
    if (b.word[1] != 0) {
        v.block = family.Block("RATE", 0);
        v.request = 32;
    }
    out.push_back(v);
}
bool NoCheck(FamilyFrame&, const BlockSpec&) { return true; }
constexpr Kind MakeKind()
{
    Kind k{};
    k.check = NoCheck;
    k.held = DeclareHeld;
    return k;
}
const Kind kRateKind = MakeKind();

// The clock page's typed value: without a setting that moves it.
double g_pllTyped = 0.0;
void ClockHeld(FamilyFrame&, int, HeldValues& out) { out.push_back({"PLL (MHz)", g_pllTyped, 48.0, 1.0, "", ""}); }
bool NoPage(FamilyFrame&, PropertyGrid*, int) { return true; }

const char* const kDefinitions[] = {"Clock", "RATE0", "RATE1", "RATE2", nullptr};
const BlockSpec kBlocks[] = {{"RATE", 3, "RATE%d", 'r', &kRateKind}};
const FamilyStep kChecks[] = {{"RATE"}};
const FamilyDesc kDesc{
    .periDefinitions = kDefinitions,
    .maxDefinitions = 10,
    .clockPage = {NoPage, nullptr, nullptr, ClockHeld},
    .blocks = kBlocks,
    .checks = kChecks,
};

class RateFamily : public FamilyFrame {
public:
    RateFamily() : FamilyFrame(kDesc)
    {
        BuildPeriList();
        ResetDefaults();
        SetContext(&context);
        for (int i = 0; i < static_cast<int>(peris.size()); ++i)
            if (peris[static_cast<std::size_t>(i)].name != "Clock")
                TogglePeri(i);
    }
    void Set(int n, double typed, double achieved, double step)
    {
        RegImage& b = *Block("RATE", n);
        b.value[0] = typed, b.value[1] = achieved, b.value[2] = step;
    }
    int BlameOf(const std::string& entry) const { return peris[static_cast<std::size_t>(FindPeri(entry))].errTarget; }
    FamilyContext context;
};

std::vector<std::string> Told(const HeadlessContext& ctx)
{
    return std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.end());
}

}  // namespace

TEST(HeldValues, EachHeldValueIsToldWithTheSettingOnTheSideOfTheMiss)
{
    struct Case {
        const char* what;
        double typed, achieved, step;
        const char* told;  // nullptr: nothing
    };
    const Case cases[] = {
        {"above what was typed", 40000, 62500, 61, "RATE0 : Rate (Hz) 40000 is held to 62500.000, set a slower MCLK"},
        {"below what was typed", 40000, 15625, 61,
         "RATE0 : Rate (Hz) 40000 is held to 15625.000, set a faster MCLK or a smaller divisor"},
        {"a nearest fit, within half a step", 9600, 9615.38, 37.6, nullptr},
        {"just past half a step", 9600, 9619, 37.6, "RATE0 : Rate (Hz) 9600 is held to 9619.000, set a slower MCLK"},
        {"a digit more where three read as what was typed", 10.9229, 10.92266, 0.0001,
         "RATE0 : Rate (Hz) 10.9229 is held to 10.9227, set a faster MCLK or a smaller divisor"},
        {"a small value", 0.0004, 0.0001, 0.0001, "RATE0 : Rate (Hz) 0.0004 is held to 0.0001, set a faster MCLK or a smaller divisor"},
        {"never asked for (0)", 0, 9615.38, 37.6, nullptr},
        {"without a clock: no step", 9600, 0, 0, nullptr},
        {"what was typed is no number", kNaN, 9600, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        RateFamily f;
        f.Set(0, c.typed, c.achieved, c.step);
        f.RunChecks();
        EXPECT_EQ(Told(ctx), c.told ? std::vector<std::string>{std::string("    ") + c.told} : std::vector<std::string>{});
        EXPECT_EQ(f.BlameOf("RATE0"), c.told ? f.FindPeri("RATE0") : -1);
    }
}

TEST(HeldValues, OnlyTypedValuesOfTickedEntriesAreToldAndASharedOneOnce)
{
    HeadlessContext ctx;
    RateFamily f;
    f.Set(0, 40000, 15625, 61);
    f.Set(1, 40000, 15625, 61);
    f.Set(2, 40000, 15625, 61);
    // RATE1 never typed its value; RATE2 is not ticked.
    f.Block("RATE", 1)->word[0] = 1;
    f.TogglePeri(f.FindPeri("RATE2"));
    f.RunChecks();
    EXPECT_EQ(Told(ctx),
              (std::vector<std::string>{"    RATE0 : Rate (Hz) 40000 is held to 15625.000, set a faster MCLK or a smaller divisor"}));

    // The value of RATE0's block that RATE1 declares too is told once, for the first entry.
    f.Block("RATE", 1)->word[0] = 0;
    f.Block("RATE", 0)->word[1] = 1;
    f.Block("RATE", 1)->word[1] = 1;
    f.RunChecks();
    EXPECT_EQ(Told(ctx),
              (std::vector<std::string>{"    RATE0 : Rate (Hz) 40000 is held to 15625.000, set a faster MCLK or a smaller divisor"}));
}

TEST(HeldValues, AFamilyPageTellsItsOwnAndWithoutASettingSaysItIsTheEnd)
{
    HeadlessContext ctx;
    RateFamily f;
    g_pllTyped = 100;
    f.RunChecks();
    EXPECT_EQ(Told(ctx), (std::vector<std::string>{"    Clock : PLL (MHz) 100 is held to 48.000, the most it gives"}));
    g_pllTyped = 20;
    f.RunChecks();
    EXPECT_EQ(Told(ctx), (std::vector<std::string>{"    Clock : PLL (MHz) 20 is held to 48.000, the least it gives"}));
    g_pllTyped = 0;
}

// A share a count of 0 gives nothing of is held, though a nearest count comes no nearer; 0 is
// a value only where the code can get 0.
TEST(HeldValues, AShareCountedToNothingIsHeld)
{
    HeldValue duty{"Duty UH(%)", 0.0184, 0.0, 1.6, "", "a faster MPWM clock"};
    EXPECT_FALSE(Held(duty));
    duty.zeroGiven = true;
    EXPECT_TRUE(Held(duty));
    duty.typed = 0.5;  // within half a step of 0, but more than twice it
    EXPECT_TRUE(Held(duty));
    duty.achieved = 1.6;
    duty.typed = 1.0;  // the nearest count, within twice what was typed
    EXPECT_FALSE(Held(duty));
}

TEST(HeldValues, AdviceNamesTheSettingsThatCanStillMove)
{
    EXPECT_EQ(Advice({{true, "a smaller divisor"}, {true, "a faster Clock source"}}),
              "a smaller divisor or a faster Clock source");
    EXPECT_EQ(Advice({{false, "a smaller divisor"}, {true, "a faster Clock source"}}), "a faster Clock source");
    EXPECT_EQ(Advice({{false, "a smaller divisor"}}), "");
}

// The step of a divider is what the rate moves at the next one; a nearest fit at an end of its
// range with the rate typed beyond it is held by any miss, one inside it only past half a step.
TEST(HeldValues, TheStepOfANearestAndOfATruncatingFit)
{
    EXPECT_DOUBLE_EQ(DividerStep(500000, 1, 1.0 / 256), 500000 - 500000 / (1 + 1.0 / 256));
    EXPECT_DOUBLE_EQ(DividerStep(32e6, 4, 1), 8e6 - 6.4e6);
    EXPECT_EQ(DividerStep(0, 4, 1), 0.0);
    EXPECT_EQ(DividerStep(32e6, 0, 1), 0.0);
    EXPECT_EQ(DividerStep(kNaN, 4, 1), 0.0);

    struct Case {
        const char* what;
        double typed, achieved, divider;
        bool held;
    };
    // 1 MHz divided by 3 to 65536.
    const Case nearest[] = {
        {"above the fastest by a fifth", 400000, 1e6 / 3, 3, true},
        {"above the fastest by 10 millionths and more", 333337, 1e6 / 3, 3, true},
        {"the fastest as a whole number", 333334, 1e6 / 3, 3, false},
        {"just below the fastest", 333333, 1e6 / 3, 3, false},
        {"inside, nearest", 100000, 1e6 / 10, 10, false},
        {"inside, between two dividers", 95000, 1e6 / 11, 11, false},
        {"below the slowest", 10, 1e6 / 65536, 65536, true},
    };
    for (const Case& c : nearest) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Held(NearestRateHeld("Baudrate", c.typed, c.achieved, 1e6, c.divider, 3, 65536, "", "")), c.held);
    }
    // 1 MHz / 16 in 256ths of 1 to 65535 + 255/256, truncated.
    const FractionalDivisor fastest = FractionalBaudDivisor(62500, 70000);
    EXPECT_TRUE(Held(FractionalBaudHeld("Baudrate", 70000, fastest.whole, fastest.fraction, fastest.achieved, "", "")));
    const FractionalDivisor inside = FractionalBaudDivisor(62500, 9600);
    EXPECT_FALSE(Held(FractionalBaudHeld("Baudrate", 9600, inside.whole, inside.fraction, inside.achieved, "", "")));
    const FractionalDivisor slowest = FractionalBaudDivisor(62500, 0.5);
    EXPECT_TRUE(Held(FractionalBaudHeld("Baudrate", 0.5, slowest.whole, slowest.fraction, slowest.achieved, "", "")));
}

// A request taken from the shown value (a default, or a file without requests) keeps its sign
// bit: it is fitted by its magnitude and never told as typed; one kept by an edit is typed.
TEST(FitRequest, ARequestNeverTypedIsFittedButNotTypedOne)
{
    constexpr RequestSlots kSlots = TypedValue(1, 0);
    RegImage b{};
    b.value[1] = 1.0;  // a default the block's reset gave
    FitFromRequest(b, kSlots, [&] { b.value[1] = 65.536; });
    EXPECT_EQ(RequestOf(b, kSlots), 1.0);
    EXPECT_FALSE(RequestTyped(b, kSlots));
    HeldValue held = HeldOf(b, kSlots, "Period (ms)", 0.001, "", "");
    EXPECT_FALSE(Held(held));
    // A second fit starts from the same default, still not typed.
    FitFromRequest(b, kSlots, [&] { EXPECT_EQ(b.value[1], 1.0); });
    EXPECT_FALSE(RequestTyped(b, kSlots));
    // Typed: told when held.
    ASSERT_TRUE(KeepRequest(b, kSlots, 100.0));
    FitFromRequest(b, kSlots, [&] { b.value[1] = 65.536; });
    EXPECT_TRUE(RequestTyped(b, kSlots));
    held = HeldOf(b, kSlots, "Period (ms)", 0.001, "", "");
    EXPECT_TRUE(Held(held));
    EXPECT_EQ(held.block, &b);
    EXPECT_EQ(held.request, kSlots.request);
    // A shown value someone else wrote since is the request again, as not typed.
    b.value[1] = 7.0;
    EXPECT_EQ(RequestOf(b, kSlots), 7.0);
    EXPECT_FALSE(RequestTyped(b, kSlots));
}

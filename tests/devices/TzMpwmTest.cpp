// TZ motor PWM: the counts from the MPWM clock with the worked figures and their limits, the
// entries kept without a clock, the pages of both layouts with their edits and refresh, stored
// values past a list, the check of pins and times, and the blocks in the project data file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "EditAcceptance.h"
#include "TzKindsFixture.h"
#include "TzKindsSupport.h"
#include "kinds/mpwm_tz/MpwmTzForm.h"

using namespace tzkinds;

namespace {

// Exercises the count computation of a motor PWM block in two ways: directly on a bare RegImage,
// and through a headless device whose pages are edited as text. For the period, duties and trigger
// times, value[n] holds the figure in ms or % and word[n] its count in clock ticks; the frequency
// entry has a double but no count. The computation writes the achieved figure back over the entry,
// so later reads see what the counts really give. A value below 0 is an entry kept while the clock
// is stopped, which the page shows as "Error" and the check reports. Page tests set the clock on
// the "Clock" page first and return to the MPWM page before they edit.
const mpwm_tz::Layout& Layout6136() { return mpwm_tz::kDesign6136.layout; }

// A block of TZ73D6136 with a frequency entry (kHz), duties UH, VH, WH, UL, VL, WL (%) and the
// six trigger times (ms), counted with clock `hz`.
RegImage Counted(double hz, double khz, std::initializer_list<double> duties = {},
                 std::initializer_list<double> triggers = {})
{
    // Zeroing the block makes each duty or trigger the caller leaves out an entry of 0, so a short
    // list sets only the first ones.
    RegImage b{};
    // A new block holds a period of 1.0 ms. The computation derives the period from the frequency
    // entry, so this start value does not survive a running clock: 20 kHz at 10 MHz leaves 0.05
    // here.
    b.value[3] = 1.0;
    b.value[27] = khz;
    // The duties sit in value[4] to value[9] with the three high sides first, then the three low
    // sides. The page lists them alternating (UH, UL, VH, ...), so a page position is not an
    // index: UL is value[7].
    int k = 4;
    for (double d : duties)
        b.value[k++] = d;
    // The trigger times start at value[21] on this layout, so ATR n is at 20 + n and the sixth is
    // value[26], just below the frequency in value[27].
    k = 21;
    for (double t : triggers)
        b.value[k++] = t;
    // The entries must be in place before this call, which reads them and overwrites them with the
    // achieved figures. The returned block therefore holds results, not what the caller passed in.
    mpwm_tz::CalcMpwmCounts(Layout6136(), b, hz);
    return b;
}

// The motor outputs and protection inputs of MPWM0 (TZ73D6136) or MPWM (TZ70D4472), all chosen.
void UseMpwmPins(CDev_Parent& dev, const Sample& sample, const char* skip = nullptr)
{
    // The classes name the same signals differently: TZ70D4472 has "MPWMUH" and "PRTIN" where
    // TZ73D6136 has "MP0UH" and "PRTIN0". A sample other than k4472 gets the MP0 names.
    const bool tz70 = IsSample(sample, k4472);
    for (const char* f : {"UH", "UL", "VH", "VL", "WH", "WL"}) {
        const std::string function = (tz70 ? std::string("MPWM") : std::string("MP0")) + f;
        // `skip` is compared with the full function name including its prefix, so it has to be
        // "MP0UH" and not "UH". The null test comes first because a std::string must not be
        // compared with a null pointer.
        if (!skip || function != skip)
            UsePin(dev, function);
    }
    // The protection inputs are chosen whatever `skip` says; it can leave out a motor output only.
    for (const char* f : {"PRTIN", "OVIN"})
        UsePin(dev, tz70 ? std::string(f) : std::string(f) + "0");
}

// The MPWM0 clock item (the MPWM item on the one-instance classes) on `source`, undivided.
void MpwmClockFrom(CDev_Parent& dev, HeadlessContext& ctx, const std::string& entry, const char* source)
{
    // Edit works on the page that is selected, so "Clock" has to be opened before its items can be
    // changed.
    Select(dev, ctx.grid, "Clock");
    // Any entry other than "MPWM0" is looked up as the single-instance group. MPWM1 has a group of
    // its own, "MPWM1 clock (MCCR2)", so a test of that instance edits it directly instead of
    // calling this helper.
    const std::string group = entry == "MPWM0" ? "MPWM0 clock (MCCR2)" : "MPWM clock (MCCR2)";
    // ASSERT_TRUE leaves only this helper when it fails, and it needs a function that returns
    // void. After such a failure the "Clock" page is still the selected one.
    ASSERT_TRUE(Edit(dev, ctx.grid, group, "Clock input", source));
    // With a divisor of 1 the MPWM clock equals its source, so the expected counts follow straight
    // from the source frequency: 8 MHz and 20 kHz give 400 ticks.
    ASSERT_TRUE(Edit(dev, ctx.grid, group, "Clock divisor", "1"));
    // Going back to the MPWM page lets the caller's next Edit or Value find the MPWM items.
    Select(dev, ctx.grid, entry);
}
void MpwmClockFromMclk(CDev_Parent& dev, HeadlessContext& ctx, const std::string& entry)
{
    // The tests that count with this clock select their device with 8e6, so one tick is 0.000125
    // ms and a time of 0.01 ms counts 80.
    MpwmClockFrom(dev, ctx, entry, "MCLK");
}
// The item on an oscillator that is off: 0 Hz.
void StopMpwmClock(CDev_Parent& dev, HeadlessContext& ctx, const Sample& sample, const std::string& entry)
{
    // Each class needs a different source to reach 0 Hz: IOSC on TZ73D6136, MainOSC on TZ73D2072
    // and HSI on the remaining one. The entries are not touched here; they turn negative when the
    // block is recalculated.
    MpwmClockFrom(dev, ctx, entry, IsSample(sample, k6136) ? "IOSC" : IsSample(sample, k2072) ? "MainOSC" : "HSI");
}

}  // namespace

// ---- Counts -------------------------------------------------------------------------------------

TEST(TzMpwm, CountsOfTheWorkedFigures)
{
    // 10 MHz: a tick of 0.0001 ms.
    const RegImage b = Counted(10e6, 20, {50, 150, 33.3}, {0.1});
    // 10 MHz / 20 kHz = 500 ticks, and 500 ticks of 0.0001 ms are the 0.05 ms expected next.
    EXPECT_EQ(b.word[3], 500u);
    EXPECT_DOUBLE_EQ(b.value[3], 0.05);
    EXPECT_DOUBLE_EQ(b.value[27], 20.0);
    EXPECT_EQ(b.word[4], 250u);
    // 150 % would be 750 ticks, more than the period has, so the count stops at 500 and the entry
    // reads back as 100 %.
    EXPECT_EQ(b.word[5], 500u);
    // 33.3 % of 0.05 ms is 166.49999... ticks in the order of the computation: 166.
    EXPECT_EQ(b.word[6], 166u);
    EXPECT_DOUBLE_EQ(b.value[4], 50.0);
    EXPECT_DOUBLE_EQ(b.value[5], 100.0);
    // The entry becomes what the whole count gives: 166 of 500 ticks is 33.2 %, not the 33.3 %
    // asked for. A tolerance is used because the quotient need not be the double nearest to 33.2.
    EXPECT_NEAR(b.value[6], 33.2, 1e-12);
    // 0.1 ms would be 1000 ticks. A trigger cannot lie beyond the period, so it is held to 500
    // ticks, which reads back as 0.05 ms.
    EXPECT_EQ(b.word[21], 500u);
    EXPECT_DOUBLE_EQ(b.value[21], 0.05);

    struct Row {
        const char* what;
        double hz;
        double khz;
        std::uint32_t period;
        const char* shownKhz;
    };
    // The period is held between 2 and 65535 ticks. At 10 MHz the longest gives 10000000 / 65535 =
    // 152.6 Hz, shown as 0.153 kHz; the shortest gives 5 MHz, shown as 5000.000. A request of
    // 10000 kHz would be a single tick and is raised to 2.
    const Row rows[] = {
        {"a new project's frequency 0 asks for the longest period", 10e6, 0, 65535, "0.153"},
        {"0.01 kHz at 1 MHz is held to 65535 ticks", 1e6, 0.01, 65535, "0.015"},
        {"10000 kHz at 10 MHz is 2 ticks", 10e6, 10000, 2, "5000.000"},
        {"above the clock is still 2 ticks", 10e6, 1e9, 2, "5000.000"},
        {"a frequency kept negated is used by its magnitude", 10e6, -20, 500, "20.000"},
        {"a frequency that is no number asks for the longest", 10e6, std::numeric_limits<double>::quiet_NaN(), 65535,
         "0.153"},
    };
    for (const Row& r : rows) {
        const RegImage c = Counted(r.hz, r.khz);
        EXPECT_EQ(c.word[3], r.period) << r.what;
        // The achieved frequency is compared as text with three decimals, as the page shows it, so
        // the table can state 0.153 instead of the long quotient behind it.
        EXPECT_EQ(CDev_Parent::FormatValue3(false, nullptr, c.value[27]), r.shownKhz) << r.what;
    }
    // 65535 ticks of 0.0001 ms: the period in ms is written back along with the frequency, also
    // when the entry was 0.
    EXPECT_DOUBLE_EQ(Counted(10e6, 0).value[3], 6.5535);
}

// Uses a clock so slow that one tick is 10 % of the period or 1 ms, which makes rounding and
// limits readable from the numbers. Both tables go through the same steps: take the magnitude,
// round to the nearest tick with halves upward, hold to the period, write the achieved figure
// back.
TEST(TzMpwm, DutiesAndTriggersAreHeldToThePeriod)
{
    struct Row {
        const char* what;
        double entry;
        std::uint32_t count;
        double achieved;
    };
    // 1 kHz ticks of 1 ms, 0.1 kHz: a period of 10 ticks.
    const Row duties[] = {
        {"half-way between two counts takes the higher", 25, 3, 30},
        {"just below the half takes the lower", 24.9, 2, 20},
        {"above 100 % gives the period's count", 250, 10, 100},
        {"a duty kept negated is used by its magnitude", -40, 4, 40},
        {"0 % counts 0", 0, 0, 0},
    };
    // Worked through for the first row: 25 % of 10 ticks is 2.5, rounded to 3, and 3 of 10 ticks
    // reads back as 30 %. For the second, 24.9 % is 2.49 ticks, rounded to 2, which reads back as
    // 20 %.
    for (const Row& r : duties) {
        const RegImage b = Counted(1000, 0.1, {r.entry});
        EXPECT_EQ(b.word[4], r.count) << r.what;
        EXPECT_DOUBLE_EQ(b.value[4], r.achieved) << r.what;
    }
    const Row triggers[] = {
        {"longer than the period: the period", 50, 10, 10},
        {"half a tick rounds up", 2.5, 3, 3},
        {"a time kept negated is used by its magnitude", -4, 4, 4},
    };
    for (const Row& r : triggers) {
        // The same time goes into the first and the sixth trigger, so both ends of the trigger
        // range are covered. A range that stopped at five triggers would leave word[26] at 0.
        const RegImage b = Counted(1000, 0.1, {}, {r.entry, 0, 0, 0, 0, r.entry});
        for (int k : {21, 26}) {
            EXPECT_EQ(b.word[k], r.count) << r.what << " ATR" << k - 20;
            EXPECT_DOUBLE_EQ(b.value[k], r.achieved) << r.what;
        }
    }
    // A count goes into bits 0-15; bits 16-31 stay.
    RegImage b{};
    // The upper halves are filled beforehand because a trigger word also holds its ADC trigger
    // mode in bits 16-17. A count written over the whole word would lose that choice whenever the
    // frequency changed.
    b.word[3] = 0xABCD0000;
    b.word[22] = 0x00030000;
    b.value[27] = 0.1;
    b.value[22] = 5;
    mpwm_tz::CalcMpwmCounts(Layout6136(), b, 1000);
    // 0.1 kHz at 1000 Hz is 10 ticks, the 0x000A in the lower half; the 5 ms trigger below is 5
    // ticks.
    EXPECT_EQ(b.word[3], 0xABCD000Au);
    EXPECT_EQ(b.word[22], 0x00030005u);
}

// No clock: nothing is counted, every positive entry is kept negated and so is the period, also
// with a frequency entry of 0; a clock that comes back takes the magnitudes.
TEST(TzMpwm, WithoutAClockTheEntriesAreKeptNegated)
{
    // Zero, a negative, an infinite and a not-a-number clock all have to count as no clock. A
    // plain comparison with 0 would let the last two reach the divisions.
    for (double hz : {0.0, -10e6, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Starts from a block already counted, so the entries hold achieved figures: 25 % has
        // become 30 %, 2.5 ms has become 3 ms and the period is 10 ms. These are the magnitudes
        // expected with a minus sign below.
        RegImage b = Counted(1000, 0.1, {25, 0}, {2.5});
        const RegImage counted = b;
        mpwm_tz::CalcMpwmCounts(Layout6136(), b, hz);
        // The counts of the last good clock must stay bit for bit, so the whole word array is
        // compared and not just the counted words.
        EXPECT_EQ(std::memcmp(b.word, counted.word, sizeof b.word), 0) << hz;
        EXPECT_DOUBLE_EQ(b.value[27], -0.1) << hz;
        EXPECT_DOUBLE_EQ(b.value[4], -30.0) << hz;
        // An entry of 0 has no sign to carry the mark, so a duty of 0 stays 0 and is not shown as
        // wrong.
        EXPECT_DOUBLE_EQ(b.value[5], 0.0) << hz;
        EXPECT_DOUBLE_EQ(b.value[21], -3.0) << hz;
        EXPECT_DOUBLE_EQ(b.value[3], -10.0) << hz;
        // Kept again, still negated once.
        mpwm_tz::CalcMpwmCounts(Layout6136(), b, hz);
        // Negating a second time would turn -30 back into 30 and make a stopped clock look valid.
        // Recalculation runs repeatedly, so the step has to give the same result when it is
        // repeated.
        EXPECT_DOUBLE_EQ(b.value[4], -30.0) << hz;
        // The clock returns and the magnitude 30 % gives 3 of 10 ticks again. Nothing the user
        // entered is lost while the clock is stopped, and the mark disappears by itself.
        mpwm_tz::CalcMpwmCounts(Layout6136(), b, 1000);
        EXPECT_EQ(b.word[4], 3u);
        EXPECT_DOUBLE_EQ(b.value[4], 30.0);
        EXPECT_DOUBLE_EQ(b.value[3], 10.0);
    }
    // A new project (frequency 0, period 1.0) without a clock: the period below 0, the counts left.
    RegImage fresh{};
    fresh.value[3] = 1.0;
    mpwm_tz::CalcMpwmCounts(Layout6136(), fresh, 0);
    // With a frequency and duties of 0, no entry can carry a mark. The period is therefore the one
    // value that shows the clock is missing, and it must be below 0 even here.
    EXPECT_LT(fresh.value[3], 0.0);
    EXPECT_EQ(fresh.value[27], 0.0);
    EXPECT_EQ(fresh.word[3], 0u);
    // Entries that are no number become 0, and a period that is none a mark below 0.
    RegImage damaged{};
    // One entry of each sort is damaged: the period, a duty, a trigger time and the frequency.
    for (int k : {3, 4, 21, 27})
        damaged.value[k] = std::numeric_limits<double>::quiet_NaN();
    mpwm_tz::CalcMpwmCounts(Layout6136(), damaged, 0);
    EXPECT_EQ(damaged.value[4], 0.0);
    EXPECT_EQ(damaged.value[21], 0.0);
    EXPECT_EQ(damaged.value[27], 0.0);
    EXPECT_LT(damaged.value[3], 0.0);
}

// The sixth trigger has no group: its time keeps the stored entry and its count follows it; on
// the other layout the triggers and the frequency sit one double lower.
TEST(TzMpwm, TheSixthTriggerAndTheOtherLayout)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "MPWM1", 8e6);
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MPWM1 clock (MCCR2)", "Clock input", "MCLK"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MPWM1 clock (MCCR2)", "Clock divisor", "1"));
    // `b` refers to the block inside the device, so it shows the result of each later
    // recalculation without being fetched again.
    RegImage& b = BlockOf(*dev, "MPWM", 1);
    // The clock edits have already caused a count, and an untouched sixth trigger still gives 0.
    EXPECT_EQ(b.word[26], 0u);
    EXPECT_EQ(b.value[26], 0.0);
    b.value[26] = 0.5;  // from a project file
    // Writing into the block bypasses the page, so the recalculation that an edit brings has to be
    // asked for. 0.5 ms at 8 MHz is 4000 ticks, below the 65535 of the period that a frequency of
    // 0 gives.
    dev->RecalcDerived();
    EXPECT_EQ(b.word[26], 4000u);  // 8 MHz

    auto tz70 = Selected(ctx, k4472, "MPWM", 8e6);
    MpwmClockFromMclk(*tz70, ctx, "MPWM");
    ASSERT_TRUE(Edit(*tz70, ctx.grid, "Period, Duty", "Freq. (kHz)", "20"));
    ASSERT_TRUE(Edit(*tz70, ctx.grid, "ADC Trigger #5 reg.", "Trigger time (ms)", "0.01"));
    const RegImage& m = BlockOf(*tz70, "MPWM");
    EXPECT_EQ(m.word[3], 400u);
    // The frequency is value[26] here, the slot that holds the sixth trigger time on TZ73D6136. An
    // index taken from the wrong layout would read a frequency as a time.
    EXPECT_DOUBLE_EQ(m.value[26], 20.0);
    // Trigger #5 is word[24] here and word[25] on TZ73D6136. 0.01 ms at 8 MHz is 80 ticks, well
    // inside the period of 400.
    EXPECT_EQ(m.word[24], 80u);
    EXPECT_EQ(Value(ctx.grid, "ADC Trigger #5 reg.", "Trigger time (ms)"), "0.010");
    EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Freq. (kHz)"), "20.000");
}

// ---- Pages --------------------------------------------------------------------------------------

TEST(TzMpwm, PageOfTz73d6136)
{
    HeadlessContext ctx;
    // No clock is passed, so the device keeps its start clock. The whole page is compared in order
    // and character for character, including the blank at the end of texts such as "Disable ", so
    // a renamed, moved or added item fails here.
    auto dev = Selected(ctx, k6136, "MPWM0");
    // A new project: the frequency 0 asks for the longest period of the ROSC (1 MHz, undivided).
    EXPECT_EQ(PageLines(ctx.grid), (std::vector<std::string>{
                                       "Mode reg.",
                                       "  PWM mode = Normal",
                                       "  Motor CH. mode = 2CH. symmetric",
                                       "  Use value-U only = No",
                                       "  Force mode = Disable",
                                       "  CH. (MPn.OCR) = CH. 0",
                                       "  Duty update = Period Match",
                                       "  PWM count = Up",
                                       "Port mode reg.",
                                       "  Hi/Low CH. = both PWM",
                                       "  UH polarity = Normal",
                                       "  UL polarity = Normal",
                                       "  VH polarity = Normal",
                                       "  VL polarity = Normal",
                                       "  WH polarity = Normal",
                                       "  WL polarity = Normal",
                                       "Period, Duty",
                                       "  Freq. (kHz) = 0.015",
                                       "  Duty UH(%) = 0.000",
                                       "  Duty UL(%) = 0.000",
                                       "  Duty VH(%) = 0.000",
                                       "  Duty VL(%) = 0.000",
                                       "  Duty WH(%) = 0.000",
                                       "  Duty WL(%) = 0.000",
                                       "Control reg.",
                                       "  IRQ interval mode = Disable",
                                       "  IRQ mode = Up",
                                       "  IRQ interval = 1",
                                       "  PWM enable = No",
                                       "Interrupt reg.",
                                       "  Period interrupt = Disable",
                                       "  Bottom interrupt = Disable",
                                       "  UH interrupt = Disable",
                                       "  UL interrupt = Disable",
                                       "  VH interrupt = Disable",
                                       "  VL interrupt = Disable",
                                       "  WH interrupt = Disable",
                                       "  WL interrupt = Disable",
                                       "Dead time reg.",
                                       "  Dead time = Disable",
                                       "  Clock in = PWM clk / 4",
                                       "  Timer = 0x00",
                                       "Protection reg.",
                                       "  Ext. PRTIN = Disable",
                                       "  COMP3 output = Disable",
                                       "  COMP2 output = Disable",
                                       "  COMP1 output = Disable",
                                       "  COMP0 output = Disable",
                                       "  ADC2 output = Disable",
                                       "  ADC1 output = Disable",
                                       "  ADC0 output = Disable",
                                       "  UH output = Disable",
                                       "  UL output = Disable",
                                       "  VH output = Disable",
                                       "  VL output = Disable",
                                       "  WH output = Disable",
                                       "  WL output = Disable",
                                       "  Debounce = Disable",
                                       "  Protection mode = No control",
                                       "Over voltage reg.",
                                       "  Ext. PRTIN = Disable",
                                       "  COMP3 output = Disable",
                                       "  COMP2 output = Disable",
                                       "  COMP1 output = Disable",
                                       "  COMP0 output = Disable",
                                       "  ADC2 output = Disable",
                                       "  ADC1 output = Disable",
                                       "  ADC0 output = Disable",
                                       "  Debounce = Disable",
                                       "  O.V protection = No control",
                                       "Trigger control reg.",
                                       "  ADC 0 trigger all = No",
                                       "  ADC trigger mode = Disable",
                                       "  Trigger enable = O @Always ",
                                       "ADC Trigger #1 reg.",
                                       "  ADC trigger = Disable ",
                                       "  Trigger time (ms) = 0.000",
                                       "ADC Trigger #2 reg.",
                                       "  ADC trigger = Disable ",
                                       "  Trigger time (ms) = 0.000",
                                       "ADC Trigger #3 reg.",
                                       "  ADC trigger = Disable ",
                                       "  Trigger time (ms) = 0.000",
                                       "ADC Trigger #4 reg.",
                                       "  ADC trigger = Disable ",
                                       "  Trigger time (ms) = 0.000",
                                       "ADC Trigger #5 reg.",
                                       "  ADC trigger = Disable ",
                                       "  Trigger time (ms) = 0.000",
                                   }));
    // A sample from the groups, not each item. An empty option list marks an item that takes typed
    // text instead of a choice.
    const ItemHelp helps[] = {
        {"Mode reg.", "Motor CH. mode", "Select Motor channel mode",
         {"2CH. symmetric", "1CH. asymmetirc", "1CH. symmetric"}},
        {"Mode reg.", "CH. (MPn.OCR)", "Select FORCEM", {"CH. 0", "CH. 1", "CH. 2", "CH. 3"}},
        {"Mode reg.", "Duty update", "Select duty update time", {"Period Match", "Bottom & Period match"}},
        {"Port mode reg.", "Hi/Low CH.", "Select Port mode", {"both PWM", "PWM/Hi-Z", "Hi-Z/PWM", "both Hi-Z"}},
        {"Port mode reg.", "WL polarity", "Select polarity", {"Normal", "Invert"}},
        {"Period, Duty", "Freq. (kHz)", "Specifies MPWM frequency (kHz)", {}},
        {"Period, Duty", "Duty VL(%)", "Specifies duty of VL (%)", {}},
        {"Control reg.", "IRQ interval", "Select IRQ interval number", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"Dead time reg.", "Timer", "Specifies Dead timer hex value", {}},
        {"Dead time reg.", "Clock in", "Select Dead timer source", {"PWM clk / 4", "PWM clk / 8"}},
        {"Over voltage reg.", "O.V protection", "Select Over voltage protection mode",
         {"No control", "U/V/WH only", "U/V/WL only", "All control"}},
        {"Trigger control reg.", "Trigger enable", "Select Trigger enable",
         {"O @Always ", "X @Protection state", "X @O.V state", "X @both"}},
        {"ADC Trigger #3 reg.", "ADC trigger", "Select ADC trigger mode",
         {"Disable ", "Up count match", "Down count match", "up/down count match"}},
        {"ADC Trigger #3 reg.", "Trigger time (ms)", "Specifies MPWM period (ms)", {}},
        {"Interrupt reg.", "Bottom interrupt", "One of : Disable or Enable", {"Disable", "Enable"}},
    };
    ExpectHelps(ctx.grid, helps);
    // Every item takes edits.
    for (int g = 0; g < ctx.grid.topLevelCount(); ++g)
        for (int i = 0; i < ctx.grid.topLevel(g)->subItemCount(); ++i)
            EXPECT_TRUE(ctx.grid.topLevel(g)->subItem(i)->enabled()) << ctx.grid.topLevel(g)->subItem(i)->name();
}

// Both classes share one layout, so a single expected page serves them. The differences are the
// start clock, which changes the shown frequency, and the names of the protection groups: "PRTIN
// protection" on TZ70D4472, "PRTIN0 protection" on TZ73D2072.
TEST(TzMpwm, PageOfTz73d2072AndTz70d4472)
{
    for (const Sample& sample : {k2072, k4472}) {
        SCOPED_TRACE(sample.family);
        HeadlessContext ctx;
        auto dev = Selected(ctx, sample, "MPWM");
        const bool tz70 = IsSample(sample, k4472);
        // The longest period is 65535 ticks in both cases: 400 kHz / 65535 = 6.1 Hz shows as
        // 0.006, and 1 MHz / 65535 = 15.3 Hz as 0.015.
        std::vector<std::string> expected = {
            "Mode reg.",
            "  PWM mode = Normal",
            "  Update all @Once = No",
            "  Update @Period match = No",
            "  Update @Bottom match = No",
            "  Motor CH. mode = 2CH. symmetric",
            "  PWM count = Up",
            "Output Level reg.",
            "  WH Level = Normal",
            "  VH Level = Normal",
            "  UH Level = Normal",
            "  WL Level = Normal",
            "  VL Level = Normal",
            "  UL Level = Normal",
            "Force output reg.",
            "  WH -> High = No",
            "  VH -> High = No",
            "  UH -> High = No",
            "  WL -> High = No",
            "  VL -> High = No",
            "  UL -> High = No",
            "Period, Duty",
            tz70 ? "  Freq. (kHz) = 0.006" : "  Freq. (kHz) = 0.015",  // LSI 400 kHz, ROSC 1 MHz
            "  Duty UH(%) = 0.000",
            "  Duty UL(%) = 0.000",
            "  Duty VH(%) = 0.000",
            "  Duty VL(%) = 0.000",
            "  Duty WH(%) = 0.000",
            "  Duty WL(%) = 0.000",
            "Control reg.",
            "  IRQ interval = 1",
            "  PWM enable = No",
            "Interrupt reg.",
            "  Period interrupt = Disable",
            "  Bottom interrupt = Disable",
            "  WH/ATR6 interrupt = Disable",
            "  VH/ATR5 interrupt = Disable",
            "  UH/ATR4 interrupt = Disable",
            "  WL/ATR3 interrupt = Disable",
            "  VL/ATR2 interrupt = Disable",
            "  UL/ATR1 interrupt = Disable",
            "Dead time reg.",
            "  Dead time = Disable",
            "  Protect short = Enable",
            "  Clock in = PWM clk / 4",
            "  Timer = 0x00",
        };
        // The two protection inputs have identical items, so their lines are built from one list.
        // The order of the outer loop is the order of the groups on the page.
        for (const char* input : {"PRTIN", "OVIN"}) {
            expected.push_back(std::string(input) + (tz70 ? "" : "0") + " protection");
            for (const char* line : {"  Protection = Disable", "  Polarity = Low", "  Debounce = Not use",
                                     "  Interrupt = Disable", "  W-H protection = Disable", "  V-H protection = Disable",
                                     "  U-H protection = Disable", "  W-L protection = Disable",
                                     "  V-L protection = Disable", "  U-L protection = Disable"})
                expected.push_back(line);
        }
        // Stops at 5 although the interrupt items go up to ATR6, since the sixth trigger has no
        // group.
        for (int n = 1; n <= 5; ++n) {
            expected.push_back("ADC Trigger #" + std::to_string(n) + " reg.");
            expected.push_back("  Trigger update = ADC trigger applied");
            expected.push_back("  ADC trigger = Disable ");
            expected.push_back("  Trigger time (ms) = 0.000");
        }
        EXPECT_EQ(PageLines(ctx.grid), expected);
        // The second choice divides by 16 here but by 8 on TZ73D6136, although both are stored as
        // bit 8 of word[15]. The two lists cannot be shared.
        EXPECT_EQ(ctx.grid.findItem("Dead time reg.", "Clock in")->options(),
                  (std::vector<std::string>{"PWM clk / 4", "PWM clk / 16"}));
        EXPECT_EQ(ctx.grid.findItem("Output Level reg.", "VH Level")->description(), "Select output level");
        const Property* debounce = ctx.grid.findItem(tz70 ? "OVIN protection" : "OVIN0 protection", "Debounce");
        ASSERT_NE(debounce, nullptr);
        EXPECT_EQ(debounce->description(), "Select input debounce");
        EXPECT_EQ(debounce->options(), (std::vector<std::string>{"Not use", "x1", "x2", "x3", "x4", "x5", "x6", "x7"}));
        EXPECT_EQ(ctx.grid.findItem("ADC Trigger #2 reg.", "Trigger update")->description(),
                  "Select trigger update mode");
    }
}

// Stored values only a project file holds: a choice past its list shows its last text.
TEST(TzMpwm, StoredValuesPastAList)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Enable(*dev, "MPWM0");
    RegImage& b = BlockOf(*dev, "MPWM");
    // The field is two bits wide but its list has three texts, so a stored 3 has no text of its
    // own. Such words are written before the page is selected, because the page takes its texts
    // from the block then.
    b.word[0] = 3u << 12;
    b.word[10] = 3u << 12;
    Select(*dev, ctx.grid, "MPWM0");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Motor CH. mode"), "1CH. symmetric");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "IRQ mode"), "Up/Down");
    // Showing the last text must not store its index: the block still holds 3, so opening a page
    // does not alter a loaded project.
    EXPECT_EQ(b.word[0], 3u << 12);

    auto tz70 = SampleTz(k4472);
    Enable(*tz70, "MPWM");
    BlockOf(*tz70, "MPWM").word[0] = 3u << 1;
    BlockOf(*tz70, "MPWM").word[15] = 1u << 14;
    Select(*tz70, ctx.grid, "MPWM");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Motor CH. mode"), "1CH. symmetric");
    // This bit works the other way round from its neighbours: bit 14 set means "Disable", and a
    // new block with the bit clear shows "Enable".
    EXPECT_EQ(Value(ctx.grid, "Dead time reg.", "Protect short"), "Disable");
}

// Each row is one edit on a fresh device, and the whole word is compared. That proves both that
// the right bits are set and that no other bit of the word changes. The texts go through the page,
// so a row also fixes which list position gives which stored number.
TEST(TzMpwm, EditsOfBothLayouts)
{
    struct Row {
        Sample sample;
        EditedWord edit;  // from a new block
    };
    // `stored` is the field's value shifted to its place: "IRQ interval" at "8" is the eighth
    // choice, index 7, at bit 8. Rows with a stored 0 are either refused texts or a choice that is
    // itself stored as 0.
    const Row rows[] = {
        {k6136, {"Mode reg.", "PWM mode", "Motor", 0, 1u << 15}},
        {k6136, {"Mode reg.", "Motor CH. mode", "1CH. symmetric", 0, 2u << 12}},
        {k6136, {"Mode reg.", "Use value-U only", "Yes", 0, 1u << 8}},
        {k6136, {"Mode reg.", "Force mode", "Enable", 0, 1u << 7}},
        {k6136, {"Mode reg.", "CH. (MPn.OCR)", "CH. 3", 0, 3u << 4}},
        {k6136, {"Mode reg.", "Duty update", "Bottom & Period match", 0, 1u << 1}},
        {k6136, {"Mode reg.", "PWM count", "Up/Down", 0, 1}},
        {k6136, {"Port mode reg.", "Hi/Low CH.", "both Hi-Z", 1, 3u << 8}},
        {k6136, {"Port mode reg.", "UH polarity", "Invert", 1, 1u << 5}},
        {k6136, {"Port mode reg.", "WL polarity", "Invert", 1, 1}},
        {k6136, {"Control reg.", "IRQ interval mode", "Enable", 10, 1u << 15}},
        {k6136, {"Control reg.", "IRQ mode", "Up/Down", 10, 2u << 12}},
        {k6136, {"Control reg.", "IRQ interval", "8", 10, 7u << 8}},
        {k6136, {"Control reg.", "PWM enable", "Yes", 10, 1u << 7}},
        {k6136, {"Interrupt reg.", "Period interrupt", "Enable", 13, 1u << 7}},
        {k6136, {"Interrupt reg.", "VL interrupt", "Enable", 13, 1u << 2}},
        {k6136, {"Dead time reg.", "Dead time", "Enable", 15, 1u << 15}},
        {k6136, {"Dead time reg.", "Clock in", "PWM clk / 8", 15, 1u << 8}},
        {k6136, {"Dead time reg.", "Timer", "FF", 15, 0xFF}},
        {k6136, {"Dead time reg.", "Timer", "0x3c", 15, 0x3C}},
        // Past the count's 8 bits, a sign or no number: refused, never all ones nor cut.
        {k6136, {"Dead time reg.", "Timer", "1FF", 15, 0}},
        {k6136, {"Dead time reg.", "Timer", "-1", 15, 0}},
        {k6136, {"Dead time reg.", "Timer", "zz", 15, 0}},
        {k6136, {"Protection reg.", "Ext. PRTIN", "Enable", 16, 1u << 23}},
        {k6136, {"Protection reg.", "ADC0 output", "Enable", 16, 1u << 16}},
        {k6136, {"Protection reg.", "UH output", "Enable", 16, 1u << 13}},
        {k6136, {"Protection reg.", "WL output", "Enable", 16, 1u << 8}},
        {k6136, {"Protection reg.", "Debounce", "7", 16, 7u << 4}},
        {k6136, {"Protection reg.", "Protection mode", "All control", 16, 3}},
        {k6136, {"Over voltage reg.", "COMP3 output", "Enable", 18, 1u << 22}},
        {k6136, {"Over voltage reg.", "Debounce", "1", 18, 1u << 4}},
        {k6136, {"Over voltage reg.", "O.V protection", "U/V/WL only", 18, 2}},
        {k6136, {"Trigger control reg.", "ADC 0 trigger all", "Yes", 20, 1u << 8}},
        {k6136, {"Trigger control reg.", "ADC trigger mode", "Enable", 20, 1u << 7}},
        {k6136, {"Trigger control reg.", "Trigger enable", "X @both", 20, 3}},
        {k6136, {"ADC Trigger #1 reg.", "ADC trigger", "Up count match", 21, 1u << 16}},
        {k6136, {"ADC Trigger #5 reg.", "ADC trigger", "up/down count match", 25, 3u << 16}},
        {k4472, {"Mode reg.", "Update all @Once", "Yes", 0, 1u << 7}},
        {k4472, {"Mode reg.", "Update @Period match", "Yes", 0, 1u << 5}},
        {k4472, {"Mode reg.", "Update @Bottom match", "Yes", 0, 1u << 4}},
        {k4472, {"Mode reg.", "Motor CH. mode", "1CH. asymmetirc", 0, 1u << 1}},
        {k4472, {"Output Level reg.", "WH Level", "Invert", 1, 1u << 5}},
        {k4472, {"Output Level reg.", "UL Level", "Invert", 1, 1}},
        {k4472, {"Force output reg.", "VH -> High", "Yes", 2, 1u << 4}},
        {k4472, {"Control reg.", "PWM enable", "Yes", 10, 1}},
        {k4472, {"Interrupt reg.", "WH/ATR6 interrupt", "Enable", 13, 1u << 5}},
        {k4472, {"Dead time reg.", "Protect short", "Disable", 15, 1u << 14}},
        {k4472, {"Dead time reg.", "Protect short", "Enable", 15, 0}},
        {k4472, {"Dead time reg.", "Clock in", "PWM clk / 16", 15, 1u << 8}},
        {k4472, {"PRTIN protection", "Protection", "Enable", 16, 1u << 15}},
        {k4472, {"PRTIN protection", "Polarity", "High", 16, 1u << 14}},
        {k4472, {"PRTIN protection", "Debounce", "x7", 16, 7u << 8}},
        {k4472, {"PRTIN protection", "Interrupt", "Enable", 16, 1u << 7}},
        {k4472, {"OVIN protection", "U-L protection", "Enable", 18, 1}},
        {k4472, {"OVIN protection", "W-H protection", "Enable", 18, 1u << 5}},
        {k4472, {"ADC Trigger #1 reg.", "Trigger update", "Trigger reg. update", 20, 1u << 19}},
        {k4472, {"ADC Trigger #4 reg.", "ADC trigger", "Down count match", 23, 2u << 16}},
        // TZ73D2072 names its protection groups with the instance.
        {k2072, {"OVIN0 protection", "Interrupt", "Enable", 18, 1u << 7}},
    };
    for (const Row& r : rows) {
        const EditedWord& e = r.edit;
        // The context and device are made anew for each row; otherwise the bits of earlier rows
        // would remain in words that several rows share, such as word[0].
        HeadlessContext ctx;
        auto dev = Selected(ctx, r.sample, IsSample(r.sample, k6136) ? "MPWM0" : "MPWM");
        // Edit succeeds once the item is found, also for a text the item refuses. The refused
        // "Timer" rows therefore pass this line and are judged by the word that stayed 0.
        ASSERT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << e.item;
        EXPECT_EQ(BlockOf(*dev, "MPWM").word[e.word], e.stored) << e.group << " / " << e.item << " " << e.value;
        // TZ73D6136 has a second instance with the same page. Its block must stay 0, which would
        // fail if an edit went to the wrong instance.
        if (IsSample(r.sample, k6136)) {
            EXPECT_EQ(BlockOf(*dev, "MPWM", 1).word[e.word], 0u) << e.item;
        }
    }
    // "Timer" shows what it holds, and names its range to a text it refuses.
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "MPWM0");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Dead time reg.", "Timer", "ff"));
    // The number is shown in one form whatever was typed: "ff" comes back as "0xFF".
    EXPECT_EQ(Value(ctx.grid, "Dead time reg.", "Timer"), "0xFF");
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Dead time reg.", "Timer"), "-1"),
              "Timer takes a hexadecimal number from 0 to FF.");
}

// Texts: a frequency only above 0, a duty from 0 to 100, a trigger time of 0 up, each whole or
// refused with its range, which changes nothing; an item is applied only under its own group.
TEST(TzMpwm, TextEntries)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "MPWM0", 8e6);
    MpwmClockFromMclk(*dev, ctx, "MPWM0");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Freq. (kHz)", "20"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Duty UL(%)", "25"));
    RegImage& b = BlockOf(*dev, "MPWM");
    EXPECT_EQ(b.word[3], 400u);
    // UL is the fourth duty, so its count is word[7]: 25 % of 400 ticks is 100.
    EXPECT_EQ(b.word[7], 100u);
    EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Duty UL(%)"), "25.000");
    // A copy, while `b` stays a reference to the live block. The comparison after the refused
    // texts covers each word and double, so a side effect on another entry would show too.
    const RegImage before = b;
    const auto refusal = [&](const char* group, const char* item, const char* text) {
        return EditRefusal(*ctx.grid.findItem(group, item), text);
    };
    // Covers zero, negatives, plain text, a number with a unit behind it and an empty text.
    // "20kHz" matters because a parser that stops at the first letter would accept it as 20.
    for (const char* text : {"0", "-1", "-5", "kHz", "20kHz", ""}) {
        EXPECT_EQ(refusal("Period, Duty", "Freq. (kHz)", text), "Freq. (kHz) takes a number above 0 up to 1000000000000.") << text;
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Freq. (kHz)", text));
    }
    for (const char* text : {"half", "", "-1", "100.5"}) {
        EXPECT_EQ(refusal("Period, Duty", "Duty UL(%)", text), "Duty UL(%) takes a number from 0 to 100.") << text;
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Duty UL(%)", text));
    }
    for (const char* text : {"-1", "1ms", ""}) {
        EXPECT_EQ(refusal("ADC Trigger #2 reg.", "Trigger time (ms)", text),
                  "Trigger time (ms) takes a number from 0 to 1000000000000.") << text;
        ASSERT_TRUE(Edit(*dev, ctx.grid, "ADC Trigger #2 reg.", "Trigger time (ms)", text));
    }
    // The grid offers no item under a wrong group, so the handler is called directly. Each call
    // pairs an item with a group that does not own it, or with a sixth trigger group that does not
    // exist, and must leave the block alone.
    const Kind& kind = *Tz(*dev).SpecOf("MPWM")->kind;
    kind.change(Tz(*dev), b, {"Period, Duty", "Timer", "7", 0}, 0);
    kind.change(Tz(*dev), b, {"Dead time reg.", "Duty UL(%)", "7", 0}, 0);
    kind.change(Tz(*dev), b, {"ADC Trigger #6 reg.", "Trigger time (ms)", "7", 0}, 0);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Duty UL(%)", "50"));
    EXPECT_EQ(b.word[7], 200u);
    EXPECT_DOUBLE_EQ(b.value[7], 50.0);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "ADC Trigger #2 reg.", "Trigger time (ms)", "1"));
    // 1 ms at 8 MHz is 8000 ticks, cut to the 400 of the period, which reads back as 0.050 ms.
    EXPECT_EQ(b.word[22], 400u);  // held to the period
    EXPECT_EQ(Value(ctx.grid, "ADC Trigger #2 reg.", "Trigger time (ms)"), "0.050");
}

// ---- Check --------------------------------------------------------------------------------------

TEST(TzMpwm, CheckOfPinsAndTimes)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "MPWM0", 8e6);
    // One output is left out on purpose, so the pin message is the only one while the clock runs.
    UseMpwmPins(*dev, k6136, "MP0UH");
    MpwmClockFromMclk(*dev, ctx, "MPWM0");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Freq. (kHz)", "20"));
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"MPWM0 : MP0UH is not selected"}));
    // The blame names the page where the problem can be solved; for this output that is the port
    // page of its pin.
    EXPECT_EQ(BlameOf(*dev, "MPWM0"), dev->FindPeri("GPIO-B"));

    // The clock stopped with a duty set: the time follows and blames "Clock".
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Duty WH(%)", "10"));
    StopMpwmClock(*dev, ctx, k6136, "MPWM0");
    EXPECT_EQ(KindMessages(*dev, ctx),
              (std::vector<std::string>{"MPWM0 : MP0UH is not selected", "MPWM0 : Time setting is wrong"}));
    // Two problems are reported but a peripheral holds a single blame. The time check comes after
    // the pin check, so "Clock" replaces "GPIO-B".
    EXPECT_EQ(BlameOf(*dev, "MPWM0"), dev->FindPeri("Clock"));
    EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Duty WH(%)"), "Error");

    // Every pin and a clock: nothing, and no blame.
    UsePin(*dev, "MP0UH");
    MpwmClockFromMclk(*dev, ctx, "MPWM0");
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    // A check without findings resets the blame to -1, so an old target does not remain once the
    // settings are right.
    EXPECT_EQ(BlameOf(*dev, "MPWM0"), -1);
    // The 10 % was kept as -10 while the clock was off. It now counts 40 of 400 ticks and shows as
    // entered.
    EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Duty WH(%)"), "10.000");
}

// An MPWM clock of 0 with a frequency entry of 0: the period is marked, the check reports it, the
// counts are left and nothing is divided by zero; so is a frequency entered while the clock is
// stopped.
TEST(TzMpwm, StoppedClockWithAndWithoutAFrequency)
{
    // The empty string stands for no edit at all, which leaves the frequency entry at its start
    // value of 0.
    for (const char* frequency : {"", "20"}) {
        SCOPED_TRACE(frequency);
        HeadlessContext ctx;
        auto dev = Selected(ctx, k4472, "MPWM");
        UseMpwmPins(*dev, k4472);
        RegImage& b = BlockOf(*dev, "MPWM");
        StopMpwmClock(*dev, ctx, k4472, "MPWM");
        // A recognisable count is written only after the clock has stopped. Set earlier, it would
        // have been overwritten by a count made with the running clock.
        b.word[3] = 0x1234;
        if (*frequency) {
            ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Freq. (kHz)", frequency));
        }
        // An explicit recalculation and refresh make both rounds go through the same steps,
        // whether or not an edit has already caused one.
        dev->RecalcDerived();
        dev->RefreshPeriGrid(&ctx.grid);
        EXPECT_LT(b.value[3], 0.0);
        EXPECT_EQ(b.word[3], 0x1234u);
        EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"MPWM : Time setting is wrong"}));
        EXPECT_EQ(BlameOf(*dev, "MPWM"), dev->FindPeri("Clock"));
        EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Freq. (kHz)"), "Error");
    }
}

// A disabled instance is not checked and keeps its blame.
TEST(TzMpwm, DisabledInstanceKeepsItsBlame)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    // The 3 is just a value that differs from -1, so that a check which cleared the blame would be
    // noticed. MPWM1 is not enabled in this test.
    dev->peris[static_cast<std::size_t>(dev->FindPeri("MPWM1"))].errTarget = 3;
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    EXPECT_EQ(BlameOf(*dev, "MPWM1"), 3);
}

// ---- Project data file ----------------------------------------------------------------------------

// The MPWM blocks ('m') and ADC blocks ('a') keep their words and doubles over a save and load; a
// damaged line leaves its block as it was.
TEST(TzMpwm, BlocksInTheProjectFile)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k6136);
    DataFile file(dir, *dev);
    // The values are spread over a second MPWM and a third ADC instance, so a mix-up of instances
    // would show. The negative double makes sure an entry kept without a clock survives saving
    // with its sign.
    BlockOf(*dev, "MPWM", 1).word[13] = 0x80;
    BlockOf(*dev, "MPWM", 1).value[27] = 20.5;
    BlockOf(*dev, "MPWM", 1).value[26] = -0.25;
    BlockOf(*dev, "ADC", 2).word[11] = 0x00123450;
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // The text is taken now as the undamaged original; the damaged file is built from it further
    // down.
    const std::string saved = file.text();

    auto back = SampleTz(k6136);
    DataFile again(dir, *back);
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(BlockOf(*back, "MPWM", 1).word[13], 0x80u);
    EXPECT_DOUBLE_EQ(BlockOf(*back, "MPWM", 1).value[27], 20.5);
    EXPECT_DOUBLE_EQ(BlockOf(*back, "MPWM", 1).value[26], -0.25);
    EXPECT_EQ(BlockOf(*back, "ADC", 2).word[11], 0x00123450u);

    // The MPWM1 line cut in its words: that block keeps its defaults, the others are read.
    const std::string m01 = file.line("m01");
    // An empty line would be found at position 0 of the text, and the replacement would then
    // damage nothing, so the test stops here instead.
    ASSERT_FALSE(m01.empty());
    std::string damaged = saved;
    damaged.replace(damaged.find(m01), m01.size(), m01.substr(0, 40));
    WriteFileBytes(file.path(), damaged);
    auto cut = SampleTz(k6136);
    DataFile third(dir, *cut);
    // The return value is left unchecked because this test only cares about which blocks were
    // read.
    cut->LoadDeviceSettings();
    EXPECT_EQ(BlockOf(*cut, "MPWM", 1).word[13], 0u);
    // 1.0 is the period of a new block, so the cut line has not left a half-read block behind.
    EXPECT_DOUBLE_EQ(BlockOf(*cut, "MPWM", 1).value[3], 1.0);
    EXPECT_EQ(BlockOf(*cut, "ADC", 2).word[11], 0x00123450u);
}

// A duty of a period of two counts steps by halves: 1.47 % is held to 0, the nearest it gives,
// never the most (50 % and 100 % are given), and 51.95 % to 50 %, the nearest too.
TEST(TzMpwm, ADutyOfFewCountsIsHeldToTheNearestItGives)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "MPWM0", 8e6);
    UseMpwmPins(*dev, k6136);
    MpwmClockFromMclk(*dev, ctx, "MPWM0");
    // 1000000000 kHz is far above the 8 MHz clock, so the period is held to its minimum of 2 ticks
    // and a duty can only be 0, 1 or 2 counts.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Freq. (kHz)", "1000000000"));
    const auto duty = [&](const char* typed) {
        EXPECT_TRUE(Edit(*dev, ctx.grid, "Period, Duty", "Duty UH(%)", typed));
        std::vector<std::string> lines;
        // Other lines may be in the output, so only those naming the item are kept, without their
        // leading blanks. Comparing with a single line also requires that the message of an
        // earlier edit is gone.
        for (const std::string& line : ctx.output.lines)
            if (line.find("Duty UH(%)") != std::string::npos)
                lines.push_back(line.substr(line.find_first_not_of(' ')));
        return lines;
    };
    // 1.47 % of 2 ticks is 0.03, rounded to 0, and the loss relative to the typed figure is the
    // whole of it, -100.0 %. 51.95 % is 1.04 ticks, rounded to 1, which is 50 %: (50 - 51.95) /
    // 51.95 = -3.8 %.
    EXPECT_EQ(duty("1.47"), std::vector<std::string>{"MPWM0 : Duty UH(%) 1.47 is held to 0 (-100.0 %), the nearest it gives"});
    EXPECT_EQ(duty("51.95"),
              std::vector<std::string>{"MPWM0 : Duty UH(%) 51.95 is held to 50.000 (-3.8 %), the nearest it gives"});
    EXPECT_EQ(Value(ctx.grid, "Period, Duty", "Duty UH(%)"), "50.000");
}

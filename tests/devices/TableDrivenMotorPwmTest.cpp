// Motor PWM and PFC PWM of the table-driven families: the derived periods, the pages' fields,
// the pin and time checks, and the Init_MPWM / Init_PFCP functions against golden files written
// by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;
using namespace td;

namespace {

// ---- Clocks ---------------------------------------------------------------------------------

// MCLK 32 MHz from the HSI, HCLK undivided.
void Hclk32MHz(TableDrivenFamily& f) { Mclk32MHz(f); }

// MCLK 64 MHz from the PLL (HSE 8 MHz × 8), "HCLKDIV" 1: HCLK 32 MHz.
void Hclk32MHzDividedOnce(TableDrivenFamily& f)
{
    SetClock(f, kPllclksel, 1);
    SetClock(f, kPostdiv1, 7);
    SetClock(f, kMclksel, 4);
    // The 64 MHz MCLK halves to an HCLK of 32 MHz, the same HCLK as in Hclk32MHz. The two set-ups
    // therefore differ in the divider and not in HCLK, which is what exposes the second division
    // in the TQ4D35x rows below: 32 MHz / (1 + 1) = 16 MHz, so 100 counts last 6.25 us and not
    // 3.125 us.
    SetClock(f, kHclkdiv, 1);
}

// No clock at all: the LSI off and chosen.
void NoMclk(TableDrivenFamily& f) { SetClock(f, kLsicon, 0); }

// The MPWM clock items of the TQ4D25x and TQ4D20x clock pages: MPWM0 32 MHz (HSI / 1), MPWM1
// 16 MHz (HSI / 2).
void MpwmItems(TableDrivenFamily& f)
{
    // The two instances get different rates on purpose of the period rows: the same PERIOD of
    // 31999 lasts 1000 us on MPWM0 and 2000 us on MPWM1, so a period computed from the wrong
    // instance's item shows up as a factor of two.
    SetClock(f, kMpwm0csel, 3);
    SetClock(f, kMpwm0cdiv, 1);
    SetClock(f, kMpwm1csel, 3);
    SetClock(f, kMpwm1cdiv, 2);
}

// CDev_TQ8D406 computes none of its family clock items; a project file can set them, which its
// MPWM does not count.
void Tq8d406Items(TableDrivenFamily& f)
{
    // The frequencies are written straight into the items, since no recompute fills them for this
    // family. Were item 2 counted, 100 counts would last 3.125 us at 32 MHz; the expected 200 us
    // can come only from the 500 kHz LSI.
    f.clockItems[2].freq = 32e6;
    f.clockItems[3].freq = 8e6;
}

// Lets a table row keep the clocks of a new project while the loop still calls every row's clock
// function without a null test.
void NoSetting(TableDrivenFamily&) {}

// One raw register word to set before a recompute: an index into the block's word array and the
// whole value stored there. It replaces the word and is not merged into it, so fields that share a
// word must be given in one value.
struct WordValue {
    int word;
    std::uint32_t value;
};

}  // namespace

// Sets clocks and raw register words directly in the model, without a page, then recomputes and
// reads the derived double. The TQ4D families count PERIOD + 1 clocks: 31999 + 1 = 32000 counts at
// 32 MHz give 1000 us, and 1599 + 1 at 16 MHz give 100 us. CDev_TQ8D406 counts PERIOD + 2: 98 + 2
// = 100 counts at 500 kHz give 200 us, and 800 us once Prescaler 3 divides the LSI by 4.
TEST(TableDrivenMotorPwm, PeriodFromTheClockOfEachVariant)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* block;
        int instance;
        // A plain function pointer, so a row can name one of the clock helpers above or a lambda
        // without captures. It must not be null, because the loop calls it unconditionally.
        void (*clock)(TableDrivenFamily&);
        // Words not listed keep what a new device holds, so a row states just the fields its case
        // depends on.
        std::vector<WordValue> words;
        // Index into the block's value array. The period sits at 26 for both MPWM layouts and at
        // 24 for PFCP; a new row needs the index of its own block.
        int value;  // the double that holds "Period(us)"
        double us;
        const char* what;
    };
    // PERIOD is word 3 in every table; PWMEN word 10 bit 0 (TQ4D), PRDIE word 13 bit 0, "MPWM
    // Clock" word 27 and "Prescaler" word 28 (CDev_TQ8D406); CLKDIV word 0 bits 16 to 19 (TQ4D35x
    // MPWM) and 26 to 29 (PFCP).
    const Case cases[] = {
        {"TQ4D25x", "MPWM", 0, MpwmItems, {{3, 31999}, {10, 1}}, 26, 1000.0, "32 MHz item, PWMEN set"},
        {"TQ4D25x", "MPWM", 0, MpwmItems, {{3, 31999}}, 26, 1000.0, "PWMEN clear: the period the code sets"},
        {"TQ4D25x", "MPWM", 1, MpwmItems, {{3, 31999}, {10, 1}}, 26, 2000.0, "MPWM1 counts its own item"},
        {"TQ4D25x", "MPWM", 0, NoSetting, {{3, 31999}, {10, 1}}, 26, 0.0, "an item without a divider has no clock"},
        {"TQ4D20x", "MPWM", 1, MpwmItems, {{3, 1599}, {10, 1}}, 26, 100.0, "16 MHz item"},
        {"TQ8D40x", "MPWM", 0, NoSetting, {{3, 98}, {13, 1}}, 26, 200.0, "its page's LSI (500 kHz): PERIOD + 2 counts"},
        {"TQ8D40x", "MPWM", 0, NoSetting, {{3, 98}}, 26, 200.0, "whatever PRDIE"},
        {"TQ8D40x", "MPWM", 1, NoSetting, {{3, 98}, {28, 3}}, 26, 800.0, "LSI / (Prescaler + 1)"},
        {"TQ8D40x", "MPWM", 0, Tq8d406Items, {{3, 98}, {13, 1}}, 26, 200.0, "not the family's clock items"},
        {"TQ4D35x", "MPWM", 0, Hclk32MHz, {{3, 99}, {0, 7u << 16}}, 26, 3.125, "HCLK, whatever CLKDIV"},
        {"TQ4D35x", "MPWM", 1, Hclk32MHzDividedOnce, {{3, 99}}, 26, 6.25, "HCLK / (HCLKDIV + 1)"},
        {"TQ4D35x", "MPWM", 0, NoMclk, {{3, 99}}, 26, 0.0, "no HCLK"},
        {"TQ4D35x", "PFCP", 0, Hclk32MHz, {{3, 99}, {0, 7u << 26}}, 24, 3.125, "HCLK, whatever CLKDIV"},
        {"TQ4D35x", "PFCP", 0, Hclk32MHzDividedOnce, {{3, 99}}, 24, 6.25, "the motor PWM's clock"},
        {"TQ4D35x", "PFCP", 0, NoMclk, {{3, 99}}, 24, 0.0, "no HCLK"},
    };
    for (const Case& c : cases) {
        // A new device for each row keeps the clocks and words of one case out of the next. The
        // family and block references below point into it, so it has to live until the end of the
        // loop body.
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        c.clock(f);
        RegImage& block = *f.Block(c.block, c.instance);
        for (const WordValue& w : c.words)
            block.word[w.word] = w.value;
        // The recompute has to follow both the clock and the word writes: those go straight into
        // the model, and the period read below is the one derived from them here.
        dev->RecalcDerived();
        // The expected 0.0 of the unclocked rows is how the model holds a period that cannot be
        // computed; the page turns it into the text "Error", as the next test shows. The tolerance
        // covers floating-point rounding alone, being far below one count of any clock used here.
        EXPECT_NEAR(block.value[c.value], c.us, 1e-9) << c.family << " " << c.block << c.instance << ": " << c.what;
    }
}

// Follows the same period through the page: the edit of PERIOD must refresh the read-only
// "Period(us)" row with no recompute called from the test. A known period is shown with three
// decimals, one without a clock as "Error".
TEST(TableDrivenMotorPwm, PageShowsThePeriodOrError)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    // The clock items are set before the page is edited, because the edit derives the period from
    // the clocks as they stand at that moment.
    MpwmItems(Family(*dev));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0", {{"Period reg.", "PERIOD", "31999"}}));
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "1000.000");
    // PWMEN lies in another group and word than PERIOD. Setting it must leave the shown period as
    // it was, which matches the two TQ4D25x rows with PWMEN set and clear in the test above.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control register 1", "PWMEN", "Enable"));
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "1000.000");
    // The same edit on a device whose MPWM items are left undivided. The grid is shared by all
    // three devices of the test, so each value has to be read before the next device's page is
    // edited.
    auto unclocked = SmallDevice("TQ4D25x");
    ASSERT_TRUE(EditPage(*unclocked, ctx.grid, "MPWM0", {{"Period reg.", "PERIOD", "31999"}}));
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "Error");

    auto tq4d35 = SmallDevice("TQ4D35x");
    Hclk32MHz(Family(*tq4d35));
    // CLKDIV 7 is stored in the mode word but does not lengthen the shown period: 99 + 1 = 100
    // counts at 32 MHz remain 3.125 us.
    ASSERT_TRUE(EditPage(*tq4d35, ctx.grid, "PFCP0", {{"Period reg.", "PERIOD", "99"}, {"Mode reg.", "CLKDIV", "7"}}));
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "3.125");
}

// Edits one item through the page and compares the register word behind it, which ties each row's
// label to its word, its bit position and its accepted range.
TEST(TableDrivenMotorPwm, PageFieldsStoreTheirWords)
{
    HeadlessContext ctx;
    // A row gives the family, the page entry, the edit, then the block, its instance, the word
    // index and the value expected there. An expected 0 means that the edit must not reach the
    // word: either the entry is out of range, as WPROTD 7 where 6 is stored, or the item belongs
    // to another word. "WLPROTM" exists in two groups of the TQ8D40x page, so its overvoltage edit
    // is looked for in word 18 and its absence in word 16.
    const StoredWord cases[] = {
        {"TQ8D40x", "MPWM1", {"Mode reg.", "MOTORB", "Individual PWM mode"}, "MPWM", 1, 0, 2u << 14},
        {"TQ8D40x", "MPWM0", {"Protection", "WLPROTM", "Disable"}, "MPWM", 0, 16, 1u << 5},
        {"TQ8D40x", "MPWM0", {"Overvoltage Detection", "WLPROTM", "Disable"}, "MPWM", 0, 18, 1u << 5},
        {"TQ8D40x", "MPWM0", {"Overvoltage Detection", "WLPROTM", "Disable"}, "MPWM", 0, 16, 0},
        {"TQ8D40x", "MPWM0", {"Dead-time reg.", "DT", "255"}, "MPWM", 0, 15, 255},
        {"TQ8D40x", "MPWM0", {"Mode reg.", "MPWM Clock", "PLL"}, "MPWM", 0, 27, 4},
        // TQ4D dead time 0 to 254; an entry outside is refused, and the field keeps its value.
        {"TQ4D25x", "MPWM0", {"Dead-time reg.", "DT", "255"}, "MPWM", 0, 15, 0},
        // The trigger counters take 0 to 65534, each kept whole, as the period they meet.
        {"TQ4D25x", "MPWM0", {"Adc Trigger 3 reg.", "Counter 3", "37935"}, "MPWM", 0, 22, 37935},
        {"TQ4D25x", "MPWM0", {"Adc Trigger 3 reg.", "Counter 3", "32768"}, "MPWM", 0, 22, 32768},
        {"TQ4D35x", "MPWM1", {"Adc Trigger 2 reg.", "ATCNT 2", "65534"}, "MPWM", 1, 21, 65534},
        {"TQ4D25x", "MPWM0", {"Adc Trigger 3 reg.", "Source 3", "Phase W"}, "MPWM", 0, 22, 2u << 22},
        {"TQ4D25x", "MPWM1", {"Protection reg.", "WPROTD", "6"}, "MPWM", 1, 29, 6u << 24},
        {"TQ4D25x", "MPWM1", {"Protection reg.", "WPROTD", "7"}, "MPWM", 1, 29, 0},
        {"TQ4D25x", "MPWM0", {"Interrupt enable reg.", "PROTIE", "Enable"}, "MPWM", 0, 29, 1u << 7},
        {"TQ4D25x", "MPWM0", {"Overvoltage reg.", "VLOVINM", "Enable"}, "MPWM", 0, 30, 1u << 1},
        {"TQ4D20x", "MPWM0", {"Interrupt enable reg.", "PRDWIE ", "Enable"}, "MPWM", 0, 13, 1u << 11},
        {"TQ4D35x", "MPWM0", {"Mode reg.", "IRQ Priority", "15"}, "MPWM", 0, 31, 15},
        {"TQ4D35x", "MPWM0", {"Adc Trigger 6 reg.", "ATUDT 6", "Two PWM Clock cycles"}, "MPWM", 0, 25, 1u << 19},
        {"TQ4D35x", "MPWM1", {"Overcurrent reg.", "OCDIV", "6"}, "MPWM", 1, 30, 6u << 24},
        {"TQ4D35x", "MPWM1", {"PWM output", "POCWH", "Enable(PWM)"}, "MPWM", 1, 1, 1u << 21},
        {"TQ4D35x", "PFCP0", {"ADC6 Trigger reg.", "ATCNT 6", "254"}, "PFCP", 0, 23, 254},
        {"TQ4D35x", "PFCP0", {"ADC6 Trigger reg.", "ATCNT 6", "255"}, "PFCP", 0, 23, 0},
        {"TQ4D35x", "PFCP0", {"Protection 1 reg.", "PROTDIV 1", "6"}, "PFCP", 0, 16, 6u << 24},
        {"TQ4D35x", "PFCP0", {"Protection 0 reg.", "PROT5EN 0", "Enable"}, "PFCP", 0, 14, 1u << 8},
        {"TQ4D35x", "PFCP0", {"Mode reg.", "CLKDIV", "7"}, "PFCP", 0, 0, 7u << 26},
    };
    ExpectStoredWords(ctx.grid, cases);
}

// Each of the two dead times and the dead-time clock keeps its value when another is edited.
TEST(TableDrivenMotorPwm, Tq4d35DeadTimesAndTheirClockAreEditedApart)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    // Three edits go to one group in a mixed order, with the clock between the two dead times, so
    // that each write happens while a neighbour already holds a value it could damage.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                         {
                             {"Dead-time reg.", "HDT", "254"},
                             {"Dead-time reg.", "DTCLK", "PWM CLK/4"},
                             {"Dead-time reg.", "LDT", "5"},
                         }));
    EXPECT_EQ(Value(ctx.grid, "Dead-time reg.", "HDT"), "254");
    EXPECT_EQ(Value(ctx.grid, "Dead-time reg.", "LDT"), "5");
    // Changes the clock a second time, now from a value that is not the default. Old bits of "PWM
    // CLK/4" left behind, or bits spilling into HDT, would show in the reads that follow.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Dead-time reg.", "DTCLK", "PWM CLK/16"));
    EXPECT_EQ(Value(ctx.grid, "Dead-time reg.", "HDT"), "254");
    // Clearing HDT is the other direction: a write of 0 must clear HDT's own bits and leave the
    // clock and LDT standing.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Dead-time reg.", "HDT", "0"));
    // Selecting the entry again rebuilds the page from the stored words. Without it the last two
    // reads could be satisfied by text still standing in the grid from the earlier edits.
    Select(*dev, ctx.grid, "MPWM0");
    EXPECT_EQ(Value(ctx.grid, "Dead-time reg.", "DTCLK"), "PWM CLK/16");
    EXPECT_EQ(Value(ctx.grid, "Dead-time reg.", "LDT"), "5");
}

// Checks for the presence or absence of single rows after selecting an entry, since the families
// share group names such as "Interrupt enable reg." but not the rows within them.
TEST(TableDrivenMotorPwm, EachVariantShowsItsOwnRows)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        const char* group;
        const char* item;
        bool shown;
    };
    // The labels are lookup keys and must stay spelled as the pages spell them, "Starging" and the
    // trailing blank of "PRDWIE " included. Take care with the rows that expect false: a mistyped
    // label is not found either, so such a row would pass without testing anything.
    const Case cases[] = {
        {"TQ8D40x", "MPWM0", "Starging output level", "ULL", true},
        {"TQ8D40x", "MPWM0", "Control register 1", "PWMEN", false},
        {"TQ8D40x", "MPWM0", "Interrupt enable reg.", "PRDWIE ", true},
        {"TQ4D25x", "MPWM0", "Interrupt enable reg.", "PRDWIE", true},
        {"TQ4D25x", "MPWM0", "Interrupt enable reg.", "OVINIE", true},
        {"TQ4D25x", "MPWM1", "Adc Trigger 6 reg.", "Counter 6", true},
        {"TQ4D25x", "MPWM1", "Overvoltage reg.", "ULOVINM", true},
        {"TQ4D20x", "MPWM0", "Interrupt enable reg.", "PRDWIE ", true},
        {"TQ4D20x", "MPWM0", "Interrupt enable reg.", "PROTIE", false},
        {"TQ4D20x", "MPWM0", "Adc Trigger 1 reg.", "Mode 1", false},
        {"TQ4D20x", "MPWM0", "Protection reg.", "UPROTEN", false},
        {"TQ4D20x", "MPWM1", "Dead-time reg.", "DT", true},
        {"TQ4D35x", "MPWM0", "Dead-time reg.", "LDT", true},
        {"TQ4D35x", "MPWM0", "Forced output level", "SWFO", true},
        {"TQ4D35x", "MPWM0", "Mode reg.", "Counter mode", false},
        {"TQ4D35x", "PFCP0", "Force Output Level reg.", "AFL", true},
        {"TQ4D35x", "PFCP0", "Period reg.", "Period(us)", true},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, c.entry);
        EXPECT_EQ(ctx.grid.findItem(c.group, c.item) != nullptr, c.shown) << c.family << " " << c.entry << " " << c.item;
    }
}

// The mode field shares bit 15 with the counter mode: "Normal PWM mode" and then the up-down
// counter hold mode 3, which has no text on the rebuilt page.
TEST(TableDrivenMotorPwm, NormalModeWithTheUpDownCounterHoldsMode3)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    // The order of the two edits matters. The mode is written first and the counter mode then sets
    // bit 15 on top of it; the other way round, writing the mode would store its own value over
    // the shared bit.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                         {{"Mode reg.", "Mode", "Normal PWM mode"}, {"Mode reg.", "Counter mode", "PWM up-down counter mode"}}));
    // The whole word is compared, so the check also proves that the two edits set bits 14 and 15
    // and nothing else in word 0.
    EXPECT_EQ(Family(*dev).Block("MPWM", 0)->word[0], 3u << 14);
    Select(*dev, ctx.grid, "MPWM0");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Mode"), "");
    // Choosing a mode that has a text leads out of mode 3. The up-down counter is still shown
    // afterwards, although it was not edited again, because individual mode keeps the shared bit
    // 15 set.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0", {{"Mode reg.", "Mode", "Individual PWM mode"}}));
    Select(*dev, ctx.grid, "MPWM0");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Counter mode"), "PWM up-down counter mode");
}

// ---- Checks ------------------------------------------------------------------------------------

namespace {

// Every MPWM and PFCP pin function on a pin of its own, the shared MPWM inputs on the pins of
// port A, and a second pin for PRTINEV and PFCPAO.
const std::vector<std::string> kPwmPins = {
    "PB0/MP0UH",   "PB1/MP0UL",   "PB2/MP0VH",   "PB3/MP0VL",   "PB4/MP0WH",        "PB5/MP0WL",
    "PB6/PRTIN0U", "PB7/OVIN0U",  "PA14/PRTINEV", "PA15/OVINEV", "PF6/PRTINEW",      "PF7/OVINEW",
    "PA5/CAPEU",   "PA6/CAPEV",   "PA7/CAPEW",   "PA10/SCAPEU", "PA11/SCAPEV",      "PA12/SCAPEW",
    "PB10/MP1UH",  "PB11/MP1UL",  "PB12/MP1VH",  "PB13/MP1VL",  "PB14/MP1WH",       "PB15/MP1WL",
    "PB8/PRTIN1U", "PB9/OVIN1U",  "PF0/PFCPAO",  "PF1/PFCPBO",  "PF14/PFCPPRTIN0",  "PF15/PFCPPRTIN1",
    "PC1/PRTINEV", "PC0/PFCPAO",  "VDD",         "VSS",
};

// Builds a device on the package above in place of a stock one, so each function has a known port
// to be blamed. Returns null when the family cannot be made or does not accept the pins; the
// caller has to test for that before use.
std::unique_ptr<CDev_Parent> PwmDevice(const std::string& family)
{
    auto dev = MakeFamily(family);
    if (dev && !SetPackagePins(*dev, kPwmPins))
        dev.reset();
    return dev;
}

// The pins that offer a function, in package order.
std::vector<int> PinsOffering(CDev_Parent& dev, const std::string& function)
{
    // Pins are numbered from 1, while the functions of a pin are numbered from 0 and end at the
    // first empty name. For PRTINEV the result is the PA14 pin followed by the PC1 pin, as the
    // list above orders them.
    std::vector<int> pins;
    for (int n = 1; n <= dev.pinCount; ++n)
        for (int k = 0; !dev.GetPinFunc(n, k).empty(); ++k)
            if (dev.GetPinFunc(n, k) == function)
                pins.push_back(n);
    return pins;
}

// Keeps the lines that begin with the four-blank indent and the prefix, in their order; a line
// with the name further in is dropped. Callers pass the entry with a blank after it, so that an
// entry name is matched whole.
std::vector<std::string> LinesAbout(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find("    " + prefix) == 0)
            out.push_back(line);
    return out;
}

}  // namespace

// Each case starts from a device with all pins of one entry selected, then takes pins away,
// doubles one or plants a negative time. Both the messages and the tree entry marked as the
// culprit are compared, since the families word the problems alike but place the blame
// differently.
TEST(TableDrivenMotorPwm, ChecksReportPinsAndTimesAsEachFamilyBlames)
{
    HeadlessContext ctx;
    // A marker that is no pin function. It is needed because an empty list already has a meaning:
    // nothing left out, so every pin of the entry gets selected.
    const std::vector<std::string> kNone = {"*"};
    struct Case {
        const char* what;
        const char* family;
        const char* entry;
        std::vector<std::string> unselected;  // {"*"}: no pin selected
        // The function must be offered by two pins of kPwmPins, which holds for PRTINEV and
        // PFCPAO.
        const char* doubled;                  // also selected on its second pin
        const char* negativeBlock;            // entry whose block gets a negative double
        int negativeValue;
        // The complete list of lines about the entry, in the order they are printed. An empty list
        // demands that the checks stay silent.
        std::vector<std::string> messages;
        // Name of the tree entry whose index errTarget must hold.
        const char* blame;                    // nullptr: -1
    };
    // The list stops at SCAPEU, the sixteenth function, although SCAPEV and SCAPEW are unselected
    // as well. Its order is that of the family's pin functions, and GPIO-B is blamed even for
    // PRTINEV and CAPEU, which sit on port A here.
    const std::vector<std::string> every8d406Missing = {
        "    MPWM0 : MP0UH is not selected",   "    MPWM0 : MP0UL is not selected",   "    MPWM0 : MP0VH is not selected",
        "    MPWM0 : MP0VL is not selected",   "    MPWM0 : MP0WH is not selected",   "    MPWM0 : MP0WL is not selected",
        "    MPWM0 : PRTIN0U is not selected", "    MPWM0 : OVIN0U is not selected",  "    MPWM0 : PRTINEV is not selected",
        "    MPWM0 : OVINEV is not selected",  "    MPWM0 : PRTINEW is not selected", "    MPWM0 : OVINEW is not selected",
        "    MPWM0 : CAPEU is not selected",   "    MPWM0 : CAPEV is not selected",   "    MPWM0 : CAPEW is not selected",
        "    MPWM0 : SCAPEU is not selected",
    };
    // The TQ4D20x and TQ4D25x motor PWMs count a clock page selector, whose divider of 0 (a new
    // project's) gives them no clock: told with the divider to set and its range.
    const auto Undivided = [](std::vector<std::string> messages, const std::string& entry) {
        // The clock line goes after the pin lines given by the case, because the pins are checked
        // first. For MPWM1 it reads "    MPWM1 : its clock is 0Hz, set MPWM1CDIV (1 to 254)". The
        // list is taken by value, so the caller's own stays as it was.
        messages.push_back("    " + entry + " : its clock is 0Hz, set " + entry + "CDIV (1 to 254)");
        return messages;
    };
    // Where a pin and the clock are both wrong, as in the TQ4D20x and TQ4D25x pin rows, the port
    // keeps the blame and "Clock" gets it only when the pins are in order. TQ4D35x blames the
    // later of two problems: MP1UH missing would point to GPIO-B, but the doubled PRTINEV after it
    // moves the blame to GPIO-A.
    const Case cases[] = {
        {"CDev_TQ8D406: the first 16 functions, each on GPIO-B", "TQ8D40x", "MPWM0", kNone, nullptr, nullptr, 0,
         every8d406Missing, "GPIO-B"},
        {"CDev_TQ8D406: a doubled pin passes", "TQ8D40x", "MPWM1", {}, "PRTINEV", nullptr, 0, {}, nullptr},
        {"CDev_TQ8D406: a negative time value", "TQ8D40x", "MPWM1", {}, nullptr, "MPWM1", 20,
         {"    MPWM1 : Time setting is wrong"}, "Clock"},
        {"TQ4D20x: a port-A function is blamed on GPIO-B", "TQ4D20x", "MPWM1", {"CAPEU"}, nullptr, nullptr, 0,
         Undivided({"    MPWM1 : CAPEU is not selected"}, "MPWM1"), "GPIO-B"},
        {"TQ4D25x: a missing pin blames its port", "TQ4D25x", "MPWM0", {"PRTINEW"}, nullptr, nullptr, 0,
         Undivided({"    MPWM0 : PRTINEW is not selected"}, "MPWM0"), "GPIO-F"},
        {"TQ4D25x: a doubled pin blames the port of the first pin offering it", "TQ4D25x", "MPWM1", {}, "PRTINEV",
         nullptr, 0, Undivided({"    MPWM1 : PRTINEV is selected more than 1 pin"}, "MPWM1"), "GPIO-A"},
        {"TQ4D25x: without its clock the divider is told before the times, blamed on Clock", "TQ4D25x", "MPWM1", {},
         nullptr, "MPWM1", 25, Undivided({}, "MPWM1"), "Clock"},
        {"TQ4D25x: another instance's block is not read", "TQ4D25x", "MPWM1", {}, nullptr, "MPWM0", 3,
         Undivided({}, "MPWM1"), "Clock"},
        {"TQ4D35x: no time test", "TQ4D35x", "MPWM0", {}, nullptr, "MPWM0", 3, {}, nullptr},
        {"TQ4D35x: the last problem is blamed", "TQ4D35x", "MPWM1", {"MP1UH"}, "PRTINEV", nullptr, 0,
         {"    MPWM1 : MP1UH is not selected", "    MPWM1 : PRTINEV is selected more than 1 pin"}, "GPIO-A"},
        {"PFCP0: a doubled output", "TQ4D35x", "PFCP0", {}, "PFCPAO", nullptr, 0,
         {"    PFCP0 : PFCPAO is selected more than 1 pin"}, "GPIO-F"},
        {"PFCP0: every missing pin", "TQ4D35x", "PFCP0", kNone, nullptr, nullptr, 0,
         {"    PFCP0 : PFCPPRTIN0 is not selected", "    PFCP0 : PFCPPRTIN1 is not selected",
          "    PFCP0 : PFCPAO is not selected", "    PFCP0 : PFCPBO is not selected"},
         "GPIO-F"},
        {"PFCP0: a negative time value", "TQ4D35x", "PFCP0", {}, nullptr, "PFCP0", 13,
         {"    PFCP0 : Time setting is wrong"}, "Clock"},
        {"PFCP0: its period value is not tested", "TQ4D35x", "PFCP0", {}, nullptr, "PFCP0", 24, {}, nullptr},
    };
    for (const Case& c : cases) {
        auto dev = PwmDevice(c.family);
        ASSERT_NE(dev, nullptr) << c.what;
        TableDrivenFamily& f = Family(*dev);
        // With the marker no pin is selected at all; otherwise the family itself lists the entry's
        // functions, so the case needs to name just those to be left out.
        if (c.unselected != kNone) {
            for (int k = 0; k < f.CountPeriPins(c.entry); ++k) {
                const std::string function = f.GetPeriPinName(c.entry, k);
                if (std::find(c.unselected.begin(), c.unselected.end(), function) == c.unselected.end())
                    UsePin(*dev, function);
            }
        }
        if (c.doubled) {
            // The first pin offering the function was taken in the loop above, so index 1 is the
            // second one. at() throws if the package offers the function once, which stops a badly
            // written row instead of testing nothing.
            ASSERT_TRUE(dev->SelectPinFunc(PinsOffering(*dev, c.doubled).at(1), c.doubled)) << c.what;
        }
        if (c.negativeBlock) {
            const std::string name = c.negativeBlock;
            // Splits an entry such as "MPWM1" into the block "MPWM" and the instance 1. It relies
            // on four letters followed by a single digit.
            f.Block(name.substr(0, 4), name.back() - '0')->value[c.negativeValue] = -1.0;
        }
        // Just the entry under test is enabled, which is what gives the "another instance's block"
        // row its sense: the negative value sits in MPWM0 while MPWM1 is checked.
        Enable(*dev, c.entry);
        // As the shell runs them after a project file is read: the recompute, then the checks.
        dev->RecalcDerived();
        dev->RunChecks();
        // The lists are compared as a whole, so a surplus or misplaced message about the entry
        // fails the case just as a missing one does.
        EXPECT_EQ(LinesAbout(ctx.output.lines, std::string(c.entry) + " "), c.messages) << c.what;
        const int entry = dev->FindPeri(c.entry);
        // errTarget is an index into peris, so the blamed entry's name is turned into its index
        // first; -1 stands for no problem.
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, c.blame ? dev->FindPeri(c.blame) : -1)
            << c.what;
    }
}

// ---- Generation ---------------------------------------------------------------------------------

// CDev_TQ8D406: MPWM0 with an interrupt enable but no dead time still configures its interrupts,
// its period 2 counts of LSI (500 kHz); MPWM1 in individual mode with dead time, protection and
// a period of 1001 counts of its page's clock, the PLL (32 MHz) / (Prescaler 3 + 1).
TEST(TableDrivenMotorPwm, Tq8d406InterruptsWithoutDeadTimeAndIndividualStarts)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    Enable(*dev, "MPWM0");
    Enable(*dev, "MPWM1");
    // The sole edit of MPWM0. Everything else stays at its default, dead time included, so the
    // generated interrupt set-up can only stem from this one enable.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0", {{"Interrupt enable reg.", "BOTIE", "Enable"}}));
    // The edits are spread over nearly every group of the page, mostly with values other than the
    // default, so that a field missing from the generated body or written from the wrong word
    // changes the text compared with the golden file.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM1",
                         {
                             {"Mode reg.", "MOTORB", "Individual PWM mode"},
                             {"Mode reg.", "MCHMOD", "One-channel asymmetric mode"},
                             {"Mode reg.", "MPWM Clock", "PLL"},
                             {"Mode reg.", "Prescaler", "3"},
                             {"Period reg.", "PERIOD", "999"},
                             {"Duty reg.", "Duty UH", "100"},
                             {"Duty reg.", "Duty VL", "200"},
                             {"Disabled output level", "DOLUH", "High level"},
                             {"Starging output level", "VLL", "Inverted output"},
                             {"Interrupt enable reg.", "IRQN", "Every 4th"},
                             {"Interrupt enable reg.", "PRDIE", "Enable"},
                             {"Interrupt enable reg.", "ATR3IE", "Enable"},
                             {"Interrupt enable reg.", "OVVIE", "Enable"},
                             {"Dead-time reg.", "DTEN", "Enable"},
                             {"Dead-time reg.", "PSHRT", "Disable"},
                             {"Dead-time reg.", "DTMDSEL", "Trailing edge"},
                             {"Dead-time reg.", "DTCLK", "PWM CLK/8"},
                             {"Dead-time reg.", "DT", "40"},
                             {"Protection", "VPROTEN", "Enable"},
                             {"Protection", "VPROTPOL", "High-Active"},
                             {"Protection", "VPROTD", "5-debounce"},
                             {"Protection", "WHPROTM", "Disable"},
                             {"Overvoltage Detection", "WLPROTM", "Disable"},
                         }));
    // 999 + 2 = 1001 counts at 32 MHz / 4 = 8 MHz last 125.125 us. The odd count makes the result
    // differ from a count of PERIOD + 1, which would read 125.000.
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "125.125");
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_MPWM0", "Mpwm_TQ8D406.c", "Mpwm_TQ8D406.h");
    // The calls stand in instance order, and the closing brace in the expected text proves that
    // nothing else follows them.
    EXPECT_EQ(InitCalls(dir), "\tInit_MPWM0();\n\tInit_MPWM1();\n}\n\n");
}

// TQ4D25x: MPWM0 in normal mode, started, with an interrupt enable (an empty handler follows);
// MPWM1 in individual mode with per-phase inputs, neither started nor followed by a handler.
TEST(TableDrivenMotorPwm, Tq4d25NormalAndIndividualModes)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D25x");
    Enable(*dev, "MPWM0");
    Enable(*dev, "MPWM1");
    // PWMEN is what leads to the start call and PRDIE/PRDUIE to the handler; the other items fill
    // the configuration. DT is given its highest accepted value, 254. No MPWM clock item is set
    // here, so the test reads no period.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                         {
                             {"Control register 1", "PWMEN", "Enable"},
                             {"Control register 1", "IRQN", "Every 3rd"},
                             {"Mode reg.", "Mode", "Normal PWM mode"},
                             {"Mode reg.", "Clock Select", "HSE"},
                             {"Mode reg.", "Clock Prescaler", "7"},
                             {"Period reg.", "PERIOD", "3199"},
                             {"Duty reg.", "Duty WH", "1600"},
                             {"Disabled output level", "DOLWL", "High level"},
                             {"Starting output level", "WHL", "Inverted output"},
                             {"Interrupt enable reg.", "PRDIE/PRDUIE", "Enable"},
                             {"Dead-time reg.", "DTEN", "Enable"},
                             {"Dead-time reg.", "DTMDSEL", "Trailing edge"},
                             {"Dead-time reg.", "DTCLK", "PWM CLK/4"},
                             {"Dead-time reg.", "DT", "254"},
                             {"Adc Trigger 2 reg.", "Mode 2", "Up/Down Count"},
                             {"Adc Trigger 2 reg.", "Source 2", "Phase W"},
                             {"Adc Trigger 2 reg.", "Update 2", "Instant"},
                             {"Adc Trigger 2 reg.", "Counter 2", "1234"},
                             {"Protection reg.", "UPROTEN", "Enable"},
                             {"Protection reg.", "UPROTPOL", "H-active"},
                             {"Protection reg.", "UPROTD", "3"},
                             {"Protection reg.", "WPROTEN", "Enable"},
                             {"Protection reg.", "ULPROTM", "Enable"},
                             {"Overvoltage reg.", "UOVIND", "6"},
                             {"Overvoltage reg.", "WHOVINM", "Enable"},
                         }));
    // Leaves out PWMEN and all interrupt enables, the two conditions for a start and a handler,
    // while the mode and the protection inputs still have to appear in the body.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM1",
                         {
                             {"Mode reg.", "Mode", "Individual PWM mode"},
                             {"Protection reg.", "WPROTEN", "Enable"},
                             {"Overvoltage reg.", "VOVINPOL", "H-active"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_MPWM0", "Mpwm_TQ4D25x.c", "Mpwm_TQ4D25x.h");
}

// TQ4D20x: the subset of the TQ4D25x body; the handler follows only the instance with an
// interrupt enable, the start only the enabled PWM.
TEST(TableDrivenMotorPwm, Tq4d20WritesTheSubsetOfTheBody)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D20x");
    Enable(*dev, "MPWM0");
    Enable(*dev, "MPWM1");
    // MPWM1 is enabled but not edited, so its function shows the defaults next to this one. BOTVIE
    // alone has to be enough to bring the handler, and PWMEN the start.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                         {
                             {"Control register 1", "PWMEN", "Enable"},
                             {"Mode reg.", "Channel mode", "One-channel symmetric mode"},
                             {"Mode reg.", "Clock Select", "MCLK"},
                             {"Period reg.", "PERIOD", "500"},
                             {"Duty reg.", "Duty VH", "250"},
                             {"Interrupt enable reg.", "BOTVIE", "Enable"},
                             {"Dead-time reg.", "DTEN", "Enable"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_MPWM0", "Mpwm_TQ4D20x.c", "Mpwm_TQ4D20x.h");
}

// TQ4D35x: MPWM0 configured, MPWM1 at its defaults, each followed by its callback, then the PFC
// PWM (whose "cfg.d_upd_btm_b" reads "BUPB", the row that shares its id with "Period(us)").
TEST(TableDrivenMotorPwm, Tq4d35MotorPwmsThenThePfcPwm)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D35x");
    // Has to come before the page edits, since the two "Period(us)" rows read below depend on
    // HCLK.
    Hclk32MHz(Family(*dev));
    for (const char* entry : {"MPWM0", "MPWM1", "PFCP0"})
        Enable(*dev, entry);
    // The low and high dead times, two protection inputs and trigger 6 get distinct numbers, so
    // that two swapped fields do not produce the same text.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                         {
                             {"Mode reg.", "Mode", "Motor Up mode"},
                             {"Mode reg.", "UOL", "At Once"},
                             {"Mode reg.", "TUP", "Enable"},
                             {"Mode reg.", "CLKDIV", "3"},
                             {"Mode reg.", "IRQ Priority", "5"},
                             {"Period reg.", "PERIOD", "1999"},
                             {"Duty reg.", "Duty UH", "700"},
                             {"Duty reg.", "Duty WL", "300"},
                             {"Interrupt reg.", "PRDIE/PRDUIE", "Enable"},
                             {"Interrupt reg.", "ULIE/ATR1IE", "Enable"},
                             {"Dead-time reg.", "DTEN", "Enable"},
                             {"Dead-time reg.", "HDTOL", "High"},
                             {"Dead-time reg.", "DTCLK", "PWM CLK/16"},
                             {"Dead-time reg.", "HDT", "12"},
                             {"Dead-time reg.", "LDT", "34"},
                             {"Protection reg.", "PROTPOL", "H-active"},
                             {"Protection reg.", "PROT0EN", "Enable"},
                             {"Protection reg.", "PROT4EN", "Enable"},
                             {"Protection reg.", "PROTDIV", "2"},
                             {"Protection reg.", "PROTD", "100"},
                             {"Overcurrent reg.", "OC7EN", "Enable"},
                             {"Overcurrent reg.", "OCD", "9"},
                             {"Adc Trigger 6 reg.", "ATMODE 6", "Down Count"},
                             {"Adc Trigger 6 reg.", "ATUDT 6", "Two PWM Clock cycles"},
                             {"Adc Trigger 6 reg.", "ATCNT 6", "777"},
                             {"PWM output", "POCVH", "Enable(PWM)"},
                             {"Disabled output level", "DOLUH", "High level"},
                             {"Starting output level", "SLWL", "Inverted output"},
                             {"Forced output level", "FLVL", "High level"},
                             {"Forced output level", "SWFO", "Forced Level"},
                         }));
    // 1999 + 1 = 2000 counts at 32 MHz last 62.5 us; the CLKDIV of 3 set above has no part in it.
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "62.500");
    // BUPB is enabled here so that its generated field differs from the default and the shared id
    // is put to use, with a period shown on the same page.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "PFCP0",
                         {
                             {"Mode reg.", "PFCPMODE", "Complementary"},
                             {"Mode reg.", "UPDOWN", "Up"},
                             {"Mode reg.", "UABOL", "At Once"},
                             {"Mode reg.", "BUPB", "Enable"},
                             {"Mode reg.", "CLKDIV", "5"},
                             {"Mode reg.", "IRQ Priority", "9"},
                             {"Period reg.", "PERIOD", "99"},
                             {"Duty reg.", "DBH", "40"},
                             {"Output Level reg.", "AOC", "Enable PWM"},
                             {"Output Level reg.", "BDOL", "High"},
                             {"Output Level reg.", "ASL", "High"},
                             {"Force Output Level reg.", "AFL", "High"},
                             {"Force Output Level reg.", "SWFO", "Forced Level"},
                             {"Interrupt reg.", "PRDIEA", "Enable"},
                             {"Interrupt reg.", "BL/ATR3IE", "Enable"},
                             {"DeadTime reg.", "DTEN", "Enable"},
                             {"DeadTime reg.", "DTCLK", "CLK/8"},
                             {"DeadTime reg.", "BDTOL", "HIGH"},
                             {"DeadTime reg.", "ADT", "7"},
                             {"Protection 0 reg.", "PROTPOL 0", "H-Active"},
                             {"Protection 0 reg.", "PROT0EN 0", "Enable"},
                             {"Protection 0 reg.", "PROTD 0", "50"},
                             {"Protection 1 reg.", "PROT5EN 1", "Enable"},
                             {"Protection 1 reg.", "PROTDIV 1", "3"},
                             {"ADC3 Trigger reg.", "ATUDT 3", "Two PWM Clock cycles"},
                             {"ADC3 Trigger reg.", "ATMOD 3", "Up Count"},
                             {"ADC3 Trigger reg.", "ATCNT 3", "254"},
                         }));
    // 100 counts at 32 MHz, again without the CLKDIV of 5. It also shows that the period row holds
    // its own value although BUPB, with the same id, was edited.
    EXPECT_EQ(Value(ctx.grid, "Period reg.", "Period(us)"), "3.125");
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_MPWM0", "Mpwm_TQ4D35x.c", "Mpwm_TQ4D35x.h");
    EXPECT_EQ(InitCalls(dir), "\tInit_MPWM0();\n\tInit_MPWM1();\n\tInit_PFCP0();\n}\n\n");
}

// Mode 3 ("Normal PWM mode" with the up-down counter) is generated as the normal mode: the same
// text as "Normal PWM mode" with the up counter, but for the counter mode.
TEST(TableDrivenMotorPwm, Mode3IsGeneratedAsTheNormalModeWithTheUpDownCounter)
{
    // Generates each family twice, with the up counter and with the up-down counter, and derives
    // the second expected text from the first. No golden file is needed, and a difference anywhere
    // outside the counter-mode line fails the comparison.
    HeadlessContext ctx;
    struct Case {
        const char* family;
        ItemEdit enable;     // the PWM enable of the page
        const char* mode;    // the mode and counter-mode items
        const char* counter;
    };
    const Case cases[] = {
        {"TQ4D25x", {"Control register 1", "PWMEN", "Enable"}, "Mode", "Counter mode"},
        {"TQ8D40x", {"Interrupt enable reg.", "PRDIE", "Enable"}, "MOTORB", "UPDOWN"},
    };
    const std::string upCounter = "cfg.counter_mode = MPWM_COUNTER_MODE_UP;";
    for (const Case& c : cases) {
        // Index 0 holds the text for the up counter, index 1 the text for mode 3.
        std::string peri[2];
        for (int mode3 = 0; mode3 < 2; ++mode3) {
            TempDir dir;
            auto dev = SmallDevice(c.family);
            Enable(*dev, "MPWM0");
            // The mode has to be set before the counter mode, as the two share bit 15: the second
            // edit then clears the bit for the up counter or sets it to make mode 3.
            ASSERT_TRUE(EditPage(*dev, ctx.grid, "MPWM0",
                                 {
                                     c.enable,
                                     {"Mode reg.", c.mode, "Normal PWM mode"},
                                     {"Mode reg.", c.counter, mode3 ? "PWM up-down counter mode" : "PWM up-counter mode"},
                                 }));
            // The edit is made in both runs of the family, so it adds the same text to each and
            // does not disturb the comparison.
            if (Family(*dev).family == "TQ4D25x") {
                ASSERT_TRUE(Edit(*dev, ctx.grid, "Protection reg.", "UPROTEN", "Enable"));
            }
            ASSERT_TRUE(GenerateInto(*dev, dir));
            peri[mode3] = ReadFileBytes(Generated(dir, "Peri.c"));
        }
        std::string expected = peri[0];
        const std::size_t at = expected.find(upCounter);
        // Stops before the replacement, because replace() throws when given npos as its position.
        ASSERT_NE(at, std::string::npos) << c.family;
        // Replaces the first occurrence, the one found in the function of MPWM0, the sole enabled
        // instance. All other bytes have to agree with the mode 3 run.
        expected.replace(at, upCounter.size(), "cfg.counter_mode = MPWM_COUNTER_MODE_UPDOWN;");
        EXPECT_EQ(peri[1], expected) << c.family;
        // The comparison above would also pass if both runs were generated wrongly in the same
        // way. These two searches pin down that mode 3 really gives the normal mode and the start
        // of all phases.
        EXPECT_NE(peri[1].find("HAL_MPWM_Start(MPWM_ID_0, MPWM_PHASE_TYPE_ALL);"), std::string::npos) << c.family;
        EXPECT_NE(peri[1].find("cfg.mode = MPWM_MODE_NORMAL;"), std::string::npos) << c.family;
    }
}

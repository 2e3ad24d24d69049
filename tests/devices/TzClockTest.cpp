// TZ families: the clock computation with the PLL search, MCLK and the clock items, the Clock
// page with its edits and refresh, the stored choices the page holds to its lists, and the
// clock check with its blames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "EditAcceptance.h"
#include "TzFixture.h"

using namespace tztest;
using namespace tdtest;

namespace {

// Used as a PLL request and as a crystal frequency. NaN compares false with everything, so a plain
// range test does not hold it to a limit by itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every item of the page as "group / item = value", in grid order.
std::vector<std::string> GridLines(const PropertyGrid& grid)
{
    std::vector<std::string> lines;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* group = grid.topLevel(g);
        for (int i = 0; i < group->subItemCount(); ++i)
            lines.push_back(group->name() + " / " + group->subItem(i)->name() + " = " + group->subItem(i)->valueText());
    }
    return lines;
}

}  // namespace

// The expected settings follow output = input * m / (pre * n). MainOSC at 8 MHz with 2, 18 and 1
// gives 8 * 18 / 2 = 72 MHz; IOSC at 20 MHz with 2, 20 and 3 gives 20 * 20 / 6 = 66.667 MHz. The
// request is first held to the range of the family, at most 80 MHz for k6136 and 48 MHz for k2072,
// and of equally near settings the first one found is kept.
TEST(TzClock, PllSearchTakesTheFirstNearestSetting)
{
    struct Case {
        const char* what;
        Sample sample;
        // Oscillator fields of two bits, 1 for undivided and 2 for halved. k6136 has IOSC at bits
        // 2-3 and MainOSC at bits 4-5; k2072 has RINGOSC at bits 0-1 and MainOSC at bits 2-3. The
        // PLL's own field is 0 in these rows, so the search runs whether or not the PLL is in use.
        int osc;
        // 0 takes the internal oscillator and 1 MainOSC. The crystal frequency is given in each
        // row but has no effect on those with 0.
        int pllInput;
        double xinHz;
        double requestHz;
        int pre, m, n;
        double outHz;
    };
    const Case cases[] = {
        {"MainOSC 8 MHz, 72 MHz exactly", k6136, 0x10, 1, 8e6, 72e6, 2, 18, 1, 72e6},
        {"IOSC 20 MHz: no exact setting, the first of two equals", k6136, 0x04, 0, 8e6, 72e6, 2, 20, 3,
         66666666.666666664},
        {"a request under 8 MHz is held to 8 MHz", k6136, 0x10, 1, 8e6, 5e6, 2, 6, 3, 8e6},
        {"a request over 80 MHz is held to 80 MHz", k6136, 0x10, 1, 8e6, 100e6, 2, 20, 1, 80e6},
        {"a request that is no number searches from 8 MHz", k6136, 0x10, 1, 8e6, kNaN, 2, 6, 3, 8e6},
        {"IOSC halved", k6136, 0x08, 0, 8e6, 40e6, 2, 8, 1, 40e6},
        {"TZ73D2072: 72 MHz is held to 48 MHz", k2072, 0x04, 1, 8e6, 72e6, 2, 12, 1, 48e6},
        {"TZ73D2072: RINGOSC reaches 34 MHz at most", k2072, 0x01, 0, 8e6, 48e6, 1, 34, 1, 34e6},
        {"TZ73D2072: RINGOSC halved reaches 17 MHz", k2072, 0x02, 0, 8e6, 48e6, 1, 34, 1, 17e6},
        // As without an input: no output, and the dividers 0 as the project opened again has them.
        {"no setting within the range gives no output", k6136, 0x10, 1, 1000.0, 72e6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        TzFamily& tz = Tz(*dev);
        tz.oscEnables = c.osc;
        tz.pllInput = c.pllInput;
        tz.xinHz = c.xinHz;
        // The same field carries the request in and the achieved output back.
        tz.pllHz = c.requestHz;
        // 7 is not an expected divider in any row, so a value that the search leaves unwritten
        // fails the comparison.
        tz.pllPreDiv = tz.pllM = tz.pllN = 7;
        tz.CalcClock();
        EXPECT_EQ(tz.pllPreDiv, c.pre);
        EXPECT_EQ(tz.pllM, c.m);
        EXPECT_EQ(tz.pllN, c.n);
        EXPECT_DOUBLE_EQ(tz.pllHz, c.outHz);
        // The achieved output is the next target: a second run keeps it.
        tz.CalcClock();
        EXPECT_DOUBLE_EQ(tz.pllHz, c.outHz);
    }
}

// Without a PLL input the output is 0; switched on again, the search starts from the output
// asked for, not from the 8 MHz the PLL's range starts at.
TEST(TzClock, APllInputSwitchedOffAndOnAgain)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    TzFamily& tz = Tz(*dev);
    // ROSC, MainOSC and the PLL are on. No PLL frequency is set, so the first computation works
    // from the default request of 72 MHz.
    tz.oscEnables = 0x01 | 0x10 | 0x40;
    tz.pllInput = 1;
    tz.mclkSel = 2;
    tz.pllPreDiv = 2;
    tz.CalcClock();
    EXPECT_DOUBLE_EQ(tz.pllHz, 72e6);

    // Clears the two bits of MainOSC and leaves the PLL enabled: the PLL is still in use but has
    // lost its input, and MCLK, taken from its output, stops with it.
    tz.oscEnables &= ~0x30;
    tz.CalcClock();
    EXPECT_EQ(tz.pllHz, 0.0);
    EXPECT_EQ(tz.pllM, 0);
    EXPECT_EQ(tz.pllN, 0);
    EXPECT_EQ(tz.pllPreDiv, 0) << "as the project file, which does not keep it, opens it";
    EXPECT_EQ(tz.mclkHz, 0.0);

    // pllHz is 0 at this point, so the request has to be remembered apart from it. Searching from
    // the 0 would be held to the lower limit and give 8 MHz in place of 72.
    tz.oscEnables |= 0x10;
    tz.CalcClock();
    EXPECT_DOUBLE_EQ(tz.pllHz, 72e6);
    EXPECT_DOUBLE_EQ(tz.mclkHz, 72e6);
}

// A clock item is its source divided by its divisor, with 0 counting as undivided: 72 MHz / 4 = 18
// MHz, and 72 MHz / 0 stays 72 MHz. A source that is off, or a choice outside the list, gives 0
// and not an old frequency. The page treats divisor 0 differently and shows "Stop", as the refresh
// test below expects.
TEST(TzClock, MclkAndClockItemsFollowTheirSources)
{
    struct Case {
        const char* what;
        Sample sample;
        // Changes the stored fields directly, past the page. This is how choices beyond a list get
        // in here; the page would put them back to the first choice.
        std::function<void(TzFamily&)> set;
        double mclk;
        TzClock clock;
        double itemHz;
    };
    const Case cases[] = {
        {"TZ73D6136: MCLK from the PLL input, IOSC halved", k6136,
         [](TzFamily& t) {
             // IOSC is at field value 2, halved to 10 MHz. MCLK choice 1 is the PLL input, so this
             // frequency reaches MCLK without the PLL being in use.
             t.oscEnables = 0x08;
             t.mclkSel = 1;
         },
         10e6, kTimerClock, 0.0},
        {"TZ73D6136: MCLK from an unused PLL is 0", k6136,
         [](TzFamily& t) {
             // The crystal feeds the PLL, but the PLL field, bits 6-7, is 0. A search result alone
             // must not reach MCLK.
             t.oscEnables = 0x10;
             t.pllInput = 1;
             t.mclkSel = 2;
         },
         0.0, kTimerClock, 0.0},
        {"TZ73D6136: an item from MCLK / 4", k6136,
         [](TzFamily& t) {
             t.oscEnables = 0x10 | 0x40;
             t.pllInput = 1;
             t.mclkSel = 2;
             *t.Item(kTimerClock) = ClockItem{4, 4, 0};
         },
         72e6, kTimerClock, 18e6},
        {"TZ73D6136: divisor 0 is undivided", k6136,
         [](TzFamily& t) {
             t.oscEnables = 0x10 | 0x40;
             t.pllInput = 1;
             t.mclkSel = 2;
             *t.Item(kAdcClock) = ClockItem{4, 0, 0};
         },
         72e6, kAdcClock, 72e6},
        {"TZ73D6136: an item from the PLL while it is off", k6136,
         [](TzFamily& t) {
             // The PLL has a running input but is not enabled, so the item taken from it is 0
             // while MCLK stays on ROSC at 1 MHz.
             t.oscEnables = 0x01 | 0x10;
             t.pllInput = 1;
             *t.Item(kEtcClock) = ClockItem{3, 1, 0};
         },
         1e6, kEtcClock, 0.0},
        {"TZ73D6136: the main crystal halved", k6136,
         [](TzFamily& t) {
             // Two divisions follow each other: field value 2 halves the 8 MHz crystal to 4 MHz,
             // and the item's divisor of 2 makes that 2 MHz.
             t.oscEnables = 0x01 | 0x20;
             *t.Item(kPortCClock) = ClockItem{2, 2, 0};
         },
         1e6, kPortCClock, 2e6},
        {"TZ73D6136: a source beyond the list gives 0", k6136, [](TzFamily& t) { *t.Item(kWdtClock) = ClockItem{5, 1, 9}; },
         1e6, kWdtClock, 0.0},
        {"TZ73D6136: an MCLK choice beyond the list gives 0", k6136, [](TzFamily& t) { t.mclkSel = 3; }, 0.0,
         kTimerClock, 1e6},
        {"TZ73D2072: source 1 is MCLK, source 2 the crystal", k2072,
         [](TzFamily& t) {
             // RINGOSC halved gives the MCLK of 500 kHz. The crystal is on at 6 MHz, and the
             // watchdog item divides it by 3 to 2 MHz.
             t.oscEnables = 0x02 | 0x04;
             t.xinHz = 6e6;
             *t.Item(kWdtClock) = ClockItem{2, 3, 0};
             *t.Item(kMpwm0Clock) = ClockItem{1, 0, 0};
         },
         500000.0, kWdtClock, 2e6},
        {"TZ70: XIN / 2 at 16 MHz", k4472,
         [](TzFamily& t) {
             // XIN / 2 is position 5 in the MCLK list: 16 / 2 = 8 MHz. The UART item takes MCLK,
             // source 1, and divides it once more by 2, to 4 MHz.
             t.oscEnables = 0x01 | 0x10;
             t.xinHz = 16e6;
             t.mclkSel = 5;
             *t.Item(kUartClock) = ClockItem{1, 2, 0};
         },
         8e6, kUartClock, 4e6},
        {"TZ70: XIN / 2 with the crystal off", k4472, [](TzFamily& t) { t.mclkSel = 5; }, 0.0, kTimerClock, 400000.0},
        {"TZ70: SubOSC halved; an item from SubOSC", k4472,
         [](TzFamily& t) {
             // SubOSC runs at 32768 Hz. MCLK takes the halved choice, 16384 Hz, while the item
             // takes the oscillator itself and is not halved.
             t.oscEnables = 0x01 | 0x04;
             t.mclkSel = 3;
             *t.Item(kTimerClock) = ClockItem{4, 1, 0};
         },
         16384.0, kTimerClock, 32768.0},
        {"TZ70: HSI halved; any non-zero field is on", k4472,
         [](TzFamily& t) {
             // Bits 6-7 hold 3, a value the page does not write; HSI counts as on all the same.
             // MCLK takes 40 / 2 = 20 MHz and the item 40 / 4 = 10 MHz.
             t.oscEnables = 0xC0;
             t.mclkSel = 7;
             *t.Item(kAdcClock) = ClockItem{2, 4, 0};
         },
         20e6, kAdcClock, 10e6},
        {"TZ70: a negative MCLK choice gives 0", k4472, [](TzFamily& t) { t.mclkSel = -2; }, 0.0, kSysTickClock,
         400000.0},
        {"TZ70: a crystal that is no number gives 0", k4472,
         [](TzFamily& t) {
             // Only the crystal is on and its frequency is NaN. MCLK must come out as 0, and so
             // must the item, whose source LSI is off.
             t.oscEnables = 0x10;
             t.xinHz = kNaN;
             t.mclkSel = 4;
         },
         0.0, kSysTickClock, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        c.set(Tz(*dev));
        // Runs the computation by way of the device, where the PLL tests above call CalcClock on
        // the family.
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(Tz(*dev).mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(ItemOf(*dev, c.clock).freq, c.itemHz);
    }
}

TEST(TzClock, TheClockPageOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Select(*dev, ctx.grid, "Clock");
    // The default divisors show the special cases of the refresh: the systic clock reads "Stop" at
    // divisor 1, Trace shows 1 MHz / 4 = 0.250000, and MPWM0 reads "Stop" at divisor 0. XIN keeps
    // its 8 MHz although MainOSC is not used.
    const std::vector<std::string> head = {
        "Internal OSC / ROSC 1MHz = Use : x1",
        "Internal OSC / IOSC 20MHz = Not use",
        "External OSC / MainOSC = Not use",
        "External OSC / XIN (MHz) = 8.000000",
        "PLL OSC / PLL = Not use",
        "PLL OSC / PLL input = IOSC",
        "PLL OSC / PLL (MHz) = Stop",
        "MCLK OSC / MCLK input = ROSC",
        "MCLK OSC / MCLK (MHz) = 1.000",
        "systic clock source (MCCR1) / Clock input = ROSC",
        "systic clock source (MCCR1) / Clock divisor = 1",
        "systic clock source (MCCR1) / Clock (MHz) = Stop",
        "Trace clock (MCCR1) / Clock input = ROSC",
        "Trace clock (MCCR1) / Clock divisor = 4",
        "Trace clock (MCCR1) / Clock (MHz) = 0.250000",
        "MPWM0 clock (MCCR2) / Clock input = ROSC",
        "MPWM0 clock (MCCR2) / Clock divisor = 0",
        "MPWM0 clock (MCCR2) / Clock (MHz) = Stop",
    };
    const std::vector<std::string> lines = GridLines(ctx.grid);
    // Nine items of oscillators, PLL and MCLK come first (2 + 2 + 3 + 2), then twelve clocks with
    // three items each, 45 lines in all. This is asserted before the first 18 lines are copied,
    // because the copy would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 9u + 12u * 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 18), head);
    EXPECT_EQ(lines.back(), "ADC clock (MCCR6) / Clock (MHz) = Stop");

    struct Item {
        const char* group;
        const char* item;
        const char* help;
        // False for the frequencies that are results, MCLK (MHz) and Clock (MHz). PLL (MHz) is
        // enabled, since it also takes the request.
        bool enabled;
        std::vector<std::string> options;
    };
    const Item items[] = {
        {"Internal OSC", "ROSC 1MHz", "One of: Not use, x1, x1/2", true, {"Not use", "Use : x1", "Use : x1/2"}},
        {"External OSC", "XIN (MHz)", "Specifies external clock frequency : 4 ~ 8MHz", true, {}},
        {"PLL OSC", "PLL", "One of : Not use or Use", true, {"Not use", "Use"}},
        {"PLL OSC", "PLL input", "One of: IOSC, MOSC list", true, {"IOSC", "MainOSC"}},
        {"PLL OSC", "PLL (MHz)", "Specifies PLL clock frequency", true, {}},
        {"MCLK OSC", "MCLK input", "One of: ROSC, PLL list", true, {"ROSC", "PLL input", "PLL output"}},
        {"MCLK OSC", "MCLK (MHz)", "Selected MOSC clock frequency", false, {}},
        {"Timer clock (MCCR3)", "Clock input", "Select source clock", true, {"ROSC", "IOSC", "MainOSC", "PLL", "MCLK"}},
        {"Timer clock (MCCR3)", "Clock divisor", "Specifies divisor value", true, {}},
        {"Timer clock (MCCR3)", "Clock (MHz)", "Specifies system clock frequency", false, {}},
    };
    for (const Item& i : items) {
        const Property* p = ctx.grid.findItem(i.group, i.item);
        ASSERT_NE(p, nullptr) << i.item;
        EXPECT_EQ(p->description(), i.help) << i.item;
        EXPECT_EQ(p->enabled(), i.enabled) << i.item;
        EXPECT_EQ(p->options(), i.options) << i.item;
        // An item with a list of choices must not take free text, so that a value outside the list
        // cannot be typed.
        EXPECT_TRUE(p->options().empty() || !p->editable()) << i.item;
    }
}

TEST(TzClock, TheOtherFamiliesPages)
{
    HeadlessContext ctx;
    auto tz70 = SampleTz(k4472);
    Select(*tz70, ctx.grid, "Clock");
    const std::vector<std::string> lines = GridLines(ctx.grid);
    // Seven items of oscillators and MCLK, as this family's page has no PLL group, and then the
    // three of the first clock.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
              (std::vector<std::string>{"Internal OSC / LSI (400KHz) = Use", "Internal OSC / HSI (40MHz) = Not use",
                                        "External OSC / MainOSC = Not use", "External OSC / XIN (MHz) = 4.000000",
                                        "External OSC / SubOSC = Not use", "MCLK OSC / MCLK input = LSI",
                                        "MCLK OSC / MCLK (MHz) = 0.400",
                                        "systick clock source (MCCR1) / Clock input = LSI",
                                        "systick clock source (MCCR1) / Clock divisor = 0",
                                        "systick clock source (MCCR1) / Clock (MHz) = Stop"}));
    // The position is the value kept in mclkSel, with the halved form right after its source: XIN
    // is 4 and XIN / 2 is 5.
    EXPECT_EQ(ctx.grid.findItem("MCLK OSC", "MCLK input")->options(),
              (std::vector<std::string>{"LSI", "LSI / 2", "SubOSC", "SubOSC / 2", "XIN", "XIN / 2", "HSI", "HSI / 2"}));
    // The order differs from the TZ73 lists, so a source number means something else in each
    // family: MCLK is 1 here but 4 in k6136.
    EXPECT_EQ(ctx.grid.findItem("UART clock (MCCR7)", "Clock input")->options(),
              (std::vector<std::string>{"LSI", "MCLK", "HSI", "MainOSC", "SubOSC"}));
    EXPECT_EQ(ctx.grid.findItem("External OSC", "XIN (MHz)")->description(),
              "Specifies external clock frequency : 4 ~ 16MHz");

    // Uses the grid that still holds the previous page, so the page of this family has to replace
    // it. Its "Internal OSC" group then has a single item.
    auto tz2072 = SampleTz(k2072);
    Select(*tz2072, ctx.grid, "Clock");
    EXPECT_EQ(ctx.grid.findTopLevel("Internal OSC")->subItemCount(), 1);
    EXPECT_EQ(ctx.grid.findItem("Internal OSC", "RINGOSC 1MHz")->valueText(), "Use : x1");
    EXPECT_EQ(ctx.grid.findItem("PLL OSC", "PLL input")->options(), (std::vector<std::string>{"RINGOSC", "MainOSC"}));
    EXPECT_EQ(ctx.grid.findItem("PLL OSC", "PLL input")->description(), "One of: RINGOSC, MOSC list");
    EXPECT_EQ(ctx.grid.findItem("MCLK OSC", "MCLK input")->description(), "One of: RINGOSC, PLL list");
    EXPECT_EQ(ctx.grid.findItem("ADC clock (MCCR6)", "Clock input")->options(),
              (std::vector<std::string>{"RingOSC", "MCLK", "MainOSC"}));
}

// Refused texts leave the field as it was, and the refresh shows the old value again. PLL (MHz)
// has two limits: 0 and 1001 are refused as text, while 100 is accepted as a request and the
// search then holds the output to 80 MHz in k6136 and 48 MHz in k2072.
TEST(TzClock, EditsOfTheClockPage)
{
    struct Case {
        const char* what;
        Sample sample;
        const char* group;
        const char* item;
        const char* value;
        // Looks at the family after the edit, so that a row can test the stored field and the
        // frequencies computed from it.
        std::function<void(TzFamily&)> expect;
        const char* shown;  // the item's text after the refresh; nullptr: not looked at
        const char* refused = "";  // what the grid says to the text
    };
    const Case cases[] = {
        {"XIN 3.5 MHz is refused with its range", k6136, "External OSC", "XIN (MHz)", "3.5",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 8e6); }, "8.000000", "XIN (MHz) takes a number from 4 to 8MHz."},
        {"XIN 12 MHz is refused with its range", k6136, "External OSC", "XIN (MHz)", "12",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 8e6); }, "8.000000", "XIN (MHz) takes a number from 4 to 8MHz."},
        {"XIN 4 MHz", k6136, "External OSC", "XIN (MHz)", "4", [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 4e6); },
         "4.000000"},
        // Stored as the project file keeps it, so that the next open computes the same.
        {"XIN 4.1 MHz is 4100000 Hz", k6136, "External OSC", "XIN (MHz)", "4.1",
         [](TzFamily& t) { EXPECT_EQ(t.xinHz, 4100000.0); }, "4.100000"},
        {"XIN that is no number changes nothing", k6136, "External OSC", "XIN (MHz)", "fast",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 8e6); }, "8.000000", "XIN (MHz) takes a number from 4 to 8MHz."},
        {"XIN read in part changes nothing", k6136, "External OSC", "XIN (MHz)", "6MHz",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 8e6); }, "8.000000", "XIN (MHz) takes a number from 4 to 8MHz."},
        {"TZ70: XIN 12 MHz", k4472, "External OSC", "XIN (MHz)", "12",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 12e6); }, "12.000000"},
        {"TZ70: XIN 20 MHz is refused with its range", k4472, "External OSC", "XIN (MHz)", "20",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.xinHz, 4e6); }, nullptr, "XIN (MHz) takes a number from 4 to 16MHz."},
        {"PLL 100 MHz is held to 80", k6136, "PLL OSC", "PLL (MHz)", "100",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.pllHz, 80e6); }, "80.000"},
        {"TZ73D2072: PLL 100 MHz is held to 48", k2072, "PLL OSC", "PLL (MHz)", "100",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.pllHz, 48e6); }, "48.000"},
        {"PLL above 1000 MHz is refused", k2072, "PLL OSC", "PLL (MHz)", "1001",
         [](TzFamily& t) { EXPECT_DOUBLE_EQ(t.PllRequest(), 72e6); }, "48.000",
         "PLL (MHz) takes a number above 0 up to 1000MHz."},
        {"PLL 0 MHz is refused", k2072, "PLL OSC", "PLL (MHz)", "0",
         [](TzFamily& t) { EXPECT_FALSE(t.PllRequestTyped()); }, "48.000",
         "PLL (MHz) takes a number above 0 up to 1000MHz."},
        {"PLL Use sets bits 6-7", k6136, "PLL OSC", "PLL", "Use",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x11 | 0x40); }, "Use"},
        {"TZ73D2072: PLL Use sets bits 4-5", k2072, "PLL OSC", "PLL", "Use",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x05 | 0x10); }, "Use"},
        {"ROSC halved keeps the other fields", k6136, "Internal OSC", "ROSC 1MHz", "Use : x1/2",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x12); }, "Use : x1/2"},
        {"TZ70: SubOSC on", k4472, "External OSC", "SubOSC", "Use",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x11 | 0x04); }, "Use"},
        {"TZ70: HSI on", k4472, "Internal OSC", "HSI (40MHz)", "Use",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x11 | 0x40); }, "Use"},
        {"TZ70: LSI off", k4472, "Internal OSC", "LSI (400KHz)", "Not use",
         [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x10); }, "Not use"},
        {"TZ70: MCLK XIN / 2", k4472, "MCLK OSC", "MCLK input", "XIN / 2",
         [](TzFamily& t) {
             // XIN is 4 MHz in a new project of this family, so the halved choice gives 2 MHz. The
             // edit has to compute the clock again, not just store the choice.
             EXPECT_EQ(t.mclkSel, 5);
             EXPECT_DOUBLE_EQ(t.mclkHz, 2e6);
         },
         nullptr},
        {"MCLK from the PLL input", k6136, "MCLK OSC", "MCLK input", "PLL input",
         [](TzFamily& t) {
             // The setup below makes MainOSC the PLL input, so MCLK follows the crystal at 8 MHz
             // although the PLL is not in use.
             EXPECT_EQ(t.mclkSel, 1);
             EXPECT_DOUBLE_EQ(t.mclkHz, 8e6);
         },
         nullptr},
        {"a divisor of 255", k6136, "Timer clock (MCCR3)", "Clock divisor", "255",
         [](TzFamily& t) { EXPECT_EQ(t.Item(kTimerClock)->divisor, 255); }, "255"},
        {"a divisor of 300 is refused", k6136, "Timer clock (MCCR3)", "Clock divisor", "300",
         [](TzFamily& t) { EXPECT_EQ(t.Item(kTimerClock)->divisor, 1); }, "1",
         "Clock divisor takes a whole number from 0 to 255."},
        {"a divisor of -3 is refused", k6136, "Timer clock (MCCR3)", "Clock divisor", "-3",
         [](TzFamily& t) { EXPECT_EQ(t.Item(kTimerClock)->divisor, 1); }, "1",
         "Clock divisor takes a whole number from 0 to 255."},
        {"TZ73D2072: a divisor of 2.5 is refused, not taken as 2", k2072, "Timer clock (MCCR3)", "Clock divisor", "2.5",
         [](TzFamily& t) { EXPECT_EQ(t.Item(kTimerClock)->divisor, 1); }, "1",
         "Clock divisor takes a whole number from 0 to 255."},
        {"a divisor that is no number changes nothing", k6136, "Timer clock (MCCR3)", "Clock divisor", "many",
         [](TzFamily& t) { EXPECT_EQ(t.Item(kTimerClock)->divisor, 1); }, "1",
         "Clock divisor takes a whole number from 0 to 255."},
        {"an item from MCLK", k6136, "WDT clock (MCCR3)", "Clock input", "MCLK",
         [](TzFamily& t) {
             // MCLK is the fifth source, position 4. It runs from ROSC at 1 MHz and the item's
             // divisor is 1, so the item reaches 1 MHz too.
             EXPECT_EQ(t.Item(kWdtClock)->source, 4);
             EXPECT_DOUBLE_EQ(t.Item(kWdtClock)->freq, 1e6);
         },
         "MCLK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        TzFamily& tz = Tz(*dev);
        // A running crystal into the PLL, so the search keeps an edited request in range.
        const bool tz70 = std::string(c.sample.family) == k4472.family;
        // The internal oscillator and the crystal, both undivided. The crystal field is at bits
        // 4-5 for k6136 and k4472 but at bits 2-3 for k2072, hence 0x05 there. The rows that edit
        // an oscillator expect their result on top of this value.
        tz.oscEnables = tz70 ? 0x11 : std::string(c.sample.family) == k2072.family ? 0x05 : 0x11;
        tz.pllInput = 1;
        UsePin(*dev, "XIN");
        UsePin(*dev, "XOUT");
        Select(*dev, ctx.grid, "Clock");
        const Property* item = ctx.grid.findItem(c.group, c.item);
        ASSERT_NE(item, nullptr);
        // Asks the grid for its refusal; an empty text means that the value is accepted.
        EXPECT_EQ(EditRefusal(*item, c.value), c.refused);
        // True is expected for the refused texts as well; what the edit did is judged by the field
        // and the shown value below.
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, c.item, c.value));
        c.expect(tz);
        if (c.shown) {
            EXPECT_EQ(Value(ctx.grid, c.group, c.item), c.shown);
        }
    }
}

TEST(TzClock, EditsOutsideThePageChangeNothing)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    TzFamily& tz = Tz(*dev);
    const int osc = tz.oscEnables;
    // LSI is an oscillator of k4472 and not on this family's page, so the handler must ignore it.
    tz.OnClockPropChanged({"Internal OSC", "LSI (400KHz)", "Use", 1});
    // The item exists, but in the group "MCLK OSC". Group and item have to match together.
    tz.OnClockPropChanged({"External OSC", "MCLK input", "PLL output", 2});
    // "Clock divisor" occurs in twelve groups, and "Clock" names none of them, so no divisor may
    // be taken as a default target.
    tz.OnClockPropChanged({"Clock", "Clock divisor", "9", 0, 9, true});
    EXPECT_EQ(tz.oscEnables, osc);
    EXPECT_EQ(tz.mclkSel, 0);
    EXPECT_EQ(tz.Item(kTimerClock)->divisor, 1);
    // Names are compared without regard to case.
    tz.OnClockPropChanged({"timer CLOCK (mccr3)", "CLOCK DIVISOR", "9", 0, 9, true});
    EXPECT_EQ(tz.Item(kTimerClock)->divisor, 9);
}

TEST(TzClock, TheRefreshShowsStopForAStoppedItem)
{
    struct Case {
        Sample sample;
        const char* group;
        int divisor;
        const char* shown;
    };
    // Divisor 0 shows "Stop" for the clocks tried here. The systic clock of k6136 also stops at
    // divisor 1 and first runs at 2, with 1 MHz / 2 = 0.500000, while Trace in the same family and
    // the systic clock of k2072 run undivided at 1. In k4472 divisor 1 passes the 400 kHz of LSI
    // on.
    const Case cases[] = {
        {k6136, "systic clock source (MCCR1)", 1, "Stop"},
        {k6136, "systic clock source (MCCR1)", 2, "0.500000"},
        {k6136, "Trace clock (MCCR1)", 1, "1.000000"},
        {k6136, "Trace clock (MCCR1)", 0, "Stop"},
        {k2072, "systic clock source (MCCR1)", 1, "1.000000"},
        {k2072, "systic clock source (MCCR1)", 0, "Stop"},
        {k4472, "systick clock source (MCCR1)", 1, "0.400000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample.family) + " " + c.group + " " + std::to_string(c.divisor));
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        Select(*dev, ctx.grid, "Clock");
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, "Clock divisor", std::to_string(c.divisor)));
        EXPECT_EQ(Value(ctx.grid, c.group, "Clock (MHz)"), c.shown);
    }
    // A source that is off shows "Stop" whatever the divisor.
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Select(*dev, ctx.grid, "Clock");
    // IOSC is off in a new project, so the item has a source of 0 Hz.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "ETC clock (MCCR6)", "Clock input", "IOSC"));
    EXPECT_EQ(Value(ctx.grid, "ETC clock (MCCR6)", "Clock (MHz)"), "Stop");
}

// Stored choices a damaged project file may hold: the page shows the first choice of each list
// and keeps it, and a negative divisor is shown and kept as 0.
TEST(TzClock, ThePageHoldsStoredChoicesToTheirLists)
{
    struct Case {
        const char* what;
        Sample sample;
        // Puts the damaged value into the stored field before the page is built.
        std::function<void(TzFamily&)> set;
        const char* group;
        const char* item;
        const char* shown;
        std::function<void(TzFamily&)> expect;
    };
    // An oscillator field of 3 is not in the list and is cleared: 0x31 becomes 0x01, with ROSC in
    // the low bits kept. The PLL is treated otherwise: 0x81 holds 2 in its field, which shows as
    // "Use", and the stored value is left alone.
    const Case cases[] = {
        {"TZ73: MCLK input 3", k6136, [](TzFamily& t) { t.mclkSel = 3; }, "MCLK OSC", "MCLK input", "ROSC",
         [](TzFamily& t) { EXPECT_EQ(t.mclkSel, 0); }},
        {"TZ70: MCLK input 9", k4472, [](TzFamily& t) { t.mclkSel = 9; }, "MCLK OSC", "MCLK input", "LSI",
         [](TzFamily& t) { EXPECT_EQ(t.mclkSel, 0); }},
        {"TZ70: MCLK input -2", k4472, [](TzFamily& t) { t.mclkSel = -2; }, "MCLK OSC", "MCLK input", "LSI",
         [](TzFamily& t) { EXPECT_EQ(t.mclkSel, 0); }},
        {"an item source beyond the list", k2072, [](TzFamily& t) { t.Item(kAdcClock)->source = 3; },
         "ADC clock (MCCR6)", "Clock input", "RingOSC", [](TzFamily& t) { EXPECT_EQ(t.Item(kAdcClock)->source, 0); }},
        {"a negative divisor", k6136, [](TzFamily& t) { t.Item(kEtcClock)->divisor = -5; }, "ETC clock (MCCR6)",
         "Clock divisor", "0", [](TzFamily& t) { EXPECT_EQ(t.Item(kEtcClock)->divisor, 0); }},
        {"an oscillator field of 3", k6136, [](TzFamily& t) { t.oscEnables = 0x31; }, "External OSC", "MainOSC",
         "Not use", [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x01); }},
        {"a PLL field of 2 counts as used and stays", k6136, [](TzFamily& t) { t.oscEnables = 0x81; }, "PLL OSC",
         "PLL", "Use", [](TzFamily& t) { EXPECT_EQ(t.oscEnables, 0x81); }},
        {"a PLL input of 3", k2072, [](TzFamily& t) { t.pllInput = 3; }, "PLL OSC", "PLL input", "RINGOSC",
         [](TzFamily& t) { EXPECT_EQ(t.pllInput, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        c.set(Tz(*dev));
        // Selecting the page is enough to correct the stored field; no edit takes place. The
        // computation alone does not do this: in the test of the sources above, an MCLK choice of
        // 3 gives 0 Hz.
        Select(*dev, ctx.grid, "Clock");
        EXPECT_EQ(Value(ctx.grid, c.group, c.item), c.shown);
        c.expect(Tz(*dev));
    }
}

// Findings about crystal pins are blamed on the port of the pin, findings about the clock itself
// on Clock. A PLL or MCLK at 0 Hz takes the blame over from a pin, but a PLL request that is
// merely held to a near value does not: the row with XIN not analog and XOUT missing keeps GPIO-C.
TEST(TzClock, ClockCheckMessagesAndBlames)
{
    struct Case {
        const char* what;
        Sample sample;
        std::function<void(CDev_Parent&)> set;
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none
    };
    // Assigns the function to its pin and then overwrites the attribute, so that the pin is
    // selected but no longer analog. UsePin has to come first, since the pin is looked up by its
    // function. UsePin alone satisfies the check, as the rows with both pins show.
    const auto analogOff = [](CDev_Parent& d, const char* function) {
        UsePin(d, function);
        d.Pin(d.FindLastPinUsing(function))->attr = 0x04;
    };
    const Case cases[] = {
        {"a new project", k6136, [](CDev_Parent&) {}, {}, nullptr},
        {"MainOSC without its pins", k6136, [](CDev_Parent& d) { Tz(d).oscEnables |= 0x10; },
         {"Clock : Select XIN(PC12) port", "Clock : Select XOUT(PC13) port"}, "GPIO-C"},
        {"MainOSC with XIN not analog", k6136,
         [&](CDev_Parent& d) {
             // XOUT is assigned normally, so the one message left is that of XIN.
             Tz(d).oscEnables |= 0x10;
             analogOff(d, "XIN");
             UsePin(d, "XOUT");
         },
         {"Clock : Set XIN(PC12) as Analog port"}, "GPIO-C"},
        {"MainOSC with both pins analog", k6136,
         [](CDev_Parent& d) {
             // The crystal is halved here, field value 2; its pins satisfy the check in this
             // setting as well.
             Tz(d).oscEnables |= 0x20;
             UsePin(d, "XIN");
             UsePin(d, "XOUT");
         },
         {}, nullptr},
        {"the PLL finding replaces the pin finding", k6136, [](CDev_Parent& d) { Tz(d).oscEnables |= 0x10 | 0x40; },
         {"Clock : Select XIN(PC12) port", "Clock : Select XOUT(PC13) port",
          "Clock : PLL clock output frequency is 0Hz, set IOSC 20MHz Use : x1 or PLL input MainOSC"},
         "Clock"},
        {"the PLL's MainOSC input off while IOSC runs", k6136,
         [](CDev_Parent& d) {
             // IOSC is on but not chosen as the PLL input, so a running oscillator elsewhere does
             // not hide the finding. The advice offers both ways out, turning on MainOSC or
             // changing the input.
             Tz(d).oscEnables |= 0x08 | 0x40;
             Tz(d).pllInput = 1;
         },
         {"Clock : PLL clock output frequency is 0Hz, set MainOSC Use : x1 or PLL input IOSC"},
         "Clock"},
        {"a PLL with a running input: its default 72 MHz is not one it makes of 20 MHz", k6136,
         [](CDev_Parent& d) {
             // The nearest setting from 20 MHz is 66.667 MHz, and (66.667 - 72) / 72 is -7.4 %.
             // The PLL runs, so this is a notice about the request and not a stopped clock.
             Tz(d).oscEnables |= 0x04 | 0x40;
         },
         {"Clock : PLL (MHz) 72 (its default) is held to 66.667 (-7.4 %), the nearest it gives"}, "Clock"},
        {"TZ73D2072: XIN not analog, XOUT missing", k2072,
         [&](CDev_Parent& d) {
             // The PLL message names 34 MHz, the most that RINGOSC reaches: (34 - 72) / 72 is
             // -52.8 %. It advises the MainOSC input, from which the PLL gets nearer.
             Tz(d).oscEnables |= 0x04;
             analogOff(d, "XIN");
         },
         {"Clock : Set Xin(PC12) as Analog port", "Clock : Select XOUT(PC13) port",
          "Clock : PLL (MHz) 72 (its default) is held to 34.000 (-52.8 %), set PLL input MainOSC"},
         "GPIO-C"},
        {"TZ73D2072: the PLL without its input", k2072, [](CDev_Parent& d) { Tz(d).oscEnables = 0x10; },
         {"Clock : PLL clock output frequency is 0Hz, set RINGOSC 1MHz Use : x1"},
         "Clock"},
        {"TZ73D2072: the PLL without its MainOSC input while RINGOSC runs", k2072,
         [](CDev_Parent& d) {
             // RINGOSC at bits 0-1 and the PLL at bits 4-5 are on, MainOSC at bits 2-3 is off and
             // yet chosen as the input.
             Tz(d).oscEnables = 0x01 | 0x10;
             Tz(d).pllInput = 1;
         },
         {"Clock : PLL clock output frequency is 0Hz, set MainOSC Use : x1 or PLL input RINGOSC"},
         "Clock"},
        {"TZ70: SubOSC without its pins", k4472, [](CDev_Parent& d) { Tz(d).oscEnables |= 0x04; },
         {"Clock : Select SXIN(PD3) port", "Clock : Select SXOUT(PD2) port"}, "GPIO-D"},
        {"TZ70: SXOUT not analog", k4472,
         [&](CDev_Parent& d) {
             // SubOSC has pins of its own, on port D, so the blame goes to GPIO-D and not to
             // GPIO-C.
             Tz(d).oscEnables |= 0x04;
             UsePin(d, "SXIN");
             analogOff(d, "SXOUT");
         },
         {"Clock : Set SXOUT(PD2) as Analog port"}, "GPIO-D"},
        {"TZ70: MCLK from XIN / 2 with the crystal off", k4472, [](CDev_Parent& d) { Tz(d).mclkSel = 5; },
         {"Clock : System clock frequency is 0Hz, set MainOSC Use or MCLK input LSI"}, "Clock"},
        {"TZ70: both crystals on with their pins", k4472,
         [](CDev_Parent& d) {
             // SubOSC (0x04) and MainOSC (0x10) together, so that four pins are checked at once.
             Tz(d).oscEnables |= 0x14;
             for (const char* pin : {"XIN", "XOUT", "SXIN", "SXOUT"})
                 UsePin(d, pin);
         },
         {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        c.set(*dev);
        // The check reads computed frequencies, and the row wrote the fields directly, so they
        // have to be brought up to date first.
        dev->RecalcDerived();
        // False is expected for the rows without messages too, so the return value does not tell
        // whether something was found; the output lines do.
        EXPECT_FALSE(dev->RunChecks());
        ASSERT_FALSE(ctx.output.lines.empty());
        EXPECT_EQ(ctx.output.lines[0], Sprintf("Message count is %d", static_cast<int>(c.messages.size())));
        EXPECT_EQ(Messages(ctx), c.messages);
        EXPECT_EQ(BlameOf(*dev, "Clock"), c.blame ? dev->FindPeri(c.blame) : -1);
        // The peripheral list is refreshed also when nothing is blamed.
        EXPECT_GT(ctx.periList.refreshes, 0);
        // A PLL in use without a frequency is written "Error" into SystemClock_Config, a stopped
        // MCLK without a PLL 0: the clock is noted as not computable.
        const bool stopped = std::any_of(c.messages.begin(), c.messages.end(), [](const std::string& m) {
            return m.find("frequency is 0Hz") != std::string::npos;
        });
        // The PLL that is held to another frequency has no "0Hz" in its message and is not noted,
        // since its clock can still be computed.
        EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable),
                  stopped ? std::vector<std::string>{"Clock"} : std::vector<std::string>{});
    }
}

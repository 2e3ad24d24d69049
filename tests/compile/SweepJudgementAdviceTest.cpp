// The judgement of the Output pane's advice on hand-written pages and lines: each setting read as
// one a user can make, and what the pages and lines after a setting say of it, as a user would
// judge them.
#include <gtest/gtest.h>

#include "SweepJudgementAdvice.h"

namespace {

// A setting as a row writes it: its page, group and item, and how it is made.
std::string Described(const AdvisedSetting& s)
{
    // The words are indexed by the value of AdvisedSetting::Make, so they must keep the order of
    // that enum: Choice, Up, Down, Least, Typed.
    static const char* const kMakes[] = {"=", "up", "down", "least", "typed"};
    // A top-level item has no group and gets no empty step in its path: "Clock / XIN (MHz) up".
    std::string text = s.page + " / " + (s.group.empty() ? std::string() : s.group + " / ") + s.item + " " +
                       kMakes[static_cast<int>(s.make)];
    if (!s.option.empty())
        text += " " + s.option;
    // A setting made together with this one is described in the same way by recursion, so a pair
    // reads as one row: "... = Ext.(ECn) with Clock / PLL Control / POSTDIV1(N1) typed 255".
    for (const AdvisedSetting& with : s.with)
        text += " with " + Described(with);
    return text;
}

TEST(SweepAdvice, EachSettingIsOneAUserCanMakeOnItsPage)
{
    // The values shown matter as much as the names. PRS at 0 is what lets its range be advised,
    // "Normal speed" is what makes DBLS Normal speed no setting, and the two ADC groups share
    // "Clock input" so that the bare name fits neither. Changing a value here can turn a row below
    // around.
    const std::vector<ShownItem> pages = {
        {"TIMER10", "Control reg.", "Clock source", "PCLK/divisor", {"PCLK/divisor", "Ext.(ECn)"}},
        {"TIMER10", "Data A reg.", "Period (ms)", "1.638"},
        {"TIMER10", "Prescaler reg.", "PCLK divisor", "1"},
        {"TIMER0", "General reg.", "PRS", "0"},
        {"USART10", "Mode reg.", "DBLS", "Normal speed", {"Normal speed", "Double speed"}},
        {"USART13", "Control #1 reg.", "Mode", "SPI", {"ASync.", "Sync.", "SPI"}},
        {"ADC", "ADC clock (MCCR6)", "Clock input", "MainOSC", {"MainOSC", "ROSC"}},
        {"ADC", "ADC clock (MCCR7)", "Clock input", "MainOSC", {"MainOSC", "ROSC"}},
        {"SPI0", "Control", "Pins", "none", {"none", "MOSI or MISO"}},
        {"SPI0", "Baudrate", "Baudrate", "9600"},
        {"UART0", "Baudrate, Time", "Baudrate", "9600"},
        {"Clock", "Clock source control", "MCLKSEL", "HSI", {"HSI", "PLL In", "LSI"}},
        {"Clock", "", "XIN (MHz)", "8.000"},
        {"Clock", "PLL Control", "POSTDIV1(N1)", "47"},
    };
    struct Case {
        const char* entry;
        const char* advice;
        std::vector<std::string> settings;  // none: not one a user can make
    };
    // The rows pass through each form in SettingOn and each refusal in ResolveAdvice. "Pins MOSI
    // or MISO or a slower MCLKSEL" fails at its last part: the choice takes two parts, and
    // MCLKSEL, a choice item, has no slower. The row naming four settings is refused for their
    // number before its mix of pages is looked at.
    const Case cases[] = {
        {"TIMER10", "a larger PCLK divisor", {"TIMER10 / Prescaler reg. / PCLK divisor up"}},
        {"TIMER10", "Clock source Ext.(ECn) or a smaller PCLK divisor",
         {"TIMER10 / Control reg. / Clock source = Ext.(ECn)", "TIMER10 / Prescaler reg. / PCLK divisor down"}},
        {"TIMER10", "a faster Prescaler reg. PCLK divisor", {"TIMER10 / Prescaler reg. / PCLK divisor up"}},
        {"TIMER0", "PRS (1 to 1024)", {"TIMER0 / General reg. / PRS least 1"}},
        {"USART10", "DBLS Double speed", {"USART10 / Mode reg. / DBLS = Double speed"}},
        {"USART13", "Mode ASync.", {"USART13 / Control #1 reg. / Mode = ASync."}},
        {"ADC", "ADC clock (MCCR6) Clock input ROSC", {"ADC / ADC clock (MCCR6) / Clock input = ROSC"}},
        {"SPI0", "Pins MOSI or MISO or a slower MCLKSEL", {}},
        {"SPI0", "Pins MOSI or MISO", {"SPI0 / Control / Pins = MOSI or MISO"}},
        {"UART0", "MCLKSEL PLL In or MCLKSEL LSI", {}},  // one item twice
        {"UART0", "MCLKSEL PLL In", {"Clock / Clock source control / MCLKSEL = PLL In"}},
        {"Clock", "a larger XIN (MHz) or a smaller POSTDIV1(N1)",
         {"Clock / XIN (MHz) up", "Clock / PLL Control / POSTDIV1(N1) down"}},
        // None a user can make as the line names it.
        {"TIMER0", "PRS (0 to 1024)", {}},   // the range holds what it shows
        {"TIMER0", "PRSX (1 to 1024)", {}},
        {"USART10", "DBLS Normal speed", {}},  // what it shows already
        {"USART10", "DBLS Triple speed", {}},
        {"USART13", "Mode ASync", {}},
        {"ADC", "Clock input ROSC", {}},  // which of the two
        {"UART0", "a faster UART clock", {}},
        {"UART0", "a faster MCLK", {}},
        {"TIMER10", "a larger PCLK divisor or MCLKSEL PLL In", {}},  // the Clock page's beside its own
        {"TIMER10", "a larger Clock source", {}},  // a choice, no number
        {"TIMER10", "Data A reg.", {}},            // a group
        {"TIMER10", "PCLK divisor", {}},           // neither larger nor smaller
        {"TIMER10", "Clock source Ext.(ECn) or a smaller PCLK divisor or MCLKSEL PLL In or a larger XIN (MHz)", {}},
        {"TIMER10", "Data A reg. or its clock", {}},
        // A choice of the entry's page with a Clock page setting, made together; a number named
        // with the number to type.
        {"TIMER10", "Clock source Ext.(ECn) with POSTDIV1(N1) 255",
         {"TIMER10 / Control reg. / Clock source = Ext.(ECn) with Clock / PLL Control / POSTDIV1(N1) typed 255"}},
        {"TIMER10", "Clock source Ext.(ECn) with MCLKSEL LSI or a larger PCLK divisor",
         {"TIMER10 / Control reg. / Clock source = Ext.(ECn) with Clock / Clock source control / MCLKSEL = LSI",
          "TIMER10 / Prescaler reg. / PCLK divisor up"}},
        {"Clock", "POSTDIV1(N1) 63", {"Clock / PLL Control / POSTDIV1(N1) typed 63"}},
        {"TIMER10", "Clock source Ext.(ECn) with POSTDIV1(N1) 47", {}},  // what it shows already
        {"TIMER10", "Clock source Ext.(ECn) with a larger PCLK divisor", {}},  // its own page's, not the Clock page's
        {"TIMER10", "MCLKSEL LSI with Clock source Ext.(ECn)", {}},  // the Clock page's first
        {"Clock", "POSTDIV1(N1) 63 ms", {}},
    };
    for (const Case& c : cases) {
        // The string starts empty for each row, because ResolveAdvice sets it only when it
        // refuses.
        std::string fault;
        std::vector<std::string> settings;
        for (const AdvisedSetting& s : ResolveAdvice(c.entry, c.advice, pages, fault))
            settings.push_back(Described(s));
        // The order is compared too: settings must come back as the advice names them, since
        // NearestFirst later relies on that order.
        EXPECT_EQ(settings, c.settings) << c.entry << ": " << c.advice;
        // A refusal must give its reason, and a reading that succeeds must leave none: the two
        // results always go opposite ways.
        EXPECT_EQ(fault.empty(), !c.settings.empty()) << c.entry << ": " << c.advice << ": " << fault;
    }
}

// What a user reads after following a setting of a held line, and whether it came nearer.
TEST(SweepAdvice, AFollowedSettingMovesTheHeldValueTowardWhatWasTyped)
{
    // The held rate lies 1718.75 above the 10000 typed; each row that shows a number is measured
    // against that distance.
    const ValueLine held = ReadValueLine("USART11 : Baudrate 10000 is held to 11718.750 (+17.2 %), set DBLSn Double speed");
    // This is the page after the setting, so DBLSn already shows Double speed. It has no row for
    // the rate the code gets, and the baudrate reads as typed, which leaves the lines of the
    // output to decide.
    const std::vector<ShownItem> page = {{"USART11", "Control #2 reg.", "DBLSn", "Double speed", {"Normal speed", "Double speed"}},
                                         {"USART11", "Baudrate reg.", "Baudrate", "10000"}};
    // The page is copied for each call and given one more row, the rate beside the baudrate, so
    // that a row can tell what the code gets without any line in the output.
    const auto withActual = [&](const char* actual) {
        std::vector<ShownItem> p = page;
        p.push_back({"USART11", "Baudrate reg.", "Actual BPS", actual});
        return p;
    };
    struct Case {
        const char* what;
        ValueLine held;
        std::vector<std::string> output;
        std::vector<ShownItem> page;
        bool toward;
    };
    // Its miss is written to a tenth of a percent of 4.37904, about 0.0044, while the value has
    // three decimals. Neither is exact alone, so the last two rows can test that both are read
    // together.
    const ValueLine trigger =
        ReadValueLine("MPWM : ADC Trigger #3 reg. Trigger time (ms) 4.37904 is held to 1.434 (-67.3 %), set MCLK input PLL input");
    // With no line and "10000.000" on the page, the reading is within tolerance; with "10100.000"
    // it is held at 10100, 100 away and so nearer. 7500 lies on the other side, 2500 away, and
    // fails. In the row without a system clock, the zero frequency of the Clock page reaches the
    // USART11 item although no line names USART11.
    const Case cases[] = {
        {"held nearer", held, {"USART11 : Baudrate 10000 is held to 10416.667 (+4.2 %), set MCLKSEL PLL In"}, page, true},
        {"no longer told, the code's rate beside it", held, {}, withActual("10000.000"), true},
        {"no longer told", held, {"Message count is 0"}, page, true},
        {"the page shows it nearer, untold", held, {}, withActual("10100.000"), true},
        {"held the same", held, {"USART11 : Baudrate 10000 is held to 11718.750 (+17.2 %), set DBLSn Double speed"}, page,
         false},
        {"held further", held, {"USART11 : Baudrate 10000 is held to 12000.000 (+20.0 %), set DBLSn Double speed"}, page,
         false},
        {"held past it, further", held, {"USART11 : Baudrate 10000 is held to 7500.000 (-25.0 %), set DBLSn Normal speed"},
         page, false},
        {"without a clock", held, {"USART11 : its clock is 0Hz, set MCLKSEL HSI"}, page, false},
        {"without a system clock", held, {"Clock : System clock frequency is 0Hz"}, page, false},
        {"not computed", held, {}, withActual("Error"), false},
        {"its item gone", held, {}, {{"USART11", "Baudrate reg.", "SPI rate", "10000"}}, false},
        {"counted from a pin", held, {}, withActual("-"), false},
        // The miss shows a move the value's digits do not.
        {"nearer by its miss", trigger,
         {"MPWM : ADC Trigger #3 reg. Trigger time (ms) 4.37904 is held to 1.434 (-67.2 %), the most it gives"}, {}, true},
        {"the same to every digit shown", trigger,
         {"MPWM : ADC Trigger #3 reg. Trigger time (ms) 4.37904 is held to 1.434 (-67.3 %), the most it gives"}, {}, false},
    };
    for (const Case& c : cases) {
        // The reading is taken first and judged second, as the two functions are meant to be used:
        // MovedToward sees only the reading, never the output or the page.
        const std::string why = MovedToward(c.held, ReadingOf(c.held, c.output, c.page), ToleranceOf(c.held.entry, c.held.item));
        // An empty answer means nearer, so it must agree with the row's flag; the reason is
        // printed when it does not.
        EXPECT_EQ(why.empty(), c.toward) << c.what << ": " << why;
    }
}

TEST(SweepAdvice, TheNearestSettingIsNamedFirst)
{
    // The value is 8 above the 40 typed. NearestFirst takes only the typed number from this line,
    // not the distance it starts from.
    const ValueLine held = ReadValueLine(
        "Clock : PLL Output(MHz) 40 is held to 48.000 (+20.0 %), set PREDIV(R) PLLINCLK/5 or a smaller POSTDIV1(N1)");
    // Each line repeats the item and the typed 40, which ReadingOf needs to accept it as the held
    // line. The page is empty, so the line alone gives the reading.
    const auto reading = [&](const char* line) { return ReadingOf(held, {line}, {}); };
    const Reading r38 = reading("Clock : PLL Output(MHz) 40 is held to 38.400 (-4.0 %), set a larger POSTDIV1(N1)");
    const Reading r47 = reading("Clock : PLL Output(MHz) 40 is held to 47.000 (+17.5 %), set a smaller POSTDIV1(N1)");
    const Reading r41 = reading("Clock : PLL Output(MHz) 40 is held to 41.600 (+4.0 %), set a smaller POSTDIV1(N1)");
    // No line and no page gives a reading within tolerance, here a distance of 0 up to 0.01 * 40 =
    // 0.4.
    const Reading within = ReadingOf(held, {}, {});
    // The settings are blank because only their number matters to the result; their texts appear
    // in the message alone.
    const std::vector<AdvisedSetting> two(2), three(3);
    struct Case {
        const char* what;
        std::vector<AdvisedSetting> settings;
        std::vector<Reading> after;
        bool first;
    };
    // The distances are about 1.6 for 38.400 and 41.600, and 7 for 47.000. Equal distances on
    // either side pass in either order. A reading within tolerance can be at most 0.4 away, so
    // 47.000 before it fails. The row of three fails at its second pair, 7 before 1.6, though the
    // first pair is in order.
    const Case cases[] = {
        {"nearest first", two, {r38, r47}, true},
        {"nearest last", two, {r47, r38}, false},
        {"as near on either side", two, {r38, r41}, true},
        {"within its tolerance first", two, {within, r47}, true},
        {"within its tolerance last", two, {r47, within}, false},
        {"the nearest third", three, {r38, r47, r41}, false},
        {"one alone", std::vector<AdvisedSetting>(1), {r47}, true},
    };
    // The tolerance is given as a fraction of the typed value, 1 percent, and matters only for the
    // rows with a reading within it.
    for (const Case& c : cases)
        EXPECT_EQ(NearestFirst(held, c.settings, c.after, 0.01).empty(), c.first) << c.what;
}

TEST(SweepAdvice, TheMostLeastOrNearestItGivesStandsOnlyWhereNoSettingMovesIt)
{
    // One line for each end a held line can tell. The typed value lies below the held one for the
    // least and above it for the others, so both directions are covered.
    const ValueLine least = ReadValueLine("USART11 : Baudrate 10000 is held to 10416.667 (+4.2 %), the least it gives");
    const ValueLine most = ReadValueLine("WDT : WDT Interval(ms) 100000 is held to 2097.152 (-97.9 %), the most it gives");
    const ValueLine nearest = ReadValueLine("TIMER20 : Period (ms) 0.675744 is held to 0.621 (-8.2 %), the nearest it gives");
    const ValueLine notAbove = ReadValueLine(
        "SPI0 : Baudrate 3000000 is held to 2666666.667 (-11.1 %), the fastest it gives not above what was typed");
    // The page is empty, so a setting tried with no output at all reads as within tolerance. That
    // is how the rows say that a setting mends the value.
    const auto tried = [](const ValueLine& held, const char* setting, std::vector<std::string> output) {
        return TriedSetting{setting, ReadingOf(held, output, {})};
    };
    // What the page shows for the item typed further.
    const auto itself = [](const char* setting, const std::string& shown) {
        // The number is the last word of the text, so `shown` must end with it. Its digits also
        // give the slack of the reading.
        const std::string value = shown.substr(shown.rfind(' ') + 1);
        // The reading is built by hand, with no miss, because it belongs to another typed number
        // than the held line; the final `true` marks it as the item itself typed further.
        return TriedSetting{setting, {Reading::State::Held, *ShownNumber(value), HalfLastDigit(value), shown}, true};
    };
    struct Case {
        const char* what;
        ValueLine held;
        std::vector<TriedSetting> tried;
        bool stands;
    };
    // For the nearest, 0.466 moves away from 0.675744, and 0.776 moves toward it but ends farther
    // off, so together they let it stand. An item typed further that still shows 0.621 does not
    // count as a move: with its miss the line reads about 0.62059, and the difference of 0.00041
    // is inside the joint slack of 0.00059. For "not above", 2909090.909 refutes as a faster rate
    // still below 3000000, and 3200000 refutes only when a setting gives it.
    const Case cases[] = {
        {"the least, settings give more", least,
         {tried(least, "DBLSn Normal speed", {"USART11 : Baudrate 10000 is held to 11718.750 (+17.2 %), set DBLSn Double speed"}),
          tried(least, "Clock / MCLKSEL LSI", {"USART11 : its clock is 0Hz, set MCLKSEL HSI"})},
         true},
        {"the least, a setting brings it within its tolerance", least,
         {tried(least, "DBLSn Normal speed",
                {"USART11 : Baudrate 10000 is held to 11718.750 (+17.2 %), set DBLSn Double speed"}),
          tried(least, "Clock / MCLKSEL PLL In", {})},
         false},
        {"the least, a setting gives less", least,
         {tried(least, "Clock / a larger PCLKDIV", {"USART11 : Baudrate 10000 is held to 10400.000 (+4.0 %), the least it gives"})},
         false},
        {"the most, settings give less", most,
         {tried(most, "a smaller WDTDIV", {"WDT : WDT Interval(ms) 100000 is held to 1048.576 (-99.0 %), the most it gives"})},
         true},
        {"the most, a setting gives no more than its digits show", most,
         {tried(most, "Clock / HSICON HSI/1", {"WDT : WDT Interval(ms) 100000 is held to 2097.152 (-97.9 %), the most it gives"})},
         true},
        {"the most, a setting gives more", most,
         {tried(most, "a larger WDTDIV", {"WDT : WDT Interval(ms) 100000 is held to 4194.304 (-95.8 %), the most it gives"})},
         false},
        {"the nearest, a setting moves it past what was typed", nearest,
         {tried(nearest, "a smaller divisor", {"TIMER20 : Period (ms) 0.675744 is held to 0.466 (-31.0 %), the nearest it gives"}),
          tried(nearest, "a larger divisor", {"TIMER20 : Period (ms) 0.675744 is held to 0.776 (+14.8 %), the nearest it gives"})},
         true},
        {"the nearest, no setting moves it that way", nearest,
         {tried(nearest, "a smaller divisor", {"TIMER20 : Period (ms) 0.675744 is held to 0.466 (-31.0 %), the nearest it gives"})},
         false},
        {"the nearest, a setting gives a nearer value", nearest,
         {tried(nearest, "Clock / a larger ouput (MHz)", {"TIMER20 : Period (ms) 0.675744 is held to 0.683 (+1.0 %), the nearest it gives"})},
         false},
        {"the nearest, a setting brings it within its tolerance", nearest, {tried(nearest, "Clock / PLL Use", {})}, false},
        // The item itself typed further: past what was typed it holds up the nearest; below
        // the least (above the most) it refutes it.
        {"the nearest, only the item typed further gets past it", nearest,
         {itself("Period (ms) 1.351488 typed", "its page shows 1.352")},
         true},
        {"the nearest, the item typed further stays below it", nearest,
         {itself("Period (ms) 1.351488 typed", "its page shows 0.621")},
         false},
        {"the least, the item typed further gives less", least,
         {itself("Baudrate 5000 typed", "its page shows 5000.000")},
         false},
        // A rate never faster than typed: a nearer rate above it stands, one below it refutes it.
        {"not above, a setting gives a slower rate", notAbove,
         {tried(notAbove, "Clock / HCLKDIV MCLK/2",
                {"SPI0 : Baudrate 3000000 is held to 2000000.000 (-33.3 %), the fastest it gives not above what was typed"})},
         true},
        {"not above, the item typed further gets above what was typed", notAbove,
         {itself("Baudrate 3500000 typed", "its page shows 3200000.000")},
         true},
        {"not above, a setting gives a faster rate not above it", notAbove,
         {tried(notAbove, "Clock / a faster PLL",
                {"SPI0 : Baudrate 3000000 is held to 2909090.909 (-3.0 %), the fastest it gives not above what was typed"})},
         false},
        {"not above, a setting gives more than was typed", notAbove,
         {tried(notAbove, "Clock / a faster PLL",
                {"SPI0 : Baudrate 3000000 is held to 3200000.000 (+6.7 %), the fastest it gives not above what was typed"})},
         false},
        {"the least, the item typed further gives no less", least,
         {itself("Baudrate 5000 typed", "its page shows 10416.667")},
         true},
    };
    for (const Case& c : cases) {
        // The tolerance is asked for by entry and item, as it decides whether the line's miss was
        // large enough for a reading within tolerance to refute the end.
        const std::string why = EndFault(c.held, c.tried, ToleranceOf(c.held.entry, c.held.item));
        EXPECT_EQ(why.empty(), c.stands) << c.what << ": " << why;
    }
}

TEST(SweepAdvice, ALineOfAValueNotComputedOrAClockThatDoesNotRunIsClearedByItsSetting)
{
    struct Case {
        const char* line;
        std::vector<std::string> output;
        std::vector<ShownItem> page;
        bool cleared;
    };
    // The four lines differ in what clears them: the first is judged by the number its item shows
    // on the page, the other three, tried here without a page, by whether the same complaint is
    // still in the output.
    const char* const wdt = "WDT : WDT Interval(ms) is Error, it cannot be computed: set a larger WDTLR";
    const char* const prs = "TIMER0 : PRS 0 gives no clock, set PRS (1 to 1024)";
    const char* const uart = "UART0 : its clock is 0Hz, set a larger UARTCDIV";
    const char* const adc = "ADC0 : MCCR4 frequency is 0Hz, set ADCCDIV (1 to 255)";
    // For the first line the output is empty in each row, so the page must decide: a number clears
    // it, "Error" or a missing item does not. A held line for UART0 shows its clock runs, so the
    // zero clock is cleared. The same frequency line for ADC1 leaves ADC0 cleared, while ADC0's
    // own still counts when its advice has gone.
    const Case cases[] = {
        {wdt, {}, {{"WDT", "WDT Load reg.", "WDT Interval(ms)", "1.024"}}, true},
        {wdt, {}, {{"WDT", "WDT Load reg.", "WDT Interval(ms)", "Error"}}, false},
        {wdt, {}, {{"WDT", "WDT Load reg.", "WDTLR", "5"}}, false},
        {prs, {"Message count is 0"}, {}, true},
        {prs, {"TIMER0 : PRS 0 gives no clock, set PRS (1 to 1024)"}, {}, false},
        {uart, {"UART0 : Baudrate 9600 is held to 9615.385 (+0.2 %), the nearest it gives"}, {}, true},
        {uart, {"UART0 : its clock is 0Hz"}, {}, false},
        {adc, {"ADC1 : MCCR4 frequency is 0Hz, set ADCCDIV (1 to 255)"}, {}, true},
        {adc, {"ADC0 : MCCR4 frequency is 0Hz"}, {}, false},
    };
    for (const Case& c : cases) {
        // The row's line is parsed anew and compared by entry, form and item, not by its text, so
        // a remaining line need not be worded the same to count.
        const std::string why = Cleared(ReadValueLine(c.line), c.output, c.page);
        EXPECT_EQ(why.empty(), c.cleared) << c.line << ": " << why;
    }
}

}  // namespace

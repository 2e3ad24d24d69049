// TQ8B80x ADC, free-run timer and watchdog: their pages with the edits and refreshes, the ADC
// clock fit and the period fits with their limits and tie rules, the clocks they count (PCLK
// divided, the external records 3 and 4, damaged ones), the clock mark with its check and its
// recovery, and what a disabled entry still gets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TQ8B80xKindsSupport.h"
#include "kinds/adc_tq8b80/AdcTq8b80.h"
#include "kinds/frt_tq8b80/FrtTq8b80.h"
#include "kinds/shared_tq8b80/CounterParts.h"
#include "kinds/wdt_tq8b80/WdtTq8b80.h"
#include "frame/KindSteps.h"

using namespace tq8b80test;

namespace {

// No ordered comparison with a NaN holds, so a guard that only asks whether a clock is at or below
// 0 lets it through, and infinity passes a plain "above 0" test. The tables below feed both to the
// fits to pin that neither is taken for a clock.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Sets the flag only: nothing is recomputed or checked here, so a test has to bring that about
// afterwards. The name must be one that FindPeri knows, since its result is used as an index
// without a check.
void EnableEntry(CDev_Parent& dev, const std::string& entry)
{
    dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].enabled = true;
}

}  // namespace

// At PCLK 32 MHz: the ADC at its slowest clock, the free-run timer at its 1 ms, the watchdog at
// two ticks; in TQ8B80x and TQ8B85x alike.
TEST(TQ8B80xAdcFrtWdt, PagesShowTheirGroupsAndItems)
{
    struct Case {
        const char* entry;
        std::vector<std::string> page;
    };
    // The periods and the frequency follow from 32 MHz: 32 / 256 gives 0.125 MHz, and the
    // watchdog's two ticks of 31.25 ns are 62.5 ns, which three decimals of a millisecond show as
    // 0.000. Group lines stand at the margin, item lines are indented by two blanks.
    const Case cases[] = {
        {"ADC",
         {"Mode reg.", "  ADC enable = No", "  ADC INT. = Disable", "  Start = ADST bit", "  Source = Timer0 match",
          "  Freq. (MHz) = 0.125"}},
        {"FreeRunTimer",
         {"Control reg.", "  Match INT. = Disable", "  Overflow INT. = Disable", "  Counter mode = Freerun",
          "  Clock source = PCLK", "  Clock divisor = 1", "Period reg.", "  Period (ms) = 1.000"}},
        {"WDT",
         {"Control reg.", "  Enable INT. = No", "  Enable Reset = No", "  Enable Counter = No", "  Clock source = PCLK",
          "  Clock divisor = 1", "Load reg.", "  Period (ms) = 0.000"}},
    };
    for (const char* part : {"TQ8B807", "TQ8B859"}) {
        Session s(part);
        Clocks32MHz(*s.dev);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(part) + " " + c.entry);
            ASSERT_TRUE(s.Select(c.entry));
            EXPECT_EQ(PageLines(s.ctx.grid), c.page);
        }
    }
    // Option lists and descriptions do not depend on the clock, so this session is left at the
    // clock it starts with.
    Session s;
    ASSERT_TRUE(s.Select("ADC"));
    EXPECT_EQ(s.ctx.grid.findItem("Source")->options().back(), "Timer7 match");
    EXPECT_EQ(s.ctx.grid.findItem("Start")->description(), "Select ADC start source");
    EXPECT_EQ(s.ctx.grid.findItem("Freq. (MHz)")->description(), "Specifies MPWM period (ms)");
    ASSERT_TRUE(s.Select("FreeRunTimer"));
    EXPECT_EQ(s.ctx.grid.findItem("Clock source")->options(), (std::vector<std::string>{"PCLK", "EXT.(PMUPCSR)"}));
    EXPECT_EQ(s.ctx.grid.findItem("Clock source")->description(), "Select counter clock source");
    // The position in this list is what the divisor field stores, so the order matters. There is
    // no entry for 2: a stored 1 divides by 4 and a stored 7 by 256, so the field cannot be read
    // as a power of two.
    EXPECT_EQ(s.ctx.grid.findItem("Clock divisor")->options(),
              (std::vector<std::string>{"1", "4", "8", "16", "32", "64", "128", "256"}));
    EXPECT_EQ(s.ctx.grid.findItem("Period (ms)")->description(), "Specifies FRT period (ms)");
    ASSERT_TRUE(s.Select("WDT"));
    EXPECT_EQ(s.ctx.grid.findItem("Clock source")->description(), "Select Watch-dog timer clock source");
    EXPECT_EQ(s.ctx.grid.findItem("Period (ms)")->description(), "Specifies MPWM period (ms)");
}

TEST(TQ8B80xAdcFrtWdt, AdcClockFit)
{
    struct Case {
        const char* what;
        double pclk;
        double request;
        std::uint32_t word;  // word 1 after the fit, 0xABCD7700 before
        // In Hz. A negative value is the mark for "no clock": the request's magnitude is kept for
        // a later fit.
        double achieved;
    };
    // The divider n is PCLK / request, rounded and held to 1 .. 256, and the low byte stores n -
    // 1: 32 MHz / 1 MHz = 32 gives 0x1F. The 4 MHz limit acts on the request before the division,
    // so 10 MHz at a PCLK of 32 MHz becomes n = 8, stored as 7. The upper 24 bits must come
    // through each row unchanged. A request that is no number has no magnitude to negate, so
    // without a clock it becomes the constant kNoClockMark.
    const Case cases[] = {
        {"32 MHz, 1 MHz: n = 32", 32e6, 1e6, 0xABCD771F, 1e6},
        {"10 MHz is held to 4 MHz: n = 8", 32e6, 10e6, 0xABCD7707, 4e6},
        {"0.01 MHz is held to PCLK / 256", 32e6, 1e4, 0xABCD77FF, 125000},
        {"a tie goes up: 2.5 gives n = 3", 10e6, 4e6, 0xABCD7702, 10e6 / 3},
        {"held to PCLK below 4 MHz: n = 1", 2e6, 3e6, 0xABCD7700, 2e6},
        {"a marked request is fitted by its magnitude", 32e6, -1e6, 0xABCD771F, 1e6},
        {"a request that is no number counts as 0", 32e6, kNaN, 0xABCD77FF, 125000},
        {"a huge PCLK: n = 256", 1e300, 1e6, 0xABCD77FF, 1e300 / 256},
        {"no PCLK marks the request, the word stays", 0, 1e6, 0xABCD7700, -1e6},
        {"a marked request stays marked", 0, -1e6, 0xABCD7700, -1e6},
        {"a negative PCLK is no clock", -32e6, 1e6, 0xABCD7700, -1e6},
        {"a PCLK that is no number", kNaN, 1e6, 0xABCD7700, -1e6},
        {"an infinite PCLK", kInf, 1e6, 0xABCD7700, -1e6},
        {"no PCLK and no number: marked for the check", 0, kNaN, 0xABCD7700, kNoClockMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        // The pattern above the low byte would show a fit that writes more than the divider; the
        // zero low byte shows in the rows without a clock that nothing was written.
        b.word[adc_tq8b80::kMode] = 0xABCD7700;
        b.value[adc_tq8b80::kClock] = c.request;
        adc_tq8b80::FitAdcClock(b, c.pclk);
        EXPECT_EQ(b.word[adc_tq8b80::kMode], c.word);
        EXPECT_DOUBLE_EQ(b.value[adc_tq8b80::kClock], c.achieved);
    }
}

TEST(TQ8B80xAdcFrtWdt, AdcEdits)
{
    struct Case {
        const char* item;
        const char* value;
        // The low byte holds the divider, which is judged through the frequency shown instead.
        std::uint32_t word;  // word 1 without its low byte
        const char* freq;    // shown after the edit
    };
    // The source is stored by its position in the list, from bit 8 up: "Timer5 match" gives
    // 0x0500. A typed "-1" must not be read as a marked request, whose magnitude would show 1.000.
    // "1e308" is a finite number of MHz but overflows to infinity when turned into Hz; it ends at
    // 0.125 and not at the 4 MHz limit that a large finite request gets. For 0.3 MHz, 106.67
    // rounds to n = 107, and 32 / 107 shows as 0.299.
    const Case cases[] = {
        {"ADC enable", "Yes", 0x8000, "0.125"},
        {"ADC INT.", "Enable", 0x1000, "0.125"},
        {"Start", "External", 0x0800, "0.125"},
        {"Source", "Timer5 match", 0x0500, "0.125"},
        {"Freq. (MHz)", "2", 0, "2.000"},
        {"Freq. (MHz)", "0.3", 0, "0.299"},  // n = 107
        {"Freq. (MHz)", "0", 0, "0.125"},
        {"Freq. (MHz)", "-1", 0, "0.125"},
        {"Freq. (MHz)", "fast", 0, "0.125"},
        {"Freq. (MHz)", "1e308", 0, "0.125"},  // no finite number of Hz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        Clocks32MHz(*s.dev);
        ASSERT_TRUE(s.Configure("ADC", {{"Mode reg.", c.item, c.value}}));
        EXPECT_EQ(s.dev->Block("ADC", 0)->word[adc_tq8b80::kMode] & 0xFF00u, c.word);
        EXPECT_EQ(s.Value("Mode reg.", "Freq. (MHz)"), c.freq);
    }
}

// 2 .. 2^32 ticks for the free-run timer, 2 .. 65536 for the watchdog; a tie takes the larger
// count; the register is the whole word 0.
TEST(TQ8B80xAdcFrtWdt, PeriodFits)
{
    struct Case {
        const char* what;
        const shared_tq8b80::CounterClock* clock;
        double hz;
        double t;
        std::uint32_t word;  // word 0 after the fit, 0xDEAD0000 before
        double time;
    };
    const shared_tq8b80::CounterClock& frt = frt_tq8b80::kFrtClock;
    // The same four settings the watchdog rows of CountersCountTheirClock rely on: the source
    // select at bit 3, the divisor from bit 0, external record 4, and at most 65536 ticks.
    const shared_tq8b80::CounterClock wdt{3, 0, 4, 65536.0};
    // A power of two, so 10.5 ticks is held without rounding and the tie row tests a real tie, not
    // a value that landed slightly to one side.
    const double tick = 1.0 / 1024;  // 1.024 MHz: a tick of 1/1024 ms, exact
    // The register holds the count less one: 1 ms at 32 MHz is 32000 ticks, stored as 31999 =
    // 0x7CFF. At 1000 Hz a tick is 1 ms, so count and time read the same: a marked -5.0 gives 5
    // ticks, register 4, time 5.0. At 1e-310 Hz the clock is above 0, yet 1000 / hz overflows to
    // infinity, so it has to be treated like a stopped clock.
    const Case cases[] = {
        {"FRT at 32 MHz, 1 ms: 32000 ticks", &frt, 32e6, 1.0, 0x7CFF, 1.0},
        {"below two ticks", &frt, 1.024e6, 1.5 * tick, 1, 2 * tick},
        {"exactly halfway takes the larger count", &frt, 1.024e6, 10.5 * tick, 10, 11 * tick},
        {"just below halfway", &frt, 1.024e6, 10.25 * tick, 9, 10 * tick},
        {"the FRT's 2^32 ticks", &frt, 1000, 1e13, 0xFFFFFFFF, 4294967296.0},
        {"a marked period is fitted by its magnitude", &frt, 1000, -5.0, 4, 5.0},
        {"a period that is no number gets two ticks", &frt, 1000, kNaN, 1, 2.0},
        {"no clock: kept negated, the word stays", &frt, 0, 3.0, 0xDEAD0000, -3.0},
        {"a clock whose tick has no finite length", &frt, 1e-310, 3.0, 0xDEAD0000, -3.0},
        {"the WDT's 65536 ticks", &wdt, 1000, 1e6, 0xFFFF, 65536.0},
        {"the WDT within range", &wdt, 1000, 300.0, 299, 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        // A successful fit replaces the whole word, upper half included, while a fit without a
        // clock leaves the pattern standing; the seed tells the two apart.
        b.word[shared_tq8b80::kCount] = 0xDEAD0000;
        b.value[shared_tq8b80::kPeriod] = c.t;
        shared_tq8b80::FitCounterPeriod(b, c.hz, *c.clock);
        EXPECT_EQ(b.word[shared_tq8b80::kCount], c.word);
        EXPECT_DOUBLE_EQ(b.value[shared_tq8b80::kPeriod], c.time);
    }
}

// PCLK or the entry's external record (3 for the free-run timer, 4 for the watchdog), divided
// by 1 .. 256; a damaged external record is no clock.
TEST(TQ8B80xAdcFrtWdt, CountersCountTheirClock)
{
    struct Case {
        const char* what;
        const char* entry;
        const char* block;
        // For the free-run timer bit 7 selects the external clock and the divisor's position
        // starts at bit 4; for the watchdog these are bit 3 and bit 0.
        std::uint32_t ctrl;  // word 2
        double external;     // the entry's external record
        double period;       // value 0 after the recomputation, 100 ms asked
    };
    // Worked through: 125 kHz makes 100 ms exactly 12500 ticks. External 1 kHz / 8 has ticks of 8
    // ms, so 100 ms is 12.5 ticks, and the tie goes to 13, which is 104 ms. External 1 kHz / 16
    // has ticks of 16 ms, so 6.25 ticks become 6, which is 96 ms. A clock that cannot run gives
    // -100, the request kept under its mark.
    const Case cases[] = {
        {"FRT, PCLK / 256: 125 kHz", "FreeRunTimer", "FRT", 7u << 4, 0, 100.0},
        {"FRT, external 1 kHz / 4", "FreeRunTimer", "FRT", 0x80 | 1u << 4, 1000, 100.0},
        {"FRT, external 1 kHz / 8: 12.5 ticks of 8 ms take 13", "FreeRunTimer", "FRT", 0x80 | 2u << 4, 1000, 104.0},
        {"FRT, external record at 0", "FreeRunTimer", "FRT", 0x80, 0, -100.0},
        {"FRT, external record below 0", "FreeRunTimer", "FRT", 0x80, -1000, -100.0},
        {"FRT, external record no number", "FreeRunTimer", "FRT", 0x80, kNaN, -100.0},
        {"FRT, external record infinite", "FreeRunTimer", "FRT", 0x80, kInf, -100.0},
        {"WDT, PCLK / 256", "WDT", "WDT", 7, 0, 100.0},
        {"WDT, external 1 kHz / 16: 6.25 ticks of 16 ms", "WDT", "WDT", 0x08 | 3, 1000, 96.0},
        {"WDT, external record infinite", "WDT", "WDT", 0x08, kInf, -100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        // The other counter's record is set to 0, so a counter that read the wrong record would
        // find no clock and come out at -100.
        s.dev->extClock[3].freq = c.entry == std::string("WDT") ? 0 : c.external;
        s.dev->extClock[4].freq = c.entry == std::string("WDT") ? c.external : 0;
        RegImage& b = *s.dev->Block(c.block, 0);
        b.word[2] = c.ctrl;
        b.value[0] = 100.0;
        // This comes last because it brings the recomputation that fits the period: records,
        // control word and request must be in place before it. PCLK runs in each row, so a -100
        // can only come from the external record.
        Clocks32MHz(*s.dev);
        EXPECT_DOUBLE_EQ(b.value[0], c.period);
    }
}

TEST(TQ8B80xAdcFrtWdt, CounterEdits)
{
    struct Case {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        std::uint32_t ctrl;  // word 2 after the edit
        const char* shown;   // "Period (ms)" after the edit
    };
    // Selecting the external clock shows "Error" because its record holds no running clock in a
    // new session. With divisor 16 a watchdog tick is 0.5 us, and the old 62.5 ns request is
    // raised to two ticks, 0.001 ms. A typed negative period is not taken as a marked one: "-4"
    // would otherwise show 4.000, and "-1.5" would show 1.500.
    const Case cases[] = {
        {"FreeRunTimer", "Control reg.", "Match INT.", "Enable", 0x08, "1.000"},
        {"FreeRunTimer", "Control reg.", "Overflow INT.", "Enable", 0x04, "1.000"},
        {"FreeRunTimer", "Control reg.", "Counter mode", "Periodic", 0x02, "1.000"},
        {"FreeRunTimer", "Control reg.", "Clock source", "EXT.(PMUPCSR)", 0x80, "Error"},
        {"FreeRunTimer", "Control reg.", "Clock divisor", "128", 0x60, "1.000"},
        {"FreeRunTimer", "Period reg.", "Period (ms)", "2.5", 0, "2.500"},
        {"FreeRunTimer", "Period reg.", "Period (ms)", "0", 0, "1.000"},
        {"FreeRunTimer", "Period reg.", "Period (ms)", "-4", 0, "1.000"},
        {"FreeRunTimer", "Period reg.", "Period (ms)", "soon", 0, "1.000"},
        {"WDT", "Control reg.", "Enable INT.", "Yes", 0x80, "0.000"},
        {"WDT", "Control reg.", "Enable Reset", "Yes", 0x40, "0.000"},
        {"WDT", "Control reg.", "Enable Counter", "Yes", 0x20, "0.000"},
        {"WDT", "Control reg.", "Clock source", "EXT.(PMUPCSR)", 0x08, "Error"},
        {"WDT", "Control reg.", "Clock divisor", "16", 0x03, "0.001"},
        {"WDT", "Load reg.", "Period (ms)", "1.5", 0, "1.500"},
        {"WDT", "Load reg.", "Period (ms)", "-1.5", 0, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.item + " " + c.value);
        Session s;
        Clocks32MHz(*s.dev);
        ASSERT_TRUE(s.Configure(c.entry, {{c.group, c.item, c.value}}));
        // The whole control word is compared, so an edit that disturbs a neighbouring bit fails
        // too; the period rows expect it to stay 0.
        EXPECT_EQ(s.dev->Block(c.entry == std::string("WDT") ? "WDT" : "FRT", 0)->word[2], c.ctrl);
        const std::string periodGroup = c.entry == std::string("WDT") ? "Load reg." : "Period reg.";
        EXPECT_EQ(s.Value(periodGroup, "Period (ms)"), c.shown);
    }
    // An item is found only under its own group.
    RegImage frt{};
    // An edit that matches no item still returns true, so the return value does not tell whether
    // it was applied; only the untouched image below does. The temporary Session lives until the
    // end of the statement, long enough for the call.
    EXPECT_TRUE(kFrtTq8b80.change(*Session().dev, frt, PageEdit{"Load reg.", "Period (ms)", "7", 0}, 0));
    EXPECT_TRUE(kWdtTq8b80.change(*Session().dev, frt, PageEdit{"Period reg.", "Enable INT.", "Yes", 1}, 0));
    EXPECT_EQ(frt.value[shared_tq8b80::kPeriod], 0.0);
    EXPECT_EQ(frt.word[2], 0u);
}

// With PCLK at 0 every request is kept negated, shown "Error" and reported against "Clock";
// when PCLK comes back the kept magnitudes are fitted again.
TEST(TQ8B80xAdcFrtWdt, ClockLossIsMarkedAndRecovered)
{
    Session s;
    for (const char* entry : {"ADC", "FreeRunTimer", "WDT"})
        EnableEntry(*s.dev, entry);
    Clocks32MHz(*s.dev);
    ASSERT_TRUE(s.Configure("ADC", {{"Mode reg.", "Freq. (MHz)", "1"}}));
    ASSERT_TRUE(s.Configure("WDT", {{"Load reg.", "Period (ms)", "1.5"}}));
    // 1.5 ms at 32 MHz is 48000 ticks, so the count is 47999. It is kept to show that losing the
    // clock leaves the register alone.
    const std::uint32_t wdtCount = s.dev->Block("WDT", 0)->word[0];

    StopPclk(*s.dev);
    // Only the first row names std::tuple; it fixes the element type that the braced rows are
    // converted to.
    for (const auto& [entry, group, item] : {std::tuple{"ADC", "Mode reg.", "Freq. (MHz)"},
                                             {"FreeRunTimer", "Period reg.", "Period (ms)"},
                                             {"WDT", "Load reg.", "Period (ms)"}}) {
        ASSERT_TRUE(s.Select(entry));
        EXPECT_EQ(s.Value(group, item), "Error") << entry;
        EXPECT_EQ(s.Blame(entry), s.dev->FindPeri("Clock")) << entry;
    }
    EXPECT_EQ(KindMessages(s.Messages()), (std::vector<std::string>{"ADC : PCLK frequency is 0Hz, set SXOSCEN SXOSC/1 or MCLKSEL ROSC",
                                                                     "FreeRunTimer : PCLK frequency is 0Hz, set SXOSCEN SXOSC/1 or MCLKSEL ROSC",
                                                                     "WDT : PCLK frequency is 0Hz, set SXOSCEN SXOSC/1 or MCLKSEL ROSC"}));
    // The magnitudes are the ones fitted before the loss, 1 MHz, 1 ms and 1.5 ms. The sign alone
    // carries the mark, so no separate place is needed to remember the request.
    EXPECT_EQ(s.dev->Block("ADC", 0)->value[adc_tq8b80::kClock], -1e6);
    EXPECT_EQ(s.dev->Block("FRT", 0)->value[0], -1.0);
    EXPECT_EQ(s.dev->Block("WDT", 0)->value[0], -1.5);
    EXPECT_EQ(s.dev->Block("WDT", 0)->word[0], wdtCount);

    Clocks32MHz(*s.dev);
    // The fits have run again by now, but messages and blame belong to the check, which has to run
    // after them to see that the marks are gone.
    s.dev->RunChecks();
    EXPECT_EQ(s.Messages(), std::vector<std::string>{});
    // 32 MHz / 1 MHz = 32, stored less one: the same divider as before the loss, so the round trip
    // through the mark loses nothing.
    EXPECT_EQ(s.dev->Block("ADC", 0)->word[adc_tq8b80::kMode] & 0xFFu, 31u);
    EXPECT_EQ(s.dev->Block("ADC", 0)->value[adc_tq8b80::kClock], 1e6);
    EXPECT_EQ(s.dev->Block("FRT", 0)->word[0], 0x7CFFu);
    EXPECT_DOUBLE_EQ(s.dev->Block("WDT", 0)->value[0], 1.5);
    // -1 means that no entry is blamed.
    for (const char* entry : {"ADC", "FreeRunTimer", "WDT"})
        EXPECT_EQ(s.Blame(entry), -1) << entry;
}

// A PLL output below 0 or absurdly large, as a damaged project file may hold it, runs no clock:
// PCLK stops, and the free-run timer that needs it tells it, as at any stopped clock.
TEST(TQ8B80xAdcFrtWdt, AbsurdClockEntries)
{
    // 1e300 MHz is still finite in Hz (1e306), so a test for infinity alone would not stop it.
    for (const double mhz : {-48.0, 1e300}) {
        SCOPED_TRACE(mhz);
        Session s;
        EnableEntry(*s.dev, "FreeRunTimer");
        SetClock(*s.dev, tq8b80::kMclksel, 2);
        // Written straight into the block, since the page item refuses a value outside the PLL's
        // range. Nothing is recomputed by this; selecting the page below does it.
        CDev_Parent::SetFieldDouble(s.dev->ClockBlock(), tq8b80::kClockFields, tq8b80::kPllOutMHz, mhz);
        ASSERT_TRUE(s.Select("FreeRunTimer"));
        EXPECT_EQ(s.dev->pclkHz, 0.0);
        EXPECT_EQ(s.Value("Period reg.", "Period (ms)"), "Error");
        // KindMessages is used because the stopped clock also brings lines from the clock check
        // itself. MCLKSEL ROSC is the one setting offered, as neither value has a whole MHz of the
        // PLL's range next to it.
        EXPECT_EQ(KindMessages(s.Messages()), std::vector<std::string>{"FreeRunTimer : PCLK frequency is 0Hz, set MCLKSEL ROSC"});
        TempDir dir;
        // A stopped clock does not stop generation: the clock source file is still written, with a
        // plain 0 in place of the absurd value.
        ASSERT_TRUE(s.dev->GenerateCode(s.dev.get(), dir.path()));
        EXPECT_NE(ReadFileBytes(dir.path() + "/Source/Main/SystemClock.c").find("\tSystemCoreClock = 0.000000e6;\n"),
                  std::string::npos);
    }
}

// A disabled entry is not checked and keeps its blame, but its fit still runs.
TEST(TQ8B80xAdcFrtWdt, DisabledEntriesAreFittedNotChecked)
{
    Session s;
    // An arbitrary target other than -1, so that a check which cleared or replaced it would show.
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("WDT"))].errTarget = 4;
    StopPclk(*s.dev);
    // Set after the clock was stopped, hence the explicit recomputation: it must turn 2.0 into
    // -2.0 though the watchdog is disabled.
    s.dev->Block("WDT", 0)->value[0] = 2.0;
    s.dev->RecalcDerived();
    s.dev->RunChecks();
    EXPECT_EQ(KindMessages(s.Messages()), std::vector<std::string>{});
    EXPECT_EQ(s.Blame("WDT"), 4);
    EXPECT_EQ(s.dev->Block("WDT", 0)->value[0], -2.0);
    EXPECT_EQ(s.dev->Block("FRT", 0)->value[0], -1.0);
}

// "ADC enable" and "Enable Counter" are saved with their blocks but reach no generated line.
TEST(TQ8B80xAdcFrtWdt, PageOnlyBitsReachNoLine)
{
    std::string generated[2];
    // Two sessions that differ in nothing but these two bits, each with its own directory, so a
    // difference in the text could only come from them.
    for (int on = 0; on < 2; ++on) {
        Session s;
        TempDir dir;
        for (const char* entry : {"ADC", "WDT"})
            EnableEntry(*s.dev, entry);
        ASSERT_TRUE(s.Configure("ADC", {{"Mode reg.", "ADC enable", on ? "Yes" : "No"}}));
        ASSERT_TRUE(s.Configure("WDT", {{"Control reg.", "Enable Counter", on ? "Yes" : "No"}}));
        // Proves that the bit was really stored; without this the equal texts at the end could
        // merely mean that the edits had no effect.
        EXPECT_EQ(s.dev->Block("ADC", 0)->word[adc_tq8b80::kMode] >> 15 & 1u, static_cast<std::uint32_t>(on));
        EXPECT_EQ(s.dev->Block("WDT", 0)->word[2] >> 5 & 1u, static_cast<std::uint32_t>(on));
        generated[on] = GenerateKinds(*s.dev, dir).peri;
    }
    // Guards the comparison below against passing on two texts that both lack the ADC's code.
    EXPECT_NE(generated[0].find("init_ADC"), std::string::npos);
    EXPECT_EQ(generated[0], generated[1]);
}

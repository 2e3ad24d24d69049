// TZ watchdog and TZ70D4472 free-run timer: the fits of interval and period with their clocks and
// ties, the pages with their edits and refresh, the time checks and the generated lines that
// follow the settings.
#include <gtest/gtest.h>

#include <limits>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"
#include "frame/KindSteps.h"

using namespace tzkinds;

namespace {

// Generates the project's sources into the given directory and returns the whole text of Peri.c,
// so a test can search it for exact lines. A failed generation is recorded through EXPECT_TRUE but
// does not stop the helper, which still goes on to read the file.
std::string PeriText(CDev_Parent& dev, const TempDir& dir)
{
    EXPECT_TRUE(timingtest::GenerateInto(dev, dir));
    return ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
}

}  // namespace

// ---- Watchdog ------------------------------------------------------------------------------------

TEST(TzWdt, IntervalFittedToTheLoadRegister)
{
    // Each row gives the raw inputs of one fit and the two results it must leave: the register,
    // which holds the tick count minus one, and the interval those ticks really last. For 1000 ms
    // at 80 MHz / 256 the tick is 0.0032 ms, the count stops at 65536, the register reads 0xFFFF
    // and the interval becomes 65536 * 0.0032 = 209.7152 ms.
    struct Row {
        const char* what;
        double mclk;
        // Bits 0 to 2 index the divisor list 1, 4, 8 up to 256, and bit 3 picks the WDT clock item
        // instead of PCLK, so 1 | 8 means that item divided by 4.
        std::uint32_t ctrl;  // word 2: divisor index, source
        double interval;
        std::uint32_t load;
        double realised;
    };
    const Row rows[] = {
        {"80 MHz / 256: 100 ms is 31250 ticks", 80e6, 7, 100.0, 0x7A11, 100.0},
        {"1000 ms is held to 65536 ticks", 80e6, 7, 1000.0, 0xFFFF, 209.7152},
        {"a reset block's 0 becomes 2 ticks", 80e6, 7, 0.0, 1, 0.0064},
        {"tick 1 ms: a tie goes up", 256000, 7, 2.5, 2, 3.0},
        {"a negative interval is restored", 1000, 0, -40.0, 39, 40.0},
        {"the WDT item (LSI 400 kHz) / 4", 80e6, 1 | 8, 1.0, 99, 1.0},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = SampleTz(k4472);
        // The last row needs the WDT item's rate worked out here. mclkHz is set afterwards so that
        // the row's own value is the one Derive sees.
        dev->RecalcDerived();  // the clock items
        Tz(*dev).mclkHz = r.mclk;
        RegImage& b = BlockOf(*dev, "WDT");
        b.word[2] = r.ctrl;
        b.value[0] = r.interval;
        Derive(*dev, "WDT");
        EXPECT_EQ(b.word[0], r.load) << r.what;
        EXPECT_DOUBLE_EQ(b.value[0], r.realised) << r.what;
    }
}

// "EXT.(MCCR3)" with the WDT item at 0 Hz: the interval is kept negated, shown as "Error",
// reported and written as "Error"; "PCLK" again restores and fits it.
TEST(TzWdt, AStoppedWatchdogClock)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "WDT", 8e6);
    // MCLK / 256: tick 0.032 ms.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock divisor", "256"));
    // 100 ms / 0.032 ms = 3125 ticks, so the register holds 3124.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Load reg.", "Period (ms)", "100"));
    RegImage& b = BlockOf(*dev, "WDT");
    EXPECT_EQ(b.word[0], 3124u);
    Select(*dev, ctx.grid, "Clock");
    // The watchdog still runs from PCLK at this point, so its other source has no effect until the
    // switch below.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT clock (MCCR3)", "Clock input", "IOSC"));  // IOSC is off
    Select(*dev, ctx.grid, "WDT");
    // Saved to show that a fit with a 0 Hz clock leaves the register alone.
    const std::uint32_t load = b.word[0];
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "EXT.(MCCR3)"));
    // The sign carries the error while the magnitude keeps the setting, which is how PCLK can
    // bring back exactly 100 ms later.
    EXPECT_DOUBLE_EQ(b.value[0], -100.0);
    EXPECT_EQ(b.word[0], load);
    EXPECT_EQ(Value(ctx.grid, "Load reg.", "Period (ms)"), "Error");
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"WDT : Time setting is wrong"}));
    // The blame points at the Clock peripheral, where the source was stopped, and returns to -1
    // once the time is valid again.
    EXPECT_EQ(BlameOf(*dev, "WDT"), dev->FindPeri("Clock"));
    TempDir dir;
    EXPECT_NE(PeriText(*dev, dir).find("\t// Interval Error(ms)\n"), std::string::npos);

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK"));
    EXPECT_DOUBLE_EQ(b.value[0], 100.0);
    EXPECT_EQ(Value(ctx.grid, "Load reg.", "Period (ms)"), "100.000");
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    EXPECT_EQ(BlameOf(*dev, "WDT"), -1);

    // A zero interval with a zero clock does not come out positive: it is reported.
    b.value[0] = 0.0;
    // Sets the source bit straight in the control word, so RecalcDerived, not a page edit, has to
    // notice the stopped clock.
    b.word[2] |= 8;
    dev->RecalcDerived();
    // Negating 0.0 would give -0.0, which is not less than zero, so this holds only if a truly
    // negative value is stored.
    EXPECT_LT(b.value[0], 0.0);
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"WDT : Time setting is wrong"}));
}

// Takes the watchdog page from its first listing through edits of each item to the generated
// configuration. The edits build on each other, so the order of the blocks matters.
TEST(TzWdt, PageEditsAndRefresh)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k2072, "WDT", 8e6);
    EXPECT_EQ(PageLines(ctx.grid), (std::vector<std::string>{
                                       "Control reg.",
                                       "  Enable INT. = No",
                                       "  Enable Reset = No",
                                       "  Enable Counter = No",
                                       "  Clock source = PCLK",
                                       "  Clock divisor = 1",
                                       "Load reg.",
                                       "  Period (ms) = 0.000",
                                   }));
    EXPECT_EQ(ctx.grid.findItem("Load reg.", "Period (ms)")->description(), "Specifies MPWM period (ms)");
    EXPECT_EQ(ctx.grid.findItem("Control reg.", "Clock source")->description(), "Select Watch-dog timer clock source");
    EXPECT_EQ(ctx.grid.findItem("Control reg.", "Clock divisor")->options(),
              (std::vector<std::string>{"1", "4", "8", "16", "32", "64", "128", "256"}));

    struct Row {
        const char* item;
        const char* value;
        std::uint32_t ctrl;
    };
    // The rows are cumulative, each expecting the bits left by the ones before: 0x80, then 0x40,
    // 0x10, 0x08 and the divisor index 7 are added to reach 0xDF, and taking 0x40 away again gives
    // 0x9F.
    const Row rows[] = {
        {"Enable INT.", "Yes", 0x80},  {"Enable Reset", "Yes", 0xC0}, {"Enable Counter", "Yes", 0xD0},
        {"Clock source", "EXT.(MCCR3)", 0xD8}, {"Clock divisor", "256", 0xDF}, {"Enable Reset", "No", 0x9F},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", r.item, r.value));
        EXPECT_EQ(BlockOf(*dev, "WDT").word[2], r.ctrl) << r.item;
    }
    // The WDT item: RINGOSC 1 MHz / 256, tick 0.256 ms.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Load reg.", "Period (ms)", "10"));
    // 10 / 0.256 is 39.06 ticks, which rounds to 39, and the page is refreshed with 39 * 0.256 ms
    // instead of the typed 10.
    EXPECT_EQ(Value(ctx.grid, "Load reg.", "Period (ms)"), "9.984");  // 39 ticks
    // Zero, negative and non-numeric text is refused: Edit still returns true, but the stored
    // interval stays as it was.
    for (const char* text : {"0", "-3", "many"})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Load reg.", "Period (ms)", text));
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "WDT").value[0], 9.984);
    TempDir dir;
    // The prescaler field takes the index of the divisor, not the divisor itself, so 256 is
    // written as 7.
    EXPECT_NE(PeriText(*dev, dir).find("\twdt_config.wdtClkSel = 1;\n\twdt_config.wdtPrescaler = 7;\n"),
              std::string::npos);
}

// ---- Free-run timer --------------------------------------------------------------------------------

TEST(TzFrt, PeriodFittedToThePeriodRegister)
{
    // Bits of oscEnables that let each of the three clock sources run.
    constexpr int kLsi = 0x1, kSub = 0x4, kMain = 0x10;
    // As for the watchdog, the register holds ticks minus one and the period is rewritten to what
    // those ticks last. SubOSC at 32768 Hz turns 1 ms into 32.768 ticks, rounded to 33, so the
    // register is 32 and the period 33 / 32.768 ms. The tie differs: 2.5 ticks become 2 here but 3
    // in the watchdog.
    struct Row {
        const char* what;
        int oscillators;
        std::uint32_t source;
        double period;
        std::uint32_t reg;
        double realised;
    };
    const Row rows[] = {
        {"LSI: 1 ms is 25 ticks", kLsi, 0, 1.0, 24, 1.0},
        {"SubOSC: 32.768 ticks give 33", kSub, 2, 1.0, 32, 1.007080078125},
        {"SubOSC: 2.5 ticks, the tie goes down", kSub, 2, 0.0762939453125, 1, 0.06103515625},
        {"SubOSC: 5000 ms is held to 65536 ticks", kSub, 2, 5000.0, 0xFFFF, 2000.0},
        {"SubOSC: 0.01 ms becomes 2 ticks", kSub, 2, 0.01, 1, 0.06103515625},
        {"XIN/32 of 8 MHz: tick 0.004 ms", kMain, 1, 1.0, 249, 1.0},
        {"a period made negative is restored", kLsi, 0, -2.0, 49, 2.0},
    };
    for (const Row& r : rows) {
        auto dev = SampleTz(k4472);
        Tz(*dev).oscEnables = r.oscillators;
        Tz(*dev).xinHz = 8e6;
        RegImage& b = BlockOf(*dev, "FRT");
        // The source code starts at bit 4 of the mode word; the low bits stay zero here.
        b.word[0] = r.source << 4;
        b.value[2] = r.period;
        Derive(*dev, "FRT");
        EXPECT_EQ(b.word[2], r.reg) << r.what;
        EXPECT_DOUBLE_EQ(b.value[2], r.realised) << r.what;
    }
}

// Each source only while its oscillator runs; code 3 (from a project file) shows and writes LSI
// while it counts with 0 Hz.
TEST(TzFrt, ASourceNotInUse)
{
    struct Row {
        int oscillators;
        std::uint32_t source;
    };
    // The first three rows enable every oscillator but the one their source needs. The last
    // enables all three, so its error can come only from code 3 itself.
    const Row rows[] = {{0x4 | 0x10, 0}, {0x1 | 0x4, 1}, {0x1 | 0x10, 2}, {0x1 | 0x4 | 0x10, 3}};
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = SampleTz(k4472);
        Enable(*dev, "FreeRunTimer");
        Tz(*dev).oscEnables = r.oscillators;
        Tz(*dev).mclkSel = 4;
        RegImage& b = BlockOf(*dev, "FRT");
        b.word[0] = r.source << 4;
        // An arbitrary count that must survive, because without a clock there is nothing to fit it
        // to.
        b.word[2] = 0x1234;
        Select(*dev, ctx.grid, "FreeRunTimer");
        // The period of a new block is 1 ms, so the kept but negated value is -1.
        EXPECT_DOUBLE_EQ(b.value[2], -1.0) << r.source;
        EXPECT_EQ(b.word[2], 0x1234u) << r.source;
        EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Period (ms)"), "Error");
        EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"FreeRunTimer : Time setting is wrong"}));
        EXPECT_EQ(BlameOf(*dev, "FreeRunTimer"), dev->FindPeri("Clock"));
        if (r.source == 3) {
            EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Clock source"), "LSI(400KHz)");
            TempDir dir;
            const std::string peri = PeriText(*dev, dir);
            EXPECT_NE(peri.find("\t// Period : -1.000000ms, (LSI(400KHz))\n\tHAL_FRT_ClockSource(FRT, FRT_LSIOSC);\n"),
                      std::string::npos)
                << peri;
        }
    }
    // Another source that runs restores and fits the period.
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "FreeRunTimer");
    // Only SubOSC runs while the timer still selects LSI, so the period turns negative until the
    // source is changed.
    Tz(*dev).oscEnables = 0x4;
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "FRT").value[2], -1.0);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "Clock source", "SubOSC"));
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "FRT").value[2], 1.007080078125);
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    // A zero period with a zero clock leaves the count, is marked and reported.
    BlockOf(*dev, "FRT").value[2] = 0.0;
    BlockOf(*dev, "FRT").word[2] = 7;
    Tz(*dev).oscEnables = 0;
    dev->RecalcDerived();
    // Zero cannot carry the error in its sign, so a fixed mark is stored in its place.
    EXPECT_EQ(BlockOf(*dev, "FRT").value[2], kNoClockMark);
    EXPECT_EQ(BlockOf(*dev, "FRT").word[2], 7u);
    dev->RunChecks();
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"FreeRunTimer : Time setting is wrong"}));
}

// Takes the free-run timer page through its items with cumulative edits, then checks period
// rounding, refused text and a change sent under a foreign group name.
TEST(TzFrt, PageEditsAndRefresh)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "FreeRunTimer");
    EXPECT_EQ(PageLines(ctx.grid), (std::vector<std::string>{
                                       "Mode reg.",
                                       "  Clock source = LSI(400KHz)",
                                       "  Match clear = Enable",
                                       "  Overflow INT. = Disable",
                                       "  Match INT. = Disable",
                                       "  Period (ms) = 1.000",
                                   }));
    EXPECT_EQ(ctx.grid.findItem("Mode reg.", "Clock source")->description(), "Select Free run timer clock source");
    EXPECT_EQ(ctx.grid.findItem("Mode reg.", "Period (ms)")->description(), "Specifies Free run timer period (ms)");

    struct Row {
        const char* item;
        const char* value;
        std::uint32_t mode;
    };
    // Bit 2 is inverted against its label: "Disable" for match clear sets 0x4 and "Enable" clears
    // it. The source sits above in bit 4, so XIN/32 turns 0x7 into 0x17.
    const Row rows[] = {
        {"Match clear", "Disable", 0x4}, {"Overflow INT.", "Enable", 0x6}, {"Match INT.", "Enable", 0x7},
        {"Clock source", "XIN/32", 0x17}, {"Match clear", "Enable", 0x13}, {"Clock source", "LSI(400KHz)", 0x3},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", r.item, r.value));
        EXPECT_EQ(BlockOf(*dev, "FRT").word[0], r.mode) << r.item << " " << r.value;
    }
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Match clear"), "Enable");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "Period (ms)", "0.21"));
    // 0.21 / 0.04 is 5.25 ticks, which rounds to 5.
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Period (ms)"), "0.200");  // 5 ticks of 0.04 ms
    for (const char* text : {"0", "-1", "x"})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "Period (ms)", text));
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Period (ms)"), "0.200");
    // Items under another group change nothing.
    const Kind& kind = *Tz(*dev).SpecOf("FRT")->kind;
    // Called on the kind directly with a group that this page does not list. If the group were
    // ignored, disabling "Match INT." would clear bit 0 and leave 0x2 instead of 0x3.
    kind.change(Tz(*dev), BlockOf(*dev, "FRT"), {"Control reg.", "Match INT.", "Disable", 0}, 0);
    EXPECT_EQ(BlockOf(*dev, "FRT").word[0], 0x3u);
}

// The interrupt bits decide the NVIC lines, the run line's place and the handler.
TEST(TzFrt, GeneratedInterruptLines)
{
    struct Row {
        std::uint32_t mode;
        const char* tail;
        bool handler;
    };
    // Without an interrupt bit the run line directly follows the match clear line. With one, the
    // NVIC lines come in between, so the timer starts only after its interrupt is set up. The last
    // row stops at NVIC_SetPriority, as the second already covers the rest.
    const Row rows[] = {
        {0x0, "\tFRT->MR &= ~(FRT_MR_MCD_Msk);\t//Enable match clear\n\tHAL_FRT_Run(FRT, ENABLE);\n}\n\n", false},
        {0x1, "\t\n\tHAL_FRT_MatchInterrupt(FRT, ENABLE);\n\tNVIC_SetPriority(FRT_IRQn, ((0x01 << 1) | 0x01));\n"
              "\tNVIC_EnableIRQ(FRT_IRQn);\n\tHAL_FRT_Run(FRT, ENABLE);\n}\n\n",
         true},
        {0x2 | 0x4, "\tFRT->MR |= FRT_MR_MCD_Msk;\t//Disable match clear\n\t\n\tHAL_FRT_OverflowInterrupt(FRT, ENABLE);\n"
                    "\tNVIC_SetPriority",
         true},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(k4472);
        Enable(*dev, "FreeRunTimer");
        BlockOf(*dev, "FRT").word[0] = r.mode;
        const std::string peri = PeriText(*dev, dir);
        EXPECT_NE(peri.find(r.tail), std::string::npos) << peri;
        // Compares presence with the flag, so a handler that appears without an interrupt fails as
        // well as one that is absent.
        EXPECT_EQ(peri.find("void FRT_IRQHandler(void)\n") != std::string::npos, r.handler) << peri;
        const std::string header = ReadFileBytes(timingtest::Generated(dir, "Peri.h"));
        EXPECT_EQ(header.find("void FRT_IRQHandler(void);\n") != std::string::npos, r.handler) << header;
    }
}

// TZ families: Init_TIMER, Init_FRT, Init_WDT, Init_SPI, Init_ADC and Init_MPWM of new and
// configured projects, each the one enabled entry of its project, compared with golden files
// written by hand; the order of the Init calls.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"

using namespace tzkinds;

namespace {

// The caller adds the ending to `name`, ".c" or ".h", so one GoldenCase name leads to both of its
// files.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tz/" + name;
}

// Edits the selected page as the shell does; fails when the page lacks the item.
void EditItem(CDev_Parent& dev, PropertyGrid& grid, const char* group, const char* item, const char* value)
{
    // ASSERT_TRUE returns from this helper only. The calling loop goes on with the remaining
    // edits, so one refused edit can be followed by golden mismatches of the same row; the first
    // message, with its group and item, is the one to read.
    ASSERT_TRUE(Edit(dev, grid, group, item, value)) << group << " / " << item;
}

// One edit of a page, given by the texts the page shows. The group is needed because an item name
// can repeat on a page: the MPWM0 page has "Ext. PRTIN" under both "Protection reg." and "Over
// voltage reg.".
struct Item {
    const char* group;
    const char* item;
    const char* value;
};

// The rows of kCases fill this struct by position, so a new field belongs at the end with a
// default value, as `clock` has. A field put in between would shift the values of every row.
struct GoldenCase {
    const char* golden;  // <golden>.c and <golden>.h
    Sample sample;
    double mclk;  // from the crystal; 0: the new project's clock
    bool subOsc;  // TZ70D4472's sub oscillator on
    // The entry and its function are given separately because one does not follow from the other:
    // "SPI" generates Init_SPI0 on TZ73D2072 but Init_SPI on TZ70D4472, and "FreeRunTimer"
    // generates Init_FRT.
    const char* entry;
    const char* function;
    // Applied from first to last. The timer rows choose "Timer mode" before they edit items named
    // after a mode, such as "PWM duty (ms)" or "OneShot delay (ms)"; keep that order in new rows.
    std::vector<Item> edits;
    // Rows that set this leave mclk at 0. With a crystal clock, MclkFromXin would already have
    // recomputed the device before this function ran.
    void (*clock)(TzFamily& tz) = nullptr;  // further clock settings before the first recompute
};

// MPWM clocks of 10 MHz from the first recompute on: IOSC (20 MHz) / 2 on TZ73D6136, HSI
// (40 MHz) / 4 on TZ70D4472.
void Mpwm0At10MHz(TzFamily& tz)
{
    // Or-ed in, so the oscillators the sample already runs stay on. At 10 MHz the 20 kHz period of
    // the "set" row lasts 10,000,000 / 20,000 = 500 clocks: a duty of 50 % is 250 of them, while
    // 33.3 % is 166.5, not a whole number.
    tz.oscEnables |= 1 << 2;
    *tz.Item(kMpwm0Clock) = ClockItem{1, 2, 0.0};
}
// The TZ70D4472 counterpart uses the same clock item, kMpwm0Clock, although the page of that
// family is called "MPWM" without a number. A period of 10 kHz then lasts 1000 clocks, and a duty
// of 25 % is 250 of them.
void MpwmAt10MHz(TzFamily& tz)
{
    tz.oscEnables |= 1 << 6;
    *tz.Item(kMpwm0Clock) = ClockItem{2, 4, 0.0};
}

// Rows with an empty edit list pin down what untouched settings generate; the others change enough
// items to reach further register bits, interrupts and handlers. A changed default can therefore
// alter the golden files of edited rows too, since those rows leave many items alone.
const GoldenCase kCases[] = {
    {"Timer0_TZ73D6136_new", k6136, 0, false, "TIMER0", "Init_TIMER0", {}},
    {"Timer8_TZ73D6136_oneshot", k6136, 8e6, false, "TIMER8", "Init_TIMER8",
     {{"Control #1 reg.", "Timer mode", "One shot"},
      {"Control #1 reg.", "Clock source", "PCLK/16"},
      {"Control #1 reg.", "Initial output value", "High"},
      {"Control #1 reg.", "ADC trigger source", "Enable"},
      {"Prescaler reg.", "divisor(1~64)", "1"},
      {"General A reg.", "OneShot delay (ms)", "1.5"},
      {"General B reg.", "OneShot stop (ms)", "3"},
      {"Interrupt reg.", "Q. Err INT.", "Enable"},
      {"Interrupt reg.", "GRA match INT.", "Enable"}}},
    {"Timer8_TZ73D2072_capture", k2072, 0, false, "TIMER8", "Init_TIMER8",
     {{"Control #1 reg.", "Timer mode", "Capture"},
      {"Control #1 reg.", "Sync. Start", "Sync. counter start mode"},
      {"Control #1 reg.", "Output", "Negated"},
      {"Control #1 reg.", "Clock source", "T-EXT.0"},
      {"Control #1 reg.", "Clear capture at", "Falling edge"},
      {"Control #1 reg.", "ADC trigger source", "Enable"},
      {"Prescaler reg.", "divisor(1~64)", "2"},
      {"Interrupt reg.", "GRB match INT.", "Enable"},
      {"Interrupt reg.", "Overflow INT.", "Enable"}}},
    {"Timer0_TZ70D4472_pwm", k4472, 8e6, false, "TIMER0", "Init_TIMER0",
     {{"Control #1 reg.", "Timer mode", "PWM"},
      {"Prescaler reg.", "divisor(1~64)", "4"},
      {"General A reg.", "PWM duty (ms)", "0.25"},
      {"General B reg.", "PWM interval (ms)", "1"}}},
    {"Frt_new", k4472, 0, false, "FreeRunTimer", "Init_FRT", {}},
    {"Frt_set", k4472, 8e6, true, "FreeRunTimer", "Init_FRT",
     {{"Mode reg.", "Clock source", "SubOSC"},
      {"Mode reg.", "Match clear", "Disable"},
      {"Mode reg.", "Overflow INT.", "Enable"},
      {"Mode reg.", "Match INT.", "Enable"}}},
    {"Wdt_TZ73D6136_new", k6136, 0, false, "WDT", "Init_WDT", {}},
    {"Wdt_TZ73D2072_irq", k2072, 0, false, "WDT", "Init_WDT",
     {{"Control reg.", "Enable INT.", "Yes"},
      {"Control reg.", "Enable Reset", "Yes"},
      {"Control reg.", "Enable Counter", "Yes"},
      {"Control reg.", "Clock source", "EXT.(MCCR3)"},
      {"Control reg.", "Clock divisor", "16"},
      {"Load reg.", "Period (ms)", "100"}}},
    {"Wdt_TZ70D4472_irq", k4472, 0, false, "WDT", "Init_WDT",
     {{"Control reg.", "Enable INT.", "Yes"},
      {"Control reg.", "Clock divisor", "4"},
      {"Load reg.", "Period (ms)", "1000"}}},
    {"Spi0_TZ73D6136_dma", k6136, 0, false, "SPI0", "Init_SPI0",
     {{"Control reg.", "Tx/Rx bit count", "16"},
      {"Control reg.", "Clock polarity", "Low"},
      {"Control reg.", "Master/Slave", "Master"},
      {"Control reg.", "DMA Tx INT.", "Enable"},
      {"Baudrate, Enable", "Baudrate", "100000"},
      {"Baudrate, Enable", "Enable SPI", "Yes"},
      {"Delay reg.", "Start length", "ff"},
      {"Delay reg.", "Burst length", "0x10"}}},
    {"Spi0_TZ73D2072_new", k2072, 0, false, "SPI", "Init_SPI0", {}},
    {"Spi_TZ70D4472_irq", k4472, 8e6, false, "SPI", "Init_SPI",
     {{"Control reg.", "Tx/Rx bit count", "9"},
      {"Control reg.", "Sampling edge", "Even"},
      {"Control reg.", "Transmit 1st", "MSB"},
      {"Control reg.", "Master/Slave", "Master"},
      {"Control reg.", "Receive INT.", "Enable"},
      {"Control reg.", "SS edge change INT.", "Enable"},
      {"Baudrate, Enable", "Baudrate", "1000000"},
      {"Baudrate, Enable", "Enable SPI", "Yes"}}},
    {"Mpwm0_TZ73D6136_new", k6136, 0, false, "MPWM0", "Init_MPWM0",
     {}, Mpwm0At10MHz},
    {"Mpwm0_TZ73D6136_set", k6136, 0, false, "MPWM0", "Init_MPWM0",
     {{"Mode reg.", "PWM mode", "Motor"},
      {"Mode reg.", "Motor CH. mode", "1CH. asymmetirc"},
      {"Mode reg.", "Duty update", "Bottom & Period match"},
      {"Mode reg.", "PWM count", "Up/Down"},
      {"Port mode reg.", "Hi/Low CH.", "PWM/Hi-Z"},
      {"Port mode reg.", "UL polarity", "Invert"},
      {"Period, Duty", "Freq. (kHz)", "20"},
      {"Period, Duty", "Duty UH(%)", "50"},
      {"Period, Duty", "Duty VL(%)", "33.3"},
      {"Period, Duty", "Duty WH(%)", "100"},
      {"Control reg.", "PWM enable", "Yes"},
      {"Control reg.", "IRQ interval", "4"},
      {"Interrupt reg.", "Period interrupt", "Enable"},
      {"Dead time reg.", "Dead time", "Enable"},
      {"Dead time reg.", "Timer", "FF"},
      {"Protection reg.", "Ext. PRTIN", "Enable"},
      {"Protection reg.", "Protection mode", "All control"},
      {"Over voltage reg.", "Ext. PRTIN", "Enable"},
      {"Over voltage reg.", "Debounce", "2"},
      {"Trigger control reg.", "Trigger enable", "X @both"},
      {"ADC Trigger #1 reg.", "ADC trigger", "Up count match"},
      {"ADC Trigger #1 reg.", "Trigger time (ms)", "0.01"}}, Mpwm0At10MHz},
    {"Mpwm_TZ70D4472", k4472, 0, false, "MPWM", "Init_MPWM",
     {{"Mode reg.", "Update @Period match", "Yes"},
      {"Mode reg.", "Motor CH. mode", "1CH. symmetric"},
      {"Output Level reg.", "UH Level", "Invert"},
      {"Force output reg.", "WL -> High", "Yes"},
      {"Period, Duty", "Freq. (kHz)", "10"},
      {"Period, Duty", "Duty UL(%)", "25"},
      {"Control reg.", "PWM enable", "Yes"},
      {"Interrupt reg.", "UL/ATR1 interrupt", "Enable"},
      {"Dead time reg.", "Protect short", "Disable"},
      {"Dead time reg.", "Clock in", "PWM clk / 16"},
      {"Dead time reg.", "Timer", "20"},
      {"PRTIN protection", "Protection", "Enable"},
      {"PRTIN protection", "Interrupt", "Enable"},
      {"PRTIN protection", "U-H protection", "Enable"},
      {"OVIN protection", "Interrupt", "Enable"},
      {"ADC Trigger #2 reg.", "Trigger update", "Trigger reg. update"},
      {"ADC Trigger #2 reg.", "ADC trigger", "Down count match"},
      {"ADC Trigger #2 reg.", "Trigger time (ms)", "0.05"}}, MpwmAt10MHz},
    // A new project's MPWM clock: the ROSC (1 MHz) undivided.
    {"Mpwm0_TZ73D2072_prot", k2072, 0, false, "MPWM", "Init_MPWM0",
     {{"PRTIN0 protection", "Interrupt", "Enable"}, {"OVIN0 protection", "Interrupt", "Enable"}}},
    {"Adc0_TZ73D6136_new", k6136, 0, false, "ADC0", "Init_ADC0",
     {}},
    {"Adc0_TZ73D6136_burst", k6136, 0, false, "ADC0", "Init_ADC0",
     {{"Mode reg.", "ADC mode", "Burst"},
      {"Mode reg.", "Burst count", "4"},
      {"Mode reg.", "Burst wait", "Enable"},
      {"Mode reg.", "Burst wait count", "16"},
      {"Mode reg.", "DMA enable", "Yes"},
      {"Control reg.1", "Clock source", "EXT.(MCCR6)"},
      {"Control reg.1", "Clock divisor", "5"},
      {"Control reg.1", "Sampling", "7"},
      {"Burst CH. reg.", "BSR1CH CH#", "1"},
      {"Burst CH. reg.", "BSR2CH CH#", "2"},
      {"Burst CH. reg.", "BSR3CH CH#", "3"},
      {"INT. enable reg.", "Single conv. INT.", "Enable"},
      {"INT. enable reg.", "Burst conv. INT.", "Enable"}}},
    {"Adc1_TZ73D2072_seq", k2072, 0, false, "ADC1", "Init_ADC1",
     {{"Mode reg.", "ADC mode", "Burst"},
      {"Mode reg.", "Burst count", "3"},
      {"Mode reg.", "Sampling count", "a"},
      {"Mode reg.", "Trigger source", "Timer"},
      {"Clock control reg.", "Clock divisor", "6"},
      {"Trigger selection reg.", "Burst/1st sequence", "Timer1, MP0ATR2"},
      {"Trigger selection reg.", "2nd sequence", "Bottom"},
      {"Trigger selection reg.", "3rd sequence", "Period"},
      {"INT. enable reg.", "Sequence conv. INT.", "Enable"},
      {"INT. enable reg.", "DMA done INT.", "Enable"}}},
    {"Adc_TZ70D4472", k4472, 0, false, "ADC", "Init_ADC",
     {{"Mode reg.", "Sampling count", "3"},
      {"Clock control reg.", "Clock source", "EXT.(MCCR7)"},
      {"INT. enable reg.", "Single conv. INT.", "Enable"}}},
};

}  // namespace

// Each row goes the whole way from page edits to generated text: set the clocks, select the page,
// edit it, enable the entry, generate the project, then cut out the part of one function and
// compare it with its golden files.
TEST(TzKindsGenerate, InitFunctionsMatchTheGoldenFiles)
{
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.golden);
        // The context, directory and device are new for each row, so no setting or generated file
        // carries over. The device is declared last and so destroyed first, while the grid that
        // showed its page still exists.
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        // A failed ASSERT here ends the whole test and skips the later rows, unlike the EXPECT
        // comparisons at the end of the loop.
        ASSERT_NE(dev, nullptr);
        // This must come before the other clock settings: MclkFromXin assigns oscEnables afresh
        // instead of adding to it. Frt_set uses both a crystal clock and the sub oscillator, and
        // would lose the latter's bit if the two steps were swapped.
        if (c.mclk > 0)
            MclkFromXin(*dev, c.mclk);
        if (c.subOsc)
            Tz(*dev).oscEnables |= 0x4;
        // Most rows have no such function, and calling a null pointer would be undefined, hence
        // the test. It runs ahead of Select so that the page is built with these clocks in place.
        if (c.clock)
            c.clock(Tz(*dev));
        // The edits look their items up in ctx.grid, so the page has to be there first.
        Select(*dev, ctx.grid, c.entry);
        for (const Item& e : c.edits)
            EditItem(*dev, ctx.grid, e.group, e.item, e.value);
        // The entry is enabled only after its edits; without this step its Init call would be
        // missing from the generated project.
        Enable(*dev, c.entry);
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        // The cut-out parts get their own names, which keeps the generated Peri.c and Peri.h
        // intact beside them for a look at the full text.
        const std::string peri = dir / "peri_part.c", header = dir / "peri_part.h";
        WriteFileBytes(peri, timingtest::PeriFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.c")), c.function));
        WriteFileBytes(header, timingtest::HeaderFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.h")), c.function));
        // These are EXPECTs, so a difference in the source part still lets the header and the Init
        // calls be checked, and the next rows run.
        EXPECT_TRUE(FileMatchesGolden(peri, Golden(std::string(c.golden) + ".c")));
        EXPECT_TRUE(FileMatchesGolden(header, Golden(std::string(c.golden) + ".h")));
        // The comparison is exact up to the closing brace, for example "\tInit_WDT();\n}\n\n", so
        // a call from any second entry would fail the row as well.
        EXPECT_EQ(timingtest::InitCalls(dir), "\t" + std::string(c.function) + "();\n}\n\n");
    }
}

// Init calls in the family's order: the watchdog, (the free-run timer,) the ADCs, the timers in
// instance order with their timer numbers, the motor PWMs, the UARTs, then the SPI.
TEST(TzKindsGenerate, InitCallsInTheFamilysOrder)
{
    // `entries` is the order of enabling and `calls` the expected text through the closing brace,
    // so a missing, extra or misplaced call shows up.
    struct Case {
        Sample sample;
        std::vector<const char*> entries;
        const char* calls;
    };
    // The entries are listed out of order on purpose, so that the result cannot come from the
    // order of enabling. In the first row SPI1 is enabled first and WDT last, yet Init_WDT leads
    // and Init_SPI1 closes.
    const Case cases[] = {
        {k6136, {"SPI1", "TIMER9", "SPI0", "TIMER1", "WDT"},
         "\tInit_WDT();\n\tInit_TIMER1();\n\tInit_TIMER9();\n\tInit_SPI0();\n\tInit_SPI1();\n}\n\n"},
        {k4472, {"SPI", "TIMER3", "FreeRunTimer", "WDT"},
         "\tInit_WDT();\n\tInit_FRT();\n\tInit_TIMER3();\n\tInit_SPI();\n}\n\n"},
        {k6136, {"MPWM1", "UART0", "ADC2", "MPWM0", "TIMER0", "ADC0", "WDT"},
         "\tInit_WDT();\n\tInit_ADC0();\n\tInit_ADC2();\n\tInit_TIMER0();\n\tInit_MPWM0();\n\tInit_MPWM1();\n"
         "\tInit_UART0();\n}\n\n"},
        {k4472, {"MPWM", "ADC", "FreeRunTimer", "TIMER1"},
         "\tInit_FRT();\n\tInit_ADC();\n\tInit_TIMER1();\n\tInit_MPWM();\n}\n\n"},
    };
    for (const Case& c : cases) {
        // Two rows share each family, so the trace alone does not tell which one failed; the
        // expected text in the message does.
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        // No page is selected or edited here: which entries are enabled is all that differs
        // between the rows of one family.
        for (const char* entry : c.entries)
            Enable(*dev, entry);
        // Stops the test when generation fails, since InitCalls would otherwise look for files
        // that may not have been written.
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        EXPECT_EQ(timingtest::InitCalls(dir), c.calls);
    }
}

// TZ families: Init_TIMER, Init_FRT, Init_WDT and Init_SPI of new and configured projects, each
// the one enabled entry of its project, compared with golden files written by hand; the order
// of the Init calls.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"

using namespace tzkinds;

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tz/" + name;
}

// Edits the selected page as the shell does; fails when the page lacks the item.
void EditItem(CDev_Parent& dev, PropertyGrid& grid, const char* group, const char* item, const char* value)
{
    ASSERT_TRUE(Edit(dev, grid, group, item, value)) << group << " / " << item;
}

struct Item {
    const char* group;
    const char* item;
    const char* value;
};

struct GoldenCase {
    const char* golden;  // <golden>.c and <golden>.h
    Sample sample;
    double mclk;  // from the crystal; 0: the new project's clock
    bool subOsc;  // TZ70D4472's sub oscillator on
    const char* entry;
    const char* function;
    std::vector<Item> edits;
};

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
      {"Delay reg.", "Start length", "1ff"},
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
};

}  // namespace

TEST(TzKindsGenerate, InitFunctionsMatchTheGoldenFiles)
{
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.golden);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        ASSERT_NE(dev, nullptr);
        if (c.mclk > 0)
            MclkFromXin(*dev, c.mclk);
        if (c.subOsc)
            Tz(*dev).oscEnables |= 0x4;
        Select(*dev, ctx.grid, c.entry);
        for (const Item& e : c.edits)
            EditItem(*dev, ctx.grid, e.group, e.item, e.value);
        Enable(*dev, c.entry);
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        const std::string peri = dir / "peri_part.c", header = dir / "peri_part.h";
        WriteFileBytes(peri, timingtest::PeriFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.c")), c.function));
        WriteFileBytes(header, timingtest::HeaderFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.h")), c.function));
        EXPECT_TRUE(FileMatchesGolden(peri, Golden(std::string(c.golden) + ".c")));
        EXPECT_TRUE(FileMatchesGolden(header, Golden(std::string(c.golden) + ".h")));
        EXPECT_EQ(timingtest::InitCalls(dir), "\t" + std::string(c.function) + "();\n}\n\n");
    }
}

// Init calls in the family's order: the watchdog, (the free-run timer,) the timers in instance
// order with their timer numbers, then the SPI.
TEST(TzKindsGenerate, InitCallsInTheFamilysOrder)
{
    struct Case {
        Sample sample;
        std::vector<const char*> entries;
        const char* calls;
    };
    const Case cases[] = {
        {k6136, {"SPI1", "TIMER9", "SPI0", "TIMER1", "WDT"},
         "\tInit_WDT();\n\tInit_TIMER1();\n\tInit_TIMER9();\n\tInit_SPI0();\n\tInit_SPI1();\n}\n\n"},
        {k4472, {"SPI", "TIMER3", "FreeRunTimer", "WDT"},
         "\tInit_WDT();\n\tInit_FRT();\n\tInit_TIMER3();\n\tInit_SPI();\n}\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        for (const char* entry : c.entries)
            Enable(*dev, entry);
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        EXPECT_EQ(timingtest::InitCalls(dir), c.calls);
    }
}

// TQ6B50x family: peripheral list, defaults, project data file, page dispatch, pin
// capabilities and the frame of its checks.
#include <gtest/gtest.h>

#include <cstring>

#include "Tq6b50Fixture.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

// The order is part of the expectation, because blames and the selected page refer to entries by
// their position in the device's list.
const std::vector<std::string> kFullList = {
    "Clock",   "GPIO-A",  "GPIO-B",  "GPIO-C",      "GPIO-D",  "GPIO-E",  "GPIO-F",  "ADC",
    "I2C0",    "I2C1",    "I2C2",    "TIMER10",     "TIMER11", "TIMER12", "TIMER13", "TIMER14",
    "TIMER15", "TIMER16", "TIMER20", "TIMER21",     "TIMER30_PWM", "UART0", "UART1", "USART10",
    "USART11", "USART12", "USART13", "WakeupTimer", "WatchTimer",  "WDT",   "OPTION",
};

}  // namespace

TEST(Tq6b50Family, PeripheralListOfAFullAndASmallPackage)
{
    HeadlessContext ctx;
    auto full = Device("TQ6B502");
    auto small = Device("TQ6B501");
    ASSERT_TRUE(full && small);
    EXPECT_EQ(EntryNames(*full), kFullList);
    std::vector<std::string> withoutE = kFullList;
    // Position 5 is GPIO-E, the one entry the small package lacks. The entries after it move up by
    // one, so a position found on one device must not be used on another.
    withoutE.erase(withoutE.begin() + 5);
    EXPECT_EQ(EntryNames(*small), withoutE);

    // Searching with rfind from position 0 is a prefix test: the clock and the ports start
    // enabled, the other entries start off.
    for (const peri_pin_struct& p : full->peris)
        EXPECT_EQ(p.enabled, p.name == "Clock" || p.name.rfind("GPIO", 0) == 0) << p.name;
    const peri_pin_struct& pwm = full->peris[static_cast<std::size_t>(full->FindPeri("TIMER30_PWM"))];
    EXPECT_EQ(pwm.pins, (std::vector<std::string>{"PWM30AA", "PWM30AB", "PWM30BA", "PWM30BB", "PWM30CA", "PWM30CB",
                                                  "T30CAP", "EC30", "BLNK"}));
    // "AN#" stands for the AN names the package carries.
    const peri_pin_struct& adc = full->peris[static_cast<std::size_t>(full->FindPeri("ADC"))];
    EXPECT_EQ(adc.pins.front(), "AN0");
    EXPECT_EQ(adc.pins.back(), "AVREF");
}

TEST(Tq6b50Family, DefaultsOfEveryBlock)
{
    HeadlessContext ctx;
    CDev_TQ6B50x dev;
    const RegImage& clock = dev.ClockBlock();
    EXPECT_EQ(CDev_Parent::GetFieldValue(clock, kClockFieldsTq6b50, kMclksel), 0u);
    EXPECT_EQ(clock.value[6], 8.0);
    // All zero also means MCLKSEL at HIRC and HCLKDIV at MCLK/16, so a new device has a source
    // selected but not running, and enabling HIRC alone gives an HCLK of 2.5 MHz.
    for (int w = 0; w < kRegWords; ++w)
        EXPECT_EQ(clock.word[w], 0u) << "clock word " << w;  // every oscillator disabled

    struct WordDefault {
        const char* block;
        int instance;
        int word;
        std::uint32_t value;
    };
    // Instances count from 0 within a block name: USART 3 is USART13 and TIMER1 6 is TIMER16.
    const WordDefault words[] = {
        {"I2C", 0, 2, 32},   {"I2C", 2, 3, 64},       {"I2C", 1, 8, 100}, {"UART", 1, 10, 9600},
        {"UART", 0, 4, 3},   {"USART", 3, 0, 0x600},  {"TIMER1", 6, 4, 0}, {"WDT", 0, 6, 0},
    };
    for (const WordDefault& d : words)
        EXPECT_EQ(dev.Block(d.block, d.instance)->word[d.word], d.value) << d.block << d.instance << " word " << d.word;
    // USART keeps its 9600 as a floating-point value, unlike UART, which has it as a whole number
    // in word 10.
    EXPECT_EQ(dev.Block("USART", 2)->value[3], 9600.0);
    // This is 0.15 rounded to single precision and widened again. The byte comparison insists on
    // exactly that value; 0.15 in double precision would fail.
    const double wakeup = 0.15000000596046448;
    EXPECT_EQ(std::memcmp(&dev.Block("WakeupTimer", 0)->value[1], &wakeup, sizeof wakeup), 0);

    // The constructor's clocks stand until the first computation, which finds every
    // oscillator off.
    EXPECT_EQ(dev.MclkHz(), 40000000.0);
    EXPECT_EQ(dev.current.hirc, 40000000.0);
    dev.RecalcDerived();
    EXPECT_EQ(dev.MclkHz(), 0.0);
    EXPECT_EQ(dev.PclkHz(), 0.0);
}

TEST(Tq6b50Family, SaveWritesEveryBlockLineInFileOrder)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Device();
    FamilyContext context{0, nullptr, dir / "p.vda"};
    dev->SetContext(&context);
    ASSERT_TRUE(dev->SaveDeviceSettings());
    std::vector<std::string> keys;
    // Block lines start with a three-character key and a space: B01 is I2C1 and G02 is USART12.
    // The length is tested first so that line[3] exists, and lines starting with an asterisk are
    // left out.
    for (const std::string& line : FileLines(context.projectFile))
        if (line.size() > 3 && line[3] == ' ' && line[0] != '*')
            keys.push_back(line.substr(0, 3));
    EXPECT_EQ(keys, (std::vector<std::string>{"c00", "A00", "B00", "B01", "B02", "C00", "C01", "C02", "C03", "C04",
                                              "C05", "C06", "D00", "D01", "E00", "F00", "F01", "G00", "G01", "G02",
                                              "G03", "H00", "I00", "J00", "+00"}));
}

TEST(Tq6b50Family, LoadReadsEveryLineAndKeepsBlocksWithoutOne)
{
    HeadlessContext ctx;
    TempDir dir;
    FamilyContext context{0, nullptr, dir / "p.vda"};
    auto saved = Device();
    saved->SetContext(&context);
    // Each instance gets its own number, 10 to 13, so a line read into the wrong block shows up.
    for (int n = 0; n < 4; ++n)
        saved->Block("USART", n)->word[5] = 10u + static_cast<std::uint32_t>(n);
    saved->Block("I2C", 1)->word[8] = 400;
    // The file must also carry a floating-point value, an entry's enabled state and a pin's
    // interrupt mode, so one of each is changed from here on.
    saved->Block("TIMER30", 0)->value[9] = 0.01;
    Enable(*saved, "WDT");
    saved->Pin(20)->irqMode = 5;
    ASSERT_TRUE(saved->SaveDeviceSettings());

    // Without the USART12 line, and with the I2C1 line cut short.
    std::string kept;
    for (std::string line : FileLines(context.projectFile)) {
        if (line.rfind("G02 ", 0) == 0)
            continue;
        // The key survives the cut at 40 characters, so the line can still be matched to I2C1 but
        // its data ends early.
        if (line.rfind("B01 ", 0) == 0)
            line.resize(40);
        kept += line + "\n";
    }
    WriteFileBytes(context.projectFile, kept);

    auto loaded = Device();
    loaded->SetContext(&context);
    // A lost line and a damaged one do not make the load fail; they just leave their blocks at the
    // defaults.
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_EQ(loaded->Block("USART", 0)->word[5], 10u);
    // USART13 gets its 13 although the line before it is gone, so lines are matched by key and not
    // by position.
    EXPECT_EQ(loaded->Block("USART", 3)->word[5], 13u);
    EXPECT_EQ(loaded->Block("USART", 2)->word[5], 0u);  // no line: the defaults stay
    EXPECT_EQ(loaded->Block("USART", 2)->word[0], 0x600u);
    EXPECT_EQ(loaded->Block("I2C", 1)->word[8], 100u);  // damaged line: nothing read
    EXPECT_EQ(loaded->Block("TIMER30", 0)->value[9], 0.01);
    EXPECT_EQ(loaded->Block("WakeupTimer", 0)->value[1], 0.15000000596046448);
    EXPECT_NE(loaded->EnabledEntry("WDT"), -1);
    EXPECT_EQ(loaded->Pin(20)->irqMode, 5);

    // A file that does not exist, in contrast, makes the load return false.
    FamilyContext missing{0, nullptr, dir / "none.vda"};
    loaded->SetContext(&missing);
    EXPECT_FALSE(loaded->LoadDeviceSettings());
}

TEST(Tq6b50Family, EachEntryReachesItsPage)
{
    HeadlessContext ctx;
    auto dev = Device();
    // Each list is the complete set of groups in page order. The lower-case timer16 and usart13
    // show that FindPeri ignores case; the loop then passes the entry's own spelling to Select.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"Clock", {"External Oscillator", "Clock out", "Clock Monitoring", "WT & LCDD"}},
        {"GPIO-D", {"#44  : PD0/SCL0/SEG12", "#45  : PD1/SDA0/SEG11", "#46  : PD2/TXD11/MOSI11/SEG10",
                    "#47  : PD3/RXD11/MISO11/SEG9", "#48  : PD4/SCK11/SEG8", "#49  : PD5/SS11/SEG7",
                    "#50  : PD6/EC11/SEG6", "#51  : PD7/EC10/SEG5"}},
        {"ADC", {"Control reg.", "Prescaler reg."}},
        {"I2C2", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"timer16", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"TIMER21", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"TIMER30_PWM", {"Control reg.", "Period/Duty reg.", "Prescaler reg.", "Output control reg.",
                         "Output delay reg.", "Interrupt reg.", "Trigger control reg.", "Trigger Generator reg."}},
        {"WakeupTimer", {"Control reg.", "Data reg."}},
        {"WatchTimer", {"Clock", "Control reg.", "Data reg."}},
        {"WDT", {"Control reg.", "Data reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "UART Echo example"}},
        {"UART0", {"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time"}},
        {"usart13", {"Control #1 reg.", "Control #2 reg.", "Baudrate reg."}},
    };
    for (const auto& [entry, groups] : pages) {
        Select(*dev, ctx.grid, dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].name);
        EXPECT_EQ(TopLevelNames(ctx.grid), groups) << entry;
    }

    // This is one position past the last entry. No page belongs to it, so the grid, still filled
    // with the USART13 page, must end up empty while the call returns true.
    g_nSelPeri = static_cast<int>(dev->peris.size());
    EXPECT_TRUE(dev->BuildPeriGrid(&ctx.grid));
    EXPECT_EQ(ctx.grid.topLevelCount(), 0);
}

TEST(Tq6b50Family, PortPageEditsThePinAndRefreshesFromIt)
{
    HeadlessContext ctx;
    auto dev = Device();
    Select(*dev, ctx.grid, "GPIO-D");
    const std::string group = "#45  : PD1/SDA0/SEG11";
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "PullUp/Down", "PullUp"));
    // The mask singles out two bits, of which PullUp sets 0x08. It keeps the 4 that marks an input
    // out of the comparison.
    EXPECT_EQ(dev->Pin(45)->attr & 0x18, 0x08);
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "Function", "SDA0"));
    EXPECT_EQ(dev->GetPinSelFunc(45), "SDA0");
    dev->SelectPinFunc(45, "PD1");  // as the package view would
    dev->RefreshPeriGrid(&ctx.grid);
    EXPECT_EQ(Value(ctx.grid, group, "Function"), "PD1");
    // The interrupt items are offered on the external-interrupt pins only.
    Select(*dev, ctx.grid, "GPIO-B");
    // Finding Comment proves that the group name is right, so the missing Interrupt item below is
    // due to the pin and not to a misspelt group.
    EXPECT_NE(ctx.grid.findItem("#21  : PB6/TXD1/SEG35", "Comment"), nullptr);
    EXPECT_EQ(ctx.grid.findItem("#21  : PB6/TXD1/SEG35", "Interrupt"), nullptr);
    EXPECT_NE(ctx.grid.findItem("#22  : PB7/RXD1/SEG34", "Interrupt Vector"), nullptr);
}

TEST(Tq6b50Family, PinCapabilities)
{
    HeadlessContext ctx;
    auto dev = Device();
    struct Row {
        const char* pin;
        int caps;
    };
    // The rows sit at the borders of the ranges, such as PB5, PB6, PB7 and PB11, PB12, where a
    // shifted limit would show. 0x7F is 0x3F plus 0x40, the bit that separates PB7, which has
    // interrupt items on its page, from PB6, which has none.
    const Row rows[] = {
        {"PA0", 0x3F}, {"PB0", 0x7F}, {"PB5", 0x7F},  {"PB6", 0x3F}, {"PB7", 0x7F}, {"PB11", 0x7F}, {"PB12", 0x3F},
        {"PC3", 0x7F}, {"PC4", 0x3F}, {"PD0", 0x3F},  {"PE3", 0x7F}, {"PE4", 0x3F}, {"PF11", 0x3F},
    };
    for (const Row& r : rows) {
        const pinStruct* p = dev->Pin(dev->FindPinByFunc(r.pin, 0));
        ASSERT_NE(p, nullptr) << r.pin;
        EXPECT_EQ(p->caps, r.caps) << r.pin;
        EXPECT_EQ(p->attr, 4) << r.pin;  // every port pin starts as an input
    }
    // Pin 1 is a supply pin and no port pin, so it has neither capabilities nor the input setting.
    const pinStruct* vdd = dev->Pin(1);
    EXPECT_EQ(vdd->caps, 0);
    EXPECT_EQ(vdd->attr, 0);
}

TEST(Tq6b50Family, ChecksRunInOrderAndSkipDisabledEntries)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "ADC");
    Enable(*dev, "TIMER12");
    Enable(*dev, "WDT");
    dev->Block("TIMER1", 2)->word[4] = 1;
    dev->Block("TIMER1", 2)->value[1] = 1.0;
    dev->Block("WDT", 0)->word[6] = 1;  // on PCLK
    dev->Block("WDT", 0)->value[2] = 10.0;
    dev->RecalcDerived();  // no clock: the times are kept negated
    // The count is taken beforehand so that the test can demand a single refresh for the whole run
    // and not one per check.
    const int refreshes = ctx.periList.refreshes;
    dev->RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "ADC : PCLK frequency is 0Hz, set HIRCEN Enable",
                                                       "TIMER12 : PCLK frequency is 0Hz, set HIRCEN Enable",
                                                       "WDT : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    const int clock = dev->FindPeri("Clock");
    // Without a clock, the timer and the watchdog point at the Clock entry, whereas ADC blames
    // itself although its message also asks for HIRCEN.
    EXPECT_EQ(Blame(*dev, "Clock"), clock);
    EXPECT_EQ(Blame(*dev, "ADC"), dev->FindPeri("ADC"));
    EXPECT_EQ(Blame(*dev, "TIMER12"), clock);
    EXPECT_EQ(Blame(*dev, "WDT"), clock);
    EXPECT_EQ(ctx.periList.refreshes, refreshes + 1);

    // A disabled entry is not checked: its blame stays as the last check left it.
    dev->TogglePeri(dev->FindPeri("WDT"));
    RunOnHirc(*dev);
    dev->RunChecks();
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    // The old blame remains although its cause is gone, so it says something about the present
    // state only while the entry is enabled. TIMER12 and Clock, checked again, are back at -1.
    EXPECT_EQ(Blame(*dev, "WDT"), clock);
    EXPECT_EQ(Blame(*dev, "TIMER12"), -1);
    EXPECT_EQ(Blame(*dev, "Clock"), -1);
}

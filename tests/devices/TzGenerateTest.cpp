// TZ families: the generated files of a new project and of a configured clock, compared with
// golden files written by hand, and the SystemClock_Config lines case by case.
#include <gtest/gtest.h>

#include <functional>

#include "TzFixture.h"

using namespace tztest;
using namespace tdtest;

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tz/" + name;
}

std::string MainFile(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// The files of `part` in case "new" or "set": Init.c and Peri.h the same in both.
void ExpectGolden(const TempDir& dir, const std::string& part, const std::string& which)
{
    EXPECT_TRUE(FileMatchesGolden(MainFile(dir, "Init.c"), Golden("Init_" + part + ".c")));
    EXPECT_TRUE(FileMatchesGolden(MainFile(dir, "Peri.c"), Golden("Peri_" + which + "_" + part + ".c")));
    EXPECT_TRUE(FileMatchesGolden(MainFile(dir, "Peri.h"), Golden("Peri_" + part + ".h")));
    EXPECT_TRUE(FileMatchesGolden(MainFile(dir, "SystemClock.c"), Golden("SystemClock_" + which + "_" + part + ".c")));
}

// Edits the selected Clock page as the shell does; fails when the page lacks the item.
void EditClock(CDev_Parent& dev, PropertyGrid& grid, const char* group, const char* item, const char* value)
{
    ASSERT_TRUE(Edit(dev, grid, group, item, value)) << group << " / " << item;
}

struct GenCase {
    Sample sample;
    const char* part;
    std::function<void(CDev_Parent&, PropertyGrid&)> configure;  // nullptr: a new project
};

// MainOSC into the PLL at 72 MHz as MCLK, IOSC halved, ROSC off; four items changed.
void Configure6136(CDev_Parent& dev, PropertyGrid& grid)
{
    UsePin(dev, "XIN");
    UsePin(dev, "XOUT");
    Select(dev, grid, "Clock");
    EditClock(dev, grid, "Internal OSC", "ROSC 1MHz", "Not use");
    EditClock(dev, grid, "Internal OSC", "IOSC 20MHz", "Use : x1/2");
    EditClock(dev, grid, "External OSC", "MainOSC", "Use : x1");
    EditClock(dev, grid, "PLL OSC", "PLL", "Use");
    EditClock(dev, grid, "PLL OSC", "PLL input", "MainOSC");
    EditClock(dev, grid, "PLL OSC", "PLL (MHz)", "72");
    EditClock(dev, grid, "MCLK OSC", "MCLK input", "PLL output");
    EditClock(dev, grid, "systic clock source (MCCR1)", "Clock input", "IOSC");
    EditClock(dev, grid, "systic clock source (MCCR1)", "Clock divisor", "2");
    EditClock(dev, grid, "Timer clock (MCCR3)", "Clock input", "MCLK");
    EditClock(dev, grid, "Timer clock (MCCR3)", "Clock divisor", "4");
    EditClock(dev, grid, "PortC clock (MCCR5)", "Clock input", "MainOSC");
    EditClock(dev, grid, "ADC clock (MCCR6)", "Clock input", "PLL");
    EditClock(dev, grid, "ADC clock (MCCR6)", "Clock divisor", "3");
}

// A 6 MHz crystal into the PLL at 40 MHz as MCLK, RINGOSC halved; three items changed.
void Configure2072(CDev_Parent& dev, PropertyGrid& grid)
{
    UsePin(dev, "XIN");
    UsePin(dev, "XOUT");
    Select(dev, grid, "Clock");
    EditClock(dev, grid, "Internal OSC", "RINGOSC 1MHz", "Use : x1/2");
    EditClock(dev, grid, "External OSC", "MainOSC", "Use : x1");
    EditClock(dev, grid, "External OSC", "XIN (MHz)", "6");
    EditClock(dev, grid, "PLL OSC", "PLL", "Use");
    EditClock(dev, grid, "PLL OSC", "PLL input", "MainOSC");
    EditClock(dev, grid, "PLL OSC", "PLL (MHz)", "40");
    EditClock(dev, grid, "MCLK OSC", "MCLK input", "PLL output");
    EditClock(dev, grid, "MPWM clock (MCCR2)", "Clock input", "MCLK");
    EditClock(dev, grid, "MPWM clock (MCCR2)", "Clock divisor", "2");
    EditClock(dev, grid, "WDT clock (MCCR3)", "Clock input", "MainOSC");
    EditClock(dev, grid, "WDT clock (MCCR3)", "Clock divisor", "3");
    EditClock(dev, grid, "ADC clock (MCCR6)", "Clock divisor", "0");
}

// A 16 MHz crystal halved as MCLK, SubOSC and HSI on, LSI off; three items changed.
void Configure4472(CDev_Parent& dev, PropertyGrid& grid)
{
    for (const char* pin : {"XIN", "XOUT", "SXIN", "SXOUT"})
        UsePin(dev, pin);
    Select(dev, grid, "Clock");
    EditClock(dev, grid, "Internal OSC", "LSI (400KHz)", "Not use");
    EditClock(dev, grid, "Internal OSC", "HSI (40MHz)", "Use");
    EditClock(dev, grid, "External OSC", "MainOSC", "Use");
    EditClock(dev, grid, "External OSC", "XIN (MHz)", "16");
    EditClock(dev, grid, "External OSC", "SubOSC", "Use");
    EditClock(dev, grid, "MCLK OSC", "MCLK input", "XIN / 2");
    EditClock(dev, grid, "systick clock source (MCCR1)", "Clock input", "HSI");
    EditClock(dev, grid, "systick clock source (MCCR1)", "Clock divisor", "4");
    EditClock(dev, grid, "Timer clock (MCCR3)", "Clock input", "SubOSC");
    EditClock(dev, grid, "UART clock (MCCR7)", "Clock input", "MCLK");
    EditClock(dev, grid, "UART clock (MCCR7)", "Clock divisor", "2");
}

}  // namespace

// A new project and a configured clock of each family: Init_GPIO with the ports as the package
// sets them (and the crystal pins the clock takes), the enabled UART1 and I2C at their defaults.
// Entries whose kinds write nothing yet, and OPTION, add no function.
TEST(TzGenerate, NewAndConfiguredProjects)
{
    const GenCase cases[] = {
        {k6136, "TZ73D6136", nullptr},       {k2072, "TZ73D2072", nullptr},       {k4472, "TZ70D4472", nullptr},
        {k6136, "TZ73D6136", Configure6136}, {k2072, "TZ73D2072", Configure2072}, {k4472, "TZ70D4472", Configure4472},
    };
    for (const GenCase& c : cases) {
        const std::string which = c.configure ? "set" : "new";
        SCOPED_TRACE(which + " " + c.part);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(dev->partName, c.part);
        if (c.configure) {
            c.configure(*dev, ctx.grid);
            EXPECT_TRUE(Messages(ctx).empty()) << Messages(ctx).front();
        }
        for (const char* entry : {"OPTION", "I2C", "I2C0", "UART1"})
            if (dev->FindPeri(entry) >= 0)
                Enable(*dev, entry);
        dev->RecalcDerived();
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        EXPECT_FALSE(dev->AnyCodeFileOpen());
        ExpectGolden(dir, c.part, which);
    }
}

// The lines of SystemClock_Config that follow a setting, one case per row: the line that must
// be there, and one that must not (nullptr: none).
TEST(TzGenerate, SystemClockLinesFollowTheSettings)
{
    struct Case {
        const char* what;
        Sample sample;
        std::function<void(TzFamily&)> set;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"TZ70: XIN / 2 halves the main oscillator and switches to it", k4472,
         [](TzFamily& t) {
             t.oscEnables = 0x1 | 0x10;
             t.xinHz = 16e6;
             t.mclkSel = 5;
         },
         "\tHAL_SCU_HSE_ClockConfig(EXOSC_EN_DIV2);\n\tHAL_SCU_HSE_ClockMonitoring();\n\tHAL_SCU_SystemClockChange(SC_EXOSC);\n"
         "\tSystemCoreClock = 8000000;",
         nullptr},
        {"TZ70: the main oscillator off writes no line of it", k4472,
         [](TzFamily& t) { t.mclkSel = 5; }, "\tSystemCoreClock = 0;", "HSE"},
        {"TZ70: LSI halved as MCLK", k4472, [](TzFamily& t) { t.mclkSel = 1; },
         "\tHAL_SCU_LSI_ClockConfig(INRINGOSC_EN_DIV2);\n\tHAL_SCU_SystemClockChange(SC_INRINGOSC);\n", "STOP"},
        {"TZ73D6136: MCLK from the PLL input takes IOSC", k6136,
         [](TzFamily& t) {
             t.oscEnables = 0x1 | 0x4;
             t.mclkSel = 1;
         },
         "\tSCU_SetIOSC(INOSC_EN);\n\tSCU_ChangeSysClk(SC_INOSC);\n\tSCU_SetMOSC(EXOSC_STOP);\n\t\n\tSCU_ChangeSysClk(SC_INOSC);\n"
         "\tSystemCoreClock = 20000000;",
         "PLL"},
        {"TZ73D6136: an IOSC PLL of 66.67 MHz is written truncated", k6136,
         [](TzFamily& t) {
             t.oscEnables = 0x1 | 0x4 | 0x40;
             t.mclkSel = 2;
         },
         "\t// PLL frequency is 66666666.667\n\tSCU_ChangeSysClk(SC_INOSC);\n"
         "\tSCU_SetPLLandWaitForPLLStartUp(ENABLE, PLLCON_BYPASS_PLL, PLLCON_FIN_DIV_2, PLLCON_M_20, PLLCON_N_3);\n\t\n"
         "\tSCU_ChangeSysClk(SC_INOSCPLL);\n\tSystemCoreClock = 66666666;",
         nullptr},
        {"TZ73D2072: the PLL from RINGOSC switches to the ring oscillator", k2072,
         [](TzFamily& t) {
             t.oscEnables = 0x1 | 0x10;
             t.mclkSel = 2;
             t.pllHz = 48e6;
         },
         "\tHAL_SCU_SystemClockChange(SC_INRINGOSC);\n"
         "\tHAL_SCU_PLL_ClockConfig(ENABLE, PLLCON_BYPASS_PLL, PLLCON_FIN_DIV_1, PLLCON_M_34, PLLCON_N_1);\n\t\n"
         "\tHAL_SCU_SystemClockChange(SC_INRINGOSCPLL);\n\tSystemCoreClock = 34000000;",
         nullptr},
        {"TZ73D6136: the PLL used without an input writes Error as its frequency", k6136,
         [](TzFamily& t) { t.oscEnables = 0x1 | 0x40; }, "\t// PLL frequency is Error\n", nullptr},
        // Values only a damaged project file can hold: every name stays within its list.
        {"an MCLK choice beyond the list is the first", k6136, [](TzFamily& t) { t.mclkSel = 7; },
         "\tSCU_ChangeSysClk(SC_INRINGOSC);\n\tSystemCoreClock = 0;", nullptr},
        {"a negative MCLK choice on TZ70 is the first", k4472, [](TzFamily& t) { t.mclkSel = -3; },
         "\tHAL_SCU_SystemClockChange(SC_INRINGOSC);\n", nullptr},
        {"an oscillator field of 3 is stopped", k6136, [](TzFamily& t) { t.oscEnables = 0x1 | 0x3C; },
         "\tSCU_SetIOSC(INOSC_STOP);\n\tSCU_SetMOSC(EXOSC_STOP);\n\t\n", "StartUp"},
        {"an item source beyond the list is the first", k2072,
         [](TzFamily& t) { *t.Item(kTimerClock) = ClockItem{9, 300, 0.0}; },
         "\tHAL_SCU_MiscClockConfig(3, TEXT_TYPE, CLKSRC_RING_OSC_1M, 300);\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        c.set(Tz(*dev));
        // The computation of a damaged value stands, as after a load without a page opened.
        Tz(*dev).CalcClock();
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        const std::string text = ReadFileBytes(MainFile(dir, "SystemClock.c"));
        EXPECT_NE(text.find(c.present), std::string::npos) << text;
        if (c.absent) {
            EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
        }
    }
}

// A project saved and opened again generates the same SystemClock_Config, also while the PLL has
// no setting (its input off after a search found one, or an input it makes nothing of): the
// pre-divider, which the project file does not keep, is 0 then, as the project opened again has it.
TEST(TzGenerate, AProjectOpenedAgainGeneratesTheSameClock)
{
    struct Case {
        const char* what;
        Sample sample;
        const char* inputItem;  // the PLL input's oscillator on the page
        std::function<void(TzFamily&)> damage;  // what a damaged project file holds, or nullptr
        const char* pllLine;  // the pre-divider, M and N of the PLL line
    };
    const Case cases[] = {
        {"TZ73D6136, the PLL's input on", k6136, nullptr, nullptr, "PLLCON_FIN_DIV_2, PLLCON_M_18, PLLCON_N_1"},
        {"TZ73D6136, the PLL's input switched off", k6136, "MainOSC", nullptr, "PLLCON_FIN_DIV_0, PLLCON_M_0, PLLCON_N_0"},
        {"TZ73D2072, the PLL's input switched off", k2072, "MainOSC", nullptr, "PLLCON_FIN_DIV_0, PLLCON_M_0, PLLCON_N_0"},
        {"TZ73D6136, a crystal of 1 kHz the PLL makes nothing of", k6136, nullptr,
         [](TzFamily& t) { t.xinHz = 1000.0; }, "PLLCON_FIN_DIV_0, PLLCON_M_0, PLLCON_N_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir, first, second;
        auto dev = SampleTz(c.sample);
        DataFile file(dir, *dev);
        Select(*dev, ctx.grid, "Clock");
        EditClock(*dev, ctx.grid, "External OSC", "MainOSC", "Use : x1");
        EditClock(*dev, ctx.grid, "PLL OSC", "PLL", "Use");
        EditClock(*dev, ctx.grid, "PLL OSC", "PLL input", "MainOSC");
        EditClock(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output");
        if (c.inputItem)
            EditClock(*dev, ctx.grid, "External OSC", c.inputItem, "Not use");
        if (c.damage) {
            c.damage(Tz(*dev));
            dev->RecalcDerived();
        }
        ASSERT_TRUE(dev->GenerateCode(dev.get(), first.path()));
        ASSERT_TRUE(dev->SaveDeviceSettings());

        auto back = SampleTz(c.sample);
        DataFile again(dir, *back);
        ASSERT_TRUE(back->LoadDeviceSettings());
        back->RecalcDerived();
        ASSERT_TRUE(back->GenerateCode(back.get(), second.path()));
        const std::string clock = ReadFileBytes(MainFile(first, "SystemClock.c"));
        EXPECT_NE(clock.find(c.pllLine), std::string::npos) << clock;
        EXPECT_EQ(ReadFileBytes(MainFile(second, "SystemClock.c")), clock);
    }
}

// Generated files that cannot be written: the generation stops and reports it.
TEST(TzGenerate, AFolderThatCannotHoldTheFilesStopsTheGeneration)
{
    HeadlessContext ctx;
    TempDir dir;
    WriteFileBytes(dir / "Source", "a file where the folder should be");
    auto dev = SampleTz(k2072);
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}

// TQ8B80x: the generated files of a new project and of a configured one, compared with golden
// files written by hand, and the forms of init_GPIO that depend on the package and the pins.
#include <gtest/gtest.h>

#include "TQ8B80xFixture.h"

using namespace tq8b80test;

namespace {

// Generates project sources into a temporary folder and checks the text that comes out. Generate
// recomputes the derived values and writes the files, then ExpectGolden compares four of them with
// the golden set chosen by a suffix, "new" or "set". The init_GPIO cases search the generated text
// for fragments instead, so each needs only the lines it is about. The last test calls
// GenerateCode directly because it expects a failure.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq8b80/" + name;
}

// GenerateCode places its files in Source/Main below the folder it is given.
std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// Derived clocks must be current before the files are written, as edits to pins and blocks may
// have come since the last recomputation. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void Generate(CDev_Parent& dev, const TempDir& dir)
{
    dev.RecalcDerived();
    ASSERT_TRUE(dev.GenerateCode(&dev, dir.path()));
    EXPECT_FALSE(dev.AnyCodeFileOpen());
}

// Uses EXPECT throughout, so one run reports every file that differs.
void ExpectGolden(const TempDir& dir, const std::string& suffix)
{
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden("Init_" + suffix + ".c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.c"), Golden("Peri_" + suffix + ".c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden("Peri_" + suffix + ".h")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden("SystemClock_" + suffix + ".c")));
}

}  // namespace

TEST(TQ8B80xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    Generate(*dev, dir);
    ExpectGolden(dir, "new");
}

// Port A set up on its page; the other pins as the pin-function dialog and older projects leave
// them; the PLL at 48 MHz from the 10 MHz crystal with the clock monitors.
TEST(TQ8B80xGenerate, ConfiguredProject)
{
    Session s;
    CDev_TQ8B80x& dev = *s.dev;
    // EditPin works on the page now in the grid, so port A has to be selected before its pins can
    // be edited.
    ASSERT_TRUE(s.Select("GPIO-A"));
    // Pins are looked up by a name they carry, not by the selected function, so "PA7" still finds
    // its pin after T1C is chosen. The first element spells out std::tuple so that the type of the
    // braced rest can be deduced.
    for (const auto& [function, item, value] :
         {std::tuple{"PA0", "Function", "PA0"}, {"PA0", "In/Out", "Input"}, {"PA0", "Pullup", "Enable"},
          {"PA0", "Debounce", "Enable"}, {"PA0", "Interrupt", "level Low"}, {"PA6", "Function", "AN6"},
          {"PA6", "In/Out", "Analog"}, {"PA7", "Function", "T1C"}, {"PA7", "In/Out", "Input"}})
        ASSERT_TRUE(s.EditPin(function, item, value)) << function << " " << item;
    tdtest::UsePin(dev, "PB3", 0x01, 4);
    tdtest::UsePin(dev, "SS0", 0x01);
    tdtest::UsePin(dev, "SWDIO", 0x01);
    // The number holds the pin's attribute bits: 0x14 is input (0x04) with pull-up (0x10), while
    // the analog pins below use 0x08.
    tdtest::UsePin(dev, "RXD0", 0x14);
    tdtest::UsePin(dev, "CLKO", 0x01);
    tdtest::UsePin(dev, "XTALO", 0x08);
    tdtest::UsePin(dev, "XTALI", 0x08);
    tdtest::UsePin(dev, "PWM0", 0x01);
    tdtest::UsePin(dev, "PD15", 0x02, 6);
    tdtest::UsePin(dev, "RXD3", 0x04);
    tdtest::UsePin(dev, "TXD3", 0x01);
    tdtest::UsePin(dev, "AN8", 0x08);
    tdtest::UsePin(dev, "AN13", 0x08);
    ASSERT_TRUE(s.Configure("Clock", {{"Clock source control", "SXOSCEN", "Disable"},
                                      {"Clock source control", "Main XTAL(MHz)", "10MHz"},
                                      {"PLL Control", "PLLEN", "Enable"},
                                      {"PLL Control", "PLL Input", "XTAL"},
                                      {"PLL Control", "PLL Out(MHz)", "48"},
                                      {"BUS Clock Settings", "MCLKSEL", "PLL"},
                                      {"BUS Clock Settings", "PCLKDIV", "HCLK/2"},
                                      {"Clock Monitoring", "MCLKMNT", "Enable"},
                                      {"Clock Monitoring", "MXOSCIE", "Enable"},
                                      {"Clock Monitoring", "MCLKIE", "Enable"}}));
    EXPECT_EQ(s.Messages(), std::vector<std::string>{});
    // OPTION has no Init_ function.
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("OPTION"))].enabled = true;

    TempDir dir;
    Generate(dev, dir);
    // MCLK is the 48 MHz PLL output, HCLK is undivided, and PCLKDIV halves it to 24 MHz.
    EXPECT_DOUBLE_EQ(dev.pclkHz, 24e6);
    ExpectGolden(dir, "set");
}

TEST(TQ8B80xGenerate, InitGpioFollowsThePackageAndTheInterruptPins)
{
    struct Case {
        const char* what;
        const char* part;
        std::vector<std::pair<const char*, int>> irqs;  // pin function, interrupt choice
        std::vector<std::string> once;  // texts written exactly once
        std::vector<std::string> absent;
    };
    // Interrupt fields are two bits per pin. PE1 with choice 1 gives 1 << 2 in both registers.
    // PE14 with choice 2 gives 1 << 28 in IER and 2 << 28 in ICR, hence 0x10000004 and 0x20000004.
    const Case cases[] = {
        {"a package without port F", "TQ8B804", {},
         {"\t// GPIO-E --------------\n", "\t//PCE->DPR = 0x0A;\t// set debounce prescaler\n\t//PORT_ACCESS_DIS();\n}"},
         {"GPIO-F", "PCF"}},
        {"interrupts on PB3 only", "TQ8B807", {{"PB3", 4}},
         {"IRQ_GPIOB;", "void GPIOB_Handler(void)\n{\n\t//TO DO: Add your code from here.\n}\n\n"},
         {"IRQ_GPIOA", "IRQ_GPIOC", "GPIOA_Handler", "GPIOC_Handler"}},
        // The NVIC block comes once per port, however many pins take interrupts.
        {"two pins of one port", "TQ8B807", {{"PE1", 1}, {"PE14", 2}},
         {"PCE->IER = 0x10000004;", "PCE->ICR = 0x20000004;", "IRQ_GPIOE;", "GPIOE_Handler(void);"},
         {"IRQ_GPIOD", "GPIOF_Handler"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleDevice(c.part);
        for (const auto& [function, irq] : c.irqs)
            tdtest::UsePin(*dev, function, -1, irq);
        Generate(*dev, dir);
        // The two files are searched as one text, so "once" means once across both. The handler
        // text ending in a semicolon matches the prototype but not the definition.
        const std::string peri = ReadFileBytes(Generated(dir, "Peri.c")) + ReadFileBytes(Generated(dir, "Peri.h"));
        for (const std::string& text : c.once) {
            const std::size_t at = peri.find(text);
            EXPECT_NE(at, std::string::npos) << text;
            // If the text was not found at all, at + 1 wraps to 0 and the search again finds
            // nothing, so a missing text is reported once and not also as a duplicate.
            EXPECT_EQ(peri.find(text, at + 1), std::string::npos) << text;
        }
        for (const std::string& text : c.absent)
            EXPECT_EQ(peri.find(text), std::string::npos) << text;
    }
}

// A generation that cannot open its files writes nothing further and reports it.
TEST(TQ8B80xGenerate, FilesThatCannotBeOpenedStopTheGeneration)
{
    HeadlessContext ctx;
    TempDir dir;
    // A plain file named Source makes it impossible to create the folder Source/Main, so the
    // output files can't be opened.
    WriteFileBytes(dir / "Source", "a file where the folder should be");
    auto dev = SampleDevice();
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    // The failed run must also leave no code file open.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}

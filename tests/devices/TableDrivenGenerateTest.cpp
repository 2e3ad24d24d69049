// Table-driven families: the generated files, compared with golden files written by hand,
// and the order and forms of the Init_ functions.
#include <gtest/gtest.h>

#include "table_driven/ClockTables.h"
#include "TableDrivenFixture.h"
#include "frame/TableRows.h"

using namespace tdtest;
using namespace td;
using namespace rows;

namespace {

// Several families share one golden file, so a change to one of these files can affect more than
// one test.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tabledriven/" + name;
}

// GenerateCode is given the project root and puts its C files in Source/Main below it.
std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// Recomputes before generating, since the generators read derived values. The ASSERT ends this
// helper only: after a failure the caller goes on and its golden comparisons fail as well.
void Generate(CDev_Parent& dev, const TempDir& dir)
{
    dev.RecalcDerived();  // the shell recomputes after every build and edit
    ASSERT_TRUE(dev.GenerateCode(&dev, dir.path()));
    // The generator must have closed its files by now, or the comparison that follows could read
    // text that is still buffered.
    EXPECT_FALSE(dev.AnyCodeFileOpen());
}

// Golden file names, without a folder, for the four generated files of one project.
struct GoldenSet {
    const char* init;
    const char* peri;
    const char* periH;
    const char* clock;
};

// Uses EXPECT throughout, so one run shows which of the four files differ and not just the first;
// the label tells which family they belong to.
void ExpectGolden(const TempDir& dir, const GoldenSet& g, const std::string& label)
{
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden(g.init))) << label;
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.c"), Golden(g.peri))) << label;
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden(g.periH))) << label;
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden(g.clock))) << label;
}

}  // namespace

TEST(TableDrivenGenerate, NewProjectOfEachFamily)
{
    HeadlessContext ctx;
    // Equal names mark output that must be the same across families: Init.c and Peri.h in all
    // four, Peri.c in TQ4D20x and TQ4D25x, SystemClock.c in TQ4D25x and TQ4D35x.
    const std::pair<const char*, GoldenSet> cases[] = {
        {"TQ8D40x", {"Init.c", "Peri_TQ8D406_new.c", "Peri_new.h", "SystemClock_TQ8D406_new.c"}},
        {"TQ4D20x", {"Init.c", "Peri_TQ4D2x_new.c", "Peri_new.h", "SystemClock_TQ4D20x_new.c"}},
        {"TQ4D25x", {"Init.c", "Peri_TQ4D2x_new.c", "Peri_new.h", "SystemClock_TQ4D25x_new.c"}},
        {"TQ4D35x", {"Init.c", "Peri_TQ4D35x_new.c", "Peri_new.h", "SystemClock_TQ4D25x_new.c"}},
    };
    for (const auto& [family, golden] : cases) {
        // A new folder for each family keeps files of the previous one from being compared by
        // mistake.
        TempDir dir;
        auto dev = SmallDevice(family);
        // Enabled entries whose kinds write no Init_ function yet change nothing.
        dev->peris[static_cast<std::size_t>(dev->FindPeri("OPTION"))].enabled = true;
        Generate(*dev, dir);
        ExpectGolden(dir, golden, family);
    }
}

TEST(TableDrivenGenerate, TQ8D406WithPinsPortsInterruptsAndPll)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    TableDrivenFamily& f = Family(*dev);
    UsePin(*dev, "AN3");
    UsePin(*dev, "CO3");
    UsePin(*dev, "TXD3", 0x01);
    UsePin(*dev, "RXD0", 0x14);
    UsePin(*dev, "TXD0");
    UsePin(*dev, "QEI1_UPDN", 0x24);
    UsePin(*dev, "XIN");
    UsePin(*dev, "XOUT");
    // The trigger codes are a plain numbering, not flags: level Low is 1 and edge Falling 4, while
    // 5, which would be both bits, is edge Rising.
    UsePin(*dev, "SS0", 0x04, 5);  // edge Rising
    UsePin(*dev, "SCL1", 0x12);
    UsePin(*dev, "T7IO");
    // Set on the pin directly, without UsePin, so the pin keeps the function it has in a new
    // project and only its trigger changes.
    dev->Pin(dev->FindPinByFunc("PA0", 0))->irqMode = 4;  // edge Falling
    dev->Pin(dev->FindPinByFunc("PE1", 0))->irqMode = 1;  // level Low

    SetClock(f, kHsecon, 0);
    // Select code 3 takes MCLK from the PLL in this family; the TQ4D35x test below needs 4 for the
    // same source.
    SetClock(f, kMclksel, 3);
    SetClock(f, kPllprediv, 2);
    SetClock(f, kPostdiv1, 11);
    SetClock(f, kOutdiv, 1);
    SetClock(f, kPllmode, 1);
    SetClock(f, kHclkdiv, 1);
    SetClock(f, kClkoinsel, 1);
    SetClock(f, kClkodiv, 2);
    SetClock(f, kHsemnt, 1);  // no callback in this family
    Generate(*dev, dir);
    // Checks the PLL arithmetic apart from the text: the files could match while the computed
    // MCLK, on which the derived values rest, is wrong.
    EXPECT_DOUBLE_EQ(f.freq[kMclk], 48000000.0);
    ExpectGolden(dir, {"Init.c", "Peri_TQ8D406_set.c", "Peri_TQ8D406_set.h", "SystemClock_TQ8D406_set.c"}, "TQ8D406");
}

TEST(TableDrivenGenerate, TQ4D35xWithPinsPortsInterruptsPllAndMonitors)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    UsePin(*dev, "AN3");
    UsePin(*dev, "TXD3", 0x01);
    UsePin(*dev, "RXD0", 0x14);
    UsePin(*dev, "TXD0");
    UsePin(*dev, "TDO", -1, 3);  // level Both
    UsePin(*dev, "XIN");
    UsePin(*dev, "XOUT");
    UsePin(*dev, "SXIN", -1, 5);  // edge Rising
    UsePin(*dev, "SXOUT", 0x28);
    UsePin(*dev, "TXD4", 0x01);
    UsePin(*dev, "RXD4", 0x04, 4);  // edge Falling
    UsePin(*dev, "CP3");
    UsePin(*dev, "SS2", -1, 6);  // port G: no GPIO-G entry in this family, so nothing
    // The same trigger code as SS2, but on port A.
    dev->Pin(dev->FindPinByFunc("PA0", 0))->irqMode = 6;

    SetClock(f, kLsecon, 1);
    SetClock(f, kClkoen, 1);
    SetClock(f, kClkoinsel, 3);
    SetClock(f, kClkodiv, 3);
    // The HSE monitor is set here as in the TQ8D406 test, now in a family where it matters for the
    // generated clock code, together with kMclkie.
    SetClock(f, kHsemnt, 1);
    SetClock(f, kMclkie, 1);
    SetClock(f, kPllclksel, 1);
    SetClock(f, kPrediv, 1);
    SetClock(f, kPostdiv1, 34);
    SetClock(f, kMclksel, 4);
    SetClock(f, kPclkdiv, 1);
    Generate(*dev, dir);
    ExpectGolden(dir, {"Init.c", "Peri_TQ4D35x_set.c", "Peri_TQ4D35x_set.h", "SystemClock_TQ4D35x_set.c"},
                 "TQ4D35x");
}

TEST(TableDrivenGenerate, FilesThatCannotBeOpenedWriteNothing)
{
    HeadlessContext ctx;
    TempDir dir;
    // A plain file named Source stops the generator from creating Source/Main, so no output file
    // can be opened. The call has to report that by returning false, and leave no file handle
    // behind.
    WriteFileBytes(dir / "Source", "a file where the folder should be");
    auto dev = SmallDevice("TQ4D25x");
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}

// ---- Order and forms of the Init_ functions, on a family of test kinds --------------------

namespace {

// Points at the running test's list. RecordGenerate uses it without a null check, so it must be
// set before any generation that reaches a kGenerated block.
std::vector<std::string>* g_calls = nullptr;

// Stands in for a kind's own generator: it notes the instance and writes no text, which is why the
// UART leaves no trace in the expected files.
void RecordGenerate(FamilyFrame&, const RegImage&, int instance)
{
    g_calls->push_back("gen" + std::to_string(instance));
}

// One choice, field id 1, held in the low bit of word 0. Its second string is what reaches the
// code: 0 gives POLL, 1 gives IRQ.
constexpr PropDesc kTestFields[] = {
    Group("Control reg."),
    Choice(1, "MODE", kFieldChoiceIrq, {0, 0, 1}, {0, 2}, {{"Polling", "POLL"}, {"Interrupt", "IRQ"}}, "mode"),
    EndOfTable(),
};
// The %s takes the code string of field 1, so word 0 = 1 yields "cfg.mode = IRQ;". The function
// head, braces and indent are not in the table; the generation step adds them.
constexpr CodeLine kTestBody[] = {Write("struct x_cfg cfg;"), ChoiceLine(1, "cfg.mode = %s;"), EndOfCode()};
// A leading '-' drops the tab that body lines get, so that the handler starts in the first column.
constexpr CodeLine kTestHandler[] = {Write("-void app_x_irq_handler(void)"), Write("-{"), Write("-}"), EndOfCode()};

Kind GeneratedKind()
{
    Kind k{};
    k.generate = RecordGenerate;
    return k;
}

// Driven by tables alone, with no generate function. In the callback text $i becomes the instance
// number, X0_IRQ_Callback for instance 0, and its first line also serves as the prototype.
Kind InlineKind()
{
    Kind k{};
    k.fields = kTestFields;
    k.body = kTestBody;
    k.handler = kTestHandler;
    k.callback = "static void X$i_IRQ_Callback(void* context)\n{\n}\n";
    return k;
}

// The block table below holds pointers to these objects, so they are named constants and not
// temporaries. kEmpty has neither tables nor a generate function.
const Kind kGenerated = GeneratedKind();
const Kind kInline = InlineKind();
const Kind kEmpty{};

// Names must match what the block table's patterns produce, such as UART0 to UART2 for "UART%d"
// with 3 instances. The nullptr ends the list.
const char* const kTestDefinitions[] = {"Clock", "UART0", "UART1", "UART2", "WDT", "CRC", "AES-128", "PFCP0",
                                        "OPTION", nullptr};
const BlockSpec kTestBlocks[] = {
    {"UART", 3, "UART%d", 'u', &kGenerated},
    {"WDT", 1, "WDT", 'w', &kInline},
    {"CRC", 1, "CRC", 'r', &kInline},
    {"AES-128", 1, "AES-128", 'e', &kEmpty},
    {"PFCP", 1, "PFCP%d", 'p', &kInline},
};
// The order of these steps is the order of the output, and it differs on purpose from the
// definition list: there CRC stands before PFCP0, here it comes last. The first two steps are
// functions of the family itself, so GPIO and the system clock are set up before the peripherals.
const GenStep kTestGeneration[] = {
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::SystemClockStep},
    {"WDT", GenForm::InlineA, "Init_WDT"},
    {"UART", GenForm::Kind},
    {"PFCP", GenForm::InlineB, "Init_PFCP%d"},
    {"AES-128", GenForm::InlineB, "Init_AES128"},
    {"CRC", GenForm::InlineB, "Init_CRC"},
};
// Pages, recompute and records are those of the real families; the definitions, blocks and
// generation steps are the test's own.
const FamilyDesc kTestFrame{
    .periDefinitions = kTestDefinitions,
    .maxDefinitions = 100,
    .clockPage = kTdClockPage,
    .lastPort = 'G',
    .portPage = kTdPortPage,
    .blocks = kTestBlocks,
    .recompute = kTdRecompute,
    .generation = kTestGeneration,
    .records = kTdRecords,
};
// Borrows the TQ4D25x clock tables, so that SystemClockStep runs on real data.
const TdFamilyDesc kTestFamily{
    .tq8d406 = false,
    .clockFields = kClockFieldsTQ4D25x,
    .clockCode = kClockCodeTQ4D25x,
    .mclkLimitHz = 140e6,
    .mclkMessage = "",
    .hseRangeCheck = false,
    .pllRangeCheck = false,
};

class TestFamilyDevice : public TableDrivenFamily {
public:
    // ResetDefaults runs once the base has both descriptors, and before a test writes its own
    // words.
    TestFamilyDevice() : TableDrivenFamily(kTestFrame, kTestFamily) { ResetDefaults(); }
};

}  // namespace

TEST(TableDrivenGenerate, InstancesInListOrderOnlyWhenEnabled)
{
    HeadlessContext ctx;
    TempDir dir;
    std::vector<std::string> calls;
    g_calls = &calls;
    TestFamilyDevice dev;
    dev.BuildPeriList();
    // UART1 is left out, so a generator that ignored the enabled state would add "gen1" to the
    // calls.
    for (const char* name : {"UART0", "UART2", "WDT", "CRC", "AES-128", "PFCP0"})
        dev.TogglePeri(dev.FindPeri(name));
    // Chooses IRQ for the WDT only; PFCP0 and CRC stay at POLL, so both code strings occur in one
    // file.
    dev.Block("WDT", 0)->word[0] = 1;
    ASSERT_TRUE(dev.GenerateCode(&dev, dir.path()));
    g_calls = nullptr;
    EXPECT_EQ(calls, (std::vector<std::string>{"gen0", "gen2"}));

    const std::string peri = ReadFileBytes(Generated(dir, "Peri.c"));
    const std::string sep = "//" + std::string(54, '-') + "\n";
    // With IRQ chosen the handler table follows the function, here in the InlineA form.
    const std::string wdt = sep + "void Init_WDT(void)\n{\n\tstruct x_cfg cfg;\n\tcfg.mode = IRQ;\n}\n\n"
                            "void app_x_irq_handler(void)\n{\n}\n";
    // A static callback is declared in Peri.c ahead of the function that names it, and only there.
    const std::string declared = "static void X0_IRQ_Callback(void* context);\n\n";
    // The InlineB form: prototype, function, then the callback with $i filled in. With POLL chosen
    // no handler stands between the function and the callback.
    const std::string pfcp = declared + sep + "void Init_PFCP0(void)\n{\n\tstruct x_cfg cfg;\n\tcfg.mode = POLL;\n}\n\n"
                             "static void X0_IRQ_Callback(void* context)\n{\n}\n\n";
    const std::string crc = declared + sep + "void Init_CRC(void)\n{\n\tstruct x_cfg cfg;\n\tcfg.mode = POLL;\n}\n\n"
                            "static void X0_IRQ_Callback(void* context)\n{\n}\n\n";
    const std::size_t w = peri.find(wdt), p = peri.find(pfcp), c = peri.find(crc);
    // The searches must succeed before positions are compared: npos is the largest value, so a
    // missing CRC block would pass the "less than" test.
    ASSERT_NE(w, std::string::npos) << peri;
    ASSERT_NE(p, std::string::npos) << peri;
    ASSERT_NE(c, std::string::npos) << peri;
    EXPECT_LT(w, p);
    EXPECT_LT(p, c);
    EXPECT_EQ(peri.find("Init_AES128"), std::string::npos);  // a kind without tables writes nothing

    const std::string init = ReadFileBytes(Generated(dir, "Init.c"));
    // Pins and system clock come first, then one call for each function written. UART and AES-128
    // are enabled but wrote no Init_ function, so there is no call for them.
    EXPECT_NE(init.find("\tInit_GPIO();\n\n\t/* Initialize System Clock */\n\tSystemClock_Config();\n\n"
                        "\tInit_WDT();\n\tInit_PFCP0();\n\tInit_CRC();\n}\n"),
              std::string::npos)
        << init;
    const std::string header = ReadFileBytes(Generated(dir, "Peri.h"));
    EXPECT_NE(header.find("void Init_WDT(void);\nvoid Init_PFCP0(void);\nvoid Init_CRC(void);\n"), std::string::npos)
        << header;
    // The callbacks are private to Peri.c; a static prototype in the header would be declared in
    // each source that includes it.
    EXPECT_EQ(header.find("static"), std::string::npos) << header;
}

// ---- Whole projects from the sample device folders -------------------------------------------

TEST(TableDrivenGenerate, KeilProjectOfTheSampleTQ4D35x)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice("dev_TQ4D35x", "TQ4D35x");
    ASSERT_NE(dev, nullptr);
    RegImage& option = *Family(*dev).Block("OPTION", 0);
    option.word[0] = 1;       // "Debug Message" "Enable"
    option.word[1] = 2 << 1;  // "Debug Port" "UART1"
    // Turns the option words into the define list, which the project copy then puts into the
    // template.
    dev->RecalcDerived();
    // Copies the project templates from the sample folder and also generates the sources: there is
    // no separate GenerateCode call, yet Init.c and the others are compared below.
    ASSERT_TRUE(dev->CopyIdeProjectFiles(kIdeKeil, dev.get(), dir.path(), ""));
    const std::string project = ReadFileBytes(dir / "KEIL_proj.uvprojx");
    EXPECT_NE(project.find("<Define>CONFIG_DEBUG=1,USED_UART_DEBUG_PORT=1</Define>"), std::string::npos);
    // The template's placeholder must be gone, not merely have the defines next to it.
    EXPECT_EQ(project.find("___KIRO_OPTIONS___"), std::string::npos);
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden("Init.c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden("Peri_new.h")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden("SystemClock_TQ4D25x_new.c")));
}

TEST(TableDrivenGenerate, EclipseProjectOfTheSampleTQ8D406)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice("dev_TQ8D40x", "TQ8D40x");
    ASSERT_NE(dev, nullptr);
    RegImage& option = *Family(*dev).Block("OPTION", 0);
    option.word[2] = 1;  // "GPIO LED Blinky"
    option.word[4] = 1;  // "UART Echo" "UART0"
    dev->RecalcDerived();
    ASSERT_TRUE(dev->CopyIdeProjectFiles(kIdeEclipse, dev.get(), dir.path(), ""));
    const std::string project = ReadFileBytes(dir / ".cproject");
    // Eclipse takes one listOptionValue element per define, while Keil has a single comma-joined
    // string. The search text includes the CRLF and tabs between the elements, so the layout is
    // checked too.
    EXPECT_NE(project.find("value=\"_DEMO_LED_BLINKY\" />\r\n\t\t\t\t\t\t\t\t\t<listOptionValue builtIn=\"false\" "
                           "value=\"_DEMO_UART_ECHO=0\""),
              std::string::npos)
        << project;
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden("SystemClock_TQ8D406_new.c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden("Init.c")));
}

// Table-driven families: the Init_ functions of the UART, SPI, I2C, CRC, RNG, AES-128 and DMA
// kinds. Each case ticks a few entries (and sets their pages as a user would) and compares the
// generated files with the new-project golden files followed by the kinds' own golden parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "TableDrivenKindsFixture.h"
#include "frame/FamilyFrame.h"
#include "kinds/adc_td/AdcTd.h"
#include "kinds/aes128_td/Aes128Td.h"
#include "kinds/afe_td/AfeTd.h"
#include "kinds/cmp_td/CmpTd.h"
#include "kinds/crc_td/CrcTd.h"
#include "kinds/dac_td/DacTd.h"
#include "kinds/dma_td/DmaTd.h"
#include "kinds/frt_td/FrtTd.h"
#include "kinds/i2c_td/I2cTd.h"
#include "kinds/mpwm_td/MpwmTd.h"
#include "kinds/pfcp_td/PfcpTd.h"
#include "kinds/pga_td/PgaTd.h"
#include "kinds/qei_td/QeiTd.h"
#include "kinds/rng_td/RngTd.h"
#include "kinds/spi_td/SpiTd.h"
#include "kinds/timer_td/TimerTd.h"
#include "kinds/uart_td/UartTd.h"
#include "kinds/wdt_td/WdtTd.h"

using namespace tdtest;

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tabledriven/" + name;
}

// GenerateCode gets the root of the temporary folder and puts its sources two levels below it, so
// the checks must look there.
std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// One edit as a user makes it: the entry picks the page, group and item find the line on it, and
// the value is the text typed or the option chosen. Group titles repeat between entries, so the
// entry is needed too.
struct EntryItemEdit {
    const char* entry;
    const char* group;
    const char* item;
    const char* value;
};

// An empty edit list checks what a freshly ticked entry writes from its defaults; a filled one
// checks that the settings reach the generated code.
struct GoldenCase {
    const char* family;
    std::vector<std::string> ticked;
    std::vector<EntryItemEdit> edits;
    const char* newPeriC;  // the family's new-project Peri.c, up to the end of Init_GPIO
    const char* kinds;     // prefix of the kinds' golden parts
};

// The expected file, written beside the generated ones so that a failure shows the line.
std::string Expected(const TempDir& dir, const std::string& name, const std::string& text)
{
    const std::string path = dir.path() + "/" + name;
    WriteFileBytes(path, text);
    return path;
}

}  // namespace

TEST(TableDrivenKindsGenerate, InitFunctionsOfNewAndConfiguredProjects)
{
    HeadlessContext ctx;
    const GoldenCase cases[] = {
        {"TQ4D35x", {"UART0", "UART5", "SPI1", "I2C0", "CRC", "RNG"}, {}, "Peri_TQ4D35x_new.c", "Kinds_TQ4D35x_new"},
        {"TQ4D20x",
         {"UART1", "SPI2", "I2C1", "CRC", "RNG", "AES-128"},
         {
             {"UART1", "Line Control reg.", "Data size", "8"},
             {"UART1", "Line Control reg.", "Stop bit", "2-Stop bit"},
             {"UART1", "Line Control reg.", "Parity", "Even"},
             {"UART1", "Interrupt enable reg.", "DRXIEN", "Enable"},
             {"UART1", "Baudrate reg.", "Baudrate(BPS)", "115200"},
             {"SPI2", "Control reg.", "Master/Slave", "Slave mode"},
             {"SPI2", "Control reg.", "Data bits", "16"},
             {"SPI2", "Control reg.", "Sync mode", "polarity 1, phase 1"},
             {"SPI2", "Control reg.", "Bit order", "MSB is transferred first"},
             {"SPI2", "Control reg.", "SS Auto", "SS output signal is set by SSOUT"},
             {"SPI2", "Interrupt enable", "IRQ Priority", "7"},
             {"SPI2", "Baudrate reg.", "Transfer rate", "125kbps"},
             {"I2C1", "Control reg.", "Mode", "Master"},
             {"I2C1", "Interrupt enable", "Intr. Priority", "Level-3"},
             {"I2C1", "Timing reg.", "Baudrate", "400kHz"},
             {"CRC", "Control reg.", "POLY", "CRC16(0x8005)"},
             {"CRC", "Control reg.", "OUT_INV", "Enable"},
             {"CRC", "Control reg.", "IN_REV", "Enable"},
             {"CRC", "Control reg.", "IRQ Priority", "15"},
             {"RNG", "Control reg.", "RDYIE", "Enable"},
             {"RNG", "Control reg.", "LCS", "LSI"},
             {"RNG", "Control reg.", "GCP", "1234"},
             {"RNG", "Control reg.", "IRQ Priority", "3"},
             {"RNG", "RNG Seed reg.", "SEED", "deadbeef"},
             {"AES-128", "Control reg.", "TIINVMD", "Word Inverse (MSB)"},
             {"AES-128", "Control reg.", "TOINVMD", "Byte inverse"},
             {"AES-128", "Control reg.", "DMAOUTIE", "Enable"},
             {"AES-128", "Control reg.", "IRQ Priority", "2"},
             {"AES-128", "AES-128 Key reg.", "KEYIN0(HEX)", "1234abcd"},
             {"AES-128", "AES-128 Key reg.", "KEYIN2(HEX)", "fffffffe"},
             {"AES-128", "AES-128 Key reg.", "KEYIN3(HEX)", "a5"},
             {"AES-128", "AES-128 text in reg.", "TEXTIN0(HEX)", "5555"},  // read by no line
         },
         "Peri_TQ4D2x_new.c",
         "Kinds_TQ4D20x_set"},
        {"TQ8D40x", {"DMA3", "UART2", "SPI0", "I2C1", "CRC"}, {}, "Peri_TQ8D406_new.c", "Kinds_TQ8D406_new"},
        {"TQ8D40x",
         {"DMA5", "UART1", "SPI1", "I2C0", "CRC"},
         {
             {"DMA5", "Control reg.", "PERISEL", "CRC Tx"},
             {"DMA5", "Control reg.", "SIZE", "Half-word(2-byte)"},
             {"DMA5", "Control reg.", "DIR", "Peri-to-Mem(RX)"},
             {"DMA5", "DMA Address reg.", "PAR(HEX)", "123"},
             {"DMA5", "DMA Address reg.", "MAR(HEX)", "456"},
             {"DMA5", "DMA Address reg.", "TRANSCNT", "10"},
             {"UART1", "Line Control reg.", "Data size", "8"},
             {"UART1", "Line Control reg.", "Parity", "Odd"},
             {"UART1", "Line Control reg.", "Intr. Priority", "Level-5"},
             {"UART1", "Interrupt enable reg.", "TXEIE", "Enable"},
             {"UART1", "Interrupt enable reg.", "Tx DMA Mode", "DMACH1"},
             {"UART1", "Interrupt enable reg.", "Rx DMA Mode", "DMACH2"},
             {"UART1", "Baudrate reg.", "Baudrate(BPS)", "115200"},
             {"SPI1", "Control reg.", "MS", "SPI is in Master mode"},
             {"SPI1", "Control reg.", "MSBF", "MSB is transferred first"},
             {"SPI1", "Control reg.", "CPOL", "Active-high clocks selected"},
             {"SPI1", "Control reg.", "CPHA", "Sampling of data occurs at even edges (2, 4, 6,…, 16)"},
             {"SPI1", "Control reg.", "BITSZ", "16"},
             {"SPI1", "Control reg.", "SSMO", "SS output signal is enabled"},
             {"SPI1", "DMA Transfer mode", "Transfer channel", "3"},
             {"SPI1", "Interrupt enable", "Intr. Priority", "Level-7"},
             {"SPI1", "Delay length reg.", "STL", "5"},
             {"SPI1", "Delay length reg.", "BTL", "6"},
             {"SPI1", "Delay length reg.", "SPL", "7"},
             {"SPI1", "Baudrate reg.", "SPI Clock Freq.", "4MHz"},
             {"I2C0", "Slave address reg", "SVAD(Hex)", "7e"},
             {"I2C0", "Interrupt enable", "Intr. Priority", "Level-6"},
             {"I2C0", "Timing reg.", "Baudrate", "200kHz"},
             {"CRC", "Control reg.", "POLY", "CRC8(0x07)"},
             {"CRC", "Control reg.", "DMA Mode", "DMACH2"},
             {"CRC", "Control reg.", "OUT_REV", "Enable"},
             {"CRC", "Control reg.", "Intr. Priority", "Level-7"},
         },
         "Peri_TQ8D406_new.c",
         "Kinds_TQ8D406_set"},
    };
    for (const GoldenCase& c : cases) {
        const std::string label = c.kinds;
        TempDir dir;
        auto dev = SmallDevice(c.family);
        // Ticking sets the enabled flag on the entry itself. An entry the family lacks fails
        // inside Tick, which asserts that the index found is not negative.
        for (const std::string& entry : c.ticked)
            Tick(*dev, entry);
        for (const EntryItemEdit& e : c.edits) {
            // The edits move from entry to entry, and Edit finds its item in the page now in the
            // grid, so the page of the edit's entry is built first.
            Select(*dev, ctx.grid, e.entry);
            // A misspelt title or item must stop the test here; otherwise it would show up later
            // as a puzzling difference in a golden file.
            ASSERT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << label << " " << e.entry << " " << e.item;
        }
        // The edits change settings only one by one; values computed from them, such as divisors,
        // are brought up to date once before the code is written.
        dev->RecalcDerived();
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path())) << label;

        const std::string kinds = c.kinds;
        const std::string init = ReadFileBytes(Golden("Init.c"));
        // Finds the last closing brace that a blank line follows. The kinds' calls belong before
        // that brace, inside the function it ends, so the golden text is split there.
        const std::size_t end = init.rfind("}\n\n");
        // Without this stop a golden file lacking the brace would hand npos to substr, which
        // throws for a start past the end.
        ASSERT_NE(end, std::string::npos);
        // Everything before the brace, then the kinds' part, then the brace and what follows it:
        // one shared Init.c serves all four cases, and only the inserted part differs.
        const std::string expectedInit =
            init.substr(0, end) + ReadFileBytes(Golden(kinds + "_Init.c")) + init.substr(end);
        EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Expected(dir, "Init.c", expectedInit))) << label;
        // Peri.c needs no splice. The kinds' functions come after the whole new-project text,
        // which ends with Init_GPIO, so the two golden files are simply joined.
        EXPECT_TRUE(FileMatchesGolden(
            Generated(dir, "Peri.c"),
            Expected(dir, "Peri.c", ReadFileBytes(Golden(c.newPeriC)) + ReadFileBytes(Golden(kinds + "_Peri.c")))))
            << label;
        // The header is joined the same way, but its first half is the same file for every family.
        EXPECT_TRUE(FileMatchesGolden(
            Generated(dir, "Peri.h"),
            Expected(dir, "Peri.h", ReadFileBytes(Golden("Peri_new.h")) + ReadFileBytes(Golden(kinds + "_Peri.h")))))
            << label;
    }
}

// The RNG writes one Init call by "RDYIE" and an empty callback whenever an interrupt is on.
TEST(TableDrivenKindsGenerate, RngInitCallAndCallbackFollowTheInterrupts)
{
    HeadlessContext ctx;
    struct Case {
        const char* rdyie;
        const char* errie;
        // The whole line with its tab and line end, so a changed argument or indent fails. The
        // callback argument follows RDYIE alone: with only ERRIE on, it stays NULL.
        const char* initLine;
        // Whether the commented-out HAL_RNG_Generate call is written; it goes with RDYIE.
        bool example;
        // Whether the callback is defined in Peri.c and declared in Peri.h; either interrupt
        // brings it in, so Disable/Enable has the callback although Init does not pass it.
        bool stub;
    };
    const Case cases[] = {
        {"Disable", "Disable", "\tHAL_RNG_Init(&cfg, NULL, NULL);\n", false, false},
        {"Disable", "Enable", "\tHAL_RNG_Init(&cfg, NULL, NULL);\n", false, true},
        {"Enable", "Disable", "\tHAL_RNG_Init(&cfg, RNG_IRQ_Callback, NULL);\n", true, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto dev = SmallDevice("TQ4D25x");
        Tick(*dev, "RNG");
        // One selection serves both edits, since RDYIE and ERRIE are on the same page.
        Select(*dev, ctx.grid, "RNG");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "RDYIE", c.rdyie));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "ERRIE", c.errie));
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        const std::string peri = ReadFileBytes(Generated(dir, "Peri.c"));
        const std::string header = ReadFileBytes(Generated(dir, "Peri.h"));
        const std::string label = std::string(c.rdyie) + "/" + c.errie;
        EXPECT_NE(peri.find(c.initLine), std::string::npos) << label;
        // Searches again from one past the first hit, so a second Init call fails the test. If
        // there is no call at all, npos + 1 wraps to 0 and the search again finds nothing, leaving
        // the failure to the check above.
        EXPECT_EQ(peri.find("HAL_RNG_Init", peri.find("HAL_RNG_Init") + 1), std::string::npos) << label;
        // The find result is turned into a bool and compared with the expected one, so a text that
        // is there but should not be fails just like a missing one.
        EXPECT_EQ(peri.find("//HAL_RNG_Generate") != std::string::npos, c.example) << label;
        EXPECT_EQ(peri.find("void RNG_IRQ_Callback(uint32_t event, void *context)\n{\n") != std::string::npos, c.stub)
            << label;
        EXPECT_EQ(header.find("void RNG_IRQ_Callback(uint32_t event, void *context);\n") != std::string::npos, c.stub)
            << label;
    }
}

// A disabled entry writes nothing in any file; an entry of a kind the family lacks is not there.
TEST(TableDrivenKindsGenerate, UntickedEntriesWriteNothing)
{
    HeadlessContext ctx;
    // The device is left as built, with no entry ticked, and each of the four families is tried
    // because each has its own list of entries.
    for (const char* family : {"TQ8D40x", "TQ4D20x", "TQ4D25x", "TQ4D35x"}) {
        TempDir dir;
        auto dev = SmallDevice(family);
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        for (const char* file : {"Init.c", "Peri.c", "Peri.h"}) {
            const std::string text = ReadFileBytes(Generated(dir, file));
            // These are plain substring searches, so a leftover comment, prototype or buffer name
            // fails as well as a call. The spelling is that of the generated code: the entry
            // "AES-128" is looked for as AES128.
            for (const char* name : {"UART", "uart_buffer", "SPI", "I2C", "CRC", "RNG", "AES128", "DMAC"})
                EXPECT_EQ(text.find(name), std::string::npos) << family << " " << file << " " << name;
        }
    }
}

namespace {

// The description of a family of one instance of `kind`, generated by the kind's own generator;
// a base of the family, so that it outlives the frame that refers to it.
struct OneKindDesc {
    // Makes a single block with one instance, which the pattern "K%d" names K0. Only the address
    // of the kind is kept, so the kind must live longer than this object; the tests pass the
    // global records.
    explicit OneKindDesc(const Kind& kind) : blocks{BlockSpec{"K", 1, "K%d", 0, &kind}} {}

    // The list ends with nullptr, which takes the place of a length.
    static constexpr const char* kDefinitions[] = {"K0", nullptr};
    // The one generation step names the block "K" and hands the writing to the kind, so the files
    // hold that kind's output and no other's.
    static constexpr GenStep kGeneration[] = {{"K", GenForm::Kind}};
    // Declared before desc on purpose: members are initialised in the order of declaration, and
    // the initialiser of desc uses blocks.
    BlockSpec blocks[1];
    FamilyDesc desc{.periDefinitions = kDefinitions, .maxDefinitions = 10, .blocks = blocks, .generation = kGeneration};
};

// That family with its instance enabled.
class OneKindFamily : private OneKindDesc, public FamilyFrame {
public:
    // OneKindDesc is the first base in the class head, so desc is complete before FamilyFrame
    // receives it. Swapping the bases would pass on a description not yet built, whatever the
    // order written here.
    explicit OneKindFamily(const Kind& kind) : OneKindDesc(kind), FamilyFrame(OneKindDesc::desc)
    {
        SetPackage("T1", "LQFP", 32);
        // The order counts: the entry list must exist before FindPeri can find K0, and enabling
        // comes after ResetDefaults so that the reset cannot undo it.
        BuildPeriList();
        ResetDefaults();
        peris[static_cast<std::size_t>(FindPeri("K0"))].enabled = true;
    }
};

std::vector<std::string> FileLines(const std::string& path)
{
    std::vector<std::string> lines;
    // getline drops the line ends, and a newline at the end of the file adds no empty last line,
    // so lines can be compared without thinking of "\n".
    std::istringstream in(ReadFileBytes(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "NAME" of a line "static void NAME(...".
std::string StaticName(const std::string& line)
{
    const std::string head = "static void ";
    // Searching backwards from position 0 can match only at the start, so an indented line or a
    // call yields an empty name. For "static void Foo(int a)" the bracket is at 15 and the head is
    // 12 long, which leaves the three letters "Foo".
    return line.rfind(head, 0) == 0 ? line.substr(head.size(), line.find('(') - head.size()) : std::string();
}

}  // namespace

// Init.c includes Peri.h without defining what Peri.c keeps to itself, so Peri.h declares no
// static function (a build with warnings as errors refuses one declared and never defined):
// each static callback is declared in Peri.c before the function that names it. Every record
// with a generator of its own (TQ8D406 writes its WDT, FRT and CRC itself, from handler tables).
TEST(TableDrivenKindsGenerate, StaticCallbacksAreDeclaredInPeriCBeforeTheirUse)
{
    struct Case {
        const char* what;
        // A reference, so the table holds no copies and OneKindFamily gets the address of the real
        // record.
        const Kind& kind;
        int staticCallbacks;  // defined in Peri.c
    };
    const Case cases[] = {
        {"ADC of TQ4D35x", kAdcTq4d35, 1}, {"ADC of TQ4D25x", kAdcTq4d25, 1}, {"ADC of TQ4D20x", kAdcTq4d20, 1},
        {"ADC of TQ8D406", kAdcTq8d406, 0}, {"AES-128", kAes128Td, 1},      {"AFE", kAfeTd, 0},
        {"comparator", kCmpTd, 1},          {"CRC of TQ4D", kCrcTq4d, 1},    {"DAC", kDacTd, 0},
        {"DMA", kDmaTd, 0},                 {"FRT of TQ4D", kFrtTq4d, 1},    {"I2C of TQ4D", kI2cTq4d, 0},
        {"I2C of TQ4D20x", kI2cTq4d20x, 0}, {"I2C of TQ8D406", kI2cTq8d406, 0},
        {"MPWM of TQ4D35x", kMpwmTq4d35, 1}, {"MPWM of TQ4D25x", kMpwmTq4d25, 0},
        {"MPWM of TQ4D20x", kMpwmTq4d20, 0}, {"MPWM of TQ8D406", kMpwmTq8d406, 0}, {"PFC PWM", kPfcpTd, 1},
        {"PGA", kPgaTd, 0},                 {"QEI", kQeiTd, 0},              {"RNG", kRngTd, 0},
        {"SPI of TQ4D", kSpiTq4d, 0},       {"SPI of TQ4D20x", kSpiTq4d20x, 0}, {"SPI of TQ8D406", kSpiTq8d406, 0},
        {"timer of TQ4D35x", kTimerTq4d35, 1}, {"timer of TQ4D25x", kTimerTq4d25, 1},
        {"timer of TQ4D20x", kTimerTq4d20, 1}, {"timer of TQ8D406", kTimerTq8d406, 0},
        {"UART of TQ4D", kUartTq4d, 1},     {"UART of TQ4D20x", kUartTq4d20x, 1}, {"UART of TQ8D406", kUartTq8d406, 0},
        {"WDT of TQ4D", kWdtTq4d, 0},
    };
    for (const Case& c : cases) {
        // Adds the kind's name to each failure in the loop body, the ones from the helpers
        // included.
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        OneKindFamily family(c.kind);
        ASSERT_TRUE(family.GenerateCode(&family, dir.path()));
        const std::vector<std::string> peri = FileLines(Generated(dir, "Peri.c"));
        const auto writesInit = [](const std::string& line) { return line.rfind("void Init_", 0) == 0; };
        // A kind that wrote nothing would have no static line to object to, and those expecting 0
        // callbacks would pass without being tested, so an Init_ function must be there first.
        ASSERT_NE(std::find_if(peri.begin(), peri.end(), writesInit), peri.end()) << "the kind wrote its Init_ function";
        for (const std::string& line : FileLines(Generated(dir, "Peri.h")))
            EXPECT_NE(line.rfind("static", 0), 0u) << line;
        int defined = 0;
        for (std::size_t i = 0; i < peri.size(); ++i) {
            const std::string name = StaticName(peri[i]);
            // Skips lines that are no static function and those ending in a semicolon, which are
            // declarations. What is left is a definition, with its brace on the next line.
            if (name.empty() || peri[i].ends_with(";"))
                continue;
            ++defined;
            // The first line that names it is its declaration.
            const auto first = std::find_if(peri.begin(), peri.end(), [&](const std::string& l) {
                // The bracket catches a declaration, definition or call; the comma catches the
                // callback passed as an argument with another one after it. If the declaration is
                // missing or late, the first hit is that use or the definition itself.
                return l.find(name + "(") != std::string::npos || l.find(name + ",") != std::string::npos;
            });
            // The definition line itself holds the name and a bracket, so the search finds at
            // least that one.
            ASSERT_NE(first, peri.end());
            // The declaration must repeat the definition line to the letter, parameter names and
            // spacing included, with just a semicolon added.
            EXPECT_EQ(*first, peri[i] + ";") << name;
        }
        // Without the count, a kind that stopped writing its static callback, or made it
        // non-static, would leave the loop with nothing to check and pass.
        EXPECT_EQ(defined, c.staticCallbacks);
    }
}

// TQ6N UART, USART and SPI: the pages of each class, the edits and the values they refuse, the
// divisors from PCLK with their worked examples and without a clock, the checks with their
// messages and blames, Init_UART<n>, Init_USART1<n> and Init_SPI<n> against golden files written
// by hand, and the one body each kind shares with the TQ6B50x-variant families.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tq6nClockedKindsFixture.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nkinds;
using namespace tq6nclocked;
using b50test::Messages;

namespace {

// Selects the entry of a device running on HIRC, edits its page, and compares the function
// generated for it (with its handler) with a golden file.
struct GoldenCase {
    // Family, page entry and edits set the input; function names the section cut out of the
    // generated source and golden the file it is compared with. An item with no edit row keeps its
    // default, so a changed default shows up in the golden comparison as well.
    const char* family;
    const char* entry;
    std::vector<PageEditRow> edits;
    const char* function;
    const char* golden;
};

// Each call builds a fresh device, so cases do not see each other's edits. The edits go through
// the page of the selected entry rather than straight into the block, which puts the option texts,
// the derived divisors and the generator under one comparison.
void ExpectGolden(const GoldenCase& c)
{
    SCOPED_TRACE(std::string(c.family) + " " + c.golden);
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf(c.family);
    // The clock has to run before the function is generated: without PCLK the divisors are not
    // computed from the edited rates but stay as they were.
    RunOnHirc(*dev);
    Enable(*dev, c.entry);
    Select(*dev, ctx.grid, c.entry);
    EditAll(*dev, ctx.grid, c.edits);
    EXPECT_TRUE(SectionMatchesGolden(GeneratePeri(*dev, dir), c.function, c.golden));
}

// These texts are lookup keys as well as expected names: the page tests compare them with the
// grid, and the edit rows find their items by them. A group renamed on the page has to be renamed
// here.
constexpr const char* kIrqGroup = "INT. enable reg.";
constexpr const char* kRateGroup = "Baudrate, Time";
constexpr const char* kCtrl1 = "Control #1 reg.";
constexpr const char* kCtrl2 = "Control #2 reg.";
constexpr const char* kCtrl3 = "Control #3 reg.";

}  // namespace

// ---- UART ------------------------------------------------------------------------------------

TEST(Tq6nUart, ThePageOfEachClassAndTheInstancesItServes)
{
    HeadlessContext ctx;
    // The first two rows show that both instances of one class get the same page. TQ6W90x takes
    // part with UART1, as it has no UART0.
    const std::pair<const char*, const char*> entries[] = {
        {"TQ6N50x", "UART0"}, {"TQ6N50x", "UART1"}, {"TQ6N60x", "UART0"}, {"TQ6N65x", "UART0"}, {"TQ6W90x", "UART1"}};
    for (const auto& [family, entry] : entries) {
        SCOPED_TRACE(std::string(family) + " " + entry);
        auto dev = SampleOf(family);
        Select(*dev, ctx.grid, entry);
        EXPECT_EQ(TopLevelNames(ctx.grid),
                  (std::vector<std::string>{kIrqGroup, "Line control reg.", "Data control reg.", kRateGroup}));
        EXPECT_EQ(ItemNames(ctx.grid, kIrqGroup), (std::vector<std::string>{"Tx empty INT.", "Rx line INT.",
                                                                            "Tx hold empty INT.", "Data receive INT."}));
        EXPECT_EQ(ItemNames(ctx.grid, "Data control reg."),
                  (std::vector<std::string>{"Use Loop back", "Rx input", "Tx output"}));
        EXPECT_EQ(ctx.grid.findItem("Line control reg.", "Parity")->options(),
                  (std::vector<std::string>{"None", "Odd", "Even", "Force 1", "Force 0"}));
        EXPECT_EQ(Value(ctx.grid, "Line control reg.", "Data bit"), "8bit");
        EXPECT_EQ(Value(ctx.grid, kRateGroup, "Baudrate"), "9600");
        // Eight choices match the three-bit field that the edit test reads from word 9 with mask
        // 0x7.
        EXPECT_EQ(ctx.grid.findItem(kRateGroup, "Wait value")->options().size(), 8u);
    }
    // TQ6W90x lists no UART0.
    EXPECT_LT(SampleOf("TQ6W90x")->FindPeri("UART0"), 0);
}

TEST(Tq6nUart, EditsChangeOnlyTheirFieldAndTheirInstance)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Select(*dev, ctx.grid, "UART1");
    // Each row gives group, item, text to type, word, mask and the bits expected under the mask.
    // The rows run on one block in this order, so later rows build on earlier ones: the three
    // refused rates expect the 57600 typed just before them. The parity codes sit in bits 3 to 5
    // and are all odd, as their low bit enables parity: "Even" is 3 << 3 = 0x18.
    ExpectEditedBits(*dev, ctx.grid, BlockOf(*dev, "UART", 1), {
        {"Line control reg.", "Parity", "Odd", 4, 0x38, 1u << 3},
        {"Line control reg.", "Parity", "Even", 4, 0x38, 3u << 3},
        {"Line control reg.", "Parity", "Force 1", 4, 0x38, 5u << 3},
        {"Line control reg.", "Parity", "Force 0", 4, 0x38, 7u << 3},
        {"Line control reg.", "Stop bit", "1.5bit, 2bit", 4, 0x4, 0x4},
        {"Line control reg.", "Data bit", "5bit", 4, 0x3, 0},
        {"Data control reg.", "Use Loop back", "Yes", 5, 0x10, 0x10},
        {"Data control reg.", "Rx input", "Invert", 5, 0x8, 0x8},
        {"Data control reg.", "Tx output", "Invert", 5, 0x4, 0x4},
        {kIrqGroup, "Rx line INT.", "Enable", 2, 0xF, 0x4},
        {kRateGroup, "Wait value", "5", 9, 0x7, 5},
        {kRateGroup, "Baudrate", "57600", 10, 0xFFFFFFFF, 57600},
        // A text that is no integer above 0 keeps the rate.
        {kRateGroup, "Baudrate", "fast", 10, 0xFFFFFFFF, 57600},
        {kRateGroup, "Baudrate", "0", 10, 0xFFFFFFFF, 57600},
        {kRateGroup, "Baudrate", "-9600", 10, 0xFFFFFFFF, 57600},
    });
    // After three refused texts the page shows the last accepted rate again, not what was typed.
    EXPECT_EQ(Value(ctx.grid, kRateGroup, "Baudrate"), "57600");
    // UART0 keeps its defaults.
    EXPECT_EQ(BlockOf(*dev, "UART", 0).word[4], 3u);
    // UART0 and UART1 have blocks of their own. A write to the wrong instance would replace the
    // 9600 here by the 57600 typed for UART1.
    EXPECT_EQ(BlockOf(*dev, "UART", 0).word[10], 9600u);
}

// A parity code with its low bit clear, as only a project file can hold, shows and writes "None".
TEST(Tq6nUart, AParityCodeWithoutItsEnableBitIsNone)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    // Written straight into the block, because the page's choices store only codes with the low
    // bit set, or none. The value is 0x13: 3 for 8 data bits and parity code 2.
    BlockOf(*dev, "UART", 0).word[4] = 3 | (2u << 3);
    Enable(*dev, "UART0");
    Select(*dev, ctx.grid, "UART0");
    EXPECT_EQ(Value(ctx.grid, "Line control reg.", "Parity"), "None");
    TempDir dir;
    ExpectTexts(GeneratePeri(*dev, dir), {"UARTConfigStruct.Parity = UARTn_PARITY_BIT_NONE;"}, {});
}

TEST(Tq6nUart, TheDivisorOfTheRateOnPclk)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RunOnHirc(*dev);
    // An assertion that stops the test, since every number in the table below is worked out from
    // 32 MHz.
    ASSERT_DOUBLE_EQ(Pclk(*dev), 32e6);
    struct Case {
        std::int32_t rate;
        std::uint32_t whole, fraction;
        double achieved;
    };
    // The divisor is PCLK / 32 / rate, split into a whole part and 256ths, both cut off and not
    // rounded. For 9600: 1 MHz / 9600 = 104.1667, so 104 whole and 0.1667 * 256 = 42.67, kept as
    // 42. The quotient is held between 1 and 65535 + 255/256: 2000000 would need 0.5 and gets 1,
    // while 10 would need 100000 and gets the upper limit, as does a rate of 0.
    const Case cases[] = {
        {9600, 104, 42, 1e6 / (104 + 42 / 256.0)},
        {115200, 8, 174, 1e6 / (8 + 174 / 256.0)},
        {2000000, 1, 0, 1e6},  // above PCLK / 32
        {0, 65535, 255, 1e6 / 65535.99609375},
        {10, 65535, 255, 1e6 / 65535.99609375},  // below PCLK / 32 / 65535.99
    };
    // A reference into the device, so rates written through it are what RecalcDerived reads, and
    // the results are read back through the same name.
    RegImage& b = BlockOf(*dev, "UART", 0);
    for (const Case& c : cases) {
        // Word 10 is unsigned but holds a signed rate as its bit pattern. The cast stores it, and
        // the calculation has to read it back as signed to recognise a negative one.
        b.word[10] = static_cast<std::uint32_t>(c.rate);
        dev->RecalcDerived();
        EXPECT_EQ(b.word[7] & 0xFFFF, c.whole) << c.rate;
        EXPECT_EQ(b.word[8] & 0xFF, c.fraction) << c.rate;
        // The achieved rate comes from the divisor after cutting, not from the request, so it
        // differs a little from the rate typed.
        EXPECT_DOUBLE_EQ(b.value[11], c.achieved) << c.rate;
    }
    EXPECT_NEAR(1e6 / (104 + 42 / 256.0), 9600.24, 0.005);
    // A negative rate from a file leaves the derived fields.
    b.word[10] = static_cast<std::uint32_t>(-5);
    // The values expected next are those left by the last table row, rate 10. Read as unsigned, -5
    // would be a huge rate and give the divisor 1 and 1 MHz, so the old values show that the sign
    // was seen.
    dev->RecalcDerived();
    EXPECT_EQ(b.word[7] & 0xFFFF, 65535u);
    EXPECT_DOUBLE_EQ(b.value[11], 1e6 / 65535.99609375);
}

// Without a clock nothing is divided: the divisor stays, the achieved rate is 0, nothing is NaN.
TEST(Tq6nUart, WithoutAClockTheDivisorStays)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    RunOnHirc(*dev);
    RegImage& b = BlockOf(*dev, "UART", 0);
    // The divisor of 9600 has to be in place before the clock stops; otherwise the checks below
    // could not tell a kept value from one never computed.
    ASSERT_EQ(b.word[7] & 0xFFFF, 104u);
    SetClock(*dev, tq6b50clock::kHircen, 0);
    // A rate of 0 is the sharper case: with a clock it gives 65535 and 255, as in the test above,
    // so finding 104 and 42 shows that the calculation was left out. The achieved rate still
    // changes, to exactly 0.
    for (std::int32_t rate : {9600, 0}) {
        b.word[10] = static_cast<std::uint32_t>(rate);
        dev->RecalcDerived();
        ASSERT_DOUBLE_EQ(Pclk(*dev), 0.0);
        EXPECT_EQ(b.word[7] & 0xFFFF, 104u) << rate;
        EXPECT_EQ(b.word[8] & 0xFF, 42u) << rate;
        EXPECT_EQ(b.value[11], 0.0) << rate;
    }
}

// Three outcomes are told apart: missing pins, a default rate that fails only because the clock is
// off, and a rate of 0 that is wrong in itself. The pin messages come first, then the one about
// the rate. The kind of rate message also decides which entry is blamed.
TEST(Tq6nUart, TheCheckAsksForThePinsThenTheRate)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "UART0");
    Enable(*dev, "UART1");
    BlockOf(*dev, "UART", 1).word[10] = 0;
    UsePin(*dev, "TXD1");
    dev->RunChecks();
    // A new project's HIRC is off: the rate the page shows, the default, cannot be given.
    EXPECT_EQ(MessagesOf(ctx, "UART0"),
              (std::vector<std::string>{"UART0 : TXD0 is not selected", "UART0 : RXD0 is not selected",
                                        "UART0 : Baudrate 9600 (its default) cannot be given, set HIRCEN Enable"}));
    // UART1 has TXD1, so only RXD1 is asked for. Its stored rate of 0 is not the default and gets
    // the general time message instead of the hint to switch HIRC on.
    EXPECT_EQ(MessagesOf(ctx, "UART1"),
              (std::vector<std::string>{"UART1 : RXD1 is not selected", "UART1 : Time setting is wrong"}));
    EXPECT_EQ(Blame(*dev, "UART0"), dev->FindPeri("UART0"));
    // The wrong time setting moves the blame to "Clock", although a pin of UART1 is missing too.
    // UART0, whose default rate fails for want of a clock, keeps the blame itself.
    EXPECT_EQ(Blame(*dev, "UART1"), dev->FindPeri("Clock"));

    // The only UART of TQ6W90x is UART1.
    auto w90 = SampleOf("TQ6W90x");
    Enable(*w90, "UART1");
    UsePin(*w90, "TXD1");
    UsePin(*w90, "RXD1");
    w90->RunChecks();
    // With both pins selected the rate message stands alone, and the blame stays with UART1, as
    // for the default rate on TQ6N50x.
    EXPECT_EQ(MessagesOf(ctx, "UART1"),
              std::vector<std::string>{"UART1 : Baudrate 9600 (its default) cannot be given, set HIRCEN Enable"});
    EXPECT_EQ(Blame(*w90, "UART1"), w90->FindPeri("UART1"));
}

// The two cases share out the four interrupts: the first enables the Rx line and data receive
// ones, the second the two Tx ones. The first also moves the line, data control and rate items
// away from their defaults, while the second leaves them.
TEST(Tq6nUart, InitFunctionsMatchTheGoldenFiles)
{
    ExpectGolden({"TQ6N60x", "UART0",
                  {{"Line control reg.", "Parity", "Even"}, {"Line control reg.", "Stop bit", "1.5bit, 2bit"},
                   {"Line control reg.", "Data bit", "7bit"}, {"Data control reg.", "Rx input", "Invert"},
                   {"Data control reg.", "Tx output", "Invert"}, {"Data control reg.", "Use Loop back", "Yes"},
                   {kRateGroup, "Baudrate", "115200"}, {kRateGroup, "Wait value", "3"},
                   {kIrqGroup, "Rx line INT.", "Enable"}, {kIrqGroup, "Data receive INT.", "Enable"}},
                  "Init_UART0", "Init_UART0_TQ6N60x_irq.c"});
    ExpectGolden({"TQ6W90x", "UART1",
                  {{kIrqGroup, "Tx empty INT.", "Enable"}, {kIrqGroup, "Tx hold empty INT.", "Enable"}},
                  "Init_UART1", "Init_UART1_TQ6W90x_irq.c"});
}

TEST(Tq6nUart, WithoutInterruptsNoNvicLinesAndNoHandler)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "UART0");
    const std::string peri = GeneratePeri(*dev, dir);
    // The expected text runs on to the closing brace, so it proves that nothing follows the
    // HAL_UART_Init call. With loop back and both inversions at their defaults no
    // DataControlConfig line may appear either.
    ExpectTexts(Section(peri, "Init_UART0"), {"HAL_UART_Init((UARTn_Type *)UART0, &UARTConfigStruct);\n}\n"},
                {"NVIC_", "UART0_Handler", "DataControlConfig"});
    ExpectTexts(GeneratedHeader(*dev), {"void Init_UART0(void);"}, {"UART0_Handler"});
}

// ---- USART -----------------------------------------------------------------------------------

TEST(Tq6nUsart, ThePagesOfTheTwoDesigns)
{
    HeadlessContext ctx;
    // The three families share one page design with a third control group; TQ6W90x is checked
    // apart below.
    for (const char* family : {"TQ6N50x", "TQ6N60x", "TQ6N65x"}) {
        SCOPED_TRACE(family);
        auto dev = SampleOf(family);
        Select(*dev, ctx.grid, "USART10");
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{kCtrl1, kCtrl2, kCtrl3, "Baudrate reg."}));
        EXPECT_EQ(ItemNames(ctx.grid, kCtrl1),
                  (std::vector<std::string>{"Mode", "Parity", "bit count", "SPI Trans 1st", "SPI Clock Polarity",
                                            "SPI L/T edge", "Tx empty INT.", "Tx complete INT.", "Rx complete INT.",
                                            "Wakeup INT."}));
        EXPECT_EQ(ItemNames(ctx.grid, kCtrl2),
                  (std::vector<std::string>{"UART x2 speed", "Master", "Loop back", "Active SCK @Frame", "SPI SS pin",
                                            "MOSI <-> MISO", "Stop bit count"}));
        EXPECT_EQ(ItemNames(ctx.grid, kCtrl3),
                  (std::vector<std::string>{"Rx Char Detection", "Rx Char Det Int.", "Rx Time-out", "Rx Time-out Int.",
                                            "Rx Time-out Clock"}));
        EXPECT_EQ(ctx.grid.findItem(kCtrl3, "Rx Time-out Clock")->options(),
                  (std::vector<std::string>{"fBR/1", "fBR/8", "fBR/64", "fBR512"}));
        EXPECT_EQ(ctx.grid.findItem(kCtrl3, "Rx Time-out Int.")->options(), (std::vector<std::string>{"No", "Yes"}));
        EXPECT_EQ(ctx.grid.findItem(kCtrl3, "Rx Char Det Int.")->options(),
                  (std::vector<std::string>{"Disable", "Enable"}));
        EXPECT_EQ(Value(ctx.grid, kCtrl1, "bit count"), "8");
        EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "9600");
    }
    // The TQ6W90x page has no third control group. It ends the first group with "Enable RX" and
    // the second with the two ninth-bit items instead.
    auto w90 = SampleOf("TQ6W90x");
    Select(*w90, ctx.grid, "USART11");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{kCtrl1, kCtrl2, "Baudrate reg."}));
    EXPECT_EQ(ItemNames(ctx.grid, kCtrl1).back(), "Enable RX");
    EXPECT_EQ(ItemNames(ctx.grid, kCtrl2),
              (std::vector<std::string>{"UART x2 speed", "Master", "Loop back", "Active SCK @Frame", "SPI SS pin",
                                        "MOSI <-> MISO", "Stop bit count", "TX 9th bit", "RX 9th bit"}));
}

TEST(Tq6nUsart, EditsOfTheThreeGroups)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Select(*dev, ctx.grid, "USART11");
    // Fields of several bits are given as code and shift: "SPI" is mode 2 in bits 14 and 15, "Odd"
    // is 2 in bits 12 and 13, and a bit count of 9 is code 4 from bit 9. The last two rows type a
    // negative rate and a word, and both must leave the 250000 before them.
    ExpectEditedBits(*dev, ctx.grid, BlockOf(*dev, "USART", 1), {
        {kCtrl1, "Mode", "SPI", 0, 0xC000, 2u << 14},
        {kCtrl1, "Parity", "Odd", 0, 0x3000, 2u << 12},
        {kCtrl1, "bit count", "9", 0, 0xE00, 4u << 9},
        {kCtrl1, "SPI Trans 1st", "MSB", 0, 0x100, 0x100},
        {kCtrl1, "SPI Clock Polarity", "TXD@Falling, RXD@Rising", 0, 0x80, 0x80},
        {kCtrl1, "Wakeup INT.", "Enable", 0, 0x3C, 0x4},
        {kCtrl2, "UART x2 speed", "Yes", 1, 0x100, 0x100},
        {kCtrl2, "MOSI <-> MISO", "Yes", 1, 0x8, 0x8},
        {kCtrl2, "Stop bit count", "2", 1, 0x4, 0x4},
        {kCtrl3, "Rx Char Detection", "Enable", 2, 0x400, 0x400},
        {kCtrl3, "Rx Char Det Int.", "Enable", 2, 0x80, 0x80},
        {kCtrl3, "Rx Time-out", "Enable", 2, 0x200, 0x200},
        {kCtrl3, "Rx Time-out Int.", "Yes", 2, 0x40, 0x40},
        {kCtrl3, "Rx Time-out Clock", "fBR512", 2, 0x3, 3},
        {"Baudrate reg.", "Baudrate", "250000", 10, 0xFFFFFFFF, 250000},
        {"Baudrate reg.", "Baudrate", "-1", 10, 0xFFFFFFFF, 250000},
        {"Baudrate reg.", "Baudrate", "none", 10, 0xFFFFFFFF, 250000},
    });
    // 0x600 is bit count code 3 << 9, the default 8 bits, with the other bits clear. So no edit of
    // USART11 reached the block of USART10.
    EXPECT_EQ(BlockOf(*dev, "USART", 0).word[0], 0x600u);
}

TEST(Tq6nUsart, TheBaudRegisterOnPclk)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t mode;
        bool doubleSpeed;
        std::int32_t rate;
        std::uint32_t reg;
        double achieved;
    };
    // The register holds the divider less one, rounded to the nearest, on a base F of PCLK / 16,
    // PCLK / 8 at double speed, or PCLK / 2 in SPI mode. For 9600: 2 MHz / 9600 = 208.3 gives 207,
    // and at double speed 4 MHz / 9600 = 416.7 gives 416. The register never exceeds 4095, and its
    // lower limit is 1, or 2 in SPI mode. A rate of 0 takes the upper limit.
    const Case cases[] = {
        {"TQ6N60x", 0, false, 9600, 207, 2e6 / 208},
        {"TQ6N60x", 0, true, 9600, 416, 4e6 / 417},
        {"TQ6N60x", 2, false, 9600, 1666, 16e6 / 1667},
        {"TQ6N60x", 1, false, 100000000, 1, 2e6 / 2},  // over F / 2
        {"TQ6N60x", 2, false, 100000000, 2, 16e6 / 3},  // over F / 3 in SPI mode
        {"TQ6N60x", 0, false, 0, 4095, 2e6 / 4096},
        {"TQ6N60x", 0, false, 100, 4095, 2e6 / 4096},  // under F / 4096
        // Mode 3, which no page offers, counts as SPI here.
        {"TQ6N60x", 3, false, 9600, 1666, 16e6 / 1667},
        {"TQ6N50x", 0, false, 9600, 207, 2e6 / 208},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " mode " + std::to_string(c.mode) + " " + std::to_string(c.rate));
        auto dev = SampleOf(c.family);
        RegImage& b = BlockOf(*dev, "USART", 0);
        // Only the two mode bits are replaced, so the default bit count in the same word survives.
        b.word[0] = (b.word[0] & ~0xC000u) | (c.mode << 14);
        b.word[1] = c.doubleSpeed ? 0x100 : 0;
        b.word[10] = static_cast<std::uint32_t>(c.rate);
        // The clock is started last because doing so also recalculates: word 4 and value[11] are
        // then derived from the mode, speed and rate set above.
        RunOnHirc(*dev);
        EXPECT_EQ(b.word[4], c.reg);
        EXPECT_DOUBLE_EQ(b.value[11], c.achieved);
    }
    EXPECT_NEAR(2e6 / 208, 9615.38, 0.005);
    EXPECT_NEAR(4e6 / 417, 9592.33, 0.005);
    EXPECT_NEAR(16e6 / 1667, 9598.08, 0.005);

    // TQ6W90x keeps the register in word 3.
    auto w90 = SampleOf("TQ6W90x");
    // 260.4 rounds to 260, and less one that is 259. Word 4, which holds the register in the other
    // families, must stay 0 here, so code that mixes up the two layouts fails one of the two
    // checks.
    RunOnHirc(*w90);
    EXPECT_EQ(BlockOf(*w90, "USART", 1).word[3], 259u);  // 40 MHz / 16 / 9600 = 260.4
    EXPECT_EQ(BlockOf(*w90, "USART", 1).word[4], 0u);
}

// Without a clock, and with a negative rate from a file, the derived fields stay.
TEST(Tq6nUsart, WithoutAClockOrWithANegativeRateTheRegisterStays)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    RunOnHirc(*dev);
    RegImage& b = BlockOf(*dev, "USART", 0);
    ASSERT_EQ(b.word[4], 207u);
    // Taken as unsigned this would be far above F / 2 and give the lowest register value, 1. The
    // 207 that stays shows that the rate was read as signed and left alone.
    b.word[10] = static_cast<std::uint32_t>(-9600);
    dev->RecalcDerived();
    EXPECT_EQ(b.word[4], 207u);
    // With a clock a rate of 0 would give 4095, so the unchanged 207 shows that the stopped clock
    // is looked at before the rate.
    b.word[10] = 0;
    SetClock(*dev, tq6b50clock::kHircen, 0);
    dev->RecalcDerived();
    EXPECT_EQ(b.word[4], 207u);
    // Unlike the UART, whose achieved rate falls to 0 without a clock, the USART keeps the last
    // one.
    EXPECT_DOUBLE_EQ(b.value[11], 2e6 / 208);
}

TEST(Tq6nUsart, TheCheckAsksForThePinsOfTheMode)
{
    HeadlessContext ctx;
    struct Case {
        std::uint32_t mode;
        std::vector<std::string> messages;
    };
    // A new project's HIRC is off: the rate the page shows, the default, cannot be given in any mode.
    const std::string noRate = "USART11 : Baudrate 9600 (its default) cannot be given, set HIRCEN Enable";
    // Synchronous mode adds SCK to the asynchronous pins, and SPI mode asks for MOSI and MISO in
    // place of TXD and RXD. The order counts, as the whole list is compared: data pins, then the
    // clock pin, then the rate.
    const Case cases[] = {
        {0, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected", noRate}},
        {1, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected", "USART11 : SCK11 is not selected",
             noRate}},
        {2, {"USART11 : MOSI11 is not selected", "USART11 : MISO11 is not selected", "USART11 : SCK11 is not selected",
             noRate}},
        // Mode 3 from a file is checked as asynchronous.
        {3, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected", noRate}},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf("TQ6N60x");
        Enable(*dev, "USART11");
        // The word is written whole: 0x600 keeps the default 8 bits beside the mode under test.
        // Mode 3 can only be set in this way, as no page offers it.
        BlockOf(*dev, "USART", 1).word[0] = 0x600 | (c.mode << 14);
        dev->RunChecks();
        EXPECT_EQ(MessagesOf(ctx, "USART11"), c.messages) << c.mode;
        EXPECT_EQ(Blame(*dev, "USART11"), dev->FindPeri("USART11")) << c.mode;
    }
    // The pins there and a rate of 0: the time message, blaming "Clock".
    auto dev = SampleOf("TQ6W90x");
    // A rate of 0 is tested with the pins selected, so that the time message is the only one and
    // the change of blame to "Clock" can come from nothing else.
    Enable(*dev, "USART10");
    UsePin(*dev, "TXD10");
    UsePin(*dev, "RXD10");
    BlockOf(*dev, "USART", 0).word[10] = 0;
    dev->RunChecks();
    EXPECT_EQ(MessagesOf(ctx, "USART10"), std::vector<std::string>{"USART10 : Time setting is wrong"});
    EXPECT_EQ(Blame(*dev, "USART10"), dev->FindPeri("Clock"));
}

// A stored mode 3 shows "ASync."; the TQ6N design writes it as asynchronous, TQ6W90x writes no
// configuration lines but its control lines, with the SPI data-control branch.
TEST(Tq6nUsart, AStoredMode3)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "USART10");
    // 0xC600 is mode 3 << 14 with the default bit count of 0x600. The readers of this mode differ:
    // the page, the check and the TQ6N generator take it as asynchronous, while the baud
    // calculation counts it as SPI.
    BlockOf(*dev, "USART", 0).word[0] = 0xC600;
    Select(*dev, ctx.grid, "USART10");
    EXPECT_EQ(Value(ctx.grid, kCtrl1, "Mode"), "ASync.");
    TempDir dir;
    ExpectTexts(Section(GeneratePeri(*dev, dir), "Init_USART10"),
                {"HAL_USART_UART_Mode_Config( &USART1n_Config );", "USART1n_Config.Mode = USART1n_UART_MODE;"},
                {"Order", "SPI"});

    auto w90 = SampleOf("TQ6W90x");
    Enable(*w90, "USART10");
    RegImage& b = BlockOf(*w90, "USART", 0);
    // The low two bits are the transmit and receive enables, which come out below as the CR1 line
    // with 0x3.
    b.word[0] = 0xC600 | 0x3;
    b.word[1] = 0x100 | 0x40 | 0x20 | 0x8 | 0x3;  // double speed, loop-back, SCK in frames, exchange, ninth bits
    TempDir dir90;
    // Loop back and the ninth bits are set in word 1 but must not be written: in this mode only
    // the SCK and exchange settings give data control lines. The first expected text is one
    // unbroken run, so the order of the lines is checked too.
    ExpectTexts(Section(GeneratePeri(*w90, dir90), "Init_USART10"),
                {"\tUSART10->CR1 |= 0x3;\t\t// TXE, RXE bits\n\tUSART10->CR2 |= (1 << 8);\t\t// Set DBLS bit\n"
                 "\tHAL_USART_DataControlConfig((USART1n_Type *)USART10, USART1n_CONTROL_DISSCK, ENABLE);\n"
                 "\tHAL_USART_DataControlConfig((USART1n_Type *)USART10, USART1n_CONTROL_FXCH, ENABLE);\n"},
                {"USTConfigStruct", "USTTX8", "LOOPS"});
}

TEST(Tq6nUsart, InitFunctionsOfTheThreeModesMatchTheGoldenFiles)
{
    // The asynchronous case runs at double speed: by the rule tested above, 38400 gives 4 MHz /
    // 38400 = 104.2 and a register of 103. The SPI case asks for 1000000, which is 16 MHz / 16 and
    // a register of 15.
    ExpectGolden({"TQ6N60x", "USART10",
                  {{kCtrl1, "Parity", "Odd"}, {kCtrl1, "bit count", "9"}, {kCtrl2, "Stop bit count", "2"},
                   {kCtrl2, "UART x2 speed", "Yes"}, {kCtrl2, "Loop back", "Yes"},
                   {kCtrl3, "Rx Char Detection", "Enable"}, {kCtrl3, "Rx Time-out", "Enable"},
                   {kCtrl3, "Rx Time-out Int.", "Yes"}, {kCtrl1, "Rx complete INT.", "Enable"},
                   {"Baudrate reg.", "Baudrate", "38400"}},
                  "Init_USART10", "Init_USART10_TQ6N60x_async.c"});
    ExpectGolden({"TQ6N60x", "USART10",
                  {{kCtrl1, "Mode", "Sync."}, {kCtrl2, "Master", "Yes"}, {kCtrl2, "Active SCK @Frame", "Yes"}},
                  "Init_USART10", "Init_USART10_TQ6N60x_sync.c"});
    ExpectGolden({"TQ6N60x", "USART10",
                  {{kCtrl1, "Mode", "SPI"}, {kCtrl1, "SPI Trans 1st", "MSB"},
                   {kCtrl1, "SPI Clock Polarity", "TXD@Falling, RXD@Rising"}, {kCtrl2, "SPI SS pin", "Enable"},
                   {kCtrl2, "MOSI <-> MISO", "Yes"}, {kCtrl1, "Tx empty INT.", "Enable"},
                   {kCtrl3, "Rx Char Det Int.", "Enable"}, {"Baudrate reg.", "Baudrate", "1000000"}},
                  "Init_USART10", "Init_USART10_TQ6N60x_spi.c"});
    // TQ6W90x has enable and ninth-bit items of its own, so its three modes have separate golden
    // files. At double speed 19200 is 40 MHz / 8 / 19200 = 260.4, a register of 259.
    ExpectGolden({"TQ6W90x", "USART10",
                  {{kCtrl1, "Enable TX", "Yes"}, {kCtrl1, "Enable RX", "Yes"}, {kCtrl2, "TX 9th bit", "1"},
                   {kCtrl2, "RX 9th bit", "1"}, {kCtrl2, "Loop back", "Yes"}, {kCtrl2, "UART x2 speed", "Yes"},
                   {kCtrl1, "Rx complete INT.", "Enable"}, {kCtrl1, "Parity", "Even"},
                   {"Baudrate reg.", "Baudrate", "19200"}},
                  "Init_USART10", "Init_USART10_TQ6W90x_async.c"});
    ExpectGolden({"TQ6W90x", "USART10", {{kCtrl1, "Mode", "Sync."}, {kCtrl1, "Enable RX", "Yes"}}, "Init_USART10",
                  "Init_USART10_TQ6W90x_sync.c"});
    ExpectGolden({"TQ6W90x", "USART10",
                  {{kCtrl1, "Mode", "SPI"}, {kCtrl2, "Master", "Yes"}, {kCtrl2, "SPI SS pin", "Enable"},
                   {kCtrl2, "Active SCK @Frame", "Yes"}, {kCtrl2, "MOSI <-> MISO", "Yes"},
                   {kCtrl1, "SPI L/T edge", "Setup/Sample"}, {kCtrl1, "Wakeup INT.", "Enable"}},
                  "Init_USART10", "Init_USART10_TQ6W90x_spi.c"});
}

// Only TQ6N50x's USART10 is listed; the blocks of USART11 to USART13 are never generated.
TEST(Tq6nUsart, Tq6n50GeneratesOnlyItsListedUsart)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "USART10");
    const std::string peri = GeneratePeri(*dev, dir);
    ExpectTexts(peri, {"void Init_USART10(void)"}, {"Init_USART11", "Init_USART12", "Init_USART13"});
    // Without an interrupt enabled the HAL_USART_Enable call is the last line before the closing
    // brace.
    ExpectTexts(Section(peri, "Init_USART10"), {"HAL_USART_Enable((USART1n_Type *)USART10, ENABLE);\n}\n"},
                {"NVIC_", "USART10_Handler"});
}

// ---- SPI -------------------------------------------------------------------------------------

TEST(Tq6nSpi, ThePageAndItsEdits)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    // The page shows a rate computed from PCLK, so the clock has to run before the entry is
    // selected; without it the item shows "Error".
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "SPI2");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"SPI Control reg.", "SPI Data Control reg.", "Baudrate"}));
    EXPECT_EQ(ItemNames(ctx.grid, "SPI Control reg."),
              (std::vector<std::string>{"SPIEN", "FLSB", "SPIMS", "SPIIEN", "CPOL", "CPHA"}));
    EXPECT_EQ(ctx.grid.findItem("SPI Data Control reg.", "FXCH")->options(),
              (std::vector<std::string>{"No effect", "Exchange MOSI and MISO function"}));
    // The default is the slowest rate the divisor gives: 16 MHz / 1023 = 15640.274 Hz.
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), "15640.274");
    EditAll(*dev, ctx.grid,
            {{"SPI Control reg.", "SPIEN", "Enable"}, {"SPI Control reg.", "CPOL", "SCK to 'H' when idle"},
             {"SPI Data Control reg.", "SSEN", "Enable"}, {"Baudrate", "Baudrate", "3000000"}});
    const RegImage& b = BlockOf(*dev, "SPI", 2);
    // 0x82 is SPIEN, 0x80, together with CPOL, 0x02.
    EXPECT_EQ(b.word[0], 0x82u);
    EXPECT_EQ(b.word[1], 0x1u);
    // The page shows the achieved rate, not the one asked for: the fastest not faster than it.
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), "2666666.667");
    // Edit returns true for these texts too, so its result does not show whether a value was
    // taken; only the stored request does. A 0 typed on the page is refused, although a stored 0
    // is valid and means the slowest rate.
    for (const char* text : {"0", "-5", "quick"}) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate", "Baudrate", text));
        EXPECT_EQ(b.value[5], 3000000.0) << text;
    }
}

TEST(Tq6nSpi, TheDivisorOfTheRequestedRate)
{
    HeadlessContext ctx;
    struct Case {
        double request;
        std::uint32_t reg;
        double achieved;
    };
    // The divider is PCLK / 2 / request rounded up, and the register holds it less one, so the
    // achieved rate does not exceed a request above the slowest rate. For 3 MHz: 16 / 3 = 5.33
    // goes up to 6, register 5, rate 2.67 MHz; 3.2 MHz divides evenly by 5 and is met exactly. The
    // limits are 0 and 1022, so 50 MHz gets 16 MHz and a request of 0 gets 16 MHz / 1023.
    const Case cases[] = {
        {1e6, 15, 1e6}, {3e6, 5, 16e6 / 6}, {3.2e6, 4, 3.2e6}, {0, 1022, 16e6 / 1023}, {16e6, 0, 16e6},
        {50e6, 0, 16e6},
    };
    // The last field is the index of the achieved rate in the block's values: 4 on TQ6N50x, 6 on
    // the other two. The request is in value[5] for all three.
    struct Family {
        const char* name;
        int instance;
        int achieved;
    };
    const Family families[] = {{"TQ6N50x", 1, 4}, {"TQ6N60x", 3, 6}, {"TQ6N65x", 1, 6}};
    for (const Family& f : families) {
        auto dev = SampleOf(f.name);
        RunOnHirc(*dev);
        RegImage& b = BlockOf(*dev, "SPI", f.instance);
        for (const Case& c : cases) {
            b.value[5] = c.request;
            dev->RecalcDerived();
            EXPECT_EQ(b.word[4] & 0x3FF, c.reg) << f.name << " " << c.request;
            EXPECT_DOUBLE_EQ(b.value[f.achieved], c.achieved) << f.name << " " << c.request;
        }
    }
}

// Without a clock a request is marked (negated) and the check blames "Clock"; the divisor and
// the achieved rate stay. The next clock takes the request again and the check is silent.
TEST(Tq6nSpi, WithoutAClockTheRequestIsMarkedAndReported)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "SPI1");
    // All three pins are selected first, so any message left is about the clock.
    for (const char* pin : {"SCK1", "MOSI1", "MISO1"})
        UsePin(*dev, pin);
    RegImage& b = BlockOf(*dev, "SPI", 1);
    b.value[5] = 1e6;
    RunOnHirc(*dev);
    dev->RunChecks();
    EXPECT_TRUE(MessagesOf(ctx, "SPI1").empty());

    SetClock(*dev, tq6b50clock::kHircen, 0);
    dev->RecalcDerived();
    dev->RunChecks();
    // The minus sign is the mark, and the size of the request is kept, which is what lets the next
    // clock restore 1 MHz.
    EXPECT_EQ(b.value[5], -1e6);
    // The divisor still holds the 15 of 1 MHz, from 16 MHz / 16 less one, while the achieved rate
    // drops to 0.
    EXPECT_EQ(b.word[4] & 0x3FF, 15u);
    // No rate without a clock: not the one of the clock that stopped.
    EXPECT_EQ(b.value[6], 0.0);
    EXPECT_EQ(MessagesOf(ctx, "SPI1"), std::vector<std::string>{"SPI1 : PCLK frequency is 0Hz, set HIRCEN Enable"});
    EXPECT_EQ(Blame(*dev, "SPI1"), dev->FindPeri("Clock"));

    // Starting the clock recalculates, so no separate RecalcDerived is needed before the check.
    // The request turns positive again, and a blame of -1 means that no entry is blamed.
    RunOnHirc(*dev);
    dev->RunChecks();
    EXPECT_EQ(b.value[5], 1e6);
    EXPECT_TRUE(MessagesOf(ctx, "SPI1").empty());
    EXPECT_EQ(Blame(*dev, "SPI1"), -1);

    // A request of 0 without a clock divides nothing: no rate, shown "Error".
    b.value[5] = 0;
    SetClock(*dev, tq6b50clock::kHircen, 0);
    // No RecalcDerived call stands between the clock change and the checks, so SetClock or Select
    // has to bring the rate from the 1 MHz of the running clock down to 0.
    Select(*dev, ctx.grid, "SPI1");
    EXPECT_EQ(b.value[6], 0.0);
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), "Error");
}

TEST(Tq6nSpi, TheCheckAsksForTheClockAndDataPins)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "SPI0");
    UsePin(*dev, "MOSI0");
    // With the clock running the request can be computed, so the check has only pins to report and
    // nothing is noted as not computable. MOSI0 is selected, which leaves SCK0 and MISO0, in that
    // order.
    RunOnHirc(*dev);
    dev->RecalcDerived();
    dev->RunChecks();
    EXPECT_EQ(MessagesOf(ctx, "SPI0"),
              (std::vector<std::string>{"SPI0 : SCK0 is not selected", "SPI0 : MISO0 is not selected"}));
    EXPECT_EQ(Blame(*dev, "SPI0"), dev->FindPeri("SPI0"));
    EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
}

TEST(Tq6nSpi, InitFunctionsMatchTheGoldenFiles)
{
    // The first case changes every item of the page, with 1 MHz giving 16 MHz / 16. The second
    // sets only SPIEN and master mode, so SSEN, SPIIEN and the rate keep their defaults.
    ExpectGolden({"TQ6N65x", "SPI1",
                  {{"SPI Control reg.", "SPIEN", "Enable"}, {"SPI Control reg.", "FLSB", "LSB first"},
                   {"SPI Control reg.", "SPIMS", "Master mode"}, {"SPI Control reg.", "SPIIEN", "Enable"},
                   {"SPI Control reg.", "CPOL", "SCK to 'H' when idle"},
                   {"SPI Control reg.", "CPHA", "Start with toggle clock"}, {"SPI Data Control reg.", "SSEN", "Enable"},
                   {"SPI Data Control reg.", "FXCH", "Exchange MOSI and MISO function"},
                   {"Baudrate", "Baudrate", "1000000"}},
                  "Init_SPI1", "Init_SPI1_TQ6N65x_irq.c"});
    ExpectGolden({"TQ6N50x", "SPI0",
                  {{"SPI Control reg.", "SPIEN", "Enable"}, {"SPI Control reg.", "SPIMS", "Master mode"}},
                  "Init_SPI0", "Init_SPI0_TQ6N50x_ssen_clear.c"});
}

// The interrupt lines and handlers follow SPIEN; TQ6N60x names them by pairs of channels and
// writes the shared handler once.
TEST(Tq6nSpi, InterruptLinesAndHandlersOfEachClass)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RunOnHirc(*dev);
    for (const char* entry : {"SPI0", "SPI1", "SPI2"})
        Enable(*dev, entry);
    // 0x80 is SPIEN alone, without SPIIEN, 0x08. The interrupt lines expected below therefore
    // depend on SPIEN only.
    for (int n : {0, 1, 2})
        BlockOf(*dev, "SPI", n).word[0] = 0x80;
    TempDir dir;
    const std::string peri = GeneratePeri(*dev, dir);
    ExpectTexts(Section(peri, "Init_SPI0"), {"NVIC_SetPriority(SPI0_1_IRQn, 3);", "void SPI0_1_Handler(void)"}, {});
    // SPI1 sets up the interrupt it shares with SPI0 but must not define the handler a second
    // time, since two definitions of one function do not link or compile. The closing brace in the
    // expected text shows that its section ends there. SPI2 starts the next pair and writes its
    // own handler.
    ExpectTexts(Section(peri, "Init_SPI1"),
                {"NVIC_EnableIRQ(SPI0_1_IRQn);", "HAL_INT_EInt_MaskDisable( MSK_SPI0_1 );\n}\n"}, {"SPI0_1_Handler"});
    ExpectTexts(Section(peri, "Init_SPI2"), {"NVIC_EnableIRQ(SPI2_3_IRQn);", "void SPI2_3_Handler(void)"}, {});
    const std::string header = GeneratedHeader(*dev);
    // The first and last places found are the same only if the declaration occurs at most once. A
    // missing one would give npos twice and pass, so the next check is needed too.
    EXPECT_EQ(header.find("void SPI0_1_Handler(void);"), header.rfind("void SPI0_1_Handler(void);"));
    EXPECT_NE(header.find("void SPI0_1_Handler(void);"), std::string::npos);

    // SPI1 alone writes the shared handler itself.
    dev->peris[static_cast<std::size_t>(dev->FindPeri("SPI0"))].enabled = false;
    TempDir dir2;
    // The handler belongs to the first enabled channel of the pair, not always to the lower one:
    // with SPI0 off, SPI1 has to write it or the interrupt would have no handler.
    ExpectTexts(Section(GeneratePeri(*dev, dir2), "Init_SPI1"), {"void SPI0_1_Handler(void)"}, {});

    // SPIIEN alone writes no interrupt lines.
    auto n65 = SampleOf("TQ6N65x");
    Enable(*n65, "SPI1");
    // 0x08 is SPIIEN with SPIEN clear. The interrupt is configured in the peripheral, but the
    // function ends at the DISABLE call with no NVIC lines.
    BlockOf(*n65, "SPI", 1).word[0] = 0x08;
    ExpectTexts(b50test::GeneratedFunction(*n65, "Init_SPI1"),
                {"HAL_SPI_ConfigInterrupt((SPIn_Type*)SPI1, SPIn_INTCFG_SPInIEN, ENABLE);",
                 "HAL_SPI_Enable((SPIn_Type*)SPI1, DISABLE);\n}\n"},
                {"NVIC_", "Handler"});
}

// TQ6N50x generates its SPI channels after the I2C ones.
TEST(Tq6nSpi, Tq6n50GeneratesItsChannelsAfterI2c)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    RunOnHirc(*dev);
    for (const char* entry : {"I2C1", "SPI1", "LCD"})
        Enable(*dev, entry);
    const std::string peri = GeneratePeri(*dev, dir);
    // A text not found gives npos, the largest value. Once SPI1 is known to be there, the
    // comparison also fails if Init_I2C1 is missing, so it needs no check of its own.
    const std::size_t i2c = peri.find("void Init_I2C1(void)"), spi = peri.find("void Init_SPI1(void)");
    ASSERT_NE(spi, std::string::npos);
    EXPECT_LT(i2c, spi);
}

// ---- One body for two groups -------------------------------------------------------------------

// The same UART, USART and SPI blocks on the same PCLK give the same pages and derived values on
// a TQ6B50x-variant family and a TQ6N family.
TEST(Tq6nSerialBodies, TheSameBlockAndClockGiveTheSameResultsInBothGroups)
{
    HeadlessContext ctx;
    auto b50 = b50test::Device();
    auto e55 = b50test::E55Device();
    auto n65 = SampleOf("TQ6N65x");
    b50test::RunOnHirc(*b50, 1);  // 40 MHz / 2
    b50test::RunOnHirc(*e55);     // 32 MHz
    RunOnHirc(*n65);              // 32 MHz

    // UART: the same block on a 20 MHz PCLK of TQ6B50x and of TQ6W90x.
    auto w90 = SampleOf("TQ6W90x");
    // HIRC is 40 MHz here; HCLK code 4 divides by 1 and PCLK code 1 by 2, which gives the 20 MHz
    // of the TQ6B50x device. Equal PCLKs are asserted before any result is compared.
    SetClock(*w90, tq6b50clock::kHircen, 1);
    SetClock(*w90, tq6b50clock::kHclkdiv, 4);
    SetClock(*w90, tq6b50clock::kPclkdiv, 1);
    w90->RecalcDerived();
    ASSERT_DOUBLE_EQ(Pclk(*w90), Pclk(*b50));
    RegImage uart{};
    // 8 data bits and odd parity, code 1. With 57600 the divisor is 625000 / 57600 = 10.85, so
    // both the whole part and the fraction take part in the comparison.
    uart.word[4] = 3 | (1u << 3);
    uart.word[10] = 57600;
    AnyBlock(*b50, "UART", 1) = uart;
    AnyBlock(*w90, "UART", 1) = uart;
    b50->RecalcDerived();
    w90->RecalcDerived();
    for (int w : {7, 8})
        EXPECT_EQ(AnyBlock(*b50, "UART", 1).word[w], AnyBlock(*w90, "UART", 1).word[w]) << w;
    EXPECT_EQ(AnyBlock(*b50, "UART", 1).value[11], AnyBlock(*w90, "UART", 1).value[11]);
    Select(*b50, ctx.grid, "UART1");
    const std::vector<std::string> groups = TopLevelNames(ctx.grid);
    const std::vector<std::string> irqItems = ItemNames(ctx.grid, kIrqGroup);
    const std::string parity = Value(ctx.grid, "Line control reg.", "Parity");
    Select(*w90, ctx.grid, "UART1");
    EXPECT_EQ(TopLevelNames(ctx.grid), groups);
    EXPECT_EQ(ItemNames(ctx.grid, kIrqGroup), irqItems);
    EXPECT_EQ(Value(ctx.grid, "Line control reg.", "Parity"), parity);

    // USART: the TQ6B50x body's baud count on the same PCLK, from the TQ6B50x rate in value[3]
    // and the TQ6N rate in word 10.
    b50test::RunOnHirc(*b50, 2);  // 10 MHz
    SetClock(*w90, tq6b50clock::kPclkdiv, 2);  // 40 MHz / 4 = 10 MHz
    w90->RecalcDerived();
    for (std::uint32_t mode : {0u, 2u}) {
        RegImage& a = AnyBlock(*b50, "USART", 0);
        RegImage& b = AnyBlock(*w90, "USART", 0);
        // Both blocks get the same mode and the default 8 bits. Modes 0 and 2 are taken because
        // they divide PCLK by different bases.
        a.word[0] = b.word[0] = 0x600 | (mode << 14);
        // On TQ6B50x value[3] holds the request and is then overwritten with the achieved rate, so
        // it has to be set again for each mode. TQ6N keeps the two apart, in word 10 and
        // value[11]. At 10 MHz, 19200 in mode 0 is 625000 / 19200 = 32.55, a divider of 33 and
        // 18939.4 achieved, so the comparison below is not just of two untouched requests.
        a.value[3] = 19200;
        b.word[10] = 19200;
        b50->RecalcDerived();
        w90->RecalcDerived();
        EXPECT_EQ(a.word[3], b.word[3]) << mode;
        EXPECT_DOUBLE_EQ(a.value[3], b.value[11]) << mode;
        Select(*b50, ctx.grid, "USART10");
        const std::vector<std::string> ctrl2 = ItemNames(ctx.grid, kCtrl2);
        Select(*w90, ctx.grid, "USART10");
        EXPECT_EQ(ItemNames(ctx.grid, kCtrl2), ctrl2);
    }

    // SPI: TQ6E55x and TQ6N65x on 32 MHz: the same divisor, rate, page and Init_ lines up to the
    // interrupt lines.
    RegImage spi{};
    spi.word[0] = 0xE8;  // enabled, LSB first, master, interrupt
    spi.word[1] = 0x3;
    // 3 MHz does not divide evenly: 16 MHz / 6 gives 2.67 MHz, so equal results show the same
    // rounding in both groups.
    spi.value[5] = 3e6;
    AnyBlock(*e55, "SPI", 1) = spi;
    AnyBlock(*n65, "SPI", 1) = spi;
    e55->RecalcDerived();
    n65->RecalcDerived();
    EXPECT_EQ(AnyBlock(*e55, "SPI", 1).word[4], AnyBlock(*n65, "SPI", 1).word[4]);
    // The achieved rate has a different index in each layout, 4 on TQ6E55x and 6 on TQ6N65x,
    // although the request is in value[5] of both.
    EXPECT_EQ(AnyBlock(*e55, "SPI", 1).value[4], AnyBlock(*n65, "SPI", 1).value[6]);
    Select(*e55, ctx.grid, "SPI1");
    const std::string shown = Value(ctx.grid, "Baudrate", "Baudrate");
    Select(*n65, ctx.grid, "SPI1");
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), shown);
    Enable(*e55, "SPI1");
    Enable(*n65, "SPI1");
    // The whole texts are compared, so any line written by one group alone fails the test.
    EXPECT_EQ(b50test::GeneratedFunction(*e55, "Init_SPI1"), b50test::GeneratedFunction(*n65, "Init_SPI1"));
}

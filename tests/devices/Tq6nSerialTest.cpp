// TQ6N LPUART and smart-card interface: their pages and the engine's range rules, the pin and
// baud-rate checks, and Init_LPUART / Init_SC<n> with their handlers against golden files
// written by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tq6nKindsFixture.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nkinds;

namespace {

// Counts the start positions of `part` in `text`. The search goes on one character after each hit,
// so overlapping hits count too: "aa" in "aaa" gives 2. An empty `part` is found at each position
// and at the end, which gives text.size() + 1.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

constexpr const char* kInterruptGroup = "Interrupt enable reg.";

}  // namespace

// ---- LPUART ---------------------------------------------------------------------------------

TEST(Tq6nLpuart, ThePageOfEachClassStartsAt8BitsAnd9600)
{
    HeadlessContext ctx;
    const std::pair<const char*, const char*> entries[] = {
        {"TQ6N50x", "LPUART"}, {"TQ6N60x", "LPUART1"}, {"TQ6N65x", "LPUART0"}};
    for (const auto& [family, entry] : entries) {
        auto dev = SampleOf(family);
        Select(*dev, ctx.grid, entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control #1 reg.", "Control #2 reg.",
                                                                       kInterruptGroup, "Baudrate reg."}))
            << family;
        EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Bit size"), "8") << family;
        EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Parity"), "None") << family;
        EXPECT_EQ(Value(ctx.grid, "Control #2 reg.", "DEALST"), "0") << family;
        EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "9600") << family;
        // The order of the choices matters, since the stored value is the index of the text: 2 is
        // "No oversampling", to which a stored 3 is held as well.
        EXPECT_EQ(ctx.grid.findItem("Control #1 reg.", "OverSampling")->options(),
                  (std::vector<std::string>{"16-oversampling", "8-oversampling", "No oversampling"}))
            << family;
    }
}

TEST(Tq6nLpuart, ANewTq6n50LpuartHasNoInstanceNumberAndNoHandler)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "LPUART");
    // The generated files lie in `dir` only after this call, which also returns the source text
    // with the Init_ functions. Peri.h and Init.c are read from `dir` below, so those reads must
    // come later.
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_LPUART", "Init_LPUART_TQ6N50x_new.c"));
    const std::string header = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
    EXPECT_NE(header.find("void Init_LPUART(void);\n"), std::string::npos);
    EXPECT_EQ(header.find("Handler"), std::string::npos);
    EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Init.c")).find("\tInit_LPUART();\n"), std::string::npos);
}

// The function is generated from the fields that the page edits stored. The handler comes from the
// one item of the interrupt group in the list, "Rx Time-out INT."; "Rx Time-out" of Control #2 is
// an item of its own.
TEST(Tq6nLpuart, AConfiguredLpuart1OfTq6n60)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "LPUART1");
    Select(*dev, ctx.grid, "LPUART1");
    EditAll(*dev, ctx.grid,
            {{"Control #1 reg.", "Bit size", "7"},
             {"Control #1 reg.", "Parity", "Even"},
             {"Control #1 reg.", "Stop bit", "2-Stop bit"},
             {"Control #1 reg.", "OverSampling", "8-oversampling"},
             {"Control #1 reg.", "Full/Half Duplex", "Half Duplex"},
             {"Control #1 reg.", "TX Enable", "Enable"},
             {"Control #1 reg.", "RX Enable", "Enable"},
             {"Control #1 reg.", "LPUART Enable", "Enable"},
             {"Control #2 reg.", "Rx Time-out", "Enable"},
             {"Control #2 reg.", "DE Pin Enable", "Enable"},
             {"Control #2 reg.", "DE Pin Polarity", "High"},
             {"Control #2 reg.", "DEALST", "5"},
             {"Control #2 reg.", "DEALFT", "10"},
             {kInterruptGroup, "Rx Time-out INT.", "Enable"},
             {"Baudrate reg.", "Baudrate", "57600"}});
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_LPUART1", "Init_LPUART1_TQ6N60x_set.c"));
    EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("void Init_LPUART1(void);\nvoid LPUART1_Handler(void);\n"),
              std::string::npos);
}

// One interrupt item is enough for all five interrupt lines, the NVIC lines and the handler;
// each line names the interrupt of the item that sets it.
TEST(Tq6nLpuart, AnyInterruptItemWritesAllFiveInterruptLines)
{
    HeadlessContext ctx;
    // Pairs an item's title with the flag its line must name. The last row has neither and covers
    // a page without interrupts.
    const std::pair<const char*, const char*> items[] = {
        {"Rx complete INT.", "RXCIEN"}, {"Tx complete INT.", "TXCIEN"}, {"StartBit Det INT.", "SBDIEN"},
        {"Rx Time-out INT.", "RTOIEN"}, {"Rx Char Det INT.", "RCDIEN"}, {nullptr, nullptr}};
    for (const auto& [item, name] : items) {
        // A new device per row keeps the previous row's item from staying enabled; otherwise the
        // second row would expect DISABLE for RXCIEN and find ENABLE.
        auto dev = SampleOf("TQ6N65x");
        Enable(*dev, "LPUART0");
        Select(*dev, ctx.grid, "LPUART0");
        if (item) {
            ASSERT_TRUE(Edit(*dev, ctx.grid, kInterruptGroup, item, "Enable"));
        }
        TempDir dir;
        const std::string function = Section(GeneratePeri(*dev, dir), "Init_LPUART0");
        const std::string label = item ? item : "no interrupt";
        for (const char* each : {"RXCIEN", "TXCIEN", "SBDIEN", "RCDIEN", "RTOIEN"}) {
            // `name` is tested before it is made into a string, as std::string may not be built
            // from a null pointer. With the item "Tx complete INT." the line of TXCIEN must say
            // ENABLE and the other four DISABLE.
            const std::string line = std::string("\tHAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_") + each + ", " +
                                     (name && std::string(name) == each ? "ENABLE" : "DISABLE") + ");\n";
            EXPECT_EQ(function.find(line) != std::string::npos, item != nullptr) << label << ": " << line;
        }
        EXPECT_EQ(function.find("\tNVIC_EnableIRQ(LPUART0_IRQn); \n") != std::string::npos, item != nullptr) << label;
        EXPECT_EQ(function.find("void LPUART0_Handler(void)\n{\n") != std::string::npos, item != nullptr) << label;
        if (!item) {
            // Without interrupts the section has to stop right after the enabling call: its last
            // end.size() characters are compared, so neither an NVIC line nor a handler can follow
            // the closing brace.
            const std::string end = "\tHAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RTOEN, DISABLE );\n"
                                    "\tHAL_LPUART_Enable(p, ENABLE);\n}\n\n";
            EXPECT_EQ(function.substr(function.size() - end.size()), end);
        }
    }
}

// In a row the numbers are the word, the lowest bit, the width and the value expected there:
// DEALST has 5 bits from bit 16 of word 1. The rows share one block and depend on their order,
// since the row with "fast" expects the 19200 of the row before it.
TEST(Tq6nLpuart, EngineStoresZeroForValuesOutsideTheRange)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    RegImage& lpuart = BlockOf(*dev, "LPUART", 0);
    const PropDesc* fields = FieldsOf(*dev, "LPUART");
    // The largest value these fields take is one below all ones: 65534 of 16 bits and 30 of 5 bits
    // are stored, 65535 and 31 give 0. A larger number is not cut to its low bits either: 115200
    // gives 0, not 115200 - 65536 = 49664.
    ExpectStored(*dev, lpuart, fields, {
        {"Baudrate reg.", "Baudrate", "65534", 11, 0, 16, 65534},
        {"Baudrate reg.", "Baudrate", "65535", 11, 0, 16, 0},
        {"Baudrate reg.", "Baudrate", "115200", 11, 0, 16, 0},
        {"Baudrate reg.", "Baudrate", "19200", 11, 0, 16, 19200},
        {"Baudrate reg.", "Baudrate", "fast", 11, 0, 16, 19200},  // no number: the field stays
        {"Control #2 reg.", "DEALST", "30", 1, 16, 5, 30},
        {"Control #2 reg.", "DEALST", "31", 1, 16, 5, 0},
        {"Control #2 reg.", "DEALFT", "31", 1, 8, 5, 0},
    });

    // A baud rate stored as 0 is then reported.
    Enable(*dev, "LPUART0");
    // Both pins are selected so that the baud rate's message is the only one in the list compared
    // below.
    UsePin(*dev, "LPTXD0");
    UsePin(*dev, "LPRXD0");
    // The edit reports success although 70000 is past the limit: it stores 0, and only the check
    // then tells that the rate is wrong.
    ASSERT_TRUE(dev->ApplyFieldEdit("Baudrate reg.", "Baudrate", "70000", lpuart, fields, 0));
    dev->RunChecks();
    EXPECT_EQ(MessagesOf(ctx, "LPUART0"), std::vector<std::string>{"LPUART0 : Time setting is wrong"});
    EXPECT_EQ(Blame(*dev, "LPUART0"), dev->FindPeri("Clock"));
}

// Each case runs the checks on a new device and compares the complete message list, its order
// included: pin messages first, the baud rate's last.
TEST(Tq6nLpuart, CheckOfPinsAndBaudRate)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        bool enabled;
        std::vector<std::string> pins;
        std::uint32_t baud;
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: nothing
    };
    // When a pin and the baud rate are both wrong, both are told but the blame goes to Clock, as
    // the LPUART1 case with LPTXD1 alone shows. An entry that is not enabled gives no message, not
    // even with a baud rate of 0.
    const Case cases[] = {
        {"TQ6N50x", "LPUART", true, {}, 9600,
         {"LPUART : LPTXD is not selected", "LPUART : LPRXD is not selected"}, "LPUART"},
        {"TQ6N50x", "LPUART", true, {"LPTXD", "LPRXD"}, 9600, {}, nullptr},
        {"TQ6N50x", "LPUART", true, {"LPTXD", "LPRXD"}, 0, {"LPUART : Time setting is wrong"}, "Clock"},
        {"TQ6N60x", "LPUART1", true, {}, 9600,
         {"LPUART1 : LPTXD1 is not selected", "LPUART1 : LPRXD1 is not selected"}, "LPUART1"},
        {"TQ6N60x", "LPUART1", true, {"LPTXD1"}, 0,
         {"LPUART1 : LPRXD1 is not selected", "LPUART1 : Time setting is wrong"}, "Clock"},
        {"TQ6N60x", "LPUART0", false, {}, 0, {}, nullptr},
        {"TQ6N65x", "LPUART0", true, {"LPTXD0", "LPRXD0"}, 9600, {}, nullptr},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        // The name LPUART has six characters, so entry[6] is the instance digit or the terminating
        // zero: "LPUART1" gives 1, "LPUART" gives 0.
        const int n = c.entry[6] ? c.entry[6] - '0' : 0;
        // The rate goes into the raw word, past the page and its limits, and replaces the 9600 of
        // a new device.
        BlockOf(*dev, "LPUART", n).word[11] = c.baud;
        if (c.enabled)
            Enable(*dev, c.entry);
        for (const std::string& pin : c.pins)
            UsePin(*dev, pin);
        dev->RunChecks();
        EXPECT_EQ(MessagesOf(ctx, c.entry), c.messages) << c.family << " " << c.entry;
        if (c.enabled) {
            EXPECT_EQ(Blame(*dev, c.entry), c.blamed ? dev->FindPeri(c.blamed) : -1) << c.family << " " << c.entry;
        }
    }
}

// A raw value beyond a choice's count is shown and generated as the last value it allows.
TEST(Tq6nLpuart, ChoicesBeyondTheirCountHoldTheLastValue)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "LPUART0");
    // Parity lies from bit 12 and oversampling from bit 5. OR-ing leaves the other fields of the
    // word as they were, so only these two go past their lists: oversampling has the choices 0 to
    // 2, and 3 counts as 2.
    BlockOf(*dev, "LPUART", 0).word[0] |= (7u << 12) | (3u << 5);  // parity 7, oversampling 3
    Select(*dev, ctx.grid, "LPUART0");
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Parity"), "Stick-1");
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "OverSampling"), "No oversampling");
    TempDir dir;
    const std::string function = Section(GeneratePeri(*dev, dir), "Init_LPUART0");
    EXPECT_NE(function.find("\tLPUART_Config.ParityBit = LPUARTn_PARITY_BIT_SP1;\n"), std::string::npos);
    EXPECT_NE(function.find("\tLPUART_Config.OverSampling = LPUARTn_OVRS_1;\n"), std::string::npos);
}

// ---- Smart-card interface ------------------------------------------------------------------------

namespace {

// SC0 at 9600 baud with compensation 12, clock generation 3, 8 data bits, even parity, the
// SCnIN input on both edges, the clock generated and SCnPWR high.
const std::vector<PageEditRow> kScSettings = {
    {"Control #1 reg.", "Bit size", "8"},
    {"Control #1 reg.", "Parity Enable", "Enable"},
    {"Control #1 reg.", "Parity Bit", "Even"},
    {"Control #2 reg.", "SCnPWR Level", "High"},
    {"Control #2 reg.", "SCnCLK Enable", "Enable"},
    {"Control #2 reg.", "Clock Generation", "3"},
    {"Control #3 reg.", "SCnIN Input Polarity", "Both edge"},
    {"Baudrate reg.", "Baudrate", "9600"},
    {"Baudrate reg.", "Baudrate Compensation", "12"},
};

}  // namespace

// The mode decides the handler's name as well as the configuration: UART mode declares
// SC0_Handler, smart-card mode SC0_IRQHandler.
TEST(Tq6nSc, UartModeWithAnInterrupt)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "SC0");
    Select(*dev, ctx.grid, "SC0");
    EditAll(*dev, ctx.grid, kScSettings);
    EditAll(*dev, ctx.grid, {{"Control #1 reg.", "Mode", "UART mode"}, {kInterruptGroup, "Rx complete INT.", "Enable"}});
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_SC0", "Init_SC0_uart.c"));
    // A plain search would be content with one call; the driver's init has to appear exactly twice
    // in the section.
    EXPECT_EQ(Count(Section(peri, "Init_SC0"), "\tHAL_SC_Init( (SCn_Type*)SC0, &SCn_Config);\n"), 2u);
    EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("void Init_SC0(void);\nvoid SC0_Handler(void);\n"),
              std::string::npos);
}

// No mode is edited here: a new device is already in smart-card mode, which is stored as 0.
TEST(Tq6nSc, SmartCardModeWithAnInterrupt)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "SC0");
    Select(*dev, ctx.grid, "SC0");
    EditAll(*dev, ctx.grid, kScSettings);
    EditAll(*dev, ctx.grid, {{kInterruptGroup, "SCIN Det. INT.", "Enable"}});
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_SC0", "Init_SC0_smartcard.c"));
    EXPECT_NE(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("void Init_SC0(void);\nvoid SC0_IRQHandler(void);\n"),
              std::string::npos);
}

TEST(Tq6nSc, WithoutInterruptsTheFunctionEndsAfterTheAutomaticActivation)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "SC1");
    const std::string function = Section(GeneratePeri(*dev, dir), "Init_SC1");
    ASSERT_FALSE(function.empty());
    // Takes the rest of the section from this call on, so an interrupt line or a handler after the
    // automatic activation fails the comparison. If the call is not found, substr gets npos and
    // throws std::out_of_range.
    EXPECT_EQ(function.substr(function.find("\tHAL_SC_SetLevel( (SCn_Type*)SC1, SCn_CR2_PWRLV, RESET );\n")),
              "\tHAL_SC_SetLevel( (SCn_Type*)SC1, SCn_CR2_PWRLV, RESET );\n"
              "\tHAL_SC_Enable( (SCn_Type*)SC1, ENABLE);\n"
              "\tHAL_SC_AutoAct( (SCn_Type*)SC1 );\n"
              "}\n\n");
    EXPECT_EQ(Count(function, "HAL_SC_Init("), 2u);
    // "SC1_" begins both possible handler names, SC1_Handler and SC1_IRQHandler, so one search
    // rules out either prototype. The text "Init_SC1(void)" does not contain it.
    EXPECT_EQ(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("SC1_"), std::string::npos);
}

// "Mode" and "Auto Activation" share id 10, "Parity Bit" and "Auto Deactivation" id 12: the
// page edits each by its name, the code reads the first of each id.
TEST(Tq6nSc, ItemsOfARepeatedIdAreEditedByNameAndReadByTheFirst)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "SC0");
    Select(*dev, ctx.grid, "SC0");
    const RegImage& sc = BlockOf(*dev, "SC", 0);
    EditAll(*dev, ctx.grid,
            {{"Control #2 reg.", "Auto Activation", "Enable&Reset"}, {"Control #2 reg.", "Auto Deactivation", "Enable"}});
    // The two edits set bits 15 and 13 of word 1. Word 0, where Mode and Parity Bit use the same
    // bit positions, has to stay 0: an edit that found its item by the id alone would have changed
    // it.
    EXPECT_EQ(sc.word[1], (1u << 15) | (1u << 13));
    EXPECT_EQ(sc.word[0], 0u);
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Mode"), "Smartcard Interface Mode");
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Parity Bit"), "Odd");
    TempDir dir;
    std::string function = Section(GeneratePeri(*dev, dir), "Init_SC0");
    EXPECT_NE(function.find("\tHAL_SC_ConfigStructInit( &SCn_Config, SCn_SCI_MODE, bps);\n"), std::string::npos);
    EXPECT_NE(function.find("\tSCn_Config.Parity = SCn_PARITY_BIT_ODD;\n"), std::string::npos);

    // The reverse direction: now word 0 gets bits 15 and 13 while Auto Activation keeps its
    // choice, and the generated code changes with Mode and Parity Bit.
    EditAll(*dev, ctx.grid, {{"Control #1 reg.", "Mode", "UART mode"}, {"Control #1 reg.", "Parity Bit", "Even"}});
    EXPECT_EQ(sc.word[0], (1u << 15) | (1u << 13));
    EXPECT_EQ(Value(ctx.grid, "Control #2 reg.", "Auto Activation"), "Enable&Reset");
    TempDir again;
    function = Section(GeneratePeri(*dev, again), "Init_SC0");
    EXPECT_NE(function.find("\tHAL_SC_ConfigStructInit( &SCn_Config, SCn_UART_MODE, bps);\n"), std::string::npos);
    EXPECT_NE(function.find("\tSCn_Config.Parity = SCn_PARITY_BIT_EVEN;\n"), std::string::npos);
}

// The compensation has a word of its own, so neither edit changes the other value.
TEST(Tq6nSc, BaudRateAndCompensationKeepEachOther)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "SC1");
    Select(*dev, ctx.grid, "SC1");
    EditAll(*dev, ctx.grid, {{"Baudrate reg.", "Baudrate", "9600"}, {"Baudrate reg.", "Baudrate Compensation", "300"}});
    const RegImage& sc = BlockOf(*dev, "SC", 1);
    EXPECT_EQ(sc.word[8], 9600u);
    EXPECT_EQ(sc.word[9], 300u);
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "9600");
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate Compensation"), "300");
    TempDir dir;
    const std::string function = Section(GeneratePeri(*dev, dir), "Init_SC1");
    EXPECT_NE(function.find("\tint bps = 9600;\n"), std::string::npos);
    EXPECT_NE(function.find("\tSCn_Config.Baud_rate_Compensation = 300;\n"), std::string::npos);
}

// For most of these fields the limit is again one below all ones: 14 of 4 bits, 254 of 8, 510 of
// 9. Retry count is the exception and takes the full 7 of its 3 bits; 8 gives 0.
TEST(Tq6nSc, EngineStoresZeroForValuesOutsideTheRange)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    ExpectStored(*dev, BlockOf(*dev, "SC", 0), FieldsOf(*dev, "SC"), {
        {"Control #2 reg.", "Clock Generation", "14", 1, 0, 4, 14},
        {"Control #2 reg.", "Clock Generation", "15", 1, 0, 4, 0},
        {"Control #3 reg.", "Retry count", "7", 2, 17, 3, 7},
        {"Control #3 reg.", "Retry count", "8", 2, 17, 3, 0},
        {"Control #3 reg.", "Rx Block Length", "254", 2, 0, 8, 254},
        {"Control #3 reg.", "Rx Block Length", "255", 2, 0, 8, 0},
        {"Baudrate reg.", "Baudrate", "65534", 8, 0, 16, 65534},
        {"Baudrate reg.", "Baudrate", "65535", 8, 0, 16, 0},
        {"Baudrate reg.", "Baudrate Compensation", "510", 9, 0, 9, 510},
        {"Baudrate reg.", "Baudrate Compensation", "511", 9, 0, 9, 0},
    });
}

// The seven pins in their order, SCnCLK among them although the entry's definition lacks it,
// then the baud rate, which the code would hand to the driver.
TEST(Tq6nSc, CheckOfTheSevenPinsAndTheBaudRate)
{
    HeadlessContext ctx;
    // The cases number the pins from 1, so pin n is names[n - 1]: 3 is PC2/SC0CLK and 7 is
    // PC7/SC0RXD.
    const std::vector<std::string> names = {"PC0/SC0IN", "PC1/SC0PWR", "PC2/SC0CLK", "PC3/SC0RST",
                                            "PC4/SC0DATA", "PC6/SC0TXD", "PC7/SC0RXD"};
    struct Case {
        std::vector<int> pins;  // pins with their function selected
        std::uint32_t baud;
        std::vector<std::string> messages;
        const char* blamed;
    };
    // The messages follow the check's own order (PWR, DATA, RST, CLK, IN, TXD, RXD), not that of
    // the pin numbers. With pin 7 missing and a baud rate of 0 both are told and the blame is on
    // Clock.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, 9600, {}, nullptr},
        {{},
         9600,
         {"SC0 : SC0PWR is not selected", "SC0 : SC0DATA is not selected", "SC0 : SC0RST is not selected",
          "SC0 : SC0CLK is not selected", "SC0 : SC0IN is not selected", "SC0 : SC0TXD is not selected",
          "SC0 : SC0RXD is not selected"},
         "SC0"},
        {{1, 2, 4, 5, 6, 7}, 9600, {"SC0 : SC0CLK is not selected"}, "SC0"},
        {{1, 2, 3, 4, 5, 6, 7}, 0, {"SC0 : Time setting is wrong"}, "Clock"},
        {{1, 2, 3, 4, 5, 6}, 0, {"SC0 : SC0RXD is not selected", "SC0 : Time setting is wrong"}, "Clock"},
    };
    for (const Case& c : cases) {
        CDev_TQ6N50x dev;
        // The pin numbers in the cases rely on exactly this pin list, so the test stops if it
        // cannot be set.
        ASSERT_TRUE(SetPackagePins(dev, names));
        Enable(dev, "SC0");
        BlockOf(dev, "SC", 0).word[8] = c.baud;
        // Function 1 is the one after the slash; pins left out of the case are told as not
        // selected.
        for (int pin : c.pins)
            dev.Pin(pin)->func = 1;
        dev.RunChecks();
        EXPECT_EQ(MessagesOf(ctx, "SC0"), c.messages) << c.pins.size() << " pins, " << c.baud;
        EXPECT_EQ(Blame(dev, "SC0"), c.blamed ? dev.FindPeri(c.blamed) : -1) << c.pins.size() << " pins, " << c.baud;
    }
}

// The input polarity's two bits can hold 3, which has no text: the page shows nothing and the
// code writes nothing in its place, rather than a text read past the list.
TEST(Tq6nSc, AHeldChoicePastItsTextsShowsAndWritesNothing)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "SC0");
    // The whole word is assigned, so its other fields are 0 and only the two polarity bits, 13 and
    // 14, are set.
    BlockOf(*dev, "SC", 0).word[2] = 3u << 13;
    Select(*dev, ctx.grid, "SC0");
    // Unlike the LPUART choices, which hold the last value, a polarity past its list has an empty
    // text. The driver call is still generated, with two blanks where its argument would stand.
    EXPECT_EQ(Value(ctx.grid, "Control #3 reg.", "SCnIN Input Polarity"), "");
    TempDir dir;
    EXPECT_NE(Section(GeneratePeri(*dev, dir), "Init_SC0").find("\tHAL_SC_SetInPol( (SCn_Type*)SC0,  );\n"),
              std::string::npos);
}

// The LPUART and smart-card handlers end in their templates' own line end: an empty line parts
// them from the next function's separator, as after every other handler.
TEST(Tq6nHandlers, AnEmptyLineFollowsTheLpuartAndSmartCardHandlers)
{
    struct Row {
        const char* family;
        const char* entry;
        std::vector<PageEditRow> edits;
        const char* handler;   // its head
        const char* follower;  // an entry generated after it
    };
    const Row rows[] = {
        {"TQ6N50x", "LPUART", {{kInterruptGroup, "Rx complete INT.", "Enable"}}, "void LPUART_Handler(void)", "LCD"},
        {"TQ6N60x", "LPUART1", {{kInterruptGroup, "Tx complete INT.", "Enable"}}, "void LPUART1_Handler(void)", "CRC"},
        {"TQ6N65x", "LPUART0", {{kInterruptGroup, "Rx Time-out INT.", "Enable"}}, "void LPUART0_Handler(void)", "CRC"},
        {"TQ6N60x", "SC0", {{"Control #1 reg.", "Mode", "UART mode"}, {kInterruptGroup, "Rx complete INT.", "Enable"}},
         "void SC0_Handler(void)", "CRC"},
        {"TQ6N50x", "SC1", {{kInterruptGroup, "SCIN Det. INT.", "Enable"}}, "void SC1_IRQHandler(void)", "LCD"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.family) + " " + r.entry);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleOf(r.family);
        Enable(*dev, r.entry);
        // The follower is needed: a function after the handler brings the separator that the
        // search below looks for.
        Enable(*dev, r.follower);
        Select(*dev, ctx.grid, r.entry);
        EditAll(*dev, ctx.grid, r.edits);
        const std::string peri = GeneratePeri(*dev, dir);
        const std::size_t head = peri.find(std::string(r.handler) + "\n{\n");
        ASSERT_NE(head, std::string::npos);
        const std::size_t separator = peri.find("\n//------", head);
        ASSERT_NE(separator, std::string::npos) << "the follower's function";
        // `separator` is the line end just before the slashes, so the five characters from
        // separator - 2 are the closing brace, its line end, the empty line and two slashes.
        // Without the empty line the brace would not come first.
        EXPECT_EQ(peri.substr(separator - 2, 5), "}\n\n//") << peri.substr(head, separator + 1 - head);
    }
}

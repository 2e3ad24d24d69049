// TZ families: the UART page in each family's layout, its edits, the divisor from the clock each
// family binds, the check with each family's blame, Init_UART<n> against golden files written
// by hand, and one page body giving the same results on a TQ6B50x and a TZ family.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "Tq6b50Fixture.h"
#include "TzKindsSupport.h"

using namespace tzkinds;

namespace {

// Every item of the page as "group / item = value".
std::vector<std::string> PageItems(const PropertyGrid& grid)
{
    std::vector<std::string> items;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property& group = *grid.topLevel(g);
        for (int i = 0; i < group.subItemCount(); ++i)
            items.push_back(group.name() + " / " + group.subItem(i)->name() + " = " + group.subItem(i)->valueText());
    }
    return items;
}

// The UART step of the recomputation on the clocks as they stand.
void DeriveUarts(CDev_Parent& dev)
{
    TzFamily& tz = Tz(dev);
    const BlockSpec* blockSpec = tz.SpecOf("UART");
    ASSERT_NE(blockSpec, nullptr);
    blockSpec->kind->derive(tz, *blockSpec);
}

}  // namespace

// The items of each family, as the page is built (the refresh then shows the rate).
TEST(TzUart, PageOfEachFamily)
{
    struct Case {
        Sample sample;
        std::vector<std::string> interrupts;
        bool loopBack;
        const char* rateText;
        std::vector<std::string> waits;
    };
    const std::vector<std::string> plainWaits{"0", "1", "2", "3", "4", "5", "6", "7"};
    const Case cases[] = {
        {k6136,
         {"DMA transmit INT.", "DMA receive INT.", "Rx line INT.", "Tx hold empty INT.", "Data receive INT."},
         true, "0.000000", plainWaits},
        {k2072,
         {"DMA transmit INT.", "DMA receive INT.", "Tx empty INT.", "Rx line INT.", "Tx hold empty INT.",
          "Data receive INT."},
         false, "0.000000", {"1", "3", "5", "7"}},
        {k4472, {"Tx empty INT.", "Rx line INT.", "Tx hold empty INT.", "Data receive INT."}, true, "0", plainWaits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        g_nSelPeri = dev->FindPeri("UART1");
        ASSERT_TRUE(dev->BuildPeriGrid(&ctx.grid));
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"INT. enable reg.", "Line control reg.",
                                                                     "Data control reg.", "Baudrate, Time"}));
        std::vector<std::string> expected;
        for (const std::string& item : c.interrupts)
            expected.push_back("INT. enable reg. / " + item + " = Disable");
        expected.insert(expected.end(), {"Line control reg. / Parity = None", "Line control reg. / Stop bit = 1bit",
                                         "Line control reg. / Data bit = 8bit"});
        if (c.loopBack)
            expected.push_back("Data control reg. / Use Loop back = No");
        expected.insert(expected.end(), {"Data control reg. / Rx input = Normal",
                                         "Data control reg. / Tx output = Normal",
                                         std::string("Baudrate, Time / Baudrate = ") + c.rateText,
                                         "Baudrate, Time / Wait value = " + c.waits[0]});
        EXPECT_EQ(PageItems(ctx.grid), expected);
        const Property* wait = ctx.grid.findItem("Baudrate, Time", "Wait value");
        ASSERT_NE(wait, nullptr);
        ASSERT_EQ(wait->optionCount(), static_cast<int>(c.waits.size()));
        dev->RefreshPeriGrid(&ctx.grid);
        EXPECT_EQ(Value(ctx.grid, "Baudrate, Time", "Baudrate"), "9600");
    }
}

TEST(TzUart, EditsOfEachFamily)
{
    struct Case {
        Sample sample;
        std::vector<WordEdit> rows;
    };
    const Case cases[] = {
        {k6136,
         {{"INT. enable reg.", "DMA transmit INT.", "Enable", 2, 0x20},
          {"INT. enable reg.", "DMA receive INT.", "Enable", 2, 0x30},
          {"INT. enable reg.", "Rx line INT.", "Enable", 2, 0x34},
          {"INT. enable reg.", "Tx hold empty INT.", "Enable", 2, 0x36},
          {"INT. enable reg.", "Data receive INT.", "Enable", 2, 0x37},
          {"INT. enable reg.", "DMA transmit INT.", "Disable", 2, 0x17},
          {"Line control reg.", "Parity", "Even", 4, 0x1B},  // code 3: bits 3 and 4
          {"Line control reg.", "Parity", "Force 0", 4, 0x3B},
          {"Line control reg.", "Parity", "None", 4, 0x03},
          {"Line control reg.", "Stop bit", "1.5bit, 2bit", 4, 0x07},
          {"Line control reg.", "Data bit", "6bit", 4, 0x05},
          {"Data control reg.", "Use Loop back", "Yes", 5, 0x10},
          {"Data control reg.", "Rx input", "Invert", 5, 0x18},
          {"Data control reg.", "Tx output", "Invert", 5, 0x1C},
          {"Baudrate, Time", "Wait value", "7", 9, 7},
          {"Baudrate, Time", "Baudrate", "115200", 10, 115200},
          {"Baudrate, Time", "Baudrate", "0", 10, 115200},
          {"Baudrate, Time", "Baudrate", "-9600", 10, 115200},
          {"Baudrate, Time", "Baudrate", "fast", 10, 115200}}},
        {k2072,
         {{"INT. enable reg.", "Tx empty INT.", "Enable", 2, 0x08},
          {"INT. enable reg.", "DMA receive INT.", "Enable", 2, 0x18},
          {"Data control reg.", "Rx input", "Invert", 5, 0x08},
          {"Baudrate, Time", "Wait value", "5", 10, 5},  // 2 x index + 1
          {"Baudrate, Time", "Wait value", "1", 10, 1},
          {"Baudrate, Time", "Wait value", "7", 10, 7},
          {"Baudrate, Time", "Baudrate", "19200", 11, 19200},
          {"Baudrate, Time", "Baudrate", "0", 11, 19200}}},
        {k4472,
         {{"INT. enable reg.", "Tx empty INT.", "Enable", 2, 0x08},
          {"INT. enable reg.", "Data receive INT.", "Enable", 2, 0x09},
          {"Data control reg.", "Use Loop back", "Yes", 5, 0x10},
          {"Baudrate, Time", "Baudrate", "57600", 10, 57600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        Select(*dev, ctx.grid, "UART0");
        ExpectWordEdits(*dev, ctx.grid, BlockOf(*dev, "UART", 0), c.rows);
        EXPECT_EQ(BlockOf(*dev, "UART", 1).word[2], 0u);
    }
    // TZ73D2072 has no loop-back item; a wait of 4 (bits 1-2 give the choice) shows "5".
    HeadlessContext ctx;
    auto dev = SampleTz(k2072);
    BlockOf(*dev, "UART", 1).word[10] = 4;
    Select(*dev, ctx.grid, "UART1");
    EXPECT_EQ(ctx.grid.findItem("Data control reg.", "Use Loop back"), nullptr);
    EXPECT_EQ(Value(ctx.grid, "Baudrate, Time", "Wait value"), "5");
}

// The divisor of the requested rate at MCLK / 32 (the UART clock item / 16 on TZ70D4472).
TEST(TzUart, DivisorOfTheRequestedRate)
{
    struct Case {
        const char* what;
        Sample sample;
        double mclk, uartItem;
        std::uint32_t rate;
        std::uint32_t whole, fraction;
        double achieved;
    };
    const Case cases[] = {
        {"MCLK 40 MHz, 9600", k6136, 40e6, 0, 9600, 130, 53, 1250000 / (130 + 53 / 256.0)},
        {"MCLK 72 MHz, 115200 exactly", k6136, 72e6, 0, 115200, 19, 136, 115200},
        {"TZ70: a UART clock of 8 MHz, 9600", k4472, 40e6, 8e6, 9600, 52, 21, 500000 / (52 + 21 / 256.0)},
        {"a rate above the clock", k6136, 40e6, 0, 2000000, 1, 0, 1250000},
        {"a rate of 0 gives the slowest divisor", k6136, 40e6, 0, 0, 65535, 255, 1250000 / 65535.99609375},
        {"TZ73D2072: words 8 and 9, value 12", k2072, 40e6, 0, 9600, 130, 53, 1250000 / (130 + 53 / 256.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        const bool tz73d2072 = std::string(c.sample.family) == k2072.family;
        const int rateWord = tz73d2072 ? 11 : 10, divisorWord = tz73d2072 ? 8 : 7, achieved = tz73d2072 ? 12 : 11;
        RegImage& b = BlockOf(*dev, "UART", 1);
        b.word[rateWord] = c.rate;
        b.word[divisorWord] = 0xABCD0000u;  // bits the divisor does not use are kept
        b.word[divisorWord + 1] = 0x1200u;
        Tz(*dev).mclkHz = c.mclk;
        if (c.uartItem > 0)
            ItemOf(*dev, kUartClock).freq = c.uartItem;
        DeriveUarts(*dev);
        EXPECT_EQ(b.word[divisorWord], 0xABCD0000u | c.whole);
        EXPECT_EQ(b.word[divisorWord + 1], 0x1200u | c.fraction);
        EXPECT_DOUBLE_EQ(b.value[achieved], c.achieved);
    }
    EXPECT_NEAR(1250000 / (130 + 53 / 256.0), 9600.096, 0.001);
}

// Without a clock the divisor words keep what they hold and the achieved rate is 0; a negative
// request (only a project file holds one) changes nothing.
TEST(TzUart, NoClockAndNegativeRequests)
{
    struct Case {
        const char* what;
        Sample sample;
        double mclk, uartItem;
    };
    const Case cases[] = {
        {"MCLK 0", k6136, 0, 0},
        {"MCLK not a number", k2072, std::numeric_limits<double>::quiet_NaN(), 0},
        {"MCLK negative", k6136, -40e6, 0},
        {"TZ70: the UART clock 0, whatever MCLK", k4472, 40e6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        const bool tz73d2072 = std::string(c.sample.family) == k2072.family;
        const int divisorWord = tz73d2072 ? 8 : 7, achieved = tz73d2072 ? 12 : 11;
        RegImage& b = BlockOf(*dev, "UART", 0);
        b.word[divisorWord] = 0x1234;
        b.word[divisorWord + 1] = 0x56;
        b.value[achieved] = 77.0;
        Tz(*dev).mclkHz = c.mclk;
        DeriveUarts(*dev);
        EXPECT_EQ(b.word[divisorWord], 0x1234u);
        EXPECT_EQ(b.word[divisorWord + 1], 0x56u);
        EXPECT_EQ(b.value[achieved], 0.0);
    }
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    RegImage& b = BlockOf(*dev, "UART", 0);
    b.word[10] = static_cast<std::uint32_t>(-9600);
    b.value[11] = 77.0;
    Tz(*dev).mclkHz = 40e6;
    DeriveUarts(*dev);
    EXPECT_EQ(b.word[7], 0u);
    EXPECT_EQ(b.value[11], 77.0);
}

// TZ73D6136 reports missing pins only and blames the port of the UART's pins; TZ73D2072 also
// reports a pin chosen twice and blames GPIO-C; TZ70D4472 blames the UART. A rate of 0 or
// below (from a project file) blames the clock.
TEST(TzUart, ChecksOfEachFamily)
{
    HeadlessContext ctx;
    auto d6136 = SampleTz(k6136);
    for (const char* entry : {"UART0", "UART1", "UART2", "UART3"})
        Enable(*d6136, entry);
    UsePin(*d6136, "RXD0");
    UsePin(*d6136, "TXD0");
    PortPin(*d6136, "PC9").names = "PC9/CLKO/TXD0";
    UseOn(*d6136, "PC9", "TXD0");
    UsePin(*d6136, "TXD1");
    UsePin(*d6136, "RXD1");
    UsePin(*d6136, "RXD3");
    BlockOf(*d6136, "UART", 0).word[10] = 0;
    d6136->RecalcDerived();  // MCLK runs: the rate of 0 is the entry's own
    d6136->RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"UART0 : Time setting is wrong", "UART2 : TXD2 is not selected",
                                                      "UART2 : RXD2 is not selected", "UART3 : TXD3 is not selected"}));
    EXPECT_EQ(BlameOf(*d6136, "UART0"), d6136->FindPeri("Clock"));
    EXPECT_EQ(BlameOf(*d6136, "UART1"), -1);
    EXPECT_EQ(BlameOf(*d6136, "UART2"), d6136->FindPeri("GPIO-D"));
    EXPECT_EQ(BlameOf(*d6136, "UART3"), d6136->FindPeri("GPIO-B"));
    d6136->Pin(d6136->FindPinByFunc("RXD1", 0))->func = -1;
    d6136->RunChecks();
    EXPECT_EQ(BlameOf(*d6136, "UART1"), d6136->FindPeri("GPIO-C"));

    struct Case {
        Sample sample;
        const char* blame;
    };
    for (const Case& c : {Case{k2072, "GPIO-C"}, Case{k4472, "UART1"}}) {
        SCOPED_TRACE(c.sample.family);
        auto dev = SampleTz(c.sample);
        Enable(*dev, "UART1");
        UseOn(*dev, "PC1", "TXD1");
        UseOn(*dev, "PC6", "TXD1");
        dev->RecalcDerived();
        dev->RunChecks();
        // The TZ73D2072's PLL gives 34 MHz from RINGOSC, where its default asks 72.
        std::vector<std::string> told{"UART1 : TXD1 is selected more than 1 pin", "UART1 : RXD1 is not selected"};
        if (std::string(c.sample.family) == k2072.family)
            told.push_back("Clock : PLL (MHz) 72 (its default) is held to 34.000 (-52.8 %), the most it gives");
        EXPECT_EQ(Messages(ctx), told);
        EXPECT_EQ(BlameOf(*dev, "UART1"), dev->FindPeri(c.blame));
    }
}

// UART0 without interrupts and UART1 with all five of TZ73D6136; UART0 with all six of
// TZ73D2072 (its handler names its variables iir and lsr); UART0 of TZ70D4472, whose loop-back
// writes no line.
TEST(TzUart, InitFunctionsOfEachFamily)
{
    HeadlessContext ctx;
    auto d6136 = SampleTz(k6136);
    Enable(*d6136, "UART0");
    Enable(*d6136, "UART1");
    Select(*d6136, ctx.grid, "UART0");
    EditAll(*d6136, ctx.grid,
            {{"Line control reg.", "Parity", "Even"}, {"Line control reg.", "Stop bit", "1.5bit, 2bit"},
             {"Line control reg.", "Data bit", "7bit"}, {"Data control reg.", "Use Loop back", "Yes"},
             {"Data control reg.", "Rx input", "Invert"}, {"Data control reg.", "Tx output", "Invert"},
             {"Baudrate, Time", "Baudrate", "115200"}});
    Select(*d6136, ctx.grid, "UART1");
    for (const char* item : {"DMA transmit INT.", "DMA receive INT.", "Rx line INT.", "Tx hold empty INT.",
                             "Data receive INT."})
        ASSERT_TRUE(Edit(*d6136, ctx.grid, "INT. enable reg.", item, "Enable"));
    ExpectFrom(*d6136, "Init_UART0", "Uart_TZ73D6136");

    auto d2072 = SampleTz(k2072);
    Enable(*d2072, "UART0");
    Select(*d2072, ctx.grid, "UART0");
    for (const char* item : {"DMA transmit INT.", "DMA receive INT.", "Tx empty INT.", "Rx line INT.",
                             "Tx hold empty INT.", "Data receive INT."})
        ASSERT_TRUE(Edit(*d2072, ctx.grid, "INT. enable reg.", item, "Enable"));
    EditAll(*d2072, ctx.grid,
            {{"Line control reg.", "Parity", "Odd"}, {"Baudrate, Time", "Wait value", "5"},
             {"Data control reg.", "Rx input", "Invert"}, {"Baudrate, Time", "Baudrate", "19200"}});
    ExpectFrom(*d2072, "Init_UART0", "Uart_TZ73D2072");

    auto d4472 = SampleTz(k4472);
    Enable(*d4472, "UART0");
    Select(*d4472, ctx.grid, "UART0");
    EditAll(*d4472, ctx.grid,
            {{"INT. enable reg.", "Tx empty INT.", "Enable"}, {"INT. enable reg.", "Rx line INT.", "Enable"},
             {"Data control reg.", "Use Loop back", "Yes"}, {"Data control reg.", "Tx output", "Invert"},
             {"Line control reg.", "Parity", "Force 1"}, {"Line control reg.", "Data bit", "6bit"}});
    ExpectFrom(*d4472, "Init_UART0", "Uart_TZ70D4472");
}

// A parity code with its low bit clear (only a project file holds one) shows and writes "None".
TEST(TzUart, AnEvenParityCodeIsNone)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Enable(*dev, "UART0");
    BlockOf(*dev, "UART", 0).word[4] = 0x03 | (2u << 3);
    Select(*dev, ctx.grid, "UART0");
    EXPECT_EQ(Value(ctx.grid, "Line control reg.", "Parity"), "None");
    EXPECT_NE(PeriText(*dev).find("\tUARTConfigStruct.Parity = UART_PARITY_NONE;\n"), std::string::npos);
}

// One UART page body: the same edits give the same page and block on TQ6B50x and TZ70D4472,
// whose interrupt items are the same, and the same clock for the divisor (PCLK / 32 there, the
// UART clock item / 16 here) gives the same divisor.
TEST(TzUart, OnePageBodyOnTwoGroups)
{
    HeadlessContext ctx;
    auto b50 = b50test::Device();
    auto tz70 = SampleTz(k4472);
    b50test::RunOnHirc(*b50);  // PCLK 40 MHz
    TzFamily& tz = Tz(*tz70);
    tz.oscEnables |= 1 << 6;   // HSI, 40 MHz
    ItemOf(*tz70, kUartClock) = ClockItem{2, 2, 0.0};
    tz70->RecalcDerived();
    ASSERT_DOUBLE_EQ(ItemOf(*tz70, kUartClock).freq, 20e6);

    const std::initializer_list<std::array<const char*, 3>> edits = {
        {"INT. enable reg.", "Tx empty INT.", "Enable"},  {"INT. enable reg.", "Rx line INT.", "Enable"},
        {"Line control reg.", "Parity", "Odd"},            {"Line control reg.", "Stop bit", "1.5bit, 2bit"},
        {"Line control reg.", "Data bit", "6bit"},         {"Data control reg.", "Use Loop back", "Yes"},
        {"Data control reg.", "Rx input", "Invert"},       {"Baudrate, Time", "Wait value", "3"},
        {"Baudrate, Time", "Baudrate", "19200"},           {"Baudrate, Time", "Baudrate", "none"},
    };
    // The selected line is the program's: one device at a time.
    PropertyGrid b50Grid, tzGrid;
    b50test::Select(*b50, b50Grid, "UART0");
    EditAll(*b50, b50Grid, edits);
    Select(*tz70, tzGrid, "UART0");
    EditAll(*tz70, tzGrid, edits);
    EXPECT_EQ(PageItems(b50Grid), PageItems(tzGrid));
    const RegImage& b = *b50->Block("UART", 0);
    const RegImage& t = BlockOf(*tz70, "UART", 0);
    for (int word : {2, 4, 5, 7, 8, 9, 10})
        EXPECT_EQ(b.word[word], t.word[word]) << word;
    EXPECT_EQ(b.word[7], 65u);
    EXPECT_DOUBLE_EQ(b.value[11], t.value[11]);
}

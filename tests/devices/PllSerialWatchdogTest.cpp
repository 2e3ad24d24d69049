// UART, USART, watchdog and watch timer of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): the
// pages with each family's items, the edits with their bad inputs, the divisors, intervals and
// counts, the checks, values a project file holds past the choices, what the Init_ functions write
// in the cases the golden files do not show, and the UART and USART bodies on a TQ6B50x-variant
// family and a PLL family.
#include <gtest/gtest.h>

#include <functional>

#include "PllKindsFixture.h"
#include "Tq6b50Fixture.h"
#include "TypedItemSupport.h"

using namespace pllkinds;

namespace {

std::vector<std::string> ItemNames(const PropertyGrid& grid, const std::string& group)
{
    std::vector<std::string> names;
    const Property* g = grid.findTopLevel(group);
    for (int i = 0; g && i < g->subItemCount(); ++i)
        names.push_back(g->subItem(i)->name());
    return names;
}

// The rate word of the family's UART blocks.
int UartRateWord(Fam f) { return f == Fam::B65 ? 12 : 10; }

}  // namespace

// ---- UART ---------------------------------------------------------------------------------------

TEST(PllUart, PageOfEachFamily)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Block(*dev, "UART", 1).word[UartRateWord(family)] = 115200;
        Select(*dev, ctx.grid, "UART1");
        std::vector<std::string> groups{"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time"};
        if (family == Fam::B65)
            groups.push_back("Tx/Rx Buffer");
        EXPECT_EQ(TopLevelNames(ctx.grid), groups);
        EXPECT_EQ(Value(ctx.grid, "Baudrate, Time", "Baudrate"), "115200") << "the request, never the achieved rate";
        EXPECT_EQ(Value(ctx.grid, "Line control reg.", "Data bit"), "8bit");
        if (family == Fam::B65) {
            EXPECT_EQ(ItemNames(ctx.grid, "Tx/Rx Buffer"), (std::vector<std::string>{"TxBufferSize", "RxBufferSize"}));
            EXPECT_EQ(ctx.grid.findItem("Tx/Rx Buffer", "RxBufferSize")->description(), "UART Rx Buffer Size.");
            EXPECT_EQ(Value(ctx.grid, "Tx/Rx Buffer", "TxBufferSize"), "0");
        }
    }
}

// A rate that is no number, 0 or negative keeps the old one; a buffer size outside 0 to 1024
// or no number keeps the old size; the parity choices are stored as their codes.
TEST(PllUart, EditsKeepWhatTheyCannotTake)
{
    for (Fam family : kFamilies) {
        const int rate = UartRateWord(family);
        ExpectEdits(family, "UART0", "UART", 0,
                    {
                        {"Baudrate, Time", "Baudrate", "abc", rate, 0, 4800, 4800},
                        {"Baudrate, Time", "Baudrate", "0", rate, 0, 4800, 4800},
                        {"Baudrate, Time", "Baudrate", "-9600", rate, 0, 4800, 4800},
                        {"Baudrate, Time", "Baudrate", "115200", rate, 0, 4800, 115200},
                        {"Line control reg.", "Parity", "Force 0", 4, 0, 3, 3 | 7u << 3},
                        {"Line control reg.", "Parity", "Even", 4, 0, 3 | 7u << 3, 3 | 3u << 3},
                        {"Data control reg.", "Tx output", "Invert", 5, 0, 0, 1u << 2},
                    });
    }
    ExpectEdits(Fam::B65, "UART0", "UART", 0,
                {
                    {"Tx/Rx Buffer", "TxBufferSize", "1024", 10, 0, 5, 1024},
                    {"Tx/Rx Buffer", "TxBufferSize", "1025", 10, 0, 5, 5},
                    {"Tx/Rx Buffer", "RxBufferSize", "-1", 11, 0, 5, 5},
                    {"Tx/Rx Buffer", "RxBufferSize", "none", 11, 0, 5, 5},
                    {"Tx/Rx Buffer", "RxBufferSize", "0", 11, 0, 5, 0},
                });
}

// With PCLK 32 MHz and 9600 bit/s the divisor is 104 and 42/256; a rate above PCLK / 32 is the
// divisor 1.0; without PCLK nothing is divided by zero.
TEST(PllUart, DivisorFromPclk)
{
    struct Case {
        double mhz;
        std::uint32_t rate;
        std::uint32_t whole, fraction;
        double achieved;
    };
    const Case cases[] = {
        {32, 9600, 104, 42, 1e6 / 104.1640625},
        {32, 2000000, 1, 0, 1e6},
        {0, 9600, 0, 0, 0.0},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " " + std::to_string(c.rate));
            HeadlessContext ctx;
            auto dev = Sample(family);
            if (c.mhz > 0)
                Mclk(Pll(*dev), c.mhz);
            else
                Pll(*dev).mclkSel = 3;  // SubOSC, which is off
            RegImage& b = Block(*dev, "UART", 1);
            b.word[UartRateWord(family)] = c.rate;
            dev->RecalcDerived();
            EXPECT_EQ(b.word[7], c.whole);
            EXPECT_EQ(b.word[8], c.fraction);
            EXPECT_DOUBLE_EQ(b.value[UartRateWord(family) + 1], c.achieved);
        }
    }
}

TEST(PllUart, CheckOfPinsAndRate)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "UART0");
        Enable(*dev, "UART1");
        UsePin(*dev, "RXD0");
        Block(*dev, "UART", 1).word[UartRateWord(family)] = 0;
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"UART0 : TXD0 is not selected", "UART1 : TXD1 is not selected",
                                                          "UART1 : RXD1 is not selected",
                                                          "UART1 : Time setting is wrong"}));
        EXPECT_EQ(BlameOf(*dev, "UART0"), dev->FindPeri("UART0"));
        EXPECT_EQ(BlameOf(*dev, "UART1"), dev->FindPeri("Clock"));
    }
}

// A buffer size the edit refuses shows the size kept.
TEST(PllUart, Tq6b65BufferSizesShowWhatIsKept)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    Select(*dev, ctx.grid, "UART1");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Tx/Rx Buffer", "TxBufferSize", "512"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Tx/Rx Buffer", "TxBufferSize", "2000"));
    EXPECT_EQ(Block(*dev, "UART", 1).word[10], 512u);
    EXPECT_EQ(Value(ctx.grid, "Tx/Rx Buffer", "TxBufferSize"), "512");
}

// TQ6B65x declares the ring buffer before the function when its sizes add up above 0.
TEST(PllUart, Tq6b65RingBuffer)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    Enable(*dev, "UART1");
    std::string peri = Generate(*dev).peri;
    EXPECT_EQ(peri.find("RxTxBuffer["), std::string::npos);
    EXPECT_TRUE(Has(FunctionLines(peri, "Init_UART1"), "\tUARTConfigStruct.RxTxBuffer = NULL;"));

    Block(*dev, "UART", 1).word[11] = 32;
    peri = Generate(*dev).peri;
    EXPECT_NE(peri.find("\n\tstatic\tuint8_t\tUART1_RxTxBuffer[32];\n\t\n//------"), std::string::npos);
    const std::vector<std::string> lines = FunctionLines(peri, "Init_UART1");
    EXPECT_TRUE(Has(lines, "\tUARTConfigStruct.RxTxBuffer = UART1_RxTxBuffer;"));
    EXPECT_TRUE(Has(lines, "\tUARTConfigStruct.TxBufferSize = 0;"));
    EXPECT_TRUE(Has(lines, "\tUARTConfigStruct.RxBufferSize = 32;"));
}

TEST(PllUart, NoInterruptNoHandler)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "UART0");
        std::vector<std::string> lines = FunctionLines(*dev, "Init_UART0");
        EXPECT_FALSE(HasLineStarting(lines, "\tNVIC_"));
        EXPECT_FALSE(Has(lines, "void UART0_IRQHandler(void)"));
        Block(*dev, "UART").word[2] = 1u << 2;
        lines = FunctionLines(*dev, "Init_UART0");
        EXPECT_TRUE(Has(lines, "\tNVIC_EnableIRQ(UART0_IRQn);"));
        EXPECT_TRUE(Has(lines, "void UART0_IRQHandler(void)"));
    }
}

// ---- USART ------------------------------------------------------------------------------------

TEST(PllUsart, PageOfEachFamily)
{
    struct Row {
        Fam family;
        const char* exchange;
        bool wakeup;
    };
    const Row rows[] = {{Fam::B60, "MISO <-> MISO", true}, {Fam::B65, "MOSI <-> MISO", false}, {Fam::B70, "MOSI <-> MISO", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(NameOf(r.family));
        HeadlessContext ctx;
        auto dev = Sample(r.family);
        Select(*dev, ctx.grid, "USART11");
        EXPECT_EQ(TopLevelNames(ctx.grid),
                  (std::vector<std::string>{"Control #1 reg.", "Control #2 reg.", "Baudrate reg."}));
        EXPECT_NE(ctx.grid.findItem("Control #2 reg.", r.exchange), nullptr);
        EXPECT_NE(ctx.grid.findItem("Control #2 reg.", "TX 9th bit"), nullptr);
        EXPECT_EQ(ctx.grid.findItem("Control #1 reg.", "Wakeup INT.") != nullptr, r.wakeup);
        EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "9600");
        EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "bit count"), "8");

        // The wake-up interrupt is an edit only where the page has the item.
        RegImage& b = Block(*dev, "USART", 1);
        std::unique_ptr<Property> owner;
        g_nSelPeri = dev->FindPeri("USART11");
        dev->OnPeriPropChanged(LooseItem(owner, "Control #1 reg.", "Wakeup INT.", "Enable", {"Disable", "Enable"}));
        EXPECT_EQ((b.word[0] >> 2) & 1u, r.wakeup ? 1u : 0u);
    }
}

// The baud register of each mode: the request held to F / 4096 .. F / k and rounded half up,
// where F is PCLK / 16 (asynchronous, synchronous), PCLK / 8 at double speed or PCLK / 2 (SPI).
TEST(PllUsart, BaudRegisterAtPclk32Megahertz)
{
    struct Case {
        const char* what;
        std::uint32_t ctrl1, ctrl2, rate;
        std::uint32_t divisorMinus1;
        double achieved;
    };
    const Case cases[] = {
        {"asynchronous 9600", 0x600, 0, 9600, 207, 2e6 / 208},
        {"double speed 9600", 0x600, 1u << 8, 9600, 416, 4e6 / 417},
        {"SPI 1 Mbit/s", 0x600 | 2u << 14, 0, 1000000, 15, 1e6},
        {"SPI 10 Mbit/s held to divisor 3", 0x600 | 2u << 14, 0, 10000000, 2, 16e6 / 3},
        {"asynchronous 100 bit/s held to divisor 4096", 0x600, 0, 100, 4095, 2e6 / 4096},
        {"mode 3 counts with the SPI clock", 0x600 | 3u << 14, 0, 1000000, 15, 1e6},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " " + c.what);
            HeadlessContext ctx;
            auto dev = Sample(family);
            Mclk(Pll(*dev), 32);
            RegImage& b = Block(*dev, "USART");
            b.word[0] = c.ctrl1;
            b.word[1] = c.ctrl2;
            b.word[10] = c.rate;
            dev->RecalcDerived();
            EXPECT_EQ(b.word[3], c.divisorMinus1);
            EXPECT_DOUBLE_EQ(b.value[11], c.achieved);
            EXPECT_EQ(b.word[10], c.rate) << "the request is kept";
        }
    }
}

// The pins of the mode, then the rate; a mode of 3 from a project file asks for the
// asynchronous pins, as the page shows it.
TEST(PllUsart, CheckOfTheModesPinsAndTheRate)
{
    struct Case {
        std::uint32_t mode;
        std::uint32_t rate;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {0, 9600, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected"}},
        {1, 9600, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected", "USART11 : SCK11 is not selected"}},
        {2, 0,
         {"USART11 : MOSI11 is not selected", "USART11 : MISO11 is not selected", "USART11 : SCK11 is not selected",
          "USART11 : Time setting is wrong"}},
        {3, 9600, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected"}},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " mode " + std::to_string(c.mode));
            HeadlessContext ctx;
            auto dev = Sample(family);
            Mclk(Pll(*dev), 32);  // where the divider gives 9600 within what a line tolerates
            Enable(*dev, "USART11");
            RegImage& b = Block(*dev, "USART", 1);
            b.word[0] = 0x600 | c.mode << 14;
            b.word[10] = c.rate;
            dev->RecalcDerived();
            dev->RunChecks();
            EXPECT_EQ(Messages(ctx), c.messages);
            EXPECT_EQ(BlameOf(*dev, "USART11"), dev->FindPeri(c.rate ? "USART11" : "Clock"));
        }
    }
}

TEST(PllUsart, ABaudTextThatIsNoRateKeepsTheRateOnBothChannels)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        for (const char* entry : {"USART10", "USART11"}) {
            Select(*dev, ctx.grid, entry);
            for (const char* text : {"fast", "0", "-1200"}) {
                ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate reg.", "Baudrate", text));
                EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "9600") << text;
            }
        }
        Select(*dev, ctx.grid, "UART1");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate, Time", "Baudrate", "fast"));
        EXPECT_EQ(Value(ctx.grid, "Baudrate, Time", "Baudrate"), "9600");
    }
}

// A mode of 3 from a project file shows as asynchronous and writes no configuration lines.
TEST(PllUsart, AStoredModeOf3)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "USART10");
        Block(*dev, "USART").word[0] = 0x600 | 3u << 14;
        Select(*dev, ctx.grid, "USART10");
        EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Mode"), "ASync.");
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_USART10");
        ASSERT_FALSE(lines.empty());
        EXPECT_FALSE(HasLineStarting(lines, "\tUSTConfigStruct.Mode"));
        EXPECT_FALSE(HasLineStarting(lines, "\tUSART_CFG_Type"));
    }
}

// TQ6B60x: a new channel, the ninth-bit and loop-back lines before the CR1 and DBLS lines, and
// the synchronous init line without a cast.
TEST(PllUsart, Tq6b60Lines)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B60);
    Enable(*dev, "USART10");
    Enable(*dev, "USART11");
    EXPECT_EQ(FunctionLines(*dev, "Init_USART10"),
              (std::vector<std::string>{
                  "void Init_USART10(void)", "{", "\tUSART_CFG_Type USTConfigStruct;", "\t",
                  "\tmemset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));",
                  "\tUSTConfigStruct.Mode = USART_UART_MODE;", "\tUSTConfigStruct.Baud_rate = 9600;",
                  "\tUSTConfigStruct.Databits = USART_DATABIT_8;", "\tUSTConfigStruct.Parity = USART_PARITY_NONE;",
                  "\tUSTConfigStruct.Stopbits = USART_STOPBIT_1;",
                  "\tHAL_USART_Init((USART_Type *)USART10, &USTConfigStruct);",
                  "\tUSART10->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit",
                  "\tHAL_USART_Enable((USART_Type *)USART10, ENABLE);", "}", ""}));

    Block(*dev, "USART").word[0] |= 3;
    Block(*dev, "USART").word[1] = 1u << 1 | 1u << 6;
    Block(*dev, "USART", 1).word[0] |= 1u << 14;
    const std::string peri = Generate(*dev).peri;
    const std::vector<std::string> async = FunctionLines(peri, "Init_USART10");
    const auto loops = std::find(async.begin(), async.end(),
                                 "\tHAL_USART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_LOOPS, ENABLE);");
    const auto cr1 = std::find(async.begin(), async.end(), "\tUSART10->CR1 &= ~0x3;");
    ASSERT_NE(loops, async.end());
    ASSERT_NE(cr1, async.end());
    EXPECT_LT(loops, cr1);
    EXPECT_TRUE(Has(FunctionLines(peri, "Init_USART11"), "\tHAL_USART_Init(USART11, &USTConfigStruct);"));
}

// TQ6B65x: receive interrupt only: the buffer macros, the buffer for reception only, the RXC line;
// USART12 and USART13 enable the vector they share with SPI21. No memset in asynchronous mode,
// one in synchronous mode.
TEST(PllUsart, Tq6b65RingBufferAndSharedVector)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    Enable(*dev, "USART12");
    Enable(*dev, "USART13");
    Block(*dev, "USART", 2).word[0] |= 1u << 3;
    Block(*dev, "USART", 3).word[0] |= 1u << 14;
    const std::string peri = Generate(*dev).peri;
    EXPECT_NE(peri.find("\n\t\n#define USART12_TX_BUF_SIZE 64\n#define USART12_RX_BUF_SIZE 64\n"
                        "static uint8_t USART12_Buffer[USART12_TX_BUF_SIZE + USART12_RX_BUF_SIZE + 1]; \n\n//------"),
              std::string::npos);
    const std::vector<std::string> u12 = FunctionLines(peri, "Init_USART12");
    for (const char* line : {"\tUSTConfigStruct.RxTxBuffer = USART12_Buffer;", "\tUSTConfigStruct.TxBufferSize = 0;",
                             "\tUSTConfigStruct.RxBufferSize = USART12_RX_BUF_SIZE;",
                             "\tHAL_USART_ConfigInterrupt((USART_Type *)USART12, USART_INTCFG_RXC, ENABLE);",
                             "\tNVIC_EnableIRQ(USART12_13_SPI21_IRQn);"})
        EXPECT_TRUE(Has(u12, line)) << line;
    EXPECT_FALSE(HasLineStarting(u12, "\tmemset("));
    const std::vector<std::string> u13 = FunctionLines(peri, "Init_USART13");
    EXPECT_TRUE(HasLineStarting(u13, "\tmemset("));
    EXPECT_TRUE(Has(u13, "\tUSTConfigStruct.RxTxBuffer = NULL;"));
    EXPECT_EQ(peri.find("USART13_TX_BUF_SIZE"), std::string::npos);
}

// TQ6B70x: USART12 and USART13 share one vector, whose handler, written after the last enabled one
// of them, calls the handler of each that uses interrupts; Init() does not call it. A run without
// USART12's interrupts no longer calls USART12's handler.
TEST(PllUsart, Tq6b70SharedHandler)
{
    struct Case {
        const char* what;
        bool usart13;
        std::uint32_t irq12, irq13;
        const char* after;  // the function the shared handler follows; nullptr: none
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"both with interrupts", true, 1u << 3, 1u << 4, "Init_USART13",
         {"\tUSART12_IRQHandler();", "\tUSART13_IRQHandler();"}},
        {"USART13 alone with interrupts", true, 0, 1u << 5, "Init_USART13", {"\tUSART13_IRQHandler();"}},
        {"USART12 with interrupts, USART13 without", true, 1u << 2, 0, "Init_USART13", {"\tUSART12_IRQHandler();"}},
        {"USART12 with interrupts, USART13 not enabled", false, 1u << 3, 0, "Init_USART12",
         {"\tUSART12_IRQHandler();"}},
        {"neither with interrupts", true, 0, 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = Sample(Fam::B70);
        Enable(*dev, "USART12");
        if (c.usart13)
            Enable(*dev, "USART13");
        Block(*dev, "USART", 2).word[0] |= c.irq12;
        Block(*dev, "USART", 3).word[0] |= c.irq13;
        const GeneratedFiles files = Generate(*dev);
        EXPECT_EQ(files.init.find("USART12_13_IRQHandler"), std::string::npos);
        const std::string head = "void USART12_13_IRQHandler(void)";
        if (!c.after) {
            EXPECT_EQ(files.peri.find(head), std::string::npos);
            continue;
        }
        const std::vector<std::string> lines = FunctionLines(files.peri, c.after);
        const auto at = std::find(lines.begin(), lines.end(), head);
        ASSERT_NE(at, lines.end());
        std::vector<std::string> expected{head, "{"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        expected.insert(expected.end(), {"}", ""});
        EXPECT_EQ(std::vector<std::string>(at, lines.end()), expected);
        EXPECT_NE(files.header.find(head + ";\n"), std::string::npos);
        for (const char* nvic : {"\tNVIC_EnableIRQ(USART12_13_IRQn);"})
            EXPECT_TRUE(Has(FunctionLines(files.peri, c.irq12 ? "Init_USART12" : "Init_USART13"), nvic));
    }

    // Two runs of one device: the second sees only its own interrupts.
    HeadlessContext ctx;
    auto dev = Sample(Fam::B70);
    Enable(*dev, "USART12");
    Enable(*dev, "USART13");
    Block(*dev, "USART", 2).word[0] |= 1u << 3;
    Block(*dev, "USART", 3).word[0] |= 1u << 3;
    EXPECT_NE(Generate(*dev).peri.find("\tUSART12_IRQHandler();\n"), std::string::npos);
    Block(*dev, "USART", 2).word[0] &= ~(1u << 3);
    EXPECT_EQ(Generate(*dev).peri.find("\tUSART12_IRQHandler();\n"), std::string::npos);
}

TEST(PllUsart, Tq6b70NinthBitAndDoubleSpeedLines)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B70);
    Enable(*dev, "USART10");
    Block(*dev, "USART").word[1] = 1u << 1 | 1u << 8;
    const std::vector<std::string> lines = FunctionLines(*dev, "Init_USART10");
    EXPECT_TRUE(Has(lines, "\tUSART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_USTTX8, ENABLE);"));
    EXPECT_FALSE(HasLineStarting(lines, "\tUSART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_USTRX8"));
    EXPECT_TRUE(Has(lines, "\tUSART10->CR2 |= (1 << 8);\t\t// Set DBLS bit"));
}

// ---- Watchdog and watch timer -----------------------------------------------------------------------

TEST(PllWatchdog, PagesOfTheThreeFamilies)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Select(*dev, ctx.grid, "WDT");
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control reg.", "Data reg."}));
        EXPECT_EQ(ItemNames(ctx.grid, "Control reg."),
                  (std::vector<std::string>{"Clock source", "Clock divisor", "Clock (MHz)", "Underflow INT.",
                                            "Match INT.", "Reset"}));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock source"), "WDTRC");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "0.008") << "WDTRC / 4";
        EXPECT_FALSE(ctx.grid.findItem("Control reg.", "Clock (MHz)")->enabled());
        Select(*dev, ctx.grid, "WatchTimer");
        EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Clock", "Control reg.", "Data reg."}));
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Data"), "0x000");
        EXPECT_FALSE(ctx.grid.findItem("Control reg.", "Period (ms)")->enabled());
    }
}

// The period in whole ticks of the watchdog clock (2 to 2^24, a tie up).
TEST(PllWatchdog, PeriodFittedToTheCounter)
{
    struct Case {
        const char* what;
        std::uint32_t source, divisor;
        double period;
        std::uint32_t counter;
        const char* clock;
        const char* shown;
    };
    const Case cases[] = {
        {"WDTRC / 4, 100 ms", 0, 0, 100, 780, "0.008", "99.968"},
        {"WDTRC / 4, 0.1 ms raised to two ticks", 0, 0, 0.1, 1, "0.008", "0.256"},
        {"WDTRC / 256, cut to 2^24 ticks", 0, 3, 1e9, 16777215, "0.000", "137438953.472"},
        {"MCCR3 at 1 MHz / 4, 100 ms", 1, 0, 100, 24999, "0.250", "100.000"},
        {"a source of 2 counts MCCR3", 2, 0, 100, 24999, "0.250", "100.000"},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " " + c.what);
            HeadlessContext ctx;
            auto dev = Sample(family);
            Mclk(Pll(*dev), 32);
            SelectorFromMclk(Pll(*dev), 4, 32);
            RegImage& w = Block(*dev, "WDT");
            w.word[6] = c.source;
            w.word[0] = c.divisor;
            w.value[2] = c.period;
            Select(*dev, ctx.grid, "WDT");
            EXPECT_EQ(w.word[2], c.counter);
            EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), c.clock);
            EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), c.shown);
            EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock source"), c.source == 1 ? "MCCR3" : "WDTRC");
        }
    }
}

// Without a clock (LSI off) the period is kept and shown as "Error", the check blames "Clock",
// and the interval comment reads "Error"; LSI on again fits the period typed.
TEST(PllWatchdog, NoClock)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "WDT");
        Pll(*dev).oscEnable &= ~kLsiOn;
        Pll(*dev).oscEnable |= kHsiOn;
        Pll(*dev).mclkSel = 6;
        Select(*dev, ctx.grid, "WDT");
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"WDT : Time setting is wrong"}) << "no clock, even without a period";
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Period (ms)", "100"));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "Error");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error");
        EXPECT_EQ(BlameOf(*dev, "WDT"), dev->FindPeri("Clock"));
        EXPECT_TRUE(Has(FunctionLines(*dev, "Init_WDT"), "\t// Interval Error(ms)"));
        Pll(*dev).oscEnable |= kLsiOn;
        Select(*dev, ctx.grid, "WDT");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "99.968");  // 781 ticks of 0.128 ms
    }
}

// A period that is not a number above 0 is refused with that and keeps the last one typed.
TEST(PllWatchdog, EditsKeepWhatTheyCannotTake)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Select(*dev, ctx.grid, "WDT");
        ASSERT_EQ(typeditem::Typed(*dev, ctx.grid, "Data reg.", "Period (ms)", "50"), "");
        for (const char* text : {"abc", "0", "-5", "5 ms"})
            EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Data reg.", "Period (ms)", text),
                      "Period (ms) takes a number above 0 up to 1000000000000.")
                << text;
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "50.048");  // 391 ticks of WDTRC / 4
        ASSERT_EQ(typeditem::Typed(*dev, ctx.grid, "Data reg.", "Period (ms)", "20"), "");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "19.968");
    }
    for (Fam family : kFamilies) {
        ExpectEdits(family, "WDT", "WDT", 0,
                    {
                        {"Control reg.", "Clock source", "MCCR3", 6, 0, 0, 1},
                        {"Control reg.", "Clock divisor", "256", 0, 0, 0x404, 0x407},
                        {"Control reg.", "Underflow INT.", "Enable", 0, 0, 0, 1u << 2},
                        {"Control reg.", "Match INT.", "Enable", 0, 0, 0, 1u << 3},
                        {"Control reg.", "Reset", "Disable", 0, 0, 0x40F, 0xF},
                    });
    }
}

// The interval from the watch-timer clock and the interval choice.
TEST(PllWatchTimer, IntervalFromTheClock)
{
    struct Case {
        std::uint32_t source, interval, data;
        const char* shown;
    };
    const Case cases[] = {
        {1, 0, 0, "3.906"}, {1, 1, 0, "250.000"}, {1, 2, 0, "500.000"}, {1, 3, 0xFF, "128000.000"},
        {2, 0, 0, "4.096"},  // WDTRC, 31250 Hz
        {0, 0, 0, "0.128"},  // its selector, 1 MHz
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " source " + std::to_string(c.source) + " interval " +
                         std::to_string(c.interval));
            HeadlessContext ctx;
            auto dev = Sample(family);
            Mclk(Pll(*dev), 32);
            SelectorFromMclk(Pll(*dev), 5, 32);
            Pll(*dev).oscEnable |= kSubOscOn;
            RegImage& wt = Block(*dev, "WatchTimer");
            wt.word[4] = c.source;
            wt.word[0] = c.interval << 4;
            wt.word[2] = c.data;
            Select(*dev, ctx.grid, "WatchTimer");
            EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), c.shown);
        }
    }
}

// Data is a hexadecimal number of twelve bits; more, or a text that is no such number, is
// refused and keeps the data. A source past the three choices shows and is written as the first,
// and counts no clock.
TEST(PllWatchTimer, DataAndStoredSources)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "WatchTimer");
        Select(*dev, ctx.grid, "WatchTimer");
        ASSERT_EQ(typeditem::Typed(*dev, ctx.grid, "Data reg.", "Data", "0xfff"), "");
        EXPECT_EQ(Block(*dev, "WatchTimer").word[2], 0xFFFu);
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Data"), "0xFFF");
        for (const char* text : {"1fff", "zz", "-1"})
            EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Data reg.", "Data", text),
                      "Data takes a hexadecimal number from 0 to FFF.")
                << text;
        EXPECT_EQ(Block(*dev, "WatchTimer").word[2], 0xFFFu);

        Block(*dev, "WatchTimer").word[4] = 5;
        Select(*dev, ctx.grid, "WatchTimer");
        EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "MCCR3");
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"WatchTimer : Time setting is wrong"});
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_WatchTimer");
        EXPECT_TRUE(Has(lines, family == Fam::B70 ? "\tSCU_SetWtClk(WTCLK_MCCR3);" : "\tHAL_SCU_WT_ClockConfig(WTCLK_MCCR3);"));
    }
}

// Interrupts off: each function ends with its start line and no handler; TQ6B65x still writes
// its interrupt configuration with both DISABLE texts.
TEST(PllWatchdog, InterruptsOff)
{
    struct Row {
        Fam family;
        const char* wdtStart;
        const char* wtStart;
    };
    const Row rows[] = {{Fam::B60, "\tHAL_WDT_Start(ENABLE);", "\tHAL_WT_Start(ENABLE);"},
                        {Fam::B65, "\tHAL_WDT_Start();", "\tHAL_WT_Start();"},
                        {Fam::B70, "\tWDT_Start(ENABLE);", "\tWT_Start(ENABLE);"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(NameOf(r.family));
        HeadlessContext ctx;
        auto dev = Sample(r.family);
        Enable(*dev, "WDT");
        Enable(*dev, "WatchTimer");
        const std::string peri = Generate(*dev).peri;
        const std::vector<std::string> wdt = FunctionLines(peri, "Init_WDT");
        ASSERT_GE(wdt.size(), 3u);
        EXPECT_EQ(wdt[wdt.size() - 3], r.wdtStart);
        EXPECT_FALSE(HasLineStarting(wdt, "\tNVIC_"));
        EXPECT_EQ(Has(wdt, "\tHAL_WDT_ConfigureInterrupt(WDT_INTCFG_WINMI_DISABLE, WDT_INTCFG_UNFI_DISABLE);"),
                  r.family == Fam::B65);
        const std::vector<std::string> wt = FunctionLines(peri, "Init_WatchTimer");
        ASSERT_GE(wt.size(), 3u);
        EXPECT_EQ(wt[wt.size() - 3], r.wtStart);
        EXPECT_EQ(peri.find("_IRQHandler"), std::string::npos);
    }
}

// ---- The UART and USART bodies on two groups -----------------------------------------------------

// The same UART and USART block on a TQ6B50x-variant family and on a PLL family at the same
// peripheral clock: the same page, the same edits and the same divisors.
TEST(PllSerialKinds, TheTq6b50BodiesGiveTheSameResultsOnAPllFamily)
{
    HeadlessContext ctx;
    auto b50 = b50test::Device();
    b50test::RunOnHirc(*b50);
    auto pll = Sample(Fam::B60);
    Mclk(Pll(*pll), 40);
    pll->RecalcDerived();
    ASSERT_DOUBLE_EQ(b50->ClockHz({Clock::Pclk}), Pll(*pll).ClockHz({Clock::Mclk}));

    PropertyGrid pllGrid;
    for (CDev_Parent* dev : {static_cast<CDev_Parent*>(b50.get()), pll.get()}) {
        RegImage& u = *static_cast<FamilyFrame&>(*dev).Block("UART", 1);
        u.word[10] = 57600;
        u.word[4] = 2 | 1u << 2;
        u.word[2] = 0x5;
    }
    // The selected line is the program's one: each device is selected before its edit.
    Select(*b50, ctx.grid, "UART1");
    ASSERT_TRUE(Edit(*b50, ctx.grid, "Line control reg.", "Parity", "Force 1"));
    Select(*pll, pllGrid, "UART1");
    ASSERT_TRUE(Edit(*pll, pllGrid, "Line control reg.", "Parity", "Force 1"));
    EXPECT_EQ(TopLevelNames(ctx.grid), TopLevelNames(pllGrid));
    for (const char* group : {"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time"})
        for (const std::string& item : ItemNames(ctx.grid, group))
            EXPECT_EQ(Value(ctx.grid, group, item), Value(pllGrid, group, item)) << group << " " << item;
    const RegImage& a = *b50->Block("UART", 1);
    const RegImage& b = Block(*pll, "UART", 1);
    for (int w : {4, 7, 8})
        EXPECT_EQ(a.word[w], b.word[w]) << w;
    EXPECT_DOUBLE_EQ(a.value[11], b.value[11]);

    // The USART: the same control words give the same page and baud register; the PLL form keeps
    // the request as an integer.
    for (CDev_Parent* dev : {static_cast<CDev_Parent*>(b50.get()), pll.get()}) {
        RegImage& u = *static_cast<FamilyFrame&>(*dev).Block("USART", 0);
        u.word[0] = 0x600 | 2u << 14 | 1u << 8 | 1u << 3;
        u.word[1] = 1u << 7 | 1u << 4;
    }
    b50->Block("USART", 0)->value[3] = 1000000;
    Block(*pll, "USART").word[10] = 1000000;
    Select(*b50, ctx.grid, "USART10");
    Select(*pll, pllGrid, "USART10");
    for (const char* group : {"Control #1 reg.", "Control #2 reg."}) {
        for (const std::string& item : ItemNames(ctx.grid, group)) {
            if (item != "MOSI <-> MISO") {
                EXPECT_EQ(Value(ctx.grid, group, item), Value(pllGrid, group, item)) << group << " " << item;
            }
        }
    }
    EXPECT_EQ(b50->Block("USART", 0)->word[3], Block(*pll, "USART").word[3]);
    EXPECT_EQ(Value(pllGrid, "Baudrate reg.", "Baudrate"), "1000000");
}

// TQ6B50x UART and USART: page items and edits, the divisors and rates derived from PCLK, the
// pin and rate checks and the Init_ functions of each mode; and the USART page in the form
// with an integer requested rate that another group's family reuses.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"
#include "kinds/usart_tq6b50/UsartPage.h"

using namespace b50test;

namespace {

// A device whose PCLK is 40 MHz (HIRC, HCLK = MCLK / 1, PCLK = HCLK / 1), or 10 MHz with the
// PCLK divider code 2, with `entry` enabled and selected.
std::unique_ptr<CDev_TQ6B50x> Running(HeadlessContext& ctx, const std::string& entry, std::uint32_t pclkDivider = 0)
{
    // Select comes last because it builds the page from values already derived from PCLK; without
    // a clock a USART page would show its rate as Error.
    auto dev = Device();
    Enable(*dev, entry);
    RunOnHirc(*dev, pclkDivider);
    Select(*dev, ctx.grid, entry);
    return dev;
}

// Whether `text` holds `line` as a whole line behind one tab.
bool HasLine(const std::string& text, const std::string& line) { return text.find("\t" + line + "\n") != std::string::npos; }

}  // namespace

// ---- UART ------------------------------------------------------------------------------------

TEST(Tq6b50Uart, PageOfANewChannel)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "UART1");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time"}));
    const std::pair<std::pair<const char*, const char*>, const char*> items[] = {
        {{"INT. enable reg.", "Tx empty INT."}, "Disable"}, {{"INT. enable reg.", "Data receive INT."}, "Disable"},
        {{"Line control reg.", "Parity"}, "None"},          {{"Line control reg.", "Stop bit"}, "1bit"},
        {{"Line control reg.", "Data bit"}, "8bit"},        {{"Data control reg.", "Use Loop back"}, "No"},
        {{"Data control reg.", "Rx input"}, "Normal"},      {{"Baudrate, Time", "Baudrate"}, "9600"},
        {{"Baudrate, Time", "Wait value"}, "0"},
    };
    for (const auto& [at, value] : items)
        EXPECT_EQ(Value(ctx.grid, at.first, at.second), value) << at.second;
}

// The rows run in order on one device, and an expected value is the whole word after the edits so
// far, so a row also proves that the neighbouring fields were kept; moving a row changes the words
// below it. Word 4 goes from 0x03 to 0x3B with parity code 7, to 0x0B with code 1 and back, then
// gains bit 2 for the stop bits and loses bits 0-1 for 5 data bits, leaving 0x04.
TEST(Tq6b50Uart, EditsOfEachItem)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "UART0");
    const RegImage& b = *dev->Block("UART", 0);
    struct Row {
        const char* group;
        const char* item;
        const char* value;
        int word;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"Line control reg.", "Parity", "Force 0", 4, 0x3B},   // code 7 in bits 3-5
        {"Line control reg.", "Parity", "Odd", 4, 0x0B},
        {"Line control reg.", "Parity", "None", 4, 0x03},
        {"Line control reg.", "Stop bit", "1.5bit, 2bit", 4, 0x07},
        {"Line control reg.", "Data bit", "5bit", 4, 0x04},
        {"INT. enable reg.", "Tx empty INT.", "Enable", 2, 0x8},
        {"INT. enable reg.", "Data receive INT.", "Enable", 2, 0x9},
        {"INT. enable reg.", "Tx empty INT.", "Disable", 2, 0x1},
        {"Data control reg.", "Use Loop back", "Yes", 5, 0x10},
        {"Data control reg.", "Tx output", "Invert", 5, 0x14},
        {"Baudrate, Time", "Wait value", "5", 9, 5},
        {"Baudrate, Time", "Baudrate", "19200", 10, 19200},
        {"Baudrate, Time", "Baudrate", "38400.0", 10, 38400},  // a whole number written with a point
        // Refused whole: the rate stays.
        {"Baudrate, Time", "Baudrate", "19200.7", 10, 38400},
        {"Baudrate, Time", "Baudrate", "fast", 10, 38400},
        {"Baudrate, Time", "Baudrate", "0", 10, 38400},
        {"Baudrate, Time", "Baudrate", "-4800", 10, 38400},
    };
    for (const Row& r : rows) {
        // Edit also returns true for texts the item refuses, so a refusal shows in the stored
        // word, which keeps 38400.
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(b.word[r.word], r.expected) << r.item << " " << r.value;
    }
    // A rate that was refused shows the stored one again; the refusal names what the item takes.
    EXPECT_EQ(Value(ctx.grid, "Baudrate, Time", "Baudrate"), "38400");
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Baudrate, Time", "Baudrate"), "19200.7"),
              "Baudrate takes a whole number from 1 to 2147483647.");
}

TEST(Tq6b50Uart, DivisorOfTheRequestedRate)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::int32_t rate;
        std::uint32_t pclkDivider;  // code: PCLK = 40 MHz >> code
        std::uint32_t whole, fraction;
        double achieved;
    };
    // Rows two and three sit at the ends of the divisor. 1250000 / 2000000 is below 1 and is held
    // at 1, so 1.25 Mbit/s is the fastest rate; a request of 0 takes the largest divisor instead
    // of dividing by zero. In the last row 312500 / 9600 = 32.552 gives 32 and 141.
    const Row rows[] = {
        {"9600 bit/s", 9600, 0, 130, 53, 1250000.0 / (130 + 53 / 256.0)},
        {"above PCLK/32", 2000000, 0, 1, 0, 1250000.0},
        {"a request of 0 gives the slowest", 0, 0, 65535, 255, 1250000.0 / (65535 + 255 / 256.0)},
        {"10 MHz", 9600, 2, 32, 141, 312500.0 / (32 + 141 / 256.0)},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        RegImage& b = *dev->Block("UART", 1);
        // The request must be stored before RunOnHirc, which starts the clock and derives the
        // divisor in one go. The channel is neither enabled nor selected, so the derivation
        // depends on neither.
        b.word[10] = static_cast<std::uint32_t>(r.rate);
        b.word[7] = 0xABCD0000u;  // the bits above the divisor are kept
        RunOnHirc(*dev, r.pclkDivider);
        EXPECT_EQ(b.word[7], 0xABCD0000u | r.whole) << r.name;
        EXPECT_EQ(b.word[8], r.fraction) << r.name;
        EXPECT_DOUBLE_EQ(b.value[11], r.achieved) << r.name;
    }
    EXPECT_NEAR(1250000.0 / (130 + 53 / 256.0), 9600.096, 0.001);
}

// Without PCLK the divisor and fraction fields are cleared and the achieved rate becomes 0, while
// the request is kept for a later clock. A negative request takes another path and leaves the
// achieved rate untouched.
TEST(Tq6b50Uart, NoClockAndNegativeRequests)
{
    HeadlessContext ctx;
    auto dev = Device();
    RegImage& b = *dev->Block("UART", 0);
    // Leftover bits let clearing be told from never writing. 0xFFFF1234 becomes 0xFFFF0000 because
    // just the 16 divisor bits go, and 0x177 becomes 0x100 because just the 8 fraction bits go.
    b.word[7] = 0xFFFF1234u;
    b.word[8] = 0x177;
    b.value[11] = 55.0;
    dev->RecalcDerived();  // every oscillator off: PCLK 0
    EXPECT_EQ(b.word[7], 0xFFFF0000u);
    EXPECT_EQ(b.word[8], 0x100u);
    EXPECT_EQ(b.value[11], 0.0);
    EXPECT_EQ(b.word[10], 9600u);  // the request stays

    b.word[10] = static_cast<std::uint32_t>(-1);  // only a project file can hold it
    // Set again because the pass above wrote 0.0 here. The clock runs this time, so the surviving
    // 55.0 is due to the negative request and not to a missing PCLK.
    b.value[11] = 55.0;
    RunOnHirc(*dev);
    EXPECT_EQ(b.value[11], 55.0);
}

// UART0 has its pins and a rate, so it stays silent and its blame is -1, meaning no entry. UART1
// has two kinds of fault: missing pins, which point at the channel itself, and a request of 0,
// which points at Clock. While both are present, Clock is the one blamed.
TEST(Tq6b50Uart, CheckOfPinsAndRate)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "UART0");
    Enable(*dev, "UART1");
    dev->Block("UART", 1)->word[10] = 0;
    UsePin(*dev, "TXD0");
    UsePin(*dev, "RXD0");
    RunOnHirc(*dev);
    dev->RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"UART1 : TXD1 is not selected", "UART1 : RXD1 is not selected",
                                                      "UART1 : Time setting is wrong"}));
    EXPECT_EQ(Blame(*dev, "UART0"), -1);
    EXPECT_EQ(Blame(*dev, "UART1"), dev->FindPeri("Clock"));

    dev->Block("UART", 1)->word[10] = 9600;
    dev->RunChecks();
    EXPECT_EQ(Blame(*dev, "UART1"), dev->FindPeri("UART1"));  // the missing pins blame the entry itself
}

TEST(Tq6b50Uart, GeneratedLinesOfEachSetting)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t word4, word5, word2;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Word 4 packs the frame format: 0x3E is parity code 7 in bits 3-5, the stop bit flag in bit 2
    // and data code 2 (7 bits) in bits 0-1, while 0x2B is parity code 5 with one stop bit and 8
    // data bits. In word 2, 0x4 asks for the receive line interrupt alone, so the RBR line must
    // stay absent.
    const Row rows[] = {
        {"forced 0 parity, two stop bits, 7 bits", 0x3E, 0, 0,
         {"UARTConfigStruct.Parity = UARTn_PARITY_BIT_SP_0;", "UARTConfigStruct.Stopbits = UARTn_STOP_BIT_2;",
          "UARTConfigStruct.Databits = UARTn_DATA_BIT_7;"},
         {"NVIC_EnableIRQ(UART1_IRQn);"}},
        {"forced 1 parity, inverted output", 0x2B, 0x04, 0,
         {"UARTConfigStruct.Parity = UARTn_PARITY_BIT_SP_1;",
          "HAL_UART_DataControlConfig((UARTn_Type *)UART1, UARTn_DATA_CONTROL_TXINV, ENABLE);"},
         {"HAL_UART_DataControlConfig((UARTn_Type *)UART1, UARTn_DATA_CONTROL_RXINV, ENABLE);"}},
        {"loop-back and wait value write nothing, receive line interrupt", 0x03, 0x10, 0x4,
         {"HAL_UART_ConfigInterrupt((UARTn_Type *)UART1, UARTn_INTCFG_RLS, ENABLE);", "NVIC_SetPriority(UART1_IRQn, 3);",
          "HAL_INT_EInt_MaskDisable(MSK_UART1);"},
         {"HAL_UART_ConfigInterrupt((UARTn_Type *)UART1, UARTn_INTCFG_RBR, ENABLE);"}},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "UART1");
        RegImage& b = *dev->Block("UART", 1);
        b.word[4] = r.word4;
        b.word[5] = r.word5;
        b.word[2] = r.word2;
        b.word[9] = 7;
        // Declared inside the loop so that a row never reads the files of the one before, and so
        // that it stays in scope until Peri.h has been read below.
        TempDir dir;
        const std::string peri = GeneratePeri(*dev, dir);
        const std::string f = Section(peri, "Init_UART1");
        for (const std::string& line : r.present)
            EXPECT_TRUE(HasLine(f, line)) << r.name << ": " << line;
        for (const std::string& line : r.absent)
            EXPECT_FALSE(HasLine(f, line)) << r.name << ": " << line;
        // Any interrupt bit brings a handler. It is searched in the section of Init_UART1, so that
        // section reaches past the function itself, and the declaration in Peri.h must come and go
        // with the definition.
        const bool handler = r.word2 != 0;
        EXPECT_EQ(f.find("void UART1_Handler(void)\n{\n") != std::string::npos, handler) << r.name;
        const std::string h = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
        EXPECT_EQ(h.find("void UART1_Handler(void);\n") != std::string::npos, handler) << r.name;
    }
}

// ---- USART -----------------------------------------------------------------------------------

TEST(Tq6b50Usart, PageOfANewChannel)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "USART12");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control #1 reg.", "Control #2 reg.", "Baudrate reg."}));
    const std::pair<std::pair<const char*, const char*>, const char*> items[] = {
        {{"Control #1 reg.", "Mode"}, "ASync."},       {{"Control #1 reg.", "Parity"}, "-"},
        {{"Control #1 reg.", "bit count"}, "8"},       {{"Control #1 reg.", "SPI Trans 1st"}, "LSB"},
        {{"Control #1 reg.", "SPI Clock Polarity"}, "TXD@Rising, RXD@Falling"},
        {{"Control #1 reg.", "Enable TX"}, "No"},      {{"Control #2 reg.", "UART x2 speed"}, "No"},
        {{"Control #2 reg.", "SPI SS pin"}, "Disable"}, {{"Control #2 reg.", "MOSI <-> MISO"}, "No"},
        {{"Control #2 reg.", "Stop bit count"}, "1"},  {{"Control #2 reg.", "RX 9th bit"}, "0"},
        {{"Baudrate reg.", "Baudrate"}, "9615.385"},  // 9600 asked, PCLK/16 / 260 given
    };
    for (const auto& [at, value] : items)
        EXPECT_EQ(Value(ctx.grid, at.first, at.second), value) << at.second;
    // The register holds the divisor less one: 2500000 / 9600 = 260.4 is rounded to 260 and stored
    // as 259. USART10 to USART12 are blocks 0 to 2.
    EXPECT_EQ(dev->Block("USART", 2)->word[3], 259u);

    // A mode value beyond the page's three shows the first choice.
    dev->Block("USART", 2)->word[0] |= 3u << 14;
    // Built again because the word was changed directly and not through an edit. Mode sits in bits
    // 14-15; the page has no choice for 3, although the rate derivation runs that value as SPI.
    dev->BuildPeriGrid(&ctx.grid);
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Mode"), "ASync.");
}

// The expected words build on each other, as in the UART rows. Word 0 starts at 0x600, the code
// for 8 bits; SPI sets bit 15, odd parity sets bit 13, and nine bits turns 0x600 into 0x800, so
// the old code has to be cleared before the new one is set.
TEST(Tq6b50Usart, EditsOfEachItem)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "USART10");
    Select(*dev, ctx.grid, "USART10");  // no clock: the rate is kept as typed
    const RegImage& b = *dev->Block("USART", 0);
    struct Row {
        const char* group;
        const char* item;
        const char* value;
        int word;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"Control #1 reg.", "Mode", "SPI", 0, 0x8600},
        {"Control #1 reg.", "Parity", "Odd", 0, 0xA600},
        {"Control #1 reg.", "bit count", "9", 0, 0xA800},
        {"Control #1 reg.", "SPI Trans 1st", "MSB", 0, 0xA900},
        {"Control #1 reg.", "SPI Clock Polarity", "TXD@Falling, RXD@Rising", 0, 0xA980},
        {"Control #1 reg.", "SPI L/T edge", "Setup/Sample", 0, 0xA9C0},
        {"Control #1 reg.", "Wakeup INT.", "Enable", 0, 0xA9C4},
        {"Control #1 reg.", "Enable RX", "Yes", 0, 0xA9C5},
        {"Control #2 reg.", "UART x2 speed", "Yes", 1, 0x100},
        {"Control #2 reg.", "MOSI <-> MISO", "Yes", 1, 0x108},
        {"Control #2 reg.", "Stop bit count", "2", 1, 0x10C},
        {"Control #2 reg.", "TX 9th bit", "1", 1, 0x10E},
        {"Control #2 reg.", "Master", "Yes", 1, 0x18E},
        {"Control #2 reg.", "UART x2 speed", "No", 1, 0x08E},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(b.word[r.word], r.expected) << r.item << " " << r.value;
    }
    // The three refused texts keep the 115200 typed first. A fraction such as 250.5 is taken here,
    // unlike on the UART page, as this rate is stored as a floating-point value.
    const std::pair<const char*, double> rates[] = {{"115200", 115200.0}, {"fast", 115200.0}, {"0", 115200.0},
                                                   {"-1", 115200.0}, {"250.5", 250.5}};
    for (const auto& [text, rate] : rates) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate reg.", "Baudrate", text));
        // Without a clock the stored rate is negated at once.
        EXPECT_EQ(b.value[3], -rate) << text;
    }
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "Error");
}

TEST(Tq6b50Usart, DerivedRateOfEachMode)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t word0, word1;
        double request;
        std::uint32_t divisor;
        double rate;
    };
    // The divisor is rounded to the nearest whole number and stored less one. Asynchronous mode
    // divides PCLK by 16, or by 8 at double speed, where 5000000 / 9600 = 520.8 gives 521 and
    // stores 520. SPI divides by 2, so 20000000 / 1000000 = 20 stores 19. The stored value is held
    // to at least 1 in synchronous mode and at least 2 in SPI, and to at most 4095, so a request
    // of 100 runs at about 610 bit/s.
    const Row rows[] = {
        {"asynchronous 9600", 0x600, 0, 9600, 259, 2500000.0 / 260},
        {"double speed", 0x600, 0x100, 9600, 520, 5000000.0 / 521},
        {"synchronous above F/2", 0x4600, 0, 3e6, 1, 1250000.0},
        {"SPI 1 Mbit/s", 0x8600, 0, 1e6, 19, 1e6},
        {"SPI above F/3", 0x8600, 0, 1e7, 2, 20e6 / 3},
        {"mode value 3 runs as SPI", 0xC600, 0, 1e6, 19, 1e6},
        {"below F/4096", 0x600, 0, 100, 4095, 2500000.0 / 4096},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        RegImage& b = *dev->Block("USART", 1);
        b.word[0] = r.word0;
        b.word[1] = r.word1;
        b.value[3] = r.request;
        RunOnHirc(*dev);
        EXPECT_EQ(b.word[3], r.divisor) << r.name;
        EXPECT_DOUBLE_EQ(b.value[3], r.rate) << r.name;
        // The achieved rate is the next request, and stays.
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(b.value[3], r.rate) << r.name;
    }
}

// The rate asked for has no field of its own, so a stopped clock negates it instead of clearing
// it. The sign makes the page show Error, and the size keeps 9600 so that a later clock can fit it
// again.
TEST(Tq6b50Usart, ZeroClockNegatesTheRateUntilAClockComes)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "USART11");
    UsePin(*dev, "TXD11");
    UsePin(*dev, "RXD11");
    // Differs from the 259 that 9600 would give at 40 MHz, so its survival shows that nothing was
    // written.
    dev->Block("USART", 1)->word[3] = 77;
    Select(*dev, ctx.grid, "USART11");
    const RegImage& b = *dev->Block("USART", 1);
    EXPECT_EQ(b.value[3], -9600.0);
    EXPECT_EQ(b.word[3], 77u);  // the divisor is left as it was
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "Error");
    // One cause gives two messages, first from Clock and then from the channel that needs PCLK.
    // Both pins are in use, so no pin message mixes in.
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                      "USART11 : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "USART11"), dev->FindPeri("Clock"));

    RunOnHirc(*dev);
    dev->RunChecks();
    EXPECT_DOUBLE_EQ(b.value[3], 2500000.0 / 260);
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    EXPECT_EQ(Blame(*dev, "USART11"), -1);
}

TEST(Tq6b50Usart, CheckAsksForThePinsOfTheMode)
{
    HeadlessContext ctx;
    struct Row {
        std::uint32_t mode;
        std::vector<std::string> messages;
    };
    // Asynchronous mode needs TXD and RXD, synchronous mode adds SCK, and SPI needs MOSI, MISO and
    // SCK instead. The messages are compared in order, so the order in which the check visits the
    // pins counts.
    const Row rows[] = {
        {0, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected"}},
        {1, {"USART11 : TXD11 is not selected", "USART11 : RXD11 is not selected", "USART11 : SCK11 is not selected"}},
        {2, {"USART11 : MOSI11 is not selected", "USART11 : MISO11 is not selected", "USART11 : SCK11 is not selected"}},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "USART11");
        dev->Block("USART", 1)->word[0] = 0x600 | (r.mode << 14);
        // Without a running PCLK the check would also report 0 Hz and blame Clock, hiding that
        // missing pins blame the channel.
        RunOnHirc(*dev);
        dev->RunChecks();
        EXPECT_EQ(Messages(ctx), r.messages) << r.mode;
        EXPECT_EQ(Blame(*dev, "USART11"), dev->FindPeri("USART11"));
    }
    // Disabled channels are left alone.
    auto dev = Device();
    // No oscillator runs on this new device either, yet even the 0 Hz message stays away while
    // nothing is enabled.
    dev->RunChecks();
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
}

TEST(Tq6b50Usart, GeneratedLinesOfEachMode)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t word0, word1;
        std::vector<std::string> lines;  // the function's lines after its opening brace
    };
    // 0x5800 is mode 1 in bits 14-15, even parity in bit 12 and nine data bits in bit 11; 0x04 in
    // word 1 asks for two stop bits and, with bit 7 clear, leaves the channel a slave. 0x063C sets
    // the four interrupt bits 2-5. An empty string stands for a line holding just a tab.
    const Row rows[] = {
        {"synchronous slave, nine bits, even parity", 0x5800, 0x04,
         {"USART1n_CFG_Type USTConfigStruct;", "", "memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));",
          "USTConfigStruct.Mode = USART1n_USRT_MODE;", "USTConfigStruct.Baudrate = (int)9615.385;",
          "USTConfigStruct.Databits = USART1n_DATA_BIT_9;", "USTConfigStruct.Parity = USART1n_PARITY_BIT_EVEN;",
          "USTConfigStruct.Stopbits = USART1n_STOP_BIT_2;", "HAL_USART_Init((USART1n_Type *)USART12, &USTConfigStruct);",
          "HAL_USART_DataControlConfig((USART1n_Type *)USART12, USART1n_CONTROL_MASTER, DISABLE);",
          "HAL_USART_DataControlConfig((USART1n_Type *)USART12, USART1n_CONTROL_DISSCK, ENABLE);",
          "USART12->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit", "HAL_USART_Enable((USART1n_Type *)USART12, ENABLE);"}},
        {"mode value 3: no configuration, the SPI data control", 0xC600, 0x28,
         {"USART12->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit",
          "HAL_USART_DataControlConfig((USART1n_Type *)USART12, USART1n_CONTROL_DISSCK, ENABLE);",
          "HAL_USART_DataControlConfig((USART1n_Type *)USART12, USART1n_CONTROL_FXCH, ENABLE);",
          "HAL_USART_Enable((USART1n_Type *)USART12, ENABLE);"}},
        {"asynchronous with the ninth receive bit and every interrupt", 0x063C, 0x01,
         {"USART1n_CFG_Type USTConfigStruct;", "", "memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));",
          "USTConfigStruct.Mode = USART1n_UART_MODE;", "USTConfigStruct.Baudrate = (int)9615.385;",
          "USTConfigStruct.Databits = USART1n_DATA_BIT_8;", "USTConfigStruct.Parity = USART1n_PARITY_BIT_NONE;",
          "USTConfigStruct.Stopbits = USART1n_STOP_BIT_1;", "HAL_USART_Init((USART1n_Type *)USART12, &USTConfigStruct);",
          "USART12->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit", "",
          "HAL_USART_DataControlConfig((USART1n_Type *)USART12, USART1n_CONTROL_USTRX8, ENABLE);", "",
          "HAL_USART_ConfigInterrupt((USART1n_Type *)USART12, USART1n_INTCFG_DR, ENABLE);",
          "HAL_USART_ConfigInterrupt((USART1n_Type *)USART12, USART1n_INTCFG_TXC, ENABLE);",
          "HAL_USART_ConfigInterrupt((USART1n_Type *)USART12, USART1n_INTCFG_RXC, ENABLE);",
          "HAL_USART_ConfigInterrupt((USART1n_Type *)USART12, USART1n_INTCFG_WAKE, ENABLE);", "",
          "NVIC_SetPriority(USART12_IRQn, 3);", "NVIC_EnableIRQ(USART12_IRQn);", "HAL_INT_EInt_MaskDisable(MSK_USART12);",
          "", "HAL_USART_Enable((USART1n_Type *)USART12, ENABLE);"}},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "USART12");
        RegImage& b = *dev->Block("USART", 2);
        b.word[0] = r.word0;
        b.word[1] = r.word1;
        // The generated Baudrate is the achieved rate, 2500000 / 260 = 9615.385, so the clock must
        // run before the function is generated.
        RunOnHirc(*dev);
        const std::string f = GeneratedFunction(*dev, "Init_USART12");
        std::string expected = "void Init_USART12(void)\n{\n";
        for (const std::string& line : r.lines)
            expected += "\t" + line + "\n";
        expected += "}\n\n";
        // Compares from the function's head to its closing brace, so an extra, missing or moved
        // line fails. The text may go on with the interrupt handler, hence the cut to the expected
        // length.
        EXPECT_EQ(f.substr(0, expected.size()), expected) << r.name;
        EXPECT_EQ(f.find("void USART12_Handler(void)\n{\n") != std::string::npos, (r.word0 & 0x3C) != 0) << r.name;
    }
}

// ---- The USART page with an integer requested rate --------------------------------------------

TEST(UsartIntegerRatePage, PageEditRefreshAndCheckOfTheRequest)
{
    using namespace usart_tq6b50;
    HeadlessContext ctx;
    // The page works here on a bare register image with no device behind it. Word 10 holds the
    // request as an integer, in place of the floating-point value 3 of the other layout.
    RegImage b{};
    b.word[0] = 0x600;
    b.word[10] = 9600;
    ASSERT_TRUE(BuildUsartPage(kUsartLayoutIntegerRate, &ctx.grid, b));
    // Building does not fill in the request: the item shows 0 although word 10 holds 9600, until
    // RefreshUsartPage below writes the stored value.
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "0");
    // The device's own page spells this item MOSI <-> MISO. Edits are matched by name, so that
    // spelling is turned down further below.
    EXPECT_EQ(Value(ctx.grid, "Control #2 reg.", "MISO <-> MISO"), "No");
    EXPECT_NE(Value(ctx.grid, "Control #2 reg.", "TX 9th bit"), "<missing>");

    // The rate is what the frame read by the item's declaration; an edit it did not read keeps it.
    EXPECT_TRUE(ApplyUsartEdit(kUsartLayoutIntegerRate, b, {"Baudrate reg.", "Baudrate", "19200", 0, 19200, true}));
    EXPECT_EQ(b.word[10], 19200u);
    // The number and the flag that it was read are left out, so the rate stays. The edit still
    // returns true, as the item belongs to the page.
    EXPECT_TRUE(ApplyUsartEdit(kUsartLayoutIntegerRate, b, {"Baudrate reg.", "Baudrate", "letters", 0}));
    EXPECT_EQ(b.word[10], 19200u);
    EXPECT_TRUE(ApplyUsartEdit(kUsartLayoutIntegerRate, b, {"Baudrate reg.", "Baudrate", "57600.0", 0, 57600, true}));
    EXPECT_EQ(b.word[10], 57600u);
    EXPECT_TRUE(ApplyUsartEdit(kUsartLayoutIntegerRate, b, {"Control #2 reg.", "MISO <-> MISO", "Yes", 1}));
    EXPECT_EQ(b.word[1], 0x8u);
    EXPECT_FALSE(ApplyUsartEdit(kUsartLayoutIntegerRate, b, {"Control #2 reg.", "MOSI <-> MISO", "Yes", 1}));

    RefreshUsartPage(kUsartLayoutIntegerRate, &ctx.grid, b);
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "57600");  // the request, never an achieved rate
    // Even with a 40 MHz clock this layout keeps the request as it is, so there is neither an
    // achieved rate nor a sign to read from it.
    DeriveUsartRate(kUsartLayoutIntegerRate, b, 40e6);
    EXPECT_EQ(b.word[10], 57600u);
    EXPECT_EQ(Rate(kUsartLayoutIntegerRate, b), 57600.0);
}

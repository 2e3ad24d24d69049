// TQ8B80x UART, I2C and OPTION: their pages, the divisor and SCL steps, the engine's rules for
// entries out of range, the checks, the define list and the generated Init_ functions against
// golden files written by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TQ8B80xKindsSupport.h"
#include "kinds/i2c_tq8b80/I2cTq8b80.h"
#include "kinds/uart_tq8b80/UartTq8b80.h"

using namespace tq8b80test;

namespace {

// Expected text of a UART page on a fresh project at 32 MHz. Group names stand bare and items are
// indented by two spaces as "name = value". Whole lines are compared in order, so spelling,
// spacing and sequence all count. DLM:DLL, BFR and Actual BPS follow from the other values: 8 x 32
// MHz / 38400 is cut to 6666, which is 26 x 256 + 10, and 256 MHz / 6666 gives 38403.840.
const std::vector<std::string> kUartPage = {
    "Line Control reg.",
    "  Data size = 8",
    "  Stop bit = 1-Stop bit",
    "  Parity = None",
    "FIFO control reg.",
    "  FIFO trigger level = 1",
    "  Enable FIFO = Disable",
    "Line Control reg.",
    "  TXINV = Normal",
    "  RXINV = Normal",
    "Inter-frame delay time reg.",
    "  SMS = Single-sampling",
    "  DMS = Sinlge-sampling",
    "  WAITVAL = 0",
    "Interrupt enable reg.",
    "  RLSIE = Disable",
    "  TXEIE = Disable",
    "  IRQ Priority = 3",
    "Baudrate reg.",
    "  Baudrate(BPS) = 38400",
    "  DLM:DLL = 26",
    "  BFR = 10",
    "  Actual BPS = 38403.840",
    "Tx/Rx Buffers.",
    "  TxRxBuffer Size = 0",
};

// Expected text of an I2C page under the same clocks. SCLL and SCLH are derived from the rate: a
// quarter of 32 MHz is 8 MHz, divided by 100 kHz gives 80, less 2 gives 78. SVAD is shown in hex
// without a prefix.
const std::vector<std::string> kI2cPage = {
    "Control reg.",
    "  Mode = Slave",
    "  INTDEL = 1xSCLL",
    "Slave address reg",
    "  SVAD(Hex) = 10",
    "  GCEN = Disable",
    "Interrupt enable",
    "  INTEN = Disable",
    "Timing reg.",
    "  Baudrate(kHz) = 100",
    "  SCLL = 78",
    "  SCLH = 78",
    "  SDH = 0",
};

// Expected text of the OPTION page with each option at its first choice, the state for which the
// define list is empty.
const std::vector<std::string> kOptionPage = {
    "Debug Message Option",
    "  Debug Message = Disable",
    "  Debug Port = NONE",
    "Starter Kit example",
    "  GPIO LED Blinky = Disable",
    "UART Echo example",
    "  UART Echo = Disable",
};

}  // namespace

// At PCLK = MCLK = 32 MHz a new project's pages show the defaults and the derived values of the
// worked examples, in TQ8B80x and TQ8B85x alike.
TEST(TQ8B80xSerial, PagesShowTheirGroupsAndItems)
{
    // One part from each series runs against the same expected pages, so a difference between the
    // two series fails here with the part named in the trace.
    for (const char* part : {"TQ8B807", "TQ8B859"}) {
        SCOPED_TRACE(part);
        Session s(part);
        // The clocks are set before a page is selected because the expected lines hold values
        // derived from PCLK and MCLK.
        Clocks32MHz(*s.dev);
        // The first element spells out std::pair because the list's element type is deduced from
        // it; the braced ones after it are converted to that type. The pages are held by pointer,
        // so the vectors are not copied.
        for (const auto& [entry, page] : {std::pair{"UART2", &kUartPage}, {"I2C1", &kI2cPage}, {"OPTION", &kOptionPage}}) {
            ASSERT_TRUE(s.Select(entry));
            EXPECT_EQ(PageLines(s.ctx.grid), *page) << entry;
        }
        ASSERT_TRUE(s.Select("UART0"));
        // The priority choices are checked in full, as the page lines above show only the current
        // one.
        EXPECT_EQ(s.ctx.grid.findItem("IRQ Priority")->options(),
                  (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
        // DLM:DLL is computed from PCLK and the baud rate, so the page must not offer it for
        // editing.
        EXPECT_EQ(s.ctx.grid.findItem("DLM:DLL")->enabled(), false);
        EXPECT_EQ(s.ctx.grid.findItem("Baudrate(BPS)")->description(), "Baud rate in BPS");
    }
}

// The fit works on D = 8 x PCLK / baud with the fraction dropped. D / 256 goes to DLM:DLL and the
// remainder to BFR, and the actual rate is 8 x PCLK / D. Input that yields no usable D gives 0 for
// all three results.
TEST(TQ8B80xSerial, UartDivisorInEighthsOfPclk)
{
    struct Case {
        const char* what;
        double pclk;
        std::uint32_t baud;
        std::uint32_t dlmDll, bfr;
        double actual;
    };
    const double big = 1e300;
    // 16 MHz at 115200 baud shows the split: 128 MHz / 115200 is 1111.1, cut to 1111 = 4 x 256 +
    // 87. A rate of 1000000 at 100 kHz gives 0.8, cut to 0, so the zero must be caught before the
    // actual rate is divided by it. The upper limit 0x7FFFFFFF splits into 0x7FFFFF and 0xFF. The
    // expected rates for huge clocks divide before multiplying by 8, since 8 times the largest
    // double would overflow to infinity.
    const Case cases[] = {
        {"32 MHz, 38400 baud: D = 6666", 32e6, 38400, 26, 10, 256e6 / 6666},
        {"16 MHz, 115200 baud: D = 1111", 16e6, 115200, 4, 87, 128e6 / 1111},
        {"a divisor above the 16 bits of DLM:DLL is kept", 32e6, 100, 10000, 0, 100},
        {"baud 0", 32e6, 0, 0, 0, 0},
        {"no PCLK", 0, 38400, 0, 0, 0},
        {"a negative PCLK", -32e6, 38400, 0, 0, 0},
        {"PCLK not a number", std::nan(""), 38400, 0, 0, 0},
        {"an infinite PCLK", std::numeric_limits<double>::infinity(), 38400, 0, 0, 0},
        {"a rate above 8 x PCLK divides by 0", 100000, 1000000, 0, 0, 0},
        {"a huge PCLK holds D at the 32-bit limit", big, 1, 0x7FFFFF, 0xFF, big / 2147483647.0 * 8},
        {"the largest PCLK still gives a finite rate", std::numeric_limits<double>::max(), 1, 0x7FFFFF, 0xFF,
         std::numeric_limits<double>::max() / 2147483647.0 * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fit is called directly with plain numbers, so clocks and rates that a page would not
        // deliver can be tried too.
        const uart_tq8b80::UartDivisor d = uart_tq8b80::FitUartDivisor(c.pclk, c.baud);
        EXPECT_EQ(d.dlmDll, c.dlmDll);
        EXPECT_EQ(d.bfr, c.bfr);
        // The rate is a quotient of doubles, so it is compared to within a few units in the last
        // place; the two register parts must match exactly.
        EXPECT_DOUBLE_EQ(d.actual, c.actual);
    }
}

// The count is MCLK / 4 divided by the rate in Hz, fraction dropped, less 2, and held between 0
// and the largest 32-bit value.
TEST(TQ8B80xSerial, SclCountsFromAQuarterOfMclk)
{
    struct Case {
        const char* what;
        double mclk;
        std::int32_t khz;
        std::uint32_t counts;
    };
    // At 16 MHz and 400 kHz, 4 MHz / 400 kHz is 10, less 2 is 8. At 999 kHz, 8 MHz / 999 kHz is
    // 8.008, cut to 8, giving 6. At 1 MHz and 400 kHz the quotient is already 0, so subtracting 2
    // without the lower limit would wrap around in the unsigned result.
    const Case cases[] = {
        {"32 MHz, 100 kHz", 32e6, 100, 78},
        {"16 MHz, 400 kHz", 16e6, 400, 8},
        {"integer division", 32e6, 999, 6},
        {"rate 0", 32e6, 0, 0},
        {"a negative rate", 32e6, -5, 0},
        {"no MCLK: -2 is held at 0", 0, 100, 0},
        {"MCLK not a number", std::nan(""), 100, 0},
        {"a rate the clock cannot reach", 1e6, 400, 0},
        {"a huge MCLK is held at the word's limit", 1e30, 1, 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(i2c_tq8b80::FitI2cScl(c.mclk, c.khz), c.counts) << c.what;
}

// Entries outside a field's range store its minimum, 0; the derived items follow.
// An entry beyond what its field holds is refused whole: the page keeps what it showed.
TEST(TQ8B80xSerial, EntriesOutOfRangeAreRefused)
{
    // One edit on a fresh session, with the items to look at afterwards. The list may name items
    // other than the edited one, to show whether the derived values moved along.
    struct Case {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        std::vector<std::pair<const char*, const char*>> shown;  // item, text after the edit
    };
    // Limits are tried in pairs: 2000000 baud is refused and 1999999 taken, 1024 and 1023 for the
    // buffer size, 1000 and 999 for the I2C rate. For 1999999 baud, 256 MHz / 1999999 is cut to
    // 128, all of it in BFR. A fraction or a word is refused for the baud rate as well. The hex
    // address 7f is refused, while 2A is taken and shown in lower case.
    const Case cases[] = {
        {"UART0", "Baudrate reg.", "Baudrate(BPS)", "2000000",
         {{"Baudrate(BPS)", "38400"}, {"DLM:DLL", "26"}, {"BFR", "10"}, {"Actual BPS", "38403.840"}}},
        {"UART0", "Baudrate reg.", "Baudrate(BPS)", "1999999", {{"Baudrate(BPS)", "1999999"}, {"BFR", "128"}}},
        {"UART0", "Baudrate reg.", "Baudrate(BPS)", "9600.5", {{"Baudrate(BPS)", "38400"}}},
        {"UART0", "Tx/Rx Buffers.", "TxRxBuffer Size", "1024", {{"TxRxBuffer Size", "0"}}},
        {"UART0", "Tx/Rx Buffers.", "TxRxBuffer Size", "1023", {{"TxRxBuffer Size", "1023"}}},
        {"UART0", "Inter-frame delay time reg.", "WAITVAL", "7", {{"WAITVAL", "0"}}},
        {"UART0", "Baudrate reg.", "Baudrate(BPS)", "fast", {{"Baudrate(BPS)", "38400"}}},
        {"I2C0", "Timing reg.", "Baudrate(kHz)", "1000", {{"Baudrate(kHz)", "100"}, {"SCLL", "78"}, {"SCLH", "78"}}},
        {"I2C0", "Timing reg.", "Baudrate(kHz)", "999", {{"Baudrate(kHz)", "999"}, {"SCLL", "6"}}},
        {"I2C0", "Slave address reg", "SVAD(Hex)", "7f", {{"SVAD(Hex)", "10"}}},
        {"I2C0", "Slave address reg", "SVAD(Hex)", "2A", {{"SVAD(Hex)", "2a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        Clocks32MHz(*s.dev);
        // Configure returns true for a refused value as well, so this assertion only proves that
        // the edit was delivered; the texts compared below tell a refusal from an accepted entry.
        ASSERT_TRUE(s.Configure(c.entry, {{c.group, c.item, c.value}}));
        for (const auto& [item, text] : c.shown)
            EXPECT_EQ(s.ctx.grid.findItem(item)->valueText(), text) << item;
    }
}

// The page has two groups named "Line Control reg."; each finds its own items.
TEST(TQ8B80xSerial, BothLineControlGroupsTakeTheirEdits)
{
    Session s;
    // Parity belongs to the first group of that name and RXINV to the second, so a lookup that
    // stopped at the first matching group would lose the second edit.
    ASSERT_TRUE(s.Configure("UART1", {{"Line Control reg.", "Parity", "Stick-0"}, {"Line Control reg.", "RXINV", "Inverted"}}));
    const RegImage& uart = *s.dev->Block("UART", 1);
    // The fields are read back from the register image rather than the page, which shows that each
    // edit reached its own field: "Stick-0" is stored as 4 and "Inverted" as 1.
    EXPECT_EQ(CDev_Parent::GetFieldValue(uart, uart_tq8b80::kUartFields, uart_tq8b80::kParity), 4u);
    EXPECT_EQ(CDev_Parent::GetFieldValue(uart, uart_tq8b80::kUartFields, uart_tq8b80::kRxInv), 1u);
}

// A damaged block's "Debug Port" 3 to 5 has no text and adds no define; every first choice gives
// an empty list.
TEST(TQ8B80xSerial, DefineListFromTheOptions)
{
    // Raw field values for the OPTION block and the define list they must yield, as one
    // comma-separated string.
    struct Case {
        const char* what;
        std::uint32_t debug, port, blinky, echo;
        const char* defines;
    };
    // Port and echo store 0 for no choice and the unit number plus one otherwise, so port 1 gives
    // "=0" and echo 4 gives "=3". An echo value of 7 is held at the last choice and also gives
    // "=3".
    const Case cases[] = {
        {"every first choice", 0, 0, 0, 0, ""},
        {"debug message on port USART0", 1, 1, 0, 0, "_DEBUG_MSG,USED_UART_DEBUG_PORT=0"},
        {"blinky and echo on UART3", 0, 0, 1, 4, "_DEMO_LED_BLINKY,_DEMO_UART_ECHO=3"},
        {"port value 3", 1, 3, 0, 0, "_DEBUG_MSG"},
        {"port value 5, echo value 7 held at UART3", 0, 5, 0, 7, "_DEMO_UART_ECHO=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        // The words are written straight into the block because the page offers no choice for
        // values such as port 3 or echo 7. The port field starts at bit 1 of its word, hence the
        // shift.
        RegImage& option = *s.dev->Block("OPTION", 0);
        option.word[0] = c.debug;
        option.word[1] = c.port << 1;
        option.word[2] = c.blinky;
        option.word[4] = c.echo;
        // Selecting the entry is what brings the define list up to date after the direct writes,
        // so it has to come before the comparison.
        ASSERT_TRUE(s.Select("OPTION"));
        EXPECT_EQ(s.dev->defines, c.defines);
        if (c.port >= 3) {
            EXPECT_EQ(s.Value("Debug Message Option", "Debug Port"), "");
        }
    }
}

// The define list reaches the IDE project at generation.
TEST(TQ8B80xSerial, DefineListInTheKeilProject)
{
    Session s;
    TempDir dir;
    ASSERT_TRUE(s.Configure("OPTION", {{"Debug Message Option", "Debug Message", "Enable"},
                                       {"Debug Message Option", "Debug Port", "USART1"},
                                       {"Starter Kit example", "GPIO LED Blinky", "Enable"},
                                       {"UART Echo example", "UART Echo", "UART3"}}));
    // The project is written from the options set just above; the golden file then shows that the
    // defines arrive in it, and the empty message list that nothing was reported on the way.
    ASSERT_TRUE(s.dev->CopyIdeProjectFiles(kIdeKeil, s.dev.get(), dir.path(), ""));
    EXPECT_TRUE(s.ctx.messageTexts().empty());
    EXPECT_TRUE(FileMatchesGolden(dir / "KEIL_proj.uvprojx",
                                  TestsDir() + "/devices/golden/tq8b80/KEIL_proj_options.uvprojx"));
}

TEST(TQ8B80xSerial, UartCheckNamesTheMissingPins)
{
    Session s;
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("UART0"))].enabled = true;
    // The 7 is an arbitrary mark: if the check touched a disabled port, the value would change and
    // the comparison below would show it.
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("UART3"))].errTarget = 7;  // disabled: left alone
    ASSERT_TRUE(s.Select("UART0"));
    // The four clock messages come from the new project's own clock pins and stand before the
    // UART's. The list is compared whole, so an extra message or another order fails.
    EXPECT_EQ(CheckMessages(s.ctx), (std::vector<std::string>{"Clock : Select XTALI(PC15) port",
                                                               "Clock : Select XTALO(PC14) port",
                                                               "Clock : Select SXIN(PE8) port",
                                                               "Clock : Select SXOUT(PE9) port",
                                                               "UART0 : TXD0 is not selected",
                                                               "UART0 : RXD0 is not selected"}));
    EXPECT_EQ(s.Blame("UART0"), s.dev->FindPeri("UART0"));
    EXPECT_EQ(s.Blame("UART3"), 7);

    tdtest::UsePin(*s.dev, "TXD0");
    tdtest::UsePin(*s.dev, "RXD0");
    s.dev->RunChecks();
    // The clock pins are still unselected, so their four messages remain while both UART messages
    // go. A blame of -1 means that no entry is marked.
    EXPECT_EQ(CheckMessages(s.ctx).size(), 4u);
    EXPECT_EQ(s.Blame("UART0"), -1);
}

// A pin problem blames the port; the rate and count messages are advice that marks nothing.
TEST(TQ8B80xSerial, I2cCheckAdvisesOnTheRateWithoutMarking)
{
    HeadlessContext ctx;
    auto dev = TwicePinsDevice({"I2C0", "TIMER3", "UART0"});
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    // Each function is put on every pin that offers it, which provokes the messages about more
    // than one pin.
    for (const char* f : {"SCL0", "SDA0", "TXD0", "RXD0", "T3C"})
        UseOnEveryPin(*dev, f);
    Clocks32MHz(*dev);
    dev->Block("TIMER", 3)->word[4] = 1;  // a prescaler: the timer's check finds only its pin
    // The prescaler was written past the page, so the derived values are refreshed before the
    // checks read them.
    dev->RecalcDerived();
    dev->RunChecks();
    EXPECT_EQ(CheckMessages(ctx), (std::vector<std::string>{"I2C0 : SDA0 is selected more than 1 pin",
                                                            "TIMER3 : T3C is selected more than 1 pin",
                                                            "UART0 : TXD0 is selected more than 1 pin"}));
    for (const char* entry : {"I2C0", "TIMER3", "UART0"})
        EXPECT_EQ(BlameOf(*dev, entry), dev->FindPeri(entry)) << entry;

    struct Case {
        std::uint32_t khz;
        std::vector<std::string> advice;
    };
    // A rate of 0 gives a count of 0 and so draws both messages. At 2000 kHz the count is 8 MHz /
    // 2 MHz - 2 = 2, which is usable, so only the rate is remarked on.
    const Case cases[] = {
        {0, {"I2C0 : SCL clock frequency is too low.", "I2C0 : SCLL/SCLH values are wrong."}},
        {2000, {"I2C0 : SCL clock frequency is too high."}},  // only a damaged block holds it
        {100, {}},
    };
    ASSERT_TRUE(dev->SelectPinFunc(10, "PD15"));  // SDA0 on one pin
    // Switching off the other two entries removes their pin messages, leaving I2C0 as the only
    // source of messages in the cases below.
    for (const char* entry : {"TIMER3", "UART0"})
        dev->TogglePeri(dev->FindPeri(entry));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khz);
        dev->Block("I2C", 0)->word[8] = c.khz;
        // The rate goes straight into the word, so SCLL and SCLH must be recomputed before the
        // checks run, or they would still belong to the previous rate.
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(CheckMessages(ctx), c.advice);
        // I2C0 was blamed for its pins earlier in this test, so -1 also shows that a new run of
        // the checks clears an old mark.
        EXPECT_EQ(BlameOf(*dev, "I2C0"), -1);
    }
}

// Timer, UART and I2C enabled at their defaults in a new project.
TEST(TQ8B80xSerial, GeneratedNewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    // Only the enable flags are set and no page is edited, so the golden files capture the
    // defaults.
    for (const char* entry : {"TIMER0", "UART0", "I2C0"})
        dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].enabled = true;
    ExpectKindsGolden(GenerateKinds(*dev, dir), dir, "Kinds_new");
}

// TIMER0 with interrupts and both times, UART0 with the FIFO and a buffer (no interrupt enable),
// UART1 with one interrupt enable and no buffer, I2C0 a master with its interrupt, at 32 MHz.
TEST(TQ8B80xSerial, GeneratedConfiguredProject)
{
    Session s;
    TempDir dir;
    ASSERT_TRUE(s.Configure("Clock", {{"BUS Clock Settings", "MCLKSEL", "PLL"}}));
    // With TCLK/4 and prescaler 16 the timer counts 32 MHz / 16 / 4 = 500 kHz: 1 ms is 500 ticks,
    // stored as 499, and 0.25 ms is 125 ticks, stored as 124.
    ASSERT_TRUE(s.Configure("TIMER0", {{"Control reg.", "Match0 INT.", "Enable"},
                                       {"Control reg.", "Overflow INT.", "Enable"},
                                       {"Control reg.", "Initial output", "High"},
                                       {"Control reg.", "Clock source", "TCLK/4"},
                                       {"Control reg.", "Clear capture at", "Falling edge"},
                                       {"Control reg.", "Timer mode", "PWM"},
                                       {"Prescaler reg.", "divisor(1~1024)", "16"},
                                       {"General A reg.", "Period (ms)", "1"},
                                       {"General B reg.", "PWM duty (ms)", "0.25"}}));
    // At 115200 baud, 256 MHz / 115200 is cut to 2222 = 8 x 256 + 174, so DLM:DLL is 8 and BFR
    // 174. The edits touch both groups named "Line Control reg.".
    ASSERT_TRUE(s.Configure("UART0", {{"Line Control reg.", "Parity", "Even"},
                                      {"Line Control reg.", "Stop bit", "2-Stop bit"},
                                      {"FIFO control reg.", "FIFO trigger level", "8"},
                                      {"FIFO control reg.", "Enable FIFO", "Enable"},
                                      {"Line Control reg.", "TXINV", "Inverted"},
                                      {"Inter-frame delay time reg.", "DMS", "Multi-sampling"},
                                      {"Inter-frame delay time reg.", "WAITVAL", "2"},
                                      {"Interrupt enable reg.", "IRQ Priority", "5"},
                                      {"Baudrate reg.", "Baudrate(BPS)", "115200"},
                                      {"Tx/Rx Buffers.", "TxRxBuffer Size", "64"}}));
    ASSERT_TRUE(s.Configure("UART1", {{"Interrupt enable reg.", "RLSIE", "Enable"}}));
    // At 400 kHz, 8 MHz / 400 kHz is 20, less 2 gives 18 for SCLL and SCLH.
    ASSERT_TRUE(s.Configure("I2C0", {{"Control reg.", "Mode", "Master"},
                                     {"Control reg.", "INTDEL", "3xSCLL"},
                                     {"Slave address reg", "SVAD(Hex)", "2a"},
                                     {"Slave address reg", "GCEN", "Enable"},
                                     {"Interrupt enable", "INTEN", "Enable"},
                                     {"Timing reg.", "Baudrate(kHz)", "400"},
                                     {"Timing reg.", "SDH", "5"}}));
    for (const char* entry : {"TIMER0", "UART0", "UART1", "I2C0"})
        s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri(entry))].enabled = true;
    ExpectKindsGolden(GenerateKinds(*s.dev, dir), dir, "Kinds_set");
}

// TQ6H60x: the generated files of a new project and of a configured one, compared with golden
// files written by hand, and the forms of the Init_ functions that depend on their settings.
#include <gtest/gtest.h>

#include <functional>

#include "TQ6H60xFixture.h"

using namespace h60test;
using namespace tq6h60;

namespace {

// The golden files sit in the test tree and are told apart by suffix: "new" for an untouched
// device, "set" for the configured project.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6h60/" + name;
}

// GenerateCode gets the temporary folder as project root and writes its sources below Source/Main
// there, so each test that reads a generated file back goes through this path.
std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// Writes the project files of the device into the folder. RecalcDerived comes first because tests
// store register fields directly, and the frequencies that go into the code are derived from those
// fields. The check for open code files matters because the callers read the files back at once.
// An ASSERT that fails here leaves only this helper, not the calling test, so the test goes on to
// its own comparisons and reports those as well.
void Generate(CDev_Parent& dev, const TempDir& dir)
{
    dev.RecalcDerived();
    ASSERT_TRUE(dev.GenerateCode(&dev, dir.path()));
    EXPECT_FALSE(dev.AnyCodeFileOpen());
}

// Compares the four files that depend on the device settings. The checks are EXPECT, so a
// difference in Init.c does not hide one in Peri.c, and a single run shows which of the files
// changed. A deliberate change of the generator's output needs the golden files of both suffixes
// looked at, "new" and "set".
void ExpectGolden(const TempDir& dir, const std::string& suffix)
{
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden("Init_" + suffix + ".c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.c"), Golden("Peri_" + suffix + ".c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden("Peri_" + suffix + ".h")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden("SystemClock_" + suffix + ".c")));
}

}  // namespace

// The device is generated just as the database scan leaves it, with no entry selected and no field
// edited, so the golden files record the defaults. The context is declared before the device and
// therefore outlives it.
TEST(TQ6H60xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    Generate(*dev, dir);
    ExpectGolden(dir, "new");
}

// Pins on alternate functions with their modes and interrupts, the PLL at 128 MHz from the HSI
// with two clock monitors and the clock output, and one instance of every kind configured but
// the serial units, whose callbacks are given only in part (their test follows).
TEST(TQ6H60xGenerate, ConfiguredProject)
{
    // Session makes the device the current one and owns the grid, which the page edits below need.
    // The reference only shortens the pin calls; the device stays owned by the session.
    Session s;
    CDev_TQ6H60x& dev = *s.dev;
    // Pins are chosen by function name, not by number, so the list holds whatever pin carries the
    // function in this package. The PA and PE calls that follow pass a mode and an interrupt
    // setting as well.
    for (const char* function : {"AVREF", "SDA1", "SCL1", "T13O", "MOSI10", "MISO10", "SCK10", "TXD0", "RXD0", "CLKO",
                                 "XIN", "XOUT"})
        tdtest::UsePin(dev, function);
    tdtest::UsePin(dev, "PA0", 0x0C, 6);  // input, pull-up, edge Both
    tdtest::UsePin(dev, "PA2", 0x31);     // push-pull, pull-down, debounce
    tdtest::UsePin(dev, "PA3", 0x02, 1);  // open drain, level Low
    tdtest::UsePin(dev, "PE12", -1, 2);   // level High on pin 12, the last that takes interrupts

    // The edits run in the order given, and ASSERT_TRUE ends the test at the first that fails, so
    // a half configured device is never compared with the golden files. The HSE is switched on
    // although the PLL runs from the HSI, because the HSE clock monitor is enabled further down.
    // The PLL source is not edited and keeps its default.
    ASSERT_TRUE(s.Configure("Clock", {{"Clock control reg.", "HSECON", "Enable"},
                                      {"Clock control reg.", "HSICON", "Enable"},
                                      {"Clock control reg.", "MCLK Source", "PLL Out"},
                                      {"PLL control reg.", "PLL Enable", "Enable"},
                                      {"PLL control reg.", "POSTDIV1(N1)", "7"},
                                      {"PLL control reg.", "OUTDIV(P)", "1"},
                                      {"Clock Monitoring reg.", "HSE Clock Monitor", "Enable"},
                                      {"Clock Monitoring reg.", "MCLK Clock Monitor", "Enable"},
                                      {"Clock Monitoring reg.", "CLKOEN", "Enable"},
                                      {"Clock Monitoring reg.", "CLKODIV", "1/4"}}));
    ASSERT_TRUE(s.Configure("WatchTimer", {{"WT Control reg.", "WTINTV", "fWT/16384"},
                                           {"WT Control reg.", "Clock Select", "LSE"},
                                           {"WT Control reg.", "WDT Int. Prio.", "2"},
                                           {"WT Data reg.", "WTDR", "255"}}));
    ASSERT_TRUE(s.Configure("WDT", {{"WDT Control reg.", "CLKDIV", "fWDT/16"}, {"WDT Load reg.", "WDTDR", "1000"}}));
    ASSERT_TRUE(s.Configure("ADC", {{"Control reg.", "Trigger source", "Timer30"},
                                    {"Control reg.", "Interrupt", "Enable"},
                                    {"Prescaler reg.", "PCLK divisor", "4"}}));
    ASSERT_TRUE(s.Configure("TIMER11", {{"Control reg.", "T1nMCCLK", "MCK"},
                                        {"Control reg.", "MCCLK Div.", "1"},
                                        {"Control reg.", "T1nMIEN", "Enable match interrupt"},
                                        {"Counter reg.", "PREDR", "32"},
                                        {"Counter reg.", "ADR", "1000"}}));
    // The three compare values differ on purpose of the comparison: 250, 500 and 750 are a
    // quarter, a half and three quarters of the period 1000. If the generator mixed up ADR, BDR
    // and CDR, the golden file would no longer match.
    ASSERT_TRUE(s.Configure("TIMER30_PWM", {{"Control reg.", "DLYEN", "Enable to insert delay time"},
                                            {"Counter reg.", "PDR", "1000"},
                                            {"Counter reg.", "ADR", "250"},
                                            {"Counter reg.", "BDR", "500"},
                                            {"Counter reg.", "CDR", "750"},
                                            {"Counter reg.", "DLY", "5"},
                                            {"Output control reg.", "PAAOE*", "Enable"},
                                            {"Output control reg.", "PBAOE*", "Enable"},
                                            {"Hi-Z control reg.", "HIZEN", "Enable"},
                                            {"Hi-Z control reg.", "HEDGE", "Rising edge of the BLNK30"},
                                            {"Interrupt control reg.", "Intr. Priority", "Level-2"},
                                            {"ADC trigger control reg.", "T30BTTG", "Enable"},
                                            {"ADC trigger control reg.", "T30PMTG", "Enable"},
                                            {"ADC trigger control reg.", "ADTDR", "10"}}));
    ASSERT_TRUE(s.Configure("I2C1", {{"Interrupt enable", "Intr. Priority", "Level-2"},
                                     {"Timing reg.", "Baudrate", "400kHz"}}));
    // Configure stores settings but does not set the enabled flag of the list entry, so that is
    // done here for each one. TIMER21 and OPTION were given no edits above and come out with their
    // defaults.
    for (const char* entry : {"WatchTimer", "WDT", "ADC", "TIMER11", "TIMER21", "TIMER30_PWM", "I2C1", "OPTION"})
        s.Enable(entry);

    TempDir dir;
    Generate(dev, dir);
    // The frequency is checked as a number too, so a mistake in the PLL calculation shows up as
    // itself and not just as a differing line in the golden files.
    EXPECT_DOUBLE_EQ(dev.mclkHz, 128e6);
    ExpectGolden(dir, "set");
}

// The serial units' functions whole, and of their callbacks the lines the callbacks must hold.
TEST(TQ6H60xGenerate, SerialFunctionsAndTheirCallbacks)
{
    // USART10 is set up through its page, while UART0 is merely enabled and shows the defaults.
    // Having both in one project also allows the order of the two units in the file to be checked.
    Session s;
    ASSERT_TRUE(s.Configure("USART10", {{"Control reg. #1", "MS(Mode)", "SPI Mode"},
                                        {"Control reg. #2", "MASTER", "Master operation"},
                                        {"Interrupt Control", "RXCIE", "Enable"},
                                        {"Baudrate reg.", "Baudrate(BPS)", "1000000"}}));
    s.Enable("USART10");
    s.Enable("UART0");
    TempDir dir;
    Generate(*s.dev, dir);
    const std::string peri = ReadFileBytes(Generated(dir, "Peri.c"));
    // One unbroken text from the buffer declaration to the first lines of the callback, so it also
    // proves that nothing stands between these parts. The edits can be traced in it: the baud rate
    // 1000000, the SPI mode, the master selection, and RXCIE as the one interrupt set to 1 while
    // the other three are written with 0. The function is named Init_USART0, but the driver id and
    // the callback carry the number 10; all three spellings are expected.
    const std::string usart =
        "\tuint8_t\tusart_buffer[8];\n\t\n//------------------------------------------------------\n"
        "void Init_USART0(void)\n{\n\tstruct usart_cfg cfg;\n\t\n\tcfg.mode =  USART_MODE_SPI;\n"
        "\tcfg.baudrate = 1000000;\n\tcfg.data_bit =  USART_DATA_BIT_8;\n\tcfg.parity_bit = USART_PARITY_BIT_NONE;\n"
        "\tcfg.stop_bit = USART_STOP_BIT_1;\n\tcfg.sync_mode = USART_SYNC_MODE_CPOL_0_CPHA_0;\n"
        "\tcfg.master_sel = USART_SEL_MASTER;\n\tcfg.irq_prio = 0;\n\t\n\t/* Initialize USART driver */\n"
        "\tHAL_USART_Init(USART_ID_10, &cfg, APP_USART10_IRQ_Callback, NULL);\n\t\n"
        "\tHAL_USART_SetIRQ(USART_ID_10, USART_IRQ_DRIE, 0);\n\tHAL_USART_SetIRQ(USART_ID_10, USART_IRQ_TXCIE, 0);\n"
        "\tHAL_USART_SetIRQ(USART_ID_10, USART_IRQ_RXCIE, 1);\n\tHAL_USART_SetIRQ(USART_ID_10, USART_IRQ_WAKEIE, 0);\n"
        "\t\n\t/* Print message */\n"
        "\t//HAL_USART_Transmit(USART_ID_10, (uint8_t *)msg, strlen(msg), USART_IO_TYPE_NON_BLOCK)\n\t\n"
        "\t/* Receive message */\n\tHAL_USART_Receive(USART_ID_10, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n"
        "\t\n}\n\nvoid\tAPP_USART10_IRQ_Callback(uint32_t event, void* context)\n{\n\tint32_t ret;\n\t(void)ret;\n\t\n";
    // UART0 has no edits, so this text holds the defaults: 9600 baud, 8 data bits, no parity, one
    // stop bit. The Receive call is part of the function even so, whereas a USART without
    // interrupts leaves it out, as the table of the next test shows.
    const std::string uart =
        "\tuint8_t\tuart_buffer[8];\n\t\n//------------------------------------------------------\n"
        "void Init_UART0(void)\n{\n\tstruct uart_cfg cfg;\n\t\n\tcfg.baudrate = 9600;\n"
        "\tcfg.data_bit =  UART_DATA_BIT_8;\n\tcfg.parity_bit = UART_PARITY_BIT_NONE;\n"
        "\tcfg.stop_bit = UART_STOP_BIT_1;\n\tcfg.irq_prio = 0;\n"
        "\tHAL_UART_Init(UART_ID_0, &cfg, APP_UART0_IRQ_Callback, NULL);\n\t\n"
        "\tHAL_UART_Receive(UART_ID_0, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n\t\n}\n\n"
        "void\tAPP_UART0_IRQ_Callback(uint32_t event, void* context)\n{\n\tint32_t ret;\n\t(void)ret;\n\n"
        "\tif (event & UART_EVENT_RECEIVE_DONE)\n\t{\n";
    EXPECT_NE(peri.find(usart), std::string::npos) << peri;
    EXPECT_NE(peri.find(uart), std::string::npos) << peri;
    // USART10 comes before UART0; each callback ends the file's part of its unit.
    EXPECT_LT(peri.find("Init_USART0"), peri.find("Init_UART0"));
    // These lines are looked up one at a time, which leaves the text between them and their order
    // open. Tabs and line ends are part of each text, so a change of indentation counts as a
    // difference.
    const std::vector<std::string> usartLines = {
        "\tif (event & USART_EVENT_RECEIVE_DONE)\n",
        "#ifdef _DEMO_USART_ECHO\n\t\tuint32_t\trxdata;\n\t\t(void)rxdata;\n",
        "\t\tret = HAL_USART_Receive(USART_ID_10, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n",
        "\t\t\tret = HAL_USART_Transmit(USART_ID_10, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n",
        "\t/* Transmit received byte */\n", "\tif (event & USART_EVENT_TRANSMIT_DONE)\n", "\t/* error handling */\n"};
    // The slice starts at the callback and runs to the end of the file, which keeps Init_USART0
    // and its own Receive call out of the search. If the callback were absent, find would return
    // npos and substr would throw, which ends the test as a failure.
    const std::string usartCallback = peri.substr(peri.find("void\tAPP_USART10_IRQ_Callback"));
    for (const std::string& line : usartLines)
        EXPECT_NE(usartCallback.find(line), std::string::npos) << line;
    const std::vector<std::string> uartLines = {
        "#ifdef _DEMO_UART_ECHO\n\t\tuint32_t\trxdata, txdata;\n\t\t(void)rxdata;\n\t\t(void)txdata;\n",
        "\t\tif (ret != DRIVER_ERROR_OK)\n",
        "\t\telse\n", "\t\t\tret = HAL_UART_Transmit(UART_ID_0, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n",
        "#endif\n", "//app_uart_rx_done = 1;\n", "\tif (event & UART_EVENT_TRANSMIT_DONE)\n", "/* do nothing */\n",
        "//app_uart_tx_done = 1;\n", "\t/* error handling */\n"};
    // UART0 is the later unit, so this slice begins after everything written for USART10.
    const std::string uartCallback = peri.substr(peri.find("void\tAPP_UART0_IRQ_Callback"));
    for (const std::string& line : uartLines)
        EXPECT_NE(uartCallback.find(line), std::string::npos) << line;
    // The prototypes are searched as one text, so the header must list them in the order of the
    // units, each Init function directly followed by its callback.
    const std::string header = ReadFileBytes(Generated(dir, "Peri.h"));
    EXPECT_NE(header.find("void Init_USART0(void);\nvoid\tAPP_USART10_IRQ_Callback(uint32_t event, void* context);\n"
                          "void Init_UART0(void);\nvoid\tAPP_UART0_IRQ_Callback(uint32_t event, void* context);\n"),
              std::string::npos)
        << header;
}

// ---- Forms that depend on the settings -----------------------------------------------------

TEST(TQ6H60xGenerate, FunctionFormsFollowTheSettings)
{
    // One row is one project: setup changes a fresh session on the named part, then the present
    // texts must occur in the generated Peri.c and the absent ones must not.
    struct Case {
        const char* what;
        const char* part;
        std::function<void(Session&)> setup;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The MOD values in the rows follow from two bits per pin, with both bits set for a pin the
    // package lacks. In the first row PA8 to PA15 are missing, which fills bits 16 to 31 and gives
    // 0xFFFF0000. Where a setting selects between two forms, the absent text is usually the other
    // form, so a generator that wrote both would be caught.
    const Case cases[] = {
        {"a package without ports C and F writes no section for them and marks PA8 to PA15 missing", "TQ6H604",
         [](Session&) {},
         {"\tPA->MOD = 0xFFFF0000;\n", "// GPIO-E", "\tPE->MOD = 0xFFFF0000;\n"},
         {"// GPIO-C", "// GPIO-F"}},
        {"WDT in Interrupt mode names its callback and starts", "TQ6H606",
         [](Session& s) {
             // The value 7 comes back as window_count. The Interrupt mode shows in the Init call,
             // whose first argument after the configuration is then the callback and not NULL.
             s.Configure("WDT", {{"WDT Control reg.", "MODE", "Interrupt"}, {"WDT Load reg.", "WDTWINDR", "7"}});
             s.Enable("WDT");
         },
         {"\tcfg.window_count = 7;\n\tcfg.irq_prio = 0;\n\tHAL_WDT_Init(&cfg, APP_WDT_IRQ_Callback, NULL);\n\t\n"
          "\tHAL_WDT_Start(0);\n}\n\nvoid APP_WDT_IRQ_Callback(unsigned long *stacked_regs, void *context)\n"},
         {"HAL_WDT_Init(&cfg, NULL, NULL);"}},
        {"a watch timer with its interrupt enabled has its callback stub", "TQ6H606",
         [](Session& s) {
             // This one edit has two effects in the code: the irq_type line in the configuration
             // and the stub of the callback.
             s.Configure("WatchTimer", {{"WT Control reg.", "WTIEN", "Enable"}});
             s.Enable("WatchTimer");
         },
         {"\tcfg.irq_type = WT_IRQ_COUNT_MATCH;\n", "void APP_WT_IRQ_Callback(uint32_t event, void *context)\n{\n"},
         {}},
        {"I2C0 with its defaults", "TQ6H606", [](Session& s) { s.Enable("I2C0"); },
         {"void app_i2c0_irq_handler(uint32_t event, void *context);\n\n",
          "\tHAL_I2C_Deinit(I2C_ID_0);\n\t\n\tcfg.freq = I2C_FREQ_100KHZ;\n\tcfg.irq_prio = DRIVER_PRIORITY_0;\n"
          "\tHAL_I2C_Init(I2C_ID_0, &cfg, app_i2c0_irq_handler, NULL);\n}\n\n"
          "void\tapp_i2c0_irq_handler(uint32_t event, void *context)\n{\n\t//i2c_event = event;\n}\n\n"},
         {}},
        {"a USART without interrupts ends with the Init call; its callback is still written", "TQ6H606",
         [](Session& s) { s.Enable("USART11"); },
         {"\tHAL_USART_Init(USART_ID_11, &cfg, NULL, NULL);\n}\n\n",
          "void\tAPP_USART11_IRQ_Callback(uint32_t event, void* context)\n"},
         {"HAL_USART_SetIRQ", "HAL_USART_Receive(USART_ID_11, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n\t\n}"}},
        {"each UART declares its buffer before its function and answers on itself", "TQ6H606",
         [](Session& s) {
             // With two UARTs in the project, a generator that kept the first unit's number would
             // still write UART_ID_0 in the second callback. No USART is enabled, so the echo
             // option of the USART must not turn up.
             s.Enable("UART0");
             s.Enable("UART1");
         },
         {"\tuint8_t\tuart_buffer[8];\n\t\n//------------------------------------------------------\nvoid Init_UART1(void)",
          "\t\tret = HAL_UART_Receive(UART_ID_1, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n",
          "#ifdef _DEMO_UART_ECHO\n"},
         {"_DEMO_USART_ECHO"}},
        {"a TIMER1n prescaler of 4096 is written as 4096 - 1", "TQ6H606",
         [](Session& s) {
             // 4096 is the top of the range the page accepts. The code keeps the subtraction as
             // text, "4096 - 1", and does not write 4095. No interrupt is enabled, so the callback
             // argument is NULL and no stub is written.
             s.Configure("TIMER13", {{"Counter reg.", "PREDR", "4096"}});
             s.Enable("TIMER13");
         },
         {"\tcfg.prescaler = 4096 - 1;\n", "\tHAL_TIMER_Init(TIMER_ID_13, &cfg,  NULL, NULL);\n"},
         {"APP_TIMER13_IRQ_Callback"}},
        {"TIMER20 writes its prescaler as entered", "TQ6H606",
         [](Session& s) {
             // The counterpart of the TIMER13 row: 8 is written as 8, without the subtraction. The
             // absent text TIMER_ID_1 is a prefix of the ids 10 to 13, so a single text rules out
             // all the timers of the other kind.
             s.Configure("TIMER20", {{"Counter reg.", "PREDR", "8"}, {"Control reg.", "T2nCIEN", "Enable capture interrupt"}});
             s.Enable("TIMER20");
         },
         {"\t/* Initialize Timer 20 */\n", "\tcfg.prescaler = 8;\n",
          "\tHAL_TIMER_Init(TIMER_ID_20, &cfg,  APP_TIMER20_IRQ_Callback, NULL);\n",
          "\tHAL_TIMER_SetIRQ(TIMER_ID_20, TIMER_IRQ_CAPTURE_CAPDR, 1);\n",
          "void\tAPP_TIMER20_IRQ_Callback(uint32_t event, void *context)\n"},
         {"TIMER_ID_1"}},
        {"an ADC on the supply reference without interrupt", "TQ6H606", [](Session& s) { s.Enable("ADC"); },
         {"\tcfg.reference = ADC_REF_VDD;\n\tcfg.trigger = ADC_TRIGGER_ADST;\n\tcfg.prescaler = 1;\n",
          "\tHAL_ADC_Init(&cfg, NULL, NULL);\n}\n\n"},
         {"APP_ADC_IRQ_Callback"}},
        {"an ADC trigger past the list is written as ADST", "TQ6H606",
         [](Session& s) {
             // The trigger field starts at bit 11, and 6 lies past its list. The word is written
             // directly because the page offers only choices from the list. The generator has to
             // fall back to ADST for such a value.
             s.Block("ADC").word[0] = 6u << 11;
             s.Enable("ADC");
         },
         {"\tcfg.trigger = ADC_TRIGGER_ADST;\n"}, {}},
        {"pins 13 to 15 take no interrupt lines", "TQ6H606",
         [](Session& s) {
             // A pin named PD13 in a package that had one: give PD5 that name.
             s.dev->Pin(s.dev->FindPinByFunc("PD5", 0))->names = "PD13";
             // The pin is looked up by its new name and gets an interrupt mode, yet no interrupt
             // code may appear for the port. In the expected 0xF3FFFC00, bits 26 and 27 are 0
             // because pin 13 now exists, while bits 10 and 11 are set because PD5 is gone; the
             // five pins PD0 to PD4 account for the zeros in bits 0 to 9.
             s.dev->Pin(s.dev->FindPinByFunc("PD13", 0))->irqMode = 4;
         },
         {"\tPD->MOD = 0xF3FFFC00;\n"}, {"PORTD", "APP_GPIOD"}},
    };
    // Each row gets its own session and folder, so no setting or file carries over and the rows
    // can be reordered freely. The trace adds the row's description to whatever fails inside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s(c.part);
        c.setup(s);
        TempDir dir;
        Generate(*s.dev, dir);
        const std::string peri = ReadFileBytes(Generated(dir, "Peri.c"));
        for (const std::string& text : c.present)
            EXPECT_NE(peri.find(text), std::string::npos) << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(peri.find(text), std::string::npos) << text;
    }
}

// Works like the table above, but reads SystemClock.c and writes the fields straight into the
// clock block, without going through a page.
TEST(TQ6H60xGenerate, ClockCodeFollowsTheClockSettings)
{
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6H60x&)> setup;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The absent texts for callbacks end in "(uint32_t", which fits a definition of the function
    // but not a call that merely names it. In the last row the raw field value 15 is the argument
    // of EnableClockOut, and the division 1/32 it stands for appears only in the comment behind
    // the call.
    const Case cases[] = {
        {"MCLK from the PLL input names the PLL source",
         [](CDev_TQ6H60x& d) {
             // With MCLK taken from the PLL input, the source chosen for the PLL also decides the
             // system clock: source 1 is the HSE, so both mclk_sel and pclk_src must name it, and
             // the frequency written is 8 MHz.
             SetClock(d, kMclkSource, kMclkPllIn);
             SetClock(d, kPllSource, 1);
             SetClock(d, kHsecon, 1);
         },
         {"\tcfg.mclk_sel = SCU_CLOCK_HSE;\n\tcfg.mclk_hz = 8.000000e6;\n", "\tpllcfg.pclk_src = SCU_PLL_CLOCK_SRC_HSE;\n",
          "// Enable HSE\n\t\n\tHAL_SCU_DisableClockOut();\n"},
         {}},
        {"HSE disabled: no tab line after the oscillators", [](CDev_TQ6H60x&) {},
         {"// Disable HSE\n\tHAL_SCU_DisableClockOut();\n"}, {"APP_LSE_ClockFail_Callback(uint32_t"}},
        {"the LSE monitor writes its callback and its call",
         [](CDev_TQ6H60x& d) { SetClock(d, kLseMonitor, 1); },
         {"void\tAPP_LSE_ClockFail_Callback(uint32_t event, void* context)\n{\n\tif (event & SCU_CLOCK_FAIL_EVENT_LSE)\n",
          "\t\t//LOG(\"Low Speed External OSC fail\\n\");\n",
          "\tHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_LSE, APP_LSE_ClockFail_Callback, NULL, 0);\n"},
         {"APP_MCLK_ClockFail_Callback(uint32_t"}},
        {"PLL mode x2 is written into the code", [](CDev_TQ6H60x& d) { SetClock(d, kPllMode, 1); },
         {"\tpllcfg.p_mode = SCU_PLL_MODE_VCO_DOUBLER;\t\t\t\t// 0:FOUT==VCO, 1:FOUT==2xVCO, D=0\n"}, {}},
        {"CLKO at 1/32", [](CDev_TQ6H60x& d) { SetClock(d, kClkoen, 1); SetClock(d, kClkodiv, 15); },
         {"\tHAL_SCU_EnableClockOut(15);\t// 1/32\n\t\t\n"}, {"DisableClockOut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No page is opened here, so a plain context is enough in place of a Session. It must be
        // declared before the device so that it is destroyed after it.
        HeadlessContext ctx;
        auto dev = SampleDevice();
        c.setup(*dev);
        TempDir dir;
        // The recalculation inside Generate is what turns the fields just written into the
        // frequencies of the code, such as 8.000000e6 in the first row.
        Generate(*dev, dir);
        const std::string clock = ReadFileBytes(Generated(dir, "SystemClock.c"));
        for (const std::string& text : c.present)
            EXPECT_NE(clock.find(text), std::string::npos) << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(clock.find(text), std::string::npos) << text;
    }
}

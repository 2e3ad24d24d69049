// The Init_ functions of the PLL families' timers, serial channels, watchdog and watch timer in
// a new and a configured project of each family, compared with golden files written by hand:
// Peri.c from the first of these functions to its end, and their prototypes and calls in Peri.h
// and Init.c.
#include <gtest/gtest.h>

#include "PllKindsFixture.h"

using namespace pllkinds;

namespace {

// The entries a new project of each family ticks for its golden files.
constexpr const char* kNewEntries[] = {"TIMER10", "TIMER20",    "TIMER21", "TIMER30_PWM",
                                       "UART0",   "USART10", "WatchTimer", "WDT"};

struct Step {
    const char* entry;
    const char* group;
    const char* item;
    const char* value;
};

// Each step on its page as the user makes it: selected, edited, recomputed, checked.
void Apply(CDev_Parent& dev, PropertyGrid& grid, std::initializer_list<Step> steps)
{
    for (const Step& s : steps) {
        Select(dev, grid, s.entry);
        ASSERT_TRUE(Edit(dev, grid, s.group, s.item, s.value)) << s.entry << " " << s.group << " " << s.item;
    }
}

// The generated project against the golden files `<name>_Peri.c`, `_Peri.h` and `_Init.c`, each
// from the function, prototype or call of `first`.
void ExpectGolden(CDev_Parent& dev, const std::string& name, const std::string& first)
{
    const GeneratedFiles files = Generate(dev);
    EXPECT_TRUE(MatchesGolden(PeriFrom(files.peri, first), name + "_Peri.c"));
    EXPECT_TRUE(MatchesGolden(From(files.header, "void " + first + "(void);"), name + "_Peri.h"));
    EXPECT_TRUE(MatchesGolden(From(files.init, "\t" + first + "();"), name + "_Init.c"));
}

}  // namespace

TEST(PllKindsGenerate, NewProjects)
{
    const std::pair<Fam, const char*> rows[] = {
        {Fam::B60, "Init_TIMER10"}, {Fam::B65, "Init_WatchTimer"}, {Fam::B70, "Init_WatchTimer"}};
    for (const auto& [family, first] : rows) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        for (const char* entry : kNewEntries)
            Enable(*dev, entry);
        ExpectGolden(*dev, std::string("kinds/") + NameOf(family) + "_new", first);
    }
}

// TQ6B60x at 32 MHz: TIMER10 to TIMER13 in the four modes (TIMER11 on its ECn input with a
// capture polarity of 3 from a file), TIMER20 capturing on XSOSC, TIMER21 on EC21, TIMER30 with
// PWM30AB on PE1, its delay and trigger, UART0 with interrupts, UART1 at seven bits, USART10
// asynchronous with its ninth bit and USART11 as an SPI master, the watch timer on the
// sub-oscillator and the watchdog on its selector.
TEST(PllKindsGenerate, Tq6b60ConfiguredProject)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B60);
    PllFamily& pll = Pll(*dev);
    Mclk(pll, 32);
    SelectorFromMclk(pll, 2, 32);
    SelectorFromMclk(pll, 4, 32);
    pll.oscEnable |= kSubOscOn;
    UsePin(*dev, "PWM30AB");
    for (const char* entry : {"TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER20", "TIMER21", "TIMER30_PWM", "UART0",
                              "UART1", "USART10", "USART11", "WatchTimer", "WDT"})
        Enable(*dev, entry);
    Block(*dev, "TIMER1", 1).word[0] = 3u << 6;
    Apply(*dev, ctx.grid,
          {
              {"TIMER10", "Control reg.", "Clock source", "PCLK/divisor"},
              {"TIMER10", "Control reg.", "Match INT.", "Enable"},
              {"TIMER10", "Prescaler reg.", "divisor", "32"},
              {"TIMER10", "Data A reg.", "Period (ms)", "0.0015"},
              {"TIMER11", "Control reg.", "Clock source", "Ext.(ECn)"},
              {"TIMER11", "Control reg.", "Timer mode", "Capture"},
              {"TIMER11", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER12", "Control reg.", "Timer mode", "PPG 1 shot"},
              {"TIMER12", "Control reg.", "Initial output", "Low"},
              {"TIMER12", "Prescaler reg.", "divisor", "32"},
              {"TIMER12", "Data A reg.", "Period (ms)", "100"},
              {"TIMER12", "Data B reg.", "PWM duty (ms)", "0.5"},
              {"TIMER13", "Control reg.", "Timer mode", "PPG repeat"},
              {"TIMER13", "Control reg.", "Match INT.", "Enable"},
              {"TIMER13", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER13", "Prescaler reg.", "divisor", "4096"},
              {"TIMER13", "Data A reg.", "Period (ms)", "10"},
              {"TIMER20", "Control reg.", "Timer mode", "Capture"},
              {"TIMER20", "Control reg.", "Capture source", "XSOSC"},
              {"TIMER20", "Control reg.", "Match INT.", "Enable"},
              {"TIMER20", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER20", "Prescaler reg.", "divisor(1~4096)", "1"},
              {"TIMER21", "Prescaler reg.", "Clock source", "EC21"},
              {"TIMER21", "Data A reg.", "Period (ms)", "5"},
              {"TIMER30_PWM", "Prescaler reg.", "Clock source", "PCLK"},
              {"TIMER30_PWM", "Prescaler reg.", "divisor(1~4096)", "32"},
              {"TIMER30_PWM", "Control reg.", "Insert delay", "Enable"},
              {"TIMER30_PWM", "Period/Duty reg.", "Period (ms)", "1"},
              {"TIMER30_PWM", "Period/Duty reg.", "A duty (ms)", "0.5"},
              {"TIMER30_PWM", "Output control reg.", "B) Initial output", "High"},
              {"TIMER30_PWM", "Output delay reg.", "Delay (ms)", "0.001"},
              {"TIMER30_PWM", "Interrupt reg.", "Period INT.", "Enable"},
              {"TIMER30_PWM", "Trigger control reg.", "Period TRG.", "Enable"},
              {"TIMER30_PWM", "Trigger Generator reg.", "Trigger (ms)", "1"},
              {"UART0", "Baudrate, Time", "Baudrate", "115200"},
              {"UART0", "Line control reg.", "Parity", "Even"},
              {"UART0", "Line control reg.", "Stop bit", "1.5bit, 2bit"},
              {"UART0", "Data control reg.", "Rx input", "Invert"},
              {"UART0", "INT. enable reg.", "Data receive INT.", "Enable"},
              {"UART0", "INT. enable reg.", "Tx empty INT.", "Enable"},
              {"UART1", "Line control reg.", "Data bit", "7bit"},
              {"UART1", "Line control reg.", "Parity", "Force 1"},
              {"USART10", "Control #2 reg.", "TX 9th bit", "1"},
              {"USART10", "Control #2 reg.", "Loop back", "Yes"},
              {"USART10", "Control #2 reg.", "UART x2 speed", "Yes"},
              {"USART10", "Control #1 reg.", "Enable TX", "Yes"},
              {"USART10", "Control #1 reg.", "Enable RX", "Yes"},
              {"USART10", "Control #1 reg.", "Rx complete INT.", "Enable"},
              {"USART10", "Control #1 reg.", "Tx complete INT.", "Enable"},
              {"USART11", "Control #1 reg.", "Mode", "SPI"},
              {"USART11", "Control #1 reg.", "SPI Trans 1st", "MSB"},
              {"USART11", "Control #1 reg.", "SPI Clock Polarity", "TXD@Falling, RXD@Rising"},
              {"USART11", "Control #1 reg.", "SPI L/T edge", "Setup/Sample"},
              {"USART11", "Control #2 reg.", "Master", "Yes"},
              {"USART11", "Control #2 reg.", "SPI SS pin", "Enable"},
              {"USART11", "Control #2 reg.", "Active SCK @Frame", "Yes"},
              {"USART11", "Control #2 reg.", "MISO <-> MISO", "Yes"},
              {"USART11", "Baudrate reg.", "Baudrate", "1000000"},
              {"WatchTimer", "Clock", "Clock source", "XSOSC"},
              {"WatchTimer", "Control reg.", "Interval", "fWT/16384"},
              {"WatchTimer", "Control reg.", "Interrupt", "Enable"},
              {"WDT", "Control reg.", "Clock source", "MCCR3"},
              {"WDT", "Control reg.", "Match INT.", "Enable"},
              {"WDT", "Control reg.", "Reset", "Enable"},
              {"WDT", "Data reg.", "Period (ms)", "100"},
          });
    EXPECT_TRUE(ctx.messages.shown.empty());
    ExpectGolden(*dev, "kinds/TQ6B60x_set", "Init_TIMER10");
}

// TQ6B65x at 32 MHz: TIMER10 to TIMER12 (TIMER11 on its ECn input capturing both edges, TIMER12
// one shot starting high), TIMER20 capturing the sub-oscillator with its output starting low,
// TIMER21 on EC21, TIMER30 with the divisor 4096 and its Hi-Z interrupt, UART0 with its ring
// buffer, USART10 to USART12 in the three modes, the watch timer on the sub-oscillator and the
// watchdog without interrupts.
TEST(PllKindsGenerate, Tq6b65ConfiguredProject)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    PllFamily& pll = Pll(*dev);
    Mclk(pll, 32);
    SelectorFromMclk(pll, 1, 4);
    SelectorFromMclk(pll, 2, 32);
    SelectorFromMclk(pll, 3, 1);
    pll.oscEnable |= kSubOscOn;
    for (const char* entry : {"TIMER10", "TIMER11", "TIMER12", "TIMER20", "TIMER21", "TIMER30_PWM", "UART0", "UART1",
                              "USART10", "USART11", "USART12", "WatchTimer", "WDT"})
        Enable(*dev, entry);
    Apply(*dev, ctx.grid,
          {
              {"TIMER10", "Control reg.", "Match INT.", "Enable"},
              {"TIMER10", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER10", "Prescaler reg.", "divisor", "8"},
              {"TIMER10", "Data A reg.", "Period (ms)", "1"},
              {"TIMER11", "Control reg.", "Clock source", "Ext.(ECn)"},
              {"TIMER11", "Control reg.", "Timer mode", "Capture"},
              {"TIMER11", "Control reg.", "Capture polarity", "Both"},
              {"TIMER12", "Control reg.", "Timer mode", "PPG 1 shot"},
              {"TIMER12", "Prescaler reg.", "divisor", "8"},
              {"TIMER12", "Data A reg.", "Period (ms)", "2"},
              {"TIMER12", "Data B reg.", "PWM duty (ms)", "0.5"},
              {"TIMER20", "Control reg.", "Timer mode", "Capture"},
              {"TIMER20", "Control reg.", "Capture source", "XSOSC"},
              {"TIMER20", "Control reg.", "Capture polarity", "Both"},
              {"TIMER20", "Control reg.", "Initial output", "Low"},
              {"TIMER20", "Control reg.", "Match INT.", "Enable"},
              {"TIMER20", "Prescaler reg.", "divisor(1~4096)", "1"},
              {"TIMER21", "Control reg.", "Timer mode", "PPG repeat"},
              {"TIMER21", "Prescaler reg.", "Clock source", "EC21"},
              {"TIMER30_PWM", "Prescaler reg.", "divisor(1~4096)", "4096"},
              {"TIMER30_PWM", "Control reg.", "ECn edge", "Rising"},
              {"TIMER30_PWM", "Period/Duty reg.", "Period (ms)", "10"},
              {"TIMER30_PWM", "Period/Duty reg.", "A duty (ms)", "1"},
              {"TIMER30_PWM", "Interrupt reg.", "Hi-Z INT.", "Enable"},
              {"UART0", "Baudrate, Time", "Baudrate", "57600"},
              {"UART0", "Tx/Rx Buffer", "TxBufferSize", "64"},
              {"UART0", "Tx/Rx Buffer", "RxBufferSize", "32"},
              {"UART0", "INT. enable reg.", "Data receive INT.", "Enable"},
              {"USART10", "Control #1 reg.", "Rx complete INT.", "Enable"},
              {"USART11", "Control #1 reg.", "Mode", "Sync."},
              {"USART11", "Control #2 reg.", "UART x2 speed", "Yes"},
              {"USART11", "Control #2 reg.", "TX 9th bit", "1"},
              {"USART11", "Control #2 reg.", "Loop back", "Yes"},
              {"USART12", "Control #1 reg.", "Mode", "SPI"},
              {"USART12", "Control #1 reg.", "SPI Trans 1st", "MSB"},
              {"USART12", "Control #1 reg.", "Tx complete INT.", "Enable"},
              {"USART12", "Control #2 reg.", "Master", "Yes"},
              {"USART12", "Control #2 reg.", "SPI SS pin", "Enable"},
              {"WatchTimer", "Clock", "Clock source", "XSOSC"},
              {"WatchTimer", "Control reg.", "Interval", "fWT/8192"},
              {"WatchTimer", "Control reg.", "Interrupt", "Enable"},
              {"WDT", "Data reg.", "Period (ms)", "100"},
          });
    EXPECT_TRUE(ctx.messages.shown.empty());
    ExpectGolden(*dev, "kinds/TQ6B65x_set", "Init_WatchTimer");
}

// TQ6B70x at 48 MHz: TIMER10 to TIMER13 in the four modes, TIMER20 capturing WDTRC on its EC20
// input, TIMER21 periodic over 10 s, TIMER30 with PWM30AB on PE1 in the A-channel mode, UART0
// with every interrupt, USART10 to USART13 (USART12 and USART13 on their shared interrupt), the
// watch timer on WDTRC and the watchdog with its underflow interrupt.
TEST(PllKindsGenerate, Tq6b70ConfiguredProject)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B70);
    Mclk(Pll(*dev), 48);
    UsePin(*dev, "PWM30AB");
    for (const char* entry : {"TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER20", "TIMER21", "TIMER30_PWM", "UART0",
                              "USART10", "USART11", "USART12", "USART13", "WatchTimer", "WDT"})
        Enable(*dev, entry);
    Apply(*dev, ctx.grid,
          {
              {"TIMER10", "Control reg.", "Clock source", "PCLK/divisor"},
              {"TIMER10", "Control reg.", "Match INT.", "Enable"},
              {"TIMER10", "Prescaler reg.", "divisor", "48"},
              {"TIMER10", "Data A reg.", "Period (ms)", "1"},
              {"TIMER11", "Control reg.", "Timer mode", "Capture"},
              {"TIMER11", "Control reg.", "Capture polarity", "Rising"},
              {"TIMER11", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER11", "Prescaler reg.", "divisor", "48"},
              {"TIMER12", "Control reg.", "Timer mode", "PPG 1 shot"},
              {"TIMER12", "Control reg.", "Clock source", "Ext.(ECn)"},
              {"TIMER13", "Control reg.", "Timer mode", "PPG repeat"},
              {"TIMER13", "Control reg.", "Initial output", "Low"},
              {"TIMER13", "Prescaler reg.", "divisor", "48"},
              {"TIMER13", "Data A reg.", "Period (ms)", "2"},
              {"TIMER13", "Data B reg.", "PWM duty (ms)", "1"},
              {"TIMER20", "Control reg.", "Timer mode", "Capture"},
              {"TIMER20", "Control reg.", "Capture source", "WDTRC"},
              {"TIMER20", "Control reg.", "Capture INT.", "Enable"},
              {"TIMER20", "Prescaler reg.", "Clock source", "EC20"},
              {"TIMER21", "Control reg.", "Match INT.", "Enable"},
              {"TIMER21", "Prescaler reg.", "divisor(1~4096)", "48"},
              {"TIMER21", "Data A reg.", "Period (ms)", "10000"},
              {"TIMER30_PWM", "Prescaler reg.", "Clock source", "PCLK"},
              {"TIMER30_PWM", "Prescaler reg.", "divisor(1~4096)", "48"},
              {"TIMER30_PWM", "Control reg.", "Output mode", "A CH. mode"},
              {"TIMER30_PWM", "Period/Duty reg.", "Period (ms)", "1"},
              {"TIMER30_PWM", "Period/Duty reg.", "A duty (ms)", "0.25"},
              {"TIMER30_PWM", "Output control reg.", "AA) disabled output", "High"},
              {"TIMER30_PWM", "Interrupt reg.", "A-CH. INT.", "Enable"},
              {"UART0", "Baudrate, Time", "Baudrate", "19200"},
              {"UART0", "Line control reg.", "Parity", "Odd"},
              {"UART0", "Line control reg.", "Data bit", "7bit"},
              {"UART0", "Data control reg.", "Tx output", "Invert"},
              {"UART0", "INT. enable reg.", "Tx empty INT.", "Enable"},
              {"UART0", "INT. enable reg.", "Rx line INT.", "Enable"},
              {"UART0", "INT. enable reg.", "Tx hold empty INT.", "Enable"},
              {"UART0", "INT. enable reg.", "Data receive INT.", "Enable"},
              {"USART10", "Control #2 reg.", "TX 9th bit", "1"},
              {"USART10", "Control #2 reg.", "UART x2 speed", "Yes"},
              {"USART10", "Control #1 reg.", "Enable RX", "Yes"},
              {"USART11", "Control #1 reg.", "Mode", "Sync."},
              {"USART11", "Control #2 reg.", "Master", "Yes"},
              {"USART12", "Control #1 reg.", "Mode", "SPI"},
              {"USART12", "Control #1 reg.", "Wakeup INT.", "Enable"},
              {"USART12", "Control #2 reg.", "Active SCK @Frame", "Yes"},
              {"USART12", "Control #2 reg.", "MOSI <-> MISO", "Yes"},
              {"USART13", "Control #1 reg.", "Rx complete INT.", "Enable"},
              {"WatchTimer", "Clock", "Clock source", "WDTRC"},
              {"WatchTimer", "Control reg.", "Interrupt", "Enable"},
              {"WDT", "Control reg.", "Underflow INT.", "Enable"},
              {"WDT", "Data reg.", "Period (ms)", "100"},
          });
    EXPECT_TRUE(ctx.messages.shown.empty());
    ExpectGolden(*dev, "kinds/TQ6B70x_set", "Init_WatchTimer");
}

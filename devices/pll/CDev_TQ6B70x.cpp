// CDev_TQ6B70x: peripheral list, settings blocks with the clock each counts, defaults, the orders
// of recomputation, checks, generation and project records. Its peripherals are kinds of the PLL
// families, of the TQ6B50x variant they share, or its own (devices/kinds/*_tq6b70/).
#include "pll/CDev_TQ6B70x.h"

#include <climits>

#include "kinds/adc_tq6b60/AdcTq6b60.h"
#include "kinds/cmp_tq6b65/CmpPage.h"
#include "kinds/cmp_tq6b65/CmpTq6b70.h"
#include "kinds/dac_tq6b70/DacTq6b70.h"
#include "kinds/i2c_tq6b50/I2cTq6b70.h"
#include "kinds/lcd_tq6b65/LcdTq6b65.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/timer1n_tq6b60/Timer1nTq6b60.h"
#include "kinds/timer2n_tq6b60/Timer2nTq6b60.h"
#include "kinds/timer30_tq6b60/Timer30Tq6b60.h"
#include "kinds/uart_tq6b50/UartTq6b60.h"
#include "kinds/usart_tq6b50/UsartTq6b60.h"
#include "kinds/watchtimer_tq6b60/WatchTimerTq6b60.h"
#include "kinds/wdt_tq6b60/WdtTq6b60.h"
#include "pll/PllClockVariants.h"
#include "pll/PllGpioVariants.h"

const char* const CDev_TQ6B70x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "Comparator0 CP0 CREF0 CP1B CP1C",
    "Comparator1 CREF1 CP1A CP1B CP1C",
    "DAC DAo DAVREF",
    "I2C0 SDA0 SCL0 (SDA0) (SCL0)",
    "I2C1 SDA1 SCL1 (SDA1) (SCL1)",
    "I2C2 SDA2 SCL2",
    "LCD COM# SEG# VLC#",
    "TIMER10 T10o T10c EC10",
    "TIMER11 T11o T11c EC11",
    "TIMER12 T12o T12c EC12",
    "TIMER13 T13o T13c EC13",
    "TIMER14 T14o T14c EC14",
    "TIMER15 T15o T15c EC15",
    "TIMER16 T16o T16c EC16",
    "TIMER20 T20o T20c EC20",
    "TIMER21 T21o T21c EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30C EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "USART12 TXD12 RXD12 MOSI12 MISO12 SCK12 SS12",
    "USART13 TXD13 RXD13 MOSI13 MISO13 SCK13 SS13",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// In the order of the project data file; OPTION is saved last. MCLK is the peripheral clock.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'A', &kAdcTq6b70, {Clock::Mclk}},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6b70},
    {timer1n_tq6b60::kTimer1nBlocks, 7, "TIMER1%d", 'C', &kTimer1nTq6b70, {Clock::Selector, kTimer1nSelector}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b70, {Clock::Selector, kTimer2nSelector}},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kTimer30Tq6b70, {Clock::Selector, kTimer30Selector}},
    {"UART", 2, "UART%d", 'F', &kUartTq6b70, {Clock::Mclk}},
    {usart_tq6b50::kUsartBlocks, 4, "USART1%d", 'G', &kUsartTq6b70, {Clock::Mclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6b70, {Clock::Selector, kWtSelector}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b70, {Clock::Selector, kWdtSelector}},
    {cmp_tq6b65::kComparatorBlocks, 2, "Comparator%d", 'K', &kCmpTq6b70},
    {"DAC", 1, "DAC", 'L', &kDacTq6b70},
    {"LCD", 1, "LCD", 'M', &kLcdTq6b70},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b50},
};

// RecalcDerived: the clock, the ADC clock, every timer and serial instance enabled or not, the
// watch timer and the watchdog; the OPTION step rebuilds the define list.
constexpr FamilyStep kRecompute[] = {
    {nullptr, PllFamily::CalcClockStep},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"WatchTimer"}, {"WDT"},
    {nullptr, PllFamily::OptionDefinesStep},
};

// RunChecks: the ten checks, then the comparators'.
constexpr FamilyStep kChecks[] = {
    {nullptr, PllFamily::CheckClockStep},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"WatchTimer"}, {"WDT"},
    {cmp_tq6b65::kComparatorBlocks},
};

// Init_GPIO, the clock lines of Init.c and SystemClock_Config, then the Init_ functions, one
// Init_Comparator for both comparators; OPTION writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, PllFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, PllFamily::SystemClockStep},
    {"WatchTimer"}, {"WDT"}, {"ADC"}, {"DAC"}, kInitComparatorTq6b70,
    {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"USART"}, {"UART"}, {"I2C"}, {"LCD"},
};

constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B70x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = PllClockPage(kPllClockItemsTq6b70), .lastPort = 'F', .portPage = kPllPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kPllRecords,
};

}  // namespace

CDev_TQ6B70x::CDev_TQ6B70x() : PllFamily(kFrame, kPllClockTq6b70, &kPllGpioTq6b70)
{
    ResetDefaults();
}

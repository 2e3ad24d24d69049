// CDev_TQ6B60x: peripheral list, settings blocks with the clock each counts, defaults, the orders
// of recomputation, checks, generation and project records. Its peripherals are kinds of the PLL
// families (devices/kinds/*_tq6b60/) or of the TQ6B50x variant the PLL families share.
#include "pll/CDev_TQ6B60x.h"

#include <climits>

#include "GpioPage.h"
#include "kinds/adc_tq6b60/AdcTq6b60.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/option_tq6b60/OptionTq6b60.h"
#include "kinds/spi_tq6b60/SpiTq6b60.h"
#include "kinds/timer1n_tq6b60/Timer1nTq6b60.h"
#include "kinds/timer2n_tq6b60/Timer2nTq6b60.h"
#include "kinds/timer30_tq6b60/Timer30Tq6b60.h"
#include "kinds/uart_tq6b50/UartTq6b60.h"
#include "kinds/usart_tq6b50/UsartTq6b60.h"
#include "kinds/watchtimer_tq6b60/WatchTimerTq6b60.h"
#include "kinds/wdt_tq6b60/WdtTq6b60.h"
#include "pll/PllClockVariants.h"
#include "pll/PllGpioVariants.h"

const char* const CDev_TQ6B60x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "TIMER10 T10O T10C EC10",
    "TIMER11 T11O T11C EC11",
    "TIMER12 T12O T12C EC12",
    "TIMER13 T13O T13C EC13",
    "TIMER20 T20O T20C EC20",
    "TIMER21 T21O T21C EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30C EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MISO10 MOSI10 SCK10 SS10",
    "USART11 TXD11 RXD11 MISO11 MOSI11 SCK11 SS11",
    "SPI20 MISO20 MOSI20 SCK20 SS20",
    "SPI21 MISO21 MOSI21 SCK21 SS21",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// In the order of the project data file. MCLK clocks every peripheral but the timers, the
// watchdog and the watch timer, which have selectors of their own.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'A', &kAdcTq6b60, {Clock::Mclk}},
    {"I2C", 2, "I2C%d", 'B', &kI2cTq6b60},
    {timer1n_tq6b60::kTimer1nBlocks, 4, "TIMER1%d", 'C', &kTimer1nTq6b60, {Clock::Selector, kTimer1nSelector}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b60, {Clock::Selector, kTimer2nSelector}},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kTimer30Tq6b60, {Clock::Selector, kTimer30Selector}},
    {"UART", 2, "UART%d", 'F', &kUartTq6b60, {Clock::Mclk}},
    {usart_tq6b50::kUsartBlocks, 2, "USART1%d", 'G', &kUsartTq6b60, {Clock::Mclk}},
    {"SPI", 2, "SPI2%d", 'P', &kSpiTq6b60, {Clock::Mclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6b60, {Clock::Selector, kWtSelector}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b60, {Clock::Selector, kWdtSelector}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b60},
};

// RecalcDerived: the clock first; the OPTION step rebuilds the define list.
constexpr FamilyStep kRecompute[] = {
    {nullptr, PllFamily::CalcClockStep},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"SPI"}, {"WatchTimer"}, {"WDT"},
    {nullptr, PllFamily::OptionDefinesStep},
};

// RunChecks: every check runs whatever the earlier ones found.
constexpr FamilyStep kChecks[] = {
    {nullptr, PllFamily::CheckClockStep},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"SPI"}, {"WatchTimer"}, {"WDT"},
};

// Init_GPIO, the clock lines of Init.c and SystemClock_Config, then the Init_ functions; OPTION
// writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, PllFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, PllFamily::SystemClockStep},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"SPI"}, {"WatchTimer"}, {"WDT"},
};

constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B60x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = PllClockPage(kPllClockItemsTq6b60), .lastPort = 'F', .portPage = kPllPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kPllRecords,
};

}  // namespace

CDev_TQ6B60x::CDev_TQ6B60x() : PllFamily(kFrame, kPllClockTq6b60, &kPllGpioTq6b60)
{
    ResetDefaults();
}

bool CDev_TQ6B60x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(*this, grid, port, false);
}

bool CDev_TQ6B60x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                     int choiceIndex)
{
    return ::OnGpioPropChanged(*this, group, item, value, choiceIndex, false);
}

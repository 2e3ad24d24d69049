// CDev_TQ6B65x: peripheral list, settings blocks with the clock each counts, defaults, the orders
// of recomputation, checks, generation and project records. Its peripherals are kinds of the PLL
// families (devices/kinds/*_tq6b60/), of the TQ6B50x variant the PLL families share, and the
// comparators, DAC and LCD of this family (cmp_tq6b65, dac_tq6b65, lcd_tq6b65).
#include "pll/CDev_TQ6B65x.h"

#include <climits>

#include "kinds/adc_tq6b60/AdcTq6b60.h"
#include "kinds/cmp_tq6b65/CmpPage.h"
#include "kinds/cmp_tq6b65/CmpTq6b65.h"
#include "kinds/dac_tq6b65/DacTq6b65.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/lcd_tq6b65/LcdTq6b65.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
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

const char* const CDev_TQ6B65x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "Comparator0 CP0A CREF0 CP1B CP1C",
    "Comparator1 CREF1 CP1A CP1B CP1C",
    "DAC DAO",
    "I2C0 SDA0 SCL0 (SDA0) (SCL0)",
    "I2C1 SDA1 SCL1 (SDA1) (SCL1)",
    "I2C2 SDA2 SCL2",
    "LCD COM# SEG# VLC#",
    "TIMER10 T10O T10C EC10",
    "TIMER11 T11O T11C EC11",
    "TIMER12 T12O T12C EC12",
    "TIMER13 T13O T13C EC13",
    "TIMER14 T14O T14C EC14",
    "TIMER15 T15O T15C EC15",
    "TIMER16 T16O T16C EC16",
    "TIMER20 T20O T20C EC20",
    "TIMER21 T21O T21C EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30C EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11 (SS11)",
    "USART12 TXD12 RXD12 MOSI12 MISO12 SCK12 SS12",
    "USART13 TXD13 RXD13 MOSI13 MISO13 SCK13 SS13",
    "SPI20 MISO20 MOSI20 SCK20 SS20",
    "SPI21 MISO21 MOSI21 SCK21 SS21",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// The ADC's external clock is the upper half of MCCR7.
constexpr int kAdcSelector = 13;

// In the order of the project data file. PCLK (MCLK) clocks the serial channels; the ADC's
// blocks are bound to its external clock and read PCLK for the internal divider.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'A', &kAdcTq6b65, {Clock::Selector, kAdcSelector}},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6b65},
    {timer1n_tq6b60::kTimer1nBlocks, 7, "TIMER1%d", 'C', &kTimer1nTq6b65, {Clock::Selector, kTimer1nSelector}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b65, {Clock::Selector, kTimer2nSelector}},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kTimer30Tq6b65, {Clock::Selector, kTimer30Selector}},
    {"SPI", 2, "SPI2%d", 'P', &kSpiTq6b65, {Clock::Pclk}},
    {"UART", 2, "UART%d", 'F', &kUartTq6b65, {Clock::Pclk}},
    {usart_tq6b50::kUsartBlocks, 4, "USART1%d", 'G', &kUsartTq6b65, {Clock::Pclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6b65, {Clock::Selector, kWtSelector}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b65, {Clock::Selector, kWdtSelector}},
    {cmp_tq6b65::kComparatorBlocks, 2, "Comparator%d", 'K', &kCmpTq6b65},
    {"DAC", 1, "DAC", 'L', &kDacTq6b65},
    {"LCD", 1, "LCD", 'M', &kLcdTq6b65},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b65},
};

// RecalcDerived: the clock first; the OPTION step rebuilds the define list.
constexpr FamilyStep kRecompute[] = {
    {nullptr, PllFamily::CalcClockStep},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"SPI"}, {"UART"}, {"USART"}, {"WatchTimer"}, {"WDT"},
    {nullptr, PllFamily::OptionDefinesStep},
};

// RunChecks: every check runs whatever the earlier ones found; the comparators' pins last.
constexpr FamilyStep kChecks[] = {
    {nullptr, PllFamily::CheckClockStep},
    {"WatchTimer"}, {"WDT"}, {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"SPI"}, {"UART"}, {"USART"},
    {cmp_tq6b65::kComparatorBlocks},
};

// Init_GPIO, the clock lines of Init.c and SystemClock_Config, then the Init_ functions: one
// Init_Comparator for both comparators; OPTION writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, PllFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, PllFamily::SystemClockStep},
    {"WatchTimer"}, {"WDT"}, {"ADC"}, {"DAC"}, kInitComparatorTq6b65, {"TIMER1"}, {"TIMER2"}, {"TIMER30"},
    {"USART"}, {"UART"}, {"SPI"}, {"I2C"}, {"LCD"},
};

constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B65x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = PllClockPage(kPllClockItemsTq6b65), .lastPort = 'F', .portPage = kPllPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kPllRecords,
};

}  // namespace

CDev_TQ6B65x::CDev_TQ6B65x() : PllFamily(kFrame, kPllClockTq6b65, &kPllGpioTq6b65)
{
    ResetDefaults();
}

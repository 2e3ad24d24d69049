// CDev_TQ6N50x: peripheral list, settings blocks, orders and project records of the family.
#include "settings_block/CDev_TQ6N50x.h"

#include <climits>

#include "kinds/adc_tq6n/AdcTq6n.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/cmp_tq6n/CmpTq6n.h"
#include "kinds/i2c_tq6n/I2cTq6n.h"
#include "kinds/lcd_tq6b65/LcdTq6b65.h"
#include "kinds/lpuart_tq6n/LpuartTq6n.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/rtc_tq6n/RtcTq6n.h"
#include "kinds/sc_tq6n/ScTq6n.h"
#include "kinds/spi_tq6n/SpiTq6n.h"
#include "kinds/timer4n_tq6n/Timer4nTq6n.h"
#include "kinds/timer5n_tq6n/Timer5nTq6n.h"
#include "kinds/uart_tq6n/UartTq6n.h"
#include "kinds/usart_tq6n/UsartTq6n.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"
#include "settings_block/Tq6nAltFuncLists.h"

// Describes one device family as constant tables and hands them to Tq6nFamily, which does the
// work. The block names in kBlocks are the keys used by the records and by the recompute, check
// and generation steps, so a renamed block has to be renamed in each table that lists it. A
// block's name pattern ties its instances to this peripheral list: "TIMER4%d" with instance 2
// gives "TIMER42". kFrame gathers the tables, kFamily adds the clock, port and record
// descriptions, and the constructor passes both to the base.
const char* const CDev_TQ6N50x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# ADTRG",
    "CMP0 CP0OUT CP0P0 CP0P1 CP0P2 CP0P3 CP0P4 CP0P5",
    "CMP1 CP1OUT CP1P0 CP1P1 CP1P2 CP1P3 CP1P4 CP1P5",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "TIMER40 T40OUTA T40OUTB T40INP EC40",
    "TIMER41 T42OUTA T42OUTB T41INP EC41",
    "TIMER42 T42OUTA T42OUTB T42INP EC42",
    "TIMER43 T43OUTA T43OUTB T43INP EC43",
    "TIMER50 T50OUT T50INP EC50",
    "LPUART LPTXD LPRXD LPDE",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "SPI0 MOSI0 MISO0 SCK0 SS0",
    "SPI1 MOSI1 MISO1 SCK1 SS1",
    "SC0 SC0PWR SC0RXD SC0RST SC0TXD SC0DATA SC0IN",
    "SC1 SC1PWR SC1RXD SC1RST SC1TXD SC1DATA SC1IN",
    "LCD COM# SEG# VLC0",
    "RTC RTCOUT",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// Blocks the list has no entry for (USART11 to USART13, I2C2) are kept like the others.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', &kClockTq6n},
    {"ADC", 1, "ADC", 'A', &kAdcTq6n50, {Clock::Pclk}},
    {"CMP", 2, "CMP%d", 'a', &kCmpTq6n},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6n},
    {"TIMER4", 4, "TIMER4%d", 'C', &kTimer4nTq6n, {Clock::Pclk}},
    {"TIMER5", 1, "TIMER5%d", 'D', &kTimer5nTq6n, {Clock::Pclk}},
    {"SC", 2, "SC%d", 'k', &kScTq6n},
    {"LPUART", 1, "LPUART", 'V', &kLpuartTq6n50},
    {"UART", 2, "UART%d", 'F', &kUartTq6n, {Clock::Pclk}},
    {"USART", 4, "USART1%d", 'G', &kUsartTq6n, {Clock::Pclk}},
    {"SPI", 2, "SPI%d", 'S', &kSpiTq6n50, {Clock::Pclk}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6n, {Clock::Pclk}},
    {"RTC", 1, "RTC", 'R', &kRtcTq6n},
    {"LCD", 1, "LCD", 'M', &kLcdTq6n50},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6n50},
};

// The comparator, smart-card and SPI blocks are kept too (keys 'a', 'k', 'S', as TQ6N60x
// keeps its own), so their settings survive a restart; older files lack them and keep the
// defaults.
constexpr Tq6nRecord kRecords[] = {
    {"Clock", 0, 0}, {"ADC", 0, 0}, {"CMP", 0, 1}, {"I2C", 0, 2}, {"TIMER4", 0, 3}, {"TIMER5", 0, 0},
    {"SC", 0, 1}, {"LPUART", 0, 0}, {"UART", 0, 1}, {"USART", 0, 3}, {"SPI", 0, 1}, {"WDT", 0, 0},
    {"RTC", 0, 0}, {"LCD", 0, 0}, {"OPTION", 0, 0},
};

// The clock has to come first: the blocks after it are declared with Clock::Pclk in kBlocks, so
// they would otherwise be worked out from the old PCLK. The last entry has no block name and gives
// a function instead, which makes it a step of the whole family.
constexpr FamilyStep kRecompute[] = {
    {"Clock"}, {"TIMER4"}, {"TIMER5"}, {"UART"}, {"USART"}, {"SPI"}, {"WDT"},
    {nullptr, Tq6nFamily::OptionDefinesStep},
};

// Steps are found by block name, so a new block needs an entry here to be checked. OPTION has
// none. The pin interrupt check belongs to no single block and therefore stands last with a null
// name.
constexpr FamilyStep kChecks[] = {
    {"Clock"}, {"ADC"}, {"CMP"}, {"I2C"}, {"TIMER4"}, {"TIMER5"}, {"LPUART"},
    {"SC"}, {"UART"}, {"USART"}, {"SPI"}, {"WDT"}, {"LCD"}, {"RTC"},
    {nullptr, ClockTq6b50Family::CheckPinInterruptsStep},
};

// The SPI functions follow the I2C ones, as in TQ6N60x and TQ6N65x.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, Tq6nFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
    {"WDT"}, {"RTC"}, {"ADC"}, {"CMP"}, {"TIMER4"}, {"TIMER5"}, {"USART"}, {"UART"}, {"LPUART"}, {"SC"},
    {"I2C"}, {"SPI"}, {"LCD"},
};

// The null at the end of PeriDefinitions bounds the list, since maxDefinitions is INT_MAX and sets
// no real limit. lastPort has to agree with the last GPIO entry of that list, here GPIO-F.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6N50x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page, .lastPort = 'F', .portPage = kTq6nPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTq6nRecords,
};

// The instance ranges of this family go in here as kRecords, while kFrame.records takes the shared
// kTq6nRecords; the two are not interchangeable.
constexpr Tq6nDesc kFamily{
    .clock = kTq6nClockDesc,
    .gpio = Tq6nPortInitDesc(kAltFuncListsTq6n50),
    .records = kRecords,
};

}  // namespace

// Both descriptions are constants with static storage, so they outlive any device object built
// from them.
CDev_TQ6N50x::CDev_TQ6N50x() : Tq6nFamily(kFrame, kFamily) {}

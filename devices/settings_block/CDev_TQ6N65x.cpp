// CDev_TQ6N65x: peripheral list, settings blocks, orders and project records of the family.
#include "settings_block/CDev_TQ6N65x.h"

#include <climits>

#include "kinds/adc_tq6n/AdcTq6n.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/cmp_tq6n/CmpTq6n.h"
#include "kinds/crc_tq6n/CrcTq6n.h"
#include "kinds/i2c_tq6n/I2cTq6n.h"
#include "kinds/lpuart_tq6n/LpuartTq6n.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/rtc_tq6n/RtcTq6n.h"
#include "kinds/spi_tq6n/SpiTq6n.h"
#include "kinds/spi_tq6n65/SpiPage.h"
#include "kinds/timer4n_tq6n/Timer4nTq6n.h"
#include "kinds/timer5n_tq6n/Timer5nTq6n.h"
#include "kinds/timer6n_tq6n60/Timer6nTq6n60.h"
#include "kinds/ts_tq6n/TsTq6n.h"
#include "kinds/uart_tq6n/UartTq6n.h"
#include "kinds/usart_tq6n/UsartTq6n.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"
#include "settings_block/Tq6nAltFuncLists.h"

// Describes a family through constant tables and adds one operation of its own, the edit of an SPI
// page. Tq6nFamily receives the tables through kFrame and kFamily and finds blocks by the names
// given in kBlocks. The constructor then asks the base for the SPI blocks and keeps a view of them
// in spi. OnSpiPropChanged looks up one of these blocks and passes the edit to the shared free
// function of the same name.
const char* const CDev_TQ6N65x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "WDT",
    "RTC RTCOUT",
    "TIMER40 T40OUTA T40OUTB T40INP EC40",
    "TIMER41 T42OUTA T42OUTB T41INP EC41",
    "TIMER42 T42OUTA T42OUTB T42INP EC42",
    "TIMER43 T43OUTA T43OUTB T43INP EC43",
    "TIMER50 T50OUT T50INP EC50",
    "TIMER60 T60OUT T60INP EC60",
    "ADC AN# ADTRG",
    "CMP0 CP0OUT CP0P0 CP1POS CP0N0 CP0N1 CP0N2",
    "CMP1 CP1OUT CP1P0 CP1P1 CP1N0 CP1N1 CP1N2",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "UART0 TXD0 RXD0",
    "LPUART0 LPTXD0 LPRXD0 LPDE0",
    "I2C0 SDA0 SCL0",
    "SPI1 MOSI1 MISO1 SCK1 SS1",
    "CRC",
    "TS",
    "OPTION",
    nullptr,
};

namespace {

// In the order of the project data file. I2C1 and I2C2 have blocks but no list entries; SPI
// instance 0 has a block that nothing reaches and no record.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', &kClockTq6n},
    {"WDT", 1, "WDT", 'J', &kWdtTq6n, {Clock::Pclk}},
    {"RTC", 1, "RTC", 'R', &kRtcTq6n},
    {"TIMER4", 4, "TIMER4%d", 'C', &kTimer4nTq6n, {Clock::Pclk}},
    {"TIMER5", 1, "TIMER5%d", 'D', &kTimer5nTq6n, {Clock::Pclk}},
    {"TIMER6", 1, "TIMER6%d", 'E', &kTimer6nTq6n65},
    {"ADC", 1, "ADC", 'A', &kAdcTq6n, {Clock::Pclk}},
    {"CMP", 2, "CMP%d", 'a', &kCmpTq6n},
    {"USART", 1, "USART1%d", 'G', &kUsartTq6n, {Clock::Pclk}},
    {"UART", 1, "UART%d", 'F', &kUartTq6n, {Clock::Pclk}},
    {"LPUART", 1, "LPUART%d", 'V', &kLpuartTq6n},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6n},
    {"SPI", 2, "SPI%d", 'S', &kSpiTq6n65, {Clock::Pclk}},
    {"CRC", 1, "CRC", 'r', &kCrcTq6n},
    {"TS", 1, "TS", 't', &kTsTq6n},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6n65},
};

// Each entry gives a block name with its first and last instance, both included: {"I2C", 0, 2}
// covers three instances, {"SPI", 1, 1} just SPI1. A range has to stay below the instance count in
// kBlocks.
constexpr Tq6nRecord kRecords[] = {
    {"Clock", 0, 0}, {"WDT", 0, 0}, {"RTC", 0, 0}, {"TIMER4", 0, 3}, {"TIMER5", 0, 0}, {"TIMER6", 0, 0},
    {"ADC", 0, 0}, {"CMP", 0, 1}, {"USART", 0, 0}, {"UART", 0, 0}, {"LPUART", 0, 0}, {"I2C", 0, 2},
    {"SPI", 1, 1}, {"CRC", 0, 0}, {"TS", 0, 0}, {"OPTION", 0, 0},
};

// Clock leads because the timers, serial blocks and watchdog that name Clock::Pclk in kBlocks
// depend on its result.
constexpr FamilyStep kRecompute[] = {
    {"Clock"}, {"WDT"}, {"TIMER4"}, {"TIMER5"}, {"TIMER6"}, {"USART"}, {"UART"}, {"SPI"},
    {nullptr, Tq6nFamily::OptionDefinesStep},
};

// OPTION is the one block without a check; the null-named step at the end looks at the pins across
// the family.
constexpr FamilyStep kChecks[] = {
    {"Clock"}, {"WDT"}, {"RTC"}, {"TIMER4"}, {"TIMER5"}, {"TIMER6"}, {"ADC"}, {"CMP"},
    {"USART"}, {"UART"}, {"LPUART"}, {"I2C"}, {"SPI"}, {"CRC"}, {"TS"},
    {nullptr, ClockTq6b50Family::CheckPinInterruptsStep},
};

// Ports and system clock are set up before the peripherals that run on them. The clock has no
// entry by name because SystemClockTq6b50 takes its place.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, Tq6nFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
    {"WDT"}, {"RTC"}, {"TIMER4"}, {"TIMER5"}, {"TIMER6"}, {"ADC"}, {"CMP"}, {"USART"}, {"UART"}, {"LPUART"},
    {"I2C"}, {"SPI"}, {"CRC"}, {"TS"},
};

// lastPort is 'E' to match GPIO-E in the list, although the list has no GPIO-B: it gives the
// highest port letter, not a number of ports.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6N65x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page, .lastPort = 'E', .portPage = kTq6nPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTq6nRecords,
};

// Unlike TQ6N50x, this family passes the second argument of Tq6nPortInitDesc explicitly.
constexpr Tq6nDesc kFamily{
    .clock = kTq6nClockDesc,
    .gpio = Tq6nPortInitDesc(kAltFuncListsTq6n65, false),
    .records = kRecords,
};

}  // namespace

// The base is constructed before the member, so the blocks exist when Blocks("SPI") is called. The
// span owns nothing and is indexed by instance, so spi[1] is SPI1.
CDev_TQ6N65x::CDev_TQ6N65x() : Tq6nFamily(kFrame, kFamily), spi(Blocks("SPI")) {}

// Returns the shared function's result, or true when there is no block to edit.
bool CDev_TQ6N65x::OnSpiPropChanged(const PageEdit& edit, int instance)
{
    // Null when the instance has no block; kBlocks declares SPI instances 0 and 1.
    RegImage* block = Block("SPI", instance);
    // The test on the left stops evaluation before a null block is dereferenced. The leading :: is
    // needed because the plain name would find this member, whose parameters differ.
    return !block || ::OnSpiPropChanged(*block, edit);
}

// CDev_TQ6E55x: the family's description (peripheral list, blocks, orders, records), its
// pin capabilities and Init_CRC.
#include "tq6b50/CDev_TQ6E55x.h"

#include <climits>

#include "GpioPage.h"
#include "frame/KindSteps.h"
#include "frame/PinOps.h"
#include "kinds/adc_tq6b50/AdcTq6b50.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/crc_tq6e55/CrcTq6e55.h"
#include "kinds/dmac_tq6e55/DmacTq6e55.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/spi_tq6e55/SpiTq6e55.h"
#include "kinds/timer1n_tq6b50/Timer1nTq6b50.h"
#include "kinds/timer2n_tq6b50/Timer2nTq6b50.h"
#include "kinds/uart_tq6b50/UartTq6b50.h"
#include "kinds/usart_tq6b50/UsartTq6b50.h"
#include "kinds/wakeuptimer_tq6b50/WakeupTimerTq6b50.h"
#include "kinds/watchtimer_tq6b50/WatchTimerTq6b50.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"
#include "tq6b50/Tq6e55AltFuncLists.h"

// Describes a device that reuses many TQ6B50x kinds but derives from Tq6b50Family directly, so the
// tables of CDev_TQ6B50x have no effect here. The constructor passes kFrame and kFamily to the
// base, and the frame then works through the step tables, which refer to kBlocks entries by name.
// Two paths lead back into the class: the port page is built by its BuildGpioGrid, and CRC code is
// written by its virtual GenInitCrc. The list's instance numbers have to agree with the counts and
// name formats in kBlocks: "TIMER1%d" with 6 instances covers TIMER10 to TIMER15.
const char* const CDev_TQ6E55x::PeriDefinitions[] = {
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
    "I2C2 SDA2 SCL2",
    "TIMER10 T10Out T10CAP EC10",
    "TIMER11 T11Out T11CAP EC11",
    "TIMER12 T12Out T12CAP EC12",
    "TIMER13 T13Out T13CAP EC13",
    "TIMER14 T14Out T14CAP EC14",
    "TIMER15 T15Out T15CAP EC15",
    "TIMER20 T20Out T20CAP EC20",
    "TIMER21 T21Out T21CAP EC21",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "USART12 TXD12 RXD12 MOSI12 MISO12 SCK12 SS12",
    "SPI0 MOSI0 MISO0 SCK0 SS0",
    "SPI1 MOSI1 MISO1 SCK1 SS1",
    "WakeupTimer",
    "WatchTimer",
    "WDT",
    "CRC",
    "DMAC0",
    "DMAC1",
    "OPTION",
    nullptr,
};

namespace {

// Only the build goes through the class, because its page has a form of its own; edits go straight
// to the shared handler in ChangePortPage.
bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return HostOf<CDev_TQ6E55x>(family).BuildGpioGrid(grid, port);
}

// The GPIO edit of TQ6B50x, with the interrupt-vector item.
bool ChangePortPage(FamilyFrame& family, const PageEdit& e, int)
{
    return OnGpioPropChanged(family, e.group, e.item, e.value, e.choice, true);
}

// Init_CRC through the class's virtual operation, when "CRC" is enabled.
void CrcStep(FamilyFrame& family)
{
    // EnabledEntry gives an index, so 0 counts as found and only a negative result skips the
    // function. The argument 0 is the single CRC instance of kBlocks.
    if (family.EnabledEntry("CRC") >= 0)
        HostOf<CDev_TQ6E55x>(family).GenInitCrc(0);
}

// In the order of the project data file; the keys 'E' to 'G' name other kinds than in TQ6B50x.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', &kClockTq6e55},
    {"ADC", 1, "ADC", 'A', &kAdcTq6e55, {Clock::Pclk}},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6b50},
    {"TIMER1", 6, "TIMER1%d", 'C', &kTimer1nTq6e55, {Clock::Pclk}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b50, {Clock::Pclk}},
    {"UART", 2, "UART%d", 'E', &kUartTq6b50, {Clock::Pclk}},
    {"USART", 3, "USART1%d", 'F', &kUsartTq6e55, {Clock::Pclk}},
    {"SPI", 2, "SPI%d", 'G', &kSpiTq6e55, {Clock::Pclk}},
    {"WakeupTimer", 1, "WakeupTimer", 'H', &kWakeupTimerTq6b50, {Clock::Hclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6e55, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b50, {Clock::Pclk}},
    {"CRC", 1, "CRC", 'K', &kCrcTq6e55},
    {"DMAC", 2, "DMAC%d", 'L', &kDmacTq6e55},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6e55},
};

// Every step runs for every instance, listed and enabled or not, on the clocks of the first.
constexpr FamilyStep kRecompute[] = {
    {"Clock"},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"SPI"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
    {nullptr, Tq6b50Family::OptionDefinesStep},
};

// CRC, DMAC and OPTION are not checked.
constexpr FamilyStep kChecks[] = {
    {"Clock"},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"SPI"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
};

// CRC has a function of its own in place of a block name, so that an override of GenInitCrc takes
// effect. It keeps its place between WDT and DMAC, and OPTION has no step because it contributes
// defines instead.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, Tq6b50Family::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"SPI"},
    {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
    {nullptr, GenForm::Own, nullptr, CrcStep},
    {"DMAC"},
};

constexpr RecordStep kRecords[] = {kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kBlockRecords};

// The clock page is the one TQ6B50x uses, although the clock block has its own kind, kClockTq6e55.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6E55x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page, .lastPort = 'F', .portPage = {BuildPortPage, ChangePortPage, nullptr},
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kRecords,
};

// Display text only; the calculation starts from .hirc in kFamily, so 32000000.0 there and "32MHz"
// here must change together.
constexpr ClockTq6b50ViewStyle kClockView{.hircNote = "(32MHz)", .hircLabel = "HIRC (32MHz)"};

// The crystal pins differ from those of TQ6B50x, for instance XIN on PF5 instead of PF1.
// interruptPorts must name the same ports as InterruptPort in the port page's code. The format
// takes line number, port letter and a number: 2, 'C' and 5 give "HAL_INT_EIntCfg( EINT2,
// CONFx_PC, 5);". No secondAfsrFamily is set, so that member keeps its default.
const Tq6b50FamilyDesc kFamily{
    .clock = {.nominal = {.hirc = 32000000.0, .xmosc = 8000000.0, .xsosc = 32768.0, .wdtrc = 40000.0},
              .pinMessages = {"Clock : Select XIN(PF5) port", "Clock : Select XOUT(PF6) port",
                              "Clock : Select SXIN(PF3) port", "Clock : Select SXOUT(PF4) port"},
              .view = &kClockView},
    .gpio = {.altFuncLists = kAltFuncListsTq6e55,
             .interruptPorts = "BCEF",
             .levelBothControl = "INTCTLx_BothEdge",
             .eintConfigFormat = "HAL_INT_EIntCfg( EINT%d, CONFx_P%c, %d);"},
};

}  // namespace

CDev_TQ6E55x::CDev_TQ6E55x() : Tq6b50Family(kFrame, kFamily)
{
    // The name is set before the reset, so whatever the reset runs already sees this family's
    // name.
    family = "TQ6E55x";
    ResetDefaults();
}

// The same helper serves TQ6H60x. As it offers every mode on the port pins, caps do not tell which
// pins have interrupts; the port page decides that by port.
void CDev_TQ6E55x::InitPinCaps(int pin) { InitPinCapsAll(*this, pin); }

void CDev_TQ6E55x::GenInitCrc(int n)
{
    // Field table and template come from the CRC kind, the settings from block n. If there is no
    // such block, nothing is written.
    if (const RegImage* crc = Block("CRC", n))
        WriteInit(*this, *crc, 0, {kCrcTq6e55.fields, kCrcTq6e55.body, nullptr, nullptr}, {"Init_CRC", InitTail::None});
}

// CDev_TQ6W90x: peripheral list, settings blocks, orders, project records and pin
// capabilities of the family.
#include "settings_block/CDev_TQ6W90x.h"

#include <climits>

#include "kinds/adc_tq6b50/AdcTq6b50.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/timer1n_tq6b50/Timer1nTq6b50.h"
#include "kinds/timer2n_tq6b50/Timer2nTq6b50.h"
#include "kinds/uart_tq6n/UartTq6n.h"
#include "kinds/usart_tq6n/UsartTq6n.h"
#include "kinds/wakeuptimer_tq6b50/WakeupTimerTq6b50.h"
#include "kinds/watchtimer_tq6b50/WatchTimerTq6b50.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"
#include "settings_block/Tq6nAltFuncLists.h"

// Describes a family as constant tables for Tq6nFamily and adds a rule for which port pins can
// raise external interrupts. The tables refer to blocks by the names in kBlocks and reach the base
// through kFrame and kFamily. InitPinCaps gets a pin's port and bit from the frame, asks
// TakesInterrupts whether kIrqPins covers them, and sets the pin's capability bits accordingly.
const char* const CDev_TQ6W90x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "I2C1 SDA1 SCL1",
    "TIMER10 T10Out T10CAP EC10",
    "TIMER11 T11Out T11CAP EC11",
    "TIMER12 T12Out T12CAP EC12",
    "TIMER13 T13Out T13CAP EC13",
    "TIMER14 T14Out T14CAP EC14",
    "TIMER15 T15Out T15CAP EC15",
    "TIMER20 T20Out T20CAP EC20",
    "TIMER21 T21Out T21CAP EC21",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "WakeupTimer",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// In the order of the project data file. The I2C and UART instances count from 0 though the
// list has only I2C1 and UART1: instance 0 of each has a block that nothing reaches and no
// record.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', &kClockTq6w90},
    {"ADC", 1, "ADC", 'A', &kAdcTq6w90, {Clock::Pclk}},
    {"I2C", 2, "I2C%d", 'B', &kI2cTq6b50},
    {"TIMER1", 6, "TIMER1%d", 'C', &kTimer1nTq6w90, {Clock::Pclk}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6w90, {Clock::Pclk}},
    {"UART", 2, "UART%d", 'F', &kUartTq6w90, {Clock::Pclk}},
    {"USART", 2, "USART1%d", 'G', &kUsartTq6w90, {Clock::Pclk}},
    {"WakeupTimer", 1, "WakeupTimer", 'H', &kWakeupTimerTq6w90, {Clock::Hclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6w90, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6w90, {Clock::Pclk}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b50},
};

// First and last instance are both included, so {"TIMER1", 0, 5} covers TIMER10 to TIMER15. I2C
// and UART start at 1 to match I2C1 and UART1.
constexpr Tq6nRecord kRecords[] = {
    {"Clock", 0, 0}, {"ADC", 0, 0}, {"I2C", 1, 1}, {"TIMER1", 0, 5}, {"TIMER2", 0, 1}, {"UART", 1, 1},
    {"USART", 0, 1}, {"WakeupTimer", 0, 0}, {"WatchTimer", 0, 0}, {"WDT", 0, 0}, {"OPTION", 0, 0},
};

// The blocks after Clock take PCLK, HCLK or MCLK as their input in kBlocks, so the clock tree has
// to be settled before them.
constexpr FamilyStep kRecompute[] = {
    {"Clock"}, {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
    {nullptr, Tq6nFamily::OptionDefinesStep},
};

// Only OPTION has no check by name.
constexpr FamilyStep kChecks[] = {
    {"Clock"}, {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"WakeupTimer"}, {"WatchTimer"},
    {"WDT"},
    {nullptr, ClockTq6b50Family::CheckPinInterruptsStep},
};

// Pins and clock come first, then the peripherals that need both. OPTION has no entry.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, Tq6nFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"UART"}, {"USART"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
};

// lastPort 'F' matches GPIO-F, the last port in the list.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6W90x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page, .lastPort = 'F', .portPage = kTq6nPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTq6nRecords,
};

// HIRC 40 MHz, WDTRC 40 kHz, the crystal pins on port F.
constexpr ClockTq6b50ViewStyle kClockView = Tq6nClockView("(40MHz)", "HIRC (40MHz)", "(40kHz)", "WDTRC (40kHz)");

// The two frequencies are in Hz and have to agree with the texts in kClockView, which are separate
// strings. The "ABE" port lists likewise have to follow kIrqPins.
constexpr Tq6nDesc kFamily{
    .clock = Tq6nClockDesc(40000000.0, 40000.0, "GPIO-F", &kClockView),
    .gpio = {.altFuncLists = kAltFuncListsTq6w90, .interruptPorts = "ABE", .handlerPorts = "ABE"},
    .records = kRecords,
};

// The port bits wired to the external interrupt lines.
struct IrqPins {
    // Port letter, upper case, compared as its distance from 'A'.
    char port;
    // Lowest bit of the run.
    int first;
    // Highest bit of the run, itself included.
    int last;
};

// Port A takes two entries because PA6 is not wired to an interrupt line. Together the runs cover
// 19 pins.
constexpr IrqPins kIrqPins[] = {{'A', 0, 5}, {'A', 7, 11}, {'B', 0, 3}, {'E', 0, 3}};

// Takes the port number in the upper byte and the bit in the lower one. PE2 is 0x402: port 4
// equals 'E' - 'A' and bit 2 lies in 0 to 3, so the result is true. PA6 is 0x006 and falls between
// the two runs of port A.
bool TakesInterrupts(int portBit)
{
    // The value must not be negative; InitPinCaps returns before the call in that case.
    const int port = portBit >> 8;
    const int bit = portBit & 0xFF;
    for (const IrqPins& r : kIrqPins)
        if (port == r.port - 'A' && bit >= r.first && bit <= r.last)
            return true;
    // Ports without an entry, such as C, D and F, end here.
    return false;
}

}  // namespace

// Adds no state of its own; what sets the family apart at run time is the InitPinCaps override.
CDev_TQ6W90x::CDev_TQ6W90x() : Tq6nFamily(kFrame, kFamily) {}

// Pins that are not port pins, and numbers without a pin record, are left as they are.
void CDev_TQ6W90x::InitPinCaps(int pin)
{
    pinStruct* p = Pin(pin);
    // Negative for a pin that belongs to no port, such as a supply pin.
    const int portBit = GetPinPort(pin);
    if (!p || portBit < 0)
        return;
    // The masks differ only in bit 6 (0x40), which stands for the interrupt items. OR keeps
    // capabilities set earlier.
    p->caps |= TakesInterrupts(portBit) ? 0x7F : 0x3F;
    // Set for both kinds of port pin, leaving the other attribute bits alone.
    p->attr |= 1 << 2;
}

// CDev_TQ6B50x: the family's description (peripheral list, blocks, orders, records), its pin
// capabilities and its port page.
#include "tq6b50/CDev_TQ6B50x.h"

#include <climits>

#include "GpioPage.h"
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"
#include "kinds/adc_tq6b50/AdcTq6b50.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/timer1n_tq6b50/Timer1nTq6b50.h"
#include "kinds/timer2n_tq6b50/Timer2nTq6b50.h"
#include "kinds/timer30_tq6b50/Timer30Tq6b50.h"
#include "kinds/uart_tq6b50/UartTq6b50.h"
#include "kinds/usart_tq6b50/UsartTq6b50.h"
#include "kinds/wakeuptimer_tq6b50/WakeupTimerTq6b50.h"
#include "kinds/watchtimer_tq6b50/WatchTimerTq6b50.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"
#include "tq6b50/Tq6b50AltFuncLists.h"

// Ties the family to the shared frame through constant tables and small adapter functions. The
// constructor passes kFrame and kFamily down to Tq6b50Family; the step tables refer to entries of
// kBlocks by their first string, so a block renamed there must be renamed in those tables too.
// Port page builds and edits come back through BuildPortPage and ChangePortPage to the class's own
// methods. TQ6B40x starts from copies of the same two descriptions, so a change here reaches that
// family as well.
const char* const CDev_TQ6B50x::PeriDefinitions[] = {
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
    "TIMER16 T16Out T16CAP EC16",
    "TIMER20 T20Out T20CAP EC20",
    "TIMER21 T21Out T21CAP EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30CAP EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "USART12 TXD12 RXD12 MOSI12 MISO12 SCK12 SS12",
    "USART13 TXD13 RXD13 MOSI13 MISO13 SCK13 SS13",
    "WakeupTimer",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// Adapter for the frame, which knows the device only as a FamilyFrame: HostOf gives back the
// class, whose BuildGpioGrid is no member of the frame. The port index counts from 0 for port A.
bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return HostOf<CDev_TQ6B50x>(family).BuildGpioGrid(grid, port);
}

// The int stays unnamed because the edit itself carries the group, item, value and choice that the
// handler needs.
bool ChangePortPage(FamilyFrame& family, const PageEdit& e, int)
{
    return HostOf<CDev_TQ6B50x>(family).OnGpioPropChanged(e.group, e.item, e.value, e.choice);
}

// In the order of the project data file; the clock block has no list entry of its own (the
// "Clock" entry reaches the clock page).
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', &kClockTq6b50},
    {"ADC", 1, "ADC", 'A', &kAdcTq6b50, {Clock::Pclk}},
    {"I2C", 3, "I2C%d", 'B', &kI2cTq6b50},
    {"TIMER1", 7, "TIMER1%d", 'C', &kTimer1nTq6b50, {Clock::Pclk}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b50, {Clock::Pclk}},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kTimer30Tq6b50, {Clock::Pclk}},
    {"UART", 2, "UART%d", 'F', &kUartTq6b50, {Clock::Pclk}},
    {"USART", 4, "USART1%d", 'G', &kUsartTq6b50, {Clock::Pclk}},
    {"WakeupTimer", 1, "WakeupTimer", 'H', &kWakeupTimerTq6b50, {Clock::Hclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6b50, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b50, {Clock::Pclk}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b50},
};

// Every step runs for every instance, listed and enabled or not, on the clocks of the first.
constexpr FamilyStep kRecompute[] = {
    {"Clock"},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
    {nullptr, Tq6b50Family::OptionDefinesStep},
};

// I2C is checked here although it has no step in kRecompute; OPTION is the reverse, with its
// defines rebuilt there and no check here. An entry with a null name carries its own function,
// which lets a check that is not a block's own join the list.
constexpr FamilyStep kChecks[] = {
    {"Clock"},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"WakeupTimer"}, {"WatchTimer"},
    {"WDT"},
    {nullptr, ClockTq6b50Family::CheckPinInterruptsStep},
};

// Init_GPIO, SystemClock_Config, then the Init_ functions of the enabled entries.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, Tq6b50Family::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockTq6b50},
    {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"},
    {"WakeupTimer"}, {"WatchTimer"}, {"WDT"},
};

// A record step pairs a save function with a load function, so this one order holds for writing
// and for reading the project file.
constexpr RecordStep kRecords[] = {kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kBlockRecords};

// INT_MAX puts no practical limit on the peripheral list, which ends at its nullptr. lastPort has
// to agree with the last "GPIO-" entry of that list.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B50x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockTq6b50Page, .lastPort = 'F', .portPage = {BuildPortPage, ChangePortPage, nullptr},
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kRecords,
};

// These texts are not derived from the nominal frequency: 40000000.0 in kFamily and "40MHz" here
// must be changed together. Members left out keep their defaults; TQ6B40x sets three more in its
// own view.
constexpr ClockTq6b50ViewStyle kClockView{.hircNote = "(40MHz)", .hircLabel = "HIRC (40MHz)"};

// AFSR2 lines only for a device of the family name "TQ6B50x" (not for TQ6B40x, which derives
// from this class).
const Tq6b50FamilyDesc kFamily{
    .clock = {.nominal = {.hirc = 40000000.0, .xmosc = 8000000.0, .xsosc = 32768.0, .wdtrc = 40000.0},
              .pinMessages = {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port",
                              "Clock : Select SXIN(PF2) port", "Clock : Select SXOUT(PF3) port"},
              .view = &kClockView},
    .gpio = {.altFuncLists = kAltFuncListsTq6b50,
             .secondAfsrFamily = "TQ6B50x",
             .interruptPorts = "BCE",
             .levelBothControl = "Reserved",
             .eintConfigFormat = "HAL_INT_EIntCfg(EINT%d, CONFx_P%c, %d);"},
};

// The external-interrupt pins by port: PB0-PB5, PB7-PB11, PC0-PC3 and PE0-PE3.
constexpr unsigned kInterruptPins[6] = {0x0000, 0x0FBF, 0x000F, 0x0000, 0x000F, 0x0000};

}  // namespace

CDev_TQ6B50x::CDev_TQ6B50x() : CDev_TQ6B50x(kFrame, kFamily) {}

// Both constructors end up here. A derived constructor's body runs after this one, so TQ6B40x
// replaces the name and calls ResetDefaults again.
CDev_TQ6B50x::CDev_TQ6B50x(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc) : Tq6b50Family(frame, desc)
{
    family = "TQ6B50x";
    // During construction virtual calls stop at this class, so an override in a derived family is
    // not reached from this reset.
    ResetDefaults();
}

CDev_TQ6B50x::~CDev_TQ6B50x() = default;

const FamilyDesc& CDev_TQ6B50x::FrameDescription() { return kFrame; }
const Tq6b50FamilyDesc& CDev_TQ6B50x::GroupDescription() { return kFamily; }

// Works by adding bits to caps and attr, never clearing them, so running it twice on a pin changes
// nothing more.
void CDev_TQ6B50x::InitPinCaps(int pin)
{
    pinStruct* p = Pin(pin);
    const int port = GetPinPort(pin);
    if (!p || port < 0)
        return;
    // Bits 0 to 5 are the six offers that all port pins have: push-pull, open drain, input, the
    // two pulls and debounce.
    p->caps |= 0x3F;
    // The port code holds the port letter in its high byte and the bit number in the low one:
    // 0x0107 gives letter 1 and bit 7, so PB7. Its mask 0x0FBF has 0x80 set, and the pin gets the
    // interrupt offer; PB6 tests 0x40, which is clear, and does not.
    const int letter = port >> 8, bit = port & 0xFF;
    // The two range tests come first because they guard the index into the six masks and the width
    // of the shift.
    if (letter < 6 && bit < 16 && (kInterruptPins[letter] & (1u << bit)))
        p->caps |= 0x40;
    p->attr |= 4;
}

bool CDev_TQ6B50x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    // The leading :: is needed, since the member of the same name hides the shared function. The
    // final true selects the form with the interrupt-vector item and must match the one in
    // OnGpioPropChanged.
    return ::BuildGpioGrid(*this, grid, port, true);
}

bool CDev_TQ6B50x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                     int choiceIndex)
{
    return ::OnGpioPropChanged(*this, group, item, value, choiceIndex, true);
}

bool CDev_TQ6B50x::RefreshAdcGrid(PropertyGrid* grid)
{
    // Without an ADC block the result is false and the grid is left alone; otherwise the shared
    // function gets the word and the value held at the same index, 2.
    const RegImage* adc = Block("ADC", 0);
    return adc && ::RefreshAdcGrid(grid, static_cast<int>(adc->word[2]), adc->value[2]);
}

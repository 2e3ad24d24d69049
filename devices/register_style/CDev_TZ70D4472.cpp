// CDev_TZ70D4472: the description of the family (peripheral list, blocks in project-file order,
// the orders of recomputation, checks and generation, the project records), its clock tree
// without a PLL (LSI, SubOSC, the main crystal and HSI, each for MCLK undivided or halved, ten
// peripheral clock items), SystemClock_Config in its HAL driver form, its pin capabilities, the
// alternate functions of its ports and the wording of its port interrupt handlers.
// Its checks run in the frame's check order, which is the order of TQ8B80x's check driver.
#include "register_style/CDev_TZ70D4472.h"

#include <climits>

#include "kinds/adc_tz/AdcTz.h"
#include "kinds/frt_tz/FrtTz.h"
#include "kinds/i2c_tz/I2cTz.h"
#include "kinds/mpwm_tz/MpwmTz.h"
#include "kinds/option_tz/OptionTz.h"
#include "kinds/spi_tz/SpiTz.h"
#include "kinds/timer_tz/TimerTz.h"
#include "kinds/uart_tz/UartTz.h"
#include "kinds/wdt_tz/WdtTz.h"
#include "register_style/TzSystemClock.h"

// Each entry is a peripheral name followed by its signal names, and the null pointer ends the
// list. The first words reappear elsewhere and must stay in step: the pin tests name "GPIO-C" and
// "GPIO-D", and the name patterns in kBlocks expand to these entries, so "TIMER%d" with a count of
// 4 gives TIMER0 to TIMER3. The signal names are spelled as in the port tables below.
const char* const CDev_TZ70D4472::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO STBO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "ADC AN#",
    "FreeRunTimer",
    "I2C SDA SCL",
    "MPWM MPWMUH MPWMUL MPWMVH MPWMVL MPWMWH MPWMWL PRTIN OVIN",
    "SPI SS SCK MISO MOSI",
    "TIMER0 T0IO",
    "TIMER1 T1IO",
    "TIMER2 T2IO",
    "TIMER3 T3IO",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "WDT WDTO",
    "OPTION",
    nullptr,
};

namespace {

// ---- Clock tree ----------------------------------------------------------------------------------

// Each oscillator is on for any non-zero value of its field.
constexpr TzOscField kOscillators[] = {
    {TzSource::Ring, 0, 400000.0, false},
    {TzSource::Sub, 2, 32768.0, false},
    {TzSource::Main, 4, 0.0, false},
    {TzSource::Internal, 6, 40000000.0, false},
};

// The CLKSRC_ text is the argument for generated code, and the third value ties the row to the
// clock tree. There is no PLL row because this family has none.
constexpr TzSourceDesc kSources[] = {
    {"LSI", "CLKSRC_LSI", TzSource::Ring},
    {"MCLK", "CLKSRC_MCLK", TzSource::Mclk},
    {"HSI", "CLKSRC_HSI", TzSource::Internal},
    {"MainOSC", "CLKSRC_EOSC", TzSource::Main},
    {"SubOSC", "CLKSRC_SOSC", TzSource::Sub},
};

// Bits 1-2 of the choice pick the oscillator, bit 0 halves it.
constexpr TzMclkChoice kMclk[] = {
    {"LSI", TzSource::Ring, 1.0, {"SC_INRINGOSC", "SC_INRINGOSC"}},
    {"LSI / 2", TzSource::Ring, 0.5, {"SC_INRINGOSC", "SC_INRINGOSC"}},
    {"SubOSC", TzSource::Sub, 1.0, {"SC_EXSOSC", "SC_EXSOSC"}},
    {"SubOSC / 2", TzSource::Sub, 0.5, {"SC_EXSOSC", "SC_EXSOSC"}},
    {"XIN", TzSource::Main, 1.0, {"SC_EXOSC", "SC_EXOSC"}},
    {"XIN / 2", TzSource::Main, 0.5, {"SC_EXOSC", "SC_EXOSC"}},
    {"HSI", TzSource::Internal, 1.0, {"SC_HSIOSC", "SC_HSIOSC"}},
    {"HSI / 2", TzSource::Internal, 0.5, {"SC_HSIOSC", "SC_HSIOSC"}},
};

// Page order, which is also the order of the clock lines; "Stop" for a divisor of 0.
constexpr TzClockItemDesc kItems[] = {
    {kSysTickClock, "systick clock source (MCCR1)", '0', 0, 0, "1, SYSTICK_TYPE"},
    {kMpwm0Clock, "MPWM clock (MCCR2)", '2', 0, 0, "2, PWM0_TYPE"},
    {kTimerClock, "Timer clock (MCCR3)", '3', 1, 0, "3, TEXT_TYPE"},
    {kWdtClock, "WDT clock (MCCR3)", '5', 1, 0, "3, WDT_TYPE"},
    {kPortAClock, "PortA clock (MCCR4)", '~', 1, 0, "4, PAD_TYPE"},
    {kPortBClock, "PortB clock (MCCR4)", '!', 1, 0, "4, PBD_TYPE"},
    {kPortCClock, "PortC clock (MCCR5)", '@', 1, 0, "5, PCD_TYPE"},
    {kPortDClock, "PortD clock (MCCR5)", '#', 1, 0, "5, PDD_TYPE"},
    {kAdcClock, "ADC clock (MCCR7)", '1', 1, 0, "7, ADCC_TYPE"},
    {kUartClock, "UART clock (MCCR7)", '4', 1, 0, "7, UARTC_TYPE"},
};

// Holds the same ten clocks as kItems, each once. Here the two orders agree, but they are separate
// tables, so a new clock item needs an entry in both.
constexpr TzClock kMccrOrder[] = {
    kSysTickClock, kMpwm0Clock, kTimerClock, kWdtClock, kPortAClock,
    kPortBClock,   kPortCClock, kPortDClock, kAdcClock, kUartClock,
};

// The numbers on the switch rows are the oscillator positions from kOscillators: 0 for LSI, 2 for
// SubOSC, 4 for MainOSC and 6 for HSI. A row with another number would switch a different
// oscillator than its label says.
constexpr TzPageGroup kPage[] = {
    {"Internal OSC", {{"LSI (400KHz)", TzPageKind::OscSwitch, 0}, {"HSI (40MHz)", TzPageKind::OscSwitch, 6}}},
    {"External OSC",
     {{"MainOSC", TzPageKind::OscSwitch, 4},
      {"XIN (MHz)", TzPageKind::Xin, 0, "Specifies external clock frequency : 4 ~ 16MHz"},
      {"SubOSC", TzPageKind::OscSwitch, 2}}},
    {"MCLK OSC",
     {{"MCLK input", TzPageKind::MclkInput, 0, "One of clock list"},
      {"MCLK (MHz)", TzPageKind::MclkMhz, 0, "Selected MOSC clock frequency"}}},
};

// The leading number is again the position of an oscillator in kOscillators: 4 ties XIN and XOUT
// to the main crystal, 2 ties SXIN and SXOUT to SubOSC. The pins named in the messages match
// kPortC bits 12 and 13 and kPortD bits 3 and 2, where these functions have mode code 3, so moving
// a function means changing both places.
constexpr TzPinTest kPinTests[] = {
    {4, "XIN", "Clock : Select XIN(PC12) port", "Clock : Set XIN(PC12) as Analog port", "GPIO-C"},
    {4, "XOUT", "Clock : Select XOUT(PC13) port", "Clock : Set XOUT(PC13) as Analog port", "GPIO-C"},
    {2, "SXIN", "Clock : Select SXIN(PD3) port", "Clock : Set SXIN(PD3) as Analog port", "GPIO-D"},
    {2, "SXOUT", "Clock : Select SXOUT(PD2) port", "Clock : Set SXOUT(PD2) as Analog port", "GPIO-D"},
};

// ---- SystemClock_Config -------------------------------------------------------------------------

constexpr const char* kAccessNotes[] = {
    "\t\t//flash access time must slower than 20MHz",
    "\t\t//if MCLK is 40MHz",
    "\t\t//\t40MHz/1 = 40MHz (Can not use zero wait)",
    "\t\t//\t40MHz/2 = 20MHz (1 wait is enough)",
};

// Text for the generated source, which is why the comment signs are inside the strings. The other
// two families carry a similar warning in their PLL notes; without a PLL it has to stand here.
constexpr const char* kPreamble[] = {
    "// Do not call SCU_ClockInit();",
    "// Because of, it using HSI(40MHz) only",
};

// The %s completes a driver constant with the state of the oscillator, as in INRINGOSC_STOP. The
// last string is a follow-up line: the two crystals are monitored after being configured, while
// the internal oscillators have nullptr and no such line.
constexpr TzOscLine kOscLines[] = {
    {TzSource::Ring, "HAL_SCU_LSI_ClockConfig(INRINGOSC_%s);", nullptr},
    {TzSource::Sub, "HAL_SCU_LSE_ClockConfig(EXSOSC_%s);", "HAL_SCU_LSE_ClockMonitoring();"},
    {TzSource::Main, "HAL_SCU_HSE_ClockConfig(EXOSC_%s);", "HAL_SCU_HSE_ClockMonitoring();"},
    {TzSource::Internal, "HAL_SCU_HSI_ClockConfig(HSIOSC_%s);", nullptr},
};

// The mode-entry pair is the access-time pair of this family's flash image.
constexpr TzSystemClockStyle kSystemClock{
    .modeEntry = {0x71, 0x17},
    .writeKey = 0x4B2D,
    .accessFirst = "FM->CFG = (0x%04X<<16) | (2<<8);\t// flash access cycles",
    .accessSecond = "FM->CFG = (0x%04X<<16) | (2<<8);\t// Change here what you want.flash access cycles",
    .accessNotes = kAccessNotes,
    .preamble = kPreamble,
    .oscillators = kOscLines,
    .onlyRunningOscillators = true,
    .pllNotes = {},
    .pllChange = nullptr,
    .pllInputCodes = {nullptr, nullptr},
    .pllConfig = nullptr,
    .mclkChange = "HAL_SCU_SystemClockChange(%s);",
    .ringStopLine = "SCU_SetIROSC(INRINGOSC_STOP);",
    .itemLine = "HAL_SCU_MiscClockConfig(%s, %s, %d);",
};

// The PLL position of -1, the empty multiplier list and the null input names describe a tree
// without a PLL. No row of kSources or kMclk refers to the PLL or its input, and the two inputs
// given here merely fill the field. Mind the units: xinMaxMhz is in MHz but resetXinHz is in Hz,
// so the crystal starts at 4 MHz, the low end of the range in the page's help text, with 16 MHz as
// the maximum.
constexpr TzClockDesc kClock{
    .oscillators = kOscillators,
    .pll = {-1, 0.0, {}, {TzSource::Ring, TzSource::Main}, nullptr},
    .sources = kSources,
    .mclk = kMclk,
    .items = kItems,
    .mccrOrder = kMccrOrder,
    .page = kPage,
    .xinMaxMhz = 16.0,
    .resetXinHz = 4000000.0,
    .resetPllHz = 0.0,
    .pinTests = kPinTests,
    .zeroClockName = "System clock",
    .systemClock = &kSystemClock,
};

// ---- Ports ----------------------------------------------------------------------------------------

// Bit, mode code, function; a bit's codes in the order of its cell.
constexpr AltFuncEntry kPortA[] = {
    {0, 1, "T2IO"}, {0, 3, "AN0"},
    {1, 1, "T3IO"}, {1, 3, "AN1"},
    {2, 1, "SS"}, {2, 2, "WDTO"}, {2, 3, "AN2"},
    {3, 1, "SCK"}, {3, 2, "STBO"}, {3, 3, "AN3"},
    {4, 3, "AN4"},
    {5, 3, "AN5"},
    {6, 1, "T0IO"}, {6, 3, "AN6"},
    {7, 1, "T1IO"}, {7, 3, "AN7"},
    {8, 1, "T2IO"}, {8, 2, "T0IO"}, {8, 3, "AN8"},
    {9, 1, "T3IO"}, {9, 2, "T1IO"}, {9, 3, "AN9"},
    {10, 3, "AN10"},
    {11, 3, "AN11"},
    {12, 1, "T0IO"},
    {13, 1, "T1IO"},
    {14, 1, "T2IO"},
    {15, 1, "T3IO"},
    {-1, 0, nullptr},
};
// A pin has one mode at a time, so SPI on PB0 to PB3 (mode 2) excludes the MPWM U and V outputs
// (mode 1), which have no other pins. SPI can move to other ports instead. The row with bit -1
// ends the table, so new rows go above it.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "MPWMUH"}, {0, 2, "SS"},
    {1, 1, "MPWMUL"}, {1, 2, "SCK"},
    {2, 1, "MPWMVH"}, {2, 2, "MOSI"},
    {3, 1, "MPWMVL"}, {3, 2, "MISO"},
    {4, 1, "MPWMWH"},
    {5, 1, "MPWMWL"},
    {6, 1, "PRTIN"},
    {7, 1, "OVIN"},
    {-1, 0, nullptr},
};
// Bits 2 and 3 have no rows, so these pins offer no alternate function. Using the main crystal
// takes PC12 and PC13 away from T3IO and T2IO, which are also found on port A.
constexpr AltFuncEntry kPortC[] = {
    {0, 1, "SWCLK"}, {0, 2, "RXD1"},
    {1, 1, "SWDIO"}, {1, 2, "TXD1"},
    {4, 2, "T0IO"},
    {5, 1, "RXD1"}, {5, 2, "T1IO"},
    {6, 1, "TXD1"}, {6, 2, "T2IO"},
    {7, 1, "SCL"}, {7, 2, "T3IO"},
    {8, 1, "SDA"}, {8, 3, "VMRG"},
    {9, 1, "CLKO"},
    {10, 1, "nRESET"},
    {11, 1, "Boot"}, {11, 2, "T0IO"},
    {12, 1, "T3IO"}, {12, 3, "XIN"},
    {13, 1, "T2IO"}, {13, 3, "XOUT"},
    {14, 1, "RXD0"},
    {15, 1, "TXD0"},
    {-1, 0, nullptr},
};
// Only four bits have functions on this port. PD2 and PD3 serve SPI data, I2C or the SubOSC
// crystal, one at a time; with SubOSC in use, I2C is still available on PC7 and PC8, and MOSI and
// MISO on PB2 and PB3.
constexpr AltFuncEntry kPortD[] = {
    {0, 1, "SS"},
    {1, 1, "SCK"},
    {2, 1, "MOSI"}, {2, 2, "SCL"}, {2, 3, "SXOUT"},
    {3, 1, "MISO"}, {3, 2, "SDA"}, {3, 3, "SXIN"},
    {-1, 0, nullptr},
};

// The tables stand in port order A to D, matching the port numbers used in InitPinCaps, where C is
// 2. One clear text serves the four ports, so the part that varies is left to the $c placeholder.
// That text uses a variable called status, which the handler must have set before it.
constexpr TzGpioDesc kGpio{
    .altFunctions = {kPortA, kPortB, kPortC, kPortD},
    .statusCall = "HAL_GPIO_GetInterruptStatus",
    .clearLines = "\t\t\n\t\tHAL_GPIO_EXTI_ClearPin(PC$c, status);\n",
};

// ---- Description ----------------------------------------------------------------------------------

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'a', &kAdcTz70d4472, {Clock::Selector, kAdcClock}},
    {"FRT", 1, "FreeRunTimer", 'f', &kFrtTz},
    {"I2C", 1, "I2C", 'i', &kI2cTz70d4472},
    {"MPWM", 1, "MPWM", 'm', &kMpwmTz70d4472, {Clock::Selector, kMpwm0Clock}},
    {"SPI", 1, "SPI", 's', &kSpiTz70d4472, {Clock::Mclk}},
    {"TIMER", 4, "TIMER%d", 't', &kTimerTz70d4472, {Clock::Selector, kTimerClock}},
    {"UART", 2, "UART%d", 'u', &kUartTz70d4472, {Clock::Selector, kUartClock}},
    {"WDT", 1, "WDT", 'w', &kWdtTz70d4472, {Clock::Selector, kWdtClock}},
    {"OPTION", 1, "OPTION", '+', &kOptionTz70d4472},
};

// The clock first; every block's step runs whether its entry is enabled or not.
constexpr FamilyStep kRecompute[] = {
    {nullptr, TzFamily::ClockStep}, {"FRT"}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
    {nullptr, TzFamily::OptionDefinesStep},
};

// An entry with a name refers to the block of that name in kBlocks and covers its instances, so
// "TIMER" stands for four timers. An entry with a null name calls a step of the family itself. ADC
// and I2C appear here although they have no step in kRecompute.
constexpr FamilyStep kChecks[] = {
    {nullptr, TzFamily::CheckClockStep}, {"ADC"}, {"FRT"}, {"I2C"}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
};

// OPTION writes no code: its defines reach the project through the define list.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, TzFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, TzFamily::SystemClockStep},
    {"WDT"}, {"FRT"}, {"ADC"}, {"TIMER"}, {"MPWM"}, {"UART"}, {"SPI"}, {"I2C"},
};

// This family spells out its whole frame, unlike the TZ73 ones, which share Tz73Frame: it has an
// FRT block and its own step orders. INT_MAX puts no practical limit on the definitions. lastPort
// has to agree with the four port tables in kGpio.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TZ70D4472::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kTzClockPage, .lastPort = 'D', .portPage = kTzPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTzRecords,
};

}  // namespace

// The three descriptions are constexpr objects at namespace scope, so they exist before any device
// is constructed and outlive it.
CDev_TZ70D4472::CDev_TZ70D4472() : TzFamily(kFrame, kClock, kGpio)
{
    // Called from the body and not left to the base constructor: only now do virtual calls reach
    // this class's overrides, such as InitPinCaps. During the base constructor they would still
    // resolve to the base version.
    ResetDefaults();
}

// Adds the abilities and the starting state of one pin. Bits are only ORed in, never cleared, so a
// repeated call changes nothing further, but bits set earlier stay.
void CDev_TZ70D4472::InitPinCaps(int pin)
{
    pinStruct* p = Pin(pin);
    // The port number is in the bits from 8 up and the pin's bit number is below them, so PC10 is
    // 2 * 256 + 10 = 522.
    const int port = GetPinPort(pin);
    // A pin without a record or without a port number, which is negative here, is left untouched.
    if (!p || port < 0)
        return;
    // This local constant hides the alternate-function table of the same name inside the function.
    constexpr int kPortC = 2 << 8;
    // Six bits, for the four modes, the pull-up and the debounce.
    p->caps |= 0x3F;
    // In kPortC these four pins carry SWCLK, SWDIO, nRESET and Boot in mode 1.
    const bool pulledInput = port == kPortC + 0 || port == kPortC + 1 || port == kPortC + 10 || port == kPortC + 11;
    // 0x14 sets two bits, which together mean input with pull-up; 0x08 is the single bit for
    // analog. A port pin gets one or the other from this call.
    p->attr |= pulledInput ? 0x14 : 0x08;
}

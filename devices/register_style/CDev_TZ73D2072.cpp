// CDev_TZ73D2072: the description of the family (peripheral list, blocks in project-file order,
// the orders of recomputation, checks and generation, the project records) and its clock tree:
// RINGOSC and the main crystal, the PLL up to 48 MHz, nine peripheral clock items, and
// SystemClock_Config in the HAL driver form; the alternate functions of its ports and the wording
// of its port interrupt handlers.
#include "register_style/CDev_TZ73D2072.h"

#include "kinds/adc_tz/AdcTz.h"
#include "kinds/i2c_tz/I2cTz.h"
#include "kinds/mpwm_tz/MpwmTz.h"
#include "kinds/option_tz/OptionTz.h"
#include "kinds/spi_tz/SpiTz.h"
#include "kinds/timer_tz/TimerTz.h"
#include "kinds/uart_tz/UartTz.h"
#include "kinds/wdt_tz/WdtTz.h"
#include "register_style/TzSystemClock.h"

// Each entry is a peripheral name followed by its signals, closed by a null pointer. The two
// converters share AN0 to AN4; ADC0 adds AN8 to AN10 and ADC1 adds AN5 to AN7. The timer numbers
// jump from 3 to 9 by way of 8, which is why the TIMER block below takes its names from a table
// and not from a pattern. SPI is one unit with four select signals.
const char* const CDev_TZ73D2072::PeriDefinitions[] = {
    "Clock XIN XOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "ADC0 AN0 AN1 AN2 AN3 AN4 AN8 AN9 AN10",
    "ADC1 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7",
    "I2C SDA0 SCL0",
    "MPWM MP0UH MP0UL MP0VH MP0VL MP0WH MP0WL PRTIN0 OVIN0",
    "SPI SS0 SS1 SS2 SS3 SCK0 MISO0 MOSI0",
    "TIMER0 T0IO",
    "TIMER1 T1IO",
    "TIMER2 T2IO",
    "TIMER3 T3IO",
    "TIMER8 T8IO",
    "TIMER9 T9IO",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// ---- Clock tree ----------------------------------------------------------------------------------

constexpr TzOscField kOscillators[] = {
    {TzSource::Ring, 0, 1000000.0, true},
    {TzSource::Main, 2, 0.0, true},
};

// The steps are uneven (20, 24, 26, 34), so a multiplier must be looked up by its index and cannot
// be calculated from it.
constexpr int kPllMultipliers[] = {4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 26, 34};
// The order is shared with the input pair in kClock.pll, with pllInputCodes and with the two code
// columns of kMclk: RINGOSC first, MainOSC second. Changing it in one place alone would generate
// code for the wrong input. The null pointer ends the list.
constexpr const char* kPllInputs[] = {"RINGOSC", "MainOSC", nullptr};

// The PLL is not offered as a direct source, so a peripheral clock gets the PLL frequency only
// through MCLK, when MCLK itself runs from the PLL.
constexpr TzSourceDesc kSources[] = {
    {"RingOSC", "CLKSRC_RING_OSC_1M", TzSource::Ring},
    {"MCLK", "CLKSRC_MCLK", TzSource::Mclk},
    {"MainOSC", "CLKSRC_EOSC", TzSource::Main},
};

// The two codes are for the two PLL inputs, in the order of kPllInputs. With MainOSC as the input,
// "PLL input" gives SC_EXOSC and "PLL output" gives SC_EXOSCPLL. The first choice does not depend
// on the PLL input, so its codes are equal.
constexpr TzMclkChoice kMclk[] = {
    {"RINGOSC", TzSource::Ring, 1.0, {"SC_INRINGOSC", "SC_INRINGOSC"}},
    {"PLL input", TzSource::PllInput, 1.0, {"SC_INRINGOSC", "SC_EXOSC"}},
    {"PLL output", TzSource::Pll, 1.0, {"SC_INRINGOSCPLL", "SC_EXOSCPLL"}},
};

// Page order; every group shows "Stop" for a divisor of 0.
constexpr TzClockItemDesc kItems[] = {
    {kSysTickClock, "systic clock source (MCCR1)", '0', 0, 0, "1, SYSTICK_TYPE"},
    {kMpwm0Clock, "MPWM clock (MCCR2)", '2', 0, 0, "2, PWM0_TYPE"},
    {kWdtClock, "WDT clock (MCCR3)", '4', 1, 0, "3, WDT_TYPE"},
    {kTimerClock, "Timer clock (MCCR3)", '3', 1, 0, "3, TEXT_TYPE"},
    {kPortAClock, "PortA clock (MCCR4)", '~', 1, 0, "4, PAD_TYPE"},
    {kPortBClock, "PortB clock (MCCR4)", '!', 1, 0, "4, PBD_TYPE"},
    {kPortCClock, "PortC clock (MCCR5)", '@', 1, 0, "5, PCD_TYPE"},
    {kPortDClock, "PortD clock (MCCR5)", '#', 1, 0, "5, PDD_TYPE"},
    {kAdcClock, "ADC clock (MCCR6)", '1', 1, 0, "6, ADCC_TYPE"},
};

// Holds the nine clocks of kItems, but with the timer before the watchdog, the reverse of the
// page. The two share MCCR3, so the register numbers alone do not show the difference; keep both
// orders when adding an item.
constexpr TzClock kMccrOrder[] = {
    kSysTickClock, kMpwm0Clock, kTimerClock, kWdtClock, kPortAClock, kPortBClock, kPortCClock, kPortDClock, kAdcClock,
};

// Shared by the two oscillator rows. The choice with a half goes with the final true of both
// kOscillators entries: an 8 MHz crystal at x1/2 counts as 4 MHz.
constexpr const char* kOscHelp = "One of: Not use, x1, x1/2";

// The numbers on the oscillator and PLL switch rows are field positions: 0 and 2 as in
// kOscillators, and 4 as in kClock.pll. The PLL row is a plain switch, since it has no halved
// setting.
constexpr TzPageGroup kPage[] = {
    {"Internal OSC", {{"RINGOSC 1MHz", TzPageKind::OscChoice, 0, kOscHelp}}},
    {"External OSC",
     {{"MainOSC", TzPageKind::OscChoice, 2, kOscHelp},
      {"XIN (MHz)", TzPageKind::Xin, 0, "Specifies external clock frequency : 4 ~ 8MHz"}}},
    {"PLL OSC",
     {{"PLL", TzPageKind::OscSwitch, 4},
      {"PLL input", TzPageKind::PllInput, 0, "One of: RINGOSC, MOSC list"},
      {"PLL (MHz)", TzPageKind::PllMhz, 0, "Specifies PLL clock frequency"}}},
    {"MCLK OSC",
     {{"MCLK input", TzPageKind::MclkInput, 0, "One of: RINGOSC, PLL list"},
      {"MCLK (MHz)", TzPageKind::MclkMhz, 0, "Selected MOSC clock frequency"}}},
};

// The 2 is the main crystal's position in this family's kOscillators; the other two families have
// it at 4, so these rows cannot be copied between them unchanged. The messages name PC12 and PC13,
// where kPortC has XIN and XOUT under mode code 3.
constexpr TzPinTest kPinTests[] = {
    {2, "XIN", "Clock : Select XIN(PC12) port", "Clock : Set Xin(PC12) as Analog port", "GPIO-C"},
    {2, "XOUT", "Clock : Select XOUT(PC13) port", "Clock : Set XOUT(PC13) as Analog port", "GPIO-C"},
};

// ---- SystemClock_Config -------------------------------------------------------------------------

constexpr const char* kAccessNotes[] = {
    "\t\t//flash access time must slower than 20MHz",
    "\t\t//if MCLK is 75MHz",
    "\t\t//\t75MHz/1 = 75MHz (Can not use zero wait)",
    "\t\t//\t75MHz/2 = 37.5MHz (Can not use 1 wait)",
    "\t\t//\t75MHz/3 = 25MHz (Can not use 2 wait)",
    "\t\t//\t75MHz/4 = 18.75MHz (3 wait is enough)",
    "\t\t//\t75MHz/5 = 15MHz (4 wait is enough)",
    "\t\t//\t75MHz/6 = 12MHz (5 wait is more than enough)",
};

// Comment lines for the generated source, kept with the PLL part because the warning concerns the
// fixed PLL output of the driver's own function.
constexpr const char* kPllNotes[] = {
    "// PLL : Do not call SCU_ClockInit(void)",
    "// Because of, it makes only 48MHz PLL output from 8MHz XIN",
};

// The %s completes the state constant of the oscillator. Only the crystal has a follow-up line,
// which starts its monitoring.
constexpr TzOscLine kOscLines[] = {
    {TzSource::Ring, "HAL_SCU_LSI_ClockConfig(INRINGOSC_%s);", nullptr},
    {TzSource::Main, "HAL_SCU_HSE_ClockConfig(EXOSC_%s);", "HAL_SCU_HSE_ClockMonitoring();"},
};

// The strings with % conversions are formats, so their number, type and order must fit the values
// supplied. The key goes into both access lines, the first becoming FM->CR = (0xC35A<<16) |
// (3<<8). Its 3 waits are the first case in the notes that falls below 20 MHz, 75 / 4 = 18.75.
// pllConfig takes the input divider, M and N, in that order. In itemLine the first %s receives
// text such as "3, WDT_TYPE", which already holds two arguments, so the call ends up with four.
constexpr TzSystemClockStyle kSystemClock{
    .modeEntry = {0x5A, 0xA5},
    .writeKey = 0xC35A,
    .accessFirst = "FM->CR = (0x%04X<<16) | (3<<8);\t// set flash 3 wait",
    .accessSecond = "FM->CR = (0x%04X<<16) | (5<<8);\t// set flash 5 wait",
    .accessNotes = kAccessNotes,
    .preamble = {},
    .oscillators = kOscLines,
    .onlyRunningOscillators = false,
    .pllNotes = kPllNotes,
    .pllChange = "HAL_SCU_SystemClockChange(%s);",
    .pllInputCodes = {"SC_INRINGOSC", "SC_EXOSC"},
    .pllConfig = "HAL_SCU_PLL_ClockConfig(ENABLE, PLLCON_BYPASS_PLL, PLLCON_FIN_DIV_%d, PLLCON_M_%d, PLLCON_N_%d);",
    .mclkChange = "HAL_SCU_SystemClockChange(%s);",
    .ringStopLine = nullptr,
    .itemLine = "HAL_SCU_MiscClockConfig(%s, %s, %d);",
};

// The PLL entry gives its switch position, its upper limit in Hz, the multipliers and the two
// inputs with their names. xinMaxMhz is in MHz and resetXinHz in Hz; both stand for 8 MHz here, so
// the crystal starts at its maximum.
constexpr TzClockDesc kClock{
    .oscillators = kOscillators,
    .pll = {4, 48000000.0, kPllMultipliers, {TzSource::Ring, TzSource::Main}, kPllInputs},
    .sources = kSources,
    .mclk = kMclk,
    .items = kItems,
    .mccrOrder = kMccrOrder,
    .page = kPage,
    .xinMaxMhz = 8.0,
    .resetXinHz = 8000000.0,
    .resetPllHz = 72000000.0,
    .pinTests = kPinTests,
    .zeroClockName = "PLL clock output",
    .systemClock = &kSystemClock,
};

// ---- Ports ----------------------------------------------------------------------------------------

// Bit, mode code, function; a bit's codes in the order of its cell.
constexpr AltFuncEntry kPortA[] = {
    {0, 3, "AN0"},
    {1, 3, "AN1"},
    {2, 2, "WDTO"}, {2, 3, "AN2"},
    {3, 2, "STBO"}, {3, 3, "AN3"},
    {4, 1, "SS1"}, {4, 3, "AN4"},
    {5, 1, "SS2"}, {5, 3, "AN5"},
    {6, 1, "T0IO"}, {6, 2, "T2IO"}, {6, 3, "AN6"},
    {7, 1, "T1IO"}, {7, 2, "T3IO"}, {7, 3, "AN7"},
    {8, 1, "T2IO"}, {8, 2, "T0IO"}, {8, 3, "AN8"},
    {9, 1, "T3IO"}, {9, 2, "T1IO"}, {9, 3, "AN9"},
    {10, 1, "SS3"}, {10, 3, "AN10"},
    {12, 1, "T0IO"},
    {13, 1, "T1IO"},
    {14, 1, "T2IO"},
    {15, 1, "T3IO"},
    {-1, 0, nullptr},
};
// The six MPWM outputs have no other pins, so none of them can be moved to another port. PB6 and
// PB7 can serve T0IO and T1IO instead of the protection inputs. The row with bit -1 must stay
// last.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "MP0UH"},
    {1, 1, "MP0UL"},
    {2, 1, "MP0VH"},
    {3, 1, "MP0VL"},
    {4, 1, "MP0WH"},
    {5, 1, "MP0WL"},
    {6, 1, "PRTIN0"}, {6, 2, "T0IO"},
    {7, 1, "OVIN0"}, {7, 2, "T1IO"},
    {-1, 0, nullptr},
};
// Some bits have two names under one mode code, such as TCK and SWCLK on bit 0. A name leads to
// one mode of the pin, but a bit and mode together do not lead to a single name.
constexpr AltFuncEntry kPortC[] = {
    {0, 1, "TCK"}, {0, 1, "SWCLK"}, {0, 2, "RXD1"},
    {1, 1, "TMS"}, {1, 1, "SWDIO"}, {1, 2, "TXD1"},
    {2, 1, "TDO"}, {2, 1, "SWO"}, {2, 2, "T8IO"},
    {3, 1, "TDI"}, {3, 2, "T9IO"},
    {4, 1, "nTRST"}, {4, 2, "T0IO"},
    {5, 1, "RXD1"}, {5, 2, "T1IO"},
    {6, 1, "TXD1"}, {6, 2, "T2IO"},
    {7, 1, "SCL0"}, {7, 2, "T3IO"},
    {8, 1, "SDA0"},
    {9, 1, "CLKO"},
    {10, 1, "nRESET"}, {10, 2, "T8IO"},
    {11, 2, "T9IO"},
    {12, 3, "XIN"},
    {13, 3, "XOUT"},
    {14, 1, "RXD0"}, {14, 2, "MOSI0"},
    {15, 1, "TXD0"}, {15, 2, "MISO0"},
    {-1, 0, nullptr},
};
// SPI and I2C meet on PD2 and PD3. I2C can move to PC7 and PC8, or the SPI data lines to PC14 and
// PC15, which then costs UART0 its only pins. SS0 and SCK0 exist only on this port.
constexpr AltFuncEntry kPortD[] = {
    {0, 1, "SS0"}, {0, 2, "T8IO"},
    {1, 1, "SCK0"}, {1, 2, "T9IO"},
    {2, 1, "MOSI0"}, {2, 2, "SCL0"},
    {3, 1, "MISO0"}, {3, 2, "SDA0"},
    {-1, 0, nullptr},
};

// The table order is port A to D. The clear text is common to the four ports through $c and relies
// on a variable named status in the handler.
constexpr TzGpioDesc kGpio{
    .altFunctions = {kPortA, kPortB, kPortC, kPortD},
    .statusCall = "HAL_GPIO_EXTI_GetStatus",
    .clearLines = "\t\t\n\t\tHAL_GPIO_EXTI_ClearPin(PC$c, status);\n",
};

// ---- Description ----------------------------------------------------------------------------------

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 2, "ADC%d", 'a', &kAdcTz73d2072, {Clock::Selector, kAdcClock}},
    {"I2C", 1, "I2C", 'i', &kI2cTz73d2072},
    {"MPWM", 1, "MPWM", 'm', &kMpwmTz73d2072, {Clock::Selector, kMpwm0Clock}},
    {"SPI", 1, "SPI", 's', &kSpiTz73d2072, {Clock::Mclk}},
    {"TIMER", 6, nullptr, 't', &kTimerTz73d2072, {Clock::Selector, kTimerClock}, kTz73TimerNames},
    {"UART", 2, "UART%d", 'u', &kUartTz73d2072, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'w', &kWdtTz73d2072, {Clock::Selector, kWdtClock}},
    {"OPTION", 1, "OPTION", '+', &kOptionTz},
};

// Evaluated at compile time, so Tz73Frame must remain constexpr. The list and the blocks are the
// two parts that each TZ73 family supplies; whatever else the frame holds comes from that
// function, and a change there affects both families.
constexpr FamilyDesc kFrame = Tz73Frame(CDev_TZ73D2072::PeriDefinitions, kBlocks);

}  // namespace

// The descriptions are constexpr objects at namespace scope, so they are ready before a device is
// constructed and outlive it.
CDev_TZ73D2072::CDev_TZ73D2072() : TzFamily(kFrame, kClock, kGpio)
{
    // Runs once the TzFamily part, with its descriptions, has been constructed.
    ResetDefaults();
}

// CDev_TZ73D6136: the description of the family (peripheral list, blocks in project-file order,
// the orders of recomputation, checks and generation, the project records) and its clock tree:
// ROSC, IOSC and the main crystal, the PLL up to 80 MHz, twelve peripheral clock items, and
// SystemClock_Config in the SCU driver form; the alternate functions of its ports and the wording
// of its port interrupt handlers.
#include "register_style/CDev_TZ73D6136.h"

#include "kinds/adc_tz/AdcTz.h"
#include "kinds/i2c_tz/I2cTz.h"
#include "kinds/mpwm_tz/MpwmTz.h"
#include "kinds/option_tz/OptionTz.h"
#include "kinds/spi_tz/SpiTz.h"
#include "kinds/timer_tz/TimerTz.h"
#include "kinds/uart_tz/UartTz.h"
#include "kinds/wdt_tz/WdtTz.h"
#include "register_style/TzSystemClock.h"

// Each entry is a peripheral name followed by its signals, with a null pointer at the end. The
// three converters share AN0 to AN6 and have three inputs each of their own: AN7 to AN9, AN10 to
// AN12 and AN13 to AN15. Timers have separate signals ending in C and O where the other two
// families have one IO signal. The names must fit kBlocks, so "UART%d" with a count of 4 needs
// UART0 to UART3 here.
const char* const CDev_TZ73D6136::PeriDefinitions[] = {
    "Clock XIN XOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "ADC0 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9",
    "ADC1 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN10 AN11 AN12",
    "ADC2 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN13 AN14 AN15",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "MPWM0 MP0UH MP0UL MP0VH MP0VL MP0WH MP0WL PRTIN0 OVIN0",
    "MPWM1 MP1UH MP1UL MP1VH MP1VL MP1WH MP1WL PRTIN1 OVIN1",
    "SPI0 SS0 SCK0 MISO0 MOSI0",
    "SPI1 SS1 SCK1 MISO1 MOSI1",
    "TIMER0 T0C T0O",
    "TIMER1 T1C T1O",
    "TIMER2 T2C T2O",
    "TIMER3 T3C T3O",
    "TIMER8 T8C T8O",
    "TIMER9 T9C T9O",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "UART2 TXD2 RXD2",
    "UART3 TXD3 RXD3",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// ---- Clock tree ----------------------------------------------------------------------------------

constexpr TzOscField kOscillators[] = {
    {TzSource::Ring, 0, 1000000.0, true},
    {TzSource::Internal, 2, 20000000.0, true},
    {TzSource::Main, 4, 0.0, true},
};

// The values are uneven, with a jump from 40 to 64 at the end, so an index has to go through this
// table to become a multiplier.
constexpr int kPllMultipliers[] = {6, 8, 10, 12, 16, 18, 20, 26, 32, 36, 40, 64};
// The PLL runs from IOSC or the crystal, not from ROSC. This order also governs the input pair in
// kClock.pll, pllInputCodes and the code columns of kMclk; the four must change together. The null
// pointer ends the list.
constexpr const char* kPllInputs[] = {"IOSC", "MainOSC", nullptr};

// The PLL is a source of its own here, so a peripheral clock can use it while MCLK runs from
// something else. In TZ73D2072 that is only possible through MCLK.
constexpr TzSourceDesc kSources[] = {
    {"ROSC", "CLKSRC_RING_OSC_1M", TzSource::Ring},
    {"IOSC", "CLKSRC_INT_OSC_20M", TzSource::Internal},
    {"MainOSC", "CLKSRC_EOSC", TzSource::Main},
    {"PLL", "CLKSRC_PLL", TzSource::Pll},
    {"MCLK", "CLKSRC_MCLK", TzSource::Mclk},
};

// The first code is for IOSC as the PLL input, the second for MainOSC. "PLL input" therefore gives
// SC_INOSC or SC_EXOSC, passing the input on without multiplying it. ROSC is no PLL input, so its
// two codes are the same.
constexpr TzMclkChoice kMclk[] = {
    {"ROSC", TzSource::Ring, 1.0, {"SC_INRINGOSC", "SC_INRINGOSC"}},
    {"PLL input", TzSource::PllInput, 1.0, {"SC_INOSC", "SC_EXOSC"}},
    {"PLL output", TzSource::Pll, 1.0, {"SC_INOSCPLL", "SC_EXOSCPLL"}},
};

// Page order. The SysTick group shows "Stop" up to divisor 1.
constexpr TzClockItemDesc kItems[] = {
    {kSysTickClock, "systic clock source (MCCR1)", '0', 1, 1, "1, SYSTICK_TYPE"},
    {kTraceClock, "Trace clock (MCCR1)", '6', 4, 0, "1, TRACE_TYPE"},
    {kMpwm0Clock, "MPWM0 clock (MCCR2)", '3', 0, 0, "2, PWM0_TYPE"},
    {kMpwm1Clock, "MPWM1 clock (MCCR2)", '4', 0, 0, "2, PWM1_TYPE"},
    {kWdtClock, "WDT clock (MCCR3)", '7', 1, 0, "3, WDT_TYPE"},
    {kTimerClock, "Timer clock (MCCR3)", '5', 1, 0, "3, TEXT_TYPE"},
    {kPortAClock, "PortA clock (MCCR4)", '~', 1, 0, "4, PAD_TYPE"},
    {kPortBClock, "PortB clock (MCCR4)", '!', 1, 0, "4, PBD_TYPE"},
    {kPortCClock, "PortC clock (MCCR5)", '@', 1, 0, "5, PCD_TYPE"},
    {kPortDClock, "PortD clock (MCCR5)", '#', 1, 0, "5, PDD_TYPE"},
    {kEtcClock, "ETC clock (MCCR6)", '2', 1, 0, "6, ETCD_TYPE"},
    {kAdcClock, "ADC clock (MCCR6)", '1', 0, 0, "6, ADCC_TYPE"},
};

// The twelve clocks of kItems in another order: the timer comes before the watchdog and the ADC
// before ETC, both the reverse of the page. An item added to one table must be added to the other.
constexpr TzClock kMccrOrder[] = {
    kSysTickClock, kTraceClock, kMpwm0Clock, kMpwm1Clock, kTimerClock, kWdtClock,
    kPortAClock,   kPortBClock, kPortCClock, kPortDClock, kAdcClock,   kEtcClock,
};

// Used by the three oscillator rows, whose kOscillators entries all end in true for the halved
// setting. IOSC at x1/2, for example, is 10 MHz.
constexpr const char* kOscHelp = "One of: Not use, x1, x1/2";

// The switch and choice rows carry field positions: 0, 2 and 4 for the oscillators as in
// kOscillators, and 6 for the PLL as in kClock.pll. IOSC takes position 2 in this family, which
// moves the crystal and the PLL two further than in TZ73D2072.
constexpr TzPageGroup kPage[] = {
    {"Internal OSC",
     {{"ROSC 1MHz", TzPageKind::OscChoice, 0, kOscHelp}, {"IOSC 20MHz", TzPageKind::OscChoice, 2, kOscHelp}}},
    {"External OSC",
     {{"MainOSC", TzPageKind::OscChoice, 4, kOscHelp},
      {"XIN (MHz)", TzPageKind::Xin, 0, "Specifies external clock frequency : 4 ~ 8MHz"}}},
    {"PLL OSC",
     {{"PLL", TzPageKind::OscSwitch, 6},
      {"PLL input", TzPageKind::PllInput, 0, "One of: IOSC, MOSC list"},
      {"PLL (MHz)", TzPageKind::PllMhz, 0, "Specifies PLL clock frequency"}}},
    {"MCLK OSC",
     {{"MCLK input", TzPageKind::MclkInput, 0, "One of: ROSC, PLL list"},
      {"MCLK (MHz)", TzPageKind::MclkMhz, 0, "Selected MOSC clock frequency"}}},
};

// Both rows depend on the main crystal through its position 4 in kOscillators. "GPIO-C" has to
// match the entry in PeriDefinitions, and the pins in the messages are those of XIN and XOUT in
// kPortC.
constexpr TzPinTest kPinTests[] = {
    {4, "XIN", "Clock : Select XIN(PC12) port", "Clock : Set XIN(PC12) as Analog port", "GPIO-C"},
    {4, "XOUT", "Clock : Select XOUT(PC13) port", "Clock : Set XOUT(PC13) as Analog port", "GPIO-C"},
};

// ---- SystemClock_Config -------------------------------------------------------------------------

constexpr const char* kPllNotes[] = {
    "// PLL : Do not call SCU_ClockInit(void)",
    "// Because of, it makes only 72MHz PLL output from 8MHz XIN",
};

// The follow-up lines differ in kind. After IOSC is set, the system clock is changed over to it;
// after the crystal is set, the code waits for it to start. ROSC needs neither.
constexpr TzOscLine kOscLines[] = {
    {TzSource::Ring, "SCU_SetIROSC(INRINGOSC_%s);", nullptr},
    {TzSource::Internal, "SCU_SetIOSC(INOSC_%s);", "SCU_ChangeSysClk(SC_INOSC);"},
    {TzSource::Main, "SCU_SetMOSC(EXOSC_%s);", "SCU_WaitForMSOCStartUp();"},
};

// Neither access line has a conversion for the key, so 0xC35A does not show in their text, unlike
// in the other two families. By their own wording the first selects 5 cycles and the second 4.
// pllConfig is two adjacent literals that the compiler joins into one format with three numbers;
// the space closing the first one separates the arguments. In itemLine the first %s takes an item
// text such as "1, TRACE_TYPE", which supplies two arguments at once.
constexpr TzSystemClockStyle kSystemClock{
    .modeEntry = {0x5A, 0xA5},
    .writeKey = 0xC35A,
    .accessFirst = "FM->CR = (0<<24);\t// flash access cycles 0:5cycles(default), 1:3cycles, 2:4cycles",
    .accessSecond = "FM->CR = (2<<24);\t// flash access cycles 0:5cycles(default), 1:3cycles, 2:4cycles",
    .accessNotes = {},
    .preamble = {},
    .oscillators = kOscLines,
    .onlyRunningOscillators = false,
    .pllNotes = kPllNotes,
    .pllChange = "SCU_ChangeSysClk(%s);",
    .pllInputCodes = {"SC_INOSC", "SC_EXOSC"},
    .pllConfig = "SCU_SetPLLandWaitForPLLStartUp(ENABLE, PLLCON_BYPASS_PLL, PLLCON_FIN_DIV_%d, PLLCON_M_%d, "
                 "PLLCON_N_%d);",
    .mclkChange = "SCU_ChangeSysClk(%s);",
    .ringStopLine = nullptr,
    .itemLine = "SCU_SetMCCRx(%s, %s, %d);",
};

// The PLL has its switch at position 6 and a limit of 80 MHz, and starts at 72 MHz, below that
// limit. Its two inputs stand in the order of kPllInputs. Only xinMaxMhz is in MHz, the other
// frequencies are in Hz, so the crystal starts at its maximum of 8 MHz.
constexpr TzClockDesc kClock{
    .oscillators = kOscillators,
    .pll = {6, 80000000.0, kPllMultipliers, {TzSource::Internal, TzSource::Main}, kPllInputs},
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
    {0, 3, "AN0"}, {0, 3, "COMP0"},
    {1, 3, "AN1"}, {1, 3, "COMP1"},
    {2, 3, "AN2"}, {2, 3, "COMP2"},
    {3, 3, "AN3"}, {3, 3, "COMP3"},
    {4, 2, "T0O"}, {4, 3, "AN4"},
    {5, 2, "T1O"}, {5, 3, "AN5"},
    {6, 2, "T2O"}, {6, 3, "AN6"}, {6, 3, "CREF0"},
    {7, 1, "TRACED3"}, {7, 2, "T3O"}, {7, 3, "AN7"}, {7, 3, "CREF1"},
    {8, 1, "TRACECLK"}, {8, 2, "AD0O"}, {8, 3, "AN8"},
    {9, 1, "TRACED0"}, {9, 2, "AD1O"}, {9, 3, "AN9"},
    {10, 1, "TRACED1"}, {10, 2, "AD2O"}, {10, 3, "AN10"},
    {11, 1, "TRACED2"}, {11, 3, "AN11"},
    {12, 1, "SS0"}, {12, 2, "AD2I"}, {12, 3, "AN12"},
    {13, 1, "SCK0"}, {13, 3, "AN13"},
    {14, 1, "MOSI0"}, {14, 3, "AN14"},
    {15, 1, "MISO0"}, {15, 3, "AN15"},
    {-1, 0, nullptr},
};
// Both MPWM units have their outputs only on this port. TIMER9 has its signals only on PB4 and
// PB5, so using them costs MPWM0 its W outputs. In the same way UART3 takes the places of PRTIN1
// and OVIN1. The row with bit -1 ends the table.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "MP0UH"},
    {1, 1, "MP0UL"},
    {2, 1, "MP0VH"},
    {3, 1, "MP0VL"},
    {4, 1, "MP0WH"}, {4, 2, "T9C"},
    {5, 1, "MP0WL"}, {5, 2, "T9O"},
    {6, 1, "PRTIN0"}, {6, 2, "WDTO"},
    {7, 1, "OVIN0"}, {7, 2, "STBYO"},
    {8, 1, "PRTIN1"}, {8, 2, "RXD3"},
    {9, 1, "OVIN1"}, {9, 2, "TXD3"},
    {10, 1, "MP1UH"},
    {11, 1, "MP1UL"},
    {12, 1, "MP1VH"},
    {13, 1, "MP1VL"},
    {14, 1, "MP1WH"},
    {15, 1, "MP1WL"},
    {-1, 0, nullptr},
};
// Bits 4 to 6 list a timer input and PHA, PHB or PHZ under the same mode code 2, so the pin
// setting is identical and the code alone does not tell which of the two is meant. The debug pins
// on bits 0 to 2 have double names in mode 1 as well.
constexpr AltFuncEntry kPortC[] = {
    {0, 1, "TCK"}, {0, 1, "SWCLK"},
    {1, 1, "TMS"}, {1, 1, "SWDIO"},
    {2, 1, "TDO"}, {2, 1, "SWO"},
    {3, 1, "TDI"},
    {4, 1, "nTRST"}, {4, 2, "T0C"}, {4, 2, "PHA"},
    {5, 1, "RXD1"}, {5, 2, "T1C"}, {5, 2, "PHB"},
    {6, 1, "TXD1"}, {6, 2, "T2C"}, {6, 2, "PHZ"},
    {7, 1, "SCL0"}, {7, 2, "T3C"},
    {8, 1, "SDA0"},
    {9, 1, "CLKO"}, {9, 2, "T8O"},
    {10, 1, "nRESET"},
    {11, 2, "T8C"},
    {12, 1, "XIN"},
    {13, 1, "XOUT"},
    {14, 1, "RXD0"}, {14, 2, "MOSI0"},
    {15, 1, "TXD0"}, {15, 2, "MISO0"},
    {-1, 0, nullptr},
};
// T0C to T3C appear a second time here, on PD10 to PD13, so these timer inputs can be used when
// PC4 to PC7 serve UART1 or I2C0. UART2, I2C1 and SPI1 have their signals only on this port.
constexpr AltFuncEntry kPortD[] = {
    {0, 1, "SS1"},
    {1, 1, "SCK1"},
    {2, 1, "MOSI1"},
    {3, 1, "MISO1"},
    {4, 1, "SCL1"},
    {5, 1, "SDA1"},
    {6, 1, "TXD2"}, {6, 2, "AD0I"},
    {7, 1, "RXD2"}, {7, 2, "AD1I"},
    {8, 2, "WDTO"},
    {9, 2, "STBYO"},
    {10, 1, "AD0SOC"}, {10, 2, "T0C"}, {10, 2, "PHA"},
    {11, 1, "AD0EOC"}, {11, 2, "T1C"}, {11, 2, "PHB"},
    {12, 1, "AD1SOC"}, {12, 2, "T2C"}, {12, 2, "PHZ"},
    {13, 1, "AD1EOC"}, {13, 2, "T3C"},
    {14, 1, "AD2SOC"},
    {15, 1, "AD2EOC"},
    {-1, 0, nullptr},
};

// The calls have the names of the SCU-style driver, without the HAL_ prefix, in keeping with this
// family's clock lines. The tables are in port order A to D, and the clear text expects a variable
// named status in the handler.
constexpr TzGpioDesc kGpio{
    .altFunctions = {kPortA, kPortB, kPortC, kPortD},
    .statusCall = "GPIO_GetIntStatus",
    .clearLines = "\t\t\n\t\t\nGPIO_ClearInt(PC$c, status);\n",
};

// ---- Description ----------------------------------------------------------------------------------

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 3, "ADC%d", 'a', &kAdcTz, {Clock::Selector, kAdcClock}},
    {"I2C", 2, "I2C%d", 'i', &kI2cTz73d6136},
    {"MPWM", 2, "MPWM%d", 'm', &kMpwmTz, {Clock::Selector, kMpwm0Clock}},
    {"SPI", 2, "SPI%d", 's', &kSpiTz, {Clock::Mclk}},
    {"TIMER", 6, nullptr, 't', &kTimerTz, {Clock::Selector, kTimerClock}, kTz73TimerNames},
    {"UART", 4, "UART%d", 'u', &kUartTz73d6136, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'w', &kWdtTz, {Clock::Selector, kWdtClock}},
    {"OPTION", 1, "OPTION", '+', &kOptionTz},
};

// Supplies only the peripheral list and the blocks; the rest of the frame is common with
// TZ73D2072. The block names therefore have to be those the shared step orders refer to.
constexpr FamilyDesc kFrame = Tz73Frame(CDev_TZ73D6136::PeriDefinitions, kBlocks);

}  // namespace

// Passes on constexpr objects with static lifetime, so the descriptions remain valid for as long
// as the device exists.
CDev_TZ73D6136::CDev_TZ73D6136() : TzFamily(kFrame, kClock, kGpio)
{
    // The defaults are set after the base class has been given the clock tree and port tables that
    // describe this family.
    ResetDefaults();
}

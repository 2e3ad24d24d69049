// CDev_TQ8D406: peripheral list, settings blocks, clock items, generation order and checks of the
// family on the table-driven frame.
#include "table_driven/CDev_TQ8D406.h"

#include <climits>

#include "kinds/adc_td/AdcTd.h"
#include "kinds/afe_td/AfeTd.h"
#include "kinds/crc_td/CrcTd.h"
#include "kinds/dma_td/DmaTd.h"
#include "kinds/frt_td/FrtTd.h"
#include "kinds/i2c_td/I2cTd.h"
#include "kinds/mpwm_td/MpwmTd.h"
#include "kinds/option_td/OptionTd.h"
#include "kinds/qei_td/QeiTd.h"
#include "kinds/spi_td/SpiTd.h"
#include "kinds/timer_td/TimerTd.h"
#include "kinds/uart_td/UartTd.h"
#include "kinds/wdt_td/WdtTd.h"
#include "table_driven/ClockTables.h"

using namespace td;

// Static description of one device family, handed to the TableDrivenFamily base by the
// constructor. The strings below give a peripheral's name first and its pins after it, up to the
// closing nullptr. kBlocks links settings to those names, as "QEI%d" with instance 1 gives "QEI1".
// kFrame collects the list, blocks, checks and generation steps, and kFamily the clock tables and
// limits. Checks and generation steps find blocks by name, so those strings must stay equal across
// the tables.
const char* const CDev_TQ8D406::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "GPIO-G PG",
    "WDT WDTO",
    "FRT",
    "DMA0",
    "DMA1",
    "DMA2",
    "DMA3",
    "DMA4",
    "DMA5",
    "DMA6",
    "DMA7",
    "ADC0 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9 AN10 AN11 AN12 AN13 AN14 AN15",
    "ADC1 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9 AN10 AN11 AN16 AN17 AN18 AN19",
    "AFE0 AO0 CO0 AIN0 AIP0",
    "AFE1 AIP1 AIN1 AO1 CO1",
    "AFE2 AIN2 AIP2 AO2 CO2",
    "AFE3 AIN3 AIP3 AO3 CO3",
    "MPWM0 MP0UH MP0UL MP0VH MP0VL MP0WH MP0WL PRTIN0U OVIN0U PRTINEV OVINEV PRTINEW OVINEW CAPEU CAPEV CAPEW SCAPEU SCAPEV SCAPEW",
    "MPWM1 MP1UH MP1UL MP1VH MP1VL MP1WH MP1WL PRTIN1U OVIN1U PRTINEV OVINEV PRTINEW OVINEW CAPEU CAPEV CAPEW SCAPEU SCAPEV SCAPEW",
    "TIMER0 T0IO",
    "TIMER1 T1IO",
    "TIMER2 T2IO",
    "TIMER3 T3IO",
    "TIMER4 T4IO",
    "TIMER5 T5IO",
    "TIMER6 T6IO",
    "TIMER7 T7IO",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "SPI0 SS0 SCK0 MISO0 MOSI0",
    "SPI1 SS1 SCK1 MISO1 MOSI1",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "UART2 TXD2 RXD2",
    "UART3 TXD3 RXD3",
    "QEI0 QEI0_UPDN QEI0_A QEI0_B QEI0_IDX",
    "QEI1 QEI1_UPDN QEI1_A QEI1_B QEI1_IDX",
    "CRC",
    "OPTION",
    nullptr,
};

namespace {

// The clock field table of this family has no peripheral selector or divider rows, so the pairs
// carry no ids. The twelve places still matter: kBlocks refers to items 1 and 2, kFamily to item
// 11, and kItemKeys to 0 through 11, so a shorter table would leave those numbers without an
// entry.
constexpr TdClockItemSpec kClockItems[] = {
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
};

// Maps a key character to a position in kClockItems. Here '=' means 11, the same number as
// uartClockItem in kFamily; the TQ4D25x keys give '=' the value 12, so the two tables cannot be
// swapped.
constexpr TdItemKey kItemKeys[] = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9}, {'-', 10}, {'=', 11}};

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 2, "ADC%d", 'a', &kAdcTq8d406},
    {"AFE", 4, "AFE%d", 'p', &kAfeTd},
    {"DMA", 8, "DMA%d", 'd', &kDmaTd},
    {"I2C", 2, "I2C%d", 'i', &kI2cTq8d406},
    {"MPWM", 2, "MPWM%d", 'm', &kMpwmTq8d406, {Clock::Selector, 2}},
    {"SPI", 2, "SPI%d", 's', &kSpiTq8d406},
    {"TIMER", 8, "TIMER%d", 't', &kTimerTq8d406},
    {"UART", 4, "UART%d", 'u', &kUartTq8d406, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'w', &kWdtTq8d406, {Clock::Selector, 1}},
    {"QEI", 2, "QEI%d", 'q', &kQeiTd},
    {"FRT", 1, "FRT", 'f', &kFrtTq8d406},
    {"CRC", 1, "CRC", 'r', &kCrcTq8d406},
    {"OPTION", 1, "OPTION", '+', &kOptionTq8d406},
};

// RunChecks: every check runs whatever the earlier ones found.
constexpr FamilyStep kChecks[] = {
    {nullptr, TableDrivenFamily::CheckClockStep},
    {"DMA"}, {"ADC"}, {"I2C"}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"}, {"QEI"}, {"FRT"}, {"AFE"}, {"CRC"},
};

// Init_GPIO and SystemClock_Config, then the Init_ functions.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::SystemClockStep},
    {"WDT", GenForm::InlineA, "Init_WDT"},
    {"FRT", GenForm::InlineA, "Init_FRT"},
    {"DMA", GenForm::Kind},
    {"ADC", GenForm::Kind},
    {"AFE", GenForm::Kind},
    {"TIMER", GenForm::Kind},
    {"MPWM", GenForm::Kind},
    {"QEI", GenForm::Kind},
    {"UART", GenForm::Kind},
    {"SPI", GenForm::Kind},
    {"I2C", GenForm::Kind},
    {"CRC", GenForm::InlineA, "Init_CRC"},
};

// PeriDefinitions has 46 entries before its nullptr, which stays below the limit of 100 set here.
// Keep that in mind when adding peripherals.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ8D406::PeriDefinitions, .maxDefinitions = 100,
    .clockPage = kTdClockPage, .lastPort = 'G', .portPage = kTdPortPage,
    .blocks = kBlocks, .recompute = kTdRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTdRecords,
};

// The frequency stands in both strings and has to be changed in both.
constexpr TdClockDrawing kDrawing{
    .hsiNote = "(32MHz)",
    .hsiStub = "HSI (32MHz)",
};

// Const rather than constexpr, since the clock table pointers get their values in ClockTables.cpp.
// A device built by another file's static initialiser could therefore read this before it is
// filled. The limit and its message are independent: 96000000.0 goes with the text "96MHz".
const TdFamilyDesc kFamily{
    .tq8d406 = true,
    .clockFields = kClockFieldsTQ8D406,
    .clockCode = kClockCodeTQ8D406,
    .clockItems = kClockItems,
    .itemKeys = kItemKeys,
    .uartClockItem = 11,
    .mclkLimitHz = 96000000.0,
    .mclkMessage = "Clock : MCLK range over - must be set under 96MHz",
    .hseRangeCheck = false,
    .pllRangeCheck = false,
    .drawing = &kDrawing,
};

}  // namespace

// Both descriptors have static storage, so they remain valid for as long as a device exists during
// the normal run of the program.
CDev_TQ8D406::CDev_TQ8D406() : TableDrivenFamily(kFrame, kFamily)
{
    // Runs once the base is constructed with its descriptors. The qualified name picks the frame's
    // version without virtual dispatch, so an override added in a derived class would not run
    // here.
    TableDrivenFamily::ResetDefaults();
}

// CDev_TQ4D25x: peripheral list, settings blocks, clock items, generation order and checks of the
// family on the table-driven frame.
#include "table_driven/CDev_TQ4D25x.h"

#include <climits>

#include "kinds/adc_td/AdcTd.h"
#include "kinds/crc_td/CrcTd.h"
#include "kinds/dma_td/DmaTd.h"
#include "kinds/frt_td/FrtTd.h"
#include "kinds/i2c_td/I2cTd.h"
#include "kinds/mpwm_td/MpwmTd.h"
#include "kinds/option_td/OptionTd.h"
#include "kinds/rng_td/RngTd.h"
#include "kinds/spi_td/SpiTd.h"
#include "kinds/timer_td/TimerTd.h"
#include "kinds/uart_td/UartTd.h"
#include "kinds/wdt_td/WdtTd.h"
#include "table_driven/ClockTables.h"

using namespace td;

// Static description of one device family, handed to TableDrivenFamily by the constructor. The
// strings below give a peripheral's name first and its pins after it, and nullptr ends the list.
// kBlocks ties settings to those names: pattern "ADC%d" with instance 2 gives "ADC2", while DMA
// has no pattern and no entry here. kFrame gathers the list, blocks, checks and generation steps;
// kFamily gathers the clock tables and limits. Checks and generation steps refer to blocks by
// name, so renaming a block means changing it in those tables too.
const char* const CDev_TQ4D25x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "GPIO-G PG",
    "WDT WDTO",
    "FRT0",
    "FRT1",
    "ADC0 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9 AN10 AN11 AN12 AN13 AN14 AN15",
    "ADC1 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9 AN10 AN11 AN16 AN17 AN18 AN19",
    "ADC2 AN0 AN1 AN2 AN3 AN4 AN5 AN6 AN7 AN8 AN9 AN10 AN11 AN20 AN21 AN22 AN23",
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
    "TIMER8 T8IO",
    "TIMER9 T9IO",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "SPI0 SS0 SCK0 MISO0 MOSI0",
    "SPI1 SS1 SCK1 MISO1 MOSI1",
    "SPI2 SS2 SCK2 MISO2 MOSI2",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "UART2 TXD2 RXD2",
    "UART3 TXD3 RXD3",
    "UART4 TXD4 RXD4",
    "UART5 TXD5 RXD5",
    "CRC",
    "RNG",
    "OPTION",
    nullptr,
};

namespace {

// The position in this table is the item number used elsewhere: Selector 1 in kBlocks is the WDT
// pair, 2 the MPWM0 pair and 12 the UART pair. The empty pair at position 6 keeps the later items
// at their numbers, so removing it would shift UART to 11.
constexpr TdClockItemSpec kClockItems[] = {
    {td::kStcsel, td::kStdiv},
    {td::kWdtcsel, td::kWdtcdiv},
    {td::kMpwm0csel, td::kMpwm0cdiv},
    {td::kMpwm1csel, td::kMpwm1cdiv},
    {td::kTimerAcsel, td::kTimerAcdiv},
    {td::kTimerBcsel, td::kTimerBcdiv},
    {0, 0},
    {td::kPgacsel, td::kPgacdiv},
    {td::kPgbcsel, td::kPgbcdiv},
    {td::kPgccsel, td::kPgccdiv},
    {td::kFrtcsel0, td::kFrtcdiv0},
    {td::kFrtcsel1, td::kFrtcdiv1},
    {td::kUartcsel, td::kUartcdiv},
};

// Maps a key character to a position in kClockItems. Past '9' the characters stand for 10, 11 and
// 12, so '=' reaches the UART pair; a new clock item needs its key here as well.
constexpr TdItemKey kItemKeys[] = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9}, {'-', 10}, {'&', 11}, {'=', 12}};

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 3, "ADC%d", 'a', &kAdcTq4d25},
    {"DMA", 15, nullptr, 'd', &kDmaTd},
    {"I2C", 2, "I2C%d", 'i', &kI2cTq4d},
    {"MPWM", 2, "MPWM%d", 'm', &kMpwmTq4d25, {Clock::Selector, 2}},
    {"SPI", 3, "SPI%d", 's', &kSpiTq4d},
    {"TIMER", 10, "TIMER%d", 't', &kTimerTq4d25},
    {"UART", 6, "UART%d", 'u', &kUartTq4d, {Clock::Selector, 12}},
    {"WDT", 1, "WDT", 'w', &kWdtTq4d, {Clock::Selector, 1}},
    {"FRT", 2, "FRT%d", 'f', &kFrtTq4d},
    {"CRC", 1, "CRC", 'r', &kCrcTq4d},
    {"RNG", 1, "RNG", 'n', &kRngTd},
    {"OPTION", 1, "OPTION", '+', &kOptionTq4d},
};

// RunChecks: every check runs whatever the earlier ones found.
constexpr FamilyStep kChecks[] = {
    {nullptr, TableDrivenFamily::CheckClockStep},
    {"ADC"}, {"I2C"}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"}, {"FRT"}, {"CRC"}, {"RNG"},
};

// Init_GPIO and SystemClock_Config, then the Init_ functions.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, TableDrivenFamily::SystemClockStep},
    {"WDT", GenForm::Kind},
    {"FRT", GenForm::Kind},
    {"ADC", GenForm::Kind},
    {"TIMER", GenForm::Kind},
    {"MPWM", GenForm::Kind},
    {"UART", GenForm::Kind},
    {"SPI", GenForm::Kind},
    {"I2C", GenForm::Kind},
    {"CRC", GenForm::InlineB, "Init_CRC"},
    {"RNG", GenForm::Kind},
};

// lastPort agrees with GPIO-G, the last port in PeriDefinitions. INT_MAX sets no practical limit
// on the list, which leaves the closing nullptr as its end.
constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ4D25x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kTdClockPage, .lastPort = 'G', .portPage = kTdPortPage,
    .blocks = kBlocks, .recompute = kTdRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kTdRecords,
};

// The frequency is spelled out in both strings, so they have to change together.
constexpr TdClockDrawing kDrawing{
    .hsiNote = "(32MHz)",
    .hsiStub = "HSI (32MHz)",
};

// Const rather than constexpr because the clock table pointers are defined in ClockTables.cpp and
// their values are not constant expressions here. It may therefore be filled at program start, and
// a device built by another file's static initialiser could read it too early. The limit in Hz and
// the figure in mclkMessage are separate values: 140000000.0 goes with "140MHz", and changing one
// leaves the other stale.
const TdFamilyDesc kFamily{
    .tq8d406 = false,
    .clockFields = kClockFieldsTQ4D25x,
    .clockCode = kClockCodeTQ4D25x,
    .clockItems = kClockItems,
    .itemKeys = kItemKeys,
    .mclkLimitHz = 140000000.0,
    .mclkMessage = "Clock : MCLK range over - must be set under 140MHz",
    .hseRangeCheck = true,
    .pllRangeCheck = false,
    .drawing = &kDrawing,
};

}  // namespace

CDev_TQ4D25x::CDev_TQ4D25x() : TableDrivenFamily(kFrame, kFamily)
{
    TableDrivenFamily::ResetDefaults();
}

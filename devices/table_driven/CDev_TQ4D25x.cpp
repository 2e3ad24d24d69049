// CDev_TQ4D25x: peripheral list, settings blocks, clock items, generation order and checks of the
// family; the shared glue is TableDrivenFamily.
#include "CDev_TQ4D25x.h"

#include <climits>

#include "ClockTables.h"
#include "SharedOps.h"
#include "TdGpio.h"

using namespace td;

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

constexpr TdClockItemSpec kClockItems[] = {
    {51, 52},
    {53, 54},
    {55, 56},
    {57, 58},
    {59, 60},
    {61, 62},
    {0, 0},
    {65, 66},
    {67, 68},
    {69, 70},
    {75, 76},
    {71, 72},
    {73, 74},
};

constexpr TdItemKey kItemKeys[] = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9}, {'-', 10}, {'&', 11}, {'=', 12}};

// In the order of the project data file.
const TdBlockSpec kBlocks[] = {
    {"ADC", 3, true, true, 'a', &kTdAdc[kTQ4D25x]},
    {"DMA", 15, true, false, 'd', &kTdDma[kTQ4D25x]},
    {"I2C", 2, true, true, 'i', &kTdI2c[kTQ4D25x]},
    {"MPWM", 2, true, true, 'm', &kTdMpwm[kTQ4D25x]},
    {"SPI", 3, true, true, 's', &kTdSpi[kTQ4D25x]},
    {"TIMER", 10, true, true, 't', &kTdTimer[kTQ4D25x]},
    {"UART", 6, true, true, 'u', &kTdUart[kTQ4D25x]},
    {"WDT", 1, false, true, 'w', &kTdWdt[kTQ4D25x]},
    {"FRT", 2, true, true, 'f', &kTdFrt[kTQ4D25x]},
    {"CRC", 1, false, true, 'r', &kTdCrc[kTQ4D25x]},
    {"RNG", 1, false, true, 'n', &kTdRng[kTQ4D25x]},
    {"OPTION", 1, false, true, '+', &kTdOption[kTQ4D25x]},
};

// Init_ functions after Init_GPIO and SystemClock_Config.
constexpr TdGenStep kGeneration[] = {
    {"WDT", TdGenForm::Kind, nullptr},
    {"FRT", TdGenForm::Kind, nullptr},
    {"ADC", TdGenForm::Kind, nullptr},
    {"TIMER", TdGenForm::Kind, nullptr},
    {"MPWM", TdGenForm::Kind, nullptr},
    {"UART", TdGenForm::Kind, nullptr},
    {"SPI", TdGenForm::Kind, nullptr},
    {"I2C", TdGenForm::Kind, nullptr},
    {"CRC", TdGenForm::InlineB, "Init_CRC"},
    {"RNG", TdGenForm::Kind, nullptr},
};

const TdFamilyDesc kFamily{
    kTQ4D25x, CDev_TQ4D25x::PeriDefinitions, INT_MAX, 'G', kClockFieldsTQ4D25x, kClockCodeTQ4D25x,
    kClockItems, kItemKeys, kBlocks, kGeneration,
    12, 1, 140000000.0, "Clock : MCLK range over - must be set under 140MHz", true, false,
};

}  // namespace

CDev_TQ4D25x::CDev_TQ4D25x() : td_(*this, kFamily)
{
    hasClockView = true;
    CDev_TQ4D25x::ResetDefaults();
}

CDev_TQ4D25x::~CDev_TQ4D25x() = default;

void CDev_TQ4D25x::InitPinCaps(int pin) { InitPinCapsAnalog(*this, pin); }
bool CDev_TQ4D25x::LoadDeviceSettings() { return td_.LoadDeviceSettings(); }
bool CDev_TQ4D25x::SaveDeviceSettings() { return td_.SaveDeviceSettings(); }
bool CDev_TQ4D25x::BuildPeriGrid(PropertyGrid* grid) { return td_.BuildPeriGrid(grid); }
bool CDev_TQ4D25x::OnPeriPropChanged(Property* prop) { return td_.OnPeriPropChanged(prop); }
bool CDev_TQ4D25x::RefreshPeriGrid(PropertyGrid* grid) { return td_.RefreshPeriGrid(grid); }
bool CDev_TQ4D25x::RecalcDerived() { return td_.RecalcDerived(); }
void CDev_TQ4D25x::ResetDefaults() { td_.ResetDefaults(); }
void CDev_TQ4D25x::BuildPeriList() { td_.BuildPeriList(); }

bool CDev_TQ4D25x::GenerateCode(CDev_Parent* dev, const std::string& projectDir)
{
    return td_.GenerateCode(dev, projectDir);
}

// Every check runs whatever the earlier ones found; no caller reads the result.
bool CDev_TQ4D25x::RunChecks()
{
    td_.BeginChecks();
    CheckClock();
    CheckAdc();
    CheckI2c();
    CheckMpwm();
    CheckSpi();
    CheckTimer();
    CheckUart();
    CheckWdt();
    CheckFrt();
    CheckCrc();
    CheckRng();
    td_.EndChecks();
    return false;
}

bool CDev_TQ4D25x::CheckClock() { return td_.CheckClock(); }
bool CDev_TQ4D25x::CheckAdc() { return td_.RunKindCheck("ADC"); }
bool CDev_TQ4D25x::CheckI2c() { return td_.RunKindCheck("I2C"); }
bool CDev_TQ4D25x::CheckMpwm() { return td_.RunKindCheck("MPWM"); }
bool CDev_TQ4D25x::CheckSpi() { return td_.RunKindCheck("SPI"); }
bool CDev_TQ4D25x::CheckTimer() { return td_.RunKindCheck("TIMER"); }
bool CDev_TQ4D25x::CheckUart() { return td_.RunKindCheck("UART"); }
bool CDev_TQ4D25x::CheckWdt() { return td_.RunKindCheck("WDT"); }
bool CDev_TQ4D25x::CheckFrt() { return td_.RunKindCheck("FRT"); }
bool CDev_TQ4D25x::CheckCrc() { return td_.RunKindCheck("CRC"); }
bool CDev_TQ4D25x::CheckDmac() { return td_.RunKindCheck("DMA"); }
bool CDev_TQ4D25x::CheckRng() { return td_.RunKindCheck("RNG"); }

bool CDev_TQ4D25x::BuildClockGrid(PropertyGrid* grid, int) { return td_.BuildClockGrid(grid); }
bool CDev_TQ4D25x::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                  int choice, int)
{
    return td_.OnClockPropChanged(TdEdit{group, item, value, choice});
}
bool CDev_TQ4D25x::RefreshClockGrid(PropertyGrid* grid, int) { return td_.RefreshClockGrid(grid); }
bool CDev_TQ4D25x::BuildGpioGrid(PropertyGrid* grid, int port) { return td::BuildGpioGrid(*this, grid, port); }
bool CDev_TQ4D25x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                 int choice)
{
    return td::OnGpioPropChanged(*this, TdEdit{group, item, value, choice});
}

int CDev_TQ4D25x::CountPeriPins(const std::string& name)
{
    return CountDefinitionPins(kFamily.periDefinitions, kFamily.maxDefinitions, name);
}

std::string CDev_TQ4D25x::GetPeriPinName(const std::string& name, int k)
{
    return DefinitionPinName(kFamily.periDefinitions, kFamily.maxDefinitions, name, k);
}

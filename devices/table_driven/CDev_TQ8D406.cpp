// CDev_TQ8D406: peripheral list, settings blocks, clock items, generation order and checks of the
// family; the shared glue is TableDrivenFamily.
#include "CDev_TQ8D406.h"

#include <climits>

#include "ClockTables.h"
#include "SharedOps.h"
#include "TdGpio.h"

using namespace td;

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

constexpr TdItemKey kItemKeys[] = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9}, {'-', 10}, {'=', 11}};

// In the order of the project data file.
const TdBlockSpec kBlocks[] = {
    {"ADC", 2, true, true, 'a', &kTdAdc[kTQ8D406]},
    {"AFE", 4, true, true, 'p', &kTdAfe[kTQ8D406]},
    {"DMA", 8, true, true, 'd', &kTdDma[kTQ8D406]},
    {"I2C", 2, true, true, 'i', &kTdI2c[kTQ8D406]},
    {"MPWM", 2, true, true, 'm', &kTdMpwm[kTQ8D406]},
    {"SPI", 2, true, true, 's', &kTdSpi[kTQ8D406]},
    {"TIMER", 8, true, true, 't', &kTdTimer[kTQ8D406]},
    {"UART", 4, true, true, 'u', &kTdUart[kTQ8D406]},
    {"WDT", 1, false, true, 'w', &kTdWdt[kTQ8D406]},
    {"QEI", 2, true, true, 'q', &kTdQei[kTQ8D406]},
    {"FRT", 1, false, true, 'f', &kTdFrt[kTQ8D406]},
    {"CRC", 1, false, true, 'r', &kTdCrc[kTQ8D406]},
    {"OPTION", 1, false, true, '+', &kTdOption[kTQ8D406]},
};

// Init_ functions after Init_GPIO and SystemClock_Config.
constexpr TdGenStep kGeneration[] = {
    {"WDT", TdGenForm::InlineA, "Init_WDT"},
    {"FRT", TdGenForm::InlineA, "Init_FRT"},
    {"DMA", TdGenForm::Kind, nullptr},
    {"ADC", TdGenForm::Kind, nullptr},
    {"AFE", TdGenForm::Kind, nullptr},
    {"TIMER", TdGenForm::Kind, nullptr},
    {"MPWM", TdGenForm::Kind, nullptr},
    {"QEI", TdGenForm::Kind, nullptr},
    {"UART", TdGenForm::Kind, nullptr},
    {"SPI", TdGenForm::Kind, nullptr},
    {"I2C", TdGenForm::Kind, nullptr},
    {"CRC", TdGenForm::InlineA, "Init_CRC"},
};

const TdFamilyDesc kFamily{
    kTQ8D406, CDev_TQ8D406::PeriDefinitions, 100, 'G', kClockFieldsTQ8D406, kClockCodeTQ8D406,
    kClockItems, kItemKeys, kBlocks, kGeneration,
    11, 1, 96000000.0, "Clock : MCLK range over - must be set under 96MHz", false, false,
};

}  // namespace

CDev_TQ8D406::CDev_TQ8D406() : td_(*this, kFamily)
{
    hasClockView = true;
    CDev_TQ8D406::ResetDefaults();
}

CDev_TQ8D406::~CDev_TQ8D406() = default;

void CDev_TQ8D406::InitPinCaps(int pin) { InitPinCapsAnalog(*this, pin); }
bool CDev_TQ8D406::LoadDeviceSettings() { return td_.LoadDeviceSettings(); }
bool CDev_TQ8D406::SaveDeviceSettings() { return td_.SaveDeviceSettings(); }
bool CDev_TQ8D406::BuildPeriGrid(PropertyGrid* grid) { return td_.BuildPeriGrid(grid); }
bool CDev_TQ8D406::OnPeriPropChanged(Property* prop) { return td_.OnPeriPropChanged(prop); }
bool CDev_TQ8D406::RefreshPeriGrid(PropertyGrid* grid) { return td_.RefreshPeriGrid(grid); }
bool CDev_TQ8D406::RecalcDerived() { return td_.RecalcDerived(); }
void CDev_TQ8D406::ResetDefaults() { td_.ResetDefaults(); }
void CDev_TQ8D406::BuildPeriList() { td_.BuildPeriList(); }

bool CDev_TQ8D406::GenerateCode(CDev_Parent* dev, const std::string& projectDir)
{
    return td_.GenerateCode(dev, projectDir);
}

// Every check runs whatever the earlier ones found; no caller reads the result.
bool CDev_TQ8D406::RunChecks()
{
    td_.BeginChecks();
    CheckClock();
    CheckDmac();
    CheckAdc();
    CheckI2c();
    CheckMpwm();
    CheckSpi();
    CheckTimer();
    CheckUart();
    CheckWdt();
    CheckQei();
    CheckFrt();
    CheckAfe();
    CheckCrc();
    td_.EndChecks();
    return false;
}

bool CDev_TQ8D406::CheckClock() { return td_.CheckClock(); }
bool CDev_TQ8D406::CheckAdc() { return td_.RunKindCheck("ADC"); }
bool CDev_TQ8D406::CheckI2c() { return td_.RunKindCheck("I2C"); }
bool CDev_TQ8D406::CheckMpwm() { return td_.RunKindCheck("MPWM"); }
bool CDev_TQ8D406::CheckSpi() { return td_.RunKindCheck("SPI"); }
bool CDev_TQ8D406::CheckTimer() { return td_.RunKindCheck("TIMER"); }
bool CDev_TQ8D406::CheckUart() { return td_.RunKindCheck("UART"); }
bool CDev_TQ8D406::CheckWdt() { return td_.RunKindCheck("WDT"); }
bool CDev_TQ8D406::CheckQei() { return td_.RunKindCheck("QEI"); }
bool CDev_TQ8D406::CheckFrt() { return td_.RunKindCheck("FRT"); }
bool CDev_TQ8D406::CheckAfe() { return td_.RunKindCheck("AFE"); }
bool CDev_TQ8D406::CheckCrc() { return td_.RunKindCheck("CRC"); }
bool CDev_TQ8D406::CheckDmac() { return td_.RunKindCheck("DMA"); }

bool CDev_TQ8D406::BuildClockGrid(PropertyGrid* grid, int) { return td_.BuildClockGrid(grid); }
bool CDev_TQ8D406::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                  int choice, int)
{
    return td_.OnClockPropChanged(TdEdit{group, item, value, choice});
}
bool CDev_TQ8D406::RefreshClockGrid(PropertyGrid* grid, int) { return td_.RefreshClockGrid(grid); }
bool CDev_TQ8D406::BuildGpioGrid(PropertyGrid* grid, int port) { return td::BuildGpioGrid(*this, grid, port); }
bool CDev_TQ8D406::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                 int choice)
{
    return td::OnGpioPropChanged(*this, TdEdit{group, item, value, choice});
}

int CDev_TQ8D406::CountPeriPins(const std::string& name)
{
    return CountDefinitionPins(kFamily.periDefinitions, kFamily.maxDefinitions, name);
}

std::string CDev_TQ8D406::GetPeriPinName(const std::string& name, int k)
{
    return DefinitionPinName(kFamily.periDefinitions, kFamily.maxDefinitions, name, k);
}

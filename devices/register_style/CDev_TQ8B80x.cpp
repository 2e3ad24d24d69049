// CDev_TQ8B80x: the family's description (peripheral list, settings blocks in project-file order,
// the orders of recomputation, checks, generation and records), construction, the port pages and
// the define list.
#include "register_style/CDev_TQ8B80x.h"

#include <climits>

#include "GpioPage.h"
#include "frame/KindSteps.h"
#include "frame/PinOps.h"
#include "kinds/adc_tq8b80/AdcTq8b80.h"
#include "kinds/frt_tq8b80/FrtTq8b80.h"
#include "kinds/i2c_tq8b80/I2cTq8b80.h"
#include "kinds/option_tq8b80/OptionTq8b80.h"
#include "kinds/pwm_tq8b80/PwmTq8b80.h"
#include "kinds/spi_tq8b80/SpiTq8b80.h"
#include "kinds/timer_tq8b80/TimerTq8b80.h"
#include "kinds/uart_tq8b80/UartTq8b80.h"
#include "kinds/wdt_tq8b80/WdtTq8b80.h"
#include "register_style/RegisterStylePorts.h"
#include "register_style/Tq8b80ClockTables.h"
#include "register_style/UsableHz.h"

using namespace tq8b80;

namespace {

const char* const kPeriDefinitions[] = {
    "Clock XTALI XTALO SXIN SXOUT STBYO CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "FreeRunTimer",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "PWM0 PWM0 PWMB0",
    "PWM1 PWM1 PWMB1",
    "PWM2 PWM2 PWMB2",
    "PWM3 PWM3 PWMB3",
    "PWM4 PWM4 PWMB4",
    "PWM5 PWM5 PWMB5",
    "PWM6 PWM6 PWMB6",
    "PWM7 PWM7 PWMB7",
    "SPI0 SS0 SCK0 MISO0 MOSI0",
    "SPI1 SS1 SCK1 MISO1 MOSI1",
    "TIMER0 T0O T0C",
    "TIMER1 T1O T1C",
    "TIMER2 T2O T2C",
    "TIMER3 T3O T3C",
    "TIMER4 T4O T4C",
    "TIMER5 T5O T5C",
    "TIMER6 T6O T6C",
    "TIMER7 T7O T7C",
    "TIMER8 T8O T8C",
    "TIMER9 T9O T9C",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "UART2 TXD2 RXD2",
    "UART3 TXD3 RXD3",
    "WDT",
    "OPTION",
    nullptr,
};

constexpr double kResetPllMHz = 32.0;

// The clock block has its own page (entry "Clock") and is saved with the others.
void ResetClockBlock(RegImage& b, int)
{
    for (const auto& [id, value] : {std::pair{kRoscen, 1u}, {kIosc16en, 1u}, {kSxoscen, 1u}, {kMxoscen, 1u},
                                    {kMainXtal, 1u}})
        CDev_Parent::SetFieldValue(b, kClockFields, id, value);
    CDev_Parent::SetFieldDouble(b, kClockFields, kPllOutMHz, kResetPllMHz);
}
const Kind kClockKind{.fields = kClockFields, .reset = ResetClockBlock};

// In the order of the project data file: 32 block lines.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'k', &kClockKind},
    {"ADC", 1, "ADC", 'a', &kAdcTq8b80, {Clock::Pclk}},
    {"FRT", 1, "FreeRunTimer", 'f', &kFrtTq8b80, {Clock::Pclk}},
    {"I2C", 2, "I2C%d", 'i', &kI2cTq8b80, {Clock::Mclk}},
    {pwm_tq8b80::kPrescalerBlocks, 2, nullptr, 'p', &kPwmPrescalerTq8b80, {Clock::Pclk}},
    {"PWM", 8, "PWM%d", 'm', &kPwmTq8b80},
    {"SPI", 2, "SPI%d", 's', &kSpiTq8b80, {Clock::Pclk}},
    {"TIMER", 10, "TIMER%d", 't', &kTimerTq8b80, {Clock::Pclk}},
    {"UART", 4, "UART%d", 'u', &kUartTq8b80, {Clock::Pclk}},
    {"WDT", 1, "WDT", 'w', &kWdtTq8b80, {Clock::Pclk}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq8b80},
};

CDev_TQ8B80x& Host(FamilyFrame& family) { return HostOf<CDev_TQ8B80x>(family); }

bool CalcClockStep(FamilyFrame& f)
{
    Host(f).CalcClockTree();
    return true;
}


bool CheckClockStep(FamilyFrame& f) { return Host(f).CheckClock(); }

// Every instance, enabled or not; the PWM step also fits the channels' prescalers.
constexpr FamilyStep kRecompute[] = {
    {nullptr, CalcClockStep}, {"ADC"}, {"FRT"}, {"I2C"}, {"PWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
    {nullptr, FamilyFrame::OptionDefinesStep},
};

constexpr FamilyStep kChecks[] = {
    {nullptr, CheckClockStep}, {"ADC"}, {"FRT"}, {"I2C"}, {"PWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
};

// init_GPIO and SystemClock_Config, then the Init_ functions; OPTION writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, [](FamilyFrame& f) { Host(f).GenInitGpio(); }},
    {nullptr, GenForm::Own, nullptr, [](FamilyFrame& f) { Host(f).GenSystemClock(); }},
    {"WDT", GenForm::Kind},
    {"FRT", GenForm::Kind},
    {"ADC", GenForm::Kind},
    {"TIMER", GenForm::Kind},
    {"PWM", GenForm::Kind},
    {"UART", GenForm::Kind},
    {"SPI", GenForm::Kind},
    {"I2C", GenForm::Kind},
};

constexpr RecordStep kRecords[] = {
    kProjectPathsRecord,
    kPeriEnablesRecord,
    kPinLinesRecord,
    {[](FamilyFrame& f, std::FILE* file) { return Host(f).SaveClockRecords(file); },
     [](FamilyFrame& f, std::FILE* file) { return Host(f).LoadClockRecords(file); }},
    kBlockRecords,
};

// The PLL output as typed (its reset value 32 is one nobody typed) and as the PLL makes it.
std::optional<Asked> AskedPllOutput(const ItemPlace& p)
{
    const RegImage& block = Host(p.family).ClockBlock();
    const double mhz = block.value[kPllOutValue];
    return Asked{.value = mhz, .block = &block, .slot = kPllOutValue};
}
std::optional<double> PllOutputMade(const ItemPlace& p) { return Host(p.family).pllOutHz / 1000000.0; }
// The PLL makes whole MHz.
double WholeMHz(const ItemPlace&) { return 1.0; }

// "PLL Out(MHz)" takes a whole MHz from the PLL's lowest output to its highest, within what its
// field's row says; the clock check tells the outputs of the same table.
constexpr ItemSpec kClockItems[] = {
    {.group = "PLL Control", .item = "PLL Out(MHz)",
     .takes = InUnit(WholeFrom(kPllOutputsMHz[0], kPllOutputsMHz[std::size(kPllOutputsMHz) - 1]), "MHz"),
     .quantity = Quantity::Frequency, .asked = AskedPllOutput, .codeGets = PllOutputMade, .step = WholeMHz},
};

constexpr FamilyPage kClockPage{
    .build = [](FamilyFrame& f, PropertyGrid* grid, int) { return Host(f).BuildClockGrid(grid); },
    .change = [](FamilyFrame& f, const PageEdit& e, int) { return Host(f).OnClockPropChanged(e.group, e.item, e.value, e.choice); },
    .refresh = [](FamilyFrame& f, PropertyGrid* grid, int) { return Host(f).RefreshClockGrid(grid); },
    .items = kClockItems,
    .fields = [](FamilyFrame&, int) { return static_cast<const PropDesc*>(kClockFields); },
};

// The port pages refresh through the base RefreshPinGrid.
constexpr FamilyPage kPortPage{
    .build = [](FamilyFrame& f, PropertyGrid* grid, int port) { return Host(f).BuildGpioGrid(grid, port); },
    .change = [](FamilyFrame& f, const PageEdit& e, int) { return OnRegisterStyleGpioPropChanged(f, e); },
};

constexpr FamilyDesc kFrame{
    .periDefinitions = kPeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockPage, .lastPort = 'F', .portPage = kPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kRecords,
};

}  // namespace

// The settings blocks take their defaults when first used; the members hold the construction values.
CDev_TQ8B80x::CDev_TQ8B80x() : FamilyFrame(kFrame)
{
    hasClockView = true;
}

CDev_TQ8B80x::~CDev_TQ8B80x() = default;

double CDev_TQ8B80x::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return mclkHz;
    case Clock::Hclk: return hclkHz;
    case Clock::Pclk: return pclkHz;
    case Clock::Pll: return pllOutHz;
    case Clock::External: {
        if (clock.index < 0 || clock.index >= kExtClocks)
            return 0.0;
        return register_style::UsableHz(extClock[clock.index].freq);
    }
    default: return 0.0;
    }
}

// ---- GPIO --------------------------------------------------------------------------------------

void CDev_TQ8B80x::InitPinCaps(int pin)
{
    pinStruct* p = Pin(pin);
    if (p && GetPinPort(pin) >= 0)
        p->caps |= 0x3F;
}

bool CDev_TQ8B80x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return BuildRegisterStyleGpioGrid(*this, grid, port);
}

bool CDev_TQ8B80x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                     int choice)
{
    return OnRegisterStyleGpioPropChanged(*this, PageEdit{group, item, value, choice});
}

void CDev_TQ8B80x::AddPinModeProp(Property* group, const pinStruct& pin) { AddPinModeProp4(group, pin); }

std::uint32_t CDev_TQ8B80x::BuildPortModeReg(int port, const AltFuncEntry* list) const
{
    return ::BuildPortModeReg(*this, port, list);
}

std::uint32_t CDev_TQ8B80x::BuildPortCtrlReg(int port) const { return ::BuildPortCtrlReg(*this, port); }

std::uint32_t CDev_TQ8B80x::BuildPortFlagReg(int selector, int port) const
{
    return ::BuildPortFlagReg(*this, selector, port);
}

std::uint32_t CDev_TQ8B80x::BuildPortIntReg(int selector, int port) const
{
    return ::BuildPortIntReg(*this, selector, port);
}

// ---- Define list -------------------------------------------------------------------------------


// CDev_TQ6H60x: the family's description (peripheral list, settings blocks in project-file order,
// the orders of recomputation, checks, generation and records), construction and defaults, the
// clock and port pages, the clock check and the define list.
#include "tq6b50/CDev_TQ6H60x.h"

#include <climits>
#include <optional>

#include "GpioPage.h"
#include "frame/PinOps.h"
#include "kinds/adc_tq6h60/AdcTq6h60.h"
#include "kinds/i2c_tq6h60/I2cTq6h60.h"
#include "frame/KindSteps.h"
#include "kinds/option_tq6h60/OptionTq6h60.h"
#include "kinds/timer1n_tq6h60/Timer1nTq6h60.h"
#include "kinds/timer30_tq6h60/Timer30Tq6h60.h"
#include "kinds/uart_tq6h60/UartTq6h60.h"
#include "kinds/usart_tq6h60/UsartTq6h60.h"
#include "kinds/watchtimer_tq6h60/WatchTimerTq6h60.h"
#include "kinds/wdt_tq6h60/WdtTq6h60.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

using namespace tq6h60;

namespace {

const char* const kPeriDefinitions[] = {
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
    "TIMER10 T10O T10C EC10",
    "TIMER11 T11O T11C EC11",
    "TIMER12 T12O T12C EC12",
    "TIMER13 T13O T13C EC13",
    "TIMER20 T20O T20C EC20",
    "TIMER21 T21O T21C EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30C EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

// The clock block has its own page (entry "Clock") and is saved with the others.
void ResetClock(RegImage& b, int) { CDev_Parent::SetFieldDouble(b, kClockFields, kXin, 8.0); }
const Kind kClockKind{.fields = kClockFields, .reset = ResetClock};

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'k', &kClockKind},
    {"ADC", 1, "ADC", 'A', &kAdcTq6h60, {Clock::Mclk}},
    {"I2C", 2, "I2C%d", 'B', &kI2cTq6h60},
    {"TIMER1", 4, "TIMER1%d", 'C', &kTimer1nTq6h60},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6h60},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kTimer30Tq6h60},
    {"UART", 2, "UART%d", 'F', &kUartTq6h60, {Clock::Mclk}},
    {"USART", 2, "USART1%d", 'G', &kUsartTq6h60, {Clock::Mclk}},
    {"WT", 1, "WatchTimer", 'I', &kWatchTimerTq6h60, {Clock::Selector, 5}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6h60, {Clock::Selector, 4}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6h60},
};

CDev_TQ6H60x& Host(FamilyFrame& family) { return HostOf<CDev_TQ6H60x>(family); }

bool CalcClockStep(FamilyFrame& f)
{
    Host(f).CalcClockTree();
    return true;
}


bool CheckClockStep(FamilyFrame& f) { return Host(f).CheckClock(); }

// The timers have no derived values in this family.
constexpr FamilyStep kRecompute[] = {
    {nullptr, CalcClockStep}, {"ADC"}, {"UART"}, {"USART"}, {"WT"}, {"WDT"}, {nullptr, FamilyFrame::OptionDefinesStep},
};

constexpr FamilyStep kChecks[] = {
    {nullptr, CheckClockStep}, {"ADC"}, {"I2C"}, {"TIMER1"}, {"TIMER2"}, {"TIMER30"}, {"UART"}, {"USART"}, {"WT"},
    {"WDT"},
};

// Init_GPIO and SystemClock_Config, then the Init_ functions; OPTION writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, [](FamilyFrame& f) { Host(f).GenInitGpio(); }},
    {nullptr, GenForm::Own, nullptr, [](FamilyFrame& f) { Host(f).GenSystemClock(); }},
    {"WT", GenForm::Kind},
    {"WDT", GenForm::Kind},
    {"ADC", GenForm::Kind},
    {"TIMER1", GenForm::Kind},
    {"TIMER2", GenForm::Kind},
    {"TIMER30", GenForm::Kind},
    {"USART", GenForm::Kind},
    {"UART", GenForm::Kind},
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

// The crystal's frequency is what the clock counts, as typed; the crystal is the board's: no
// setting to offer for another frequency.
std::optional<Asked> XinTyped(const ItemPlace& p)
{
    const CDev_TQ6H60x& host = Host(p.family);
    return Asked{.value = host.ClockValue(kXin), .block = &host.ClockBlock()};
}
std::optional<double> XinCounted(const ItemPlace& p) { return Host(p.family).hseNomHz / 1000000.0; }

// The crystal takes up to 16 MHz.
constexpr ItemSpec kClockItems[] = {
    {.group = "Clock control reg.", .item = "XIN(MHz)", .takes = InUnit(NumberAbove(0, 16), "MHz"),
     .quantity = Quantity::Frequency, .asked = XinTyped, .codeGets = XinCounted, .mode = true},
};

constexpr FamilyPage kClockPage{
    .build = [](FamilyFrame& f, PropertyGrid* grid, int) { return f.BuildFieldGrid(grid, Host(f).ClockBlock(), kClockFields); },
    .change = [](FamilyFrame& f, const PageEdit& e, int) { return Host(f).OnClockPropChanged(e.group, e.item, e.value, e.choice); },
    .refresh = [](FamilyFrame& f, PropertyGrid* grid, int) { return f.RefreshFieldGrid(grid, Host(f).ClockBlock(), kClockFields); },
    .items = kClockItems,
    .fields = [](FamilyFrame&, int) { return static_cast<const PropDesc*>(kClockFields); },
};

// The port pages refresh through the base RefreshPinGrid.
constexpr FamilyPage kPortPage{
    .build = [](FamilyFrame& f, PropertyGrid* grid, int port) { return Host(f).BuildGpioGrid(grid, port); },
    .change = [](FamilyFrame& f, const PageEdit& e, int) { return Host(f).OnGpioPropChanged(e.group, e.item, e.value, e.choice); },
};

constexpr FamilyDesc kFrame{
    .periDefinitions = kPeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = kClockPage, .lastPort = 'F', .portPage = kPortPage,
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kRecords,
};

}  // namespace

// The settings blocks take their defaults when first used; the constructor sets the frequencies.
CDev_TQ6H60x::CDev_TQ6H60x() : FamilyFrame(kFrame)
{
    hasClockView = true;
}

CDev_TQ6H60x::~CDev_TQ6H60x() = default;

void CDev_TQ6H60x::InitPinCaps(int pin) { InitPinCapsAll(*this, pin); }

void CDev_TQ6H60x::ResetNominalClocks()
{
    hsiNomHz = 32000000.0;
    hseNomHz = 8000000.0;
    lsiNomHz = 500000.0;
    lseNomHz = 32768.0;
}

void CDev_TQ6H60x::ResetDefaults()
{
    ResetNominalClocks();
    FamilyFrame::ResetDefaults();
}

bool CDev_TQ6H60x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(*this, grid, port, false);
}

bool CDev_TQ6H60x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                     int choice)
{
    return ::OnGpioPropChanged(*this, group, item, value, choice, false);
}

bool CDev_TQ6H60x::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                      int choice)
{
    return ApplyFieldEdit(group, item, value, ClockBlock(), kClockFields, choice);
}

// ---- Clock check -------------------------------------------------------------------------------

// The crystal pins are PF6/PF7 (main) and PF4/PF5 (sub), as the alternate-function table places them.
bool CDev_TQ6H60x::CheckClock()
{
    struct CrystalPin {
        const double* runningHz;
        const char* function;
        const char* message;
    };
    const CrystalPin crystals[] = {
        {&hseHz, "XIN", "Clock : Select XIN(PF6) port"},
        {&hseHz, "XOUT", "Clock : Select XOUT(PF7) port"},
        {&lseHz, "SXIN", "Clock : Select SXIN(PF4) port"},
        {&lseHz, "SXOUT", "Clock : Select SXOUT(PF5) port"},
    };
    int blame = -1;
    for (const CrystalPin& p : crystals) {
        if (*p.runningHz != 0 && FindLastPinUsing(p.function) < 1) {
            LogMessage("%s", p.message);
            blame = FindPeri("GPIO-F");
        }
    }
    // A stopped MCLK is told with the settings that start it.
    ClockRuns(*this, {Clock::Mclk}, "Clock", "System clock", "Clock", blame);
    SetBlame(FindPeri("Clock"), blame);
    return blame < 0;
}

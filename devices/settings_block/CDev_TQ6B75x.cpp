// CDev_TQ6B75x: peripheral list, settings blocks, pages, the orders of recomputation, checks
// and generation, the project records and the defaults of a new project.
//
// The comparator block is saved as record 'K' 0: without a record its settings were lost at
// every load. Files without the line keep the block as it is.
#include "settings_block/CDev_TQ6B75x.h"

#include <climits>
#include <optional>

#include "GpioPage.h"
#include "TextUtil.h"
#include "frame/PinOps.h"
#include "kinds/adc_tq6b75/AdcTq6b75.h"
#include "kinds/comp_tq6b75/CompTq6b75.h"
#include "kinds/dac_tq6b75/DacTq6b75.h"
#include "kinds/ebi_tq6b75/EbiTq6b75.h"
#include "kinds/i2c_tq6b75/I2cTq6b75.h"
#include "kinds/option_tq6b75/OptionTq6b75.h"
#include "kinds/rtc_tq6b75/RtcTq6b75.h"
#include "kinds/spi_tq6b75/SpiTq6b75.h"
#include "kinds/timer_tq6b75/TimerTq6b75.h"
#include "kinds/usart_tq6b75/UsartTq6b75.h"
#include "kinds/wdt_tq6b75/WdtTq6b75.h"
#include "settings_block/Tq6b75ClockTables.h"

using namespace tq6b75;

const char* const CDev_TQ6B75x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-F PF",
    "WDT",
    "RTC",
    "ADC AN#",
    "DAC DAC_OUT#",
    "COMP0/1 CP0_OUT CP0_P0 CP0_N0 CP0_N1 CP0_N2 CP1_OUT CP1_P0 CP1_N0 CP1_N1 CP1_N2",
    "EBI CS# RD UWR LWR UDS LDS NWAIT ALE A# AD#",
    "TIMER10 EC10 T10CAP T10OUT",
    "TIMER11 EC11 T11CAP T11OUT",
    "TIMER12 EC12 T12CAP T12OUT",
    "TIMER13 EC13 T13CAP T13OUT",
    "TIMER20 EC20 T20CAP T20OUT",
    "TIMER21 EC21 T21CAP T21OUT",
    "TIMER30 EC30 T30CAP BLNK30 T30OUT PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB",
    "TIMER40 T40OUTA T40OUTB T40INP EC40",
    "USART10 USART10_TXD USART10_RXD USART10_MOSI USART10_MISO USART10_SCK USART10_SS",
    "USART11 USART11_TXD USART11_RXD USART11_MOSI USART11_MISO USART11_SCK USART11_SS",
    "USART12 USART12_TXD USART12_RXD USART12_MOSI USART12_MISO USART12_SCK USART12_SS",
    "USART13 USART13_TXD USART13_RXD USART13_MOSI USART13_MISO USART13_SCK USART13_SS",
    "SPI20 SPI20_MOSI SPI20_MISO SPI20_SCK SPI20_SS",
    "SPI21 SPI21_MOSI SPI21_MISO SPI21_SCK SPI21_SS",
    "I2C0 I2C0_SCL I2C0_SDA",
    "I2C1 I2C1_SCL I2C1_SDA",
    "OPTION",
    nullptr,
};

namespace {

CDev_TQ6B75x& Tq6b75(FamilyFrame& family) { return HostOf<CDev_TQ6B75x>(family); }

bool BuildClockPage(FamilyFrame& f, PropertyGrid* grid, int) { return Tq6b75(f).BuildClockGrid(grid); }
// The PLL output typed is kept apart from the one the dividers give, which the page shows.
bool ChangeClockPage(FamilyFrame& f, const PageEdit& e, int)
{
    if (EqualsNoCase(e.group, "PLL Control") && EqualsNoCase(e.item, "PLL Output(MHz)")) {
        Tq6b75(f).ClockBlock().value[kPllTypedValue] = e.number;
        return true;
    }
    return Tq6b75(f).OnClockPropChanged(e.group, e.item, e.value, e.choice);
}
bool RefreshClockPage(FamilyFrame& f, PropertyGrid* grid, int) { return Tq6b75(f).RefreshClockGrid(grid); }

// The Clock page's frequencies: the crystal, which the clock counts as typed, and the PLL output
// asked for beside the one N1, N2, P and R give.
std::optional<Asked> XtalTyped(const ItemPlace& p)
{
    const RegImage& clock = Tq6b75(p.family).ClockBlock();
    return Asked{.value = clock.value[kXtalValue], .block = &clock, .slot = kXtalValue};
}
std::optional<double> XtalCounted(const ItemPlace& p) { return Tq6b75(p.family).xtalFreq / 1000000.0; }

std::optional<Asked> PllTyped(const ItemPlace& p)
{
    const RegImage& clock = Tq6b75(p.family).ClockBlock();
    return Asked{.value = clock.value[kPllTypedValue], .block = &clock, .slot = kPllTypedValue};
}
std::optional<double> PllGiven(const ItemPlace& p) { return Tq6b75(p.family).pllOutFreq / 1000000.0; }

// The crystal is the board's: no setting to offer for another frequency. The main oscillator
// (EXOSC on XIN) takes 2 to 16 MHz, as the PLL families' of the same oscillator.
constexpr ItemSpec kClockItems[] = {
    {.group = "Clock source control", .item = "XTAL(MHz)", .takes = InUnit(NumberFrom(2, 16), "MHz"),
     .quantity = Quantity::Frequency, .asked = XtalTyped, .codeGets = XtalCounted, .mode = true},
    {.group = "PLL Control", .item = "PLL Output(MHz)", .quantity = Quantity::Frequency, .asked = PllTyped,
     .codeGets = PllGiven},
};

// The port pages with the "Interrupt Vector" item; they refresh through the base RefreshPinGrid.
bool BuildPortPage(FamilyFrame& f, PropertyGrid* grid, int port) { return BuildGpioGrid(f, grid, port, true); }
bool ChangePortPage(FamilyFrame& f, const PageEdit& e, int)
{
    return OnGpioPropChanged(f, e.group, e.item, e.value, e.choice, true);
}

bool CalcClockStep(FamilyFrame& f)
{
    Tq6b75(f).CalcClockTree();
    return true;
}

bool CheckClockStep(FamilyFrame& f) { return Tq6b75(f).CheckClock(); }

void InitGpioStep(FamilyFrame& f) { Tq6b75(f).GenInitGpio(); }

void SystemClockStep(FamilyFrame& f)
{
    f.WriteInitLine("\n\t/* Initialize System Clock */");
    f.WriteInitLine("\tSystemClock_Config();\n");
    Tq6b75(f).GenSystemClockConfig();
}

// Settings blocks in the order of the project data file. Only TIMER10 to TIMER13 and TIMER40
// have list entries; the other timer blocks are reset, recomputed and saved like the rest.
constexpr BlockSpec kBlocks[] = {
    {"Clock", 1, nullptr, 'c', nullptr},
    {"ADC", 1, "ADC", 'A', &kAdcTq6b75, {Clock::Mclk}},
    {"DAC", 1, "DAC", 'B', &kDacTq6b75},
    {"COMP", 1, "COMP0/1", 'K', &kCompTq6b75},
    {"EBI", 1, "EBI", 'X', &kEbiTq6b75},
    {"TIMER1", 6, "TIMER1%d", 'C', &kTimer1Tq6b75},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2Tq6b75, {Clock::Selector, 0}},
    {"TIMER3", 1, "TIMER30", 'E', &kTimer3Tq6b75},
    {"TIMER4", 4, "TIMER4%d", 'F', &kTimer4Tq6b75, {Clock::Selector, 2}},
    {"USART", 4, "USART1%d", 'G', &kUsartTq6b75, {Clock::Pclk}},
    {"SPI", 2, "SPI2%d", 'H', &kSpiTq6b75, {Clock::Pclk}},
    {"I2C", 2, "I2C%d", 'I', &kI2cTq6b75},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b75, {Clock::Pclk}},
    {"RTC", 1, "RTC", 'R', &kRtcTq6b75},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6b75},
};

// RecalcDerived: the clock first, then every kind's derived values, the define list last.
constexpr FamilyStep kRecompute[] = {
    {nullptr, CalcClockStep},
    {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER4"}, {"USART"}, {"SPI"}, {"WDT"},
    {nullptr, FamilyFrame::OptionDefinesStep},
};

// RunChecks: every check runs whatever the earlier ones found.
constexpr FamilyStep kChecks[] = {
    {nullptr, CheckClockStep},
    {"WDT"}, {"RTC"}, {"ADC"}, {"TIMER1"}, {"TIMER2"}, {"TIMER3"}, {"TIMER4"}, {"USART"}, {"SPI"}, {"I2C"},
};

// Init_GPIO, SystemClock_Config, then one Init_ function per enabled entry.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, InitGpioStep},
    {nullptr, GenForm::Own, nullptr, SystemClockStep},
    {"WDT"}, {"RTC"}, {"ADC"}, {"DAC"}, {"COMP"}, {"EBI"},
    {"TIMER1"}, {"TIMER2"}, {"TIMER3"}, {"TIMER4"}, {"USART"}, {"SPI"}, {"I2C"},
};

constexpr RecordStep kRecords[] = {kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kBlockRecords};

constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B75x::PeriDefinitions, .maxDefinitions = INT_MAX,
    .clockPage = {.build = BuildClockPage, .change = ChangeClockPage, .refresh = RefreshClockPage,
                  .items = kClockItems,
                  .fields = [](FamilyFrame&, int) { return static_cast<const PropDesc*>(kClockFields); }},
    .lastPort = 'F', .portPage = {BuildPortPage, ChangePortPage, nullptr},
    .blocks = kBlocks, .recompute = kRecompute, .checks = kChecks,
    .generation = kGeneration, .records = kRecords,
};

}  // namespace

CDev_TQ6B75x::CDev_TQ6B75x() : FamilyFrame(kFrame)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B75x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

// Every block zeroed with the kinds' defaults (9600 baud and 8 data bits in the USARTs, own
// addresses and 100 kHz in the I2C ports); the clock with HSE, HSI and LSI on at /1, an 8 MHz
// crystal and MCLK from LSI.
void CDev_TQ6B75x::ResetDefaults()
{
    FamilyFrame::ResetDefaults();
    xtalFreq = 8000000.0;
    hseFreq = 8000000.0;
    lsiNominal = 750000.0;
    hsiNominal = 48000000.0;
    lseNominal = 32768.0;
    RegImage& clock = ClockBlock();
    for (int id : {kHsecon, kHsicon, kLsicon})
        SetFieldValue(clock, kClockFields, id, 1);
    SetFieldDouble(clock, kClockFields, kXtalMHz, 8.0);
}

RegImage& CDev_TQ6B75x::ClockBlock()
{
    return *Block("Clock", 0);
}

const RegImage& CDev_TQ6B75x::ClockBlock() const
{
    return *Block("Clock", 0);
}

std::uint32_t CDev_TQ6B75x::ClockField(int id) const
{
    return GetFieldValue(ClockBlock(), kClockFields, id);
}

// ---- Clock page ------------------------------------------------------------------------------

bool CDev_TQ6B75x::BuildClockGrid(PropertyGrid* grid)
{
    return BuildFieldGrid(grid, ClockBlock(), kClockFields);
}

bool CDev_TQ6B75x::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                      int choice)
{
    return ApplyFieldEdit(group, item, value, ClockBlock(), kClockFields, choice);
}

bool CDev_TQ6B75x::RefreshClockGrid(PropertyGrid* grid)
{
    return RefreshFieldGrid(grid, ClockBlock(), kClockFields);
}

// CDev_TQ6B60x: peripheral list, settings blocks, defaults, the orders of recomputation, checks,
// generation and project records, and the steps the class carries out itself.
//
// Kinds not built yet have empty records here (no page, edit, value, check or Init_ function):
// TIMER1n, TIMER2n, TIMER30, WDT and OPTION entirely; the ADC page and refresh (its edit is the
// class's own); the I2C, UART, USART and SPI pages, I2C and USART checks and the Init_ functions
// of I2C, UART, USART, SPI, WatchTimer and WDT (their defaults are the class's own). Init_GPIO,
// the first step of generation, comes with the GPIO initialisation of the PLL families.
#include "pll/CDev_TQ6B60x.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "GpioPage.h"
#include "TextUtil.h"
#include "pll/PllClockVariants.h"

const char* const CDev_TQ6B60x::PeriDefinitions[] = {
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
    "USART10 TXD10 RXD10 MISO10 MOSI10 SCK10 SS10",
    "USART11 TXD11 RXD11 MISO11 MOSI11 SCK11 SS11",
    "SPI20 MISO20 MOSI20 SCK20 SS20",
    "SPI21 MISO21 MOSI21 SCK21 SS21",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// Selectors of the clock tree the peripherals take their clocks from.
constexpr int kWdtSelector = 4;
constexpr int kWtSelector = 5;
// The watchdog's and watch timer's internal clock: LSI / 16.
constexpr double kLsiDerivedHz = 31250.0;
constexpr double kSubOscHz = 32768.0;

std::uint32_t Insert(std::uint32_t word, int shift, std::uint32_t mask, std::uint32_t value)
{
    return (word & ~(mask << shift)) | ((value & mask) << shift);
}

double Mclk(FamilyFrame& family)
{
    return HostOf<PllFamily>(family).mclkHz;
}

// Stores a counter's clock; without one the time is kept, negated, and nothing is computed.
bool TimeHasClock(RegImage& block, int timeIndex, int clockIndex, double clockHz)
{
    block.value[clockIndex] = clockHz;
    if (clockHz > 0)
        return true;
    if (block.value[timeIndex] > 0)
        block.value[timeIndex] = -block.value[timeIndex];
    return false;
}

// ---- The class's own edits ----------------------------------------------------------------------

bool AdcEdit(FamilyFrame&, RegImage& adc, const PageEdit& e, int)
{
    const std::uint32_t choice = static_cast<std::uint32_t>(e.choice);
    if (EqualsNoCase(e.group, "Control reg.")) {
        if (EqualsNoCase(e.item, "Trigger source"))
            adc.word[0] = Insert(adc.word[0], 11, 0x7, choice);
        if (EqualsNoCase(e.item, "Interrupt"))
            adc.word[0] = Insert(adc.word[0], 5, 0x1, choice != 0);
    }
    int divisor = 0;
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "PCLK divisor") &&
        ScanDecimalInt(e.value, divisor) && divisor >= 1)
        adc.word[2] = static_cast<std::uint32_t>(std::min(divisor, 64) - 1);
    return true;
}

bool WatchTimerEdit(FamilyFrame&, RegImage& wt, const PageEdit& e, int)
{
    const std::uint32_t choice = static_cast<std::uint32_t>(e.choice);
    if (EqualsNoCase(e.group, "Clock") && EqualsNoCase(e.item, "Clock source"))
        wt.word[4] = choice;
    if (EqualsNoCase(e.group, "Control reg.")) {
        if (EqualsNoCase(e.item, "Interrupt"))
            wt.word[0] = Insert(wt.word[0], 3, 0x1, choice != 0);
        if (EqualsNoCase(e.item, "Interval"))
            wt.word[0] = Insert(wt.word[0], 4, 0x3, choice);
    }
    std::uint32_t data = 0;
    if (EqualsNoCase(e.group, "Data reg.") && EqualsNoCase(e.item, "Data") && ScanInteger(e.value, "%x", data))
        wt.word[2] = data & 0xFFF;
    return true;
}

// ---- Block defaults of a new project -------------------------------------------------------------

// Both channels get I2C0's own addresses and 100 kHz: an SCL rate of 0 is of no use.
void I2cDefaults(RegImage& i2c, int)
{
    i2c.word[2] = 32;
    i2c.word[3] = 64;
    i2c.word[8] = 100;
}

void UartDefaults(RegImage& uart, int)
{
    uart.word[10] = 9600;
    uart.word[4] |= 0x3;
}

void UsartDefaults(RegImage& usart, int)
{
    usart.word[10] = 9600;
    usart.word[0] = Insert(usart.word[0], 9, 0x7, 0x3);
}

void SpiDefaults(RegImage& spi, int)
{
    spi.word[4] = 2;
    spi.word[6] = 0x00010101;
}

// What the class itself keeps of its kinds: the ADC and watch-timer edits, the block defaults.
constexpr Kind kAdc{.change = AdcEdit};
constexpr Kind kWatchTimer{.change = WatchTimerEdit};
constexpr Kind kI2c{.reset = I2cDefaults};
constexpr Kind kUart{.reset = UartDefaults};
constexpr Kind kUsart{.reset = UsartDefaults};
constexpr Kind kSpi{.reset = SpiDefaults};
constexpr Kind kNotBuilt{};

// In the order of the project data file.
constexpr BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'A', &kAdc},
    {"I2C", 2, "I2C%d", 'B', &kI2c},
    {"TIMER1", 4, "TIMER1%d", 'C', &kNotBuilt},
    {"TIMER2", 2, "TIMER2%d", 'D', &kNotBuilt},
    {"TIMER30", 1, "TIMER30_PWM", 'E', &kNotBuilt},
    {"UART", 2, "UART%d", 'F', &kUart},
    {"USART", 2, "USART1%d", 'G', &kUsart},
    {"SPI", 2, "SPI2%d", 'P', &kSpi},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimer},
    {"WDT", 1, "WDT", 'J', &kNotBuilt},
    {"OPTION", 1, "OPTION", '+', &kNotBuilt},
};

// RecalcDerived: the clock first; the OPTION step rebuilds the define list.
constexpr FamilyStep kRecompute[] = {
    {nullptr, PllFamily::CalcClockStep},
    {nullptr, CDev_TQ6B60x::AdcClockStep},
    {"TIMER1"}, {"TIMER2"}, {"TIMER30"},
    {nullptr, CDev_TQ6B60x::UartBaudStep},
    {nullptr, CDev_TQ6B60x::UsartBaudStep},
    {nullptr, CDev_TQ6B60x::SpiBaudStep},
    {nullptr, CDev_TQ6B60x::WatchTimerStep},
    {nullptr, CDev_TQ6B60x::WdtStep},
    {"OPTION"},
};

// RunChecks: every check runs whatever the earlier ones found.
constexpr FamilyStep kChecks[] = {
    {nullptr, PllFamily::CheckClockStep},
    {nullptr, CDev_TQ6B60x::CheckAdcStep},
    {"I2C"},
    {"TIMER1"}, {"TIMER2"}, {"TIMER30"},
    {nullptr, CDev_TQ6B60x::CheckUartStep},
    {"USART"},
    {nullptr, CDev_TQ6B60x::CheckSpiStep},
    {nullptr, CDev_TQ6B60x::CheckWatchTimerStep},
    {nullptr, CDev_TQ6B60x::CheckWdtStep},
};

// The clock lines of Init.c and SystemClock_Config, then the Init_ functions; OPTION writes none.
constexpr GenStep kGeneration[] = {
    {nullptr, GenForm::Own, nullptr, PllFamily::SystemClockStep},
    {nullptr, GenForm::Own, nullptr, CDev_TQ6B60x::GenInitAdcStep},
    {"I2C", GenForm::Kind},
    {"TIMER1", GenForm::Kind},
    {"TIMER2", GenForm::Kind},
    {"TIMER30", GenForm::Kind},
    {"UART", GenForm::Kind},
    {"USART", GenForm::Kind},
    {"SPI", GenForm::Kind},
    {"WatchTimer", GenForm::Kind},
    {"WDT", GenForm::Kind},
};

constexpr RecordStep kRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kPllClockRecords, kBlockRecords,
};

constexpr FamilyDesc kFrame{
    .periDefinitions = CDev_TQ6B60x::PeriDefinitions,
    .maxDefinitions = INT_MAX,
    .clockPage = kPllClockPage,
    .lastPort = 'F',
    .portPage = kPllPortPage,
    .blocks = kBlocks,
    .recompute = kRecompute,
    .checks = kChecks,
    .generation = kGeneration,
    .records = kRecords,
};

}  // namespace

CDev_TQ6B60x::CDev_TQ6B60x() : PllFamily(kFrame, kPllClockTq6b60)
{
    ResetDefaults();
}

void CDev_TQ6B60x::ResetDefaults()
{
    ResetClock();
    FamilyFrame::ResetDefaults();
}

bool CDev_TQ6B60x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(*this, grid, port, false);
}

bool CDev_TQ6B60x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                     int choiceIndex)
{
    return ::OnGpioPropChanged(*this, group, item, value, choiceIndex, false);
}

// ---- Recomputation ---------------------------------------------------------------------------------

bool CDev_TQ6B60x::AdcClockStep(FamilyFrame& family)
{
    if (RegImage* adc = family.Block("ADC", 0))
        adc->value[2] = Mclk(family) / (adc->word[2] + 1.0);
    return true;
}

// Divisor of MCLK / 32 in 1/256 steps. Without a clock there is no divisor: both parts and the
// achieved rate are 0.
bool CDev_TQ6B60x::UartBaudStep(FamilyFrame& family)
{
    const double c = Mclk(family) / 32;
    for (RegImage& uart : family.Blocks("UART")) {
        const int requested = static_cast<std::int32_t>(uart.word[10]);
        if (requested < 0)
            continue;
        std::uint32_t whole = 0;
        std::uint32_t fraction = 0;
        if (c > 0) {
            const double rate = std::min(std::max(static_cast<double>(requested), c / 65535.99609375), c);
            const double r = c / rate;
            whole = std::min(PllFamily::Trunc32(r), 0xFFFFu);
            fraction = std::min(PllFamily::Trunc32((r - whole) * 256), 0xFFu);
        }
        uart.word[7] = Insert(uart.word[7], 0, 0xFFFF, whole);
        uart.word[8] = Insert(uart.word[8], 0, 0xFF, fraction);
        uart.value[11] = c > 0 ? c / (whole + fraction / 256.0) : 0.0;
    }
    return true;
}

// N = c / rate rounded; the SPI modes run at MCLK / 2, the others at MCLK / 16 or, doubled, / 8.
bool CDev_TQ6B60x::UsartBaudStep(FamilyFrame& family)
{
    const double mclk = Mclk(family);
    for (RegImage& usart : family.Blocks("USART")) {
        const bool spiMode = ((usart.word[0] >> 14) & 0x3) >= 2;
        const double c = spiMode ? mclk * 0.5 : mclk * ((usart.word[1] & (1u << 8)) ? 0.125 : 0.0625);
        const double k = spiMode ? 3 : 2;
        const int requested = static_cast<std::int32_t>(usart.word[10]);
        if (requested < 0)
            continue;
        if (!(c > 0)) {
            usart.word[3] = 0;
            usart.value[11] = 0;
            continue;
        }
        const double rate = std::min(std::max(static_cast<double>(requested), c / 4096), c / k);
        const std::uint32_t n = std::max(PllFamily::Trunc32(c / rate + 0.5), 1u);
        usart.word[3] = n - 1;
        usart.value[11] = c / n;
    }
    return true;
}

// BR of the clock MCLK / (BR + 1) nearest the request, as the hardware rounds it.
bool CDev_TQ6B60x::SpiBaudStep(FamilyFrame& family)
{
    const double mclk = Mclk(family);
    for (RegImage& spi : family.Blocks("SPI")) {
        const int requested = static_cast<std::int32_t>(spi.word[7]);
        if (requested < 0)
            continue;
        std::uint32_t br = 0;
        if (mclk > 0) {
            const double t = std::min(std::max(static_cast<double>(requested), mclk / 65536), mclk / 3);
            const std::uint32_t n = std::max(PllFamily::Trunc32(mclk / t), 1u);
            br = std::fabs(t - mclk / n) >= std::fabs(t - mclk / (n + 1.0)) ? n : n - 1;
            if (br > 65535)
                br -= 1;
        }
        spi.word[4] = Insert(spi.word[4], 0, 0xFFFF, br);
        spi.value[8] = mclk > 0 ? mclk / (br + 1.0) : 0.0;
    }
    return true;
}

// The interval follows the clock and the interval choice; without a clock it is kept, negated.
bool CDev_TQ6B60x::WatchTimerStep(FamilyFrame& family)
{
    PllFamily& pll = HostOf<PllFamily>(family);
    RegImage* wt = family.Block("WatchTimer", 0);
    if (!wt)
        return true;
    double c = 0;
    switch (wt->word[4]) {
    case 0: c = pll.SelectorHz(kWtSelector); break;
    case 1: c = pll.SubOscHz() > 0 ? kSubOscHz : 0.0; break;
    case 2: c = pll.LsiHz() > 0 ? kLsiDerivedHz : 0.0; break;
    default: break;
    }
    if (!TimeHasClock(*wt, 2, 4, c))
        return true;
    const double factors[4] = {128, 8192, 16384, 16384.0 * ((wt->word[2] & 0xFFF) + 1)};
    wt->value[2] = 1000.0 / c * factors[(wt->word[0] >> 4) & 0x3];
    return true;
}

// The requested time as a whole count of 1 to 2^24 ticks; without a clock it is kept, negated.
bool CDev_TQ6B60x::WdtStep(FamilyFrame& family)
{
    PllFamily& pll = HostOf<PllFamily>(family);
    RegImage* wdt = family.Block("WDT", 0);
    if (!wdt)
        return true;
    const double source =
        wdt->word[6] != 0 ? pll.SelectorHz(kWdtSelector) : (pll.LsiHz() > 0 ? kLsiDerivedHz : 0.0);
    static constexpr double kPrescaler[4] = {4, 16, 64, 256};
    const double c = source / kPrescaler[wdt->word[0] & 0x3];
    if (!TimeHasClock(*wdt, 2, 6, c))
        return true;
    const double tick = 1000.0 / c;
    double v = std::isnan(wdt->value[2]) ? 0.0 : std::fabs(wdt->value[2]);
    v = std::min(std::max(v, 2 * tick), 16777216 * tick);
    std::uint32_t n = PllFamily::Trunc32(v / tick);
    if (v - n * tick >= (n + 1.0) * tick - v)
        ++n;
    wdt->word[2] = n - 1;
    wdt->value[2] = n * tick;
    return true;
}

// ---- Checks ------------------------------------------------------------------------------------------

bool CDev_TQ6B60x::CheckAdcStep(FamilyFrame& family)
{
    const int entry = family.EnabledEntry("ADC");
    if (entry < 0)
        return true;
    family.SetBlame(entry, -1);
    if (Mclk(family) > 0)
        return true;
    family.LogMessage("%s : PCLK frequency is 0Hz", "ADC");
    family.SetBlame(entry, entry);
    return false;
}

namespace {

// The common form of the pin and time checks: the entry's signals must be selected on some pin
// (blame: the entry), and its time or rate must be usable (blame: "Clock").
bool CheckSignalsAndTime(FamilyFrame& family, const std::string& name, std::initializer_list<const char*> pinFormats,
                         int instance, bool timeWrong)
{
    const int entry = family.EnabledEntry(name);
    if (entry < 0)
        return true;
    int blame = -1;
    for (const char* format : pinFormats) {
        const std::string pin = Sprintf(format, instance);
        if (family.CountPinsUsing(pin) == 0) {
            family.LogMessage("%s : %s is not selected", name, pin);
            blame = entry;
        }
    }
    if (timeWrong) {
        family.LogMessage("%s : Time setting is wrong", name);
        blame = family.FindPeri("Clock");
    }
    family.SetBlame(entry, blame);
    return blame < 0;
}

}  // namespace

bool CDev_TQ6B60x::CheckUartStep(FamilyFrame& family)
{
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        const RegImage* uart = family.Block("UART", i);
        const bool noRate = uart && static_cast<std::int32_t>(uart->word[10]) <= 0;
        ok &= CheckSignalsAndTime(family, Sprintf("UART%d", i), {"TXD%d", "RXD%d"}, i, noRate);
    }
    return ok;
}

// A divider BR of 2 or less is beyond what the SPI runs at.
bool CDev_TQ6B60x::CheckSpiStep(FamilyFrame& family)
{
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        const RegImage* spi = family.Block("SPI", i);
        const bool tooFast = spi && (spi->word[4] & 0xFFFF) <= 2;
        ok &= CheckSignalsAndTime(family, Sprintf("SPI2%d", i), {"MISO2%d", "MOSI2%d", "SCK2%d"}, i, tooFast);
    }
    return ok;
}

// A time kept negated, or no clock to count it with, is wrong.
bool CDev_TQ6B60x::CheckWatchTimerStep(FamilyFrame& family)
{
    const RegImage* wt = family.Block("WatchTimer", 0);
    return CheckSignalsAndTime(family, "WatchTimer", {}, 0, wt && (wt->value[2] < 0 || !(wt->value[4] > 0)));
}

bool CDev_TQ6B60x::CheckWdtStep(FamilyFrame& family)
{
    const RegImage* wdt = family.Block("WDT", 0);
    return CheckSignalsAndTime(family, "WDT", {}, 0, wdt && (wdt->value[2] < 0 || !(wdt->value[6] > 0)));
}

// ---- Init_ADC --------------------------------------------------------------------------------------

void CDev_TQ6B60x::GenInitAdcStep(FamilyFrame& family)
{
    const RegImage* adc = family.Block("ADC", 0);
    if (!adc || family.EnabledEntry("ADC") < 0)
        return;
    static constexpr const char* kTriggers[8] = {
        "ADC_TRIGGER_DISABLE", "ADC_TRIGGER_TIMER10", "ADC_TRIGGER_TIMER11", "ADC_TRIGGER_TIMER12",
        "ADC_TRIGGER_TIMER30", "ADC_TRIGGER_DISABLE", "ADC_TRIGGER_DISABLE", "ADC_TRIGGER_DISABLE",
    };
    static constexpr const char* kHandler =
        "void ADC_IRQHandler( void )\n{\n\tuint16_t    status;\n\n\tstatus = HAL_ADC_GetStatus(ADC);\n\tif (status & "
        "ADC_STAT_END)\n\t{\n\t\tHAL_ADC_ClearStatus(ADC);\n\t\t//TO DO: Add your code from here.\n\n\t}\n}\n";
    const int pa2 = family.FindPinByFunc("PA2", 0);
    const bool avref = pa2 >= 1 && pa2 <= family.pinCount && EqualsNoCase(family.GetPinSelFunc(pa2), "AVREF");

    family.PutBeginInitFunction("Init_ADC");
    family.PutPeriLine("ADC_CFG_Type AD_config;");
    family.PutPeriLine("");
    family.PutPeriLine("SCU->PER2 |= (1 << 20);");
    family.PutPeriLine("SCU->PCER2 |= (1 << 20);");
    family.PutPeriLine(Sprintf("AD_config.RefSel = %s;", avref ? "ADC_REF_AVREF" : "ADC_REF_VDD"));
    family.PutPeriLine(Sprintf("AD_config.TrgSel = %s;", kTriggers[(adc->word[0] >> 11) & 0x7]));
    family.PutPeriLine(Sprintf("AD_config.InClkDiv = %d;", adc->word[2] + std::int64_t{1}));
    family.PutPeriLine("HAL_ADC_Init(ADC, &AD_config);");
    if (!(adc->word[0] & (1u << 5))) {
        family.PutEndInitFunction("");
        return;
    }
    family.PutPeriLine("");
    family.PutPeriLine("HAL_ADC_ConfigInterrupt(ADC, ENABLE);");
    family.PutPeriLine("NVIC_SetPriority(ADC_IRQn, 3);");
    family.PutPeriLine("NVIC_EnableIRQ(ADC_IRQn);");
    family.PutEndInitFunction("");
    family.WriteHandlerTemplate(kHandler, 0);
}

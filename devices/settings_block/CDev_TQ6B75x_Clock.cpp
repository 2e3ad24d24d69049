// CDev_TQ6B75x: the clock computation, the clock check and SystemClock_Config.
#include <cmath>
#include <string>

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/ClockSources.h"
#include "settings_block/CDev_TQ6B75x.h"
#include "settings_block/Tq6b75ClockTables.h"

using namespace tq6b75;

namespace {

constexpr double kMHz = 1000000.0;
constexpr double kHseScale[4] = {0, 1, 0.5, 0.25};
constexpr double kHsiScale[7] = {0, 1, 0.5, 0.25, 0.125, 0.0625, 0.03125};
constexpr double kLsiScale[4] = {0, 1, 0.5, 0.25};
// LSECON 4 to 6 are 1 to 3 that also run in deep sleep.
constexpr double kLseScale[7] = {0, 1, 0.5, 0.25, 1, 0.5, 0.25};

// A held value indexes its scale; the table's counts keep it inside.
template <std::size_t N>
double Scaled(const double (&scale)[N], std::uint32_t held, double nominal)
{
    return held < N ? nominal * scale[held] : 0.0;
}

}  // namespace

double CDev_TQ6B75x::GetClockSourceFreq(std::uint32_t index) const
{
    return index < std::size(kClockSources) ? ClockHz({kClockSources[index]}) : 0.0;
}

double CDev_TQ6B75x::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Lsi: return lsiFreq;
    case Clock::Lse: return lseFreq;
    case Clock::Mclk: return mclkFreq;
    case Clock::Hsi: return hsiFreq;
    case Clock::Hse: return hseFreq;
    case Clock::Pll: return pllOutFreq;
    case Clock::Pclk: return pclkFreq;
    case Clock::Selector: break;
    default: return 0.0;
    }
    switch (clock.index) {
    case 0: return timer20ClkFreq;
    case 1: return timer21ClkFreq;
    case 2: return timer40ClkFreq;
    default: return 0.0;
    }
}

std::string CDev_TQ6B75x::ClockSetting(ClockRef clock) const
{
    // Each selector's select and divider, the divider while it is 0.
    struct Setting {
        const char* select;
        const char* divider;
        int dividerId;
    };
    const Setting settings[] = {
        {"TEXT20CSEL", "TEXT20DIV", kText20div}, {"TEXT21CSEL", "TEXT21DIV", kText21div},
        {"TEXT40CSEL", "TEXT40DIV", kText40div}};
    if (clock.name != Clock::Selector)
        return FamilyFrame::ClockSetting(clock);
    if (clock.index < 0 || clock.index >= static_cast<int>(std::size(settings)))
        return {};
    const Setting& s = settings[clock.index];
    return ClockField(s.dividerId) == 0 ? s.divider : s.select;
}

void CDev_TQ6B75x::SetClockDouble(double value, int id)
{
    SetFieldDouble(ClockBlock(), kClockFields, id, value);
}

// A crystal that is no frequency (negative, or not finite from a damaged project file) runs
// the HSE at 0, which the clock check reports.
void CDev_TQ6B75x::CalcClockTree()
{
    RegImage& clock = ClockBlock();
    lsiNominal = 750000.0;
    hsiNominal = 48000000.0;
    lseNominal = 32768.0;
    xtalFreq = clock.value[kXtalValue] * kMHz;
    const double crystal = std::isfinite(xtalFreq) && xtalFreq > 0 ? xtalFreq : 0.0;
    hseFreq = Scaled(kHseScale, ClockField(kHsecon), crystal);
    hsiFreq = Scaled(kHsiScale, ClockField(kHsicon), hsiNominal);
    lsiFreq = Scaled(kLsiScale, ClockField(kLsicon), lsiNominal);
    lseFreq = Scaled(kLseScale, ClockField(kLsecon), lseNominal);
    const bool fromHse = ClockField(kPllclksel) != 0;
    pllInFreq = fromHse ? hseFreq : hsiFreq;

    const double vco = (ClockField(kPostdiv1) + 1.0) * pllInFreq / (ClockField(kPrediv) + 1.0) /
                       (ClockField(kPostdiv2) + 1.0);
    double pllOut = 0.0;
    if (ClockField(kBypassb) != 0)
        pllOut = pllInFreq;
    else if (ClockField(kPllen) != 0)
        pllOut = vco / (ClockField(kOutdiv) + 1.0);
    clock.value[kVcoValue] = (ClockField(kBypassb) != 0 || ClockField(kPllen) != 0 ? vco : 0.0) / kMHz;
    clock.value[kPllOutValue] = pllOut / kMHz;
    pllOutFreq = pllOut;

    switch (ClockField(kMclksel)) {
    case 0: mclkFreq = lsiFreq; break;
    case 1: mclkFreq = lseFreq; break;
    case 2: mclkFreq = fromHse ? hseFreq : hsiFreq; break;
    default: mclkFreq = pllOutFreq; break;
    }
    clock.value[kMclkValue] = mclkFreq / kMHz;
    hclkFreq = pclkFreq = mclkFreq;
    clock.value[kHclkValue] = hclkFreq / kMHz;
    clock.value[kPclkValue] = pclkFreq / kMHz;
    // With the output off its frequency keeps the value it had.
    if (ClockField(kClkoen) != 0)
        clock.value[kClkoValue] = mclkFreq / (2.0 * (ClockField(kClkodiv) + 1)) / kMHz;

    timer20ClkFreq = DividedClock(GetClockSourceFreq(ClockField(kText20csel)), ClockField(kText20div));
    timer21ClkFreq = DividedClock(GetClockSourceFreq(ClockField(kText21csel)), ClockField(kText21div));
    timer40ClkFreq = DividedClock(GetClockSourceFreq(ClockField(kText40csel)), ClockField(kText40div));
}

// The crystal pins, named as the family's map places them (PF0, PF1), are blamed on the port
// that offers them, "GPIO-C" when no pin does.
bool CDev_TQ6B75x::CheckClock()
{
    int blame = -1;
    auto crystalPin = [&](const char* pin, const char* message) {
        if (FindLastPinUsing(pin) >= 1)
            return;
        const int port = PortEntryOfFunction(pin);
        blame = port >= 0 ? port : FindPeri("GPIO-C");
        LogMessage("%s", message);
    };
    if (ClockField(kHsecon) != 0) {
        if (hseFreq == 0)
            LogMessage("Clock : Set XTAL value error");
        crystalPin("XIN", "Clock : Select XIN(PF0) port");
        crystalPin("XOUT", "Clock : Select XOUT(PF1) port");
    }
    // The PLL enabled without a typed output and giving nothing: told with the settings that
    // start it. A typed output the page then shows as "Error" the frame tells.
    const bool typed = ClockBlock().value[kPllTypedValue] > 0;
    if (ClockField(kPllen) != 0 && !typed && pllOutFreq == 0) {
        blame = FindPeri("Clock");
        const std::string set = SetText(SettingsWhere("Clock", [this] { return pllOutFreq > 0; }));
        PutLogMessageWhole("Clock : PLL clock output frequency is 0Hz", ", ", set);
    }
    if (ClockField(kPllen) != 0) {
        if (pllInFreq < 4000000.0 || pllInFreq > 16000000.0) {
            blame = FindPeri("Clock");
            LogMessage("Clock : PLL range over - must be between 4MHz and 16MHz");
        }
    }
    if (mclkFreq > 48000000.0) {
        blame = FindPeri("Clock");
        LogMessage("Clock : MCLK range over - must be set under 48MHz");
    }
    SetBlame(FindPeri("Clock"), blame);
    return true;
}

void CDev_TQ6B75x::GenSystemClockConfig()
{
    WriteClockLine("+void\tSystemClock_Config(void)\n{\n");
    EmitCodeTable(ClockBlock(), 0, kClockFields, kClockCode, true);
}

// CDev_TQ6H60x: the clock computation (oscillators, PLL, MCLK, CLKO), the peripheral clock
// selectors, and what the clock writes into Init.c and SystemClock.c.
#include <cmath>
#include <string>

#include "tq6b50/CDev_TQ6H60x.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

using namespace tq6h60;

// ---- Clock block -----------------------------------------------------------------------------

RegImage& CDev_TQ6H60x::ClockBlock()
{
    return *Block("Clock", 0);
}

const RegImage& CDev_TQ6H60x::ClockBlock() const
{
    return *Block("Clock", 0);
}

std::uint32_t CDev_TQ6H60x::ClockField(int id) const
{
    return GetFieldValue(ClockBlock(), kClockFields, id);
}

double CDev_TQ6H60x::ClockValue(int id) const
{
    const PropDesc* rec = FindField(kClockFields, id);
    return rec ? ClockBlock().value[rec->word] : 0.0;
}

void CDev_TQ6H60x::SetClockDouble(int id, double value)
{
    SetFieldDouble(ClockBlock(), kClockFields, id, value);
}

// ---- Computation -----------------------------------------------------------------------------

double CDev_TQ6H60x::GetSourceFreq(int source) const
{
    switch (source) {
    case 0: return lsiHz;
    case 1: return lseHz;
    case 2: return mclkHz;
    case 3: return hsiHz;
    case 4: return hseHz;
    case 5: return pllOutHz;
    default: return 0.0;
    }
}

double CDev_TQ6H60x::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return mclkHz;
    case Clock::Lsi: return lsiHz;
    case Clock::Lse: return lseHz;
    case Clock::Hsi: return hsiHz;
    case Clock::Hse: return hseHz;
    case Clock::Selector: return SelectorHz(clock.index);
    default: return 0.0;
    }
}

// A divisor of 0 gives no clock; so does a negative one, which only a damaged project file holds.
double CDev_TQ6H60x::SelectorHz(int index) const
{
    if (index < 0 || index >= kSelectors)
        return 0.0;
    const ClockItem& sel = periClockSel[index];
    return sel.divisor > 0 ? GetSourceFreq(sel.source) / sel.divisor : 0.0;
}

void CDev_TQ6H60x::CalcClockTree()
{
    lsiNomHz = 500000.0;
    hsiNomHz = 32000000.0;
    lseNomHz = 32768.0;
    // A crystal that is no finite positive number (a damaged project file) gives no clock.
    const double xin = ClockValue(kXin);
    hseNomHz = std::isfinite(xin) && xin > 0 ? xin * 1000000.0 : 0.0;

    hseHz = ClockField(kHsecon) == 1 ? hseNomHz : 0.0;
    hsiHz = ClockField(kHsicon) == 1 ? hsiNomHz : 0.0;
    lsiHz = ClockField(kLsicon) == 1 ? lsiNomHz : 0.0;
    lseHz = ClockField(kLsecon) == 1 ? lseNomHz : 0.0;

    pllInHz = ClockField(kPllSource) == 0 ? hsiHz : hseHz;
    SetClockDouble(kPllInMHz, pllInHz / 1000000.0);

    // The PLL mode does not enter the computation: x2 is written into the code only.
    double vco = 0.0, out = 0.0;
    if (ClockField(kPllEnable) == 1) {
        vco = (ClockField(kPostdiv1) + 1.0) * pllInHz / (ClockField(kPostdiv2) + 1.0) / (ClockField(kPrediv) + 1.0);
        out = vco / (ClockField(kOutdiv) + 1.0);
    }
    pllOutHz = out;
    SetClockDouble(kVcoOutMHz, vco / 1000000.0);
    SetClockDouble(kPllOutMHz, out / 1000000.0);

    switch (ClockField(kMclkSource)) {
    case kMclkLsi: mclkHz = lsiHz; break;
    case kMclkLse: mclkHz = lseHz; break;
    case kMclkPllIn: mclkHz = pllInHz; break;
    default: mclkHz = ClockValue(kPllOutMHz) * 1000000.0; break;
    }
    SetClockDouble(kMclkMHz, mclkHz / 1000000.0);

    // The output divider is the one the CLKODIV texts name: 2, 4, ..., 32.
    const double clko = ClockField(kClkoen) == 1 ? mclkHz / ((ClockField(kClkodiv) + 1.0) * 2) / 1000000.0 : 0.0;
    SetClockDouble(kClkoFreq, clko);
}

// ---- Generated clock code ------------------------------------------------------------------------

namespace {

struct ClockFailCallback {
    int monitorId;
    const char* clock;    // in the function name
    const char* event;
    const char* comment;  // what the log line says failed
    const char* monitor;
};

// In this order.
constexpr ClockFailCallback kClockFailCallbacks[] = {
    {kMclkMonitor, "MCLK", "SCU_CLOCK_FAIL_EVENT_MCLK", "Main Clock fail", "SCU_MON_CLOCK_MCLK"},
    {kLseMonitor, "LSE", "SCU_CLOCK_FAIL_EVENT_LSE", "Low Speed External OSC fail", "SCU_MON_CLOCK_LSE"},
    {kHseMonitor, "HSE", "SCU_CLOCK_FAIL_EVENT_HSE", "High Speed External OSC fail", "SCU_MON_CLOCK_HSE"},
};

}  // namespace

void CDev_TQ6H60x::GenSystemClock()
{
    WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    WriteInitLine("%s", "\tSystemClock_Config();\n");

    // Written line by line, each as it stands, so that no callback is cut at a line's length.
    for (const ClockFailCallback& cb : kClockFailCallbacks) {
        if (ClockField(cb.monitorId) != 1)
            continue;
        const std::string lines[] = {
            Sprintf("void\tAPP_%s_ClockFail_Callback(uint32_t event, void* context)", cb.clock),
            "{",
            Sprintf("\tif (event & %s)", cb.event),
            "\t{",
            Sprintf("\t\t//LOG(\"%s\\n\");", cb.comment),
            Sprintf("\t\tHAL_SCU_DisableClockMonitor(%s);", cb.monitor),
            "\t\t//TO DO: Add your code from here.",
            "\t\t",
            "\t}",
            "}",
            "",
        };
        for (const std::string& line : lines)
            PutClockLine("+" + line + "\n");
    }
    PutClockLine("+void\tSystemClock_Config(void)\n{\n");
    EmitCodeTable(ClockBlock(), 0, kClockFields, kClockCode, true);
}

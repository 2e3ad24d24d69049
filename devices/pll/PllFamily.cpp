// PllFamily: the clock tree's defaults and computation, the PLL search, the clock check and the
// steps the families' descriptions list.
#include "pll/PllFamily.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AppContext.h"
#include "GpioPage.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "frame/PinOps.h"

namespace {

constexpr double kLsiHz = 500000.0;
constexpr double kSubOscHz = 32768.0;

// The PLL wants 2 MHz after its pre-divider of 1 to 8, give or take 1 MHz: it takes an input of
// 1 to 24 MHz.
constexpr double kPllRefHz = 2000000.0;
constexpr double kPllRefToleranceHz = 1000000.0;
constexpr int kMaxPreDivider = 8;
constexpr double kPllMinInHz = kPllRefHz - kPllRefToleranceHz;
constexpr double kPllMaxInHz = (kPllRefHz + kPllRefToleranceHz) * kMaxPreDivider;
constexpr double kVcoMaxHz[2] = {200000000.0, 250000000.0};

constexpr int kPllInputHsi = 0;
constexpr int kPllInputHsiHalf = 1;
constexpr int kMclkFromPllOut = 7;

struct PllSetting {
    int doubled = 0;   // d: the output is doubled
    int pre = 0;       // r
    int mul = 0;       // m
    int post1 = 0;     // p
    int post2 = 0;     // q
};

double PllOut(const PllSetting& s, double ref)
{
    return (s.doubled + 1) * ref * s.mul / s.post1 / s.post2;
}

// The pre-divider that brings the input nearest 2 MHz within the tolerance, 0 when none does.
int PreDivider(double inputHz)
{
    int best = 0;
    double bestError = 2.0 * kPllRefToleranceHz;
    for (int r = 1; r <= kMaxPreDivider; ++r) {
        const double error = std::fabs(kPllRefHz - inputHz / r);
        if (error <= kPllRefToleranceHz && error < bestError) {
            bestError = error;
            best = r;
        }
    }
    return best;
}

// The first setting whose output is nearest the target, in the order doubled, multiplier and
// the two post-dividers; none when nothing comes nearer than the target itself.
bool SearchPll(double ref, double target, PllSetting& best)
{
    double bestError = target;
    bool found = false;
    for (int d = 0; d <= 1; ++d) {
        for (int m = 1; m <= 256; ++m) {
            if ((d + 1) * ref * m > kVcoMaxHz[d])
                break;
            for (int p = 1; p <= 16; ++p) {
                for (int q = 1; q <= 16; ++q) {
                    const PllSetting s{d, 0, m, p, q};
                    const double error = std::fabs(target - PllOut(s, ref));
                    if (error < bestError) {
                        bestError = error;
                        best = s;
                        found = true;
                    }
                }
            }
        }
    }
    return found;
}

// The setting that makes `target` from `inputHz`, its pre-divider in `pre`; false when none does.
bool FindPllSetting(double inputHz, double target, PllSetting& best)
{
    const int r = PreDivider(inputHz);
    if (r == 0 || !SearchPll(inputHz / r, target, best))
        return false;
    best.pre = r;
    return true;
}

// The request as the search takes it: held to the PLL's range (not a number: its least).
double PllRequest(double hz)
{
    return std::clamp(std::isfinite(hz) ? hz : 0.0, PllFamily::kPllMinOutHz, PllFamily::kPllMaxOutHz);
}

std::string Mhz(double hz) { return Sprintf("%gMHz", hz / 1000000.0); }

// The nine PLL inputs: HSI undivided to HSI / 32, then XIN, XIN / 2 and XIN / 4.
constexpr int kPllInputs = 9;
constexpr double kPllInputDivider[kPllInputs] = {1, 2, 4, 8, 16, 32, 1, 2, 4};

}  // namespace

std::uint32_t PllFamily::Trunc32(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<std::uint32_t>(value);
}

PllFamily::PllFamily(const FamilyDesc& frame, const PllClockDesc& clock, const PllGpioDesc* gpio)
    : FamilyFrame(frame), clock_(clock), gpio_(gpio)
{
    hasClockView = true;
}

void PllFamily::ResetDefaults()
{
    ResetClock();
    FamilyFrame::ResetDefaults();
}

void PllFamily::ResetClock()
{
    xinHz = pllInHz = pllOutHz = pllOutRequestHz = pllOutFittedHz = mclkHz = clkoHz = 0;
    pllInSel = mclkSel = clkoEnable = clkoDiv = 0;
    pllCon = 0;
    mccrHz.fill(0);
    mccrSrc.fill(0);
    oscEnable = kLsiOn;
    xinHz = 8000000.0;
    mccrDiv.fill(1);
    unreachedToldHz = 0;
}

double PllFamily::LsiHz() const { return (oscEnable & kLsiOn) ? kLsiHz : 0.0; }
double PllFamily::SubOscHz() const { return (oscEnable & kSubOscOn) ? kSubOscHz : 0.0; }
double PllFamily::HsiHz() const { return (oscEnable & kHsiOn) ? clock_.hsiHz : 0.0; }
double PllFamily::XinHz() const { return (oscEnable & kMainOscOn) ? xinHz : 0.0; }

double PllFamily::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk:
    case Clock::Pclk: return mclkHz;
    case Clock::Lsi: return LsiHz();
    case Clock::Lse: return SubOscHz();
    case Clock::Hsi: return HsiHz();
    case Clock::Hse: return XinHz();
    case Clock::Pll: return pllOutHz;
    case Clock::Selector: return SelectorHz(clock.index);
    default: return 0.0;
    }
}

std::string PllFamily::ClockSetting(ClockRef clock) const
{
    if (clock.name == Clock::Pclk)
        return FamilyFrame::ClockSetting({Clock::Mclk});
    if (clock.name != Clock::Selector)
        return FamilyFrame::ClockSetting(clock);
    if (clock.index < 0 || clock.index >= Selectors())
        return {};
    const char* group = clock_.selectorNames[clock.index];
    return std::string(group) == "NC" ? "" : group;
}

double PllFamily::SelectorHz(int k) const
{
    return k >= 0 && k < Selectors() ? mccrHz[static_cast<std::size_t>(k)] : 0.0;
}

int PllFamily::SelectorDiv(int k) const
{
    return k >= 0 && k < Selectors() ? std::clamp(mccrDiv[static_cast<std::size_t>(k)], 1, 255) : 1;
}

void PllFamily::CalcClockTree()
{
    const double hsi = HsiHz();
    const double xin = XinHz();
    // HSI undivided is beyond what the PLL takes; an MCLK from the PLL output gets HSI / 2.
    if (pllInSel == kPllInputHsi && mclkSel == kMclkFromPllOut) {
        pllInSel = kPllInputHsiHalf;
        if (!Trying())
            ShowMessage(clock_.pllInputMessage, MsgIcon::Exclamation);
    }
    pllInHz = pllInSel >= 0 && pllInSel < kPllInputs ? (pllInSel < kFirstXinInput ? hsi : xin) / kPllInputDivider[pllInSel] : 0.0;

    // A request the PLL cannot make stays the request, so that an input or a PLL switched on
    // that reaches it brings it back; the user is told once why it stops.
    const double asked = PllOutRequest();
    if (CalcPllParameters() || !(asked > 0) || !std::isfinite(asked)) {
        unreachedToldHz = 0;
    } else if ((oscEnable & kPllOn) && pllOutRequestHz != unreachedToldHz && !Trying()) {
        ShowMessage(UnreachedPllMessage(pllOutRequestHz), MsgIcon::Exclamation);
        unreachedToldHz = pllOutRequestHz;
    }

    const double lsi = LsiHz();
    const double sub = SubOscHz();
    const double mclkSources[8] = {lsi, lsi / 2, lsi / 4, sub, sub / 2, sub / 4, pllInHz, pllOutHz};
    mclkHz = mclkSel >= 0 && mclkSel < 8 ? mclkSources[mclkSel] : 0.0;

    clkoHz = clkoEnable != 0 ? mclkHz / (2.0 * std::clamp(clkoDiv, 0, 15) + 2.0) : 0.0;

    const double selectorSources[6] = {lsi, sub, mclkHz, hsi, xin, pllOutHz};
    for (int k = 0; k < Selectors(); ++k) {
        const int src = mccrSrc[static_cast<std::size_t>(k)];
        const double source = src >= 0 && src < 6 ? selectorSources[src] : 0.0;
        mccrHz[static_cast<std::size_t>(k)] = source / SelectorDiv(k);
    }
}

bool PllFamily::CalcPllParameters()
{
    pllOutRequestHz = PllOutRequest();
    pllCon = 0;
    pllOutHz = pllOutFittedHz = 0;
    if (!(oscEnable & kPllOn) || !(pllInHz > 0))
        return false;
    // The search holds the request to the PLL's range; the request stays as it was asked.
    PllSetting best;
    if (!FindPllSetting(pllInHz, PllRequest(pllOutRequestHz), best))
        return false;
    const int r = best.pre;
    pllCon = static_cast<std::uint32_t>(best.doubled) << 20 | static_cast<std::uint32_t>(r - 1) << 16 |
             static_cast<std::uint32_t>(best.mul - 1) << 8 | static_cast<std::uint32_t>(best.post1 - 1) << 4 |
             static_cast<std::uint32_t>(best.post2 - 1);
    // The output found is kept as the project file keeps it, so that a project opened again
    // searches from the same one.
    pllOutHz = pllOutFittedHz = pages::KeptHz(PllOut(best, pllInHz / r));
    return true;
}

// Why the selected input makes no `requestHz` (named as asked; the inputs are tried for it held
// to the PLL's range, as the search takes it), and what to choose: its oscillator off, its
// frequency outside what the PLL takes; the first input of the list that reaches it.
std::string PllFamily::UnreachedPllMessage(double requestHz) const
{
    const double searchedHz = PllRequest(requestHz);
    const PllPageTexts& t = clock_.page;
    const auto oscillatorOf = [&](int input) { return input < kFirstXinInput ? t.hsiItem : "MainOSC"; };
    const auto runs = [&](int input) { return (oscEnable & (input < kFirstXinInput ? kHsiOn : kMainOscOn)) != 0; };
    const auto nominalHz = [&](int input) {
        return (input < kFirstXinInput ? clock_.hsiHz : xinHz) / kPllInputDivider[input];
    };
    const auto reaches = [&](int input) {
        PllSetting s;
        return FindPllSetting(nominalHz(input), searchedHz, s);
    };
    const int selected = std::clamp(pllInSel, 0, kPllInputs - 1);
    std::string text = Sprintf("The PLL stops: it cannot make %s from its input %s.", Mhz(requestHz), t.pllInputs[selected]);
    if (!runs(selected))
        text += Sprintf("\n%s is off.", oscillatorOf(selected));
    int choice = reaches(selected) ? selected : -1;
    if (choice < 0) {
        text += Sprintf("\nThe PLL takes an input of %s to %s; %s is %s.", Mhz(kPllMinInHz), Mhz(kPllMaxInHz),
                        t.pllInputs[selected], Mhz(nominalHz(selected)));
        // An input of the same oscillator first, then of the other.
        const int first = selected < kFirstXinInput ? 0 : kFirstXinInput;
        for (int n = 0; n < kPllInputs && choice < 0; ++n)
            if (const int input = (first + n) % kPllInputs; reaches(input))
                choice = input;
    }
    if (choice >= 0 && !runs(choice) && choice == selected)
        text += Sprintf("\nTurn %s on.", oscillatorOf(choice));
    else if (choice >= 0 && !runs(choice))
        text += Sprintf("\nTurn %s on and choose the PLL input %s.", oscillatorOf(choice), t.pllInputs[choice]);
    else if (choice >= 0)
        text += Sprintf("\nChoose the PLL input %s.", t.pllInputs[choice]);
    return text;
}

bool PllFamily::CheckClock()
{
    struct OscPin {
        int bit;
        const char* pin;
        const char* message;
    };
    static constexpr OscPin kPins[] = {
        {kMainOscOn, "XIN", "Clock : Select XIN(PF1) port"},
        {kMainOscOn, "XOUT", "Clock : Select XOUT(PF0) port"},
        {kSubOscOn, "SXIN", "Clock : Select SXIN(PF2) port"},
        {kSubOscOn, "SXOUT", "Clock : Select SXOUT(PF3) port"},
    };
    int blame = -1;
    for (const OscPin& p : kPins) {
        if ((oscEnable & p.bit) && FindLastPinUsing(p.pin) < 0) {
            PutLogMessage(p.message);
            blame = FindPeri("GPIO-F");
        }
    }
    // A stopped MCLK is told with the settings that start it.
    const bool runs = ClockRuns(*this, {Clock::Mclk}, "Clock", "System clock", "Clock", blame);
    SetBlame(FindPeri("Clock"), blame);
    return blame < 0 && runs;
}

void PllFamily::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}


// ---- Steps and pages ---------------------------------------------------------------------------

bool PllFamily::CalcClockStep(FamilyFrame& family)
{
    HostOf<PllFamily>(family).CalcClockTree();
    return true;
}

bool PllFamily::CheckClockStep(FamilyFrame& family)
{
    return HostOf<PllFamily>(family).CheckClock();
}

void PllFamily::SystemClockStep(FamilyFrame& family)
{
    PllFamily& pll = HostOf<PllFamily>(family);
    pll.WriteInitLine("\n\t/* Initialize System Clock */");
    pll.WriteInitLine("\tSystemClock_Config();\n");
    pll.GenSystemClockConfig();
}

bool PllFamily::BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<PllFamily>(family).BuildClockGrid(grid);
}

bool PllFamily::ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return HostOf<PllFamily>(family).OnClockPropChanged(edit);
}

bool PllFamily::RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<PllFamily>(family).RefreshClockGrid(grid);
}

bool PllFamily::BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(family, grid, port, false);
}

bool PllFamily::ChangePortPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return ::OnGpioPropChanged(family, edit.group, edit.item, edit.value, edit.choice, false);
}


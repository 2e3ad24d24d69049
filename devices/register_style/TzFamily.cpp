// TzFamily: the clock items, the reset values, the clock computation with the PLL search, the
// clocks the kinds take, the clock check and the steps of the families' descriptions.
#include "register_style/TzFamily.h"

#include <algorithm>
#include <cmath>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "register_style/UsableHz.h"

using register_style::UsableHz;

namespace {

constexpr int kPllPreDividers[] = {2, 1};
constexpr int kPllOutputDividers[] = {1, 2, 3, 4, 6, 8, 16};
constexpr int kMaxDivisor = 255;

template <class T>
bool InList(int index, std::span<const T> list)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

TzFamily::TzFamily(const FamilyDesc& frame, const TzClockDesc& clock, const TzGpioDesc& gpio)
    : FamilyFrame(frame), clock_(clock), gpio_(gpio)
{
}

// ---- Clock items ---------------------------------------------------------------------------------

const TzClockItemDesc* TzFamily::ItemDesc(TzClock clock) const
{
    for (const TzClockItemDesc& row : clock_.items)
        if (row.clock == clock)
            return &row;
    return nullptr;
}

ClockItem* TzFamily::Item(TzClock clock)
{
    if (!ItemDesc(clock))
        return nullptr;
    if (clock >= kPortAClock)
        return &clockItems[clock - kPortAClock];
    return &ownItems_[clock];
}

const ClockItem* TzFamily::Item(TzClock clock) const
{
    return const_cast<TzFamily*>(this)->Item(clock);
}

const TzClockItemDesc* TzFamily::ItemOfGroup(const std::string& group) const
{
    for (const TzClockItemDesc& row : clock_.items)
        if (EqualsNoCase(group, row.group))
            return &row;
    return nullptr;
}

// ---- Reset values --------------------------------------------------------------------------------

void TzFamily::ResetClock()
{
    oscEnables = 1;
    xinHz = clock_.resetXinHz;
    pllHz = clock_.resetPllHz;
    pllRequestHz = -clock_.resetPllHz;
    pllFittedHz = pllHz;
    pllInput = 0;
    pllPreDiv = 0;
    pllM = 0;
    pllN = 0;
    mclkSel = 0;
    mclkHz = 0.0;
    for (const TzClockItemDesc& row : clock_.items)
        *Item(row.clock) = ClockItem{0, row.resetDivisor, 0.0};
}

void TzFamily::ResetDefaults()
{
    ResetClock();
    FamilyFrame::ResetDefaults();
}

void TzFamily::HoldClockChoices()
{
    if (!InList(mclkSel, clock_.mclk))
        mclkSel = 0;
    if (pllInput != 0 && pllInput != 1)
        pllInput = 0;
    // A field of three choices holding 3 is off.
    for (const TzOscField& osc : clock_.oscillators)
        if (osc.halves && OscField(osc.shift) == 3)
            oscEnables &= ~(0x3 << osc.shift);
    for (const TzClockItemDesc& row : clock_.items) {
        ClockItem& item = *Item(row.clock);
        if (!InList(item.source, clock_.sources))
            item.source = 0;
        item.divisor = std::clamp(item.divisor, 0, kMaxDivisor);
    }
}

// ---- Clock computation ---------------------------------------------------------------------------

double TzFamily::OscHz(TzSource osc) const
{
    for (const TzOscField& field : clock_.oscillators) {
        if (field.osc != osc)
            continue;
        const double hz = UsableHz(field.hz > 0 ? field.hz : xinHz);
        const int value = OscField(field.shift);
        if (!field.halves)
            return value != 0 ? hz : 0.0;
        return value == 1 ? hz : value == 2 ? hz * 0.5 : 0.0;
    }
    return 0.0;
}

bool TzFamily::OscOn(TzSource osc) const
{
    for (const TzOscField& field : clock_.oscillators)
        if (field.osc == osc)
            return OscField(field.shift) != 0;
    return false;
}

bool TzFamily::PllUsed() const
{
    return HasPll() && OscField(clock_.pll.shift) != 0;
}

double TzFamily::SourceHz(TzSource source) const
{
    switch (source) {
    case TzSource::Pll:
        return PllUsed() ? UsableHz(pllHz) : 0.0;
    case TzSource::PllInput:
        return HasPll() && (pllInput == 0 || pllInput == 1) ? OscHz(clock_.pll.inputs[pllInput]) : 0.0;
    case TzSource::Mclk:
        return UsableHz(mclkHz);
    default:
        return OscHz(source);
    }
}

void TzFamily::SearchPll()
{
    if (!HasPll())
        return;
    // A value written into pllHz since the last search is the request, one never typed.
    if (pllHz != pllFittedHz)
        pllRequestHz = -pllHz;
    // No setting at all: no output and every divider 0, the pre-divider too, which the project
    // file does not keep, so that the project opened again writes the same PLL line.
    const auto noOutput = [this] {
        // The request stays for an input to come.
        pllHz = pllFittedHz = 0.0;
        pllPreDiv = 0;
        pllM = 0;
        pllN = 0;
    };
    const double fin = SourceHz(TzSource::PllInput);
    if (fin == 0.0) {
        noOutput();
        return;
    }
    const double maxHz = clock_.pll.maxHz;
    // What was typed stays the request; the search aims at the nearest the range holds.
    const double target = std::clamp(UsableHz(std::fabs(pllRequestHz)), kPllMinHz, maxHz);
    // Only a candidate closer than the target's own value is taken; the first of equals wins.
    double best = target;
    bool found = false;
    for (const int pre : kPllPreDividers) {
        const double f = fin / pre;
        for (const int m : clock_.pll.multipliers) {
            for (const int n : kPllOutputDividers) {
                const double out = (m * f) / n;
                if (out < kPllMinHz || out > maxHz || !(std::fabs(target - out) < best))
                    continue;
                best = std::fabs(target - out);
                found = true;
                pllHz = out;
                pllPreDiv = pre;
                pllM = m;
                pllN = n;
            }
        }
    }
    // An input the PLL makes nothing of in its range (a crystal frequency only a damaged project
    // file holds) leaves it without a setting, as no input does.
    if (!found) {
        noOutput();
        return;
    }
    pllFittedHz = pllHz;
}

void TzFamily::CalcClockItem(ClockItem& item) const
{
    const double hz = InList(item.source, clock_.sources)
                          ? SourceHz(clock_.sources[static_cast<std::size_t>(item.source)].source)
                          : 0.0;
    item.freq = item.divisor > 0 ? hz / item.divisor : hz;
}

void TzFamily::CalcClock()
{
    SearchPll();
    mclkHz = 0.0;
    if (InList(mclkSel, clock_.mclk)) {
        const TzMclkChoice& choice = clock_.mclk[static_cast<std::size_t>(mclkSel)];
        mclkHz = SourceHz(choice.source) * choice.factor;
    }
    for (const TzClockItemDesc& row : clock_.items)
        CalcClockItem(*Item(row.clock));
}

// ---- Clocks of the kinds ---------------------------------------------------------------------------

double TzFamily::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return UsableHz(mclkHz);
    case Clock::Lsi: return OscHz(TzSource::Ring);
    case Clock::Hsi: return OscHz(TzSource::Internal);
    case Clock::Hse: return OscHz(TzSource::Main);
    case Clock::Lse: return OscHz(TzSource::Sub);
    case Clock::Pll: return SourceHz(TzSource::Pll);
    case Clock::Selector: return clock.index >= 0 && clock.index < kTzClocks ? ItemHz(static_cast<TzClock>(clock.index)) : 0.0;
    default: return 0.0;
    }
}

std::string TzFamily::ClockSetting(ClockRef clock) const
{
    if (clock.name != Clock::Selector)
        return FamilyFrame::ClockSetting(clock);
    const TzClockItemDesc* row =
        clock.index >= 0 && clock.index < kTzClocks ? ItemDesc(static_cast<TzClock>(clock.index)) : nullptr;
    return row ? row->group : "";
}

double TzFamily::ItemHz(TzClock clock) const
{
    const ClockItem* item = Item(clock);
    return item ? UsableHz(item->freq) : 0.0;
}

// ---- Clock check -------------------------------------------------------------------------------------

bool TzFamily::CheckClock()
{
    int blame = -1;
    for (const TzPinTest& test : clock_.pinTests) {
        if (OscField(test.shift) == 0)
            continue;
        const pinStruct* pin = Pin(FindLastPinUsing(test.function));
        if (!pin || !(pin->attr & (1 << 3))) {
            PutLogMessage(pin ? test.analogMessage : test.selectMessage);
            blame = FindPeri(test.blame);
        }
    }
    // A PLL in use without an output (or MCLK at 0 Hz without a PLL), with the settings that
    // start it; a PLL output typed and not given otherwise is the frame's to tell.
    const bool stopped = HasPll() ? PllUsed() && !(pllHz > 0) : !(mclkHz > 0);
    if (stopped) {
        ClockRuns(*this, {HasPll() ? Clock::Pll : Clock::Mclk}, "Clock", clock_.zeroClockName, "Clock", blame);
        // SystemClock_Config then tells the PLL frequency as "Error" and sets the PLL with
        // dividers of 0, which no driver declares: the question quotes the three as written.
        if (HasPll()) {
            NoteNotComputable("Clock", Sprintf("PLLCON_FIN_DIV_%d", pllPreDiv));
            NoteNotComputable("Clock", Sprintf("PLLCON_M_%d", pllM));
            NoteNotComputable("Clock", Sprintf("PLLCON_N_%d", pllN));
        }
    }
    SetBlame(FindPeri("Clock"), blame);
    return true;
}

// ---- Steps and pages of the descriptions ---------------------------------------------------------------

bool TzFamily::ClockStep(FamilyFrame& family)
{
    HostOf<TzFamily>(family).CalcClock();
    return true;
}

bool TzFamily::CheckClockStep(FamilyFrame& family)
{
    return HostOf<TzFamily>(family).CheckClock();
}

void TzFamily::SystemClockStep(FamilyFrame& family)
{
    TzFamily& tz = HostOf<TzFamily>(family);
    tz.WriteInitLine("\n\t/* Initialize System Clock */");
    tz.WriteInitLine("\tSystemClock_Config();\n");
    tz.GenSystemClock();
}


bool TzFamily::BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<TzFamily>(family).BuildClockGrid(grid);
}

bool TzFamily::ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return HostOf<TzFamily>(family).OnClockPropChanged(edit);
}

bool TzFamily::RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<TzFamily>(family).RefreshClockGrid(grid);
}

// TzFamily: the Clock page: the oscillator, PLL and MCLK groups of the family's page description,
// then one group per clock item; their edits and the refresh of the computed values.
#include <algorithm>
#include <memory>
#include <vector>

#include "EditAcceptance.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/PageParts.h"
#include "register_style/TzFamily.h"

namespace {

using pages::AddGroup;
using pages::AddText;
using pages::SetItem;

constexpr const char* kOscChoices[] = {"Not use", "Use : x1", "Use : x1/2", nullptr};
constexpr int kNotUseUse = 3;  // the two-state pair "Not use"/"Use"
constexpr double kXinMinMhz = 4.0;

// The page texts of a table's rows, ended by nullptr as the option lists are.
template <class Row>
std::vector<const char*> Texts(std::span<const Row> rows)
{
    std::vector<const char*> texts;
    for (const Row& row : rows)
        texts.push_back(row.text);
    texts.push_back(nullptr);
    return texts;
}

std::string Mhz3(double hz) { return pages::FreqText(hz); }

// A text read as MHz, held to its range and stored in Hz as the project file keeps it (a
// SystemCoreClock one less than typed would otherwise become the typed one at the next open).
// Text that is no number changes nothing.
void StoreMhz(const std::string& text, double lo, double hi, double& hz)
{
    double mhz = 0;
    if (ScanDouble(text, mhz))
        hz = pages::KeptHz(std::clamp(mhz, lo, hi) * 1000000.0);
}

}  // namespace

bool TzFamily::BuildClockGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    HoldClockChoices();
    const std::vector<const char*> mclkTexts = Texts(clock_.mclk);
    for (const TzPageGroup& g : clock_.page) {
        auto group = Property::MakeGroup(g.name);
        for (const TzPageItem& item : g.items) {
            if (!item.name)
                continue;
            switch (item.kind) {
            case TzPageKind::OscChoice:
                AddOptionProperty(group.get(), OscField(item.shift), kOscChoices, item.name, item.help, true);
                break;
            case TzPageKind::OscSwitch:
                AddTwoStateProperty(group.get(), item.name, kNotUseUse, OscField(item.shift) != 0 ? 1 : 0);
                break;
            case TzPageKind::PllInput:
                AddOptionProperty(group.get(), pllInput & 1, clock_.pll.inputTexts, item.name, item.help, true);
                break;
            case TzPageKind::MclkInput:
                AddOptionProperty(group.get(), mclkSel, mclkTexts.data(), item.name, item.help, true);
                break;
            case TzPageKind::PllMhz:
                // Kept as typed up to what a project file keeps; more is refused, never cut.
                AddText(group.get(), item.name, Sprintf("%.6lf", 0.0), item.help, true)
                    ->setAcceptance(PositiveAcceptance(item.name, Sprintf("(0 to %.0fMHz)", kMaxPllRequestMhz)));
                break;
            case TzPageKind::Xin:
            case TzPageKind::MclkMhz:
                AddText(group.get(), item.name, Sprintf("%.6lf", 0.0), item.help, item.kind != TzPageKind::MclkMhz);
                break;
            }
        }
        AddGroup(grid, std::move(group));
    }
    for (const TzClockItemDesc& row : clock_.items) {
        auto group = Property::MakeGroup(row.group);
        AddClockItemGroup(group.get(), *Item(row.clock));
        AddGroup(grid, std::move(group));
    }
    return true;
}

void TzFamily::AddClockItemGroup(Property* group, ClockItem& item)
{
    const std::vector<const char*> sources = Texts(clock_.sources);
    AddOptionProperty(group, item.source, sources.data(), "Clock input", "Select source clock", true);
    item.divisor = std::max(item.divisor, 0);
    AddText(group, "Clock divisor", Sprintf("%d", item.divisor), "Specifies divisor value", true);
    AddText(group, "Clock (MHz)", Sprintf("%.6lf", 0.0), "Specifies system clock frequency", false);
}

bool TzFamily::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                  int choice)
{
    for (const TzPageGroup& g : clock_.page) {
        if (!EqualsNoCase(group, g.name))
            continue;
        for (const TzPageItem& it : g.items) {
            if (!it.name || !EqualsNoCase(item, it.name))
                continue;
            switch (it.kind) {
            case TzPageKind::OscChoice:
            case TzPageKind::OscSwitch:
                oscEnables = (oscEnables & ~(0x3 << it.shift)) | ((choice & 0x3) << it.shift);
                break;
            case TzPageKind::Xin:
                StoreMhz(value, kXinMinMhz, clock_.xinMaxMhz, xinHz);
                break;
            case TzPageKind::PllInput:
                pllInput = choice;
                break;
            case TzPageKind::PllMhz:
                // Kept as typed, beyond the PLL's range too (up to what a project file keeps): the
                // search aims at the range's nearest end and the frame tells the difference.
                StoreMhz(value, 0.0, kMaxPllRequestMhz, pllRequestHz);
                pllFittedHz = pllHz;
                break;
            case TzPageKind::MclkInput:
                mclkSel = choice;
                break;
            case TzPageKind::MclkMhz:
                break;
            }
        }
    }
    if (const TzClockItemDesc* row = ItemOfGroup(group))
        ApplyClockItemEdit(item, value, choice, *Item(row->clock));
    return true;
}

bool TzFamily::ApplyClockItemEdit(const std::string& item, const std::string& value, int choice, ClockItem& clock)
{
    int divisor = 0;
    if (EqualsNoCase(item, "Clock input"))
        clock.source = choice;
    else if (EqualsNoCase(item, "Clock divisor") && ScanDecimalInt(value, divisor))
        clock.divisor = std::clamp(divisor, 0, 255);
    return true;
}

bool TzFamily::RefreshClockGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    for (int i = 0; i < grid->topLevelCount(); ++i) {
        Property* group = grid->topLevel(i);
        if (const TzClockItemDesc* row = ItemOfGroup(group->name())) {
            RefreshClockItemGroup(group, *Item(row->clock), row->stopAtOrBelow);
            continue;
        }
        for (const TzPageGroup& g : clock_.page) {
            if (!EqualsNoCase(group->name(), g.name))
                continue;
            for (int k = 0; k < 3; ++k) {
                if (!g.items[k].name)
                    continue;
                switch (g.items[k].kind) {
                case TzPageKind::Xin: SetItem(group, k, Sprintf("%.6lf", xinHz / 1000000.0)); break;
                case TzPageKind::PllMhz: SetItem(group, k, Mhz3(pllHz)); break;
                case TzPageKind::MclkMhz: SetItem(group, k, Mhz3(mclkHz)); break;
                default: break;
                }
            }
        }
    }
    return true;
}

void TzFamily::RefreshClockItemGroup(Property* group, const ClockItem& item, int minDivisor)
{
    SetItem(group, 1, Sprintf("%d", item.divisor));
    const bool runs = item.divisor > minDivisor && item.freq != 0.0;
    SetItem(group, 2, runs ? Sprintf("%.6lf", item.freq / 1000000.0) : std::string("Stop"));
}

const char* TzFamily::PageItemName(TzPageKind kind) const
{
    for (const TzPageGroup& group : clock_.page)
        for (const TzPageItem& item : group.items)
            if (item.name && item.kind == kind)
                return item.name;
    return "";
}

void TzFamily::HeldClockPage(FamilyFrame& family, int, HeldValues& out)
{
    const TzFamily& tz = HostOf<TzFamily>(family);
    // Without an output the clock check tells the input that is off. A PLL not in use shows what
    // it would make of what was typed as well.
    if (!(tz.pllHz > 0))
        return;
    // The search gives what its dividers make of the input: another input, or another crystal
    // where it is the input, gives others; at an end of the PLL's range nothing gives more.
    const bool fromCrystal = tz.pllInput == 1 && tz.clock_.pll.inputs[1] == TzSource::Main;
    const std::string moves = Advice({{true, std::string("another ") + tz.PageItemName(TzPageKind::PllInput)},
                                      {fromCrystal, tz.PageItemName(TzPageKind::Xin)}});
    const bool atLeast = tz.pllHz <= kPllMinHz;
    const bool atMost = tz.pllHz >= tz.clock_.pll.maxHz;
    // A step of a thousandth of a MHz, as the page shows the output.
    out.push_back({tz.PageItemName(TzPageKind::PllMhz), tz.PllRequest() / 1000000.0, tz.pllHz / 1000000.0, 0.001,
                   atLeast ? "" : moves, atMost ? "" : moves, tz.PllRequestTyped()});
}


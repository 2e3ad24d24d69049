// TzFamily: the Clock page: the oscillator, PLL and MCLK groups of the family's page description,
// then one group per clock item; their edits and the refresh of the computed values.
#include <algorithm>
#include <memory>
#include <vector>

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

// ---- What the page's items take ---------------------------------------------------------------

const TzFamily& TzOf(const ItemPlace& p) { return HostOf<TzFamily>(p.family); }

// XIN: 4 MHz up to what the family's crystal may be. What is typed is what the code counts with.
Takes XinTakes(const ItemPlace& p)
{
    Takes t = NumberFrom(kXinMinMhz, TzOf(p).ClockDesc().xinMaxMhz);
    t.unit = "MHz";
    return t;
}
std::optional<double> XinMhz(const ItemPlace& p) { return TzOf(p).xinHz / 1000000.0; }
std::optional<Asked> XinAsked(const ItemPlace& p) { return Asked{TzOf(p).xinHz / 1000000.0}; }

// The PLL output: what was typed (kept as typed up to what a project file keeps, beyond the
// PLL's range too) and what the search makes of it, a PLL not in use as well, as the page shows.
constexpr Takes PllTakes()
{
    Takes t = NumberAbove(0, TzFamily::kMaxPllRequestMhz);
    t.unit = "MHz";
    return t;
}
std::optional<Asked> PllAsked(const ItemPlace& p)
{
    const TzFamily& tz = TzOf(p);
    if (!tz.HasPll())
        return std::nullopt;
    return Asked{.value = tz.PllRequest() / 1000000.0, .typed = tz.PllRequestTyped()};
}
std::optional<double> PllMhz(const ItemPlace& p)
{
    const TzFamily& tz = TzOf(p);
    return tz.HasPll() ? std::optional<double>(tz.pllHz / 1000000.0) : std::nullopt;
}
// A thousandth of a MHz, as the page shows the output.
double PllStep(const ItemPlace&) { return 0.001; }

}  // namespace

// The clock items' groups each have a "Clock divisor".
const ItemSpec kTzClockPageItems[3] = {
    {.group = "External OSC", .item = "XIN (MHz)", .takes = NumberFrom(kXinMinMhz, 16), .takesNow = XinTakes, .quantity = Quantity::Frequency, .asked = XinAsked, .codeGets = XinMhz},
    {.group = "PLL OSC", .item = "PLL (MHz)", .takes = PllTakes(), .quantity = Quantity::Frequency, .asked = PllAsked, .codeGets = PllMhz,
     .step = PllStep},
    {.item = "Clock divisor", .takes = WholeFrom(0, 255), .quantity = Quantity::Divisor},
};

namespace {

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

bool TzFamily::OnClockPropChanged(const PageEdit& edit)
{
    for (const TzPageGroup& g : clock_.page) {
        if (!EqualsNoCase(edit.group, g.name))
            continue;
        for (const TzPageItem& it : g.items) {
            if (!it.name || !EqualsNoCase(edit.item, it.name))
                continue;
            switch (it.kind) {
            case TzPageKind::OscChoice:
            case TzPageKind::OscSwitch:
                oscEnables = (oscEnables & ~(0x3 << it.shift)) | ((edit.choice & 0x3) << it.shift);
                break;
            case TzPageKind::Xin:
                // In Hz as the project file keeps it (a SystemCoreClock one less than typed would
                // otherwise become the typed one at the next open).
                if (edit.read)
                    xinHz = pages::KeptHz(edit.number * 1000000.0);
                break;
            case TzPageKind::PllInput:
                pllInput = edit.choice;
                break;
            case TzPageKind::PllMhz:
                // Kept as typed, beyond the PLL's range too: the search aims at the range's
                // nearest end and the frame tells the difference.
                if (edit.read) {
                    pllRequestHz = pages::KeptHz(edit.number * 1000000.0);
                    pllFittedHz = pllHz;
                }
                break;
            case TzPageKind::MclkInput:
                mclkSel = edit.choice;
                break;
            case TzPageKind::MclkMhz:
                break;
            }
        }
    }
    if (const TzClockItemDesc* row = ItemOfGroup(edit.group))
        ApplyClockItemEdit(edit, *Item(row->clock));
    return true;
}

void TzFamily::ApplyClockItemEdit(const PageEdit& edit, ClockItem& clock)
{
    if (EqualsNoCase(edit.item, "Clock input"))
        clock.source = edit.choice;
    else if (EqualsNoCase(edit.item, "Clock divisor") && edit.read)
        clock.divisor = static_cast<int>(edit.number);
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


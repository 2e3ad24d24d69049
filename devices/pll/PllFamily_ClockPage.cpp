// PllFamily: the Clock page: oscillators, PLL, MCLK, clock output and one group per shown
// peripheral clock selector; its edits and the refresh of its computed items.
#include <algorithm>
#include <memory>

#include "EditAcceptance.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/PageParts.h"
#include "pll/PllFamily.h"

namespace {

using pages::AddGroup;
using pages::AddText;
using pages::SetItem;

constexpr const char* kNotShown = "NC";
constexpr const char* kXinItem = "XIN (MHz)";
constexpr const char* kXinHelp = "Specifies external clock frequency : 2 ~ 16MHz";
constexpr const char* kDivisorItem = "Divisor (1~255)";
constexpr const char* kOneOfClockList = "One of clock list";
constexpr int kNotUseUse = 3;  // the two-state pair "Not use"/"Use"

constexpr const char* kClkoEnable[] = {"DISABLE", "ENABLE", nullptr};
constexpr const char* kClkoDividers[] = {"1/2",  "1/4",  "1/6",  "1/8",  "1/10", "1/12", "1/14", "1/16",
                                         "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30", "1/32", nullptr};

// The oscillator switches of the "Clock source" group, in page order.
struct OscItem {
    const char* name;  // nullptr: the family's HSI item
    int bit;
};
constexpr OscItem kOscItems[] = {
    {"LSI(500KHz)", PllFamily::kLsiOn}, {"SubOSC", PllFamily::kSubOscOn}, {nullptr, PllFamily::kHsiOn}, {"MainOSC", PllFamily::kMainOscOn},
};

std::string Mhz(double hz) { return pages::FreqText(hz); }

// A computed frequency: "%.6lf" of 0 until the refresh fills it.
Property* AddFrequency(Property* group, const std::string& name, const char* help, bool enabled)
{
    return AddText(group, name, Sprintf("%.6lf", 0.0), help, enabled);
}

void SetBit(int& bits, int bit, bool on)
{
    bits = on ? (bits | bit) : (bits & ~bit);
}

}  // namespace

int PllFamily::SelectorOfGroup(const std::string& group) const
{
    for (int k = 0; k < Selectors(); ++k) {
        const char* name = clock_.selectorNames[k];
        if (!EqualsNoCase(name, kNotShown) && EqualsNoCase(group, name))
            return k;
    }
    return -1;
}

bool PllFamily::BuildClockGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    const PllPageTexts& t = clock_.page;

    auto source = Property::MakeGroup("Clock source");
    for (const OscItem& osc : kOscItems)
        AddTwoStateProperty(source.get(), osc.name ? osc.name : t.hsiItem, kNotUseUse, (oscEnable & osc.bit) ? 1 : 0);
    AddFrequency(source.get(), kXinItem, kXinHelp, true);
    AddTwoStateProperty(source.get(), "PLL", kNotUseUse, (oscEnable & PllFamily::kPllOn) ? 1 : 0);
    AddGroup(grid, std::move(source));

    auto pll = Property::MakeGroup("PLL");
    AddOptionProperty(pll.get(), pllInSel, t.pllInputs, t.pllInputItem, kOneOfClockList, true);
    AddFrequency(pll.get(), t.pllInItem, "Selected PLL input frequency", false);
    AddFrequency(pll.get(), t.pllOutItem, kXinHelp, true);
    AddGroup(grid, std::move(pll));

    auto mclk = Property::MakeGroup("MCLK OSC");
    AddOptionProperty(mclk.get(), mclkSel, t.mclkInputs, t.mclkInputItem, kOneOfClockList, true);
    AddFrequency(mclk.get(), "MCLK (MHz)", "Selected MCLK frequency", false);
    AddGroup(grid, std::move(mclk));

    auto clko = Property::MakeGroup("Clock Output");
    AddOptionProperty(clko.get(), clkoEnable, kClkoEnable, "CLKO Enable", "Enable CLKO Output", true);
    AddOptionProperty(clko.get(), clkoDiv, kClkoDividers, "CLKO Divider", "CLOCK Divider Value", true);
    AddText(clko.get(), "CLKO (MHz)", Sprintf("%.3lf", clkoHz / 1000000.0), "CLKO Output frequency", false);
    AddGroup(grid, std::move(clko));

    for (int k = 0; k < Selectors(); ++k) {
        const char* name = clock_.selectorNames[k];
        if (EqualsNoCase(name, kNotShown))
            continue;
        const std::size_t i = static_cast<std::size_t>(k);
        auto selector = Property::MakeGroup(name);
        AddOptionProperty(selector.get(), mccrSrc[i], t.sources, t.selectorInputItem, kOneOfClockList, true);
        AddText(selector.get(), kDivisorItem, Sprintf("%d", mccrDiv[i]), "Specifies divisor value : 1 ~ 255", true);
        AddFrequency(selector.get(), "Freq. (MHz)", "Selected MCCR frequency", false);
        AddGroup(grid, std::move(selector));
    }
    return true;
}

// The numbers are what the frame read by the page's declarations (kPllClockItemsTq6b60 and
// the others), inside what each item takes.
bool PllFamily::OnClockPropChanged(const PageEdit& edit)
{
    const PllPageTexts& t = clock_.page;
    const std::string& group = edit.group;
    const std::string& item = edit.item;
    const int choice = edit.choice;
    if (EqualsNoCase(group, "Clock source")) {
        for (const OscItem& osc : kOscItems)
            if (EqualsNoCase(item, osc.name ? osc.name : t.hsiItem))
                SetBit(oscEnable, osc.bit, choice != 0);
        if (EqualsNoCase(item, "PLL"))
            SetBit(oscEnable, PllFamily::kPllOn, choice != 0);
        if (EqualsNoCase(item, kXinItem) && edit.read)
            xinHz = pages::KeptHz(edit.number * 1000000.0);
    }
    if (EqualsNoCase(group, "PLL")) {
        if (EqualsNoCase(item, t.pllInputItem))
            pllInSel = choice;
        // The search holds the request to the PLL's range; a request typed is told anew. Both
        // frequencies are kept as the project file keeps them, so that the next open searches
        // from the same ones.
        if (EqualsNoCase(item, t.pllOutItem) && edit.read) {
            pllOutRequestHz = pages::KeptHz(edit.number * 1000000.0);
            unreachedToldHz = 0;
        }
    }
    if (EqualsNoCase(group, "MCLK OSC") && EqualsNoCase(item, t.mclkInputItem))
        mclkSel = choice;
    if (EqualsNoCase(group, "Clock Output")) {
        if (EqualsNoCase(item, "CLKO Enable"))
            clkoEnable = choice;
        if (EqualsNoCase(item, "CLKO Divider"))
            clkoDiv = choice;
    }
    if (const int k = SelectorOfGroup(group); k >= 0) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (EqualsNoCase(item, t.selectorInputItem))
            mccrSrc[i] = choice;
        if (EqualsNoCase(item, kDivisorItem) && edit.read)
            mccrDiv[i] = static_cast<int>(edit.number);
    }
    return true;
}

bool PllFamily::RefreshClockGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    for (int g = 0; g < grid->topLevelCount(); ++g) {
        Property* group = grid->topLevel(g);
        const std::string& name = group->name();
        if (EqualsNoCase(name, "Clock source")) {
            SetItem(group, 4, Mhz(xinHz));
        } else if (EqualsNoCase(name, "PLL")) {
            // The input the recompute may have replaced shows at once.
            if (Property* input = group->subItem(0))
                input->setValueText(input->option(pllInSel));
            SetItem(group, 1, Mhz(pllInHz));
            SetItem(group, 2, Mhz(pllOutHz));
            if (Property* out = group->subItem(2))
                out->enable((oscEnable & PllFamily::kPllOn) != 0);
        } else if (EqualsNoCase(name, "MCLK OSC")) {
            SetItem(group, 1, Mhz(mclkHz));
        } else if (EqualsNoCase(name, "Clock Output")) {
            SetItem(group, 2, Mhz(clkoHz));
        } else if (const int k = SelectorOfGroup(name); k >= 0) {
            const std::size_t i = static_cast<std::size_t>(k);
            SetItem(group, 1, Sprintf("%d", mccrDiv[i]));
            SetItem(group, 2, Mhz(mccrHz[i]));
        }
    }
    return true;
}

// ---- What the page's items take ----------------------------------------------------------------

namespace {

const PllFamily& Pll(const ItemPlace& place) { return HostOf<PllFamily>(place.family); }

// The crystal as typed is what the code counts with.
std::optional<Asked> XinAsked(const ItemPlace& place) { return Asked{Pll(place).xinHz / 1000000.0}; }
std::optional<double> XinGiven(const ItemPlace& place) { return Pll(place).xinHz / 1000000.0; }

// The PLL output asked for (none in a new project) and the one the search found, 0 (shown as
// "Stop") where the PLL is off or none makes it from its input.
std::optional<Asked> PllOutAsked(const ItemPlace& place)
{
    const double request = Pll(place).PllOutRequest();
    return Asked{.value = request / 1000000.0};
}
std::optional<double> PllOutGiven(const ItemPlace& place) { return Pll(place).pllOutHz / 1000000.0; }

// An output above 0 up to the largest request kept: the search holds it to what the PLL makes,
// and the judge tells the miss. Each family names it as its page does.
constexpr Takes PllOutTakes()
{
    Takes t = NumberAbove(0, PllFamily::kMaxPllRequestMhz);
    t.unit = "MHz";
    return t;
}
constexpr ItemSpec PllOutItem(const char* item)
{
    return {.group = "PLL", .item = item, .takes = PllOutTakes(), .quantity = Quantity::Frequency,
            .asked = PllOutAsked, .codeGets = PllOutGiven};
}

constexpr ItemSpec kXinSpec{.group = "Clock source", .item = kXinItem, .takes = {NumberForm::Fraction, 2, 16, false, "MHz"},
                            .quantity = Quantity::Frequency, .asked = XinAsked, .codeGets = XinGiven};
constexpr ItemSpec kDivisorSpec{.item = kDivisorItem, .takes = WholeFrom(1, 255), .quantity = Quantity::Divisor};

}  // namespace

const ItemSpec kPllClockItemsTq6b60[kPllClockItemCount] = {kXinSpec, PllOutItem("ouput (MHz)"), kDivisorSpec};
const ItemSpec kPllClockItemsTq6b65[kPllClockItemCount] = {kXinSpec, PllOutItem("Ouput (MHz)"), kDivisorSpec};
const ItemSpec kPllClockItemsTq6b70[kPllClockItemCount] = {kXinSpec, PllOutItem("Output (MHz)"), kDivisorSpec};

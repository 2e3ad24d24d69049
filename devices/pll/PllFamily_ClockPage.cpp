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
    if (Property* xin = AddFrequency(source.get(), kXinItem, kXinHelp, true))
        xin->setAcceptance(XinAcceptance());
    AddTwoStateProperty(source.get(), "PLL", kNotUseUse, (oscEnable & PllFamily::kPllOn) ? 1 : 0);
    AddGroup(grid, std::move(source));

    auto pll = Property::MakeGroup("PLL");
    AddOptionProperty(pll.get(), pllInSel, t.pllInputs, t.pllInputItem, kOneOfClockList, true);
    AddFrequency(pll.get(), t.pllInItem, "Selected PLL input frequency", false);
    if (Property* out = AddFrequency(pll.get(), t.pllOutItem, kXinHelp, true))
        out->setAcceptance(PllOutAcceptance());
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
        AddText(selector.get(), "Divisor (1~255)", Sprintf("%d", mccrDiv[i]), "Specifies divisor value : 1 ~ 255", true);
        AddFrequency(selector.get(), "Freq. (MHz)", "Selected MCCR frequency", false);
        AddGroup(grid, std::move(selector));
    }
    return true;
}

// The crystal's range, whatever its value shows ("Stop" while it is 0).
Property::Acceptance PllFamily::XinAcceptance() const
{
    return NumberAcceptance(kXinItem, kXinHelp);
}

// Its help is the crystal's: the search holds the request to the PLL's own range.
Property::Acceptance PllFamily::PllOutAcceptance() const
{
    return AnyNumberAcceptance(clock_.page.pllOutItem);
}

bool PllFamily::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                   int choice)
{
    const PllPageTexts& t = clock_.page;
    if (EqualsNoCase(group, "Clock source")) {
        for (const OscItem& osc : kOscItems)
            if (EqualsNoCase(item, osc.name ? osc.name : t.hsiItem))
                SetBit(oscEnable, osc.bit, choice != 0);
        if (EqualsNoCase(item, "PLL"))
            SetBit(oscEnable, PllFamily::kPllOn, choice != 0);
        double mhz = 0;
        if (EqualsNoCase(item, kXinItem) && ScanDouble(value, mhz))
            xinHz = pages::KeptHz(std::clamp(mhz, 2.0, 16.0) * 1000000.0);
    }
    if (EqualsNoCase(group, "PLL")) {
        if (EqualsNoCase(item, t.pllInputItem))
            pllInSel = choice;
        double mhz = 0;
        // The search holds the request to the PLL's range; a request typed is told anew. Both
        // frequencies are kept as the project file keeps them, so that the next open searches
        // from the same ones.
        if (EqualsNoCase(item, t.pllOutItem) && ScanDouble(value, mhz)) {
            pllOutRequestHz = pages::KeptHz(mhz * 1000000.0);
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
        int divisor = 0;
        if (EqualsNoCase(item, "Divisor (1~255)") && ScanDecimalInt(value, divisor))
            mccrDiv[i] = std::clamp(divisor, 1, 255);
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

void PllFamily::HeldClockPage(FamilyFrame& family, int, HeldValues& out)
{
    const PllFamily& pll = HostOf<PllFamily>(family);
    // A PLL that makes nothing of its input is told when it stops (UnreachedPllMessage).
    if (!(pll.oscEnable & kPllOn) || !(pll.pllOutHz > 0))
        return;
    const PllPageTexts& t = pll.clock_.page;
    // The search comes nearest to the output typed from the input's reference; another input,
    // or another crystal where the input is XIN, gives others. At an end of the PLL's range
    // nothing gives more, or less.
    const bool fromXin = pll.pllInSel >= kFirstXinInput;
    const std::string moves = Advice({{true, std::string("another ") + t.pllInputItem}, {fromXin, kXinItem}});
    out.push_back({t.pllOutItem, pll.PllOutRequest() / 1000000.0, pll.pllOutHz / 1000000.0, 0.001,
                   pll.pllOutHz <= kPllMinOutHz ? "" : moves, pll.pllOutHz >= kPllMaxOutHz ? "" : moves});
}

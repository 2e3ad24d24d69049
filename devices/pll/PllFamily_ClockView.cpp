// PllFamily: the clock configurator. The controls sit on the clock view by id: the crystal and
// PLL-output edits, the oscillator switches, the PLL input, the MCLK source and the clock output.
// The read-back is the one all three PLL families use; the drawing shows the oscillators, the
// two selectors, the PLL and the bus and output frequencies.
#include <span>
#include <vector>

#include "ClockView.h"
#include "EditAcceptance.h"
#include "TextUtil.h"
#include "frame/ClockViewParts.h"
#include "frame/PageParts.h"
#include "pll/PllFamily.h"

namespace {

enum ControlId {
    kMainOscCombo = 2000, kSubOscCombo = 2001, kLsiCombo = 2002, kHsiCombo = 2003, kMclkCombo = 2004,
    kPllInCombo = 2005, kPllOutEdit = 2006, kXinEdit = 2008, kClkoCombo = 2103,
};

constexpr const char* kOffOn[] = {"OFF", "ON", nullptr};
constexpr const char* kMclkInputs[] = {"LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)",
                                       "SubOSC(SXIN/4)", "PLL input", "PLL output", nullptr};
constexpr const char* kClkoChoices[] = {"OFF",  "1/2",  "1/4",  "1/6",  "1/8",  "1/10", "1/12", "1/14", "1/16",
                                        "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30", "1/32", nullptr};

// The boxes take what is typed, fractions as the model writes them; the page's items take or
// refuse it.
constexpr unsigned kEditFlags = EditCentred;

// The texts of a list ended by nullptr.
std::span<const char* const> Texts(const char* const* list)
{
    std::size_t n = 0;
    while (list && list[n])
        ++n;
    return {list, n};
}

// The oscillator switches and the oscEnable bit each one sets, in read-back order.
struct OscCombo {
    int id;
    int bit;
};
constexpr OscCombo kOscCombos[] = {
    {kMainOscCombo, PllFamily::kMainOscOn}, {kHsiCombo, PllFamily::kHsiOn}, {kLsiCombo, PllFamily::kLsiOn}, {kSubOscCombo, PllFamily::kSubOscOn},
};

constexpr int kPllInputHsi = 0;
constexpr int kPllInputHsiHalf = 1;
constexpr int kMclkFromPllOut = 7;

// The unit of the frequencies the view shows, 1 Hz unless the family counts in another.
double ShownUnitHz(const PllViewStyle& style)
{
    return style.shownUnitHz > 0 ? style.shownUnitHz : 1.0;
}

// A frequency as the edit boxes show it, in MHz.
std::string MhzText(double hz) { return Sprintf("%.3f", hz / 1000000.0); }

}  // namespace

// ---- Controls ----------------------------------------------------------------------------------

void PllFamily::CreateClockControls(IClockView* view)
{
    if (!view || !clock_.view)
        return;
    const PllViewStyle& style = *clock_.view;
    const ClockControl controls[] = {
        {kXinEdit, clockrect::kXtalEditNarrow, {}, kEditFlags, "8.0"},
        {kMainOscCombo, clockrect::kMainOscWide, Texts(kOffOn)},
        {kSubOscCombo, clockrect::kSubOscWide, Texts(kOffOn)},
        {kLsiCombo, clockrect::kLowOscWide, Texts(kOffOn)},
        {kHsiCombo, clockrect::kHighOscWide, Texts(kOffOn)},
        {kPllInCombo, clockrect::kPllSourceWide, Texts(style.pllInputChoices)},
        {kMclkCombo, clockrect::kMclkWide, Texts(kMclkInputs)},
        {kPllOutEdit, style.pllOutRect, {}, kEditFlags, style.pllOutText},
        {kClkoCombo, clockrect::kClkoWide, Texts(kClkoChoices)},
    };
    // The creation message of these families has no icon.
    MakeClockControls(*view, controls, MsgIcon::None);
    ModelToClockDlg(view);
}

void PllFamily::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    SetClockEditText(*view, kXinEdit, MhzText(xinHz));
    for (const OscCombo& osc : kOscCombos)
        SelectClockCombo(*view, osc.id, (oscEnable & osc.bit) ? 1 : 0);
    SelectClockCombo(*view, kPllInCombo, pllInSel);
    SetClockEditText(*view, kPllOutEdit, MhzText(pllOutHz));
    // Greyed while the PLL is off, as the page's item is.
    if (IEditControl* out = view->edit(kPllOutEdit))
        out->enable((oscEnable & kPllOn) != 0);
    SelectClockCombo(*view, kMclkCombo, mclkSel);
    SelectClockCombo(*view, kClkoCombo, clkoEnable == 0 ? 0 : clkoDiv + 1);
    const double unit = clock_.view ? ShownUnitHz(*clock_.view) : 1.0;
    view->mclkHz = mclkHz / unit;
    view->pclkHz = mclkHz / unit;
    view->clkoHz = clkoHz / unit;
}

// A control that is missing or shows no selection leaves its field as it was.
void PllFamily::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    // A box is an edit of the page's item that sets the same value: it takes what the item takes,
    // read by the item's declaration.
    ClockBoxEdit(*view, kXinEdit, MhzText(xinHz), "Clock source", "XIN (MHz)");
    for (const OscCombo& osc : kOscCombos) {
        const int on = ClockComboSelection(*view, osc.id);
        if (on >= 0)
            oscEnable = on ? (oscEnable | osc.bit) : (oscEnable & ~osc.bit);
    }
    // HSI undivided with an MCLK already taken from the PLL output becomes HSI / 2 at once.
    if (const int input = ClockComboSelection(*view, kPllInCombo); input >= 0) {
        if (input == kPllInputHsi && mclkSel == kMclkFromPllOut) {
            pllInSel = kPllInputHsiHalf;
            SelectClockCombo(*view, kPllInCombo, kPllInputHsiHalf);
        } else {
            pllInSel = input;
        }
    }
    // The box shows the realised output; only a text typed over it is a request.
    ClockBoxEdit(*view, kPllOutEdit, MhzText(pllOutHz), "PLL", clock_.page.pllOutItem);
    if (const int mclk = ClockComboSelection(*view, kMclkCombo); mclk >= 0)
        mclkSel = mclk;
    // "OFF" turns the output off and keeps its divider.
    if (const int clko = ClockComboSelection(*view, kClkoCombo); clko >= 0) {
        clkoEnable = clko == 0 ? 0 : 1;
        if (clko > 0)
            clkoDiv = clko - 1;
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void PllFamily::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    static constexpr const char* kMclkMux[] = {"LSI", "LSE", "HSI/HSE", "PLL"};
    static constexpr const char* kPllMux[] = {"HSI", "HSE"};
    if (!view || !dc || !clock_.view)
        return;
    const PllViewStyle& style = *clock_.view;
    const PllTreeLook look{
        .lsiNote = "(500kHz)",
        .hsiNote = style.hsiNote,
        .mclkInputs = kMclkMux,
        .pllInputs = kPllMux,
        .mclkFormat = style.mclkFormat,
        .pclkFormat = style.pclkFormat,
        .clkoFormat = style.clkoFormat,
        .redBelowHz = style.redBelowHz,
        .shownUnitHz = ShownUnitHz(style),
    };
    DrawPllStyleTree(*view, *dc, look, xinHz);
}

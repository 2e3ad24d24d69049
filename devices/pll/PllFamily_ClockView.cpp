// PllFamily: the clock configurator. The controls sit on the clock view by id: the crystal and
// PLL-output edits, the oscillator switches, the PLL input, the MCLK source and the clock output.
// The read-back is the one all three PLL families use; the drawing shows the oscillators, the
// two selectors, the PLL and the bus and output frequencies.
#include <span>
#include <vector>

#include "ClockView.h"
#include "TextUtil.h"
#include "frame/ClockViewParts.h"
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

// The typed frequencies keep their decimal point, as the model writes them.
constexpr unsigned kEditFlags = EditDigitsAndPoint | EditCentred;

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

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kCrystalBitmap = 327;
constexpr double kOutputRedAboveHz = 48000000.0;

// The unit of the frequencies the view shows, 1 Hz unless the family counts in another.
double ShownUnitHz(const PllViewStyle& style)
{
    return style.shownUnitHz > 0 ? style.shownUnitHz : 1.0;
}

// The number a text begins with, in MHz, as Hz; 0 when it begins with none.
double HzOf(const std::string& text)
{
    double mhz = 0;
    return ScanDouble(text, mhz) && mhz > 0 ? mhz * 1000000.0 : 0.0;
}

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
    SetClockEditText(*view, kXinEdit, Sprintf("%.3f", xinHz / 1000000.0));
    for (const OscCombo& osc : kOscCombos)
        SelectClockCombo(*view, osc.id, (oscEnable & osc.bit) ? 1 : 0);
    SelectClockCombo(*view, kPllInCombo, pllInSel);
    SetClockEditText(*view, kPllOutEdit, Sprintf("%.3f", pllOutHz / 1000000.0));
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
    if (const IEditControl* xin = view->edit(kXinEdit))
        xinHz = HzOf(xin->text());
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
    if (const IEditControl* out = view->edit(kPllOutEdit))
        pllOutHz = HzOf(out->text());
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

namespace {

class PllTreePainter {
public:
    PllTreePainter(IClockView& view, IDrawContext& dc, const PllViewStyle& style, double xinHz)
        : view_(view), dc_(dc), style_(style), xinHz_(xinHz)
    {
    }

    void Paint()
    {
        const Pen previous = dc_.pen();
        dc_.setPen({2, kBlack});
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        dc_.setPen({1, kBlack});
        Oscillators();
        Selectors();
        Outputs();
        dc_.setPen(previous);
    }

private:
    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }
    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }

    // An oscillator box with its name and its frequency or note.
    void OscBox(int top, const char* name, const std::string& note)
    {
        Box(220, top, 300, top + 60);
        Text(230, top + 10, name);
        Text(230, top + 30, note);
    }

    void Oscillators()
    {
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kWhite);
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kWhite);
        Text(120, 460, "MainOSC");
        Text(165, 480, "MHz");
        Text(120, 260, "SubOSC");
        Text(120, 280, "32kHz");
        OscBox(500, "HSE", Sprintf("%.3fMHz", xinHz_ / 1000000.0));
        OscBox(300, "LSE", "(32kHz)");
        OscBox(200, "LSI", "(500kHz)");
        OscBox(400, "HSI", style_.hsiNote);
    }

    void Selectors()
    {
        static constexpr const char* kMclkMux[] = {"LSI", "LSE", "HSI/HSE", "PLL"};
        static constexpr const char* kPllMux[] = {"HSI", "HSE"};
        view_.DrawMux(&dc_, 800, 220, 4, kMclkMux);
        view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
        view_.DrawMux(&dc_, 500, 400, 2, kPllMux);
        view_.DrawLine(&dc_, 300, 430, 500, 430);
        view_.DrawRouteLine(&dc_, 300, 530, 470, 460, 500, 460);
        view_.DrawRouteLine(&dc_, 580, 445, 600, 310, 800, 310);
        view_.DrawRouteLine(&dc_, 580, 445, 750, 340, 800, 340);
        Box(630, 415, 730, 475);
        Text(640, 425, "PLL");
        Text(690, 445, "MHz");
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 445);
    }

    void Outputs()
    {
        dc_.setTextColour(kBlack);
        dc_.setPen({2, kBlack});
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
        Box(1200, 430, 1320, 460);
        Text(1210, 435, "CLKO Output");
        Frequency(1200, 310, style_.mclkFormat, view_.mclkHz);
        Frequency(1200, 385, style_.pclkFormat, view_.pclkHz);
        Frequency(1200, 460, style_.clkoFormat, view_.clkoHz);
    }

    // Red outside what the chip runs at.
    void Frequency(int x, int y, const char* format, double shown)
    {
        const double hz = shown * ShownUnitHz(style_);
        const bool red = !(hz >= style_.redBelowHz) || hz > kOutputRedAboveHz;
        dc_.setTextColour(red ? kRed : kBlack);
        Text(x, y, CDev_Parent::FormatFreq(format, hz));
    }

    IClockView& view_;
    IDrawContext& dc_;
    const PllViewStyle& style_;
    const double xinHz_;
};

}  // namespace

void PllFamily::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc && clock_.view)
        PllTreePainter(*view, *dc, *clock_.view, xinHz).Paint();
}

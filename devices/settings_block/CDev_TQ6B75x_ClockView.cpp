// CDev_TQ6B75x: the clock configurator. Its controls sit on the clock view by id; a combo box's
// index is its field's value (the CLKO list adds "OFF" in front of the dividers). The drawing
// is the clock tree with the oscillators, the PLL, the MCLK selector and the three outputs.
#include <span>

#include "frame/ClockViewParts.h"
#include "TextUtil.h"
#include "settings_block/CDev_TQ6B75x.h"
#include "settings_block/Tq6b75ClockTables.h"

using namespace tq6b75;

namespace {

enum ControlId {
    kHseCombo = 2000, kLseCombo = 2001, kLsiCombo = 2002, kHsiCombo = 2003, kMclkCombo = 2004,
    kPllSrcCombo = 2005, kPllOutEdit = 2006, kXtalEdit = 2018, kClkoCombo = 2103,
};

constexpr const char* kOsc4[] = {"OFF", "1/1", "1/2", "1/4"};
constexpr const char* kOsc7[] = {"OFF", "1/1", "1/2", "1/4", "1/1 DeepSleep", "1/2 DeepSleep", "1/4 DeepSleep"};
constexpr const char* kHsi[] = {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32"};
constexpr const char* kPllSrc[] = {"HSI", "HSE"};
constexpr const char* kMclk[] = {"LSI", "LSE", "PLL In", "PLL Out"};
constexpr const char* kClko[] = {"OFF", "1/2", "1/4", "1/6", "1/8", "1/10", "1/12", "1/14", "1/16",
                                 "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30", "1/32"};

// In creation order. The crystal edit takes digits and one decimal point: its own "8.0" and
// a crystal of 12.5 MHz could not be typed into a digits-only box.
const ClockControl kControls[] = {
    {kXtalEdit, clockrect::kXtalEditNarrow, {}, EditDigitsAndPoint | EditCentred, "8.0"},
    {kHseCombo, clockrect::kMainOscWide, kOsc4},
    {kLseCombo, clockrect::kSubOscWide, kOsc7},
    {kLsiCombo, clockrect::kLowOscWide, kOsc4},
    {kHsiCombo, clockrect::kHighOscWide, kHsi},
    {kPllSrcCombo, clockrect::kPllSourceWide, kPllSrc},
    {kMclkCombo, clockrect::kMclkWide, kMclk},
    {kPllOutEdit, {640, 445, 690, 470}, {}, EditCentred | EditDisabled, "48.000"},
    {kClkoCombo, clockrect::kClkoWide, kClko},
};

// Combo boxes whose index is their field's value, in the order they are read back; the
// MCLK selector is set after the PLL output.
constexpr ClockComboField kOscillatorCombos[] = {
    {kHseCombo, kHsecon}, {kHsiCombo, kHsicon}, {kLsiCombo, kLsicon}, {kLseCombo, kLsecon},
    {kPllSrcCombo, kPllclksel},
};
constexpr ClockComboField kMclkSelector[] = {{kMclkCombo, kMclksel}};
constexpr ClockOutputCombo kClkoDivider{kClkoCombo, kClkoen, kClkodiv};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Pen kPen1{1, kBlack};
constexpr Pen kPen2{2, kBlack};
constexpr int kCrystalBitmap = 327;
constexpr double kMHz = 1000000.0;

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void CDev_TQ6B75x::CreateClockControls(IClockView* view)
{
    if (!view)
        return;
    MakeClockControls(*view, kControls);
    view->mclkHz = 48000000.0;
    view->pclkHz = 48000000.0;
    ModelToClockDlg(view);
}

void CDev_TQ6B75x::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    const RegImage& clock = ClockBlock();
    SetClockEditText(*view, kXtalEdit, Sprintf("%.3f", clock.value[kXtalValue]));
    ShowClockCombos(*view, kOscillatorCombos, clock, kClockFields);
    SetClockEditText(*view, kPllOutEdit, Sprintf("%.3f", clock.value[kPllOutValue]));
    ShowClockCombos(*view, kMclkSelector, clock, kClockFields);
    ShowClockOutput(*view, kClkoDivider, clock, kClockFields);
    view->mclkHz = clock.value[kMclkValue] * kMHz;
    view->pclkHz = clock.value[kPclkValue] * kMHz;
    view->clkoHz = clock.value[kClkoValue] * kMHz;
}

// A control that could not be made, or shows no choice, leaves its field alone.
void CDev_TQ6B75x::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    RegImage& clock = ClockBlock();
    if (const IEditControl* xtal = view->edit(kXtalEdit))
        SetClockDouble(ClockEditNumber(xtal->text()), kXtalMHz);
    StoreClockCombos(*view, kOscillatorCombos, clock, kClockFields);
    StoreClockCombos(*view, kMclkSelector, clock, kClockFields);
    // "OFF" turns the output off and keeps its divider.
    StoreClockOutput(*view, kClkoDivider, clock, kClockFields);
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

class TreePainter {
public:
    TreePainter(IClockView& view, IDrawContext& dc, double xtalHz) : view_(view), dc_(dc), xtalHz_(xtalHz) {}

    void Paint()
    {
        const Pen previous = dc_.pen();
        dc_.setPen(kPen2);
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        dc_.setPen(kPen1);
        Oscillators();
        Selectors();
        Outputs();
        dc_.setPen(previous);
    }

private:
    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }
    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }

    void Oscillators()
    {
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kWhite);
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kWhite);
        Text(120, 460, "MainOSC");
        Text(165, 480, "MHz");
        Text(120, 260, "SubOSC");
        Text(120, 280, "32kHz");
        Box(220, 500, 300, 560);
        Text(230, 510, "HSE");
        Text(230, 530, Sprintf("%.3fMHz", xtalHz_ / kMHz));
        Box(220, 300, 300, 360);
        Text(230, 310, "LSE");
        Text(230, 330, "(32kHz)");
        Box(220, 200, 300, 260);
        Text(230, 210, "LSI");
        Text(230, 230, "(750kHz)");
        Box(220, 400, 300, 460);
        Text(230, 410, "HSI");
        Text(230, 430, "(48MHz)");
    }

    void Selectors()
    {
        view_.DrawMux(&dc_, 800, 220, 4, kMclk);
        view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
        view_.DrawMux(&dc_, 500, 400, 2, kPllSrc);
        view_.DrawLine(&dc_, 300, 430, 500, 430);
        view_.DrawRouteLine(&dc_, 300, 530, 470, 460, 500, 460);
        view_.DrawRouteLine(&dc_, 580, 445, 600, 310, 800, 310);
        view_.DrawRouteLine(&dc_, 580, 445, 750, 340, 800, 340);
        Box(630, 415, 730, 475);
        Text(640, 425, "PLL");
        Text(690, 445, "MHz");
    }

    // A shown frequency, red outside 1 Hz to 48 MHz.
    void Frequency(int x, int y, const char* format, double hz)
    {
        dc_.setTextColour(hz < 1 || hz > 48000000.0 ? kRed : kBlack);
        Text(x, y, CDev_Parent::FormatFreq(format, hz));
    }

    void Outputs()
    {
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 445);
        dc_.setTextColour(kBlack);
        dc_.setPen(kPen2);
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
        Box(1200, 430, 1320, 460);
        Text(1210, 435, "CLKO Output");
        Frequency(1200, 310, "MCLK=%2.3lf%cHz", view_.mclkHz);
        Frequency(1200, 385, "PCLK=%2.3lf%cHz", view_.pclkHz);
        Frequency(1200, 460, "CLKO=%2.3lf%cHz", view_.clkoHz);
    }

    IClockView& view_;
    IDrawContext& dc_;
    const double xtalHz_;
};

}  // namespace

void CDev_TQ6B75x::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc)
        TreePainter(*view, *dc, xtalFreq).Paint();
}

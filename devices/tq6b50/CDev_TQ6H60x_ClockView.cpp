// CDev_TQ6H60x: the clock configurator. The controls sit on the clock view by id; a list's index
// is its clock field's value (the CLKO list adds "OFF" in front of the dividers). The drawing is
// the oscillators, the PLL with its source selector, the MCLK selector and the bus and CLKO
// outputs with their frequencies.
#include <span>

#include "frame/ClockViewParts.h"
#include "tq6b50/CDev_TQ6H60x.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

using namespace tq6h60;

namespace {

enum ControlId {
    kHseList = 2000, kLseList = 2001, kLsiList = 2002, kHsiList = 2003, kMclkList = 2004, kPllSourceList = 2005,
    kVcoEdit = 2006, kXinEdit = 2008, kClkoList = 2103,
};

constexpr const char* kOffOn[] = {"OFF", "ON"};
constexpr const char* kPllSources[] = {"HSI", "HSE"};
constexpr const char* kMclkSources[] = {"LSI", "LSE", "PLL input", "PLL output"};
constexpr const char* kClkoChoices[] = {"OFF",  "1/2",  "1/4",  "1/6",  "1/8",  "1/10", "1/12", "1/14", "1/16",
                                        "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30", "1/32"};

// In creation order. The crystal edit also takes a decimal point, so that a crystal such as
// 7.3728 MHz can be typed.
const ClockControl kControls[] = {
    {kXinEdit, clockrect::kXtalEditNarrow, {}, EditCentred | EditDigitsAndPoint},
    {kHseList, clockrect::kMainOscWide, kOffOn},
    {kLseList, clockrect::kSubOscWide, kOffOn},
    {kLsiList, clockrect::kLowOscWide, kOffOn},
    {kHsiList, clockrect::kHighOscWide, kOffOn},
    {kPllSourceList, {500, 490, 620, 510}, kPllSources},
    {kMclkList, {800, 370, 920, 390}, kMclkSources},
    {kVcoEdit, {640, 445, 680, 470}, {}, EditCentred | EditDigitsOnly | EditReadOnly},
    {kClkoList, clockrect::kClkoWide, kClkoChoices},
};

// Lists whose index is their field's value, in the order they are read back; the CLKO list
// with "OFF" in front of the dividers.
constexpr ClockComboField kListFields[] = {
    {kHseList, kHsecon}, {kHsiList, kHsicon}, {kLsiList, kLsicon}, {kLseList, kLsecon},
    {kPllSourceList, kPllSource}, {kMclkList, kMclkSource},
};
constexpr ClockOutputCombo kClkoDivider{kClkoList, kClkoen, kClkodiv};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kCrystalBitmap = 327;

}  // namespace

// ---- Controls ----------------------------------------------------------------------------------

void CDev_TQ6H60x::CreateClockControls(IClockView* view)
{
    if (!view)
        return;
    MakeClockControls(*view, kControls);
    ModelToClockDlg(view);
}

void CDev_TQ6H60x::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    if (IEditControl* xin = view->edit(kXinEdit))
        xin->setText(Sprintf("%.3f", ClockValue(kXin)));
    ShowClockCombos(*view, kListFields, ClockBlock(), kClockFields);
    if (IEditControl* vco = view->edit(kVcoEdit)) {
        vco->setText(Sprintf("%.1f", ClockValue(kVcoOutMHz)));
        vco->enable(ClockField(kPllEnable) == 1);
    }
    ShowClockOutput(*view, kClkoDivider, ClockBlock(), kClockFields);
    view->mclkHz = mclkHz;
    view->pclkHz = mclkHz;  // the peripherals run on MCLK
    view->clkoHz = ClockValue(kClkoFreq) * 1000000.0;
}

void CDev_TQ6H60x::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    RegImage& clock = ClockBlock();
    if (IEditControl* xin = view->edit(kXinEdit))
        SetClockDouble(kXin, ClockEditNumber(xin->text()));
    StoreClockCombos(*view, kListFields, clock, kClockFields);
    // "OFF" turns the output off and keeps its divider.
    StoreClockOutput(*view, kClkoDivider, clock, kClockFields);
}

// ---- Drawing -----------------------------------------------------------------------------------

namespace {

class TreePainter {
public:
    TreePainter(IClockView& view, IDrawContext& dc, const CDev_TQ6H60x& family)
        : view_(view), dc_(dc), family_(family)
    {
    }

    void Paint()
    {
        const Pen previous = dc_.pen();
        dc_.setPen(Pen{2, kBlack});
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        dc_.setPen(Pen{1, kBlack});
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
        Text(230, 530, Sprintf("%.3fMHz", family_.hseNomHz / 1000000.0));
        Box(220, 300, 300, 360);
        Text(230, 310, "LSE");
        Text(230, 330, "(32kHz)");
        Box(220, 200, 300, 260);
        Text(230, 210, "LSI");
        Text(230, 230, "(500kHz)");
        Box(220, 400, 300, 460);
        Text(230, 410, "HSI");
        Text(230, 430, "(32MHz)");
    }

    void Selectors()
    {
        static constexpr const char* kMclkLabels[] = {"LSI", "LSE", "PLL In", "PLL Out"};
        view_.DrawMux(&dc_, 800, 220, 4, kMclkLabels);
        view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
        view_.DrawMux(&dc_, 500, 400, 2, kPllSources);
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

    // The three outputs with their frequencies, each red while it is 0.
    void Outputs()
    {
        dc_.setTextColour(kBlack);
        dc_.setPen(Pen{2, kBlack});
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

    void Frequency(int x, int y, const char* format, double hz)
    {
        dc_.setTextColour(hz == 0 ? kRed : kBlack);
        Text(x, y, CDev_Parent::FormatFreq(format, hz));
    }

    IClockView& view_;
    IDrawContext& dc_;
    const CDev_TQ6H60x& family_;
};

}  // namespace

void CDev_TQ6H60x::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc)
        TreePainter(*view, *dc, *this).Paint();
}

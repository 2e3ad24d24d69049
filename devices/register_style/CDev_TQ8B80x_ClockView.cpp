// CDev_TQ8B80x: the clock configurator. Twelve controls sit on the clock view by id; a combo
// box's index is its clock field's value, except the clock output list, whose first entry turns
// the output off. The drawing is the clock tree with the frequencies of the last computation.
#include <cmath>
#include <span>

#include "frame/ClockViewParts.h"
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/Tq8b80ClockTables.h"

using namespace tq8b80;

namespace {

enum ControlId {
    kMxoscCombo = 2000, kSxoscCombo = 2001, kRoscCombo = 2002, kIosc16Combo = 2003, kMclkCombo = 2004,
    kPllSrcCombo = 2005, kPllOutEdit = 2006, kXtalCombo = 2019,
    kHclkCombo = 2100, kPclkCombo = 2101, kClkoSrcCombo = 2102, kClkoDivCombo = 2103,
};

constexpr const char* kXtal[] = {"4MHz", "8MHz", "10MHz"};
constexpr const char* kOffOn[] = {"OFF", "ON"};
constexpr const char* kOffDiv[] = {"OFF", "1/1", "1/2"};
constexpr const char* kMclk[] = {"ROSC", "SXOSC", "PLL", "PLL bypass"};
constexpr const char* kPllSrc[] = {"IOSC16", "MXOSC"};
constexpr const char* kHclkDiv[] = {"1/1", "1/2", "1/4"};
constexpr const char* kPclkDiv[] = {"1/1", "1/2"};
constexpr const char* kClkoSrc[] = {"PLL", "MCLK"};
constexpr const char* kClkoDiv[] = {"OFF", "1/1", "1/2", "1/4", "1/6", "1/8", "1/10", "1/12", "1/14",
                                    "1/16", "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30"};

// The crystal list and its name stand above the main crystal (drawn from y 500) and left of the
// chip's edge (x 200): a closed list is as tall as the toolkit makes it, 30 pixels and more, and
// as wide as "10MHz" with its button, so it starts 42 pixels above the crystal.
constexpr Rect kXtalList{90, 458, 170, 478};
constexpr int kXtalNameY = 438;

// In creation order.
const ClockControl kControls[] = {
    {kXtalCombo, kXtalList, kXtal},
    {kMxoscCombo, clockrect::kMainOsc, kOffOn},
    {kSxoscCombo, clockrect::kSubOsc, kOffDiv},
    {kRoscCombo, clockrect::kLowOsc, kOffDiv},
    {kIosc16Combo, clockrect::kHighOsc, kOffOn},
    {kMclkCombo, clockrect::kMclk, kMclk},
    {kPllSrcCombo, {500, 490, 580, 510}, kPllSrc},
    {kPllOutEdit, {690, 445, 725, 470}, {}, EditCentred, "48"},
    {kHclkCombo, clockrect::kHclkDiv, kHclkDiv},
    {kPclkCombo, clockrect::kPclkDiv, kPclkDiv},
    {kClkoSrcCombo, {1000, 165, 1080, 185}, kClkoSrc},
    {kClkoDivCombo, clockrect::kClkoDiv, kClkoDiv},
};

// Combo boxes whose index is their field's value; the clock output list with "OFF" in front.
constexpr ClockComboField kCombos[] = {
    {kXtalCombo, kMainXtal}, {kSxoscCombo, kSxoscen}, {kMxoscCombo, kMxoscen}, {kIosc16Combo, kIosc16en},
    {kRoscCombo, kRoscen},   {kPllSrcCombo, kPllInput}, {kMclkCombo, kMclksel}, {kClkoSrcCombo, kClkosel},
    {kHclkCombo, kHclkdiv},  {kPclkCombo, kPclkdiv},
};
constexpr ClockOutputCombo kClkoDivider{kClkoDivCombo, kClkoen, kClkodiv};

// The PLL output as its box shows it: whole MHz.
std::string PllOutText(double mhz)
{
    return std::isfinite(mhz) ? Sprintf("%.0lf", mhz) : std::string("0");
}

}  // namespace

// ---- Controls ----------------------------------------------------------------------------------

void CDev_TQ8B80x::CreateClockControls(IClockView* view)
{
    if (!view)
        return;
    MakeClockControls(*view, kControls);
    view->mclkHz = 48.0;
    view->hclkHz = 48.0;
    view->pclkHz = 48.0;
    view->clkoHz = 0.0;
    ModelToClockDlg(view);
}

// A control that is missing or shows no entry leaves its field alone.
void CDev_TQ8B80x::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    RegImage& block = ClockBlock();
    StoreClockCombos(*view, kCombos, block, kClockFields);
    // The box takes what the page's PLL Out(MHz) takes: a whole MHz in the PLL's range.
    ClockBoxEdit(*view, kPllOutEdit, PllOutText(ClockValue(kPllOutMHz)), "PLL Control", "PLL Out(MHz)");
    // "OFF" turns the output off and keeps its divider.
    StoreClockOutput(*view, kClkoDivider, block, kClockFields);
}

void CDev_TQ8B80x::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    ShowClockCombos(*view, kCombos, ClockBlock(), kClockFields);
    ShowClockOutput(*view, kClkoDivider, ClockBlock(), kClockFields);
    SetClockEditText(*view, kPllOutEdit, PllOutText(ClockValue(kPllOutMHz)));
    view->mclkHz = mclkHz;
    view->hclkHz = hclkHz;
    view->pclkHz = pclkHz;
    view->clkoHz = ClockValue(kClkoMHz);  // MHz in this family
}

// ---- Drawing -----------------------------------------------------------------------------------

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kCrystalBitmap = 327;
constexpr double kBusRedAboveHz = 75e6;
constexpr double kClkoRedAboveHz = 40e6;

constexpr const char* kMclkInputs[] = {"ROSC", "SXOSC", "PLL", "PLL bypass"};
constexpr const char* kPllInputs[] = {"IOSC16", "MXOSC"};
constexpr const char* kClkoInputs[] = {"PLL", "MCLK"};

class TreePainter {
public:
    TreePainter(IClockView& view, IDrawContext& dc, const CDev_TQ8B80x& dev) : view_(view), dc_(dc), dev_(dev) {}

    void Paint()
    {
        const Pen previous = dc_.pen();
        UsePen(2);
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        Oscillators();
        Selectors();
        Buses();
        ClockOut();
        Frequencies();
        dc_.setPen(previous);
    }

private:
    // The step's pen; selected only when the context holds another.
    void UsePen(int width)
    {
        const Pen pen{width, kBlack};
        if (!(dc_.pen() == pen))
            dc_.setPen(pen);
    }

    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }

    void Box(int left, int top, int right, int bottom, const char* line1, const std::string& line2)
    {
        dc_.rectangle(left, top, right, bottom);
        Text(left + 10, top + 10, line1);
        Text(left + 10, top + 30, line2);
    }

    void Oscillators()
    {
        UsePen(1);
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kWhite);
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kWhite);
        dc_.setTextColour(kBlack);
        Text(kXtalList.left, kXtalNameY, "MainOSC");
        Text(120, 260, "SubOSC");
        Text(120, 280, "(32kHz)");
        Box(220, 500, 300, 560, "MXOSC", Sprintf("%.0lfMHz", dev_.xtalHz / 1000000.0));
        Box(220, 300, 300, 360, "SXOSC", "(32kHz)");
        Box(220, 200, 300, 260, "ROSC", "(1MHz)");
        Box(220, 400, 300, 460, "IOSC16", "(16MHz)");
    }

    void Selectors()
    {
        view_.DrawMux(&dc_, 800, 220, 4, kMclkInputs);
        view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
        view_.DrawLine(&dc_, 300, 430, 500, 430);
        view_.DrawRouteLine(&dc_, 300, 530, 450, 460, 500, 460);
        view_.DrawMux(&dc_, 500, 400, 2, kPllInputs);
        view_.DrawCornerLine(&dc_, 675, 445, 800, 340);
        view_.DrawRouteLine(&dc_, 580, 445, 780, 310, 800, 310);
        dc_.rectangle(680, 415, 760, 475);
        Text(690, 425, "PLL");
        Text(725, 445, "MHz");
    }

    void Buses()
    {
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
        UsePen(2);
        dc_.rectangle(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        dc_.rectangle(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
    }

    void ClockOut()
    {
        view_.DrawMux(&dc_, 1000, 75, 2, kClkoInputs);
        UsePen(1);
        view_.DrawLine(&dc_, 1080, 120, 1200, 120);
        view_.DrawLine(&dc_, 950, 105, 1000, 105);
        view_.DrawLine(&dc_, 950, 135, 1000, 135);
        Text(820, 95, CDev_Parent::FormatFreq("PLL (%2.3lf%cHz)", dev_.pllOutHz));
        Text(820, 125, CDev_Parent::FormatFreq("MCLK (%2.3lf%cHz)", dev_.mclkHz));
        UsePen(2);
        dc_.rectangle(1200, 105, 1320, 135);
        Text(1210, 110, "CLKO");
    }

    void Coloured(int x, int y, const char* format, double hz, bool red)
    {
        dc_.setTextColour(red ? kRed : kBlack);
        Text(x, y, CDev_Parent::FormatFreq(format, hz));
    }

    void Frequencies()
    {
        const double hclk = view_.hclkHz;
        const double pclk = view_.pclkHz;
        const double clko = view_.clkoHz * 1000000.0;
        Coloured(1200, 310, "HCLK=%.3lf%cHz", hclk, !(hclk > 0 && hclk <= kBusRedAboveHz));
        Coloured(1200, 385, "PCLK=%.3lf%cHz", pclk, !(pclk > 0 && pclk <= kBusRedAboveHz));
        Coloured(1200, 135, "CLKO=%2.3lf%cHz", clko, clko == 0 || clko > kClkoRedAboveHz);
    }

    IClockView& view_;
    IDrawContext& dc_;
    const CDev_TQ8B80x& dev_;
};

}  // namespace

void CDev_TQ8B80x::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc)
        TreePainter(*view, *dc, *this).Paint();
}

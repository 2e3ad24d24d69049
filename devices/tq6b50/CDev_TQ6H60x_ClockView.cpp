// CDev_TQ6H60x: the clock configurator. The controls sit on the clock view by id; a list's index
// is its clock field's value (the CLKO list adds "OFF" in front of the dividers). The drawing is
// the oscillators, the PLL with its source selector, the MCLK selector and the bus and CLKO
// outputs with their frequencies.
#include <limits>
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
    {kXinEdit, clockrect::kXtalEditNarrow, {}, EditCentred},
    {kHseList, clockrect::kMainOscWide, kOffOn},
    {kLseList, clockrect::kSubOscWide, kOffOn},
    {kLsiList, clockrect::kLowOscWide, kOffOn},
    {kHsiList, clockrect::kHighOscWide, kOffOn},
    {kPllSourceList, {500, 490, 620, 510}, kPllSources},
    {kMclkList, {800, 370, 920, 390}, kMclkSources},
    {kVcoEdit, {640, 445, 680, 470}, {}, EditCentred | EditReadOnly},
    {kClkoList, clockrect::kClkoWide, kClkoChoices},
};

// Lists whose index is their field's value, in the order they are read back; the CLKO list
// with "OFF" in front of the dividers.
constexpr ClockComboField kListFields[] = {
    {kHseList, kHsecon}, {kHsiList, kHsicon}, {kLsiList, kLsicon}, {kLseList, kLsecon},
    {kPllSourceList, kPllSource}, {kMclkList, kMclkSource},
};
constexpr ClockOutputCombo kClkoDivider{kClkoList, kClkoen, kClkodiv};
// The crystal box takes what the page's XIN(MHz) takes.
constexpr ClockEditField kXinBox{kXinEdit, kXin};

constexpr const char* kMclkLabels[] = {"LSI", "LSE", "PLL In", "PLL Out"};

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
    ShowClockEdit(*view, kXinBox, ClockBlock(), kClockFields);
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
    ClockBoxEdit(*view, kXinBox.id, ClockEditText(kXinBox, clock, kClockFields), "Clock control reg.", "XIN(MHz)");
    StoreClockCombos(*view, kListFields, clock, kClockFields);
    // "OFF" turns the output off and keeps its divider.
    StoreClockOutput(*view, kClkoDivider, clock, kClockFields);
}

// ---- Drawing -----------------------------------------------------------------------------------

namespace {

// Red only while an output is 0.
const PllTreeLook kTreeLook{
    .lsiNote = "(500kHz)",
    .hsiNote = "(32MHz)",
    .mclkInputs = kMclkLabels,
    .pllInputs = kPllSources,
    .redBelowHz = std::numeric_limits<double>::min(),
    .redAboveHz = std::numeric_limits<double>::infinity(),
};

}  // namespace

void CDev_TQ6H60x::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc)
        DrawPllStyleTree(*view, *dc, kTreeLook, hseNomHz);
}

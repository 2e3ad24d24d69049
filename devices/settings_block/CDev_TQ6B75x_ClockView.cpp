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

// In creation order. The crystal edit takes what is typed (its own "8.0", a crystal of
// 12.5 MHz); the page's item takes or refuses it.
const ClockControl kControls[] = {
    {kXtalEdit, clockrect::kXtalEditNarrow, {}, EditCentred, "8.0"},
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
// The crystal box takes what the page's XTAL(MHz) takes.
constexpr ClockEditField kXtalBox{kXtalEdit, kXtalMHz};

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
    ShowClockEdit(*view, kXtalBox, clock, kClockFields);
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
    ClockBoxEdit(*view, kXtalBox.id, ClockEditText(kXtalBox, clock, kClockFields), "Clock source control", "XTAL(MHz)");
    StoreClockCombos(*view, kOscillatorCombos, clock, kClockFields);
    StoreClockCombos(*view, kMclkSelector, clock, kClockFields);
    // "OFF" turns the output off and keeps its divider.
    StoreClockOutput(*view, kClkoDivider, clock, kClockFields);
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

const PllTreeLook kTreeLook{
    .lsiNote = "(750kHz)",
    .hsiNote = "(48MHz)",
    .mclkInputs = kMclk,
    .pllInputs = kPllSrc,
};

}  // namespace

void CDev_TQ6B75x::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc)
        DrawPllStyleTree(*view, *dc, kTreeLook, xtalFreq);
}

// What the families' clock configurators share: making their controls on the view, the places
// of the controls they have in common, reading and setting combo boxes (also as the fields of a
// settings block), reading a number typed into an edit box by the rule of the grid item that
// sets the same value, and the pen and text steps their drawings are made of. After a change in
// the view the shell reruns the current page and shows the recomputed clock in the view
// (ShellSequences::ClockViewChanged).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "ClockView.h"
#include "MessageBox.h"
#include "PropertyGrid.h"
#include "Records.h"

// A control of a family's clock view: a combo box with its texts, or an edit box (no texts).
struct ClockControl {
    int id;
    Rect rect;
    std::span<const char* const> texts;  // empty: an edit box
    unsigned editFlags = 0;
    const char* initialText = "";
};

// Makes the controls in order, each combo box filled and set to its first entry; a control that
// cannot be made is reported ("combo box 생성 error!") and skipped.
void MakeClockControls(IClockView& view, std::span<const ClockControl> controls, MsgIcon icon = MsgIcon::Stop);

// Where the clock views put the controls they have in common (left, top, right, bottom): the
// crystal edit, the four oscillator lists, 80 or (Wide) 100 pixels wide, the MCLK selector, the
// PLL source, the HCLK and PCLK dividers and the clock output lists.
namespace clockrect {
inline constexpr Rect kXtalEdit{120, 480, 165, 500};
inline constexpr Rect kXtalEditNarrow{120, 480, 160, 500};
inline constexpr Rect kMainOsc{350, 520, 430, 540};
inline constexpr Rect kSubOsc{350, 320, 430, 340};
inline constexpr Rect kLowOsc{350, 220, 430, 240};
inline constexpr Rect kHighOsc{350, 420, 430, 440};
inline constexpr Rect kMainOscWide{350, 520, 450, 540};
inline constexpr Rect kSubOscWide{350, 320, 450, 340};
inline constexpr Rect kLowOscWide{350, 220, 450, 240};
inline constexpr Rect kHighOscWide{350, 420, 450, 440};
inline constexpr Rect kMclk{800, 370, 880, 390};
inline constexpr Rect kMclkWide{800, 370, 900, 390};
inline constexpr Rect kPllSourceWide{500, 490, 600, 510};
inline constexpr Rect kHclkDiv{900, 285, 980, 305};
inline constexpr Rect kPclkDiv{1000, 360, 1080, 380};
inline constexpr Rect kClkoDiv{1100, 110, 1180, 130};
inline constexpr Rect kClkoWide{1000, 435, 1100, 455};
}  // namespace clockrect

// The selected index of combo box `id`, -1 when the view has no such control or nothing is
// selected.
int ClockComboSelection(IClockView& view, int id);
// Selects entry `index` of combo box `id`, when the view has one.
void SelectClockCombo(IClockView& view, int id, int index);
// Sets the text of edit box `id`, when the view has one.
void SetClockEditText(IClockView& view, int id, const std::string& text);

// A combo box whose list index is the value of a field of a settings block.
struct ClockComboField {
    int id;
    int field;
};
// Stores each combo box's index into its field, in order; a control that is missing or shows
// no entry leaves its field alone.
void StoreClockCombos(IClockView& view, std::span<const ClockComboField> combos, RegImage& block,
                      const PropDesc* fields);
// Selects in each combo box its field's value.
void ShowClockCombos(IClockView& view, std::span<const ClockComboField> combos, const RegImage& block,
                     const PropDesc* fields);

// The clock-output list: "OFF", then the dividers. Index 0 clears the enable field (and puts
// the divider to its first value where `offClearsDivider`), index k sets the enable field and
// divider k - 1; nothing selected leaves both alone.
struct ClockOutputCombo {
    int id;
    int enableField;
    int dividerField;
};
void StoreClockOutput(IClockView& view, const ClockOutputCombo& combo, RegImage& block, const PropDesc* fields,
                      bool offClearsDivider = false);
void ShowClockOutput(IClockView& view, const ClockOutputCombo& combo, const RegImage& block, const PropDesc* fields);

// An edit box sets what an item of the Clock page sets, and takes what that item takes: the text
// of edit box `id` when the user changed it from `shown` (the model's value as the box shows
// it) and the item's acceptance `takes` takes it. Nothing when the box is missing, unchanged or
// refused; a refusal is told with the grid's message, and the model keeps its value, which the
// box shows again once the clock is recomputed.
std::optional<std::string> TypedClockEdit(IClockView& view, int id, const std::string& shown,
                                          const Property::Acceptance& takes);

// An edit box that shows a double field of a settings block in `format`; what is typed into it
// is an edit of the Clock page's item of that field (FamilyFrame::ClockBoxEdit).
struct ClockEditField {
    int id;
    int field;
    const char* format = "%.3f";
};
// The field's value as the box shows it.
std::string ClockEditText(const ClockEditField& edit, const RegImage& block, const PropDesc* fields);
void ShowClockEdit(IClockView& view, const ClockEditField& edit, const RegImage& block, const PropDesc* fields);

// The steps of a clock-tree drawing: the step's pen (selected only when the context holds
// another) and texts, plain or in a colour.
class ClockPainter {
public:
    ClockPainter(IClockView& view, IDrawContext& dc) : view_(view), dc_(dc) {}

protected:
    void UsePen(int width);
    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }
    void Coloured(int x, int y, const std::string& text, Rgb colour);

    IClockView& view_;
    IDrawContext& dc_;
};

inline constexpr Rgb kClockBlack{0, 0, 0};
inline constexpr Rgb kClockRed{255, 0, 0};
inline constexpr Rgb kClockWhite{255, 255, 255};

// The clock tree three groups draw alike: HSE, LSE, LSI and HSI, the MCLK selector fed by LSI,
// LSE and the PLL side, the PLL with its source selector, and the AHB, APB and CLKO outputs.
// What differs is described here.
struct PllTreeLook {
    const char* lsiNote;            // under the LSI box, "(500kHz)"
    const char* hsiNote;            // under the HSI box, "(32MHz)"
    const char* const* mclkInputs;  // the four MCLK selector labels
    const char* const* pllInputs;   // the two PLL source labels
    const char* mclkFormat = "MCLK=%2.3lf%cHz";
    const char* pclkFormat = "PCLK=%2.3lf%cHz";
    const char* clkoFormat = "CLKO=%2.3lf%cHz";
    double redBelowHz = 1.0;         // an output is red below this (or when it is no number) ...
    double redAboveHz = 48000000.0;  // ... or above this
    double shownUnitHz = 1.0;        // the view's output frequencies count in this unit
};
void DrawPllStyleTree(IClockView& view, IDrawContext& dc, const PllTreeLook& look, double hseHz);

// What the families' clock configurators share: making their controls on the view, reading a
// number typed into an edit box, the page sequence a change in the view runs on the current
// device, and the pen and text steps their drawings are made of.
#pragma once

#include <span>
#include <string>

#include "ClockView.h"
#include "MessageBox.h"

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

// A number typed into an edit box, read as atof does: a text that holds no number gives 0.
double ClockEditNumber(const std::string& text);

// After a change in the clock view: the current device's page build, recompute, checks and
// page refresh on the main property grid.
void RerunCurrentPage();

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

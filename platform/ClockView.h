// The clock configurator view as the device families see it: their own controls by id,
// four shown frequencies, repaint, and the shared clock-tree drawing routines.
#pragma once

#include <string>

#include "DrawContext.h"

// Edit control style flags. A box takes whatever is typed, as the page's item of the same
// setting does: the device reads the text by that item's rule and refuses it whole or takes it.
enum EditFlags : unsigned {
    EditCentred = 1u << 1,
    EditDisabled = 1u << 2,
    EditReadOnly = 1u << 3,
};

class IComboControl {
public:
    virtual ~IComboControl() = default;
    virtual void clear() = 0;
    virtual int add(const std::string& text) = 0;
    virtual int count() const = 0;
    virtual std::string text(int index) const = 0;
    // -1 clears the selection; an index with no entry selects nothing.
    virtual void setSelection(int index) = 0;
    // -1 when nothing is selected.
    virtual int selection() const = 0;
    virtual void enable(bool on) = 0;
};

class IEditControl {
public:
    virtual ~IEditControl() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void enable(bool on) = 0;
};

// The notification code of a combo box that closed its drop-down list.
constexpr int kComboCloseUp = 8;
constexpr int kClockControlFirstId = 2000;
constexpr int kClockControlLastId = 2499;

class IClockView {
public:
    virtual ~IClockView() = default;

    // Controls of the device family, children of the view; false when one cannot be made.
    virtual bool createCombo(int id, const Rect& rect) = 0;
    virtual bool createEdit(int id, const Rect& rect, unsigned flags, const std::string& initialText) = 0;
    // nullptr when no control of that id exists.
    virtual IComboControl* combo(int id) = 0;
    virtual IEditControl* edit(int id) = 0;
    virtual void invalidate(bool erase = true) = 0;

    // The frequencies the family shows in its drawing (units chosen by each family).
    double mclkHz = 0;
    double hclkHz = 0;
    double pclkHz = 0;
    double clkoHz = 0;

    // Drawing routines shared by every family's clock tree.
    void DrawLine(IDrawContext* dc, int x1, int y1, int x2, int y2);
    void DrawCornerLine(IDrawContext* dc, int x1, int y1, int x2, int y2);
    void DrawRouteLine(IDrawContext* dc, int x1, int y1, int x2, int y2, int x3, int y3);
    // A selector box for n inputs; a null text draws nothing.
    void DrawMux(IDrawContext* dc, int x, int y, int n, const char* const* texts);
};

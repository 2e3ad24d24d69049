// ClockViewWindow: the clock configurator view in the documents area. The current device
// creates its clock controls on it, draws its clock tree on it, and reads the controls back
// when one of its drop-down lists closes or shows another entry (keys) or a value typed into
// an edit box is done (Enter or focus lost). The wheel over a closed list scrolls the view and
// leaves the list as it is. Every control is as wide as its texts need. While the window
// exists it is g_pClockView.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/scrolwin.h>

#include "AfterAction.h"
#include "ClockView.h"

class CDev_Parent;
class HeadlessClockView;

class ClockViewWindow : public wxScrolledWindow, public IClockView {
public:
    static constexpr int kScrollSize = 1600;

    // Creates the device's controls at once (the view's initial update).
    explicit ClockViewWindow(wxWindow* parent);
    ~ClockViewWindow() override;

    // The page title of every clock view.
    static const char* Title() { return "Clock Configurator"; }

    bool createCombo(int id, const Rect& rect) override;
    bool createEdit(int id, const Rect& rect, unsigned flags, const std::string& initialText) override;
    IComboControl* combo(int id) override;
    IEditControl* edit(int id) override;
    // Repaints once the running action is over, and only when the drawing changed.
    void invalidate(bool erase = true) override;

    // A control reported a notification; a drop-down list of the clock range that closed, or
    // an edit box whose typed value is done (Enter or focus lost), hands the controls to the
    // current device. True when the device was called.
    bool OnControlNotify(int id, int code);
    // The notification of an edit box whose typed value is done.
    static constexpr int kEditDone = 0x0200;

    // The wx window of a control, nullptr when none has that id.
    wxWindow* controlWindow(int id) const;

    // The value typed into the box goes to the device now (refused with a word when the setting
    // does not take it); false when it holds none.
    bool ReadTypedValue(int id);
    // The boxes that hold a value typed and not read yet: their ids and texts.
    std::vector<std::pair<int, std::string>> typedValues() const;
    // The controls are left alone from now on (the display is gone): the device reads and sets
    // copies of them that hold what each one held.
    void detach();

private:
    class Combo;
    class Edit;

    void OnPaint(wxPaintEvent& event);
    void OnCloseUp(wxCommandEvent& event);
    // Enter or focus lost in an edit box: a changed value goes to the device once the running
    // action is over.
    void OnEditDone(int id);
    wxRect Placement(const Rect& rect) const;
    // Lets each edit box grow only into the part of its rows that the drawing and the other
    // controls leave free; the layout is the device's and does not move afterwards.
    void GiveEditsTheirRoom(CDev_Parent& dev);
    // Whether the device's drawing differs from the one last asked for (or shown first), which
    // it then replaces; repaints when it does.
    bool DrawingChangedSinceLast();
    void RepaintIfChanged();

    std::map<int, std::unique_ptr<Combo>> combos_;
    std::unique_ptr<HeadlessClockView> copies_;  // the controls' copies once detached
    std::map<int, std::unique_ptr<Edit>> edits_;
    int ppi_ = 96;  // screen resolution, asked once
    std::vector<std::string> drawn_;  // the drawing's calls, as first shown or last asked for
    AfterAction compare_;   // the drawing compared once the action is over
    AfterAction readBack_;  // a list's controls read back once the action is over
};

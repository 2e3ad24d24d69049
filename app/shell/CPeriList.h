// CPeriList: the Peripherals pane's logic. It shows the current device's peripheral list in a
// check-list widget (one line per entry, tick, conflict text and colour) and runs the device
// sequences when the user selects a line or clicks a check box. The widget is an interface so
// that the desktop list and the headless one of tests and sessions share this code.
#pragma once

#include <string>

#include "DrawContext.h"
#include "PeriList.h"

class CDev_Parent;

// Check states of a line.
enum PeriCheckState { kPeriUnchecked = 0, kPeriChecked = 1, kPeriConflict = 2 };

// The list control as CPeriList drives it. A refresh reads back what a line shows and
// writes only what changed, so a long list stays quick and a click lands where it was aimed.
class IPeriListWidget {
public:
    virtual ~IPeriListWidget() = default;
    virtual void clear() = 0;
    virtual void append(const std::string& text) = 0;
    virtual void deleteAt(int index) = 0;
    virtual void insertAt(int index, const std::string& text) = 0;
    // Rewrites the text of line `index` in place.
    virtual void setText(int index, const std::string& text) = 0;
    // 0 clear, 1 ticked, 2 indeterminate (conflict).
    virtual void setCheckState(int index, int state) = 0;
    virtual void setTextColour(int index, Rgb colour) = 0;
    // Selects a line without a selection-change notification; -1 clears the selection.
    virtual void setSelection(int index) = 0;
    // The selected line, -1 when none.
    virtual int selection() const = 0;
    virtual int count() const = 0;
    // What line `index` shows ("", clear, black for a line that does not exist).
    virtual std::string text(int index) const = 0;
    virtual int checkState(int index) const = 0;
    virtual Rgb textColour(int index) const = 0;
};

// Text colours of the lines.
inline constexpr Rgb kPeriDisabledColour{252, 203, 125};
inline constexpr Rgb kPeriConflictColour{255, 0, 0};
inline constexpr Rgb kPeriNormalColour{0, 0, 0};

class CPeriList : public IPeriList {
public:
    explicit CPeriList(IPeriListWidget* widget = nullptr) : widget_(widget) {}
    void setWidget(IPeriListWidget* widget) { widget_ = widget; }
    IPeriListWidget* widget() const { return widget_; }

    // Shows the current device's list anew for a new current device (the open built it and read
    // the project's data file, ShellSequences::ReadProjectData) or, for the same device,
    // rewrites only the texts, check states and colours that differ from what the lines show.
    void RefreshPeriList() override;
    // The widget reports a new selection.
    void OnSelChange(int index);
    // The user clicked the check box of line `index` (the click also selects the line).
    void OnCheckChange(int index);

    // Line text, check state and colour of entry `index` of a device's list.
    static std::string ItemText(const CDev_Parent& dev, int index);
    static int ItemCheckState(const CDev_Parent& dev, int index);
    // Colour of line `index` of the current device (light orange without a device).
    static Rgb ItemColour(int index);

private:
    // Makes line i show entry i: appended on a rebuild, changed in place on an update.
    void ShowEntry(const CDev_Parent& dev, int index, bool rebuild);

    IPeriListWidget* widget_;
};

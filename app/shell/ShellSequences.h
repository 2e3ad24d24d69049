// ShellSequences: the fixed orders in which the shell drives the current device. The desktop
// window and the scripted sessions call these and nothing else, so both run the same code.
// After every recompute a sequence runs, the open clock view (if any) is repainted and shows
// the recomputed model.
#pragma once

#include <functional>
#include <string>

class IClockView;
class Property;

class ShellSequences {
public:
    // A peripheral-list line was selected: page build, recompute, check, page refresh.
    static void PeripheralSelected();
    // A grid property was edited (its value already changed): apply, recompute, check, refresh.
    static void PropertyEdited(Property* property);
    // A combo box of the clock view `view` closed its list: the device reads the view's
    // controls into its model, then page build, recompute, check, page refresh; false when
    // there is no current device.
    static bool ClockViewChanged(IClockView* view);
    // Sets the value text of item `item` of group `group` in the main grid, then runs
    // PropertyEdited; false when the grid has no such item.
    static bool EditProperty(const std::string& group, const std::string& item, const std::string& value);
    // The same for an item the caller found (in the second of two groups of one name, say).
    static bool EditProperty(Property* property, const std::string& value);
    // The user clicked an entry's check box: toggle, check, list refresh.
    static void EntryToggled(int index);
    // A pin function was chosen in the pin-function dialog (the pin already holds it):
    // package view repaint, port page refresh when a port entry is selected, checks.
    static void PinFunctionChosen();
    // The project's data file read as the project opens: the device's peripheral list built,
    // the file loaded and checked (what is damaged told). The device holds this session's
    // settings of the project once every message about that read has been answered
    // (IMessageBox::afterAnswered); until then nothing is saved to the project's files.
    static void ReadProjectData();
    // The first refresh as the main window opens: caption, the project's data file read
    // (ReadProjectData), the peripheral list, the first page, and the list again with the
    // check marks.
    static void StartupRefresh(const std::function<void()>& updateCaption);
    // Saves the current device's project data file (before the start dialog, at exit, and
    // on request); false when there is no current device or the save failed.
    static bool SaveCurrentProject();
    // The main window's caption: device and project file name, or "No device information !".
    static std::string CaptionText();
};

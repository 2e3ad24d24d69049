// The main window's keyboard accelerators: the table of keys and their commands, which of them
// the frame carries out itself and which go on to the focused window, and the pane moves of
// F6 and Shift+F6.
#pragma once

class CMainFrame;
class wxWindow;

struct Accelerator {
    int modifiers;  // wxMOD_ flags
    int key;        // wx key code; letters in upper case
    int command;
};

// The keys in table order; the first entry of a key wins (a later Ctrl+V for paste is shadowed).
extern const Accelerator kAccelerators[];
extern const int kAcceleratorCount;

// The command of a key, 0 when it has none.
int AcceleratorCommand(int modifiers, int key);

// Whether the frame runs `command` for a key pressed while `focus` has the focus. Editing
// commands always belong to the focused control; Ctrl+V is the new-document command only
// where it would not paste into a text field or the source viewer.
bool FrameRunsAccelerator(int command, const wxWindow* focus);

// Moves the focus to the next (or previous) of the documents area and the three panes.
void MoveToPane(CMainFrame& frame, bool next);

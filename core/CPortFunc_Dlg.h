// CPortFunc_Dlg: the pin-function dialog without its window. The desktop dialog shows what
// OnInitDialog prepares (caption, list, selection, position) and reports the user's choice
// back through Select, OnOK and OnCancel.
#pragma once

#include <string>
#include <vector>

class CDev_Parent;

class CPortFunc_Dlg {
public:
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    // The caption is cut beyond this many characters.
    static constexpr std::size_t kMaxCaption = 131;

    CPortFunc_Dlg(CDev_Parent* device, int pin, int x, int y);

    // Fills the caption and the function list, selects the pin's function and places the
    // dialog's top-left corner at (x, y).
    bool OnInitDialog();
    // The user picks a list entry; -1 or an index outside the list selects nothing.
    void Select(int index);
    // Stores the selected index in the pin and ends the dialog with IDOK.
    void OnOK();
    // Ends the dialog with IDCANCEL; nothing changes.
    void OnCancel();

    CDev_Parent* device;
    int pin;
    int x;
    int y;

    std::string caption;
    std::vector<std::string> functions;  // the list entries, in the pin's order
    int selection = -1;                   // -1 when nothing is selected
    int result = 0;                       // IDOK or IDCANCEL once ended, 0 before
};

// The main window's keyboard accelerators.
#include "Accelerators.h"

#include <array>

#include <wx/aui/auibook.h>
#include <wx/defs.h>
#include <wx/stc/stc.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "CMainFrame.h"
#include "COutputList.h"
#include "COutputWnd.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "CommandIds.h"

// Turns key presses into commands and decides who carries them out. AcceleratorCommand scans this
// table for the key, then FrameRunsAccelerator looks at the focused window to choose between the
// frame and the control. Row order matters because the scan stops at the first match: Ctrl+V
// yields ID_FILE_NEW, and pasting still works only because the focus test hands that key on to
// text fields. MoveToPane does the focus cycling separately.
const Accelerator kAccelerators[] = {
    {wxMOD_CONTROL, 'V', ID_FILE_NEW},
    {wxMOD_CONTROL, 'O', ID_FILE_OPEN},
    {wxMOD_CONTROL, 'S', ID_FILE_SAVE},
    {wxMOD_CONTROL, 'P', ID_FILE_PRINT},
    {wxMOD_CONTROL, 'Z', ID_EDIT_UNDO},
    {wxMOD_ALT, WXK_BACK, ID_EDIT_UNDO},
    {wxMOD_CONTROL, 'X', ID_EDIT_CUT},
    {wxMOD_SHIFT, WXK_DELETE, ID_EDIT_CUT},
    {wxMOD_CONTROL, 'C', ID_EDIT_COPY},
    {wxMOD_CONTROL, WXK_INSERT, ID_EDIT_COPY},
    {wxMOD_CONTROL, 'V', ID_EDIT_PASTE},
    {wxMOD_SHIFT, WXK_INSERT, ID_EDIT_PASTE},
    {wxMOD_NONE, WXK_F6, ID_NEXT_PANE},
    {wxMOD_SHIFT, WXK_F6, ID_PREV_PANE},
};
const int kAcceleratorCount = static_cast<int>(std::size(kAccelerators));

int AcceleratorCommand(int modifiers, int key)
{
    // Modifiers must match exactly, so Ctrl+Shift+S does not find the Ctrl+S row.
    for (const Accelerator& accelerator : kAccelerators)
        if (accelerator.modifiers == modifiers && accelerator.key == key)
            return accelerator.command;
    return 0;
}

namespace {

bool IsEditCommand(int command)
{
    return command == ID_EDIT_UNDO || command == ID_EDIT_CUT || command == ID_EDIT_COPY || command == ID_EDIT_PASTE;
}

// A window that takes pasted text (or, read-only, refuses it itself).
bool TakesPaste(const wxWindow* focus)
{
    if (!focus)
        return false;
    // Tested before the editable check so that a read-only source viewer also keeps Ctrl+V.
    if (dynamic_cast<const wxStyledTextCtrl*>(focus))
        return true;
    const auto* entry = dynamic_cast<const wxTextEntry*>(focus);
    return entry && entry->IsEditable();
}

} // namespace

bool FrameRunsAccelerator(int command, const wxWindow* focus)
{
    if (command == 0 || IsEditCommand(command))
        return false;
    if (command == ID_FILE_NEW)
        return !TakesPaste(focus);
    return true;
}

void MoveToPane(CMainFrame& frame, bool next)
{
    const std::array<wxWindow*, 4> panes = {frame.documents(), frame.periPane(), frame.propertiesPane(),
                                            frame.outputPane()};
    const int count = static_cast<int>(panes.size());
    wxWindow* focus = wxWindow::FindFocus();
    // Without a focused pane the start lies just outside the array, so the first step lands on
    // pane 0 going forward or pane 3 going back.
    int current = next ? -1 : count;
    for (int i = 0; i < count; ++i) {
        wxWindow* pane = panes[static_cast<std::size_t>(i)];
        if (focus && (focus == pane || pane->IsDescendant(focus)))
            current = i;
    }
    // Hidden panes are passed over.
    for (int step = 1; step <= count; ++step) {
        // Adding 2 * count keeps the sum from going negative: from pane 0 backwards, (0 - 1 + 8) %
        // 4 = 3.
        const int index = (current + (next ? step : -step) + 2 * count) % count;
        wxWindow* pane = panes[static_cast<std::size_t>(index)];
        if (!pane->IsShownOnScreen())
            continue;
        wxAuiNotebook* documents = frame.documents();
        if (pane == documents && documents->GetCurrentPage())
            documents->GetCurrentPage()->SetFocus();
        else
            pane->SetFocus();
        return;
    }
}

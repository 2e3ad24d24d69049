// The document views the main window hosts in its tabbed documents area.
#include "DocumentViews.h"

#include <wx/aui/auibook.h>

#include "AppContext.h"

void ShowPackageView(wxAuiNotebook*) {}
void RepaintPackageView(wxAuiNotebook*) {}
bool ShowClockView(wxAuiNotebook*) { return false; }

void InstallDocumentViews(wxAuiNotebook* documents)
{
    App().invalidatePackageView = [documents] { RepaintPackageView(documents); };
}

void RemoveDocumentViews()
{
    App().invalidatePackageView = nullptr;
}

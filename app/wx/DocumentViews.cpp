// The document views the main window hosts in its tabbed documents area.
#include "DocumentViews.h"

#include <wx/aui/auibook.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ClockViewWindow.h"
#include "PackageViewWindow.h"

namespace {

// The first package view among the pages, in page order.
int FindPackagePage(wxAuiNotebook* documents)
{
    if (!documents)
        return wxNOT_FOUND;
    for (size_t i = 0; i < documents->GetPageCount(); ++i)
        if (dynamic_cast<PackageViewWindow*>(documents->GetPage(i)))
            return static_cast<int>(i);
    return wxNOT_FOUND;
}

} // namespace

void ShowPackageView(wxAuiNotebook* documents)
{
    if (!documents)
        return;
    const int page = FindPackagePage(documents);
    if (page != wxNOT_FOUND) {
        documents->SetSelection(static_cast<size_t>(page));
        return;
    }
    documents->AddPage(new PackageViewWindow(documents), PackageViewWindow::Title(), true);
}

void FitPackageView(wxAuiNotebook* documents)
{
    const int page = FindPackagePage(documents);
    if (page != wxNOT_FOUND)
        static_cast<PackageViewWindow*>(documents->GetPage(static_cast<size_t>(page)))->FitToWindow();
}

void RepaintPackageView(wxAuiNotebook* documents)
{
    const int page = FindPackagePage(documents);
    if (page != wxNOT_FOUND)
        static_cast<PackageViewWindow*>(documents->GetPage(static_cast<size_t>(page)))->RepaintWhenChanged();
}

bool ShowClockView(wxAuiNotebook* documents)
{
    const CDev_Parent* dev = CurrentDevice();
    if (!documents || !dev || !dev->hasClockView)
        return false;
    documents->AddPage(new ClockViewWindow(documents), ClockViewWindow::Title(), true);
    return true;
}

void InstallDocumentViews(wxAuiNotebook* documents)
{
    App().invalidatePackageView = [documents] { RepaintPackageView(documents); };
}

void RemoveDocumentViews()
{
    App().invalidatePackageView = nullptr;
}

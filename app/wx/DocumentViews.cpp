// The document views the main window hosts in its tabbed documents area.
#include "DocumentViews.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/aui/auibook.h>
#include <wx/aui/dockart.h>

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

// The first clock view among the pages.
int FindClockPage(wxAuiNotebook* documents)
{
    for (size_t i = 0; i < documents->GetPageCount(); ++i)
        if (dynamic_cast<ClockViewWindow*>(documents->GetPage(i)))
            return static_cast<int>(i);
    return wxNOT_FOUND;
}

// Whether two pages are tabs of one tab group (one shows only behind the other).
bool InOneTabGroup(wxAuiNotebook* documents, int first, int second)
{
    wxAuiTabCtrl* a = nullptr;
    wxAuiTabCtrl* b = nullptr;
    int index = 0;
    return documents->FindTab(documents->GetPage(static_cast<size_t>(first)), &a, &index) &&
           documents->FindTab(documents->GetPage(static_cast<size_t>(second)), &b, &index) && a == b;
}

// The notebook lays its tab groups out with a dock manager of its own; a group split off to
// the right is its dock of direction 2, written "dock_size(2,<layer>,<row>)=<width>" in the
// manager's layout text.
constexpr const char* kRightDock = "|dock_size(2,";

struct DockSizeField {
    size_t value = std::string::npos;  // where the width starts
    size_t end = std::string::npos;
};

// The notebook hands its manager out read-only; laying its groups out anew changes no page.
wxAuiManager& GroupsOf(wxAuiNotebook* documents)
{
    return const_cast<wxAuiManager&>(documents->GetAuiManager());
}

DockSizeField RightDockField(const std::string& layout)
{
    DockSizeField field;
    const size_t at = layout.find(kRightDock);
    if (at == std::string::npos)
        return field;
    const size_t equals = layout.find(")=", at);
    if (equals == std::string::npos)
        return field;
    field.value = equals + 2;
    field.end = layout.find('|', field.value);
    if (field.end == std::string::npos)
        field.end = layout.size();
    return field;
}

// Holds the pointer, while a sash between two tab groups is dragged, where both groups keep
// their least width: the notebook's manager resizes a group to wherever the pointer goes, down
// to nothing. It stands first among the notebook's event handlers, so the manager sees only the
// held position, for the live resize as for the release. The notebook's own surface is only its
// sashes and the gaps between groups: its pages and tab bars are windows of their own.
class SashHolder : public wxEvtHandler {
public:
    explicit SashHolder(wxAuiNotebook* documents) : documents_(documents)
    {
        Bind(wxEVT_LEFT_DOWN, &SashHolder::OnDown, this);
        Bind(wxEVT_MOTION, &SashHolder::OnDrag, this);
        Bind(wxEVT_LEFT_UP, &SashHolder::OnUp, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, &SashHolder::OnCaptureLost, this);
        documents_->PushEventHandler(this);
    }
    ~SashHolder() override { documents_->RemoveEventHandler(this); }

private:
    void OnDown(wxMouseEvent& event)
    {
        dragging_ = true;
        event.Skip();
    }
    void OnDrag(wxMouseEvent& event)
    {
        if (dragging_ && event.LeftIsDown())
            Hold(event);
        event.Skip();
    }
    void OnUp(wxMouseEvent& event)
    {
        if (dragging_)
            Hold(event);
        dragging_ = false;
        event.Skip();
    }
    void OnCaptureLost(wxMouseCaptureLostEvent& event)
    {
        dragging_ = false;
        event.Skip();
    }
    // A sash across the groups moves along one axis only; the other coordinate is not read.
    void Hold(wxMouseEvent& event) const
    {
        const wxSize client = documents_->GetClientSize();
        const int sash = documents_->GetAuiManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_SASH_SIZE);
        // The pointer lies within the sash: this far from the far edges leaves each side its
        // least width.
        const int least = kLeastDocumentGroupWidth + sash;
        if (client.x >= 2 * least)
            event.m_x = std::clamp(event.m_x, least, client.x - least);
        if (client.y >= 2 * least)
            event.m_y = std::clamp(event.m_y, least, client.y - least);
    }

    wxAuiNotebook* documents_;
    bool dragging_ = false;
};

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
    // A new page joins the group of the selected one: with the clock view there, the clock
    // view goes to a group of its own to the right, as the views stand at start-up.
    const int package = FindPackagePage(documents);
    const int clock = FindClockPage(documents);
    if (clock != wxNOT_FOUND && InOneTabGroup(documents, package, clock)) {
        documents->Split(static_cast<size_t>(clock), wxRIGHT);
        documents->SetSelection(static_cast<size_t>(FindPackagePage(documents)));
    }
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

bool RaiseOrOpenClockView(wxAuiNotebook* documents)
{
    if (!documents)
        return false;
    const int page = FindClockPage(documents);
    if (page != wxNOT_FOUND) {
        documents->SetSelection(static_cast<size_t>(page));
        return true;
    }
    if (!ShowClockView(documents))
        return false;
    if (documents->GetPageCount() > 1)
        documents->Split(static_cast<size_t>(documents->GetSelection()), wxRIGHT);
    return true;
}

int DocumentSplitWidth(wxAuiNotebook* documents)
{
    if (!documents)
        return 0;
    const std::string layout(GroupsOf(documents).SavePerspective().utf8_str());
    const DockSizeField field = RightDockField(layout);
    return field.value == std::string::npos ? 0 : std::atoi(layout.c_str() + field.value);
}

void SetDocumentSplitWidth(wxAuiNotebook* documents, int width)
{
    if (!documents)
        return;
    wxAuiManager& groups = GroupsOf(documents);
    std::string layout(groups.SavePerspective().utf8_str());
    const DockSizeField field = RightDockField(layout);
    if (field.value == std::string::npos)
        return;
    const int room = documents->GetClientSize().x - kLeastDocumentGroupWidth;
    width = std::max(std::min(width, room), kLeastDocumentGroupWidth);
    if (width == std::atoi(layout.c_str() + field.value))
        return;
    layout.replace(field.value, field.end - field.value, std::to_string(width));
    groups.LoadPerspective(wxString::FromUTF8(layout), true);
}

void GivePackageViewItsRoom(wxAuiNotebook* documents)
{
    const int page = FindPackagePage(documents);
    const int split = DocumentSplitWidth(documents);
    if (page == wxNOT_FOUND || split <= 0 || !CurrentDevice())
        return;
    auto* package = static_cast<PackageViewWindow*>(documents->GetPage(static_cast<size_t>(page)));
    const int missing = package->ClientShowingWhole(CPackageView::kLeastFitLevel).x - package->GetClientSize().x;
    if (missing > 0)
        SetDocumentSplitWidth(documents, split - missing);
}

std::unique_ptr<wxEvtHandler> HoldDocumentGroupsWhileDragged(wxAuiNotebook* documents)
{
    if (!documents)
        return nullptr;
    return std::make_unique<SashHolder>(documents);
}

void KeepDocumentGroupsShown(wxAuiNotebook* documents)
{
    const int width = DocumentSplitWidth(documents);
    const int client = documents ? documents->GetClientSize().x : 0;
    if (width > 0 && client > 0 && width > client - kLeastDocumentGroupWidth)
        SetDocumentSplitWidth(documents, std::max(client - kLeastDocumentGroupWidth, client / 2));
}

void InstallDocumentViews(wxAuiNotebook* documents)
{
    App().invalidatePackageView = [documents] { RepaintPackageView(documents); };
}

void RemoveDocumentViews()
{
    App().invalidatePackageView = nullptr;
}

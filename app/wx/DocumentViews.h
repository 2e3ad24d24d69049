// The document views the main window hosts in its tabbed documents area: the package view
// and the clock configurator view.
#pragma once

#include <memory>

class wxAuiNotebook;
class wxEvtHandler;

// Brings the open package view to the front, or opens a new one as the selected page; a new
// one stands left of an open clock view, each in a tab group of its own.
void ShowPackageView(wxAuiNotebook* documents);

// Fits the open package view's drawing to its window (the zoom a new project opens with).
void FitPackageView(wxAuiNotebook* documents);

// Repaints the open package view (with erase); nothing when none is open. Also installed as
// App().invalidatePackageView by InstallDocumentViews.
void RepaintPackageView(wxAuiNotebook* documents);

// Opens a new clock view as the selected page when there is a current device that has one;
// returns whether it opened one.
bool ShowClockView(wxAuiNotebook* documents);

// Brings the open clock view to the front, or opens it in a tab group beside the package
// view; returns whether one is shown.
bool RaiseOrOpenClockView(wxAuiNotebook* documents);

// The width of the tab group split off to the right of the documents area (the clock view's,
// beside the package view), 0 when there is none.
int DocumentSplitWidth(wxAuiNotebook* documents);
// Gives the right-hand tab group that width, leaving the other group at least its least width.
void SetDocumentSplitWidth(wxAuiNotebook* documents, int width);
// The package view's group widened, the right-hand group giving way down to its least width,
// until the package shows whole at the least size that tells its pins apart (a small screen's
// half of the documents area may be a little short of it).
void GivePackageViewItsRoom(wxAuiNotebook* documents);
// After the documents area was narrowed: the right-hand tab group gives way, so that the other
// group keeps its least width (a view never vanishes behind its neighbour).
void KeepDocumentGroupsShown(wxAuiNotebook* documents);
inline constexpr int kLeastDocumentGroupWidth = 150;
// While the sash between two tab groups is dragged, and where it is let go, each group keeps
// its least width, for as long as the returned handler lives; it must go before the notebook.
std::unique_ptr<wxEvtHandler> HoldDocumentGroupsWhileDragged(wxAuiNotebook* documents);

// Remembers the documents area and points App().invalidatePackageView at it; call once after
// the notebook exists. RemoveDocumentViews undoes it before the notebook goes away.
void InstallDocumentViews(wxAuiNotebook* documents);
void RemoveDocumentViews();

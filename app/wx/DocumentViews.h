// The document views the main window hosts in its tabbed documents area: the package view
// and the clock configurator view.
#pragma once

class wxAuiNotebook;

// Brings the open package view to the front, or opens a new one as the selected page.
void ShowPackageView(wxAuiNotebook* documents);

// Fits the open package view's drawing to its window (the zoom a new project opens with).
void FitPackageView(wxAuiNotebook* documents);

// Repaints the open package view (with erase); nothing when none is open. Also installed as
// App().invalidatePackageView by InstallDocumentViews.
void RepaintPackageView(wxAuiNotebook* documents);

// Opens a new clock view as the selected page when there is a current device that has one;
// returns whether it opened one.
bool ShowClockView(wxAuiNotebook* documents);

// Remembers the documents area and points App().invalidatePackageView at it; call once after
// the notebook exists. RemoveDocumentViews undoes it before the notebook goes away.
void InstallDocumentViews(wxAuiNotebook* documents);
void RemoveDocumentViews();

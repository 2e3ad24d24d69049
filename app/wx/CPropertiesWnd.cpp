// The Properties docking pane.
#include "CPropertiesWnd.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/propgrid/manager.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "CommandIds.h"
#include "WxPropertyGrid.h"

namespace {

// The grid manager lays its help box out at its first size event with a width it has not
// taken yet (negative, which GTK refuses with a critical). Made without the box and given it
// back before any size event, it lays the box out at the size it was made with; the box then
// gets the height the manager would give it.
void SettleHelpBox(wxPropertyGridManager* manager)
{
    constexpr int kHelpBoxHeight = 95;
    const long style = manager->GetWindowStyleFlag();
    if (!(style & wxPG_DESCRIPTION))
        return;
    manager->SetWindowStyleFlag(style & ~wxPG_DESCRIPTION);
    manager->SetWindowStyleFlag(style);
    manager->SetDescBoxHeight(kHelpBoxHeight, false);
}

} // namespace

CPropertiesWnd::CPropertiesWnd(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);

    // The object combo is read by nothing; it keeps the pane's look.
    const wxString objects[] = {"Application", "Properties Window"};
    combo_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, objects, wxCB_SORT);
    combo_->SetStringSelection("Application");
    combo_->SetFont(font);
    combo_->SetForegroundColour(wxColour(255, 0, 255));
    combo_->SetBackgroundColour(wxColour(0, 255, 0));

    toolBar_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    const wxSize iconSize(16, 16);
    toolBar_->AddTool(ID_PROPERTIES_EXPAND, "Expand All", wxArtProvider::GetBitmap(wxART_PLUS, wxART_TOOLBAR, iconSize),
                      "Expand All");
    toolBar_->AddCheckTool(ID_PROPERTIES_SORT, "Sort", wxArtProvider::GetBitmap(wxART_LIST_VIEW, wxART_TOOLBAR, iconSize),
                           wxNullBitmap, "Sort");
    toolBar_->AddSeparator();
    toolBar_->AddTool(ID_PROPERTIES_PROPS1, "Properties",
                      wxArtProvider::GetBitmap(wxART_EDIT, wxART_TOOLBAR, iconSize), "Properties");
    toolBar_->AddTool(ID_PROPERTIES_PROPS2, "Properties",
                      wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_TOOLBAR, iconSize), "Properties");
    toolBar_->Realize();
    // The toolbar's commands belong to this pane, not to the frame.
    toolBar_->Bind(wxEVT_TOOL, &CPropertiesWnd::onTool, this);

    manager_ = new EditorKeepingGridManager;
    manager_->Create(this, wxID_ANY, wxDefaultPosition, wxSize(240, 320),
                     wxPG_DESCRIPTION | wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER);
    SettleHelpBox(manager_);
    manager_->ShowHeader(false);
    // Its own font, not handed down: every editor the grid opens would otherwise be given it,
    // and GTK restyles a control and lays the window out again for a font set on it.
    manager_->GetGrid()->SetOwnFont(font);
    adapter_ = std::make_unique<WxPropertyGrid>(model_, *manager_->GetGrid(), manager_);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(combo_, 0, wxEXPAND);
    sizer->Add(toolBar_, 0, wxEXPAND);
    sizer->Add(manager_, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_SET_FOCUS, &CPropertiesWnd::onFocus, this);
}

CPropertiesWnd::~CPropertiesWnd() = default;

void CPropertiesWnd::setEditHandler(std::function<void(Property&)> handler)
{
    adapter_->onEdited = std::move(handler);
}

void CPropertiesWnd::expandOrCollapseAll()
{
    // An empty grid has nothing expanded and so "expands".
    model_.expandAll(!model_.anyExpanded());
}

void CPropertiesWnd::toggleAlphabetic()
{
    model_.setAlphabetic(!model_.alphabetic());
    toolBar_->ToggleTool(ID_PROPERTIES_SORT, model_.alphabetic());
    adapter_->rebuild();
}

void CPropertiesWnd::onTool(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_PROPERTIES_EXPAND:
        expandOrCollapseAll();
        break;
    case ID_PROPERTIES_SORT:
        toggleAlphabetic();
        break;
    default:
        // The two "Properties" buttons have no action.
        break;
    }
}

void CPropertiesWnd::onFocus(wxFocusEvent&)
{
    manager_->GetGrid()->SetFocus();
}

// The Properties docking pane: the object combo, the pane's toolbar and the property grid
// that shows the selected peripheral's page.
#pragma once

#include <functional>
#include <memory>

#include <wx/panel.h>

#include "PropertyGrid.h"

class WxPropertyGrid;
class wxChoice;
class wxPropertyGridManager;
class wxToolBar;

class CPropertiesWnd : public wxPanel {
public:
    explicit CPropertiesWnd(wxWindow* parent);
    ~CPropertiesWnd() override;

    // The page model the device operations fill; the widget follows it.
    PropertyGrid* model() { return &model_; }
    WxPropertyGrid* adapter() const { return adapter_.get(); }
    wxPropertyGridManager* manager() const { return manager_; }
    wxToolBar* toolBar() const { return toolBar_; }
    wxChoice* objectCombo() const { return combo_; }

    // The "property edited" sequence, run after a user edit was written into the model.
    void setEditHandler(std::function<void(Property&)> handler);

    // Toolbar commands.
    void expandOrCollapseAll();
    void toggleAlphabetic();

private:
    void onTool(wxCommandEvent& event);
    void onFocus(wxFocusEvent& event);

    PropertyGrid model_;
    wxChoice* combo_;
    wxToolBar* toolBar_;
    wxPropertyGridManager* manager_;
    std::unique_ptr<WxPropertyGrid> adapter_;
};

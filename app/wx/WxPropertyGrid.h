// Mirrors the property model of the device pages into a wxPropertyGrid: every item gets a
// generated unique internal name and shows the model's name as its label (names repeat
// across groups and even inside one). User edits go back into the model. Inside a batch the
// widget is frozen and new groups are laid out once at its end, so a sequence that builds a
// page and changes many values repaints once.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "PropertyGrid.h"

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxWindow;

class WxPropertyGrid : public PropertyGridView {
public:
    // Binds to the wx grid and registers itself as the model's view. The grid's events come
    // from `eventSource`: the grid itself, or the wxPropertyGridManager that holds it.
    WxPropertyGrid(PropertyGrid& model, wxPropertyGrid& grid, wxWindow* eventSource = nullptr);
    ~WxPropertyGrid() override;
    WxPropertyGrid(const WxPropertyGrid&) = delete;
    WxPropertyGrid& operator=(const WxPropertyGrid&) = delete;

    // Called after a user edit was written into the model (the "property edited" sequence).
    std::function<void(Property&)> onEdited;

    void gridRebuilt() override;
    void propertyChanged(Property& property) override;
    void beginBatch() override;
    void endBatch() override;

    // Rebuilds the widget from the model whatever it shows now.
    void rebuild();
    // Shows the model's expand state and order (alphabetic or by group).
    void applyLayout();

    // The widget item of a model item, nullptr when it is not shown.
    wxPGProperty* widgetItem(const Property* property) const;
    // The model item of a widget item, nullptr when unknown.
    Property* modelItem(const wxPGProperty* item) const;
    // Writes `valueText` into the widget item as a user edit would, then handles the change
    // like the widget's own change event (tests and keyboardless use). A value the item does
    // not take is refused as in the widget: the cell marked, the message shown, the value kept.
    void editAsUser(Property& property, const std::string& valueText);

private:
    void onChanged(wxPropertyGridEvent& event);
    // Refuses a typed value the item does not take.
    void onChanging(wxPropertyGridEvent& event);
    void tell(const std::string& refusal);
    void handleEdit(wxPGProperty* item);
    void appendTop(Property& top);
    wxPGProperty* makeItem(Property& property);
    void addChildren(Property& group, wxPGProperty* item);
    // Shows the enabled, visible and modified state; true when the modified mark changed.
    bool showState(Property& property, wxPGProperty* item);
    // Appends the model's groups that are not shown yet and lays the page out again; false
    // when the model no longer begins with what is shown (the widget must then be rebuilt).
    bool appendNewTops();
    bool showsPrefixOfModel() const;
    void forget();

    PropertyGrid& model_;
    wxPropertyGrid& grid_;
    wxWindow* events_;
    std::vector<const Property*> shownTops_;
    std::unordered_map<const Property*, wxPGProperty*> items_;
    std::unordered_map<const wxPGProperty*, Property*> props_;
    unsigned nextName_ = 0;
    // Set while a user edit is handled: the widget must not delete that item meanwhile.
    bool inEdit_ = false;
    bool rebuildPending_ = false;
    bool rebuildAfterEdit_ = false;  // the page changed during an edit: rebuild once it is over
    bool updating_ = false;
    // Inside a batch: groups added (laid out at its end) or the page replaced (rebuilt then).
    bool batching_ = false;
    bool appendPending_ = false;
    bool rebuildAtEnd_ = false;
};

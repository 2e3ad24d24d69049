// Mirrors the property model of the device pages into a wxPropertyGrid: every item gets a
// generated unique internal name and shows the model's name as its label (names repeat
// across groups and even inside one). User edits go back into the model. A batch that adds,
// removes, hides or greys lines freezes the widget and lays new groups out once at its end, so
// a sequence that builds a page and changes many values repaints once; values changed in place
// repaint their own lines only, and a batch that moved no line (a commit that changed values)
// keeps the open editor as it is.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/eventfilter.h>
#include <wx/modalhook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include "PropertyGrid.h"

class wxPropertyGridEvent;
class wxWindow;

// wx's grid frees its editor and makes it again at every thaw; each new editor takes its
// font, for which GTK lays the whole window out again. This grid keeps the editor when told
// that no line moved while it was frozen. It also never paints at once: wx's grid forces a
// paint of the whole window for each line it changes (a selection, a focus change); its lines
// are painted together with everything else at the toolkit's next frame, each text measured
// once.
class EditorKeepingGrid : public wxPropertyGrid {
public:
    EditorKeepingGrid();
    void keepEditorAtThaw(bool keep) { keepEditor_ = keep; }
    // wx hides the editors it frees and deletes them at its next idle time; a thaw that
    // scrolls the grid meanwhile moves those hidden children, which GTK refuses with a
    // critical warning. Only while none of their events runs.
    void dropFreedEditors() { DeletePendingObjects(); }
    void Update() override {}
    // The grid's look, asked of the toolkit once (wx asks it at every paint, making a widget).
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    void DoThaw() override;
    // The box of a group, as the toolkit draws it on the margin, drawn by the toolkit once per
    // state: asking the theme costs more than the rest of the group's line.
    void DrawExpanderButton(wxDC& dc, const wxRect& rect, wxPGProperty* property) const override;

private:
    // wx's paint of the lines, on a device context that measures each text once.
    void onPaint(wxPaintEvent& event);
    // A click anywhere on the grid gives it the keyboard.
    void onMouseDown(wxMouseEvent& event);

    bool keepEditor_ = false;
    // A group's part of the margin with its closed and its open box, and what they were drawn
    // for: the margin's size and colour, the resolution.
    mutable wxBitmap boxes_[2];
    mutable wxColour boxGround_;
    mutable double boxScale_ = 0;
};

// A grid manager whose grid keeps its editor: made in two steps (construct, then Create), so
// that the grid it makes is an EditorKeepingGrid.
class EditorKeepingGridManager : public wxPropertyGridManager {
protected:
    wxPropertyGrid* CreatePropertyGrid() const override { return new EditorKeepingGrid; }
};

class WxPropertyGrid : public PropertyGridView, private wxEventFilter, private wxModalDialogHook {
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
    // not take is refused as in the widget: the message shown, the value kept.
    void editAsUser(Property& property, const std::string& valueText);

    // The item whose open editor holds a value typed and not committed yet, with that text;
    // nullptr when there is none.
    Property* typedValue(std::string& text) const;
    // Commits a value typed into the editor of `property` as leaving the editor does, at once:
    // or refuses it, its message shown now, and the item keeps its value.
    void commitTyped(Property& property, const std::string& text);
    // The widget is left alone from now on (its display is gone): the model goes on without
    // a view, and a commit only reads what the editor holds.
    void detach();

private:
    void onChanged(wxPropertyGridEvent& event);
    // Refuses a typed value the item does not take.
    void onChanging(wxPropertyGridEvent& event);
    // The item keeps its value; its editor keeps the text typed, selected, for the user to
    // correct; the refusal is told once for that text.
    void refuse(wxPGProperty* item, const std::string& text, const std::string& refusal);
    // The refused text back in its item's editor, selected, while that item is selected.
    void keepRefusedText();
    // A group the user opened or closed: the model holds what the widget shows.
    void onExpanded(wxPropertyGridEvent& event);
    void tell(const std::string& refusal);
    // Commits an edit as the focus leaves the grid; keeps the wheel from a closed drop-down.
    int FilterEvent(wxEvent& event) override;
    int guardWheel(wxMouseEvent& event);
    // A modal dialog opened in the middle of a batch (a message a recompute shows) has the
    // grid painted behind it: held still, the pane would show nothing while the dialog waits.
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    void onCharHook(wxKeyEvent& event);
    void onSelected(wxPropertyGridEvent& event);
    void handleEdit(wxPGProperty* item);
    // The "property edited" sequence for a value the item takes.
    void applyEdit(Property& property, const std::string& text);
    void appendTop(Property& top);
    wxPGProperty* makeItem(Property& property);
    void addChildren(Property& group, wxPGProperty* item);
    // Shows the enabled, visible and modified state; true when the modified mark changed.
    bool showState(Property& property, wxPGProperty* item);
    // Appends the model's groups that are not shown yet and lays the page out again; false
    // when the model no longer begins with what is shown (the widget must then be rebuilt).
    bool appendNewTops();
    // Freezes the grid for the rest of the batch (once).
    void holdStill();
    void thaw();
    bool showsPrefixOfModel() const;
    void forget();
    // Shows an item's name and help in the manager's help box (none: empty).
    void describe(const wxPGProperty* item);
    // Pages kept with their items: what a page's items are made from; showing the kept page of
    // the model's content (false when none is kept); recording the page shown as kept; the page
    // to make new items on; showing a page; taking a kept item for a model item.
    std::string pageSignature() const;
    bool showKeptPage();
    void keepShownPage();
    std::size_t pageForNewItems();
    void showPage(std::size_t page);
    void adopt(Property& property, wxPGProperty* item);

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
    bool helpShown_ = false;  // the help box may show an item's help
    // The grid manager's pages, one per page content kept (nullptr for a grid of its own).
    struct KeptPage {
        std::string signature;  // empty: nothing kept
        unsigned lastUse = 0;
    };
    static constexpr std::size_t kKeptPages = 8;
    wxPropertyGridManager* pages_ = nullptr;
    std::vector<KeptPage> kept_;
    unsigned uses_ = 0;
    bool telling_ = false;  // a refusal is queued or shown: another one is not told
    // The text last refused and its item: the editor that still holds it is left without a
    // second word.
    const wxPGProperty* refusedItem_ = nullptr;
    std::string refusedText_;
    unsigned refusals_ = 0;  // values refused so far
    wxWindow* focusSeen_ = nullptr;  // where the keys were at the last idle time meanwhile
    bool focusMoved_ = false;        // the grid's idle time after a change of focus is running
    // Inside a batch: groups added (laid out at its end) or the page replaced (rebuilt then).
    bool batching_ = false;
    bool heldStill_ = false;  // frozen by this batch
    bool appendPending_ = false;
    bool rebuildAtEnd_ = false;
    // Lines came, went or moved in this batch: the editor must be placed again at its end.
    bool linesMoved_ = false;
    bool detached_ = false;  // the widget is not to be touched any more
    int wheelRotation_ = 0;  // the wheel's turn over a closed drop-down not yet a whole step
    int dialogs_ = 0;           // modal dialogs open during the batch
    bool letGoForDialog_ = false;  // the batch's freeze is undone while they are open
};

// Mirrors the property model into a wxPropertyGrid.
#include "WxPropertyGrid.h"

#include <algorithm>

#include <wx/combo.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/propgrid/advprops.h>
#include <wx/textentry.h>

#include "AppContext.h"
#include "EditAcceptance.h"
#include "WxDrawContext.h"

namespace {

wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

} // namespace

EditorKeepingGrid::EditorKeepingGrid()
{
    Bind(wxEVT_PAINT, &EditorKeepingGrid::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &EditorKeepingGrid::onMouseDown, this);
    Bind(wxEVT_RIGHT_DOWN, &EditorKeepingGrid::onMouseDown, this);
}

void EditorKeepingGrid::onMouseDown(wxMouseEvent& event)
{
    // Inside a manager, wx's grid takes the keys on a click only for an item's editor: after a
    // click on a group's line the arrows would go on moving the selection of the pane clicked
    // before (the peripheral list, whose page would change under the user). wx's own flag for
    // this also takes the keys whenever the page is made again, from a list that is being
    // used. An editor keeps the focus it has.
    wxWindow* focus = FindFocus();
    if (focus != this && !IsDescendant(focus))
        SetFocus();
    event.Skip();
}

void EditorKeepingGrid::onPaint(wxPaintEvent&)
{
    // As wx's grid paints (natively double-buffered on this toolkit), through a context that
    // remembers what its texts measure: wx measures every text it draws, and asks the height
    // of a character for every value.
    wxPaintDC paint(this);
    ExtentCachingDC dc(paint);
    PrepareDC(dc);
    if (!HasInternalFlag(wxPG_FL_INITIALIZED))
        return;
    wxRect r = GetUpdateRegion().GetBox();
    r.Offset(CalcUnscrolledPosition(wxPoint(0, 0)));
    // wx draws only the cells an area reaches, but a caption's text runs from its first cell
    // over the value cell: an area right of the divider (where an editor was, repainted when wx
    // deletes the editor after the rows under it moved) would show the caption cut at the
    // divider. The rows are drawn from their left edge; the paint shows only the area.
    r.width += r.x;
    r.x = 0;
    DrawItems(dc, static_cast<unsigned>(r.y), static_cast<unsigned>(r.y + r.height - 1), &r);
    SetInternalFlag(wxPG_FL_GOOD_SIZE_SET);
}

void EditorKeepingGrid::DrawExpanderButton(wxDC& dc, const wxRect& rect, wxPGProperty* property) const
{
    // A group's box lies on the margin, which wx has just filled in the margin colour: the
    // toolkit's drawing of it on that ground is the same every time. Other boxes (an item's
    // own sub-items) lie on their cell and are drawn by wx.
    if (!property->IsCategory()) {
        wxPropertyGrid::DrawExpanderButton(dc, rect, property);
        return;
    }
    const double scale = GetContentScaleFactor();
    if (boxGround_ != m_colMargin || boxScale_ != scale || boxes_[0].GetLogicalSize() != rect.GetSize()) {
        boxGround_ = m_colMargin;
        boxScale_ = scale;
        for (int open = 0; open < 2; ++open) {
            wxBitmap& box = boxes_[open];
            box.CreateWithDIPSize(rect.GetSize(), scale, 24);
            wxMemoryDC memory(box);
            memory.SetBackground(wxBrush(m_colMargin));
            memory.Clear();
            // Where wx puts it in the margin (its icon is square on this toolkit).
            const wxRect at(m_gutterWidth, m_buttonSpacingY, m_iconWidth, m_iconWidth);
            wxRendererNative::Get().DrawTreeItemButton(const_cast<EditorKeepingGrid*>(this), memory, at,
                                                       open ? static_cast<int>(wxCONTROL_EXPANDED) : 0);
        }
    }
    dc.DrawBitmap(boxes_[property->IsExpanded() ? 1 : 0], rect.x, rect.y);
}

void EditorKeepingGrid::DoThaw()
{
    if (!keepEditor_) {
        wxPropertyGrid::DoThaw();
        return;
    }
    // What wx's thaw does, without selecting the selected item again.
    wxControl::DoThaw();
    RecalculateVirtualSize();
    Refresh();
}

wxVisualAttributes EditorKeepingGrid::GetDefaultAttributes() const
{
    static const wxVisualAttributes attributes = wxPropertyGrid::GetDefaultAttributes();
    return attributes;
}

WxPropertyGrid::WxPropertyGrid(PropertyGrid& model, wxPropertyGrid& grid, wxWindow* eventSource)
    : model_(model), grid_(grid), events_(eventSource ? eventSource : &grid)
{
    model_.setView(this);
    events_->Bind(wxEVT_PG_CHANGED, &WxPropertyGrid::onChanged, this);
    events_->Bind(wxEVT_PG_CHANGING, &WxPropertyGrid::onChanging, this);
    // A refused value is told by the program and the item keeps its value (see refuse()): the
    // grid itself neither marks, nor beeps, nor holds the editor on it.
    grid_.SetValidationFailureBehavior(0);
    grid_.Bind(wxEVT_CHAR_HOOK, &WxPropertyGrid::onCharHook, this);
    events_->Bind(wxEVT_PG_SELECTED, &WxPropertyGrid::onSelected, this);
    events_->Bind(wxEVT_PG_ITEM_EXPANDED, &WxPropertyGrid::onExpanded, this);
    events_->Bind(wxEVT_PG_ITEM_COLLAPSED, &WxPropertyGrid::onExpanded, this);
    // wx's grid gives its editor the item's value whenever the focus came to it, at its next
    // idle time (this handler runs before the grid's own): a refused text goes back after it.
    grid_.Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        wxWindow* focus = refusedItem_ ? wxWindow::FindFocus() : nullptr;
        if (focus != focusSeen_) {
            focusSeen_ = focus;
            if (focus && !focusMoved_) {
                focusMoved_ = true;
                grid_.CallAfter([this] {
                    focusMoved_ = false;
                    keepRefusedText();
                });
            }
        }
    });
    // Any other change of the editor's text is the user's: the text refused is left behind.
    grid_.Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (!focusMoved_)
            refusedItem_ = nullptr;
    });
    pages_ = wxDynamicCast(events_, wxPropertyGridManager);
    if (pages_) {
        // A manager counts the page it was made with once a page was added.
        if (pages_->GetPageCount() == 0)
            pages_->AddPage();
        kept_.resize(pages_->GetPageCount());
    }
    wxEvtHandler::AddFilter(this);
    wxModalDialogHook::Register();
    rebuild();
}

WxPropertyGrid::~WxPropertyGrid()
{
    wxEvtHandler::RemoveFilter(this);
    grid_.Unbind(wxEVT_CHAR_HOOK, &WxPropertyGrid::onCharHook, this);
    events_->Unbind(wxEVT_PG_SELECTED, &WxPropertyGrid::onSelected, this);
    events_->Unbind(wxEVT_PG_ITEM_EXPANDED, &WxPropertyGrid::onExpanded, this);
    events_->Unbind(wxEVT_PG_ITEM_COLLAPSED, &WxPropertyGrid::onExpanded, this);
    if (model_.view() == this)
        model_.setView(nullptr);
    events_->Unbind(wxEVT_PG_CHANGED, &WxPropertyGrid::onChanged, this);
    events_->Unbind(wxEVT_PG_CHANGING, &WxPropertyGrid::onChanging, this);
}

void WxPropertyGrid::gridRebuilt()
{
    linesMoved_ = true;
    if (inEdit_) {
        // The page is being rebuilt from inside the edit of one of its items: that item must
        // outlive its own change event, so the widget follows once the edit is over (and not
        // from an event loop a message box runs during the edit). Until then no widget item
        // may lead back to the model's old items.
        forget();
        rebuildAfterEdit_ = true;
        return;
    }
    if (rebuildPending_)
        return;
    if (batching_) {
        holdStill();
        // The old items may be freed already: nothing may lead to them until the rebuild.
        if (!showsPrefixOfModel()) {
            forget();
            rebuildAtEnd_ = true;
        }
        appendPending_ = true;
        return;
    }
    // Pages are built by appending groups one at a time: append what is new, and start over
    // only when the list no longer begins with what is shown.
    if (!appendNewTops())
        rebuild();
}

void WxPropertyGrid::beginBatch()
{
    batching_ = true;
    linesMoved_ = false;
}

void WxPropertyGrid::holdStill()
{
    // Only a batch that changes the lines holds the grid still: a grid let go is painted whole,
    // while values changed in place repaint only their lines (and a tick changes nothing).
    if (batching_ && !heldStill_) {
        heldStill_ = true;
        grid_.Freeze();
    }
}

void WxPropertyGrid::endBatch()
{
    batching_ = false;
    if (rebuildAtEnd_ && !rebuildPending_)
        rebuild();
    else if (appendPending_ && !rebuildPending_ && !appendNewTops())
        rebuild();
    rebuildAtEnd_ = false;
    appendPending_ = false;
    if (heldStill_) {
        heldStill_ = false;
        auto* keeping = dynamic_cast<EditorKeepingGrid*>(&grid_);
        if (keeping)
            keeping->keepEditorAtThaw(!linesMoved_);
        thaw();
        if (keeping)
            keeping->keepEditorAtThaw(false);
    }
    linesMoved_ = false;
}

void WxPropertyGrid::thaw()
{
    // Outside an edit no editor's event is running: the editors wx freed may go.
    if (auto* keeping = dynamic_cast<EditorKeepingGrid*>(&grid_); keeping && !inEdit_)
        keeping->dropFreedEditors();
    grid_.Thaw();
}

bool WxPropertyGrid::showsPrefixOfModel() const
{
    const int count = model_.topLevelCount();
    if (static_cast<int>(shownTops_.size()) > count)
        return false;
    for (std::size_t i = 0; i < shownTops_.size(); ++i)
        if (model_.topLevel(static_cast<int>(i)) != shownTops_[i])
            return false;
    return true;
}

bool WxPropertyGrid::appendNewTops()
{
    if (!showsPrefixOfModel())
        return false;
    const int count = model_.topLevelCount();
    // Also with nothing new: the expand state may have changed.
    grid_.Freeze();
    const int shown = static_cast<int>(shownTops_.size());
    for (int i = shown; i < count; ++i)
        appendTop(*model_.topLevel(i));
    if (count > shown)
        keepShownPage();
    applyLayout();
    thaw();
    return true;
}

void WxPropertyGrid::rebuild()
{
    grid_.Freeze();
    forget();
    if (!showKeptPage()) {
        if (pages_ && !model_.alphabetic())
            showPage(pageForNewItems());
        grid_.Clear();
        for (int i = 0; i < model_.topLevelCount(); ++i)
            appendTop(*model_.topLevel(i));
        keepShownPage();
    }
    // The help box would otherwise keep the text of the last page's selected item (emptied only
    // when it shows one: the box lays its texts out again).
    if (helpShown_)
        describe(nullptr);
    applyLayout();
    thaw();
}

namespace {

// What a page's widget items are made from: the kind, name, help, options and free typing of
// every item, in order, with its sub-items. Values and states are shown afresh on any page.
void AddSignature(const Property& property, std::string& into)
{
    into += static_cast<char>('0' + static_cast<int>(property.kind()));
    into += property.editable() ? 'e' : 'f';
    into += property.name();
    into += '\x1f';
    into += property.description();
    for (const std::string& option : property.options()) {
        into += '\x1e';
        into += option;
    }
    into += '\x1d';
    for (int i = 0; i < property.subItemCount(); ++i)
        AddSignature(*property.subItem(i), into);
    into += '\x1c';
}

} // namespace

std::string WxPropertyGrid::pageSignature() const
{
    std::string signature;
    for (int i = 0; i < model_.topLevelCount(); ++i)
        AddSignature(*model_.topLevel(i), signature);
    return signature;
}

bool WxPropertyGrid::showKeptPage()
{
    // Pages of the grid manager keep the widget items of the last pages shown: selecting a
    // peripheral whose page was shown before shows those items with the new values, instead of
    // making every item again. Sorted pages are made afresh (their lines are in another order).
    if (!pages_ || model_.alphabetic())
        return false;
    const std::string signature = pageSignature();
    std::size_t at = kept_.size();
    for (std::size_t i = 0; i < kept_.size() && at == kept_.size(); ++i)
        if (kept_[i].signature == signature)
            at = i;
    if (at == kept_.size())
        return false;
    showPage(at);
    for (int i = 0; i < model_.topLevelCount(); ++i) {
        Property& top = *model_.topLevel(i);
        adopt(top, grid_.GetRoot()->Item(static_cast<unsigned>(i)));
        shownTops_.push_back(&top);
    }
    kept_[at].lastUse = ++uses_;
    return true;
}

void WxPropertyGrid::keepShownPage()
{
    // After the items of a new page were made (on the least recently shown page when all are
    // taken), or items were added to the page shown.
    if (!pages_)
        return;
    const int shown = pages_->GetSelectedPage();
    if (shown < 0 || static_cast<std::size_t>(shown) >= kept_.size())
        return;
    kept_[static_cast<std::size_t>(shown)].signature = model_.alphabetic() ? std::string() : pageSignature();
    kept_[static_cast<std::size_t>(shown)].lastUse = ++uses_;
}

std::size_t WxPropertyGrid::pageForNewItems()
{
    // A page not used yet, a new one while there are fewer than kKeptPages, or the least
    // recently shown.
    std::size_t at = 0;
    for (std::size_t i = 1; i < kept_.size(); ++i)
        if (kept_[i].lastUse < kept_[at].lastUse)
            at = i;
    if (kept_[at].lastUse != 0 && kept_.size() < kKeptPages) {
        pages_->AddPage();
        kept_.resize(pages_->GetPageCount());
        at = kept_.size() - 1;
    }
    return at;
}

void WxPropertyGrid::showPage(std::size_t page)
{
    grid_.ClearSelection(false);
    if (pages_->GetSelectedPage() != static_cast<int>(page)) {
        // The divider stays where the user put it, whatever page is shown.
        const int splitter = grid_.GetSplitterPosition();
        pages_->SelectPage(static_cast<int>(page));
        grid_.ClearSelection(false);
        grid_.SetSplitterPosition(splitter);
    }
    // wx's grid gives the page it switches to the mode of the one it leaves: a page kept with
    // its groups would otherwise come back as the flat list of a sorted one.
    if (grid_.GetState()->IsInNonCatMode() != model_.alphabetic())
        grid_.EnableCategories(!model_.alphabetic());
    // Editors wx freed are hidden children until its next idle time: a scroll would move them,
    // which GTK refuses with a critical warning. Only while none of their events runs.
    if (auto* keeping = dynamic_cast<EditorKeepingGrid*>(&grid_); keeping && !inEdit_)
        keeping->dropFreedEditors();
    // Shown from its first line, as a page made afresh.
    if (grid_.GetViewStart() != wxPoint(0, 0))
        grid_.Scroll(0, 0);
}

void WxPropertyGrid::adopt(Property& property, wxPGProperty* item)
{
    items_[&property] = item;
    props_[item] = &property;
    for (int i = 0; i < property.subItemCount(); ++i)
        adopt(*property.subItem(i), item->Item(static_cast<unsigned>(i)));
    if (property.kind() != PropertyKind::Group) {
        const wxString value = Wx(property.valueText());
        if (item->GetValueAsString() != value) {
            updating_ = true;
            grid_.SetPropertyValue(item, value);
            updating_ = false;
        }
    }
    showState(property, item);
}

void WxPropertyGrid::describe(const wxPGProperty* item)
{
    if (auto* manager = wxDynamicCast(grid_.GetParent(), wxPropertyGridManager))
        manager->SetDescription(item ? item->GetLabel() : wxString(), item ? item->GetHelpString() : wxString());
    helpShown_ = item != nullptr;
}

void WxPropertyGrid::onSelected(wxPropertyGridEvent& event)
{
    // The manager shows the item's help.
    helpShown_ = true;
    refusedItem_ = nullptr;
    event.Skip();
}

void WxPropertyGrid::onExpanded(wxPropertyGridEvent& event)
{
    // A double-click on a group, the arrow keys or its box: what the toolbar's Expand/Collapse
    // and every later layout of the page go by.
    event.Skip();
    if (Property* property = modelItem(event.GetProperty()))
        property->expand(event.GetEventType() == wxEVT_PG_ITEM_EXPANDED);
}

void WxPropertyGrid::forget()
{
    refusedItem_ = nullptr;
    shownTops_.clear();
    items_.clear();
    props_.clear();
}

void WxPropertyGrid::appendTop(Property& top)
{
    wxPGProperty* item = makeItem(top);
    grid_.Append(item);
    addChildren(top, item);
    showState(top, item);
    shownTops_.push_back(&top);
}

wxPGProperty* WxPropertyGrid::makeItem(Property& property)
{
    const wxString name = wxString::Format("p%u", ++nextName_);
    const wxString label = Wx(property.name());
    wxPGProperty* item = nullptr;
    switch (property.kind()) {
    case PropertyKind::Group:
        item = new wxPropertyCategory(label, name);
        break;
    case PropertyKind::Choice: {
        wxArrayString choices;
        for (const std::string& option : property.options())
            choices.Add(Wx(option));
        // A string-valued choice keeps a value text that is not among the options.
        item = new wxEditEnumProperty(label, name, choices, wxArrayInt(), Wx(property.valueText()));
        if (!property.editable())
            item->SetEditor(wxPGEditor_Choice);
        break;
    }
    case PropertyKind::Text:
        item = new wxStringProperty(label, name, Wx(property.valueText()));
        break;
    }
    item->SetHelpString(Wx(property.description()));
    items_[&property] = item;
    props_[item] = &property;
    return item;
}

void WxPropertyGrid::addChildren(Property& group, wxPGProperty* item)
{
    for (int i = 0; i < group.subItemCount(); ++i) {
        Property& child = *group.subItem(i);
        wxPGProperty* childItem = makeItem(child);
        grid_.AppendIn(item, childItem);
        addChildren(child, childItem);
        showState(child, childItem);
    }
}

bool WxPropertyGrid::showState(Property& property, wxPGProperty* item)
{
    // Only real changes reach the widget: each one costs a relayout or a repaint.
    if (item->IsEnabled() != property.enabled()) {
        holdStill();
        grid_.EnableProperty(item, property.enabled());
        // The open editor of that item must be made again, enabled or not.
        linesMoved_ = linesMoved_ || item == grid_.GetSelection();
    }
    if (item->HasFlag(wxPG_PROP_HIDDEN) != !property.visible()) {
        holdStill();
        grid_.HideProperty(item, !property.visible());
        linesMoved_ = true;
    }
    if (property.kind() != PropertyKind::Group) {
        const bool modified = property.originalValueText() != property.valueText();
        if (item->HasFlag(wxPG_PROP_MODIFIED) != modified) {
            item->SetModifiedStatus(modified);
            return true;
        }
    }
    return false;
}

void WxPropertyGrid::applyLayout()
{
    for (const auto& [property, item] : items_) {
        if (property->subItemCount() == 0)
            continue;
        if (property->expanded())
            grid_.Expand(item);
        else
            grid_.Collapse(item);
    }
    const bool alphabetic = model_.alphabetic();
    long style = grid_.GetWindowStyleFlag();
    style = alphabetic ? (style | wxPG_AUTO_SORT) : (style & ~static_cast<long>(wxPG_AUTO_SORT));
    grid_.SetWindowStyleFlag(style);
    grid_.EnableCategories(!alphabetic);
    if (alphabetic)
        grid_.Sort();
    grid_.Refresh();
}

void WxPropertyGrid::propertyChanged(Property& property)
{
    auto it = items_.find(&property);
    if (it == items_.end())
        return;
    wxPGProperty* item = it->second;
    updating_ = true;
    const wxString value = Wx(property.valueText());
    if (property.kind() != PropertyKind::Group && item->GetValueAsString() != value)
        grid_.SetPropertyValue(item, value);
    // The bold mark alone does not repaint its line. The open editor takes the mark as it is:
    // wx's refresh of its item would make it again.
    if (showState(property, item)) {
        if (item == grid_.GetSelection()) {
            grid_.RefreshEditor();
            grid_.DrawItemAndChildren(item);
        } else {
            grid_.RefreshProperty(item);
        }
    }
    updating_ = false;
}

wxPGProperty* WxPropertyGrid::widgetItem(const Property* property) const
{
    auto it = items_.find(property);
    return it == items_.end() ? nullptr : it->second;
}

Property* WxPropertyGrid::modelItem(const wxPGProperty* item) const
{
    auto it = props_.find(item);
    return it == props_.end() ? nullptr : it->second;
}

void WxPropertyGrid::editAsUser(Property& property, const std::string& valueText)
{
    wxPGProperty* item = widgetItem(&property);
    if (!item)
        return;
    if (const std::string refusal = EditRefusal(property, valueText); !refusal.empty()) {
        refuse(item, valueText, refusal);
        return;
    }
    grid_.ChangePropertyValue(item, Wx(valueText));
}

void WxPropertyGrid::onChanging(wxPropertyGridEvent& event)
{
    event.Skip();
    Property* property = updating_ ? nullptr : modelItem(event.GetProperty());
    if (!property)
        return;
    const std::string text = event.GetValue().GetString().utf8_string();
    const std::string refusal = EditRefusal(*property, text);
    if (refusal.empty()) {
        refusedItem_ = nullptr;
        return;
    }
    event.Veto();
    refuse(event.GetProperty(), text, refusal);
}

void WxPropertyGrid::refuse(wxPGProperty* item, const std::string& text, const std::string& refusal)
{
    // The item keeps its value. Its editor keeps what was typed, selected, so that a typo is
    // put right where it stands (Escape, the grid's own cancel, gives the value back); once
    // the message is read, the editor has the keys again. wx's grid may commit an editor
    // again as it loses the focus (to the message box, for one): the same text refused again
    // in the same editor is not told again.
    ++refusals_;
    const bool told = item == refusedItem_ && text == refusedText_;
    refusedItem_ = item;
    refusedText_ = text;
    keepRefusedText();
    // After the grid's own end of the commit, which counts the text as committed.
    grid_.CallAfter([this] { keepRefusedText(); });
    if (!told)
        tell(refusal);
}

void WxPropertyGrid::keepRefusedText()
{
    // wx's editor takes the item's value again whenever it gets the focus (back from the
    // message box, for one): the text refused is put back and counted as typed, so that
    // Escape still gives the value back.
    auto* entry = dynamic_cast<wxTextEntry*>(grid_.GetEditorControl());
    wxPGProperty* item = grid_.GetSelection();
    if (detached_ || !entry || !refusedItem_ || item != refusedItem_)
        return;
    if (entry->GetValue().utf8_string() != refusedText_)
        entry->ChangeValue(wxString::FromUTF8(refusedText_));
    entry->SelectAll();
    grid_.EditorsValueWasModified();
}

void WxPropertyGrid::tell(const std::string& refusal)
{
    // After the grid's own handling of the refused value, outside its editor's events; once
    // for a refusal however often the grid asks meanwhile.
    if (telling_)
        return;
    telling_ = true;
    grid_.CallAfter([this, refusal] {
        ShowMessage(refusal, MsgIcon::Exclamation);
        telling_ = false;
        // Back to the text refused, where the user left it (not after a click on another line).
        if (detached_ || !refusedItem_ || grid_.GetSelection() != refusedItem_)
            return;
        if (auto* entry = dynamic_cast<wxTextEntry*>(grid_.GetEditorControl());
            entry && entry->GetValue().utf8_string() == refusedText_) {
            grid_.GetEditorControl()->SetFocus();
        }
    });
}

int WxPropertyGrid::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
        return guardWheel(static_cast<wxMouseEvent&>(event));
    // wx's grid commits an edit whose editor lost the focus only at its next idle time, after
    // whatever the click elsewhere started: a peripheral's page would replace the edited one
    // first. The edit is committed (or refused) as the focus leaves, before anything else.
    if (event.GetEventType() != wxEVT_SET_FOCUS || inEdit_ || !grid_.GetEditorControl() ||
        !grid_.IsEditorsValueModified() || grid_.IsFrozen())
        return Event_Skip;
    auto* focused = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (focused && !events_->IsDescendant(focused) && focused != events_)
        grid_.CommitChangesFromEditor(wxPG_SEL_FORCE);
    return Event_Skip;
}

int WxPropertyGrid::guardWheel(wxMouseEvent& event)
{
    // The wheel over a drop-down editor whose list is closed would step its value (and with
    // it a register) while the user only scrolls the page: the grid scrolls instead, by the
    // toolkit's steps as over any other line. An open list takes the wheel as its own.
    auto* combo = detached_ ? nullptr : dynamic_cast<wxComboCtrl*>(grid_.GetEditorControl());
    auto* over = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!combo || !over || (over != combo && !combo->IsDescendant(over)) || combo->IsPopupShown() ||
        event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
        return Event_Skip;
    wheelRotation_ += event.GetWheelRotation();
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    const int notches = wheelRotation_ / delta;
    wheelRotation_ -= notches * delta;
    if (notches != 0) {
        const wxPoint at = grid_.GetViewStart();
        grid_.Scroll(-1, std::max(0, at.y - notches * std::max(event.GetLinesPerAction(), 1)));
    }
    return Event_Processed;
}

int WxPropertyGrid::Enter(wxDialog*)
{
    if (dialogs_++ == 0 && heldStill_ && grid_.IsFrozen() && !detached_) {
        // Shown as it was: the lines the batch changes come at its end, the editor stays.
        letGoForDialog_ = true;
        auto* keeping = dynamic_cast<EditorKeepingGrid*>(&grid_);
        if (keeping)
            keeping->keepEditorAtThaw(true);
        thaw();
        if (keeping)
            keeping->keepEditorAtThaw(false);
    }
    return wxID_NONE;  // the dialog runs as it would
}

void WxPropertyGrid::Exit(wxDialog*)
{
    if (--dialogs_ == 0 && letGoForDialog_) {
        letGoForDialog_ = false;
        if (heldStill_ && !detached_)
            grid_.Freeze();
    }
}

void WxPropertyGrid::onCharHook(wxKeyEvent& event)
{
    // Tab and Shift+Tab in an editor commit its value and open the next or the previous item's
    // editor (wx's grid does nothing with them when it is the last control of its pane).
    wxWindow* editor = grid_.GetEditorControl();
    wxWindow* focus = wxWindow::FindFocus();
    // Escape gives the item's value back: the text refused is given up.
    if (event.GetKeyCode() == WXK_ESCAPE)
        refusedItem_ = nullptr;
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown() || !editor || !focus ||
        (focus != editor && !editor->IsDescendant(focus))) {
        event.Skip();
        return;
    }
    // A value refused keeps the editor where it is, with the text for the user to put right.
    wxPGProperty* from = grid_.GetSelection();
    const unsigned refusals = refusals_;
    if (!from || !grid_.CommitChangesFromEditor() || refusals_ != refusals)
        return;
    const bool back = event.ShiftDown();
    wxPropertyGridIterator it = grid_.GetIterator(wxPG_ITERATE_VISIBLE, from);
    for (back ? it.Prev() : it.Next(); !it.AtEnd(); back ? it.Prev() : it.Next()) {
        if (!it.GetProperty()->IsCategory() && it.GetProperty()->IsEnabled()) {
            grid_.SelectProperty(it.GetProperty(), true);
            // A selection made by the program tells the help box nothing.
            describe(it.GetProperty());
            return;
        }
    }
    // Past the first or the last item the value is committed and the editor stays.
}

void WxPropertyGrid::onChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    if (!updating_)
        handleEdit(event.GetProperty());
}

void WxPropertyGrid::handleEdit(wxPGProperty* item)
{
    Property* property = modelItem(item);
    if (!property || inEdit_)
        return;
    applyEdit(*property, item->GetValueAsString().utf8_string());
}

void WxPropertyGrid::applyEdit(Property& property, const std::string& text)
{
    inEdit_ = true;
    property.setValueText(text);
    if (onEdited)
        onEdited(property);
    inEdit_ = false;
    if (detached_)
        return;
    if (rebuildAfterEdit_ && !rebuildPending_) {
        rebuildAfterEdit_ = false;
        rebuildPending_ = true;
        grid_.CallAfter([this] {
            rebuildPending_ = false;
            rebuild();
        });
    }
}

Property* WxPropertyGrid::typedValue(std::string& text) const
{
    // An edit being handled (a message box it shows runs the events) has its value already.
    if (inEdit_ || !grid_.IsEditorsValueModified())
        return nullptr;
    wxPGProperty* item = grid_.GetSelection();
    auto* entry = dynamic_cast<wxTextEntry*>(grid_.GetEditorControl());
    Property* property = item && entry ? modelItem(item) : nullptr;
    if (!property || property->kind() == PropertyKind::Group)
        return nullptr;
    text = entry->GetValue().utf8_string();
    // The text refused, still in its editor, was told and is not to be committed again.
    if (item == refusedItem_ && text == refusedText_)
        return nullptr;
    return property;
}

void WxPropertyGrid::commitTyped(Property& property, const std::string& text)
{
    // Committed here, not again by the grid when its editor goes.
    grid_.EditorsValueWasNotModified();
    if (const std::string refusal = EditRefusal(property, text); !refusal.empty()) {
        wxPGProperty* item = detached_ ? nullptr : widgetItem(&property);
        if (wxWindow* editor = grid_.GetEditorControl(); editor && item && item == grid_.GetSelection())
            item->GetEditorClass()->UpdateControl(item, editor);
        ShowMessage(refusal, MsgIcon::Exclamation);
        return;
    }
    applyEdit(property, text);
}

void WxPropertyGrid::detach()
{
    detached_ = true;
    if (model_.view() == this)
        model_.setView(nullptr);
}

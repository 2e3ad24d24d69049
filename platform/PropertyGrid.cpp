// Property grid model.
#include "PropertyGrid.h"

#include <algorithm>

namespace {

// Leaves every byte outside A to Z as it is, so an accented letter in UTF-8 matches only the same
// bytes.
char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names compare with an ASCII fold, whatever the desktop's locale makes of other bytes.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Gives option() an object that outlives the call, since it returns a reference even for an index
// out of range.
const std::string kEmpty;

} // namespace

// original_ copies the member value_, because the parameter has been moved from by then. This
// relies on value_ being declared before original_ in the class, as members are initialised in
// declaration order.
Property::Property(PropertyKind kind, std::string name, std::string value, std::string description)
    : kind_(kind), name_(std::move(name)), value_(std::move(value)), original_(value_),
      description_(std::move(description))
{
}

// The constructor is private, so the factories use new directly; std::make_unique could not reach
// it.
std::unique_ptr<Property> Property::MakeGroup(std::string title)
{
    return std::unique_ptr<Property>(new Property(PropertyKind::Group, std::move(title), "", ""));
}

std::unique_ptr<Property> Property::MakeChoice(std::string name, std::string value, std::string description)
{
    auto p = std::unique_ptr<Property>(
        new Property(PropertyKind::Choice, std::move(name), std::move(value), std::move(description)));
    p->editable_ = false;
    return p;
}

std::unique_ptr<Property> Property::MakeText(std::string name, std::string value, std::string description)
{
    return std::unique_ptr<Property>(
        new Property(PropertyKind::Text, std::move(name), std::move(value), std::move(description)));
}

// Setting the value already held returns before the notification, so a view that writes back the
// text it was just told about does not start another round. original_ keeps its first value
// throughout.
void Property::setValueText(std::string value)
{
    if (value == value_)
        return;
    value_ = std::move(value);
    notifyChanged();
}

std::string Property::parentName() const
{
    return parent_ ? parent_->name_ : std::string();
}

Property* Property::subItem(int index) const
{
    if (index < 0 || index >= subItemCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Takes ownership; the returned pointer stays valid as children_ grows, since the vector moves
// only the owning pointers. No view is told here, so a group filled before addProperty() reaches
// the view complete.
Property* Property::addSubItem(std::unique_ptr<Property> item)
{
    item->parent_ = this;
    children_.push_back(std::move(item));
    return children_.back().get();
}

Property* Property::findSubItem(const std::string& name) const
{
    for (auto& c : children_)
        if (SameName(c->name(), name))
            return c.get();
    return nullptr;
}

void Property::addOption(const std::string& option)
{
    if (std::find(options_.begin(), options_.end(), option) == options_.end())
        options_.push_back(option);
}

const std::string& Property::option(int index) const
{
    if (index < 0 || index >= optionCount())
        return kEmpty;
    return options_[static_cast<size_t>(index)];
}

void Property::enable(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    notifyChanged();
}

void Property::show(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    notifyChanged();
}

// addProperty() sets grid_ on the top-level property alone, so the walk climbs to the root and
// reads it there. The result is nullptr until the root has been added to a grid.
PropertyGrid* Property::grid() const
{
    const Property* p = this;
    while (p->parent_)
        p = p->parent_;
    return p->grid_;
}

// Does nothing without a grid or a view, so properties can be built and changed before they are
// shown.
void Property::notifyChanged()
{
    PropertyGrid* g = grid();
    if (g && g->view_)
        g->view_->propertyChanged(*this);
}

// Destroys the top-level properties and, through them, their sub-items, so Property pointers
// obtained earlier must not be used afterwards. The view is told once the list is already empty.
void PropertyGrid::removeAll()
{
    top_.clear();
    if (view_)
        view_->gridRebuilt();
}

Property* PropertyGrid::addProperty(std::unique_ptr<Property> group)
{
    // Set before the view is told, so that grid() already works for whatever the view does in
    // response.
    group->grid_ = this;
    top_.push_back(std::move(group));
    if (view_)
        view_->gridRebuilt();
    return top_.back().get();
}

Property* PropertyGrid::topLevel(int index) const
{
    if (index < 0 || index >= topLevelCount())
        return nullptr;
    return top_[static_cast<size_t>(index)].get();
}

void PropertyGrid::beginBatch()
{
    // Only the outermost pair reaches the view: begin, begin, end, end gives one beginBatch at the
    // first call and one endBatch at the last.
    if (batchDepth_++ == 0 && view_)
        view_->beginBatch();
}

void PropertyGrid::endBatch()
{
    // The depth is tested before it is lowered, so an unmatched call is ignored and the count
    // never goes below zero.
    if (batchDepth_ > 0 && --batchDepth_ == 0 && view_)
        view_->endBatch();
}

// expand() tells no view, so one gridRebuilt() after the loop covers the whole change. Sub-items
// keep their own state.
void PropertyGrid::expandAll(bool expand)
{
    for (auto& p : top_)
        p->expand(expand);
    if (view_)
        view_->gridRebuilt();
}

bool PropertyGrid::anyExpanded() const
{
    return std::any_of(top_.begin(), top_.end(), [](const auto& p) { return p->expanded(); });
}

Property* PropertyGrid::findTopLevel(const std::string& name) const
{
    for (auto& p : top_)
        if (SameName(p->name(), name))
            return p.get();
    return nullptr;
}

// A sub-item of an earlier group wins over a later group of the same name, and nothing deeper than
// direct sub-items is searched. Where a name occurs in several groups, the overload taking the
// group picks the right one.
Property* PropertyGrid::findItem(const std::string& name) const
{
    for (auto& p : top_) {
        if (SameName(p->name(), name))
            return p.get();
        for (int i = 0; i < p->subItemCount(); ++i)
            if (SameName(p->subItem(i)->name(), name))
                return p->subItem(i);
    }
    return nullptr;
}

// Only the first group of that name is searched: if a second one holds the item, the result is
// still nullptr.
Property* PropertyGrid::findItem(const std::string& group, const std::string& item) const
{
    Property* g = findTopLevel(group);
    return g ? g->findSubItem(item) : nullptr;
}

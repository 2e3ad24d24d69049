// Property grid model: groups, choice and text items, as the device pages build them.
// The headless grid is this model itself; the desktop program mirrors it into a widget
// through PropertyGridView.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PropertyGrid;

enum class PropertyKind { Group, Choice, Text };

class Property {
public:
    static std::unique_ptr<Property> MakeGroup(std::string title);
    static std::unique_ptr<Property> MakeChoice(std::string name, std::string value, std::string description);
    static std::unique_ptr<Property> MakeText(std::string name, std::string value, std::string description);

    PropertyKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& description() const { return description_; }

    const std::string& valueText() const { return value_; }
    // The value the item was made with; a view marks other values as modified.
    const std::string& originalValueText() const { return original_; }
    // Changes the shown value; the grid's view, if any, is told.
    void setValueText(std::string value);

    // Parent group, nullptr at the top level.
    Property* parent() const { return parent_; }
    // The parent's name, "" at the top level.
    std::string parentName() const;

    int subItemCount() const { return static_cast<int>(children_.size()); }
    // nullptr for an index outside the sub-items.
    Property* subItem(int index) const;
    Property* addSubItem(std::unique_ptr<Property> item);
    // The first sub-item named `name` without regard to case, nullptr when none.
    Property* findSubItem(const std::string& name) const;

    // Choice options, in order; an option equal to one already listed is not added again.
    void addOption(const std::string& option);
    int optionCount() const { return static_cast<int>(options_.size()); }
    // "" for an index outside the options.
    const std::string& option(int index) const;
    const std::vector<std::string>& options() const { return options_; }

    // Free typing; choices are created with it off.
    void allowEdit(bool allow) { editable_ = allow; }
    bool editable() const { return editable_; }

    // What a typed value must be: given the text, "" when the item takes it, else a short
    // message saying what it takes. Without one, the page's own rule applies.
    using Acceptance = std::function<std::string(const std::string& text)>;
    void setAcceptance(Acceptance acceptance) { acceptance_ = std::move(acceptance); }
    const Acceptance& acceptance() const { return acceptance_; }

    void enable(bool on);
    bool enabled() const { return enabled_; }
    void show(bool on);
    bool visible() const { return visible_; }
    void expand(bool on) { expanded_ = on; }
    bool expanded() const { return expanded_; }

    // The grid this property is shown in (set when its top-level group is added).
    PropertyGrid* grid() const;

private:
    friend class PropertyGrid;
    Property(PropertyKind kind, std::string name, std::string value, std::string description);
    void notifyChanged();

    PropertyKind kind_;
    std::string name_;
    std::string value_;
    std::string original_;
    std::string description_;
    std::vector<std::string> options_;
    Acceptance acceptance_;
    bool editable_ = true;
    bool enabled_ = true;
    bool visible_ = true;
    bool expanded_ = true;
    Property* parent_ = nullptr;
    PropertyGrid* grid_ = nullptr;
    std::vector<std::unique_ptr<Property>> children_;
};

// What a desktop widget implements to follow the model.
class PropertyGridView {
public:
    virtual ~PropertyGridView() = default;
    // The set of top-level properties changed (cleared or one added).
    virtual void gridRebuilt() = 0;
    // A property's value, enabled or visible state changed.
    virtual void propertyChanged(Property& property) = 0;
    // A sequence of changes starts and ends: a view may hold its repaints until the end.
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

class PropertyGrid {
public:
    void removeAll();
    Property* addProperty(std::unique_ptr<Property> group);
    int topLevelCount() const { return static_cast<int>(top_.size()); }
    // nullptr for an index outside the top level.
    Property* topLevel(int index) const;

    void expandAll(bool expand);
    bool anyExpanded() const;
    void setAlphabetic(bool on) { alphabetic_ = on; }
    bool alphabetic() const { return alphabetic_; }

    // Changes between the two calls reach the view as one batch; calls nest.
    void beginBatch();
    void endBatch();

    void setView(PropertyGridView* view) { view_ = view; }
    PropertyGridView* view() const { return view_; }

    // First top-level property whose name equals `name` without regard to case.
    Property* findTopLevel(const std::string& name) const;
    // First item named `name` (no regard to case): top-level properties in order, each followed by its sub-items.
    Property* findItem(const std::string& name) const;
    // The sub-item `item` of the first top-level group named `group` (both without regard to case).
    Property* findItem(const std::string& group, const std::string& item) const;

private:
    friend class Property;
    std::vector<std::unique_ptr<Property>> top_;
    PropertyGridView* view_ = nullptr;
    bool alphabetic_ = false;
    int batchDepth_ = 0;
};

// A batch of grid changes for the life of the scope (nothing without a grid).
class GridBatch {
public:
    explicit GridBatch(PropertyGrid* grid) : grid_(grid)
    {
        if (grid_)
            grid_->beginBatch();
    }
    ~GridBatch()
    {
        if (grid_)
            grid_->endBatch();
    }
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    PropertyGrid* grid_;
};

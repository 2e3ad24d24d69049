// Pages of the TZ motor PWM and ADC given as rows of items.
#include "kinds/shared_tz/ItemRows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CDev_Parent.h"
#include "EditAcceptance.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/PageParts.h"

using namespace pages;

namespace item_rows {

namespace {

std::string GroupName(const Group& group, int n)
{
    return group.repeat > 0 ? Sprintf(group.name, n) : std::string(group.name);
}

// Calls `each(name, item, offset)` for every group (each repeat with its name and word offset).
template <class Each>
void ForEachGroup(std::span<const Group> groups, Each each)
{
    for (const Group& group : groups)
        for (int n = 1; n <= std::max(group.repeat, 1); ++n)
            each(GroupName(group, n), group, n - 1);
}

std::uint32_t TextCount(const char* const* texts)
{
    std::uint32_t n = 0;
    while (texts && texts[n])
        ++n;
    return n;
}

std::uint32_t FieldOf(const RegImage& b, const Item& item, int offset)
{
    return Field(b.word[item.word + offset], item.shift, item.width);
}

// The text of a number, hexadecimal, value or rate item; "" for the others.
std::string ItemText(const Item& item, const RegImage& b, int offset, bool refresh)
{
    switch (item.kind) {
    case ItemKind::Number: return Sprintf(item.format, static_cast<std::int32_t>(FieldOf(b, item, offset)));
    case ItemKind::Hex: return Sprintf(refresh && item.refreshed ? item.refreshed : item.format, FieldOf(b, item, offset));
    case ItemKind::Value: return CDev_Parent::FormatValue3(true, nullptr, b.value[item.word + offset]);
    case ItemKind::Rate: return CDev_Parent::FormatValue3(false, nullptr, b.value[item.word + offset]);
    default: return {};
    }
}

void AddItem(Property* group, const Item& item, const RegImage& b, int offset)
{
    switch (item.kind) {
    case ItemKind::Choice: {
        // A stored value past the texts shows the last one and is never an index past them.
        const std::uint32_t count = TextCount(item.texts);
        const int index = count ? static_cast<int>(std::min(FieldOf(b, item, offset), count - 1)) : 0;
        CDev_Parent::AddOptionProperty(group, index, item.texts, item.name, item.help ? item.help : "", true);
        break;
    }
    case ItemKind::TwoState:
    case ItemKind::Inverted: {
        const bool set = FieldOf(b, item, offset) != 0;
        CDev_Parent::AddTwoStateProperty(group, item.name, item.pair, set != (item.kind == ItemKind::Inverted));
        break;
    }
    case ItemKind::Hex: {
        // An item that holds a larger number to its largest takes any; one without takes what its
        // field holds.
        const std::uint32_t field = item.width >= 32 ? 0xFFFFFFFFu : (1u << item.width) - 1;
        AddText(group, item.name, ItemText(item, b, offset, false), item.help)
            ->setAcceptance(HexAcceptance(item.name, item.max == 0xFFFFFFFFu ? field : 0xFFFFFFFFu));
        break;
    }
    case ItemKind::Number: AddText(group, item.name, ItemText(item, b, offset, false), item.help); break;
    case ItemKind::Value:
    case ItemKind::Rate: AddText(group, item.name, Sprintf("%.6lf", 0.0), item.help); break;
    case ItemKind::Shown: AddText(group, item.name, Sprintf("%.6lf", 0.0), item.help, false); break;
    }
}

void Store(const Item& item, RegImage& b, int offset, const PageEdit& e)
{
    std::uint32_t& word = b.word[item.word + offset];
    switch (item.kind) {
    case ItemKind::Choice:
        if (e.choice >= 0)
            SetField(word, item.shift, item.width, static_cast<std::uint32_t>(e.choice));
        break;
    case ItemKind::TwoState: SetField(word, item.shift, 1, e.choice != 0); break;
    case ItemKind::Inverted: SetField(word, item.shift, 1, e.choice == 0); break;
    case ItemKind::Number: {
        int n = 0;
        if (ScanDecimalInt(e.value, n))
            SetField(word, item.shift, item.width, std::min(static_cast<std::uint32_t>(std::max(n, 0)), item.max));
        break;
    }
    case ItemKind::Hex: {
        std::uint32_t n = 0;
        if (ScanInteger(e.value, "%x", n))
            SetField(word, item.shift, item.width, std::min(n, item.max));
        break;
    }
    case ItemKind::Value:
    case ItemKind::Rate: {
        double v = 0;
        if (!ScanDouble(e.value, v) || !(item.kind == ItemKind::Value || v > 0))
            break;
        // A request is fitted by its magnitude.
        if (item.request < 0)
            b.value[item.word + offset] = v;
        else if (std::isfinite(v) && item.request + offset < kRegWords)
            b.value[item.request + offset] = std::fabs(v);
        break;
    }
    case ItemKind::Shown: break;
    }
}

}  // namespace

void BuildPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block)
{
    if (!grid)
        return;
    ForEachGroup(groups, [&](const std::string& name, const Group& group, int offset) {
        auto top = Property::MakeGroup(name);
        for (const Item& item : group.items)
            AddItem(top.get(), item, block, offset);
        AddGroup(grid, std::move(top));
    });
}

bool ApplyEdit(std::span<const Group> groups, RegImage& block, const PageEdit& edit)
{
    bool found = false;
    ForEachGroup(groups, [&](const std::string& name, const Group& group, int offset) {
        if (found || !EqualsNoCase(edit.group, name))
            return;
        for (const Item& item : group.items) {
            if (EqualsNoCase(edit.item, item.name)) {
                Store(item, block, offset, edit);
                found = true;
                return;
            }
        }
    });
    return found;
}

void RefreshPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block)
{
    ForEachGroup(groups, [&](const std::string& name, const Group& group, int offset) {
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const Item& item = group.items[i];
            if (item.kind != ItemKind::Choice && item.kind != ItemKind::TwoState && item.kind != ItemKind::Inverted &&
                item.kind != ItemKind::Shown)
                SetGroupItem(grid, name.c_str(), static_cast<int>(i), ItemText(item, block, offset, true));
        }
    });
}

}  // namespace item_rows

// Pages of the TZ motor PWM and ADC given as rows of items.
#include "kinds/shared_tz/ItemRows.h"

#include <algorithm>
#include <string>

#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"

using namespace pages;

namespace item_rows {

namespace {

// Builds, edits and refreshes a property page from rows of items, with the behaviour of each row
// chosen by a switch on its kind. BuildPage adds the items in row order, ApplyEdit finds a row by
// group and item name and lets Store write the register field or the request, and RefreshPage
// rewrites the typed texts by position. A refresh has to follow the build, because Value and Rate
// items start out as zero. Texts are counted up to their nullptr, and a null list counts as 0.
std::uint32_t TextCount(const char* const* texts)
{
    std::uint32_t n = 0;
    while (texts && texts[n])
        ++n;
    return n;
}

std::uint32_t FieldOf(const RegImage& b, const Item& item)
{
    return Field(b.word[item.word], item.shift, item.width);
}

// The text of a number, hexadecimal, value or rate item; "" for the others.
std::string ItemText(const Item& item, const RegImage& b, bool refresh = false)
{
    switch (item.kind) {
    case ItemKind::Number: return Sprintf(item.format, static_cast<std::int32_t>(FieldOf(b, item)));
    case ItemKind::Hex: return Sprintf(refresh && item.refreshed ? item.refreshed : item.format, FieldOf(b, item));
    case ItemKind::Value: return CDev_Parent::FormatValue3(true, nullptr, b.value[item.word]);
    case ItemKind::Rate: return CDev_Parent::FormatValue3(false, nullptr, b.value[item.word]);
    default: return {};
    }
}

void AddItem(Property* group, const Item& item, const RegImage& b)
{
    switch (item.kind) {
    case ItemKind::Choice: {
        // A stored value past the texts shows the last one and is never an index past them.
        const std::uint32_t count = TextCount(item.texts);
        // The test for 0 keeps count - 1 from wrapping round to the largest unsigned number.
        const int index = count ? static_cast<int>(std::min(FieldOf(b, item), count - 1)) : 0;
        CDev_Parent::AddOptionProperty(group, index, item.texts, item.name, item.help ? item.help : "", true);
        break;
    }
    case ItemKind::TwoState:
    case ItemKind::Inverted: {
        const bool set = FieldOf(b, item) != 0;
        // The comparison flips the bit for Inverted: a set bit gives true for TwoState and false
        // for Inverted, a clear bit the reverse.
        CDev_Parent::AddTwoStateProperty(group, item.name, item.pair, set != (item.kind == ItemKind::Inverted));
        break;
    }
    case ItemKind::Hex:
    case ItemKind::Number: AddText(group, item.name, ItemText(item, b), item.help); break;
    case ItemKind::Value:
    case ItemKind::Rate: AddText(group, item.name, Sprintf("%.6lf", 0.0), item.help); break;
    case ItemKind::Shown: AddText(group, item.name, Sprintf("%.6lf", 0.0), item.help, false); break;
    }
}

void Store(const Item& item, RegImage& b, const PageEdit& e)
{
    std::uint32_t& word = b.word[item.word];
    switch (item.kind) {
    case ItemKind::Choice:
        // A negative choice is no index into the texts and leaves the field as it was.
        if (e.choice >= 0)
            SetField(word, item.shift, item.width, static_cast<std::uint32_t>(e.choice));
        break;
    case ItemKind::TwoState: SetField(word, item.shift, 1, e.choice != 0); break;
    case ItemKind::Inverted: SetField(word, item.shift, 1, e.choice == 0); break;
    // The number the frame read by the item's declaration, which takes what the field holds.
    case ItemKind::Number:
    case ItemKind::Hex:
        // Without a number read from the text the field keeps its old contents.
        if (e.read)
            SetField(word, item.shift, item.width, static_cast<std::uint32_t>(e.number));
        break;
    case ItemKind::Value:
    case ItemKind::Rate:
        // The number goes to the request slot, so the typed figure stays apart from the fitted one
        // that ItemText shows.
        if (e.read)
            KeepRequest(b, item.typed, e.number);
        break;
    case ItemKind::Shown: break;
    }
}

}  // namespace

void BuildPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block)
{
    if (!grid)
        return;
    for (const Group& group : groups) {
        auto top = Property::MakeGroup(group.name);
        // Row order becomes the item's place in the group, which RefreshPage relies on.
        for (const Item& item : group.items)
            AddItem(top.get(), item, block);
        AddGroup(grid, std::move(top));
    }
}

bool ApplyEdit(std::span<const Group> groups, RegImage& block, const PageEdit& edit)
{
    for (const Group& group : groups) {
        if (!EqualsNoCase(edit.group, group.name))
            continue;
        for (const Item& item : group.items) {
            if (EqualsNoCase(edit.item, item.name)) {
                Store(item, block, edit);
                // True means the item was found, even when Store changed nothing, as with a number
                // that was not read.
                return true;
            }
        }
    }
    return false;
}

void RefreshPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block)
{
    for (const Group& group : groups) {
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const Item& item = group.items[i];
            // Skipped rows still advance i, so it stays the place on the page: in a group of
            // Choice, Number, Shown the number is refreshed as item 1.
            if (IsTyped(item.kind))
                SetGroupItem(grid, group.name, static_cast<int>(i), ItemText(item, block, true));
        }
    }
}

}  // namespace item_rows

// Pages of the TZ motor PWM and ADC given as rows of items: one row names an item, the field or
// double it shows and how an edit stores into it, so that the build, the edit, the refresh and
// the declarations of what each text item takes (Kind::items) run from the same rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/Kind.h"

class PropertyGrid;

namespace item_rows {

enum class ItemKind {
    Choice,    // texts: shows the field's value (a value past them the last text); stores the choice index
    TwoState,  // pair: bit set by a choice other than the first
    Inverted,  // pair: shows the second text while the bit is clear; the first choice sets the bit
    Number,    // "%d" of the field; takes a whole number the field holds
    Hex,       // the field in hexadecimal; takes a hexadecimal number the field holds
    Value,     // value[word] in "%.3lf", "Error" below 0; the number typed kept as the request
    Rate,      // value[word] in "%.3lf", "Error" at 0 or below; the number typed kept as the request
    Shown,     // a computed text, greyed, built as "%.6lf" of 0; the kind's refresh writes it
};

struct Item {
    const char* name;
    ItemKind kind;
    int word;                            // the register word, or the double of Value and Rate
    int shift = 0;
    int width = 1;
    const char* const* texts = nullptr;  // Choice, ended by nullptr
    int pair = 0;                        // TwoState, Inverted
    const char* help = nullptr;
    const char* format = nullptr;        // Number, Hex: the text when built and refreshed
    const char* refreshed = nullptr;     // Hex: the refresh's text when it differs
    // What a text item takes, and for a Value or Rate what it stands for: where its request is
    // kept apart from the fitted value shown (value[typed.shown]), and the fit's step.
    Takes takes{};
    Quantity quantity = Quantity::None;
    RequestSlots typed{-1, -1, -1};
    double (*step)(const ItemPlace& place) = nullptr;
    bool zeroGiven = false;
};

constexpr Item Choice(const char* name, int word, int shift, int width, const char* const* texts, const char* help)
{
    return {.name = name, .kind = ItemKind::Choice, .word = word, .shift = shift, .width = width, .texts = texts,
            .help = help};
}
constexpr Item TwoState(const char* name, int pair, int word, int bit)
{
    return {.name = name, .kind = ItemKind::TwoState, .word = word, .shift = bit, .pair = pair};
}
constexpr Item Inverted(const char* name, int pair, int word, int bit)
{
    return {.name = name, .kind = ItemKind::Inverted, .word = word, .shift = bit, .pair = pair};
}
constexpr Item Number(const char* name, int word, int shift, int width, const char* help,
                      Quantity quantity = Quantity::None)
{
    return {.name = name, .kind = ItemKind::Number, .word = word, .shift = shift, .width = width, .help = help,
            .format = "%d", .takes = WholeBits(width), .quantity = quantity};
}
constexpr Item Hex(const char* name, int word, int shift, int width, const char* format, const char* help,
                   const char* refreshed = nullptr)
{
    return {.name = name, .kind = ItemKind::Hex, .word = word, .shift = shift, .width = width, .help = help,
            .format = format, .refreshed = refreshed, .takes = HexBits(width)};
}
// A typed time, share or frequency: `takes`, kept in `typed`, fitted by a step of `step`.
constexpr Item Value(const char* name, RequestSlots typed, const char* help, Takes takes, Quantity quantity,
                     double (*step)(const ItemPlace&), bool zeroGiven)
{
    return {.name = name, .kind = ItemKind::Value, .word = typed.shown, .help = help, .takes = takes,
            .quantity = quantity, .typed = typed, .step = step, .zeroGiven = zeroGiven};
}
constexpr Item Rate(const char* name, RequestSlots typed, const char* help, Quantity quantity,
                    double (*step)(const ItemPlace&))
{
    return {.name = name, .kind = ItemKind::Rate, .word = typed.shown, .help = help, .takes = NumberAbove(0),
            .quantity = quantity, .typed = typed, .step = step};
}
constexpr Item Shown(const char* name, const char* help)
{
    return {.name = name, .kind = ItemKind::Shown, .word = 0, .help = help};
}

struct Group {
    const char* name;
    std::span<const Item> items;
};

// Whether the row is a text item the user types into.
constexpr bool IsTyped(ItemKind kind)
{
    return kind == ItemKind::Number || kind == ItemKind::Hex || kind == ItemKind::Value || kind == ItemKind::Rate;
}

constexpr std::size_t TypedItemCount(std::span<const Group> groups)
{
    std::size_t n = 0;
    for (const Group& group : groups)
        for (const Item& item : group.items)
            n += IsTyped(item.kind) ? 1 : 0;
    return n;
}

// The declaration of every text item of `groups`, in page order (N: TypedItemCount).
template <std::size_t N>
constexpr std::array<ItemSpec, N> Declarations(std::span<const Group> groups)
{
    std::array<ItemSpec, N> specs{};
    std::size_t n = 0;
    for (const Group& group : groups) {
        for (const Item& item : group.items) {
            if (!IsTyped(item.kind))
                continue;
            const bool fitted = item.typed.request >= 0;
            specs[n++] = ItemSpec{.group = group.name, .item = item.name, .takes = item.takes, .quantity = item.quantity,
                                  .request = item.typed, .codeValue = fitted ? item.typed.shown : -1,
                                  .step = item.step, .zeroGiven = item.zeroGiven};
        }
    }
    return specs;
}

// The page of `groups` for `block`, every group expanded.
void BuildPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block);
// Applies the edit through the item of its group and name (no regard to case): a text item
// stores the number the frame read by its declaration. False when the page has no such item.
bool ApplyEdit(std::span<const Group> groups, RegImage& block, const PageEdit& edit);
// Rewrites the number, hexadecimal, value and rate items by their place in their group.
void RefreshPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block);

}  // namespace item_rows

// Pages of the TZ motor PWM and ADC given as rows of items: one row names an item, the field or
// double it shows and how an edit stores into it, so that the build, the edit and the refresh of
// a page run from the same rows. Groups may repeat ("ADC Trigger #%d reg." 1 to 5), each repeat
// moving every word by one.
#pragma once

#include <cstdint>
#include <span>

#include "frame/Kind.h"

class PropertyGrid;

namespace item_rows {

enum class ItemKind {
    Choice,    // texts: shows the field's value (a value past them the last text); stores the choice index
    TwoState,  // pair: bit set by a choice other than the first
    Inverted,  // pair: shows the second text while the bit is clear; the first choice sets the bit
    Number,    // "%d" of the field; a decimal number held to 0 .. max
    Hex,       // the field in hexadecimal; a hexadecimal number above max held to max, then masked
    Value,     // value[word] in "%.3lf", "Error" below 0; any number stored as it is (as a request, its
               // magnitude)
    Rate,      // value[word] in "%.3lf", "Error" at 0 or below; only a number above 0 stored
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
    std::uint32_t max = 0;               // Number, Hex
    const char* format = nullptr;        // Number, Hex: the text when built and refreshed
    const char* refreshed = nullptr;     // Hex: the refresh's text when it differs
    int request = -1;                    // Value, Rate: the double an edit stores into, where the
                                         // typed request is kept apart from the fitted value shown
};

constexpr Item Choice(const char* name, int word, int shift, int width, const char* const* texts, const char* help)
{
    return {name, ItemKind::Choice, word, shift, width, texts, 0, help};
}
constexpr Item TwoState(const char* name, int pair, int word, int bit)
{
    return {name, ItemKind::TwoState, word, bit, 1, nullptr, pair};
}
constexpr Item Inverted(const char* name, int pair, int word, int bit)
{
    return {name, ItemKind::Inverted, word, bit, 1, nullptr, pair};
}
constexpr Item Number(const char* name, int word, int shift, int width, std::uint32_t max, const char* help)
{
    return {name, ItemKind::Number, word, shift, width, nullptr, 0, help, max, "%d"};
}
constexpr Item Hex(const char* name, int word, int shift, int width, std::uint32_t max, const char* format,
                   const char* help, const char* refreshed = nullptr)
{
    return {name, ItemKind::Hex, word, shift, width, nullptr, 0, help, max, format, refreshed};
}
constexpr Item Value(const char* name, int value, const char* help, int request = -1)
{
    return {name, ItemKind::Value, value, 0, 0, nullptr, 0, help, 0, nullptr, nullptr, request};
}
constexpr Item Rate(const char* name, int value, const char* help, int request = -1)
{
    return {name, ItemKind::Rate, value, 0, 0, nullptr, 0, help, 0, nullptr, nullptr, request};
}
constexpr Item Shown(const char* name, const char* help)
{
    return {name, ItemKind::Shown, 0, 0, 0, nullptr, 0, help};
}

struct Group {
    const char* name;  // "%d" takes the repeat, 1 .. repeat
    std::span<const Item> items;
    int repeat = 0;    // 0: once
};

// The page of `groups` for `block`, every group expanded.
void BuildPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block);
// Applies the edit through the item of its group and name (no regard to case); false when the
// page has no such item. A text that is not a number changes nothing.
bool ApplyEdit(std::span<const Group> groups, RegImage& block, const PageEdit& edit);
// Rewrites the number, hexadecimal, value and rate items by their place in their group.
void RefreshPage(PropertyGrid* grid, std::span<const Group> groups, const RegImage& block);

}  // namespace item_rows

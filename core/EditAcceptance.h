// What a property grid item takes when the user types a value: a number item refuses a text
// that is no number (its value stays, as the page would keep it), the field engine's items also
// what they cannot hold, and a number item that states a range (in its help, or else in its
// name: "divisor(1~64)") a number outside it; an integer field with a range of its own keeps
// that one. A refusal is a short message saying what the item takes. A clock view's edit box
// takes what the grid item that sets the same value takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "PropertyGrid.h"

struct PropDesc;

// "" when `property` takes `text`, else the message to show (the value then stays).
std::string EditRefusal(const Property& property, const std::string& text);

// The range an item's help text states, in the forms the pages write it: "(1~4096)",
// "(0 to 16MHz)", ": 4 ~ 16MHz", "The range is 0x0002 to 0xFFFF". The bounds as numbers and as
// the help writes them (the unit kept with the upper one, "16MHz").
struct StatedRange {
    double low, high;
    std::string lowText, highText;
};
std::optional<StatedRange> StatedRangeOf(const std::string& help);

// The acceptance of a number item of a page built in code, as the grid gives one without a rule
// of its own: a number, inside the range the item states (its help's, else its name's).
Property::Acceptance NumberAcceptance(const std::string& name, const std::string& help);

// The acceptance of a time, rate or frequency item of a page built in code, whose edit keeps a
// number above 0 only: a number above 0 (a whole one where `whole`), inside the range the item
// states. A text its edit would leave unread is refused, never left without a word.
Property::Acceptance PositiveAcceptance(const std::string& name, const std::string& help, bool whole = false);
// The same for an item whose edit takes a negative number by its magnitude: any number but 0.
Property::Acceptance MagnitudeAcceptance(const std::string& name);

// The acceptance of a number item whose help text states a range that is not its own (a text
// written for another item): any number, as a number item without a rule of its own takes.
Property::Acceptance AnyNumberAcceptance(const std::string& name);

// The acceptance of a hexadecimal item of a page built in code: a number its edit reads as
// hexadecimal ("FF", "ff", "0xFF"), whatever digit it starts with, the whole text of it, up to
// `largest` (what its field holds; an item whose edit holds a larger number to its end takes any).
Property::Acceptance HexAcceptance(const std::string& name, std::uint32_t largest = 0xFFFFFFFFu);

// The acceptance of a field engine item: a number in the field's base, inside the field's range
// for an integer (the stated range for a field without one), above 0 and inside the stated
// range for a double (the page shows "Error" for 0 and less).
Property::Acceptance FieldAcceptance(const PropDesc& record);

// What an integer field's edit reads: the value in the field's scan format, and whether it lies
// in the field's range (for a field without a count, what its bits and its format's width hold).
// Empty when the text does not read as a whole.
struct IntFieldEdit {
    std::uint32_t value;
    bool inRange;
};
std::optional<IntFieldEdit> ReadIntField(const PropDesc& record, const std::string& text);

// What a property grid item takes when the user types a value: a number item refuses a text
// that is no number (its value stays, as the page would keep it), a declared item a number
// outside its declared range, and a field engine item what its field cannot hold. A range is
// data, never read from an item's name or help. A refusal is a short message saying what the
// item takes. A clock view's edit box takes what the grid item that sets the same value takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "PropertyGrid.h"

struct PropDesc;

// "" when `property` takes `text`, else the message to show (the value then stays).
std::string EditRefusal(const Property& property, const std::string& text);

// What an item takes, as its declaration states it: a whole number, a number with a fraction,
// a hexadecimal number or any text, and the range. One reader takes a text by it, whole or not
// at all, and one message form refuses the rest, naming the range.
enum class NumberForm : std::uint8_t {
    Text,      // any text (a comment)
    Whole,     // a decimal number without a fraction ("5.0" and "1e3" are whole; "1.5" is not)
    Fraction,  // a decimal number
    Hex,       // hexadecimal digits, "0x" before them or not; no sign
    WholeOrHex,  // a whole number as Whole reads it, or hexadecimal digits after "0x" (a register
                 // value a page shows in hexadecimal and takes in either)
};
struct Takes {
    NumberForm form = NumberForm::Text;
    double low = 0;
    double high = kNoEnd;
    bool aboveLow = false;        // `low` itself is not taken ("above 0")
    const char* unit = nullptr;   // written after the upper bound ("16MHz")
    const char* why = nullptr;    // said after the range, where it depends on other settings
    bool magnitude = false;       // a negative number is taken as its magnitude
    static constexpr double kNoEnd = 1e300;
    // What a number without a highest value of its own takes at most: more than any time, rate
    // or frequency a part has, and a number every page and message writes out plainly.
    static constexpr double kLargest = 1e12;
    // The highest value taken: `high`, or kLargest where it states none.
    constexpr double Highest() const { return high < kNoEnd ? high : kLargest; }
};
constexpr Takes WholeFrom(double low, double high) { return {NumberForm::Whole, low, high}; }
constexpr Takes HexUpTo(double high) { return {NumberForm::Hex, 0, high}; }
constexpr Takes NumberAbove(double low, double high = Takes::kNoEnd)
{
    return {NumberForm::Fraction, low, high, true};
}
constexpr Takes NumberFrom(double low, double high) { return {NumberForm::Fraction, low, high}; }
// `t` with `unit` written after its upper bound ("16MHz").
constexpr Takes InUnit(Takes t, const char* unit)
{
    t.unit = unit;
    return t;
}
constexpr Takes AnyText() { return {}; }
// A whole number of `bits` bits, 0 up.
constexpr Takes WholeBits(int bits) { return WholeFrom(0, bits >= 32 ? 4294967295.0 : double((1ull << bits) - 1)); }
constexpr Takes HexBits(int bits) { return HexUpTo(bits >= 32 ? 4294967295.0 : double((1ull << bits) - 1)); }
constexpr Takes WholeOrHexBits(int bits)
{
    return {NumberForm::WholeOrHex, 0, bits >= 32 ? 4294967295.0 : double((1ull << bits) - 1)};
}

// The number `text` holds as `takes` reads it (blanks around it aside), inside its range;
// nothing where the text is not such a number as a whole, or lies outside the range. A text
// item takes any text and reads as 0.
std::optional<double> ReadTaken(const Takes& takes, std::string_view text);
// The number `text` holds in the form of `takes`, whatever its range.
std::optional<double> ReadNumber(const Takes& takes, std::string_view text);
// "<item> takes a whole number from 1 to 64.", "... a number above 0 up to 16MHz.", "... a
// hexadecimal number from 0 to 7F." ("" for a text item).
std::string TakesRefusal(const std::string& item, const Takes& takes);
// "" when `takes` takes `text`, else TakesRefusal.
std::string Refusal(const std::string& item, const Takes& takes, std::string_view text);
Property::Acceptance AcceptanceOf(const std::string& item, const Takes& takes);
// What a field engine item takes: its field's range (or, for a field without one, what its bits
// and its format's width hold) in the field's base; a double above 0, a whole one where it is
// shown as "%.0lf".
Takes TakesOfField(const PropDesc& record);

// The acceptance of a time, rate or frequency item of a page built in code, whose edit keeps a
// number above 0 only: a number above 0 (a whole one where `whole`) up to the largest a number
// item takes. A text its edit would leave unread is refused, never left without a word.
Property::Acceptance PositiveAcceptance(const std::string& name, bool whole = false);
// The same for an item whose edit takes a negative number by its magnitude: any number but 0.
Property::Acceptance MagnitudeAcceptance(const std::string& name);

// The acceptance of a hexadecimal item of a page built in code: a number its edit reads as
// hexadecimal ("FF", "ff", "0xFF"), whatever digit it starts with, the whole text of it, up to
// `largest` (what its field holds; an item whose edit holds a larger number to its end takes any).
Property::Acceptance HexAcceptance(const std::string& name, std::uint32_t largest = 0xFFFFFFFFu);

// The acceptance of a field engine item: what TakesOfField says (the page shows "Error" for a
// double of 0 and less).
Property::Acceptance FieldAcceptance(const PropDesc& record);

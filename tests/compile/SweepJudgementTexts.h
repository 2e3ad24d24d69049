// The random sweep's judgement of texts typed into number items, on texts alone: each is taken as
// the whole of it (the item then shows the number the whole text is) or refused with the item's
// message naming its range, the item showing what it showed.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What a number item takes, as its refusal names it.
struct TakenRange {
    // WholeOrHex: a whole number, or "0x" and hexadecimal digits (a register shown in hexadecimal).
    enum class Form { Whole, Fraction, Hex, WholeOrHex };
    Form form = Form::Fraction;
    std::optional<double> low, high;
    bool aboveLow = false;  // "above 0": the low end itself is not taken
    bool notZero = false;   // "other than 0"
};

// The range the refusal `message` of `item` names: "<item> takes a whole number from 1 to 64.",
// "... a number above 0 up to 16MHz.", "... a hexadecimal number from 0 to 7F.", "... a whole
// number (or 0x and hexadecimal digits) from 0 to 65535.", "... of 1 or
// more", "... up to 5", "... other than 0", a reason after ": " before the point or not; nothing
// where it is no such message.
std::optional<TakenRange> RangeOfRefusal(const std::string& item, const std::string& message);

// The number the whole of `text` is in the form `form` (blanks around it aside): a decimal (a
// whole one for Whole, which "5.0" and "1e3" are), hexadecimal digits with "0x" before them or
// not, or for WholeOrHex a whole decimal or "0x" and hexadecimal digits; nothing where the text is
// no such number.
std::optional<double> WholeNumber(TakenRange::Form form, const std::string& text);

// Whether `range` holds `v`.
bool Holds(const TakenRange& range, double v);

// The texts a user may type that a reader of their start would read otherwise, and one past each
// end of the range: "12abc", "1.5", "1e3", "0x10", "FFG", " 7 ", "5.0", "-1", "", then the number
// below the low end (the low end itself where it is not taken) and the one above the high end,
// written in the item's form.
std::vector<std::string> TextsToTry(const TakenRange& range);

// A text typed into a number item and what followed.
struct TextTrial {
    std::string entry, group, item, text;
    std::string before, after;           // what the item showed
    std::vector<std::string> messages;   // the message boxes the edit showed
    std::vector<std::string> output;     // the Output pane after it
    std::string code = "";               // what a rate beside it shows after ("Actual BPS"), "" for none
    bool otherMode = false;              // a time of another mode than the page's: the code writes none
    bool synchronous = false;            // a serial line set to a synchronous mode
};

// "" when the item took the whole text, or refused it with `refusal` (the message with which it
// refused the first text, naming its range) and shows what it showed; else what it did. A text
// taken must be a number of the item's form as a whole and inside the range; the item then shows
// that number (to its digits; a time, rate, frequency or share what the code gets, within its
// tolerance of it, or the Output pane tells it as typed). A text refused must be no such number,
// or lie outside the range.
std::string TextFault(const TextTrial& trial, const std::string& refusal);

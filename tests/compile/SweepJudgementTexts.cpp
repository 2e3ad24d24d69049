// SweepJudgementTexts: the number a text is, read here by the sweep's own rule from the form the
// item's refusal names, never by the program's reader.
#include "SweepJudgementTexts.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "SweepJudgement.h"
#include "TextUtil.h"

namespace {

// Judges what became of a text typed into a number item by working out independently which number
// the text is. TextFault drives the rest: RangeOfRefusal turns the item's refusal into a
// TakenRange, WholeNumber reads the typed text in that range's form, and Holds decides whether the
// item should have taken it. The same form governs reading and writing, so "10" is 16 for a
// hexadecimal item and 10 for a decimal one. TextsToTry works from the same TakenRange to supply
// texts around its ends.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Bounds of the whole-number forms are read as plain decimals, so a fractional bound still counts;
// only a hexadecimal message has its digits read in base 16, "7F" giving 127.
std::optional<double> Bound(const std::string& text, TakenRange::Form form)
{
    if (form == TakenRange::Form::Hex)
        return WholeNumber(form, text);
    return WholeNumber(TakenRange::Form::Fraction, text);
}

const char* FormName(TakenRange::Form form)
{
    return form == TakenRange::Form::Hex ? "hexadecimal number"
           : form == TakenRange::Form::Fraction ? "number"
                                                : "whole number";
}

// Hexadecimal goes through an unsigned integer, so callers must not pass a negative value. Nine
// significant digits keep 1000000 from being written as "1e+06".
std::string Written(double v, TakenRange::Form form)
{
    if (form == TakenRange::Form::Hex)
        return Sprintf("%llX", static_cast<unsigned long long>(v));
    return Sprintf("%.9g", v);
}

}  // namespace

std::optional<TakenRange> RangeOfRefusal(const std::string& item, const std::string& message)
{
    const std::string lead = item + " takes ";
    if (message.rfind(lead, 0) != 0)
        return std::nullopt;
    // A decimal bound may carry a unit ("16MHz"); a hexadecimal one is digits alone ("3F").
    static const std::string kDecimal = R"((-?[0-9]+(?:\.[0-9]+)?)[A-Za-z%]*)", kHex = R"(([0-9A-Fa-f]+))";
    // Group 1 is the form; 2 and 3 are "from/to", 4 and 5 "above/up to", 6 "or more", 7 "up to", 8
    // "other than 0" and 9 its magnitude. The code below picks by these numbers, so a new
    // capturing group shifts them all.
    const auto form = [](const std::string& b) {
        return R"(^(a whole number \(or 0x and hexadecimal digits\)|a whole number|a hexadecimal number|a number) (?:from )" +
               b + " to " + b + "|above " + b +
               "(?: up to " + b + ")?|of " + b + " or more|up to " + b + R"(|(other than 0)(?:, of at most )" + b +
               R"( either way)?)(?:: .+)?\.$)";
    };
    static const std::regex kDecimalRange(form(kDecimal)), kHexRange(form(kHex));
    // The pattern must be chosen before matching: the decimal one would read "7F" as 7 with the
    // unit "F". The 20 is the length of the compared phrase.
    const bool hex = message.compare(lead.size(), 20, "a hexadecimal number") == 0;
    const std::regex& kRange = hex ? kHexRange : kDecimalRange;
    std::smatch m;
    // The match keeps iterators into this string, so it must outlive the reads of m.
    const std::string rest = message.substr(lead.size());
    if (!std::regex_match(rest, m, kRange))
        return std::nullopt;
    TakenRange r;
    r.form = m[1] == "a whole number" ? TakenRange::Form::Whole
             : m[1] != "a hexadecimal number" && m[1] != "a number" ? TakenRange::Form::WholeOrHex
             : m[1] == "a hexadecimal number" ? TakenRange::Form::Hex
                                              : TakenRange::Form::Fraction;
    // Gives nothing both for a group that took no part and for one that cannot be read, such as 17
    // hexadecimal digits; the loop before the return tells the two apart.
    const auto bound = [&](int k) -> std::optional<double> {
        return m[k].matched ? Bound(m[k], r.form) : std::nullopt;
    };
    if (m[2].matched) {
        r.low = bound(2);
        r.high = bound(3);
    } else if (m[4].matched) {
        r.low = bound(4);
        r.high = bound(5);
        r.aboveLow = true;
    } else if (m[6].matched) {
        r.low = bound(6);
    } else if (m[7].matched) {
        r.high = bound(7);
    } else {
        // Taken by its magnitude: other than 0, and no larger than the bound either way.
        r.notZero = true;
        r.high = bound(9);
    }
    // A bound written that reads as no number names no range.
    for (int k : {2, 3, 4, 5, 6, 7, 9})
        if (m[k].matched && !bound(k))
            return std::nullopt;
    return r;
}

std::optional<double> WholeNumber(TakenRange::Form form, const std::string& text)
{
    const std::string t = Trimmed(text);
    // "0x10" is read as hexadecimal 16, while "FF" goes to the decimal rule and is no number. A
    // bare "0x" has no digits and fails there too.
    if (form == TakenRange::Form::WholeOrHex)
        return t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X') ? WholeNumber(TakenRange::Form::Hex, t)
                                                                           : WholeNumber(TakenRange::Form::Whole, t);
    if (form == TakenRange::Form::Hex) {
        // At most 16 digits fit 64 bits, so stoull cannot throw for overflow. "1e3" matches here
        // as the digits 1E3, which is 483.
        static const std::regex kHex(R"((?:0[xX])?([0-9A-Fa-f]{1,16}))");
        std::smatch m;
        if (!std::regex_match(t, m, kHex))
            return std::nullopt;
        return static_cast<double>(std::stoull(m[1], nullptr, 16));
    }
    // The whole text must match before strtod sees it, since strtod alone would stop early and
    // read "12abc" as 12.
    static const std::regex kDecimal(R"([-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?)");
    if (!std::regex_match(t, kDecimal))
        return std::nullopt;
    const double v = std::strtod(t.c_str(), nullptr);
    // An overflowing exponent such as "1e999" becomes infinite and is dropped. The floor test lets
    // "5.0" through as whole and stops "1.5".
    if (!std::isfinite(v) || (form == TakenRange::Form::Whole && v != std::floor(v)))
        return std::nullopt;
    // Adding 0.0 turns negative zero into plain zero, so "-0" is written back as "0".
    return v + 0.0;
}

bool Holds(const TakenRange& range, double v)
{
    // The bound limits the magnitude here: with a high of 5, both -5 and 5 are held, and 0 is not.
    if (range.notZero)
        return v != 0 && (!range.high || std::fabs(v) <= *range.high);
    if (range.low && (range.aboveLow ? v <= *range.low : v < *range.low))
        return false;
    return !range.high || v <= *range.high;
}

std::vector<std::string> TextsToTry(const TakenRange& range)
{
    // These nine come first in this order; the test skips exactly nine to reach the texts made
    // from the range.
    std::vector<std::string> texts{"12abc", "1.5", "1e3", "0x10", "FFG", " 7 ", "5.0", "-1", ""};
    // Compares spelling, not value, so "5" would still be added beside "5.0".
    const auto add = [&](const std::string& text) {
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    };
    if (range.notZero)
        add("0");
    // Below a hexadecimal range from 0 lies "-1", tried already.
    if (range.low && range.aboveLow)
        add(Written(*range.low, range.form));
    else if (range.low && (*range.low >= 1 || range.form != TakenRange::Form::Hex))
        add(Written(*range.low - 1, range.form));
    // One past 7F is written "80", and one past 16 is "17".
    if (range.high)
        add(Written(*range.high + 1, range.form));
    return texts;
}

std::string TextFault(const TextTrial& trial, const std::string& refusal)
{
    const std::optional<TakenRange> range = RangeOfRefusal(trial.item, refusal);
    if (!range)
        return "it was refused with \"" + refusal + "\", which names no range";
    const std::optional<double> number = WholeNumber(range->form, trial.text);
    // False also when the text is no number, so a refusal of such a text passes the inside check
    // below.
    const bool inside = number && Holds(*range, *number);
    const std::string is = number ? Written(*number, range->form) : std::string();
    // A refusal is judged in order: the right message, then whether it was deserved, then whether
    // the item kept its former text exactly.
    if (!trial.messages.empty()) {
        if (trial.messages.front() != refusal)
            return "it was refused with \"" + trial.messages.front() + "\", not with the item's message \"" + refusal + "\"";
        if (inside)
            return "it was refused, though it is " + is + ", which the range its message names holds";
        if (trial.after != trial.before)
            return "it was refused, but the item shows " + trial.after + " where it showed " + trial.before;
        return {};
    }
    if (!number)
        return std::string("it was taken without a word, though it is no ") + FormName(range->form) +
               " as a whole: the item shows " + trial.after;
    if (!inside)
        return "it was taken without a word, though " + is + " lies outside the range \"" + refusal +
               "\" names: the item shows " + trial.after;
    // A time of another mode shows what its count would be; the code writes none.
    if (IsTypedQuantity(trial.item) && trial.otherMode)
        return {};
    // Zero and negative numbers skip the tolerance check and are compared with the shown number
    // further down.
    if (IsTypedQuantity(trial.item) && *number > 0) {
        // A time, rate, frequency or share shows what the code gets: within its tolerance, or told.
        const TypedNumber typed{trial.entry, trial.group, trial.item, Sprintf("%.9g", *number), trial.after, false,
                                trial.code, false, trial.synchronous};
        if (UntoldTypedNumbers({typed}, trial.output).empty())
            return {};
        return "it was taken as " + is + ", but the page shows " + (trial.code.empty() ? trial.after : trial.code) +
               " and the Output pane does not tell it";
    }
    // A register showing "0x0010" must be read in the item's own form to compare equal to a typed
    // 16.
    const bool hexShown = range->form == TakenRange::Form::Hex || range->form == TakenRange::Form::WholeOrHex;
    const std::optional<double> shown = hexShown ? WholeNumber(range->form, trial.after) : ShownNumber(trial.after);
    const double slack = hexShown ? 0 : HalfLastDigit(trial.after);
    // Hexadecimal gets no rounding slack. The small relative term absorbs floating-point error,
    // and a shown text that reads as no number is a fault.
    if (!shown || std::fabs(*shown - *number) > slack + 1e-9 * std::fabs(*number))
        return "it was taken, but the item shows " + trial.after + ", not the " + is + " the whole text is";
    return {};
}

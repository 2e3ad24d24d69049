// What a property grid item takes when the user types a value.
#include "EditAcceptance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "Records.h"
#include "TextUtil.h"

namespace {

bool IsNumber(const std::string& text)
{
    double value = 0;
    return ScanDouble(text, value) && std::isfinite(value);
}

// What a number item shows in place of a number it could not compute.
bool ShowsNoNumber(const std::string& text)
{
    return text == "Error" || text == "Stop" || text == "inf" || text == "-inf" || text == "nan" || text == "-nan";
}

bool IsHexFormat(const char* format)
{
    const std::string f = format ? format : "";
    return f.find('x') != std::string::npos || f.find('X') != std::string::npos;
}

// The largest value a field without a range of its own holds: what its bits and the width of
// its scan format hold.
std::uint32_t FieldLargest(const PropDesc& rec)
{
    const std::uint32_t bits = rec.width >= 1 && rec.width <= 31 ? (1u << rec.width) - 1 : 0xFFFFFFFFu;
    return std::min(bits, ScanLargest(rec.text[1]));
}

// What a number item without a range of its own takes: any number up to the largest a number
// item takes, above 0 only for `positive`.
Takes UnrangedTakes(bool positive, NumberForm form = NumberForm::Fraction)
{
    return {form, positive ? 0.0 : -Takes::kNoEnd, Takes::kNoEnd, positive};
}

// A bound as the message writes it: a whole number in full, a fraction with up to six
// decimals, a hexadecimal one in capitals.
std::string BoundText(const Takes& t, double v)
{
    if (t.form == NumberForm::Hex)
        return Sprintf("%llX", static_cast<unsigned long long>(v));
    if (t.form == NumberForm::Whole || t.form == NumberForm::WholeOrHex || v == std::floor(v))
        return Sprintf("%.0f", v);
    std::string text = Sprintf("%.6f", v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool HexPrefixed(std::string_view text)
{
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<double> ReadHex(std::string_view text)
{
    if (HexPrefixed(text))
        text.remove_prefix(2);
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return static_cast<double>(v);
}

// A decimal number: digits with a point and an exponent or not, a sign or not; no "0x", "inf"
// or "nan".
std::optional<double> ReadDecimal(std::string_view text)
{
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty() || text.find_first_of("xXpP") != std::string_view::npos)
        return std::nullopt;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> ReadNumber(const Takes& t, std::string_view text)
{
    if (t.form == NumberForm::Text)
        return 0.0;
    text = Trimmed(text);
    const bool hex = t.form == NumberForm::Hex || (t.form == NumberForm::WholeOrHex && HexPrefixed(text));
    std::optional<double> v = hex ? ReadHex(text) : ReadDecimal(text);
    if (!v || ((t.form == NumberForm::Whole || t.form == NumberForm::WholeOrHex) && *v != std::floor(*v)))
        return std::nullopt;
    return (t.magnitude ? std::fabs(*v) : *v) + 0.0;  // no -0
}

std::optional<double> ReadTaken(const Takes& t, std::string_view text)
{
    const std::optional<double> v = ReadNumber(t, text);
    if (!v || t.form == NumberForm::Text)
        return v;
    if (*v < std::max(t.low, -Takes::kLargest) || *v > t.Highest() || (t.aboveLow && *v == t.low))
        return std::nullopt;
    return v;
}

std::string TakesRefusal(const std::string& item, const Takes& t)
{
    if (t.form == NumberForm::Text)
        return {};
    const char* kind = t.form == NumberForm::Hex          ? "a hexadecimal number"
                       : t.form == NumberForm::Whole      ? "a whole number"
                       : t.form == NumberForm::WholeOrHex ? "a whole number (or 0x and hexadecimal digits)"
                                                          : "a number";
    // Every range has both ends: one a number states none of is the largest every item takes.
    const std::string highText = BoundText(t, t.Highest()) + (t.unit ? t.unit : "");
    const std::string lowText = t.low > -Takes::kNoEnd ? BoundText(t, t.low) : "-" + BoundText(t, Takes::kLargest);
    std::string range;
    if (t.magnitude && t.aboveLow && t.low == 0 && t.high >= Takes::kNoEnd)
        range = " other than 0, of at most " + highText + " either way";
    else if (t.aboveLow)
        range = " above " + lowText + " up to " + highText;
    else
        range = " from " + lowText + " to " + highText;
    std::string text = item + " takes " + kind + range;
    if (t.why)
        text += std::string(": ") + t.why;
    return text + ".";
}

std::string Refusal(const std::string& item, const Takes& takes, std::string_view text)
{
    return ReadTaken(takes, text) ? std::string() : TakesRefusal(item, takes);
}

Property::Acceptance AcceptanceOf(const std::string& item, const Takes& takes)
{
    return [item, takes](const std::string& text) { return Refusal(item, takes, text); };
}

Takes TakesOfField(const PropDesc& rec)
{
    // A double the page shows without decimals takes a whole number: a fraction would be shown,
    // and written, otherwise than typed.
    if (rec.kind == kFieldDouble || rec.kind == kFieldDouble2 || rec.kind == kFieldDoubleGrey)
        return UnrangedTakes(true, std::string_view(rec.text[0] ? rec.text[0] : "") == "%.0lf" ? NumberForm::Whole
                                                                                                 : NumberForm::Fraction);
    if (rec.kind != kFieldInt && rec.kind != kFieldIntIrq && rec.kind != kFieldIntGrey)
        return AnyText();
    // A field takes its own range (the register's), or without one what its bits hold; what its
    // name or help says is for the user, never read for it.
    const double low = rec.min;
    const double high = rec.count == 0 ? static_cast<double>(FieldLargest(rec))
                                       : static_cast<double>(std::uint64_t{rec.min} + rec.count - 1);
    return {IsHexFormat(rec.text[1]) ? NumberForm::Hex : NumberForm::Whole, low, high};
}

std::string EditRefusal(const Property& property, const std::string& text)
{
    if (property.kind() != PropertyKind::Text || !property.enabled())
        return {};
    if (property.acceptance())
        return property.acceptance()(text);
    // A number item of a page built in code (one showing a number, or what stands for one it
    // could not compute) without a declaration: any number up to the largest a number item takes.
    if (!IsNumber(property.valueText()) && !ShowsNoNumber(property.valueText()))
        return {};
    return Refusal(property.name(), UnrangedTakes(false), text);
}

Property::Acceptance PositiveAcceptance(const std::string& name, bool whole)
{
    return AcceptanceOf(name, UnrangedTakes(true, whole ? NumberForm::Whole : NumberForm::Fraction));
}

Property::Acceptance MagnitudeAcceptance(const std::string& name)
{
    Takes t = NumberAbove(0);
    t.magnitude = true;
    return AcceptanceOf(name, t);
}

Property::Acceptance HexAcceptance(const std::string& name, std::uint32_t largest)
{
    return AcceptanceOf(name, HexUpTo(largest));
}

Property::Acceptance FieldAcceptance(const PropDesc& record)
{
    return AcceptanceOf(record.name ? record.name : "", TakesOfField(record));
}

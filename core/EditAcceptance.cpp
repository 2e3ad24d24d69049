// What a property grid item takes when the user types a value.
#include "EditAcceptance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>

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

double StatedBound(const std::string& text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return static_cast<double>(std::stoull(text.substr(2), nullptr, 16));
    double value = 0;
    ScanDouble(text, value);
    return value;
}

bool InStatedRange(const std::optional<StatedRange>& range, double value)
{
    return !range || (value >= range->low && value <= range->high);
}

std::string Help(const PropDesc& rec)
{
    return rec.help ? rec.help : "";
}

// The range the item states: its help's, or the one its name carries ("divisor(1~64)").
std::optional<StatedRange> ItemStatedRange(const std::string& name, const std::string& help)
{
    if (std::optional<StatedRange> range = StatedRangeOf(help))
        return range;
    return StatedRangeOf(name);
}

std::optional<StatedRange> RecordStatedRange(const PropDesc& rec)
{
    return ItemStatedRange(rec.name ? rec.name : "", Help(rec));
}

// The largest value a field without a range of its own holds: what its bits and the width of
// its scan format hold.
std::uint32_t FieldLargest(const PropDesc& rec)
{
    const std::uint32_t bits = rec.width >= 1 && rec.width <= 31 ? (1u << rec.width) - 1 : 0xFFFFFFFFu;
    return std::min(bits, ScanLargest(rec.text[1]));
}

// A field with a range of its own takes that range: it is the register's, and a help may state
// less ("(0 ~3)" over a field that holds 0 to 6) or more ("0x001 to 0xFFF" over 0 to 4094).
// A field without one takes the range the item states, within what its bits hold.
std::string IntegerRefusal(const PropDesc& rec, const std::string& text)
{
    const bool hex = IsHexFormat(rec.text[1]);
    const std::string kind = hex ? "a hexadecimal number" : "a whole number";
    const std::optional<IntFieldEdit> read = ReadIntField(rec, text);
    std::optional<StatedRange> stated = rec.count == 0 ? RecordStatedRange(rec) : std::nullopt;
    double low = rec.min;
    double high = rec.count == 0 ? static_cast<double>(FieldLargest(rec))
                                 : static_cast<double>(std::uint64_t{rec.min} + rec.count - 1);
    if (stated && std::max(low, std::ceil(stated->low)) <= std::min(high, std::floor(stated->high))) {
        low = std::max(low, std::ceil(stated->low));
        high = std::min(high, std::floor(stated->high));
    } else {
        stated.reset();
    }
    if (read && read->inRange && InStatedRange(stated, read->value))
        return {};
    if (rec.count == 0 && !stated && FieldLargest(rec) == 0xFFFFFFFFu)
        return Sprintf("%s takes %s.", rec.name ? rec.name : "", kind);
    const char* bound = hex ? "%X" : "%u";
    return Sprintf("%s takes %s from %s to %s.", rec.name ? rec.name : "", kind,
                   Sprintf(bound, static_cast<std::uint32_t>(low)), Sprintf(bound, static_cast<std::uint32_t>(high)));
}

// A double above 0 (the page shows "Error" for 0 and less), inside the range its help states.
std::string DoubleRefusal(const PropDesc& rec, const std::string& text)
{
    const std::optional<StatedRange> stated = RecordStatedRange(rec);
    double value = 0;
    if (ScanDouble(text, value) && std::isfinite(value) && value > 0 && InStatedRange(stated, value))
        return {};
    const char* name = rec.name ? rec.name : "";
    if (!stated)
        return Sprintf("%s takes a number above 0.", name);
    if (stated->low <= 0)
        return Sprintf("%s takes a number above 0 up to %s.", name, stated->highText);
    return Sprintf("%s takes a number from %s to %s.", name, stated->lowText, stated->highText);
}

// A number, inside the range the item states.
std::string NumberRefusal(const std::string& name, const std::string& help, const std::string& text)
{
    const std::optional<StatedRange> stated = ItemStatedRange(name, help);
    double value = 0;
    if (!ScanDouble(text, value))
        return Sprintf("%s takes a number.", name);
    if (!InStatedRange(stated, value))
        return Sprintf("%s takes a number from %s to %s.", name, stated->lowText, stated->highText);
    return {};
}

} // namespace

std::optional<IntFieldEdit> ReadIntField(const PropDesc& rec, const std::string& text)
{
    std::uint32_t v = 0;
    if (!rec.text[1] || !ScanInteger(text, rec.text[1], v))
        return std::nullopt;
    const bool inRange = rec.count == 0 ? v <= FieldLargest(rec)
                                        : v >= rec.min && std::uint64_t{v} - rec.min < std::uint64_t{rec.count};
    return IntFieldEdit{v, inRange};
}

std::string EditRefusal(const Property& property, const std::string& text)
{
    if (property.kind() != PropertyKind::Text || !property.enabled())
        return {};
    if (property.acceptance())
        return property.acceptance()(text);
    // A number item of a page built in code (one showing a number, or what stands for one it
    // could not compute): a text that is no number would leave the value, and one outside the
    // range the item states would be held to it or taken as it is.
    if (!IsNumber(property.valueText()) && !ShowsNoNumber(property.valueText()))
        return {};
    return NumberRefusal(property.name(), property.description(), text);
}

std::optional<StatedRange> StatedRangeOf(const std::string& help)
{
    // Led by "(", ": " or "range is"; a bound is a decimal or a "0x" number; the upper one may
    // carry a unit. "TIMER0~3" names timers, not a range.
    static const std::regex kRange(
        R"((?:\(|:\s|range is\s)\s*(0[xX][0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?)\s*(?:~|to)\s*)"
        R"((0[xX][0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?)([A-Za-z]*)(?=\)|\.|\s|$))");
    std::smatch match;
    if (!std::regex_search(help, match, kRange))
        return std::nullopt;
    StatedRange range{StatedBound(match[1]), StatedBound(match[2]), match[1], match[2].str() + match[3].str()};
    if (!(range.low <= range.high))
        return std::nullopt;
    return range;
}

Property::Acceptance NumberAcceptance(const std::string& name, const std::string& help)
{
    return [name, help](const std::string& text) { return NumberRefusal(name, help, text); };
}

Property::Acceptance PositiveAcceptance(const std::string& name, const std::string& help, bool whole)
{
    return [name, help, whole](const std::string& text) {
        const std::optional<StatedRange> stated = ItemStatedRange(name, help);
        double value = 0;
        bool read = false;
        if (whole) {
            int n = 0;
            std::size_t used = 0;
            read = ScanDecimalInt(text, n, &used) && text.find_first_not_of(" \t", used) == std::string::npos;
            value = n;
        } else {
            read = ScanDouble(text, value);
        }
        if (read && std::isfinite(value) && value > 0 && InStatedRange(stated, value))
            return std::string();
        const char* kind = whole ? "a whole number" : "a number";
        if (!stated)
            return Sprintf("%s takes %s above 0.", name, kind);
        if (stated->low <= 0)
            return Sprintf("%s takes %s above 0 up to %s.", name, kind, stated->highText);
        return Sprintf("%s takes %s from %s to %s.", name, kind, stated->lowText, stated->highText);
    };
}

Property::Acceptance MagnitudeAcceptance(const std::string& name)
{
    return [name](const std::string& text) {
        double value = 0;
        if (ScanDouble(text, value) && std::isfinite(value) && value != 0)
            return std::string();
        return Sprintf("%s takes a number other than 0.", name);
    };
}

Property::Acceptance AnyNumberAcceptance(const std::string& name)
{
    return [name](const std::string& text) { return IsNumber(text) ? std::string() : Sprintf("%s takes a number.", name); };
}

Property::Acceptance HexAcceptance(const std::string& name, std::uint32_t largest)
{
    return [name, largest](const std::string& text) {
        std::uint32_t v = 0;
        if (ScanInteger(text, "%x", v) && v <= largest)
            return std::string();
        if (largest == 0xFFFFFFFFu)
            return Sprintf("%s takes a hexadecimal number.", name);
        return Sprintf("%s takes a hexadecimal number from 0 to %X.", name, largest);
    };
}

Property::Acceptance FieldAcceptance(const PropDesc& record)
{
    const PropDesc rec = record;
    if (rec.kind == kFieldInt || rec.kind == kFieldIntIrq)
        return [rec](const std::string& text) { return IntegerRefusal(rec, text); };
    if (rec.kind == kFieldDouble || rec.kind == kFieldDouble2)
        return [rec](const std::string& text) { return DoubleRefusal(rec, text); };
    return {};
}

// What a property grid item takes when the user types a value.
#include "EditAcceptance.h"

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

bool IsHexFormat(const char* format)
{
    const std::string f = format ? format : "";
    return f.find('x') != std::string::npos || f.find('X') != std::string::npos;
}

std::string IntegerRefusal(const PropDesc& rec, const std::string& text)
{
    const bool hex = IsHexFormat(rec.text[1]);
    const std::string kind = hex ? "a hexadecimal number" : "a whole number";
    const std::optional<IntFieldEdit> read = ReadIntField(rec, text);
    if (read && read->inRange)
        return {};
    if (rec.count == 0)
        return Sprintf("%s takes %s.", rec.name ? rec.name : "", kind);
    const std::uint64_t last = std::uint64_t{rec.min} + rec.count - 1;
    const char* bound = hex ? "%X" : "%u";
    return Sprintf("%s takes %s from %s to %s.", rec.name ? rec.name : "", kind, Sprintf(bound, rec.min),
                   Sprintf(bound, static_cast<std::uint32_t>(last)));
}

std::string DoubleRefusal(const PropDesc& rec, const std::string& text)
{
    double value = 0;
    if (ScanDouble(text, value) && std::isfinite(value) && value > 0)
        return {};
    return Sprintf("%s takes a number above 0.", rec.name ? rec.name : "");
}

} // namespace

std::optional<IntFieldEdit> ReadIntField(const PropDesc& rec, const std::string& text)
{
    std::uint32_t v = 0;
    if (!rec.text[1] || !ScanInteger(text, rec.text[1], v))
        return std::nullopt;
    return IntFieldEdit{v, rec.count == 0 || (v >= rec.min && std::uint64_t{v} - rec.min < std::uint64_t{rec.count})};
}

std::string EditRefusal(const Property& property, const std::string& text)
{
    if (property.kind() != PropertyKind::Text || !property.enabled())
        return {};
    if (property.acceptance())
        return property.acceptance()(text);
    // A number item of a page built in code: a text that is no number would leave the value.
    if (IsNumber(property.valueText()) && !IsNumber(text))
        return Sprintf("%s takes a number.", property.name());
    return {};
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

// Fuzz target of the code-template formatter: a format it accepts must print what the C
// library prints, within the bounds of its caps; one it refuses must say why.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "TemplateFormat.h"

namespace {

TemplateArg ParseArgument(const std::string& line)
{
    const std::string value = line.size() > 2 ? line.substr(2) : std::string();
    switch (line.empty() ? 'n' : line[0]) {
    case 'i': return TemplateArg::Int(static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoll(value.c_str(), nullptr, 0))));
    case 'd': return TemplateArg::Double(std::strtod(value.c_str(), nullptr));
    case 's': return TemplateArg::String(value.c_str());
    default: return TemplateArg::None();
    }
}

// The format as C must see it to print the row's value as the formatter does: "l" and "ll"
// dropped, since the value is the row's 32-bit integer (or a double, where "l" means nothing).
std::string CFormat(const std::string& format)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        out += format[i];
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += format[++i];
            continue;
        }
        while (i + 1 < format.size() && std::string_view("-+ #0123456789.h").find(format[i + 1]) != std::string_view::npos)
            out += format[++i];
        while (i + 1 < format.size() && format[i + 1] == 'l')
            ++i;
    }
    return out;
}

// What C prints, in a buffer of the size C says the output takes.
template <class... Value>
std::string CPrint(const std::string& format, Value... value)
{
    const int n = std::snprintf(nullptr, 0, format.c_str(), value...);
    if (n < 0)
        return "<error>";
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value...);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string CPrintf(const std::string& format, const TemplateArg& arg)
{
    const std::string c = CFormat(format);
    switch (arg.kind) {
    case TemplateArg::Kind::Int: return CPrint(c, arg.i);
    case TemplateArg::Kind::Double: return CPrint(c, arg.d);
    case TemplateArg::Kind::String: return CPrint(c, arg.s.c_str());
    default: return CPrint(c, 0);
    }
}

} // namespace

std::string FuzzTemplateFormat(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const TemplateArg arg = ParseArgument(text.substr(0, newline));
    const std::string format = newline == std::string::npos ? std::string() : text.substr(newline + 1);

    std::string out, error;
    if (!FormatTemplate(format, arg, out, &error))
        return error.empty() ? "refused \"" + format + "\" without a reason" : std::string();
    // One conversion of at most 255 columns or digits, plus the digits a double may need.
    const std::size_t bound = format.size() + arg.s.size() + 2 * static_cast<std::size_t>(kMaxTemplateField) + 330;
    if (out.size() > bound)
        return "\"" + format + "\" gave " + std::to_string(out.size()) + " characters";
    // C stops at a NUL of the format or of the string; the comparison is only fair without one.
    if (format.find('\0') != std::string::npos || arg.s.find('\0') != std::string::npos)
        return {};
    const std::string expected = CPrintf(format, arg);
    if (out != expected)
        return "\"" + format + "\" gave \"" + out + "\", C gives \"" + expected + "\"";
    return {};
}

// Type-checked template formatting: every conversion of a table text is parsed and checked
// against the one argument its row supplies; texts are placed by our own code and numbers by
// the C library from the conversion rebuilt out of the checked parts, never from table text.
#include "TemplateFormat.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

using Kind = TemplateArg::Kind;

// One parsed conversion, e.g. "%-08.3lx".
struct Conversion {
    std::string flags;
    std::string width;
    std::string precision;   // without the dot; empty with `hasPrecision` means ".0"
    bool hasPrecision = false;
    std::string length;      // "", "h", "hh", "l", "ll"
    char type = 0;
};

Kind KindOf(char type)
{
    switch (type) {
    case 's':
        return Kind::String;
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        return Kind::Int;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        return Kind::Double;
    default:
        return Kind::None;
    }
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::String: return "a string";
    case Kind::Int: return "an integer";
    case Kind::Double: return "a double";
    default: return "no";
    }
}

bool IsSigned(char type) { return type == 'd' || type == 'i'; }
bool IsInteger(char type) { return KindOf(type) == Kind::Int && type != 'c'; }

// Reads the digits at `pos` into `digits`; false when their value passes kMaxTemplateField.
bool ParseField(const std::string& f, std::size_t& pos, std::string& digits)
{
    int value = 0;
    while (pos < f.size() && f[pos] >= '0' && f[pos] <= '9') {
        value = value * 10 + (f[pos] - '0');
        if (value > kMaxTemplateField)
            return false;
        digits += f[pos++];
    }
    return true;
}

// Parses the conversion that starts after a '%' at `pos`; `pos` ends after its type letter.
bool ParseConversion(const std::string& f, std::size_t& pos, Conversion& c, std::string& error)
{
    while (pos < f.size() && std::string_view("-+ #0").find(f[pos]) != std::string_view::npos)
        c.flags += f[pos++];
    if (!ParseField(f, pos, c.width)) {
        error = "field width over " + std::to_string(kMaxTemplateField);
        return false;
    }
    if (pos < f.size() && f[pos] == '.') {
        c.hasPrecision = true;
        ++pos;
        if (!ParseField(f, pos, c.precision)) {
            error = "precision over " + std::to_string(kMaxTemplateField);
            return false;
        }
    }
    if (pos < f.size() && f[pos] == '*') {
        error = "'*' needs an argument the row does not supply";
        return false;
    }
    while (pos < f.size() && (f[pos] == 'h' || f[pos] == 'l') && c.length.size() < 2)
        c.length += f[pos++];
    if (pos >= f.size()) {
        error = "incomplete conversion at the end";
        return false;
    }
    c.type = f[pos++];
    if (KindOf(c.type) == Kind::None) {
        error = std::string("unsupported conversion '%") + c.length + c.type + "'";
        return false;
    }
    const bool integerLength = c.length == "h" || c.length == "hh" || c.length == "l" || c.length == "ll";
    const bool lengthOk = c.length.empty() || (integerLength && IsInteger(c.type)) ||
                          (c.length == "l" && KindOf(c.type) == Kind::Double);
    if (!lengthOk) {
        error = std::string("unsupported length '") + c.length + "' with %" + c.type;
        return false;
    }
    return true;
}

// One number conversion rebuilt from its checked parts: flags of "-+ #0", a width and a
// precision of at most three digits, "h" or "hh", and a type that takes the row's argument.
// "l" and "ll" are dropped: the argument is the row's 32-bit value and prints as such.
std::string Rebuilt(const Conversion& c)
{
    std::string out = "%" + c.flags + c.width;
    if (c.hasPrecision)
        out += "." + c.precision;
    if (!c.length.empty() && c.length[0] == 'h')
        out += c.length;
    return out + c.type;
}

// C's own text for a number: the rebuilt conversion holds nothing of the table's text but what
// was checked, and the argument has the type the conversion reads.
template <class T>
std::string PrintNumber(const Conversion& c, T value)
{
    const std::string conversion = Rebuilt(c);
    char buffer[1024];  // widest: sign, 309 digits, point, 255 decimals
    const int n = std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
    return n < 0 ? std::string() : std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// Text and characters are cut and padded by bytes, as C does, also where a text is not ASCII.
std::string FormatText(const Conversion& c, std::string text, bool cut)
{
    if (cut && c.hasPrecision)
        text.resize(std::min<std::size_t>(text.size(), c.precision.empty() ? 0 : std::stoul(c.precision)));
    const std::size_t width = c.width.empty() ? 0 : std::stoul(c.width);
    if (text.size() >= width)
        return text;
    const std::string pad(width - text.size(), ' ');
    return c.flags.find('-') != std::string::npos ? text + pad : pad + text;
}

std::string FormatOne(const Conversion& c, const TemplateArg& arg)
{
    if (c.type == 's')
        return FormatText(c, arg.s, true);
    if (c.type == 'c')
        return FormatText(c, std::string(1, static_cast<char>(static_cast<unsigned char>(arg.i))), false);
    if (arg.kind == Kind::Double)
        return PrintNumber(c, arg.d);
    if (IsSigned(c.type))
        return PrintNumber(c, static_cast<int>(arg.i));
    return PrintNumber(c, static_cast<unsigned>(arg.i));
}

} // namespace

bool FormatTemplate(const std::string& format, const TemplateArg& arg, std::string& out, std::string* error)
{
    std::string result, reason;
    bool argUsed = false;
    std::size_t pos = 0;
    try {
        while (pos < format.size()) {
            const std::size_t percent = format.find('%', pos);
            result.append(format, pos, percent == std::string::npos ? std::string::npos : percent - pos);
            if (percent == std::string::npos)
                break;
            pos = percent + 1;
            if (pos < format.size() && format[pos] == '%') {
                result += '%';
                ++pos;
                continue;
            }
            Conversion c;
            if (!ParseConversion(format, pos, c, reason))
                break;
            if (argUsed || arg.kind == Kind::None) {
                reason = std::string("%") + c.type + " has no argument";
                break;
            }
            if (KindOf(c.type) != arg.kind) {
                reason = std::string("%") + c.type + " needs " + KindName(KindOf(c.type)) + " argument, the row gives " +
                         KindName(arg.kind);
                break;
            }
            argUsed = true;
            result += FormatOne(c, arg);
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        if (error)
            *error = reason;
        return false;
    }
    out = std::move(result);
    return true;
}

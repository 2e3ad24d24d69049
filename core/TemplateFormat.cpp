// Type-checked template formatting: every conversion of a table text is parsed and checked
// against the one argument its row supplies, then {fmt}'s printf does the formatting.
#include "TemplateFormat.h"

#include <exception>
#include <fmt/printf.h>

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

// The conversion as {fmt} should see it. "l" and "ll" are dropped: the argument is the
// 32-bit value of the row and prints as such. Flags C ignores for a conversion are dropped
// too, since {fmt} would apply them.
std::string Rewrite(const Conversion& c)
{
    std::string flags;
    for (char flag : c.flags) {
        if ((flag == '+' || flag == ' ') && !IsSigned(c.type) && KindOf(c.type) != Kind::Double)
            continue;
        if (flag == '#' && (IsSigned(c.type) || c.type == 'u' || c.type == 'c' || c.type == 's'))
            continue;
        if (flag == '0' && (c.type == 'c' || c.type == 's'))
            continue;
        flags += flag;
    }
    std::string out = "%" + flags + c.width;
    if (c.hasPrecision)
        out += "." + c.precision;
    if (!c.length.empty() && c.length[0] == 'h')
        out += c.length;
    return out + c.type;
}

// C writes no digits for the value 0 at precision 0; only a sign or the octal "0" stays.
bool IsEmptyZero(const Conversion& c, const TemplateArg& arg)
{
    if (!IsInteger(c.type) || !c.hasPrecision || arg.i != 0)
        return false;
    for (char d : c.precision)
        if (d != '0')
            return false;
    return true;
}

std::string FormatEmptyZero(const Conversion& c)
{
    std::string core;
    if (IsSigned(c.type) && c.flags.find('+') != std::string::npos)
        core = "+";
    else if (IsSigned(c.type) && c.flags.find(' ') != std::string::npos)
        core = " ";
    else if (c.type == 'o' && c.flags.find('#') != std::string::npos)
        core = "0";
    const bool left = c.flags.find('-') != std::string::npos;
    return fmt::sprintf(std::string("%") + (left ? "-" : "") + c.width + "s", core);
}

std::string FormatOne(const Conversion& c, const TemplateArg& arg)
{
    if (IsEmptyZero(c, arg))
        return FormatEmptyZero(c);
    const std::string conversion = Rewrite(c);
    switch (arg.kind) {
    case Kind::String: return fmt::sprintf(conversion, arg.s);
    case Kind::Int: return fmt::sprintf(conversion, arg.i);
    case Kind::Double: return fmt::sprintf(conversion, arg.d);
    default: return {};
    }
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

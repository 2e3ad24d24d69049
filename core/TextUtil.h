// Text helpers used across the model: ASCII case folding, tokens, bounded copies,
// line reading that accepts Windows line ends, and number formatting and scanning in
// the "C" locale whatever the desktop's locale is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/printf.h>

// ASCII case folding; inline, since table look-ups by name call it for every row.
inline bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]) | ((a[i] >= 'A' && a[i] <= 'Z') ? 0x20 : 0);
        const unsigned char y = static_cast<unsigned char>(b[i]) | ((b[i] >= 'A' && b[i] <= 'Z') ? 0x20 : 0);
        if (x != y)
            return false;
    }
    return true;
}
// The text with A to Z folded to a to z.
std::string LowerAscii(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// Position of `needle` in `text` without regard to case, npos when absent.
std::size_t FindNoCase(std::string_view text, std::string_view needle);

// The value of a hexadecimal digit in either case, -1 for any other character.
int HexDigitValue(char c);

// Tokens separated by any run of the characters in `separators`.
std::vector<std::string> Tokenize(std::string_view text, std::string_view separators);

// At most `maxBytes` bytes of `text`, never ending inside a UTF-8 sequence.
std::string Truncate(std::string_view text, std::size_t maxBytes);

// The text with every CR and LF removed (text going into one line of a project file).
std::string StripLineBreaks(std::string_view text);

// Replaces every occurrence of `from` in `text`, left to right; replaced text is not searched
// again. An empty `from` replaces nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// Reads one whole line; the trailing "\n" and one "\r" before it are removed.
// `hadNewline` tells whether the line ended with "\n" (false for a last line without one).
// Returns false at the end of the file when nothing was read.
bool ReadLine(std::FILE* file, std::string& line, bool* hadNewline = nullptr);

// printf-style formatting through {fmt} (locale-independent, type-safe); a format error
// gives the empty string.
template <class... Args>
std::string Sprintf(const char* format, const Args&... args)
{
    try {
        return fmt::sprintf(format, args...);
    } catch (const std::exception&) {
        return {};
    }
}

// Reads an integer the way sscanf would with `scanFormat` ("%d", "%u", "%x", "%X", "%i",
// "%ld", "%4x", ...): leading blanks skipped, digits in the format's base, at most the format's
// width of characters after the blanks, trailing text ignored.
// False when no digit could be read; the value is then untouched.
bool ScanInteger(std::string_view text, const char* scanFormat, std::uint32_t& value);
// Reads a decimal int as "%d" does into an int: blanks skipped, an optional sign, digits, the
// rest ignored; a value beyond the int range is held at its ends. False when no digit could be
// read; the value is then untouched. `used`, when given, gets the number of characters read.
bool ScanDecimalInt(std::string_view text, int& value, std::size_t* used = nullptr);
// Reads a decimal floating-point number in the "C" locale ("%lf", "%f", "%g").
// False when no number could be read, or it is not finite; the value is then untouched.
bool ScanDouble(std::string_view text, double& value);

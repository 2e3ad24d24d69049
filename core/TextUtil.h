// Text helpers used across the model: ASCII case folding, tokens, bounded copies,
// line reading that accepts Windows line ends, and number formatting and scanning in
// the "C" locale whatever the desktop's locale is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// One argument of Sprintf, kept as the C type printf formatting sees (a long as the integer
// of its size, a char array as a C string, an enum as its underlying integer).
class PrintfArg {
public:
    enum class Type : unsigned char {
        None, Int, UInt, LongLong, ULongLong, Bool, Char, Float, Double, LongDouble, CString, String, Pointer
    };

    PrintfArg() = default;
    template <class T> PrintfArg(const T& value) { Set(value); }

    Type type = Type::None;
    union {
        long long i;
        unsigned long long u;
        bool b;
        char c;
        float f;
        double d;
        long double ld;
        const char* s;
        const void* p;
    };
    std::size_t size = 0;  // of a String

private:
    template <class T> void Set(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            Set(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            type = Type::Bool, b = value;
        } else if constexpr (std::is_same_v<T, char>) {
            type = Type::Char, c = value;
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            type = sizeof(T) <= sizeof(int) ? Type::Int : Type::LongLong, i = value;
        } else if constexpr (std::is_integral_v<T>) {
            type = sizeof(T) <= sizeof(unsigned) ? Type::UInt : Type::ULongLong, u = value;
        } else if constexpr (std::is_same_v<T, float>) {
            type = Type::Float, f = value;
        } else if constexpr (std::is_same_v<T, double>) {
            type = Type::Double, d = value;
        } else if constexpr (std::is_same_v<T, long double>) {
            type = Type::LongDouble, ld = value;
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            type = Type::CString, s = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            const std::string_view view(value);
            type = Type::String, s = view.data(), size = view.size();
        } else {
            static_assert(std::is_same_v<T, const void*> || std::is_same_v<T, void*>, "no printf type");
            type = Type::Pointer, p = value;
        }
    }
};

// printf-style formatting through {fmt} (locale-independent, type-checked); a format error
// gives the empty string. The formatting is compiled once, in TextUtil.cpp.
std::string SprintfArgs(const char* format, const PrintfArg* args, std::size_t count);
template <class... Args>
std::string Sprintf(const char* format, const Args&... args)
{
    const PrintfArg list[] = {PrintfArg(args)..., PrintfArg()};
    return SprintfArgs(format, list, sizeof...(Args));
}

// Reads an integer the way sscanf would with `scanFormat` ("%d", "%u", "%x", "%X", "%i",
// "%ld", "%4x", ...): leading blanks skipped, digits in the format's base, at most the format's
// width of characters after the blanks. The whole text must be the number: only blanks may
// follow it ("12abc", "1.5" and "0x" read as nothing).
// False when no number could be read; the value is then untouched.
bool ScanInteger(std::string_view text, const char* scanFormat, std::uint32_t& value);
// The largest number `scanFormat` can read in its width of characters ("%3x": 0xFFF), the 32-bit
// range for a format without a width; 0 for a format that reads no integer.
std::uint32_t ScanLargest(const char* scanFormat);
// Reads a decimal int as "%d" does into an int: blanks skipped, an optional sign, digits, the
// rest ignored; a value beyond the int range is held at its ends. False when no digit could be
// read; the value is then untouched. `used`, when given, gets the number of characters read.
bool ScanDecimalInt(std::string_view text, int& value, std::size_t* used = nullptr);
// Reads a decimal floating-point number in the "C" locale ("%lf", "%f", "%g"); only blanks may
// follow it. False when no number could be read, it is not finite or other text follows; the
// value is then untouched.
bool ScanDouble(std::string_view text, double& value);

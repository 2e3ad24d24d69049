// Text helpers: ASCII case folding, tokens, UTF-8-safe cuts, whole-line reading and
// number scanning that never consults the process locale.
#include "TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <stdio.h>

#include <fmt/args.h>
#include <fmt/printf.h>

namespace {

// The blanks of the "C" locale, spelled out so that no locale is consulted.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// UTF-8 continuation bytes have the form 10xxxxxx: in C3 A9 only the second byte is one.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A digit's value for base tests: any other character is beyond every base.
int DigitValue(char c)
{
    const int v = HexDigitValue(c);
    return v < 0 ? 99 : v;
}

// The conversion of a scanf format: literal text before the '%' and the base it reads in.
struct IntConversion {
    // A view into the format string, which must outlive this record.
    std::string_view literal;
    int base = 10;  // 0: detect from the prefix, as "%i" does
    std::size_t width = 0;  // at most this many characters after the blanks ("%4x"); 0: no limit
    bool valid = false;
};

// Only the first conversion counts and text after its letter is ignored: "0x%04X" gives literal
// "0x", width 4, base 16. A null format, a missing '%' or any other conversion leaves `valid`
// false.
IntConversion ParseIntFormat(const char* format)
{
    IntConversion conv;
    if (!format)
        return conv;
    std::string_view f(format);
    const std::size_t percent = f.find('%');
    if (percent == std::string_view::npos)
        return conv;
    conv.literal = f.substr(0, percent);
    std::size_t i = percent + 1;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i)
        conv.width = conv.width * 10 + static_cast<std::size_t>(f[i] - '0');
    // Length modifiers are skipped because the result is a 32-bit value whatever the format says.
    while (i < f.size() && (f[i] == 'h' || f[i] == 'l' || f[i] == 'L' || f[i] == 'j' || f[i] == 'z' || f[i] == 't'))
        ++i;
    if (i >= f.size())
        return conv;
    switch (f[i]) {
    case 'd': case 'u': conv.base = 10; break;
    case 'x': case 'X': conv.base = 16; break;
    case 'o': conv.base = 8; break;
    case 'i': conv.base = 0; break;
    default: return conv;
    }
    conv.valid = true;
    return conv;
}

// Matches the literal part of a scanf format: a blank matches any run of blanks, any other
// character itself. Returns the position after the match, npos when the text differs.
std::size_t MatchLiteral(std::string_view text, std::string_view literal)
{
    std::size_t pos = 0;
    for (char c : literal) {
        if (IsBlank(c)) {
            // A blank in the literal also matches when the text has no blank there.
            while (pos < text.size() && IsBlank(text[pos]))
                ++pos;
        } else if (pos < text.size() && text[pos] == c) {
            ++pos;
        } else {
            return std::string_view::npos;
        }
    }
    return pos;
}

// Needs a hex digit after the "x". Without one, as in "0x", the 0 is read as a digit and the "x"
// left over makes ScanInteger fail.
bool HexPrefixAt(std::string_view text, std::size_t pos)
{
    return pos + 2 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')
           && DigitValue(text[pos + 2]) < 16;
}

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Bytes outside A to Z are kept, so UTF-8 sequences pass through unchanged.
std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// Compares at each position from the left; an empty needle is found at 0.
std::size_t FindNoCase(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i)
        if (EqualsNoCase(text.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

// Skipping separators before each token means no empty tokens arise: ",a,,b" split at "," gives
// "a" and "b". With no separators the whole non-empty text is one token.
std::vector<std::string> Tokenize(std::string_view text, std::string_view separators)
{
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(separators, pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(separators, pos);
        if (end == std::string_view::npos)
            end = text.size();
        tokens.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

std::string Truncate(std::string_view text, std::size_t maxBytes)
{
    // Past this test the text is longer than maxBytes, which keeps text[cut] below in range.
    if (text.size() <= maxBytes)
        return std::string(text);
    // Back up over at most three continuation bytes so the cut falls before a lead byte;
    // text that is not UTF-8 at that point is cut where asked.
    std::size_t cut = maxBytes;
    for (int back = 0; back < 3 && cut > 0 && IsContinuationByte(text[cut]); ++back)
        --cut;
    // Still on a continuation byte after three steps back means this is no valid UTF-8 sequence.
    // In the valid case, 61 C3 A9 cut at 2 steps back to 1 and keeps only the 61.
    if (IsContinuationByte(text[cut]))
        cut = maxBytes;
    return std::string(text.substr(0, cut));
}

std::string StripLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
    // finding its own output.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ReadLine(std::FILE* file, std::string& line, bool* hadNewline)
{
    line.clear();
    if (hadNewline)
        *hadNewline = false;
    if (!file)
        return false;
    // getline reads through the stream's buffer (a character at a time made every rescan of a
    // project file slow) and keeps NUL bytes inside the line; its buffer serves every call of
    // the thread, so that a rescan allocates nothing per line.
    struct Buffer {
        // A null pointer with capacity 0 lets getline allocate the buffer itself; it grows as
        // needed and is freed when the thread ends.
        char* data = nullptr;
        std::size_t capacity = 0;
        ~Buffer() { std::free(data); }
    };
    thread_local Buffer buffer;
    // getline gives -1 at the end of the file and on a read error, so both end the caller's loop
    // alike.
    const ssize_t n = ::getline(&buffer.data, &buffer.capacity, file);
    if (n <= 0)
        return false;
    // The line is copied out because the next call on this thread overwrites the buffer.
    line.assign(buffer.data, static_cast<std::size_t>(n));
    if (line.back() == '\n') {
        line.pop_back();
        if (hadNewline)
            *hadNewline = true;
    }
    // Only one CR goes, and it goes also from a last line without a newline. The line may be empty
    // by now, hence the test before back().
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

namespace {

// Whether nothing but blanks follows `pos`.
bool OnlyBlanksFrom(std::string_view text, std::size_t pos)
{
    for (; pos < text.size(); ++pos)
        if (!IsBlank(text[pos]))
            return false;
    return true;
}

}  // namespace

// Works through the text in scanf's order: literal, blanks, sign, base prefix, digits. Each step
// moves `pos`, and `value` is written only once everything has matched.
bool ScanInteger(std::string_view text, const char* scanFormat, std::uint32_t& value)
{
    const IntConversion conv = ParseIntFormat(scanFormat);
    if (!conv.valid)
        return false;
    // The width cut below shortens `text`, but the check for trailing characters needs all of it:
    // "12345" with "%4x" reads 1234 and is then refused because of the 5.
    const std::string_view whole = text;
    std::size_t pos = MatchLiteral(text, conv.literal);
    if (pos == std::string_view::npos)
        return false;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // The sign and a "0x" prefix count towards the width, since the cut is made before they are
    // read.
    if (conv.width > 0)
        text = text.substr(0, std::min(text.size(), pos + conv.width));
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = conv.base;
    if ((base == 16 || base == 0) && HexPrefixAt(text, pos)) {
        base = 16;
        pos += 2;
    } else if (base == 0) {
        // The leading 0 is not skipped, so a lone "0" still has a digit. With "%i", "010" gives 8,
        // and "09" fails because 9 is no octal digit.
        base = (pos < text.size() && text[pos] == '0') ? 8 : 10;
    }
    // Saturate instead of overflowing; the low 32 bits are what the field keeps.
    constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max() / 16;
    std::uint64_t acc = 0;
    bool anyDigit = false;
    for (; pos < text.size() && DigitValue(text[pos]) < base; ++pos) {
        anyDigit = true;
        acc = acc > kLimit ? std::numeric_limits<std::uint64_t>::max()
                           : acc * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(text[pos]));
    }
    // Refuses a lone sign or an empty field, and any text behind the number.
    if (!anyDigit || !OnlyBlanksFrom(whole, pos))
        return false;
    // Negation in two's complement, so "-1" gives 0xFFFFFFFF; a positive 0x100000001 keeps its low
    // 32 bits and gives 1.
    const std::uint64_t result = negative ? (~acc + 1) : acc;
    value = static_cast<std::uint32_t>(result);
    return true;
}

std::uint32_t ScanLargest(const char* scanFormat)
{
    const IntConversion conv = ParseIntFormat(scanFormat);
    if (!conv.valid)
        return 0;
    if (conv.width == 0)
        return std::numeric_limits<std::uint32_t>::max();
    // "%i" has base 0 here and is counted as decimal.
    const std::uint64_t base = conv.base == 16 ? 16 : conv.base == 8 ? 8 : 10;
    std::uint64_t largest = 1;
    // Computes base to the power of width: "%3x" gives 4096, less one is 0xFFF. Stopping once the
    // 32-bit range is passed keeps the product far below the 64-bit limit for any width.
    for (std::size_t i = 0; i < conv.width && largest <= std::numeric_limits<std::uint32_t>::max(); ++i)
        largest *= base;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(largest - 1, std::numeric_limits<std::uint32_t>::max()));
}

bool ScanDecimalInt(std::string_view text, int& value, std::size_t* used)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // One past the largest int is enough: negated it is exactly the smallest int. Holding the sum
    // there keeps v * 10 from overflowing however many digits follow.
    constexpr long long kBeyond = 1LL + std::numeric_limits<int>::max();
    const std::size_t firstDigit = pos;
    long long v = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        v = std::min(v * 10 + (text[pos] - '0'), kBeyond);
    if (pos == firstDigit)
        return false;
    value = static_cast<int>(std::clamp<long long>(negative ? -v : v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
    // The count includes leading blanks and the sign: "  -12ab" gives -12 and 5, so a caller can
    // go on reading from there.
    if (used)
        *used = pos;
    return true;
}

bool ScanDouble(std::string_view text, double& value)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // from_chars takes no leading '+', which scanf accepts.
    if (pos + 1 < text.size() && text[pos] == '+' && text[pos + 1] != '-' && text[pos + 1] != '+')
        ++pos;
    double parsed = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // Reads fixed and exponent notation but no hexadecimal: for "0x10" it stops after the 0, and
    // the rest makes the call fail.
    const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
    // from_chars accepts "inf" and "nan", so finiteness is tested separately; a number out of
    // range comes back as an error code.
    if (ec != std::errc() || ptr == first || !std::isfinite(parsed) ||
        !OnlyBlanksFrom(text, static_cast<std::size_t>(ptr - text.data())))
        return false;
    value = parsed;
    return true;
}

// `count` leaves out the empty PrintfArg that Sprintf appends, which is there so that its array is
// never of size zero.
std::string SprintfArgs(const char* format, const PrintfArg* args, std::size_t count)
{
    using Type = PrintfArg::Type;
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    store.reserve(count, 0);
    for (const PrintfArg* a = args; a != args + count; ++a) {
        switch (a->type) {
        // Set widened the value to long long; narrowing it back gives {fmt} an int again, so a
        // negative value under "%x" prints with 32 bits.
        case Type::Int: store.push_back(static_cast<int>(a->i)); break;
        case Type::UInt: store.push_back(static_cast<unsigned>(a->u)); break;
        case Type::LongLong: store.push_back(a->i); break;
        case Type::ULongLong: store.push_back(a->u); break;
        case Type::Bool: store.push_back(a->b); break;
        case Type::Char: store.push_back(a->c); break;
        case Type::Float: store.push_back(a->f); break;
        case Type::Double: store.push_back(a->d); break;
        case Type::LongDouble: store.push_back(a->ld); break;
        case Type::CString: store.push_back(std::cref(a->s)); break;  // not copied: a null prints "(null)"
        // Passed with its size, since a string_view need not end in a NUL.
        case Type::String: store.push_back(fmt::string_view(a->s, a->size)); break;
        case Type::Pointer: store.push_back(a->p); break;
        case Type::None: break;
        }
    }
    try {
        // {fmt} throws when the format and the arguments do not fit. The caller gets an empty
        // string, which looks the same as a format that produced no text.
        return fmt::vsprintf(fmt::string_view(format), store);
    } catch (const std::exception&) {
        return {};
    }
}

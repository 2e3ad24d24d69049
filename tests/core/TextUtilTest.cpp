// Text helpers: case folding, tokens, UTF-8-safe cuts, line reading and number scanning.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <tuple>

#include "TestSupport.h"
#include "TextUtil.h"

namespace {

// Runs the text helpers over small inputs, mostly tables of a text and its expected result, with
// the edge cases beside the plain ones. The tests share no state and can run in any order. Where a
// scanner may refuse its text, the result variable is preset to 42 or 9.0 and checked afterwards,
// so a refusal must also leave the caller's value alone. Only the line reading test needs a file,
// which it writes into a temporary directory.
TEST(TextUtil, CaseFoldingIsAsciiOnly)
{
    EXPECT_TRUE(EqualsNoCase("Clock", "cLOCK"));
    EXPECT_FALSE(EqualsNoCase("Clock", "Clock0"));
    EXPECT_FALSE(EqualsNoCase("\xC3\xA4", "\xC3\x84"));  // ä and Ä are not folded
    EXPECT_TRUE(StartsWithNoCase("gpio-A", "GPIO"));
    EXPECT_FALSE(StartsWithNoCase("GPI", "GPIO"));
    EXPECT_EQ(FindNoCase("my LQFP package", "lqfp"), 3u);
    EXPECT_EQ(FindNoCase("QFN", "qfp"), std::string_view::npos);
    EXPECT_EQ(FindNoCase("ab", "abc"), std::string_view::npos);
}

TEST(TextUtil, TokensSplitOnRunsOfSeparators)
{
    using V = std::vector<std::string>;
    // The second argument is a set of characters, not one separator string: ",: " between UART0
    // and TXD0 is a single gap, and separators at either end yield no empty token.
    EXPECT_EQ(Tokenize(" ,UART0,: TXD0  RXD0:", " ,:"), (V{"UART0", "TXD0", "RXD0"}));
    EXPECT_EQ(Tokenize("PA0//TXD0/", "/"), (V{"PA0", "TXD0"}));
    EXPECT_EQ(Tokenize(" ,:", " ,:"), V{});
    EXPECT_EQ(Tokenize("", " "), V{});
}

TEST(TextUtil, TruncateNeverSplitsAUtf8Sequence)
{
    // The limit counts bytes. Cutting "abc\xC3\xA4" at 4 would keep a lone lead byte, so the cut
    // moves back to 3; at 5 the character fits whole.
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"UART0", 15, "UART0"},
        {"ABCDEFGHIJKLMNOPQRST", 15, "ABCDEFGHIJKLMNO"},
        {"abc\xC3\xA4", 4, "abc"},                  // two-byte character cut in its middle
        {"abc\xC3\xA4", 5, "abc\xC3\xA4"},
        {"ab\xE2\x82\xAC", 4, "ab"},                // three-byte character
        {"a\xF0\x9F\x98\x80z", 4, "a"},             // four-byte character
        {"a\xF0\x9F\x98\x80z", 5, "a\xF0\x9F\x98\x80"},
        {"\x80\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},  // not UTF-8: cut where asked
        {"", 0, ""},
    };
    for (const auto& [text, max, cut] : cases)
        EXPECT_EQ(Truncate(text, max), cut) << text << " / " << max;
}

TEST(TextUtil, StripLineBreaksRemovesCrAndLf)
{
    // The breaks vanish without leaving a blank, so text after one cannot begin a line of its own.
    EXPECT_EQ(StripLineBreaks("a\r\nPORT001 1 0 0 0 0 0\nb\r"), "aPORT001 1 0 0 0 0 0b");
    EXPECT_EQ(StripLineBreaks("plain text"), "plain text");
}

TEST(TextUtil, ReplaceAllDoesNotSearchWhatItPutIn)
{
    // Matches are taken from the left without overlap: "aaa" uses up its first two letters and
    // gives "ba". An empty search text would match everywhere, so it must change nothing.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"a,b,,c", ",", "\r\n", "a\r\nb\r\n\r\nc"},
        {"$i$i", "$i", "$i$i", "$i$i$i$i"},  // the replacement holds the text replaced
        {"aaa", "aa", "b", "ba"},
        {"none here", "x", "y", "none here"},
        {"text", "", "x", "text"},           // nothing to look for
    };
    // The row is copied, not bound by reference, because ReplaceAll edits its first argument in
    // place and the table is const.
    for (auto [text, from, to, expected] : cases) {
        ReplaceAll(text, from, to);
        EXPECT_EQ(text, expected) << from;
    }
}

TEST(TextUtil, ReadLineTakesWholeLinesAndWindowsLineEnds)
{
    TempDir dir;
    const std::string path = dir / "lines.txt";
    const std::string longLine(3000, 'x');
    // The explicit length 11 keeps the embedded NUL, at which a plain literal would end. Just one
    // carriage return before the line end is dropped: "\r\r\n" leaves one in the line.
    WriteFileBytes(path, "first\r\n" + longLine + "\n\nkeep\rinside\r\r\n" + std::string("nul\0inside\n", 11) +
                             "last\r");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string line;
    bool newline = false;
    const std::vector<std::pair<std::string, bool>> expected = {
        {"first", true}, {longLine, true}, {"", true}, {"keep\rinside\r", true}, {std::string("nul\0inside", 10), true},
        {"last", false}};
    // The last text has no line feed, so it still counts as a line, but with the newline flag
    // false.
    for (const auto& [text, hadNewline] : expected) {
        ASSERT_TRUE(ReadLine(f, line, &newline));
        EXPECT_EQ(line, text);
        EXPECT_EQ(newline, hadNewline);
    }
    // At the end of the file the line is emptied as well, so the previous text cannot be mistaken
    // for a new one.
    EXPECT_FALSE(ReadLine(f, line, &newline));
    EXPECT_EQ(line, "");
    std::fclose(f);
    EXPECT_FALSE(ReadLine(nullptr, line));
}

// As scanf reads a number, but the whole text must be it: only blanks may follow.
TEST(TextUtil, ScanIntegerReadsLikeScanfTheWholeText)
{
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        std::uint32_t value;
    };
    // "%4x" reads 1234 of "12345" and leaves a 5, hence the refusal. %i takes its base from the
    // prefix: 0x10 is 16, 010 is 8. The oversized %d text gives 0xFFFFFFFF, not the int maximum.
    const std::vector<Case> cases = {
        {"123", "%d", true, 123},
        {"  -1", "%d", true, 0xFFFFFFFFu},
        {"+7ms", "%d", false, 42},
        {"12abc", "%d", false, 42},
        {"1.5", "%d", false, 42},
        {" 12 \t", "%d", true, 12},
        {"4294967295", "%u", true, 0xFFFFFFFFu},
        {"ff", "%x", true, 0xFF},
        {"0x1A", "%X", true, 0x1A},
        {"0xg", "%x", false, 42},
        {"0x", "%x", false, 42},
        {"FFG", "%x", false, 42},
        {"1F", "%4x", true, 0x1F},
        {"12345", "%4x", false, 42},     // wider than the format reads
        {"7F", "%lx", true, 0x7F},
        {"0x10", "%i", true, 16},
        {"010", "%i", true, 8},
        {"99999999999999999999999", "%d", true, 0xFFFFFFFFu},  // saturates, no overflow
        {"", "%d", false, 42},
        {"abc", "%d", false, 42},
        {"-", "%d", false, 42},
        {"g1", "%x", false, 42},
        {"12", "%s", false, 42},
        {"12", nullptr, false, 42},
        {"0x 5", "0x%x", true, 5},        // literal text before the conversion
        {"5", "0x%x", false, 42},
    };
    for (const Case& c : cases) {
        std::uint32_t v = 42;
        EXPECT_EQ(ScanInteger(c.text, c.format, v), c.ok) << c.text << " " << (c.format ? c.format : "null");
        EXPECT_EQ(v, c.value) << c.text << " " << (c.format ? c.format : "null");
    }
}

TEST(TextUtil, ScanDecimalIntHoldsValuesAtTheIntRange)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
        std::size_t used;
    };
    // Unlike ScanInteger, text may follow the number, and the count tells where it starts: two
    // blanks and "-12" make 5. Oversized numbers clamp to the int limits, yet all their digits are
    // counted.
    const std::vector<Case> cases = {
        {"64", true, 64, 2},
        {" \t-12 LQFP", true, -12, 5},
        {"+8x", true, 8, 2},
        {"99999999999999", true, 2147483647, 14},
        {"-99999999999999", true, -2147483647 - 1, 15},
        {"", false, 42, 0},
        {"LQFP", false, 42, 0},
        {"- 5", false, 42, 0},
    };
    for (const Case& c : cases) {
        int v = 42;
        std::size_t used = 0;
        EXPECT_EQ(ScanDecimalInt(c.text, v, &used), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(TextUtil, ScanDoubleReadsFiniteNumbersOnly)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        {"1.5", true, 1.5},       {"  -0.25 ", true, -0.25},   {"+3e2", true, 300.0}, {"32768", true, 32768.0},
        {".5", true, 0.5},        {"", false, 9.0},            {"abc", false, 9.0},   {"inf", false, 9.0},
        {"nan", false, 9.0},      {"1e999", false, 9.0},       {"+-1", false, 9.0},   {"1,5", false, 9.0},
        {"-0.25kHz", false, 9.0}, {"12abc", false, 9.0},       {"48.4.1", false, 9.0},
    };
    for (const Case& c : cases) {
        double v = 9.0;
        EXPECT_EQ(ScanDouble(c.text, v), c.ok) << c.text;
        // Exact comparison works because each expected value, such as 0.25 or 32768, has an exact
        // binary form.
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(TextUtil, SprintfFormatsInTheCLocaleAndSurvivesBadFormats)
{
    EXPECT_EQ(Sprintf("%s%02X %d", "A", 3, -4), "A03 -4");
    EXPECT_EQ(Sprintf("%.3lf", 2.5), "2.500");
    // In C this mismatch is undefined behaviour; here it must give an empty text.
    EXPECT_EQ(Sprintf("%d", "text"), "");
}

// Each argument keeps the C type printf sees: a negative int in hex is its 32-bit pattern, a
// long its 64 bits, a char array and a null pointer print as C strings do.
TEST(TextUtil, SprintfKeepsEachArgumentsCType)
{
    enum Kind : std::uint8_t { Seven = 7 };
    const char name[16] = "UART0";
    const char* none = nullptr;
    const std::string text = "Clock";
    // Needs more than 32 bits, so a value narrowed on its way to the formatter would print
    // differently.
    const std::int64_t big = -5000000000LL;
    struct Case {
        // Holds the finished text, since the argument types differ from row to row and no single
        // call in the loop could take them all.
        std::string got;
        const char* expected;
    };
    // The sixteen digits for -1L presume a 64-bit long. The 16-byte name array prints only up to
    // its NUL.
    const Case cases[] = {
        {Sprintf("%X", -1), "FFFFFFFF"},
        {Sprintf("%lX", -1L), "FFFFFFFFFFFFFFFF"},
        {Sprintf("%lld", big), "-5000000000"},
        {Sprintf("%u", 4000000000u), "4000000000"},
        {Sprintf("%zu", std::size_t{12}), "12"},
        {Sprintf("%d", static_cast<std::int16_t>(-3)), "-3"},
        {Sprintf("%d", static_cast<unsigned char>(200)), "200"},
        {Sprintf("%c%c", 'O', 'K'), "OK"},
        {Sprintf("%d", Seven), "7"},
        {Sprintf("%s : %s", name, text), "UART0 : Clock"},
        {Sprintf("[%s]", none), "[(null)]"},
        {Sprintf("%5.1f|%-4s|", 2.3f, "ab"), "  2.3|ab  |"},
        {Sprintf("%.1Lf", 2.5L), "2.5"},
        {Sprintf("no arguments"), "no arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

} // namespace

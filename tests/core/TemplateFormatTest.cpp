// The checked template formatter: C printf's output for the conversions the tables use, and
// refusal of every row whose conversions do not match its argument.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "TemplateFormat.h"

namespace {

// Checks FormatTemplate against C's own output, first with texts written out by hand and then with
// what snprintf prints at run time, and checks that it refuses formats that do not fit their
// argument. Cases that should succeed go through Format, which reports a refusal as a non-fatal
// failure, so a loop over a table still reaches its remaining rows. The refusal test calls
// FormatTemplate directly, because there false is the wanted result and the output must stay as it
// was. Expected texts with a decimal point hold only in the "C" locale.
std::string Format(const std::string& format, const TemplateArg& arg)
{
    std::string out = "<unchanged>", error;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function returning a string.
    EXPECT_TRUE(FormatTemplate(format, arg, out, &error)) << format << ": " << error;
    return out;
}

// Written by hand: the texts C printf gives in the "C" locale.
TEST(TemplateFormat, MatchesCPrintfForTableConversions)
{
    struct Case {
        const char* format;
        TemplateArg arg;
        const char* expected;
    };
    // Integers print as 32 bits whatever the length modifier: -1 gives 4294967295 for %lu and
    // ffffffff for %lx, even where C's long has 64 bits. %.0f of 2.5 gives 2, since an exact tie
    // goes to the even digit.
    const Case cases[] = {
        {"HAL_Init(UART_ID_0);", TemplateArg::None(), "HAL_Init(UART_ID_0);"},
        {"100%% done", TemplateArg::None(), "100% done"},
        {"x = %d;", TemplateArg::Int(-42), "x = -42;"},
        {"x = %i;", TemplateArg::Int(7), "x = 7;"},
        {"x = %u;", TemplateArg::Int(-1), "x = 4294967295;"},
        {"0x%x", TemplateArg::Int(-1), "0xffffffff"},
        {"0x%X", TemplateArg::Int(0xABC), "0xABC"},
        {"0x%08X", TemplateArg::Int(0x1F), "0x0000001F"},
        {"0x%02x", TemplateArg::Int(5), "0x05"},
        {"0x%04x", TemplateArg::Int(0x1F), "0x001f"},
        {"%ld;", TemplateArg::Int(-123456), "-123456;"},
        {"%lu;", TemplateArg::Int(-1), "4294967295;"},
        {"%lx;", TemplateArg::Int(-1), "ffffffff;"},
        {"'%c'", TemplateArg::Int(65), "'A'"},
        {"[%5d]", TemplateArg::Int(42), "[   42]"},
        {"[%-5d]", TemplateArg::Int(42), "[42   ]"},
        {"%+d", TemplateArg::Int(3), "+3"},
        {"SetMode(%s);", TemplateArg::String("MODE_MASTER"), "SetMode(MODE_MASTER);"},
        {"[%8s]", TemplateArg::String("ab"), "[      ab]"},
        {"[%-8s]", TemplateArg::String("ab"), "[ab      ]"},
        // Widths and precisions count bytes, as in C, also for text that is not ASCII.
        {"[%-5s]", TemplateArg::String("\xC3\xA9t\xC3\xA9"), "[\xC3\xA9t\xC3\xA9]"},
        {"[%6s]", TemplateArg::String("\xC3\xA9"), "[    \xC3\xA9]"},
        {"[%.3s]", TemplateArg::String("\xC3\xA9t\xC3\xA9"), "[\xC3\xA9t]"},
        {"f = %lf;", TemplateArg::Double(1.5), "f = 1.500000;"},
        {"f = %.3lf;", TemplateArg::Double(2.0005), "f = 2.001;"},
        {"f = %.3lf;", TemplateArg::Double(-0.25), "f = -0.250;"},
        {"%lfe6", TemplateArg::Double(48.0), "48.000000e6"},
        {"%.0f", TemplateArg::Double(2.5), "2"},
        {"%e", TemplateArg::Double(12345.678), "1.234568e+04"},
        {"%g", TemplateArg::Double(0.0001), "0.0001"},
        {"%d%%", TemplateArg::Int(50), "50%"},
        // An argument that no conversion uses is allowed, as in C.
        {"NVIC_EnableIRQ(QEI_IRQn);", TemplateArg::Int(1), "NVIC_EnableIRQ(QEI_IRQn);"},
        {"I2C_Enable();", TemplateArg::String("unused"), "I2C_Enable();"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.format, c.arg), c.expected) << c.format;
}

// Flags and edge values checked against the C library itself, in the "C" locale.
TEST(TemplateFormat, AgreesWithCLibraryOnFlagsAndEdges)
{
    const char* intFormats[] = {"%d", "%u", "%x", "%X", "%o", "%08X", "%02x", "%+d", "% d", "%#x", "%#o", "%#X",
                                "%.3d", "%.0d", "%.0x", "%#.0o", "%+.0d", "%5.0d|", "%hd", "%hhd", "%hu", "%+u",
                                "% x", "%010d", "%-08d|", "%+05d", "%#08x", "%5c|", "%-3c|", "%lld", "%llx"};
    // 255 and 70000 exceed the short lengths: %hhd turns 255 into -1, and %hd turns 70000 into
    // 4464 (70000 - 65536). The smallest int is written as a subtraction because 2147483648 itself
    // does not fit an int.
    const int values[] = {0, 5, -1, 65, 255, 70000, -2147483647 - 1, 2147483647};
    for (const std::string f : intFormats) {
        // "ll" prints the row's 32-bit value, as the conversion without it does.
        std::string cFormat = f;
        // snprintf is handed an int below, so "%lld" would make it read an argument of the wrong
        // size. Erasing two characters turns it into "%d"; formats with a single l or none pass
        // unchanged.
        if (auto ll = cFormat.find("ll"); ll != std::string::npos)
            cFormat.erase(ll, 2);
        for (int v : values) {
            // Only printable characters are compared: %c of 0 would put a NUL into the expected
            // text and end it early. Of the values above, 65 alone gets through.
            if (f.find('c') != std::string::npos && (v < 32 || v > 126))
                continue;
            char expected[64];
            std::snprintf(expected, sizeof expected, cFormat.c_str(), v);
            EXPECT_EQ(Format(f, TemplateArg::Int(v)), expected) << f << " with " << v;
        }
    }
    const char* doubleFormats[] = {"%f", "%lf", "%.3lf", "%e", "%E", "%g", "%G", "%10.2f|", "%-10.2f|", "%+.1f",
                                   "%#.0f", "%010.3f", "% f", "%.10g", "%F", "%#g", "%#lg", "%#.3G"};
    // -0.0 must keep its sign. 801000.0 tests # with %g: "%#g" gives "801000." with its bare
    // point, "%#.3G" gives "8.01E+05".
    const double doubles[] = {0.0, -0.0, 1.0 / 3, 2.5, 1e-10, 123456789.0, -1.5, 1e300, 801000.0};
    for (const char* f : doubleFormats) {
        for (double d : doubles) {
            // 1e300 under %f needs 301 digits, a point and six decimals, 308 characters, so the 64
            // bytes used for integers would cut the expected text.
            char expected[512];
            std::snprintf(expected, sizeof expected, f, d);
            EXPECT_EQ(Format(f, TemplateArg::Double(d)), expected) << f << " with " << d;
        }
    }
    const char* stringFormats[] = {"%s", "%10s|", "%-10s|", "%.2s", "%5.1s|"};
    for (const char* f : stringFormats) {
        char expected[64];
        std::snprintf(expected, sizeof expected, f, "xyz");
        EXPECT_EQ(Format(f, TemplateArg::String("xyz")), expected) << f;
    }
}

// Widths and precisions up to the cap are formatted as C does.
TEST(TemplateFormat, WidthAndPrecisionUpToTheCap)
{
    EXPECT_EQ(Format("%255d", TemplateArg::Int(7)), std::string(254, ' ') + "7");
    // The cap applies to one conversion, not to the whole text: this result has 256 characters,
    // 255 of the field and the literal bar.
    EXPECT_EQ(Format("%-255s|", TemplateArg::String("a")), "a" + std::string(254, ' ') + "|");
    char expected[600];
    std::snprintf(expected, sizeof expected, "%.255f", 1.0 / 3);
    EXPECT_EQ(Format("%.255f", TemplateArg::Double(1.0 / 3)), expected);
}

// Each row pairs a format with an argument it must not consume: a wrong type, too many
// conversions, an incomplete one, or a width or precision that is too large or read from an
// argument.
TEST(TemplateFormat, RefusesConversionsTheRowDoesNotSupply)
{
    struct Case {
        const char* format;
        TemplateArg arg;
        const char* why;
    };
    // 255 is accepted by the test above, so 256 marks the exact edge. In the last row the zeros
    // after the dash are no shortcut: the digits behind them still have to be range-checked
    // without overflowing.
    const Case cases[] = {
        {"x = %d;", TemplateArg::None(), "a conversion on a row without argument"},
        {"%s", TemplateArg::None(), "a string conversion without argument"},
        {"DMA_ID_%s, %s", TemplateArg::String("A"), "two conversions, one argument"},
        {"%d %d", TemplateArg::Int(1), "two integer conversions"},
        {"%s", TemplateArg::Int(1), "string conversion on an integer"},
        {"%d", TemplateArg::String("1"), "integer conversion on a string"},
        {"%x", TemplateArg::Double(1.0), "hex on a double"},
        {"%lf", TemplateArg::Int(1), "double conversion on an integer"},
        {"%c", TemplateArg::String("A"), "character conversion on a string"},
        {"%*d", TemplateArg::Int(1), "width taken from an argument"},
        {"%.*f", TemplateArg::Double(1.0), "precision taken from an argument"},
        {"%n", TemplateArg::Int(1), "%n writes memory"},
        {"%p", TemplateArg::Int(1), "pointer conversion"},
        {"%Lf", TemplateArg::Double(1.0), "long double"},
        {"%zd", TemplateArg::Int(1), "size_t length"},
        {"%ls", TemplateArg::String("a"), "wide string"},
        {"%hf", TemplateArg::Double(1.0), "short length on a double"},
        {"tail %", TemplateArg::Int(1), "a lone percent at the end"},
        {"%5", TemplateArg::Int(1), "incomplete conversion"},
        {"%999999999d", TemplateArg::Int(1), "a width that would take gigabytes"},
        {"%256s", TemplateArg::String("a"), "a width one past the cap"},
        {"%.256f", TemplateArg::Double(1.0), "a precision one past the cap"},
        {"%-0000000000000000000000000000000000000000000000000000000000999999999999x", TemplateArg::Int(1),
         "a width whose digits overflow an int"},
    };
    for (const Case& c : cases) {
        // The preset text shows that a refusal writes nothing to the output, not even the literal
        // part before the bad conversion, as in "tail %".
        std::string out = "untouched", error;
        EXPECT_FALSE(FormatTemplate(c.format, c.arg, out, &error)) << c.why;
        EXPECT_EQ(out, "untouched") << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

} // namespace

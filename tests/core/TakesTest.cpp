// What an item takes: one reader of a typed text, whole or not at all, and one message form that
// names the range.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EditAcceptance.h"

namespace {

struct ReadCase {
    const char* text;
    std::optional<double> read;  // nothing: refused
};

void ExpectReads(const Takes& takes, std::initializer_list<ReadCase> cases)
{
    for (const ReadCase& c : cases)
        EXPECT_EQ(ReadTaken(takes, c.text), c.read) << "\"" << c.text << "\"";
}

}  // namespace

// A whole number is a decimal number without a fraction, as a whole text: what a prefix reader
// would make of a longer text is refused, a whole value written with a point or an exponent is
// the number it writes.
TEST(Takes, AWholeNumberIsReadWholeOrRefused)
{
    ExpectReads(WholeFrom(1, 64), {
                                      {"12", 12},
                                      {" 7 ", 7},
                                      {"\t7", 7},
                                      {"+7", 7},
                                      {"5.0", 5},
                                      {"1e1", 10},
                                      {"64", 64},
                                      {"1", 1},
                                      {"0", std::nullopt},
                                      {"65", std::nullopt},
                                      {"12abc", std::nullopt},
                                      {"1.5", std::nullopt},
                                      {"12.9", std::nullopt},
                                      {"1e3", std::nullopt},  // 1000, past the end
                                      {"0x10", std::nullopt},
                                      {"0x1F", std::nullopt},
                                      {"FFG", std::nullopt},
                                      {"-1", std::nullopt},
                                      {"", std::nullopt},
                                      {" ", std::nullopt},
                                      {"inf", std::nullopt},
                                      {"nan", std::nullopt},
                                      {"1 2", std::nullopt},
                                  });
    ExpectReads(WholeFrom(0, 1000000), {{"1e3", 1000}, {"-0", 0}, {"1000000.0", 1000000}, {"1000001", std::nullopt}});
}

// A number with a fraction above 0: 0, a negative number and what is no number as a whole are
// refused.
TEST(Takes, ANumberAbove0TakesFractionsOnly)
{
    ExpectReads(NumberAbove(0), {
                                    {"0.5", 0.5},
                                    {"1e3", 1000},
                                    {".25", 0.25},
                                    {"100", 100},
                                    {"0", std::nullopt},
                                    {"-1", std::nullopt},
                                    {"0.5ms", std::nullopt},
                                    {"0x10", std::nullopt},
                                    {"", std::nullopt},
                                    {"1e400", std::nullopt},
                                });
    ExpectReads(NumberFrom(4, 16), {{"4", 4}, {"16", 16}, {"16.0001", std::nullopt}, {"3.9", std::nullopt}});
}

// A hexadecimal number: its digits, "0x" before them or not, never a sign; the range is what
// its field holds, so a 2-digit field takes "0x10" and no more than its end.
TEST(Takes, AHexadecimalNumberTakesNoSign)
{
    ExpectReads(HexUpTo(0x7F), {
                                   {"7F", 0x7F},
                                   {"7f", 0x7F},
                                   {"0x10", 0x10},
                                   {"0X10", 0x10},
                                   {" 10 ", 0x10},
                                   {"80", std::nullopt},
                                   {"-1", std::nullopt},
                                   {"+1", std::nullopt},
                                   {"FFG", std::nullopt},
                                   {"0x", std::nullopt},
                                   {"1.5", std::nullopt},
                                   {"", std::nullopt},
                               });
    ExpectReads(HexBits(32), {{"FFFFFFFF", 4294967295.0}, {"100000000", std::nullopt}, {"-1", std::nullopt}});
}

// A negative number taken as its magnitude (a rate some pages take either way), never 0.
TEST(Takes, ANumberTakenByItsMagnitude)
{
    Takes t = NumberAbove(0);
    t.magnitude = true;
    ExpectReads(t, {{"-9600", 9600}, {"9600", 9600}, {"0", std::nullopt}, {"-0", std::nullopt}});
    EXPECT_EQ(TakesRefusal("Baudrate", t), "Baudrate takes a number other than 0, of at most 1000000000000 either way.");
}

// One message form, naming the range as the item takes it: its bounds in its base, the unit of
// the upper one, and why where the range depends on other settings.
TEST(Takes, ARefusalNamesTheRange)
{
    struct Case {
        Takes takes;
        const char* refusal;
    };
    Takes mhz = NumberFrom(4, 16);
    mhz.unit = "MHz";
    Takes upTo = NumberAbove(0, 1000);
    upTo.unit = "MHz";
    Takes ticks = NumberFrom(65.536, 4294967.296);
    ticks.why = "the channel counts 1 to 65536 ticks of 65.536 ms";
    const Case cases[] = {
        {WholeFrom(1, 64), "X takes a whole number from 1 to 64."},
        {WholeBits(32), "X takes a whole number from 0 to 4294967295."},
        {HexUpTo(0x7F), "X takes a hexadecimal number from 0 to 7F."},
        {NumberAbove(0), "X takes a number above 0 up to 1000000000000."},
        {upTo, "X takes a number above 0 up to 1000MHz."},
        {mhz, "X takes a number from 4 to 16MHz."},
        {NumberFrom(0.000031, 1), "X takes a number from 0.000031 to 1."},
        {ticks, "X takes a number from 65.536 to 4294967.296: the channel counts 1 to 65536 ticks of 65.536 ms."},
        {AnyText(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakesRefusal("X", c.takes), c.refusal);
    EXPECT_EQ(Refusal("X", WholeFrom(1, 64), "3.7"), "X takes a whole number from 1 to 64.");
    EXPECT_EQ(Refusal("X", WholeFrom(1, 64), "0x1F"), "X takes a whole number from 1 to 64.");
    EXPECT_EQ(Refusal("X", WholeFrom(1, 64), "3"), "");
    EXPECT_EQ(Refusal("Comment", AnyText(), "LED 1.5"), "");
}

// Package layout, pin queries and pin-function selection of the device base class.
#include <gtest/gtest.h>

#include "CDev_Parent.h"
#include "TestSupport.h"

namespace {

// Where one pin is expected. Sides are 0 top, 1 left, 2 bottom and 3 right. The position counts
// from the left on top and bottom and from the top on left and right.
struct Place {
    int pin;
    int side;
    int pos;
};

// One package with the expected pins per side. topBottom and leftRight are the counts of a single
// side, so twice their sum is the pin count: 2 * (19 + 13) = 64 for the 64-pin MQFP. places lists
// mainly corner pins, where a wrong start or direction shows first.
struct LayoutCase {
    const char* what;
    const char* type;
    int count;
    int topBottom;
    int leftRight;
    std::vector<Place> places;
};

class PackageLayout : public ::testing::TestWithParam<LayoutCase> {};

// Running counter-clockwise means that positions rise along the left and bottom sides and fall
// along the right and top sides. In the LQFP 48, pin 12 ends the bottom at position 11, pin 13
// starts the right side at 11, and pin 24 reaches its upper end at 0.
TEST_P(PackageLayout, PlacesPinsCounterClockwise)
{
    HeadlessContext ctx;
    const LayoutCase& c = GetParam();
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("PART", c.type, c.count));
    EXPECT_EQ(dev.pinCount, c.count);
    EXPECT_EQ(dev.pinsTopBottom, c.topBottom);
    EXPECT_EQ(dev.pinsLeftRight, c.leftRight);
    for (const Place& p : c.places) {
        // Stops the test on a missing pin before the lines below dereference it.
        ASSERT_NE(dev.Pin(p.pin), nullptr) << "pin " << p.pin;
        EXPECT_EQ(dev.Pin(p.pin)->side, p.side) << "pin " << p.pin;
        EXPECT_EQ(dev.Pin(p.pin)->pos, p.pos) << "pin " << p.pin;
    }
    EXPECT_TRUE(ctx.messageTexts().empty());
}

// A plain quad starts at the left end of the bottom side, QFN and the two-row types at the top of
// the left side. PLCC 44 starts mid-top: pins 1 to 6 run from position 5 to 0, and pin 44 closes
// the ring at 6. The type is found without regard to case, yet the special MQFP split and the QFN
// start need the upper-case spelling, so "mqfp" 64 gets 16 pins on each side.
INSTANTIATE_TEST_SUITE_P(
    Packages, PackageLayout,
    ::testing::Values(
        LayoutCase{"Lqfp48", "LQFP", 48, 12, 12, {{1, 2, 0}, {12, 2, 11}, {13, 3, 11}, {24, 3, 0}, {25, 0, 11},
                                                  {36, 0, 0}, {37, 1, 0}, {48, 1, 11}}},
        LayoutCase{"Qfn32StartsOnLeft", "QFN", 32, 8, 8, {{1, 1, 0}, {8, 1, 7}, {9, 2, 0}, {17, 3, 7}, {25, 0, 7},
                                                          {32, 0, 0}}},
        LayoutCase{"Tssop20", "TSSOP", 20, 0, 10, {{1, 1, 0}, {10, 1, 9}, {11, 3, 9}, {20, 3, 0}}},
        LayoutCase{"Pdip20", "PDIP", 20, 0, 10, {{1, 1, 0}, {10, 1, 9}, {11, 3, 9}, {20, 3, 0}}},
        LayoutCase{"Plcc44StartsTopMiddle", "PLCC", 44, 11, 11, {{1, 0, 5}, {6, 0, 0}, {7, 1, 0}, {17, 1, 10},
                                                                 {18, 2, 0}, {44, 0, 6}}},
        LayoutCase{"Mqfp64SpecialSplit", "MQFP", 64, 19, 13, {{1, 2, 0}, {19, 2, 18}, {20, 3, 12}, {32, 3, 0},
                                                              {33, 0, 18}, {52, 1, 0}, {64, 1, 12}}},
        LayoutCase{"Mqfp100SpecialSplit", "MQFP", 100, 30, 20, {{1, 2, 0}, {31, 3, 19}, {100, 1, 19}}},
        LayoutCase{"LowerCaseMqfpIsPlainQuad", "mqfp", 64, 16, 16, {{1, 2, 0}, {17, 3, 15}}},
        LayoutCase{"LowerCaseQfnStartsAtBottom", "qfn", 32, 8, 8, {{1, 2, 0}, {9, 3, 7}}},
        LayoutCase{"TypeLookupIgnoresCase", "Tssop", 8, 0, 4, {{1, 1, 0}, {5, 3, 3}}}),
    [](const auto& param) { return std::string(param.param.what); });

struct RefusedCase {
    const char* what;
    const char* type;
    int count;
};

class PackageRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refused package must leave an empty but usable device: the pin count is 0 and pin queries
// answer with null or an empty text.
TEST_P(PackageRefused, ShowsMessageAndLeavesNoPins)
{
    HeadlessContext ctx;
    const RefusedCase& c = GetParam();
    CDev_Parent dev;
    EXPECT_FALSE(dev.SetPackage("TQ8D406", c.type, c.count));
    EXPECT_EQ(dev.pinCount, 0);
    EXPECT_EQ(dev.Pin(1), nullptr);
    EXPECT_EQ(dev.GetPinFunc(1, 0), "");
    // Exactly one message is expected, and the check must end the test on failure because the next
    // lines read the first entry.
    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.messages.shown[0].text,
              Sprintf("Undefiened package type found.\n%s - %d %s", "TQ8D406", c.count, c.type));
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
}

// MQFP 48 and PLCC 68 are known types with a count that has no layout. The others fail on the
// count itself (0, -4, 301) or on an unknown type.
INSTANTIATE_TEST_SUITE_P(Packages, PackageRefused,
                         ::testing::Values(RefusedCase{"Mqfp48", "MQFP", 48}, RefusedCase{"Plcc68", "PLCC", 68},
                                           RefusedCase{"NoPins", "LQFP", 0}, RefusedCase{"TooMany", "LQFP", 301},
                                           RefusedCase{"NegativeCount", "LQFP", -4},
                                           RefusedCase{"UnknownType", "BGA", 64}),
                         [](const auto& param) { return std::string(param.param.what); });

// A small device whose pin names are set directly.
class PinQueries : public ::testing::Test {
protected:
    // LQFP 8 puts two pins on each side. The names cover the awkward forms: a letter past H, a
    // port without digits, a double slash and a pin with no name.
    void SetUp() override
    {
        ASSERT_TRUE(dev.SetPackage("PART", "LQFP", 8));
        const char* names[] = {"PC12/TXD0", "VDD", "PJ3", "PH", "PA0//TXD0", "PA1/RXD0/TXD0", "PB10/AN5", ""};
        for (int n = 1; n <= 8; ++n)
            dev.Pin(n)->names = names[n - 1];
    }
    HeadlessContext ctx;
    CDev_Parent dev;
};

// The port letter goes into the high byte and the bit number into the low byte: PC12 is (2 << 8) |
// 12 = 0x20C. Missing digits count as bit 0, so "PH" gives 0x700. -1 means that the pin is on no
// port.
TEST_F(PinQueries, PortOfFirstName)
{
    const std::vector<std::pair<int, int>> cases = {
        {1, 0x20C},  // PC12
        {2, -1},     // VDD
        {3, -1},     // PJ: letter beyond H
        {4, 0x700},  // PH without digits
        {5, 0x000},  // PA0
        {7, 0x10A},  // PB10
        {8, -1},     // no names
        {0, -1},     // out of range
        {9, -1},
    };
    for (auto [pin, port] : cases)
        EXPECT_EQ(dev.GetPinPort(pin), port) << "pin " << pin;
}

// "PA0//TXD0" has two names, not three with an empty one between, so index 1 is TXD0. An index or
// pin out of range gives an empty text.
TEST_F(PinQueries, FunctionNamesSplitOnRunsOfSlashes)
{
    EXPECT_EQ(dev.GetPinFunc(5, 0), "PA0");
    EXPECT_EQ(dev.GetPinFunc(5, 1), "TXD0");
    EXPECT_EQ(dev.GetPinFunc(5, 2), "");
    EXPECT_EQ(dev.GetPinFunc(5, -1), "");
    EXPECT_EQ(dev.GetPinFunc(0, 0), "");
    EXPECT_EQ(dev.GetPinFunc(9, 0), "");
}

// The search begins after the given pin, so passing the last hit walks through all carriers: 0
// finds pin 1, then 5, then 6, then 0 for no more. A negative start acts like 0, and an empty name
// does not match the nameless pin 8.
TEST_F(PinQueries, FindPinByFuncComparesWholeNamesWithoutCase)
{
    EXPECT_EQ(dev.FindPinByFunc("txd0", 0), 1);
    EXPECT_EQ(dev.FindPinByFunc("TXD0", 1), 5);
    EXPECT_EQ(dev.FindPinByFunc("TXD0", 5), 6);
    EXPECT_EQ(dev.FindPinByFunc("TXD0", 6), 0);
    EXPECT_EQ(dev.FindPinByFunc("TXD", 0), 0);  // no partial matches
    EXPECT_EQ(dev.FindPinByFunc("", 0), 0);
    EXPECT_EQ(dev.FindPinByFunc("VDD", -5), 2);
}

// Every name of a list counts wherever it stands and however many slashes surround it; a name
// is only ever matched whole, and a search starting at or past the last pin finds nothing.
TEST(PinQueriesLists, FindPinByFuncTakesEveryNameOfAListWhole)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("PART", "LQFP", 8));
    // Pin 1 carries PA10 and pin 4 PA1x ahead of a real PA1, so a search for PA1 that accepted
    // parts of names would stop at the wrong pin or for the wrong reason.
    const char* names[] = {"//PA10//AN1/", "PA1", "/", "ab/PA1x/A10/PA1/", "SWDIO/PA13", "", "pa13", "PA1"};
    for (int n = 1; n <= 8; ++n)
        dev.Pin(n)->names = names[n - 1];
    struct Case {
        const char* func;
        int start;
        int found;
    } cases[] = {
        {"PA10", 0, 1},  {"an1", 0, 1},   {"AN1", 1, 0},  {"PA1", 0, 2},   {"PA1", 2, 4},   {"PA1", 4, 8},
        {"PA1", 8, 0},   {"PA1", 9, 0},   {"PA1", 2147483647, 0},          {"A10", 0, 4},   {"PA1x", 0, 4},
        {"PA13", 0, 5},  {"PA13", 5, 7},  {"swdio", 0, 5}, {"PA", 0, 0},   {"PA1/", 0, 0},  {"/", 0, 0},
        {"10", 0, 0},    {"AB", -3, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dev.FindPinByFunc(c.func, c.start), c.found) << c.func << " from " << c.start;
    // The same answers while the names are fixed (as during a generation), from its index.
    {
        // The names count as fixed while this object lives. Do not change pin names inside this
        // block, since the answers come from an index.
        const CDev_Parent::FixedPinNames fixed(dev);
        // A second holder at the same time must not disturb the answers. Both end with the block,
        // before the names are changed again.
        const CDev_Parent::FixedPinNames again(dev);
        for (const Case& c : cases)
            EXPECT_EQ(dev.FindPinByFunc(c.func, c.start), c.found) << c.func << " from " << c.start << ", fixed";
    }
    // Names changed afterwards count again.
    dev.Pin(2)->names = "PB1";
    // Pin 2 no longer carries PA1, so the first hit moves on to pin 4. An index kept from the
    // block above would still say 2.
    EXPECT_EQ(dev.FindPinByFunc("PA1", 0), 4);
    EXPECT_EQ(dev.FindPinByFunc("pb1", 0), 2);
}

TEST_F(PinQueries, SingleNameCountsAsSelected)
{
    EXPECT_EQ(dev.Pin(2)->func, -1);
    EXPECT_EQ(dev.GetPinSelFunc(2), "VDD");
    EXPECT_EQ(dev.CountPinsUsing("vdd"), 1);
    EXPECT_EQ(dev.FindLastPinUsing("VDD"), 2);
    // Several names and no selection: counts for none of them.
    EXPECT_EQ(dev.GetPinSelFunc(5), "");
    EXPECT_EQ(dev.CountPinsUsing("PA0"), 0);
    // This query reports no pin as -1, whereas FindPinByFunc reports it as 0.
    EXPECT_EQ(dev.FindLastPinUsing("PA0"), -1);
}

// What counts is the chosen function, not the offered ones. Pin 6 also offers TXD0 but has RXD0
// selected, so the count is 2 and the last user is pin 5.
TEST_F(PinQueries, CountsAndLastPinFollowSelections)
{
    dev.Pin(1)->func = 1;
    dev.Pin(5)->func = 1;
    dev.Pin(6)->func = 1;  // RXD0
    EXPECT_EQ(dev.CountPinsUsing("TXD0"), 2);
    EXPECT_EQ(dev.FindLastPinUsing("TXD0"), 5);
    dev.Pin(6)->func = 7;  // beyond its names: nothing selected
    EXPECT_EQ(dev.GetPinSelFunc(6), "");
    EXPECT_EQ(dev.GetPinSelIndex(6), -1);
}

// The comparison ignores case, so "SDA" matches both index 1 and index 2 of "PA2/SDA/sda", and the
// later one is kept. A name that the pin does not carry returns false and leaves the earlier
// choice in place.
TEST_F(PinQueries, SelectPinFuncTakesLastEqualName)
{
    EXPECT_TRUE(dev.SelectPinFunc(6, "txd0"));
    EXPECT_EQ(dev.Pin(6)->func, 2);
    dev.Pin(3)->names = "PA2/SDA/sda";
    EXPECT_TRUE(dev.SelectPinFunc(3, "SDA"));
    EXPECT_EQ(dev.Pin(3)->func, 2);
    EXPECT_FALSE(dev.SelectPinFunc(6, "SCL0"));
    EXPECT_EQ(dev.Pin(6)->func, 2);
    EXPECT_FALSE(dev.SelectPinFunc(8, "X"));  // a pin without names
    EXPECT_FALSE(dev.SelectPinFunc(0, "VDD"));
    EXPECT_FALSE(dev.SelectPinFunc(9, "VDD"));
}

// The length is that of the whole name list with its slashes, and the longer of the two pins on
// the side counts. A side number that does not exist gives 0.
TEST_F(PinQueries, MaxPinNameLenPerSide)
{
    // LQFP 8: pins 1-2 bottom, 3-4 right, 5-6 top, 7-8 left.
    EXPECT_EQ(dev.MaxPinNameLen(2), 9);   // "PC12/TXD0"
    EXPECT_EQ(dev.MaxPinNameLen(0), 13);  // "PA1/RXD0/TXD0"
    EXPECT_EQ(dev.MaxPinNameLen(1), 8);   // "PB10/AN5"
    EXPECT_EQ(dev.MaxPinNameLen(3), 3);
    EXPECT_EQ(dev.MaxPinNameLen(7), 0);
}

TEST(PackageModel, NewPinsHaveNothingSelected)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("PART", "QFN", 32));
    ASSERT_EQ(dev.pins.size(), 32u);
    for (const pinStruct& p : dev.pins) {
        EXPECT_EQ(p.func, -1);
        // Or-ing the fields gives 0 only if each of them is 0.
        EXPECT_EQ(p.caps | p.attr | p.irqMode | p.irqVector | p.reserved1 | p.reserved2, 0);
    }
    EXPECT_EQ(dev.partName, "PART");
    EXPECT_EQ(dev.packageType, "QFN");
}

// The format must take a double and then a char, which is the unit prefix. Below 1000000 Hz the
// value is divided by 1000 and gets "k", so 999999 becomes 999.999kHz; from 1000000 on it is
// divided by a million and gets "M".
TEST(PackageModel, FormatFreqSwitchesToMegahertzAtOneMillion)
{
    const std::vector<std::tuple<const char*, double, std::string>> cases = {
        {"HCLK=%.3lf%cHz", 999999.0, "HCLK=999.999kHz"},
        {"HCLK=%.3lf%cHz", 1000000.0, "HCLK=1.000MHz"},
        {"MCLK (%2.3lf%cHz)", 32768.0, "MCLK (32.768kHz)"},
        {"PCLK=%.3lf%cHz", 48000000.0, "PCLK=48.000MHz"},
    };
    for (const auto& [format, hz, text] : cases)
        EXPECT_EQ(CDev_Parent::FormatFreq(format, hz), text);
}

TEST(PackageModel, ListPathsJoinTheProductFolder)
{
    HeadlessContext ctx;
    g_strProductDir = "/home/u/Documents/KIRO/Vantrix";
    EXPECT_EQ(GetListFolder(), "/home/u/Documents/KIRO/Vantrix/.list");
    // The extension is appended as given, with its dot. Left out, it adds nothing.
    EXPECT_EQ(GetListFilePath("demo", ".vda"), "/home/u/Documents/KIRO/Vantrix/.list/demo.vda");
    EXPECT_EQ(GetListFilePath("demo"), "/home/u/Documents/KIRO/Vantrix/.list/demo");
}

} // namespace

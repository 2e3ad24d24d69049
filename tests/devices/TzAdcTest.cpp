// TZ ADC: the pages of both layouts with their edits and clamps, the refresh with the converter
// clock and the DMA items shown or hidden by the mode, stored values past a list, and the clock
// check of each class.
#include <gtest/gtest.h>

#include <cstring>

#include "EditAcceptance.h"
#include "TzKindsFixture.h"

using namespace tzkinds;

namespace {

// An item missing from the grid is reported through EXPECT_NE and then read as hidden, so the null
// pointer is not followed. The report matters to callers that expect false: with a plain return,
// EXPECT_FALSE(Shown(...)) would pass on a misspelled item name.
bool Shown(const PropertyGrid& grid, const char* group, const char* item)
{
    const Property* p = grid.findItem(group, item);
    EXPECT_NE(p, nullptr) << item;
    return p && p->visible();
}

}  // namespace

// Compares the whole page as text, group names flush and items indented by two spaces, so that a
// missing, added, renamed or moved item fails the test. The list holds hidden items as well: the
// mode is Single here and the two DMA lines are still expected, though DmaItemsFollowTheMode finds
// them hidden in that mode.
TEST(TzAdc, PageOfTz73d6136)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "ADC1");
    std::vector<std::string> expected = {
        "Mode reg.",
        "  ADC enable = No",
        "  ADC mode = Single",
        "  Burst count = 0:Single",
        "  Burst wait = Disable",
        "  Burst wait count = 0",
        "  DMA enable = No",
        "  DMA CH. = Disable",
        "  Trigger enable = No",
        "  Trigger source = External pin",
        "Control reg.1",
        "  Clock source = INT.(PCLK=MCLK)",
        "  Clock divisor = 0",
        "  Clock (MHz) = 1.000",  // MCLK of a new project: 1 MHz
        "  Invert clock = Disable",
        "  Sampling = 0",
    };
    // mp[2] is the digit of the name, so MP0 goes under "Trigger CH.0 reg." and MP1 under "Trigger
    // CH.1 reg.". Both groups hold six pairs of an enable and a channel number, 13 lines with the
    // group name.
    for (const char* mp : {"MP0", "MP1"}) {
        expected.push_back(std::string("Trigger CH.") + (mp[2] == '0' ? "0" : "1") + " reg.");
        for (int k = 1; k <= 6; ++k) {
            expected.push_back("  " + std::string(mp) + "TRG" + std::to_string(k) + " = Disable");
            expected.push_back("  " + std::string(mp) + "TRG" + std::to_string(k) + " CH.# = 0");
        }
    }
    for (const char* line : {"Trigger CH.2 reg.", "  Timer0 CH.# = 0", "  Timer1 CH.# = 0", "  Ext. CH.# = 0",
                             "Burst CH. reg."})
        expected.push_back(line);
    for (int k = 1; k <= 8; ++k)
        expected.push_back("  BSR" + std::to_string(k) + "CH CH# = 0");
    for (const char* line : {"INT. enable reg.", "  Single conv. INT. = Disable", "  Cont. conv. INT. = Disable",
                             "  Burst conv. INT. = Disable", "  Trigger conv. INT. = Disable",
                             "  DMA done INT. = Disable", "CH. compare reg.", "  COMP output = > COMP hex",
                             "  COMP CH.# = 0", "  COMP hex = 000"})
        expected.push_back(line);
    EXPECT_EQ(PageLines(ctx.grid), expected);

    // A selection of the items with their help texts and choices; empty braces stand for an item
    // without a list. The order of a list matters beyond its looks, because the stored value comes
    // from the choice: MPWM1, the sixth trigger source, is stored as 5.
    const ItemHelp helps[] = {
        {"Mode reg.", "ADC mode", "Select ADC mode", {"Single", "Continuous", "Burst"}},
        {"Mode reg.", "Burst count", "Select Burst count ADC conversion",
         {"0:Single", "2", "3", "4", "5", "6", "7", "8"}},
        {"Mode reg.", "Burst wait count", "Specifies Burst wait count", {}},
        {"Mode reg.", "DMA enable", "One of : No or Yes", {"No", "Yes"}},
        {"Mode reg.", "Trigger source", "Select Trigger source",
         {"External pin", "Timer0", "Timer1", "Timer2", "MPWM0", "MPWM1"}},
        {"Control reg.1", "Clock source", "Select Clock source", {"INT.(PCLK=MCLK)", "EXT.(MCCR6)"}},
        {"Control reg.1", "Clock divisor", "Specifies divisor value", {}},
        {"Control reg.1", "Clock (MHz)", "Specifies ADC clock frequency", {}},
        {"Control reg.1", "Sampling", "Sampling time = (2 + value) * clock", {}},
        {"Trigger CH.1 reg.", "MP1TRG6 CH.#", "Specifies trigger CH. number", {}},
        {"Trigger CH.2 reg.", "Ext. CH.#", "Specifies trigger CH. number", {}},
        {"Burst CH. reg.", "BSR8CH CH#", "Specifies burst trigger CH. number", {}},
        {"CH. compare reg.", "COMP output", "Select COMP output", {"> COMP hex", "<= COMP hex"}},
        {"CH. compare reg.", "COMP CH.#", "Specifies Comparator CH. number", {}},
        {"CH. compare reg.", "COMP hex", "Specifies Comparator hex value", {}},
    };
    ExpectHelps(ctx.grid, helps);
    // The clock is shown, not typed; the compare value is built with its prefix.
    EXPECT_FALSE(ctx.grid.findItem("Control reg.1", "Clock (MHz)")->enabled());
    // This page is built directly and not through Selected, so the texts are those the build
    // itself writes: 0x000 and 0.000000, where the page above reads 000 and 1.000.
    auto fresh = SampleTz(k6136);
    // BuildPeriGrid is handed the grid but no entry; the selection reaches it through this global,
    // which therefore has to be set first.
    g_nSelPeri = fresh->FindPeri("ADC0");
    fresh->BuildPeriGrid(&ctx.grid);
    EXPECT_EQ(Value(ctx.grid, "CH. compare reg.", "COMP hex"), "0x000");
    EXPECT_EQ(Value(ctx.grid, "Control reg.1", "Clock (MHz)"), "0.000000");
}

// One expected list serves both families, and tz70 chooses where they part: the k4472 page has
// neither the DMA items nor the DMA interrupt, its converter is named ADC without a number, and
// its trigger and external clock names differ.
TEST(TzAdc, PagesOfTheSequenceLayout)
{
    for (const Sample& sample : {k2072, k4472}) {
        SCOPED_TRACE(sample.family);
        const bool tz70 = IsSample(sample, k4472);
        HeadlessContext ctx;
        auto dev = Selected(ctx, sample, tz70 ? "ADC" : "ADC1");
        std::vector<std::string> expected = {
            "Mode reg.", "  ADC enable = No", "  ADC mode = Single", "  Burst count = 0:Single",
            "  Sampling count = 0x0",
        };
        if (!tz70) {
            expected.push_back("  DMA enable = No");
            expected.push_back("  DMA CH. = Disable");
        }
        for (const char* line : {"  Trigger source = Soft trigger", "Clock control reg.", "  Clock source = INT.(MCLK)",
                                 "  Clock divisor = 0"})
            expected.push_back(line);
        // Divisor 0 passes MCLK on undivided, so a new project shows the frequency of its internal
        // oscillator: 400 kHz as 0.400 for k4472 and 1 MHz as 1.000 for k2072.
        expected.push_back(tz70 ? "  Clock (MHz) = 0.400" : "  Clock (MHz) = 1.000");
        expected.push_back("  Invert clock = Disable");
        expected.push_back("Trigger selection reg.");
        for (const char* step : {"Burst/1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"})
            expected.push_back("  " + std::string(step) + " sequence = " + (tz70 ? "Timer0, MP.ATR1" : "Timer0, MP0ATR1"));
        for (const char* line : {"INT. enable reg.", "  Single conv. INT. = Disable", "  Sequence conv. INT. = Disable",
                                 "  Trigger conv. INT. = Disable"})
            expected.push_back(line);
        if (!tz70)
            expected.push_back("  DMA done INT. = Disable");
        EXPECT_EQ(PageLines(ctx.grid), expected);

        EXPECT_EQ(ctx.grid.findItem("Mode reg.", "Sampling count")->description(),
                  "Specifies sampling count value (0x0 ~ F)");
        EXPECT_EQ(ctx.grid.findItem("Mode reg.", "Trigger source")->options(),
                  (std::vector<std::string>{"Soft trigger", "Timer", "MPWM0"}));
        EXPECT_EQ(ctx.grid.findItem("Clock control reg.", "Clock source")->options(),
                  (std::vector<std::string>{"INT.(MCLK)", tz70 ? "EXT.(MCCR7)" : "EXT.(MCCR6)"}));
        // The position in this list is the value stored for a step. "Timer9, MP0ATR6" and
        // "MP.ATR6" are both sixth, and EditsAndTheirRanges expects 5 for them, shifted by 28 for
        // the eighth step and by 12 for the fourth: four bits a step, (8 - 1) * 4 and (4 - 1) * 4.
        const Property* sixth = ctx.grid.findItem("Trigger selection reg.", "6th sequence");
        EXPECT_EQ(sixth->description(), "Select trigger");
        EXPECT_EQ(sixth->options(),
                  tz70 ? (std::vector<std::string>{"Timer0, MP.ATR1", "Timer1, MP.ATR2", "Timer2, MP.ATR3",
                                                   "Timer3, MP.ATR4", "MP.ATR5", "MP.ATR6", "Bottom", "Period"})
                       : (std::vector<std::string>{"Timer0, MP0ATR1", "Timer1, MP0ATR2", "Timer2, MP0ATR3",
                                                   "Timer3, MP0ATR4", "Timer8, MP0ATR5", "Timer9, MP0ATR6", "Bottom",
                                                   "Period"}));
    }
}

// Each text item takes a number its field holds, whole or refused with the range; a number past
// the field is never cut to its bits.
TEST(TzAdc, EditsAndTheirRanges)
{
    // One edit on a new project, so that no row depends on another. A row with a refusal expects
    // its word to stay 0 and the item to show the old value again.
    struct Row {
        Sample sample;
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        // Index of the word in the register block that holds the field; the loop at the end
        // expects the other words to stay 0.
        int word;
        std::uint32_t stored;  // from a block whose words are all 0
        const char* shown;     // after the refresh; nullptr: not looked at
        const char* refused = "";  // what the grid says to the text
    };
    // The stored value is the number or the code of the choice, shifted to its field. The code is
    // mostly the position in the list: "8" is the eighth burst count and gives 7u << 8. The mode
    // of k6136 is the exception, with Burst third in the list but stored as 3, not 2; in k2072
    // Burst is second and gives 1u << 4. A number may be written with an exponent, so "1e1" is
    // taken as 10.
    const Row rows[] = {
        {k6136, "ADC2", "Mode reg.", "ADC mode", "Burst", 0, 3u << 4, "Burst"},
        {k6136, "ADC2", "Mode reg.", "ADC mode", "Continuous", 0, 1u << 4, nullptr},
        {k6136, "ADC2", "Mode reg.", "ADC enable", "Yes", 0, 1u << 7, nullptr},
        {k6136, "ADC2", "Mode reg.", "Burst count", "8", 0, 7u << 8, nullptr},
        {k6136, "ADC2", "Mode reg.", "Burst wait", "Enable", 0, 1u << 12, nullptr},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "300", 0, 0, "0",
         "Burst wait count takes a whole number from 0 to 255."},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "17", 0, 17u << 24, "17"},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "255", 0, 255u << 24, "255"},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "-4", 0, 0, "0",
         "Burst wait count takes a whole number from 0 to 255."},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "many", 0, 0, "0",
         "Burst wait count takes a whole number from 0 to 255."},
        {k6136, "ADC2", "Mode reg.", "Burst wait count", "2.5", 0, 0, "0",
         "Burst wait count takes a whole number from 0 to 255."},
        {k6136, "ADC2", "Mode reg.", "DMA enable", "Yes", 0, 1u << 17, nullptr},
        {k6136, "ADC2", "Mode reg.", "DMA CH.", "Enable", 0, 1u << 16, nullptr},
        {k6136, "ADC2", "Mode reg.", "Trigger enable", "Yes", 0, 1u << 3, nullptr},
        {k6136, "ADC2", "Mode reg.", "Trigger source", "MPWM1", 0, 5, nullptr},
        {k6136, "ADC2", "Control reg.1", "Clock source", "EXT.(MCCR6)", 2, 1u << 6, nullptr},
        {k6136, "ADC2", "Control reg.1", "Clock divisor", "200", 2, 0, "0",
         "Clock divisor takes a whole number from 0 to 127."},
        {k6136, "ADC2", "Control reg.1", "Clock divisor", "127", 2, 127u << 8, "127"},
        {k6136, "ADC2", "Control reg.1", "Invert clock", "Enable", 2, 1u << 5, nullptr},
        {k6136, "ADC2", "Control reg.1", "Sampling", "40", 2, 0, "0", "Sampling takes a whole number from 0 to 31."},
        {k6136, "ADC2", "Control reg.1", "Sampling", "1e1", 2, 10, "10"},
        {k6136, "ADC2", "Control reg.1", "Sampling", "31", 2, 31, "31"},
        {k6136, "ADC2", "Trigger CH.0 reg.", "MP0TRG1", "Enable", 3, 1u << 24, nullptr},
        {k6136, "ADC2", "Trigger CH.0 reg.", "MP0TRG6 CH.#", "99", 3, 0, "0",
         "MP0TRG6 CH.# takes a whole number from 0 to 15."},
        {k6136, "ADC2", "Trigger CH.0 reg.", "MP0TRG6 CH.#", "15", 3, 15u << 20, "15"},
        {k6136, "ADC2", "Trigger CH.1 reg.", "MP1TRG6", "Enable", 4, 1u << 29, nullptr},
        {k6136, "ADC2", "Trigger CH.1 reg.", "MP1TRG2 CH.#", "9", 4, 9u << 4, "9"},
        {k6136, "ADC2", "Trigger CH.2 reg.", "Ext. CH.#", "3", 5, 3u << 8, "3"},
        {k6136, "ADC2", "Burst CH. reg.", "BSR8CH CH#", "12", 6, 12u << 28, "12"},
        {k6136, "ADC2", "INT. enable reg.", "DMA done INT.", "Enable", 9, 1u << 4, nullptr},
        {k6136, "ADC2", "CH. compare reg.", "COMP output", "<= COMP hex", 11, 1u << 20, nullptr},
        {k6136, "ADC2", "CH. compare reg.", "COMP CH.#", "16", 11, 0, "0",
         "COMP CH.# takes a whole number from 0 to 15."},
        {k6136, "ADC2", "CH. compare reg.", "COMP hex", "1ff", 11, 0x1FFu << 4, "1FF"},
        {k6136, "ADC2", "CH. compare reg.", "COMP hex", "0x1FF", 11, 0x1FFu << 4, "1FF"},
        {k6136, "ADC2", "CH. compare reg.", "COMP hex", "1234", 11, 0, "000",
         "COMP hex takes a hexadecimal number from 0 to FFF."},
        {k6136, "ADC2", "CH. compare reg.", "COMP hex", "-1", 11, 0, "000",
         "COMP hex takes a hexadecimal number from 0 to FFF."},
        {k6136, "ADC2", "CH. compare reg.", "COMP hex", "xyz", 11, 0, "000",
         "COMP hex takes a hexadecimal number from 0 to FFF."},
        {k2072, "ADC0", "Mode reg.", "ADC mode", "Burst", 0, 1u << 4, "Burst"},
        {k2072, "ADC0", "Mode reg.", "Sampling count", "f", 0, 15u << 12, "0xF"},
        {k2072, "ADC0", "Mode reg.", "Sampling count", "0x1A", 0, 0, "0x0",
         "Sampling count takes a hexadecimal number from 0 to F."},
        {k2072, "ADC0", "Mode reg.", "Trigger source", "MPWM0", 0, 2, nullptr},
        {k2072, "ADC0", "Mode reg.", "DMA enable", "Yes", 0, 1u << 17, nullptr},
        {k2072, "ADC0", "Clock control reg.", "Clock divisor", "128", 2, 0, "0",
         "Clock divisor takes a whole number from 0 to 127."},
        {k2072, "ADC0", "Clock control reg.", "Clock divisor", "2.5", 2, 0, "0",
         "Clock divisor takes a whole number from 0 to 127."},
        {k2072, "ADC0", "Trigger selection reg.", "Burst/1st sequence", "Period", 3, 7, nullptr},
        {k2072, "ADC0", "Trigger selection reg.", "8th sequence", "Timer9, MP0ATR6", 3, 5u << 28, nullptr},
        {k2072, "ADC0", "INT. enable reg.", "Sequence conv. INT.", "Enable", 7, 1u << 2, nullptr},
        {k4472, "ADC", "Mode reg.", "Sampling count", "7", 0, 7u << 12, "0x7"},
        {k4472, "ADC", "Clock control reg.", "Clock source", "EXT.(MCCR7)", 2, 1u << 6, nullptr},
        {k4472, "ADC", "Trigger selection reg.", "4th sequence", "MP.ATR6", 3, 5u << 12, nullptr},
        {k4472, "ADC", "INT. enable reg.", "Trigger conv. INT.", "Enable", 7, 1u << 3, nullptr},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, r.sample, r.entry);
        // Turns the entry into the index of its block by its distance from the first converter:
        // ADC2 gives 2. This needs the converters to stand side by side in the peripheral list.
        // The single ADC of k4472 gives 0.
        const int n = dev->FindPeri(r.entry) - dev->FindPeri(IsSample(r.sample, k4472) ? "ADC" : "ADC0");
        const Property* item = ctx.grid.findItem(r.group, r.item);
        ASSERT_NE(item, nullptr) << r.item;
        EXPECT_EQ(EditRefusal(*item, r.value), r.refused) << r.item << " " << r.value;
        // Edit returns true for the refused texts too, so the stored word, and not this result,
        // tells whether the value was taken.
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        const RegImage& b = BlockOf(*dev, "ADC", n);
        EXPECT_EQ(b.word[r.word], r.stored) << r.sample.family << " " << r.item << " " << r.value;
        if (r.shown) {
            EXPECT_EQ(Value(ctx.grid, r.group, r.item), r.shown) << r.item << " " << r.value;
        }
        // No other word of the block, and no other instance, changed.
        for (int w = 0; w < kRegWords; ++w) {
            if (w != r.word) {
                EXPECT_EQ(b.word[w], 0u) << r.item << " word " << w;
            }
        }
        // For instance 0 the block read here would be the edited one, so the comparison makes
        // sense only for a later instance.
        if (n > 0) {
            EXPECT_EQ(BlockOf(*dev, "ADC", 0).word[r.word], 0u) << r.item;
        }
    }
}

// An edit keeps the other fields of its word; a text that is no number keeps the field.
TEST(TzAdc, EditsKeepTheOtherFieldsOfTheWord)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "ADC0");
    // Refers to the block inside the device, so the edits below are seen through it without
    // fetching it again. Starting from words of all ones makes a field that is cleared too widely
    // show up as lost bits.
    RegImage& b = BlockOf(*dev, "ADC");
    b.word[0] = 0xFFFFFFFF;
    b.word[11] = 0xFFFFFFFF;
    // The count occupies bits 24 to 31: 0xFF there becomes 0x03 and the 24 bits below stay set.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "Burst wait count", "3"));
    EXPECT_EQ(b.word[0], 0x03FFFFFFu);
    // Single is code 0 in bits 4 and 5, so the low byte goes from 0xFF to 0xCF and the count
    // written before stays.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "ADC mode", "Single"));
    EXPECT_EQ(b.word[0], 0x03FFFFCFu);
    // The compare value occupies bits 4 to 15. Writing 0 clears these twelve bits and leaves the
    // low four and the upper sixteen, which gives 0xFFFF000F.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "CH. compare reg.", "COMP hex", "0"));
    EXPECT_EQ(b.word[11], 0xFFFF000Fu);
    // A copy and not a reference, so that the six attempts below can be compared with the block as
    // it was.
    const RegImage before = b;
    for (const char* text : {"", "x", "-"})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.1", "Sampling", text));
    // The change handler of the kind is called directly here, to hand it choices and names the
    // page does not offer.
    const Kind& kind = *Tz(*dev).SpecOf("ADC")->kind;
    // The list has three modes, positions 0 to 2, so 3 lies just past its end and -1 on the next
    // line just before its start.
    kind.change(Tz(*dev), b, {"Mode reg.", "ADC mode", "", 3}, 0);
    kind.change(Tz(*dev), b, {"Mode reg.", "ADC mode", "", -1}, 0);
    // "Burst wait count" is an item of "Mode reg.". Under the wrong group it must not be matched
    // by its item name alone.
    kind.change(Tz(*dev), b, {"Control reg.1", "Burst wait count", "9", 0}, 0);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
}

// The grid takes a hexadecimal text in the hexadecimal items of the ADC and MPWM pages, whatever
// they show, up to what the field holds, and refuses one that is none or past it, and a sign.
TEST(TzAdc, HexItemsTakeHexadecimalTexts)
{
    struct Row {
        Sample sample;
        const char* entry;
        const char* group;
        const char* item;
        // The end of the refusal text, which follows the width of the field: FFF for twelve bits,
        // FF for eight and F for four.
        const char* range;
    };
    const Row rows[] = {
        {k6136, "ADC0", "CH. compare reg.", "COMP hex", " from 0 to FFF"},
        {k2072, "ADC1", "Mode reg.", "Sampling count", " from 0 to F"},
        {k6136, "MPWM1", "Dead time reg.", "Timer", " from 0 to FF"},
        {k4472, "MPWM", "Dead time reg.", "Timer", " from 0 to FF"},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, r.sample, r.entry);
        const Property* item = ctx.grid.findItem(r.group, r.item);
        ASSERT_NE(item, nullptr) << r.item;
        // Either letter case, a 0x prefix and blanks around the text are accepted. The numbers
        // stay within F, the limit of the narrowest item, so that one list fits the four rows.
        for (const char* text : {"a", "F", "0xf", "7", " 0x0B "})
            EXPECT_EQ(EditRefusal(*item, text), "") << r.item << " " << text;
        // 1FFF is past FFF, the widest limit, and so is refused in the four items. A prefix
        // without digits and an empty text count as no number.
        for (const char* text : {"ghi", "-1", "1FFF", "0x", ""})
            EXPECT_EQ(EditRefusal(*item, text), std::string(r.item) + " takes a hexadecimal number" + r.range + ".")
                << r.item << " " << text;
    }
}

// Stored values only a project file holds.
TEST(TzAdc, StoredValuesPastAList)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Enable(*dev, "ADC0");
    // The lists of the page do not lead to this word: mode 2 is the code skipped between
    // Continuous (1) and Burst (3), and trigger source 7 lies past the six choices 0 to 5. The
    // page shows Burst for the one and the last choice for the other.
    BlockOf(*dev, "ADC").word[0] = (2u << 4) | 7u;
    Select(*dev, ctx.grid, "ADC0");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "ADC mode"), "Burst");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Trigger source"), "MPWM1");

    auto tz73 = SampleTz(k2072);
    // Mode 2 has bit 5 set and bit 4 clear. The shown mode and the DMA items look at different
    // bits, so the page reads Single with "DMA enable" visible. Trigger source 5 lies past the
    // three choices 0 to 2 and shows the last of them.
    BlockOf(*tz73, "ADC").word[0] = (2u << 4) | 5u;
    Select(*tz73, ctx.grid, "ADC0");
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "ADC mode"), "Single");  // bit 4 alone
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "Trigger source"), "MPWM0");
    EXPECT_TRUE(Shown(ctx.grid, "Mode reg.", "DMA enable"));  // bits 4-5 are not 0
}

// The refresh shows "DMA enable" and "DMA CH." only while the mode is not single.
TEST(TzAdc, DmaItemsFollowTheMode)
{
    struct Case {
        Sample sample;
        const char* entry;
        const char* notSingle;
    };
    // k4472 is left out because its page has no DMA items, and Shown would report them as missing.
    // The rows cover both modes of k6136 other than Single and the one of k2072.
    for (const Case& c : {Case{k6136, "ADC0", "Continuous"}, Case{k6136, "ADC2", "Burst"}, Case{k2072, "ADC1", "Burst"}}) {
        SCOPED_TRACE(std::string(c.sample.family) + " " + c.notSingle);
        HeadlessContext ctx;
        auto dev = Selected(ctx, c.sample, c.entry);
        EXPECT_FALSE(Shown(ctx.grid, "Mode reg.", "DMA enable"));
        EXPECT_FALSE(Shown(ctx.grid, "Mode reg.", "DMA CH."));
        // An item of the same group that stays visible in Single mode: the hiding must reach the
        // DMA items and not the whole group.
        EXPECT_TRUE(Shown(ctx.grid, "Mode reg.", "Trigger source"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "ADC mode", c.notSingle));
        EXPECT_TRUE(Shown(ctx.grid, "Mode reg.", "DMA enable"));
        EXPECT_TRUE(Shown(ctx.grid, "Mode reg.", "DMA CH."));
        // The way back is tested too, so that items once shown are hidden again by the refresh.
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Mode reg.", "ADC mode", "Single"));
        EXPECT_FALSE(Shown(ctx.grid, "Mode reg.", "DMA enable"));
        EXPECT_FALSE(Shown(ctx.grid, "Mode reg.", "DMA CH."));
    }
}

// Follows the converter clock from its source to the page. From MCLK the divisor applies: 40 / 4 =
// 10 and 40 / 127 = 0.315, while 0 passes MCLK through and 1 stops the clock. From the external
// source the page shows the clock item, 40 / 8 = 5, and the divisor of 4 in that row has no part
// in it.
TEST(TzAdc, ConverterClock)
{
    struct Row {
        const char* what;
        const char* source;
        const char* divisor;
        const char* shown;
        std::vector<std::string> told;
    };
    // MCLK 40 MHz from the crystal; the ADC clock item from MCLK / 8.
    const Row rows[] = {
        {"internal, divisor 0: MCLK", "INT.(MCLK)", "0", "40.000", {}},
        {"internal, divisor 1: stopped", "INT.(MCLK)", "1", "Stop",
         {"ADC : Clock (MHz) is Stop, it does not run: set Clock source EXT.(MCCR7) or a larger Clock divisor"}},
        {"internal, divisor 4", "INT.(MCLK)", "4", "10.000", {}},
        {"internal, divisor 127", "INT.(MCLK)", "127", "0.315", {}},
        {"external: the clock item", "EXT.(MCCR7)", "4", "5.000", {}},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, k4472, "ADC", 40e6);
        // The clock item is set up for the internal rows too, so that a page reading the wrong
        // source would show 5.000 there. Edit works on the items in the grid, so the Clock page
        // has to be selected for these two edits and the ADC page again for its own.
        Select(*dev, ctx.grid, "Clock");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "ADC clock (MCCR7)", "Clock input", "MCLK"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "ADC clock (MCCR7)", "Clock divisor", "8"));
        Select(*dev, ctx.grid, "ADC");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock control reg.", "Clock source", r.source));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock control reg.", "Clock divisor", r.divisor));
        EXPECT_EQ(Value(ctx.grid, "Clock control reg.", "Clock (MHz)"), r.shown) << r.what;
        // A stopped converter clock from divisor 1 is no message of the kind's check; its
        // "Stop" is told after the checks.
        EXPECT_EQ(KindMessages(*dev, ctx), r.told) << r.what;
    }
}

// An external source at 0 Hz is blamed on the Clock entry, MCLK at 0 Hz on the converter's own
// entry. The advice in the message names the oscillator and source of the family, so the text
// differs from row to row.
TEST(TzAdc, ClockCheckOfEachClass)
{
    struct Row {
        const char* what;
        Sample sample;
        const char* entry;
        bool external;
        bool stopped;  // the clock of the source at 0 Hz
        const char* message;
        const char* blamed;
    };
    const Row rows[] = {
        {"external at 0 Hz", k6136, "ADC1", true, true,
         "ADC1 : MCCR6 frequency is 0Hz, set MainOSC Use : x1 or ADC clock (MCCR6) Clock input ROSC", "Clock"},
        {"external at 0 Hz", k2072, "ADC0", true, true,
         "ADC0 : MCCR6 frequency is 0Hz, set MainOSC Use : x1 or ADC clock (MCCR6) Clock input RingOSC", "Clock"},
        {"external at 0 Hz", k4472, "ADC", true, true,
         "ADC : MCCR7 frequency is 0Hz, set MainOSC Use or ADC clock (MCCR7) Clock input LSI", "Clock"},
        {"MCLK at 0 Hz", k6136, "ADC2", false, true, "ADC2 : MCLK frequency is 0Hz, set ROSC 1MHz Use : x1", "ADC2"},
        {"MCLK at 0 Hz", k4472, "ADC", false, true, "ADC : MCLK frequency is 0Hz, set LSI (400KHz) Use", "ADC"},
        {"external running", k6136, "ADC0", true, false, nullptr, nullptr},
        {"MCLK running", k2072, "ADC1", false, false, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.sample.family) + " " + r.what);
        HeadlessContext ctx;
        auto dev = SampleTz(r.sample);
        Enable(*dev, r.entry);
        const int n = dev->FindPeri(r.entry) - dev->FindPeri(IsSample(r.sample, k4472) ? "ADC" : "ADC0");
        RegImage& b = BlockOf(*dev, "ADC", n);
        // Bit 6 of word 2 is the Clock source choice, as in the edits above; left at 0, the
        // converter runs from MCLK.
        if (r.external)
            b.word[2] = 1u << 6;
        // The ADC clock item from MCLK, or from the main crystal, which is off; a ROSC that is off
        // stopping MCLK.
        const bool tz6136 = IsSample(r.sample, k6136), tz70 = IsSample(r.sample, k4472);
        ClockItem& item = ItemOf(*dev, kAdcClock);
        // The source is a position in the family's own list: MCLK is fifth for k6136 (4) and
        // second for the other two (1).
        item.source = tz6136 ? 4 : 1;
        // MainOSC is fourth in the list of k4472 (3) and third in the other two (2).
        if (r.stopped && r.external)
            item.source = tz70 ? 3 : 2;
        // With no oscillator enabled MCLK is 0 Hz. The external rows keep the oscillators as they
        // are, so that the item alone is stopped and MCLK is not the finding.
        if (r.stopped && !r.external)
            Tz(*dev).oscEnables = 0;
        // The fields were written directly and not through an edit, so the frequencies have to be
        // computed again before the checks read them.
        dev->RecalcDerived();
        const std::vector<std::string> expected = r.message ? std::vector<std::string>{r.message}
                                                            : std::vector<std::string>{};
        EXPECT_EQ(KindMessages(*dev, ctx), expected);
        EXPECT_EQ(BlameOf(*dev, r.entry), r.blamed ? dev->FindPeri(r.blamed) : -1);
    }
}

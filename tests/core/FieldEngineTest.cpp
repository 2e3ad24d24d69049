// The register-field engine: field values, pages built from tables, edits, refreshes,
// field access by id and the grid helpers of pages built in code.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <locale>
#include <vector>

#include "CDev_Parent.h"
#include "EditAcceptance.h"
#include "StatedRange.h"
#include "GpioPage.h"
#include "PropertyGrid.h"

namespace {

// Rows are written as bare braces, so the member order is the notation. {3, 12, "Prescaler", 1, 0,
// 16, 2, 65534, ...} reads as id 3, kind 12, word 1, shift 0, width 16, min 2, count 65534.
// Reordering members would change the meaning of each table below. Trailing members may be left
// out and take the defaults given here.
struct FieldRow {
    int id;
    int kind;
    const char* name;
    // Indexes RegImage::word for choice and integer kinds, but RegImage::value for the double
    // kinds. Period has word 3 and is stored in value[3].
    int word = 0;
    int shift = 0;
    // A width of 0 stands for the whole word, as 32 does, and the shift is then ignored.
    int width = 0;
    std::uint32_t min = 0;
    // The number of values from min on, not the last value: min 2 with count 65534 covers 2 to
    // 65535. A count of 0 leaves the range without an upper bound of its own.
    std::uint32_t count = 0;
    // For a choice these are the option texts in index order. For a number the first is the format
    // it is shown with and the second the format a typed text is scanned with. The list only views
    // a temporary array, so a row is good within the call that builds it, and MakeTable copies the
    // pointers out.
    std::initializer_list<const char*> texts = {};
    const char* help = "";
};

// The rows as a table ended by a kind-0 record; texts beyond the listed ones are null.
std::vector<PropDesc> MakeTable(std::initializer_list<FieldRow> rows)
{
    std::vector<PropDesc> table;
    for (const FieldRow& r : rows) {
        // Value-initialising clears the members a row does not set, which is what leaves the
        // unused text slots null and lets the engine find the end of the texts.
        PropDesc d{};
        d.id = r.id;
        d.kind = r.kind;
        d.name = r.name;
        d.help = r.help;
        d.word = r.word;
        d.shift = r.shift;
        d.width = r.width;
        d.min = r.min;
        d.count = r.count;
        int i = 0;
        for (const char* t : r.texts)
            d.text[i++] = t;
        table.push_back(d);
    }
    // The engine gets only a pointer to the first record and no length, so this record is what
    // stops its walk. It also counts in table.size(): the last real record is at size() - 2.
    table.push_back(PropDesc{});
    return table;
}

// Makes a single record for the calls that take one directly instead of looking it up in a table.
// It has no name, id or texts, because reading and writing bits depends on the word, shift, width
// and range alone.
PropDesc Field(int word, int shift, int width, std::uint32_t min = 0, std::uint32_t count = 0)
{
    PropDesc d{};
    d.kind = 12;
    d.word = word;
    d.shift = shift;
    d.width = width;
    d.min = min;
    d.count = count;
    return d;
}

// One line per group and item: "[title]" (with " collapsed" when it is), then
// "  name = value" with the options of a choice and " grey" for a greyed item.
std::vector<std::string> Dump(const PropertyGrid& grid)
{
    std::vector<std::string> lines;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* group = grid.topLevel(g);
        lines.push_back("[" + group->name() + "]" + (group->expanded() ? "" : " collapsed"));
        for (int i = 0; i < group->subItemCount(); ++i) {
            const Property* p = group->subItem(i);
            std::string line = "  " + p->name() + " = " + p->valueText();
            // Options are printed for choices only, so a number item that became a choice by
            // mistake would change its line even if its value stayed the same.
            if (p->kind() == PropertyKind::Choice) {
                line += " (";
                for (int o = 0; o < p->optionCount(); ++o)
                    line += (o ? "," : "") + p->option(o);
                line += ")";
            }
            if (!p->enabled())
                line += " grey";
            lines.push_back(line);
        }
    }
    return lines;
}

// A page with every kind the engine shows, and one hidden field.
const std::vector<PropDesc>& PageTable()
{
    // Built once and shared by the tests. It is const and lives until the program ends, so the
    // data() pointers handed to the engine stay valid from one call to the next.
    static const std::vector<PropDesc> table = MakeTable({
        {0, 6, "Control reg."},
        {1, 7, "Mode", 0, 0, 2, 0, 4, {"M0", "M1", "M2", "M3"}, "Select mode"},
        {2, 9, "Lock", 0, 2, 1, 0, 2, {"Off", "On"}},
        {3, 12, "Prescaler", 1, 0, 16, 2, 65534, {"%d", "%d"}, "Prescaler value"},
        {4, 15, "Status", 2, 0, 8, 0, 10, {"0x%02X", "%x"}},
        {5, 14, "IrqFlag", 0, 3, 1},
        {0, 6, "Timing"},
        {6, 16, "Period (ms)", 3, 0, 0, 0, 0, {"%.3lf", "%lf"}},
        {7, 18, "Actual (ms)", 4, 0, 0, 0, 0, {"%.3lf", "%lf"}},
        {8, 19, "Hidden", 5},
    });
    return table;
}

// Returned by value, so each test or case changes its own copy. Word 0 is 0x5, binary 101: bits 0
// and 1 give Mode 1, bit 2 gives Lock 1, and bit 3, IrqFlag, is clear.
RegImage PageImage()
{
    RegImage image{};
    image.word[0] = 0x5;   // Mode 1, Lock 1
    image.word[1] = 100;   // Prescaler
    image.word[2] = 0x20;  // Status 32, beyond its range of 0..9
    image.value[3] = 5.0;
    return image;
}

} // namespace

// ---- Field values ------------------------------------------------------------------------

TEST(FieldValues, RawAndHeldValues)
{
    // Raw is the bits as they stand. Held is the same number moved into min to min + count - 1:
    // raw 6 with min 0 and count 4 is held at 3, and raw 1 with min 2 is held at 2.
    struct Case {
        const char* what;
        std::uint32_t word;
        int shift, width;
        std::uint32_t min, count;
        std::uint32_t raw, held;
    };
    // The two rows near 2^32 guard the end-of-range sum. 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, and
    // a test against that wrapped end would pull 0xFFFFFFFF down although it lies inside the
    // range.
    const Case cases[] = {
        {"width 3 at shift 4 of 0x75", 0x75, 4, 3, 0, 0, 7, 7},
        {"below min is held at min", 0x1, 0, 4, 2, 5, 1, 2},
        {"at min + count is held at the last value", 0x6, 0, 4, 0, 4, 6, 3},
        {"count 0 has no upper bound", 0x6, 0, 4, 0, 0, 6, 6},
        {"width 0 is the whole word", 0xDEADBEEF, 8, 0, 0, 0, 0xDEADBEEF, 0xDEADBEEF},
        {"width 32 is the whole word", 0xDEADBEEF, 8, 32, 0, 0, 0xDEADBEEF, 0xDEADBEEF},
        {"bit 31", 0x80000000, 31, 1, 0, 0, 1, 1},
        {"a range ending past 2^32 does not wrap", 0xFFFFFFFF, 0, 0, 0xFFFFFFF0, 0x20, 0xFFFFFFFF, 0xFFFFFFFF},
        {"min and count near the top", 0x2, 0, 0, 0xFFFFFFFE, 2, 2, 0xFFFFFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage image{};
        image.word[7] = c.word;
        const PropDesc f = Field(7, c.shift, c.width, c.min, c.count);
        EXPECT_EQ(CDev_Parent::RawValue(image, f), c.raw);
        EXPECT_EQ(CDev_Parent::HeldValue(image, f), c.held);
    }
}

// Writing clears the field's bits and then sets the masked value. For 0x75 with width 3 at shift
// 4, clearing leaves 0x05 and the value 2 adds 0x20, giving 0x25. The value 0xF is cut to 7 first,
// so it cannot spill into bit 7.
TEST(FieldValues, WritingReplacesOnlyTheFieldBits)
{
    struct Case {
        const char* what;
        std::uint32_t before;
        int shift, width;
        std::uint32_t value, after;
    };
    // The full-width rows need a path of their own in the engine: shifting a 32-bit number by 32
    // to make a mask is undefined in C++, so no mask can be derived that way for width 32.
    const Case cases[] = {
        {"2 into width 3 at shift 4 of 0x75", 0x75, 4, 3, 2, 0x25},
        {"a value wider than the field is masked", 0x05, 4, 3, 0xF, 0x75},
        {"width 0 replaces the word", 0x12345678, 0, 0, 5, 5},
        {"width 32 replaces the word", 0x12345678, 3, 32, 0xCAFE, 0xCAFE},
        {"bit 31 cleared", 0xFFFFFFFF, 31, 1, 0, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage image{};
        image.word[0] = c.before;
        CDev_Parent::WriteField(image, Field(0, c.shift, c.width), c.value);
        EXPECT_EQ(image.word[0], c.after);
    }
}

TEST(FieldValues, RecordsOutsideTheBlockReadZeroAndWriteNothing)
{
    RegImage image{};
    // A non-zero fill makes both mistakes visible: a read that reaches memory would hardly give 0,
    // and a stray write of 0 would still change a byte.
    std::memset(&image, 0xA5, sizeof image);
    const RegImage before = image;
    // The first two records name a word past the end and before the start of the block. The third
    // names a valid word but a shift of 40, which is beyond its 32 bits.
    for (const PropDesc& f : {Field(kRegWords, 0, 4), Field(-1, 0, 4), Field(0, 40, 4)}) {
        EXPECT_EQ(CDev_Parent::RawValue(image, f), 0u);
        CDev_Parent::WriteField(image, f, 3);
    }
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);

    // The setters that look a field up by id must keep the same bounds. Record 1 points one past
    // the last word index as a double, and record 2 has word 99 as an integer.
    auto table = MakeTable({{0, 6, "G"}, {1, 16, "D", kRegWords}, {2, 12, "I", 99}});
    CDev_Parent::SetFieldDouble(image, table.data(), 1, 2.0);
    CDev_Parent::SetFieldValue(image, table.data(), 2, 2);
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);
}

// ---- Field access by id -----------------------------------------------------------------

TEST(FieldAccess, FirstRecordWithTheIdIsUsedAndUnknownIdsDoNothing)
{
    // Two records share id 3 on different halves of one byte, so the value tells which was used.
    // In 0x52, A reads the low four bits, 2, and B would read 5. Writing 9 through A gives 0x59.
    auto table = MakeTable({
        {0, 6, "G"},
        {3, 7, "A", 0, 0, 4, 0, 10, {"x"}},
        {3, 7, "B", 0, 4, 4},
        {4, 16, "D", 2},
    });
    RegImage image{};
    image.word[0] = 0x52;

    EXPECT_EQ(CDev_Parent::GetFieldValue(image, table.data(), 3), 2u);
    EXPECT_EQ(CDev_Parent::GetFieldValue(image, table.data(), 42), 0u);
    EXPECT_EQ(CDev_Parent::GetFieldValue(image, nullptr, 3), 0u);
    // Index 1, not 0, because the group heading is a record of the table too.
    EXPECT_EQ(CDev_Parent::FindField(table.data(), 3), &table[1]);
    EXPECT_EQ(CDev_Parent::FindField(table.data(), 42), nullptr);

    const RegImage before = image;
    CDev_Parent::SetFieldValue(image, table.data(), 42, 9);
    CDev_Parent::SetFieldDouble(image, table.data(), 42, 9.0);
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);

    CDev_Parent::SetFieldValue(image, table.data(), 3, 9);
    CDev_Parent::SetFieldDouble(image, table.data(), 4, 1.5);
    EXPECT_EQ(image.word[0], 0x59u);
    EXPECT_EQ(image.value[2], 1.5);
}

// Access by id returns the held value, not the raw bits: the word holds 6, the count is 4, and the
// answer is 3, the index of the last option.
TEST(FieldAccess, HeldValueOfAChoiceBeyondItsCountIsTheLastValue)
{
    auto table = MakeTable({{0, 6, "G"}, {1, 7, "Sel", 0, 0, 0, 0, 4, {"a", "b", "c", "d"}}});
    RegImage image{};
    image.word[0] = 6;
    EXPECT_EQ(CDev_Parent::GetFieldValue(image, table.data(), 1), 3u);
}

// ---- Page build -------------------------------------------------------------------------

TEST(FieldGridBuild, BuildsGroupsAndItemsInTableOrder)
{
    PropertyGrid grid;
    CDev_Parent dev;
    ASSERT_TRUE(dev.BuildFieldGrid(&grid, PageImage(), PageTable().data()));

    const std::vector<std::string> expected = {
        "[Control reg.]",
        "  Mode = M1 (M0,M1,M2,M3)",
        "  Lock = On (Off,On) grey",
        "  Prescaler = 100",
        "  Status = 0x09 grey",
        "[Timing]",
        "  Period (ms) = 0.000",
        "  Actual (ms) = 0.000 grey",
    };
    EXPECT_EQ(Dump(grid), expected);

    const Property* mode = grid.topLevel(0)->subItem(0);
    EXPECT_EQ(mode->description(), "Select mode");
    // A choice can be enabled and still not editable: its value is picked from the list, not
    // typed.
    EXPECT_FALSE(mode->editable());
    EXPECT_EQ(grid.topLevel(0)->subItem(2)->description(), "Prescaler value");
}

// The index is held to the range before the text is looked up. With count 4, a 6 becomes 3 and
// shows "t3"; with count 0 it stays 6 and shows "t6". Without an upper bound the word may hold any
// number, so the lookup must check the index itself.
TEST(FieldGridBuild, ChoiceIndexShowsItsTextOrNothingPastTheTexts)
{
    struct Case {
        const char* what;
        std::uint32_t count;
        std::uint32_t word;
        const char* shown;
    };
    const Case cases[] = {
        {"min 0 count 4 holding 6 shows the fourth text", 4, 6, "t3"},
        {"count 0 holding 6 shows the seventh text", 0, 6, "t6"},
        {"an index past the listed texts is empty", 0, 9, ""},
        {"an index of 32 or more is empty", 0, 40, ""},
        {"a huge index is empty", 0, 0xFFFFFFFF, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = MakeTable({{0, 6, "G"},
                                {1, 7, "Sel", 0, 0, 0, 0, c.count, {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}}});
        RegImage image{};
        image.word[0] = c.word;
        PropertyGrid grid;
        CDev_Parent dev;
        dev.BuildFieldGrid(&grid, image, table.data());
        ASSERT_EQ(grid.topLevelCount(), 1);
        EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), c.shown);
        // The options come from the texts and not from the count, so all eight are offered even in
        // the case whose count is 4.
        EXPECT_EQ(grid.topLevel(0)->subItem(0)->optionCount(), 8);
    }
}

// Both choices hold index 2, where the table has "C". The list ended at index 1, so "C" is neither
// offered nor shown, and the value is empty rather than taken from behind the gap. A number
// without a format also shows as empty.
TEST(FieldGridBuild, TextsStopAtTheFirstNullOrEmptyText)
{
    auto table = MakeTable({
        {0, 6, "G"},
        {1, 7, "AfterNull", 0, 0, 0, 0, 0, {"A", nullptr, "C"}},
        {2, 7, "AfterEmpty", 1, 0, 0, 0, 0, {"A", "", "C"}},
        {3, 12, "NoFormat", 2, 0, 0},
    });
    RegImage image{};
    image.word[0] = 2;
    image.word[1] = 2;
    PropertyGrid grid;
    CDev_Parent dev;
    dev.BuildFieldGrid(&grid, image, table.data());
    const std::vector<std::string> expected = {
        "[G]",
        "  AfterNull =  (A)",
        "  AfterEmpty =  (A)",
        "  NoFormat = ",
    };
    EXPECT_EQ(Dump(grid), expected);
}

// A table's format goes through the template formatter: a huge width or precision, or a
// conversion of another kind, shows the plain value at once instead of running printf on it.
TEST(FieldGridBuild, FormatsAreBoundedLikeTheTemplateFormatter)
{
    auto table = MakeTable({
        {0, 6, "G"},
        {1, 12, "Wide", 0, 0, 32, 0, 0, {"%2147483647d"}},
        {2, 12, "WrongKind", 0, 0, 32, 0, 0, {"%s"}},
        {3, 12, "Hex", 0, 0, 32, 0, 0, {"0x%08X"}},
        {4, 16, "Precise", 1, 0, 0, 0, 0, {"%.2147483647lf"}},
        {5, 16, "Hz", 1, 0, 0, 0, 0, {"%.1lfHz"}},
    });
    RegImage image{};
    image.word[0] = 0x2A;
    image.value[1] = 1.25;
    PropertyGrid grid;
    CDev_Parent dev;
    dev.BuildFieldGrid(&grid, image, table.data());
    // The refresh is needed for the two doubles, which a build alone would leave at zero. It also
    // runs the integer formats a second time, through the refresh path.
    dev.RefreshFieldGrid(&grid, image, table.data());
    // The value 1.25 lies exactly between 1.2 and 1.3 and is exact in binary, so one decimal
    // rounds it to the even digit, 1.2. The fallback text for a double has three decimals, hence
    // 1.250.
    EXPECT_EQ(Dump(grid), (std::vector<std::string>{"[G]", "  Wide = 42", "  WrongKind = 42", "  Hex = 0x0000002A",
                                                    "  Precise = 1.250", "  Hz = 1.2Hz"}));
    EXPECT_EQ(CDev_Parent::FormatValue("%999999999.3lf", false, nullptr, 2.0), "2.000");
}

// An item needs a group to hang under, so Orphan has nowhere to go, yet the build still succeeds.
// True means the build ran, even for a table with only the end record; false is kept for a null
// grid or a null table.
TEST(FieldGridBuild, ItemsBeforeTheFirstGroupAreLeftOutAndEmptyTablesBuildNothing)
{
    auto table = MakeTable({{1, 12, "Orphan", 0, 0, 0, 0, 0, {"%d", "%d"}}, {0, 6, "G"}, {2, 12, "Kept", 0, 0, 0, 0, 0, {"%d"}}});
    PropertyGrid grid;
    CDev_Parent dev;
    EXPECT_TRUE(dev.BuildFieldGrid(&grid, RegImage{}, table.data()));
    EXPECT_EQ(Dump(grid), (std::vector<std::string>{"[G]", "  Kept = 0"}));

    PropertyGrid empty;
    EXPECT_TRUE(dev.BuildFieldGrid(&empty, RegImage{}, MakeTable({}).data()));
    EXPECT_EQ(empty.topLevelCount(), 0);
    EXPECT_FALSE(dev.BuildFieldGrid(nullptr, RegImage{}, table.data()));
    EXPECT_FALSE(dev.BuildFieldGrid(&empty, RegImage{}, nullptr));
}

// A build appends to what the grid already holds. Each table is a temporary that ends with its own
// statement, so the dump runs when neither is alive.
TEST(FieldGridBuild, SeveralTablesBuildIntoOnePage)
{
    PropertyGrid grid;
    CDev_Parent dev;
    dev.BuildFieldGrid(&grid, RegImage{}, MakeTable({{0, 6, "First"}}).data());
    dev.BuildFieldGrid(&grid, RegImage{}, MakeTable({{0, 6, "Second"}}).data());
    EXPECT_EQ(Dump(grid), (std::vector<std::string>{"[First]", "[Second]"}));
}

// ---- Edits ------------------------------------------------------------------------------

TEST(FieldEdit, IntegerDoubleAndGreyedItems)
{
    struct Case {
        const char* what;
        const char* group;
        const char* item;
        const char* value;
        int word;             // word to look at, or -1 for value[3], -2 for value[4]
        // One column serves words and doubles, since a double holds each 32-bit integer exactly.
        double expected;
    };
    // A number that scans but is out of range stores min, not the nearest limit: the range is 2 to
    // 65535, and 65536 gives 2. A text that does not scan leaves the old 100. Doubles have no
    // range here, so -12.5 goes in as it is.
    const Case cases[] = {
        {"an integer in range is stored", "Control reg.", "Prescaler", "300", 1, 300},
        {"below min stores min", "Control reg.", "Prescaler", "1", 1, 2},
        {"the last value of the range is stored", "Control reg.", "Prescaler", "65535", 1, 65535},
        {"past the range stores min", "Control reg.", "Prescaler", "65536", 1, 2},
        {"a negative number stores min", "Control reg.", "Prescaler", "-5", 1, 2},
        {"a text that does not scan keeps the value", "Control reg.", "Prescaler", "abc", 1, 100},
        {"an empty text keeps the value", "Control reg.", "Prescaler", "", 1, 100},
        {"names without regard to case", "CONTROL REG.", "prescaler", "7", 1, 7},
        {"the item of another group is not touched", "Timing", "Prescaler", "7", 1, 100},
        {"a greyed integer is not applied", "Control reg.", "Status", "5", 2, 0x20},
        {"a double is stored without a range test", "Timing", "Period (ms)", "-12.5", -1, -12.5},
        {"a double text that does not scan keeps the value", "Timing", "Period (ms)", "fast", -1, 5.0},
        {"a greyed double is not applied", "Timing", "Actual (ms)", "1.5", -2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh image for each case, so that "keeps the value" is measured against 100 and 5.0
        // and not against what the previous case stored.
        RegImage image = PageImage();
        CDev_Parent dev;
        EXPECT_TRUE(dev.ApplyFieldEdit(c.group, c.item, c.value, image, PageTable().data(), 0));
        if (c.word >= 0)
            EXPECT_EQ(image.word[c.word], static_cast<std::uint32_t>(c.expected));
        else
            EXPECT_EQ(image.value[c.word == -1 ? 3 : 4], c.expected);
        // The last argument of the edit is an option index, 0 here. Applied to Mode by mistake, it
        // would turn 1 into 0 and the word from 0x5 into 0x4.
        EXPECT_EQ(image.word[0], 0x5u) << "the choices are untouched";
    }
}

// The second text, "%x", does the reading, so "1f" is 31. With shift 8 it lands in the second byte
// as 0x1F00; read as decimal it would stop at the 1.
TEST(FieldEdit, HexIntegerIsReadWithTheScanFormat)
{
    auto table = MakeTable({{0, 6, "G"}, {1, 12, "Mask", 0, 8, 8, 0, 0, {"%02X", "%x"}}});
    RegImage image{};
    CDev_Parent dev;
    dev.ApplyFieldEdit("G", "Mask", "1f", image, table.data(), 0);
    EXPECT_EQ(image.word[0], 0x1F00u);
}

// Choices that share a name in one group are kept in step: index 1 sets bit 0 of word 0 and bit 4
// of word 1, giving 0x10. This includes the greyed kind 9, unlike greyed numbers, which an edit
// leaves alone. The same name under another group is not reached.
TEST(FieldEdit, AChoiceIndexReachesEveryChoiceOfThatNameInTheGroup)
{
    auto table = MakeTable({
        {0, 6, "Control reg."},
        {1, 7, "Enable", 0, 0, 1, 0, 2, {"Disable", "Enable"}},
        {2, 9, "Enable", 1, 4, 1, 0, 2, {"Disable", "Enable"}},
        {0, 6, "Other"},
        {3, 7, "Enable", 2, 0, 1, 0, 2, {"Disable", "Enable"}},
    });
    RegImage image{};
    CDev_Parent dev;
    dev.ApplyFieldEdit("Control reg.", "enable", "Enable", image, table.data(), 1);
    EXPECT_EQ(image.word[0], 1u);
    EXPECT_EQ(image.word[1], 0x10u);
    EXPECT_EQ(image.word[2], 0u);
}

// Numbers stop at the first match where choices go on to the rest. Kinds 12 and 13 are both
// integers and count as the same name here, so the second record keeps its 0.
TEST(FieldEdit, OnlyTheFirstIntegerOfThatNameIsEdited)
{
    auto table = MakeTable({
        {0, 6, "G"},
        {1, 12, "Count", 0, 0, 0, 0, 0, {"%d", "%d"}},
        {2, 13, "Count", 1, 0, 0, 0, 0, {"%d", "%d"}},
    });
    RegImage image{};
    CDev_Parent dev;
    dev.ApplyFieldEdit("G", "Count", "9", image, table.data(), 0);
    EXPECT_EQ(image.word[0], 9u);
    EXPECT_EQ(image.word[1], 0u);
}

// ---- What a typed value must be ----------------------------------------------------------

// The grid refuses what an item cannot take, with a word saying what it takes; the page keeps
// the value. A text that is no number would be dropped, a number out of an integer's range
// stored as its minimum, a double of 0 or less shown as "Error".
TEST(FieldAcceptance, RefusesWhatTheItemCannotTakeAndSaysWhatItTakes)
{
    const auto table = MakeTable({
        {0, 6, "G"},
        {1, 12, "Prescaler", 0, 0, 8, 1, 255, {"%d", "%d"}},
        {2, 12, "Address", 1, 0, 12, 0, 0xFFF, {"%03X", "%x"}},
        {3, 12, "Count", 2, 0, 32, 0, 0, {"%d", "%d"}},
        {4, 16, "XTAL(MHz)", 3, 0, 0, 0, 0, {"%.3lf", "%lf"}},
        {5, 18, "HCLK(MHz)", 4, 0, 0, 0, 0, {"%.3lf", "%lf"}},
    });
    PropertyGrid grid;
    CDev_Parent dev;
    RegImage image{};
    dev.BuildFieldGrid(&grid, image, table.data());
    struct Case {
        const char* item;
        const char* text;
        const char* refusal;  // "" taken
    };
    // 999 is taken for XTAL(MHz) because a double has no range in its record. It need only be
    // above 0 and no more than 1000000000000.
    const Case cases[] = {
        {"Prescaler", "12", ""},
        {"Prescaler", "255", ""},
        {"Prescaler", "0", "Prescaler takes a whole number from 1 to 255."},
        {"Prescaler", "999", "Prescaler takes a whole number from 1 to 255."},
        {"Prescaler", "abc", "Prescaler takes a whole number from 1 to 255."},
        {"Address", "ffe", ""},
        {"Address", "fff", "Address takes a hexadecimal number from 0 to FFE."},
        {"Address", "xyz", "Address takes a hexadecimal number from 0 to FFE."},
        {"Count", "4000000000", ""},
        {"Count", "many", "Count takes a whole number from 0 to 4294967295."},
        {"XTAL(MHz)", "12.5", ""},
        {"XTAL(MHz)", "999", ""},
        {"XTAL(MHz)", "abc", "XTAL(MHz) takes a number above 0 up to 1000000000000."},
        {"XTAL(MHz)", "-5", "XTAL(MHz) takes a number above 0 up to 1000000000000."},
        {"XTAL(MHz)", "0", "XTAL(MHz) takes a number above 0 up to 1000000000000."},
        {"XTAL(MHz)", "inf", "XTAL(MHz) takes a number above 0 up to 1000000000000."},
        {"HCLK(MHz)", "abc", ""},  // greyed: nothing is typed there
    };
    for (const Case& c : cases) {
        const Property* prop = grid.findItem("G", c.item);
        // Stops the test before the item is dereferenced; a misspelt name in the case list would
        // otherwise crash it.
        ASSERT_NE(prop, nullptr) << c.item;
        EXPECT_EQ(EditRefusal(*prop, c.text), c.refusal) << c.item << " = " << c.text;
    }
}

// Items of pages built in code have no rule of their own: one that shows a number refuses a
// text that is no number; text and choice items take anything.
TEST(FieldAcceptance, ANumberItemOfAPageBuiltInCodeRefusesAText)
{
    const auto number = Property::MakeText("Divisor (1~255)", "3", "");
    const auto comment = Property::MakeText("Comment", "spare", "");
    const auto choice = Property::MakeChoice("MCLK input", "HSI", "");
    EXPECT_EQ(EditRefusal(*number, "7"), "");
    EXPECT_EQ(EditRefusal(*number, "many"), "Divisor (1~255) takes a number from -1000000000000 to 1000000000000.");
    EXPECT_EQ(EditRefusal(*comment, "many"), "");
    EXPECT_EQ(EditRefusal(*choice, "many"), "");
}

// The tests' reading of the range an item's help states, in the forms the pages write it; words
// that only look like one are no range.
TEST(StatedRange, ReadsTheRangeAHelpTextStates)
{
    struct Case {
        const char* help;
        double low, high;  // high < low: no range
        const char* lowText;
        const char* highText;
    };
    // The accepted forms join two numbers with "~" or "to", with or without brackets, even when
    // the closing one is absent. The value drops a unit that the text keeps: 16 and "16MHz".
    // Digits that continue a word, as in "TIMER0~3", do not count, and neither does a range that
    // runs downwards, "(8 to 2)".
    const Case cases[] = {
        {"Input divisor data(1~4096)", 1, 4096, "1", "4096"},
        {"Input divisor data(1~4096", 1, 4096, "1", "4096"},
        {"Interval between Successive Data(0 ~3)", 0, 3, "0", "3"},
        {"XTAL Clock frequency in MHz (0 to 16MHz)", 0, 16, "0", "16MHz"},
        {"Specifies external clock frequency : 4 ~ 16MHz", 4, 16, "4", "16MHz"},
        {"Specifies divisor value : 1 ~ 255", 1, 255, "1", "255"},
        {"Timer/Counter 30 Period Data bits.The range is 0x0002 to 0xFFFF", 2, 65535, "0x0002", "0xFFFF"},
        {"Watch Timer Data bits. The range is 0x001 to 0xFFF.", 1, 4095, "0x001", "0xFFF"},
        {"Timer/Counter 60 Data. The range is 0x0001 to 0xFFFF\nMatch time : (DATA[15:0] + 1)", 1, 65535, "0x0001", "0xFFFF"},
        {"Prescaler value for the counter clock : TCLK = CLK_IN / PRS(1~1024)", 1, 1024, "1", "1024"},
        {"TIMER0~3 Clock divider", 1, 0, "", ""},
        {"TIMER5~9 clock divider", 1, 0, "", ""},
        {"Selected MCCR frequency", 1, 0, "", ""},
        {"A range from (8 to 2)", 1, 0, "", ""},
        {"", 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<StatedRange> range = StatedRangeOf(c.help);
        // Rows without a range use low 1 and high 0, an order that no real range can have. They
        // end here, as there is no value to look into.
        if (c.high < c.low) {
            EXPECT_FALSE(range) << c.help;
            continue;
        }
        ASSERT_TRUE(range) << c.help;
        EXPECT_EQ(range->low, c.low) << c.help;
        EXPECT_EQ(range->high, c.high) << c.help;
        EXPECT_EQ(range->lowText, c.lowText) << c.help;
        EXPECT_EQ(range->highText, c.highText) << c.help;
    }
}

// A field takes its own range, or without one what its bits hold, whatever its name or help
// states: a help may state less ("(0 ~3)" over a field that holds 0 to 6) or more ("0x001 to
// 0xFFF" over 0 to 4094), and editing it changes nothing an item takes.
TEST(FieldAcceptance, AFieldTakesItsOwnRangeWhateverItsHelpStates)
{
    // The records disagree with their texts on purpose. WAITVAL has three bits, enough for 7, but
    // count 7 ends it at 6, while its help says 3. Offset has count 0, so its 12 bits set the
    // limit, FFF, whatever range stands in its name.
    const auto table = MakeTable({
        {0, 6, "G"},
        {1, 12, "PREDR", 0, 0, 13, 1, 4096, {"%d", "%d"}, "Timer/Counter 1n Prescaler Data bits(1~4096)"},
        {2, 12, "WTDR", 1, 0, 12, 0, 4095, {"%d", "%d"}, "Watch Timer Data bits. The range is 0x001 to 0xFFF."},
        {3, 12, "WAITVAL", 2, 0, 3, 0, 7, {"%d", "%d"}, "Interval between Successive Data(0 ~3)"},
        {4, 16, "XIN(MHz)", 3, 0, 0, 0, 0, {"%.3lf", "%lf"}, "XTAL Clock frequency in MHz (0 to 16MHz)"},
        {5, 16, "XTAL(MHz)", 4, 0, 0, 0, 0, {"%.3lf", "%lf"}, "Specifies external clock frequency : 4 ~ 16MHz"},
        {6, 12, "Count", 5, 0, 32, 0, 0, {"%d", "%d"}, "Count (1~100)"},
        {7, 12, "Address", 6, 0, 12, 0, 0x100, {"%03X", "%x"}, "Address (0x010 to 0x0FF)"},
        {8, 12, "Offset (0x10 to 0xFF)", 7, 0, 12, 0, 0, {"%X", "%x"}, "Offset added"},
        {9, 12, "DATA value", 8, 0, 16, 0, 65536, {"%d", "%d"}, "Timer/Counter 60 Data. The range is 0x0001 to 0xFFFF"},
        {10, 16, "Period (1 to 500)", 9, 0, 0, 0, 0, {"%.3lf", "%lf"}, "Timer period"},
    });
    PropertyGrid grid;
    CDev_Parent dev;
    RegImage image{};
    dev.BuildFieldGrid(&grid, image, table.data());
    struct Case {
        const char* item;
        const char* text;
        const char* refusal;  // "" taken
    };
    const Case cases[] = {
        {"PREDR", "4096", ""},
        {"PREDR", "4097", "PREDR takes a whole number from 1 to 4096."},
        {"WTDR", "1", ""},
        {"WTDR", "0", ""},                                              // below the help's 0x001
        {"WTDR", "4094", ""},
        {"WTDR", "4095", "WTDR takes a whole number from 0 to 4094."}, // the help's 0xFFF, past the field
        {"WAITVAL", "3", ""},
        {"WAITVAL", "6", ""},                                           // past the help's 3
        {"WAITVAL", "7", "WAITVAL takes a whole number from 0 to 6."},
        {"DATA value", "0", ""},
        {"DATA value", "65536", "DATA value takes a whole number from 0 to 65535."},
        {"XIN(MHz)", "16", ""},
        {"XIN(MHz)", "0.032768", ""},
        {"XIN(MHz)", "999", ""},                                        // past the help's 16MHz
        {"XIN(MHz)", "0", "XIN(MHz) takes a number above 0 up to 1000000000000."},
        {"XTAL(MHz)", "3.6864", ""},                                    // below the help's 4
        {"XTAL(MHz)", "many", "XTAL(MHz) takes a number above 0 up to 1000000000000."},
        {"Count", "0", ""},                                             // the help's 1~100, 32 bits
        {"Count", "4294967295", ""},
        {"Count", "4294967296", "Count takes a whole number from 0 to 4294967295."},
        {"Address", "0ff", ""},
        {"Address", "0", ""},
        {"Address", "100", "Address takes a hexadecimal number from 0 to FF."},
        {"Offset (0x10 to 0xFF)", "0", ""},                             // the name's range, 12 bits
        {"Offset (0x10 to 0xFF)", "fff", ""},
        {"Offset (0x10 to 0xFF)", "1000", "Offset (0x10 to 0xFF) takes a hexadecimal number from 0 to FFF."},
        {"Period (1 to 500)", "0.5", ""},
        {"Period (1 to 500)", "0", "Period (1 to 500) takes a number above 0 up to 1000000000000."},
    };
    for (const Case& c : cases) {
        const Property* prop = grid.findItem("G", c.item);
        ASSERT_NE(prop, nullptr) << c.item;
        EXPECT_EQ(EditRefusal(*prop, c.text), c.refusal) << c.item << " = " << c.text;
    }
}

// A number item of a page built in code without a declaration takes any number up to the largest
// a number item takes, whatever range its name or help states; a time, rate or frequency item
// any such number above 0.
TEST(FieldAcceptance, ANumberItemOfAPageBuiltInCodeTakesNoRangeFromItsNameOrHelp)
{
    const auto divisor = Property::MakeText("Divisor (1~255)", "1", "Specifies divisor value : 1 ~ 255");
    auto xin = Property::MakeText("XIN (MHz)", "Stop", "Specifies external clock frequency : 2 ~ 16MHz");
    xin->setAcceptance(PositiveAcceptance(xin->name()));
    EXPECT_EQ(EditRefusal(*divisor, "0"), "");
    EXPECT_EQ(EditRefusal(*divisor, "256"), "");
    EXPECT_EQ(EditRefusal(*divisor, "1e12"), "");
    EXPECT_EQ(EditRefusal(*divisor, "1e13"), "Divisor (1~255) takes a number from -1000000000000 to 1000000000000.");
    EXPECT_EQ(EditRefusal(*divisor, "many"), "Divisor (1~255) takes a number from -1000000000000 to 1000000000000.");
    EXPECT_EQ(EditRefusal(*xin, "1"), "");
    EXPECT_EQ(EditRefusal(*xin, "20"), "");
    EXPECT_EQ(EditRefusal(*xin, "0"), "XIN (MHz) takes a number above 0 up to 1000000000000.");
    EXPECT_EQ(EditRefusal(*xin, "fast"), "XIN (MHz) takes a number above 0 up to 1000000000000.");
}

// A pin comment is free text even when it reads as a number.
TEST(FieldAcceptance, APinCommentThatIsANumberTakesWords)
{
    pinStruct pin{};
    pin.comment = "42";
    const auto comment = MakePinCommentProp(pin);
    EXPECT_EQ(EditRefusal(*comment, "LED"), "");
    EXPECT_EQ(EditRefusal(*comment, ""), "");
}

// ---- Refresh ----------------------------------------------------------------------------

// Choices included: a value the program wrote into a choice shows at once, not only at the
// page's next build.
TEST(FieldRefresh, RewritesChoicesIntegersFromTheRawBitsAndDoublesFromTheBlock)
{
    PropertyGrid grid;
    CDev_Parent dev;
    RegImage image = PageImage();
    dev.BuildFieldGrid(&grid, image, PageTable().data());
    image.word[0] = 0x2;       // a derived value written into a choice
    image.word[1] = 1;         // below the range
    image.value[3] = 48.0;
    image.value[4] = 0.0;
    ASSERT_TRUE(dev.RefreshFieldGrid(&grid, image, PageTable().data()));

    const std::vector<std::string> expected = {
        "[Control reg.]",
        "  Mode = M2 (M0,M1,M2,M3)",
        "  Lock = Off (Off,On) grey",
        "  Prescaler = 1",
        "  Status = 0x20 grey",
        "[Timing]",
        "  Period (ms) = 48.000",
        "  Actual (ms) = Error grey",
    };
    EXPECT_EQ(Dump(grid), expected);
}

// A refresh looks items up by name across the whole page, not within the record's group. Names
// used in two groups of one page therefore share the first item, and the last record with that
// name decides what it shows.
TEST(FieldRefresh, FindsTheFirstItemOfANameAndSkipsMissingOnes)
{
    auto table = MakeTable({
        {0, 6, "Timer A"},
        {1, 12, "Prescaler", 0, 0, 0, 0, 0, {"%d", "%d"}},
        {0, 6, "Timer B"},
        {2, 12, "Prescaler", 1, 0, 0, 0, 0, {"%d", "%d"}},
        {3, 17, "Clock", 0, 0, 0, 0, 0, {"%.3lfMHz", "%lf"}},
    });
    PropertyGrid grid;
    CDev_Parent dev;
    RegImage image{};
    dev.BuildFieldGrid(&grid, image, table.data());
    image.word[0] = 11;
    image.word[1] = 22;
    image.value[0] = 48.0;
    auto wider = table;
    // Inserted before the end record, since anything after it would not be read. The copy then
    // sits at size() - 2 and gets a name no item has, to show that a missing item is passed over
    // and the refresh still succeeds.
    wider.insert(wider.end() - 1, wider[1]);
    wider[wider.size() - 2].name = "Not on the page";
    ASSERT_TRUE(dev.RefreshFieldGrid(&grid, image, wider.data()));

    // Both records find the first "Prescaler": it ends with the second record's value and the
    // second group's item is never reached.
    EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), "22");
    EXPECT_EQ(grid.topLevel(1)->subItem(0)->valueText(), "0");
    EXPECT_EQ(grid.topLevel(1)->subItem(1)->valueText(), "48.000MHz");
}

// ---- Grid helpers -----------------------------------------------------------------------

TEST(GridHelpers, TwoStatePairs)
{
    // The position in this list is the pair number callers pass, so the order is part of the
    // interface: 0 is Disable and Enable, 9 is Internal and External. Value 0 picks the left text
    // and 1 the right one.
    const char* const pairs[10][2] = {
        {"Disable", "Enable"}, {"No", "Yes"},       {"Off", "On"},   {"Not use", "Use"}, {"Low", "High"},
        {"Slave", "Master"},   {"Even", "Odd"},     {"LSB", "MSB"},  {"Normal", "Invert"},
        {"Internal", "External"},
    };
    for (int pair = 0; pair < 10; ++pair) {
        for (int value = 0; value < 2; ++value) {
            // Pair and value in one number: 31 is pair 3 with value 1, "Use".
            SCOPED_TRACE(pair * 10 + value);
            auto group = Property::MakeGroup("G");
            ASSERT_TRUE(CDev_Parent::AddTwoStateProperty(group.get(), "Item", pair, value));
            const Property* p = group->subItem(0);
            EXPECT_EQ(p->name(), "Item");
            EXPECT_EQ(p->valueText(), pairs[pair][value]);
            EXPECT_EQ(p->options(), (std::vector<std::string>{pairs[pair][0], pairs[pair][1]}));
            EXPECT_EQ(p->description(), std::string("One of : ") + pairs[pair][0] + " or " + pairs[pair][1]);
            EXPECT_FALSE(p->editable());
            EXPECT_TRUE(p->enabled());
        }
    }
}

// Pair 10 is the first number past the list. A refused call must leave the group as it was, hence
// the count of 0 at the end.
TEST(GridHelpers, TwoStateRefusesAnUnknownPair)
{
    auto group = Property::MakeGroup("G");
    EXPECT_FALSE(CDev_Parent::AddTwoStateProperty(group.get(), "Item", 10, 0));
    EXPECT_FALSE(CDev_Parent::AddTwoStateProperty(group.get(), "Item", -1, 0));
    EXPECT_FALSE(CDev_Parent::AddTwoStateProperty(nullptr, "Item", 0, 0));
    EXPECT_EQ(group->subItemCount(), 0);
}

// The index counts positions in the caller's array, not in the offered list. Index 3 is "C",
// though "C" is the third option once the second "A" is dropped. The empty text ends the list, so
// "D" is not offered, and index 4 or a negative one shows nothing.
TEST(GridHelpers, OptionPropertyListsUniqueTextsUpToTheEndOfTheList)
{
    const char* const texts[] = {"A", "B", "A", "C", "", "D"};
    struct Case {
        int index;
        const char* shown;
    };
    for (const Case c : {Case{3, "C"}, Case{4, ""}, Case{-1, ""}, Case{0, "A"}}) {
        SCOPED_TRACE(c.index);
        auto group = Property::MakeGroup("G");
        Property* p = CDev_Parent::AddOptionProperty(group.get(), c.index, texts, "Name", "Help", false);
        ASSERT_EQ(p, group->subItem(0));
        EXPECT_EQ(p->valueText(), c.shown);
        EXPECT_EQ(p->options(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(p->description(), "Help");
        EXPECT_FALSE(p->editable());
        EXPECT_FALSE(p->enabled());
    }
    EXPECT_EQ(CDev_Parent::AddOptionProperty(nullptr, 0, texts, "Name", "", true), nullptr);
}

// The shown text is compared whole and without regard to case, so "Enabled" does not match
// "Enable". The answer 0 means either the first option or no match at all, and a null property
// gives 0 as well; callers cannot tell these apart.
TEST(GridHelpers, OptionIndexOfTheShownValue)
{
    auto group = Property::MakeGroup("G");
    const char* const texts[] = {"Disable", "Enable", nullptr};
    Property* p = CDev_Parent::AddOptionProperty(group.get(), 0, texts, "Item", "", true);
    struct Case {
        const char* value;
        int index;
    };
    for (const Case c : {Case{"enable", 1}, Case{"DISABLE", 0}, Case{"Enabled", 0}, Case{"", 0}}) {
        p->setValueText(c.value);
        EXPECT_EQ(CDev_Parent::GetOptionIndex(p), c.index) << c.value;
    }
    EXPECT_EQ(CDev_Parent::GetOptionIndex(nullptr), 0);
}

// With negativeOnly false, a value of 0 or less gives the error text; with true, only one below 0
// does. A null error text stands for "Error".
TEST(GridHelpers, FormatValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* format;
        bool negativeOnly;
        const char* error;
        double value;
        const char* text;
    };
    // 1.0005 has no exact binary form and the nearest double lies just under it, so it rounds to
    // 1.000. NaN compares false with everything, so it passes the error test and is formatted, and
    // it must read "nan" whatever its sign bit, which some C libraries would print.
    const Case cases[] = {
        {"%.3lf", false, nullptr, 0.0, "Error"},
        {"%.3lf", false, "Stop", -1.0, "Stop"},
        {"%.3lf", true, nullptr, 0.0, "0.000"},
        {"%.3lf", true, nullptr, -0.5, "Error"},
        {"%.3lf", false, nullptr, 1.0005, "1.000"},
        {"%.3lfMHz", false, nullptr, 48.0, "48.000MHz"},
        {"%.6lf", false, nullptr, 32768.0, "32768.000000"},
        {"%.2lf", false, nullptr, inf, "inf"},
        {"%.2lf", true, nullptr, -inf, "Error"},
        {"%.2lf", false, nullptr, nan, "nan"},
        {"%.2lf", true, nullptr, -nan, "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDev_Parent::FormatValue(c.format, c.negativeOnly, c.error, c.value), c.text)
            << c.format << " " << c.value;
    EXPECT_EQ(CDev_Parent::FormatValue3(false, nullptr, 1.23456), "1.235");
    EXPECT_EQ(CDev_Parent::FormatValue3(false, "Stop", 0.0), "Stop");
}

// ---- Locale -----------------------------------------------------------------------------

namespace {

// A facet of its own makes the C++ side independent of what is installed on the machine, since
// named locales may be absent.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Puts a decimal-comma locale in place for C++ streams and, where one is installed, for C.
class CommaLocale {
public:
    CommaLocale() : saved_(std::locale())
    {
        // The locale takes ownership of the facet, so there is no delete. A locale combined with
        // an unnamed facet has no name, and setting it globally leaves the C locale as it was;
        // that is why setlocale is called separately below.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        // The same locale goes by different names on different systems. The first that exists is
        // used, and where none does, only the C++ streams run with a comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                cLocale_ = true;
                break;
            }
        }
    }
    // Both settings belong to the whole process, so without this the number formatting in later
    // tests would run with a comma too.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(saved_);
    }

private:
    std::locale saved_;
    bool cLocale_ = false;
};

} // namespace

TEST(FieldLocale, NumbersUseADecimalPointWhateverTheDesktopLocale)
{
    // Declared first and kept to the end of the test, so building, refreshing, editing and
    // formatting all run under the comma locale.
    CommaLocale comma;
    auto table = MakeTable({
        {0, 6, "G"},
        {1, 16, "Freq", 0, 0, 0, 0, 0, {"%.3lf", "%lf"}},
    });
    PropertyGrid grid;
    CDev_Parent dev;
    RegImage image{};
    image.value[0] = 1234.5;
    dev.BuildFieldGrid(&grid, image, table.data());
    dev.RefreshFieldGrid(&grid, image, table.data());
    EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), "1234.500");

    // Scanning under a comma locale would stop at the point and store 2, so 2.25 shows that
    // reading ignores the locale just as writing does.
    dev.ApplyFieldEdit("G", "Freq", "2.25", image, table.data(), 0);
    EXPECT_EQ(image.value[0], 2.25);
    EXPECT_EQ(CDev_Parent::FormatValue3(false, nullptr, 0.5), "0.500");
}

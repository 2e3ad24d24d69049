// Tables made from another table with differences: rows found by id, name or row number,
// dropped, replaced or inserted, the end row kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Group rows carry no id, so edits can reach them only by name.
constexpr PropDesc kBase[] = {
    Group("Control reg."),
    Number(1, "A", kFieldInt, {0, 0, 8}, {0, 0}, "%d", "%d", "a"),
    Number(2, "B", kFieldInt, {0, 8, 8}, {0, 0}, "%d", "%d", "b"),
    Group("Data reg."),
    Number(3, "C", kFieldInt, {1, 0, 8}, {0, 0}, "%d", "%d", "c"),
    EndOfTable(),
};

// Both inserts are anchored to row 3, which itself stays, so D and E end up on either side of C.
constexpr RowEdit<PropDesc> kEdits[] = {
    Drop<PropDesc>(ById(2)),
    Replace(ByName("Data reg."), Group("Data reg.#1")),
    InsertBefore(ById(3), Number(4, "D", kFieldInt, {1, 8, 8}, {0, 0}, "%d", "%d", "d")),
    InsertAfter(ById(3), Number(5, "E", kFieldHidden, {1, 16, 8}, {0, 0}, "%d", "%d", "e")),
};
// The size is worked out first because it is the array's template argument: 6 rows with the end
// row, less 1 dropped, plus 2 inserted, gives 7.
constexpr auto kDerived = Edited<EditedSize(kBase, kEdits)>(kBase, kEdits);

constexpr CodeLine kCode[] = {Write("one"), Write("two"), Write("three"), EndOfCode()};
// Row numbers start at 1 and refer to the base table. Dropping row 1 removes "one", yet "three" is
// still found as row 3.
constexpr RowEdit<CodeLine> kCodeEdits[] = {Drop<CodeLine>(ByRow(1)), Replace(ByRow(3), Write("THREE"))};
constexpr auto kDerivedCode = Edited<EditedSize(kCode, kCodeEdits)>(kCode, kCodeEdits);

// Stops at the end row, so a table without one would be read past its end.
std::vector<std::string> Names(const PropDesc* table)
{
    std::vector<std::string> names;
    for (; table->kind != kFieldEnd; ++table)
        names.push_back(table->name);
    return names;
}

}  // namespace

TEST(TableEdit, RowsDroppedReplacedAndInsertedInPlace)
{
    EXPECT_EQ(Names(kDerived.data()), (std::vector<std::string>{"Control reg.", "A", "Data reg.#1", "D", "C", "E"}));
    EXPECT_EQ(kDerived.back().kind, kFieldEnd);
    EXPECT_EQ(kDerived[5].kind, kFieldHidden);
    EXPECT_EQ(Names(kBase), (std::vector<std::string>{"Control reg.", "A", "B", "Data reg.", "C"}));  // base unchanged
}

TEST(TableEdit, CodeRowsFoundByTheirNumber)
{
    // Two code rows and the end row, which is counted in the size.
    ASSERT_EQ(kDerivedCode.size(), 3u);
    EXPECT_STREQ(kDerivedCode[0].text, "two");
    EXPECT_STREQ(kDerivedCode[1].text, "THREE");
    EXPECT_EQ(kDerivedCode[2].kind, kCodeEnd);
}

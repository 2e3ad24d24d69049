// The update check's version list: fields, the header's columns, which lines count and which
// version wins, and cells too long to be read.
#include <gtest/gtest.h>

#include <string>

#include "VersionList.h"

namespace {

// `pos` is both input and output: it goes in as the start of a field and comes out just behind the
// separator. After the last field it equals the line's length, and only the next call turns it
// into -1. For "a,b" the positions run 0, 2, 3, -1, so a caller can loop until -1.
TEST(VersionListTest, NextCsvFieldWalksTheLine)
{
    struct Case {
        const char* line;
        long from;
        const char* field;
        long next;
    };
    const Case cases[] = {
        {"a,b", 0, "a", 2},
        {"a,b", 2, "b", 3},
        {"a,b", 3, "", -1},   // used up
        {"a,b", -1, "", -1},
        {"", 0, "", -1},
        {",x", 0, "", 1},     // an empty field before the separator
        {"a,b,", 2, "b", 4},
    };
    for (const Case& c : cases) {
        long pos = c.from;
        EXPECT_EQ(NextCsvField(c.line, pos, ','), c.field) << c.line << " from " << c.from;
        EXPECT_EQ(pos, c.next) << c.line << " from " << c.from;
    }
}

TEST(VersionListTest, FindsTheNewestReleasedExecutable)
{
    const std::string header = "Catetory,File Title,Version\n";
    // At 300 characters this makes a cell too long to be read. An overlong title rules its line
    // out, although it begins with the right name; the same cell in a column that is not needed
    // does no harm.
    const std::string longCell(300, 'x');
    // `newest` is what the in-out argument holds afterwards; where `newer` is false it must still
    // be the running version, 1.019.10.
    struct Case {
        const char* what;
        std::string list;
        bool newer;
        const char* newest;
    };
    // Versions compare as text, not as numbers: "1.100.00" beats "1.019.10" at the third
    // character, and "2" beats it at the first. Prefixes are removed before the length counts, so
    // "V1.020.000" is refused for its 9 remaining characters. Columns count from 0: in the row
    // without a header, cell 2 is the category, cell 3 the title and cell 8 the version. In a
    // line, the version counts only when category and title come before it. Of two newer lines the
    // higher version wins, here the first.
    const Case cases[] = {
        {"V prefix", header + "Executable File,Vantrix Setup,V1.020.00\n", true, "1.020.00"},
        {"B and V prefixes", header + "Executable File,Vantrix Setup,BV1.020.00\n", true, "1.020.00"},
        {"the running version", header + "Executable File,Vantrix,1.019.10\n", false, "1.019.10"},
        {"an older version", header + "Executable File,Vantrix,V1.019.09\n", false, "1.019.10"},
        {"byte-wise: 1.100.00", header + "Executable File,Vantrix,V1.100.00\n", true, "1.100.00"},
        {"byte-wise: 2", header + "Executable File,Vantrix,2\n", true, "2"},
        {"another product", header + "Executable File,Other Tool,V9.000.00\n", false, "1.019.10"},
        {"a title in other case", header + "Executable File,vantrix,V9.000.00\n", false, "1.019.10"},
        {"a title only beginning with the name", header + "Executable File,VantrixPro,V1.020.00\n", true,
         "1.020.00"},
        {"another category", header + "Document,Vantrix Manual,V9.000.00\n", false, "1.019.10"},
        {"two newer lines", header + "Executable File,Vantrix,V1.021.00\nExecutable File,Vantrix,V1.020.05\n", true,
         "1.021.00"},
        {"version before title", "Catetory,Version,File Title\nExecutable File,V1.020.00,Vantrix\n", false,
         "1.019.10"},
        {"no header: columns 2, 3 and 8", "a,b,c\n1,2,Executable File,Vantrix,5,6,7,8,V1.020.00\n", true,
         "1.020.00"},
        {"empty cells keep their column", "No,Date,Catetory,File Title,Version\n,,Executable File,Vantrix,V1.020.00\n",
         true, "1.020.00"},
        {"empty lines skipped", "\n\n" + header + "\nExecutable File,Vantrix,V1.020.00\n", true, "1.020.00"},
        {"CRLF with the version last", "Catetory,File Title,Version\r\nExecutable File,Vantrix,V1.020.00\r\n",
         true, "1.020.00"},
        {"CRLF with the version last, not newer",
         "Catetory,File Title,Version\r\nExecutable File,Vantrix,V1.019.10\r\n", false, "1.019.10"},
        {"CRLF with the version last and the header elsewhere",
         "No,Catetory,File Title,Version\r\n1,Executable File,Vantrix,V1.020.00\r\n", true, "1.020.00"},
        {"CRLF with the title last", "Catetory,Version,File Title\r\nExecutable File,V1.020.00,Vantrix\r\n",
         false, "1.019.10"},
        {"CRLF lines between empty CRLF lines",
         "\r\nCatetory,File Title,Version\r\n\r\nExecutable File,Vantrix,V1.020.00\r\n\r\n", true, "1.020.00"},
        {"a CR inside a cell stays", header + "Executable File,Vantrix,V1.020\r00\n", false, "1.019.10"},
        {"CRLF with the version not last",
         "Catetory,File Title,Version,Note\r\nExecutable File,Vantrix,V1.020.00,x\r\n", true, "1.020.00"},
        {"a version of more than 8 characters", header + "Executable File,Vantrix,V1.020.000\n", false, "1.019.10"},
        {"an overlong title", header + "Executable File,Vantrix" + longCell + ",V1.020.00\n", false, "1.019.10"},
        {"an overlong cell elsewhere", "Catetory,File Title,Note,Version\nExecutable File,Vantrix," + longCell +
                                           ",V1.020.00\n",
         true, "1.020.00"},
        {"a version with letters", header + "Executable File,Vantrix,V2.0-beta\n", false, "1.019.10"},
        {"a version with a blank", header + "Executable File,Vantrix,V2.0 x\n", false, "1.019.10"},
        {"a version with markup", header + "Executable File,Vantrix,<b>9</b>\n", false, "1.019.10"},
        {"only the prefix", header + "Executable File,Vantrix,BV\n", false, "1.019.10"},
        {"a plain one after a refused one",
         header + "Executable File,Vantrix,V9.x\nExecutable File,Vantrix,V1.020.00\n", true, "1.020.00"},
        {"empty list", "", false, "1.019.10"},
        {"header only", header, false, "1.019.10"},
        {"no line end", header + "Executable File,Vantrix,V1.020.00", true, "1.020.00"},
    };
    for (const Case& c : cases) {
        // Starts as the running version in every row, because ParseVersionList compares against
        // this value and raises it in place. Without the reset, one newer row would spoil those
        // after it.
        std::string newest = "1.019.10";
        EXPECT_EQ(ParseVersionList(c.list, newest), c.newer) << c.what;
        EXPECT_EQ(newest, c.newest) << c.what;
    }
}

TEST(VersionListTest, HeaderColumnsStopAtTheFirstEmptyField)
{
    VersionColumns columns;
    std::string newest = "1.019.10";
    // The 1 makes the line be read as a header. Columns 2 and 3 are also the ones used when no
    // header names them, so of the three only the version moves here, from 8 to 0.
    ParseVersionLine(1, "Version,,Catetory,File Title", columns, newest);
    EXPECT_EQ(columns.version, 0);
    EXPECT_EQ(columns.category, 2);
    EXPECT_EQ(columns.title, 3);
    // The same `columns` object is used again on purpose: a later header replaces what an earlier
    // one set, moving the title from 3 to 1 and the version from 0 to 5.
    ParseVersionLine(1, "x,File Title,Catetory,y,z,Version", columns, newest);
    EXPECT_EQ(columns.title, 1);
    EXPECT_EQ(columns.category, 2);
    EXPECT_EQ(columns.version, 5);
}

} // namespace

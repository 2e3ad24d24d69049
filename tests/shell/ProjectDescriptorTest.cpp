// The project descriptor: its three lines, and the files that are no descriptor.
#include "ProjectDescriptor.h"
#include "TestSupport.h"

namespace {

TEST(ProjectDescriptor, WritesThreeLinesAndReadsThemBack)
{
    TempDir dir;
    ProjectDescriptor d;
    d.family = "TQ8D40x";
    d.part = "TQ8D406";
    d.package = "LQFP";
    d.pinCount = 64;
    ASSERT_TRUE(d.Write(dir / "p.vpr"));
    // The whole file is compared byte for byte, so the version line, the LF line ends and the
    // single blanks between the four words are all part of the format.
    EXPECT_EQ(ReadFileBytes(dir / "p.vpr"), "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ8D40x TQ8D406 LQFP 64\n");
    ProjectDescriptor r;
    ASSERT_TRUE(r.Read(dir / "p.vpr"));
    EXPECT_EQ(r.family, "TQ8D40x");
    EXPECT_EQ(r.part, "TQ8D406");
    EXPECT_EQ(r.package, "LQFP");
    EXPECT_EQ(r.pinCount, 64);
    EXPECT_EQ(r.problem, "");
    // The device line as it stands in the file, without its line end; the dialog quotes this kind
    // of text when a device is unknown.
    EXPECT_EQ(r.deviceText, "TQ8D40x TQ8D406 LQFP 64");
}

struct DescriptorCase {
    const char* what;
    const char* text;
    bool ok;
    // Compared only when ok is true; the refused rows carry 0 as a filler.
    int pins;
};

TEST(ProjectDescriptor, ReadsOnlyAWellFormedDeviceLine)
{
    const DescriptorCase cases[] = {
        {"empty file", "", false, 0},
        {"version line only", "## KIRO-Vantrix V1.019.10 20250110\n", false, 0},
        {"no section line", "## x\nTQ8D40x TQ8D406 LQFP 64\n", false, 0},
        {"blank line before the section", "\n[Project#1]\nTQ8D40x TQ8D406 LQFP 64\n", false, 0},
        {"section on the third line", "## x\n## y\n[Project#1]\nTQ8D40x TQ8D406 LQFP 64\n", false, 0},
        {"other section", "## x\n[Project#2]\nTQ8D40x TQ8D406 LQFP 64\n", false, 0},
        {"three tokens", "## x\n[Project#1]\nTQ8D40x TQ8D406 LQFP\n", false, 0},
        {"pin count not a number", "## x\n[Project#1]\nTQ8D40x TQ8D406 LQFP many\n", true, 0},
        {"section first", "[Project#1]\nTQ8D40x,TQ8D406\tLQFP 48\n", true, 48},
        {"CR LF line ends", "## x\r\n[Project#1]\r\nTQ8D40x TQ8D406 LQFP 64\r\n", true, 64},
        {"no line end after the device line", "## x\n[Project#1]\nTQ8D40x TQ8D406 LQFP 64", true, 64},
        {"binary garbage", "\x01\x02\xff\n\xfe[\n\x7f", false, 0},
    };
    TempDir dir;
    for (const DescriptorCase& c : cases) {
        WriteFileBytes(dir / "p.vpr", c.text);
        ProjectDescriptor d;
        EXPECT_EQ(d.Read(dir / "p.vpr"), c.ok) << c.what;
        // A reason must be given exactly when Read fails: a refusal without text, or text after a
        // success, breaks the rule.
        EXPECT_EQ(d.problem.empty(), c.ok) << c.what << ": " << d.problem;
        if (c.ok) {
            EXPECT_EQ(d.pinCount, c.pins) << c.what;
            EXPECT_EQ(d.package, "LQFP") << c.what;
        }
    }
    ProjectDescriptor d;
    EXPECT_FALSE(d.Read(dir / "missing.vpr"));
}

TEST(ProjectDescriptor, LongNamesAreCutTo31)
{
    TempDir dir;
    // The name has 40 characters, of which the first 31 are kept; the cut does not make the line
    // unreadable.
    WriteFileBytes(dir / "p.vpr", "[Project#1]\n" + std::string(40, 'F') + " P L 1\n");
    ProjectDescriptor d;
    ASSERT_TRUE(d.Read(dir / "p.vpr"));
    EXPECT_EQ(d.family, std::string(31, 'F'));
}

} // namespace

// The source viewer's document reads through the project files' bounded reader: a pipe, a
// device, a folder or a huge file is refused at once with its reason, and the document keeps
// what it showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "CTextFileDoc.h"
#include "ChildProcess.h"
#include "InputFile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(SourceDocument, RefusesWhatIsNoModestRegularFileWithoutBlocking)
{
    TempDir t;
    WriteFileBytes(t / "main.c", "int x;\n");
    ::mkfifo((t / "fifo").c_str(), 0644);
    fs::create_symlink(t / "fifo", t / "link_to_fifo.c");
    fs::create_directories(t / "folder.c");
    // A sparse file of 1 GiB: its size alone refuses it.
    fs::resize_file((WriteFileBytes(t / "huge.c", ""), t / "huge.c"), std::uintmax_t{1} << 30);
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {t / "fifo", "Not a regular file"},
        {t / "link_to_fifo.c", "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {t / "folder.c", "Is a directory"},
        {t / "huge.c", "File too large (over 4 MiB)"},
        {t / "missing.c", "No such file or directory"},
    };
    // In a child with an alarm: an open that blocks ends the child instead of the test run.
    const std::string report = RunInChild([&] {
        ::alarm(20);
        std::string out;
        CTextFileDoc doc;
        if (!doc.OnOpenDocument(t / "main.c"))
            return std::string("main.c not read");
        for (const Case& c : cases) {
            const bool opened = doc.OnOpenDocument(c.path);
            out += c.path + ": " + (opened ? "opened" : doc.readError()) + "\n";
            if (doc.text() != "int x;\n" || doc.pathName() != t / "main.c")
                out += "  the document lost its text\n";
        }
        return out;
    });
    std::string expected;
    for (const Case& c : cases)
        expected += c.path + ": " + c.reason + "\n";
    EXPECT_EQ(report, expected);
}

} // namespace

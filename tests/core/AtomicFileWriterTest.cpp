// The writer that replaces a project file only with a complete new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "FileFailure.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

void Put(AtomicFileWriter& w, const std::string& text)
{
    ASSERT_NE(w.file(), nullptr);
    std::fputs(text.c_str(), w.file());
}

TEST(AtomicFileWriter, CommitReplacesTheFileAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old content\n");
    AtomicFileWriter w(path);
    Put(w, "new content\n");
    EXPECT_EQ(ReadFileBytes(path), "old content\n");  // untouched until the commit
    EXPECT_TRUE(w.commit());
    EXPECT_EQ(ReadFileBytes(path), "new content\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(w.commit());  // a second commit has nothing to commit
    EXPECT_EQ(ReadFileBytes(path), "new content\n");
}

TEST(AtomicFileWriter, CreatesAFileThatDidNotExist)
{
    TempDir dir;
    const std::string path = dir / "fresh.vda";
    {
        AtomicFileWriter w(path);
        Put(w, "x\n");
        EXPECT_TRUE(w.commit());
    }
    EXPECT_EQ(ReadFileBytes(path), "x\n");
}

TEST(AtomicFileWriter, WithoutCommitTheOldFileStays)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old content\n");
    {
        AtomicFileWriter w(path);
        Put(w, "half a sa");
    }
    EXPECT_EQ(ReadFileBytes(path), "old content\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(AtomicFileWriter, FailsWithoutTouchingAnythingWhenTheFolderIsMissingOrThePathEmpty)
{
    TempDir dir;
    AtomicFileWriter missing(dir / "no/such/folder/demo.vda");
    EXPECT_EQ(missing.file(), nullptr);
    EXPECT_FALSE(missing.commit());
    AtomicFileWriter empty("");
    EXPECT_EQ(empty.file(), nullptr);
    EXPECT_FALSE(empty.commit());
}

// What stands where the file goes and is never replaced: the writer refuses before writing,
// records the file and the reason, and leaves the entry as it was.
TEST(AtomicFileWriter, RefusesWhatIsNoFileToReplace)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const std::string& dir);
        const char* reason;
    } cases[] = {
        {"folder", [](const std::string& p, const std::string&) {
             fs::create_directory(p);
             WriteFileBytes(p + "/inside", "keep");
         }, "Is a directory"},
        {"pipe", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }, "Not a regular file"},
        {"link to nothing", [](const std::string& p, const std::string& d) { fs::create_symlink(d + "/gone", p); },
         "Link to a file that does not exist"},
        {"links in a loop", [](const std::string& p, const std::string& d) {
             fs::create_symlink(d + "/b", p);
             fs::create_symlink(p, d + "/b");
         }, "Too many levels of symbolic links"},
        {"link to a device", [](const std::string& p, const std::string&) { fs::create_symlink("/dev/null", p); },
         "Not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "demo.vda";
        c.make(path, dir.path());
        const fs::file_type before = fs::symlink_status(path).type();
        ClearFileFailure();
        AtomicFileWriter w(path);
        EXPECT_EQ(w.file(), nullptr);
        EXPECT_FALSE(w.commit());
        EXPECT_EQ(LastFileFailure().reason, c.reason);
        EXPECT_EQ(LastFileFailure().path, path);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
    }
}

TEST(AtomicFileWriter, AFolderWhereTheTemporaryGoesIsNamed)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old\n");
    fs::create_directory(path + ".tmp");
    AtomicFileWriter w(path);
    EXPECT_EQ(w.file(), nullptr);
    EXPECT_EQ(LastFileFailure().path, path + ".tmp");
    EXPECT_EQ(LastFileFailure().reason, "Is a directory");
    EXPECT_EQ(ReadFileBytes(path), "old\n");
}

// A write that fails half-way (here: past the file-size limit, as a full disk would) is
// reported with the system's reason at commit, and the old file stays.
TEST(AtomicFileWriter, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old\n");
    const std::string report = RunInChild([&] {
        if (!LimitFileSize(4096))
            return std::string("no limit");
        AtomicFileWriter w(path);
        if (!w.file())
            return std::string("not opened");
        const std::string block(1000, 'x');
        for (int i = 0; i < 20; ++i)
            std::fputs(block.c_str(), w.file());
        const bool committed = w.commit();
        return std::string(committed ? "committed" : "refused") + " | " + LastFileFailure().path + " | " +
               LastFileFailure().reason;
    });
    EXPECT_EQ(report, "refused | " + path + " | File too large");
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A file the user made read-only is not replaced, though renaming over it would work.
TEST(AtomicFileWriter, AReadOnlyFileIsNotReplaced)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        AtomicFileWriter w(path);
        return std::string(w.file() ? "opened" : "refused") + " | " + LastFileFailure().reason;
    });
    EXPECT_EQ(report, "refused | Permission denied");
    EXPECT_EQ(ReadFileBytes(path), "old\n");
}

TEST(AtomicFileWriter, KeepsThePermissionsOfTheOldFile)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    WriteFileBytes(path, "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    AtomicFileWriter w(path);
    Put(w, "new\n");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFileWriter, SavesThroughALinkIntoTheLinkedFile)
{
    TempDir dir;
    const std::string real = dir / "real.vda";
    const std::string link = dir / "link.vda";
    WriteFileBytes(real, "old\n");
    fs::create_symlink(real, link);
    AtomicFileWriter w(link);
    Put(w, "new\n");
    ASSERT_TRUE(w.commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new\n");
}

TEST(AtomicFileWriter, AStaleTemporaryOrAPlantedLinkIsNotWrittenThrough)
{
    TempDir dir;
    const std::string path = dir / "demo.vda";
    const std::string victim = dir / "victim.txt";
    WriteFileBytes(victim, "victim\n");
    fs::create_symlink(victim, path + ".tmp");
    AtomicFileWriter w(path);
    Put(w, "saved\n");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(ReadFileBytes(victim), "victim\n");
    EXPECT_EQ(ReadFileBytes(path), "saved\n");
    EXPECT_FALSE(fs::is_symlink(path));
}

} // namespace

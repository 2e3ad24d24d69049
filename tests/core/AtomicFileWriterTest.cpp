// The writer that replaces a project file only with a complete new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "AtomicFileWriter.h"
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

TEST(AtomicFileWriter, CommitFailsWhenTheTargetCannotBeReplaced)
{
    TempDir dir;
    const std::string path = dir / "folder.vda";
    fs::create_directory(path);
    WriteFileBytes(path + "/inside", "keep");
    AtomicFileWriter w(path);
    Put(w, "content\n");
    EXPECT_FALSE(w.commit());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(ReadFileBytes(path + "/inside"), "keep");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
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

// The writer that replaces a project file only with a complete new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "OurTemporaries.h"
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
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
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
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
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
        EXPECT_TRUE(TemporariesIn(dir.path()).empty());
    }
}

// Whatever the user keeps under the file's name and ".tmp" (or another case of it) is theirs:
// it neither stops the write nor is touched by it.
TEST(AtomicFileWriter, AUsersFileNamedLikeAnOlderTemporaryStaysAndIsNotInTheWay)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    } cases[] = {
        {"Peri.c.tmp", [](const std::string& p) { WriteFileBytes(p, "the user's"); }},
        {"Peri.C.tmp", [](const std::string& p) { WriteFileBytes(p, "the user's"); }},
        {"Peri.c.tmp", [](const std::string& p) {
             fs::create_directory(p);
             WriteFileBytes(p + "/inside", "keep");
         }},
        {"Peri.c.TMP", [](const std::string& p) { fs::create_symlink("Peri.c", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "Peri.c";
        WriteFileBytes(path, "old\n");
        c.make(dir / c.name);
        const std::string before = TreeState(dir.path());
        AtomicFileWriter w(path);
        Put(w, "new\n");
        ASSERT_TRUE(w.commit());
        EXPECT_EQ(ReadFileBytes(path), "new\n");
        WriteFileBytes(path, "old\n");
        EXPECT_EQ(TreeState(dir.path()), before);
    }
}

// Our temporaries: beside the file, hidden, named for it and for this run, a new one each time;
// what is not named so (the user's files, however close) is not taken for one.
TEST(Temporaries, AreNamedForTheFileAndTheRunAndToldFromEveryOtherName)
{
    const std::string first = TemporaryPathFor("/work/P/Source/Main/Peri.c");
    const std::string second = TemporaryPathFor("/work/P/Source/Main/Peri.c");
    EXPECT_NE(first, second);
    for (const std::string& path : {first, second}) {
        EXPECT_EQ(fs::path(path).parent_path(), "/work/P/Source/Main");
        const std::string name = fs::path(path).filename().string();
        std::string of;
        EXPECT_TRUE(IsOurTemporary(name, &of)) << name;
        EXPECT_EQ(of, "Peri.c");
        EXPECT_EQ(name.rfind(".Peri.c.vantrix-", 0), 0u) << name;
    }
    EXPECT_EQ(fs::path(TemporaryPathFor("x.vda")).parent_path(), "");

    const char* const notOurs[] = {
        "Peri.c.tmp", ".Peri.c.tmp", "Peri.c.vantrix-0123abcd-12-34-5.tmp", ".Peri.c.vantrix-.tmp",
        ".Peri.c.vantrix-0123abcd-12-34.tmp", ".Peri.c.vantrix-0123abcd-12-34-5-6.tmp",
        ".Peri.c.vantrix-0123abcz-12-34-5.tmp", ".Peri.c.vantrix-0123abc-12-34-5.tmp",
        ".Peri.c.vantrix-0123abcd-1x-34-5.tmp", ".Peri.c.vantrix-0123abcd-12--5.tmp",
        ".Peri.c.vantrix-0123abcd-12-34-5.tmp.tmp", ".vantrix-0123abcd-12-34-5.tmp", "",
    };
    for (const char* name : notOurs)
        EXPECT_FALSE(IsOurTemporary(name)) << name;
    std::string of;
    EXPECT_TRUE(IsOurTemporary(".a.b.vantrix-x.vantrix-0123abcd-12-34-5.tmp", &of));
    EXPECT_EQ(of, "a.b.vantrix-x");
}

// A file name near the system's limit still gets a temporary: its own part is shortened.
TEST(Temporaries, AFileWithALongNameIsWrittenAllTheSame)
{
    TempDir dir;
    const std::string path = dir / std::string(250, 'n');
    const std::string temp = TemporaryPathFor(path);
    EXPECT_LE(fs::path(temp).filename().string().size(), 255u);
    EXPECT_TRUE(IsOurTemporary(fs::path(temp).filename().string()));
    AtomicFileWriter w(path);
    Put(w, "long\n");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(ReadFileBytes(path), "long\n");
}

// A temporary of a run that is writing stays; one of a process that has ended, or of an
// earlier boot, has no one left to finish it.
TEST(Temporaries, TellWhetherTheRunThatWroteThemHasEnded)
{
    TempDir dir;
    const std::string mine = fs::path(TemporaryPathFor(dir / "a.c")).filename().string();
    EXPECT_FALSE(TemporaryRunEnded(mine));
    const std::string childs = RunInChild([&] { return fs::path(TemporaryPathFor(dir / "a.c")).filename().string(); });
    ASSERT_TRUE(IsOurTemporary(childs)) << childs;
    EXPECT_NE(childs, mine);
    EXPECT_TRUE(TemporaryRunEnded(childs));
    // The same process on another boot.
    std::string otherBoot = mine;
    const std::size_t boot = otherBoot.find(".vantrix-") + 9;
    otherBoot[boot] = otherBoot[boot] == '0' ? '1' : '0';
    EXPECT_TRUE(TemporaryRunEnded(otherBoot));
    // This process's id, but another start: an ended run whose id the system gave again.
    std::string otherStart = mine;
    const std::size_t start = otherStart.find('-', otherStart.find('-', boot) + 1) + 1;
    otherStart.insert(start, "9");
    EXPECT_TRUE(TemporaryRunEnded(otherStart));
    EXPECT_FALSE(TemporaryRunEnded("Peri.c.tmp"));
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
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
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

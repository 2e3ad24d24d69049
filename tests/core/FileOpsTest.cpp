// File operations: case-insensitive resolution, folder making, byte-exact copies, and copies
// of trees that hold symbolic links.
#include <algorithm>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "OurTemporaries.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Bytes a text-mode or newline-converting copy would change.
const std::string kBinary = std::string("line\r\nnext\n\0\xff\x1a\r", 15) + "end";

TEST(ResolveNoCase, FindsFoldersAndFilesWhateverTheirCase)
{
    TempDir t;
    WriteFileBytes(t / "source/main/Main.c", "x");
    struct Case {
        std::string asked;
        std::string expected;
    } cases[] = {
        {t / "source/main/Main.c", t / "source/main/Main.c"},      // exact
        {t / "Source/Main/main.c", t / "source/main/Main.c"},      // every component differs
        {t / "SOURCE/main", t / "source/main"},                    // a folder
        {t / "Source/Main/Init.c", t / "source/main/Init.c"},      // a new file in an existing folder
        {t / "Source/Other/Init.c", t / "source/Other/Init.c"},    // missing components stay as written
        {t / "None/Main/main.c", t / "None/Main/main.c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveNoCase(c.asked), c.expected) << c.asked;
}

TEST(ResolveNoCase, PrefersTheExactSpellingWhenTwoDiffer)
{
    TempDir t;
    fs::create_directories(t / "Source/Main");
    fs::create_directories(t / "Source/main");
    EXPECT_EQ(ResolveNoCase(t / "Source/Main/a.c"), t / "Source/Main/a.c");
    EXPECT_EQ(ResolveNoCase(t / "Source/main/a.c"), t / "Source/main/a.c");
    // Neither spelling asked for: the first in byte order, every time.
    EXPECT_EQ(ResolveNoCase(t / "Source/MAIN/a.c"), t / "Source/Main/a.c");
}

TEST(MakeDir, TellsEachOutcomeApart)
{
    TempDir t;
    WriteFileBytes(t / "file", "x");
    EXPECT_EQ(MakeDir(t / "new"), MakeDirResult::Made);
    EXPECT_TRUE(IsDirectory(t / "new"));
    EXPECT_EQ(MakeDir(t / "new"), MakeDirResult::Exists);
    EXPECT_EQ(MakeDir(t / "missing/child"), MakeDirResult::ParentMissing);
    EXPECT_FALSE(Exists(t / "missing"));
    EXPECT_EQ(MakeDir(t / "file"), MakeDirResult::OtherError);
    EXPECT_EQ(MakeDir(t / "file/child"), MakeDirResult::OtherError);
}

TEST(MakeDirs, MakesParentsAndFailsOnAFileInTheWay)
{
    TempDir t;
    EXPECT_TRUE(MakeDirs(t / "a/b/c"));
    EXPECT_TRUE(IsDirectory(t / "a/b/c"));
    EXPECT_TRUE(MakeDirs(t / "a/b/c"));
    WriteFileBytes(t / "f", "x");
    EXPECT_FALSE(MakeDirs(t / "f/g"));
    EXPECT_FALSE(MakeDirs(t / "f"));
}

TEST(CopyOneFile, CopiesBytesAndKeepsAnExistingDestinationWhenAsked)
{
    TempDir t;
    WriteFileBytes(t / "src.bin", kBinary);
    EXPECT_EQ(CopyOneFile(t / "src.bin", t / "dst.bin", true), CopyFileResult::Ok);
    EXPECT_EQ(ReadFileBytes(t / "dst.bin"), kBinary);

    WriteFileBytes(t / "dst.bin", "old");
    EXPECT_EQ(CopyOneFile(t / "src.bin", t / "dst.bin", true), CopyFileResult::DestinationExists);
    EXPECT_EQ(ReadFileBytes(t / "dst.bin"), "old");
    EXPECT_EQ(CopyOneFile(t / "src.bin", t / "dst.bin", false), CopyFileResult::Ok);
    EXPECT_EQ(ReadFileBytes(t / "dst.bin"), kBinary);

    EXPECT_EQ(CopyOneFile(t / "absent", t / "x", true), CopyFileResult::SourceNotFound);
    EXPECT_FALSE(Exists(t / "x"));
    fs::create_directories(t / "dir");
    EXPECT_EQ(CopyOneFile(t / "src.bin", t / "dir", false), CopyFileResult::OtherError);
    EXPECT_EQ(CopyOneFile(t / "src.bin", t / "nofolder/x", false), CopyFileResult::OtherError);
}

TEST(CopyOneFile, ReplacesALinkAtTheDestinationAndLeavesItsTargetAlone)
{
    TempDir t;
    WriteFileBytes(t / "src.bin", kBinary);
    WriteFileBytes(t / "outside/victim", "victim");
    for (const bool failIfExists : {true, false}) {
        fs::remove(t / "dst.bin");
        fs::create_symlink(t / "outside/victim", t / "dst.bin");
        const CopyFileResult r = CopyOneFile(t / "src.bin", t / "dst.bin", failIfExists);
        EXPECT_EQ(r, failIfExists ? CopyFileResult::DestinationExists : CopyFileResult::Ok);
        EXPECT_EQ(fs::is_symlink(t / "dst.bin"), failIfExists);
        EXPECT_EQ(ReadFileBytes(t / "outside/victim"), "victim");
    }
    EXPECT_EQ(ReadFileBytes(t / "dst.bin"), kBinary);
}

// The copy has the source's permissions, whatever the file it replaced had.
TEST(CopyOneFile, TheCopyTakesTheSourcesPermissions)
{
    TempDir t;
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms script = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    for (const fs::perms mode : {script, readOnly}) {
        WriteFileBytes(t / "src.sh", "#!/bin/sh\n");
        fs::permissions(t / "src.sh", mode);
        WriteFileBytes(t / "dst.sh", "old");
        fs::permissions(t / "dst.sh", rw);
        EXPECT_EQ(CopyOneFile(t / "src.sh", t / "dst.sh", false), CopyFileResult::Ok);
        EXPECT_EQ(fs::status(t / "dst.sh").permissions() & fs::perms::all, mode);
        EXPECT_EQ(ReadFileBytes(t / "dst.sh"), "#!/bin/sh\n");
        fs::remove(t / "src.sh");
    }
}

// A copy that cannot be finished (the file-size limit here) leaves the old file whole and no
// temporary behind.
TEST(CopyOneFile, AFailedCopyKeepsTheOldFileWhole)
{
    TempDir t;
    WriteFileBytes(t / "big.bin", std::string(64 * 1024, 'x'));
    WriteFileBytes(t / "dst.bin", "old content");
    const std::string report = RunInChild([&] {
        if (!LimitFileSize(4096))
            return std::string("no limit");
        return std::string(CopyOneFile(t / "big.bin", t / "dst.bin", false) == CopyFileResult::OtherError ? "failed" : "copied");
    });
    EXPECT_EQ(report, "failed");
    EXPECT_EQ(ReadFileBytes(t / "dst.bin"), "old content");
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
}

TEST(MakeDirsWithin, MakesRealFoldersReplacingLinksAndStaysInsideTheRoot)
{
    TempDir t;
    fs::create_directories(t / "root");
    fs::create_directories(t / "outside");
    fs::create_symlink(t / "outside", t / "root/a");
    fs::create_symlink("../outside", t / "root/rel");
    EXPECT_TRUE(MakeDirsWithin(t / "root", t / "root/a/b"));
    EXPECT_TRUE(MakeDirsWithin(t / "root", t / "root/rel"));
    for (const char* p : {"root/a", "root/a/b", "root/rel"}) {
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(t / p))) << p;
    }
    EXPECT_TRUE(fs::is_empty(t / "outside"));
    WriteFileBytes(t / "root/file", "x");
    EXPECT_FALSE(MakeDirsWithin(t / "root", t / "root/file/sub"));
    EXPECT_FALSE(MakeDirsWithin(t / "root", t / "elsewhere"));
    EXPECT_FALSE(Exists(t / "elsewhere"));
}

TEST(CopyTree, CopiesEveryFileByteForByteAndMergesFoldersWhateverTheirCase)
{
    TempDir t;
    WriteFileBytes(t / "src/a.bin", kBinary);
    WriteFileBytes(t / "src/Main/b.c", "int b;\r\n");
    WriteFileBytes(t / "src/Main/deep/c.h", "");
    WriteFileBytes(t / "dst/main/kept.c", "kept");
    WriteFileBytes(t / "dst/main/B.C", "stale");

    std::string failed;
    ASSERT_TRUE(CopyTree(t / "src", t / "dst", &failed)) << failed;
    EXPECT_EQ(ReadFileBytes(t / "dst/a.bin"), kBinary);
    EXPECT_EQ(ReadFileBytes(t / "dst/main/B.C"), "int b;\r\n");
    EXPECT_EQ(ReadFileBytes(t / "dst/main/kept.c"), "kept");
    EXPECT_TRUE(fs::is_regular_file(t / "dst/main/deep/c.h"));
    EXPECT_FALSE(Exists(t / "dst/Main"));
    EXPECT_FALSE(Exists(t / "dst/main/b.c"));
}

TEST(CopyTree, FollowsNoLinkOutOfTheTreeAndNoLinkToAFolder)
{
    TempDir t;
    WriteFileBytes(t / "outside/secret.txt", "secret");
    WriteFileBytes(t / "src/real.txt", "real");
    fs::create_directories(t / "src/sub");
    fs::create_symlink(t / "outside/secret.txt", t / "src/escape.txt");
    fs::create_symlink(t / "outside", t / "src/escape_dir");
    fs::create_symlink("..", t / "src/sub/loop");
    fs::create_symlink("real.txt", t / "src/alias.txt");
    fs::create_symlink("nowhere", t / "src/dangling");

    std::string failed;
    ASSERT_TRUE(CopyTree(t / "src", t / "dst", &failed)) << failed;
    EXPECT_EQ(ReadFileBytes(t / "dst/real.txt"), "real");
    EXPECT_EQ(ReadFileBytes(t / "dst/alias.txt"), "real");
    EXPECT_FALSE(fs::is_symlink(t / "dst/alias.txt"));
    EXPECT_FALSE(Exists(t / "dst/escape.txt"));
    EXPECT_FALSE(Exists(t / "dst/escape_dir"));
    EXPECT_FALSE(Exists(t / "dst/sub/loop"));
    EXPECT_FALSE(Exists(t / "dst/dangling"));
}

TEST(CopyTree, NamesThePathThatFailed)
{
    TempDir t;
    WriteFileBytes(t / "src/sub/f.txt", "x");
    WriteFileBytes(t / "dst/sub", "a file where the folder goes");
    std::string failed;
    EXPECT_FALSE(CopyTree(t / "src", t / "dst", &failed));
    EXPECT_EQ(failed, t / "dst/sub");

    EXPECT_FALSE(CopyTree(t / "absent", t / "dst2", &failed));
    EXPECT_EQ(failed, t / "absent");
    EXPECT_FALSE(Exists(t / "dst2"));
}

// A copy into its own tree, or of a tree into a folder that holds it, would copy what it
// writes: refused before anything is written, however the destination is spelt.
TEST(CopyTree, RefusesADestinationInsideTheSourceOrASourceInsideTheDestination)
{
    TempDir t;
    WriteFileBytes(t / "src/Main/main.c", "int main;");
    WriteFileBytes(t / "holder/inner/a.c", "a");
    fs::create_symlink(t / "src", t / "alias");
    struct Case {
        const char* name;
        std::string source, destination;
        const char* reason;
    } cases[] = {
        {"inside", t / "src", t / "src/Main/copy", "The destination is a subtree of the source: "},
        {"the same", t / "src", t / "src", "The destination is a subtree of the source: "},
        {"through a link", t / "src", t / "alias/copy", "The destination is a subtree of the source: "},
        {"through ..", t / "src", t / "holder/../src/Main/../copy", "The destination is a subtree of the source: "},
        {"in another case", t / "src", t / "SRC/main/copy", "The destination is a subtree of the source: "},
        {"source inside", t / "holder/inner", t / "holder", "The source is a subtree of the destination: "},
    };
    const std::string before = TreeState(t.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFileFailure();
        std::string failed;
        EXPECT_FALSE(CopyTree(c.source, c.destination, &failed));
        EXPECT_EQ(failed, c.destination);
        EXPECT_EQ(LastFileFailure().path, c.destination);
        EXPECT_EQ(LastFileFailure().reason, c.reason + (fs::canonical(c.source).string()));
        EXPECT_EQ(TreeState(t.path()), before);
    }
    // A folder whose name only begins like the source is apart from it.
    ASSERT_TRUE(CopyTree(t / "src", t / "src2"));
    EXPECT_EQ(ReadFileBytes(t / "src2/Main/main.c"), "int main;");
}

// Where the two trees meet only further in (a folder of the source shown in the destination's
// path, or shown inside the destination where the copy would write into it), the copy is
// refused before anything is written, naming the destination's folder that is the source's,
// instead of copying what it makes, for ever, or each file over itself.
TEST(CopyTree, RefusesWhereTheSourceAndTheDestinationMeetInside)
{
    TempDir t;
    WriteFileBytes(t / "src/Main/main.c", "int main;");
    WriteFileBytes(t / "src/Device/device.h", "dev");
    fs::create_directories(t / "mnt");
    fs::create_directories(t / "dst/Main");
    const std::string before = TreeState(t / "src");
    const std::string report = RunInChild([&] {
        if (!BindMount(t / "src/Main", t / "mnt") || !BindMount(t / "src/Main", t / "dst/Main"))
            return std::string("no mount");
        // A copy of a file over itself would leave its text and replace the file.
        const auto inode = [&] {
            struct stat st {};
            return ::stat((t / "src/Main/main.c").c_str(), &st) == 0 ? st.st_ino : 0;
        };
        const ino_t first = inode();
        std::string out;
        for (const std::string& destination : {t / "mnt/copy", t / "dst"}) {
            ClearFileFailure();
            std::string failed;
            const bool copied = CopyTree(t / "src", destination, &failed);
            out += std::string(copied ? "copied" : "refused") + " | " + failed + " | " + LastFileFailure().reason +
                   (NestingOfFailure(LastFileFailure()) == TreesNesting::DestinationInside ? " | nested" : "") + "\n";
        }
        out += std::string(inode() == first ? "main.c kept\n" : "main.c replaced\n");
        out += TreeState(t / "src") + "--\n" + TreeState(t / "dst");
        return out;
    });
    if (report == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    const std::string reason = " | The destination is a subtree of the source: " + fs::canonical(t / "src").string();
    // What the child saw of dst/Main is the source's Main.
    EXPECT_EQ(report, "refused | " + t / "mnt/copy" + reason + " | nested\n" + "refused | " + t / "dst/Main" +
                          reason + " | nested\nmain.c kept\n" + before + "--\n" + "Main/\nMain/main.c = int main;\n");
    EXPECT_FALSE(fs::exists(t / "dst/Device"));
}

// Entries of a template tree that are no file to copy are named with what they are, as links
// are, and the copy goes on.
TEST(CopyTree, NamesPipesAndSocketsAsSkipped)
{
    TempDir t;
    WriteFileBytes(t / "src/real.c", "real");
    ASSERT_EQ(::mkfifo((t / "src/fifo").c_str(), 0644), 0);
    fs::create_symlink("fifo", t / "src/to_fifo");
    ASSERT_TRUE(MakeSocketAt(t / "src/sock"));

    ClearSkippedEntries();
    std::string failed;
    EXPECT_TRUE(CopyTree(t / "src", t / "dst", &failed)) << failed;
    EXPECT_EQ(ReadFileBytes(t / "dst/real.c"), "real");
    EXPECT_EQ(SkippedEntries(), (std::vector<std::string>{t / "src/fifo (a pipe)", t / "src/sock (a socket)",
                                                          t / "src/to_fifo (a link to a pipe)"}));
    for (const char* name : {"fifo", "sock", "to_fifo"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(t / ("dst/" + std::string(name))))) << name;
}

// A template file or folder that cannot be read is named as the source that failed, with the
// system's reason, not as the copy in the destination.
TEST(CopyTree, AnUnreadableSourceIsNamedAsTheSourceThatFailed)
{
    TempDir t;
    WriteFileBytes(t / "src/a/secret.h", "x");
    WriteFileBytes(t / "src/b/inside.h", "y");
    for (const char* locked : {"src/a/secret.h", "src/b"}) {
        SCOPED_TRACE(locked);
        const std::string path = t / locked;
        const fs::perms was = fs::status(path).permissions();
        fs::permissions(path, fs::perms::none);
        const std::string report = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            ClearFileFailure();
            std::string failed;
            const bool copied = CopyTree(t / "src", t / "dst", &failed);
            const FileFailure& f = LastFileFailure();
            return std::string(copied ? "copied" : "failed") + " | " + failed + " | " + f.path + " | " + f.reason +
                   (f.reading ? " | reading" : "");
        });
        fs::permissions(path, was);
        EXPECT_EQ(report, "failed | " + path + " | " + path + " | Permission denied | reading");
    }
}

// Temporaries that an ended run of ours left in the folders a generation writes go; those of a
// run still writing stay, and so does every file of the user's, whatever its name.
TEST(RemoveStaleTemporaries, RemovesOnlyTemporariesOfEndedRunsInTheFoldersWritten)
{
    TempDir t;
    const std::set<std::string> targets = {"source/main/init.c", "keil_proj.uvoptx", "source/driver/hal.h"};
    fs::create_directories(t / "Source/Main");
    fs::create_directories(t / "source/DRIVER");
    fs::create_directories(t / "Objects");
    const std::string running = RunningTemporary("Peri.c");
    struct Case {
        std::string path;
        bool removed;
    } cases[] = {
        {"Source/Main/" + EndedRunsTemporary("Init.c"), true},
        {"Source/Main/" + EndedRunsTemporary("notes.txt"), true},          // whatever file it was for
        {EndedRunsTemporary("KEIL_proj.uvoptx"), true},
        {"source/DRIVER/" + EndedRunsTemporary("HAL.H"), true},            // folders without regard to case
        {"Objects/" + EndedRunsTemporary("Init.o"), false},                // a folder the generation does not write
        {"Source/Main/" + running, false},                                 // a run that is writing
        {"Source/Main/main.c.tmp", false},                                 // the user's, however named
        {"Source/Main/Peri.C.tmp", false},
        {"Source/Main/Init.c.tmp", false},
        {"KEIL_proj.uvoptx.tmp", false},
    };
    for (const Case& c : cases)
        WriteFileBytes(t / c.path, "left");
    const std::string folderNamed = "Source/Main/" + EndedRunsTemporary("Peri.h");
    fs::create_directories(t / folderNamed);
    const std::string linkNamed = "Source/Main/" + EndedRunsTemporary("Irq.c");
    fs::create_symlink(t / "Source/Main/main.c.tmp", t / linkNamed);
    EXPECT_EQ(RemoveStaleTemporaries(t.path(), targets), 4);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(t / c.path), !c.removed) << c.path;
    EXPECT_TRUE(fs::is_directory(t / folderNamed));
    EXPECT_TRUE(fs::is_symlink(t / linkNamed));
}

// Were the destination to show inside the source, what the copy writes there would turn up
// among the source's entries: our temporaries are never taken as files to copy.
TEST(CopyTree, TakesNoTemporaryOfOursAsAFileToCopy)
{
    TempDir t;
    WriteFileBytes(t / "src/Main/main.c", "int main;");
    WriteFileBytes(t / "src/Main/notes.c.tmp", "the user's");
    const std::string ended = "src/Main/" + EndedRunsTemporary("main.c");
    WriteFileBytes(t / ended, "half");
    WriteFileBytes(t / ("src/Main/" + RunningTemporary("Irq.c")), "being written");
    std::string failed;
    ASSERT_TRUE(CopyTree(t / "src", t / "dst", &failed)) << failed;
    EXPECT_EQ(TreeState(t / "dst"), "Main/\nMain/main.c = int main;\nMain/notes.c.tmp = the user's\n");
}

// The lock of a folder is held by one at a time, another process included, is taken without
// waiting, goes with its holder and makes nothing in the folder.
TEST(FolderLock, IsHeldByOneAtATimeAndGoesWithItsHolder)
{
    TempDir t;
    using State = FolderLock::State;
    {
        const FolderLock first(t.path());
        EXPECT_EQ(first.state(), State::Held);
        EXPECT_EQ(FolderLock(t.path()).state(), State::Busy);
        EXPECT_EQ(RunInChild([&] { return std::string(FolderLock(t.path()).state() == State::Busy ? "busy" : "not busy"); }),
                  "busy");
    }
    EXPECT_EQ(FolderLock(t.path()).state(), State::Held);
    EXPECT_EQ(FolderLock(t / "missing").state(), State::NotTaken);
    EXPECT_TRUE(fs::is_empty(t.path()));
}

TEST(RemoveFile, RemovesFilesOnly)
{
    TempDir t;
    WriteFileBytes(t / "f", "x");
    fs::create_directories(t / "d");
    EXPECT_TRUE(RemoveFile(t / "f"));
    EXPECT_FALSE(Exists(t / "f"));
    EXPECT_FALSE(RemoveFile(t / "f"));
    EXPECT_FALSE(RemoveFile(t / "d"));
    EXPECT_TRUE(IsDirectory(t / "d"));
}

} // namespace

// The batch that holds committed files back as temporaries and publishes them together at its
// close: what a kill leaves, what later files of the same target do, and what the copies and
// the case resolution see of the files waiting in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "OurTemporaries.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "FileTransaction.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

bool Write(const std::string& path, const std::string& text)
{
    AtomicFileWriter w(path, LinkAtPath::Replace);
    if (!w.file())
        return false;
    std::fputs(text.c_str(), w.file());
    return w.commit();
}

TEST(SyncBatch, HoldsEveryCommittedFileBackUntilItsClose)
{
    TempDir t;
    WriteFileBytes(t / "old.c", "old");
    fs::create_directories(t / "sub");
    {
        SyncBatch batch;
        ASSERT_EQ(SyncBatch::Current(), &batch);
        ASSERT_TRUE(Write(t / "old.c", "new"));
        ASSERT_TRUE(Write(t / "sub/fresh.c", "fresh"));
        FileTransaction both;
        for (const char* name : {"sub/a.h", "sub/b.h"})
            std::fputs(name, both.open(t / name, LinkAtPath::Replace));
        ASSERT_TRUE(both.commit());

        // Committed, synced later: the old file whole, the new ones not there yet.
        EXPECT_EQ(ReadFileBytes(t / "old.c"), "old");
        for (const char* name : {"sub/fresh.c", "sub/a.h", "sub/b.h"}) {
            EXPECT_FALSE(fs::exists(t / name)) << name;
            EXPECT_TRUE(batch.pending(t / name)) << name;
        }
        EXPECT_EQ(batch.pendingIn(t / "sub"), (std::vector<std::string>{"fresh.c", "a.h", "b.h"}));

        EXPECT_TRUE(batch.close());
        EXPECT_EQ(SyncBatch::Current(), nullptr);
        EXPECT_FALSE(batch.pending(t / "old.c"));
    }
    EXPECT_EQ(ReadFileBytes(t / "old.c"), "new");
    EXPECT_EQ(ReadFileBytes(t / "sub/fresh.c"), "fresh");
    EXPECT_EQ(ReadFileBytes(t / "sub/b.h"), "sub/b.h");
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
}

// A program killed before the close leaves every file as it was, whole; only the temporaries
// show that it ran.
TEST(SyncBatch, AKillBeforeTheCloseLeavesEveryFileAsItWas)
{
    TempDir t;
    WriteFileBytes(t / "kept.c", "old");
    RunInChild([&] {
        SyncBatch batch;
        Write(t / "kept.c", "new");
        Write(t / "fresh.c", "fresh");
        ::_exit(0);
        return std::string();
    });
    EXPECT_EQ(ReadFileBytes(t / "kept.c"), "old");
    EXPECT_FALSE(fs::exists(t / "fresh.c"));
    std::map<std::string, std::string> left;
    for (const auto& e : fs::directory_iterator(t.path()))
        if (std::string of; IsOurTemporary(e.path().filename().string(), &of))
            left[of] = ReadFileBytes(e.path().string());
    EXPECT_EQ(left, (std::map<std::string, std::string>{{"fresh.c", "fresh"}, {"kept.c", "new"}}));
}

// A later file for a target that waits in the batch publishes the waiting one first, so a
// later failure of the same file leaves the earlier copy whole, and a success replaces it.
TEST(SyncBatch, ALaterFileForTheSameTargetComesAfterTheWaitingOne)
{
    TempDir t;
    SyncBatch batch;
    ASSERT_TRUE(Write(t / "x.c", "first"));
    {
        AtomicFileWriter failing(t / "x.c", LinkAtPath::Replace);
        ASSERT_NE(failing.file(), nullptr);
        std::fputs("half", failing.file());
        EXPECT_EQ(ReadFileBytes(t / "x.c"), "first");
        EXPECT_FALSE(batch.pending(t / "x.c"));
    }
    EXPECT_EQ(ReadFileBytes(t / "x.c"), "first");
    ASSERT_TRUE(Write(t / "x.c", "second"));
    EXPECT_EQ(ReadFileBytes(t / "x.c"), "first");
    EXPECT_TRUE(batch.close());
    EXPECT_EQ(ReadFileBytes(t / "x.c"), "second");
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
}

TEST(SyncBatch, ABatchOpenedInsideAnotherLeavesTheCloseToTheOuterOne)
{
    TempDir t;
    SyncBatch outer;
    {
        SyncBatch inner;
        EXPECT_EQ(SyncBatch::Current(), &outer);
        ASSERT_TRUE(Write(t / "a.c", "a"));
        EXPECT_TRUE(inner.close());
    }
    EXPECT_FALSE(fs::exists(t / "a.c"));
    EXPECT_TRUE(outer.pending(t / "a.c"));
    EXPECT_TRUE(outer.close());
    EXPECT_EQ(ReadFileBytes(t / "a.c"), "a");
}

// A file copied earlier in the same batch stands where it will be: the overwrite question sees
// it, the case resolution finds it, and no folder is made in its place.
TEST(SyncBatch, AWaitingFileCountsAsExisting)
{
    TempDir t;
    WriteFileBytes(t / "src.c", "source");
    fs::create_directories(t / "P/Main");
    SyncBatch batch;
    ASSERT_EQ(CopyOneFile(t / "src.c", t / "P/Main/MAIN.C", false), CopyFileResult::Ok);
    ASSERT_FALSE(fs::exists(t / "P/Main/MAIN.C"));
    EXPECT_EQ(CopyOneFile(t / "src.c", t / "P/Main/MAIN.C", true), CopyFileResult::DestinationExists);
    EXPECT_EQ(ResolveNoCase(t / "P/main/main.c"), t / "P/Main/MAIN.C");
    EXPECT_EQ(ResolveNoCase(t / "P/Main/main.c"), t / "P/Main/MAIN.C");
    ClearFileFailure();
    EXPECT_FALSE(MakeDirsWithin(t / "P", t / "P/Main/MAIN.C/sub"));
    EXPECT_EQ(LastFileFailure().path, t / "P/Main/MAIN.C");
    EXPECT_EQ(LastFileFailure().reason, "Not a directory");

    // A tree copied into the same folder later merges with it, as with a file on disk.
    WriteFileBytes(t / "tree/main.c", "tree");
    ASSERT_TRUE(CopyTree(t / "tree", t / "P/Main"));
    EXPECT_TRUE(batch.close());
    EXPECT_EQ(ReadFileBytes(t / "P/Main/MAIN.C"), "tree");
    EXPECT_FALSE(fs::exists(t / "P/Main/main.c"));
}

// A file finished while a batch was open but published after it closed takes its place itself.
TEST(SyncBatch, AFileFinishedInABatchThatClosedSinceIsPublishedByItself)
{
    TempDir t;
    AtomicFileWriter w(t / "late.c", LinkAtPath::Replace);
    ASSERT_NE(w.file(), nullptr);
    std::fputs("late", w.file());
    {
        SyncBatch batch;
        ASSERT_TRUE(w.finish());
    }
    EXPECT_TRUE(w.publish());
    EXPECT_EQ(ReadFileBytes(t / "late.c"), "late");
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
}

// A file that cannot take its place at the close keeps the old entry, is named with the
// reason, and the others are published all the same.
TEST(SyncBatch, AFileThatCannotBeRenamedIsNamedAndTheOthersArePublished)
{
    TempDir t;
    SyncBatch batch;
    ASSERT_TRUE(Write(t / "a.c", "a"));
    ASSERT_TRUE(Write(t / "b.c", "b"));
    fs::create_directories(t / "a.c/inside");
    ClearFileFailure();
    EXPECT_FALSE(batch.close());
    EXPECT_EQ(LastFileFailure().path, t / "a.c");
    EXPECT_EQ(LastFileFailure().reason, "Is a directory");
    EXPECT_TRUE(fs::is_directory(t / "a.c/inside"));
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
    EXPECT_EQ(ReadFileBytes(t / "b.c"), "b");
}

// Every temporary is synced on its own at the close, side by side: one whose sync fails (here it
// is gone before the close) is named with its reason and keeps its target as it was, and each
// of the others is published with its own content.
TEST(SyncBatch, ATemporaryWhoseSyncFailsIsNamedAndTheOthersArePublished)
{
    TempDir t;
    WriteFileBytes(t / "f07.c", "old");
    SyncBatch batch;
    for (int i = 0; i < 20; ++i) {
        const std::string name = Sprintf("f%02d.c", i);
        ASSERT_TRUE(Write(t / name, "new " + name));
    }
    for (const auto& e : fs::directory_iterator(t.path()))
        if (std::string of; IsOurTemporary(e.path().filename().string(), &of) && of == "f07.c")
            fs::remove(e.path());
    ClearFileFailure();
    EXPECT_FALSE(batch.close());
    EXPECT_EQ(LastFileFailure().path, t / "f07.c");
    EXPECT_EQ(LastFileFailure().reason, "No such file or directory");
    EXPECT_EQ(ReadFileBytes(t / "f07.c"), "old");
    for (int i = 0; i < 20; ++i) {
        const std::string name = Sprintf("f%02d.c", i);
        if (i != 7) {
            EXPECT_EQ(ReadFileBytes(t / name), "new " + name) << name;
        }
    }
    EXPECT_TRUE(TemporariesIn(t.path()).empty());
}

} // namespace

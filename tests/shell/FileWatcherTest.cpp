// The file-change watcher with real files in a temporary folder: adding and removing watches,
// one folder watch per folder, the thread's life, which writes notify (and which do not), a
// file deleted and written again, a file that goes told once each time, and the source
// document's watch following its path.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "CTextFileDoc.h"
#include "FileWatcher.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// Collects the ids the watcher hands over, from its thread.
class Inbox {
public:
    FileWatcher::Notify notify()
    {
        return [this](unsigned id) {
            std::lock_guard guard(mutex_);
            ids_.push_back(id);
            changed_.notify_all();
        };
    }

    // Waits until `count` ids arrived (at most two seconds); returns what arrived.
    std::vector<unsigned> waitFor(std::size_t count)
    {
        std::unique_lock guard(mutex_);
        changed_.wait_for(guard, 2s, [&] { return ids_.size() >= count; });
        return ids_;
    }

    // What arrived within a short while (for checks that nothing arrives).
    std::vector<unsigned> settle()
    {
        std::this_thread::sleep_for(300ms);
        std::lock_guard guard(mutex_);
        return ids_;
    }

    void clear()
    {
        std::lock_guard guard(mutex_);
        ids_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<unsigned> ids_;
};

// Sets a file's last-write time, so that a write is seen as a change whatever the clock's grain.
void SetWriteTime(const std::string& path, long seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class FileWatcherTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir_ / "a");
        fs::create_directories(dir_ / "b");
        for (const char* name : {"a/one.c", "a/two.c", "b/three.s"}) {
            WriteFileBytes(dir_ / name, "int x;\n");
            SetWriteTime(dir_ / name, 1000000);
        }
    }

    // Replaces a file, as editors save, by one written beside it with the given last-write
    // time: the watcher sees the new file and its time at once.
    void Change(const std::string& name, long seconds = 2000000)
    {
        WriteFileBytes(dir_ / (name + ".tmp"), "int y;\n");
        SetWriteTime(dir_ / (name + ".tmp"), seconds);
        fs::rename(dir_ / (name + ".tmp"), dir_ / name);
    }

    TempDir dir_;
    Inbox inbox_;
    Inbox gone_;
};

TEST_F(FileWatcherTest, WatchesShareAFolderAndTheThreadLivesWithThem)
{
    FileWatcher watcher(inbox_.notify());
    EXPECT_FALSE(watcher.threadRunning());
    const unsigned one = watcher.AddFileWatch(dir_ / "a/one.c");
    const unsigned two = watcher.AddFileWatch(dir_ / "a/two.c");
    const unsigned three = watcher.AddFileWatch(dir_ / "b/three.s");
    EXPECT_EQ(one, 1u);
    EXPECT_EQ(two, 2u);
    EXPECT_EQ(three, 3u);
    EXPECT_TRUE(watcher.threadRunning());
    EXPECT_EQ(watcher.folderCount(), 2u);

    watcher.RemoveFileWatch(one);
    EXPECT_EQ(watcher.folderCount(), 2u);
    watcher.RemoveFileWatch(0);
    watcher.RemoveFileWatch(99);
    EXPECT_EQ(watcher.watchCount(), 2u);
    watcher.RemoveFileWatch(two);
    EXPECT_EQ(watcher.folderCount(), 1u);
    watcher.RemoveFileWatch(three);
    EXPECT_EQ(watcher.folderCount(), 0u);
    EXPECT_FALSE(watcher.threadRunning());

    // A later watch starts a new thread; ids are never reused.
    EXPECT_EQ(watcher.AddFileWatch(dir_ / "a/one.c"), 4u);
    EXPECT_TRUE(watcher.threadRunning());
    Change("a/one.c");
    EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{4});
}

TEST_F(FileWatcherTest, RefusesWhatCannotBeWatched)
{
    FileWatcher watcher(inbox_.notify());
    EXPECT_EQ(watcher.AddFileWatch(dir_ / "a/missing.c"), 0u);
    EXPECT_EQ(watcher.AddFileWatch(dir_ / "nofolder/"), 0u);
    EXPECT_EQ(watcher.watchCount(), 0u);
    EXPECT_FALSE(watcher.threadRunning());
    EXPECT_EQ(watcher.AddFileWatch(dir_ / "a/one.c"), 1u);
}

TEST_F(FileWatcherTest, NotifiesTheWatchesOfAChangedFileOnly)
{
    FileWatcher watcher(inbox_.notify());
    const unsigned one = watcher.AddFileWatch(dir_ / "a/one.c");
    const unsigned again = watcher.AddFileWatch(dir_ / "a/one.c");
    const unsigned two = watcher.AddFileWatch(dir_ / "a/two.c");
    const unsigned three = watcher.AddFileWatch(dir_ / "b/three.s");
    ASSERT_TRUE(one && again && two && three);

    // Two watches on one file, written in place: both are told, once.
    WriteFileBytes(dir_ / "a/one.c", "int y;\n");
    EXPECT_EQ(inbox_.waitFor(2), (std::vector<unsigned>{one, again}));
    EXPECT_EQ(inbox_.settle(), (std::vector<unsigned>{one, again}));
    inbox_.clear();

    // Another file of the folder appears, and a watched one is written with its old time:
    // nothing for the watched files.
    WriteFileBytes(dir_ / "a/new.c", "x");
    Change("a/two.c", 1000000);
    EXPECT_TRUE(inbox_.settle().empty());

    // A removed watch is not told any more.
    watcher.RemoveFileWatch(again);
    Change("a/one.c", 3000000);
    EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{one});
    inbox_.clear();
    Change("b/three.s");
    EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{three});
}

TEST_F(FileWatcherTest, AFileDeletedAndWrittenAgainIsStillWatched)
{
    FileWatcher watcher(inbox_.notify());
    const unsigned one = watcher.AddFileWatch(dir_ / "a/one.c");
    fs::remove(dir_ / "a/one.c");
    EXPECT_TRUE(inbox_.settle().empty());
    // Written again as editors save, by a rename of a new file.
    Change("a/one.c");
    EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{one});
    inbox_.clear();

    // Deleted again and written in place anew. A watcher that looks between the file's making
    // and its close sees two writes, so it may tell twice; it tells this watch only.
    fs::remove(dir_ / "a/one.c");
    WriteFileBytes(dir_ / "a/one.c", "int w;\n");
    inbox_.waitFor(1);
    const std::vector<unsigned> told = inbox_.settle();
    EXPECT_FALSE(told.empty());
    EXPECT_TRUE(std::all_of(told.begin(), told.end(), [one](unsigned id) { return id == one; }));
}

// A watched file that is deleted or moved away is told once, to every watch of it, and again
// after it came back (a change, whatever its time) and went again. One that an editor replaces
// (moved away, then written anew at once) is only a change.
TEST_F(FileWatcherTest, AFileThatGoesIsToldOnceEachTimeItGoes)
{
    FileWatcher watcher(inbox_.notify(), gone_.notify());
    const unsigned one = watcher.AddFileWatch(dir_ / "a/one.c");
    const unsigned again = watcher.AddFileWatch(dir_ / "a/one.c");
    const unsigned two = watcher.AddFileWatch(dir_ / "a/two.c");
    ASSERT_TRUE(one && again && two);

    fs::remove(dir_ / "a/one.c");
    EXPECT_EQ(gone_.waitFor(2), (std::vector<unsigned>{one, again}));
    // More happens in the folder: nothing more is told of the file that is gone.
    WriteFileBytes(dir_ / "a/new.c", "x");
    fs::remove(dir_ / "a/new.c");
    Change("a/two.c");
    EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{two});
    EXPECT_EQ(gone_.settle(), (std::vector<unsigned>{one, again}));
    EXPECT_EQ(inbox_.settle(), std::vector<unsigned>{two});
    inbox_.clear();
    gone_.clear();

    // Back with its old time: a change all the same.
    Change("a/one.c", 1000000);
    EXPECT_EQ(inbox_.waitFor(2), (std::vector<unsigned>{one, again}));
    inbox_.clear();

    // Moved away: gone again, told again.
    fs::rename(dir_ / "a/one.c", dir_ / "a/one.bak");
    EXPECT_EQ(gone_.waitFor(2), (std::vector<unsigned>{one, again}));
    fs::rename(dir_ / "a/one.bak", dir_ / "a/one.c");
    EXPECT_EQ(inbox_.waitFor(2), (std::vector<unsigned>{one, again}));
    inbox_.clear();
    gone_.clear();

    // Replaced as an editor saves: moved to a backup, written anew.
    fs::rename(dir_ / "a/one.c", dir_ / "a/one.c~");
    WriteFileBytes(dir_ / "a/one.c", "int z;\n");
    EXPECT_EQ(inbox_.waitFor(2), (std::vector<unsigned>{one, again}));
    EXPECT_TRUE(gone_.settle().empty());
}

TEST_F(FileWatcherTest, AFolderWatchIsToldOfEveryChangeInIt)
{
    FileWatcher watcher(inbox_.notify());
    const unsigned folder = watcher.AddFileWatch(dir_ / "b/");
    ASSERT_NE(folder, 0u);
    WriteFileBytes(dir_ / "b/other.txt", "x");
    const std::vector<unsigned> ids = inbox_.waitFor(1);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids[0], folder);
}

TEST_F(FileWatcherTest, ADocumentKeepsOneWatchOnItsPath)
{
    FileWatcher watcher(inbox_.notify());
    {
        CTextFileDoc doc(&watcher);
        ASSERT_TRUE(doc.OnOpenDocument(dir_ / "a/one.c"));
        EXPECT_EQ(doc.fileType(), kCSource);
        EXPECT_EQ(doc.text(), "int x;\n");
        EXPECT_NE(doc.watchId(), 0u);
        const unsigned first = doc.watchId();
        // A failed open changes nothing, the watch included.
        EXPECT_FALSE(doc.OnOpenDocument(dir_ / "a/missing.s"));
        EXPECT_EQ(doc.fileType(), kCSource);
        EXPECT_EQ(doc.watchId(), first);
        // A new path moves the watch.
        ASSERT_TRUE(doc.OnOpenDocument(dir_ / "b/three.s"));
        EXPECT_EQ(doc.fileType(), kAsmSource);
        EXPECT_NE(doc.watchId(), first);
        EXPECT_EQ(watcher.watchCount(), 1u);
        Change("b/three.s");
        EXPECT_EQ(inbox_.waitFor(1), std::vector<unsigned>{doc.watchId()});
        ASSERT_TRUE(doc.Reload());
        EXPECT_EQ(doc.text(), "int y;\n");
    }
    // The closed document's watch is gone, and with it the thread.
    EXPECT_EQ(watcher.watchCount(), 0u);
    EXPECT_FALSE(watcher.threadRunning());
}

} // namespace

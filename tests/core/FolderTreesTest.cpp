// Folders known by device and inode: the trees of the device database, and where writing into
// a project folder meets them, however the project folder is spelt or shown.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FolderTrees.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// "inside SOURCE | DESTINATION", "around SOURCE | DESTINATION" or "apart".
std::string Nesting(FolderTrees trees, const std::string& project, const std::vector<TreeWrite>& writes = {})
{
    const std::optional<FolderNesting> found = FindNesting(trees, project, writes);
    if (!found)
        return "apart";
    return std::string(found->sourceInside ? "around " : "inside ") + found->source + " | " + found->destination;
}

FolderTrees TreeOf(const std::string& root)
{
    FolderTrees trees;
    trees.AddTree(root);
    return trees;
}

// A destination in the tree, one still to be made there, the tree's root itself, one that holds
// it: each is met however it is spelt; a folder beside it, or whose name only begins like it,
// is apart.
TEST(FindNesting, MeetsTheTreeHoweverThePathIsSpelt)
{
    TempDir t;
    fs::create_directories(t / "DevInfo/dev_A/CSource/Source");
    fs::create_directories(t / "DevInfo/dev_A/KEIL");
    fs::create_directories(t / "DevInfo/dev_B");
    fs::create_symlink(t / "DevInfo", t / "link");
    const std::string a = t / "DevInfo/dev_A";
    const FolderTrees trees = TreeOf(a);
    struct Case {
        std::string project, expected;
    } cases[] = {
        {a + "/CSource/Source", "inside " + a + " | " + a + "/CSource/Source"},
        {a, "inside " + a + " | " + a},
        {a + "/", "inside " + a + " | " + a + "/"},
        {a + "/KEIL/new/deeper", "inside " + a + " | " + a + "/KEIL/new/deeper"},        // to be made, two levels
        {t / "link/dev_A/new", "inside " + a + " | " + t / "link/dev_A/new"},           // through a link
        {t / "DevInfo/dev_B/../dev_A/x", "inside " + a + " | " + t / "DevInfo/dev_B/../dev_A/x"},  // through ..
        {t / "DevInfo/DEV_a/csource", "inside " + a + " | " + t / "DevInfo/DEV_a/csource"},        // another case
        {t / "DevInfo", "around " + a + " | " + t / "DevInfo"},
        {t / "link", "around " + a + " | " + t / "link"},
        {t.path(), "around " + a + " | " + t.path()},
        {t / "DevInfo/dev_A/../dev_B", "apart"},
        {t / "DevInfo/dev_AB", "apart"},
        {t / "Dev", "apart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Nesting(trees, c.project), c.expected) << c.project;
}

// One folder under two paths is one folder: the tree shown again elsewhere (a bind mount here)
// is met by what lies in it or around it, whichever path names it.
TEST(FindNesting, TakesAFolderShownUnderAnotherPathForItself)
{
    TempDir t;
    fs::create_directories(t / "DevInfo/dev_A/CSource/Source");
    fs::create_directories(t / "DevInfo/dev_A/KEIL");
    for (const char* folder : {"bind", "outer/inner", "keil"})
        fs::create_directories(t / folder);
    const std::string a = t / "DevInfo/dev_A";
    struct Case {
        std::string root, project, expected;
    } cases[] = {
        {a, t / "bind/CSource/Source", "inside " + a + " | " + t / "bind/CSource/Source"},
        {a, t / "bind/new/deeper", "inside " + a + " | " + t / "bind/new/deeper"},  // to be made there
        {a, t / "bind", "inside " + a + " | " + t / "bind"},
        {t / "bind/CSource", a + "/CSource/x", "inside " + t / "bind/CSource" + " | " + a + "/CSource/x"},
        {a + "/CSource/Source", t / "bind", "around " + a + "/CSource/Source | " + t / "bind"},
        {a + "/CSource", t / "outer/inner", "around " + a + "/CSource | " + t / "outer/inner"},
        {a, t / "keil/proj", "inside " + a + " | " + t / "keil/proj"},  // in a folder of it shown elsewhere
        {a, t / "outer/inner2", "apart"},
    };
    const std::string report = RunInChild([&] {
        if (!BindMount(a, t / "bind") || !BindMount(t / "DevInfo", t / "outer/inner") ||
            !BindMount(a + "/KEIL", t / "keil"))
            return std::string("no mount");
        std::string out;
        for (const Case& c : cases)
            out += Nesting(TreeOf(c.root), c.project) + "\n";
        return out;
    });
    if (report == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    std::string expected;
    for (const Case& c : cases)
        expected += c.expected + "\n";
    EXPECT_EQ(report, expected);
}

// Every folder of the sample database is one of its folders, told by its device folder; the
// database folder by itself.
TEST(DatabaseFolders, TakeEveryFolderOfTheDatabaseToldByItsDeviceFolder)
{
    const std::string db = SampleDevInfoDir();
    FolderTrees trees = DatabaseFolders(db, db + "/dev_TQ4D");
    trees.TakeEveryFolder();
    std::string wrong;
    int folders = 1;
    if (const auto found = trees.Find(db); !found || found->path != db || found->tree != db)
        wrong += db + "\n";
    for (const auto& entry : fs::recursive_directory_iterator(db)) {
        if (!entry.is_directory() || entry.is_symlink())
            continue;
        ++folders;
        const std::string path = entry.path().string();
        const std::string device = db + "/" + entry.path().lexically_relative(db).begin()->string();
        const auto found = trees.Find(path);
        if (!found || found->path != path || found->tree != device)
            wrong += path + " -> " + (found ? found->path + " in " + found->tree : std::string("none")) + "\n";
    }
    EXPECT_EQ(wrong, "");
    EXPECT_GT(folders, 300);
}

// What lies in the database is its own, device folder or not; a device folder that is a link
// to a folder elsewhere is followed, a link deeper in is not, and a folder mounted into the
// database is one of its folders. Found under any path that shows it.
TEST(DatabaseFolders, AreTheWholeTreeOfTheDatabaseAndItsDeviceFoldersElsewhere)
{
    TempDir t;
    const std::string db = t / "DevInfo";
    WriteFileBytes(db + "/dev_A/Package.txt", "*F A 1 X\n");
    fs::create_directories(db + "/dev_A/KEIL/SFR");
    fs::create_directories(db + "/dev_proj/Source");
    fs::create_directories(db + "/other/x");
    fs::create_directories(t / "elsewhere");
    fs::create_symlink(t / "elsewhere", db + "/dev_A/out");
    WriteFileBytes(t / "linked/Package.txt", "*F L 1 X\n");
    fs::create_directories(t / "linked/CSource");
    fs::create_symlink(t / "linked", db + "/dev_L");
    fs::create_symlink(db + "/dev_A/KEIL", t / "link");
    for (const char* folder : {"mnt", "outside", "DevInfo/dev_A/mounted"})
        fs::create_directories(t / folder);
    struct Case {
        std::string path, found;  // "FOLDER in TREE", "" when none
    } cases[] = {
        {db, db + " in " + db},
        {db + "/dev_A/KEIL/SFR", db + "/dev_A/KEIL/SFR in " + db + "/dev_A"},
        {db + "/dev_proj/Source", db + "/dev_proj/Source in " + db + "/dev_proj"},
        {db + "/other/x", db + "/other/x in " + db + "/other"},
        {t / "linked/CSource", db + "/dev_L/CSource in " + db + "/dev_L"},
        {db + "/dev_L/CSource", db + "/dev_L/CSource in " + db + "/dev_L"},
        {t / "link", db + "/dev_A/KEIL in " + db + "/dev_A"},
        {t / "elsewhere", ""},
        {db + "/dev_A/Package.txt", ""},
    };
    const auto answers = [&] {
        FolderTrees trees = DatabaseFolders(db, db + "/dev_A");
        trees.TakeEveryFolder();
        std::string out;
        for (const Case& c : cases) {
            const auto found = trees.Find(c.path);
            out += c.path + " -> " + (found ? found->path + " in " + found->tree : std::string()) + "\n";
        }
        return out;
    };
    std::string expected;
    for (const Case& c : cases)
        expected += c.path + " -> " + c.found + "\n";
    EXPECT_EQ(answers(), expected);
    const std::string mounted = RunInChild([&] {
        if (!BindMount(db + "/dev_proj/Source", t / "mnt") || !BindMount(t / "outside", db + "/dev_A/mounted"))
            return std::string("no mount");
        FolderTrees trees = DatabaseFolders(db, db + "/dev_A");
        trees.TakeEveryFolder();
        std::string out = answers();
        for (const std::string& path : {t / "mnt", t / "outside"}) {
            const auto found = trees.Find(path);
            out += path + " -> " + (found ? found->path + " in " + found->tree : std::string()) + "\n";
        }
        return out;
    });
    if (mounted == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    EXPECT_EQ(mounted, expected + t / "mnt" + " -> " + db + "/dev_proj/Source in " + db + "/dev_proj\n" +
                           t / "outside" + " -> " + db + "/dev_A/mounted in " + db + "/dev_A\n");
}

// Inside a project folder that is there, the folders a generation writes into: the folders down
// to each destination and those a tree copy reaches (names matched without regard to case).
// A link there is replaced, never written through, and a folder still to be made is new: none
// of them meets the database. A folder of the database mounted where the copy writes is met,
// named by its path in the database.
TEST(FindNesting, LooksIntoTheFoldersAWriteReachesInsideTheProject)
{
    TempDir t;
    const std::string db = t / "DevInfo", dev = t / "DevInfo/dev_A";
    WriteFileBytes(dev + "/Package.txt", "*F A 1 X\n");
    fs::create_directories(dev + "/CSource/Source/Main");
    fs::create_directories(dev + "/KEIL/SFR");
    fs::create_directories(t / "proj/source/main");
    fs::create_directories(t / "proj/SFR");
    fs::create_directories(t / "proj/docs");
    fs::create_symlink(dev + "/KEIL", t / "proj/Ini");
    const std::vector<TreeWrite> writes = {{dev + "/CSource/Source", ResolveNoCase(t / "proj/Source")},
                                           {"", t / "proj/Ini"},
                                           {"", ResolveNoCase(t / "proj/Source/Main")}};
    EXPECT_EQ(Nesting(DatabaseFolders(db, dev), t / "proj", writes), "apart");
    struct Case {
        std::string shown, at, expected;
    } cases[] = {
        {dev + "/CSource/Source/Main", t / "proj/source/main",
         "inside " + dev + "/CSource/Source/Main | " + t / "proj/source/main"},
        {dev + "/KEIL/SFR", t / "proj/source", "inside " + dev + "/KEIL/SFR | " + t / "proj/source"},
        {dev + "/KEIL", t / "proj/docs", "apart"},  // written nowhere
    };
    for (const Case& c : cases) {
        const std::string report = RunInChild([&] {
            if (!BindMount(c.shown, c.at))
                return std::string("no mount");
            return Nesting(DatabaseFolders(db, dev), t / "proj", writes);
        });
        if (report == "no mount")
            GTEST_SKIP() << "no bind mount can be made here";
        EXPECT_EQ(report, c.expected) << c.at;
    }
}

// A folder of a database on a file system of its own (a tmpfs here), mounted where the copy
// writes inside a project folder whose own file system no second mount shows: found through
// the mount inside the project folder, whose path holds a blank.
TEST(FindNesting, FindsAFolderOfTheDatabaseMountedIntoTheProjectFromAnotherFileSystem)
{
    TempDir t;
    const std::string fs = t / "fs", project = t / "my proj";
    fs::create_directories(fs);
    fs::create_directories(project + "/source/main");
    const std::string report = RunInChild([&] {
        if (!MountSmallTmpfs(fs, 1 << 20))
            return std::string("no mount");
        const std::string db = fs + "/DevInfo", dev = db + "/dev_A";
        WriteFileBytes(dev + "/Package.txt", "*F A 1 X\n");
        fs::create_directories(dev + "/CSource/Source/Main");
        if (!BindMount(dev + "/CSource/Source/Main", project + "/source/main"))
            return std::string("no mount");
        return Nesting(DatabaseFolders(db, dev), project,
                       {{dev + "/CSource/Source", ResolveNoCase(project + "/Source")}});
    });
    if (report == "no mount")
        GTEST_SKIP() << "no mount can be made here";
    EXPECT_EQ(report, "inside " + fs + "/DevInfo/dev_A/CSource/Source/Main | " + project + "/source/main");
}

} // namespace

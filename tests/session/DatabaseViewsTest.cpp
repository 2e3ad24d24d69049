// Scripted sessions whose target folders reach the device database under another path: through
// symbolic links the script makes, and through bind mounts the test makes before the script
// runs (in a child with a mount namespace of its own); and sessions on a database that lacks
// template items the test removed before. Each script runs against a copy of the sample
// database, whose tree (every name, every file's bytes, every link's target) is the same after
// the session as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "ChildProcess.h"
#include "Session.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Every entry under `folder` by its path, with a hash of what it holds: a file's bytes, a
// link's target, a folder's mark. Links are not followed, mounts are entered.
std::map<std::string, std::size_t> TreeHashes(const fs::path& folder)
{
    std::map<std::string, std::size_t> tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).string();
        std::error_code kind;
        if (it->is_symlink(kind))
            tree[name] = std::hash<std::string>()("link " + fs::read_symlink(it->path(), kind).string());
        else if (it->is_directory(kind))
            tree[name] = std::hash<std::string>()("folder");
        else
            tree[name] = std::hash<std::string>()("file " + ReadFileBytes(it->path().string()));
    }
    return tree;
}

// The entries that differ between two trees, one a line: "+ name" added, "- name" gone,
// "* name" changed; empty when they are the same.
std::string TreeChanges(const std::map<std::string, std::size_t>& before, const std::map<std::string, std::size_t>& after)
{
    std::string out;
    for (const auto& [name, hash] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            out += "- " + name + "\n";
        else if (found->second != hash)
            out += "* " + name + "\n";
    }
    for (const auto& [name, hash] : after)
        if (!before.contains(name))
            out += "+ " + name + "\n";
    return out;
}

// A session's folder with a copy of the sample database in work/DevInfo.
struct DatabaseCopy {
    DatabaseCopy()
    {
        fs::create_directories(t / "work");
        fs::copy(SampleDevInfoDir(), t / "work/DevInfo", fs::copy_options::recursive);
    }
    TempDir t;
};

// Runs the script `name` of tests/session/database with $TMP at `tmp`; the print, then a line
// telling whether each folder of `kept` (below $TMP) stayed as it was, and how it changed.
std::string RunScript(const std::string& name, const std::string& tmp, const std::vector<std::string>& kept)
{
    const std::string folder = TestsDir() + "/session/database";
    std::vector<std::map<std::string, std::size_t>> before;
    for (const std::string& k : kept)
        before.push_back(TreeHashes(tmp + "/" + k));
    std::ostringstream printed;
    {
        Session session(printed, folder, SourceDir(), tmp);
        if (!session.Run(TextLines(ReadFileBytes(folder + "/" + name + ".session"))))
            printed << "(the script was refused)\n";
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string changes = TreeChanges(before[i], TreeHashes(tmp + "/" + kept[i]));
        printed << "$TMP/" << kept[i] << (changes.empty() ? " unchanged\n" : " changed:\n" + changes);
    }
    return printed.str();
}

std::string Expected(const std::string& name)
{
    return ReadFileBytes(TestsDir() + "/session/database/" + name + ".expected");
}

TEST(DatabaseViews, ATargetInTheDatabaseThroughALinkIsRefusedAndTheDatabaseStays)
{
    DatabaseCopy d;
    EXPECT_EQ(RunScript("through_links", d.t.path(), {"work"}), Expected("through_links"));
}

TEST(DatabaseViews, ATargetInTheDatabaseThroughABindMountIsRefusedAndTheDatabaseStays)
{
    DatabaseCopy d;
    // Each database folder shown again, and where: the database, the device's own folder,
    // a folder of another device's, the folder holding the database, a source folder of the
    // device where the generation writes inside an existing project; and a folder apart.
    const std::pair<std::string, std::string> views[] = {
        {"work/DevInfo", "view/db"},
        {"work/DevInfo/dev_TQ4D", "view/device"},
        {"work/DevInfo/dev_TQ6N65x/KEIL", "view/keil"},
        {"work", "view/around"},
        {"work/DevInfo/dev_TQ4D/CSource/Source/Main", "out/P/Source/Main"},
        {"apart", "view/apart"},
    };
    fs::create_directories(d.t / "apart");
    for (const auto& [shown, at] : views)
        fs::create_directories(d.t / at);
    const std::string report = RunInChild([&] {
        for (const auto& [shown, at] : views)
            if (!BindMount(d.t / shown, d.t / at))
                return std::string("no mount");
        return RunScript("through_bind_mounts", d.t.path(), {"work", "out/P"});
    });
    if (report == "no mount")
        GTEST_SKIP() << "no bind mount can be made here (it takes root, or CAP_SYS_ADMIN in a user namespace)";
    EXPECT_EQ(report, Expected("through_bind_mounts"));
}

// A device folder without some of its template items: the toolchains whose project file is
// gone stop naming it, the one whose project file is there generates.
TEST(DatabaseGaps, AMissingProjectFileStopsItsToolchainsGenerationWithItsPath)
{
    DatabaseCopy d;
    const fs::path device = d.t / "work/DevInfo/dev_TQ8D40x";
    for (const char* item : {"KEIL/KEIL_proj.uvprojx", "IAR/7.80", "Eclipse/.cproject", "VSCode.prj",
                             "IAR/9.30/IAR_proj.eww", "IAR/DeviceConfig"})
        ASSERT_TRUE(fs::remove_all(device / item) > 0) << item;
    EXPECT_EQ(RunScript("missing_templates", d.t.path(), {"work"}), Expected("missing_templates"));
}

} // namespace

// Generated files and IDE project assembly from a small device folder of template items.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CDev_Parent.h"
#include "ChildProcess.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

const char* const kGenerated[] = {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"};
const char* const kCommon[] = {"main.c", "main_conf.h", "Irq.h", "Irq.c", "Init.h"};

std::string DevFolder() { return TestsDir() + "/core/fixtures/generate/dev_test"; }
std::string Template(const std::string& item) { return DevFolder() + "/" + item; }
std::string Golden(const std::string& name) { return TestsDir() + "/core/golden/" + name; }

// The entries of a folder, sorted: "name=content" for files, "name/" for folders.
std::string FolderState(const std::string& folder)
{
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        entries.push_back(e.is_directory() ? name + "/" : name + "=" + ReadFileBytes(e.path().string()));
    }
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& entry : entries)
        out += (out.empty() ? "" : " ") + entry;
    return out;
}

class GenerateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev.devFolder = DevFolder();
        dev.defines = "TQ_TEST,USE_HAL_DRIVER";
        fs::create_directories(P);
    }

    bool Generate(int ide, const std::string& version = "") { return dev.CopyIdeProjectFiles(ide, &dev, P, version); }

    void ExpectCopied(const std::string& item, const std::string& projectPath)
    {
        EXPECT_EQ(ReadFileBytes(P + "/" + projectPath), ReadFileBytes(Template(item))) << projectPath;
    }

    HeadlessContext ctx;
    TempDir tmp;
    const std::string P = tmp / "proj";
    CDev_Parent dev;
};

TEST_F(GenerateTest, BaseBodyWritesBannersAndPreambles)
{
    ASSERT_TRUE(dev.GenerateCode(&dev, P));
    EXPECT_TRUE(dev.initFile && dev.periFile && dev.periHeaderFile && dev.clockFile);
    dev.CloseCodeFiles();
    EXPECT_FALSE(dev.AnyCodeFileOpen());
    for (const char* name : kGenerated)
        EXPECT_TRUE(FileMatchesGolden(P + "/Source/Main/" + name, Golden(std::string("generate/") + name)));
    dev.CloseCodeFiles();   // nothing left to close
    EXPECT_TRUE(ctx.messageTexts().empty());
}

TEST_F(GenerateTest, KeilProjectInAFreshFolder)
{
    // The source tree copied before has "Source/main": every main file goes there.
    fs::create_directories(P + "/Source/main");
    ASSERT_TRUE(Generate(kIdeKeil));
    EXPECT_EQ(ctx.messageTexts(), Texts{});
    EXPECT_TRUE(FileMatchesGolden(P + "/KEIL_proj.uvprojx", Golden("placeholder/KEIL_proj.uvprojx")));
    ExpectCopied("Keil/KEIL_proj.uvoptx", "KEIL_proj.uvoptx");
    ExpectCopied("Keil/SFR/TQ_TEST.sfr", "SFR/TQ_TEST.sfr");
    ExpectCopied("Keil/Ini/flash.ini", "Ini/flash.ini");
    EXPECT_FALSE(fs::exists(P + "/FlashLoader"));   // the device has none: counts as copied
    for (const char* name : kCommon)
        ExpectCopied(std::string("Source/Main/") + name, std::string("Source/main/") + name);
    // The base device leaves its files open; the assembly completes and closes them.
    EXPECT_FALSE(dev.AnyCodeFileOpen());
    for (const char* name : kGenerated)
        EXPECT_TRUE(FileMatchesGolden(P + "/Source/main/" + name, Golden(std::string("generate/") + name)));
    EXPECT_FALSE(fs::exists(P + "/Source/Main"));
}

TEST_F(GenerateTest, EachToolchainGetsItsItemsAndDefineList)
{
    struct Case {
        int ide;
        const char* version;
        std::vector<std::pair<std::string, std::string>> copied;   // template item, path in P
        std::vector<std::pair<std::string, std::string>> golden;   // path in P, golden file
    } cases[] = {
        {kIdeIar, "9.30",
         {{"IAR/9.30/IAR_proj.eww", "IAR_proj.eww"},
          {"IAR/DeviceConfig/TQ_TEST.icf", "DeviceConfig/TQ_TEST.icf"},
          {"IAR/DeviceConfig/flashloader/TQ_TEST.out", "DeviceConfig/flashloader/TQ_TEST.out"}},
         {{"IAR_proj.ewp", "placeholder/IAR_proj.ewp"}}},
        {kIdeIar, "8.40",
         {{"IAR/8.40/IAR_proj.eww", "IAR_proj.eww"}, {"IAR/8.40/IAR_proj.ewp", "IAR_proj.ewp"}},
         {}},
        {kIdeEclipse, "",
         {{"Eclipse/.project", ".project"}, {"Eclipse/ldscripts/mem.ld", "ldscripts/mem.ld"}},
         {{".cproject", "placeholder/Eclipse.cproject"}}},
        {kIdeVsCode, "", {{"VSCode.prj/settings.json", "VSCode.prj/settings.json"}}, {}},
        {7, "", {{"Keil/KEIL_proj.uvoptx", "KEIL_proj.uvoptx"}}, {{"KEIL_proj.uvprojx", "placeholder/KEIL_proj.uvprojx"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ide) + " " + c.version);
        fs::remove_all(P);
        fs::create_directories(P);
        ASSERT_TRUE(Generate(c.ide, c.version));
        for (const auto& [item, path] : c.copied)
            ExpectCopied(item, path);
        for (const auto& [path, golden] : c.golden)
            EXPECT_TRUE(FileMatchesGolden(P + "/" + path, Golden(golden)));
        for (const char* name : kCommon)
            ExpectCopied(std::string("Source/Main/") + name, std::string("Source/Main/") + name);
        EXPECT_TRUE(fs::exists(P + "/Source/Main/Init.c"));
    }
    EXPECT_EQ(ctx.messageTexts(), Texts{});
}

TEST_F(GenerateTest, SecondGenerationAsksBeforeOverwritingEachFile)
{
    ASSERT_TRUE(Generate(kIdeKeil));
    WriteFileBytes(P + "/KEIL_proj.uvoptx", "edited");

    ctx.messages.answers = {MsgAnswer::No};
    EXPECT_FALSE(Generate(kIdeKeil));
    EXPECT_EQ(ctx.messageTexts(),
              (Texts{"Found 'KEIL_proj.uvoptx' in your target folder.\nOverwrite it ? (Y/N)",
                     "Code generation stopped: 'KEIL_proj.uvoptx' in your target folder was kept as it was.\n"
                     "Written: the device's source files, KEIL_proj.uvprojx.\n"
                     "Not written: SFR, Ini, Source/Main/main.c, Source/Main/main_conf.h, Source/Main/Irq.h, "
                     "Source/Main/Irq.c, Source/Main/Init.h, Init.c, Peri.c, Peri.h, SystemClock.c (files of those "
                     "names from an earlier generation keep what they held)."}));
    EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(ctx.messages.shown[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ReadFileBytes(P + "/KEIL_proj.uvoptx"), "edited");

    ctx.messages.shown.clear();
    ctx.messages.defaultYesNo = MsgAnswer::Yes;
    EXPECT_TRUE(Generate(kIdeKeil));
    Texts expected{"Found 'KEIL_proj.uvoptx' in your target folder.\nOverwrite it ? (Y/N)"};
    for (const char* name : kCommon)
        expected.push_back(std::string("Found 'Source/Main/") + name + "' in your target folder.\nOverwrite it ? (Y/N)");
    EXPECT_EQ(ctx.messageTexts(), expected);
    ExpectCopied("Keil/KEIL_proj.uvoptx", "KEIL_proj.uvoptx");
}

// No to the overwrite question of a toolchain's own file: the stop tells what was kept, what was
// written before it and what was not, never that the file was missing.
TEST_F(GenerateTest, KeepingAToolchainFileTellsWhatWasAndWasNotWritten)
{
    const std::string rest = "Source/Main/main.c, Source/Main/main_conf.h, Source/Main/Irq.h, Source/Main/Irq.c, "
                             "Source/Main/Init.h, Init.c, Peri.c, Peri.h, SystemClock.c (files of those names from an "
                             "earlier generation keep what they held).";
    struct Case {
        int ide;
        const char* version;
        const char* kept;
        std::string told;
    };
    const Case cases[] = {
        {kIdeKeil, "", "KEIL_proj.uvoptx",
         "Written: the device's source files, KEIL_proj.uvprojx.\nNot written: SFR, Ini, " + rest},
        {kIdeEclipse, "", ".project", "Written: the device's source files.\nNot written: .cproject, ldscripts, " + rest},
        {kIdeIar, "9.30", "IAR_proj.eww",
         "Written: the device's source files.\nNot written: IAR_proj.ewp, DeviceConfig, " + rest},
    };
    for (const Case& c : cases) {
        fs::remove_all(P);
        fs::create_directories(P);
        ASSERT_TRUE(Generate(c.ide, c.version)) << c.kept;
        WriteFileBytes(P + "/" + c.kept, "the user's");
        fs::remove(P + "/Source/Main/Init.c");
        ctx.messages.shown.clear();
        ctx.messages.answers = {MsgAnswer::No};
        EXPECT_FALSE(Generate(c.ide, c.version)) << c.kept;
        EXPECT_EQ(ctx.messageTexts(),
                  (Texts{std::string("Found '") + c.kept + "' in your target folder.\nOverwrite it ? (Y/N)",
                         std::string("Code generation stopped: '") + c.kept +
                             "' in your target folder was kept as it was.\n" + c.told}));
        EXPECT_EQ(ReadFileBytes(P + "/" + c.kept), "the user's") << c.kept;
        EXPECT_FALSE(fs::exists(P + "/Source/Main/Init.c")) << c.kept;
    }
}

// Each failure: what stands in the way, the messages shown, and that the run reports failure.
TEST_F(GenerateTest, EveryFailureIsReportedWithThePath)
{
    struct Case {
        const char* name;
        int ide;
        const char* obstacleFile;     // a file put where the item goes
        const char* obstacleFolder;   // a folder put where a file goes
        Texts messages;
    } cases[] = {
        {"generated file", kIdeKeil, nullptr, "Source/Main/Peri.h", {"Could not create '{P}/Source/Main/Peri.h'.\nIs a directory"}},
        {"common item", kIdeKeil, "Source/Main", nullptr, {"Could not create '{P}/Source/Main'.\nNot a directory"}},
        // One message each: the message or "Could not create", the file and the reason; the
        // toolchain's message does not follow a failure told with its reason.
        {"project file", kIdeKeil, nullptr, "KEIL_proj.uvprojx",
         {"Project file creation error!!\n{P}/KEIL_proj.uvprojx\nIs a directory"}},
        {"folder item", kIdeKeil, "SFR", nullptr, {"Could not create '{P}/SFR'.\nNot a directory"}},
        {"folder item inside", kIdeIar, "DeviceConfig/flashloader", nullptr,
         {"Could not create '{P}/DeviceConfig/flashloader'.\nNot a directory"}},
        {"vs code item", kIdeVsCode, "VSCode.prj", nullptr, {"Could not create '{P}/VSCode.prj'.\nNot a directory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(P);
        fs::create_directories(P);
        if (c.obstacleFile)
            WriteFileBytes(P + "/" + c.obstacleFile, "in the way");
        if (c.obstacleFolder)
            fs::create_directories(P + "/" + c.obstacleFolder);
        ctx.messages.shown.clear();
        EXPECT_FALSE(Generate(c.ide, "9.30"));
        Texts expected;
        for (std::string m : c.messages) {
            if (auto at = m.find("{P}"); at != std::string::npos)
                m.replace(at, 3, P);
            expected.push_back(m);
        }
        EXPECT_EQ(ctx.messageTexts(), expected);
        EXPECT_FALSE(dev.AnyCodeFileOpen());
    }
}

TEST_F(GenerateTest, GeneratedFileFailureClosesWhatOpenedAndWritesNothing)
{
    fs::create_directories(P + "/Source/Main/Peri.h");
    EXPECT_FALSE(dev.GenerateCode(&dev, P));
    EXPECT_FALSE(dev.AnyCodeFileOpen());
    // The files opened before the failing one were temporaries: nothing is left of them.
    EXPECT_EQ(FolderState(P + "/Source/Main"), "Peri.h/");
    // The writers then write nothing.
    dev.WriteInitLine("lost");
    dev.CloseCodeFiles();
    EXPECT_FALSE(dev.codeFilesWritten);
    EXPECT_EQ(FolderState(P + "/Source/Main"), "Peri.h/");
}

// ---- Generation that cannot write: the earlier files stay, the message names the file -----

// The generation steps of a family on the base body; whether the files were replaced.
bool Regenerate(CDev_Parent& dev, const std::string& project)
{
    if (!dev.GenerateCode(&dev, project))
        return false;
    dev.WritePeriLine("int x;");
    dev.CloseCodeFiles();
    return dev.codeFilesWritten;
}

// Earlier generated files, each holding "old <name>".
void WriteOldFiles(const std::string& main)
{
    fs::create_directories(main);
    for (const char* name : kGenerated)
        WriteFileBytes(main + "/" + name, std::string("old ") + name);
}

std::string Joined(const Texts& texts)
{
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "" : " + ") + t;
    return out;
}

TEST_F(GenerateTest, AReadOnlyTargetKeepsEveryEarlierFile)
{
    struct Case {
        const char* readOnly;   // a generated file the user made read-only, or "" for the folder
    } cases[] = {{"Init.c"}, {"SystemClock.c"}, {""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        const std::string main = P + "/Source/Main";
        fs::remove_all(P);
        WriteOldFiles(main);
        const std::string locked = main + (c.readOnly[0] ? std::string("/") + c.readOnly : "");
        fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const std::string report = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            const bool written = Regenerate(dev, P);
            return std::string(written ? "written" : "not written") + " | " + Joined(ctx.messageTexts());
        });
        fs::permissions(main, fs::perms::owner_all);
        const std::string named = main + "/" + (c.readOnly[0] ? c.readOnly : "Init.c");
        EXPECT_EQ(report, "not written | Could not create '" + named + "'.\nPermission denied");
        EXPECT_EQ(FolderState(main), "Init.c=old Init.c Peri.c=old Peri.c Peri.h=old Peri.h "
                                     "SystemClock.c=old SystemClock.c");
    }
}

// A full disk, as a small file system or a file-size limit gives it: the write is found
// failing when the files are finished, every temporary goes and nothing is replaced.
class GenerateOnAFullDisk : public GenerateTest {
protected:
    // Runs a first generation and a regeneration under `constrain` (in a child, which sets
    // the limit up in `disk`) and returns what each reported and left.
    std::string Run(const std::function<bool(const std::string& disk)>& constrain)
    {
        const std::string disk = tmp / "disk";
        fs::create_directories(disk);
        return RunInChild([&] {
            if (!constrain(disk))
                return std::string("unavailable");
            std::string report;
            for (const bool earlier : {false, true}) {
                const std::string project = disk + (earlier ? "/again" : "/first");
                if (earlier)
                    WriteOldFiles(project + "/Source/Main");
                else
                    fs::create_directories(project + "/Source/Main");
                Fill(disk);
                ctx.messages.shown.clear();
                const bool written = Regenerate(dev, project);
                report += std::string(written ? "written" : "not written") + " | " + Joined(ctx.messageTexts()) +
                          " | " + FolderState(project + "/Source/Main") + "\n";
                Unfill(disk);
            }
            return report;
        });
    }

    // Fills the small file system to one free page (a no-op where the limit is per file).
    static void Fill(const std::string& disk)
    {
        const std::string page(4096, 'f');
        for (int i = 0;; ++i) {
            std::FILE* f = std::fopen((disk + "/fill" + std::to_string(i)).c_str(), "w");
            const bool full = !f || std::fwrite(page.data(), 1, page.size(), f) != page.size() || std::fclose(f) != 0;
            if (full || i > 64) {
                fs::remove(disk + "/fill" + std::to_string(i));
                if (full && i > 0)
                    fs::remove(disk + "/fill" + std::to_string(i - 1));
                return;
            }
        }
    }

    static void Unfill(const std::string& disk)
    {
        for (const auto& e : fs::directory_iterator(disk))
            if (e.path().filename().string().rfind("fill", 0) == 0)
                fs::remove(e.path());
    }

    std::string Expected(const std::string& disk, const std::string& failing, const std::string& reason) const
    {
        const std::string first = disk + "/first/Source/Main/";
        const std::string again = disk + "/again/Source/Main/";
        return "not written | Could not write '" + first + failing + "'.\n" + reason + " | \n" +
               "not written | Could not write '" + again + failing + "'.\n" + reason +
               " | Init.c=old Init.c Peri.c=old Peri.c Peri.h=old Peri.h SystemClock.c=old SystemClock.c\n";
    }
};

TEST_F(GenerateOnAFullDisk, SmallFileSystem)
{
    const std::string report = Run([](const std::string& disk) { return MountSmallTmpfs(disk, 64 * 1024); });
    if (report == "unavailable")
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Init.c takes the last free page; Peri.c finds the disk full.
    EXPECT_EQ(report, Expected(tmp / "disk", "Peri.c", "No space left on device"));
}

TEST_F(GenerateOnAFullDisk, FileSizeLimit)
{
    const std::string report = Run([](const std::string&) { return LimitFileSize(512); });
    EXPECT_EQ(report, Expected(tmp / "disk", "Init.c", "File too large"));
}

TEST_F(GenerateTest, MainFolderThatCannotBeMadeIsReported)
{
    WriteFileBytes(P + "/Source", "a file where the folder goes");
    EXPECT_FALSE(dev.GenerateCode(&dev, P));
    EXPECT_EQ(ctx.messageTexts(), Texts{"Could not create '" + P + "/Source'.\nNot a directory"});
}

TEST_F(GenerateTest, ATemplateThatCannotBeReadIsAProjectFileError)
{
    TempDir devDir;
    WriteFileBytes(devDir / "KEIL/KEIL_proj.uvprojx", "");
    dev.devFolder = devDir.path();
    EXPECT_FALSE(Generate(kIdeKeil));
    EXPECT_EQ(ctx.messageTexts(), (Texts{"Project file creation error!!\n" + devDir / "KEIL/KEIL_proj.uvprojx" +
                                         "\nEmpty file"}));
}

} // namespace

namespace {

// "No" to overwriting a common file keeps the stop of the overwrite question and tells it: what
// was written before and what was not, the generated files among them.
TEST_F(GenerateTest, KeepingMainCStopsTheRunAndSaysWhatWasNotWritten)
{
    ASSERT_TRUE(Generate(kIdeKeil));
    const std::string main = P + "/Source/Main";
    for (const char* name : kGenerated)
        WriteFileBytes(main + "/" + name, std::string("earlier ") + name);
    WriteFileBytes(main + "/main.c", "the user's main");

    ctx.messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    EXPECT_FALSE(Generate(kIdeKeil));
    EXPECT_EQ(ctx.messageTexts(),
              (Texts{"Found 'KEIL_proj.uvoptx' in your target folder.\nOverwrite it ? (Y/N)",
                     "Found 'Source/Main/main.c' in your target folder.\nOverwrite it ? (Y/N)",
                     "Code generation stopped: 'Source/Main/main.c' in your target folder was kept as it was.\n"
                     "Written: the device's source files, KEIL_proj.uvprojx, KEIL_proj.uvoptx, SFR, Ini.\n"
                     "Not written: Source/Main/main_conf.h, Source/Main/Irq.h, Source/Main/Irq.c, Source/Main/Init.h, "
                     "Init.c, Peri.c, Peri.h, SystemClock.c (files of those names from an earlier generation keep "
                     "what they held)."}));
    EXPECT_EQ(ctx.messages.shown.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(ReadFileBytes(main + "/main.c"), "the user's main");
    for (const char* name : kGenerated)
        EXPECT_EQ(ReadFileBytes(main + "/" + name), std::string("earlier ") + name);
}

// A copy that fails names the file that failed with the system's reason: the template file in
// the database when it is that one that cannot be read, whatever item it belongs to.
TEST_F(GenerateTest, ACopyFailureNamesTheTemplateFileThatCouldNotBeRead)
{
    struct Case {
        const char* name;
        const char* file;   // in the device folder
        bool pipe;          // a pipe in its place; otherwise the file is made unreadable
        const char* reason;
    } cases[] = {
        {"plain toolchain item", "Keil/KEIL_proj.uvoptx", false, "Permission denied"},
        {"file of a folder item", "Keil/SFR/TQ_TEST.sfr", false, "Permission denied"},
        {"common item", "Source/Main/main.c", false, "Permission denied"},
        {"common item that is a pipe", "Source/Main/main.c", true, "Not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir db;
        fs::copy(DevFolder(), db.path(), fs::copy_options::recursive);
        dev.devFolder = db.path();
        const std::string file = db / c.file;
        if (c.pipe) {
            fs::remove(file);
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            fs::permissions(file, fs::perms::none);
        }
        fs::remove_all(P);
        fs::create_directories(P);
        const std::string report = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            ctx.messages.shown.clear();
            const bool done = Generate(kIdeKeil);
            return std::string(done ? "done" : "failed") + " | " + Joined(ctx.messageTexts());
        });
        EXPECT_EQ(report, "failed | Could not read '" + file + "'.\n" + c.reason);
        dev.devFolder = DevFolder();
    }
}

} // namespace

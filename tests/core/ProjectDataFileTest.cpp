// The project data file's load and save guards: what a load refuses, how it is told, and that
// a refused file is never replaced by a later save.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <filesystem>
#include <sys/stat.h>

#include "CDev_Parent.h"
#include "ChildProcess.h"
#include "OurTemporaries.h"
#include "FileFailure.h"
#include "ProjectDataFile.h"
#include "FamilyContext.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

const std::string kTooLarge(kMaxInputFileBytes + 1, 'x');

std::string Head(const std::string& path, const std::string& reason)
{
    return "Could not read the project data file '" + path + "'.\n" + reason + "\n";
}

std::string KeptAside(const std::string& path, const std::string& reason)
{
    return Head(path, reason) + "The file was kept as '" + path +
           ".unreadable' and the project starts from default settings.";
}

std::string LeftInPlace(const std::string& path, const std::string& reason)
{
    return Head(path, reason) + "The file is left as it is, and the project's settings will not be saved to it.";
}

// The first line of the loaded content, "" when nothing loads.
std::string FirstLine(const ProjectDataLoad& load)
{
    std::string line;
    if (load.file())
        ReadLine(load.file(), line);
    return line;
}

bool Save(const std::string& path, const std::string& text)
{
    ProjectDataSave save(path);
    if (!save.file())
        return false;
    std::fputs(text.c_str(), save.file());
    return save.commit();
}

class ProjectDataFileTest : public ::testing::Test {
protected:
    HeadlessContext ctx;
    TempDir dir;
    const std::string path = dir / "demo.vda";
};

TEST_F(ProjectDataFileTest, AMissingFileLoadsNothingWithoutAWord)
{
    const ProjectDataLoad load(path);
    EXPECT_EQ(load.file(), nullptr);
    EXPECT_EQ(ctx.messageTexts(), Texts{});
    EXPECT_TRUE(Save(path, "*Clock 1\n"));
    EXPECT_EQ(ReadFileBytes(path), "*Clock 1\n");
}

TEST_F(ProjectDataFileTest, AFileOrALinkToOneIsReadAndSavedInPlace)
{
    WriteFileBytes(dir / "real.vda", "*UART0 1\r\nPORT001 0 0 0 0 0 0\n");
    fs::create_symlink(dir / "real.vda", path);
    const ProjectDataLoad load(path);
    EXPECT_EQ(FirstLine(load), "*UART0 1");
    EXPECT_TRUE(Save(path, "*UART0 0\n"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(dir / "real.vda"), "*UART0 0\n");
    EXPECT_EQ(ctx.messageTexts(), Texts{});
}

// Every entry a load refuses: the message, and what a later save does. A plain file is
// renamed aside, so the save makes a new one; anything else stays and the save is refused.
TEST_F(ProjectDataFileTest, EveryRefusedLoadIsToldAndNothingIsReplaced)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const std::string& dir);
        const char* reason;
        bool keptAside;
    } cases[] = {
        {"file over the size limit", [](const std::string& p, const std::string&) { WriteFileBytes(p, kTooLarge); },
         "File too large (over 4 MiB)", true},
        {"folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, "Is a directory",
         false},
        {"pipe", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }, "Not a regular file",
         false},
        {"link to a device", [](const std::string& p, const std::string&) { fs::create_symlink("/dev/zero", p); },
         "Not a regular file", false},
        {"link to nothing", [](const std::string& p, const std::string& d) { fs::create_symlink(d + "/gone", p); },
         "Link to a file that does not exist", false},
        {"links in a loop", [](const std::string& p, const std::string& d) {
             fs::create_symlink(d + "/b", p);
             fs::create_symlink(p, d + "/b");
         }, "Too many levels of symbolic links", false},
        {"link to a file over the size limit", [](const std::string& p, const std::string& d) {
             WriteFileBytes(d + "/big", kTooLarge);
             fs::create_symlink(d + "/big", p);
         }, "File too large (over 4 MiB)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string p = caseDir / "demo.vda";
        c.make(p, caseDir.path());
        const fs::file_type type = fs::symlink_status(p).type();
        ctx.messages.shown.clear();

        const auto start = std::chrono::steady_clock::now();
        const ProjectDataLoad load(p);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(load.file(), nullptr);
        EXPECT_EQ(LastFileFailure().path, p);
        EXPECT_EQ(LastFileFailure().reason, c.reason);
        ASSERT_EQ(ctx.messages.shown.size(), 1u);
        EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);

        if (c.keptAside) {
            EXPECT_EQ(ctx.messageTexts(), Texts{KeptAside(p, c.reason)});
            EXPECT_EQ(fs::file_size(p + ".unreadable"), kTooLarge.size());
            EXPECT_TRUE(Save(p, "*Clock 1\n"));
            EXPECT_EQ(ReadFileBytes(p), "*Clock 1\n");
        } else {
            EXPECT_EQ(ctx.messageTexts(), Texts{LeftInPlace(p, c.reason)});
            EXPECT_FALSE(Save(p, "*Clock 1\n"));
            EXPECT_EQ(LastFileFailure().path, p);
            EXPECT_EQ(LastFileFailure().reason, "Kept as it was: it could not be read when the project was opened");
            EXPECT_EQ(fs::symlink_status(p).type(), type);
            EXPECT_FALSE(fs::exists(fs::symlink_status(p + ".unreadable")));
        }
    }
}

TEST_F(ProjectDataFileTest, AKeptCopyIsNeverOverwritten)
{
    WriteFileBytes(path + ".unreadable", "first damaged file");
    WriteFileBytes(path, kTooLarge);
    const ProjectDataLoad load(path);
    EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "first damaged file");
    EXPECT_EQ(fs::file_size(path + ".unreadable-2"), kTooLarge.size());
    EXPECT_EQ(UnreadableCopyName(path, 3), path + ".unreadable-3");
}

// Once the refused entry is gone (a new project of that name deletes it) or replaced, saves
// go on: the guard holds that entry, not the name.
TEST_F(ProjectDataFileTest, TheGuardEndsWithTheRefusedEntry)
{
    fs::create_symlink(dir / "gone", path);
    const ProjectDataLoad load(path);
    EXPECT_FALSE(Save(path, "x\n"));
    fs::remove(path);
    EXPECT_TRUE(Save(path, "x\n"));
    EXPECT_EQ(ReadFileBytes(path), "x\n");
}

// Modes count only without root's override, so these run in a child that gave it up. A file
// that cannot be opened is renamed aside; in a folder that cannot be changed it stays.
TEST_F(ProjectDataFileTest, UnreadableFilesAndReadOnlyFolders)
{
    struct Case {
        const char* name;
        fs::perms fileMode;
        fs::perms folderMode;
        const char* content;
        const char* reason;
        bool keptAside;
    } cases[] = {
        {"file without read permission", fs::perms::none, fs::perms::owner_all, "*UART0 1\n", "Permission denied",
         true},
        {"file over the limit in a read-only folder", fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_exec,
         nullptr, "File too large (over 4 MiB)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string folder = caseDir / "list";
        const std::string p = folder + "/demo.vda";
        fs::create_directory(folder);
        WriteFileBytes(p, c.content ? c.content : kTooLarge);
        fs::permissions(p, c.fileMode);
        fs::permissions(folder, c.folderMode);
        const std::string report = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            const ProjectDataLoad load(p);
            const Texts shown = ctx.messageTexts();
            return std::string(load.file() ? "loaded" : "refused") + " | " + (shown.empty() ? "" : shown[0]) + " | " +
                   (Save(p, "new\n") ? "saved" : "not saved");
        });
        fs::permissions(folder, fs::perms::owner_all);
        const std::string told = c.keptAside ? KeptAside(p, c.reason) : LeftInPlace(p, c.reason);
        EXPECT_EQ(report, "refused | " + told + " | " + (c.keptAside ? "saved" : "not saved"));
        if (c.keptAside) {
            fs::permissions(p + ".unreadable", fs::perms::owner_read);
            EXPECT_EQ(ReadFileBytes(p + ".unreadable"), c.content);
        } else {
            EXPECT_EQ(fs::file_size(p), kTooLarge.size());
        }
    }
}

} // namespace

namespace {

// Another program writes the file: new content under the same name.
void WrittenElsewhere(const std::string& path, const std::string& text)
{
    WriteFileBytes(path, text);
}

TEST_F(ProjectDataFileTest, ASaveOverAFileChangedOnDiskSinceItWasReadAsksFirst)
{
    const std::string changed = "The project data file\n" + path +
                                "\nwas changed on disk since this program read it (another program may have saved "
                                "it).\n\nReplace it with the settings of this session? (Y/N)\nNo keeps it, and the "
                                "settings of this session are saved beside it.";
    WriteFileBytes(path, "*UART0 1\n");
    { const ProjectDataLoad load(path); }
    // Unchanged since read, and again after this program's own save: no question.
    EXPECT_TRUE(Save(path, "mine 1\n"));
    EXPECT_TRUE(Save(path, "mine 2\n"));
    EXPECT_EQ(ctx.messageTexts(), Texts{});

    // Yes replaces the other program's file.
    WrittenElsewhere(path, "theirs 1\n");
    ctx.messages.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(Save(path, "mine 3\n"));
    EXPECT_EQ(ctx.messageTexts(), Texts{changed});
    EXPECT_EQ(ReadFileBytes(path), "mine 3\n");

    // No keeps it; this session's settings go beside it, now and at every later save.
    ctx.messages.shown.clear();
    WrittenElsewhere(path, "theirs 2\n");
    ctx.messages.answers = {MsgAnswer::No};
    EXPECT_TRUE(Save(path, "mine 4\n"));
    EXPECT_TRUE(Save(path, "mine 5\n"));
    EXPECT_EQ(ReadFileBytes(path), "theirs 2\n");
    EXPECT_EQ(ReadFileBytes(path + ".session"), "mine 5\n");
    const std::string told = "The settings of this session were saved as '" + path + ".session'.";
    EXPECT_EQ(ctx.messageTexts(), (Texts{changed, told, told}));
}

TEST_F(ProjectDataFileTest, AFileThatAppearedSinceAMissingOneWasReadIsNotReplacedUnasked)
{
    { const ProjectDataLoad load(path); }
    WrittenElsewhere(path, "theirs\n");
    ctx.messages.answers = {MsgAnswer::No};
    EXPECT_TRUE(Save(path, "mine\n"));
    EXPECT_EQ(ReadFileBytes(path), "theirs\n");
    EXPECT_EQ(ReadFileBytes(path + ".session"), "mine\n");
    // A file deleted meanwhile has nothing to lose: the save makes it anew.
    const std::string other = dir / "other.vda";
    WriteFileBytes(other, "x\n");
    { const ProjectDataLoad load(other); }
    fs::remove(other);
    EXPECT_TRUE(Save(other, "mine\n"));
    EXPECT_EQ(ReadFileBytes(other), "mine\n");
}

} // namespace

namespace {

// A save starts by removing what an interrupted save of the same project left: temporaries of
// its data file, of the copies kept beside it and of its descriptor, ours of ended runs and
// those of older builds. Other projects' files, a save still running, and names this program
// does not make, stay.
TEST_F(ProjectDataFileTest, ASaveRemovesTheTemporariesAnInterruptedOneLeft)
{
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {EndedRunsTemporary("demo.vda"), true},
        {EndedRunsTemporary("demo.vpr"), true},
        {EndedRunsTemporary("demo.vda.session-2"), true},
        {EndedRunsTemporary("demo2.vda"), false},    // another project
        {RunningTemporary("demo.vda"), false},       // a save that is running
        {"demo.vda.tmp", true},                      // older builds'
        {"demo.vpr.tmp", true},
        {"demo.vda.session.tmp", true},
        {"demo.vda.damaged-2.tmp", true},
        {"demo.vda.rescued.tmp", true},
        {"demo2.vda.tmp", false},             // another project
        {"demo.vda.vda.tmp", false},          // the project "demo.vda"
        {"demo.vda.session-x.tmp", false},
        {"demo.vda.old.tmp", false},
        {"demo.tmp", false},
        {"notes.tmp", false},
    };
    for (const Case& c : cases)
        WriteFileBytes(dir / c.name, "left");
    fs::create_directory(dir / "demo.vda.damaged.tmp");
    EXPECT_TRUE(Save(path, "*Clock 1\n"));
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "demo.vda.damaged.tmp"));
    EXPECT_EQ(ReadFileBytes(path), "*Clock 1\n");

    // The session's settings saved beside a changed file come from the same project.
    WriteFileBytes(dir / "demo.vpr.tmp", "left");
    RemoveStaleProjectTemporaries(dir / "demo.vda.session-3");
    EXPECT_FALSE(fs::exists(dir / "demo.vpr.tmp"));
}

// A device that reads the data file its context names, as the families do, and may fail while
// it reads.
class ContextDevice : public CDev_Parent {
public:
    bool LoadDeviceSettings() override
    {
        const ProjectDataLoad load(Context().projectFile);
        readFrom = Context().projectFile;
        if (fails)
            throw std::runtime_error("the read failed");
        return load.file() != nullptr;
    }
    std::string readFrom;
    bool fails = false;
};

// A quiet read (a copy kept beside the data file, read as the data file is) tells nothing and
// moves nothing, even of a file no load could read; however it ends, the device reads the
// program's data file again, and the next ordinary load of that file is told as ever.
TEST_F(ProjectDataFileTest, AQuietReadTellsNothingAndLeavesTheProgramAsItWas)
{
    const std::string copy = path + ".session";
    g_strVdaPath = path;
    ContextDevice dev;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the read fails" : "the read ends");
        ctx.messages.shown.clear();
        WriteFileBytes(copy, kTooLarge);
        dev.fails = fails;
        ProjectDataReading reading;
        try {
            reading = ReadProjectDataQuietly(dev, copy);
            EXPECT_FALSE(fails);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(fails);
        }
        EXPECT_EQ(dev.readFrom, copy);
        if (!fails) {
            EXPECT_EQ(reading.status, InputStatus::TooLarge);
            EXPECT_EQ(reading.reason, "File too large (over 4 MiB)");
        }
        EXPECT_EQ(ctx.messageTexts(), Texts{});
        EXPECT_EQ(ReadFileBytes(copy).size(), kTooLarge.size());
        EXPECT_EQ(g_strVdaPath, path);
        EXPECT_EQ(&dev.Context(), &ProgramContext());
        const ProjectDataLoad load(copy);
        EXPECT_EQ(ctx.messageTexts(), Texts{KeptAside(copy, "File too large (over 4 MiB)")});
        fs::remove(copy + ".unreadable");
    }
}

// A quiet read of the data file between the program's read and its save, as the open's question
// of kept settings reads it: a change another program saved before it is still asked about at
// the save (Return keeps their file and the session goes beside it), and none is asked about
// where nothing changed.
TEST_F(ProjectDataFileTest, AQuietReadBetweenAReadAndASaveHidesNoChangeOnDisk)
{
    ContextDevice dev;
    const struct {
        const char* what;
        bool changed;
    } cases[] = {
        {"nobody changed the file", false},
        {"another program saved it before the quiet read", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetProjectDataFile(path);
        fs::remove(path + ".session");
        WriteFileBytes(path, "*Clock 1\n");
        { const ProjectDataLoad load(path); }
        const std::string theirs = "*Clock 0\n*ADC 1\n";
        if (c.changed)
            WriteFileBytes(path, theirs);
        const ProjectDataReading reading = ReadProjectDataQuietly(dev, path);
        EXPECT_EQ(reading.status, InputStatus::Ok);
        ctx.messages.shown.clear();
        ctx.messages.returnWhen("The project data file\n");
        EXPECT_TRUE(Save(path, "*Clock 1\n*UART0 1\n"));
        ctx.messages.rules.clear();
        if (c.changed) {
            ASSERT_EQ(ctx.messages.shown.size(), 2u);
            EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(ctx.messages.shown[0].defaultAnswer, MsgAnswer::No);
            EXPECT_EQ(ReadFileBytes(path), theirs);
            EXPECT_EQ(ReadFileBytes(path + ".session"), "*Clock 1\n*UART0 1\n");
        } else {
            EXPECT_EQ(ctx.messageTexts(), Texts{});
            EXPECT_EQ(ReadFileBytes(path), "*Clock 1\n*UART0 1\n");
        }
    }
}

// Kept settings taken over a data file keep it first as an open keeps it: a damaged one copied
// aside as it was (an earlier copy of the same text is taken as it stands), one that cannot be
// read renamed aside; an entry that is no plain file must not be replaced, and is left.
TEST_F(ProjectDataFileTest, ADataFileIsKeptAsideBeforeItIsReplaced)
{
    ContextDevice dev;
    struct Case {
        const char* what;
        std::function<void()> make;
        ProjectDataReading reading;
        bool replaceable;
        std::string keptAs;
        std::string why;
    } cases[] = {
        {"whole", [&] { WriteFileBytes(path, "*Clock 1\n"); }, {InputStatus::Ok, "", "*Clock 1\n", {}}, true, "", ""},
        {"missing", [] {}, {InputStatus::Missing, "", "", {}}, true, "", ""},
        {"damaged", [&] { WriteFileBytes(path, "*Clo"); }, {InputStatus::Ok, "", "*Clo", {"*Clo (cut short)"}}, true,
         path + ".damaged", ""},
        {"damaged, copied before", [&] {
             WriteFileBytes(path, "*Clo");
             WriteFileBytes(path + ".damaged", "other");
             WriteFileBytes(path + ".damaged-2", "*Clo");
         },
         {InputStatus::Ok, "", "*Clo", {"*Clo (cut short)"}}, true, path + ".damaged-2", ""},
        {"too large", [&] { WriteFileBytes(path, kTooLarge); },
         {InputStatus::TooLarge, "File too large (over 4 MiB)", "", {}}, true, path + ".unreadable", ""},
        {"a link to nothing", [&] { fs::create_symlink(dir / "nothing", path); },
         {InputStatus::BrokenLink, "Link to a file that does not exist", "", {}}, false, "",
         "Link to a file that does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const std::string bytes = fs::is_regular_file(path) ? ReadFileBytes(path) : std::string();
        std::string keptAs = "?", why = "?";
        EXPECT_EQ(KeepProjectDataAside(path, c.reading, keptAs, why), c.replaceable);
        EXPECT_EQ(keptAs, c.keptAs);
        EXPECT_EQ(why, c.why);
        if (!c.keptAs.empty()) {
            EXPECT_EQ(ReadFileBytes(c.keptAs), bytes);
        }
        EXPECT_EQ(ctx.messageTexts(), Texts{});
        for (const auto& entry : fs::directory_iterator(dir.path()))
            fs::remove(entry.path());
    }
}

} // namespace

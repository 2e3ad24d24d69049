// What the open of a project tells about its data file (cut, or too large to read) is held until
// the main window shows, as the desktop holds it (HeldMessages), and shown over it. The settings
// read are this session's only once those messages are answered: a session that ends at one of
// them (a logout) saves nothing, whoever asks the data file's writer, and leaves the project's
// files as they were, so the next open tells the same again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CTQx_VtxApp.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "InputFile.h"
#include "ProjectDataFile.h"
#include "ProjectLock.h"
#include "ShellSequences.h"
#include "StartDialogModel.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Log = std::vector<std::string>;

constexpr const char* kDamaged = "The project data file '";
constexpr const char* kUnreadable = "Could not read the project data file '";

// The scripted box, which also runs `during` at the first message that begins with `at`, before
// it is answered, and logs each message by its first words.
struct LoggedBox : IMessageBox {
    HeadlessMessageBox* scripted = nullptr;
    Log* log = nullptr;
    std::string at;
    std::function<void()> during;
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        log->push_back("message: " + text.substr(0, text.find('\n')).substr(0, 38));
        if (during && text.rfind(at, 0) == 0)
            std::exchange(during, {})();
        return scripted->show(text, icon, buttons);
    }
};

// The desktop's start-up around the application object: the start dialog opens "demo"; what
// the open tells waits from the main window's making until it is shown.
class HoldingHost : public IStartupHost {
public:
    HoldingHost(IMessageBox& box, Log& log) : box_(box), log_(log) {}
    void RunModal(StartDialogModel& model) override
    {
        model.OnProjectDropDown();
        model.OnProjectSelChange(model.projects.find("demo.vpr"));
        model.OnConfigDevice();
    }
    bool CreateMainWindow() override
    {
        held_ = std::make_unique<HeldMessages>(box_);
        App().messageBox = held_.get();
        return true;
    }
    void UpdateCaptionText() override {}
    void ShowMainWindow() override
    {
        log_.push_back("window shown");
        App().messageBox = &box_;
        held_->release();
    }

private:
    IMessageBox& box_;
    Log& log_;
    std::unique_ptr<HeldMessages> held_;
};

class OpenMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.set("VANTRIX_DOCUMENTS", &homePath);
        // The project with UART0 ticked, saved and left.
        CTQx_VtxApp first(SourceDir() + "/sample");
        ASSERT_TRUE(first.PrepareWorkspace());
        list = g_strProductDir + "/.list";
        StartDialogModel model;
        model.OnInitDialog();
        model.OnNewClicked();
        model.OnSeriesSelChange(model.series.find("TQ8D40x"));
        model.OnDeviceSelChange(model.devices.find("TQ8D406"));
        model.OnPackageSelChange(model.packages.find("64 LQFP"));
        model.nameText = "demo";
        model.OnConfigDevice();
        ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
        ShellSequences::ReadProjectData();
        Tick("UART0");
        ASSERT_TRUE(ShellSequences::SaveCurrentProject());
        saved = ReadFileBytes(list + "/demo.vda");
        ASSERT_NE(saved.find("*UART0 1\n"), std::string::npos);
    }
    void TearDown() override { FreeDeviceRegistry(); }

    static void Tick(const std::string& entry)
    {
        CDev_Parent* dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].enabled = true;
    }

    // The program started, as the desktop starts it, on the project; at the first message that
    // begins with `at`, `during` runs, with the program.
    void Start(const std::string& at, const std::function<void(CTQx_VtxApp&)>& during)
    {
        log.clear();
        ctx.messages.shown.clear();
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
        box.scripted = &ctx.messages;
        box.log = &log;
        box.at = at;
        box.during = [this, during] { during(*app); };
        App().messageBox = &box;
        HoldingHost host(box, log);
        ASSERT_TRUE(app->InitInstance(host));
        App().messageBox = &ctx.messages;
    }
    // The program's end, and what the next start's open tells of the data file.
    std::vector<std::string> NextOpen()
    {
        app.reset();
        FreeDeviceRegistry();
        CTQx_VtxApp next(SourceDir() + "/sample");
        ctx.messages.shown.clear();
        StartDialogModel model;
        model.OnInitDialog();
        model.OnProjectDropDown();
        model.OnProjectSelChange(model.projects.find("demo.vpr"));
        model.OnConfigDevice();
        EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
        ShellSequences::ReadProjectData();
        std::vector<std::string> told = ctx.messageTexts();
        for (std::string& text : told)
            text = text.substr(0, text.find('\n'));
        return told;
    }

    struct Damage {
        const char* what;
        std::string bytes;       // the data file as the open finds it
        std::string message;     // what the open tells of it
        std::string keptAside;   // the name the open keeps it under
    };
    std::vector<Damage> Damages() const
    {
        const std::string dataFile = list + "/demo.vda";
        return {
            {"cut in half", saved.substr(0, saved.size() / 2), kDamaged + dataFile + "' is damaged: these records could not be read:",
             dataFile + ".damaged"},
            {"over 4 MiB", saved + std::string(kMaxInputFileBytes, '\n'),
             kUnreadable + dataFile + "'.", dataFile + ".unreadable"},
        };
    }

    HeadlessContext ctx;
    TempDir home;
    const std::string homePath = home.path();
    EnvScope env;
    std::string list;
    std::string saved;
    std::unique_ptr<CTQx_VtxApp> app;
    LoggedBox box;
    Log log;
};

// A logout while the message shows over the main window: nothing is written, the data file is
// where and as it was, and the next open tells it again.
TEST_F(OpenMessages, ASessionEndedAtTheMessageOfADamagedDataFileSavesNothing)
{
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        const std::string dataFile = list + "/demo.vda";
        WriteFileBytes(dataFile, d.bytes);
        fs::remove(d.keptAside);
        bool heldWhileShown = true;
        Start(d.message.substr(0, 20), [&](CTQx_VtxApp& program) {
            heldWhileShown = ProjectSettingsRead();
            Tick("TIMER1");
            program.SaveAtSessionEnd();
        });
        // Shown over the window, which showed first; the settings were not yet the session's.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "window shown");
        EXPECT_EQ(log[1], "message: " + d.message.substr(0, 38));
        EXPECT_FALSE(heldWhileShown);
        EXPECT_TRUE(ReadFileBytes(dataFile) == d.bytes) << "the data file was written";
        EXPECT_FALSE(fs::exists(dataFile + ".session"));
        EXPECT_FALSE(fs::exists(list + "/demo.lock")) << "the lock is released";
        EXPECT_EQ(NextOpen(), std::vector<std::string>{d.message});
    }
}

// The same message answered: the settings read are the session's from then on, and a logout
// saves them, the file as it was kept aside.
TEST_F(OpenMessages, ASessionEndedAfterTheMessageWasAnsweredSavesTheSession)
{
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        const std::string dataFile = list + "/demo.vda";
        WriteFileBytes(dataFile, d.bytes);
        fs::remove(d.keptAside);
        Start(d.message.substr(0, 20), [](CTQx_VtxApp&) {});
        EXPECT_TRUE(ProjectSettingsRead());
        Tick("TIMER1");
        app->SaveAtSessionEnd();
        EXPECT_NE(ReadFileBytes(dataFile).find("*TIMER1 1\n"), std::string::npos);
        EXPECT_TRUE(ReadFileBytes(d.keptAside) == d.bytes) << "not kept as it was";
        EXPECT_EQ(NextOpen(), std::vector<std::string>{});
    }
}

// Whoever asks the data file's writer while the open's message shows is refused, to the data
// file and to a copy beside it alike; once the message is answered, the same saves write.
TEST_F(OpenMessages, NoSaveGoesPastTheWriterWhileTheOpensMessageShows)
{
    const std::string dataFile = list + "/demo.vda";
    const std::string cut = saved.substr(0, saved.size() / 2);
    struct Caller {
        const char* what;
        std::string writes;  // the file the save writes
        std::function<bool()> save;
    };
    const Caller callers[] = {
        {"the device's save", dataFile, [] { return CurrentDevice()->SaveDeviceSettings(); }},
        {"the shell's save", dataFile, [] { return ShellSequences::SaveCurrentProject(); }},
        {"a save to a copy beside the data file", dataFile + ".rescued", [dataFile] {
             g_strVdaPath = dataFile + ".rescued";
             const bool written = CurrentDevice()->SaveDeviceSettings();
             g_strVdaPath = dataFile;
             return written;
         }},
    };
    for (const Caller& c : callers) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(dataFile, cut);
        fs::remove(dataFile + ".damaged");
        fs::remove(dataFile + ".rescued");
        bool savedWhileShown = true;
        Start(kDamaged, [&](CTQx_VtxApp&) {
            Tick("TIMER1");
            ClearFileFailure();
            savedWhileShown = c.save();
            EXPECT_EQ(LastFileFailure().path, c.writes);
        });
        EXPECT_FALSE(savedWhileShown);
        EXPECT_EQ(ReadFileBytes(dataFile), cut);
        EXPECT_FALSE(fs::exists(dataFile + ".rescued"));
        // Answered: the session's settings.
        EXPECT_TRUE(c.save());
        EXPECT_NE(ReadFileBytes(c.writes).find("*TIMER1 1\n"), std::string::npos);
        app->SaveAtSessionEnd();
        app.reset();
    }
}

// Between the choice of a project and the read of its data file the device holds the settings
// of no project: a save then writes nothing.
TEST_F(OpenMessages, NoSaveGoesPastTheWriterBeforeTheDataFileIsRead)
{
    FreeDeviceRegistry();
    CTQx_VtxApp program(SourceDir() + "/sample");
    StartDialogModel model;
    model.OnInitDialog();
    model.OnProjectDropDown();
    model.OnProjectSelChange(model.projects.find("demo.vpr"));
    model.OnConfigDevice();
    ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
    CurrentDevice()->ResetDefaults();
    EXPECT_FALSE(CurrentDevice()->SaveDeviceSettings());
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), saved);
    ShellSequences::ReadProjectData();
    EXPECT_TRUE(CurrentDevice()->SaveDeviceSettings());
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), saved);
}

} // namespace

// The start dialog's window shows its model and forwards the user's actions to it.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CSW_startDlg.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Drives the start dialog's real controls and checks both what the window shows and what reached
// the model and the project files on disk. The fixture loads device data from a temporary copy,
// points the product folder at a temporary directory, and initialises the model before building
// the dialog on it. Dialog and tests share that one model, so a click or typed name can be checked
// on either side at once. Changes made straight to the model need a Render call before the
// controls show them. Message boxes are recorded, and answered from a queue, by the headless
// context.
class StartDialogWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(SampleDevInfoDir(), work_ / "DevInfo", fs::copy_options::recursive);
        LoadDeviceInfoFrom(work_.path());
        g_strProductDir = docs_ / "KIRO/Vantrix";
        fs::create_directories(g_strProductDir);
        model_.OnInitDialog();
        dialog_ = new CSW_startDlg(nullptr, model_);
        dialog_->Show();
        PumpEvents(30);
    }

    void TearDown() override
    {
        // Destroy defers the deletion of a top-level window to the event loop, so events are
        // pumped here while the model the dialog was built on still exists.
        dialog_->Destroy();
        PumpEvents(30);
        FreeDeviceRegistry();
    }

    // The projects "fan" (the newest, selected) and "pump", shown in the dialog.
    void TwoProjects()
    {
        fs::create_directories(g_strProductDir + "/.list");
        WriteFileBytes(g_strProductDir + "/.list/fan.vpr",
                       "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ4D35x TQ4D351 LQFP 48\n");
        WriteFileBytes(g_strProductDir + "/.list/pump.vpr",
                       "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ4D20x TQ4D201 LQFP 128\n");
        // Both files are written within moments of each other; setting this one back an hour makes
        // "fan" reliably the newest, and so the selected project.
        fs::last_write_time(g_strProductDir + "/.list/pump.vpr",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        // The model was initialised before these files existed, so it must read the folder again,
        // and only then can Render copy the new list into the controls.
        model_.FillProjectList();
        dialog_->Render();
    }

    // Takes the base class shared by list boxes, choices and combo boxes, so one helper serves all
    // lists, and returns UTF-8 strings that compare directly with the model's.
    std::vector<std::string> Items(wxControlWithItems* list) const
    {
        std::vector<std::string> items;
        for (const wxString& s : list->GetStrings())
            items.push_back(s.utf8_string());
        return items;
    }

    HeadlessContext context_;
    TempDir work_;
    TempDir docs_;
    StartDialogModel model_;
    // Not a smart pointer: wxWidgets deletes the window after Destroy.
    CSW_startDlg* dialog_ = nullptr;
};

TEST_F(StartDialogWindowTest, OpensInLoadModeAndSwitchesToNewProject)
{
    EXPECT_EQ(dialog_->GetTitle(), "Vantrix - Device Selection ");
    EXPECT_TRUE(dialog_->loadRadio()->GetValue());
    EXPECT_FALSE(dialog_->newRadio()->GetValue());
    EXPECT_EQ(dialog_->startButton()->GetLabel(), "Load Project");
    // No project to delete yet.
    EXPECT_FALSE(dialog_->deleteButton()->IsEnabled());
    // In load mode the series list is disabled but already filled, as the comparison with the
    // model's items below shows.
    EXPECT_FALSE(dialog_->seriesList()->IsEnabled());
    EXPECT_EQ(dialog_->projectList()->GetCount(), 0u);
    EXPECT_EQ(dialog_->dateText()->GetLabel(), "");
    EXPECT_EQ(dialog_->versionText()->GetLabel(), "V1.019.10  (2025. 1.10)");
    EXPECT_EQ(Items(dialog_->seriesList()), model_.series.items);

    ClickRadio(dialog_->newRadio());
    EXPECT_EQ(dialog_->startButton()->GetLabel(), "Configure Project");
    EXPECT_FALSE(dialog_->deleteButton()->IsEnabled());
    EXPECT_TRUE(dialog_->seriesList()->IsEnabled());
    EXPECT_TRUE(dialog_->packageList()->IsEnabled());
    EXPECT_TRUE(model_.newMode);

    // Choosing a series refills the dependent lists: TQ4D35x leaves the single device TQ4D351, and
    // the first package is preselected.
    ASSERT_TRUE(PickItem(dialog_->seriesList(), "TQ4D35x"));
    EXPECT_EQ(Items(dialog_->deviceList()), (std::vector<std::string>{"TQ4D351"}));
    EXPECT_EQ(Items(dialog_->packageList()), model_.packages.items);
    EXPECT_EQ(dialog_->packageList()->GetSelection(), 0);
}

TEST_F(StartDialogWindowTest, StartNeedsANameThenStartsTheChosenDevice)
{
    ClickRadio(dialog_->newRadio());
    ASSERT_TRUE(PickItem(dialog_->seriesList(), "TQ4D20x"));
    ClickButton(dialog_->startButton());
    ASSERT_EQ(context_.messages.shown.size(), 1u);
    EXPECT_EQ(context_.messages.shown[0].text, "Fill the project name !");
    EXPECT_EQ(context_.messages.shown[0].icon, MsgIcon::Exclamation);
    // Running means the refusal left the dialog open, so the same dialog can be started again once
    // a name is filled in.
    EXPECT_EQ(model_.outcome, StartDialogModel::Outcome::Running);

    dialog_->nameBox()->SetValue("motor");
    ClickButton(dialog_->startButton());
    EXPECT_EQ(model_.outcome, StartDialogModel::Outcome::Ok);
    // An assertion, not an expectation, because the next line dereferences the pointer. TQ4D201
    // was never picked by hand; choosing the series was enough to select it.
    ASSERT_NE(CurrentDevice(), nullptr);
    EXPECT_EQ(CurrentDevice()->partName, "TQ4D201");
    EXPECT_TRUE(fs::exists(g_strProductDir + "/.list/motor.vpr"));
}

TEST_F(StartDialogWindowTest, TheProjectListIsReadWhenItDropsDownAndTheNameBoxChoosesNewMode)
{
    ClickRadio(dialog_->newRadio());
    // The project appears after the dialog was initialised, so it can only show up if the
    // drop-down reads the folder again.
    fs::create_directories(g_strProductDir + "/.list");
    WriteFileBytes(g_strProductDir + "/.list/fan.vpr", "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ4D35x TQ4D351 LQFP 48\n");

    // The event is handed to the control's handler without opening a popup; ProcessEvent runs
    // synchronously, so the results can be checked right after it.
    wxCommandEvent dropDown(wxEVT_COMBOBOX_DROPDOWN, CSW_startDlg::IDC_PROJECTS);
    dropDown.SetEventObject(dialog_->projectList());
    dialog_->projectList()->GetEventHandler()->ProcessEvent(dropDown);
    EXPECT_EQ(Items(dialog_->projectList()), (std::vector<std::string>{"fan.vpr"}));
    EXPECT_EQ(dialog_->projectList()->GetSelection(), 0);
    // Dropping the list down also leaves new mode, which the click at the start had chosen, and
    // shows the series stored in fan.vpr.
    EXPECT_TRUE(dialog_->loadRadio()->GetValue());
    EXPECT_EQ(dialog_->startButton()->GetLabel(), "Load Project");
    EXPECT_EQ(dialog_->seriesList()->GetStringSelection(), "TQ4D35x");

    wxFocusEvent focus(wxEVT_SET_FOCUS, CSW_startDlg::IDC_NAME);
    focus.SetEventObject(dialog_->nameBox());
    dialog_->nameBox()->GetEventHandler()->ProcessEvent(focus);
    EXPECT_TRUE(dialog_->newRadio()->GetValue());
    EXPECT_EQ(dialog_->startButton()->GetLabel(), "Configure Project");
    EXPECT_EQ(dialog_->dateText()->GetLabel(), "");
    EXPECT_FALSE(SaveScreenshot(dialog_, "start-dialog.png").empty());
}

TEST_F(StartDialogWindowTest, ANameTypedIntoTheProjectBoxOpensThatProject)
{
    TwoProjects();
    ASSERT_EQ(dialog_->projectList()->GetStringSelection(), "fan.vpr");

    // A name no project has: told, the dialog stays, the typed text too.
    dialog_->projectList()->SetValue("pomp");
    ClickButton(dialog_->startButton());
    ASSERT_EQ(context_.messages.shown.size(), 1u);
    EXPECT_EQ(context_.messages.shown[0].text, "The project \"pomp\" does not exist.");
    EXPECT_EQ(model_.outcome, StartDialogModel::Outcome::Running);
    EXPECT_EQ(dialog_->projectList()->GetValue(), "pomp");

    // SetValue sends a text event as typing does, so the dialog reacts to it. The name works
    // without its extension: "pump" ends up as "pump.vpr" in the model.
    dialog_->projectList()->SetValue("pump");
    EXPECT_TRUE(dialog_->loadRadio()->GetValue());
    ClickButton(dialog_->startButton());
    EXPECT_EQ(model_.outcome, StartDialogModel::Outcome::Ok);
    EXPECT_EQ(model_.projectName, "pump.vpr");
    ASSERT_NE(CurrentDevice(), nullptr);
    // TQ4D201 comes from pump.vpr; the previously selected fan.vpr would have given TQ4D351.
    EXPECT_EQ(CurrentDevice()->partName, "TQ4D201");
}

// "Delete project" follows the name in the project box as it is typed: disabled while it names
// no project, and then deleting the typed project, not the one selected before.
TEST_F(StartDialogWindowTest, DeleteFollowsTheNameTypedIntoTheProjectBox)
{
    TwoProjects();
    ASSERT_EQ(dialog_->projectList()->GetStringSelection(), "fan.vpr");
    EXPECT_TRUE(dialog_->deleteButton()->IsEnabled());

    // Typed letter by letter: only a whole project name enables it, and shows that project.
    const std::pair<const char*, bool> typing[] = {{"n", false}, {"not", false}, {"nothere", false},
                                                   {"pum", false}, {"pump", true},  {"pump.vpr", true}};
    // The names without a project all precede the first match, so the series still shown is fan's:
    // "pum" keeps TQ4D35x with the button disabled, then "pump" switches to TQ4D20x and enables
    // it.
    for (const auto& [text, enabled] : typing) {
        dialog_->projectList()->SetValue(text);
        EXPECT_EQ(dialog_->deleteButton()->IsEnabled(), enabled) << text;
        EXPECT_EQ(dialog_->seriesList()->GetStringSelection(), enabled ? "TQ4D20x" : "TQ4D35x") << text;
    }
    dialog_->projectList()->SetValue("nothere");
    // Nor does the date of the project selected before stay.
    EXPECT_EQ(dialog_->dateText()->GetLabel(), "");
    SaveScreenshot(dialog_, "start-dialog-delete-disabled.png");

    dialog_->projectList()->SetValue("pump");
    // The answer is queued before the click because the confirmation is asked and answered while
    // the click is being handled.
    context_.messages.answers = {MsgAnswer::Yes};
    ClickButton(dialog_->deleteButton());
    ASSERT_EQ(context_.messages.shown.size(), 1u);
    EXPECT_EQ(context_.messages.shown[0].text, "Do you really want to remove \"pump\" project?");
    EXPECT_FALSE(fs::exists(g_strProductDir + "/.list/pump.vpr"));
    EXPECT_TRUE(fs::exists(g_strProductDir + "/.list/fan.vpr"));
    // The box shows what is left.
    EXPECT_EQ(Items(dialog_->projectList()), std::vector<std::string>{"fan.vpr"});
    // With "pump" gone the selection falls to the remaining project, which is why the button is
    // enabled again.
    EXPECT_EQ(dialog_->projectList()->GetValue(), "fan.vpr");
    EXPECT_TRUE(dialog_->deleteButton()->IsEnabled());
}

TEST_F(StartDialogWindowTest, EscapeCancelsTheStart)
{
    // The key goes to the dialog as a char hook event, the form in which wxWidgets offers a key
    // press to a window before normal key handling.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dialog_->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(model_.outcome, StartDialogModel::Outcome::Cancel);
    // Cancelling leaves no device current; -1 is the index for none.
    EXPECT_EQ(g_nCurDevice, -1);
}

} // namespace

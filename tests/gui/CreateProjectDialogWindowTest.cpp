// The create-project dialog's window: the toolchain radios, the IAR version list that chooses
// IAR when it opens, the name check of OK, and Cancel.
#include <functional>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "CCreate_CProject_Dlg.h"
#include "GuiSupport.h"
#include "TestSupport.h"

namespace {

// Runs the dialog modally; `answer` acts on it once it is open.
bool RunDialog(CreateProjectDialogModel& model, std::function<void(CCreate_CProject_Dlg&)> answer)
{
    // The answer is armed before the dialog opens because run() below blocks in the modal loop
    // until the dialog ends.
    WhenOpen<CCreate_CProject_Dlg>(std::move(answer));
    WxCreateProjectDialogRunner runner;
    return runner.run(model);
}

TEST(CreateProjectDialogWindowTest, OpeningTheVersionListChoosesIarAndOkPassesThePickedVersion)
{
    // Stands in for the message boxes, so the end of the test can check that a valid OK raised
    // none.
    HeadlessContext context;
    CreateProjectDialogModel model(0, "demo", "/tmp/work");
    const bool ok = RunDialog(model, [](CCreate_CProject_Dlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Create C-Project Dialog");
        EXPECT_TRUE(dialog.radio(0)->GetValue());
        EXPECT_FALSE(dialog.radio(3)->IsShown());
        EXPECT_EQ(dialog.versionList()->GetStringSelection(), "9.30");
        EXPECT_EQ(dialog.folderBox()->GetValue(), "/tmp/work");

        // The drop-down event is sent by hand before a version is picked, so the switch from radio
        // 0 to radio 1 can only come from opening the list.
        wxCommandEvent dropDown(wxEVT_COMBOBOX_DROPDOWN, CCreate_CProject_Dlg::IDC_IAR_VERSION);
        dropDown.SetEventObject(dialog.versionList());
        dialog.versionList()->GetEventHandler()->ProcessEvent(dropDown);
        EXPECT_TRUE(dialog.radio(1)->GetValue());
        EXPECT_FALSE(dialog.radio(0)->GetValue());
        // 8.40 differs from the preselected 9.30, so finding it in the model afterwards proves the
        // pick was passed on, not the default.
        EXPECT_TRUE(PickItem(dialog.versionList(), "8.40"));
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(model.Ide(), 1);
    EXPECT_EQ(model.IarVersion(), "8.40");
    EXPECT_EQ(model.Name(), "demo");
    EXPECT_TRUE(context.messages.shown.empty());
}

TEST(CreateProjectDialogWindowTest, AnEmptyNameKeepsTheDialogOpenAndCancelEndsIt)
{
    HeadlessContext context;
    CreateProjectDialogModel model(2, "demo", "/tmp/work");
    const bool ok = RunDialog(model, [&context](CCreate_CProject_Dlg& dialog) {
        EXPECT_TRUE(dialog.radio(2)->GetValue());
        dialog.nameBox()->SetValue("");
        ClickButton(dialog.FindWindow(wxID_OK));
        // The count is asserted first because the next lines index the first message.
        ASSERT_EQ(context.messages.shown.size(), 1u);
        EXPECT_EQ(context.messages.shown[0].text, "Fill the project name !");
        EXPECT_EQ(context.messages.shown[0].icon, MsgIcon::Stop);
        // Still modal means OK was refused without ending the loop; the Cancel click below then
        // ends it, and run() returns false.
        EXPECT_TRUE(dialog.IsModal());
        ClickButton(dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_FALSE(ok);
}

} // namespace

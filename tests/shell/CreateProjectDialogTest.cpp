// The create-project dialog's state: radio buttons, the version list that every data exchange
// resets, and the checks of the project name on OK.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CreateProjectDialogModel.h"
#include "GenerateCommand.h"
#include "TestSupport.h"

namespace {

// Gathers the four buttons in the order of the IDE codes 0 to 3, so that one comparison checks
// both that the right button is on and that the others are off.
std::vector<bool> Radios(const CreateProjectDialogModel& m) { return {m.Keil(), m.Iar(), m.Eclipse(), m.VsCode()}; }

TEST(CreateProjectDialog, StartsFromTheIdeCodeWithTheFirstVersion)
{
    // Codes outside 0 to 3, here 7 and -1, fall back to the first button instead of leaving all
    // four off.
    struct Case {
        int ide;
        std::vector<bool> radios;
    } cases[] = {
        {0, {true, false, false, false}}, {1, {false, true, false, false}}, {2, {false, false, true, false}},
        {3, {false, false, false, true}}, {7, {true, false, false, false}}, {-1, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        CreateProjectDialogModel m(c.ide, "demo", "/work");
        EXPECT_EQ(Radios(m), c.radios) << c.ide;
        EXPECT_EQ(m.Versions(), (std::vector<std::string>{"9.30", "8.50", "8.40", "7.80"}));
        EXPECT_EQ(m.VersionSelection(), 0);
        EXPECT_EQ(m.IarVersion(), "");
    }
}

TEST(CreateProjectDialog, RadioButtonsExcludeEachOtherAndTheVersionListChoosesIar)
{
    CreateProjectDialogModel m(0, "demo", "/work");
    m.SelectIde(2);
    EXPECT_EQ(Radios(m), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(m.Ide(), 2);
    // No SelectIde call is made here: opening the list is enough to move the choice from code 2 to
    // code 1.
    m.OpenVersionList();
    EXPECT_EQ(Radios(m), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(m.Ide(), 1);
}

TEST(CreateProjectDialog, OkReadsTheVersionBeforeTheDataExchangeResetsIt)
{
    HeadlessContext ctx;
    // Index 2 of the list is "8.40". Ok stores that text in IarVersion first and only then puts
    // the selection back to 0, so the two checks below see different versions.
    CreateProjectDialogModel picked(0, "demo", "/work");
    picked.OpenVersionList();
    picked.SelectVersion(2);
    ASSERT_TRUE(picked.Ok());
    EXPECT_EQ(picked.IarVersion(), "8.40");
    EXPECT_EQ(picked.VersionSelection(), 0);   // the list shows "9.30" again

    // The folder picker's data exchange resets the list before OK reads it.
    CreateProjectDialogModel reset(1, "demo", "/work");
    // The same index 2 is chosen, but FolderPicked comes between the choice and Ok, so Ok reads
    // index 0, "9.30". The new folder and the old name survive the exchange.
    reset.SelectVersion(2);
    EXPECT_EQ(reset.FolderPickerStart(), "/work/");
    reset.FolderPicked("/other");
    ASSERT_TRUE(reset.Ok());
    EXPECT_EQ(reset.IarVersion(), "9.30");
    EXPECT_EQ(reset.Folder(), "/other");
    EXPECT_EQ(reset.Name(), "demo");
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{});
}

TEST(CreateProjectDialog, NameIsHeldTo32Characters)
{
    // The constructor and SetName are separate ways in, and both cut. 33 is the shortest length
    // that loses a character.
    CreateProjectDialogModel m(0, std::string(40, 'n'), "/work");
    EXPECT_EQ(m.Name(), std::string(32, 'n'));
    m.SetName(std::string(33, 'a'));
    EXPECT_EQ(m.Name(), std::string(32, 'a'));
}

TEST(CreateProjectDialog, OkRefusesAnEmptyOrUnsafeNameAndStaysOpen)
{
    struct Case {
        std::string name;
        const char* message;
    } cases[] = {
        {"", "Fill the project name !"},
        {"   ", "Fill the project name !"},
        {"../escape", "Can not make the project !\nCheck your project name."},
        {"..", "Can not make the project !\nCheck your project name."},
        {"a\\b", "Can not make the project !\nCheck your project name."},
        {"tab\tname", "Can not make the project !\nCheck your project name."},
    };
    for (const Case& c : cases) {
        // A fresh context for each name makes the count of one message belong to that name alone.
        HeadlessContext ctx;
        CreateProjectDialogModel m(0, c.name, "/work");
        EXPECT_FALSE(m.Ok()) << c.name;
        ASSERT_EQ(ctx.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(ctx.messages.shown[0].text, c.message);
        EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
    }
}

TEST(ProjectName, RefusesWhatWouldLeadOutOfTheTargetFolder)
{
    // The explicit length 5 keeps the NUL inside the string; built from the bare literal it would
    // end at "nul", a different name.
    const std::vector<std::string> refused = {"", ".", "..", "a/b", "/abs", "a\\b", "c:", "x*", "what?", "say\"hi\"",
                                              "<in>", "a|b", std::string("nul\0x", 5), "line\nbreak", "del\x7f"};
    for (const std::string& name : refused)
        EXPECT_FALSE(IsValidProjectName(name)) << name;
    // Dots are refused only as the whole names "." and "..", so "..." passes. Bytes above 0x7f
    // pass too, as in the UTF-8 "ä", while 0x7f itself is refused.
    const std::vector<std::string> accepted = {"untitled", "Motor_Ctrl-2", "v1.2", ".hidden", "...", "name with blanks",
                                               "Projekt\xc3\xa4"};
    for (const std::string& name : accepted)
        EXPECT_TRUE(IsValidProjectName(name)) << name;
}

} // namespace

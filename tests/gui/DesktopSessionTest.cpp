// The desktop program end to end on the sample database: a new project through the start
// dialog window, entries selected, clock properties edited, an entry ticked, a project generated
// through the create-project dialog window, then quit; the panes, the saved project files and
// the generated files are checked, and a screenshot of the main window is kept.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CCreate_CProject_Dlg.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "COutputList.h"
#include "CPeriList.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include <wx/propgrid/manager.h>
#include "CSW_startDlg.h"
#include "CaptionBar.h"
#include "CommandIds.h"
#include "DeviceDatabase.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace fs = std::filesystem;

namespace {

int LineOf(const PeriListBox& list, const std::string& name)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.text(i) == name || list.text(i).rfind(name + " Conflict ", 0) == 0)
            return i;
    return -1;
}

// Points of a line, scrolled into view first as the user would.
wxPoint TextPointOf(PeriListBox& list, int line)
{
    list.ScrollToRow(static_cast<size_t>(line));
    PumpEvents(10);
    const wxRect box = list.checkBoxRect(line);
    return {box.GetRight() + 30, box.y + box.height / 2};
}

wxPoint BoxPointOf(PeriListBox& list, int line)
{
    list.ScrollToRow(static_cast<size_t>(line));
    PumpEvents(10);
    const wxRect box = list.checkBoxRect(line);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

std::string FileText(const fs::path& path)
{
    return ReadFileBytes(path.string());
}

bool Contains(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

class DesktopSessionTest : public DesktopTestBase {
protected:
    void SetUp() override
    {
        DesktopTestBase::SetUp();
        messages_.answerWhen("Completed Code Generation", MsgAnswer::Yes);
    }

    TempDir target_;
};

TEST_F(DesktopSessionTest, NewProjectEditTickGenerateAndQuit)
{
    VantrixDesktop desktop(Options());

    // The start dialog: a new project "demo" for the TQ4D201 in its 128-pin package.
    AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "demo");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    const std::string list = docs_ / "KIRO/Vantrix/.list";

    // Start-up: the package view opens on the first timer tick; the list shows the device's
    // entries with the first one selected, and the checks have written the output pane.
    ASSERT_TRUE(PumpUntil([&] { return frame->documents()->GetPageCount() > 0; }, 5000));
    EXPECT_EQ(frame->captionBar()->text(), "TQ4D20x Series: TQ4D201    128-LQFP     <Project File: \"demo.vpr\">");
    PeriListBox& peri = *frame->periPane()->listBox();
    CDev_Parent* dev = CurrentDevice();
    ASSERT_NE(dev, nullptr);
    // Every line shows its entry's text, tick and colour as the list logic computes them.
    const auto expectLinesFollowTheModel = [&] {
        ASSERT_EQ(peri.count(), static_cast<int>(dev->peris.size()));
        for (int i = 0; i < peri.count(); ++i) {
            EXPECT_EQ(peri.text(i), CPeriList::ItemText(*dev, i)) << i;
            EXPECT_EQ(peri.checkState(i), CPeriList::ItemCheckState(*dev, i)) << i;
            EXPECT_EQ(peri.textColour(i), CPeriList::ItemColour(i)) << i;
        }
    };
    expectLinesFollowTheModel();
    EXPECT_EQ(peri.selection(), 0);
    EXPECT_EQ(g_nSelPeri, 0);
    EXPECT_EQ(dev->peris[0].name, "Clock");
    EXPECT_EQ(frame->GetOutputList()->line(0).rfind("Message count is ", 0), 0u);
    PropertyGrid& page = *frame->GetPropertyGrid();
    EXPECT_NE(page.findItem("Clock source control", "MCLKSEL"), nullptr);

    // Select the port A line: its pin page replaces the clock page.
    const int portA = LineOf(peri, "GPIO-A");
    ASSERT_GT(portA, 0);
    peri.clickAt(TextPointOf(peri, portA));
    EXPECT_EQ(g_nSelPeri, portA);
    EXPECT_EQ(peri.selection(), portA);
    EXPECT_EQ(page.findItem("Clock source control", "MCLKSEL"), nullptr);
    ASSERT_GT(page.topLevelCount(), 0);
    EXPECT_EQ(page.topLevel(0)->name().rfind("#", 0), 0u) << page.topLevel(0)->name();

    // Tick UART0: the entry is enabled and its line follows the checks.
    const int uart = LineOf(peri, "UART0");
    ASSERT_GT(uart, 0);
    EXPECT_EQ(peri.checkState(uart), kPeriUnchecked);
    EXPECT_EQ(peri.textColour(uart), kPeriDisabledColour);
    peri.clickAt(BoxPointOf(peri, uart));
    EXPECT_TRUE(dev->peris[static_cast<size_t>(uart)].enabled);
    EXPECT_EQ(g_nSelPeri, uart);
    EXPECT_NE(peri.checkState(uart), kPeriUnchecked);
    expectLinesFollowTheModel();

    // Back to the clock page; edit two choices and a number in the grid widget as the user would.
    peri.clickAt(TextPointOf(peri, 0));
    ASSERT_EQ(g_nSelPeri, 0);
    WxPropertyGrid& grid = *frame->propertiesPane()->adapter();
    const auto edit = [&](const char* group, const char* item, const char* value) {
        Property* prop = page.findItem(group, item);
        ASSERT_NE(prop, nullptr) << item;
        grid.editAsUser(*prop, value);
        PumpEvents(30);
    };
    edit("Clock source control", "MCLKSEL", "HSI");
    edit("Clock source control", "HCLKDIV", "MCLK/2");
    edit("Clock source control", "XTAL(MHz)", "12");
    for (auto [item, shown] : {std::pair{"MCLKSEL", "HSI"}, {"HCLKDIV", "MCLK/2"}, {"XTAL(MHz)", "12.000"}}) {
        Property* prop = page.findItem("Clock source control", item);
        ASSERT_NE(prop, nullptr) << item;
        EXPECT_EQ(prop->valueText(), shown) << item;
        ASSERT_NE(grid.widgetItem(prop), nullptr) << item;
        EXPECT_EQ(grid.widgetItem(prop)->GetValueAsString().utf8_string(), shown) << item;
    }
    expectLinesFollowTheModel();

    const std::string shot = SaveScreenshot(frame, "main-window.png");
    EXPECT_FALSE(shot.empty());

    // Generate a Keil project into a folder of our own.
    const std::string target = target_.path();
    WhenOpen<CCreate_CProject_Dlg>([target](CCreate_CProject_Dlg& dialog) {
        EXPECT_TRUE(dialog.radio(0)->GetValue());
        EXPECT_EQ(dialog.nameBox()->GetValue(), "demo");
        dialog.folderBox()->SetValue(wxString::FromUTF8(target));
        EXPECT_FALSE(SaveScreenshot(&dialog, "create-project-dialog.png").empty());
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(frame->IsCommandEnabled(ID_BTN_sourceGeneration));
    frame->RunCommand(ID_BTN_sourceGeneration);
    const fs::path project = fs::path(target) / "demo";
    EXPECT_EQ(shell_.opened, (std::vector<std::string>{project.string()}));
    ASSERT_FALSE(messages_.shown.empty());
    // UART0 was ticked without its clock selected: its rate cannot be computed, which the question says.
    EXPECT_EQ(messages_.shown.back().text,
              "Completed Code Generation, but these values cannot be computed:\n"
              "UART0: its code compiles, but does not give what its page asks for\n"
              "The Output pane tells what to set.\nDo you wish to open the target folder?");
    EXPECT_EQ(messages_.shown.back().icon, MsgIcon::Exclamation);

    // Quit: the window closes and the project data is saved.
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return desktop.frame() == nullptr; }, 3000));
    desktop.Stop();

    EXPECT_EQ(FileText(list + "/demo.vpr"), "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ4D20x TQ4D201 LQFP 128\n");
    const std::string vda = FileText(list + "/demo.vda");
    EXPECT_TRUE(Contains(vda, "*UART0 1\n")) << vda.substr(0, 400);

    fs::path main = project / "Source/Main";
    if (!fs::exists(main))
        main = project / "Source/main";
    for (const char* file : {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
        EXPECT_TRUE(fs::exists(main / file)) << file;
    const std::string init = FileText(main / "Init.c");
    const std::string periC = FileText(main / "Peri.c");
    const std::string periH = FileText(main / "Peri.h");
    const std::string clock = FileText(main / "SystemClock.c");
    EXPECT_TRUE(Contains(init, "\tInit_GPIO();\n")) << init;
    EXPECT_TRUE(Contains(init, "\n\t/* Initialize System Clock */\n\tSystemClock_Config();\n")) << init;
    EXPECT_TRUE(Contains(periH, "Init_GPIO")) << periH;
    EXPECT_TRUE(Contains(periC, "Init_GPIO")) << periC;
    EXPECT_TRUE(Contains(clock, "void\tSystemClock_Config(void)\n{\n")) << clock;
    EXPECT_TRUE(Contains(clock, "\tcfg.mclk_sel = SCU_CLOCK_HSI;\n")) << clock;
    EXPECT_TRUE(Contains(clock, "\tcfg.mclk_div = SCU_MAIN_CLOCK_DIV_2;\n")) << clock;
}

TEST_F(DesktopSessionTest, ClosingTheStartDialogEndsTheStartWithoutSaving)
{
    VantrixDesktop desktop(Options());
    WhenOpen<CSW_startDlg>([](CSW_startDlg& dialog) { dialog.Close(); });
    EXPECT_FALSE(desktop.Start());
    EXPECT_EQ(desktop.frame(), nullptr);
    EXPECT_EQ(g_nCurDevice, -1);
    desktop.Stop();
    EXPECT_FALSE(fs::exists(docs_ / "KIRO/Vantrix/.list"));
}

} // namespace

namespace {

// A value the grid cannot take is refused: a short message says what the item takes, once, and
// the item, the grid and its editor keep the value. Typed with the keyboard into the grid's
// editor, and through the adapter.
TEST_F(DesktopSessionTest, TheGridRefusesAValueItsItemCannotTake)
{
    VantrixDesktop desktop(Options());
    AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "refuse");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    PumpEvents(100);
    PropertyGrid& page = *frame->GetPropertyGrid();
    WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
    Property* xtal = page.findItem("Clock source control", "XTAL(MHz)");
    ASSERT_NE(xtal, nullptr);
    ASSERT_EQ(xtal->valueText(), "8.000");

    adapter.editAsUser(*xtal, "abc");
    PumpEvents(50);
    ASSERT_FALSE(messages_.shown.empty());
    EXPECT_EQ(messages_.shown.back().text, "XTAL(MHz) takes a number from 4 to 16MHz.");
    EXPECT_EQ(messages_.shown.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(page.findItem("Clock source control", "XTAL(MHz)")->valueText(), "8.000");
    EXPECT_EQ(adapter.widgetItem(xtal)->GetValueAsString(), "8.000");

    // Typed into the grid's editor: -5 and Enter.
    messages_.shown.clear();
    wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
    grid.SetFocus();
    grid.SelectProperty(adapter.widgetItem(xtal), true);
    PumpEvents(100);
    ASSERT_NE(grid.GetEditorControl(), nullptr);
    auto* editor = dynamic_cast<wxTextCtrl*>(grid.GetEditorControl());
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == editor; }, 2000));
    editor->SelectAll();
    wxUIActionSimulator keys;
    keys.Text("-5");
    keys.Char(WXK_RETURN);
    PumpEvents(200);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown.back().text, "XTAL(MHz) takes a number from 4 to 16MHz.");
    xtal = page.findItem("Clock source control", "XTAL(MHz)");
    EXPECT_EQ(xtal->valueText(), "8.000");
    EXPECT_EQ(adapter.widgetItem(xtal)->GetValueAsString(), "8.000");
    // The text refused stays in the editor, to be put right there.
    EXPECT_EQ(editor->GetValue(), "-5");
    EXPECT_FALSE(SaveScreenshot(frame->propertiesPane(), "grid-refused-value.png").empty());

    // A value it takes goes through.
    editor->SelectAll();
    keys.Text("12");
    keys.Char(WXK_RETURN);
    PumpEvents(200);
    xtal = page.findItem("Clock source control", "XTAL(MHz)");
    EXPECT_EQ(xtal->valueText(), "12.000");
    desktop.Stop();
}

} // namespace

namespace {

// A wheel notch over a window, with or without Ctrl held.
void Wheel(wxWindow* window, int rotation, bool ctrl)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(window);
    wheel.SetPosition(wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.m_controlDown = ctrl;
    window->GetEventHandler()->ProcessEvent(wheel);
}

// Start, a session over the panes and views, and the exit: the toolkit has nothing to say on
// standard error (no critical about a negative size, no warning).
TEST_F(DesktopSessionTest, AStartASessionAndTheExitPrintNothingOnStandardError)
{
    StderrCapture errors;
    {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = StartNewProject(desktop, "TQ6B60x", "TQ6B602", "48 LQFP", "quiet");
        ASSERT_NE(frame, nullptr);
        PeriListBox& peri = *frame->periPane()->listBox();
        for (const char* entry : {"GPIO-A", "UART0", "Clock"}) {
            const int line = LineOf(peri, entry);
            ASSERT_GE(line, 0) << entry;
            peri.clickAt(TextPointOf(peri, line));
        }
        EXPECT_TRUE(ShellSequences::EditProperty("Clock source", "HSI(32MHz)", "Use"));
        for (int pane : {ID_myVIEW_PERI_WND, ID_VIEW_PROPERTIESWND, ID_VIEW_OUTPUTWND})
            frame->RunCommand(pane);
        PumpEvents(100);
        for (int pane : {ID_myVIEW_PERI_WND, ID_VIEW_PROPERTIESWND, ID_VIEW_OUTPUTWND})
            frame->RunCommand(pane);
        PumpEvents(100);
        for (size_t i = 0; i < frame->documents()->GetPageCount(); ++i) {
            wxWindow* view = frame->documents()->GetPage(i);
            Wheel(view, -120, true);
            Wheel(view, -120, false);
            Wheel(view, 120, true);
        }
        frame->SetSize(frame->GetSize() - wxSize(200, 100));
        PumpEvents(100);
        ASSERT_TRUE(CloseAndStop(desktop));
    }
    EXPECT_EQ(errors.text(), "");
}

// A list item chosen with the keys at the foot of a page scrolled down, then another page, each
// reached with the pointer as the user does: the editor the grid freed is still its hidden
// child when the grid scrolls, and must not reach the toolkit.
TEST_F(DesktopSessionTest, AnotherPageAfterAChoiceOnAScrolledPagePrintsNothingOnStandardError)
{
    StderrCapture errors;
    {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = StartNewProject(desktop, "TZ73Dx136", "TZ73D6136", "80 LQFP", "scrolled");
        ASSERT_NE(frame, nullptr);
        PeriListBox& peri = *frame->periPane()->listBox();
        wxPropertyGrid* grid = frame->propertiesPane()->manager()->GetGrid();
        wxUIActionSimulator user;
        const auto click = [&](wxWindow* window, wxPoint at) {
            user.MouseMove(window->ClientToScreen(at));
            user.MouseClick();
            PumpEvents(150);
        };
        for (int round = 0; round < 2; ++round) {
            click(&peri, TextPointOf(peri, LineOf(peri, "Clock")));
            Property* item = frame->GetPropertyGrid()->findItem("Trace clock (MCCR1)", "Clock input");
            ASSERT_NE(item, nullptr);
            wxPGProperty* shown = frame->propertiesPane()->adapter()->widgetItem(item);
            ASSERT_NE(shown, nullptr);
            grid->EnsureVisible(shown);
            PumpEvents(50);
            const int scrolled = grid->GetViewStart().y;
            ASSERT_GT(scrolled, 0) << "the page fits the pane";
            const wxRect row = grid->GetPropertyRect(shown, shown);
            click(grid, grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition() + 24, row.y + row.height / 2)));
            ASSERT_TRUE(PumpUntil([&] { return grid->GetEditorControl() != nullptr; }, 2000));
            const std::string before = item->valueText();
            user.Char(round ? WXK_UP : WXK_DOWN);
            ASSERT_TRUE(PumpUntil([&] {
                Property* now = frame->GetPropertyGrid()->findItem("Trace clock (MCCR1)", "Clock input");
                return now && now->valueText() != before;
            }, 2000));
            click(&peri, TextPointOf(peri, LineOf(peri, "GPIO-A")));
            EXPECT_LT(grid->GetViewStart().y, scrolled);
        }
        ASSERT_TRUE(CloseAndStop(desktop));
    }
    EXPECT_EQ(errors.text(), "");
}

} // namespace

// The desktop implementations of the platform interfaces: message-box styles and answers,
// the output list with its context menu, and the per-user profile.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CommandIds.h"
#include "COutputList.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "WxMessageBox.h"
#include "WxProfile.h"

namespace {

// Style is called without an object and opens no box, so this is a plain table check. The whole
// style is compared, so one extra flag from the mapping fails its case.
TEST(WxMessageBoxTest, IconsAndButtonsMapToTheDialogStyle)
{
    struct Case {
        MsgIcon icon;
        MsgButtons buttons;
        long style;
    };
    const Case cases[] = {
        {MsgIcon::Stop, MsgButtons::Ok, wxICON_ERROR | wxOK},
        {MsgIcon::Exclamation, MsgButtons::Ok, wxICON_EXCLAMATION | wxOK},
        {MsgIcon::Information, MsgButtons::YesNo, wxICON_INFORMATION | wxYES_NO},
        {MsgIcon::None, MsgButtons::YesNo, wxICON_NONE | wxYES_NO},
        {MsgIcon::Question, MsgButtons::YesNo, wxICON_QUESTION | wxYES_NO},
        {MsgIcon::None, MsgButtons::Ok, wxICON_NONE | wxOK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WxMessageBox::Style(c.icon, c.buttons), c.style) << ToString(c.icon) << " " << ToString(c.buttons);
}

// A YesNo box that ends with the cancel id counts as No, so a caller about to overwrite something
// goes ahead only on an explicit Yes.
TEST(WxMessageBoxTest, AQuestionIsYesOnlyWhenYesWasPressed)
{
    EXPECT_EQ(WxMessageBox::Answer(wxID_YES, MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(WxMessageBox::Answer(wxID_NO, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(WxMessageBox::Answer(wxID_CANCEL, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(WxMessageBox::Answer(wxID_OK, MsgButtons::Ok), MsgAnswer::Ok);
}

// A "(Y/N)" question answers to the keys a user presses in it, through the X server: Y is Yes
// and N is No (either case), Return its default Yes, Escape No.
TEST(WxMessageBoxTest, AQuestionTakesTheKeysOfItsAnswers)
{
    struct Case {
        const char* name;
        int key;
        int modifiers;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {"y", 'y', wxMOD_NONE, MsgAnswer::Yes},      {"n", 'n', wxMOD_NONE, MsgAnswer::No},
        {"Shift+Y", 'y', wxMOD_SHIFT, MsgAnswer::Yes}, {"Shift+N", 'n', wxMOD_SHIFT, MsgAnswer::No},
        {"Return", WXK_RETURN, wxMOD_NONE, MsgAnswer::Yes}, {"Escape", WXK_ESCAPE, wxMOD_NONE, MsgAnswer::No},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(400, 300));
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    PumpEvents(100);
    for (const Case& c : cases) {
        // show() blocks in the box's own event loop, so the keys have to come from a timer that
        // fires inside that loop.
        wxTimer presser;
        int ticks = 0;
        presser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // The first tick, at 250 ms, only moves the focus. The key follows at 500 ms, since a
            // simulated key goes to whichever window has the focus by then.
            if (++ticks == 1) {
                FocusTopmostWindow();
                return;
            }
            if (ticks == 2 && std::string(c.name) == "n")
                SaveScreenshotImage(ReadScreen(TopmostWindowRect()), "question-box.png");
            // Once: a box still open after its key lets the test fail on the answer.
            if (ticks == 2)
                wxUIActionSimulator().Char(c.key, c.modifiers);
            // A way out at 1500 ms: if the key did not close the box, Escape does, so that show()
            // returns and the test does not hang.
            if (ticks == 6)
                wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        presser.Start(250);
        const MsgAnswer answer = WxMessageBox().show(
            "Found 'KEIL_proj.uvoptx' in your target folder.\nOverwrite it ? (Y/N)", MsgIcon::None, MsgButtons::YesNo);
        // Stopped before the checks and the next pump, as a late tick would send its key to some
        // other window.
        presser.Stop();
        EXPECT_STREQ(ToString(answer), ToString(c.answer)) << c.name;
        // Needed beside the answer: for the cases that expect No, the Escape of tick 6 gives the
        // same No. A key that worked at tick 2 leaves the count at 2 or 3, the way out at 6 or
        // more.
        EXPECT_LE(ticks, 3) << c.name << ": the box stayed open after the key";
        PumpEvents(100);
    }
    frame->Destroy();
    PumpEvents(50);
}

// Each test gets a fresh list in a shown frame. The context is a member, so it is there before
// SetUp makes the list and outlives the frame that TearDown destroys.
class OutputListTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "output");
        list_ = new COutputList(frame_);
        frame_->Show();
    }
    void TearDown() override
    {
        // The list goes with its parent frame. Destroy() only schedules the deletion of a
        // top-level window, and the pump lets it happen before the context goes.
        frame_->Destroy();
        PumpEvents(20);
    }

    HeadlessContext context_;
    wxFrame* frame_ = nullptr;
    COutputList* list_ = nullptr;
};

TEST_F(OutputListTest, StartsWithItsPlaceholderAndTakesTheChecksLines)
{
    ASSERT_EQ(list_->count(), 1);
    EXPECT_EQ(list_->line(0), "Warning message being displayed here.");

    list_->clear();
    // add() returns the index of the new line, 0 and then 1 after the clear.
    EXPECT_EQ(list_->add("Message count is 0"), 0);
    EXPECT_EQ(list_->add("    UART0 : TXD0 is not selected"), 1);
    // Replaces the first line the long way: the delete moves the UART0 line up to 0, the insert
    // pushes it back to 1.
    list_->deleteAt(0);
    list_->insertAt(0, "Message count is 1");
    EXPECT_EQ(list_->count(), 2);
    EXPECT_EQ(list_->line(0), "Message count is 1");
    EXPECT_EQ(list_->line(1), "    UART0 : TXD0 is not selected");
    // With two lines, index 2 is just past the end: reading there gives an empty text, and the
    // delete at 5 below changes nothing.
    EXPECT_EQ(list_->line(2), "");
    list_->deleteAt(5);
    EXPECT_EQ(list_->count(), 2);
}

// A line wider than the list wraps within its width: at its blanks, within a word only where
// the word alone is wider, its further rows indented past the line's own indent; the line's
// text stays as written. The scroll range follows the rows, set once the action that changed
// the lines is over, and a change of the list's width wraps the lines again.
TEST_F(OutputListTest, ALineWiderThanTheListWrapsWithinItsWidth)
{
    // Room for a few rows: the long word's rows need the list to scroll.
    frame_->SetClientSize(300, 100);
    // The new size arrives through the event loop. The wait is for a range, not for 300 exactly,
    // because borders or a scroll bar may take some of the width.
    ASSERT_TRUE(PumpUntil([this] { return list_->GetClientSize().x > 250 && list_->GetClientSize().x <= 300; }, 5000));
    const auto rowsOf = [this](int line) {
        PumpEvents(10);
        std::vector<COutputList::ShownRow> rows;
        for (const COutputList::ShownRow& row : list_->shownRows())
            if (row.line == line)
                rows.push_back(row);
        return rows;
    };
    // The blank at a break belongs to neither row, so texts are compared without blanks to find
    // lost, doubled or swapped characters.
    const auto withoutBlanks = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    struct Case {
        std::string line;
        bool wraps;
        bool atBlanks;  // broken at blanks only
    };
    const Case cases[] = {
        {"    UART0 : TXD0 is not selected", false, true},
        {"    TIMER30_PWM : Period (ms) 100 is held to 1.638 (-98.4 %), set a larger divisor", true, true},
        {std::string(300, 'x'), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        list_->clear();
        list_->add("Message count is 1");
        // The tested line is added second, so its rows must carry index 1 and start below another
        // line's row.
        list_->add(c.line);
        const std::vector<COutputList::ShownRow> rows = rowsOf(1);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(list_->line(1), c.line);
        EXPECT_EQ(rows.size() > 1, c.wraps) << rows.size() << " rows";
        const int width = list_->GetClientSize().x;
        std::string joined, together;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_GE(rows[r].area.x, 0) << r;
            // GetRight() is the last pixel inside the area, so a row that fills the list exactly
            // ends at width - 1.
            EXPECT_LE(rows[r].area.GetRight(), width - 1) << r << ": \"" << rows[r].text << "\" runs past the list";
            if (r > 0) {
                // Four blanks past the line's own.
                const std::string indent(c.line.find_first_not_of(' ') + 4, ' ');
                // Row 0 keeps the line's own blanks in its text, so its area starts before them
                // and the offset must include them: 4 + 4 = 8 blanks for the TIMER30_PWM line, 0 +
                // 4 = 4 for the long word. One pixel is allowed for rounding.
                EXPECT_NEAR(rows[r].area.x, rows[0].area.x + list_->GetTextExtent(indent).x, 1) << r << ": indented so";
                EXPECT_NE(rows[r].text.front(), ' ') << r;
            }
            // One blank is put back for each break, so joined equals the line only if every break
            // replaced exactly one blank. The long word breaks without blanks and would gain some
            // here, which is why atBlanks excludes it.
            joined += (r > 0 ? " " : "") + rows[r].text;
            together += rows[r].text;
        }
        EXPECT_EQ(withoutBlanks(together), withoutBlanks(c.line)) << "every character shown once, in order";
        if (c.atBlanks) {
            EXPECT_EQ(joined, c.line);
        }
        EXPECT_LE(list_->GetVirtualSize().x, width) << "nothing to scroll sideways";
        EXPECT_GE(list_->GetVirtualSize().y, rows.back().area.GetBottom()) << "the scroll range holds every row";
    }
    // The long word's rows go with it; wider, the sentence takes fewer rows.
    const int tall = list_->GetVirtualSize().y;
    list_->clear();
    list_->add(cases[1].line);
    // Taken before the height is read: rowsOf() pumps events, and the scroll range is updated only
    // then.
    const std::size_t narrow = rowsOf(0).size();
    EXPECT_LT(list_->GetVirtualSize().y, tall);
    frame_->SetClientSize(900, 400);
    ASSERT_TRUE(PumpUntil([this] { return list_->GetClientSize().x > 800; }, 5000));
    EXPECT_LT(rowsOf(0).size(), narrow);
    EXPECT_EQ(rowsOf(0).size(), 1u);
}

// A click on any row of a wrapped line selects that line.
TEST_F(OutputListTest, AClickOnAWrappedRowSelectsItsLine)
{
    frame_->SetClientSize(300, 400);
    ASSERT_TRUE(PumpUntil([this] { return list_->GetClientSize().x > 250 && list_->GetClientSize().x <= 300; }, 5000));
    list_->clear();
    list_->add("Message count is 2");
    list_->add("    TIMER30_PWM : Period (ms) 100 is held to 1.638 (-98.4 %), set a larger divisor");
    list_->add("    UART0 : TXD0 is not selected");
    PumpEvents(10);
    const std::vector<COutputList::ShownRow> rows = list_->shownRows();
    // Three lines in more than three rows: at least one has wrapped, otherwise the loop below
    // would prove nothing about further rows.
    ASSERT_GT(rows.size(), 3u);
    for (const COutputList::ShownRow& row : rows) {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        // Row areas are in the list's scrolled content, while a mouse event carries window
        // coordinates, hence the conversion. The point lies just inside the row's left edge, at
        // half its height.
        click.SetPosition(list_->CalcScrolledPosition(wxPoint(row.area.x + 1, row.area.y + row.area.height / 2)));
        list_->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(list_->selection(), row.line) << row.text;
    }
    EXPECT_EQ(rows.back().line, 2);
}

TEST_F(OutputListTest, ContextMenuShowsItsMessagesAndHidesThePane)
{
    // The menu is attached to no window here, so the test has to delete it.
    std::unique_ptr<wxMenu> menu(COutputList::MakeContextMenu());
    EXPECT_EQ(menu->GetLabelText(ID_EDIT_COPY), "Copy");
    EXPECT_EQ(menu->GetLabelText(ID_EDIT_CLEAR), "Clear");
    EXPECT_EQ(menu->GetLabelText(ID_VIEW_OUTPUTWND), "Hide");

    int hides = 0;
    list_->onHide = [&] { ++hides; };
    list_->runMenuCommand(ID_EDIT_COPY);
    list_->runMenuCommand(ID_EDIT_CLEAR);
    list_->runMenuCommand(ID_VIEW_OUTPUTWND);
    // Copy and Clear each show one message; Hide shows none and goes through onHide instead.
    // Asserted, because the lines below index into the messages.
    ASSERT_EQ(context_.messages.shown.size(), 2u);
    EXPECT_EQ(context_.messages.shown[0].text, "Copy output");
    EXPECT_EQ(context_.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(context_.messages.shown[1].text, "Clear output");
    EXPECT_EQ(hides, 1);
    // The list itself is left as it was.
    EXPECT_EQ(list_->count(), 1);
}

TEST(WxProfileTest, ValuesPersistInTheVendorsFolder)
{
    TempDir home;
    // The test does not make the folders of this path itself; writing the profile has to bring
    // them about.
    const std::string file = home / "config/KIRO Semiconductor/Vantrix.conf";
    {
        WxProfile profile(file);
        // Nothing is stored yet, so the caller's default comes back. Reading later with the same
        // default and getting 216 shows that the value came from the file.
        EXPECT_EQ(profile.getInt("ApplicationLook", 219), 219);
        profile.setInt("ApplicationLook", 216);
        profile.setString("Name", "proj");
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    // The first profile is gone by now, so this one can know the values only from the file.
    WxProfile again(file);
    EXPECT_EQ(again.getInt("ApplicationLook", 219), 216);
    EXPECT_EQ(again.getString("Name", ""), "proj");
    EXPECT_EQ(again.getString("Missing", "fallback"), "fallback");
}

TEST(WxProfileTest, DefaultFileLiesUnderTheVendorsName)
{
    // Only the folder is looked for, since what precedes it depends on the user's environment. The
    // slashes on both sides make it match a whole folder name.
    const std::string path = WxProfile::DefaultFilePath();
    EXPECT_NE(path.find("/KIRO Semiconductor/"), std::string::npos) << path;
}

TEST(WxProfileTest, KeepsTheFourMostRecentFiles)
{
    TempDir home;
    const std::string file = home / "Vantrix.conf";
    {
        WxProfile profile(file);
        // After a to d the list is d, c, b, a. Adding e drops a, the oldest, and leaves e, d, c,
        // b. Adding c again moves it to the front without a second entry: c, e, d, b.
        for (const char* name : {"a.c", "b.c", "c.c", "d.c", "e.c", "c.c"})
            profile.addRecentFile(name);
        EXPECT_EQ(profile.recentFiles(), (std::vector<std::string>{"c.c", "e.c", "d.c", "b.c"}));
    }
    // The order must survive the file too, not just the set of names.
    WxProfile again(file);
    EXPECT_EQ(again.recentFiles(), (std::vector<std::string>{"c.c", "e.c", "d.c", "b.c"}));
}

} // namespace

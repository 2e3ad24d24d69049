// The peripheral list widget: three check states, a colour per line, and clicks that select
// the line first and then toggle its box, each reported once.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "CommandIds.h"
#include "GuiSupport.h"
#include "PeriListBox.h"

namespace {

// Drives a PeriListBox in a real frame and checks what it reports, what it holds and what it
// paints. The fixture fills a list with four lines and lets both callbacks write to one event log,
// so a test sees the order of selects and toggles as well as their number. Clicks are aimed from
// the list's own box rectangles, and events are pumped so that layout and paints are done before
// geometry or pixels are read. The screen comparison stands outside the fixture: it builds two
// lists in a frame of its own and compares their pixels.
class PeriListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(300, 300));
        list_ = new PeriListBox(frame_);
        frame_->Show();
        // The lines go in before the callbacks are set, so filling the list cannot leave entries
        // in the log.
        for (const char* name : {"Clock", "GPIO-A", "UART0", "SPI0"})
            list_->append(name);
        list_->onSelect = [this](int i) { events_.push_back("select " + std::to_string(i)); };
        list_->onToggle = [this](int i) { events_.push_back("toggle " + std::to_string(i)); };
        PumpEvents(50);
    }

    void TearDown() override
    {
        // Destroy() puts off deleting a top-level window; pumping lets it happen while the
        // fixture, which the callbacks point to, still exists. The list is the frame's child and
        // goes with it.
        frame_->Destroy();
        PumpEvents(20);
    }

    wxPoint TextPoint(int index) const
    {
        const wxRect box = list_->checkBoxRect(index);
        // 30 pixels right of the box at half its height, which is on the line but clear of the
        // box.
        return {box.GetRight() + 30, box.y + box.height / 2};
    }

    wxPoint BoxPoint(int index) const
    {
        const wxRect box = list_->checkBoxRect(index);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    wxFrame* frame_ = nullptr;
    PeriListBox* list_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(PeriListBoxTest, KeepsThreeCheckStatesAndAColourPerLine)
{
    list_->setCheckState(0, kPeriChecked);
    list_->setCheckState(2, kPeriConflict);
    list_->setTextColour(2, kPeriConflictColour);
    list_->setTextColour(3, kPeriDisabledColour);

    EXPECT_EQ(list_->checkState(0), kPeriChecked);
    EXPECT_EQ(list_->checkState(1), kPeriUnchecked);
    EXPECT_EQ(list_->checkState(2), kPeriConflict);
    EXPECT_EQ(list_->textColour(2), kPeriConflictColour);
    EXPECT_EQ(list_->textColour(3), kPeriDisabledColour);
}

TEST_F(PeriListBoxTest, ClicksSelectTheLineAndToggleOnlyOnTheBox)
{
    struct Case {
        const char* what;
        int index;
        bool onBox;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"text of a new line selects it", 2, false, {"select 2"}},
        {"text of the selected line does nothing", 2, false, {}},
        {"box of the selected line toggles it", 2, true, {"toggle 2"}},
        {"box of another line selects, then toggles", 3, true, {"select 3", "toggle 3"}},
    };
    for (const Case& c : cases) {
        // Each case is judged on its own events, while the selection carries over.
        events_.clear();
        list_->clickAt(c.onBox ? BoxPoint(c.index) : TextPoint(c.index));
        EXPECT_EQ(events_, c.events) << c.what;
        EXPECT_EQ(list_->selection(), c.index) << c.what;
    }
}

// A click on the half-shown last line acts on that line, and the list stays where it was, so
// that a second click at the same place lands on the same line.
TEST_F(PeriListBoxTest, AClickOnTheHalfShownLastLineDoesNotMoveTheList)
{
    for (int i = 0; i < 40; ++i)
        list_->append("ENTRY" + std::to_string(i));
    const int row = list_->GetItemRect(0).height;
    // Room for seven and a half lines: with rows of 20 pixels the height is 140 + 10 = 150.
    frame_->SetClientSize(300, row * 7 + row / 2);
    PumpEvents(50);
    // The visible range's end is one past the last line shown, even if that line is shown only in
    // part.
    const int last = static_cast<int>(list_->GetVisibleRowsEnd()) - 1;
    // These two checks secure the setup: without a cut-off last line the clicks below would prove
    // nothing about scrolling.
    ASSERT_GT(last, 3);
    const wxRect shown = list_->GetItemRect(static_cast<size_t>(last));
    ASSERT_GT(shown.GetBottom(), list_->GetClientSize().y) << "the last line is only partly shown";
    const size_t first = list_->GetVisibleRowsBegin();
    // A quarter of a row above the bottom edge falls inside the visible half: 5 pixels up when 10
    // are shown. The middle of the box could be hidden.
    const wxPoint box(list_->checkBoxRect(last).x + 3, list_->GetClientSize().y - row / 4);

    list_->clickAt(box);
    PumpEvents(30);
    EXPECT_EQ(events_, (std::vector<std::string>{"select " + std::to_string(last), "toggle " + std::to_string(last)}));
    EXPECT_EQ(list_->GetVisibleRowsBegin(), first);
    events_.clear();
    list_->clickAt(box);
    PumpEvents(30);
    // The line is already selected, so only the toggle is reported; a list that had moved would
    // put another line under the same point and report a select as well.
    EXPECT_EQ(events_, (std::vector<std::string>{"toggle " + std::to_string(last)}));
    EXPECT_EQ(list_->GetVisibleRowsBegin(), first);
    // The keyboard still brings the selected line into view.
    list_->setSelection(30);
    EXPECT_GT(list_->GetVisibleRowsBegin(), first);
}

// Classic scroll bars: a bar takes its room beside the lines instead of fading in over them
// whenever the pointer crosses the list.
TEST_F(PeriListBoxTest, TheScrollBarIsClassic)
{
    // With the fixture's four this makes 44 lines, more than the frame can show, so a scroll bar
    // is needed.
    for (int i = 0; i < 40; ++i)
        list_->append("ENTRY" + std::to_string(i));
    PumpEvents(50);
    // A bar with its own room makes the client area narrower than the window; one drawn over the
    // lines would not take these 8 pixels.
    EXPECT_LE(list_->GetClientSize().x, list_->GetSize().x - 8);
}

// The list draws again only the lines that changed: after changes to lines far apart, a scroll
// and a select, the screen shows what a list given the same lines at once shows.
TEST(PeriListBoxScreenTest, ChangedLinesShowAsAListMadeWithThem)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(500, 320));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* changed = new PeriListBox(frame);
    auto* made = new PeriListBox(frame);
    // Neither list has the focus, which changes how the selected line is drawn.
    auto* focus = new wxTextCtrl(frame, wxID_ANY);
    // Equal minimum sizes and no stretching give both lists the same geometry, without which their
    // pixels could not be compared one by one.
    for (PeriListBox* list : {changed, made}) {
        list->SetMinSize(wxSize(200, 300));
        sizer->Add(list, 0);
    }
    sizer->Add(focus, 0);
    frame->SetSizer(sizer);
    frame->Show();
    focus->SetFocus();
    for (int i = 0; i < 40; ++i)
        changed->append("ENTRY" + std::to_string(i));
    PumpEvents(100);
    // Lines up to 11 must be in view from the start, or the early steps would change lines that
    // are not painted.
    ASSERT_GT(changed->GetVisibleRowsEnd(), 12u);

    // Each change painted before the next, as the user's actions are.
    const std::vector<std::function<void()>> steps = {
        [&] { changed->setSelection(1); },
        [&] { changed->setSelection(11); },
        [&] { changed->setCheckState(6, kPeriChecked); },
        [&] { changed->setText(8, "ENTRY8 Conflict itself"); },
        [&] { changed->setTextColour(8, kPeriConflictColour); },
        [&] { changed->setCheckState(8, kPeriConflict); },
        [&] { changed->setTextColour(3, kPeriDisabledColour); },
        [&] { changed->ScrollToRow(5); },
        [&] { changed->setSelection(12); },
        [&] { changed->setCheckState(13, kPeriChecked); },
    };
    // Without the pause several changes could share one repaint, and a line that failed to ask for
    // its own would go unnoticed.
    for (const auto& step : steps) {
        step();
        PumpEvents(60);
    }

    // The second list copies what the first one reports, so a difference in pixels comes from the
    // drawing and not from the lines' contents.
    for (int i = 0; i < changed->count(); ++i) {
        made->append(changed->text(i));
        made->setCheckState(i, changed->checkState(i));
        made->setTextColour(i, changed->textColour(i));
    }
    made->setSelection(changed->selection());
    // Scrolling comes after the selection, because selecting a line may itself scroll the list to
    // show it.
    made->ScrollToRow(changed->GetVisibleRowsBegin());
    PumpEvents(100);
    // The same size and first line are needed for equal pixels; a mismatch here would otherwise
    // look like a painting fault.
    ASSERT_EQ(made->GetClientSize(), changed->GetClientSize());
    ASSERT_EQ(made->GetVisibleRowsBegin(), changed->GetVisibleRowsBegin());

    const wxRect client(changed->GetClientSize());
    const wxImage shown = ReadScreenOf(changed, client);
    const wxImage wanted = ReadScreenOf(made, client);
    ASSERT_TRUE(shown.IsOk() && wanted.IsOk());
    int differ = 0;
    for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x)
            differ += shown.GetRed(x, y) != wanted.GetRed(x, y) || shown.GetGreen(x, y) != wanted.GetGreen(x, y) ||
                      shown.GetBlue(x, y) != wanted.GetBlue(x, y);
    EXPECT_EQ(differ, 0);
    // And both show their lines: every line's box and text stand out from the line's ground.
    for (size_t line = changed->GetVisibleRowsBegin(); line + 1 < changed->GetVisibleRowsEnd(); ++line) {
        const wxRect row = changed->GetItemRect(line);
        // The ground is sampled near the right end of the same row, since the selected line has a
        // ground of its own.
        const int groundX = client.width - 2;
        const int groundY = row.y + row.height / 2;
        int ink = 0;
        // The row's outer pixels are trimmed so that its borders do not count as ink; columns 2 to
        // 109 take in the box and the start of the text.
        for (int y = row.y + 2; y < row.GetBottom() - 1; ++y)
            for (int x = 2; x < 110; ++x)
                ink += shown.GetRed(x, y) != shown.GetRed(groundX, groundY) ||
                       shown.GetGreen(x, y) != shown.GetGreen(groundX, groundY) ||
                       shown.GetBlue(x, y) != shown.GetBlue(groundX, groundY);
        EXPECT_GT(ink, 40) << "line " << line;
    }
    EXPECT_FALSE(SaveScreenshot(frame, "peri-list-changed-lines.png").empty());
    frame->Destroy();
    PumpEvents(20);
}

TEST_F(PeriListBoxTest, SelectingFromCodeTellsNobody)
{
    list_->setSelection(1);
    EXPECT_EQ(list_->selection(), 1);
    // -1 stands for no selection, and clearing is as silent as selecting.
    list_->setSelection(-1);
    EXPECT_EQ(list_->selection(), -1);
    EXPECT_TRUE(events_.empty());
}

TEST_F(PeriListBoxTest, InsertAndDeleteKeepTheSelectedEntry)
{
    list_->setSelection(2);
    list_->deleteAt(1);
    EXPECT_EQ(list_->selection(), 1);
    EXPECT_EQ(list_->text(1), "UART0");
    list_->insertAt(1, "GPIO-A Conflict itself");
    EXPECT_EQ(list_->selection(), 2);
    EXPECT_EQ(list_->text(1), "GPIO-A Conflict itself");
    EXPECT_EQ(list_->count(), 4);
    EXPECT_TRUE(events_.empty());
}

TEST_F(PeriListBoxTest, ContextMenuHidesThePaneOnly)
{
    int hides = 0;
    list_->onHide = [&] { ++hides; };
    // The menu is attached to no window, so the test owns it and has to free it.
    std::unique_ptr<wxMenu> menu(PeriListBox::MakeContextMenu());
    EXPECT_EQ(menu->GetLabelText(ID_EDIT_COPY), "Copy_peri");
    EXPECT_EQ(menu->GetLabelText(ID_EDIT_CLEAR), "Clear");
    EXPECT_EQ(menu->GetLabelText(ID_myVIEW_PERI_WND), "Hide");
    // Commands are run directly, without opening a popup that would wait for the user. The first
    // two must leave onHide uncalled, and the third must call it exactly once.
    list_->runMenuCommand(ID_EDIT_COPY);
    list_->runMenuCommand(ID_EDIT_CLEAR);
    EXPECT_EQ(hides, 0);
    list_->runMenuCommand(ID_myVIEW_PERI_WND);
    EXPECT_EQ(hides, 1);
}

} // namespace

// The source viewer in the main window: a generated Peri.c opened by the open command,
// coloured, changed on disk and reloaded after the question; a reload answered No; a file
// deleted under the viewer; the recent-file list; the keyboard accelerators; the print preview; screenshots of the viewer.
#include <filesystem>
#include <functional>
#include <utility>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "Accelerators.h"
#include "AppContext.h"
#include "CCreate_CProject_Dlg.h"
#include "CMainFrame.h"
#include "COutputList.h"
#include "CSW_startDlg.h"
#include "CTQx_VtxApp.h"
#include "CTextFileView.h"
#include "CommandIds.h"
#include "DeviceDatabase.h"
#include "FileWatcher.h"
#include "GuiSupport.h"
#include "SourceColouring.h"
#include "SourceDocuments.h"
#include "TestSupport.h"
#include "VantrixDesktop.h"
#include "WxProfile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kReloadQuestion = "File changing is detected.\nReload it (Y/N)?";

// What the viewer tells when the file it shows is gone.
std::string DeletedNotice(const std::string& path)
{
    return "The file '" + path + "' was deleted or moved away.\nThe viewer keeps showing the text it read.";
}

std::string ViewText(CTextFileView& view)
{
    const wxCharBuffer raw = view.GetTextRaw();
    return std::string(raw.data(), raw.length());
}

// The style of every byte of the control.
std::vector<std::uint8_t> ViewStyles(CTextFileView& view)
{
    std::vector<std::uint8_t> styles;
    for (int i = 0; i < view.GetLength(); ++i)
        styles.push_back(static_cast<std::uint8_t>(view.GetStyleAt(i)));
    return styles;
}

wxColour ColourOf(Rgb rgb)
{
    return wxColour(rgb.r, rgb.g, rgb.b);
}

// Sends a key press to the frame as the keyboard would, before the focused window sees it.
void PressKey(CMainFrame& frame, int modifiers, int key)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
}

class SourceViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<CTQx_VtxApp>(work_.path());
        // The empty working folder's scan message is not what these tests look at.
        context_.messages.shown.clear();
        profile_ = std::make_unique<WxProfile>(home_ / "Vantrix.conf");
        frame_ = new CMainFrame(*app_, profile_.get(), dialog_);
        frame_->Show();
        PumpEvents(30);
        sources_ = frame_->sources();
        WriteFileBytes(home_ / "main.c", "int main(void)\n{\n\treturn 0x1F; // done\n}\n");
        WriteFileBytes(home_ / "startup.s", "\tAREA RESET, DATA\n\tmov r0, #1 ; go\n");
    }

    void TearDown() override
    {
        frame_->Destroy();
        PumpEvents(30);
        app_.reset();
    }

    HeadlessContext context_;
    TempDir work_;
    TempDir home_;
    std::unique_ptr<CTQx_VtxApp> app_;
    std::unique_ptr<WxProfile> profile_;
    WxCreateProjectDialogRunner dialog_;
    CMainFrame* frame_ = nullptr;
    SourceDocuments* sources_ = nullptr;
};

TEST_F(SourceViewTest, TheOpenCommandShowsTheFileReadOnlyInTheViewersFormat)
{
    sources_->chooseFile = [this] { return home_ / "main.c"; };
    PressKey(*frame_, wxMOD_CONTROL, 'O');
    auto* view = dynamic_cast<CTextFileView*>(frame_->documents()->GetCurrentPage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->documents()->GetPageText(frame_->documents()->GetSelection()), "main.c");
    EXPECT_EQ(ViewText(*view), ReadFileBytes(home_ / "main.c"));
    EXPECT_TRUE(view->GetReadOnly());
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetWrapMode(), wxSTC_WRAP_NONE);
    EXPECT_EQ(view->GetTabWidth(), 4);
    EXPECT_EQ(view->StyleGetFaceName(wxSTC_STYLE_DEFAULT), "Courier New");
    EXPECT_EQ(view->StyleGetSize(wxSTC_STYLE_DEFAULT), 9);
    EXPECT_TRUE(view->StyleGetBold(kStyleCKeyword));
    // Every byte carries the style the colourer gives it, in the viewer's colours.
    EXPECT_EQ(ViewStyles(*view), ColouriseText(ReadFileBytes(home_ / "main.c"), kCSource));
    for (int style = 0; style < kSourceStyleCount; ++style)
        EXPECT_EQ(view->StyleGetForeground(style), ColourOf(SourceStyleColour(style))) << style;
    EXPECT_EQ(view->GetStyleAt(0), kStyleCKeyword);  // int
    const int comment = static_cast<int>(ViewText(*view).find("//"));
    EXPECT_EQ(view->GetStyleAt(comment), kStyleComment);

    // Cut and paste change nothing in the read-only view.
    view->SelectAll();
    view->Cut();
    view->Paste();
    EXPECT_EQ(ViewText(*view), ReadFileBytes(home_ / "main.c"));
    SaveScreenshot(frame_, "source-view-c.png");
}

// A pipe, a device and a huge file are refused at once with their reason: the window never
// waits for a writer, reads without end or loads a gibibyte.
TEST_F(SourceViewTest, WhatIsNoModestRegularFileIsRefusedWithItsReason)
{
    ::mkfifo((home_ / "pipe.c").c_str(), 0644);
    WriteFileBytes(home_ / "huge.c", "");
    fs::resize_file(home_ / "huge.c", std::uintmax_t{1} << 30);
    const std::pair<std::string, std::string> cases[] = {
        {home_ / "pipe.c", "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {home_ / "huge.c", "File too large (over 4 MiB)"},
    };
    for (const auto& [path, reason] : cases) {
        context_.messages.shown.clear();
        sources_->chooseFile = [&path] { return path; };
        PressKey(*frame_, wxMOD_CONTROL, 'O');
        EXPECT_EQ(context_.messageTexts(), std::vector<std::string>{"Failed to open document.\n" + path + "\n" + reason});
        EXPECT_EQ(frame_->documents()->GetPageCount() > 0 &&
                      dynamic_cast<CTextFileView*>(frame_->documents()->GetCurrentPage()) != nullptr,
                  false);
    }
}

TEST_F(SourceViewTest, AssemblerAndPlainFilesAndTheNewDocument)
{
    CTextFileView* asmView = sources_->OpenDocumentFile(home_ / "startup.s");
    ASSERT_NE(asmView, nullptr);
    EXPECT_EQ(ViewStyles(*asmView), ColouriseText(ReadFileBytes(home_ / "startup.s"), kAsmSource));
    EXPECT_EQ(asmView->GetStyleAt(1), kStyleAsmDirective);  // AREA after the tab
    SaveScreenshot(frame_, "source-view-asm.png");

    WriteFileBytes(home_ / "readme.txt", "int x = 1; // plain\n");
    CTextFileView* plain = sources_->OpenDocumentFile(home_ / "readme.txt");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ViewStyles(*plain), std::vector<std::uint8_t>(20, kStyleDefault));

    // Ctrl+V outside a text field and the viewer is the new-document command: an empty page.
    frame_->GetOutputList()->SetFocus();
    PumpEvents(30);
    ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(frame_->GetOutputList()));
    PressKey(*frame_, wxMOD_CONTROL, 'V');
    auto* fresh = dynamic_cast<CTextFileView*>(frame_->documents()->GetCurrentPage());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->title(), "TextFileViewer1");
    EXPECT_EQ(fresh->GetLength(), 0);
    EXPECT_EQ(fresh->document().watchId(), 0u);
}

TEST_F(SourceViewTest, AFileLongerThanTheWindowOpensAtItsFirstLine)
{
    std::string text = "// first line\n";
    for (int i = 0; i < 400; ++i)
        text += "int value" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    text += "// last line\n";
    WriteFileBytes(home_ / "long.c", text);
    CTextFileView* view = sources_->OpenDocumentFile(home_ / "long.c");
    ASSERT_NE(view, nullptr);
    PumpEvents(50);
    EXPECT_EQ(view->GetFirstVisibleLine(), 0);
    EXPECT_EQ(view->GetCurrentPos(), 0);
    EXPECT_EQ(view->GetLineCount(), 403);
    SaveScreenshot(frame_, "source-view-first-line.png");
}

TEST_F(SourceViewTest, RecentFilesFillAsFilesOpen)
{
    ASSERT_NE(sources_->OpenDocumentFile(home_ / "main.c"), nullptr);
    ASSERT_NE(sources_->OpenDocumentFile(home_ / "startup.s"), nullptr);
    EXPECT_EQ(sources_->recentFiles(), (std::vector<std::string>{home_ / "startup.s", home_ / "main.c"}));
    EXPECT_EQ(profile_->recentFiles(), sources_->recentFiles());

    // The first recent entry again: its open view is selected, no second view is made.
    const size_t pages = frame_->documents()->GetPageCount();
    frame_->RunCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(frame_->documents()->GetPageCount(), pages);
    auto* view = dynamic_cast<CTextFileView*>(frame_->documents()->GetCurrentPage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->document().pathName(), home_ / "main.c");
    EXPECT_EQ(sources_->recentFiles().front(), home_ / "main.c");

    // A recent file that is gone is reported and leaves the list.
    CTextFileView* closing = sources_->OpenDocumentFile(home_ / "startup.s");
    frame_->documents()->DeletePage(static_cast<size_t>(frame_->documents()->GetPageIndex(closing)));
    fs::remove(home_ / "startup.s");
    const size_t left = frame_->documents()->GetPageCount();
    frame_->RunCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(frame_->documents()->GetPageCount(), left);
    ASSERT_EQ(context_.messages.shown.size(), 1u);
    EXPECT_EQ(context_.messages.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(sources_->recentFiles(), std::vector<std::string>{home_ / "main.c"});
}

TEST_F(SourceViewTest, AReloadAnsweredNoChangesNothingAndTheNextChangeAsksAgain)
{
    CTextFileView* view = sources_->OpenDocumentFile(home_ / "main.c");
    ASSERT_NE(view, nullptr);
    const std::string before = ViewText(*view);
    context_.messages.answers = {MsgAnswer::No, MsgAnswer::Yes};
    WriteFileBytes(home_ / "main.c", "int changed;\n");
    ASSERT_TRUE(PumpUntil([&] { return context_.messages.shown.size() == 1; }, 3000));
    PumpEvents(200);
    EXPECT_EQ(ViewText(*view), before);
    EXPECT_EQ(context_.messages.shown[0].text, kReloadQuestion);
    EXPECT_EQ(context_.messages.shown[0].buttons, MsgButtons::YesNo);

    WriteFileBytes(home_ / "main.c", "int changed_again;\n");
    ASSERT_TRUE(PumpUntil([&] { return ViewText(*view) == "int changed_again;\n"; }, 3000));
    EXPECT_EQ(context_.messages.shown.size(), 2u);
    EXPECT_EQ(view->GetStyleAt(0), kStyleCKeyword);
    EXPECT_FALSE(view->IsModified());

    // A closed view's watch goes with it: a later change asks nothing.
    const unsigned id = view->document().watchId();
    frame_->documents()->DeletePage(static_cast<size_t>(frame_->documents()->GetPageIndex(view)));
    EXPECT_EQ(sources_->ViewOfWatch(id), nullptr);
    EXPECT_EQ(sources_->watcher().watchCount(), 0u);
    WriteFileBytes(home_ / "main.c", "int closed;\n");
    PumpEvents(300);
    EXPECT_EQ(context_.messages.shown.size(), 2u);
}

// A file deleted while the viewer shows it is told once; the text stays. Written again, it is a
// change to reload; deleted again, it is told again.
TEST_F(SourceViewTest, AFileDeletedUnderTheViewerIsToldOnceAndItsTextStays)
{
    const std::string path = home_ / "main.c";
    CTextFileView* view = sources_->OpenDocumentFile(path);
    ASSERT_NE(view, nullptr);
    const std::string before = ViewText(*view);
    const std::string told = DeletedNotice(path);

    fs::remove(path);
    ASSERT_TRUE(PumpUntil([&] { return context_.messages.shown.size() == 1; }, 3000));
    EXPECT_EQ(context_.messages.shown[0].text, told);
    EXPECT_EQ(context_.messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(context_.messages.shown[0].buttons, MsgButtons::Ok);
    // Other files come and go beside it: told once only.
    WriteFileBytes(home_ / "other.c", "int other;\n");
    fs::remove(home_ / "other.c");
    PumpEvents(500);
    EXPECT_EQ(context_.messages.shown.size(), 1u);
    EXPECT_EQ(ViewText(*view), before);
    EXPECT_EQ(view->GetStyleAt(0), kStyleCKeyword);
    SaveScreenshot(frame_, "source-view-file-deleted.png");

    context_.messages.answers = {MsgAnswer::Yes};
    WriteFileBytes(path, "int back;\n");
    ASSERT_TRUE(PumpUntil([&] { return ViewText(*view) == "int back;\n"; }, 3000));
    ASSERT_EQ(context_.messages.shown.size(), 2u);
    EXPECT_EQ(context_.messages.shown[1].text, kReloadQuestion);

    fs::remove(path);
    ASSERT_TRUE(PumpUntil([&] { return context_.messages.shown.size() == 3; }, 3000));
    EXPECT_EQ(context_.messages.shown[2].text, told);
    EXPECT_EQ(ViewText(*view), "int back;\n");
}

// A box of the desktop runs its own event loop: a watcher report can reach the view while the
// view's own box is open. This box runs such a report while it is open, once, and notes how
// deep boxes were nested.
class BoxWithReport : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon, MsgButtons buttons) override
    {
        texts.push_back(text);
        ++depth_;
        deepest = std::max(deepest, depth_);
        if (auto report = std::exchange(whileOpen, nullptr))
            report();
        --depth_;
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }

    std::function<void()> whileOpen;
    std::vector<std::string> texts;
    int deepest = 0;

private:
    int depth_ = 0;
};

// A report that arrives while the view has a box open waits for it: no box opens on top of
// another, and each report is still told.
TEST_F(SourceViewTest, AReportWhileABoxIsOpenIsToldAfterIt)
{
    const std::string path = home_ / "main.c";
    CTextFileView* view = sources_->OpenDocumentFile(path);
    ASSERT_NE(view, nullptr);
    const std::string before = ViewText(*view);
    const std::string told = DeletedNotice(path);
    BoxWithReport box;
    IMessageBox* const recording = App().messageBox;
    App().messageBox = &box;

    // Deleted while the reload question is open: told after it, and nothing is reloaded.
    WriteFileBytes(path, "int changed;\n");
    box.whileOpen = [view] { view->OnFileDeleted(); };
    EXPECT_FALSE(view->OnFileChanged());
    EXPECT_EQ(box.texts, (std::vector<std::string>{kReloadQuestion, told}));
    EXPECT_EQ(ViewText(*view), before);

    // Back while the deleted notice is open: asked after it, and reloaded on Yes.
    box.whileOpen = [view] { view->OnFileChanged(); };
    view->OnFileDeleted();
    EXPECT_EQ(box.texts, (std::vector<std::string>{kReloadQuestion, told, told, kReloadQuestion}));
    EXPECT_EQ(ViewText(*view), "int changed;\n");
    EXPECT_EQ(box.deepest, 1);
    App().messageBox = recording;
}

TEST_F(SourceViewTest, AcceleratorsFollowTheTableAndLeaveTextFieldsTheirKeys)
{
    struct Case {
        int modifiers;
        int key;
        int command;
    };
    const Case table[] = {
        {wxMOD_CONTROL, 'V', ID_FILE_NEW},       {wxMOD_CONTROL, 'O', ID_FILE_OPEN},
        {wxMOD_CONTROL, 'S', ID_FILE_SAVE},      {wxMOD_CONTROL, 'P', ID_FILE_PRINT},
        {wxMOD_CONTROL, 'Z', ID_EDIT_UNDO},      {wxMOD_ALT, WXK_BACK, ID_EDIT_UNDO},
        {wxMOD_CONTROL, 'X', ID_EDIT_CUT},       {wxMOD_SHIFT, WXK_DELETE, ID_EDIT_CUT},
        {wxMOD_CONTROL, 'C', ID_EDIT_COPY},      {wxMOD_CONTROL, WXK_INSERT, ID_EDIT_COPY},
        {wxMOD_SHIFT, WXK_INSERT, ID_EDIT_PASTE}, {wxMOD_NONE, WXK_F6, ID_NEXT_PANE},
        {wxMOD_SHIFT, WXK_F6, ID_PREV_PANE},     {wxMOD_CONTROL, 'Q', 0},
        {wxMOD_NONE, 'V', 0},
    };
    for (const Case& c : table)
        EXPECT_EQ(AcceleratorCommand(c.modifiers, c.key), c.command) << c.modifiers << " " << c.key;

    auto* editable = new wxTextCtrl(frame_, wxID_ANY, "x");
    auto* readOnly = new wxTextCtrl(frame_, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    CTextFileView* viewer = sources_->NewDocument();
    const struct {
        const char* what;
        int command;
        const wxWindow* focus;
        bool frameRuns;
    } routes[] = {
        {"Ctrl+V, no focus", ID_FILE_NEW, nullptr, true},
        {"Ctrl+V in a text field pastes", ID_FILE_NEW, editable, false},
        {"Ctrl+V in a read-only field", ID_FILE_NEW, readOnly, true},
        {"Ctrl+V in the viewer is its own", ID_FILE_NEW, viewer, false},
        {"Ctrl+C goes to the control", ID_EDIT_COPY, viewer, false},
        {"Ctrl+O in a text field", ID_FILE_OPEN, editable, true},
        {"F6 in the viewer", ID_NEXT_PANE, viewer, true},
        {"a key without command", 0, nullptr, false},
    };
    for (const auto& r : routes)
        EXPECT_EQ(FrameRunsAccelerator(r.command, r.focus), r.frameRuns) << r.what;
    editable->Destroy();
    readOnly->Destroy();
}

TEST_F(SourceViewTest, PrintPreviewShowsTheText)
{
    CTextFileView* view = sources_->OpenDocumentFile(home_ / "main.c");
    ASSERT_NE(view, nullptr);
    frame_->RunCommand(ID_FILE_PRINT_PREVIEW);
    wxWindow* preview = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (dynamic_cast<wxPreviewFrame*>(top))
                    preview = top;
            return preview != nullptr;
        },
        3000));
    // The frame is shown at once; the page is drawn on its first paint.
    PumpEvents(300);
    preview->Raise();
    SaveScreenshot(preview, "source-view-preview.png");
    preview->Close(true);
    PumpEvents(100);
}

// The desktop program end to end: a project generated, its Peri.c opened from the open
// command, changed on disk by another program and reloaded after the question.
class SourceViewDesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(SampleDevInfoDir(), work_ / "DevInfo", fs::copy_options::recursive);
        env_.set("VANTRIX_DOCUMENTS", &docs_.path());
        messages_.answerWhen("Completed Code Generation.", MsgAnswer::No);
        messages_.answerWhen("File changing is detected.", MsgAnswer::Yes);
    }

    void TearDown() override { FreeDeviceRegistry(); }

    TempDir work_;
    TempDir docs_;
    TempDir target_;
    EnvScope env_;
    HeadlessMessageBox messages_;
    HeadlessShell shell_;
};

TEST_F(SourceViewDesktopTest, GeneratedPeriCIsShownAndReloadedWhenItChanges)
{
    DesktopOptions options;
    options.workDir = work_.path();
    options.profilePath = docs_ / "profile/Vantrix.conf";
    options.messageBox = &messages_;
    options.shell = &shell_;
    VantrixDesktop desktop(options);
    AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "demo");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return frame->documents()->GetPageCount() > 0; }, 5000));

    const std::string target = target_.path();
    WhenOpen<CCreate_CProject_Dlg>([target](CCreate_CProject_Dlg& dialog) {
        dialog.folderBox()->SetValue(wxString::FromUTF8(target));
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    frame->RunCommand(ID_BTN_sourceGeneration);
    fs::path main = fs::path(target) / "demo/Source/Main";
    if (!fs::exists(main))
        main = fs::path(target) / "demo/Source/main";
    const std::string periC = (main / "Peri.c").string();
    ASSERT_TRUE(fs::exists(periC));

    frame->sources()->chooseFile = [periC] { return periC; };
    frame->RunCommand(ID_FILE_OPEN);
    auto* view = dynamic_cast<CTextFileView*>(frame->documents()->GetCurrentPage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ViewText(*view), ReadFileBytes(periC));
    EXPECT_EQ(ViewStyles(*view), ColouriseText(ReadFileBytes(periC), kCSource));
    EXPECT_EQ(frame->sources()->recentFiles(), std::vector<std::string>{periC});
    const std::size_t asked = messages_.shown.size();

    // Another program appends a function; the question comes and Yes reloads and recolours.
    const std::string added = "\nvoid Added(void)\n{\n\tuint32_t mask = 0x1F; // added on disk\n}\n";
    WriteFileBytes(periC, ReadFileBytes(periC) + added);
    ASSERT_TRUE(PumpUntil([&] { return ViewText(*view) == ReadFileBytes(periC); }, 5000));
    ASSERT_EQ(messages_.shown.size(), asked + 1);
    EXPECT_EQ(messages_.shown.back().text, kReloadQuestion);
    EXPECT_EQ(messages_.shown.back().answer, MsgAnswer::Yes);
    EXPECT_EQ(ViewStyles(*view), ColouriseText(ReadFileBytes(periC), kCSource));
    const int number = static_cast<int>(ViewText(*view).rfind("0x1F"));
    EXPECT_EQ(view->GetStyleAt(number), kStyleCNumber);
    EXPECT_EQ(view->GetStyleAt(number + 6), kStyleComment);
    view->GotoLine(view->GetLineCount() - 1);
    EXPECT_FALSE(SaveScreenshot(frame, "source-view-peri-c.png").empty());

    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return desktop.frame() == nullptr; }, 3000));
    desktop.Stop();
}

} // namespace

// CTextFileView: the source viewer's window, its colouring, reload question and printing.
#include "CTextFileView.h"

#include <algorithm>
#include <utility>

#include <wx/menu.h>
#include <wx/print.h>

#include "AppContext.h"
#include "SourceColouring.h"
#include "TextUtil.h"

namespace {

wxColour ColourOf(Rgb rgb)
{
    return wxColour(rgb.r, rgb.g, rgb.b);
}

// One printout of the text: pages laid out by the control in screen pixels, scaled to the
// paper, with the viewer's margins.
class SourcePrintout : public wxPrintout {
public:
    explicit SourcePrintout(wxStyledTextCtrl& text) : wxPrintout("Source"), text_(text) {}

    void OnPreparePrinting() override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return;
        Scale(*dc);
        pageStarts_.assign(1, 0);
        const int length = text_.GetLength();
        for (int at = 0; at < length;) {
            const int next = text_.FormatRange(false, at, length, dc, dc, print_, page_);
            if (next <= at)
                break;
            at = next;
            if (at < length)
                pageStarts_.push_back(at);
        }
    }

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        const int pages = static_cast<int>(std::max<std::size_t>(pageStarts_.size(), 1));
        *minPage = 1;
        *maxPage = pages;
        *pageFrom = 1;
        *pageTo = pages;
    }

    bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pageStarts_.size()); }

    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc || !HasPage(page))
            return false;
        Scale(*dc);
        text_.FormatRange(true, pageStarts_[static_cast<std::size_t>(page - 1)], text_.GetLength(), dc, dc, print_,
                          page_);
        return true;
    }

private:
    // Logical units are screen pixels spread over the paper; the margins are in the same units.
    void Scale(wxDC& dc)
    {
        MapScreenSizeToPaper();
        int ppiX = 0;
        int ppiY = 0;
        GetPPIScreen(&ppiX, &ppiY);
        page_ = GetLogicalPaperRect();
        const int marginX = (ppiX > 0 ? ppiX : 96) * kSourcePrintMarginTwips / 1440;
        const int marginY = (ppiY > 0 ? ppiY : 96) * kSourcePrintMarginTwips / 1440;
        print_ = page_;
        print_.Deflate(marginX, marginY);
        (void)dc;
    }

    wxStyledTextCtrl& text_;
    std::vector<int> pageStarts_;
    wxRect page_;
    wxRect print_;
};

} // namespace

CTextFileView::CTextFileView(wxWindow* parent, std::unique_ptr<CTextFileDoc> document, const std::string& title)
    : wxStyledTextCtrl(parent, wxID_ANY), document_(std::move(document)), title_(title)
{
    SetUpStyles();
    // The framework's own menu would offer editing; the view's menu is its own.
    UsePopUp(wxSTC_POPUP_NEVER);
    Bind(wxEVT_CONTEXT_MENU, &CTextFileView::OnContextMenu, this);
    Bind(wxEVT_MENU, &CTextFileView::OnEditCommand, this, wxID_CUT);
    Bind(wxEVT_MENU, &CTextFileView::OnEditCommand, this, wxID_COPY);
    Bind(wxEVT_MENU, &CTextFileView::OnEditCommand, this, wxID_PASTE);
    OnInitialUpdate();
}

CTextFileView::~CTextFileView()
{
    if (preview_)
        preview_->Destroy();
}

void CTextFileView::SetUpStyles()
{
    // The styles are set by the view alone, never by a lexer.
    SetLexer(wxSTC_LEX_CONTAINER);
    const wxFont font(wxFontInfo(kSourceFontPoints)
                          .Family(wxFONTFAMILY_TELETYPE)
                          .FaceName(kSourceFontFace)
                          .Bold(kSourceFontBold));
    StyleSetFont(wxSTC_STYLE_DEFAULT, font);
    StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
    StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
    StyleClearAll();
    for (int style = 0; style < kSourceStyleCount; ++style)
        StyleSetForeground(style, ColourOf(SourceStyleColour(style)));
    // A plain page: no line numbers, symbols or folding.
    for (int margin = 0; margin < 3; ++margin)
        SetMarginWidth(margin, 0);
    SetMarginLeft(4);
}

void CTextFileView::OnInitialUpdate()
{
    SetWrapMode(wxSTC_WRAP_NONE);
    ShowText();
    // A file opens at its first line, not where adding its text left the caret.
    GotoPos(0);
    ColouriseView();
    SetTabStops();
}

void CTextFileView::ShowText()
{
    const std::string& text = document_->text();
    SetReadOnly(false);
    ClearAll();
    // The bytes go in as they are: the styles are given per byte.
    if (!text.empty())
        AddTextRaw(text.data(), static_cast<int>(text.size()));
    SetReadOnly(true);
    EmptyUndoBuffer();
}

void CTextFileView::ColouriseView()
{
    const int caret = GetSelectionStart();
    const std::vector<std::uint8_t> styles = ColouriseText(document_->text(), document_->fileType());
    const int length = std::min(GetLength(), static_cast<int>(styles.size()));
    StartStyling(0);
    // One run per stretch of equal style.
    for (int at = 0; at < length;) {
        int end = at + 1;
        while (end < length && styles[static_cast<std::size_t>(end)] == styles[static_cast<std::size_t>(at)])
            ++end;
        SetStyling(end - at, styles[static_cast<std::size_t>(at)]);
        at = end;
    }
    if (GetLength() > length)
        SetStyling(GetLength() - length, kStyleDefault);
    GotoPos(std::min(caret, GetLength()));
    SetSavePoint();
}

void CTextFileView::SetTabStops()
{
    SetTabWidth(SourceTabColumns());
    SetSavePoint();
}

bool CTextFileView::OnFileChanged()
{
    // A change while the question is open is answered with it; one while the deleted notice is
    // open (the file came back) is asked after it.
    if (open_ != Open::Nothing) {
        if (open_ == Open::DeletedNotice)
            changedMeanwhile_ = true;
        return false;
    }
    open_ = Open::ReloadQuestion;
    const MsgAnswer answer =
        ShowMessage("File changing is detected.\nReload it (Y/N)?", MsgIcon::Question, MsgButtons::YesNo);
    open_ = Open::Nothing;
    // The file went while the question was open: nothing is left to reload.
    if (std::exchange(deletedMeanwhile_, false)) {
        TellDeleted();
        return false;
    }
    if (answer != MsgAnswer::Yes)
        return false;
    Hide();
    const int caret = GetSelectionStart();
    const int firstLine = GetFirstVisibleLine();
    if (document_->Reload())
        ShowText();
    else
        ShowMessage("Could not read '" + document_->pathName() + "'.\n" + document_->readError(), MsgIcon::Stop);
    GotoPos(std::min(caret, GetLength()));
    ColouriseView();
    SetTabStops();
    SetFirstVisibleLine(firstLine);
    Show();
    return true;
}

void CTextFileView::OnFileDeleted()
{
    if (open_ == Open::ReloadQuestion)
        deletedMeanwhile_ = true;
    else if (open_ == Open::Nothing)
        TellDeleted();
}

void CTextFileView::TellDeleted()
{
    open_ = Open::DeletedNotice;
    ShowMessage(Sprintf("The file '%s' was deleted or moved away.\nThe viewer keeps showing the text it read.",
                        document_->pathName()),
                MsgIcon::Exclamation);
    open_ = Open::Nothing;
    if (std::exchange(changedMeanwhile_, false))
        OnFileChanged();
}

void CTextFileView::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(wxID_CUT, "Cu&t\tCtrl+X");
    menu.Append(wxID_COPY, "&Copy\tCtrl+C");
    menu.Append(wxID_PASTE, "&Paste\tCtrl+V");
    PopupMenu(&menu);
}

void CTextFileView::OnEditCommand(wxCommandEvent& event)
{
    // The control is read-only: cut and paste change nothing.
    switch (event.GetId()) {
    case wxID_CUT: Cut(); break;
    case wxID_COPY: Copy(); break;
    case wxID_PASTE: Paste(); break;
    default: break;
    }
}

bool CTextFileView::Print(bool withDialog)
{
    wxPrinter printer;
    SourcePrintout printout(*this);
    return printer.Print(this, &printout, withDialog);
}

bool CTextFileView::PrintPreview()
{
    auto* preview = new wxPrintPreview(new SourcePrintout(*this), new SourcePrintout(*this));
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(this), "Print Preview", wxDefaultPosition,
                                     wxSize(900, 700));
    // The printouts read this control: keep it unchanged and open while previewing.
    frame->InitializeWithModality(wxPreviewFrame_WindowModal);
    frame->Show();
    preview_ = frame;
    return true;
}

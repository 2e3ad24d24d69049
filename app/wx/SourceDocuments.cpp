// SourceDocuments: opening source views, the recent-file list and the watcher's reports.
#include "SourceDocuments.h"

#include <filesystem>

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

#include "AppContext.h"
#include "CTextFileView.h"
#include "CommandIds.h"
#include "FileWatcher.h"
#include "TextUtil.h"
#include "WxProfile.h"

namespace {

// Made absolute against the working directory and normalised as text only: in /home/u,
// "src/../a.c" gives "/home/u/a.c". Symbolic links are not resolved, so a file reached through two
// links has two paths. On an error the path comes back as it was given.
std::string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
std::string FileNameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

SourceDocuments::SourceDocuments(wxAuiNotebook* documents, WxProfile* profile)
    : documents_(documents), profile_(profile)
{
    // The watcher's thread only queues the id; the view is found on the GUI thread.
    watcher_ = std::make_unique<FileWatcher>([this](unsigned id) { CallAfter([this, id] { OnWatchReport(id); }); },
                                             [this](unsigned id) { CallAfter([this, id] { OnWatchGone(id); }); });
}

SourceDocuments::~SourceDocuments()
{
    // From the last page down, since deleting a page shifts only those after it: with page 1 of 0
    // to 2 gone, index 0 still holds. Pages of other kinds stay. The notebook must still exist
    // here.
    for (size_t i = documents_->GetPageCount(); i-- > 0;)
        if (dynamic_cast<CTextFileView*>(documents_->GetPage(i)))
            documents_->DeletePage(i);
}

CTextFileView* SourceDocuments::OpenDocumentFile(const std::string& path)
{
    const std::string full = AbsolutePath(path);
    // The comparison is by exact text, which is why the path is normalised first: two spellings of
    // one path find the same view.
    for (size_t i = 0; i < documents_->GetPageCount(); ++i) {
        auto* view = dynamic_cast<CTextFileView*>(documents_->GetPage(i));
        if (view && view->document().pathName() == full) {
            documents_->SetSelection(i);
            if (profile_)
                profile_->addRecentFile(full);
            return view;
        }
    }
    auto document = std::make_unique<CTextFileDoc>(watcher_.get());
    // Read before a view is made, so a failure leaves no page behind and the document is freed on
    // return.
    if (!document->OnOpenDocument(full)) {
        if (profile_)
            profile_->removeRecentFile(full);
        ShowMessage(Sprintf("Failed to open document.\n%s\n%s", full, document->readError()), MsgIcon::Stop);
        return nullptr;
    }
    // The view takes the document over, and `document` is empty from here on; the notebook is the
    // view's parent window.
    auto* view = new CTextFileView(documents_, std::move(document), FileNameOf(full));
    documents_->AddPage(view, wxString::FromUTF8(view->title()), true);
    if (profile_)
        profile_->addRecentFile(full);
    return view;
}

CTextFileView* SourceDocuments::NewDocument()
{
    // Counted up before use, so the first is "TextFileViewer1"; a number is not used again after
    // its view closes.
    auto* view = new CTextFileView(documents_, std::make_unique<CTextFileDoc>(watcher_.get()),
                                   Sprintf("TextFileViewer%d", ++untitled_));
    documents_->AddPage(view, wxString::FromUTF8(view->title()), true);
    return view;
}

std::string SourceDocuments::AskForFile() const
{
    if (chooseFile)
        return chooseFile();
    wxFileDialog dialog(wxGetTopLevelParent(documents_), "Open", wxString(), wxString(), "All files (*.*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling gives "", which OnFileOpen takes as nothing to open.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
}

void SourceDocuments::OnFileOpen()
{
    const std::string path = AskForFile();
    if (!path.empty())
        OpenDocumentFile(path);
}

std::vector<std::string> SourceDocuments::recentFiles() const
{
    return profile_ ? profile_->recentFiles() : std::vector<std::string>{};
}

void SourceDocuments::OpenRecentFile(std::size_t index)
{
    // A copy, because OpenDocumentFile changes the profile's list while it still uses the path
    // passed by reference.
    const std::vector<std::string> files = recentFiles();
    if (index < files.size())
        OpenDocumentFile(files[index]);
}

void SourceDocuments::FillViewerMenu(wxMenu& menu) const
{
    menu.Append(ID_FILE_NEW, "&Viewer Edit");
    menu.Append(ID_FILE_OPEN, "&Open...\tCtrl+O");
    menu.AppendSeparator();
    menu.Append(ID_FILE_PRINT, "&Print...\tCtrl+P");
    menu.Append(ID_FILE_PRINT_DIRECT, "&Quick Print");
    menu.Append(ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    const std::vector<std::string> files = recentFiles();
    if (!files.empty())
        menu.AppendSeparator();
    // The id's offset counts from 0, like the index OpenRecentFile takes, while the label counts
    // from 1: entry 0 reads "1" with that digit as its access key.
    for (std::size_t i = 0; i < files.size(); ++i)
        menu.Append(ID_FILE_MRU_FILE1 + static_cast<int>(i), wxString::FromUTF8(Sprintf("&%zu %s", i + 1, files[i])));
}

CTextFileView* SourceDocuments::ViewOfWatch(unsigned id) const
{
    // Without this, 0 would match the first view whose document reports watch id 0.
    if (id == 0)
        return nullptr;
    for (size_t i = 0; i < documents_->GetPageCount(); ++i) {
        auto* view = dynamic_cast<CTextFileView*>(documents_->GetPage(i));
        if (view && view->document().watchId() == id)
            return view;
    }
    return nullptr;
}

void SourceDocuments::OnWatchReport(unsigned id)
{
    if (CTextFileView* view = ViewOfWatch(id))
        view->OnFileChanged();
}

void SourceDocuments::OnWatchGone(unsigned id)
{
    if (CTextFileView* view = ViewOfWatch(id))
        view->OnFileDeleted();
}

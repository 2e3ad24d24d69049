// SourceDocuments: the source viewer's documents in the main window's documents area. It
// opens files into source views (the open command, the recent-file list) and empty ones (the
// new-document command), keeps the recent-file list, and owns the file-change watcher, whose
// reports (a file changed, a file deleted) reach it as watch ids queued to the GUI thread; an
// id is looked up among the open views, so a report for a view closed meanwhile is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

class CTextFileView;
class FileWatcher;
class WxProfile;
class wxAuiNotebook;
class wxMenu;

class SourceDocuments : public wxEvtHandler {
public:
    // `profile` keeps the recent-file list; without one the list stays empty.
    SourceDocuments(wxAuiNotebook* documents, WxProfile* profile);
    // Closes the source views before the watcher goes.
    ~SourceDocuments() override;

    // Opens the file in a source view as the selected page, or selects the view that shows it
    // already; puts it first in the recent-file list. A file that cannot be read is reported
    // (and dropped from the list); nullptr then.
    CTextFileView* OpenDocumentFile(const std::string& path);
    // An empty plain-text view, "TextFileViewer<n>".
    CTextFileView* NewDocument();
    // The open command: asks for a file and opens it.
    void OnFileOpen();
    // Opens entry `index` of the recent-file list.
    void OpenRecentFile(std::size_t index);
    std::vector<std::string> recentFiles() const;

    // The "Viewer" menu: new document, open, print commands and the recent files.
    void FillViewerMenu(wxMenu& menu) const;

    // The open view whose document has this watch, or nullptr.
    CTextFileView* ViewOfWatch(unsigned id) const;
    FileWatcher& watcher() { return *watcher_; }

    // Replaces the file dialog of the open command (tests); "" means cancelled.
    std::function<std::string()> chooseFile;

private:
    void OnWatchReport(unsigned id);
    void OnWatchGone(unsigned id);
    std::string AskForFile() const;

    wxAuiNotebook* documents_;
    WxProfile* profile_;
    std::unique_ptr<FileWatcher> watcher_;
    int untitled_ = 0;
};

// CTextFileDoc: a source document of the viewer.
#include "CTextFileDoc.h"

#include <cerrno>
#include <cstring>

#include "FileWatcher.h"
#include "InputFile.h"

CTextFileDoc::CTextFileDoc(FileWatcher* watcher) : watcher_(watcher) {}

CTextFileDoc::~CTextFileDoc()
{
    // No watch may outlive its document.
    if (watcher_)
        watcher_->RemoveFileWatch(watchId_);
}

bool CTextFileDoc::DetectFileType(const std::string& path)
{
    // The project files' reader: regular files only, opened without blocking, within its size
    // limit; a pipe, a device or a huge file is refused at once with the reason.
    InputFile in = ReadInputFile(path);
    if (in.status != InputStatus::Ok) {
        readError_ = in.status == InputStatus::Missing ? std::strerror(ENOENT) : in.reason;
        return false;
    }
    readError_.clear();
    text_ = std::move(in.text);
    fileType_ = FileTypeOfPath(path);
    return true;
}

bool CTextFileDoc::OnOpenDocument(const std::string& path)
{
    if (!DetectFileType(path))
        return false;
    SetPathName(path);
    return true;
}

void CTextFileDoc::SetPathName(const std::string& path)
{
    if (watcher_)
        watcher_->RemoveFileWatch(watchId_);
    path_ = path;
    watchId_ = watcher_ ? watcher_->AddFileWatch(path) : 0;
}

bool CTextFileDoc::Reload()
{
    return !path_.empty() && DetectFileType(path_);
}

// CTextFileDoc: a source document of the viewer.
#include "CTextFileDoc.h"

#include <cstdio>
#include <memory>

#include "FileWatcher.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    std::string read;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        read.append(chunk, got);
    // A folder opens but cannot be read.
    if (std::ferror(file.get()))
        return false;
    bytes = std::move(read);
    return true;
}

} // namespace

CTextFileDoc::CTextFileDoc(FileWatcher* watcher) : watcher_(watcher) {}

CTextFileDoc::~CTextFileDoc()
{
    // No watch may outlive its document.
    if (watcher_)
        watcher_->RemoveFileWatch(watchId_);
}

bool CTextFileDoc::DetectFileType(const std::string& path)
{
    if (!ReadWholeFile(path, text_))
        return false;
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

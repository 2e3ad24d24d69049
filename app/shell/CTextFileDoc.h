// CTextFileDoc: a source document of the viewer. It holds the file's text as read (plain
// bytes), its type (plain, C or assembler, from the extension) and the id of its watch in the
// file-change watcher while it has a path; the watch goes with the document.
#pragma once

#include <string>

#include "SourceColouring.h"

class FileWatcher;

class CTextFileDoc {
public:
    // A new, empty document of type plain text; `watcher` may be null (no watching).
    explicit CTextFileDoc(FileWatcher* watcher = nullptr);
    ~CTextFileDoc();
    CTextFileDoc(const CTextFileDoc&) = delete;
    CTextFileDoc& operator=(const CTextFileDoc&) = delete;

    // Reads the file and takes the type from its extension; false when it cannot be read (the
    // text and the type are then unchanged, and readError() says why). Only a regular file of
    // at most kMaxInputFileBytes is read.
    bool DetectFileType(const std::string& path);
    // Opens the document from a path: the text, the type, then the path and its watch.
    bool OnOpenDocument(const std::string& path);
    // Moves the document's watch to `path`.
    void SetPathName(const std::string& path);
    // Reads the file of the document's path again (after the watcher reported a change).
    bool Reload();

    const std::string& text() const { return text_; }
    SourceFileType fileType() const { return fileType_; }
    const std::string& pathName() const { return path_; }
    unsigned watchId() const { return watchId_; }
    const std::string& readError() const { return readError_; }

private:
    FileWatcher* watcher_;
    std::string text_;
    std::string path_;
    std::string readError_;
    SourceFileType fileType_ = kPlainText;
    unsigned watchId_ = 0;
};

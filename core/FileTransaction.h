// A set of files replaced together: each is written to a temporary beside it, and only when
// every one of them was written, flushed and closed without error are they all renamed over
// their targets. On any failure every temporary is removed and the old files stay as they were.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AtomicFileWriter.h"

class FileTransaction {
public:
    FileTransaction();
    ~FileTransaction();  // without commit nothing is replaced
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // The stream of a new temporary for `path`; nullptr when the file cannot be replaced (the
    // failure is recorded and the files opened before stay open).
    std::FILE* open(const std::string& path, LinkAtPath links = LinkAtPath::Follow);
    // Finishes every file, then renames them all; false with the failure recorded when any
    // write, flush, close or rename failed. The transaction is empty afterwards.
    bool commit();
    // Removes every temporary; the transaction is empty afterwards.
    void discard();
    bool empty() const { return files_.empty(); }

private:
    std::vector<std::unique_ptr<AtomicFileWriter>> files_;
};

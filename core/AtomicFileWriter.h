// Writes a file through a temporary file in the same folder, renamed over the old file on
// commit, so that a crash or a full disk in the middle of a save loses nothing.
#pragma once

#include <cstdio>
#include <string>

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();  // without commit the temporary file is removed and the old file stays
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The open temporary file, nullptr when it could not be created.
    std::FILE* file() const { return file_; }
    // Flushes, syncs and renames over the target; false (old file kept) on any error.
    bool commit();

private:
    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
};

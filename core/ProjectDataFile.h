// How every device family opens its project data file (.vda) to load and to save it. A file
// that cannot be read is reported and never replaced by settings the program made up: a plain
// file is renamed aside (kept as "<name>.vda.unreadable") before anything can be saved; any
// other entry (a link leading nowhere, a pipe, a device, a folder) is left where it is and
// every save to it is refused while it stays there.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "AtomicFileWriter.h"
#include "InputFile.h"

class ProjectDataLoad {
public:
    // Reads the file at `path` (InputFile's rules); a missing file loads nothing, silently.
    explicit ProjectDataLoad(const std::string& path);
    ProjectDataLoad(const ProjectDataLoad&) = delete;
    ProjectDataLoad& operator=(const ProjectDataLoad&) = delete;
    // The content to read records from; nullptr when there is nothing to load.
    std::FILE* file() const { return stream_ ? stream_->file() : nullptr; }

private:
    InputFile in_;
    std::unique_ptr<MemoryFile> stream_;
};

class ProjectDataSave {
public:
    // The atomic save of `path`, refused (file() nullptr, failure recorded) while a file that
    // a load could not read stands there.
    explicit ProjectDataSave(const std::string& path);
    std::FILE* file() const { return writer_ ? writer_->file() : nullptr; }
    bool commit() { return writer_ && writer_->commit(); }

private:
    std::optional<AtomicFileWriter> writer_;
};

// The name a refused data file at `path` is kept under: the first of "<path>.unreadable",
// "<path>.unreadable-2", ... that is free.
std::string UnreadableCopyName(const std::string& path, int attempt);

// The last file operation of the device model that failed: which file and the system's reason.
// Savers and writers record it where they fail; the shell reads it to tell the user.
#pragma once

#include <string>

struct FileFailure {
    std::string path;    // the file (or folder) that could not be written or read
    std::string reason;  // the system's reason, as strerror gives it, or our own short text
};

// Records a failure; an empty reason takes strerror(errno) of the moment of the call.
void RecordFileFailure(const std::string& path, const std::string& reason = {});
// The last failure recorded since the last ClearFileFailure, empty path when none.
const FileFailure& LastFileFailure();
void ClearFileFailure();

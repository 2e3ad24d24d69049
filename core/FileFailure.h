// The last file operation of the device model that failed: which file and the system's reason.
// Savers and writers record it where they fail; the shell reads it to tell the user.
#pragma once

#include <string>

struct FileFailure {
    std::string path;      // the file (or folder) that could not be written or read
    std::string reason;    // the system's reason, as strerror gives it, or our own short text
    bool reading = false;  // the file failed as a source being read, not as a file being written
    int error = 0;         // the errno behind the reason, 0 when the reason is our own
};

// Records a failure; an empty reason takes strerror(errno) of the moment of the call.
void RecordFileFailure(const std::string& path, const std::string& reason = {});
// Records a failure to read `path` with the errno `error` (its strerror text as the reason).
void RecordReadFailure(const std::string& path, int error);
// Records a failure to read `path` for a reason of our own (a pipe where a file should be).
void RecordReadFailure(const std::string& path, const std::string& reason);
// The last failure recorded since the last ClearFileFailure, empty path when none.
const FileFailure& LastFileFailure();
void ClearFileFailure();

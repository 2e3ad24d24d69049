// The last recorded file failure, kept for the shell's messages.
#include "FileFailure.h"

#include <cerrno>
#include <cstring>

namespace {

FileFailure& Last()
{
    static FileFailure failure;
    return failure;
}

} // namespace

void RecordFileFailure(const std::string& path, const std::string& reason)
{
    // Read first, since the string building below may change errno.
    const int err = errno;
    const bool fromErrno = reason.empty();
    // With no reason given and errno 0, EIO supplies both text and number.
    Last() = {path, fromErrno ? std::string(std::strerror(err ? err : EIO)) : reason, false,
              fromErrno ? (err ? err : EIO) : 0};
}

void RecordReadFailure(const std::string& path, int error)
{
    Last() = {path, std::strerror(error), true, error};
}

void RecordReadFailure(const std::string& path, const std::string& reason)
{
    Last() = {path, reason, true, 0};
}

// The reference is to the one shared record, so a later failure or clear changes what its holder
// sees.
const FileFailure& LastFileFailure() { return Last(); }

void ClearFileFailure() { Last() = FileFailure{}; }

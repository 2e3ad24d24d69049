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
    const int err = errno;
    Last().path = path;
    Last().reason = reason.empty() ? std::string(std::strerror(err ? err : EIO)) : reason;
}

const FileFailure& LastFileFailure() { return Last(); }

void ClearFileFailure() { Last() = FileFailure{}; }

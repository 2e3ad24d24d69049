// File-system operations.
// (stub: to be written)
#include "FileOps.h"

std::string ResolveNoCase(const std::string& path) { return path; }
MakeDirResult MakeDir(const std::string&) { return MakeDirResult::OtherError; }
bool MakeDirs(const std::string&) { return false; }
CopyFileResult CopyOneFile(const std::string&, const std::string&, bool) { return CopyFileResult::OtherError; }
bool CopyTree(const std::string&, const std::string&, std::string*) { return false; }
bool IsDirectory(const std::string&) { return false; }
bool Exists(const std::string&) { return false; }
bool RemoveFile(const std::string&) { return false; }

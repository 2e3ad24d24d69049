// File-system operations of generation and projects, on the file system directly (no shell).
// Template folders come from Windows, where names do not depend on case: paths under a
// device folder and inside a generated project are resolved without regard to case.
#pragma once

#include <string>

// `path` with every component that exists under another case replaced by the existing name;
// components that exist in no case are kept as written.
std::string ResolveNoCase(const std::string& path);

enum class MakeDirResult { Made, Exists, ParentMissing, OtherError };
// Makes one folder level. Exists only when a folder (not a file) is already there.
MakeDirResult MakeDir(const std::string& path);

// Makes the folder and its missing parents; true when it is a folder afterwards.
bool MakeDirs(const std::string& path);

enum class CopyFileResult { Ok, SourceNotFound, DestinationExists, OtherError };
// Copies one file byte for byte; with `failIfExists` an existing destination is not touched.
CopyFileResult CopyOneFile(const std::string& source, const std::string& destination, bool failIfExists);

// Copies the folder tree `source` into `destination` (made when missing), overwriting files.
// Symbolic links are not followed out of the tree. On failure `failedPath` names the entry.
bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath = nullptr);

bool IsDirectory(const std::string& path);
bool Exists(const std::string& path);
bool RemoveFile(const std::string& path);

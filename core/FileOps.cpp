// File-system operations of generation and projects, on std::filesystem: case-insensitive
// path resolution, folder making, byte-exact copies of files and trees.
#include "FileOps.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "FileFailure.h"
#include "InputFile.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// The name of an entry of `dir` equal to `name` without regard to case; the first in byte
// order when several are, so the choice does not depend on the directory's order.
std::string FindEntryNoCase(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    std::string found;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsNoCase(entry, name) && (found.empty() || entry < found))
            found = entry;
    }
    return found;
}

// `dir`/`name`, taking the existing entry's spelling when one differs only in case.
fs::path ChildNoCase(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir / name, ec)))
        return dir / name;
    const std::string found = FindEntryNoCase(dir, name);
    return dir / (found.empty() ? name : found);
}

bool IsWithin(const fs::path& path, const fs::path& root)
{
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r)
            return false;
    return true;
}

// A link is followed only to a file inside the tree being copied: links to folders could
// loop, links elsewhere would copy what the template does not hold.
bool LinkTargetInTree(const fs::path& link, const fs::path& root, fs::path& target)
{
    std::error_code ec;
    target = fs::canonical(link, ec);
    return !ec && IsWithin(target, root) && fs::is_regular_file(target, ec);
}

bool CopyTreeAt(const fs::path& source, const fs::path& destination, const fs::path& root, std::string* failedPath)
{
    auto fail = [failedPath](const fs::path& p) {
        if (failedPath)
            *failedPath = p.string();
        return false;
    };
    if (!MakeDirs(destination.string()))
        return fail(destination);

    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    if (ec)
        return fail(source);
    std::sort(entries.begin(), entries.end());

    for (const fs::directory_entry& entry : entries) {
        const fs::path target = ChildNoCase(destination, entry.path().filename().string());
        fs::path from = entry.path();
        const fs::file_status status = entry.symlink_status(ec);
        if (fs::is_symlink(status)) {
            if (!LinkTargetInTree(entry.path(), root, from))
                continue;
        } else if (fs::is_directory(status)) {
            if (!CopyTreeAt(entry.path(), target, root, failedPath))
                return false;
            continue;
        } else if (!fs::is_regular_file(status)) {
            continue;
        }
        if (CopyOneFile(from.string(), target.string(), false) != CopyFileResult::Ok)
            return fail(target);
    }
    return true;
}

} // namespace

std::string ResolveNoCase(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || fs::exists(fs::symlink_status(path, ec)))
        return path;
    const fs::path input(path);
    fs::path resolved = input.root_path();
    bool parentExists = true;
    for (const fs::path& part : input.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            resolved /= part;
            continue;
        }
        if (parentExists && fs::exists(fs::symlink_status(resolved / part, ec))) {
            resolved /= part;
            continue;
        }
        const std::string found = parentExists ? FindEntryNoCase(resolved, name) : std::string();
        resolved /= found.empty() ? name : found;
        parentExists = !found.empty();
    }
    return resolved.string();
}

MakeDirResult MakeDir(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return MakeDirResult::Made;
    const int error = errno;
    if (error == EEXIST)
        return IsDirectory(path) ? MakeDirResult::Exists : MakeDirResult::OtherError;
    return error == ENOENT ? MakeDirResult::ParentMissing : MakeDirResult::OtherError;
}

bool MakeDirs(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (IsDirectory(path))
        return true;
    RecordFileFailure(path, ec ? ec.message() : std::string("A file of that name is in the way"));
    return false;
}

CopyFileResult CopyOneFile(const std::string& source, const std::string& destination, bool failIfExists)
{
    std::error_code ec;
    const fs::file_status from = fs::status(source, ec);
    if (!fs::is_regular_file(from)) {
        if (!fs::exists(from))
            return CopyFileResult::SourceNotFound;
        RecordFileFailure(source, NotRegularReason(fs::is_directory(from) ? S_IFDIR : 0u));
        return CopyFileResult::OtherError;
    }
    const fs::file_status to = fs::symlink_status(destination, ec);
    if (fs::exists(to)) {
        if (failIfExists)
            return CopyFileResult::DestinationExists;
        if (!fs::is_regular_file(fs::status(destination, ec))) {
            RecordFileFailure(destination, NotRegularReason(fs::is_directory(to) ? S_IFDIR : 0u));
            return CopyFileResult::OtherError;
        }
    }
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    if (fs::copy_file(source, destination, options, ec))
        return CopyFileResult::Ok;
    if (ec == std::errc::file_exists)
        return CopyFileResult::DestinationExists;
    RecordFileFailure(destination, ec.message());
    return CopyFileResult::OtherError;
}

bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath)
{
    std::error_code ec;
    const fs::path root = fs::canonical(source, ec);
    if (ec || !fs::is_directory(root, ec)) {
        if (failedPath)
            *failedPath = source;
        return false;
    }
    return CopyTreeAt(root, destination, root, failedPath);
}

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool RemoveFile(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || fs::is_directory(fs::symlink_status(path, ec)))
        return false;
    return fs::remove(path, ec);
}

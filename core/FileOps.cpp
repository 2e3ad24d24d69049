// File-system operations of generation and projects, on std::filesystem: case-insensitive
// path resolution, folder making, byte-exact copies of files and trees.
#include "FileOps.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "AtomicFileWriter.h"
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

std::vector<std::string>& Skipped()
{
    static std::vector<std::string> skipped;
    return skipped;
}

bool Record(const std::string& path, int error)
{
    RecordFileFailure(path, std::strerror(error));
    return false;
}

// Makes `path` a real folder: made when missing, a link standing there replaced by a folder
// (what it led to stays as it was).
bool EnsureRealDir(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        if (!S_ISLNK(st.st_mode))
            return Record(path, ENOTDIR);
        if (::unlink(path.c_str()) != 0)
            return Record(path, errno);
    } else if (errno != ENOENT) {
        return Record(path, errno);
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return Record(path, errno);
    return (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) || Record(path, ENOTDIR);
}

// A link is followed only to a regular file that the copy may take: links to folders could
// loop, links elsewhere would copy what the template does not hold.
bool LinkTargetAllowed(const fs::path& link, const CopySources& from, fs::path& target)
{
    std::error_code ec;
    target = fs::canonical(link, ec);
    if (ec) {
        NoteSkippedLink(link.string(), "a link that leads nowhere");
        return false;
    }
    if (!from.Holds(target.string())) {
        NoteSkippedLink(link.string(), "a link that leads out of the device database");
        return false;
    }
    if (!fs::is_regular_file(target, ec)) {
        NoteSkippedLink(link.string(), "a link to a folder");
        return false;
    }
    return true;
}

bool CopyTreeAt(const fs::path& source, const fs::path& destination, const CopySources& from,
                std::string* failedPath)
{
    auto fail = [failedPath](const fs::path& p) {
        if (failedPath)
            *failedPath = p.string();
        return false;
    };
    if (!EnsureRealDir(destination.string()))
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
        fs::path file = entry.path();
        const fs::file_status status = entry.symlink_status(ec);
        if (fs::is_symlink(status)) {
            if (!LinkTargetAllowed(entry.path(), from, file))
                continue;
        } else if (fs::is_directory(status)) {
            if (!CopyTreeAt(entry.path(), target, from, failedPath))
                return false;
            continue;
        } else if (!fs::is_regular_file(status)) {
            continue;
        }
        if (CopyOneFile(file.string(), target.string(), false) != CopyFileResult::Ok)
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

bool MakeDirsWithin(const std::string& root, const std::string& path)
{
    const fs::path relative = fs::path(path).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        RecordFileFailure(path, "Not inside '" + root + "'");
        return false;
    }
    fs::path at(root);
    for (const fs::path& part : relative) {
        if (part == ".")
            continue;
        at /= part;
        if (!EnsureRealDir(at.string()))
            return false;
    }
    return true;
}

bool CopySources::Holds(const std::string& path) const
{
    std::error_code ec;
    const fs::path target = fs::canonical(path, ec);
    if (ec)
        return false;
    for (const std::string& root : roots) {
        const fs::path inside = fs::canonical(root, ec);
        if (!ec && IsWithin(target, inside))
            return true;
    }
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
    if (fs::exists(to) || fs::is_symlink(to)) {
        if (failIfExists)
            return CopyFileResult::DestinationExists;
        if (!fs::is_regular_file(to) && !fs::is_symlink(to)) {
            RecordFileFailure(destination, NotRegularReason(fs::is_directory(to) ? S_IFDIR : 0u));
            return CopyFileResult::OtherError;
        }
    }
    const int in = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) {
        if (errno == ENOENT)
            return CopyFileResult::SourceNotFound;
        Record(source, errno);
        return CopyFileResult::OtherError;
    }
    struct stat st {};
    const bool regular = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    AtomicFileWriter out(destination, LinkAtPath::Replace);
    bool ok = regular && out.file();
    if (!regular)
        RecordFileFailure(source, NotRegularReason(st.st_mode));
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = Record(source, errno);
            break;
        }
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), out.file());
    }
    ::close(in);
    // The copy takes the source's permissions, as a plain file copy does.
    if (ok)
        out.setMode(st.st_mode & 0777);
    if (!ok || !out.commit())
        return CopyFileResult::OtherError;
    return CopyFileResult::Ok;
}

bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath,
              const CopySources& from)
{
    std::error_code ec;
    const fs::path root = fs::canonical(source, ec);
    if (ec || !fs::is_directory(root, ec)) {
        if (failedPath)
            *failedPath = source;
        return false;
    }
    const fs::path parent = fs::path(destination).parent_path();
    if (!parent.empty() && !fs::exists(fs::symlink_status(parent, ec)) && !MakeDirs(parent.string())) {
        if (failedPath)
            *failedPath = parent.string();
        return false;
    }
    const CopySources scope = from.roots.empty() ? CopySources{{root.string()}} : from;
    return CopyTreeAt(root, destination, scope, failedPath);
}

void NoteSkippedLink(const std::string& path, const std::string& why)
{
    Skipped().push_back(path + " (" + why + ")");
}

const std::vector<std::string>& SkippedLinks() { return Skipped(); }

void ClearSkippedLinks() { Skipped().clear(); }

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsSymbolicLink(const std::string& path)
{
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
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

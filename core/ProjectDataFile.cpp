// ProjectDataFile: the load and save guards of the project data file.
#include "ProjectDataFile.h"

#include "TextUtil.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <algorithm>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <utility>

#include <map>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "FamilyContext.h"
#include "FileFailure.h"

namespace {

constexpr int kMaxKeptCopies = 99;

// An entry left in place after a failed load, known by its identity on disk (the change time
// tells a new entry that got the same inode number): once it is gone or replaced (a new project
// of that name deletes it, the user mends it), saves go on.
struct KeptEntry {
    std::string path;
    dev_t device {};
    ino_t inode {};
    std::int64_t changedNs = 0;
    bool operator<(const KeptEntry& o) const
    {
        return std::tie(path, device, inode, changedNs) < std::tie(o.path, o.device, o.inode, o.changedNs);
    }
};

std::set<KeptEntry>& KeptEntries()
{
    static std::set<KeptEntry> kept;
    return kept;
}

bool Identity(const std::string& path, KeptEntry& entry)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    entry = {path, st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    return true;
}

bool IsKept(const std::string& path)
{
    KeptEntry entry;
    return Identity(path, entry) && KeptEntries().count(entry) > 0;
}

void Keep(const std::string& path)
{
    KeptEntry entry;
    if (Identity(path, entry))
        KeptEntries().insert(entry);
}

} // namespace

bool IsPlainFile(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Renames `from` to `to` when nothing stands at `to`; errno EEXIST when something does.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: look first, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Renames `path` to the first free kept-copy name, never over an existing file.
bool MoveAside(const std::string& path, std::string& kept)
{
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        kept = UnreadableCopyName(path, attempt);
        if (RenameNoReplace(path, kept))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Tells a file the load could not read; a plain one is renamed aside first: its new name, "" when
// it stays where it is.
std::string ReportRefusedLoad(const std::string& path, const std::string& reason)
{
    RecordFileFailure(path, reason);
    const std::string head = "Could not read the project data file '" + path + "'.\n" + reason + "\n";
    std::string kept;
    if (IsPlainFile(path) && MoveAside(path, kept)) {
        ShowMessage(head + "The file was kept as '" + kept + "' and the project starts from default settings.",
                    MsgIcon::Stop);
        return kept;
    }
    Keep(path);
    ShowMessage(head + "The file is left as it is, and the project's settings will not be saved to it.",
                MsgIcon::Stop);
    return {};
}

// A data file as it stands on disk (a link followed), to tell whether someone else wrote it.
struct DiskIdentity {
    bool exists = false;
    dev_t device {};
    ino_t inode {};
    std::int64_t modifiedNs = 0;
    off_t size = 0;
    bool operator==(const DiskIdentity& o) const
    {
        return std::tie(exists, device, inode, modifiedNs, size) ==
               std::tie(o.exists, o.device, o.inode, o.modifiedNs, o.size);
    }
};

DiskIdentity IdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino,
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, st.st_size};
}

// What the program knows of a data file it read.
struct DataFileState {
    DiskIdentity known;                   // the file as this program last read or wrote it
    std::string text;                     // what the last load read, as it was on disk
    bool checkPending = false;            // that load's check has not run yet
    std::vector<std::string> unreadable;  // record lines the readers could not read
    std::set<std::string> read;           // records the readers read, named as a save writes them
    std::string sessionCopy;              // where this session saves after the user kept a changed file
    std::string setAside;                 // where the last load renamed the file it could not read
};

// The project the program opens: from its choice on, its data file takes the settings the
// current device holds only once they are this session's settings of that file.
struct OpenProject {
    std::string dataFile;  // "" while no project is open
    int device = -1;       // the device holding this session's settings of it, -1 while none does
};

OpenProject& Opened()
{
    static OpenProject opened;
    return opened;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The records of a file's text: what follows a byte order mark.
std::string_view Records(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::map<std::string, DataFileState>& States()
{
    static std::map<std::string, DataFileState> states;
    return states;
}

// The load whose stream the readers are reading, nullptr between loads.
struct Loading {
    std::FILE* file = nullptr;
    DataFileState* state = nullptr;
    std::span<const std::string_view> lines;
    std::span<const std::string_view> byFirst;
    const std::array<std::uint32_t, 257>* firstAt = nullptr;
};

Loading& CurrentLoad()
{
    static Loading loading;
    return loading;
}

// The quiet read in progress (ReadProjectDataQuietly), nullptr when none.
ProjectDataReading*& QuietReading()
{
    static ProjectDataReading* reading = nullptr;
    return reading;
}

ProjectDataCapture*& Capture()
{
    static ProjectDataCapture* capture = nullptr;
    return capture;
}

std::string CopyName(const std::string& path, const char* suffix, int attempt)
{
    std::string name = path + suffix;
    if (attempt > 1)
        name += Sprintf("-%d", attempt);
    return name;
}

// A line's first word as a message names it: a word no record has may be as long as the line
// and hold any bytes, so it is cut at 32 characters and shows only printable ASCII ('?' for the
// rest).
std::string RecordName(std::string_view line)
{
    constexpr std::size_t kLongest = 32;
    const std::string_view word = RecordWord(line);
    std::string name;
    for (const char c : word.substr(0, kLongest))
        name += c >= 0x20 && c < 0x7F ? c : '?';
    if (word.size() > kLongest)
        name += "...";
    return name;
}

// The lines of `text`, without their line ends.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

void AddOnce(std::vector<std::string>& list, const std::string& name)
{
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

// Writes the text as it was read to the first free damaged-copy name, or finds an earlier copy
// of the same text; "" when neither can be had.
std::string KeepDamagedCopy(const std::string& path, const std::string& text)
{
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        const std::string name = CopyName(path, ".damaged", attempt);
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0) {
            const InputFile earlier = ReadInputFile(name);
            if (earlier.status == InputStatus::Ok && earlier.text == text)
                return name;
            continue;
        }
        AtomicFileWriter copy(name, LinkAtPath::Replace);
        if (!copy.file())
            return {};
        std::fwrite(text.data(), 1, text.size(), copy.file());
        return copy.commit() ? name : std::string();
    }
    return {};
}

} // namespace

std::string ListedRecords(const std::vector<std::string>& names)
{
    constexpr std::size_t kShown = 20;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > kShown)
        text += Sprintf(" and %zu more", names.size() - kShown);
    return text;
}

std::string_view RecordWord(std::string_view line)
{
    return line.substr(0, std::min(line.find_first_of(" \t\r"), line.size()));
}

std::string UnreadableCopyName(const std::string& path, int attempt) { return CopyName(path, ".unreadable", attempt); }

std::string FreeCopyName(const std::string& path, const char* suffix)
{
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        const std::string name = CopyName(path, suffix, attempt);
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0)
            return name;
    }
    return {};
}

namespace {

// The newest copy an open set aside as unreadable, "" when there is none.
std::string NewestUnreadableCopy(const std::string& path)
{
    std::string newest;
    std::int64_t newestNs = 0;
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        const std::string name = UnreadableCopyName(path, attempt);
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const std::int64_t ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (newest.empty() || ns > newestNs) {
            newest = name;
            newestNs = ns;
        }
    }
    return newest;
}

// A data file that is missing where an open set one aside that it could not read: the program
// ended before a save wrote the project's settings again. Told with where that file is.
void TellMissingBesideSetAside(const std::string& path)
{
    const std::string aside = NewestUnreadableCopy(path);
    if (aside.empty())
        return;
    ShowMessage("The project data file '" + path + "' is missing.\nThe file this project had, which could not be read, "
                    "is kept as '" + aside + "'.\nThe project starts from default settings.",
                MsgIcon::Exclamation);
}

}  // namespace

ProjectDataLoad::ProjectDataLoad(const std::string& path) : in_(ReadInputFile(path))
{
    DataFileState& state = States()[path];
    state.checkPending = false;
    state.unreadable.clear();
    state.read.clear();
    state.text.clear();
    state.setAside.clear();
    if (in_.status == InputStatus::Ok) {
        state.text = in_.text;
        in_.text.erase(0, in_.text.size() - Records(in_.text).size());
        stream_ = std::make_unique<MemoryFile>(in_.text);
        lines_ = Lines(in_.text);
        // The lines sorted by their first byte, each byte's in file order (a counting sort).
        for (const std::string_view line : lines_)
            if (!line.empty())
                ++firstAt_[static_cast<unsigned char>(line[0]) + 1];
        for (std::size_t c = 1; c < firstAt_.size(); ++c)
            firstAt_[c] += firstAt_[c - 1];
        byFirst_.resize(firstAt_.back());
        std::array<std::uint32_t, 257> next = firstAt_;
        for (const std::string_view line : lines_)
            if (!line.empty())
                byFirst_[next[static_cast<unsigned char>(line[0])]++] = line;
        state.checkPending = true;
        CurrentLoad() = {stream_->file(), &state, lines_, byFirst_, &firstAt_};
    }
    if (ProjectDataReading* quiet = QuietReading()) {
        quiet->status = in_.status;
        quiet->reason = in_.reason;
        quiet->text = state.text;
    } else if (in_.status == InputStatus::Missing) {
        TellMissingBesideSetAside(path);
    } else if (in_.status != InputStatus::Ok) {
        state.setAside = ReportRefusedLoad(path, in_.reason);
    }
    // Taken after a refused file was moved aside.
    state.known = IdentityOf(path);
}

ProjectDataLoad::~ProjectDataLoad()
{
    if (stream_ && CurrentLoad().file == stream_->file())
        CurrentLoad() = {};
}

std::optional<std::span<const std::string_view>> LoadedLines(std::FILE* file, int first)
{
    if (!IsNotedLoad(file))
        return std::nullopt;
    const Loading& loading = CurrentLoad();
    if (first < 0)
        return loading.lines;
    const auto c = static_cast<unsigned char>(first);
    return loading.byFirst.subspan((*loading.firstAt)[c], (*loading.firstAt)[c + 1] - (*loading.firstAt)[c]);
}

void NoteUnreadableRecord(std::FILE* file, std::string_view line)
{
    if (IsNotedLoad(file))
        AddOnce(CurrentLoad().state->unreadable, RecordName(line));
}

bool IsNotedLoad(std::FILE* file) { return file && file == CurrentLoad().file; }

void NoteReadRecord(std::FILE* file, std::string name)
{
    if (IsNotedLoad(file))
        CurrentLoad().state->read.insert(std::move(name));
}

void NoteReadRecord(std::FILE* file, std::string_view line, std::string_view name)
{
    if (IsNotedLoad(file) && RecordWord(line) != name)
        CurrentLoad().state->read.insert(std::string(name));
}

namespace {

// After `dev` loaded the data file at `path`: when that load read the file, the records it
// could not read: a line cut short at the end of the file, lines a reader could not read, and
// records the device writes that the file does not hold and no reader read. Each is named by
// the line's first word ("PORT012", "*UART0", "A03"). Empty when the file was whole.
std::vector<std::string> UnreadRecords(CDev_Parent& dev, const std::string& path)
{
    const auto found = States().find(path);
    if (found == States().end() || !found->second.checkPending)
        return {};
    DataFileState& state = found->second;
    state.checkPending = false;
    std::vector<std::string> unread = state.unreadable;
    // Every line the program writes ends with a line feed: a last line without one was cut.
    const std::string_view records = Records(state.text);
    const std::vector<std::string_view> lines = Lines(records);
    if (!records.empty() && records.back() != '\n') {
        const std::string cut = RecordName(lines.back());
        const auto noted = std::find(unread.begin(), unread.end(), cut);
        if (noted != unread.end())
            *noted = cut + " (cut short)";
        else
            unread.push_back(cut + " (cut short)");
    }
    // What a save would write now: each of its records must have been in the file, as the save
    // writes it or as a reader read it. The project paths are optional records.
    std::string written;
    {
        const ProjectDataCapture capture;
        dev.SaveDeviceSettings();
        written = capture.text();
    }
    std::set<std::string> present = state.read;
    for (const std::string_view line : lines)
        present.insert(RecordName(line));
    // The typed marks ('>' records, first in the file) are records older files lack.
    const bool marksKept = std::any_of(lines.begin(), lines.end(), [](std::string_view l) { return l.starts_with('>'); });
    for (const std::string_view line : Lines(written)) {
        const std::string name = RecordName(line);
        if (!name.empty() && name != "ProjectPath" && name != "ProjectFile" && (marksKept || name[0] != '>') &&
            !present.count(name))
            AddOnce(unread, name);
    }
    return unread;
}

} // namespace

bool CheckLoadedProjectData(CDev_Parent& dev, const std::string& path)
{
    const std::vector<std::string> unread = UnreadRecords(dev, path);
    if (unread.empty())
        return true;
    const std::string text = States()[path].text;
    const bool one = unread.size() == 1;
    std::string message =
        Sprintf("The project data file '%s' is damaged: %s could not be read:\n%s\n%s\n", path,
                one ? "this record" : "these records", ListedRecords(unread),
                one ? "That setting was not read: it keeps the value the program had for it."
                    : "Those settings were not read: they keep the values the program had for them.");
    const std::string kept = KeepDamagedCopy(path, text);
    if (!kept.empty()) {
        message += Sprintf("The file as it was is kept as '%s'.", kept);
    } else {
        // Without a copy the damaged file is the only one left: no save may replace it.
        Keep(path);
        message += "It could not be copied aside, so it is left as it is and the project's settings will not be "
                   "saved to it.";
    }
    ShowMessage(message, MsgIcon::Exclamation);
    return false;
}

ProjectDataReading ReadProjectDataQuietly(CDev_Parent& dev, const std::string& path)
{
    ProjectDataReading reading;
    FamilyContext own;
    own.projectFile = path;
    struct Restore {
        CDev_Parent& dev;
        const std::string& path;
        std::optional<DataFileState> known;
        ~Restore()
        {
            dev.SetContext(nullptr);
            QuietReading() = nullptr;
            if (known)
                States()[path] = *known;
            else
                States().erase(path);
        }
    } restore{dev, path, {}};
    if (const auto found = States().find(path); found != States().end())
        restore.known = found->second;
    dev.SetContext(&own);
    QuietReading() = &reading;
    if (dev.LoadDeviceSettings() && reading.status == InputStatus::Ok)
        reading.unread = UnreadRecords(dev, path);
    return reading;
}

bool KeepProjectDataAside(const std::string& path, const ProjectDataReading& reading, std::string& keptAs,
                          std::string& why)
{
    keptAs.clear();
    why.clear();
    if (reading.status == InputStatus::Missing || (reading.status == InputStatus::Ok && reading.unread.empty()))
        return true;
    if (reading.status == InputStatus::Ok) {
        keptAs = KeepDamagedCopy(path, reading.text);
        why = keptAs.empty() ? "no copy of it could be written beside it" : "";
        return !keptAs.empty();
    }
    if (!IsPlainFile(path)) {
        why = reading.reason;
        return false;
    }
    errno = 0;
    if (MoveAside(path, keptAs))
        return true;
    why = std::strerror(errno ? errno : EEXIST);
    keptAs.clear();
    return false;
}

void ForgetProjectDataFile(const std::string& path) { States().erase(path); }

void OpenProjectDataFile(const std::string& path) { Opened() = {path, -1}; }

void NoteProjectSettingsHeld(const std::string& path, int device)
{
    if (path.empty() || path != Opened().dataFile)
        return;
    Opened().device = device;
    // What the open renamed aside stays aside: the session's settings replace it.
    if (const auto found = States().find(path); found != States().end())
        found->second.setAside.clear();
}

bool ProjectSettingsHeld(const std::string& path, int device)
{
    const OpenProject& open = Opened();
    return !path.empty() && path == open.dataFile && open.device >= 0 && open.device == device;
}

void PutBackSetAsideProjectData(const std::string& path)
{
    const auto found = States().find(path);
    if (found == States().end() || found->second.setAside.empty() || ProjectSettingsHeld(path, g_nCurDevice))
        return;
    const std::string aside = std::exchange(found->second.setAside, {});
    if (RenameNoReplace(aside, path))
        found->second.known = IdentityOf(path);
}

bool ProjectDataWouldChange(CDev_Parent& dev, const std::string& path)
{
    const ProjectDataCapture capture;
    dev.SaveDeviceSettings();
    const auto found = States().find(path);
    return found == States().end() || capture.text() != Records(found->second.text);
}

namespace {

// Whether the data file at `path` is the one this program last read or wrote there.
bool ProjectDataUnchangedOnDisk(const std::string& path)
{
    const auto found = States().find(path);
    if (found == States().end())
        return true;
    const DiskIdentity now = IdentityOf(path);
    return !now.exists || now == found->second.known;
}

// Whether `rest` is what a copy kept beside a data file adds to its name: nothing, or
// ".damaged", ".session" or ".rescued" with an optional "-N".
bool IsCopySuffix(std::string_view rest)
{
    if (rest.empty())
        return true;
    for (const std::string_view suffix : {".damaged", ".session", ".rescued"}) {
        if (rest.substr(0, suffix.size()) != suffix)
            continue;
        rest.remove_prefix(suffix.size());
        return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                                std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
    }
    return false;
}

// The data file that `path` (the file or a copy kept beside it) belongs to.
std::string DataFileOf(const std::string& path)
{
    const std::size_t at = path.rfind(".vda");
    if (at == std::string::npos || path.find('/', at) != std::string::npos ||
        !IsCopySuffix(std::string_view(path).substr(at + 4)))
        return path;
    return path.substr(0, at + 4);
}

} // namespace

void RemoveStaleProjectTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path dataFile = DataFileOf(path);
    const std::string base = dataFile.filename().string();
    const bool named = base.size() > 4 && base.compare(base.size() - 4, 4, ".vda") == 0;
    const std::string descriptor = named ? base.substr(0, base.size() - 4) + ".vpr" : std::string();
    const auto ofThisProject = [&](std::string_view target) {
        return (!descriptor.empty() && target == descriptor) ||
               (target.substr(0, base.size()) == base && IsCopySuffix(target.substr(base.size())));
    };
    // Older builds named a temporary "<file>.tmp"; in the program's own folder of projects a
    // name of that form beside one of the project's files is theirs.
    constexpr std::string_view kOlderTemporary = ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(dataFile.parent_path().empty() ? fs::path(".") : dataFile.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string target;
        bool ours = false;
        if (IsOurTemporary(name, &target))
            ours = ofThisProject(target) && TemporaryRunEnded(name);
        else if (name.size() > kOlderTemporary.size() && name.ends_with(kOlderTemporary))
            ours = ofThisProject(std::string_view(name).substr(0, name.size() - kOlderTemporary.size()));
        std::error_code kind;
        if (ours && it->symlink_status(kind).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

ProjectDataCapture::ProjectDataCapture() { Capture() = this; }

ProjectDataCapture::~ProjectDataCapture()
{
    if (Capture() == this)
        Capture() = nullptr;
}

ProjectDataSave::ProjectDataSave(const std::string& path) : ProjectDataSave(path, false) {}

ProjectDataSave::ProjectDataSave(const std::string& path, TakenSettings) : ProjectDataSave(path, true) {}

ProjectDataSave::ProjectDataSave(const std::string& path, bool taken) : path_(path)
{
    if (Capture()) {
        memory_ = ::open_memstream(&memoryText_, &memorySize_);
        return;
    }
    if (IsKept(path)) {
        RecordFileFailure(path, "Kept as it was: it could not be read when the project was opened");
        return;
    }
    // The open project's files take only this session's settings of them.
    if (const std::string& open = Opened().dataFile;
        !taken && !open.empty() && DataFileOf(path) == open && !ProjectSettingsHeld(open, g_nCurDevice)) {
        RecordFileFailure(path, "Not saved: this session holds no settings of the project (its data file was not "
                                "read yet)");
        return;
    }
    RemoveStaleProjectTemporaries(path);
    if (!ProjectDataUnchangedOnDisk(path)) {
        DataFileState& state = States()[path];
        if (state.sessionCopy.empty()) {
            const std::string question = Sprintf(
                "The project data file\n%s\nwas changed on disk since this program read it (another program may "
                "have saved it).\n\nReplace it with the settings of this session? (Y/N)\n"
                "No keeps it, and the settings of this session are saved beside it.",
                path);
            // No keeps the other program's file: the answer Return gives.
            if (ShowMessage(question, MsgIcon::Exclamation, MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes) {
                state.sessionCopy = FreeCopyName(path, ".session");
                if (state.sessionCopy.empty()) {
                    RecordFileFailure(path, "Changed on disk, and no copy beside it could be named");
                    return;
                }
            }
        }
        if (!state.sessionCopy.empty()) {
            aside_ = true;
            path_ = state.sessionCopy;
        }
    }
    writer_.emplace(path_);
}

ProjectDataSave::~ProjectDataSave()
{
    if (memory_)
        std::fclose(memory_);
    std::free(memoryText_);
}

std::FILE* ProjectDataSave::file() const
{
    return memory_ ? memory_ : writer_ ? writer_->file() : nullptr;
}

bool ProjectDataSave::commit()
{
    if (memory_) {
        std::fflush(memory_);
        if (Capture())
            Capture()->text_.assign(memoryText_ ? memoryText_ : "", memorySize_);
        return true;
    }
    if (!writer_ || !writer_->commit())
        return false;
    if (aside_) {
        ShowMessage(Sprintf("The settings of this session were saved as '%s'.", path_), MsgIcon::Information);
    } else if (const auto found = States().find(path_); found != States().end()) {
        found->second.known = IdentityOf(path_);
    }
    return true;
}

// How every device family opens its project data file (.vda) to load and to save it. A file
// that cannot be read is reported and never replaced by settings the program made up: a plain
// file is renamed aside (kept as "<name>.vda.unreadable") before anything can be saved; any
// other entry (a link leading nowhere, a pipe, a device, a folder) is left where it is and
// every save to it is refused while it stays there. A file that was read but is damaged (cut,
// or with records the program cannot read) is told after the load and copied aside as it was
// ("<name>.vda.damaged"). A save over a file that changed on disk since it was read asks first.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDev_Parent;

#include "AtomicFileWriter.h"
#include "InputFile.h"

class ProjectDataLoad {
public:
    // Reads the file at `path` (InputFile's rules); a missing file loads nothing, silently. A
    // UTF-8 byte order mark that an editor put before the first record is no part of it.
    explicit ProjectDataLoad(const std::string& path);
    ~ProjectDataLoad();
    ProjectDataLoad(const ProjectDataLoad&) = delete;
    ProjectDataLoad& operator=(const ProjectDataLoad&) = delete;
    // The content to read records from; nullptr when there is nothing to load.
    std::FILE* file() const { return stream_ ? stream_->file() : nullptr; }

private:
    InputFile in_;
    std::unique_ptr<MemoryFile> stream_;
    std::vector<std::string_view> lines_;    // of in_.text, for LoadedLines
    std::vector<std::string_view> byFirst_;  // the same ordered by their first byte, then in file order
    std::array<std::uint32_t, 257> firstAt_ {};  // where the lines of each first byte begin in byFirst_
};

class ProjectDataSave {
public:
    // The atomic save of `path`, refused (file() nullptr, failure recorded) while a file that
    // a load could not read stands there, and while `path` is the open project's data file (or a
    // copy beside it) and the current device holds no settings of it (ProjectSettingsHeld). When
    // the file changed on disk since this program read or wrote it, the user is asked first
    // (No, the default, keeps it and the save goes to a copy beside it, "<path>.session", which
    // is told after the commit; Yes replaces it).
    // While a ProjectDataCapture is alive the save goes to the capture, not to disk.
    explicit ProjectDataSave(const std::string& path);
    // The save of settings the user took at the open from a copy kept beside the data file
    // (its question's Yes): written before the data file is read, as above otherwise.
    struct TakenSettings {};
    ProjectDataSave(const std::string& path, TakenSettings);
    ~ProjectDataSave();
    ProjectDataSave(const ProjectDataSave&) = delete;
    ProjectDataSave& operator=(const ProjectDataSave&) = delete;
    std::FILE* file() const;
    bool commit();

private:
    ProjectDataSave(const std::string& path, bool taken);

    std::string path_;     // the file the save replaces (the data file or the copy beside it)
    bool aside_ = false;   // the user kept the changed file: the save goes beside it
    std::optional<AtomicFileWriter> writer_;
    std::FILE* memory_ = nullptr;
    char* memoryText_ = nullptr;
    std::size_t memorySize_ = 0;
};

// While alive, project data saves are written into this text instead of to disk: what a save
// would write now.
class ProjectDataCapture {
public:
    ProjectDataCapture();
    ~ProjectDataCapture();
    ProjectDataCapture(const ProjectDataCapture&) = delete;
    ProjectDataCapture& operator=(const ProjectDataCapture&) = delete;
    const std::string& text() const { return text_; }

private:
    friend class ProjectDataSave;
    std::string text_;
};

// The lines of the load in progress when `file` is its stream, their line ends taken off as
// ReadLine takes them, in file order; with `first`, only those whose first character it is.
// Nothing for any other stream. Readers that rescan the whole file for each record walk these
// instead of reading the stream again.
std::optional<std::span<const std::string_view>> LoadedLines(std::FILE* file, int first = -1);
// Notes a record line that a reader recognised but could not read (during a load only).
void NoteUnreadableRecord(std::FILE* file, std::string_view line);
// Whether `file` is the stream of the load in progress, whose reads are noted.
bool IsNotedLoad(std::FILE* file);
// Notes that a reader read the record a save writes with the first word `name` ("PORT012",
// "*UART0", "A03"), however the file spelt it (a keyword or a name in another case, instance
// digits in lower case): a record that was read is no damage.
void NoteReadRecord(std::FILE* file, std::string name);
// The same for the line `line` of that record, which is noted only when its first word is not
// `name` (a record spelt as written is found in the file by that word).
void NoteReadRecord(std::FILE* file, std::string_view line, std::string_view name);
// A record line's first word ("PORT012", "*UART0", "A03"), by which a written record is known.
std::string_view RecordWord(std::string_view line);

// After `dev` loaded the data file at `path` (ProjectDataLoad), the records that load could not
// read: a line cut short at the end of the file, lines a reader could not read, and records
// the device writes that the file does not hold and no reader read. When there are any, the file as it was is
// copied beside it ("<path>.damaged", ...) before any save can replace it, and the user is
// told which records (by the line's first word: "PORT012", "*UART0", "A03") and where the copy
// is. True when the file was whole.
bool CheckLoadedProjectData(CDev_Parent& dev, const std::string& path);

// What the data file, or a copy kept beside it, at `path` holds, read into `dev` as an open
// reads the data file (a byte order mark, CR LF line ends and the readers' own spellings
// included) but quietly: nothing is told, renamed or copied aside, and what this program knew of
// the file at `path` is as it was afterwards. `dev` reads it through a context of its own, and
// has the program's context back however the read ends.
struct ProjectDataReading {
    InputStatus status = InputStatus::Missing;
    std::string reason;               // why it could not be read, when it could not
    std::string text;                 // the file as it was read
    std::vector<std::string> unread;  // the records the read could not read, as CheckLoadedProjectData names them
};
ProjectDataReading ReadProjectDataQuietly(CDev_Parent& dev, const std::string& path);

// Before the data file at `path` is replaced by settings not read from it (kept settings taken
// at an open), it is kept as an open keeps it, by what `reading` (ReadProjectDataQuietly's) found
// there: a plain file that cannot be read is renamed "<path>.unreadable", one that is damaged is
// copied as it was to "<path>.damaged" (or an earlier copy of the same text is found). True with
// `keptAs` the name it is kept under ("" for a whole or missing file); false, with `why`, when it
// must not be replaced (no plain file stands there) or could not be kept.
bool KeepProjectDataAside(const std::string& path, const ProjectDataReading& reading, std::string& keptAs,
                          std::string& why);

// Whether `path` names a plain file itself (no link, folder or device): one an open may rename
// or replace.
bool IsPlainFile(const std::string& path);

// Record names for a message: the first 20 of `names`, then how many more there are.
std::string ListedRecords(const std::vector<std::string>& names);

// The project the program opens, by its data file (`path`, "" when none is open). From now on
// every save of that file, or of a copy beside it (".session", ".rescued"), is refused until
// NoteProjectSettingsHeld: the settings a device holds before the data file was read, and its
// messages answered, are no settings of this project.
void OpenProjectDataFile(const std::string& path);
// The device `device` (an index of the registry) holds this session's settings of the open
// project's data file at `path`: read from it, every message of the open about that read
// answered, or made for a new project. Nothing when `path` is not the open project's.
void NoteProjectSettingsHeld(const std::string& path, int device);
// Whether `device` holds this session's settings of the open project's data file at `path`.
bool ProjectSettingsHeld(const std::string& path, int device);
// An open that ends before its settings are held (the session ended at a message of the open)
// leaves the project's files as they were: a data file its load renamed aside as unreadable is
// renamed back to `path`, when nothing stands there, and the next open tells it again.
void PutBackSetAsideProjectData(const std::string& path);

// Drops what this program knows of the data file at `path` (its last load, the check still to
// run, its identity on disk when read or saved), as if it had never been read.
void ForgetProjectDataFile(const std::string& path);

// Whether a save of `dev` now would write something other than what the last load of `path`
// read (true when nothing was read).
bool ProjectDataWouldChange(CDev_Parent& dev, const std::string& path);

// Removes the temporaries that an interrupted save or copy left of the project whose data file
// is `path` (or a copy kept beside it): of the data file, of the copies kept beside it
// (".damaged", ".session", ".rescued", each with an optional "-N") and of the descriptor
// ("<name>.vpr"). Ours (IsOurTemporary) go when the run that wrote them has ended; those of
// older builds ("<file>.tmp") go too, this folder being the program's own. Every save of the
// project starts with it.
void RemoveStaleProjectTemporaries(const std::string& path);

// The name a refused data file at `path` is kept under: the first of "<path>.unreadable",
// "<path>.unreadable-2", ... that is free.
std::string UnreadableCopyName(const std::string& path, int attempt);
// The first name of that form with `suffix` (".session": a session's settings saved beside a
// file that changed on disk; ".rescued": those saved after an error that stopped the program)
// where nothing stands, not even a link; "" when all are taken.
std::string FreeCopyName(const std::string& path, const char* suffix);

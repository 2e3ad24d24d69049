// KeptSessionSettings: the copies a logout kept beside a data file, found, checked with a
// device of their own, and taken or left at the next open.
#include "KeptSessionSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "InputFile.h"
#include "ProjectDataFile.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLeftSuffix = ".session-left";

// Whether `rest`, what follows the data file's name, names a kept copy: ".session", or
// ".session-" and a number.
bool IsKeptCopySuffix(std::string_view rest)
{
    constexpr std::string_view kSession = ".session";
    if (!rest.starts_with(kSession))
        return false;
    rest.remove_prefix(kSession.size());
    return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                            std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::string ProjectName(const std::string& dataFile)
{
    std::string name = fs::path(dataFile).filename().string();
    if (name.size() > 4 && name.ends_with(".vda"))
        name.resize(name.size() - 4);
    return name;
}

std::string KeptLine(const std::string& dataFile, const std::string& copy)
{
    struct stat st {};
    const std::string when = ::lstat(copy.c_str(), &st) == 0 ? " " + KeptAgo(st.st_mtime, std::time(nullptr)) : "";
    return fmt::format("The settings of the last session of \"{}\" were kept beside its data file{}, when another "
                       "program had changed the data file:\n{}\n",
                       ProjectName(dataFile), when, copy);
}

// A new device of `dev`'s kind, as the database scan makes it, with its peripheral list.
std::unique_ptr<CDev_Parent> FreshDevice(const CDev_Parent& dev)
{
    std::unique_ptr<CDev_Parent> fresh(CreateDevice(dev.family));
    if (!fresh)
        return nullptr;
    fresh->family = dev.family;
    fresh->devFolder = dev.devFolder;
    fresh->SetPackage(dev.partName, dev.packageType, dev.pinCount);
    for (int n = 1; n <= dev.pinCount; ++n) {
        if (const pinStruct* pin = dev.Pin(n); pin && fresh->Pin(n))
            fresh->Pin(n)->names = pin->names;
        fresh->InitPinCaps(n);
    }
    fresh->BuildPeriList();
    return fresh;
}

// Renames the copy to the first free left copy's name, never over an existing file; "" with
// `error` set when it cannot.
std::string RenameLeft(const std::string& dataFile, const std::string& copy, int& error)
{
    const std::string left = FreeCopyName(dataFile, kLeftSuffix);
    error = EEXIST;
    if (left.empty())
        return {};
    if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, left.c_str(), RENAME_NOREPLACE) == 0)
        return left;
    error = errno;
    return {};
}

void TellNotRenamed(const std::string& copy, int error)
{
    ShowMessage(fmt::format("The kept copy\n{}\ncould not be renamed ({}): it is asked about again at the next open.",
                            copy, std::strerror(error)),
                MsgIcon::Exclamation);
}

// What a fresh device of `dev`'s kind reads of the file at `path`, as the open reads the data file.
ProjectDataReading ReadAsDataFile(const CDev_Parent& dev, const std::string& path)
{
    const std::unique_ptr<CDev_Parent> fresh = FreshDevice(dev);
    if (!fresh) {
        ProjectDataReading none;
        none.status = InputStatus::Unreadable;
        none.reason = "no device of the family " + dev.family;
        return none;
    }
    return ReadProjectDataQuietly(*fresh, path);
}

// Why a copy read so cannot be taken; "" for a whole one.
std::string WhyNotTaken(const ProjectDataReading& kept)
{
    if (kept.status != InputStatus::Ok)
        return "it cannot be read (" + kept.reason + ")";
    if (!kept.unread.empty())
        return "it is damaged (these records are missing or cannot be read: " + ListedRecords(kept.unread) + ")";
    return {};
}

// A copy that cannot be taken: told, and set aside when the user says so and the folder may be
// written; otherwise told again at the next open.
void TellNotTaken(const std::string& dataFile, const std::string& copy, const std::string& why, bool writable)
{
    const std::string head = KeptLine(dataFile, copy) + "They cannot be taken: " + why + ".\n";
    if (!writable) {
        ShowMessage(head + fmt::format("The file is left as it is, and the project opens with the settings of its "
                                       "data file. It is told again at the next open: it cannot be set aside while "
                                       "the folder\n{}\nmay not be written.",
                                       fs::path(dataFile).parent_path().string()),
                    MsgIcon::Exclamation);
        return;
    }
    const std::string question =
        head + "\nSet the file aside? (Y/N)\nYes: it is renamed\n" + FreeCopyName(dataFile, kLeftSuffix) +
        "\nand not told again.\nNo: it is left as it is, and told again at the next open.\nEither way the project "
        "opens with the settings of its data file.";
    if (ShowMessage(question, MsgIcon::Exclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    int error = 0;
    if (RenameLeft(dataFile, copy, error).empty())
        TellNotRenamed(copy, error);
}

// What Yes does to the data file that `data` read, in the question's words; "" when the data file
// must not be replaced (no plain file stands there).
std::string WhatYesDoes(const std::string& dataFile, const ProjectDataReading& data)
{
    const std::string save = "the data file is saved from them and the kept copy removed.";
    if (data.status == InputStatus::Missing || (data.status == InputStatus::Ok && data.unread.empty()))
        return "they replace the data file's settings; " + save;
    if (data.status == InputStatus::Ok)
        return "they replace the data file's settings; the data file as it is, which is damaged (these records are "
               "missing or cannot be read: " +
               ListedRecords(data.unread) + "), is first copied beside it (\"" + fs::path(dataFile).filename().string() +
               ".damaged\"), then " + save;
    if (!IsPlainFile(dataFile))
        return {};
    return "they replace the data file's settings; the data file, which cannot be read (" + data.reason +
           "), is first renamed beside it (\"" + fs::path(dataFile).filename().string() + ".unreadable\"), then " + save;
}

// Saves the kept settings `text` as the data file, kept aside first as `data` tells, then removes
// the copy.
void Take(const std::string& dataFile, const std::string& copy, const std::string& text, const ProjectDataReading& data)
{
    ClearFileFailure();
    std::string keptAs, why;
    if (!KeepProjectDataAside(dataFile, data, keptAs, why)) {
        ShowMessage(fmt::format("Could not take the kept settings\n{}\ninto the data file\n{}\n(it could not be kept "
                                "as it was: {})\nBoth are left as they are, and the project opens with the settings "
                                "of its data file.",
                                copy, dataFile, why),
                    MsgIcon::Stop);
        return;
    }
    // Nothing this program knew of the data file counts (an earlier session of this run may
    // have sent its saves beside it): the kept settings go into the data file itself.
    ForgetProjectDataFile(dataFile);
    bool saved = false;
    {
        ProjectDataSave save(dataFile, ProjectDataSave::TakenSettings{});
        saved = save.file() && std::fwrite(text.data(), 1, text.size(), save.file()) == text.size() && save.commit();
    }
    if (!saved) {
        const FileFailure& failure = LastFileFailure();
        ShowMessage(fmt::format("Could not take the kept settings\n{}\ninto the data file\n{}\n({})\nThe kept copy is "
                                "left as it is, and the project opens with the settings of its data file{}.",
                                copy, dataFile, failure.reason.empty() ? std::strerror(EIO) : failure.reason,
                                keptAs.empty() ? "" : ", kept as\n" + keptAs),
                    MsgIcon::Stop);
        return;
    }
    // Read again at the open, as this program wrote it.
    ForgetProjectDataFile(dataFile);
    if (::unlink(copy.c_str()) != 0)
        ShowMessage(fmt::format("The kept settings were taken into the data file\n{}\nbut their copy\n{}\ncould not be "
                                "removed ({}): it is asked about again at the next open.",
                                dataFile, copy, std::strerror(errno)),
                    MsgIcon::Exclamation);
}

// A whole copy: Yes takes it, No renames it as a left copy. What Yes does to the data file is
// said; where the folder may not be written, or the data file must not be replaced, nothing can
// be taken or renamed, and that is told instead of the question.
void AskToTake(const CDev_Parent& dev, const std::string& dataFile, const std::string& copy, const std::string& text,
               bool writable)
{
    const std::string head = KeptLine(dataFile, copy);
    const std::string folder = fs::path(dataFile).parent_path().string();
    if (!writable) {
        ShowMessage(head + fmt::format("\nThey cannot be taken now: the folder\n{}\nmay not be written, so the data "
                                       "file cannot be saved from them, nor the kept copy renamed. The project opens "
                                       "with the settings of its data file, and the kept settings are offered again "
                                       "at the next open.",
                                       folder),
                    MsgIcon::Exclamation);
        return;
    }
    const ProjectDataReading data = ReadAsDataFile(dev, dataFile);
    const std::string yes = WhatYesDoes(dataFile, data);
    if (yes.empty()) {
        ShowMessage(head + fmt::format("\nThey cannot be taken now: the data file\n{}\ncannot be read ({}) and is no "
                                       "file that may be replaced. The project opens with the settings of its data "
                                       "file, and the kept settings are offered again at the next open.",
                                       dataFile, data.reason),
                    MsgIcon::Exclamation);
        return;
    }
    const std::string question = head + "\nTake the kept settings? (Y/N)\nYes: " + yes +
                                 "\nNo: the data file's settings stay; the kept copy is renamed\n" +
                                 FreeCopyName(dataFile, kLeftSuffix) + "\nand not asked about again.";
    // Yes replaces the data file's settings: Return keeps them.
    if (ShowMessage(question, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) == MsgAnswer::Yes) {
        Take(dataFile, copy, text, data);
        return;
    }
    int error = 0;
    if (RenameLeft(dataFile, copy, error).empty())
        TellNotRenamed(copy, error);
}

} // namespace

std::vector<std::string> KeptSessionCopies(const std::string& dataFile)
{
    const fs::path file(dataFile);
    const std::string base = file.filename().string();
    struct Copy {
        std::string path;
        std::int64_t modifiedNs;
    };
    std::vector<Copy> copies;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        if (name.size() > base.size() && name.starts_with(base) && IsKeptCopySuffix(std::string_view(name).substr(base.size())) &&
            ::lstat(it->path().c_str(), &st) == 0)
            copies.push_back({it->path().string(),
                              static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.modifiedNs != b.modifiedNs ? a.modifiedNs > b.modifiedNs : a.path < b.path;
    });
    std::vector<std::string> paths;
    for (const Copy& c : copies)
        paths.push_back(c.path);
    return paths;
}

void OfferKeptSessionSettings(const CDev_Parent& dev, const std::string& dataFile)
{
    const std::vector<std::string> copies = KeptSessionCopies(dataFile);
    if (copies.empty())
        return;
    // The data file is read afresh at this open, whatever an earlier session of this run knew.
    ForgetProjectDataFile(dataFile);
    // A save, a rename and a removal each write the folder.
    const std::string folder = fs::path(dataFile).parent_path().string();
    const bool writable = ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK, AT_EACCESS) == 0;
    // The newest first. A copy that cannot be taken is told and the next one looked at, so that
    // none hides an older whole one; one whole copy is asked about at an open, the others at the
    // opens after it.
    for (const std::string& copy : copies) {
        const ProjectDataReading kept = ReadAsDataFile(dev, copy);
        if (const std::string why = WhyNotTaken(kept); !why.empty()) {
            TellNotTaken(dataFile, copy, why, writable);
            continue;
        }
        AskToTake(dev, dataFile, copy, kept.text, writable);
        return;
    }
}

void SetAsideKeptSessionSettings(const std::string& dataFile)
{
    for (const std::string& copy : KeptSessionCopies(dataFile)) {
        int error = 0;
        const std::string left = RenameLeft(dataFile, copy, error);
        const std::string head = fmt::format("The new project \"{}\" replaces an earlier one of that name, whose last "
                                             "session's settings were kept beside its data file:\n{}\nThey are no "
                                             "settings of the new project: ",
                                             ProjectName(dataFile), copy);
        ShowMessage(head + (left.empty() ? fmt::format("the file could not be renamed ({}), and it is offered at the "
                                                       "project's next open.",
                                                       std::strerror(error))
                                         : "the file was renamed\n" + left),
                    MsgIcon::Information);
    }
}

std::string KeptAgo(std::time_t kept, std::time_t now)
{
    const double seconds = std::difftime(now, kept);
    const auto count = [](long n, const char* unit) { return fmt::format("{} {}{} ago", n, unit, n == 1 ? "" : "s"); };
    if (seconds < 60)
        return "less than a minute ago";
    if (seconds < 3600)
        return count(static_cast<long>(seconds / 60), "minute");
    if (seconds < 86400)
        return count(static_cast<long>(seconds / 3600), "hour");
    std::tm local {};
    char date[32] = "";
    if (localtime_r(&kept, &local))
        std::strftime(date, sizeof date, " (on %Y-%m-%d at %H:%M)", &local);
    return count(static_cast<long>(seconds / 86400), "day") + date;
}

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

std::string RecordName(std::string_view line) { return std::string(RecordWord(line)); }

// The records of the copy `text` at `path` that a new device of `dev`'s kind does not read back
// as they stand (a record cut short, one it cannot read, one it writes that the copy lacks),
// by their first word; empty when the copy is whole.
std::vector<std::string> RecordsNotReadBack(const CDev_Parent& dev, const std::string& path, const std::string& text)
{
    const std::unique_ptr<CDev_Parent> fresh = FreshDevice(dev);
    if (!fresh)
        return {dev.family};
    std::string written;
    {
        const std::string dataFile = g_strVdaPath;
        g_strVdaPath = path;
        fresh->LoadDeviceSettings();
        const ProjectDataCapture capture;
        fresh->SaveDeviceSettings();
        written = capture.text();
        g_strVdaPath = dataFile;
        ForgetProjectDataFile(path);
    }
    if (written == text)
        return {};
    const auto lines = [](std::string_view all) {
        std::vector<std::string_view> out;
        while (!all.empty()) {
            const std::size_t end = std::min(all.find('\n'), all.size());
            out.push_back(all.substr(0, end));
            all.remove_prefix(std::min(end + 1, all.size()));
        }
        return out;
    };
    const std::vector<std::string_view> kept = lines(text), back = lines(written);
    const std::set<std::string_view> keptSet(kept.begin(), kept.end()), backSet(back.begin(), back.end());
    std::vector<std::string> names;
    const auto add = [&](std::string name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };
    std::set<std::string> named;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!backSet.count(kept[i]) && named.insert(RecordName(kept[i])).second)
            add(RecordName(kept[i]) + (i + 1 == kept.size() && !text.ends_with('\n') ? " (cut short)" : ""));
    for (const std::string_view line : back)
        if (!keptSet.count(line) && named.insert(RecordName(line)).second)
            add(RecordName(line));
    // A difference of order or line ends alone still names the first record that differs.
    if (names.empty())
        add(kept.empty() ? std::string("(empty)") : RecordName(kept.front()));
    return names;
}

std::string Listed(const std::vector<std::string>& names)
{
    constexpr std::size_t kShown = 10;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > kShown)
        text += fmt::format(" and {} more", names.size() - kShown);
    return text;
}

void TellLeft(const std::string& dataFile, const std::string& copy, const std::string& why)
{
    ShowMessage(KeptLine(dataFile, copy) + "They cannot be taken: " + why +
                    ".\nThe file is left as it is, and the project opens with the settings of its data file.",
                MsgIcon::Exclamation);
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

// Saves the kept settings `text` as the data file, then removes the copy.
void Take(const std::string& dataFile, const std::string& copy, const std::string& text)
{
    ClearFileFailure();
    // Nothing this program knew of the data file counts (an earlier session of this run may
    // have sent its saves beside it): the kept settings go into the data file itself.
    ForgetProjectDataFile(dataFile);
    bool saved = false;
    {
        ProjectDataSave save(dataFile);
        saved = save.file() && std::fwrite(text.data(), 1, text.size(), save.file()) == text.size() && save.commit();
    }
    if (!saved) {
        const FileFailure& failure = LastFileFailure();
        ShowMessage(fmt::format("Could not take the kept settings\n{}\ninto the data file\n{}\n({})\nThe kept copy is "
                                "left as it is, and the project opens with the settings of its data file.",
                                copy, dataFile, failure.reason.empty() ? std::strerror(EIO) : failure.reason),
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
    // One a time, the newest first: the others are told at the next opens.
    const std::string& copy = copies.front();
    const InputFile kept = ReadInputFile(copy);
    if (kept.status != InputStatus::Ok) {
        TellLeft(dataFile, copy, "it cannot be read (" + kept.reason + ")");
        return;
    }
    if (const std::vector<std::string> unread = RecordsNotReadBack(dev, copy, kept.text); !unread.empty()) {
        TellLeft(dataFile, copy, "it is damaged (these records are missing or cannot be read: " + Listed(unread) + ")");
        return;
    }
    const std::string left = FreeCopyName(dataFile, kLeftSuffix);
    const std::string question =
        KeptLine(dataFile, copy) +
        "\nTake the kept settings? (Y/N)\nYes: they replace the data file's settings; the data file is saved from "
        "them and the kept copy removed.\nNo: the data file's settings stay; the kept copy is renamed\n" +
        left + "\nand not asked about again.";
    if (ShowMessage(question, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes) {
        Take(dataFile, copy, kept.text);
        return;
    }
    int error = 0;
    if (RenameLeft(dataFile, copy, error).empty())
        ShowMessage(fmt::format("The kept copy\n{}\ncould not be renamed ({}): it is asked about again at the next open.",
                                copy, std::strerror(error)),
                    MsgIcon::Exclamation);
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

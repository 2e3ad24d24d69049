// The device database scan, the family factory and the registry lookup.
#include "DeviceDatabase.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string_view>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "FamilyFactory.h"
#include "FileOps.h"
#include "InputFile.h"
#include "PackageText.h"
#include "Paths.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Owner of every device the scans registered. Never destroyed, so the registry's pointers stay
// valid until the process ends, whatever order static objects go in.
std::vector<std::unique_ptr<CDev_Parent>>& OwnedDevices()
{
    static auto* owned = new std::vector<std::unique_ptr<CDev_Parent>>();
    return *owned;
}

void ResetRegistry()
{
    g_nCurDevice = -1;
    // The list was built for a device of the old registry: the next one builds it anew.
    g_nPeriListDevice = -1;
    g_nDevices = 0;
    g_pDevices.clear();
}

// Appends to the registry, which grows past its first slots: every device of the database is
// loaded.
void Register(std::unique_ptr<CDev_Parent> dev)
{
    if (!dev)
        return;
    g_pDevices[g_nDevices++] = dev.get();
    OwnedDevices().push_back(std::move(dev));
}

struct DirEntry {
    std::string name;
    bool isDir;
};

// The folder's entries sorted by name without regard to case, as Windows lists them;
// false when the folder cannot be listed.
bool ListFolder(const std::string& folder, std::vector<DirEntry>& entries)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (const auto& entry : it) {
        std::error_code dirError;
        entries.push_back({entry.path().filename().string(), entry.is_directory(dirError)});
    }
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                            [](unsigned char x, unsigned char y) {
                                                return std::tolower(x) < std::tolower(y);
                                            });
    });
    return true;
}

// Why the scan cannot list or enter a device folder, "" when it can.
std::string FolderProblem(const std::string& folder)
{
    // Opening "<folder>/." needs both the right to enter the folder and to list it.
    const int fd = ::open((folder + "/.").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return {};
}

// Why a dev_ entry that is no folder is a device folder the scan cannot reach (a link to a
// folder that is gone, or links in a loop); "" for anything else, which the scan passes by.
std::string UnreachableFolderLink(const std::string& path)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return {};
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0)
        return {};
    return errno == ENOENT ? "Link to a folder that does not exist" : std::strerror(errno);
}

void TellUnreadableFolder(const std::string& folder, const std::string& reason)
{
    ShowMessage(Sprintf("Could not read the folder '%s'.\n%s", folder, reason), MsgIcon::Stop);
}

// A text of more than one line, each ended by CR alone.
bool CrOnlyLines(std::string_view text)
{
    if (text.find('\n') != std::string_view::npos || text.find('\0') != std::string_view::npos)
        return false;
    const std::size_t cr = text.find('\r');
    return cr != std::string_view::npos && text.find_first_not_of(" \t\r", cr) != std::string_view::npos;
}

// What is wrong with a list that was read whole and holds no device line: the forms a text
// saved otherwise takes (another encoding, other line ends), or none of them.
std::string NoDeviceReason(std::string_view text)
{
    if (text.empty())
        return "Empty file";
    const bool byteOrderMark = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    // Text of one-byte characters in UTF-16 has a NUL beside each of them.
    const bool nulBeside = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
    if (byteOrderMark || nulBeside)
        return "UTF-16 text: save it as ANSI or UTF-8 text";
    if (text.find('\n') == std::string_view::npos) {
        if (text.find('\0') != std::string_view::npos)
            return "NUL characters in place of line feeds: save it with LF or CR LF line ends";
        if (text.find('\r') != std::string_view::npos)
            return "Lines ended by CR alone: save it with LF or CR LF line ends";
    }
    return "No device line (a line that starts with '*' and the family)";
}

// While alive, every message shown (an unknown family, a pin count or a package type that
// cannot be read, however deep the reading of the line shows it) names the list and the line
// after its own text.
class MessagesOfALine : public IMessageBox {
public:
    explicit MessagesOfALine(std::function<std::string()> where) : outer_(App().messageBox), where_(std::move(where))
    {
        App().messageBox = this;
    }
    ~MessagesOfALine() override { App().messageBox = outer_; }
    MessagesOfALine(const MessagesOfALine&) = delete;
    MessagesOfALine& operator=(const MessagesOfALine&) = delete;

    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        return Pass(text, icon, buttons, MsgAnswer::Yes);
    }
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override
    {
        return Pass(text, icon, MsgButtons::YesNo, defaultAnswer);
    }

private:
    MsgAnswer Pass(const std::string& text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer)
    {
        App().messageBox = outer_;
        std::string told = text;
        while (!told.empty() && (told.back() == '\n' || told.back() == ' '))
            told.pop_back();
        const MsgAnswer answer = ShowMessage(told + "\n" + where_(), icon, buttons, defaultAnswer);
        App().messageBox = this;
        return answer;
    }

    IMessageBox* outer_;
    std::function<std::string()> where_;
};

// The state of one Package.txt read: the open device, where its pin lines start, and whether a
// pin-count error occurred. Pin lines are left in the text for the device's pin table.
class PackageReader {
public:
    PackageReader(std::string folder, std::string path, const InputBytes& list)
        : folder_(std::move(folder)), path_(std::move(path)), list_(list)
    {
    }

    // A device line: the device before it takes the pin lines up to it.
    void DeviceLine(std::string_view piece, std::size_t start, std::size_t next)
    {
        Finish(start);
        {
            const MessagesOfALine told([&] { return Sprintf("Line %zu of '%s'.", LineAt(start), path_); });
            MakeDevice(SplitPackageWords(piece));
        }
        linesBegin_ = next;
    }

    // The open device, with its pin lines up to `linesEnd`, goes into the registry.
    void Finish(std::size_t linesEnd)
    {
        if (device_ && device_->pins.Deferred())
            device_->pins.DeferLines(list_.data, list_.view().substr(linesBegin_, linesEnd - linesBegin_));
        Register(std::move(device_));
    }

    bool faulty() const { return faulty_; }

private:
    void MakeDevice(const PackageWords& words)
    {
        const std::string familyText(words.word[0].substr(1));
        device_.reset(CreateDevice(familyText));
        if (!device_)
            return;
        device_->family = familyText;
        device_->devFolder = folder_;
        if (words.count < 2)
            return;
        const std::string part = Truncate(words.word[1], kMaxPartText);
        if (words.count < 3)
            return;
        int count = 0;
        if (std::isdigit(static_cast<unsigned char>(words.word[2][0]))) {
            count = PackageNumber(words.word[2]);
        } else {
            ShowMessage(Sprintf("pin count error !\n%s pin string = %s", part, std::string(words.word[2])),
                        MsgIcon::Stop);
            faulty_ = true;
        }
        if (words.count < 4 || faulty_)
            return;
        device_->SetPackage(part, Truncate(words.word[3], kMaxPartText), count);
    }

    // The number of the line at `offset`, counted on from the last one asked for: the lines are
    // counted only up to the last one a message names, once.
    std::size_t LineAt(std::size_t offset)
    {
        const std::string_view text = list_.view();
        line_ += static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(countedTo_),
                                                     text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        countedTo_ = offset;
        return line_;
    }

    std::string folder_;
    std::string path_;
    const InputBytes& list_;
    std::unique_ptr<CDev_Parent> device_;
    std::size_t linesBegin_ = 0;
    bool faulty_ = false;
    std::size_t countedTo_ = 0;  // the lines before this offset are counted
    std::size_t line_ = 1;
};

// While alive, the first message of the scan is shown as it comes and every later one is
// gathered: a database with many bad lines then shows two boxes, not one per line. The
// gathered ones are shown at the end, counted, with the first of them.
class GatheredMessages : public IMessageBox {
public:
    GatheredMessages() : outer_(App().messageBox) { App().messageBox = this; }
    ~GatheredMessages() override
    {
        App().messageBox = outer_;
        if (later_ == 0)
            return;
        // Every gathered problem is listed up to kListed; only a longer list says it shows the first.
        std::string text = later_ == 1 ? std::string("The device database has 1 more problem:")
                                       : Sprintf("The device database has %zu more problems%s", later_,
                                                 later_ > first_.size() ? "; the first ones:" : ":");
        for (const std::string& line : first_)
            text += "\n" + line;
        if (later_ > first_.size())
            text += "\n...";
        ShowMessage(text, MsgIcon::Stop);
    }
    GatheredMessages(const GatheredMessages&) = delete;
    GatheredMessages& operator=(const GatheredMessages&) = delete;

    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        if (shown_ && buttons == MsgButtons::Ok) {
            if (first_.size() < kListed)
                first_.push_back(OneLine(text));
            ++later_;
            return MsgAnswer::Ok;
        }
        return Pass(text, icon, buttons, MsgAnswer::Yes);
    }
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override
    {
        return Pass(text, icon, MsgButtons::YesNo, defaultAnswer);
    }

private:
    static constexpr std::size_t kListed = 10;

    // Shown as it comes, on the box outside.
    MsgAnswer Pass(const std::string& text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer)
    {
        shown_ = true;
        App().messageBox = outer_;
        const MsgAnswer answer = ShowMessage(text, icon, buttons, defaultAnswer);
        App().messageBox = this;
        return answer;
    }

    static std::string OneLine(std::string text)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }

    IMessageBox* outer_;
    bool shown_ = false;
    std::size_t later_ = 0;
    std::vector<std::string> first_;
};

} // namespace

std::vector<std::string> DevInfoPlaces()
{
    std::vector<std::string> places;
    for (const std::string& place : {WorkingDir(), ProgramDir(), ProgramDataDir(), InstalledDataDir()})
        if (!place.empty() && std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(place);
    return places;
}

bool LoadDeviceInfo()
{
    return LoadDeviceInfoFromFirst(DevInfoPlaces());
}

bool LoadDeviceInfoFrom(const std::string& workDir)
{
    return LoadDeviceInfoFromFirst({workDir});
}

namespace {

// The DevInfo folder (any case) inside `place`, "" when it has none.
std::string DevInfoIn(const std::string& place)
{
    std::vector<DirEntry> entries;
    ListFolder(place, entries);  // an unlisted folder leaves no entries
    const auto devInfo = std::find_if(entries.begin(), entries.end(), [](const DirEntry& e) {
        return e.isDir && EqualsNoCase(e.name, "DevInfo");
    });
    return devInfo == entries.end() ? std::string() : place + "/" + devInfo->name;
}

} // namespace

bool LoadDeviceInfoFromFirst(const std::vector<std::string>& places)
{
    ResetRegistry();
    std::string devInfoDir;
    for (const std::string& place : places)
        if (devInfoDir.empty())
            devInfoDir = DevInfoIn(place);
    if (devInfoDir.empty()) {
        std::string text = "DevInfo folder is not exist !\nLooked in:\n";
        for (const std::string& place : places)
            text += "  " + place + "\n";
        ShowMessage(text, MsgIcon::Stop);
        return false;
    }
    std::vector<DirEntry> folders;
    if (ListFolder(devInfoDir, folders)) {
        const GatheredMessages gathered;
        for (const DirEntry& e : folders) {
            if (!StartsWithNoCase(e.name, "dev_"))
                continue;
            const std::string path = devInfoDir + "/" + e.name;
            if (e.isDir)
                ParsePackageFile(path);
            else if (const std::string reason = UnreachableFolderLink(path); !reason.empty())
                TellUnreadableFolder(path, reason);
        }
    }
    if (g_nDevices == 0)
        ShowMessage("No device information !\n", MsgIcon::Stop);
    return true;
}

bool ParsePackageFile(const std::string& devFolder)
{
    const std::string path = ResolveNoCase(devFolder + "/Package.txt");
    const InputBytes list = ReadInputBytes(path);
    // A folder without a list contributes nothing, silently. Any list that cannot be read or
    // holds no device line, and a folder that cannot be listed or entered, is named with the
    // reason: its devices would otherwise vanish without a trace.
    if (list.status != InputStatus::Ok) {
        if (list.status == InputStatus::Missing || list.status == InputStatus::Unreadable) {
            if (const std::string reason = FolderProblem(devFolder); !reason.empty()) {
                TellUnreadableFolder(devFolder, reason);
                return false;
            }
        }
        if (list.status != InputStatus::Missing)
            ShowMessage(Sprintf("Could not read '%s'.\n%s", path, list.reason), MsgIcon::Stop);
        return false;
    }
    // Lines ended by CR alone read as one line: its device would take every pin line as words of
    // its own and show pins without names. Named, and nothing of it taken.
    if (CrOnlyLines(list.view())) {
        ShowMessage(Sprintf("Could not read '%s'.\n%s", path, NoDeviceReason(list.view())), MsgIcon::Stop);
        return false;
    }
    // One read of the list; its devices keep the text for their pins, and only the device lines
    // are read now.
    PackageReader reader(devFolder, path, list);
    bool deviceLine = false;
    ForEachDevicePiece(list.view(), [&](std::string_view piece, std::size_t start, std::size_t next) {
        deviceLine = true;
        reader.DeviceLine(piece, start, next);
    });
    reader.Finish(list.size);
    // A list that gives no device is named as one that cannot be read: its family would
    // otherwise leave the start dialog without a word.
    if (!deviceLine)
        ShowMessage(Sprintf("Could not read '%s'.\n%s", path, NoDeviceReason(list.view())), MsgIcon::Stop);
    return !reader.faulty();
}

CDev_Parent* CreateDevice(const std::string& family)
{
    if (CDev_Parent* dev = MakeFamilyDevice(family))
        return dev;
    ShowMessage(Sprintf("unknown device : %s", family), MsgIcon::Stop);
    return nullptr;
}

int FindDevice(const std::string& family, const std::string& part, const std::string& package, int pinCount)
{
    for (int i = 0; i < g_pDevices.size(); ++i) {
        const CDev_Parent* d = g_pDevices[i];
        if (d && EqualsNoCase(d->family, family) && EqualsNoCase(d->partName, part) &&
            EqualsNoCase(d->packageType, package) && d->pinCount == pinCount)
            return i;
    }
    return -1;
}

void FreeDeviceRegistry()
{
    ResetRegistry();
    OwnedDevices().clear();
}

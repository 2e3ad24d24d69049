// The device database scan, the family factory and the registry lookup.
#include "DeviceDatabase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "FamilyFactory.h"
#include "FileOps.h"
#include "InputFile.h"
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
    g_nDevices = 0;
    std::fill(std::begin(g_pDevices), std::end(g_pDevices), nullptr);
}

// Appends to the registry; a device beyond its 2000 slots is dropped.
void Register(std::unique_ptr<CDev_Parent> dev)
{
    if (!dev || g_nDevices >= kMaxDevices)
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

// A decimal number as "%d" reads it, 0 when there is none.
int ReadDecimal(std::string_view text)
{
    int v = 0;
    ScanDecimalInt(text, v);
    return v;
}

// The first four words of a line; the scan looks at no more. Words are separated by runs of
// blanks, commas, tabs and line ends (a CR of a Windows line end included).
struct Tokens {
    std::string_view word[4];
    int count = 0;
};

Tokens Split(std::string_view line)
{
    Tokens t;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
    while (t.count < 4) {
        while (i < line.size() && separator(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i]))
            ++i;
        t.word[t.count++] = line.substr(start, i - start);
    }
    return t;
}

// Reads the next piece of at most kMaxPackageLine characters, up to and including a line
// end. A last line without line end is read too. False at the end of the file.
bool ReadPiece(std::FILE* file, char (&buffer)[kMaxPackageLine + 1], std::string_view& piece)
{
    if (!std::fgets(buffer, sizeof buffer, file))
        return false;
    piece = std::string_view(buffer);
    return true;
}

// The state of one Package.txt read: the open device and whether a pin-count error occurred.
class PackageReader {
public:
    explicit PackageReader(std::string folder) : folder_(std::move(folder)) {}

    void Line(std::string_view line)
    {
        const Tokens tokens = Split(line);
        if (tokens.count == 0)
            return;
        const char first = tokens.word[0][0];
        if (first == '*')
            DeviceLine(tokens);
        else if (std::isdigit(static_cast<unsigned char>(first)))
            PinLine(tokens);
    }

    void Finish() { Register(std::move(device_)); }
    bool faulty() const { return faulty_; }

private:
    void DeviceLine(const Tokens& tokens)
    {
        Register(std::move(device_));
        const std::string familyText(tokens.word[0].substr(1));
        device_.reset(CreateDevice(familyText));
        if (!device_)
            return;
        device_->family = familyText;
        device_->devFolder = folder_;
        if (tokens.count < 2)
            return;
        const std::string part = Truncate(tokens.word[1], kMaxPartText);
        if (tokens.count < 3)
            return;
        int count = 0;
        if (std::isdigit(static_cast<unsigned char>(tokens.word[2][0]))) {
            count = ReadDecimal(tokens.word[2]);
        } else {
            ShowMessage(Sprintf("pin count error !\n%s pin string = %s", part, std::string(tokens.word[2])),
                        MsgIcon::Stop);
            faulty_ = true;
        }
        if (tokens.count < 4 || faulty_)
            return;
        device_->SetPackage(part, Truncate(tokens.word[3], kMaxPartText), count);
    }

    void PinLine(const Tokens& tokens)
    {
        if (!device_ || tokens.count < 2)
            return;
        const int n = ReadDecimal(tokens.word[0]);
        if (pinStruct* pin = device_->Pin(n))
            pin->names = Truncate(tokens.word[1], kMaxPinText);
        device_->InitPinCaps(n);
    }

    std::string folder_;
    std::unique_ptr<CDev_Parent> device_;
    bool faulty_ = false;
};

} // namespace

std::vector<std::string> DevInfoPlaces()
{
    std::vector<std::string> places;
    for (const std::string& place : {WorkingDir(), ProgramDir(), InstalledDataDir()})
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
        for (const DirEntry& e : folders)
            if (e.isDir && StartsWithNoCase(e.name, "dev_"))
                ParsePackageFile(devInfoDir + "/" + e.name);
    }
    if (g_nDevices == 0)
        ShowMessage("No device information !\n", MsgIcon::Stop);
    return true;
}

bool ParsePackageFile(const std::string& devFolder)
{
    const std::string path = ResolveNoCase(devFolder + "/Package.txt");
    const InputFile in = ReadInputFile(path);
    // A missing or unreadable list is skipped silently; one that is no file or far too large
    // for a device list is named, since it would otherwise vanish without a trace.
    if (in.status != InputStatus::Ok) {
        if (in.status != InputStatus::Missing && in.status != InputStatus::Unreadable)
            ShowMessage(Sprintf("Could not read '%s'.\n%s", path, in.reason), MsgIcon::Stop);
        return false;
    }
    const MemoryFile file(in.text);
    if (!file.file())
        return false;
    PackageReader reader(devFolder);
    char buffer[kMaxPackageLine + 1];
    std::string_view piece;
    while (ReadPiece(file.file(), buffer, piece))
        reader.Line(piece);
    reader.Finish();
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
    for (int i = 0; i < kMaxDevices; ++i) {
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

// The per-user profile of the desktop program.
#include "WxProfile.h"

#include "Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <wx/fileconf.h>

namespace {

// Keeps integers, strings and a short recent-file list in one wxFileConfig, with the values and
// the list in separate groups. The constructor makes the file's folder and then opens the config.
// Setters change the config in memory, and flush(), which the destructor also calls, writes it
// out. A change to the recent list reads it whole, edits the copy and writes it back.
constexpr const char* kSettingsGroup = "/Settings/";
constexpr const char* kRecentGroup = "/Recent File List/File";

wxString Key(const std::string& key)
{
    return wxString(kSettingsGroup) + wxString::FromUTF8(key);
}

wxString RecentKey(std::size_t index)
{
    // Slots count from 1 in the file: index 0 is "/Recent File List/File1".
    return wxString::Format("%s%zu", kRecentGroup, index + 1);
}

} // namespace

std::string WxProfile::DefaultFilePath()
{
    // Without a config folder the profile goes under the system's temporary folder.
    const std::string config = ConfigDir();
    const std::filesystem::path base = config.empty() ? std::filesystem::temp_directory_path()
                                                      : std::filesystem::path(config);
    return (base / kProfileVendor / (std::string(kProfileApp) + ".conf")).string();
}

WxProfile::WxProfile() : WxProfile(DefaultFilePath()) {}

WxProfile::WxProfile(const std::string& filePath) : path_(filePath)
{
    // With an error code the call does not throw for a folder that cannot be made.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    config_ = std::make_unique<wxFileConfig>(kProfileApp, kProfileVendor, wxString::FromUTF8(path_),
                                             wxString(), wxCONFIG_USE_LOCAL_FILE);
}

WxProfile::~WxProfile()
{
    flush();
}

int WxProfile::getInt(const std::string& key, int fallback) const
{
    long value = fallback;
    return config_->Read(Key(key), &value, fallback) ? static_cast<int>(value) : fallback;
}

void WxProfile::setInt(const std::string& key, int value)
{
    config_->Write(Key(key), static_cast<long>(value));
}

std::string WxProfile::getString(const std::string& key, const std::string& fallback) const
{
    wxString value;
    // Only a missing key gives the fallback; a stored empty string is returned as it is.
    if (!config_->Read(Key(key), &value))
        return fallback;
    return value.utf8_string();
}

void WxProfile::setString(const std::string& key, const std::string& value)
{
    config_->Write(Key(key), wxString::FromUTF8(value));
}

std::vector<std::string> WxProfile::recentFiles() const
{
    std::vector<std::string> files;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        wxString value;
        // Missing or empty slots are skipped, so with only File1 and File3 set the result has two
        // entries.
        if (config_->Read(RecentKey(i), &value) && !value.empty())
            files.push_back(value.utf8_string());
    }
    return files;
}

void WxProfile::addRecentFile(const std::string& path)
{
    std::vector<std::string> files = recentFiles();
    // Taking the path out first moves a known file to the front instead of listing it twice:
    // adding c to a, b, c gives c, a, b. Paths match by exact text.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    writeRecentFiles(files);
}

void WxProfile::removeRecentFile(const std::string& path)
{
    std::vector<std::string> files = recentFiles();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    writeRecentFiles(files);
}

void WxProfile::writeRecentFiles(std::vector<std::string> files)
{
    if (files.size() > kRecentFileCount)
        files.resize(kRecentFileCount);
    // Every slot is visited, also those past the end of the list. Removing a from a, b, c writes b
    // and c to File1 and File2 and deletes File3, which would otherwise still name c.
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        if (i < files.size())
            config_->Write(RecentKey(i), wxString::FromUTF8(files[i]));
        else
            config_->DeleteEntry(RecentKey(i));
    }
}

void WxProfile::flush()
{
    config_->Flush();
}

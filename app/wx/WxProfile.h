// The per-user profile of the desktop program: values and the recent-file list in a config
// file under the vendor's folder ("KIRO Semiconductor").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Profile.h"

class wxFileConfig;

inline constexpr const char* kProfileVendor = "KIRO Semiconductor";
inline constexpr const char* kProfileApp = "Vantrix";
inline constexpr std::size_t kRecentFileCount = 4;

class WxProfile : public IProfile {
public:
    // The file is <config folder>/KIRO Semiconductor/Vantrix.conf, where the config folder is
    // $XDG_CONFIG_HOME or ~/.config.
    WxProfile();
    // A profile kept in the given file (tests).
    explicit WxProfile(const std::string& filePath);
    ~WxProfile() override;

    int getInt(const std::string& key, int fallback) const override;
    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& fallback) const override;
    void setString(const std::string& key, const std::string& value) override;

    // Most recent first, at most four entries.
    std::vector<std::string> recentFiles() const;
    void addRecentFile(const std::string& path);
    void removeRecentFile(const std::string& path);

    // Writes the values to the file now (they are also written when the profile goes away).
    void flush();
    const std::string& filePath() const { return path_; }

    static std::string DefaultFilePath();

private:
    void writeRecentFiles(std::vector<std::string> files);

    std::string path_;
    std::unique_ptr<wxFileConfig> config_;
};

// Per-user profile values (the desktop stores them with wxConfig under "KIRO Semiconductor").
#pragma once

#include <string>

class IProfile {
public:
    virtual ~IProfile() = default;
    virtual int getInt(const std::string& key, int fallback) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
};

// Desktop shell services: opening a folder or web address with the default application.
#pragma once

#include <string>

class IShell {
public:
    virtual ~IShell() = default;
    // Opens a folder, file or URL with the desktop's default application; never through a shell string.
    virtual bool openWithDefaultApp(const std::string& pathOrUrl) = 0;
};

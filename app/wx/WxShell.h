// Shell services of the desktop program: folders and files open in the desktop's default
// application, web addresses in the default browser.
#pragma once

#include "Shell.h"

class WxShell : public IShell {
public:
    bool openWithDefaultApp(const std::string& pathOrUrl) override;
};

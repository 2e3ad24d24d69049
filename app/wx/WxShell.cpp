// Shell services of the desktop program.
#include "WxShell.h"

#include <wx/mimetype.h>
#include <wx/utils.h>

#include "TextUtil.h"

bool WxShell::openWithDefaultApp(const std::string& pathOrUrl)
{
    // Both calls hand the target over as one argument; nothing goes through a command line
    // that a path could change.
    const wxString target = wxString::FromUTF8(pathOrUrl);
    if (StartsWithNoCase(pathOrUrl, "https://") || StartsWithNoCase(pathOrUrl, "http://"))
        return wxLaunchDefaultBrowser(target);
    return wxLaunchDefaultApplication(target);
}

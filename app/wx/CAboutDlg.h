// The About box: the program's icon, version line, release date and the maker's names.
#pragma once

#include <string>

#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    // "Code Generator V<version>".
    static std::string VersionLine();
    // The notice line ending with the release date.
    static std::string DateLine();
};

// The create-project dialog without a toolkit: toolchain radio buttons, IAR version list,
// project name and target folder, the data exchange that refills the version list, and the
// checks of OK. The desktop dialog binds its controls to it; scripted sessions drive it directly.
#pragma once

#include <string>
#include <vector>

// The IAR versions the dialog offers, newest first; the text names the template sub-folder.
inline constexpr const char* kIarVersions[] = {"9.30", "8.50", "8.40", "7.80"};

class CreateProjectDialogModel {
public:
    static constexpr std::size_t kMaxNameLength = 32;

    // Radio buttons from the IDE code (0 KEIL, 1 IAR, 2 Eclipse, 3 VS Code; any other KEIL),
    // name and folder as given, then the data exchange of the dialog's start.
    CreateProjectDialogModel(int ide, const std::string& name, const std::string& folder);

    // Data exchange, both directions, as at dialog start: the name is held to 32 characters
    // and the version list is refilled with its first entry selected.
    void ExchangeData();

    // A radio button clicked: it is set and the other three cleared.
    void SelectIde(int ide);
    // The version list opened: IAR becomes the chosen toolchain.
    void OpenVersionList();
    // A version picked in the list; an index outside the list is ignored.
    void SelectVersion(int index);
    // The name edit box changed; held to 32 characters.
    void SetName(const std::string& name);
    void SetFolder(const std::string& folder) { folder_ = folder; }

    // Where the folder picker opens.
    std::string FolderPickerStart() const { return folder_ + "/"; }
    // The user confirmed a folder in the picker: it becomes the folder, then a data exchange.
    void FolderPicked(const std::string& path);

    // OK: reads the version first (the data exchange resets the list), then the data
    // exchange, then checks the name; shows the message and returns false to stay open.
    // A window passes its edit boxes' texts through SetName and SetFolder before calling it.
    bool Ok();

    // The IDE code of the radio button that is set.
    int Ide() const;
    bool Keil() const { return radio_[0]; }
    bool Iar() const { return radio_[1]; }
    bool Eclipse() const { return radio_[2]; }
    bool VsCode() const { return radio_[3]; }
    const std::string& Name() const { return name_; }
    const std::string& Folder() const { return folder_; }
    // The version text read by OK; empty before.
    const std::string& IarVersion() const { return iarVersion_; }
    const std::vector<std::string>& Versions() const { return versions_; }
    int VersionSelection() const { return versionSel_; }

private:
    bool radio_[4] = {};
    std::string name_;
    std::string folder_;
    std::string iarVersion_;
    std::vector<std::string> versions_;
    int versionSel_ = -1;
};

// Runs the dialog modally over the model; true when it closed with OK.
class ICreateProjectDialog {
public:
    virtual ~ICreateProjectDialog() = default;
    virtual bool run(CreateProjectDialogModel& model) = 0;
};

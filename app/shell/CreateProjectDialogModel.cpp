// The create-project dialog's state and the checks of its OK button.
#include "CreateProjectDialogModel.h"

#include <iterator>

#include "AppContext.h"
#include "GenerateCommand.h"
#include "TextUtil.h"

CreateProjectDialogModel::CreateProjectDialogModel(int ide, const std::string& name, const std::string& folder)
    : name_(name), folder_(folder)
{
    // Any code but IAR, Eclipse or VS Code is KEIL, as for the drivers.
    radio_[ide >= 1 && ide <= 3 ? ide : 0] = true;
    ExchangeData();
}

void CreateProjectDialogModel::ExchangeData()
{
    name_ = Truncate(name_, kMaxNameLength);
    versions_.assign(std::begin(kIarVersions), std::end(kIarVersions));
    versionSel_ = 0;
}

void CreateProjectDialogModel::SelectIde(int ide)
{
    if (ide < 0 || ide > 3)
        return;
    for (int i = 0; i < 4; ++i)
        radio_[i] = i == ide;
}

void CreateProjectDialogModel::OpenVersionList() { SelectIde(1); }

void CreateProjectDialogModel::SelectVersion(int index)
{
    if (index >= 0 && index < static_cast<int>(versions_.size()))
        versionSel_ = index;
}

void CreateProjectDialogModel::SetName(const std::string& name) { name_ = Truncate(name, kMaxNameLength); }

void CreateProjectDialogModel::FolderPicked(const std::string& path)
{
    folder_ = path;
    ExchangeData();
}

bool CreateProjectDialogModel::Ok()
{
    if (versionSel_ >= 0 && versionSel_ < static_cast<int>(versions_.size()))
        iarVersion_ = versions_[versionSel_];
    ExchangeData();
    // A name of blanks is no name (the project folder would be called " ").
    if (name_.find_first_not_of(" \t") == std::string::npos) {
        ShowMessage("Fill the project name !", MsgIcon::Stop);
        return false;
    }
    // The name becomes a folder of the target folder: nothing in it may lead elsewhere.
    if (!IsValidProjectName(name_)) {
        ShowMessage("Can not make the project !\nCheck your project name.", MsgIcon::Stop);
        return false;
    }
    return true;
}

int CreateProjectDialogModel::Ide() const
{
    for (int i = 0; i < 4; ++i)
        if (radio_[i])
            return i;
    return 0;
}

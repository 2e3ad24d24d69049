// The "Source Gen." command: the create-project dialog, the question before reusing a project
// folder, the folder itself, the copy of the device's source tree, the toolchain's project
// assembly and the offer to open the result.
#pragma once

#include <string>

#include "CreateProjectDialogModel.h"
#include "FileOps.h"

class CDev_Parent;

// The application object's generation settings, kept between runs of the command.
struct GenerationSettings {
    int ide = 0;                 // 0 KEIL, 1 IAR, 2 Eclipse, 3 VS Code
    std::string projectName;
    std::string targetFolder;
};

// Whether a project name can name a folder and a file: not empty, not "." or "..", and
// without '/', '\\', ':', any of '*?"<>|' or a control character.
bool IsValidProjectName(const std::string& name);

// Enabled while a device is loaded and the current index lies below the device count.
bool IsGenerateSourceEnabled();

// The command on the current device; true when a project was generated.
bool OnGenerateSource(GenerationSettings& settings, ICreateProjectDialog& dialog);

// One toolchain's driver: makes the project folder, copies the device's source tree into it
// and assembles the project. Only the IAR driver passes the version on.
bool GenerateProject(int ide, CDev_Parent* dev, const GenerationSettings& settings, const std::string& iarVersion);

// Makes the project folder (one level); false, after a stop message, when it is not a folder afterwards.
bool MakeTargetFolder(const std::string& path);

// Copies the folder `source` into `destinationParent` on the file system, following links only
// into `from` (empty: the copied tree). 0 on success, otherwise the Windows copy code of the
// failure, after its message with the file that failed and the system's reason.
int CopyFolderShell(const std::string& source, const std::string& destinationParent,
                    const CopySources& from = {});
// The message of a copy failure, and showing it.
std::string CopyFolderErrorText(int code);
void ShowCopyFolderError(int code);

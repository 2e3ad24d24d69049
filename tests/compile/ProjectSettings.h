// The compiler settings a generated project's IDE file gives its C files: include folders
// and preprocessor defines, read from the project file of each toolchain layout.
#pragma once

#include <string>
#include <vector>

struct ProjectSettings {
    // Folders relative to the project folder, with '/' separators.
    std::vector<std::string> includeDirs;
    std::vector<std::string> defines;
};

// Each reader takes the generated project folder; a missing file or setting gives empty lists.
ProjectSettings ReadKeilSettings(const std::string& projectDir);
ProjectSettings ReadIarSettings(const std::string& projectDir);
ProjectSettings ReadEclipseSettings(const std::string& projectDir);
ProjectSettings ReadVsCodeSettings(const std::string& projectDir);

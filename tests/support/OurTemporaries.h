// The temporaries of ours that a test finds in a folder tree.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"

// Each temporary of ours under `folder`, as the path of the file it was written for (relative
// to `folder`), sorted.
inline std::vector<std::string> TemporariesIn(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (std::string of; IsOurTemporary(e.path().filename().string(), &of))
            found.push_back((fs::relative(e.path(), folder).parent_path() / of).string());
    std::sort(found.begin(), found.end());
    return found;
}

// The name of a temporary of ours for the file `name` written by a process that has ended.
inline std::string EndedRunsTemporary(const std::string& name)
{
    return RunInChild([&] { return std::filesystem::path(TemporaryPathFor(name)).filename().string(); });
}

// The name of a temporary of ours for the file `name` written by this process, which runs.
inline std::string RunningTemporary(const std::string& name)
{
    return std::filesystem::path(TemporaryPathFor(name)).filename().string();
}

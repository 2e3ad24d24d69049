// One folder shown under a second path, as a bind mount or a container's volume shows it.
#pragma once

#include <sched.h>
#include <string>
#include <sys/mount.h>

// In a child (RunInChild): a private mount namespace in which `folder` is shown again at `at`
// (an existing folder). False where the system allows no mount.
inline bool BindMount(const std::string& folder, const std::string& at)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// Running part of a test in a forked child, where it may change what the test process must
// keep: its privileges, its file-size limit, its mounts. The child reports back in text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Runs `body` in a child process and returns the text it returned; when the child dies
// instead, a text saying how.
std::string RunInChild(const std::function<std::string()>& body);

// In a child: gives up the powers that let root write read-only files and enter closed
// folders, so that file modes count as they do for any user. False when it cannot.
bool DropFileOverride();

// In a child: files it writes cannot grow beyond `bytes`; a write past that fails with EFBIG
// (the signal such a write raises is ignored).
bool LimitFileSize(std::size_t bytes);

// In a child: a private mount namespace with a tmpfs of `bytes` at `folder`. False where the
// system does not allow it (no privilege to mount).
bool MountSmallTmpfs(const std::string& folder, std::size_t bytes);

// In a child: a private mount namespace in which `folder` is shown again at `at` (an existing
// folder), as a bind mount or a container's volume shows one folder under a second path. False
// where the system allows no mount.
bool BindMount(const std::string& folder, const std::string& at);

// One owner per project: the program that opens a project takes an advisory lock (flock) on
// "<name>.lock" beside its descriptor. The system releases it when the process ends, however it
// ends; a second program finds it held and may open the project read-only or not at all.
#pragma once

#include <string>

class ProjectLock {
public:
    enum class Result {
        Taken,          // this program owns the project now
        HeldElsewhere,  // another program owns it
        Unavailable,    // no lock can be had there (a read-only folder, no regular file at its name): see failure()
    };

    ProjectLock() = default;
    ~ProjectLock();  // releases the lock
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    Result Take(const std::string& lockPath);
    // Removes the lock file (while still holding it) and lets the lock go.
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // Why the last Take gave Unavailable, in the system's words; "" after any other result.
    const std::string& failure() const { return failure_; }

    // The process id the holder wrote into the lock file, 0 when it is not known.
    static int Holder(const std::string& lockPath);

private:
    Result Refused(int error);
    Result Refused(const char* what);

    int fd_ = -1;
    std::string path_;
    std::string failure_;
};

// The current project's owner state: its lock, and whether it was opened read-only because
// another program owns it or it could not be locked (nothing is then saved to it), and why.
struct ProjectOwnership {
    ProjectLock lock;
    bool readOnly = false;
    std::string readOnlyReason;
};
ProjectOwnership& CurrentProjectOwnership();

// Notes that the current device now holds the settings of the current data file: read from it
// (every message of the open about that read answered), or made for a new project, in this
// session (NoteProjectSettingsHeld).
void NoteProjectSettingsRead();
// Whether the current device holds settings of the current data file that this session read or
// made. The data file's writer writes only those (ProjectDataSave): between the choice of a
// project and the answer of the last message about the read of its data file the device holds
// nothing of this session.
bool ProjectSettingsRead();

// The lock file of the project named `name` in the project folder.
std::string ProjectLockPath(const std::string& name);

// ProjectDescriptor: the three-line project descriptor <name>.vpr that names a project's device.
#pragma once

#include <string>

class CDev_Parent;

class ProjectDescriptor {
public:
    std::string family;
    std::string part;
    std::string package;
    int pinCount = 0;

    // After a Read that failed: why, in words for a message (the system's reason, the line and
    // what it holds or lacks, a file that is cut short); empty after one that succeeded.
    std::string problem;
    // After a Read that succeeded: the device line's four words as read, as a message quotes
    // them (printable ASCII, '?' for any other byte).
    std::string deviceText;

    // Reads the device line of the descriptor at `path`; false when the file cannot be opened,
    // is short or garbled.
    bool Read(const std::string& path);
    // Writes the three lines anew; false when the file cannot be written.
    bool Write(const std::string& path) const;

    static ProjectDescriptor Of(const CDev_Parent& dev);
    // The descriptor's text: version line, "[Project#1]" and the device line.
    std::string Text() const;
};

// The sample devices whose generated projects the compile tests build, and what those tests
// share: the device's script, the C files of a project, a text's lines.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

// One row per sample device: its script in tests/compile/scripts and its core as -mcpu names
// it. A family added to the sample database adds its row. A device whose family is another's
// under a new name runs that family's script with its own "new" line in place of the script's.
struct SampleDevice {
    const char* name;
    const char* script;
    const char* cpu;
    const char* newLine = nullptr;
};

std::span<const SampleDevice> SampleDevices();
// The device's name in a test's failure line.
void PrintTo(const SampleDevice& device, std::ostream* os);
// nullptr when no row has that name.
const SampleDevice* FindSampleDevice(const std::string& name);

// The device's script as lines, with the row's "new" line in place of the script's; empty when
// the script cannot be read or has no "new" line to replace.
std::vector<std::string> DeviceScript(const SampleDevice& device);
// The script's "new" line ("" when it has none).
std::string NewLine(const std::vector<std::string>& script);

std::vector<std::string> Lines(const std::string& text);
// The .c files under the project folder, relative to it, sorted.
std::vector<std::string> CFiles(const std::string& projectDir);
std::string Joined(const std::vector<std::string>& items, const char* separator);

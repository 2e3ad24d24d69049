// The sample devices of the compile tests and their scripts.
#include "SampleDevices.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Keeps the table of sample devices and turns a row into the script lines a test runs.
// DeviceScript reads the row's file and puts the row's own "new" line, if it has one, in place of
// the first one there; NewLine gives that line back from the result. The rows here leave newLine
// at nullptr, so their scripts keep their own line. The table is static, so the span and the row
// pointers handed out stay valid.
const SampleDevice kSampleDevices[] = {
    {"TQ8D406", "TQ8D406.session", "cortex-m3"},
    {"TQ4D201", "TQ4D201.session", "cortex-m4"},
    {"TQ4D251", "TQ4D251.session", "cortex-m4"},
    {"TQ4D351", "TQ4D351.session", "cortex-m4"},
    {"TQ6B502", "TQ6B502.session", "cortex-m0plus"},
    {"TQ6H606", "TQ6H606.session", "cortex-m0plus"},
    {"TQ6B602", "TQ6B602.session", "cortex-m0plus"},
    {"TQ6B652", "TQ6B652.session", "cortex-m0plus"},
    {"TQ6B704", "TQ6B704.session", "cortex-m0plus"},
    {"TQ6B754", "TQ6B754.session", "cortex-m0plus"},
    {"TQ6N504", "TQ6N504.session", "cortex-m0plus"},
    {"TQ6N605", "TQ6N605.session", "cortex-m0plus"},
    {"TQ6N651", "TQ6N651.session", "cortex-m0plus"},
    {"TQ6W901", "TQ6W901.session", "cortex-m0plus"},
    {"TQ8B807", "TQ8B807.session", "cortex-m3"},
    {"TQ8B859", "TQ8B859.session", "cortex-m3"},
    {"TQ6B402", "TQ6B402.session", "cortex-m0plus"},
    {"TQ6E552", "TQ6E552.session", "cortex-m0plus"},
    {"TZ73D6136", "TZ73D6136.session", "cortex-m3"},
    {"TZ73D2072", "TZ73D2072.session", "cortex-m3"},
    {"TZ70D4472", "TZ70D4472.session", "cortex-m0"},
};

// Searching back from position 0 tests the start alone: "new X" matches, " new X" and "renew X" do
// not.
bool IsNewLine(const std::string& line) { return line.rfind("new ", 0) == 0; }

}  // namespace

std::span<const SampleDevice> SampleDevices() { return kSampleDevices; }

void PrintTo(const SampleDevice& device, std::ostream* os) { *os << device.name; }

const SampleDevice* FindSampleDevice(const std::string& name)
{
    for (const SampleDevice& d : kSampleDevices)
        if (name == d.name)
            return &d;
    return nullptr;
}

std::vector<std::string> DeviceScript(const SampleDevice& device)
{
    std::vector<std::string> script = Lines(ReadFileBytes(TestsDir() + "/compile/scripts/" + device.script));
    const auto newLine = std::find_if(script.begin(), script.end(), IsNewLine);
    // Must come before the write below, as end() cannot be dereferenced; an empty file leaves here
    // too.
    if (newLine == script.end())
        return {};
    if (device.newLine)
        *newLine = device.newLine;
    return script;
}

std::string NewLine(const std::vector<std::string>& script)
{
    const auto newLine = std::find_if(script.begin(), script.end(), IsNewLine);
    return newLine == script.end() ? std::string() : *newLine;
}

// A closing line feed adds no empty line: "a\nb\n" gives two lines, "a\n\nb" three, "" none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> CFiles(const std::string& projectDir)
{
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(projectDir))
        if (e.is_regular_file() && e.path().extension() == ".c")
            files.push_back(fs::relative(e.path(), projectDir).string());
    // Directory iteration has no specified order; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    // The separator depends on the text so far, so with ", " the items "", "a" give "a", but "a",
    // "" give "a, ".
    for (const std::string& i : items)
        text += (text.empty() ? "" : separator) + i;
    return text;
}

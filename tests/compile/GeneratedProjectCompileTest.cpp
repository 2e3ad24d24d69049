// Generated projects compile: every sample device, configured by its script as far as its
// family generates code, is generated for every toolchain layout, and every C file of the
// project is compiled with the ARM cross compiler for the device's core, with the include
// folders and defines that the layout's project file gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "CrossCompile.h"
#include "ProjectSettings.h"
#include "Session.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// One row per sample device: its script in tests/compile/scripts and its core. A family added
// to the sample database adds its row here. A device whose family is another's under a new name
// runs that family's script with its own "new" line in place of the script's.
struct SampleDevice {
    const char* name;
    const char* script;
    const char* cpu;
    const char* newLine = nullptr;
};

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
    {"TQ8B859", "TQ8B807.session", "cortex-m3", "new TQ8B85x TQ8B859 LQFP 100 compile"},
    {"TQ6B402", "TQ6B402.session", "cortex-m0plus"},
    {"TQ6E552", "TQ6E552.session", "cortex-m0plus"},
    {"TZ73D6136", "TZ73D6136.session", "cortex-m3"},
    {"TZ73D2072", "TZ73D2072.session", "cortex-m3"},
    {"TZ70D4472", "TZ70D4472.session", "cortex-m0"},
};

struct Layout {
    const char* name;
    const char* generate;  // the words after "generate" before the folder
    ProjectSettings (*read)(const std::string& projectDir);
};

const Layout kLayouts[] = {
    {"Keil", "keil", ReadKeilSettings},
    {"Iar930", "iar 9.30", ReadIarSettings},
    {"Iar850", "iar 8.50", ReadIarSettings},
    {"Iar840", "iar 8.40", ReadIarSettings},
    {"Iar780", "iar 7.80", ReadIarSettings},
    {"Eclipse", "eclipse", ReadEclipseSettings},
    {"VsCode", "vscode", ReadVsCodeSettings},
};

// Names for the failure line of a case.
void PrintTo(const SampleDevice& d, std::ostream* os) { *os << d.name; }
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

const char* const kGeneratedFiles[] = {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The entries the last "list" of the print shows unticked.
std::vector<std::string> UntickedEntries(const std::string& print)
{
    std::vector<std::string> unticked;
    for (const std::string& line : Lines(print)) {
        if (line == "peripherals:")
            unticked.clear();
        else if (line.rfind("  [ ] ", 0) == 0)
            unticked.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    return unticked;
}

// The notes of the print: commands that could not do what they named (an edit whose item the
// page lacks or that does not take the value, a tick that did not hold).
std::vector<std::string> Notes(const std::string& print)
{
    std::vector<std::string> notes;
    for (const std::string& line : Lines(print))
        if (line.rfind("  (", 0) == 0)
            notes.push_back(line);
    return notes;
}

std::vector<std::string> CFiles(const std::string& projectDir)
{
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(projectDir))
        if (e.is_regular_file() && e.path().extension() == ".c")
            files.push_back(fs::relative(e.path(), projectDir).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& i : items)
        text += (text.empty() ? "" : separator) + i;
    return text;
}

class GeneratedProjectCompiles : public ::testing::TestWithParam<std::tuple<SampleDevice, Layout>> {};

TEST_P(GeneratedProjectCompiles, WithTheCrossCompiler)
{
    const auto& [device, layout] = GetParam();
    const std::string compiler = VANTRIX_ARM_GCC;
    ASSERT_TRUE(!compiler.empty() && fs::exists(compiler))
        << "arm-none-eabi-gcc was not found when the build was configured: run scripts/install-deps.sh";

    // The device's script, then the generation and a look at the peripheral list.
    const std::string scriptDir = TestsDir() + "/compile/scripts";
    std::vector<std::string> script = Lines(ReadFileBytes(scriptDir + "/" + device.script));
    ASSERT_FALSE(script.empty()) << "no script " << device.script;
    if (device.newLine) {
        const auto newLine = std::find_if(script.begin(), script.end(),
                                          [](const std::string& line) { return line.rfind("new ", 0) == 0; });
        ASSERT_NE(newLine, script.end()) << device.script << " has no new line";
        *newLine = device.newLine;
    }
    script.push_back(std::string("generate ") + layout.generate + " $TMP project");
    script.push_back("list");

    TempDir tmp;
    std::ostringstream print;
    {
        Session session(print, scriptDir, SourceDir(), tmp.path());
        ASSERT_TRUE(session.Run(script)) << print.str();
    }
    EXPECT_EQ(print.str().find("message stop:"), std::string::npos) << print.str();
    EXPECT_EQ(Notes(print.str()), std::vector<std::string>())
        << device.script << " has commands that do not do what they name, so the project is not configured as it says";
    EXPECT_EQ(UntickedEntries(print.str()), std::vector<std::string>())
        << device.script << " leaves these peripheral-list entries unticked; tick them so that their code is "
        << "compiled too";

    const std::string project = tmp / "project";
    for (const char* generated : kGeneratedFiles)
        ASSERT_TRUE(fs::is_regular_file(project + "/Source/Main/" + generated)) << generated << "\n" << print.str();

    const ProjectSettings settings = layout.read(project);
    ASSERT_FALSE(settings.includeDirs.empty()) << "the project file names no include folder";
    for (const std::string& dir : settings.includeDirs)
        EXPECT_TRUE(fs::is_directory(project + "/" + dir)) << "the project file names the include folder " << dir
                                                           << ", which the project lacks";

    const std::vector<std::string> files = CFiles(project);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const CompileResult r =
            CrossCompile(compiler, device.cpu, project, file, settings, tmp / (fs::path(file).stem().string() + ".o"));
        EXPECT_TRUE(r.ok) << file << " does not compile for " << device.cpu << ":\n"
                          << Joined(r.errors, "\n") << "\n---- compiler output\n"
                          << r.output;
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SampleDevice, Layout>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(SampleDevices, GeneratedProjectCompiles,
                         ::testing::Combine(::testing::ValuesIn(kSampleDevices), ::testing::ValuesIn(kLayouts)),
                         CaseName);

}  // namespace

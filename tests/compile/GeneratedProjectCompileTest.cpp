// Generated projects compile: every sample device, configured by its script as far as its
// family generates code, is generated for every toolchain layout, and every C file of the
// project is compiled with the ARM cross compiler and with clang (the compiler of the IDEs'
// clang-based toolchains, which warns where gcc does not) for the device's core, with the
// include folders and defines that the layout's project file gives, and with warnings as
// errors: a user's build with -Wall -Werror takes the generated code.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CrossCompile.h"
#include "ProjectSettings.h"
#include "SampleDevices.h"
#include "Session.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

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
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

const char* const kGeneratedFiles[] = {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"};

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

// Whether a message line of the print refuses a typed text: "<item> takes a number ...", "... a
// whole number ...", "... a hexadecimal number ...", the one form every refusal has.
bool IsRefusal(const std::string& line)
{
    if (line.rfind("message ", 0) != 0)
        return false;
    for (const char* form : {" takes a number", " takes a whole number", " takes a hexadecimal number"})
        if (line.find(form) != std::string::npos)
            return true;
    return false;
}

// The edits of the print whose text the item refused, each with its refusal: the item keeps
// its value, so the project is not configured as the script says.
std::vector<std::string> RefusedEdits(const std::string& print)
{
    std::vector<std::string> refused;
    std::string command;
    for (const std::string& line : Lines(print)) {
        if (line.rfind("> ", 0) == 0)
            command = line.rfind("> edit ", 0) == 0 || line.rfind("> clock ", 0) == 0 ? line : std::string();
        else if (!command.empty() && IsRefusal(line))
            refused.push_back(command + "\n    " + line);
    }
    return refused;
}

class GeneratedProjectCompiles : public ::testing::TestWithParam<std::tuple<SampleDevice, Layout>> {};

TEST_P(GeneratedProjectCompiles, WithTheCrossCompiler)
{
    const auto& [device, layout] = GetParam();
    const std::string gcc = VANTRIX_ARM_GCC, clang = VANTRIX_ARM_CLANG, newlib = VANTRIX_ARM_NEWLIB_INCLUDE;
    ASSERT_TRUE(!gcc.empty() && fs::exists(gcc))
        << "arm-none-eabi-gcc was not found when the build was configured: run scripts/install-deps.sh";
    ASSERT_TRUE(!clang.empty() && fs::exists(clang) && !newlib.empty() && fs::is_directory(newlib))
        << "clang or the arm-none-eabi C library headers were not found when the build was configured: run "
        << "scripts/install-deps.sh";
    const CrossCompiler compilers[] = {ArmGcc(gcc), ArmClang(clang, newlib)};

    // The device's script, then the generation and a look at the peripheral list.
    std::vector<std::string> script = DeviceScript(device);
    ASSERT_FALSE(script.empty()) << "no script " << device.script << " with a new line";
    script.push_back(std::string("generate ") + layout.generate + " $TMP project");
    script.push_back("list");

    TempDir tmp;
    std::ostringstream print;
    {
        Session session(print, TestsDir() + "/compile/scripts", SourceDir(), tmp.path());
        ASSERT_TRUE(session.Run(script)) << print.str();
    }
    EXPECT_EQ(print.str().find("message stop:"), std::string::npos) << print.str();
    EXPECT_EQ(Notes(print.str()), std::vector<std::string>())
        << device.script << " has commands that do not do what they name, so the project is not configured as it says";
    EXPECT_EQ(RefusedEdits(print.str()), std::vector<std::string>())
        << device.script << " types texts its items refuse, so the project keeps other values than the script says";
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
    for (const CrossCompiler& compiler : compilers)
        for (const std::string& file : files) {
            const CompileResult r =
                CrossCompile(compiler, device.cpu, project, file, settings,
                             tmp / (fs::path(file).stem().string() + "." + compiler.name + ".o"), CompileWarnings::AreErrors);
            EXPECT_TRUE(r.ok) << file << " does not compile with " << compiler.name << " for " << device.cpu << ":\n"
                              << Joined(r.errors, "\n") << "\n---- compiler output\n"
                              << r.output;
        }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SampleDevice, Layout>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(SampleDevices, GeneratedProjectCompiles,
                         ::testing::Combine(::testing::ValuesIn(SampleDevices().begin(), SampleDevices().end()),
                                            ::testing::ValuesIn(kLayouts)),
                         CaseName);

}  // namespace

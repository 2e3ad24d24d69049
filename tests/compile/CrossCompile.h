// Runs the ARM cross compiler on one C file of a generated project and collects what it says.
#pragma once

#include <string>
#include <vector>

#include "ProjectSettings.h"

struct CompileResult {
    bool ok = false;
    // The compiler's exit status; 128 and the signal for one that a signal ended, 127 for one
    // that could not start.
    int status = -1;
    // The compiler's output: "FILE:LINE:COLUMN: error: MESSAGE" lines with their context.
    std::string output;
    // "FILE line LINE: MESSAGE" of every error, in order.
    std::vector<std::string> errors;
};

// What the compiler does with a warning: prints it and goes on, or fails the file with it
// (-Werror: every warning is then an "error:" line of `errors`).
enum class CompileWarnings { Printed, AreErrors };

// A compiler for the ARM cores: its program and the options that make it one (none for
// arm-none-eabi-gcc; the target and the C library headers for clang).
struct CrossCompiler {
    const char* name;  // for a failure line: "gcc", "clang"
    std::string program;
    std::vector<std::string> options;
};

// arm-none-eabi-gcc at `program`, with its own C library.
CrossCompiler ArmGcc(const std::string& program);
// clang at `program` for arm-none-eabi, with the C library headers of the arm-none-eabi
// toolchain (newlib's include folder), as the IDEs' clang-based toolchains build.
CrossCompiler ArmClang(const std::string& program, const std::string& newlibInclude);

// Compiles `file` (relative to `projectDir`, where the compiler runs) for the core `cpu` with
// -mthumb -std=c99 -Wall -Werror=implicit-function-declaration (and -Werror with AreErrors) and
// the project's settings; the object file goes to `objectFile`.
CompileResult CrossCompile(const CrossCompiler& compiler, const std::string& cpu, const std::string& projectDir,
                           const std::string& file, const ProjectSettings& settings, const std::string& objectFile,
                           CompileWarnings warnings = CompileWarnings::Printed);
// The same with arm-none-eabi-gcc at `compiler`.
CompileResult CrossCompile(const std::string& compiler, const std::string& cpu, const std::string& projectDir,
                           const std::string& file, const ProjectSettings& settings, const std::string& objectFile,
                           CompileWarnings warnings = CompileWarnings::Printed);

// CrossCompile: the compiler runs as a child process with an argument vector (no shell), in
// the project folder so that its messages name the files as the project does.
#include "CrossCompile.h"

#include <cerrno>
#include <fcntl.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ProcessResult {
    int status = -1;
    std::string output;
};

// Runs `args` in `workDir` with stdout and stderr captured together.
ProcessResult Run(const std::vector<std::string>& args, const std::string& workDir)
{
    // The pointers borrow the strings of `args`, which outlive the exec. The vector is built
    // before the fork, so the child has nothing to allocate.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Close-on-exec drops both pipe ends in the compiler, while the dup2 copies on stdout and
    // stderr lack the flag and stay open.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return {-1, "cannot make a pipe"};
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {-1, "cannot start " + args[0]};
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        // execv returns only when it fails, so a bad folder and a program that cannot start both
        // end in 127. _exit leaves the stdio buffers copied from the parent unflushed.
        if (chdir(workDir.c_str()) == 0)
            execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent holds a write end, the read loop below would never see end of file.
    close(pipeFds[1]);
    ProcessResult result;
    char buffer[4096];
    ssize_t n;
    // Drains the pipe before waiting, because a child blocked on a full pipe would never exit. An
    // interrupted read is retried.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            result.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 1 stays 1; an end by signal 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    if (result.status == 127 && result.output.empty())
        result.output = "cannot run " + args[0] + " in " + workDir;
    return result;
}

std::vector<std::string> Errors(const std::string& output)
{
    static const std::regex re(R"(^([^:]+):(\d+):\d+: (?:fatal )?error: (.*)$)");
    std::vector<std::string> errors;
    std::size_t start = 0;
    while (start < output.size()) {
        auto end = output.find('\n', start);
        // The last line may lack its newline.
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, re))
            errors.push_back(m[1].str() + " line " + m[2].str() + ": " + m[3].str());
        start = end + 1;
    }
    return errors;
}

}  // namespace

CrossCompiler ArmGcc(const std::string& program) { return {"gcc", program, {}}; }

CrossCompiler ArmClang(const std::string& program, const std::string& newlibInclude)
{
    return {"clang", program, {"--target=arm-none-eabi", "-isystem", newlibInclude}};
}

CompileResult CrossCompile(const std::string& compiler, const std::string& cpu, const std::string& projectDir,
                           const std::string& file, const ProjectSettings& settings, const std::string& objectFile,
                           CompileWarnings warnings)
{
    return CrossCompile(ArmGcc(compiler), cpu, projectDir, file, settings, objectFile, warnings);
}

CompileResult CrossCompile(const CrossCompiler& compiler, const std::string& cpu, const std::string& projectDir,
                           const std::string& file, const ProjectSettings& settings, const std::string& objectFile,
                           CompileWarnings warnings)
{
    std::vector<std::string> args = {compiler.program};
    args.insert(args.end(), compiler.options.begin(), compiler.options.end());
    // Colour is off because escape sequences in the messages would keep the pattern in Errors from
    // matching.
    args.insert(args.end(), {"-c", "-std=c99", "-Wall", "-Werror=implicit-function-declaration", "-mthumb",
                             "-mcpu=" + cpu, "-fdiagnostics-color=never"});
    if (warnings == CompileWarnings::AreErrors)
        args.push_back("-Werror");
    // Relative folders resolve because the compiler runs in `projectDir`.
    for (const std::string& dir : settings.includeDirs)
        args.push_back("-I" + dir);
    for (const std::string& define : settings.defines)
        args.push_back("-D" + define);
    args.insert(args.end(), {file, "-o", objectFile});
    const ProcessResult run = Run(args, projectDir);
    // Success rests on the exit status alone, so a failed run can have an empty error list;
    // `output` then holds the reason.
    return {run.status == 0, run.status, run.output, Errors(run.output)};
}

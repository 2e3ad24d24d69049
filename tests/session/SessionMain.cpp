// vantrix_session: runs one scripted session and prints what the program showed; with
// --expect it compares the print with an expected file instead.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Session.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Exit code 2 marks a run that never started, apart from 1 for a refused line or a differing
// print.
int Usage()
{
    std::cerr << "usage: vantrix_session SCRIPT [--expect FILE]\n";
    return 2;
}

// Drops one carriage return per line, so files with either line ending compare alike. A final line
// feed adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Prints both texts from their first differing line.
void ShowDifference(const std::string& actual, const std::string& expected)
{
    const auto a = Lines(actual), e = Lines(expected);
    std::size_t i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    std::cerr << "session output differs at line " << i + 1 << "\n--- expected\n";
    for (std::size_t k = i; k < e.size() && k < i + 10; ++k)
        std::cerr << e[k] << "\n";
    std::cerr << "--- actual\n";
    for (std::size_t k = i; k < a.size() && k < i + 10; ++k)
        std::cerr << a[k] << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--expect"))
        return Usage();
    const std::string script = argv[1];
    if (!fs::is_regular_file(script)) {
        std::cerr << "no script " << script << "\n";
        return 2;
    }
    std::string tmpl = (fs::temp_directory_path() / "vantrix-session-XXXXXX").string();
    // mkdtemp writes the real name over the six X's, so tmpl must be writable and names the folder
    // from here on.
    if (!mkdtemp(tmpl.data())) {
        std::cerr << "cannot make a temporary folder\n";
        return 2;
    }
    std::ostringstream printed;
    bool ok = false;
    {
        // The block destroys the session before its folder is removed.
        Session session(printed, fs::absolute(script).parent_path().string(), SourceDir(), tmpl);
        ok = session.Run(Lines(ReadFileBytes(script)));
    }
    // With an error code remove_all does not throw, so a folder left behind cannot change the
    // result.
    std::error_code ec;
    fs::remove_all(tmpl, ec);
    if (argc == 2) {
        std::cout << printed.str();
        return ok ? 0 : 1;
    }
    const std::string expected = ReadFileBytes(argv[3]);
    if (printed.str() != expected) {
        ShowDifference(printed.str(), expected);
        return 1;
    }
    return 0;
}

// Session: runs a plain-text script of user actions through the program's own start-up and
// shell sequences on the headless platform, and prints every message box, the caption, the
// output list whenever it changes, and what the script asks to see. The command set is in
// tests/README.md.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Session {
public:
    // `sourceDir` is the repository root, `tempDir` an empty folder the session may fill.
    Session(std::ostream& out, std::string scriptDir, std::string sourceDir, std::string tempDir);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the script's lines; false when a line was refused (the print says why).
    bool Run(const std::vector<std::string>& lines);

    // The same in parts, for a driver that looks at the program between them: each Feed runs
    // its lines and leaves the program as they left it; Finish leaves it as the end of a script
    // does. False once a line was refused.
    bool Feed(const std::vector<std::string>& lines);
    bool Finish();

    // A script line split into words: blanks separate, double quotes group, and inside quotes
    // \" is a quote, \\ a backslash and \n a line feed.
    static std::vector<std::string> Words(const std::string& line);

private:
    struct State;
    std::unique_ptr<State> state_;
};

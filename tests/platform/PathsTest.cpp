// The documents folder: the test override, the desktop's own setting, then the home folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Paths.h"
#include "TestSupport.h"

// Builds a home folder in a temporary directory, sets the environment for one case after another
// and compares what DocumentsDir returns. A null value in a case means that the variable is not
// set. Each case has its own EnvScope, so its settings do not reach the next.
TEST(Paths, DocumentsFolderInOrderOfPreference)
{
    TempDir home;
    const std::string config = home / "config";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(home / "Papers");
    std::filesystem::create_directories(home / "Documents");
    {
        // The inner block closes the stream, so the file is fully written before it is read. $HOME
        // in it has to be replaced by the temporary home to give the Papers folder.
        std::ofstream dirs(config + "/user-dirs.dirs");
        dirs << "# written by a test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    }
    const std::string override = "/tmp/vantrix-docs";
    const std::string xdg = "/srv/docs";
    const std::string homePath = home.path();
    const std::string missingConfig = home / "none";
    struct Case {
        const char* what;
        const std::string* documents;
        const std::string* xdgDocuments;
        const std::string* configHome;
        std::string expected;
    };
    // Each case takes away the source that won before and keeps the lower ones, so a wrong order
    // would show. Documents exists throughout, yet is used only in the last case.
    const Case cases[] = {
        {"the override wins", &override, &xdg, &config, override},
        {"then the desktop's variable", nullptr, &xdg, &config, xdg},
        {"then the user-dirs file", nullptr, nullptr, &config, home / "Papers"},
        {"then Documents in the home folder", nullptr, nullptr, &missingConfig, home / "Documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnvScope env;
        env.set("HOME", &homePath);
        env.set("VANTRIX_DOCUMENTS", c.documents);
        env.set("XDG_DOCUMENTS_DIR", c.xdgDocuments);
        env.set("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(DocumentsDir(), c.expected);
    }

    // With the folder gone and no setting left, the home folder is the answer; without HOME as
    // well, the result is an empty string.
    std::filesystem::remove(home / "Documents");
    EnvScope env;
    env.set("HOME", &homePath);
    env.set("VANTRIX_DOCUMENTS", nullptr);
    env.set("XDG_DOCUMENTS_DIR", nullptr);
    env.set("XDG_CONFIG_HOME", &missingConfig);
    EXPECT_EQ(DocumentsDir(), homePath) << "the home folder itself at last";
    env.set("HOME", nullptr);
    EXPECT_EQ(DocumentsDir(), "");
}

// Test support: a headless program context, temporary folders and file helpers.
#pragma once

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "PeriList.h"
#include "headless/Headless.h"

// Counts the peripheral-list refreshes the device model asks for.
class CountingPeriList : public IPeriList {
public:
    void RefreshPeriList() override { ++refreshes; }
    int refreshes = 0;
};

// Installs headless panes, message boxes and shell into the program context and resets the
// device registry and project globals; everything is put back when it goes out of scope.
class HeadlessContext {
public:
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    PropertyGrid grid;
    HeadlessOutputList output;
    CountingPeriList periList;
    HeadlessMessageBox messages;
    HeadlessShell shell;
    HeadlessProfile profile;
    int packageViewInvalidations = 0;

    // Texts of the message boxes shown so far.
    std::vector<std::string> messageTexts() const;
};

// A fresh temporary folder, removed with its contents at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Sets environment variables for one test and puts the old values back.
class EnvScope {
public:
    EnvScope() = default;
    ~EnvScope();
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;
    // Sets `name` to `value`, or unsets it for nullptr.
    void set(const std::string& name, const std::string* value);

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Puts `dev` alone in the device registry as the current device (HeadlessContext empties the
// registry again).
void MakeCurrentDevice(CDev_Parent& dev);

// Gives `dev` one pin per name (pin n is names[n-1]) without laying out a package.
void SetPinNames(CDev_Parent& dev, const std::vector<std::string>& names);

std::string ReadFileBytes(const std::string& path);
// The lines of `text`, without their line feeds.
std::vector<std::string> TextLines(const std::string& text);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Leaves a socket's name at `path`, as a program listening there does; false when it cannot.
bool MakeSocketAt(const std::string& path);
// Every entry under `folder`, sorted, one a line: a file with its content ("name = bytes"), a
// link with where it leads ("name -> target"), a folder ("name/"). Links are not followed.
std::string TreeState(const std::string& folder);

// The source tree, the tests folder and the sample device database.
std::string SourceDir();
std::string TestsDir();
std::string SampleDevInfoDir();

// Compares a generated file with a golden file written by hand; on a difference the
// failure shows the first differing line of each.
::testing::AssertionResult FileMatchesGolden(const std::string& actualPath, const std::string& goldenPath);

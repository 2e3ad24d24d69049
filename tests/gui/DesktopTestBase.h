// The fixture of the GUI tests that run the whole desktop program.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VantrixDesktop.h"

class CMainFrame;
class PackageViewWindow;
class PeriListBox;

// The package view among the main window's documents, nullptr when none is open.
PackageViewWindow* PackageViewOf(CMainFrame& frame);

// A click on the text of a line of the peripheral list, scrolled into view first.
void ClickLineText(PeriListBox& list, int line);

// What the scripted-session driver prints for the next start of the program with project
// `project` of the documents folder `docs` opened and the script's further lines `commands` run.
std::string PrintAtNextStart(const std::string& docs, const std::string& project, const std::string& commands);

// What the next start of the program shows of project `project` in the documents folder `docs`
// (through the scripted-session driver, which runs the program's own start-up): the value of
// item `item` on the page of the peripheral-list entry `entry`, "" when the page shows none.
std::string ItemAtNextStart(const std::string& docs, const std::string& project, const std::string& entry,
                            const std::string& item);

// A desktop program on a copy of the sample database, with a documents folder, a profile and
// scripted message boxes and shell of its own; the registry is freed after each test.
class DesktopTestBase : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's options over these folders and fakes.
    DesktopOptions Options();
    // Starts `desktop` with a new project `name` for the TQ4D201 (128 LQFP), its window raised
    // and idle; nullptr when no window opened.
    CMainFrame* StartNewTQ4D201(VantrixDesktop& desktop, const std::string& name);
    // The same for a device of the start dialog's lists.
    CMainFrame* StartNewProject(VantrixDesktop& desktop, const std::string& series, const std::string& part,
                                const std::string& package, const std::string& name);
    // Closes the main window as the user does and stops the program; false when the window
    // stayed open.
    static bool CloseAndStop(VantrixDesktop& desktop);
    std::string ProfilePath() const { return docs_ / "profile/Vantrix.conf"; }

    TempDir work_;
    TempDir docs_;
    EnvScope env_;
    HeadlessMessageBox messages_;
    HeadlessShell shell_;
};

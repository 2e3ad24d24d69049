// The fixture of the GUI tests that run the whole desktop program.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VantrixDesktop.h"

// A desktop program on a copy of the sample database, with a documents folder, a profile and
// scripted message boxes and shell of its own; the registry is freed after each test.
class DesktopTestBase : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's options over these folders and fakes.
    DesktopOptions Options();
    std::string ProfilePath() const { return docs_ / "profile/Vantrix.conf"; }

    TempDir work_;
    TempDir docs_;
    EnvScope env_;
    HeadlessMessageBox messages_;
    HeadlessShell shell_;
};

// The fixture of the GUI tests that run the whole desktop program.
#include "DesktopTestBase.h"

#include <filesystem>

#include "DeviceDatabase.h"

void DesktopTestBase::SetUp()
{
    std::filesystem::copy(SampleDevInfoDir(), work_ / "DevInfo", std::filesystem::copy_options::recursive);
    env_.set("VANTRIX_DOCUMENTS", &docs_.path());
}

void DesktopTestBase::TearDown()
{
    FreeDeviceRegistry();
}

DesktopOptions DesktopTestBase::Options()
{
    DesktopOptions options;
    options.workDir = work_.path();
    options.profilePath = ProfilePath();
    options.messageBox = &messages_;
    options.shell = &shell_;
    return options;
}

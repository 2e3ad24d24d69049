// Every sample device opened in a window that was left maximized, as a window manager gives it
// the screen: the package shows whole in the pane it ends in, and as large as that pane allows.
#include <string>

#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PackageOnScreen.h"
#include "PackageViewWindow.h"
#include "VantrixDesktop.h"

namespace {

class PackageMaximizedTest : public DesktopTestBase {};

TEST_F(PackageMaximizedTest, EveryPackageIsWholeAndAsLargeAsItsPaneAllows)
{
    StderrCapture errors;
    for (const SampleDevice& d : kSampleDevices) {
        VantrixDesktop desktop(Options());
        PackageViewWindow* package = StartMaximized(desktop, d, ProfilePath());
        ASSERT_NE(package, nullptr) << d.part;
        CMainFrame* frame = desktop.frame();
        EXPECT_FALSE(SaveScreenshot(frame, std::string("package-maximized-") + d.part + ".png").empty());
        ExpectFittedOnScreen(*package, std::string(d.part) + " maximized",
                             std::string("package-maximized-larger-") + d.part + ".png");
        desktop.Stop();
        FreeDeviceRegistry();
    }
    EXPECT_EQ(errors.text(), "");
}

}  // namespace

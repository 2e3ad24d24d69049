// The pin-function dialog opens beside the pin that was double-clicked: its top-left corner on
// the screen, once the dialog is shown, is the package view's corner plus the click plus
// (16, 20). Read from the X server, so that no placement of the toolkit's can hide behind the
// position the program asked for.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/window.h>

#include "CMainFrame.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "PinFuncDialog.h"

namespace {

PinFuncDialog* OpenPinDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<PinFuncDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

class PinFuncDialogPlacement : public DesktopTestBase {};

TEST_F(PinFuncDialogPlacement, TheDialogIsShownBesideThePinThatWasDoubleClicked)
{
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewProject(desktop, "TQ8D40x", "TQ8D406", "64 LQFP", "demo");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return PackageViewOf(*frame) != nullptr; }));
    PackageViewWindow& view = *PackageViewOf(*frame);
    PumpEvents(300);

    std::vector<wxPoint> shownAt;
    // Pin 2 on the left edge, pin 32 at the end of the bottom edge.
    for (const int pin : {2, 32}) {
        const Rect r = view.view().PinRect(pin);
        const wxPoint click = view.CalcScrolledPosition(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        ASSERT_TRUE(view.GetClientRect().Contains(click)) << "pin " << pin << " is not in view";
        const wxPoint beside = view.GetScreenPosition() + click + wxPoint(16, 20);
        wxRect shown;
        wxPoint movedTo;
        wxTheApp->CallAfter([&] {
            PinFuncDialog* dialog = nullptr;
            // Shown: mapped by the X server, where the toolkit's own placement is over.
            PumpUntil([&] {
                dialog = OpenPinDialog();
                return dialog && dialog->IsShownOnScreen() && TopmostWindowRect().GetPosition() != wxPoint();
            });
            PumpEvents(300);
            shown = TopmostWindowRect();
            SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000)), "pin-dialog-" + std::to_string(pin) + ".png");
            // A move the user makes once it is open stays where it was put.
            if (dialog && pin == 2) {
                PumpEvents(1100);
                dialog->Move(beside + wxPoint(120, 80));
                PumpEvents(300);
                movedTo = TopmostWindowRect().GetPosition();
            }
            if (dialog)
                ClickButton(dialog->FindWindow(wxID_CANCEL));
        });
        view.DoubleClickAt(click);
        EXPECT_EQ(shown.GetPosition(), beside) << "pin " << pin;
        EXPECT_TRUE(shown.GetSize().x > 0 && shown.GetSize().x < 600) << "pin " << pin << ": not the dialog";
        if (pin == 2) {
            EXPECT_EQ(movedTo, beside + wxPoint(120, 80));
        }
        shownAt.push_back(shown.GetPosition());
    }
    EXPECT_NE(shownAt[0], shownAt[1]);
    ASSERT_TRUE(CloseAndStop(desktop));
}

} // namespace

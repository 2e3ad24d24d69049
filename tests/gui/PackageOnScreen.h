// The package view as the screen shows it, for the GUI tests that open every sample device: the
// devices, where the drawing lies on screen, whether it is shown whole and as large as its pane
// allows, and the program started in a window that was left maximized.
#pragma once

#include <string>

#include <wx/gdicmn.h>
#include <wx/image.h>

class CDev_Parent;
class PackageViewWindow;
class VantrixDesktop;

// One device of every family in the sample database, as the start dialog lists it.
struct SampleDevice {
    const char* series;
    const char* part;
    const char* package;
};
extern const SampleDevice kSampleDevices[21];

// What the screen shows of the package view's pane once a paint of the whole view, asked for
// now, has reached the X server (waited for by the window's paint count, never a time).
wxImage PaintedPackage(PackageViewWindow& window);

// The box around every pixel of an image that is not the white ground (empty for none).
wxRect InkedBox(const wxImage& shown);

// Waits until the package view is laid out at its size and painted: a paint after the last
// change of its size shows it unchanged. False when no paint came.
bool SettledOnScreen(PackageViewWindow& window);

// The drawing's pieces draw on screen no farther than the measure says they reach (the last
// pixel before it, or the pixel a text's smoothed edge may take beyond its box), and within
// this many pixels of it: the blank edge of a text's box beyond its last glyph.
constexpr int kTextEdge = 2;

// The pin squares the screen shows in the package view: each square wholly inside the window
// must show its black outline and, just inside it, its fill (on the side away from the body,
// which covers the squares' inner edge). Returns how many did; `problem` tells the first that
// did not.
int PinsOnScreen(PackageViewWindow& window, const CDev_Parent& dev, std::string& problem);

// The package as the screen shows it: whole in its pane, where the measure says it reaches,
// and as large as the pane allows, so that one Ctrl+wheel step up at the pane's centre
// (through the X server, as the user zooms) reaches the pane's last column or row, to within
// the blank edge of a text, or beyond; a package too large for its pane even at the least
// level that shows its pins stays at that level. The view is zoomed and scrolled afterwards.
void ExpectFittedOnScreen(PackageViewWindow& package, const std::string& what, const std::string& shot);

// Starts `desktop` with a new project of the device in a window that was left maximized (the
// profile at `profilePath` says so): it shows at its normal size, and the window manager then
// gives it the screen. The package view, nullptr when the window did not come; `first`: the
// view's size before.
PackageViewWindow* StartMaximized(VantrixDesktop& desktop, const SampleDevice& d, const std::string& profilePath,
                                  wxSize* first = nullptr);

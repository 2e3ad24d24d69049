// Moves the X pointer.
#include "PointerMove.h"

#include <X11/Xlib.h>

// Opens a display connection per call; without one, nothing moves.
void MovePointerTo(int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // None as source makes the move unconditional, in root-window coordinates.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
    XCloseDisplay(display);
}

// Moves the X pointer, as a mouse move does (kept apart: the X headers' macros clash with ours).
#pragma once

// Puts the pointer at a point of the screen.
void MovePointerTo(int x, int y);

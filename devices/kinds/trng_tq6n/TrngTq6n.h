// The true random number generator of TQ6N60x: its page and edits through the field engine and
// Init_TRNG from a code-template table, followed by the RNG handler whatever the interrupts.
// It has no check of its own (nothing to report).
#pragma once

#include "frame/FamilyFrame.h"
#include "frame/Kind.h"

extern const Kind kTrngTq6n;

// Writes a handler text after an Init_ function as FamilyFrame::WriteHandlerTemplate does, with
// the Peri.h prototype taken from the text's first line that starts with "void": a text that
// opens with an empty line or with its variables would otherwise give Peri.h a bare ";". The
// temperature sensor's handler is written the same way.
void WriteHandlerText(FamilyFrame& family, const char* text, int instance);

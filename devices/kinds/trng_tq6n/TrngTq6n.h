// The true random number generator of TQ6N60x: its page and edits through the field engine and
// Init_TRNG from a code-template table, followed by the RNG handler whatever the interrupts.
// It has no check of its own (nothing to report).
#pragma once

#include "frame/FamilyFrame.h"
#include "frame/Kind.h"
#include "frame/TableRows.h"

extern const Kind kTrngTq6n;

// The interrupt priority item of the TQ6N data units (AES-128, TRNG, TS): bits 0-1 of `word`,
// "Level-0" to "Level-3" written as "0" to "3".
constexpr PropDesc IrqPriorityRow(int id, int word)
{
    return rows::Choice(id, "IRQ Priority", kFieldChoice, {word, 0, 2}, {0, 4},
                        {{"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"}}, "Interrupt Priority");
}

// Writes a handler text after an Init_ function as FamilyFrame::WriteHandlerTemplate does, with
// the Peri.h prototype taken from the text's first line that starts with "void": a text that
// opens with an empty line or with its variables would otherwise give Peri.h a bare ";". The
// temperature sensor's handler is written the same way.
void WriteHandlerText(FamilyFrame& family, const char* text, int instance);

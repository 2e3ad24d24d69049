// The temperature sensor of TQ6N60x and TQ6N65x: its page and edits through the field engine
// and Init_TS from a code-template table, followed by the TS handler whatever the interrupts.
// It has no check of its own (nothing to report).
#pragma once

#include "frame/Kind.h"

extern const Kind kTsTq6n;

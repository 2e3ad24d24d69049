// LPUART of TQ6N50x, TQ6N60x and TQ6N65x: its page and edits through the field engine, the
// defaults of a new project's blocks (8 data bits, 9600 baud), the pin and baud-rate check and
// Init_LPUART from a code-template table. TQ6N50x's single LPUART has no instance number in its
// code (its own code strings, template and handler); the others are numbered.
#pragma once

#include "frame/Kind.h"

// TQ6N60x and TQ6N65x: "LPUART0", "LPUART1".
extern const Kind kLpuartTq6n;
// TQ6N50x: "LPUART".
extern const Kind kLpuartTq6n50;

// CRC of TQ6N60x and TQ6N65x: its page and edits through the field engine and Init_CRC from a
// code-template table. It has no check of its own (nothing to report) and no handler.
#pragma once

#include "frame/Kind.h"

extern const Kind kCrcTq6n;

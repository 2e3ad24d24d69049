// AES-128 of TQ6N60x: its page and edits through the field engine and Init_AES from a
// code-template table. It has no check of its own (nothing to report) and no handler.
#pragma once

#include "frame/Kind.h"

extern const Kind kAes128Tq6n;

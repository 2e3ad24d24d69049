// The CRC/checksum unit of TQ6E55x: its descriptor table (page, edits, refresh through the
// field engine) and the code table of Init_CRC, which the family writes through its own
// virtual GenInitCrc.
#pragma once

#include "frame/Kind.h"

extern const Kind kCrcTq6e55;

// The smart-card interface of TQ6N50x (SC0, SC1) and TQ6N60x (SC0): its page and edits through
// the field engine, the seven-pin and baud-rate check, and Init_SC<n> with the handler of its
// mode (UART or smart card) when an interrupt is set.
#pragma once

#include "frame/Kind.h"

extern const Kind kScTq6n;

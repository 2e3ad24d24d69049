// TIMER6n of TQ6N60x and TQ6N65x (TIMER60): a table-driven page over its block, the match time
// of the entered count on the timer's 100 Hz clock, a check that only clears the blame, and
// Init_TIMER6<n> from its code template with the handler when the match interrupt is enabled:
// "TIMER6$i_Handler" on TQ6N60x (kTimer6nTq6n60), "TIMER6$i_IRQHandler" on TQ6N65x
// (kTimer6nTq6n65). Block: word 0 bit 7 the match interrupt, word 1 bits 0-15 the data;
// value[1] the period in ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer6nTq6n60;
extern const Kind kTimer6nTq6n65;

// Motor PWM of the TZ families: one kind for the three classes, a record per class. kMpwmTz is
// CDev_TZ73D6136's (two instances, its own block layout and page, the 32-bit status keys);
// kMpwmTz73d2072 and kMpwmTz70d4472 share the other layout and page (the protection groups named
// "PRTIN0"/"OVIN0" on TZ73D2072) and differ in Init_MPWM: TZ70D4472 names no instance ("MP->",
// "Init_MPWM") and clears its protection status in another form. Each design holds its
// status-write keys; the family binds the "MPWM clock (MCCR2)" items (MPWM0 and MPWM1 on
// TZ73D6136, consecutive selectors) to the blocks.
//
// Block: words 0 to 26 the MPWM registers as Init_MPWM writes them (word 3 PRD, words 4 to 9 the
// duty counts of UH, VH, WH, UL, VL, WL, word 13 IER, words 16 and 18 the protection and
// over-voltage controls, then ATR1 to ATR6); value 3 the period (ms), values 4 to 9 the duties
// (%), the trigger times (ms) beside the ATR words and the frequency (kHz) after them, each
// entry below 0 while no clock can give it.
#pragma once

#include "frame/Kind.h"

extern const Kind kMpwmTz;
extern const Kind kMpwmTz73d2072;
extern const Kind kMpwmTz70d4472;

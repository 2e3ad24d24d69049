// The LCD of TQ6B65x (kLcdTq6b65): the shared LCD page (LcdPage.h) in the form of the PLL
// families with TQ6B65x's Init_LCD. TQ6B70x's (kLcdTq6b70) takes the same form with its own
// Init_LCD in the older driver names; TQ6N50x's (kLcdTq6n50) its own form (kLcdFormTq6n50) and
// a generator of its own.
#pragma once

#include "frame/Kind.h"

extern const Kind kLcdTq6b65;
extern const Kind kLcdTq6n50;
extern const Kind kLcdTq6b70;

// The LCD of TQ6B70x (kLcdTq6b70): the shared LCD page (LcdPage.h) in the form of the PLL
// families with TQ6B70x's Init_LCD in the older driver names.
#pragma once

#include "frame/Kind.h"

extern const Kind kLcdTq6b70;

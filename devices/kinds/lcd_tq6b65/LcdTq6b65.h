// The LCD of TQ6B65x (kLcdTq6b65): the shared LCD page (LcdPage.h) in the form of the PLL
// families with TQ6B65x's Init_LCD. TQ6N50x's LCD (kLcdTq6n50) takes the same page in its own
// form (kLcdFormTq6n50) with a generator of its own. TQ6B70x's (kLcdTq6b70) is not built yet.
#pragma once

#include "frame/Kind.h"

extern const Kind kLcdTq6b65;
extern const Kind kLcdTq6n50;
inline constexpr const Kind& kLcdTq6b70 = kKindNotBuilt;

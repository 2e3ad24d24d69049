// The LCD of TQ6B65x (kLcdTq6b65): the shared LCD page (LcdPage.h) in the form of the PLL
// families with TQ6B65x's Init_LCD. TQ6N50x's LCD takes the same page in its own form
// (kLcdFormTq6n50) with a generator of its own; not built yet. TQ6B70x's is kLcdTq6b70.
#pragma once

#include "frame/Kind.h"

extern const Kind kLcdTq6b65;
inline constexpr const Kind& kLcdTq6n50 = kKindNotBuilt;

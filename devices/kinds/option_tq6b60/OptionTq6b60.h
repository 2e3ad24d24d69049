// OPTION of the PLL families: tables of the TQ6B50x variant. TQ6B60x's is TQ6N50x's row for row;
// TQ6B65x names kOptionTq6b65 and TQ6B70x kOptionTq6b50 of that folder. The families rebuild the
// define list from their table as the last step of their recomputation.
#pragma once

#include "kinds/option_tq6b50/OptionTq6b50.h"

inline constexpr const Kind& kOptionTq6b60 = kOptionTq6n50;

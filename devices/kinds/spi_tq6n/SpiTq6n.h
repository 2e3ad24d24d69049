// SPI of the TQ6N families, one record per class (TQ6W90x has none): so far the block
// defaults of TQ6N60x and TQ6N65x and the TQ6N65x page edit.
#pragma once

#include "frame/Kind.h"

// TQ6N50x leaves its SPI blocks zero in a new project: not built yet.
inline constexpr const Kind& kSpiTq6n50 = kKindNotBuilt;
extern const Kind kSpiTq6n60;
extern const Kind kSpiTq6n65;

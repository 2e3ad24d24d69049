// USART of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the TQ6B50x-variant body with the
// requested rate as an integer in word 10 (UsartPage.h): page, edit, refresh, defaults, the baud
// register from the clock each family binds, the check of the pins of its mode and of the rate,
// and Init_USART1<n> in each family's form. TQ6B70x's USART12 and USART13 share one interrupt,
// whose handler calls theirs.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b60;
extern const Kind kUsartTq6b65;
extern const Kind kUsartTq6b70;

namespace usart_tq6b50 {
// The families' id of the USART blocks: TQ6B70x's shared handler looks at USART12 and USART13.
inline constexpr const char* kUsartBlocks = "USART";
}  // namespace usart_tq6b50

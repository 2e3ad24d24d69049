// The USARTs of TQ6B75x: their pages, defaults, actual rate and what the rate item declares,
// check and Init_ functions.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b75;

namespace tq6b75 {
// Word 4 holds the baud rate; double 9 shows the rate the dividers give.
inline constexpr int kUsartBaudWord = 4;
inline constexpr int kUsartActualValue = 9;
}  // namespace tq6b75

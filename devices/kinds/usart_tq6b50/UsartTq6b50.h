// USART of the TQ6B50x variant. Only the block defaults are built yet: the entries show an
// empty page, check nothing and generate nothing. TQ6B50x and TQ6B40x keep the requested rate
// in value[3].
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b50;

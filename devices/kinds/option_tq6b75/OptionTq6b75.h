// The OPTION page of TQ6B75x, which acts through the define list. Its page and the define
// list come with its table.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6b75;

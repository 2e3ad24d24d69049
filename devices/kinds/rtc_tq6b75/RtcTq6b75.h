// The real-time clock of TQ6B75x: its page, pin check and Init_RTC.
#pragma once

#include "frame/Kind.h"

extern const Kind kRtcTq6b75;

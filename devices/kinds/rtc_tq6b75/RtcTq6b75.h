// The real-time clock of TQ6B75x: its pin check. Its page and Init_RTC come with its tables.
#pragma once

#include "frame/Kind.h"

extern const Kind kRtcTq6b75;

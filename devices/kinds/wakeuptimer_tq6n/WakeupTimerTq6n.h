// WakeupTimer of TQ6W90x: so far its block default (a 0.15 ms period).
#pragma once

#include "frame/Kind.h"

extern const Kind kWakeupTimerTq6w90;

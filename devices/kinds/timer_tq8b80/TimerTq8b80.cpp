// Timers of the TQ8B80x variant: the record (nothing built yet, a zeroed block is its default).
#include "kinds/timer_tq8b80/TimerTq8b80.h"

const Kind kTimerTq8b80{};

// WakeupTimer of TQ6W90x: the default of a new project's block.
#include "kinds/wakeuptimer_tq6n/WakeupTimerTq6n.h"

namespace {

// Double 1: the period in ms. The stored value has always been 0.15 at single precision,
// widened (0.15000000596046448), and saved projects hold it so.
void Reset(RegImage& block, int)
{
    block.value[1] = static_cast<double>(0.15f);
}

}  // namespace

const Kind kWakeupTimerTq6w90{.reset = Reset};

// Free-run timer of the TQ8B80x variant: the record and its block defaults.
#include "kinds/frt_tq8b80/FrtTq8b80.h"

namespace {

constexpr int kPeriodMs = 0;  // value 0: the requested period

void Reset(RegImage& block, int) { block.value[kPeriodMs] = 1.0; }

}  // namespace

const Kind kFrtTq8b80{.reset = Reset};

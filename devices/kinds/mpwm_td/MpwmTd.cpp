// The motor PWM of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/mpwm_td/MpwmTd.h"

const Kind kMpwmTd{};

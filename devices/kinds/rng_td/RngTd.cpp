// The random number generator of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/rng_td/RngTd.h"

const Kind kRngTd{};

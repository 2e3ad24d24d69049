// The DAC of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/dac_td/DacTd.h"

const Kind kDacTd{};

// The free-run timer of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/frt_td/FrtTd.h"

const Kind kFrtTd{};

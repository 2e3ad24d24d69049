// The programmable-gain amplifiers of CDev_TQ4D20x of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/pga_td/PgaTd.h"

const Kind kPgaTd{};

// The analog front ends of CDev_TQ8D406 of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/afe_td/AfeTd.h"

const Kind kAfeTd{};

// The quadrature encoder of CDev_TQ8D406 of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/qei_td/QeiTd.h"

const Kind kQeiTd{};

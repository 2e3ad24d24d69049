// The PFC PWM of CDev_TQ4D35x of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/pfcp_td/PfcpTd.h"

const Kind kPfcpTd{};

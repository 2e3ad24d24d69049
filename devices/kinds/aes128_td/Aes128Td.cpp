// The AES-128 unit of CDev_TQ4D20x of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/aes128_td/Aes128Td.h"

const Kind kAes128Td{};

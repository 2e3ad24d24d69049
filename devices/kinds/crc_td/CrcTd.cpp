// The CRC unit of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/crc_td/CrcTd.h"

const Kind kCrcTd{};

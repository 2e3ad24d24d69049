// The DMA controller of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/dma_td/DmaTd.h"

const Kind kDmaTd{};

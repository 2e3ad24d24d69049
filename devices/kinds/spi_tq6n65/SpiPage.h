// The SPI page edit of the TQ6N65x variant (CDev_TQ6N65x::OnSpiPropChanged), which TQ6E55x shares.
#pragma once

#include "Records.h"
#include "frame/Kind.h"

// An edit of the SPI page on the block of one instance: word 0 control, word 1 data control,
// value[5] the requested baud rate, the number the frame read for "Baudrate" (above 0).
bool OnSpiPropChanged(RegImage& spi, const PageEdit& edit);

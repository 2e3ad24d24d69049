// The SPI page edit of the TQ6N65x variant (CDev_TQ6N65x::OnSpiPropChanged), which TQ6E55x shares.
#pragma once

#include <string>

#include "Records.h"

// An edit of the SPI page on the block of one instance: word 0 control, word 1 data control,
// value[5] the requested baud rate.
bool OnSpiPropChanged(RegImage& spi, const std::string& group, const std::string& item,
                      const std::string& value, int choiceIndex);

// SPI tables of the table-driven families: the page of the TQ4D families and of CDev_TQ8D406,
// their Init_SPI bodies, the TQ4D callback template and the CDev_TQ8D406 handler table.
#pragma once

#include "Records.h"

namespace spi_td {

enum SpiTq4dField {
    kMasterSlave = 1, kSyncMode = 2, kBitOrder = 4, kSsAuto = 11, kDataBits = 12, kIrqPriority = 26,
    kTransferRate = 41,
};

enum SpiTq8d406Field {
    kBitsz = 1, kCpol = 2, kCpha = 3, kMsbf = 4, kMs = 5, kSspol = 6, kSsmo = 7, kSsmask = 8, kLbe = 9,
    kSsout = 10, kSsmod = 11, kIntrPriority = 26, kStl = 31, kBtl = 32, kSpl = 33, kClockFreq = 42,
    kTransferChannel = 51, kReceiveChannel = 52,
};

extern const PropDesc kTq4dFields[];
extern const CodeLine kTq4dBody[];
extern const char* const kTq4dCallback;

extern const PropDesc kTq8d406Fields[];
extern const CodeLine kTq8d406Body[];
extern const CodeLine kTq8d406Handler[];

}  // namespace spi_td

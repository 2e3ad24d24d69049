// UART tables of the table-driven families: the page of the TQ4D families and of
// CDev_TQ8D406, their Init_UART bodies, the TQ4D callback template and the CDev_TQ8D406
// handler table.
#pragma once

#include "Records.h"

namespace uart_td {

// Field ids. "Baudrate(BPS)" has id 43 on the TQ4D page, where 41 is "BDR", and 41 on the
// CDev_TQ8D406 page.
enum UartField {
    kDataSize = 1, kStopBit = 2, kParity = 3, kIntrPriority = 4,
    kDrie = 31, kThreie = 32, kRlsie = 33, kTxeie = 34, kDrxien = 35, kDtxien = 36,
    kTxDmaMode = 37, kRxDmaMode = 38,
    kBdr = 41, kBfr = 42, kBaudTq4d = 43, kActualBps = 44,
    kBaudTq8d406 = 41,
};

extern const PropDesc kTq4dFields[];
extern const CodeLine kTq4dBody[];
extern const char* const kTq4dCallback;

extern const PropDesc kTq8d406Fields[];
extern const CodeLine kTq8d406Body[];
extern const CodeLine kTq8d406Handler[];

}  // namespace uart_td

// Init_UART<n> as the families of the TQ6B50x-variant UART body write it: the same lines in the
// same order, with the texts of each family's driver as data, and the kind of a layout with its
// Init_UART<n>.
#pragma once

#include "frame/Kind.h"
#include "kinds/uart_tq6b50/UartPage.h"

namespace uart_tq6b50 {

// The lines of a driver's Init_UART<n>.
struct UartTexts {
    const char* declaration;
    const char* memset;       // nullptr: none
    const char* rate;         // "%d": the requested rate
    const char* dataBits;     // "%d": 5 to 8
    const char* parity;       // "%s": NONE, ODD, EVEN, SP_1, SP_0
    const char* stopBits;     // "%d": 1 or 2
    const char* init;         // "%d": the instance
    const char* dataControl;  // "%d" the instance, "%s" RXINV or TXINV
    const char* interrupt;    // "%d" the instance, "%s" the source
    const char* receiveIrq;   // the source of bit 0
};

// The "UARTn_CFG_Type" drivers: TQ6B50x, TQ6E55x and the TQ6N families.
extern const UartTexts kUartnTexts;

struct UartCode {
    const UartLayout* layout;  // also the ring buffer's sizes where the family has them
    const UartTexts* texts;
    const char* handler;       // "$i": the instance
    bool maskLine;             // the interrupt's mask line after the two NVIC lines
};

// The function of instance `n` (after the ring buffer's declaration where there is one): the
// configuration, the data-control lines of the inverted pins and, with an interrupt enabled,
// the interrupt and NVIC lines; then its handler.
void WriteUartInit(FamilyFrame& family, const UartCode& code, const RegImage& block, int n);

// The kind of a layout with its Init_UART<n>.
template <const UartCode* C>
constexpr Kind UartKind()
{
    using Ops = UartOps<C->layout>;
    return Kind{.items = Ops::Items(), .build = Ops::Build, .change = Ops::Change, .refresh = Ops::Refresh,
                .reset = Ops::Reset, .check = Ops::Check, .derive = Ops::Derive,
                .generate = [](FamilyFrame& f, const RegImage& b, int n) { WriteUartInit(f, *C, b, n); }};
}

}  // namespace uart_tq6b50

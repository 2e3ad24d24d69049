// Init_UART<n> as the families of the TQ6B50x-variant UART body write it: the same lines in the
// same order, with the texts of each family's driver as data (UartTq6b50.cpp, UartTq6b60.cpp).
#pragma once

#include <string>

#include "kinds/uart_tq6b50/UartPage.h"

namespace uart_tq6b50 {

struct UartCode {
    const UartRateWords& words;  // also the ring buffer's sizes where the family has them
    const char* declaration;
    const char* memset;          // nullptr: none
    const char* rate;            // "%d": the requested rate
    const char* dataBits;        // "%d": 5 to 8
    const char* parity;          // "%s": NONE, ODD, EVEN, SP_1, SP_0
    const char* stopBits;        // "%d": 1 or 2
    const char* init;            // "%d": the instance
    const char* dataControl;     // "%d" the instance, "%s" RXINV or TXINV
    const char* interrupt;       // "%d" the instance, "%s" the source
    const char* receiveIrq;      // the source of bit 0
    void (*nvic)(FamilyFrame& family, const std::string& irq, int priority);
    const char* handler;         // "$i": the instance
};

// The function of instance `n` (after the ring buffer's declaration where there is one), then,
// with an interrupt enabled, its handler.
void WriteUartInit(FamilyFrame& family, const RegImage& block, int n, const UartCode& code);

}  // namespace uart_tq6b50

// UART0 to UART3 of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page from the field table, the
// baud divisor in 1/256 steps of PCLK / 32 (the blocks' clock), whose rate is declared as what
// the code gets for "Baudrate(BPS)", the pin check, and Init_UART with its buffer lines, from
// the code table.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"

extern const Kind kUartTq8b80;

namespace uart_tq8b80 {

enum UartField {
    kDataSize = 1, kStopBit = 2, kParity = 3, kFifoLevel = 6, kFifoEnable = 7, kTxInv = 11, kRxInv = 12,
    kSms = 21, kDms = 22, kWaitVal = 23, kRlsie = 33, kTxeie = 34, kInterrupt = 37, kPriority = 38,
    kDlmDll = 41, kBfr = 42, kBaudrate = 43, kActualBps = 44, kBufferSize = 51,
};

extern const PropDesc kUartFields[];
extern const CodeLine kUartBody[];

// D = PCLK x 8 / baud truncated (the divisor in 1/256 steps) as "DLM:DLL" (D >> 8) and "BFR"
// (D & 0xFF), and the rate it gives. No clock (0, negative or not finite), a baud rate of 0 or
// a divisor of 0 (a rate above 8 x PCLK) gives 0 for all three; D is held to the signed 32-bit
// range, however large the clock.
struct UartDivisor {
    std::uint32_t dlmDll = 0;
    std::uint32_t bfr = 0;
    double actual = 0.0;
};
UartDivisor FitUartDivisor(double pclkHz, std::uint32_t baud);

}  // namespace uart_tq8b80

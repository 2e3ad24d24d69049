// The UART page of the TQ6B50x variant as a family of another group reuses it with a
// generator of its own: the page, its edits and refresh, the baud divisor from a clock, and
// the pin and rate check. Block: word 2 bits 0-3 the interrupt enables (receive data,
// transmit holding empty, receive line, transmit empty), word 4 the line control (bits 0-1
// data length, bit 2 stop bits, bits 3-5 parity code), word 5 bits 2-4 the data control
// (Tx inverted, Rx inverted, loop-back), word 7 bits 0-15 and word 8 bits 0-7 the divisor and
// its fraction, word 9 bits 0-2 the wait value, word 10 the requested rate (signed), value[11]
// the achieved rate.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

namespace uart_tq6b50 {

constexpr int kIrqWord = 2, kLineWord = 4, kDataWord = 5, kDivisorWord = 7, kFractionWord = 8, kWaitWord = 9,
              kRateWord = 10;
constexpr int kAchievedRate = 11;
constexpr int kRxInvertBit = 3, kTxInvertBit = 2;

// The requested rate, word 10 read as a signed number.
std::int32_t RequestedRate(const RegImage& block);
// The page's parity choice (0 none, 1 odd, 2 even, 3 forced 1, 4 forced 0) of the parity code.
int ParityChoice(const RegImage& block);

bool BuildUartPage(PropertyGrid* grid, const RegImage& block);
// True when the edit named an item of the page.
bool ApplyUartEdit(RegImage& block, const PageEdit& edit);
void RefreshUartPage(PropertyGrid* grid, const RegImage& block);
// 9600 bit/s and 8 data bits.
void ResetUart(RegImage& block, int instance);
// The divisor and fraction of the requested rate at clock/32 and the rate they give; without
// a clock they and the rate become 0. A negative request leaves them as they are.
void DeriveUartDivisor(RegImage& block, double clockHz);
// DeriveUartDivisor of every block on the clock the family binds them to.
void DeriveUarts(FamilyFrame& family, const BlockSpec& blockSpec);
// Every listed and enabled instance: its TXD<n> and RXD<n> pins, then a rate above 0.
bool CheckUarts(FamilyFrame& family, const BlockSpec& blockSpec);

}  // namespace uart_tq6b50

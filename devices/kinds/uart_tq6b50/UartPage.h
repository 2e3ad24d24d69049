// The UART page of the TQ6B50x variant as a family of another group reuses it with a
// generator of its own: the page, its edits and refresh, the baud divisor from a clock, and
// the pin and rate check. Block: word 2 bits 0-3 the interrupt enables (receive data,
// transmit holding empty, receive line, transmit empty), word 4 the line control (bits 0-1
// data length, bit 2 stop bits, bits 3-5 parity code), word 5 bits 2-4 the data control
// (Tx inverted, Rx inverted, loop-back), word 7 bits 0-15 and word 8 bits 0-7 the divisor and
// its fraction, word 9 bits 0-2 the wait value, the requested rate (signed) and the achieved
// rate where the family keeps them (UartRateWords: word 10 and value[11], or word 12 and
// value[13] on TQ6B65x, which keeps its transmit and receive buffer sizes in words 10 and 11).
#pragma once

#include <cstdint>
#include <string>

#include "frame/KindSteps.h"

namespace uart_tq6b50 {

constexpr int kIrqWord = 2, kLineWord = 4, kDataWord = 5, kDivisorWord = 7, kFractionWord = 8, kWaitWord = 9;
constexpr int kRxInvertBit = 3, kTxInvertBit = 2;

// Where a family keeps the requested rate (a word, read as signed) and the achieved rate (a
// value), and the words of the buffer sizes of its "Tx/Rx Buffer" group where it has one.
struct UartRateWords {
    int rate;
    int achieved;
    int txBuffer = -1;  // -1: no buffer group
    int rxBuffer = -1;
};
inline constexpr UartRateWords kUartRateWords{10, 11};        // TQ6B50x, TQ6E55x, TQ6B60x, TQ6B70x
inline constexpr UartRateWords kUartRateWordsTq6b65{12, 13, 10, 11};

// The largest buffer size the "Tx/Rx Buffer" group takes.
constexpr int kUartBufferMax = 1024;

// The requested rate, read as a signed number.
std::int32_t RequestedRate(const UartRateWords& words, const RegImage& block);
// The page's parity choice (0 none, 1 odd, 2 even, 3 forced 1, 4 forced 0) of the parity code.
int ParityChoice(const RegImage& block);

bool BuildUartPage(const UartRateWords& words, PropertyGrid* grid, const RegImage& block);
// True when the edit named an item of the page.
bool ApplyUartEdit(const UartRateWords& words, RegImage& block, const PageEdit& edit);
void RefreshUartPage(const UartRateWords& words, PropertyGrid* grid, const RegImage& block);
// 9600 bit/s and 8 data bits.
void ResetUart(const UartRateWords& words, RegImage& block);
// The divisor and fraction of the requested rate at clock/32 and the rate they give; without
// a clock they and the rate become 0. A negative request leaves them as they are.
void DeriveUartDivisor(const UartRateWords& words, RegImage& block, double clockHz);
// DeriveUartDivisor of every block on the clock the family binds them to.
void DeriveUarts(const UartRateWords& words, FamilyFrame& family, const BlockSpec& blockSpec);
// "Time setting is wrong" (blaming "Clock") for a requested rate of 0 or less.
bool RateAboveZero(const UartRateWords& words, FamilyFrame& family, const std::string& entry, const RegImage& block,
                   int& blame);
// Every listed and enabled instance: its TXD<n> and RXD<n> pins, then `rateTest`.
bool CheckUarts(FamilyFrame& family, const BlockSpec& blockSpec, InstanceTest rateTest);

// The steps of a kind record whose rates sit in `Words`.
template <const UartRateWords& Words>
struct UartSteps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int) { return BuildUartPage(Words, grid, block); }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
    {
        ApplyUartEdit(Words, block, edit);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshUartPage(Words, grid, block);
        return true;
    }
    static void Reset(RegImage& block, int) { ResetUart(Words, block); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveUarts(Words, family, blockSpec); }
    static bool RateTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
    {
        return RateAboveZero(Words, family, entry, block, blame);
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckUarts(family, blockSpec, RateTest); }
};

}  // namespace uart_tq6b50

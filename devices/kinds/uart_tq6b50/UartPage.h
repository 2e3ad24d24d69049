// The UART page of the TQ6B50x variant, which families of other groups run with a layout of
// their own and a generator of their own (UartCode.h): the page, its edits and refresh, the
// baud divisor from a clock, and the pin and rate check. Block: word 2 the interrupt enables
// (the layout's items), word 4 the line control (bits 0-1 data length, bit 2 stop bits, bits
// 3-5 parity code), word 5 bits 2-4 the data control (Tx inverted, Rx inverted, loop-back), and
// by layout the divisor (bits 0-15) and its fraction (bits 0-7), the wait value, the requested
// rate (signed), the achieved rate and the sizes of a "Tx/Rx Buffer" group. TQ6B50x: divisor
// word 7, fraction word 8, wait word 9, rate word 10, achieved rate value[11].
#pragma once

#include <cstdint>
#include <span>

#include "frame/FamilyFrame.h"
#include "frame/Kind.h"

namespace uart_tq6b50 {

constexpr int kIrqWord = 2, kLineWord = 4, kDataWord = 5;
constexpr int kRxInvertBit = 3, kTxInvertBit = 2;

// A two-state item of "INT. enable reg." and its bit of word 2.
struct UartFlag {
    const char* item;
    int bit;
};

struct UartLayout {
    std::span<const UartFlag> interrupts;   // in page order
    bool loopBack;                          // "Use Loop back" (word 5 bit 4) on the page
    int divisorWord;
    int fractionWord;
    int achievedRate;                       // value index
    int waitWord;                           // "Wait value" in bits 0-2
    bool oddWaits;                          // "1", "3", "5", "7": shown from bits 1-2, stored as 2 x index + 1
    int rateWord;
    bool integerRateText;                   // the page starts "Baudrate" as "%ld" of 0, else "%.6lf"
    double clockDivider;                    // the divisor counts the bound clock / this
    bool keepDivisorWithoutClock;           // no clock: the divisor words stay (else they become 0)
    FamilyFrame::PinRule pins;              // the check's pin test
    std::span<const char* const> pinBlame;  // per instance, the entry a pin problem blames (FixedEntry)
    int txBufferWord = -1;                  // the "Tx/Rx Buffer" sizes; -1: no such group
    int rxBufferWord = -1;
};

// The largest size the "Tx/Rx Buffer" group takes.
constexpr int kUartBufferMax = 1024;

inline constexpr const char* kUartRateGroup = "Baudrate, Time";
inline constexpr const char* kUartBufferGroup = "Tx/Rx Buffer";

inline constexpr UartFlag kUartInterruptsTq6b50[] = {
    {"Tx empty INT.", 3}, {"Rx line INT.", 2}, {"Tx hold empty INT.", 1}, {"Data receive INT.", 0},
};

// Also TQ6E55x, TQ6B60x, TQ6B70x.
inline constexpr UartLayout kUartLayoutTq6b50{
    .interrupts = kUartInterruptsTq6b50, .loopBack = true,
    .divisorWord = 7, .fractionWord = 8, .achievedRate = 11, .waitWord = 9, .oddWaits = false, .rateWord = 10,
    .integerRateText = false, .clockDivider = 32.0, .keepDivisorWithoutClock = false,
    .pins = {.reportDuplicate = false, .blame = FamilyFrame::Blame::Self}, .pinBlame = {},
};
// TQ6B65x: the requested rate in word 12, the achieved rate in value[13], the transmit and
// receive buffer sizes in words 10 and 11.
inline constexpr UartLayout kUartLayoutTq6b65 = [] {
    UartLayout l = kUartLayoutTq6b50;
    l.rateWord = 12;
    l.achievedRate = 13;
    l.txBufferWord = 10;
    l.rxBufferWord = 11;
    return l;
}();
// The TQ6N families: the rate shown as an integer; without a clock nothing is divided: the
// divisor words stay and the achieved rate is 0.
inline constexpr UartLayout kUartLayoutTq6n = [] {
    UartLayout l = kUartLayoutTq6b50;
    l.integerRateText = true;
    l.keepDivisorWithoutClock = true;
    return l;
}();

// The requested rate, the rate word read as a signed number.
std::int32_t RequestedRate(const UartLayout& layout, const RegImage& block);
// The page's parity choice (0 none, 1 odd, 2 even, 3 forced 1, 4 forced 0) of the parity code;
// a code with its low bit clear is none.
int ParityChoice(const RegImage& block);

bool BuildUartPage(const UartLayout& layout, PropertyGrid* grid, const RegImage& block);
// True when the edit named an item of the page. The rate and the buffer sizes take the number
// the frame read by their declarations.
bool ApplyUartEdit(const UartLayout& layout, RegImage& block, const PageEdit& edit);
void RefreshUartPage(const UartLayout& layout, PropertyGrid* grid, const RegImage& block);
// 9600 bit/s and 8 data bits.
void ResetUart(const UartLayout& layout, RegImage& block);
// The divisor and fraction of the requested rate at clock / clockDivider and the rate they
// give; without a clock the rate becomes 0 and the divisor 0 or, by layout, what it was. A
// negative request leaves them as they are.
void DeriveUartDivisor(const UartLayout& layout, RegImage& block, double clockHz);
// DeriveUartDivisor of every block on the clock the family binds them to.
void DeriveUarts(const UartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
// Every listed and enabled instance: the pins of its entry by the layout's rule, then a rate
// above 0 ("Time setting is wrong", blaming "Clock").
bool CheckUarts(const UartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
// How far the rate moves at the divisor's next 1/256 (the fit truncates the divisor, so the rate
// it gives lies within one such step of the rate typed; at an end of the divisor's range, a
// rate typed beyond it is held).
double UartRateStep(const UartLayout& layout, const ItemPlace& place);

// The page operations of a layout as a kind runs them, and what its items take: the rate, which
// the page shows as typed, an asynchronous line's with the rate the divisor gives, and the
// buffer sizes where the layout has them.
template <const UartLayout* L>
struct UartOps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildUartPage(*L, grid, b); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
    {
        ApplyUartEdit(*L, b, e);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
    {
        RefreshUartPage(*L, grid, b);
        return true;
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckUarts(*L, family, blockSpec); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveUarts(*L, family, blockSpec); }
    static void Reset(RegImage& b, int) { ResetUart(*L, b); }
    static double RateStep(const ItemPlace& place) { return UartRateStep(*L, place); }

    static constexpr ItemSpec kItems[] = {
        {.group = kUartRateGroup, .item = "Baudrate", .takes = WholeFrom(1, 2147483647), .quantity = Quantity::SerialRate,
         .askedWord = L->rateWord, .codeValue = L->achievedRate, .step = RateStep, .showsRequest = true},
        {.group = kUartBufferGroup, .item = "TxBufferSize", .takes = WholeFrom(0, kUartBufferMax)},
        {.group = kUartBufferGroup, .item = "RxBufferSize", .takes = WholeFrom(0, kUartBufferMax)},
    };
    static constexpr ItemSpecs Items() { return ItemSpecs(kItems).first(L->txBufferWord >= 0 ? 3 : 1); }
};

}  // namespace uart_tq6b50

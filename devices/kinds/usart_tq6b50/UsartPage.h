// The USART page of the TQ6B50x variant in the forms its families use: TQ6B50x (three modes,
// the ninth-bit items, the rate as a double in value[3]), TQ6E55x (a LIN mode, control
// register 3 with receive time-out, character detection and automatic baud rate, the rate in
// value[4]) and the form a family of another group keeps with a generator of its own (the
// requested rate as an integer in word 10); the generators are in UsartCode.h. Block: word 0 control 1 (bits 0-1 receiver and
// transmitter, 2-5 interrupts, 6-8 SPI edge, polarity and order, 9-11 data length, 12-13
// parity, 14-15 mode), word 1 control 2 (0-1 ninth bits, 2 stop bits, 3 MOSI/MISO exchange,
// 4 slave select, 5 clock during a frame only, 6 loop-back, 7 master, 8 double speed), word 2
// control 3, word 6 and word 7 the time-out and detection data.
#pragma once

#include <cstdint>
#include <span>

#include "frame/FamilyFrame.h"
#include "frame/Kind.h"

namespace usart_tq6b50 {

// An item of "Control #3 reg." and its bits of word 2: a two-state pair, or a choice among
// `choices` (ended by nullptr) stored in `width` bits.
struct UsartItem {
    const char* name;
    int pair;
    const char* const* choices = nullptr;
    const char* help = nullptr;
    int shift = 0;
    int width = 1;
};

struct UsartLayout {
    std::span<const char* const> modes;  // the "Mode" choices
    unsigned spiModes;                   // bit m: mode m runs as SPI (rate and data control)
    unsigned spiPinModes;                // bit m: the check asks mode m for the SPI pins
    int linMode;                         // -1: none
    bool txRxEnables;                    // "Enable TX" and "Enable RX"
    bool ninthBits;                      // "TX 9th bit" and "RX 9th bit"
    std::span<const UsartItem> control3; // "Control #3 reg." when not empty
    bool control3Data;                   // the time-out and detection data groups
    const char* exchangeItem;            // the item of word 1 bit 3
    bool integerRate;                    // the requested rate in word `rate` (signed), never replaced
    int rate;                            // value index of the double rate (the fitted one; the typed
                                         // one is kept apart, frame/FitRequest.h), or the word of the integer
    int divisorWord;                     // N - 1 of the derived rate
    int achieved = -1;                   // integer form: value index of the rate N gives
    bool keepWithoutClock = false;       // integer form: no clock leaves the derived fields
    bool wakeupItem = true;              // "Wakeup INT."
};

extern const UsartLayout kUsartLayoutTq6b50;
extern const UsartLayout kUsartLayoutTq6e55;
// The page and edits of the TQ6B50x form with the requested rate as an integer in word 10: the
// PLL families, each with its own items. A mode of 3, which their pages cannot set, counts with
// the SPI clock and is checked for the asynchronous pins.
extern const UsartLayout kUsartLayoutIntegerRate;  // TQ6B60x: "MISO <-> MISO"
extern const UsartLayout kUsartLayoutTq6b65;       // "MOSI <-> MISO", no "Wakeup INT."
extern const UsartLayout kUsartLayoutTq6b70;       // "MOSI <-> MISO"

constexpr int kCtrl1 = 0, kCtrl2 = 1, kCtrl3 = 2, kTimeoutData = 6, kDetectData = 7;

std::uint32_t Mode(const RegImage& block);
bool IsSpiMode(const UsartLayout& layout, std::uint32_t mode);
// The rate of the block: the double, or the integer request.
double Rate(const UsartLayout& layout, const RegImage& block);

bool BuildUsartPage(const UsartLayout& layout, PropertyGrid* grid, const RegImage& block);
// True when the edit named an item of the page.
bool ApplyUsartEdit(const UsartLayout& layout, RegImage& block, const PageEdit& edit);
void RefreshUsartPage(const UsartLayout& layout, PropertyGrid* grid, const RegImage& block);
// The rate nearest the request that the baud clock (PCLK / 16, / 8 at double speed, / 2 in
// SPI modes) gives, and its divisor; without a clock a positive rate is kept negated. The
// integer form keeps its request (a negative one leaves everything) and stores the rate N
// gives; without a clock 0 with N - 1 = 0, or, by layout, nothing.
void DeriveUsartRate(const UsartLayout& layout, RegImage& block, double pclkHz);
// Every listed and enabled instance: the pins of its mode ("TXD1", "RXD1", "SCK1", "MOSI1",
// "MISO1" with the instance number), then its rate (negative; for an integer rate, not above 0).
bool CheckUsarts(const UsartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
// 8 data bits and 9600 bit/s.
void ResetUsart(const UsartLayout& layout, RegImage& block);

// The page operations, derived rate, check and defaults of a layout as a kind runs them.
// The rate typed and the one the rounded divider gives at the bound clock, with the clock or the
// double speed that moves it.
void HeldUsartRate(const UsartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& block,
                   HeldValues& out);

template <const UsartLayout* L>
struct UsartOps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildUsartPage(*L, grid, b); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
    {
        ApplyUsartEdit(*L, b, e);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
    {
        RefreshUsartPage(*L, grid, b);
        return true;
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckUsarts(*L, family, blockSpec); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec);
    static void Reset(RegImage& b, int) { ResetUsart(*L, b); }
    static void Held(FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& b, int, HeldValues& out)
    {
        HeldUsartRate(*L, family, blockSpec, b, out);
    }
};

// Every block on the clock the family binds them to.
void DeriveUsarts(const UsartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
template <const UsartLayout* L>
void UsartOps<L>::Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    DeriveUsarts(*L, family, blockSpec);
}

}  // namespace usart_tq6b50

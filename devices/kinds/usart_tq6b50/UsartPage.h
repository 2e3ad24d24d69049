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

constexpr int kCtrl1 = 0, kCtrl2 = 1, kCtrl3 = 2, kTimeoutData = 6, kDetectData = 7;
inline constexpr const char* kUsartRateGroup = "Baudrate reg.";

inline constexpr const char* kUsartModes3[] = {"ASync.", "Sync.", "SPI"};
inline constexpr const char* kUsartModes4[] = {"ASync.", "Sync.", "LIN", "SPI"};
inline constexpr const char* kAutoBaudModes[] = {"Mode 0", "Mode 1", nullptr};
inline constexpr const char* kTimeoutDividers[] = {"f_BR/1", "f_BR/8", "f_BR/64", "f_BR/512", nullptr};
inline constexpr const char* kAutoBaudModeHelp =
    "Mode 0: The start bit is used to measure the baud rate (The 1ST bit must be '1b').\n"
    "Mode 1: The 0x55 character is used to measure the baud rate detection.";
inline constexpr int kUsartPairNoYes = 1;
inline constexpr UsartItem kControl3Tq6e55[] = {
    {"Rx Break Field Detection INT. (LIN)", kUsartPairNoYes, nullptr, nullptr, 21},
    {"Tx Break Field Completion INT. (LIN)", kUsartPairNoYes, nullptr, nullptr, 20},
    {"Auto Baudrate Detection", kUsartPairNoYes, nullptr, nullptr, 16},
    {"Auto Baudrate Detection Mode", 0, kAutoBaudModes, kAutoBaudModeHelp, 15},
    {"Auto Baudrate Detection INT.", kUsartPairNoYes, nullptr, nullptr, 14},
    {"Rx Character Detection", kUsartPairNoYes, nullptr, nullptr, 10},
    {"Rx Character Detection INT.", kUsartPairNoYes, nullptr, nullptr, 7},
    {"Receive Time Out", kUsartPairNoYes, nullptr, nullptr, 9},
    {"Receive Time Out INT.", kUsartPairNoYes, nullptr, nullptr, 6},
    {"Baud Rate Clock Divider for RTO", 0, kTimeoutDividers, "f_BR/Divider", 0, 2},
};

inline constexpr UsartLayout kUsartLayoutTq6b50{
    .modes = kUsartModes3, .spiModes = 0b1100, .spiPinModes = 0b1100, .linMode = -1, .txRxEnables = true,
    .ninthBits = true, .control3 = {}, .control3Data = false, .exchangeItem = "MOSI <-> MISO",
    .integerRate = false, .rate = 3, .divisorWord = 3,
};
inline constexpr UsartLayout kUsartLayoutTq6e55{
    .modes = kUsartModes4, .spiModes = 0b1000, .spiPinModes = 0b1000, .linMode = 2, .txRxEnables = true,
    .ninthBits = false, .control3 = kControl3Tq6e55, .control3Data = true, .exchangeItem = "MOSI <-> MISO",
    .integerRate = false, .rate = 4, .divisorWord = 4,
};
// The page and edits of the TQ6B50x form with the requested rate as an integer in word 10: the
// PLL families, each with its own items. A mode of 3, which their pages cannot set, counts with
// the SPI clock and is checked for the asynchronous pins.
// TQ6B60x: "MISO <-> MISO".
inline constexpr UsartLayout kUsartLayoutIntegerRate{
    .modes = kUsartModes3, .spiModes = 0b1100, .spiPinModes = 0b0100, .linMode = -1, .txRxEnables = true,
    .ninthBits = true, .control3 = {}, .control3Data = false, .exchangeItem = "MISO <-> MISO",
    .integerRate = true, .rate = 10, .divisorWord = 3, .achieved = 11,
};
// "MOSI <-> MISO", no "Wakeup INT.".
inline constexpr UsartLayout kUsartLayoutTq6b65 = [] {
    UsartLayout l = kUsartLayoutIntegerRate;
    l.exchangeItem = "MOSI <-> MISO";
    l.wakeupItem = false;
    return l;
}();
// "MOSI <-> MISO".
inline constexpr UsartLayout kUsartLayoutTq6b70 = [] {
    UsartLayout l = kUsartLayoutIntegerRate;
    l.exchangeItem = "MOSI <-> MISO";
    return l;
}();

std::uint32_t Mode(const RegImage& block);
bool IsSpiMode(const UsartLayout& layout, std::uint32_t mode);
// The rate of the block: the double, or the integer request.
double Rate(const UsartLayout& layout, const RegImage& block);

bool BuildUsartPage(const UsartLayout& layout, PropertyGrid* grid, const RegImage& block);
// True when the edit named an item of the page. The rate and the data bytes take the number the
// frame read by their declarations.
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

// The double rate as typed, kept apart from the fitted rate the page shows and the code writes.
constexpr RequestSlots TypedRate(const UsartLayout& l) { return TypedValue(l.rate, 0); }
// Whether the block's mode is an asynchronous line (ASync., LIN), whose rate both ends must
// meet, or a clocked one (Sync., SPI).
bool AsyncLine(const UsartLayout& layout, const ItemPlace& place);
// How far the rate moves at the baud divider's next count on the side of the rate typed (the
// divider is the nearest, so the rate lies within half of it; at an end of the divider's range,
// a rate typed beyond it is held).
double UsartRateStep(const UsartLayout& layout, const ItemPlace& place);

// The page operations, derived rate, check and defaults of a layout as a kind runs them, and
// what its items take: the mode, which makes the entry another line; the rate, judged as an
// asynchronous line's in the modes that are one, else as a clocked line's, against what the
// divider gives (the integer form's page shows the rate as typed); the data bytes.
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
    static bool Async(const ItemPlace& place) { return AsyncLine(*L, place); }
    static bool Clocked(const ItemPlace& place) { return !AsyncLine(*L, place); }
    static double RateStep(const ItemPlace& place) { return UsartRateStep(*L, place); }

    static constexpr ItemSpec RateSpec(Quantity quantity, bool (*inForce)(const ItemPlace&))
    {
        ItemSpec spec{.group = kUsartRateGroup, .item = "Baudrate", .quantity = quantity, .step = RateStep,
                      .inForce = inForce};
        if (L->integerRate) {
            spec.takes = WholeFrom(1, 2147483647);
            spec.askedWord = L->rate;
            spec.codeValue = L->achieved;
            spec.showsRequest = true;
        } else {
            spec.takes = NumberAbove(0);
            spec.request = TypedRate(*L);
            spec.codeValue = L->rate;
        }
        return spec;
    }
    static constexpr ItemSpec kAllItems[] = {
        {.group = "Control #1 reg.", .item = "Mode", .mode = true},
        RateSpec(Quantity::SerialRate, Async),
        RateSpec(Quantity::Rate, Clocked),
        {.group = "RTO Data reg.", .item = "RTO Data (Hex)", .takes = HexBits(8)},
        {.group = "Rx Character Detection reg.", .item = "Rx Character Detection Data (Hex)", .takes = HexBits(8)},
    };
    // The time-out and detection data items only where the layout shows their groups.
    static constexpr ItemSpecs kItems = L->control3Data ? ItemSpecs(kAllItems) : ItemSpecs(kAllItems).first(3);
};

// Every block on the clock the family binds them to.
void DeriveUsarts(const UsartLayout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
template <const UsartLayout* L>
void UsartOps<L>::Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    DeriveUsarts(*L, family, blockSpec);
}

}  // namespace usart_tq6b50

// A value the user typed (a time, a rate, a frequency) and what a kind's fit made of it. Every
// kind declares the typed values it fits (Kind::held); after the checks the frame tells each
// one whose fit lies further from what was typed than the fit's step allows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Records.h"
#include "frame/FitRequest.h"

struct HeldValue {
    const char* item;         // the page item the value was typed into
    double typed;             // what was asked for
    double achieved;          // what the fit gave, which the page shows and the code gets
    double step;              // how far the fit moves at the next count or divider
    std::string ifAbove;      // what to set when the code gets more than was typed ("" for nothing)
    std::string ifBelow;      // what to set when it gets less
    bool asked = true;        // false for a request never typed (a default): not told
    // Where the request is kept, for a value kept in a block's spare doubles (FitRequest): the
    // block and the double. A value two entries show (a shared prescaler) is told once.
    const RegImage* block = nullptr;
    int request = -1;
    // The group of an item whose name its page repeats in other groups, told before the item.
    std::string group{};
    // The code can get 0 (a share of a period, a point within it), which is then a value held.
    bool zeroGiven = false;
};
using HeldValues = std::vector<HeldValue>;

// The HeldValue of a request kept in `slots` and fitted into value[slots.shown].
inline HeldValue HeldOf(const RegImage& block, const RequestSlots& slots, const char* item, double step,
                        std::string ifAbove, std::string ifBelow)
{
    return {item, RequestOf(block, slots), block.value[slots.shown], step, std::move(ifAbove), std::move(ifBelow),
            RequestTyped(block, slots), &block, slots.request};
}

// `value` (built by a fit's own rule) as a request kept in `slots` of `block`: whether it was
// typed, and where it is kept.
inline HeldValue KeptIn(HeldValue value, const RegImage& block, const RequestSlots& slots)
{
    value.asked = RequestTyped(block, slots);
    value.block = &block;
    value.request = slots.request;
    return value;
}

// The other clocks a "Clock source" offers, beside the one counted at `own` Hz: whether one runs
// faster, and whether one runs slower (and runs at all).
struct OtherClocks {
    double own;
    bool faster = false;
    bool slower = false;
    void Add(double hz)
    {
        faster = faster || hz > own;
        slower = slower || (hz > 0 && hz < own);
    }
};

// The settings that can move a value, joined by " or ": each text whose setting can still go
// that way ("a smaller divisor" only while the divisor is above its least).
std::string Advice(std::initializer_list<std::pair<bool, std::string>> settings);
// `clock`'s side of the clock tree ("a slower PCLK"): a kind passes the family's ClockSetting of
// its clock; "" where it has none.
std::string ClockAdvice(const char* side, const std::string& clock);
// `advice`, or where no setting of the page moves the value, ClockAdvice.
std::string AdviceOr(std::string advice, const char* side, const std::string& clock);

// The fit held the value away from what was asked: the achieved value lies more than half a
// step from it (a nearest fit is never that far), or below half or above twice it (a small value
// a count of 0 gives nothing of). A value not asked for (never typed, or 0), or one without a step
// (no clock), is not held.
bool Held(const HeldValue& value);

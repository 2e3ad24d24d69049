// What the TZ timer classes do differently, and the generator each record runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "frame/FamilyFrame.h"

namespace timer_tz {

constexpr int kCtrl = 0, kDivisor = 2, kIrq = 13;

// An interrupt item of the page and its line in Init_TIMER.
struct IrqItem {
    const char* item;
    int bit;
    const char* code;
};

struct TimerForm {
    const char* pin;               // the timer pin, "%d" the timer number
    bool syncItems;                // "Sync. Start", "Sync. Clear", "Update GRA, GRB", "Output"
    std::span<const IrqItem> irqs;  // in page order, which is the order of the lines
    bool unusedPinMessage;         // "%s : %s is selected, but it will not be used"
    int duplicateInstances;        // the instances below it get the duplicate-pin test
    const char* init;              // the calls of Init_TIMER, each with the timer first
    const char* intConfig;
    const char* cmd;
    const char* clearCounter;
    const char* handler;           // template, "$i" the timer number
};

std::string PinName(const TimerForm& form, int instance);

void GenerateTimer(const TimerForm& form, FamilyFrame& family, const RegImage& block, int instance);

}  // namespace timer_tz

// Steps the TQ6B75x kinds share: the one rule for a clock divided by a register word, the
// check form without pin tests, and the Init_ function every kind writes from its tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "frame/FamilyFrame.h"

namespace tq6b75 {

// `clock` divided by `divisor`; 0 for a divisor below 1 or a clock that is 0, negative or not
// finite, so that a block still at its reset values shows "Error" instead of an unbounded rate.
double DividedClock(double clock, std::uint32_t divisor);
// The period in ms of `counts` ticks of `clock` Hz; 0 (shown as "Error") when the clock is 0.
double CountsToMs(std::uint32_t counts, double clock);

// The pin rule of the checks that test no pins of their entry: CheckInstances then only runs
// the kind's own test and stores its blame.
inline constexpr FamilyFrame::PinRule kNoPinTest{false, false, false, FamilyFrame::Blame::None, nullptr};

// Logs "%s : %s is not selected" for each of `pins` no pin has selected and blames the entry
// itself; false when one was missing. A pin that starts with '_' follows the entry's name
// ("USART10" + "_TXD").
bool PinsSelected(FamilyFrame& family, const std::string& entry, std::initializer_list<const char*> pins, int& blame);

// What follows an Init_ function.
enum class InitTail {
    None,
    TemplateWhenIrq,  // the kind's handler template (Kind::callback) when an interrupt is enabled
    TemplateAlways,   // the kind's handler template whatever the interrupts
    StubWhenIrq,      // an empty handler named `stub` when an interrupt is enabled
    TableWhenIrq,     // the kind's handler table (Kind::handler) run into Peri.c when one is enabled
};

struct InitForm {
    const char* function;   // name format; "%d" takes the instance
    InitTail tail;
    const char* stub = nullptr;
};

// The Init_ function of one instance: its call in Init.c, the body from the kind's code table
// with the instance's number, then the tail. Nothing while the kind has no code table.
void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind, const InitForm& form);

}  // namespace tq6b75

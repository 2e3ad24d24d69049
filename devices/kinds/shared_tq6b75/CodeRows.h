// Rows the TQ6B75x tables use beside those of frame/TableRows.h: the second condition level and
// the choice lists several tables share; the interrupt rows and own strings are the frame's.
#pragma once

#include "frame/TableRows.h"

namespace tq6b75 {

using rows::IrqChoiceLine;
using rows::IrqIntLine;
using rows::IrqWrite;
using rows::IrqWriteIf;
using rows::WithOwnStrings;

// Kinds 21 and 22: the second condition level.
constexpr CodeLine OpenB(int id, int lo, int hi) { return rows::Line(kCodeOpenB, lo, hi, id, nullptr); }
constexpr CodeLine CloseB() { return rows::Line(kCodeCloseB, 0, 0, 0, nullptr); }
// Kind 20 that writes its text when both levels are open.
constexpr CodeLine CloseWith(const char* text) { return rows::Line(kCodeCloseA, 0, 0, 0, text); }

// Two-state items whose code strings are the driver's switch, and the same texts without code
// strings (their template rows carry their own).
inline constexpr rows::TextCode kOnOffCodes[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
inline constexpr rows::TextCode kOnOffTexts[] = {{"Disable", nullptr}, {"Enable", nullptr}};
inline constexpr rows::TextCode kPriorityLevels[] = {
    {"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr},
};

}  // namespace tq6b75

// Rows the TQ6B75x tables use beside those of frame/TableRows.h: the code rows that run only with
// an interrupt enabled, the second condition level, a row's own choice strings given in place,
// and the choice lists several tables share.
#pragma once

#include <initializer_list>

#include "frame/TableRows.h"

namespace tq6b75 {

// Kind 5: the text, only with an interrupt enabled (on the instance, 0..99).
constexpr CodeLine IrqWrite(const char* text) { return rows::Line(kCodeWriteIrq, 0, 99, 0, text); }
// Kind 5 on the instance within lo..hi.
constexpr CodeLine IrqWriteIf(int lo, int hi, const char* text) { return rows::Line(kCodeWriteIrq, lo, hi, 0, text); }
// Kind 8: the field's code string, only with an interrupt enabled.
constexpr CodeLine IrqChoiceLine(int id, const char* text) { return rows::Line(kCodeStringIrq, 0, 0, id, text); }
// Kind 13: the field's held value, only with an interrupt enabled.
constexpr CodeLine IrqIntLine(int id, const char* text) { return rows::Line(kCodeIntIrq, 0, 0, id, text); }
// Kinds 21 and 22: the second condition level.
constexpr CodeLine OpenB(int id, int lo, int hi) { return rows::Line(kCodeOpenB, lo, hi, id, nullptr); }
constexpr CodeLine CloseB() { return rows::Line(kCodeCloseB, 0, 0, 0, nullptr); }
// Kind 20 that writes its text when both levels are open.
constexpr CodeLine CloseWith(const char* text) { return rows::Line(kCodeCloseA, 0, 0, 0, text); }

// The row with its own choice strings, value by value.
constexpr CodeLine Own(CodeLine row, std::initializer_list<const char*> strings)
{
    int i = 0;
    for (const char* s : strings)
        if (i < kTableTexts)
            row.arg[i++] = s;
    return row;
}

// Two-state items whose code strings are the driver's switch, and the same texts without code
// strings (their template rows carry their own).
inline constexpr rows::TextCode kOnOffCodes[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
inline constexpr rows::TextCode kOnOffTexts[] = {{"Disable", nullptr}, {"Enable", nullptr}};
inline constexpr rows::TextCode kPriorityLevels[] = {
    {"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr},
};

}  // namespace tq6b75

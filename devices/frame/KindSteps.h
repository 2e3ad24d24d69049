// Steps that kinds share: the common check form over every enabled instance of a kind, the time
// problem every family reports alike, and an Init_ function written for one instance from a
// kind's tables (with that instance's number, which the frame's inline forms do not pass on).
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

// A kind's test of one instance after its pins: logs its problem, sets `blame` and returns
// false, or returns true without a message.
using InstanceTest = bool (*)(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame);

// The common check form: for every instance whose entry is listed and enabled, the pin test
// with `rule`, then `further` (may be nullptr); the blame of the last problem (-1 for none) is
// stored in the entry. TRUE when no instance failed.
bool CheckInstances(FamilyFrame& family, const BlockSpec& blockSpec, const FamilyFrame::PinRule& rule,
                    InstanceTest further);

// Logs "%s : Time setting is wrong" for the entry and blames the "Clock" entry; false.
bool TimeSettingWrong(FamilyFrame& family, const std::string& entry, int& blame);

struct InitTables {
    const char* function;     // name format; "%d" takes the instance
    const PropDesc* fields;
    const CodeLine* body;
    const CodeLine* handler;  // run after the function; nullptr: none
    const char* callback;     // written after the function (prototype in Peri.h); nullptr: none
};

// The function (call in Init.c, head in Peri.c, prototype in Peri.h), its body from the body
// table, closed without a stub, then the handler table or the callback template.
void WriteInitFunction(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables);

// The define list of an OPTION page: `head` followed by the code string of every option's held
// value in table order (groups and empty strings skipped, at most 255 rows), joined by commas.
std::string OptionDefineList(const std::string& head, const PropDesc* table, const RegImage& block);

// Forms the TQ6H60x kinds share: one check pass over the enabled instances of a kind with the
// blame each ends with, a missing signal pin, a time the clocks cannot give, the timers' time
// check, and an Init_ function written from a kind's code table with its callback.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "frame/FamilyFrame.h"

// Runs `check` for every instance whose entry is listed and enabled, with its block and entry
// name; stores the blame it returns (-1 for none) in that entry. TRUE when every blame is -1.
bool CheckEnabledInstances(FamilyFrame& family, const BlockSpec& spec,
                           const std::function<int(RegImage& block, int instance, const std::string& entry)>& check);

// "%s : %s is not selected" when no pin has `function` selected; TRUE when it was logged.
bool ReportMissingPin(FamilyFrame& family, const std::string& entry, const std::string& function);

// "%s : Time setting is wrong"; returns the index of the "Clock" entry, which it blames.
int ReportWrongTime(FamilyFrame& family, const std::string& entry);

// A timer on its internal clock (word 0 bit 14 clear) with one of `values` negative has a wrong
// time; only a project data file can make them negative.
bool CheckTimerTimes(FamilyFrame& family, const BlockSpec& spec, std::initializer_list<int> values);

// The Init_ function named `function` ("$i" the instance) from the code table `body`, followed
// by the callback template when some interrupt field of `fields` is set.
void GenerateWithCallback(FamilyFrame& family, const RegImage& block, int instance, const char* function,
                          const PropDesc* fields, const CodeLine* body, const char* callback);

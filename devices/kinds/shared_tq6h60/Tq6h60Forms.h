// Forms the TQ6H60x kinds share: one check pass over the enabled instances of a kind with the
// blame each ends with, a missing signal pin, a time the clocks cannot give, the timers' and the
// serial units' checks, and the Init_ functions written from a kind's code table with a callback
// template, a callback stub or a receive buffer before them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/FamilyFrame.h"

// Runs `check` for every instance whose entry is listed and enabled, with its block and entry
// name; stores the blame it returns (-1 for none) in that entry. TRUE when every blame is -1.
bool CheckEnabledInstances(FamilyFrame& family, const BlockSpec& blockSpec,
                           const std::function<int(RegImage& block, int instance, const std::string& entry)>& check);

// "%s : %s is not selected" when no pin has `function` selected; TRUE when it was logged.
bool ReportMissingPin(FamilyFrame& family, const std::string& entry, const std::string& function);

// "%s : Time setting is wrong"; returns the index of the "Clock" entry, which it blames.
int ReportWrongTime(FamilyFrame& family, const std::string& entry);

// A time the clocks cannot give is stored negated, which the check reports; one that is no
// number (a damaged project file) becomes 0.
void MarkTimeWrong(double& time);

// Reports every enabled instance whose value `index` is marked wrong (negative).
bool CheckMarkedTime(FamilyFrame& family, const BlockSpec& blockSpec, int index);

// A serial unit: every signal pin that `signals` names for the block and instance must be
// selected (blame: the entry), and the whole word `rateWord` must be positive (blame: "Clock").
bool CheckSerial(FamilyFrame& family, const BlockSpec& blockSpec,
                 std::vector<std::string> (*signals)(const RegImage& block, int instance), int rateWord);

// A timer on its internal clock (word 0 bit 14 clear) with one of `values` negative has a wrong
// time; only a project data file can make them negative.
bool CheckTimerTimes(FamilyFrame& family, const BlockSpec& blockSpec, std::initializer_list<int> values);

// The Init_ function named `function` ("$i" the instance) from the code table `body`, followed
// by the callback template when some interrupt field of `fields` is set.
void GenerateWithCallback(FamilyFrame& family, const RegImage& block, int instance, const char* function,
                          const PropDesc* fields, const CodeLine* body, const char* callback);

// The Init_ function named `function` from the code table `body`, closed with an empty handler
// of the head `stub` (none for an empty head).
void GenerateWithStub(FamilyFrame& family, const RegImage& block, const char* function, const PropDesc* fields,
                      const CodeLine* body, const char* stub);

// The receive buffer `buffer` and a tab line, the Init_ function named by `function` ("%d" the
// instance) from the code table `body`, then the callback template, always.
void GenerateSerial(FamilyFrame& family, const RegImage& block, int instance, const char* buffer,
                    const char* function, const PropDesc* fields, const CodeLine* body, const char* callback);

// Motor PWM steps of the table-driven families: the period, the check and Init_MPWM of each
// variant, and what they share with the TQ4D35x PFC PWM (its PWM clock, a period in
// microseconds, the time test of a block's doubles).
#pragma once

#include <initializer_list>
#include <string>

#include "frame/Kind.h"

namespace mpwm_td {

void DeriveTq8d406(FamilyFrame& family, const BlockSpec& blockSpec);
void DeriveTq4d(FamilyFrame& family, const BlockSpec& blockSpec);
void DeriveTq4d35(FamilyFrame& family, const BlockSpec& blockSpec);

bool CheckMissingOnGpioB(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckClockedOnGpioB(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckOnPortOfPin(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec);

void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int instance);

// `counts` periods of `clock` in microseconds; 0 (shown "Error") without a positive, finite clock.
double PeriodUs(double counts, double clock);

// Logs "%s : Time setting is wrong" and blames the "Clock" entry at the first of the block's
// doubles `values` that is below 0 (only a project data file makes one negative).
bool NoNegativeTime(FamilyFrame& family, const std::string& entry, const RegImage& block,
                    std::initializer_list<int> values, int& blame);

}  // namespace mpwm_td

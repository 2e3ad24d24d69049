// What the timer records run: the derived period, the pin check and the Init_TIMER generator of
// each variant.
#pragma once

#include "frame/Kind.h"

namespace timer_td {

void DeriveTq4d35(FamilyFrame& family, const BlockSpec& blockSpec);
void DeriveTq4d25(FamilyFrame& family, const BlockSpec& blockSpec);
void DeriveTq4d20(FamilyFrame& family, const BlockSpec& blockSpec);
void DeriveTq8d406(FamilyFrame& family, const BlockSpec& blockSpec);

bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq4d25(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq4d20(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq8d406(FamilyFrame& family, const BlockSpec& blockSpec);

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance);

}  // namespace timer_td

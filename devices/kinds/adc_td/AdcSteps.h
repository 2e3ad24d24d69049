// What the ADC records run: the clock check and the Init_ADC generator of each variant.
#pragma once

#include "frame/Kind.h"

namespace adc_td {

// CheckAdc of each variant: the clock (with "External Clock(MCCR)" the MCCR4 clock item on
// TQ4D20x, the "Ext. Clock(MCCR)" source / 8 on CDev_TQ8D406; else MCLK), and under an MPWM
// trigger the sequence triggers that name no MPWM event ("ASTART"), which the TQ4D35x page
// writes as a trigger of its own.
bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq4d25(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq4d20(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckTq8d406(FamilyFrame& family, const BlockSpec& blockSpec);

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance);

}  // namespace adc_td

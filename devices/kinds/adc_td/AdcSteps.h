// What the ADC records run: the clock check and the Init_ADC generator of each variant.
#pragma once

#include "frame/Kind.h"

namespace adc_td {

// CheckAdc of the pages with an "EXTCLK" field (TQ4D20x, CDev_TQ8D406) and of those without.
bool CheckWithExternalClock(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckMclkOnly(FamilyFrame& family, const BlockSpec& blockSpec);

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int instance);
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance);

}  // namespace adc_td

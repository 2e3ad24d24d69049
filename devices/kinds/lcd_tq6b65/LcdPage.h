// The LCD page of TQ6B65x, TQ6B70x and TQ6N50x: its groups and texts, typos included, and its
// edit; the families differ in the clock-source texts and the bias-source group, and each
// writes its own Init_LCD. No refresh, no check. Block: word 0 bit 0 the display, bits 1-2 the
// clock divisor (256, 128, 64, 32), bits 3-5 the duty and bias (six choices; 6 and 7 count as
// the first), bits 6-7 the bias resistor (RLCD3, RLCD1, RLCD2, RLCD4); word 1 bits 0-3 the VLC0
// step (VDD * 16 / 31 down to 16 / 16), bit 5 the contrast, bits 8-10 the bias mode A time (1 to
// 8 clocks), bit 12 the automatic bias; word 2 bit 8 the external bias path, bit 9 the bias
// register external; word 3 the clock source (three choices; above 2 counts as the first).
#pragma once

#include <cstdint>

#include "frame/Kind.h"

namespace lcd_tq6b65 {

struct LcdPageForm {
    const char* const* clockSources;  // the three "Clock source" choices, ended by nullptr
    bool biasSourceGroup;             // the "Bias source reg." group
};

// "MCCR5", "XSOSC", "WDTRC" with the bias-source group (TQ6B65x, TQ6B70x).
extern const LcdPageForm kLcdFormPll;
// "MCLK/2 clock", "XSOSC clock", "WDTRC clock" without it (TQ6N50x).
extern const LcdPageForm kLcdFormTq6n50;

std::uint32_t ClockSource(const RegImage& block);
bool DisplayOn(const RegImage& block);
std::uint32_t ClockDivisor(const RegImage& block);
std::uint32_t DutyBias(const RegImage& block);
std::uint32_t BiasResistor(const RegImage& block);
std::uint32_t Vlc0Step(const RegImage& block);
std::uint32_t BiasModeTime(const RegImage& block);
bool HasContrast(const RegImage& block);
bool HasAutomaticBias(const RegImage& block);
bool HasExternalBiasPath(const RegImage& block);
bool HasExternalBiasRegister(const RegImage& block);

bool BuildLcdPage(PropertyGrid* grid, const RegImage& block, const LcdPageForm& form);
void ApplyLcdEdit(RegImage& block, const PageEdit& edit);

// The page of `Form`; a family's record adds its Init_LCD. The page holds choices only.
template <const LcdPageForm& Form>
struct LcdParts {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int) { return BuildLcdPage(grid, block, Form); }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
    {
        ApplyLcdEdit(block, edit);
        return true;
    }
};

}  // namespace lcd_tq6b65

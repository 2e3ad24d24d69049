// TIMER30 of the TQ6B50x variant. Block: word 0 control, words 1 to 4 the period and the A, B
// and C duty counts, word 6 the divisor, word 8 output control, word 9 the delay count, word 10
// interrupt enables, word 13 ADC trigger enables, word 14 the trigger count, word 15 the clock
// source; value[1] to value[4] the period and duties, value[9] the delay and value[14] the
// trigger in ms, value[6] the timer clock in Hz.
#include "kinds/timer30_tq6b50/Timer30Tq6b50.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/timer30_tq6b50/Timer30Page.h"

using namespace pages;
using namespace timer30_tq6b50;

namespace {

constexpr const char* kSources[] = {"MCLK", "PCLK", "EC30", nullptr};

using Page = Timer30PageSteps<kSources>;

// Source 0 is MCLK, any other the blocks' own clock; no divisor (a timer never edited) gives no
// clock rather than a division by zero.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.ClockHz({Clock::Mclk});
    const double own = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const bool external = Bit(b.word[kCtrl], kExtClockBit);
        FitTimer30(b, external ? 0.0 : tq6b50::PrescaledClock(b.word[kSource] == 0 ? mclk : own, b.word[kDivisor]));
    }
}

constexpr const char* kHandler =
    "void TIMER30_Handler(void)\n"
    "{\n"
    "\tuint32_t status = HAL_TIMER3n_GetStatus_IT((TIMER3n_Type*)TIMER30);\n"
    "\tif (status)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "\t\n"
    "\tHAL_TIMER3n_ClearStatus_IT((TIMER3n_Type*)TIMER30, 0x7F);\n"
    "}";

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    family.BeginInitFunction("Init_TIMER30");
    family.WritePeriLine("HAL_SCU_Peripheral_EnableClock1(PPCLKEN1_T30CLKE, PPxCLKE_Enable);");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockSelection(PPCLKSR_T30CLK, %s);",
                         b.word[kSource] == 1 ? "T30CLK_PCLK" : "T30CLK_MCLK");
    WriteTimer30Registers(family, b);
    family.WritePeriLine("TIMER30->OUTCR = 0x%08X;", Timer30OutputControl(family, b));
    if (b.word[kIrq] != 0) {
        family.WritePeriLine("");
        family.WritePeriLine("TIMER30->INTCR = 0x%08X;", b.word[kIrq]);
        family.WritePeriLine("NVIC_EnableIRQ(TIMER30_IRQn);");
        family.WritePeriLine("HAL_INT_EInt_MaskDisable(MSK_TIMER30);");
    }
    family.WritePeriLine("HAL_TIMER3n_Start((TIMER3n_Type *)TIMER30, TIMER3n_ENABLE);");
    family.EndInitFunction("");
    if (b.word[kIrq] != 0)
        family.WriteHandlerTemplate(kHandler, 0);
}

}  // namespace

const Kind kTimer30Tq6b50{.items = kTimer30Items, .build = Page::Build, .change = Page::Change,
                          .refresh = Page::Refresh, .check = CheckTimes<Timer30TimesWrong>, .derive = Derive,
                          .generate = Generate};

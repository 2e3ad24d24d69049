// CDev_TQ6B70x: SystemClock_Config in the family's older driver names: the oscillators with their
// start-up waits, the PLL input divider, the PLL set by one driver call, the MCLK source, the six
// MCCR registers, the clock output and the clock variables.
#include "TextUtil.h"
#include "pll/CDev_TQ6B70x.h"

namespace {

// Register codes of the selector sources LSI, SubOSC, MCLK, HSI, MOSC and PLL output.
constexpr int kSourceCodes[6] = {0, 3, 4, 5, 6, 7};
constexpr int kMccrRegisters = 6;

// The lines of LSI, SubOSC, HSI and MainOSC when enabled; "" is an empty line.
constexpr const char* kOscillatorLines[4][3] = {
    {"SCU_SetLSIOSC(LSIOSC_EN);\t// enable LSI"},
    {"SCU_SetSOSC(EXSOSC_EN);\t// enable SXIN", "SCU_WaitForSOSCStartUp();", ""},
    {"SCU_SetHSIOSC(HSIOSC_EN);\t// enable HSI"},
    {"SCU_SetMOSC(EXOSC_EN);\t// enable XIN", "SCU_WaitForMOSCStartUp();", ""},
};

}  // namespace

void CDev_TQ6B70x::GenSystemClockConfig()
{
    // The driver call waits for the PLL itself: no lock loop of our own.
    PutClockHeadLines(false);
    PutOscillatorLines(kOscillatorLines);

    PutPllInputDividerLine();
    if (oscEnable & kPllOn) {
        PutPllSourceLine();
        PutClockLine(Sprintf("if (SCU_SetPLLandWaitForPLLStartUp(ENABLE, %u, %u, %u, %u, %u, %u) != SUCCESS)"
                             "\t//Bypass, Fin, PREDIV, POSTDIV1, POSTDIV2, OUTDIV",
                             1u, (pllCon >> 20) & 0x1, (pllCon >> 16) & 0x7, (pllCon >> 8) & 0xFF, (pllCon >> 4) & 0xF,
                             pllCon & 0xF));
        PutClockLine("{");
        PutClockLine("\tError_Handler();");
        PutClockLine("}");
    }
    PutMclkSourceLines();
    PutClockLine("");

    PutMccrLines(kMccrRegisters, kSourceCodes);
    PutClkoLines("SCU_SetCOR(%d, %s);\t// enable CLKO", true);
    PutClockLine("");
    PutClockVariableLines();
}

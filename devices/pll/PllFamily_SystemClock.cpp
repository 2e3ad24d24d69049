// PllFamily: SystemClock_Config as CDev_TQ6B60x and CDev_TQ6B65x write it: the oscillators,
// the PLL input divider, the PLL with its lock loop, the MCLK source, the clock variables, the
// peripheral clock selectors and the clock output; and the lines of it that CDev_TQ6B70x's own
// form writes alike.
#include <algorithm>

#include "TextUtil.h"
#include "pll/PllDeviceKeys.h"
#include "pll/PllFamily.h"

namespace {

constexpr std::uint32_t kPllEnable = 0x00C00000;     // bits 23 and 22
// PLLCON is written as a whole word, so the two enable bits are repeated here; bit 21 alone would
// clear them unless pllCon holds them.
constexpr std::uint32_t kPllNoBypass = 0x00E00000;   // and bit 21

// Choices 0 to 5 go into CSCR bits 4 to 6; choices 6 to 8 go into bits 0 to 2, counted from 0.
constexpr int kPllFromXin = 6;

// Some callers hand the result to Sprintf as its format, so a percent sign in the key or in rest
// is read as a conversion.
std::string Cscr(const char* rest)
{
    return std::string("SCU->CSCR = ") + pll_keys::kCscr + rest;
}

std::string Sccr(const char* rest)
{
    return std::string("SCU->SCCR = ") + pll_keys::kSccr + rest;
}

}  // namespace

void PllFamily::GenSystemClockConfig()
{
    const PllSystemClockStyle* style = clock_.systemClock;
    if (!style)
        return;
    auto blank = [&] {
        if (style->blankLines)
            PutClockLine("");
    };
    // The declarations of cnt and status depend on the same bit as the lock loop below; if the two
    // tests differ, the written function uses undeclared names.
    PutClockHeadLines((oscEnable & kPllOn) != 0);
    PutOscillatorLines(style->oscillatorLines);
    blank();

    PutPllInputDividerLine();
    blank();

    if (oscEnable & kPllOn) {
        PutPllSourceLine();
        // The bypass goes off in a second write after the wait, so on a timeout this first word
        // stays in PLLCON.
        PutClockLine(Sprintf("SCU->PLLCON = 0x%08X;\t// enable PLL", pllCon | kPllEnable));
        PutClockLine("do {\t// wait PLL locking");
        PutClockLine("\tstatus = (SCU->PLLCON & (1UL<<31));");
        PutClockLine("\tcnt++;");
        // The style's text has to close the do block opened above.
        PutClockLine(style->lockLoopEnd);
        PutClockLine("");
        PutClockLine("if (cnt < PLL_STARTUP_TIMEOUT) {");
        PutClockLine(Sprintf("\tSCU->PLLCON = 0x%08X;\t// PLL bypass disable", pllCon | kPllNoBypass));
        PutClockLine("}");
    }
    blank();

    PutMclkSourceLines();
    blank();

    PutClockVariableLines();
    PutClockLine("");

    PutMccrLines(style->mccrRegisters, style->sourceCode);

    PutClkoLines(style->clkoLine, style->clkoByEnable);
    PutClockLine("");
}

void PllFamily::PutClockHeadLines(bool lockLoop)
{
    PutClockLine("+void\tSystemClock_Config(void)\n{\n");
    if (lockLoop) {
        PutClockLine("__IO uint32_t cnt = 0, status;");
        PutClockLine("");
    }
    PutClockLine("SCU->CMR &= ~(1<<7);\t// disable MCLK monitoring");
}

// Choice 4 gives 0x4 << 4, choice 7 gives 7 - 6 = 1 in the low bits. The line is written with the
// PLL off too.
void PllFamily::PutPllInputDividerLine()
{
    const int inSel = std::clamp(pllInSel, 0, 8);
    if (inSel < kPllFromXin)
        PutClockLine(Sprintf(Cscr(" | (SCU->CSCR & (~(0x7 << 4))) | (0x%X << 4);").c_str(), inSel));
    else
        PutClockLine(Sprintf(Cscr(" | (SCU->CSCR & (~0x7)) | 0x%X;").c_str(), inSel - kPllFromXin));
}

// Needs the same clamp as the divider line, so that bit 2 of SCCR selects the input whose divider
// was written.
void PllFamily::PutPllSourceLine()
{
    const int inSel = std::clamp(pllInSel, 0, 8);
    PutClockLine(Sprintf(Sccr(" | (SCU->SCCR & (~(0x1 << 2))) | (0x%X << 2);").c_str(), inSel >= kPllFromXin ? 1 : 0));
}

// Writes the divider before the source switch: choice 4 puts 4 - 3 = 1 into CSCR bits 12 to 14,
// then source 1 into SCCR. Choices 6 and 7 have no divider line.
void PllFamily::PutMclkSourceLines()
{
    const int mSel = std::clamp(mclkSel, 0, 7);
    if (mSel <= 2) {
        PutClockLine(Sprintf(Cscr(" | (SCU->CSCR & (~(0x7 << 8))) | (0x%X << 8);").c_str(), mSel));
        PutClockLine(Sccr(" | (SCU->SCCR & (~0x3)) | 0x0;"));
    } else if (mSel <= 5) {
        PutClockLine(Sprintf(Cscr(" | (SCU->CSCR & (~(0x7 << 12))) | (0x%X << 12);").c_str(), mSel - 3));
        PutClockLine(Sccr(" | (SCU->SCCR & (~0x3)) | 0x1;"));
    } else if (mSel == 6) {
        PutClockLine(Sccr(" | (SCU->SCCR & (~0x3)) | 0x2;"));
    } else {
        PutClockLine(Sccr(" | (SCU->SCCR & (~0x3)) | 0x3;"));
    }
}

// Register n packs selector 2n-1 in its high half and 2n-2 in its low half, each as code then
// divider. For n = 2, codes 4 and 0 with dividers 1 and 2 give 0x04010002.
void PllFamily::PutMccrLines(int registers, const int (&sourceCode)[6])
{
    // A selector the family lacks takes the code of source 0, which fills the unused half of a
    // register.
    auto code = [&](int k) {
        const int src = k < Selectors() ? mccrSrc[static_cast<std::size_t>(k)] : 0;
        return static_cast<std::uint32_t>(sourceCode[std::clamp(src, 0, 5)]);
    };
    // The divider is not masked; a value above 255 would run into the code beside it.
    auto div = [&](int k) { return static_cast<std::uint32_t>(SelectorDiv(k)); };
    for (int n = 1; n <= registers; ++n) {
        const int hi = 2 * n - 1;
        const int lo = 2 * n - 2;
        const std::uint32_t value = code(hi) << 24 | div(hi) << 16 | code(lo) << 8 | div(lo);
        PutClockLine(Sprintf("SCU->MCCR%d = 0x%08X;", n, value));
    }
}

void PllFamily::PutClockVariableLines()
{
    const std::uint32_t mclk = Trunc32(mclkHz);
    // The format is %u followed by the literal suffix uL, as in 48000000uL.
    PutClockLine(Sprintf("SystemCoreClock = %uuL;", mclk));
    PutClockLine(Sprintf("SystemPeriClock = %uuL;", mclk));
}

// The format must match byEnable: an integer and then a string when it is set, the integer alone
// otherwise.
void PllFamily::PutClkoLines(const char* format, bool byEnable)
{
    if (!ClkoOnItsPin())
        return;
    PutClockLine("");
    const int divider = std::clamp(clkoDiv, 0, 15);
    if (byEnable)
        PutClockLine(Sprintf(format, divider, clkoEnable != 0 ? "ENABLE" : "DISABLE"));
    else
        PutClockLine(Sprintf(format, divider));
}

// The range test rejects a failed search before the pin number is used.
bool PllFamily::ClkoOnItsPin() const
{
    const int pf4 = FindPinByFunc("PF4", 0);
    return pf4 >= 1 && pf4 <= pinCount && EqualsNoCase(GetPinSelFunc(pf4), "CLKO");
}

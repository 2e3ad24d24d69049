// TIMER4n of the TQ6N families.
#include "kinds/timer4n_tq6n/Timer4nTq6n.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace pages;
using namespace tq6b50;

namespace {

// Word numbers in the block. Word 1 reaches the generated code in capture mode only; the other
// modes use the two count words of kSlots.
constexpr int kCtrl = kTimerCtrl, kCapturePeriod = 1, kDivisor = 5, kOutCtrl = 7;
// Bits of word 7. A start level bit is set for low, so the page and the edit rows invert it; an
// enable bit is set for on.
constexpr int kOutAStartLowBit = 8, kOutBStartLowBit = 9, kOutAEnableBit = 4, kOutBEnableBit = 5;
// period and duty are word numbers, but clock indexes value, so its 5 does not clash with word 5,
// the divisor.
constexpr TimerSlots kSlots{.period = 2, .duty = 3, .clock = 5};

// The order is the value of the clock bit, 0 for PCLK and 1 for the ECn input; nullptr ends the
// list.
constexpr const char* kClockSources[] = {"PCLK/divisor", "Ext.(ECn)", nullptr};

// The group and item captions are also the keys of kEdits, so a caption changed here must change
// there too, or its edits find no row.
bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl], out = b.word[kOutCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Clock source", kClockSources, Field(w, kTimerExtClockBit, 1), "Select Timer clock source");
    AddTimerModeItems(page, w);
    AddTimerCaptureItems(page, w);
    page.Group("Out Control reg.");
    // Inverted because the bit means low: with out = 0x100, OutA shows Low and OutB shows High.
    page.TwoState("OutA Start level", kPairLowHigh, !Bit(out, kOutAStartLowBit));
    page.TwoState("OutB Start level", kPairLowHigh, !Bit(out, kOutBStartLowBit));
    page.TwoState("OutA Enable", kPairDisableEnable, Bit(out, kOutAEnableBit));
    page.TwoState("OutB Enable", kPairDisableEnable, Bit(out, kOutBEnableBit));
    // Takes no value from the block; the times reach the grid through Refresh.
    AddTimerTimeGroups(page);
    page.Group("Prescaler reg.");
    AddTimerDivisorItems(page, "PCLK divisor", "0", "Input divisor data");
    return true;
}

// Maps an edit, by group and item, to the place it changes. The bit positions must agree with
// those Build and Generate read. LowFlag stores the inverse that the start levels need. The two
// Time rows store the requested ms and not a count; Derive turns them into counts.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Clock source", EditAction::Field, kCtrl, kTimerExtClockBit, 1},
    {"Control reg.", "Timer mode", EditAction::Field, kCtrl, 12, 2},
    {"Control reg.", "ECn edge", EditAction::Field, kCtrl, 11, 1},
    {"Control reg.", "Capture polarity", EditAction::Field, kCtrl, 6, 2},
    {"Control reg.", "Match INT.", EditAction::Field, kCtrl, kTimerMatchIrqBit, 1},
    {"Control reg.", "Capture INT.", EditAction::Field, kCtrl, kTimerCaptureIrqBit, 1},
    {"Out Control reg.", "OutA Start level", EditAction::LowFlag, kOutCtrl, kOutAStartLowBit},
    {"Out Control reg.", "OutB Start level", EditAction::LowFlag, kOutCtrl, kOutBStartLowBit},
    {"Out Control reg.", "OutA Enable", EditAction::Field, kOutCtrl, kOutAEnableBit, 1},
    {"Out Control reg.", "OutB Enable", EditAction::Field, kOutCtrl, kOutBEnableBit, 1},
    {"Data A reg.", "Period (ms)", EditAction::Time, kTimerPeriodRequest},
    {"Data B reg.", "PWM duty (ms)", EditAction::Time, kTimerDutyRequest},
    {"Prescaler reg.", "PCLK divisor", EditAction::Divisor, kDivisor},
};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

// Must use the same kSlots as Derive, which puts the clock there and fits the times to it.
bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshTimerPage(grid, b, kDivisor, 0, kSlots);
    return true;
}

// The external clock counts nothing the page can time: the times are kept (negated) and the
// shown frequency stays the last internal one. A divisor of 0 (never edited) gives no clock.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        double f = 0;
        // f stays 0 on the external clock, and value[5] is then left alone. Internally, a PCLK of
        // 48 MHz with divisor 48 gives 1 MHz, so a requested 1 ms spans 1000 ticks.
        if (!Bit(b.word[kCtrl], kTimerExtClockBit)) {
            f = PrescaledClock(pclk, b.word[kDivisor]);
            b.value[kSlots.clock] = f;
        }
        // Runs for both clock sources, as a clock of 0 is what marks the times as not countable.
        FitTimerTimes(b, 16, kSlots, f);
    }
}

// Reads INTFLAG once and tests the copy, so several flags can be served in one entry, and clears
// them after the last test. The text does not depend on the mode; $i is the timer number.
constexpr const char* kHandler =
    "void TIMER4$i_Handler(void)\n{\n\tTIMER4n_Type * p = (TIMER4n_Type*)TIMER4$i;\n\tuint32_t status;\n\n"
    "\tstatus = p->INTFLAG;\n"
    "\tif (status & TIMER4n_INTFLAG_T4nAMIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tif (status & TIMER4n_INTFLAG_T4nBMIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tif (status & TIMER4n_INTFLAG_T4nPMIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tif (status & TIMER4n_INTFLAG_T4nBTIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tif (status & TIMER4n_INTFLAG_T4nCIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tif (status & TIMER4n_INTFLAG_T4nFRCIFLAG_Msk)\n\t{\n\t\t//TO DO: Add your code from here.\n\n\t}\n"
    "\tp->INTFLAG = 0xff;\t\t//Clear interrupt\n}\n";

// By mode; modes 2 and 3 share the one-shot configuration, and mode 2 is the back-to-back mode.
constexpr const char* kConfigTypes[] = {"TIMER4n_PERIODICCFG_Type", "TIMER4n_CAPTURECFG_Type",
                                        "TIMER4n_ONESHOTCFG_Type", "TIMER4n_ONESHOTCFG_Type"};
// Indexed by the same two-bit mode as kConfigTypes, so the two arrays must keep one order, or Init
// would get a structure of another mode.
constexpr const char* kModeNames[] = {"TIMER4n_PERIODIC_MODE", "TIMER4n_CAPTURE_MODE", "TIMER4n_BACKTOBACK_MODE",
                                      "TIMER4n_ONESHOT_MODE"};
// Four entries for three edges, since the two-bit field can hold 3, which is written as falling.
constexpr const char* kCaptureEdges[] = {"TIMER4n_FALLING_EGDE", "TIMER4n_RISING_EGDE", "TIMER4n_BOTH_EGDE",
                                         "TIMER4n_FALLING_EGDE"};

const char* GetTimer4ClockName(const RegImage& b) { return Bit(b.word[kCtrl], kTimerExtClockBit) ? "TIMER4n_ECn" : "TIMER4n_PCLK"; }

// The output enables take the driver's enable values.
const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

// Writes the configuration, the driver's init, the interrupts and then the start, in that order,
// so that the timer runs only once it is set up.
void Generate(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl], out = b.word[kOutCtrl];
    const std::uint32_t mode = Field(w, 12, 2);
    f.BeginInitFunction("Init_TIMER4%d", n);
    f.WritePeriLine("%s TIMER4n_Config;", kConfigTypes[mode]);
    f.WritePeriLine("");
    f.WritePeriLine("TIMER4n_Config.CkSel = %s;", GetTimer4ClockName(b));
    // The subtraction is left in the generated text, so the page's divisor stays readable there:
    // 48 gives "48 - 1".
    f.WritePeriLine("TIMER4n_Config.Prescaler = %d - 1;", static_cast<std::int32_t>(b.word[kDivisor]));
    // Mode 1 is capture. A control word of 0x1080 has mode 1 and edge field 2, so PDR is written
    // and ClrMode is the both-edges name.
    if (mode == 1) {
        f.WritePeriLine("TIMER4n_Config.PDR = %d;", static_cast<std::int32_t>(b.word[kCapturePeriod]));
        f.WritePeriLine("TIMER4n_Config.ClrMode = %s;", kCaptureEdges[Field(w, 6, 2)]);
    } else {
        f.WritePeriLine("TIMER4n_Config.ADR = %d;", static_cast<std::int32_t>(b.word[kSlots.period]));
        f.WritePeriLine("TIMER4n_Config.BDR = %d;", static_cast<std::int32_t>(b.word[kSlots.duty]));
        f.WritePeriLine("TIMER4n_Config.OutAStartLevel = %s;",
                        Bit(out, kOutAStartLowBit) ? "TIMER4n_OUTA_START_LOW" : "TIMER4n_OUTA_START_HIGH");
        f.WritePeriLine("TIMER4n_Config.OutBStartLevel = %s;",
                        Bit(out, kOutBStartLowBit) ? "TIMER4n_OUTB_START_LOW" : "TIMER4n_OUTB_START_HIGH");
        f.WritePeriLine("TIMER4n_Config.OutAEnable = %s;", OnOff(Bit(out, kOutAEnableBit)));
        f.WritePeriLine("TIMER4n_Config.OutBEnable = %s;", OnOff(Bit(out, kOutBEnableBit)));
    }
    f.WritePeriLine("TIMER4n_Config.ECE = %s;", Bit(w, 11) ? "TIMER4n_RISING_EGDE" : "TIMER4n_FALLING_EGDE");
    f.WritePeriLine("HAL_TIMER4n_Init((TIMER4n_Type *)TIMER4%d, %s, &TIMER4n_Config);", n, kModeNames[mode]);
    f.WritePeriLine("");
    const bool match = Bit(w, kTimerMatchIrqBit), capture = Bit(w, kTimerCaptureIrqBit);
    // The same condition decides on the handler at the end, so the interrupt line is enabled only
    // when its handler is written too.
    if (match || capture) {
        f.WritePeriLine("");
        if (match)
            f.WritePeriLine("HAL_TIMER4n_ConfigInterrupt((TIMER4n_Type *)TIMER4%d, TIMER4n_INTCFG_PMIE, ENABLE);", n);
        if (capture)
            f.WritePeriLine("HAL_TIMER4n_ConfigInterrupt((TIMER4n_Type *)TIMER4%d, TIMER4n_INTCFG_CIE, ENABLE);", n);
        WriteNvicLines(f, "TIMER4" + std::to_string(n), 3);
    }
    // Cleared before the enable, so that counting starts from zero.
    f.WritePeriLine("TIMER4n_ClrCnt(TIMER4%d);", n);
    f.WritePeriLine("HAL_TIMER4n_Cmd((TIMER4n_Type *)TIMER4%d, ENABLE);", n);
    f.EndInitFunction("");
    if (match || capture)
        f.WriteHandlerTemplate(kHandler, n);
}

// Capture mode writes the capture period data in place of the A and B counts.
constexpr ItemSpec kItems[] = {
    TimerModeSpec(),
    TimerDivisorSpec("PCLK divisor", kDivisor),
    TimerPeriodSpec<kSlots, kModesButCapture>(),
    TimerDutySpec<kSlots, kModesButCapture>(),
};

}  // namespace

// The check is built with the divisor word and slots that Derive uses; a change to kDivisor or
// kSlots reaches both.
const Kind kTimer4nTq6n{.items = kItems, .build = Build, .change = Change, .refresh = Refresh,
                       .check = CheckTimerClock<kDivisor, kSlots>, .derive = Derive, .generate = Generate};

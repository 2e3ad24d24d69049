// TIMER1n of TQ6N60x: its descriptor and code template, the recompute and the page refresh.
#include "kinds/timer1n_tq6n60/Timer1nTq6n60.h"

#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "frame/TableRows.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace rows;

namespace {

// The template prints fields by these ids. No template line uses kInputClock, kPeriod, kDuty or
// kDividedClock: their rows only show results on the page.
enum Timer1nField {
    kClockSource = 1, kMode = 2, kEdge = 3, kStartLevel = 4, kCapturePolarity = 5, kMatchIrq = 6, kCaptureIrq = 7,
    kInputClock = 9, kAdr = 11, kPeriod = 12, kBdr = 15, kDuty = 16, kDivisor = 21, kDividedClock = 22,
};

// The first number in a row's place is a word index for choices and integers, but a value index
// for the grey rows. "ADR value" thus stands on word 2 and "Period (ms)" on value 2, which Derive
// fills. Row order and texts matter too: Refresh reaches the period and the duty as item 1 of
// their groups, counted from 0, and kItems finds the divisor by its group and item names.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kClockSource, "Clock source", kFieldChoice, {1, 0, 1}, {0, 2}, {{"PCLK", "PCLK"}, {"Ext.(ECn)", "ECn"}},
           "Select Timer clock source"),
    Number(kInputClock, "TCLKIN(MHz)", kFieldDoubleGrey, {1, 0, 0}, {0, 0}, "%.3lf", "%lf", "Timer1n Input clock(MHz)"),
    Choice(kMode, "Timer mode", kFieldChoice, {0, 12, 2}, {0, 4},
           {{"Timer/Counter", "PERIODIC_MODE"}, {"PPG repeat", "PWM_MODE"}, {"PPG 1 shot", "ONESHOT_MODE"},
            {"Capture", "CAPTURE_MODE"}},
           "Select Timer operating mode"),
    Choice(kEdge, "ECn edge", kFieldChoice, {0, 11, 1}, {0, 2},
           {{"Falling", "0;\t//Falling edge"}, {"Rising", "1;\t//Rising edge"}}, "Select Ext.(ECn) edge"),
    Choice(kStartLevel, "Initial output", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"Start High", "START_HIGH"}, {"Start Low", "START_LOW"}}, "Select Timer operating mode"),
    Choice(kCapturePolarity, "Capture polarity", kFieldChoice, {0, 6, 2}, {0, 3},
           {{"Falling", "FALLING_EGDE"}, {"Rising", "RISING_EGDE"}, {"Both", "BOTH_EGDE"}},
           "Capture Polarity Selection bits."),
    Choice(kMatchIrq, "Match INT.", kFieldChoiceIrq, {0, 5, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "Match Interrupt enable/disable"),
    Choice(kCaptureIrq, "Capture INT.", kFieldChoiceIrq, {0, 4, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "Capture Interrupt enable/disable"),
    Group("Data A reg."),
    Number(kAdr, "ADR value", kFieldInt, {2, 0, 0}, {0, 65536}, "%d", "%d", "A data register value(0~65535)"),
    Number(kPeriod, "Period (ms)", kFieldDoubleGrey, {2, 0, 0}, {0, 0}, "%.3lf", nullptr, "Specifies Timer period (ms)"),
    Group("Data B reg."),
    Number(kBdr, "BDR value", kFieldInt, {3, 0, 0}, {0, 65536}, "%d", "%d", "B data register value(0~65535)"),
    Number(kDuty, "PWM duty (ms)", kFieldDoubleGrey, {3, 0, 0}, {0, 0}, "%.3lf", nullptr, "Specifies PWM duty (ms)"),
    Group("Prescaler reg."),
    Number(kDivisor, "Divisor", kFieldInt, {5, 0, 0}, {1, 4096}, "%d", "%d", "Input divisor data(1~4096)"),
    Number(kDividedClock, "Freq. (MHz)", kFieldDoubleGrey, {5, 0, 0}, {0, 0}, "%.3lf", nullptr,
           "Selected PCLK/divisor frequency"),
    EndOfTable(),
};

// Each Open replaces the condition of the one before, so a single Close ends the four declarations
// and just one of them is written. For mode 1 the code declares TIMER1n_PWMCFG_Type, sets BDR and
// StartLevel because 1 lies in 0 to 2, leaves out ClrMode, and calls HAL_TIMER1n_Init with
// TIMER1n_PWM_MODE. The configuration must be complete before that call, and the start comes last,
// after the interrupt lines.
constexpr CodeLine kBody[] = {
    Open(kMode, 0, 0, "TIMER1n_PERIODICCFG_Type TIMER1_Config;"),
    Open(kMode, 1, 1, "TIMER1n_PWMCFG_Type TIMER1_Config;"),
    Open(kMode, 2, 2, "TIMER1n_ONESHOTCFG_Type TIMER1_Config;"),
    Open(kMode, 3, 3, "TIMER1n_CAPTURECFG_Type TIMER1_Config;"),
    Close(),
    Write(""),
    Write("memset((void*)&TIMER1_Config, 0, sizeof(TIMER1_Config));"),
    ChoiceLine(kClockSource, "TIMER1_Config.CkSel = TIMER1n_%s;"),
    IntLine(kDivisor, "TIMER1_Config.Prescaler = %d - 1;"),
    IntLine(kAdr, "TIMER1_Config.ADR = %d;"),
    Open(kMode, 0, 2, ""),
    IntLine(kBdr, "TIMER1_Config.BDR = %d;"),
    ChoiceLine(kStartLevel, "TIMER1_Config.StartLevel = TIMER1n_%s;\t\t//TnOPOL"),
    Close(),
    // The code string carries its own comment.
    ChoiceLine(kEdge, "TIMER1_Config.ECE = %s;\t\t\t\t\t//TnECE"),
    Open(kMode, 3, 3, ""),
    ChoiceLine(kCapturePolarity, "TIMER1_Config.ClrMode = TIMER1n_%s;\t\t//TnCPOL"),
    Close(),
    ChoiceLine(kMode, "if (HAL_TIMER1n_Init((TIMER1n_Type *)TIMER1$i, TIMER1n_%s, &TIMER1_Config) != HAL_OK)\n\t{\n"
                      "\t\tError_Handler();\n\t}"),
    IrqWrite(""),
    IrqWrite("/* Enable Interrupt for TIMERn channel */"),
    IrqChoiceLine(kMatchIrq, "HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1$i, TIMER1n_INTCFG_MIE, %s);"),
    IrqChoiceLine(kCaptureIrq, "HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1$i, TIMER1n_INTCFG_CIE, %s);"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(TIMER1$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(TIMER1$i_IRQn);"),
    Write(""),
    Write("HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER1$i, ENABLE); // timer start & clear"),
    EndOfCode(),
};

// Both flags are tested whichever interrupt is enabled, and each is cleared inside its own branch,
// after the place for user code, so handling one leaves the other's flag alone.
constexpr const char* kHandler =
    "void TIMER1$i_IRQHandler(void)\n{\n\tTIMER1n_Type *p = TIMER1$i;\t\n"
    "\tif (HAL_TIMER1n_GetMatchInterrupt(p))\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
    "\t\tHAL_TIMER1n_ClearMatchInterrupt(p);\n\t}\n"
    "\tif (HAL_TIMER1n_GetCaptureInterrupt(p))\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
    "\t\tHAL_TIMER1n_ClearCaptureInterrupt(p);\n\t}\n}\n";

// Word indices in the block. They repeat the places given in kFields, so a field moved there must
// be moved here too.
constexpr int kCtrl = 0, kClockWord = 1, kAdrWord = 2, kBdrWord = 3, kDivisorWord = 5;
// Indices into value[], equal to the first numbers of the grey rows in kFields. Derive writes
// these slots for the page to show.
constexpr int kInputMhz = 1, kPeriodMs = 2, kDutyMs = 3, kDividedMhz = 5;

// Reads the bit that the "Clock source" row stores. Derive, Refresh and CountsPclk all ask here,
// so they agree on when PCLK counts.
bool External(const RegImage& b) { return pages::Bit(b.word[kClockWord], 0); }

// The times follow the entered counts (no fit). The external clock and a divisor below 1 (a
// timer never edited) count no clock here: the times and the clocks are then 0, shown "Error".
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // One clock serves all instances of the block, so it is read once before the loop.
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // A zero here carries through to the divided clock and both times, so the external clock
        // needs no further branch.
        const double f = External(b) ? 0.0 : pclk;
        // The division is done in Hz, and g stays in Hz for CountsToMs; only the two displayed
        // clocks are scaled to MHz. With PCLK at 40000000 Hz and a divisor of 40, g is 1000000 and
        // value[5] becomes 1.0.
        const double g = tq6b50::PrescaledClock(f, b.word[kDivisorWord]);
        b.value[kInputMhz] = f / 1000000.0;
        b.value[kDividedMhz] = g / 1000000.0;
        // The counts are only read and the results go to value[], so running this again changes
        // nothing the user entered.
        b.value[kPeriodMs] = CountsToMs(b.word[kAdrWord], g);
        b.value[kDutyMs] = CountsToMs(b.word[kBdrWord], g);
    }
}

// The engine's refresh; while the external clock counts the period and duty show "-".
bool Refresh(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int)
{
    // The general refresh must come first, as it would otherwise write the zero times over the "-"
    // set below.
    family.RefreshFieldGrid(grid, b, kFields);
    if (External(b)) {
        pages::SetGroupItem(grid, "Data A reg.", 1, "-");
        pages::SetGroupItem(grid, "Data B reg.", 1, "-");
    }
    return true;
}

// Nothing to test: the check only clears the blame of each enabled timer.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, nullptr);
}

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    // The handler template goes with an enabled interrupt, in step with the Irq lines of kBody
    // that set up the NVIC for it.
    WriteInit(family, b, n, InitTables{kFields, kBody, nullptr, kHandler},
              InitForm{"Init_TIMER1%d", InitTail::TemplateWhenIrq});
}

// The block pointer is used without a test, so the place must name a block.
bool CountsPclk(const ItemPlace& p) { return !External(*p.block); }

// The divisor (its row says what it takes) divides PCLK while that counts; the times follow the
// counts typed.
constexpr ItemSpec kItems[] = {
    {.group = "Prescaler reg.", .item = "Divisor", .quantity = Quantity::Divisor, .askedWord = kDivisorWord,
     .inForce = CountsPclk},
};

}  // namespace

// No build or change step is set, so the page and its edits rest on the field table.
const Kind kTimer1nTq6n60{.fields = kFields, .items = kItems, .refresh = Refresh, .check = Check, .derive = Derive,
                          .generate = Generate};

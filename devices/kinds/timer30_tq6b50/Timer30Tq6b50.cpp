// TIMER30 of the TQ6B50x variant. Block: word 0 control, words 1 to 4 the period and the A, B
// and C duty counts, word 6 the divisor, word 8 output control, word 9 the delay count, word 10
// interrupt enables, word 13 ADC trigger enables, word 14 the trigger count, word 15 the clock
// source; value[1] to value[4] the period and duties, value[9] the delay and value[14] the
// trigger in ms, value[6] the timer clock in Hz.
#include "kinds/timer30_tq6b50/Timer30Tq6b50.h"

#include "frame/FamilyFrame.h"
#include "frame/TimerFit.h"
#include "frame/PageParts.h"

using namespace pages;

namespace {

constexpr int kCtrl = 0, kDivisor = 6, kOutput = 8, kDelayCount = 9, kIrq = 10, kTrigger = 13, kTriggerCount = 14,
              kSource = 15;
constexpr int kPeriod = 1, kDutyA = 2, kDutyB = 3, kDutyC = 4, kClock = 6, kDelay = 9, kTriggerTime = 14;
constexpr int kExtClockBit = 14;
constexpr int kSourceEc30 = 2;
// Written into bits 31-16 of OUTCR with every value, as the register requires to accept it.
constexpr std::uint32_t kOutcrWriteKey = 0x76A1;

constexpr const char* kModes[] = {"Interval", "Capture", "Back to back", nullptr};
constexpr const char* kEdges[] = {"Falling", "Rising", nullptr};
constexpr const char* kOutputModes[] = {"6 CH. mode", "A CH. mode", nullptr};
constexpr const char* kDelayPositions[] = {"front of A, befind of B", "Behind of A, front of B", nullptr};
constexpr const char* kCaptureEdges[] = {"Falling", "Rising", "Both", nullptr};
constexpr const char* kIntPeriods[] = {"every match", "2 match", "3 match", "4 match",
                                       "5 match",     "6 match", "7 match", " 8 match", nullptr};
constexpr const char* kSources[] = {"MCLK", "PCLK", "EC30", nullptr};

// A two-state item of one bit, in page order.
struct BitItem {
    const char* name;
    int bit;
};

constexpr BitItem kOutputItems[] = {
    {"B) Initial output", 15},  {"A) Initial output", 14},   {"AB) disabled output", 6}, {"BB) disabled output", 5},
    {"CB) disabled output", 4}, {"AA) disabled output", 2}, {"BA) disabled output", 1}, {"CA) disabled output", 0},
};
constexpr BitItem kIrqItems[] = {
    {"Hi-Z INT.", 6}, {"Capture INT.", 5}, {"Bottom INT.", 4}, {"Period INT.", 3},
    {"A-CH. INT.", 2}, {"B-CH. INT.", 1}, {"C-CH. INT.", 0},
};
constexpr BitItem kTriggerItems[] = {
    {"Bottom TRG.", 4}, {"Period TRG.", 3}, {"A-CH. TRG.", 2}, {"B-CH. TRG.", 1}, {"C-CH. TRG.", 0},
};

template <std::size_t N>
void AddBitItems(PageBuilder& page, const BitItem (&items)[N], std::uint32_t word, int pair)
{
    for (const BitItem& item : items)
        page.TwoState(item.name, pair, Bit(word, item.bit));
}

bool Build(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Timer mode", kModes, Field(w, 12, 2), "Select Timer operating mode");
    page.Choice("ECn edge", kEdges, Field(w, 11, 1), "Select Ext.(ECn) edge");
    page.Choice("Output mode", kOutputModes, Field(w, 10, 1), "Select Ext.(ECn) edge");
    page.TwoState("Insert delay", kPairDisableEnable, Bit(w, 9));
    page.Choice("Delay position", kDelayPositions, Field(w, 8, 1), "Select delay time position");
    page.Choice("Capture polarity", kCaptureEdges, Field(w, 6, 2), "Select Ext.(ECn) edge");
    page.Choice("INT. period", kIntPeriods, Field(w, 1, 3), "Select INT. period of match count");
    page.Group("Period/Duty reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    page.Number("A duty (ms)", "Specifies PWM A duty (ms)");
    page.Number("B duty (ms)", "Specifies PWM B duty (ms)");
    page.Number("C duty (ms)", "Specifies PWM C duty (ms)");
    page.Group("Prescaler reg.");
    page.Choice("Clock source", kSources, Field(b.word[kSource], 0, 2), "Select Timer clock source");
    page.Text("divisor(1~4096)", family.FormatLine("%d", static_cast<std::int32_t>(b.word[kDivisor])),
              "Specifies Prescaler");
    page.Number("Freq. (MHz)", "Selected PCLK/divisor frequency", false);
    page.Group("Output control reg.");
    AddBitItems(page, kOutputItems, b.word[kOutput], kPairLowHigh);
    page.Group("Output delay reg.");
    page.Number("Delay (ms)", "Specifies output delay (ms)");
    page.Group("Interrupt reg.");
    AddBitItems(page, kIrqItems, b.word[kIrq], kPairDisableEnable);
    page.Group("Trigger control reg.");
    AddBitItems(page, kTriggerItems, b.word[kTrigger], kPairDisableEnable);
    page.Group("Trigger Generator reg.");
    page.Number("Trigger (ms)", "Specifies trigger generator (ms)");
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Timer mode", EditAction::Field, kCtrl, 12, 2},
    {"Control reg.", "ECn edge", EditAction::Field, kCtrl, 11, 1},
    {"Control reg.", "Output mode", EditAction::Field, kCtrl, 10, 1},
    {"Control reg.", "Insert delay", EditAction::Flag, kCtrl, 9},
    {"Control reg.", "Delay position", EditAction::Flag, kCtrl, 8},
    {"Control reg.", "Capture polarity", EditAction::Field, kCtrl, 6, 2},
    {"Control reg.", "INT. period", EditAction::Field, kCtrl, 1, 3},
    {"Period/Duty reg.", "Period (ms)", EditAction::Time, kPeriod},
    {"Period/Duty reg.", "A duty (ms)", EditAction::Time, kDutyA},
    {"Period/Duty reg.", "B duty (ms)", EditAction::Time, kDutyB},
    {"Period/Duty reg.", "C duty (ms)", EditAction::Time, kDutyC},
    {"Prescaler reg.", "Clock source", EditAction::Whole, kSource},
    {"Prescaler reg.", "divisor(1~4096)", EditAction::Divisor, kDivisor},
    {"Output delay reg.", "Delay (ms)", EditAction::Time, kDelay},
    {"Trigger Generator reg.", "Trigger (ms)", EditAction::Time, kTriggerTime},
};

template <std::size_t N>
bool ApplyBitItems(const char* group, const BitItem (&items)[N], std::uint32_t& word, const PageEdit& e)
{
    if (!EqualsNoCase(e.group, group))
        return false;
    for (const BitItem& item : items) {
        if (EqualsNoCase(e.item, item.name)) {
            SetField(word, item.bit, 1, e.choice != 0);
            return true;
        }
    }
    return false;
}

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (ApplyBitItems("Output control reg.", kOutputItems, b.word[kOutput], e) ||
        ApplyBitItems("Interrupt reg.", kIrqItems, b.word[kIrq], e) ||
        ApplyBitItems("Trigger control reg.", kTriggerItems, b.word[kTrigger], e))
        return true;
    ApplyEditRows(kEdits, b, e);
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "Clock source"))
        SetField(b.word[kCtrl], kExtClockBit, 1, e.choice >= kSourceEc30);
    return true;
}

bool Refresh(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int)
{
    const bool external = Bit(b.word[kCtrl], kExtClockBit);
    auto time = [&](int index) { return external ? std::string("-") : TimeText(b.value[index]); };
    for (int i = 0; i < 4; ++i)
        SetGroupItem(grid, "Period/Duty reg.", i, time(kPeriod + i));
    SetGroupItem(grid, "Prescaler reg.", 1, family.FormatLine("%d", static_cast<std::int32_t>(b.word[kDivisor])));
    SetGroupItem(grid, "Prescaler reg.", 2, FreqText(b.value[kClock]));
    SetGroupItem(grid, "Output delay reg.", 0, time(kDelay));
    SetGroupItem(grid, "Trigger Generator reg.", 0, time(kTriggerTime));
    return true;
}

// A divisor of 0 (a timer never edited) gives no clock rather than a division by zero. Source 0
// is MCLK, any other the blocks' own clock.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.ClockHz({Clock::Mclk});
    const double own = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        double f = 0;
        if (!Bit(b.word[kCtrl], kExtClockBit) && b.word[kDivisor] != 0)
            f = (b.word[kSource] == 0 ? mclk : own) / b.word[kDivisor];
        b.value[kClock] = f;
        FitTimerPeriod(b, 16, kPeriod, 0, f);
        FitTimerPeriod(b, 16, kDutyA, 0, f);
        FitTimerPeriod(b, 16, kDutyB, 0, f);
        FitTimerPeriod(b, 16, kDutyC, 0, f);
        FitTimerPeriod(b, 10, kDelay, 1, f);
        FitTimerPeriod(b, 14, kTriggerTime, 2, f);
    }
}

// The delay and trigger times are not checked.
bool TimeWrong(const RegImage& b)
{
    return b.word[kSource] < kSourceEc30 &&
           (b.value[kPeriod] < 0 || b.value[kDutyA] < 0 || b.value[kDutyB] < 0 || b.value[kDutyC] < 0);
}

// The output-enable bit of each PWM output whose port pin has that function selected.
struct PwmOutput {
    const char* portPin;
    const char* function;
    int bit;
};
constexpr PwmOutput kPwmOutputs[] = {
    {"PE1", "PWM30AB", 13}, {"PE3", "PWM30BB", 12}, {"PE5", "PWM30CB", 11},
    {"PE0", "PWM30AA", 10}, {"PE2", "PWM30BA", 9},  {"PE4", "PWM30CA", 8},
};

std::uint32_t OutputControl(const FamilyFrame& family, const RegImage& b)
{
    std::uint32_t value = b.word[kOutput] | (kOutcrWriteKey << 16);
    for (const PwmOutput& out : kPwmOutputs) {
        const int pin = family.FindPinByFunc(out.portPin, 0);
        if (pin >= 1 && pin <= family.pinCount && EqualsNoCase(family.GetPinSelFunc(pin), out.function))
            value |= 1u << out.bit;
    }
    return value;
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

// The registers in the order they are written, with the word each one takes.
struct RegisterLine {
    const char* format;
    int word;
};
constexpr RegisterLine kRegisterLines[] = {
    {"TIMER30->CR = 0x%08X;", kCtrl},        {"TIMER30->PDR = 0x%08X;", 1},
    {"TIMER30->ADR = 0x%08X;", 2},           {"TIMER30->BDR = 0x%08X;", 3},
    {"TIMER30->CDR = 0x%08X;", 4},           {"TIMER30->PREDR = %d - 1;", kDivisor},
    {"TIMER30->DLY = 0x%08X;", kDelayCount}, {"TIMER30->ADTCR = 0x%08X;", kTrigger},
    {"TIMER30->ADTDR = 0x%08X;", kTriggerCount},
};

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    family.BeginInitFunction("Init_TIMER30");
    family.WritePeriLine("HAL_SCU_Peripheral_EnableClock1(PPCLKEN1_T30CLKE, PPxCLKE_Enable);");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockSelection(PPCLKSR_T30CLK, %s);",
                         b.word[kSource] == 1 ? "T30CLK_PCLK" : "T30CLK_MCLK");
    for (const RegisterLine& line : kRegisterLines) {
        if (line.word == kDivisor)
            family.WritePeriLine(line.format, static_cast<std::int32_t>(b.word[line.word]));
        else
            family.WritePeriLine(line.format, b.word[line.word]);
    }
    family.WritePeriLine("TIMER30->OUTCR = 0x%08X;", OutputControl(family, b));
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

const Kind kTimer30Tq6b50 = CodeBuiltKind({Build, Change, Refresh, CheckTimes<TimeWrong>, Derive, Generate});

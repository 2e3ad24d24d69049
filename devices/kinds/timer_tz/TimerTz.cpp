// Timers of the TZ families: the class records, the page with its edit and refresh, the fit of
// the times to counts and the check.
#include "kinds/timer_tz/TimerTz.h"

#include <array>

#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq8b80/TimerSource.h"
#include "kinds/timer_tz/TimerTzForm.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;
using namespace timer_tz;
using namespace shared_tq8b80;

namespace {

// Values 3, 4 and 5 are the GRA times (period, PWM duty, one-shot delay), 8 and 9 the GRB times
// (PWM interval, one-shot stop); each has the count of the word of its index.
constexpr int kTimesA[] = {3, 4, 5};
constexpr int kTimesB[] = {8, 9};
// Each time as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kTyped[] = {TypedValue(3, 0), TypedValue(4, 1), TypedValue(5, 2), TypedValue(8, 3),
                                   TypedValue(9, 4)};
constexpr int RequestOf(int shown)
{
    for (const RequestSlots& t : kTyped)
        if (t.shown == shown)
            return t.request;
    return -1;
}
constexpr double kMaxCount = 65535;
constexpr int kMaxDivisor = 64;

// ---- Class records ---------------------------------------------------------------------------

// The three flag checks both handlers share.
#define TIMER_FLAG_CHECKS                                        \
    "\tif (status & TIMER_SR_OVF) {\t// GRB match flag check\n" \
    "\t\t//TO DO: Add your code from here.\n"                   \
    "\t\t\n"                                                    \
    "\t}\n"                                                      \
    "\tif (status & TIMER_SR_MFA) {\t// GRB match flag check\n" \
    "\t\t//TO DO: Add your code from here.\n"                   \
    "\t\t\n"                                                    \
    "\t}\n"                                                      \
    "\tif (status & TIMER_SR_MFB) {\t// GRB match flag check\n" \
    "\t\t//TO DO: Add your code from here.\n"                   \
    "\t\t\n"                                                    \
    "\t}\n"

constexpr const char* kHandler =
    "void TIMER$i_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status;\n"
    "\tstatus = TIMER_GetStatus(T$i);\n" TIMER_FLAG_CHECKS
    "\tTIMER_ClearStatus(T$i, status);\t\t// timer$i status clear\n"
    "}\n";

constexpr const char* kHalHandler =
    "void TIMER$i_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status;\n"
    "\tstatus = HAL_TIMER_GetStatus(T$i);\n" TIMER_FLAG_CHECKS
    "\tHAL_TIMER_ClearStatus(T$i, status);\t\t// timer$i status clear\n"
    "}\n";

#undef TIMER_FLAG_CHECKS

constexpr IrqItem kIrqs[] = {
    {"Q. Err INT.", 6, "TIMER_INTCFG_QERRIE"},  {"Q. Dir INT.", 5, "TIMER_INTCFG_QDIRCHIE"},
    {"Q. Rev INT.", 4, "TIMER_INTCFG_QRIE"},    {"GRA match INT.", 2, "TIMER_INTCFG_MAIE"},
    {"GRB match INT.", 1, "TIMER_INTCFG_MBIE"}, {"Overflow INT.", 0, "TIMER_INTCFG_OVIE"},
};
// Without the quadrature items.
constexpr std::span<const IrqItem> kMatchIrqs{kIrqs + 3, 3};

constexpr TimerForm kForm6136{
    .pin = "T%dC", .syncItems = false, .irqs = kIrqs, .unusedPinMessage = true, .duplicateInstances = 4,
    .init = "TIMER_Init", .intConfig = "TIMER_IntConfig", .cmd = "TIMER_Cmd", .clearCounter = "TIMER_ClearCounter",
    .handler = kHandler,
};
constexpr TimerForm kForm2072{
    .pin = "T%dIO", .syncItems = true, .irqs = kMatchIrqs, .unusedPinMessage = false, .duplicateInstances = 6,
    .init = "HAL_TIMER_Init", .intConfig = "HAL_TIMER_ConfigInterrupt", .cmd = "HAL_TIMER_Cmd",
    .clearCounter = "HAL_TIMER_ClearCounter", .handler = kHalHandler,
};
// As TZ73D2072's, but a captured counter is cleared without the HAL prefix.
constexpr TimerForm kForm4472{
    .pin = "T%dIO", .syncItems = true, .irqs = kMatchIrqs, .unusedPinMessage = false, .duplicateInstances = 4,
    .init = "HAL_TIMER_Init", .intConfig = "HAL_TIMER_ConfigInterrupt", .cmd = "HAL_TIMER_Cmd",
    .clearCounter = "TIMER_ClearCounter", .handler = kHalHandler,
};

// ---- Page ----------------------------------------------------------------------------------------

constexpr const char* kSyncTexts[] = {"Single counter mode", "Sync. counter start mode", nullptr};
constexpr const char* kUpdateTexts[] = {"Next period", "Current period", nullptr};
constexpr const char* kOutputTexts[] = {"Normal", "Negated", nullptr};
constexpr const char* kClearTexts[] = {"Rising edge", "Falling edge", "Both edge", "None", nullptr};
constexpr const char* kModeTexts[] = {"Periodic", "PWM", "One shot", "Capture", nullptr};

constexpr const char* kControl = "Control #1 reg.";
constexpr const char* kPrescaler = "Prescaler reg.";
constexpr const char* kGeneralA = "General A reg.";
constexpr const char* kGeneralB = "General B reg.";
constexpr const char* kInterrupts = "Interrupt reg.";
constexpr const char* kDivisorItem = "divisor(1~64)";

// The item of each time, in page order.
struct TimeItem {
    const char* item;
    const char* help;
};
constexpr TimeItem kTimeItemsA[] = {
    {"Period (ms)", "Specifies Timer period (ms)"},
    {"PWM duty (ms)", "Specifies PWM duty (ms)"},
    {"OneShot delay (ms)", "Specifies One shot delay (ms)"},
};
constexpr TimeItem kTimeItemsB[] = {
    {"PWM interval (ms)", "Specifies PWM interval (ms)"},
    {"OneShot stop (ms)", "Specifies One shot stop (ms)"},
};

std::string DivisorText(const RegImage& b) { return Sprintf("%d", static_cast<std::int32_t>(b.word[kDivisor])); }

bool BuildTimer(const TimerForm& form, PropertyGrid* grid, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group(kControl);
    if (form.syncItems) {
        page.Choice("Sync. Start", kSyncTexts, Field(w, 15, 1), "One of: Single or Sync.");
        page.Choice("Sync. Clear", kSyncTexts, Field(w, 14, 1), "One of: Single or Sync.");
        page.Choice("Update GRA, GRB", kUpdateTexts, Field(w, 13, 1), "One of: Next or Current");
        page.Choice("Output", kOutputTexts, Field(w, 12, 1), "One of: Normal or Negated");
    }
    page.TwoState("ADC trigger source", kPairDisableEnable, Bit(w, 8));
    page.TwoState("Initial output value", kPairLowHigh, Bit(w, 7));
    const std::string pin = PinName(form, n);
    const char* sources[] = {"PCLK/2", "PCLK/4", "PCLK/16", "PCLK/64", "T-EXT.0", pin.c_str(), nullptr};
    page.Choice("Clock source", sources, TimerSourceChoice(TimerSource(b)), "Select Timer clock source");
    page.Choice("Clear capture at", kClearTexts, Field(w, 2, 2), "Select Capture clearing source");
    page.Choice("Timer mode", kModeTexts, Field(w, 0, 2), "Select Timer operating mode");
    page.Group(kPrescaler);
    page.Text(kDivisorItem, DivisorText(b), "Specifies Prescaler");
    page.Group(kGeneralA);
    for (const TimeItem& t : kTimeItemsA)
        page.Number(t.item, t.help);
    page.Group(kGeneralB);
    for (const TimeItem& t : kTimeItemsB)
        page.Number(t.item, t.help);
    page.Group(kInterrupts);
    for (const IrqItem& irq : form.irqs)
        page.TwoState(irq.item, kPairDisableEnable, Bit(b.word[kIrq], irq.bit));
    return true;
}

// ---- Edit ------------------------------------------------------------------------------------------

constexpr EditRow kEdits[] = {
    {kControl, "ADC trigger source", EditAction::Flag, kCtrl, 8},
    {kControl, "Initial output value", EditAction::Flag, kCtrl, 7},
    {kControl, "Clear capture at", EditAction::Field, kCtrl, 2, 2},
    {kControl, "Timer mode", EditAction::Field, kCtrl, 0, 2},
    {kGeneralA, "Period (ms)", EditAction::Time, RequestOf(3)},
    {kGeneralA, "PWM duty (ms)", EditAction::Time, RequestOf(4)},
    {kGeneralA, "OneShot delay (ms)", EditAction::Time, RequestOf(5)},
    {kGeneralB, "PWM interval (ms)", EditAction::Time, RequestOf(8)},
    {kGeneralB, "OneShot stop (ms)", EditAction::Time, RequestOf(9)},
    {kPrescaler, kDivisorItem, EditAction::Divisor, kDivisor, 0, 1, kMaxDivisor},
};
constexpr EditRow kSyncEdits[] = {
    {kControl, "Sync. Start", EditAction::Field, kCtrl, 15},
    {kControl, "Sync. Clear", EditAction::Field, kCtrl, 14},
    {kControl, "Update GRA, GRB", EditAction::Field, kCtrl, 13},
    {kControl, "Output", EditAction::Field, kCtrl, 12},
};

bool ChangeTimer(const TimerForm& form, RegImage& b, const PageEdit& e)
{
    if (ApplyEditRows(kEdits, b, e) || (form.syncItems && ApplyEditRows(kSyncEdits, b, e)))
        return true;
    if (EqualsNoCase(e.group, kControl) && EqualsNoCase(e.item, "Clock source")) {
        SetTimerSource(b, e.choice);
    } else if (EqualsNoCase(e.group, kInterrupts)) {
        for (const IrqItem& irq : form.irqs)
            if (EqualsNoCase(e.item, irq.item))
                SetField(b.word[kIrq], irq.bit, 1, e.choice != 0);
    }
    return true;
}

// ---- Refresh ---------------------------------------------------------------------------------------

// The times of a timer clocked by its pin are unknown: "-".
bool RefreshTimer(PropertyGrid* grid, const RegImage& b)
{
    SetGroupItem(grid, kPrescaler, 0, DivisorText(b));
    ShowTimerTimes(grid, kGeneralA, b, kTimesA);
    ShowTimerTimes(grid, kGeneralB, b, kTimesB);
    return true;
}

// ---- Recalculation ---------------------------------------------------------------------------------

// The input clock before the divisor: MCLK / 2, 4, 16, 64, the timer clock item, or the pin (0).
double InputClock(FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t code)
{
    static constexpr double kMclkFactors[] = {0.5, 0.25, 0.0625, 0.015625};
    if (code < 4)
        return family.ClockHz({Clock::Mclk}) * kMclkFactors[code];
    return code < kPinSource ? family.BlockClockHz(blockSpec) : 0.0;
}

void DeriveTimers(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const double input = InputClock(family, blockSpec, TimerSource(b));
        const auto divisor = static_cast<std::int32_t>(b.word[kDivisor]);
        // A divisor still at its reset value 0 (or below, from a damaged file) gives no finite
        // clock: with a running input every time shows 0 and the counts stay; without one the
        // times are kept as without any clock. The requests stay for a divisor to come.
        for (const RequestSlots& typed : kTyped) {
            FitFromRequest(b, typed, [&] {
                const int i = typed.shown;
                if (divisor >= 1)
                    TimeToCount(b, i, input / divisor);
                else if (input > 0)
                    b.value[i] = 0.0;
                else
                    MarkWithoutClock(b.value[i]);
            });
        }
    }
}

// ---- Check -------------------------------------------------------------------------------------------

// The pin a pin clock needs (or one selected that no clock uses), the pin on two pins, then on
// any clock but the pin a divisor below 1 (blaming the timer) or a marked time.
bool CheckTimers(const TimerForm& form, FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        const std::string pin = PinName(form, n);
        const int used = family.CountPinsUsing(pin);
        const bool pinClock = TimerPinClock(b);
        bool good = true;
        if (pinClock && used == 0) {
            family.LogMessage("%s : %s is not selected", entry, pin);
            blame = family.FindPeri(entry);
            good = false;
        } else if (!pinClock && used > 0 && form.unusedPinMessage) {
            family.LogMessage("%s : %s is selected, but it will not be used", entry, pin);
            blame = family.FindPeri(entry);
            good = false;
        }
        if (n < form.duplicateInstances && used > 1) {
            family.LogMessage("%s : %s is selected more than 1 pin", entry, pin);
            blame = family.FindPeri(entry);
            good = false;
        }
        // A divisor below 1 is told by the frame, from the page's declaration.
        if (pinClock || DivisorUnset(b.word[kDivisor]))
            return good;
        if (AnyTimeMarked(b, {3, 4, 5, 8, 9}))
            return TimeSettingWrong(family, entry, blame);
        return good;
    });
}

// ---- What the page's items take ---------------------------------------------------------------

// The clock a tick counts: the input over the divisor; none counted from the pin or with a
// divisor that divides nothing.
double TickStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    if (TimerPinClock(b) || DivisorUnset(b.word[kDivisor]))
        return 0.0;
    return TickMs(InputClock(p.family, *p.blocks, TimerSource(b)) / b.word[kDivisor]);
}

bool CountsItsClock(const ItemPlace& p) { return !TimerPinClock(*p.block); }

// The times the code writes in the timer's mode (periodic: the period; PWM: the duty and the
// interval; one shot: the delay and the stop; capture: none), counted from its clock.
template <std::uint32_t Mode>
bool WrittenInMode(const ItemPlace& p)
{
    return CountsItsClock(p) && Field(p.block->word[kCtrl], 0, 2) == Mode;
}

constexpr ItemSpec TimeSpec(const char* group, const char* item, int k, bool (*inForce)(const ItemPlace&),
                            bool zeroGiven = false)
{
    return {.group = group, .item = item, .takes = NumberAbove(0), .quantity = Quantity::Time, .request = kTyped[k],
            .codeValue = kTyped[k].shown, .step = TickStep, .zeroGiven = zeroGiven, .inForce = inForce};
}

constexpr ItemSpec kItems[] = {
    {.group = kControl, .item = "Timer mode", .mode = true},
    {.group = kPrescaler, .item = kDivisorItem, .takes = WholeFrom(1, kMaxDivisor), .quantity = Quantity::Divisor,
     .askedWord = kDivisor, .inForce = CountsItsClock},
    TimeSpec(kGeneralA, kTimeItemsA[0].item, 0, WrittenInMode<0>),
    TimeSpec(kGeneralA, kTimeItemsA[1].item, 1, WrittenInMode<1>, true),
    TimeSpec(kGeneralA, kTimeItemsA[2].item, 2, WrittenInMode<2>),
    TimeSpec(kGeneralB, kTimeItemsB[0].item, 3, WrittenInMode<1>),
    TimeSpec(kGeneralB, kTimeItemsB[1].item, 4, WrittenInMode<2>),
};

template <const TimerForm* F>
struct Ops {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int n) { return BuildTimer(*F, grid, b, n); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int) { return ChangeTimer(*F, b, e); }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return RefreshTimer(grid, b); }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckTimers(*F, family, blockSpec); }
    static void Generate(FamilyFrame& family, const RegImage& b, int n) { GenerateTimer(*F, family, b, n); }
    static constexpr Kind Make()
    {
        return Kind{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .check = Check,
                    .derive = DeriveTimers, .generate = Generate};
    }
};

}  // namespace

namespace timer_tz {

std::string PinName(const TimerForm& form, int instance) { return Sprintf(form.pin, TimerNumber(instance)); }

void TimeToCount(RegImage& block, int index, double hz)
{
    if (const std::uint32_t count = tz::FitTicks(block.value[index], hz, kMaxCount))
        SetField(block.word[index], 0, 16, count);
}

const char* TimerClockName(const RegImage& block)
{
    static constexpr std::array<const char*, 8> kNames = {"PCLK_2", "PCLK_4", "PCLK_16", "PCLK_64",
                                                          "EXT",    "Error",  "TnC",     "Error"};
    return kNames[TimerSource(block)];
}

}  // namespace timer_tz

const Kind kTimerTz = Ops<&kForm6136>::Make();
const Kind kTimerTz73d2072 = Ops<&kForm2072>::Make();
const Kind kTimerTz70d4472 = Ops<&kForm4472>::Make();

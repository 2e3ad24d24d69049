// Init_TIMER<t> of the TZ timers: the configuration lines of the block's mode, the interrupt
// lines and, with an interrupt, the handler.
#include "TextUtil.h"
#include "frame/PageParts.h"
#include "kinds/timer_tz/TimerTz.h"
#include "kinds/timer_tz/TimerTzForm.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace timer_tz {

namespace {

// A general register's line: the count word, and the time it gives when that is valid.
struct Register {
    const char* name = nullptr;  // nullptr: none
    // Indexes both b.word (the count) and b.value (the time in ms), so one number has to suit both
    // arrays.
    int index = 0;
    const char* what = nullptr;
};

// A mode without a general register leaves its Register empty; WriteRegister then prints nothing
// for it.
struct ModeLines {
    const char* type;
    Register gra;
    Register grb;
    const char* mode;
};

// Indexed by control bits 0-1, so the row order is the mode code and four rows cover the whole
// field. Mode 1 takes the second row: GRA from word 4, GRB from word 8.
constexpr ModeLines kModes[] = {
    {"TIMER_PERIODICCFG_Type", {"GRA", 3, "period"}, {}, "PERIODIC_MODE"},
    {"TIMER_PWMCFG_Type", {"GRA", 4, "duty"}, {"GRB", 8, "period"}, "PWM_MODE"},
    {"TIMER_ONESHOTCFG_Type", {"GRA", 5, "delay"}, {"GRB", 9, "output"}, "ONESHOT_MODE"},
    {"TIMER_CAPTURECFG_Type", {}, {}, "CAPTURE_MODE"},
};
constexpr std::uint32_t kCaptureMode = 3;
// Indexed by control bits 2-3; four entries cover each value of the field.
constexpr const char* kClearModes[] = {"RISING_EGDE", "FALLING_EGDE", "BOTH_EGDE", "NONE"};

void WriteRegister(FamilyFrame& family, const RegImage& b, const Register& r)
{
    if (!r.name)
        return;
    const double ms = b.value[r.index];
    // A time is positive only once it has been fitted to a clock. Without a clock it is kept
    // negated, and with an unset divisor it is 0; the count is then written without a time
    // comment.
    if (ms > 0)
        family.WritePeriLine("T_cfg.%s = 0x%08X;\t// %s %.6lfms", r.name, b.word[r.index], r.what, ms);
    else
        family.WritePeriLine("T_cfg.%s = 0x%08X;", r.name, b.word[r.index]);
}

void WriteModeLines(const TimerForm& form, FamilyFrame& family, const RegImage& b, int t)
{
    const std::uint32_t w = b.word[kCtrl];
    const std::uint32_t mode = Field(w, 0, 2);
    const ModeLines& lines = kModes[mode];
    family.WritePeriLine("%s T_cfg;", lines.type);
    family.WritePeriLine("");
    family.WritePeriLine("T_cfg.CkSel = %s;", TimerClockName(b));
    family.WritePeriLine("T_cfg.Prescaler = %d - 1;", static_cast<std::int32_t>(b.word[kDivisor]));
    const char* adcTrigger = Bit(w, 8) ? "ENABLE" : "DISABLE";
    // Capture measures instead of counting to a match, so neither count registers nor a start
    // level are written. It returns early, after a line that clears the counter, which has to
    // follow the init call.
    if (mode == kCaptureMode) {
        family.WritePeriLine("T_cfg.ClrMode = %s;", kClearModes[Field(w, 2, 2)]);
        family.WritePeriLine("T_cfg.AdcTrgEn = %s;", adcTrigger);
        family.WritePeriLine("%s(T%d, %s, &T_cfg);", form.init, t, lines.mode);
        family.WritePeriLine("%s(T%d);", form.clearCounter, t);
        return;
    }
    WriteRegister(family, b, lines.gra);
    WriteRegister(family, b, lines.grb);
    family.WritePeriLine("T_cfg.StartLevel = %s;", Bit(w, 7) ? "START_HIGH" : "START_LOW");
    family.WritePeriLine("T_cfg.AdcTrgEn = %s;", adcTrigger);
    family.WritePeriLine("T_cfg.Cnt = 0;");
    family.WritePeriLine("%s(T%d, %s, &T_cfg);", form.init, t, lines.mode);
}

}  // namespace

// Instance and timer number differ from instance 4 on: instance 4 writes Init_TIMER8 and T8. The
// enables come before the start line and the NVIC lines after it.
void GenerateTimer(const TimerForm& form, FamilyFrame& family, const RegImage& b, int instance)
{
    const int t = TimerNumber(instance);
    family.BeginInitFunction("Init_TIMER%d", t);
    WriteModeLines(form, family, b, t);
    // Only the interrupts the class's page offers count.
    const bool irq = tz::WriteIrqEnables(family, form.intConfig, Sprintf("T%d", t), form.irqs,
                                         [&](const IrqItem& item) { return Bit(b.word[kIrq], item.bit); });
    family.WritePeriLine("%s(T%d, ENABLE);\t// timer start", form.cmd, t);
    if (irq) {
        family.WritePeriLine("");
        tz::WriteNvicLines(family, Sprintf("TIMER%d", t));
    }
    family.EndInitFunction("");
    // The handler is a function of its own, so it is written only after EndInitFunction has closed
    // the init function.
    if (irq)
        family.WriteHandlerTemplate(form.handler, t);
}

}  // namespace timer_tz

// PWM of the TQ8B80x variant: the channel page with its prescaler, edit, refresh, the prescaler
// and channel fits, the check and init_PWM.
#include "kinds/pwm_tq8b80/PwmTq8b80.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "frame/TimerFit.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace pwm_tq8b80 {

using namespace pages;

namespace {

constexpr int kSyncBit = 1, kInvertBit = 3, kSelectShift = 5, kSelectWidth = 3, kIrqBit = 8;
constexpr int kPairNoYes = 1;
constexpr double kMHz = 1000000.0;
// The frequency of a prescaler without PCLK whose request is 0: below 0, so the check says so.
constexpr double kStuckMark = -1e-9;
// The frequency, period and duty as typed, kept apart from the fitted ones the page shows.
constexpr RequestSlots kPrescalerTyped = TypedValue(kPrescalerHz, 0);
constexpr RequestSlots kPeriodTyped = TypedValue(kPeriod, 0), kDutyTyped = TypedValue(kDuty, 1);

void ResetChannel(RegImage& block, int) { block.value[kPeriod] = 1.0; }

RegImage* Prescaler(FamilyFrame& family, int channel) { return family.Block(kPrescalerBlocks, PrescalerOf(channel)); }

// The prescaler's frequency; 0 for a family without prescaler blocks.
double PrescalerHz(FamilyFrame& family, int channel)
{
    const RegImage* prescaler = Prescaler(family, channel);
    return prescaler ? prescaler->value[kPrescalerHz] : 0.0;
}

const char* PrescalerGroup(int channel) { return channel < 4 ? "Prescaler 0123" : "Prescaler 4567"; }

// ---- Page ----------------------------------------------------------------------------------

constexpr const char* kSelects[] = {"1/2", "1/4", "1/8", "1/16", "Disable", nullptr};
constexpr const char* kOutputs[] = {"Normal", "Invert", nullptr};

// ---- What the numbers take ------------------------------------------------------------------
// A number the fits would hold to an end of their range is refused, with the range and why, as
// the grid refuses a text that is no number; the value stays. Without a clock any number above
// 0 is taken: the fit marks it and the check tells.

struct Range {
    double low;   // 0: any number above 0
    double high;  // 0: no limit known
    std::string why;
};

// A bound as it can be typed back: at most six decimals, rounded into the range.
std::string Bound(double v, bool lower)
{
    const double scaled = v * 1e6;
    std::string text = Sprintf("%.6lf", (lower ? std::ceil(scaled - 1e-6) : std::floor(scaled + 1e-6)) / 1e6);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string Refusal(const std::string& item, const std::string& text, const Range& range)
{
    double v = 0;
    if (ScanDouble(text, v) && v > 0 && (!(range.high > 0) || (v >= range.low && v <= range.high)))
        return {};
    if (!(range.high > 0))
        return Sprintf("%s takes a number above 0.", item);
    if (!(range.low > 0))
        return Sprintf("%s takes a number above 0, up to %s.", item, Bound(range.high, false));
    return Sprintf("%s takes a number from %s to %s: %s.", item, Bound(range.low, true), Bound(range.high, false),
                   range.why);
}

// The prescaler divides PCLK by 1 to 32768.
Range FrequencyRange(const FamilyFrame& family)
{
    const BlockSpec* prescalers = family.SpecOf(kPrescalerBlocks);
    const double pclk = prescalers ? family.BlockClockHz(*prescalers) : 0.0;
    if (!(pclk > 0) || !std::isfinite(pclk))
        return {};
    return {pclk / 32768 / kMHz, pclk / kMHz,
            "the prescaler divides PCLK (" + Bound(pclk / kMHz, false) + " MHz) by 1 to 32768"};
}

// The channel counts 1 to 65536 ticks of its clock.
Range PeriodRange(FamilyFrame& family, const RegImage& b, int n)
{
    const double tick = TickMs(ChannelClockHz(b, PrescalerHz(family, n)));
    if (!(tick > 0))
        return {};
    return {tick, 65536 * tick, "the channel counts 1 to 65536 ticks of " + Bound(tick, false) + " ms"};
}

void AcceptNumbers(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int n)
{
    const auto accept = [grid](const char* group, const char* item, std::function<Range()> range) {
        if (Property* p = grid ? grid->findItem(group, item) : nullptr)
            p->setAcceptance([item = std::string(item), range](const std::string& text) {
                return Refusal(item, text, range());
            });
    };
    FamilyFrame* f = &family;
    RegImage* channel = &b;
    accept(PrescalerGroup(n), "Freq. (MHz)", [f] { return FrequencyRange(*f); });
    accept("Period, Duty", "Period (ms)", [f, channel, n] { return PeriodRange(*f, *channel, n); });
    accept("Period, Duty", "Duty (%)", [] { return Range{0.0, 100.0, {}}; });
}

bool BuildPwmGrid(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    {
        PageBuilder page(grid);
        page.Group(PrescalerGroup(n));
        page.Number("Freq. (MHz)", "Specifies PWM prescaler clock output (MHz)");
        page.Group("Control");
        page.TwoState("Periodic INT.", kPairDisableEnable, Bit(w, kIrqBit));
        page.Choice("Clock select", kSelects, Field(w, kSelectShift, kSelectWidth), "Select clock input");
        page.Choice("PWM output", kOutputs, Field(w, kInvertBit, 1), "Select PWM output");
        page.TwoState("Sync. CH.", kPairNoYes, Bit(w, kSyncBit));
        page.Group("Period, Duty");
        page.Number("Period (ms)", "Specifies PWM period (ms)");
        page.Number("Duty (%)", "Specifies duty of PWM (%)");
    }
    AcceptNumbers(family, grid, b, n);
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control", "Periodic INT.", EditAction::Flag, kCtrl, kIrqBit},
    {"Control", "Clock select", EditAction::Field, kCtrl, kSelectShift, kSelectWidth},
    {"Control", "PWM output", EditAction::Flag, kCtrl, kInvertBit},
    {"Control", "Sync. CH.", EditAction::Flag, kCtrl, kSyncBit},
    {"Period, Duty", "Period (ms)", EditAction::Time, kPeriodTyped.request},
    {"Period, Duty", "Duty (%)", EditAction::Time, kDutyTyped.request},
};

// The frequency of a "Prescaler..." group goes to the channel's prescaler, so it reaches the
// three other channels of the group.
bool OnPwmPropChanged(FamilyFrame& family, RegImage& b, const PageEdit& e, int n)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    double hz = 0;
    if (StartsWithNoCase(e.group, "Prescaler") && EqualsNoCase(e.item, "Freq. (MHz)") && shared_tq8b80::ReadMHz(e.value, hz))
        if (RegImage* prescaler = Prescaler(family, n))
            KeepRequest(*prescaler, kPrescalerTyped, hz);
    return true;
}

bool RefreshPwmGrid(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int n)
{
    SetGroupItem(grid, PrescalerGroup(n), 0, CDev_Parent::FormatValue3(false, nullptr, PrescalerHz(family, n) / kMHz));
    SetGroupItem(grid, "Period, Duty", 0, TimeText(b.value[kPeriod]));
    SetGroupItem(grid, "Period, Duty", 1, CDev_Parent::FormatValue3(false, nullptr, b.value[kDuty]));
    return true;
}

// ---- Recomputation -------------------------------------------------------------------------

// Channels 0 and 4 fit their prescaler first; the others take what it holds.
void FitChannels(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const BlockSpec* prescalers = family.SpecOf(kPrescalerBlocks);
    const std::span<RegImage> channels = family.Blocks(blockSpec.id);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const int n = static_cast<int>(i);
        if (RegImage* prescaler = Prescaler(family, n); prescaler && prescalers && (n == 0 || n == 4)) {
            FitFromRequest(*prescaler, kPrescalerTyped, [&] {
                const double pclk = family.BlockClockHz(*prescalers);
                FitPrescaler(*prescaler, pclk);
                // Without PCLK the prescaler is stuck, also while its request is 0 (the slowest).
                if (CountingClock(pclk) == 0 && prescaler->value[kPrescalerHz] == 0)
                    prescaler->value[kPrescalerHz] = kStuckMark;
            });
        }
        RegImage& channel = channels[i];
        // The duty's request is a share of the period it is fitted with.
        FitFromRequest(channel, kPeriodTyped, [&] {
            FitFromRequest(channel, kDutyTyped, [&] { FitChannel(channel, ChannelClockHz(channel, PrescalerHz(family, n))); });
        });
    }
}

// ---- Check ---------------------------------------------------------------------------------

bool CheckPwm(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        bool ok = true;
        if (PrescalerHz(family, n) < 0) {
            family.LogMessage("%s : Prescaler input stucked", entry);
            blame = family.FindPeri("Clock");
            ok = false;
        }
        if (family.FindLastPinUsing(Sprintf("PWM%d", n)) < 1 && family.FindLastPinUsing(Sprintf("PWMB%d", n)) < 1) {
            family.LogMessage("%s : output is not selected", entry);
            blame = family.FindPeri(entry);
            ok = false;
        }
        if (AnyTimeMarked(b, {kPeriod, kDuty}))
            return TimeSettingWrong(family, entry, blame);
        return ok;
    });
}

// The prescaler's frequency (PCLK divided by 1 to 32768, nearest), the period and the duty (a
// count of 1 to 65536 ticks of the channel's clock), with what moves each.
void HeldValuesOf(FamilyFrame& family, const BlockSpec&, const RegImage& b, int n, HeldValues& out)
{
    const BlockSpec* prescalers = family.SpecOf(kPrescalerBlocks);
    const RegImage* prescaler = Prescaler(family, n);
    if (prescaler && prescalers) {
        const double pclk = family.BlockClockHz(*prescalers);
        HeldValue freq = HeldOf(*prescaler, kPrescalerTyped, "Freq. (MHz)", 0.0, "a slower PCLK", "a faster PCLK");
        const HeldValue rate = NearestRateHeld("Freq. (MHz)", freq.typed, freq.achieved, pclk,
                                               Field(prescaler->word[kPrescalerHz], 0, 15) + 1.0, 1, 32768, "", "");
        // Shown in MHz, kept in Hz.
        freq.typed /= kMHz;
        freq.achieved /= kMHz;
        freq.step = rate.step / kMHz;
        out.push_back(freq);
    }
    // A disabled clock select gives no tick.
    const std::uint32_t select = Field(b.word[kCtrl], kSelectShift, kSelectWidth);
    const double tick = TickMs(ChannelClockHz(b, PrescalerHz(family, n)));
    const double period = b.value[kPeriod];
    // The prescaler divides PCLK by 1 to 32768; past its ends PCLK moves it.
    const std::uint32_t divider = prescaler ? Field(prescaler->word[kPrescalerHz], 0, 15) + 1 : 1;
    const std::string pclk = prescalers ? family.ClockSetting(prescalers->clock) : std::string();
    const std::string faster = AdviceOr(
        Advice({{divider > 1, "a faster Freq. (MHz)"}, {select > 0, "a smaller Clock select"}}), "a faster", pclk);
    const std::string slower = AdviceOr(
        Advice({{divider < 32768, "a slower Freq. (MHz)"}, {select < 3, "a larger Clock select"}}), "a slower", pclk);
    out.push_back(HeldOf(b, kPeriodTyped, "Period (ms)", tick, faster, slower));
    out.push_back(HeldOf(b, kDutyTyped, "Duty (%)", period > 0 ? tick / period * 100 : 0.0, faster, slower));
}

// ---- Generation ----------------------------------------------------------------------------

// The prescaler object is asked for by the channel's number.
void GenInitPwm(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    const bool irq = Bit(w, kIrqBit);
    const RegImage* prescaler = Prescaler(family, n);
    family.BeginInitFunction("init_PWM%d", n);
    family.WritePeriLine("PWMPRS_Type *pwmprs_type;");
    family.WritePeriLine("PWM_Type *pwm_type;");
    if (irq)
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    family.WritePeriLine("");
    family.WritePeriLine("pwmprs_type = PWM_Get_Prescaler_Object(%d);", n);
    family.WritePeriLine("pwmprs_type->PRSn = (PWMPRSn_CLKEN | 0x%08X);", prescaler ? prescaler->word[0] : 0u);
    family.WritePeriLine("");
    family.WritePeriLine("pwm_type = PWM_Get_Object(%d);", n);
    family.WritePeriLine("pwm_type->CTRL = 0x%08X;", w);
    family.WritePeriLine("pwm_type->PER = 0x%08X;", b.word[kPeriodCount]);
    family.WritePeriLine("pwm_type->CMP = 0x%08X;", b.word[kDutyCount]);
    if (irq) {
        family.WritePeriLine("");
        shared_tq8b80::WriteNvicConfig(family, Sprintf("IRQ_PWM%d", n), Sprintf("PWM%d", n));
        family.WritePeriLine("");
    }
    family.WritePeriLine("PWM_Start(%d);\t// PWM run", n);
    if (irq)
        family.EndInitFunction("PWM%d_Handler(void)", n);
    else
        family.EndInitFunction("");
}

}  // namespace

void FitPrescaler(RegImage& prescaler, double pclk)
{
    FitRateDivider(prescaler, kPrescalerHz, 15, pclk, 1, 32768);
}

double ChannelClockHz(const RegImage& channel, double prescalerHz)
{
    const std::uint32_t select = Field(channel.word[kCtrl], kSelectShift, kSelectWidth);
    return select < 4 ? DividedClock(prescalerHz, 2u << select) : 0.0;
}

void FitChannel(RegImage& b, double hz)
{
    if (const auto count = shared_tq8b80::FitTicks(b.value[kPeriod], hz, 1, 65536))
        SetField(b.word[kPeriodCount], 0, 16, *count);
    double& d = b.value[kDuty];
    const double tick = TickMs(hz);
    if (KeptWithoutClock(hz, d))
        return;
    d = std::min(std::isnan(d) ? 0.0 : std::fabs(d), 100.0);
    const double period = b.value[kPeriod];
    if (!(period > 0)) {
        d = -d;
        return;
    }
    const std::uint32_t m = NearestCount(d / 100 * period, tick, 1, 65536);
    SetField(b.word[kDutyCount], 0, 16, m - 1);
    d = m * tick / period * 100;
}

}  // namespace pwm_tq8b80

using namespace pwm_tq8b80;

const Kind kPwmTq8b80 =
    CodeBuiltKind({BuildPwmGrid, OnPwmPropChanged, RefreshPwmGrid, CheckPwm, FitChannels, GenInitPwm, ResetChannel,
                   HeldValuesOf});
const Kind kPwmPrescalerTq8b80{};

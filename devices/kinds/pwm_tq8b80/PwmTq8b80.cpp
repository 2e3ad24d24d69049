// PWM of the TQ8B80x variant: the channel page with its prescaler, edit, refresh, the prescaler
// and channel fits, the check and init_PWM.
#include "kinds/pwm_tq8b80/PwmTq8b80.h"

#include <algorithm>
#include <cmath>
#include <string>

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

bool BuildPwmGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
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
// three other channels of the group; the prescaler keeps the channel it was typed into.
bool OnPwmPropChanged(FamilyFrame& family, RegImage& b, const PageEdit& e, int n)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    if (StartsWithNoCase(e.group, "Prescaler") && EqualsNoCase(e.item, "Freq. (MHz)"))
        if (RegImage* prescaler = Prescaler(family, n); prescaler && KeepRequest(*prescaler, kPrescalerTyped, e.number * kMHz))
            prescaler->word[kTypedOn] = static_cast<std::uint32_t>(n) + 1;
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

// ---- What the page's items take ---------------------------------------------------------------

// The prescaler's frequency as typed (on the page of the channel that keeps it) and as its
// divider gives it, in the MHz the page shows.
std::optional<Asked> AskedFrequency(const ItemPlace& p)
{
    const RegImage* prescaler = Prescaler(p.family, p.instance);
    if (!prescaler)
        return std::nullopt;
    const std::uint32_t on = prescaler->word[kTypedOn];
    const bool ownGroup = on >= 1 && on <= 8 && PrescalerOf(static_cast<int>(on) - 1) == PrescalerOf(p.instance);
    return Asked{.value = RequestOf(*prescaler, kPrescalerTyped) / kMHz, .block = prescaler,
                 .slot = kPrescalerTyped.request, .teller = ownGroup ? static_cast<int>(on) - 1 : -1};
}
std::optional<double> FrequencyGiven(const ItemPlace& p)
{
    const RegImage* prescaler = Prescaler(p.family, p.instance);
    return prescaler ? std::optional<double>(prescaler->value[kPrescalerHz] / kMHz) : std::nullopt;
}
// The step of the prescaler's nearest divider (1 to 32768 of PCLK) on the side typed.
double FrequencyStep(const ItemPlace& p)
{
    const BlockSpec* prescalers = p.family.SpecOf(kPrescalerBlocks);
    const RegImage* prescaler = Prescaler(p.family, p.instance);
    if (!prescalers || !prescaler)
        return 0.0;
    return NearestRateStep(RequestOf(*prescaler, kPrescalerTyped), prescaler->value[kPrescalerHz],
                           p.family.BlockClockHz(*prescalers), Field(prescaler->word[0], 0, 15) + 1.0, 1, 32768) /
           kMHz;
}

// A count of the channel's clock; the duty's step is that of the period it shares.
double Tick(const ItemPlace& p) { return TickMs(ChannelClockHz(*p.block, PrescalerHz(p.family, p.instance))); }
double DutyStep(const ItemPlace& p)
{
    const double period = p.block->value[kPeriod];
    return period > 0 ? Tick(p) / period * 100 : 0.0;
}

// "Freq. (MHz)" stands in the group of the channel's prescaler.
constexpr ItemSpec kItems[] = {
    {.item = "Freq. (MHz)", .takes = NumberAbove(0), .quantity = Quantity::Frequency, .asked = AskedFrequency,
     .codeGets = FrequencyGiven, .step = FrequencyStep},
    {.group = "Period, Duty", .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
     .request = kPeriodTyped, .codeValue = kPeriod, .step = Tick},
    {.group = "Period, Duty", .item = "Duty (%)", .takes = NumberAbove(0, 100), .quantity = Quantity::Share,
     .request = kDutyTyped, .codeValue = kDuty, .step = DutyStep},
};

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

const Kind kPwmTq8b80{.items = kItems, .build = BuildPwmGrid, .change = OnPwmPropChanged, .refresh = RefreshPwmGrid,
                      .reset = ResetChannel, .check = CheckPwm, .derive = FitChannels, .generate = GenInitPwm};
// The prescaler, which has no page, keeps the request of the frequency its channels' pages show
// (in Hz), and the channel it was typed on; they judge it.
constexpr ItemSpec kPrescalerItems[] = {{.item = "Freq. (MHz)", .takes = NumberAbove(0), .request = kPrescalerTyped}};
const Kind kPwmPrescalerTq8b80{.items = kPrescalerItems};

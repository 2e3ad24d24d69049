// ADC of the TQ8B80x variant: page, edit, refresh, the clock fit, the check and init_ADC.
#include "kinds/adc_tq8b80/AdcTq8b80.h"

#include <algorithm>
#include <cmath>

#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace adc_tq8b80 {

using namespace pages;

namespace {

constexpr int kTriggerShift = 8, kTriggerWidth = 3, kExternalStartBit = 11, kIrqBit = 12, kEnableBit = 15;
constexpr int kPairNoYes = 1;
constexpr double kMHz = 1000000.0;
constexpr double kFastestHz = 4000000.0;
// The clock as typed, kept apart from the one the divider gives, which the page shows.
constexpr RequestSlots kClockTyped = TypedValue(kClock, 0);

constexpr const char* kStarts[] = {"ADST bit", "External", nullptr};
constexpr const char* kTriggers[] = {"Timer0 match", "Timer1 match", "Timer2 match", "Timer3 match",
                                     "Timer4 match", "Timer5 match", "Timer6 match", "Timer7 match", nullptr};

// The help text of "Freq. (MHz)" is the one the page has always shown.
bool BuildAdcGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kMode];
    PageBuilder page(grid);
    page.Group("Mode reg.");
    page.TwoState("ADC enable", kPairNoYes, Bit(w, kEnableBit));
    page.TwoState("ADC INT.", kPairDisableEnable, Bit(w, kIrqBit));
    page.Choice("Start", kStarts, Field(w, kExternalStartBit, 1), "Select ADC start source");
    page.Choice("Source", kTriggers, Field(w, kTriggerShift, kTriggerWidth), "Select ADC trigger source");
    page.Number("Freq. (MHz)", "Specifies MPWM period (ms)");
    return true;
}

constexpr EditRow kEdits[] = {
    {"Mode reg.", "ADC enable", EditAction::Flag, kMode, kEnableBit},
    {"Mode reg.", "ADC INT.", EditAction::Flag, kMode, kIrqBit},
    {"Mode reg.", "Start", EditAction::Field, kMode, kExternalStartBit, 1},
    {"Mode reg.", "Source", EditAction::Field, kMode, kTriggerShift, kTriggerWidth},
};

// The frequency is entered in MHz and kept in Hz.
bool OnAdcPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    if (EqualsNoCase(e.group, "Mode reg.") && EqualsNoCase(e.item, "Freq. (MHz)"))
        KeepRequest(b, kClockTyped, e.number * kMHz);
    return true;
}

bool RefreshAdcGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Mode reg.", 4, CDev_Parent::FormatValue3(false, nullptr, b.value[kClock] / kMHz));
    return true;
}

void FitAdcClocks(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitFromRequest(b, kClockTyped, [&] { FitAdcClock(b, pclk); });
}

bool CheckAdc(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return shared_tq8b80::CheckTimeMark(family, blockSpec, kClock);
}

// ---- What the page's items take ---------------------------------------------------------------

// The clock as typed and as the divider gives it, in the MHz the page shows (the request kept
// in Hz).
std::optional<Asked> AskedClock(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    return Asked{.value = RequestOf(b, kClockTyped) / kMHz, .block = &b, .slot = kClockTyped.request};
}
std::optional<double> ClockGiven(const ItemPlace& p) { return p.block->value[kClock] / kMHz; }

// The divider's step on the side of what was typed; its least divider is the one that keeps the
// clock at 4 MHz or below.
double ClockStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const double pclk = p.family.BlockClockHz(*p.blocks);
    const double least = std::max(1.0, std::ceil(pclk / kFastestHz - 1e-9));
    return NearestRateStep(RequestOf(b, kClockTyped), b.value[kClock], pclk, Field(b.word[kMode], 0, 8) + 1.0, least,
                           256) /
           kMHz;
}

constexpr ItemSpec kItems[] = {
    {.group = "Mode reg.", .item = "Freq. (MHz)", .takes = NumberAbove(0), .quantity = Quantity::Frequency,
     .request = kClockTyped, .asked = AskedClock, .codeGets = ClockGiven, .step = ClockStep},
};

// "ADC enable" reaches no line.
void GenInitAdc(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t w = b.word[kMode];
    const bool irq = Bit(w, kIrqBit);
    family.BeginInitFunction("init_ADC");
    family.WritePeriLine("ADC_Type *adc;");
    if (irq)
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    family.WritePeriLine("");
    family.WritePeriLine("adc = ADC_Get_Object(0);");
    family.WritePeriLine("//ADC_ConfigureGPIO(adc, channel);\t// channel = 0~15");
    family.WritePeriLine("//ADC_Set(adc, channel, %d);", Field(w, kTriggerShift, kTriggerWidth));
    if (!Bit(w, kExternalStartBit))
        family.WritePeriLine("adc->MR &= ~(1 << 11);");
    family.WritePeriLine("adc->MR &= 0xff00;");
    family.WritePeriLine("adc->MR |= 0x%02X;\t// Set ADC clock", Field(w, 0, 8));
    if (!irq) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    shared_tq8b80::WriteNvicConfig(family, "IRQ_ADC", "ADC", " = ");
    family.EndInitFunction("ADC_Handler(void)");
}

}  // namespace

void FitAdcClock(RegImage& b, double pclk)
{
    double& v = b.value[kClock];
    if (KeptWithoutClock(pclk, v))
        return;
    const double request = std::isnan(v) ? 0.0 : std::fabs(v);
    const double hz = std::max(std::min({request, kFastestHz, pclk}), pclk / 256);
    // A PCLK so small that PCLK / 256 is 0 would divide by 0: the divider is held to 1 .. 256.
    const double n = std::clamp(std::trunc(pclk / hz + 0.5), 1.0, 256.0);
    SetField(b.word[kMode], 0, 8, static_cast<std::uint32_t>(n) - 1);
    v = pclk / n;
}

}  // namespace adc_tq8b80

using namespace adc_tq8b80;

const Kind kAdcTq8b80{.items = kItems, .build = BuildAdcGrid, .change = OnAdcPropChanged, .refresh = RefreshAdcGrid,
                      .check = CheckAdc, .derive = FitAdcClocks, .generate = GenInitAdc};

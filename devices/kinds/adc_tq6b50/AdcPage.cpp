// The ADC page of the TQ6B50x variant.
#include "kinds/adc_tq6b50/AdcPage.h"

#include <algorithm>
#include <iterator>

#include "frame/KindSteps.h"
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"
#include "frame/PageParts.h"

using namespace pages;

namespace adc_tq6b50 {
namespace {

// Shows, edits and checks the ADC settings held in a register image and writes the matching
// Init_ADC code. Edits change the control and prescaler words; the page, the derived clock and the
// generated code read them back through the same two clamping helpers, so an out-of-range word
// gives the same result in each. Callers pass the trigger count and largest divisor, which lets
// variants share the code. DeriveAdcClocks has to run after a divisor or clock change and before
// RefreshAdcPage, which only displays the stored frequency.
constexpr const char* kTriggers[] = {"ADST", "Timer10 A-Match", "Timer11 A-Match", "Timer12 A-Match", "Timer30"};
constexpr std::uint32_t kAllTriggers = std::size(kTriggers);

// The list ends at a null entry, and a null list writes nothing. Passing each line through "%s"
// keeps a percent sign in it literal.
void WriteLines(FamilyFrame& family, const char* const* lines)
{
    for (const char* const* line = lines; line && *line; ++line)
        family.WritePeriLine("%s", *line);
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Trigger source", EditAction::Field, kCtrl, kTriggerShift, 3},
    {"Control reg.", "Interrupt", EditAction::Flag, kCtrl, kIrqBit},
};

}  // namespace

// A field value beyond the variant's list or the name table falls back to entry 0, so the result
// can index either: with 4 triggers, a field of 4 gives 0.
std::uint32_t Trigger(const RegImage& b, std::uint32_t triggers)
{
    const std::uint32_t t = Field(b.word[kCtrl], kTriggerShift, 3);
    return t < std::min(triggers, kAllTriggers) ? t : 0;
}

// The word stores the divisor minus one. Comparing before adding keeps a huge word from wrapping
// to 0: with a maximum of 256, 255 gives 256 and so does 300.
std::uint32_t Divisor(const RegImage& b, std::uint32_t maxDivisor)
{
    return b.word[kPrescaler] < maxDivisor ? b.word[kPrescaler] + 1 : maxDivisor;
}

bool BuildAdcPage(PropertyGrid* grid, const RegImage& b, std::uint32_t triggers)
{
    // The extra slot leaves at least one null after the copied names, even when all of them are
    // used.
    const char* choices[kAllTriggers + 1] = {};
    std::copy_n(kTriggers, std::min(triggers, kAllTriggers), choices);
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Trigger source", choices, Trigger(b, triggers), "Select Trigger source");
    page.TwoState("Interrupt", kPairDisableEnable, Bit(b.word[kCtrl], kIrqBit));
    page.Group("Prescaler reg.");
    page.Text("PCLK divisor", "0", "Input divisor data");
    page.Number("Freq. (MHz)", "Selected PCLK/divisor frequency", false);
    return true;
}

void ApplyAdcEdit(RegImage& b, const PageEdit& e, std::uint32_t maxDivisor)
{
    // Rows from the table are finished here; only the divisor needs the range handling below.
    if (ApplyEditRows(kEdits, b, e))
        return;
    // The number the item's declaration read: 1 to maxDivisor.
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "PCLK divisor") && e.read && e.number >= 1)
        b.word[kPrescaler] = std::min(static_cast<std::uint32_t>(e.number), maxDivisor) - 1;
}

std::optional<Asked> AdcDivisorAsked(const ItemPlace& p)
{
    // Adding 1.0 works in floating point and skips the clamp, so the caller sees the stored value
    // even when it exceeds the maximum.
    return Asked{.value = p.block->word[kPrescaler] + 1.0, .block = p.block, .slot = -1 - kPrescaler};
}

bool RefreshAdcPage(PropertyGrid* grid, const RegImage& b, std::uint32_t maxDivisor)
{
    return RefreshAdcGrid(grid, static_cast<int>(Divisor(b, maxDivisor)) - 1, b.value[kClock]);
}

void DeriveAdcClocks(FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t maxDivisor)
{
    const double clock = family.BlockClockHz(blockSpec);
    // Divisor yields at least 1 for a nonzero maximum, so the division is defined; a word of 3
    // divides the clock by 4.
    for (RegImage& b : family.Blocks(blockSpec.id))
        b.value[kClock] = clock / Divisor(b, maxDivisor);
}

void WriteAdcInit(FamilyFrame& family, const RegImage& b, std::uint32_t maxDivisor, const AdcInitForm& form)
{
    const int pin = family.FindPinByFunc(form.avrefPin, 0);
    // The pin test comes first so that a failed search never reaches the lookup. Finding the pin
    // isn't enough: its selected function must be AVREF to pick reference entry 1.
    const bool avref = pin >= 1 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF");
    family.BeginInitFunction("Init_ADC");
    family.WritePeriLine("ADC_CFG_Type AD_config;");
    family.WritePeriLine("");
    WriteLines(family, form.clockLines);
    family.WritePeriLine("AD_config.RefSel = %s;", form.reference[avref ? 1 : 0]);
    family.WritePeriLine("AD_config.TrgSel = %s", form.triggers[Trigger(b, form.triggerCount)]);
    family.WritePeriLine("AD_config.InClkDiv = %d;", Divisor(b, maxDivisor));
    family.WritePeriLine("%s", form.initCall);
    // Without the interrupt the function ends here, and no handler is written.
    if (!Bit(b.word[kCtrl], kIrqBit)) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("%s", form.interruptCall);
    pages::WriteNvicLines(family, "ADC", 3, form.maskLine);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(form.handler, 0);
}

bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckAdcClock(family, blockSpec, blockSpec.clock);
}

bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec, ClockRef pclk)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage&, int, int& blame) {
        return ClockRuns(family, pclk, entry, "PCLK", entry, blame);
    });
}

}  // namespace adc_tq6b50

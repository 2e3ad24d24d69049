// ADC of the TQ6B50x variant. Block: word 0 bits 11-13 the trigger source, bit 5 the
// interrupt enable; word 2 the PCLK divisor minus 1; value[2] the ADC clock in Hz.
#include "kinds/adc_tq6b50/AdcTq6b50.h"

#include <algorithm>

#include "frame/FamilyFrame.h"
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"
#include "kinds/shared_tq6b50/PageParts.h"

using namespace tq6b50;

namespace {

constexpr int kCtrl = 0, kPrescaler = 2;
constexpr int kClock = 2;
constexpr int kIrqBit = 5;

constexpr const char* kTriggers[] = {"ADST", "Timer10 A-Match", "Timer11 A-Match", "Timer12 A-Match", "Timer30",
                                     nullptr};

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Trigger source", kTriggers, Field(b.word[kCtrl], 11, 3), "Select Trigger source");
    page.TwoState("Interrupt", kPairDisableEnable, Bit(b.word[kCtrl], kIrqBit));
    page.Group("Prescaler reg.");
    page.Text("PCLK divisor", "0", "Input divisor data");
    page.Number("Freq. (MHz)", "Selected PCLK/divisor frequency", false);
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Trigger source", EditAction::Field, kCtrl, 11, 3},
    {"Control reg.", "Interrupt", EditAction::Flag, kCtrl, kIrqBit},
};

// A divisor below 1, or a text that is not a number, keeps the old one.
bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    int divisor = 0;
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "PCLK divisor") &&
        ScanDecimalInt(e.value, divisor) && divisor >= 1)
        b.word[kPrescaler] = static_cast<std::uint32_t>(std::min(divisor, 32) - 1);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    return RefreshAdcGrid(grid, static_cast<int>(b.word[kPrescaler]), b.value[kClock]);
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        b.value[kClock] = pclk / (static_cast<double>(b.word[kPrescaler]) + 1.0);
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const int entry = family.EnabledEntry(FamilyFrame::InstanceName(blockSpec, 0));
    if (entry < 0)
        return true;
    int blame = -1;
    if (!(family.BlockClockHz(blockSpec) > 0)) {
        family.LogMessage("%s : PCLK frequency is 0Hz", family.peris[static_cast<std::size_t>(entry)].name);
        blame = entry;
    }
    family.SetBlame(entry, blame);
    return blame < 0;
}

constexpr const char* kHandler =
    "void ADC_Handler( void )\n"
    "{\n"
    "\tuint16_t    status;\n"
    "\n"
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"
    "\tif (status & ADC_STAT_END)\n"
    "\t{\n"
    "\t\tHAL_ADC_ClearStatus(ADC);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t}\n"
    "}\n";

constexpr const char* kTriggerNames[8] = {"ADC_TRIGGER_DISABLE", "ADC_TRIGGER_TIMER10", "ADC_TRIGGER_TIMER11",
                                          "ADC_TRIGGER_TIMER12", "ADC_TRIGGER_TIMER30", "ADC_TRIGGER_DISABLE",
                                          "ADC_TRIGGER_DISABLE", "ADC_TRIGGER_DISABLE"};

// The reference is AVREF when the port pin that carries it has AVREF selected.
const char* Reference(const FamilyFrame& family, const char* avrefPortPin)
{
    const int pin = family.FindPinByFunc(avrefPortPin, 0);
    const bool avref = pin >= 1 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF");
    return avref ? "ADC_REF_AVREF" : "ADC_REF_VDD";
}

void GenerateWith(FamilyFrame& family, const RegImage& b, const char* avrefPortPin)
{
    family.BeginInitFunction("Init_ADC");
    family.WritePeriLine("ADC_CFG_Type AD_config;");
    family.WritePeriLine("");
    family.WritePeriLine("AD_config.RefSel = %s;", Reference(family, avrefPortPin));
    family.WritePeriLine("AD_config.TrgSel = %s;", kTriggerNames[Field(b.word[kCtrl], 11, 3)]);
    family.WritePeriLine("AD_config.InClkDiv = %d;", static_cast<std::int32_t>(b.word[kPrescaler]) + 1);
    family.WritePeriLine("HAL_ADC_Init(ADC, &AD_config);");
    if (!Bit(b.word[kCtrl], kIrqBit)) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("HAL_ADC_ConfigInterrupt(ADC, ENABLE);");
    WriteNvicLines(family, "ADC", 3);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(kHandler, 0);
}

void GenerateTq6b50(FamilyFrame& family, const RegImage& b, int) { GenerateWith(family, b, "PA7"); }
void GenerateTq6e55(FamilyFrame& family, const RegImage& b, int) { GenerateWith(family, b, "PA0"); }

constexpr Kind MakeAdc(void (*generate)(FamilyFrame&, const RegImage&, int))
{
    return CodeBuiltKind({Build, Change, Refresh, Check, Derive, generate});
}

}  // namespace

const Kind kAdcTq6b50 = MakeAdc(GenerateTq6b50);
const Kind kAdcTq6e55 = MakeAdc(GenerateTq6e55);

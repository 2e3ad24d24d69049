// ADC of the TQ6H60x variant. Block: word 0 bits 13-11 trigger source, bit 5 interrupt enable,
// word 2 the clock divisor minus 1, value 2 the ADC clock in Hz.
#include "kinds/adc_tq6h60/AdcTq6h60.h"

#include <cmath>
#include <cstdint>

#include "PropertyGrid.h"
#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"

namespace {

constexpr int kTriggerShift = 11;
constexpr std::uint32_t kTriggerMask = 7u << kTriggerShift;
constexpr std::uint32_t kInterruptBit = 1u << 5;
constexpr std::uint32_t kMaxDivisor = 64;

const char* const kTriggerTexts[] = {"ADST", "Timer10 A-Match", "Timer11 A-Match", "Timer12 A-Match", "Timer30",
                                     nullptr};
const char* const kTriggerCodes[] = {"ADC_TRIGGER_ADST", "ADC_TRIGGER_TIMER_ID_10", "ADC_TRIGGER_TIMER_ID_11",
                                     "ADC_TRIGGER_TIMER_ID_12", "ADC_TRIGGER_TIMER_ID_30"};

constexpr const char* kCallback =
    "void\tAPP_ADC_IRQ_Callback(uint32_t event, void *context)\n"
    "{\n"
    "\tif (event & ADC_EVENT_SINGLE)\n"
    "\t{\n"
    "\t\t/* ADC single conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "\tif (event & ADC_EVENT_TRIGGER)\n"
    "\t{\n"
    "\t\t/* ADC trigger conversion event*/\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "}\n";

// The trigger choice; a stored value past the list counts as ADST.
int Trigger(const RegImage& b)
{
    const auto t = static_cast<int>((b.word[0] & kTriggerMask) >> kTriggerShift);
    return t <= 4 ? t : 0;
}

// The clock divisor 1 to 64; a project file's larger word counts as 64.
std::uint32_t Divisor(const RegImage& b)
{
    return b.word[2] < kMaxDivisor ? b.word[2] + 1 : kMaxDivisor;
}

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    if (!grid)
        return false;
    auto control = Property::MakeGroup("Control reg.");
    CDev_Parent::AddOptionProperty(control.get(), Trigger(b), kTriggerTexts, "Trigger source", "Select Trigger source",
                                   true);
    CDev_Parent::AddTwoStateProperty(control.get(), "Interrupt", 0, (b.word[0] & kInterruptBit) ? 1 : 0);
    control->expand(true);
    grid->addProperty(std::move(control));

    auto prescaler = Property::MakeGroup("Prescaler reg.");
    prescaler->addSubItem(Property::MakeText("PCLK divisor", "0", "Input divisor data"));
    Property* freq = prescaler->addSubItem(Property::MakeText("Freq. (MHz)", Sprintf("%.6lf", 0.0),
                                                              "Selected PCLK/divisor frequency"));
    freq->enable(false);
    prescaler->expand(true);
    grid->addProperty(std::move(prescaler));
    return true;
}

bool Change(FamilyFrame&, RegImage& b, const PageEdit& edit, int)
{
    if (EqualsNoCase(edit.group, "Control reg.") && EqualsNoCase(edit.item, "Trigger source")) {
        const auto t = static_cast<std::uint32_t>(edit.choice) & 7u;
        b.word[0] = (b.word[0] & ~kTriggerMask) | (t << kTriggerShift);
    } else if (EqualsNoCase(edit.group, "Control reg.") && EqualsNoCase(edit.item, "Interrupt")) {
        b.word[0] = edit.choice != 0 ? (b.word[0] | kInterruptBit) : (b.word[0] & ~kInterruptBit);
    } else if (EqualsNoCase(edit.group, "Prescaler reg.") && EqualsNoCase(edit.item, "PCLK divisor")) {
        int v = 0;
        // A text that is no number, or a divisor below 1, changes nothing.
        if (ScanDecimalInt(edit.value, v) && v >= 1)
            b.word[2] = static_cast<std::uint32_t>(v > static_cast<int>(kMaxDivisor) ? kMaxDivisor : v) - 1;
    }
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    if (!grid)
        return false;
    for (int g = 0; g < grid->topLevelCount(); ++g) {
        Property* group = grid->topLevel(g);
        if (group->name() != "Prescaler reg.")
            continue;
        if (Property* divisor = group->subItem(0))
            divisor->setValueText(Sprintf("%d", Divisor(b)));
        if (Property* freq = group->subItem(1))
            freq->setValueText(CDev_Parent::FormatValue3(false, "Stop", b.value[2] / 1000000.0));
    }
    return true;
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        b.value[2] = mclk / Divisor(b);
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage&, int, int& blame) {
        if (mclk > 0)
            return true;
        family.LogMessage("%s : PCLK frequency is 0Hz", entry);
        blame = family.FindPeri(entry);
        return false;
    });
}

// The reference is AVREF only when the pin that offers it (PA1) has it selected.
const char* Reference(const FamilyFrame& family)
{
    const int pin = family.FindPinByFunc("PA1", 0);
    return pin > 0 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF") ? "ADC_REF_AVREF" : "ADC_REF_VDD";
}

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const bool interrupt = (b.word[0] & kInterruptBit) != 0;
    family.PutBeginInitFunction("Init_ADC");
    family.WritePeriLine("%s", "struct adc_cfg cfg;");
    family.WritePeriLine("%s", "");
    family.WritePeriLine("cfg.reference = %s;", Reference(family));
    family.WritePeriLine("cfg.trigger = %s;", kTriggerCodes[Trigger(b)]);
    family.WritePeriLine("cfg.prescaler = %d;", Divisor(b));
    family.WritePeriLine("cfg.irq_prio = %s;", "3");
    family.WritePeriLine("HAL_ADC_Init(&cfg, %s, NULL);", interrupt ? "APP_ADC_IRQ_Callback" : "NULL");
    family.PutEndInitFunction("");
    if (interrupt)
        family.WriteHandlerTemplate(kCallback, 0);
}

}  // namespace

const Kind kAdcTq6h60{
    .build = Build, .change = Change, .refresh = Refresh, .check = Check, .derive = Derive, .generate = Generate};

// ADC of the TQ6H60x variant: the ADC page of the TQ6B50x variant with the divisor of 1 to 64,
// and Init_ADC with its callback.
#include "kinds/adc_tq6h60/AdcTq6h60.h"

#include <cstdint>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "kinds/adc_tq6b50/AdcPage.h"

namespace {

using namespace adc_tq6b50;

// Runs the shared ADC page with a divisor of up to 64 and writes Init_ADC around a cfg structure
// and an event callback. Build, refresh and clock derivation come from AdcParts, while the edit
// and the generator are local. The stored word holds the divisor minus 1, and Change and Divisor
// convert between the two.
constexpr std::uint32_t kMaxDivisor = 64;

// Indexed by Trigger(b), which keeps to 0 to 4, so a stored 6 writes ADC_TRIGGER_ADST.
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

// The reference is AVREF only when the pin that offers it (PA1) has it selected.
const char* Reference(const FamilyFrame& family)
{
    const int pin = family.FindPinByFunc("PA1", 0);
    // The pin number is tested first, so the selected function is asked only of a pin that was
    // found.
    return pin > 0 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF") ? "ADC_REF_AVREF" : "ADC_REF_VDD";
}

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    // The same flag picks the callback argument and writes the callback below, so the generated
    // call names APP_ADC_IRQ_Callback only when its body is written too.
    const bool interrupt = (b.word[kCtrl] & (1u << kIrqBit)) != 0;
    family.PutBeginInitFunction("Init_ADC");
    family.WritePeriLine("%s", "struct adc_cfg cfg;");
    family.WritePeriLine("%s", "");
    family.WritePeriLine("cfg.reference = %s;", Reference(family));
    family.WritePeriLine("cfg.trigger = %s;", kTriggerCodes[Trigger(b)]);
    family.WritePeriLine("cfg.prescaler = %d;", Divisor(b, kMaxDivisor));
    family.WritePeriLine("cfg.irq_prio = %s;", "3");
    family.WritePeriLine("HAL_ADC_Init(&cfg, %s, NULL);", interrupt ? "APP_ADC_IRQ_Callback" : "NULL");
    family.PutEndInitFunction("");
    if (interrupt)
        family.WriteHandlerTemplate(kCallback, 0);
}

using Parts = AdcParts<kMaxDivisor, 5>;

// The divisor comes read by its declaration, 1 to 64; the other items are the page's choices.
bool Change(FamilyFrame& family, RegImage& b, const PageEdit& e, int n)
{
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "PCLK divisor")) {
        // A divisor of 64 is stored as 63. A 0 would wrap around to the largest word, so this
        // relies on the range declared in kItems.
        b.word[kPrescaler] = static_cast<std::uint32_t>(e.number) - 1;
        return true;
    }
    return Parts::Change(family, b, e, n);
}

std::optional<Asked> DivisorAsked(const ItemPlace& p)
{
    // Reports the limited divisor, not the raw word: a stored 99 reads as 64.
    return Asked{.value = static_cast<double>(Divisor(*p.block, kMaxDivisor)), .block = p.block};
}

constexpr ItemSpec kItems[] = {
    {.group = "Prescaler reg.", .item = "PCLK divisor", .takes = WholeFrom(1, kMaxDivisor),
     .quantity = Quantity::Divisor, .asked = DivisorAsked},
};

}  // namespace

const Kind kAdcTq6h60{.items = kItems, .build = Parts::Build, .change = Change, .refresh = Parts::Refresh,
                      .check = CheckAdcClock, .derive = Parts::Derive, .generate = Generate};

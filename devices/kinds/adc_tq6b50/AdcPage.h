// The ADC page of the TQ6B50x variant as every family that shares it runs it, with its divisor
// taking 1 to the family's largest: the page, its edit and refresh, the ADC clock (the blocks' clock
// divided), the zero-clock check and Init_ADC in the words of each family's driver. Block: word 0
// bits 11-13 the trigger source, bit 5 the interrupt enable; word 2 the divisor minus 1; value[2]
// the ADC clock in Hz.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/Kind.h"

namespace adc_tq6b50 {

constexpr int kCtrl = 0, kPrescaler = 2;
constexpr int kClock = 2;
constexpr int kIrqBit = 5, kTriggerShift = 11;

// The trigger choice; a stored value past the first `triggers` of the five choices ("ADST",
// "Timer10 A-Match" to "Timer12 A-Match", "Timer30") counts as the first.
std::uint32_t Trigger(const RegImage& block, std::uint32_t triggers = 5);
// The divisor 1 .. maxDivisor; a larger stored one counts as the largest.
std::uint32_t Divisor(const RegImage& block, std::uint32_t maxDivisor);

// The page offers the first `triggers` trigger choices.
bool BuildAdcPage(PropertyGrid* grid, const RegImage& block, std::uint32_t triggers);
// The divisor takes what its declaration read (AdcItems: 1 to maxDivisor).
void ApplyAdcEdit(RegImage& block, const PageEdit& edit, std::uint32_t maxDivisor);
// The divisor the block holds (word 2 + 1).
std::optional<Asked> AdcDivisorAsked(const ItemPlace& place);
// What the page's items take: the divisor, 1 to MaxDivisor.
template <std::uint32_t MaxDivisor>
inline constexpr ItemSpec kAdcItems[] = {
    {.group = "Prescaler reg.", .item = "PCLK divisor", .takes = WholeFrom(1, MaxDivisor), .quantity = Quantity::Divisor,
     .asked = AdcDivisorAsked},
};
bool RefreshAdcPage(PropertyGrid* grid, const RegImage& block, std::uint32_t maxDivisor);
void DeriveAdcClocks(FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t maxDivisor);
// "%s : PCLK frequency is 0Hz" blaming the entry while the blocks' clock is stopped.
bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec);
// The same test on `pclkHz`, for an ADC whose blocks are bound to a clock of their own.
bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec, ClockRef pclk);

// What a family's Init_ADC says in its driver's words.
struct AdcInitForm {
    const char* avrefPin;               // the port pin whose AVREF function selects that reference
    const char* reference[2];           // the reference: VDD, AVREF
    const char* const* triggers;        // the trigger line's text after "= ", by the trigger field
    std::uint32_t triggerCount;         // a trigger field past these takes the first
    const char* const* clockLines;      // written before the reference (ended by nullptr); nullptr: none
    const char* initCall;               // "HAL_ADC_Init(ADC, &AD_config);"
    const char* interruptCall;          // after an empty line when the interrupt is on, then the NVIC lines
    bool maskLine;                      // the NVIC lines end with the interrupt's mask line
    const char* handler;                // the handler written after the function then
};

// The trigger texts of the HAL drivers, "ADST" to "Timer30".
inline constexpr const char* kAdcTriggerCodes[] = {"ADC_TRIGGER_DISABLE;", "ADC_TRIGGER_TIMER10;",
                                                   "ADC_TRIGGER_TIMER11;", "ADC_TRIGGER_TIMER12;",
                                                   "ADC_TRIGGER_TIMER30;"};

// The handler of the HAL drivers with its head line and the test of its status.
#define ADC_HAL_HANDLER(head, statusTest)     \
    head "\n"                                 \
    "{\n"                                     \
    "\tuint16_t    status;\n"                 \
    "\n"                                      \
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"    \
    "\tif (" statusTest ")\n"                 \
    "\t{\n"                                   \
    "\t\tHAL_ADC_ClearStatus(ADC);\n"         \
    "\t\t//TO DO: Add your code from here.\n" \
    "\n"                                      \
    "\t}\n"                                   \
    "}\n"

// Init_ADC: the configuration of the reference, the trigger and the divisor, the init call, and
// with the interrupt its lines and the handler.
void WriteAdcInit(FamilyFrame& family, const RegImage& block, std::uint32_t maxDivisor, const AdcInitForm& form);
template <std::uint32_t MaxDivisor, const AdcInitForm& Form>
void GenerateAdc(FamilyFrame& family, const RegImage& block, int)
{
    WriteAdcInit(family, block, MaxDivisor, Form);
}

// The kind with this page, the divisor taking 1 to MaxDivisor, the first Triggers trigger choices,
// and a generator of its own.
template <std::uint32_t MaxDivisor, std::uint32_t Triggers>
struct AdcParts {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildAdcPage(grid, b, Triggers); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
    {
        ApplyAdcEdit(b, e, MaxDivisor);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return RefreshAdcPage(grid, b, MaxDivisor); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveAdcClocks(family, blockSpec, MaxDivisor); }
};
template <std::uint32_t MaxDivisor, std::uint32_t Triggers = 5>
constexpr Kind AdcKind(void (*generate)(FamilyFrame&, const RegImage&, int))
{
    using P = AdcParts<MaxDivisor, Triggers>;
    return Kind{.items = kAdcItems<MaxDivisor>, .build = P::Build, .change = P::Change, .refresh = P::Refresh,
                .check = CheckAdcClock, .derive = P::Derive, .generate = generate};
}

}  // namespace adc_tq6b50

// The comparators of TQ6B65x: the kind record and Init_Comparator.
#include "kinds/cmp_tq6b65/CmpTq6b65.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/cmp_tq6b65/CmpPage.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace cmp_tq6b65;
using pll_code::OnOff;

namespace {

// Writes the TQ6B65x driver calls for both comparators into one Init_Comparator. WriteComparators
// first has each enabled comparator configured, then adds the shared interrupt lines and finally
// the start calls, so a comparator starts after its configuration. What the two share,
// HAL_CMP_Init and the debounce counter, goes out with the first one written. The table gives the
// input pins by comparator and input value.
constexpr CmpInputs kInputs{{{"CP0A", "CP1B", "CP1C"}, {"CP1A", "CP1B", "CP1C"}}};

constexpr const char* kNames[kComparators] = {"CMP_0", "CMP_1"};
// Four entries cover each value of the two-bit detection field, so it indexes without a range
// check.
constexpr const char* kDetections[4] = {"CMP_INTERRUPT_MODE_LEVEL", "CMP_INTERRUPT_MODE_RISING_EDGE",
                                        "CMP_INTERRUPT_MODE_FALLING_EDGE", "CMP_INTERRUPT_MODE_BOTH_EDGE"};

// The lines of one comparator; the debounce counter line goes with the first one written.
void WriteComparator(FamilyFrame& family, const RegImage& b, int n, bool first)
{
    const char* name = kNames[n];
    family.WritePeriLine("HAL_CMP_ConfigureHysterisis(%s, %s, %s);", name,
                         HysteresisIs20mV(b) ? "CMP_HYSSEL_20_MILLIVOLTS" : "CMP_HYSSEL_5_MILLIVOLTS",
                         OnOff(HasHysteresis(b)));
    // Both numbers come already reduced to 0 to 2, so a stored 3 is written as CMP_SOURCE_0 or
    // CMP_REFERENCE_0.
    family.WritePeriLine("HAL_CMP_ConfigureInput(%s, CMP_SOURCE_%d, CMP_REFERENCE_%d);", name, Input(b), Reference(b));
    if (first)
        family.WritePeriLine("HAL_CMP_ConfigureDBNCCounter(0x%04X);", BaseCount(family));
    family.WritePeriLine("HAL_CMP_ConfigureDBNCNumber(%s, %d);", name, Shift(b));
    if (!InterruptEnabled(b))
        return;
    family.WritePeriLine("");
    family.WritePeriLine("HAL_CMP_ConfigureTriggers(%s, %s, %s, %s);", name,
                         TriggerInverted(b) ? "CMP_TRIGGER_POL_INVERTED" : "CMP_TRIGGER_POL_NORMAL",
                         InterruptPolarityLow(b) ? "CMP_INTERRUPT_POL_LOW" : "CMP_INTERRUPT_POL_HIGH",
                         kDetections[Detection(b)]);
    family.WritePeriLine("HAL_CMP_EnableInterrupt(%s, ENABLE);", name);
}

// HAL_CMP_Init, both comparators' lines, their interrupt and start lines.
void WriteComparators(FamilyFrame& family, const EnabledComparators& blocks)
{
    const bool interrupt = WriteEachComparator(blocks, [&](const RegImage& b, int n, bool first) {
        // The newline inside the first text leaves an empty line after HAL_CMP_Init; for the
        // second comparator the empty text separates the two groups.
        family.WritePeriLine(first ? "HAL_CMP_Init();\n" : "");
        WriteComparator(family, b, n, first);
    });
    if (interrupt) {
        family.WritePeriLine("");
        pages::WriteNvicLines(family, "CMP_CRC", 0, false);
    }
    // A start line needs an enabled entry and the comparator's own bit 12.
    for (int n = 0; n < kComparators; ++n)
        if (blocks[n] && IsOn(*blocks[n]))
            family.WritePeriLine("HAL_CMP_Start(%s);", kNames[n]);
    // The function is closed before the handler is written, as the handler is a function of its
    // own.
    family.EndInitFunction("");
    if (interrupt)
        family.WriteHandlerTemplate(
            ComparatorHandler("HAL_CMP_GetInterruptStatus", "HAL_CMP_ClearInterruptStatus", kNames).c_str(), 0);
}

}  // namespace

const Kind kCmpTq6b65 = CmpKind<kInputs>();

void GenInitComparatorTq6b65(FamilyFrame& family)
{
    GenInitComparators(family, WriteComparators);
}

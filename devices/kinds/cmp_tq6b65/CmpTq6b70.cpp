// The comparators of TQ6B70x: the kind record and Init_Comparator.
#include "kinds/cmp_tq6b65/CmpTq6b70.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/cmp_tq6b65/CmpPage.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace cmp_tq6b65;
using pll_code::OnOff;

namespace {

// Writes the TQ6B70x driver calls for both comparators into one Init_Comparator. WriteComparator
// turns one block into its lines by looking the stored fields up in the tables below, and
// WriteComparators adds what the pair shares: the interrupt lines and the handler. The on/off call
// belongs to each comparator's own lines, so it comes before the shared interrupt set-up.
constexpr CmpInputs kInputs{{{"CP0", "CP1B", "CP1C"}, {"CP1A", "CP1B", "CP1C"}}};

constexpr const char* kNames[kComparators] = {"CMP0", "CMP1"};
// Indexed by comparator, then by input value; the order must match the pin names in kInputs, or
// the generated code would select another input than the page shows.
constexpr const char* kInputCodes[kComparators][3] = {{"CMP_INPUT_CP0", "CMP_INPUT_CP1B", "CMP_INPUT_CP1C"},
                                                      {"CMP_INPUT_CP1A", "CMP_INPUT_CP1B", "CMP_INPUT_CP1C"}};
constexpr const char* kReferences[3] = {"CMP_REF_CREF", "CMP_REF_BGR1V", "CMP_REF_DACOUT"};
constexpr const char* kDetections[4] = {"ICON_LEVEL", "ICON_RISING_EDGE_INT", "ICON_FALLING_EDGE_INT",
                                        "ICON_BOTH_EDGE_INT"};

// The lines of one comparator. An input field beyond its three choices makes the reference the
// CREF pin.
void WriteComparator(FamilyFrame& family, const RegImage& b, int n)
{
    const char* name = kNames[n];
    // Needs the stored field, since Input already turns 3 into 0: a stored input of 3 with
    // reference 2 gives CMP_REF_CREF and the comparator's first input, not CMP_REF_DACOUT.
    const std::uint32_t reference = InputField(b) > 2 ? 0 : Reference(b);
    family.WritePeriLine("CMP_HysterisisConfigure(%s, %s, %s);", name,
                         HysteresisIs20mV(b) ? "CMP_HYSSEL_20MV" : "CMP_HYSSEL_5MV", OnOff(HasHysteresis(b)));
    family.WritePeriLine("CMP_ConfigureFunction(%s, %s, %s);", name, kReferences[reference], kInputCodes[n][Input(b)]);
    family.WritePeriLine("CMP_Cmd(%s, %s);", name, OnOff(IsOn(b)));
    // The call takes the base count along with the shift, so the shared value is repeated for each
    // comparator.
    family.WritePeriLine("CMP_Debounce(%s, %d, %d);", name, Shift(b), BaseCount(family));
    if (!InterruptEnabled(b))
        return;
    family.WritePeriLine("");
    family.WritePeriLine("CMP_IntConfigure(%s, %s, %s, %s);", name,
                         TriggerInverted(b) ? "CMP_TRIOUT_INVERTED" : "CMP_TRIOUT_NORMAL",
                         InterruptPolarityLow(b) ? "CMP_INTOUT_LOW" : "CMP_INTOUT_HIGH", kDetections[Detection(b)]);
    family.WritePeriLine("CMP_IntCmd(%s, ENABLE);", name);
}

// Each enabled comparator's lines, an empty line between the two, then the interrupt lines and
// the shared handler when either interrupts.
void WriteComparators(FamilyFrame& family, const EnabledComparators& blocks)
{
    const bool interrupt = WriteEachComparator(blocks, [&](const RegImage& b, int n, bool first) {
        if (!first)
            family.WritePeriLine("");
        WriteComparator(family, b, n);
    });
    // With no interrupt in use, the function ends here and no handler is written.
    if (!interrupt) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    // Clears old interrupt status before the NVIC lines, so that a leftover event is not the first
    // thing the handler sees.
    family.WritePeriLine("CMP_ClearIntAll();");
    pages::WriteNvicLines(family, "COMP_CRC", 0, false);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(ComparatorHandler("CMP_GetIntStatusSelect", "CMP_ClearIntSelect", kNames).c_str(), 0);
}

}  // namespace

const Kind kCmpTq6b70 = CmpKind<kInputs>();

void GenInitComparatorTq6b70(FamilyFrame& family)
{
    GenInitComparators(family, WriteComparators);
}

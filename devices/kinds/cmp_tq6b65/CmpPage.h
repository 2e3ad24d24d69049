// The comparator pair of the PLL families (TQ6B65x, TQ6B70x): the page, its edit and refresh and
// the pin check, which the families share with their own input names, and the generation step
// that writes one Init_Comparator for both in each family's own words. Block (one per
// comparator): word 0 bits 0-1 the input, bits 4-5 the reference (0 the CREF<n> pin, 1 the 1 V
// band gap, 2 the DAC output), bit 12 the comparator on, bit 16 the hysteresis voltage (5 mV,
// 20 mV), bit 20 the hysteresis; word 2 bits 0-3 the debounce shift, and in Comparator0's block
// bits 16-31 the debounce base count both comparators share; word 3 bits 0-1 the detection,
// bit 8 the interrupt polarity (1 low), bit 12 the trigger output inverted; word 4 bit 0 the
// interrupt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/Kind.h"

namespace cmp_tq6b65 {

// The id a family gives its comparator blocks; Comparator0's block holds the shared base count.
inline constexpr const char* kComparatorBlocks = "Comparator";
inline constexpr int kComparators = 2;

// The input pins of the two comparators, in the order of the input field's values.
struct CmpInputs {
    const char* pins[kComparators][3];
};

// The input and the reference; a stored 3 counts as the first choice.
std::uint32_t Input(const RegImage& block);
// The input field as stored.
std::uint32_t InputField(const RegImage& block);
std::uint32_t Reference(const RegImage& block);
std::uint32_t Shift(const RegImage& block);
std::uint32_t Detection(const RegImage& block);
bool IsOn(const RegImage& block);
bool HasHysteresis(const RegImage& block);
bool HysteresisIs20mV(const RegImage& block);
bool InterruptEnabled(const RegImage& block);
bool InterruptPolarityLow(const RegImage& block);
bool TriggerInverted(const RegImage& block);
// The debounce base count of Comparator0's block, 0 when the family has none.
std::uint32_t BaseCount(const FamilyFrame& family);
// Whether the entry "Comparator<n>" is listed and enabled.
bool ComparatorEnabled(const FamilyFrame& family, int instance);

bool BuildCmpPage(FamilyFrame& family, PropertyGrid* grid, const RegImage& block, int instance,
                  const CmpInputs& inputs);
// What the page's numbers take: the base count a hexadecimal number of 16 bits, the shift a
// whole number from 0 to 15.
extern const ItemSpec kCmpItems[2];
// The base count goes to Comparator0's block whichever page edits it; the numbers are what the
// frame read by kCmpItems.
void ApplyCmpEdit(FamilyFrame& family, RegImage& block, const PageEdit& edit, int instance);
void RefreshCmpPage(FamilyFrame& family, PropertyGrid* grid, const RegImage& block);
// For every listed and enabled comparator: with the reference pin chosen, "%s : pin %s is not
// selected as reference" unless a pin has CREF<n>; with an input below 3, "%s : pin %s is not
// selected as input" unless a pin has that input. A failure blames the entry itself.
bool CheckComparators(FamilyFrame& family, const BlockSpec& blockSpec, const CmpInputs& inputs);

// The blocks of the comparators whose entries are listed and enabled, nullptr for the others.
using EnabledComparators = std::array<const RegImage*, kComparators>;
using ComparatorsWriter = void (*)(FamilyFrame& family, const EnabledComparators& blocks);
// Init_Comparator, once for both comparators: when either entry is enabled, the function begins
// and `write` writes its body and ends it.
void GenInitComparators(FamilyFrame& family, ComparatorsWriter write);
// `write` with each enabled comparator's block, its number and whether it is the first written;
// whether either has its interrupt on.
bool WriteEachComparator(const EnabledComparators& blocks,
                         const std::function<void(const RegImage& block, int instance, bool first)>& write);

// The handler CMP_CRC_IRQHandler both comparators share: each one's status tested and cleared
// with the family's calls and comparator names.
std::string ComparatorHandler(const char* getStatus, const char* clearStatus, const char* const (&names)[kComparators]);

// The page, edit, refresh and check of a family with these input names; the family's
// Init_Comparator is a generation step of its own, once for both comparators.
template <const CmpInputs& Inputs>
struct CmpParts {
    static bool Build(FamilyFrame& family, PropertyGrid* grid, RegImage& block, int instance)
    {
        return BuildCmpPage(family, grid, block, instance, Inputs);
    }
    static bool Change(FamilyFrame& family, RegImage& block, const PageEdit& edit, int instance)
    {
        ApplyCmpEdit(family, block, edit, instance);
        return true;
    }
    static bool Refresh(FamilyFrame& family, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshCmpPage(family, grid, block);
        return true;
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
    {
        return CheckComparators(family, blockSpec, Inputs);
    }
};
template <const CmpInputs& Inputs>
constexpr Kind CmpKind()
{
    using P = CmpParts<Inputs>;
    return Kind{.items = kCmpItems, .build = P::Build, .change = P::Change, .refresh = P::Refresh, .check = P::Check};
}

}  // namespace cmp_tq6b65

// Pieces the Init_ functions of the PLL families' kinds share: the two NVIC lines (no mask
// line, unlike the TQ6B50x variant) and the names of a field by its value.
#pragma once

#include <cstdint>
#include <string>

class FamilyFrame;

namespace pll_code {

// "NVIC_SetPriority(<irq>_IRQn, <priority>);" and "NVIC_EnableIRQ(<irq>_IRQn);".
void WriteNvicLines(FamilyFrame& family, const std::string& irq, int priority);

// names[value], or names[0] for a value past the `N` names (a stored value the page cannot set).
template <std::size_t N>
const char* NameOf(const char* const (&names)[N], std::uint32_t value)
{
    return names[value < N ? value : 0];
}

}  // namespace pll_code

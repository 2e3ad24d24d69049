// Pieces the Init_ functions of the PLL families' kinds share: the names of a field by its
// value, words written unsigned and the drivers' ENABLE or DISABLE.
#pragma once

#include <cstdint>
#include <string>

class FamilyFrame;

namespace pll_code {

// A register word as "%d" writes it: unsigned, so counts of 2^31 and more keep their value.
inline std::uint64_t Unsigned(std::uint32_t word) { return word; }

// names[value], or names[0] for a value past the `N` names (a stored value the page cannot set).
template <std::size_t N>
const char* NameOf(const char* const (&names)[N], std::uint32_t value)
{
    return names[value < N ? value : 0];
}

// A switch as the drivers name it.
inline const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

}  // namespace pll_code

// The write keys of the PLL families' guarded registers, as the devices require them; Init_GPIO
// and SystemClock_Config write them as they stand.
#pragma once

namespace pll_keys {

// CSCR and SCCR take their key in bits 31-16 with every write (TQ6B60x, TQ6B65x, TQ6B70x).
inline constexpr const char* kCscr = "0xA5070000";
inline constexpr const char* kSccr = "0x570A0000";

// PCU->KEYR (TQ6B60x): the key that opens the segment register SEGR, the key that opens the
// common register COMR, and the value that locks the port-control registers again.
inline constexpr const char* kPcuSegment = "0x5A5A0001";
inline constexpr const char* kPcuCommon = "0x5A5A0002";
inline constexpr const char* kPcuLock = "0x00000000";

}  // namespace pll_keys

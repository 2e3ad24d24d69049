// The values the generated MPWM interrupt handlers write to clear the status: the 32-bit PSR and
// OVSR keys of TZ73D6136, the 8-bit PSR0 and PSR1 keys of TZ73D2072 and TZ70D4472. The families
// give them to the MPWM records.
#pragma once

#include <cstdint>

struct MpwmStatusKeys {
    std::uint32_t psr;
    std::uint32_t ovsr;
    std::uint8_t psr0;
    std::uint8_t psr1;
};

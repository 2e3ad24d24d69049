// The SystemClock_Config forms of the TZ families: what their flash blocks, oscillator lines,
// PLL lines, MCLK line and clock-item lines say. TzFamily::GenSystemClock writes one of them.
#pragma once

#include <cstdint>
#include <span>

#include "register_style/TzFamily.h"

// An oscillator's configuration line ("%s" takes STOP, EN or EN_DIV2) and the line that follows
// it while the oscillator is on (nullptr: none).
struct TzOscLine {
    TzSource osc;
    const char* format;
    const char* whenOn;
};

struct TzSystemClockStyle {
    // The flash controller's mode-entry byte pair and write key; the device's own values are
    // needed on real silicon.
    std::uint8_t modeEntry[2];
    std::uint16_t writeKey;
    // The access-time line of the first and second flash block ("%04X" takes the write key where
    // the line holds it), and the notes under it.
    const char* accessFirst;
    const char* accessSecond;
    std::span<const char* const> accessNotes;
    std::span<const char* const> preamble;  // lines before the oscillators
    std::span<const TzOscLine> oscillators;
    // Lines only for oscillators that are on, EN_DIV2 when MCLK is that oscillator halved;
    // otherwise every line, the word from the oscillator's field, then an empty line.
    bool onlyRunningOscillators;
    // The PLL lines while the PLL is used: the notes on the PLL, the system-clock change to its
    // input ("%s": the code by PLL input 0 or 1), the PLL configuration ("%d": pre-divider, M,
    // N). Empty notes: no PLL lines.
    std::span<const char* const> pllNotes;
    const char* pllChange;
    const char* pllInputCodes[2];
    const char* pllConfig;
    const char* mclkChange;     // "%s": the MCLK choice's code
    const char* ringStopLine;   // written when the ring oscillator is off (nullptr: never)
    const char* itemLine;       // "%s, %s, %d": type, source code, divisor
};

// The port set-up several groups write into Init_GPIO: the per-pin words of a port (mode, output
// type, pull, debounce) and the Init_GPIO writer of the TQ6B50x design with its external
// interrupts (EINT0 to EINT3), described by data a family fills.
#pragma once

#include <cstdint>
#include <string_view>

#include "Records.h"

class CDev_Parent;
class FamilyFrame;

// The pin of bit `bit` of port `letter` (the first pin that carries "P<letter><bit>"), nullptr
// when the package has none.
const pinStruct* PortBitPin(const CDev_Parent& dev, char letter, int bit);

// The MOD, TYP, PUPD and DBCR words of one port.
struct PortWords {
    std::uint32_t mod = 0, typ = 0, pupd = 0, dbcr = 0;
};

// Per pin i of 0 to 15: MOD two bits at 2i, 2 on an alternate function (selected index above 0),
// else 0 as input and 1 as output; TYP bit i the open-drain bit; PUPD two bits at 2i, 2 with
// pull-down, else 1 with pull-up, else 0; DBCR bit i the debounce bit. A bit the package has no
// pin for reads `absentMode` in MOD (1 or 3, as the family sets it) and 0 elsewhere.
PortWords BuildPortWords(const CDev_Parent& dev, char letter, std::uint32_t absentMode);

// The register lines of one port: MOD, TYP, AFSR1, AFSR2 (when `secondAfsr`), PUPD and DBCR, from
// its words and its alternate-function value (AFSR2:AFSR1).
void WritePortWordLines(CDev_Parent& dev, char letter, const PortWords& words, std::uint64_t afsr, bool secondAfsr);

// The control text of a level trigger on both levels where the pins cannot detect one: it names
// nothing a driver declares, so the check tells it.
inline constexpr std::string_view kLevelBothUndetected = "Reserved";

// What a family's Init_GPIO of the TQ6B50x design differs in.
struct PortInitDesc {
    const AltFuncEntry* const* altFuncLists = nullptr;    // ports A to F; nullptr: no alternate functions
    const AltFuncEntry* const* altFuncAliases = nullptr;  // further spellings, ports A to F, read as well
    bool secondAfsr = true;                // an AFSR2 line after AFSR1 ...
    const char* secondAfsrFamily = nullptr;  // ... and then only for a device of this family name
    bool blankAfterPorts = false;          // an empty line after the port blocks
    const char* interruptPorts = "";       // the ports whose pin interrupts are set up, in order
    const char* levelBothControl = kLevelBothUndetected.data();  // control text of a level trigger on both levels
    const char* eintConfigFormat = "HAL_INT_EIntCfg(EINT%d, CONFx_P%c, %d);";
    const char* handlerPorts = "BCE";      // the ports each EINT handler tests, in order
    std::uint32_t absentMode = 1;          // MOD of a bit the package has no pin for
};

// The port's alternate-function value (AFSR2:AFSR1) from the description's lists; 0 for a port
// outside A to F.
std::uint64_t PortAfsr(const CDev_Parent& dev, const PortInitDesc& desc, int port);

// The register block of one port: an empty line, the "// GPIO-<letter>" head, its word lines
// and the commented debounce line.
void WritePortBlock(FamilyFrame& family, const PortInitDesc& desc, int port, bool secondAfsr);

// Init_GPIO: the clock enable of every port, a register block per enabled entry "GPIO-A" to
// "GPIO-F", then the external interrupts of the pins 0 to 11 of the interrupt ports with their
// NVIC and mask lines, and one EINT handler per vector used.
void WritePortInit(FamilyFrame& family, const PortInitDesc& desc);

// The interrupt pins whose set-up line writes kLevelBothUndetected ("level Both" on a pin 0 to 11
// of an interrupt port): "GPIO-%c : P%c%d interrupt \"level Both\" cannot be detected, select
// another Interrupt" for each, the port's entry blaming itself and noted as having no code. TRUE
// when nothing was logged.
bool CheckPortInterrupts(FamilyFrame& family, const PortInitDesc& desc);

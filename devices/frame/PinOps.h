// Pin and port operations that families of several groups share: the two per-pin capability
// bodies and the port register values built from the pins' functions and interrupt triggers.
#pragma once

#include <cstdint>

#include "Records.h"

class CDev_Parent;

// Body of CDev_TQ6B60x::InitPinCaps: a port pin offers everything (0x7F) and starts as input.
void InitPinCapsAll(CDev_Parent& dev, int pin);
// Body of CDev_TQ8D406::InitPinCaps: caps 0x3F and the reset mode of the pin.
void InitPinCapsAnalog(CDev_Parent& dev, int pin);

// Four bits per port bit: low 32 bits for bits 0 to 7, high 32 bits for bits 8 to 15.
std::uint64_t BuildPortAfsr(const CDev_Parent& dev, int port, const AltFuncEntry* list);
// Body of CDev_TQ8B80x::BuildPortIntReg: two bits per port bit, selector 0 the enable register.
std::uint32_t BuildPortIntReg(const CDev_Parent& dev, int selector, int port);

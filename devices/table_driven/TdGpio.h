// The GPIO side of the table-driven families: the port page with its change handler, the
// per-port register values and the Init_GPIO writers.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

class CDev_Parent;
class PropertyGrid;

namespace td {

// BuildGpioGrid and OnGpioPropChanged, one body for the four families.
bool BuildGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port);
bool OnGpioPropChanged(CDev_Parent& dev, const PageEdit& edit);

// The pin carrying the port name of `bit` on `port`, 0 when none.
int PortPin(const CDev_Parent& dev, int port, int bit);
// CR: two bits per pin, 3 analog, 2 input, 1 open drain, 0 push-pull.
std::uint32_t BuildPortModeReg(const CDev_Parent& dev, int port);
// PRCR (selector 0, pull-ups) and DER (any other selector, debounce).
std::uint32_t BuildPortFlagReg(const CDev_Parent& dev, int selector, int port);
// Some pin of the port has an interrupt trigger.
bool PortHasIrq(const CDev_Parent& dev, int port);
// TQ4D interrupt line codes: selector 0 trigger (1 level, 2 edge), 1 polarity (1 low/falling,
// 2 high/rising, 3 both); 0 for a missing pin or an irqMode outside 0 to 6.
int GetPinIrqMode(const CDev_Parent& dev, int selector, int port, int bit);

void GenInitGpioTQ8D406(CDev_Parent& dev);
void GenInitGpioTQ4D(CDev_Parent& dev);

}  // namespace td

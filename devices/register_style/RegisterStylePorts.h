// Port operations the register-style families share (CDev_TQ8B80x, CDev_TZ70D4472,
// CDev_TZ73D2072, CDev_TZ73D6136): the port page and its edit, and the register values their
// GPIO generators write. The interrupt registers come from BuildPortIntReg (frame/PinOps.h).
//
// Pin attribute bits of these families: 0 push-pull, 1 open drain, 2 input, 3 analog (the
// "In/Out" mode), 4 pull-up, 5 debounce. The capability bits use the same numbers.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"

class CDev_Parent;
class PropertyGrid;

// The page of port `port` (0 = A): one collapsed group per pin whose first name is a bit of
// the port (bits 0 to 31, in bit order) with "Function", "Pullup", "Debounce", "In/Out",
// "Interrupt" and "Comment".
bool BuildRegisterStyleGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port);
// Body of CDev_TQ8B80x::OnGpioPropChanged: one edit of that page applied to the pin named by
// the group title; a title without "#" and a pin number in range changes nothing. TRUE.
bool OnRegisterStyleGpioPropChanged(CDev_Parent& dev, const PageEdit& edit);

// The pin of bit `bit` of port `port`: the first pin that carries "P<letter><bit>" among its
// names; 0 when none.
int PortBitPin(const CDev_Parent& dev, int port, int bit);

// Body of CDev_TQ8B80x::BuildPortModeReg: for bits 0 to 15, the code of the first entry of
// `list` (ended by a negative pin) for that bit whose name is the pin's selected function, at
// bits 2b and 2b+1.
std::uint32_t BuildPortModeReg(const CDev_Parent& dev, int port, const AltFuncEntry* list);
// Body of CDev_TQ8B80x::BuildPortCtrlReg: two bits per port bit, 3 analog, else 2 input, else
// 1 open drain, else 0.
std::uint32_t BuildPortCtrlReg(const CDev_Parent& dev, int port);
// Body of CDev_TQ8B80x::BuildPortFlagReg: bit b set when the pin of bit b has the pull-up
// (selector 0) or the debounce (selector 1) attribute.
std::uint32_t BuildPortFlagReg(const CDev_Parent& dev, int selector, int port);

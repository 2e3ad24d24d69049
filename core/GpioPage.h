// The port page that families of several subsystems share: one group per pin of a port,
// with its function, pull resistor, debounce, mode, interrupt and comment.
#pragma once

#include <string>

#include "Records.h"

class CDev_Parent;
class PropertyGrid;
class Property;

// Appends the page of port `port` (0 = A). `withIrqVector` adds the "Interrupt Vector" item
// (the CDev_TQ6B50x form); without it this is the CDev_TQ6B60x form.
bool BuildGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port, bool withIrqVector);
// Applies one edit of that page.
bool OnGpioPropChanged(CDev_Parent& dev, const std::string& group, const std::string& item,
                       const std::string& value, int choiceIndex, bool withIrqVector);
// The "In/Out" item with three modes.
void AddPinModeProp(Property* group, const pinStruct& pin);
// The "In/Out" item with four modes, "Analog" the fourth (bit 3).
void AddPinModeProp4(Property* group, const pinStruct& pin);
// The pin number in a port-page group title "#%-3d : %s": the decimal value of characters
// 1 to 3; 0 when the title does not begin with "#" or holds no number there.
int PinOfGroupTitle(const std::string& title);

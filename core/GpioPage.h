// The port page that families of several subsystems share: one group per pin of a port,
// with its function, pull resistor, debounce, mode, interrupt and comment.
#pragma once

#include <functional>
#include <memory>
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
// Pieces of a port-page pin group that the families' own port pages share.
// Calls `visit` with every pin whose first name is the port name of a bit of port `port`, in bit order.
void ForEachPortPin(const CDev_Parent& dev, int port, const std::function<void(int pin)>& visit);
// "Function": the pin's names as options, the selected one shown.
std::unique_ptr<Property> MakePinFunctionProp(const CDev_Parent& dev, int pin);
// "Interrupt": the seven trigger choices with the pin's irqMode.
void AddPinInterruptProp(Property* group, const pinStruct& pin);
// "Comment": the user's free text.
std::unique_ptr<Property> MakePinCommentProp(const pinStruct& pin);
// The collapsed group "#%-3d : <names>" of a register-style port page: "Function", "Pullup" and
// "Debounce" where the pin offers them (capability bits 4 and 5), the four-mode "In/Out",
// "Interrupt" and "Comment".
std::unique_ptr<Property> MakeFourModePinGroup(const CDev_Parent& dev, int pin);
// Applies a "Comment" edit: line breaks removed (they would split the project-file line),
// cut to 127 characters; an empty text keeps the old comment.
void SetPinComment(pinStruct& pin, const std::string& text);
// The mode bit (1 << index) of an "In/Out" text among the first `modes` modes, 0 when none.
int PinModeBit(const std::string& text, int modes);

// The pin number in a port-page group title "#%-3d : %s": the decimal value of characters
// 1 to 3; 0 when the title does not begin with "#" or holds no number there.
int PinOfGroupTitle(const std::string& title);

// GPIO port page and Init_GPIO of the table-driven families.
#include "table_driven/TdGpio.h"

#include <memory>

#include "table_driven/AltFuncMaps.h"
#include "AppContext.h"
#include "CDev_Parent.h"
#include "GpioPage.h"
#include "PropertyGrid.h"
#include "frame/PinOps.h"
#include "TextUtil.h"

namespace td {
namespace {

// Turns the edits of the GPIO page into pin settings and packs those settings into per-port
// register values. OnGpioPropChanged writes a pin's func, attr, irqMode and comment; the register
// and interrupt functions read attr and irqMode back, finding each pin by its port name. Both
// sides share the attr layout: the mode in the low four bits, pull-up and debounce above it.
constexpr int kModeBits = 0x0F;
constexpr int kPullUpBit = 0x10;
constexpr int kDebounceBit = 0x20;


void SetBit(int& attr, int bit, bool on)
{
    attr = on ? (attr | bit) : (attr & ~bit);
}

}  // namespace

bool BuildGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port)
{
    if (!grid)
        return true;
    ForEachPortPin(dev, port, [&](int pin) { grid->addProperty(MakeFourModePinGroup(dev, pin)); });
    return true;
}

bool OnGpioPropChanged(CDev_Parent& dev, const PageEdit& edit)
{
    // Only a group title that starts with # stands for a pin; an edit in any other group is
    // accepted and ignored.
    if (edit.group.empty() || edit.group[0] != '#')
        return true;
    pinStruct* p = dev.Pin(PinOfGroupTitle(edit.group));
    if (!p)
        return true;
    if (EqualsNoCase(edit.item, "Function")) {
        p->func = edit.choice;
        InvalidatePackageView();
    } else if (EqualsNoCase(edit.item, "Pullup")) {
        SetBit(p->attr, kPullUpBit, edit.choice != 0);
    } else if (EqualsNoCase(edit.item, "Debounce")) {
        SetBit(p->attr, kDebounceBit, edit.choice != 0);
    } else if (EqualsNoCase(edit.item, "In/Out")) {
        // Clears all four mode bits before setting the new one and keeps the flags above them:
        // attr 0x12 becomes 0x14 when the new mode bit is 4.
        p->attr = (p->attr & ~kModeBits) | PinModeBit(edit.value, 4);
    } else if (EqualsNoCase(edit.item, "Interrupt")) {
        p->irqMode = edit.choice;
    } else if (EqualsNoCase(edit.item, "Comment")) {
        SetPinComment(*p, edit.value);
    }
    return true;
}

// ---- Port registers --------------------------------------------------------------------------

int PortPin(const CDev_Parent& dev, int port, int bit)
{
    return dev.FindPinByFunc(Sprintf("P%c%d", static_cast<char>('A' + port), bit), 0);
}

std::uint32_t BuildPortModeReg(const CDev_Parent& dev, int port)
{
    std::uint32_t value = 0;
    for (int b = 0; b < 16; ++b) {
        const pinStruct* p = dev.Pin(PortPin(dev, port, b));
        if (!p)
            continue;
        // The highest mode bit wins, and no bit at all counts as push-pull. Pin 3 as input (bit 4)
        // gives mode 2, shifted by 6 to 0x80.
        const std::uint32_t mode = (p->attr & 8) ? 3 : (p->attr & 4) ? 2 : (p->attr & 2) ? 1 : 0;
        value |= mode << (2 * b);
    }
    return value;
}

std::uint32_t BuildPortFlagReg(const CDev_Parent& dev, int selector, int port)
{
    const int bit = selector == 0 ? kPullUpBit : kDebounceBit;
    std::uint32_t value = 0;
    for (int b = 0; b < 16; ++b)
        if (const pinStruct* p = dev.Pin(PortPin(dev, port, b)); p && (p->attr & bit))
            value |= 1u << b;
    return value;
}

bool PortHasIrq(const CDev_Parent& dev, int port)
{
    for (int b = 0; b < 16; ++b)
        if (const pinStruct* p = dev.Pin(PortPin(dev, port, b)); p && p->irqMode != 0)
            return true;
    return false;
}

int GetPinIrqMode(const CDev_Parent& dev, int selector, int port, int bit)
{
    // irqMode indexes both tables: 5 gives trigger 2 and polarity 2, an interrupt on the rising
    // edge.
    static constexpr int kTrigger[7] = {0, 1, 1, 1, 2, 2, 2};
    static constexpr int kPolarity[7] = {0, 1, 2, 3, 1, 2, 3};
    const pinStruct* p = dev.Pin(PortPin(dev, port, bit));
    if (!p || p->irqMode < 0 || p->irqMode > 6)
        return 0;
    return selector == 0 ? kTrigger[p->irqMode] : kPolarity[p->irqMode];
}

}  // namespace td

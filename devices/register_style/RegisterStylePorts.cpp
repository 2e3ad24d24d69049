// Port page, port-page edit and port register values of the register-style families.
#include "register_style/RegisterStylePorts.h"

#include <string>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "GpioPage.h"
#include "PropertyGrid.h"

namespace {

// Links the port page to the port registers through the pin records alone. A page edit changes a
// pin's attribute bits, selected function, interrupt mode or comment. The register builders later
// walk bits 0 to 15 of a port, find each pin by its port name through PortBitPin and shift its
// code into place. No register value is kept, so each call reflects the pins as they are then.
constexpr int kModeBits = 0xF;
constexpr int kOpenDrain = 1 << 1;
constexpr int kInput = 1 << 2;
constexpr int kAnalog = 1 << 3;
constexpr int kPullUp = 1 << 4;
constexpr int kDebounce = 1 << 5;
constexpr int kPortBits = 16;

// Keeps 'A' + port within the letters A to Z.
bool ValidPort(int port) { return port >= 0 && port <= 25; }

void SetBit(int& attr, int bit, bool on) { attr = on ? (attr | bit) : (attr & ~bit); }


// The mode code of a pin's attribute bits: analog wins over input, input over open drain.
std::uint32_t CtrlCode(int attr)
{
    // The order decides when several bits are set: attributes 0x06 (open drain and input) give 2,
    // not 1.
    if (attr & kAnalog)
        return 3;
    if (attr & kInput)
        return 2;
    return (attr & kOpenDrain) ? 1 : 0;
}

}  // namespace

bool BuildRegisterStyleGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port)
{
    if (!grid)
        return false;
    ForEachPortPin(dev, port, [&](int n) { grid->addProperty(MakeFourModePinGroup(dev, n)); });
    return true;
}

bool OnRegisterStyleGpioPropChanged(CDev_Parent& dev, const PageEdit& edit)
{
    pinStruct* pin = dev.Pin(PinOfGroupTitle(edit.group));
    if (!pin)
        return true;
    const std::string& item = edit.item;
    if (EqualsNoCase(item, "Function")) {
        pin->func = edit.choice;
        InvalidatePackageView();
    }
    if (EqualsNoCase(item, "Pullup"))
        SetBit(pin->attr, kPullUp, edit.choice != 0);
    if (EqualsNoCase(item, "Debounce"))
        SetBit(pin->attr, kDebounce, edit.choice != 0);
    // All four mode bits are cleared first, because a leftover analog bit would still win in
    // CtrlCode. Pull-up and debounce lie above the mask and survive.
    if (EqualsNoCase(item, "In/Out"))
        pin->attr = (pin->attr & ~kModeBits) | PinModeBit(edit.value, 4);
    if (EqualsNoCase(item, "Interrupt"))
        pin->irqMode = edit.choice;
    if (EqualsNoCase(item, "Comment"))
        SetPinComment(*pin, edit.value);
    return true;
}

int PortBitPin(const CDev_Parent& dev, int port, int bit)
{
    if (!ValidPort(port))
        return 0;
    return dev.FindPinByFunc(Sprintf("P%c%d", static_cast<char>('A' + port), bit), 0);
}

std::uint32_t BuildPortModeReg(const CDev_Parent& dev, int port, const AltFuncEntry* list)
{
    std::uint32_t value = 0;
    for (int bit = 0; bit < kPortBits; ++bit) {
        const int n = PortBitPin(dev, port, bit);
        if (n <= 0)
            continue;
        const std::string func = dev.GetPinSelFunc(n);
        for (const AltFuncEntry* e = list; e && e->pin >= 0; ++e) {
            if (e->pin == bit && e->name && EqualsNoCase(e->name, func)) {
                // The mask keeps a code inside its own two bits: code 2 on bit 3 adds 2 << 6 =
                // 0x80.
                value |= (static_cast<std::uint32_t>(e->func) & 3u) << (2 * bit);
                break;
            }
        }
    }
    return value;
}

// A bit without a pin leaves its field 0, the same code as push-pull.
std::uint32_t BuildPortCtrlReg(const CDev_Parent& dev, int port)
{
    std::uint32_t value = 0;
    for (int bit = 0; bit < kPortBits; ++bit)
        if (const pinStruct* p = dev.Pin(PortBitPin(dev, port, bit)))
            value |= CtrlCode(p->attr) << (2 * bit);
    return value;
}

std::uint32_t BuildPortFlagReg(const CDev_Parent& dev, int selector, int port)
{
    // Every selector other than 0 reads the debounce attribute.
    const int flag = selector == 0 ? kPullUp : kDebounce;
    std::uint32_t value = 0;
    for (int bit = 0; bit < kPortBits; ++bit)
        if (const pinStruct* p = dev.Pin(PortBitPin(dev, port, bit)); p && (p->attr & flag))
            value |= 1u << bit;
    return value;
}

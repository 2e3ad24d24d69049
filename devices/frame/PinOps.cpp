// Pin capabilities and port register values shared by families of several groups.
#include "frame/PinOps.h"

#include <string>

#include "CDev_Parent.h"

namespace {

// The name under which a port pin is looked up: port 2, bit 13 gives "PC13".
std::string PortPinName(int port, int bit)
{
    return Sprintf("P%c%d", static_cast<char>('A' + port), bit);
}

// Keeps 'A' + port within A to Z, so the pin name built from it is well formed.
bool ValidPort(int port) { return port >= 0 && port <= 25; }

// Two-bit interrupt codes per trigger choice 0..6: enable register, control register.
constexpr std::uint32_t kIrqEnable[7] = {0, 1, 1, 1, 3, 3, 3};
// Both tables use the same index and must be changed together. Choices 1 and 4 share control code
// 1 and differ only in the enable code, 1 against 3.
constexpr std::uint32_t kIrqControl[7] = {0, 1, 2, 3, 1, 2, 3};

// The list ends at an entry with a negative pin; a null list finds nothing. One bit may have
// several entries, told apart by name, and the first match wins.
const AltFuncEntry* FindAltFunc(const AltFuncEntry* list, int bit, const std::string& func)
{
    for (const AltFuncEntry* e = list; e && e->pin >= 0; ++e)
        if (e->pin == bit && e->name && EqualsNoCase(e->name, func))
            return e;
    return nullptr;
}

} // namespace

void InitPinCapsAll(CDev_Parent& dev, int pin)
{
    pinStruct* p = dev.Pin(pin);
    if (!p || dev.GetPinPort(pin) < 0)
        return;
    // Bits are added with OR, so capabilities set earlier stay.
    p->caps |= 0x7F;
    p->attr |= 1 << 2;
}

void InitPinCapsAnalog(CDev_Parent& dev, int pin)
{
    pinStruct* p = dev.Pin(pin);
    const int port = dev.GetPinPort(pin);
    if (!p || port < 0)
        return;
    p->caps |= 0x3F;
    // The port code holds the port number from bit 8 up and the pin below: port C is 512, and its
    // pin 2 is 514.
    constexpr int kPortC = 2 << 8;
    switch (port) {
    case kPortC + 2:
        p->attr |= 1 << 0;
        break;
    case kPortC + 0: case kPortC + 1: case kPortC + 3: case kPortC + 4: case kPortC + 10: case kPortC + 11:
        p->attr |= 1 << 2;
        break;
    default:
        p->attr |= 1 << 3;
        break;
    }
}

std::uint64_t BuildPortAfsr(const CDev_Parent& dev, int port, const AltFuncEntry* list)
{
    std::uint64_t value = 0;
    if (!ValidPort(port))
        return value;
    for (int bit = 0; bit < 16; ++bit) {
        const int n = dev.FindPinByFunc(PortPinName(port, bit), 0);
        if (n <= 0)
            continue;
        // The name is cut to kMaxPeriName before the compare, so a longer list name cannot match.
        const std::string func = Truncate(dev.GetPinSelFunc(n), kMaxPeriName);
        if (func.empty())
            continue;
        if (const AltFuncEntry* e = FindAltFunc(list, bit, func))
            value |= std::uint64_t{static_cast<std::uint32_t>(e->func)} << (4 * bit);
    }
    return value;
}

std::uint32_t BuildPortIntReg(const CDev_Parent& dev, int selector, int port)
{
    std::uint32_t value = 0;
    if (!ValidPort(port))
        return value;
    // Any selector other than 0 gives the control register. Trigger 5 on bit 3 adds 3 << 6 = 0xC0
    // to the enable word and 2 << 6 = 0x80 to the control word.
    const std::uint32_t* codes = selector == 0 ? kIrqEnable : kIrqControl;
    for (int bit = 0; bit < 16; ++bit) {
        const pinStruct* p = dev.Pin(dev.FindPinByFunc(PortPinName(port, bit), 0));
        if (p && p->irqMode >= 0 && p->irqMode < 7)
            value |= codes[p->irqMode] << (2 * bit);
    }
    return value;
}

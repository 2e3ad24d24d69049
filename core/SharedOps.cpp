// Operations whose bodies several families share: pin capabilities, a port's alternate-function
// and interrupt register values, timer period fitting, the ADC prescaler refresh and the SPI edit.
#include "SharedOps.h"

#include <algorithm>
#include <cmath>

#include "CDev_Parent.h"
#include "PropertyGrid.h"

namespace {

// Joins port and bit into the pin name that FindPinByFunc is asked for: port 2, bit 13 gives
// "PC13". Callers check ValidPort first, which keeps the letter within A to Z.
std::string PortPinName(int port, int bit)
{
    return Sprintf("P%c%d", static_cast<char>('A' + port), bit);
}

bool ValidPort(int port) { return port >= 0 && port <= 25; }

// Two-bit interrupt codes per trigger choice 0..6: enable register, control register.
constexpr std::uint32_t kIrqEnable[7] = {0, 1, 1, 1, 3, 3, 3};
constexpr std::uint32_t kIrqControl[7] = {0, 1, 2, 3, 1, 2, 3};

// The table ends at the first entry with a negative pin, so every list needs that end mark. A null
// list matches nothing, and the first of several matching rows wins.
const AltFuncEntry* FindAltFunc(const AltFuncEntry* list, int bit, const std::string& func)
{
    for (const AltFuncEntry* e = list; e && e->pin >= 0; ++e)
        if (e->pin == bit && e->name && EqualsNoCase(e->name, func))
            return e;
    return nullptr;
}

// Only the lowest bit of the choice counts: 1 sets the register bit, 0 clears it, and the other
// bits of the word stay as they were.
void SetBit(std::uint32_t& word, int bit, int choiceIndex)
{
    word = (choiceIndex & 1) ? (word | (1u << bit)) : (word & ~(1u << bit));
}

// Ties a grid item to its place in the SPI block: `word` indexes RegImage::word and also selects
// which property group the item must come from.
struct SpiBit {
    const char* item;
    int word;
    int bit;
};

constexpr SpiBit kSpiBits[] = {
    {"SPIEN", 0, 7}, {"FLSB", 0, 6}, {"SPIMS", 0, 5}, {"SPIIEN", 0, 3}, {"CPOL", 0, 1}, {"CPHA", 0, 0},
    {"SSEN", 1, 0},  {"FXCH", 1, 1},
};

} // namespace

void InitPinCapsAll(CDev_Parent& dev, int pin)
{
    pinStruct* p = dev.Pin(pin);
    if (!p || dev.GetPinPort(pin) < 0)
        return;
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
    // Pin codes hold the port index from bit 8 up and the port bit below it, so PC2 is 2 * 256 + 2
    // = 514.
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

// Unassigned bits, and functions the list does not know, leave their four bits at zero.
std::uint64_t BuildPortAfsr(const CDev_Parent& dev, int port, const AltFuncEntry* list)
{
    std::uint64_t value = 0;
    if (!ValidPort(port))
        return value;
    for (int bit = 0; bit < 16; ++bit) {
        const int n = dev.FindPinByFunc(PortPinName(port, bit), 0);
        if (n <= 0)
            continue;
        const std::string func = Truncate(dev.GetPinSelFunc(n), kMaxPeriName);
        if (func.empty())
            continue;
        // Bit 9 with code 7 adds 7 << 36, which is bits 4 to 7 of the high word. The code is not
        // masked, so the table must keep it within 0 to 15 or it would spill into the next pin's
        // field. The 64-bit type is needed from bit 8 on.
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
    // Choice 4 on port bit 5 gives 3 << 10 in the enable register and 1 << 10 in the control
    // register. Any selector other than 0 means control.
    const std::uint32_t* codes = selector == 0 ? kIrqEnable : kIrqControl;
    for (int bit = 0; bit < 16; ++bit) {
        const pinStruct* p = dev.Pin(dev.FindPinByFunc(PortPinName(port, bit), 0));
        // The range test guards the table index; a pin with another mode contributes zero bits.
        if (p && p->irqMode >= 0 && p->irqMode < 7)
            value |= codes[p->irqMode] << (2 * bit);
    }
    return value;
}

// A count c stands for (c + offset) ticks. At 1 MHz a tick is 0.001 ms, so a request of 1 ms with
// offset 1 and width 16 gives count 999 and an achieved period of 1 ms.
void FitTimerPeriod(RegImage& block, int width, int index, int offset, double clockHz)
{
    if (index < 0 || index >= kRegWords)
        return;
    // At most 32 bits, so that the largest count still fits the 32-bit word; the 64-bit shift
    // below keeps width 32 defined.
    width = std::clamp(width, 1, 32);
    const double max = static_cast<double>((std::uint64_t{1} << width) - 1);
    double t = block.value[index];
    // No usable clock: the request is kept, negated, until a clock comes.
    if (!(clockHz > 0) || !std::isfinite(clockHz)) {
        // Only a positive value is negated, so repeated calls without a clock keep the request as
        // it is. The count in word[index] is not touched.
        if (t > 0)
            block.value[index] = -t;
        return;
    }
    if (std::isnan(t))
        t = 0;
    // Takes up a request that was stored negated while there was no clock.
    if (t < 0)
        t = -t;
    const double tick = 1000.0 / clockHz;
    const double base = offset * tick;
    // The lower bound is one tick above the base, so the count is at least 1; the upper bound is
    // the largest count the width holds.
    t = std::max(t, base + tick);
    t = std::min(t, base + max * tick);
    const double u = t - base;
    double c = std::clamp(std::trunc(u / tick), 0.0, max);
    // Rounds to the nearer count, with ties going up: 2.5 ticks become 3. The largest count is
    // never stepped past.
    if (c != max && (u - c * tick) >= ((c + 1) * tick - u))
        c += 1;
    block.word[index] = static_cast<std::uint32_t>(c);
    block.value[index] = c * tick + base;
}

bool RefreshAdcGrid(PropertyGrid* grid, int adcPrescaler, double adcClockHz)
{
    if (!grid)
        return false;
    // Groups are found by name, and the result is true even when none matches; only a null grid
    // gives false.
    for (int i = 0; i < grid->topLevelCount(); ++i) {
        Property* group = grid->topLevel(i);
        if (!EqualsNoCase(group->name(), "Prescaler reg."))
            continue;
        // The register value is shown plus one, so 0 reads as 1. Widening before the addition
        // avoids overflow at the largest int.
        if (Property* p = group->subItem(0))
            p->setValueText(Sprintf("%d", std::int64_t{adcPrescaler} + 1));
        if (Property* p = group->subItem(1))
            p->setValueText(CDev_Parent::FormatValue3(false, "Stop", adcClockHz / 1000000.0));
    }
    return true;
}

// Returns true on every path, also for an unknown item or a rate that was not accepted.
bool OnSpiPropChanged(RegImage& spi, const std::string& group, const std::string& item,
                      const std::string& value, int choiceIndex)
{
    const bool control = EqualsNoCase(group, "SPI Control reg.");
    const bool dataControl = EqualsNoCase(group, "SPI Data Control reg.");
    for (const SpiBit& b : kSpiBits) {
        if (((b.word == 0 && control) || (b.word == 1 && dataControl)) && EqualsNoCase(item, b.item)) {
            SetBit(spi.word[b.word], b.bit, choiceIndex);
            return true;
        }
    }
    double rate = 0;
    // The rate is stored only when the whole text is a finite number above zero; otherwise the
    // previous request stays.
    if (EqualsNoCase(group, "Baudrate") && EqualsNoCase(item, "Baudrate") && ScanDouble(value, rate) && rate > 0)
        spi.value[5] = rate;
    return true;
}

// CDev_TQ6E55x: the port page. The shared pin group, with this family's trigger texts ("No
// Level" for the fourth) and the interrupt items only on the ports with external interrupts.
#include "GpioPage.h"
#include "PropertyGrid.h"
#include "tq6b50/CDev_TQ6E55x.h"

namespace {

// Builds one collapsed property group for each pin of a port. BuildGpioGrid walks the pins and
// PinGroup turns the caps, attr and interrupt settings of each into items. The position of a text
// in these arrays is the value it stands for, and nullptr ends each list, so texts must not be
// reordered.
const char* const kPullTexts[] = {"Disable", "PullUp", "PullDown", nullptr};
const char* const kIrqTexts[] = {"Disable",      "level Low",   "level High", "No Level",
                                 "edge Falling", "edge Rising", "edge Both",  nullptr};
const char* const kIrqVectorTexts[] = {"EINT0", "EINT1", "EINT2", "EINT3", nullptr};
// The same bit positions serve caps (offered) and attr (chosen).
constexpr int kPullUp = 1 << 3, kPullDown = 1 << 4, kDebounce = 1 << 5;

// Ports B, C, E and F.
bool InterruptPort(int port) { return port == 1 || port == 2 || port == 4 || port == 5; }

std::unique_ptr<Property> PinGroup(const CDev_Parent& dev, int n, bool interrupts)
{
    // The pin must exist, as its pointer is dereferenced at once.
    const pinStruct& pin = *dev.Pin(n);
    auto group = Property::MakeGroup(Sprintf("#%-3d : %s", n, pin.names));
    Property* g = group.get();
    g->addSubItem(MakePinFunctionProp(dev, n));
    if (pin.caps & (kPullUp | kPullDown)) {
        // Gives the index into kPullTexts. Pull-up wins if both bits are set: attr 0x18 gives 1,
        // 0x10 gives 2.
        const int pull = (pin.attr & kPullUp) ? 1 : (pin.attr & kPullDown) ? 2 : 0;
        CDev_Parent::AddOptionProperty(g, pull, kPullTexts, "PullUp/Down", "Select pin pullup / pulldown", true);
    }
    if (pin.caps & kDebounce)
        CDev_Parent::AddTwoStateProperty(g, "Debounce", 0, (pin.attr & kDebounce) ? 1 : 0);
    AddPinModeProp(g, pin);
    // Decided by port, not by the pin's caps.
    if (interrupts) {
        CDev_Parent::AddOptionProperty(g, pin.irqMode, kIrqTexts, "Interrupt", "Select pin interrupt", true);
        CDev_Parent::AddOptionProperty(g, pin.irqVector, kIrqVectorTexts, "Interrupt Vector",
                                       "Select pin interrupt vector", true);
    }
    g->addSubItem(MakePinCommentProp(pin));
    group->expand(false);
    return group;
}

}  // namespace

bool CDev_TQ6E55x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    if (!grid)
        return false;
    ForEachPortPin(*this, port, [&](int n) { grid->addProperty(PinGroup(*this, n, InterruptPort(port))); });
    return true;
}

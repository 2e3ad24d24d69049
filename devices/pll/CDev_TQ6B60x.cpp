// CDev_TQ6B60x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "pll/CDev_TQ6B60x.h"
#include "GpioPage.h"
#include "frame/PinOps.h"

CDev_TQ6B60x::CDev_TQ6B60x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B60x::ResetDefaults() {}

void CDev_TQ6B60x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

bool CDev_TQ6B60x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(*this, grid, port, false);
}

bool CDev_TQ6B60x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                              int choiceIndex)
{
    return ::OnGpioPropChanged(*this, group, item, value, choiceIndex, false);
}

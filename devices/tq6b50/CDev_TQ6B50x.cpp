// CDev_TQ6B50x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "tq6b50/CDev_TQ6B50x.h"
#include "GpioPage.h"
#include "frame/PinOps.h"
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"

CDev_TQ6B50x::CDev_TQ6B50x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

CDev_TQ6B50x::~CDev_TQ6B50x() = default;

void CDev_TQ6B50x::ResetDefaults() {}

bool CDev_TQ6B50x::BuildGpioGrid(PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(*this, grid, port, true);
}

bool CDev_TQ6B50x::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                              int choiceIndex)
{
    return ::OnGpioPropChanged(*this, group, item, value, choiceIndex, true);
}

bool CDev_TQ6B50x::RefreshAdcGrid(PropertyGrid* grid)
{
    return ::RefreshAdcGrid(grid, adcPrescaler, adcClockHz);
}

// The ADC page refresh of the TQ6B50x variant.
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"

#include <cstdint>

#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "TextUtil.h"

// Writes the stored prescaler plus one, and the ADC clock scaled from Hz to MHz, into the first
// two items of each top-level "Prescaler reg." group. A null grid gives false, a grid without such
// a group still true.
bool RefreshAdcGrid(PropertyGrid* grid, int adcPrescaler, double adcClockHz)
{
    if (!grid)
        return false;
    for (int i = 0; i < grid->topLevelCount(); ++i) {
        Property* group = grid->topLevel(i);
        if (!EqualsNoCase(group->name(), "Prescaler reg."))
            continue;
        if (Property* p = group->subItem(0))
            p->setValueText(Sprintf("%d", std::int64_t{adcPrescaler} + 1));
        if (Property* p = group->subItem(1))
            p->setValueText(CDev_Parent::FormatValue3(false, "Stop", adcClockHz / 1000000.0));
    }
    return true;
}

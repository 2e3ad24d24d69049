// The ADC page refresh of the TQ6B50x variant (CDev_TQ6B50x::RefreshAdcGrid), which TQ6W90x
// shares: the prescaler and the ADC clock it gives.
#pragma once

class PropertyGrid;

bool RefreshAdcGrid(PropertyGrid* grid, int adcPrescaler, double adcClockHz);

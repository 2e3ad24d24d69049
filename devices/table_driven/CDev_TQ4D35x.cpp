// CDev_TQ4D35x.
// (stub: to be written)
#include "CDev_TQ4D35x.h"

CDev_TQ4D35x::CDev_TQ4D35x()
{
    hasClockView = true;
}

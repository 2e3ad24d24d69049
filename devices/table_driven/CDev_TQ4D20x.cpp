// CDev_TQ4D20x.
// (stub: to be written)
#include "CDev_TQ4D20x.h"

CDev_TQ4D20x::CDev_TQ4D20x()
{
    hasClockView = true;
}

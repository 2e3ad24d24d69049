// CDev_TQ4D25x.
// (stub: to be written)
#include "CDev_TQ4D25x.h"

CDev_TQ4D25x::CDev_TQ4D25x()
{
    hasClockView = true;
}

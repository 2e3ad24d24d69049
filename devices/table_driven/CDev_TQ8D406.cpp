// CDev_TQ8D406.
// (stub: to be written)
#include "CDev_TQ8D406.h"

CDev_TQ8D406::CDev_TQ8D406()
{
    hasClockView = true;
}

// CDev_TQ6B40x: construction on the TQ6B50x part, whose defaults run once more.
#include "tq6b50/CDev_TQ6B40x.h"

CDev_TQ6B40x::CDev_TQ6B40x()
{
    family = "TQ6B40x";
    hasClockView = true;
    CDev_TQ6B50x::ResetDefaults();
}

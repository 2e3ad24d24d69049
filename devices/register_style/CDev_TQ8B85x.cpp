// CDev_TQ8B85x: everything comes from CDev_TQ8B80x.
#include "register_style/CDev_TQ8B85x.h"

CDev_TQ8B85x::~CDev_TQ8B85x() = default;

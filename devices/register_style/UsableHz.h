// What the register-style families count as a running clock.
#pragma once

#include <cmath>

namespace register_style {

// A clock that is no finite positive frequency (a damaged project, an absurd entry) is stopped: 0.
inline double UsableHz(double hz)
{
    return std::isfinite(hz) && hz > 0 ? hz : 0.0;
}

}  // namespace register_style

// CDev_TQ6B40x: the device family TQ6B40x, a TQ6B50x with fewer channels and its own define
// string. Its own peripheral list and clock view come with its own work.
#pragma once

#include <string>

#include "tq6b50/CDev_TQ6B50x.h"

class CDev_TQ6B40x : public CDev_TQ6B50x {
public:
    CDev_TQ6B40x();

    std::string classDefines40x;  // second define string of this family; empty
};

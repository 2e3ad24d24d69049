// CDev_TQ8B85x: the device family TQ8B85x (a TQ8B80x with its own define string).
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "register_style/CDev_TQ8B80x.h"

class CDev_TQ8B85x : public CDev_TQ8B80x {
public:
    CDev_TQ8B85x();

    std::string classDefines85x;  // second define string of this family; empty
};

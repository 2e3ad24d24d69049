// CDev_TQ4D25x: a table-driven device family.
// (stub: to be written)
#pragma once

#include "CDev_Parent.h"

class CDev_TQ4D25x : public CDev_Parent {
public:
    CDev_TQ4D25x();
};

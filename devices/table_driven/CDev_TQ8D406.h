// CDev_TQ8D406: a table-driven device family.
// (stub: to be written)
#pragma once

#include "CDev_Parent.h"

class CDev_TQ8D406 : public CDev_Parent {
public:
    CDev_TQ8D406();
};

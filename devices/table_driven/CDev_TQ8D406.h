// CDev_TQ8D406: a table-driven device family. Its settings live in register images edited through
// static descriptor tables; the class adds its peripheral list, its clock, its checks and its
// generation order.
#pragma once

#include "table_driven/TableDrivenFamily.h"

class CDev_TQ8D406 : public TableDrivenFamily {
public:
    CDev_TQ8D406();

    static const char* const PeriDefinitions[];
};

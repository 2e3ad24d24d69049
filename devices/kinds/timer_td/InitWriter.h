// One Init_ function of a counting kind of the table-driven families (timers, free-run timers,
// encoders), written from its tables for one instance: the function, then the handler table that
// CDev_TQ8D406 runs after it or the callback template of the TQ4D families. The family's own
// inline forms number only single instances; these kinds address each instance by its number.
#pragma once

#include <string>

#include "Records.h"

class FamilyFrame;

struct InitTables {
    const PropDesc* fields;
    const CodeLine* body;
    const CodeLine* handler = nullptr;  // run after the function, into Peri.c only
    const char* callback = nullptr;     // written after the function, its head also into Peri.h
};

void WriteInitFunction(FamilyFrame& family, const std::string& name, const RegImage& block, int instance,
                       const InitTables& tables);

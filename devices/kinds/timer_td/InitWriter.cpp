// The Init_ function of a counting kind for one instance, from its tables.
#include "kinds/timer_td/InitWriter.h"

#include "frame/FamilyFrame.h"

void WriteInitFunction(FamilyFrame& family, const std::string& name, const RegImage& block, int instance,
                       const InitTables& tables)
{
    family.PutBeginInitFunction(name);
    family.EmitCodeTable(block, instance, tables.fields, tables.body, false);
    family.PutEndInitFunction("");
    if (tables.handler)
        family.EmitCodeTable(block, instance, tables.fields, tables.handler, false);
    if (tables.callback)
        family.WriteHandlerTemplate(tables.callback, instance);
}

// Steps that kinds share: the check loop, the time problem and the Init_ function writer.
#include "frame/KindSteps.h"

#include "CDev_Parent.h"

#include "TextUtil.h"

bool CheckInstances(FamilyFrame& family, const BlockSpec& blockSpec, const FamilyFrame::PinRule& rule,
                    InstanceTest further)
{
    const auto blocks = family.Blocks(blockSpec.id);
    bool ok = true;
    for (int n = 0; n < blockSpec.count && n < static_cast<int>(blocks.size()); ++n) {
        const std::string name = FamilyFrame::InstanceName(blockSpec, n);
        const int entry = family.EnabledEntry(name);
        if (entry < 0)
            continue;
        int blame = -1;
        bool good = family.CheckEntryPins(name, rule, blame);
        if (further && !further(family, name, blocks[static_cast<std::size_t>(n)], blame))
            good = false;
        family.SetBlame(entry, blame);
        ok = ok && good;
    }
    return ok;
}

bool TimeSettingWrong(FamilyFrame& family, const std::string& entry, int& blame)
{
    family.LogMessage("%s : Time setting is wrong", entry);
    blame = family.FindPeri("Clock");
    return false;
}

void WriteInitFunction(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables)
{
    family.PutBeginInitFunction(Sprintf(tables.function, instance));
    family.EmitCodeTable(block, instance, tables.fields, tables.body, false);
    family.PutEndInitFunction("");
    if (tables.handler)
        family.EmitCodeTable(block, instance, tables.fields, tables.handler, false);
    if (tables.callback)
        family.WriteHandlerTemplate(tables.callback, instance);
}

std::string OptionDefineList(const std::string& head, const PropDesc* table, const RegImage& block)
{
    std::string defines = head;
    for (int i = 0; table && i < 255 && table[i].kind != kFieldEnd; ++i) {
        if (table[i].id == 0)
            continue;
        const std::uint32_t v = CDev_Parent::HeldValue(block, table[i]);
        const char* code = v < static_cast<std::uint32_t>(kTableTexts) ? table[i].code[v] : nullptr;
        if (!code || !*code)
            continue;
        if (!defines.empty())
            defines += ',';
        defines += code;
    }
    return defines;
}

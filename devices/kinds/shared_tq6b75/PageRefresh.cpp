// The refresh of pages whose groups repeat item names.
#include "kinds/shared_tq6b75/PageRefresh.h"

#include "CDev_Parent.h"
#include "PropertyGrid.h"

namespace tq6b75 {

// Walks the page's table once, remembering the latest group row, and sets the text of each integer
// or real item found in that group. Group rows must therefore precede their items. It returns
// false only without a grid or a table.
bool RefreshInOwnGroups(PropertyGrid* grid, const RegImage& block, const PropDesc* table)
{
    if (!grid || !table)
        return false;
    const char* group = "";
    for (const PropDesc* r = table; r->kind != kFieldEnd; ++r) {
        if (r->kind == kFieldGroup)
            group = r->name ? r->name : "";
        const bool integer = r->kind == kFieldInt || r->kind == kFieldIntIrq || r->kind == kFieldIntGrey;
        const bool real = r->kind == kFieldDouble || r->kind == kFieldDouble2 || r->kind == kFieldDoubleGrey;
        // Rows of other kinds get no item and are skipped, as are items the grid lacks.
        Property* item = integer || real ? grid->findItem(group, r->name ? r->name : "") : nullptr;
        if (!item)
            continue;
        const char* format = r->text[0] ? r->text[0] : "";
        if (integer)
            item->setValueText(Sprintf(format, CDev_Parent::RawValue(block, *r)));
        else
            item->setValueText(CDev_Parent::FormatValue(format, false, nullptr,
                                                        r->word >= 0 && r->word < kRegWords ? block.value[r->word] : 0.0));
    }
    return true;
}

}  // namespace tq6b75

// A text typed into a page item as the desktop takes it: an item whose declaration refuses the
// text shows the refusal and the edit goes no further; one that takes it runs the shell's edit.
#pragma once

#include <string>

#include "EditAcceptance.h"
#include "TableDrivenFixture.h"

namespace typeditem {

// "" when the item took `text` (the shell's edit sequence then ran), else the message shown.
inline std::string Typed(CDev_Parent& dev, PropertyGrid& grid, const std::string& group, const std::string& item,
                         const std::string& text)
{
    const Property* prop = grid.findItem(group, item);
    if (!prop)
        return "<no item " + group + " / " + item + ">";
    if (std::string refusal = EditRefusal(*prop, text); !refusal.empty())
        return refusal;
    tdtest::Edit(dev, grid, group, item, text);
    return "";
}

}  // namespace typeditem

// The family factory table.
#include "FamilyFactory.h"

#include <array>

#include "TextUtil.h"
#include "pll/CDev_TQ6B60x.h"
#include "pll/CDev_TQ6B65x.h"
#include "pll/CDev_TQ6B70x.h"
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/CDev_TQ8B85x.h"
#include "register_style/CDev_TZ70D4472.h"
#include "register_style/CDev_TZ73D2072.h"
#include "register_style/CDev_TZ73D6136.h"
#include "settings_block/CDev_TQ6B75x.h"
#include "settings_block/CDev_TQ6N50x.h"
#include "settings_block/CDev_TQ6N60x.h"
#include "settings_block/CDev_TQ6N65x.h"
#include "settings_block/CDev_TQ6W90x.h"
#include "table_driven/CDev_TQ4D20x.h"
#include "table_driven/CDev_TQ4D25x.h"
#include "table_driven/CDev_TQ4D35x.h"
#include "table_driven/CDev_TQ8D406.h"
#include "tq6b50/CDev_TQ6B40x.h"
#include "tq6b50/CDev_TQ6B50x.h"
#include "tq6b50/CDev_TQ6E55x.h"
#include "tq6b50/CDev_TQ6H60x.h"

namespace {

// Turns a family string into a new device object. One template instance per class yields a plain
// function pointer, the constant table pairs each pointer with its string, and MakeFamilyDevice
// searches lower-cased copies of the strings in table order, then calls the pointer at the
// matching index. FamilyTable exposes the same table for reading only.
template <class T> CDev_Parent* Make() { return new T(); }

// The string need not be the class name: "TZ70D4x72" makes a CDev_TZ70D4472 and "TQ8D40x" a
// CDev_TQ8D406. Of two strings that differ only in case, the first would win.
constexpr FamilyEntry kFamilies[] = {
    {"TZ70D4x72", Make<CDev_TZ70D4472>}, {"TQ6B40x", Make<CDev_TQ6B40x>},
    {"TQ6B50x", Make<CDev_TQ6B50x>},     {"TQ6B60x", Make<CDev_TQ6B60x>},
    {"TQ6B70x", Make<CDev_TQ6B70x>},     {"TQ6B75x", Make<CDev_TQ6B75x>},
    {"TQ6B65x", Make<CDev_TQ6B65x>},     {"TQ6N50x", Make<CDev_TQ6N50x>},
    {"TQ6N60x", Make<CDev_TQ6N60x>},     {"TQ6N65x", Make<CDev_TQ6N65x>},
    {"TQ6W90x", Make<CDev_TQ6W90x>},     {"TQ6H60x", Make<CDev_TQ6H60x>},
    {"TQ6E55x", Make<CDev_TQ6E55x>},     {"TZ73Dx072", Make<CDev_TZ73D2072>},
    {"TZ73Dx136", Make<CDev_TZ73D6136>}, {"TQ8B80x", Make<CDev_TQ8B80x>},
    {"TQ8B85x", Make<CDev_TQ8B85x>},     {"TQ8D40x", Make<CDev_TQ8D406>},
    {"TQ4D20x", Make<CDev_TQ4D20x>},     {"TQ4D25x", Make<CDev_TQ4D25x>},
    {"TQ4D35x", Make<CDev_TQ4D35x>},
};

}  // namespace

// The span refers to static storage, so it stays valid for the whole run.
std::span<const FamilyEntry> FamilyTable() { return kFamilies; }

CDev_Parent* MakeFamilyDevice(const std::string& family)
{
    // The scan asks once per device: the names are folded once, the text once per call.
    static const std::array<std::string, std::size(kFamilies)> folded = [] {
        // Sized from kFamilies, so index i means the same family in both arrays and the search
        // below can use it for either.
        std::array<std::string, std::size(kFamilies)> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = LowerAscii(kFamilies[i].name);
        return names;
    }();
    const std::string key = LowerAscii(family);
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (folded[i] == key)
            return kFamilies[i].make();
    return nullptr;
}

// CDev_Parent: the peripheral list, built from the family's definition strings
// ("UART0 TXD0 RXD0", "ADC AN# AVREF", "GPIO-A PA").
#include "CDev_Parent.h"

namespace {

constexpr const char* kDefinitionSeparators = " ,:";
constexpr int kNumberedNames = 100;  // "AN#" stands for AN0 .. AN99

bool HasPinOnPort(const CDev_Parent& dev, char letter)
{
    for (int n = 1; n <= dev.pinCount; ++n) {
        const int port = dev.GetPinPort(n);
        if (port >= 0 && (port >> 8) == letter - 'A')
            return true;
    }
    return false;
}

} // namespace

bool CDev_Parent::IsAlwaysEnabledPeri(const std::string& name)
{
    return EqualsNoCase(name, "Clock") || StartsWithNoCase(name, "GPIO");
}

void CDev_Parent::AddPeriDefinition(const char* definition)
{
    if (!definition)
        return;
    const std::vector<std::string> tokens = Tokenize(definition, kDefinitionSeparators);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const std::string token = Truncate(tokens[k], kMaxPeriName);
        if (k == 0) {
            // A port entry exists only when the package has a pin on that port.
            if (StartsWithNoCase(token, "GPIO-") && !HasPinOnPort(*this, token.size() > 5 ? token[5] : '\0'))
                return;
            AddPeriItem(token, true);
        } else if (token.back() == '#') {
            const std::string stem = token.substr(0, token.size() - 1);
            for (int n = 0; n < kNumberedNames; ++n) {
                const std::string name = stem + std::to_string(n);
                if (FindPinByFunc(name, 0) > 0)
                    AddPeriItem(name, false);
            }
        } else {
            AddPeriItem(token, false);
        }
    }
}

int CDev_Parent::AddPeriItem(const std::string& name, bool newEntry)
{
    if (newEntry) {
        peri_pin_struct entry;
        entry.name = Truncate(name, kMaxPeriName);
        entry.enabled = IsAlwaysEnabledPeri(entry.name);
        entry.errTarget = -1;
        peris.push_back(std::move(entry));
        return static_cast<int>(peris.size()) - 1;
    }
    // An empty name would be the end of the entry's list: nothing to add.
    if (peris.empty() || name.empty())
        return -1;
    std::vector<std::string>& slots = peris.back().pins;
    if (slots.size() >= kMaxPeriPins)
        return -1;
    slots.push_back(Truncate(name, kMaxPeriName));
    return static_cast<int>(slots.size()) - 1;
}

int CDev_Parent::FindPeri(const std::string& name) const
{
    for (std::size_t i = 0; i < peris.size(); ++i)
        if (EqualsNoCase(peris[i].name, name))
            return static_cast<int>(i);
    return -1;
}

void CDev_Parent::TogglePeri(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= peris.size())
        return;
    peri_pin_struct& entry = peris[static_cast<std::size_t>(index)];
    entry.enabled = IsAlwaysEnabledPeri(entry.name) || !entry.enabled;
}

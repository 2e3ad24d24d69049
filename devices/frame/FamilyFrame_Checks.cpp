// FamilyFrame: the frame of the checks, the common pin-check form and the look-ups in the
// peripheral definition lists.
#include <cctype>
#include <cstring>

#include "AppContext.h"
#include "OutputList.h"
#include "PeriList.h"
#include "frame/FamilyFrame.h"

bool FamilyFrame::RunChecks()
{
    ClearEntryNotes();
    if (IOutputList* out = GetOutputList()) {
        out->clear();
        out->add("Message count is 0");
    }
    for (const FamilyStep& step : desc_.checks)
        RunStep(step, true);
    if (IPeriList* list = GetPeriList())
        list->RefreshPeriList();
    return false;
}

int FamilyFrame::PortEntryOfFunction(const std::string& function) const
{
    const int pin = FindPinByFunc(function, 0);
    if (pin == 0)
        return -1;
    const std::string first = GetPinFunc(pin, 0);
    if (first.size() < 2)
        return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(first[1])));
    return FindPeri(std::string("GPIO-") + letter);
}

int FamilyFrame::EnabledEntry(const std::string& name) const
{
    const int entry = FindPeri(name);
    return entry >= 0 && peris[static_cast<std::size_t>(entry)].enabled ? entry : -1;
}

void FamilyFrame::SetBlame(int entry, int blame)
{
    if (entry >= 0 && entry < static_cast<int>(peris.size()))
        peris[static_cast<std::size_t>(entry)].errTarget = blame;
}

bool FamilyFrame::CheckEntryPins(const std::string& entry, const PinRule& rule, int& blame)
{
    const int self = FindPeri(entry);
    auto target = [&](const std::string& function) {
        switch (rule.blame) {
        case Blame::PortOfPin: return PortEntryOfFunction(function);
        case Blame::FixedEntry: return FindPeri(rule.fixedEntry ? rule.fixedEntry : "");
        case Blame::Self: return self;
        case Blame::None: break;
        }
        return blame;
    };
    bool ok = true;
    const int count = CountPeriPins(entry);
    for (int k = 0; k < count; ++k) {
        const std::string function = GetPeriPinName(entry, k);
        if (function.empty())
            break;
        const int used = CountPinsUsing(function);
        if (used == 0 && rule.reportMissing) {
            LogMessage("%s : %s is not selected", entry, function);
            if (rule.missingFails) {
                ok = false;
                blame = target(function);
            }
        } else if (used > 1 && rule.reportDuplicate) {
            LogMessage("%s : %s is selected more than 1 pin", entry, function);
            ok = false;
            blame = target(function);
        }
    }
    return ok;
}

// ---- Peripheral definition look-ups ----------------------------------------------------------

const char* FindPeriDefinition(const char* const* list, int maxStrings, const std::string& name)
{
    for (int i = 0; list && list[i] && i < maxStrings; ++i)
        if (std::strncmp(list[i], name.c_str(), name.size()) == 0)
            return list[i];
    return nullptr;
}

int CountDefinitionPins(const char* const* list, int maxStrings, const std::string& name)
{
    const char* def = FindPeriDefinition(list, maxStrings, name);
    if (!def)
        return -1;
    int blanks = 0;
    for (const char* c = def; *c && blanks < 16; ++c)
        if (*c == ' ')
            ++blanks;
    return blanks;
}

std::string DefinitionPinName(const char* const* list, int maxStrings, const std::string& name, int k)
{
    const char* c = FindPeriDefinition(list, maxStrings, name);
    if (!c || k < 0)
        return {};
    for (int blanks = 0; blanks < k + 1; ++c) {
        if (!*c)
            return {};
        if (*c == ' ')
            ++blanks;
    }
    std::string out;
    for (; *c && *c != ' ' && out.size() < 20; ++c)
        out += *c;
    return out;
}

int FamilyFrame::CountPeriPins(const std::string& name) const
{
    return CountDefinitionPins(desc_.periDefinitions, desc_.maxDefinitions, name);
}

std::string FamilyFrame::GetPeriPinName(const std::string& name, int k) const
{
    return DefinitionPinName(desc_.periDefinitions, desc_.maxDefinitions, name, k);
}

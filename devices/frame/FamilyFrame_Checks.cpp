// FamilyFrame: the frame of the checks, the common pin-check form and the look-ups in the
// peripheral definition lists.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "AppContext.h"
#include "OutputList.h"
#include "PeriList.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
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
    TellHeldValues();
    TellUntoldPageValues();
    if (IPeriList* list = GetPeriList())
        list->RefreshPeriList();
    return false;
}

// ---- Held values ------------------------------------------------------------------------------

bool Held(const HeldValue& v)
{
    const auto computed = [](double x) { return x > 0 && std::isfinite(x); };
    const bool given = computed(v.achieved) || (v.zeroGiven && v.achieved == 0);
    if (!v.asked || !computed(v.typed) || !given || !computed(v.step))
        return false;
    return std::fabs(v.achieved - v.typed) > v.step * (0.5 + 1e-9) || v.achieved < v.typed / 2 ||
           v.achieved > v.typed * 2;
}

std::string Advice(std::initializer_list<std::pair<bool, std::string>> settings)
{
    std::string text;
    for (const auto& [moves, setting] : settings) {
        if (!moves)
            continue;
        if (!text.empty())
            text += " or ";
        text += setting;
    }
    return text;
}

std::string ClockAdvice(const char* side, const std::string& clock)
{
    return clock.empty() ? std::string() : std::string(side) + " " + clock;
}

std::string AdviceOr(std::string advice, const char* side, const std::string& clock)
{
    return advice.empty() ? ClockAdvice(side, clock) : advice;
}

namespace {

// A number as it would be typed: up to six decimals without trailing zeros ("25", "0.0004",
// "1000000"), and one smaller than that in the exponent form.
std::string TypedText(double v)
{
    std::string text = Sprintf("%.6f", v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "0" ? Sprintf("%g", v) : text;
}

// What the code gets, with three decimals as a page shows it, or as many more as it takes to
// read otherwise than what was typed (10.9227 for a typed 10.9229).
std::string AchievedText(double achieved, double typed)
{
    if (achieved < 0.0005)
        return TypedText(achieved);
    const std::string asTyped = TypedText(typed);
    for (int decimals = 3; decimals < 9; ++decimals) {
        const std::string format = Sprintf("%%.%dlf", decimals);
        const std::string text = Sprintf(format.c_str(), achieved);
        if (text != Sprintf(format.c_str(), typed) && text != asTyped)
            return text;
    }
    return Sprintf("%.9lf", achieved);
}

}  // namespace

void FamilyFrame::TellHeld(const std::string& entry, const HeldValues& values,
                           std::vector<std::pair<const RegImage*, int>>& told)
{
    const int index = EnabledEntry(entry);
    if (index < 0)
        return;
    for (const ::HeldValue& v : values) {
        if (!Held(v))
            continue;
        if (v.block) {
            const std::pair<const RegImage*, int> kept{v.block, v.request};
            if (std::find(told.begin(), told.end(), kept) != told.end())
                continue;
            told.push_back(kept);
        }
        const bool above = v.achieved > v.typed;
        const std::string& advice = above ? v.ifAbove : v.ifBelow;
        const std::string item = v.group.empty() ? std::string(v.item) : v.group + " " + v.item;
        // Where no setting moves it further, it is what the code can get.
        LogMessage("%s : %s %s is held to %s, %s", entry, item, TypedText(v.typed), AchievedText(v.achieved, v.typed),
                   advice.empty() ? std::string(above ? "the least it gives" : "the most it gives") : "set " + advice);
        // The entry's own problems keep their blame.
        if (peris[static_cast<std::size_t>(index)].errTarget < 0)
            SetBlame(index, index);
    }
}

void FamilyFrame::TellHeldValues()
{
    HeldValues values;
    std::vector<std::pair<const RegImage*, int>> told;
    if (desc_.clockPage.held) {
        desc_.clockPage.held(*this, 0, values);
        TellHeld("Clock", values, told);
    }
    for (const NamedPage& page : desc_.pages) {
        if (!page.page.held)
            continue;
        values.clear();
        page.page.held(*this, page.index, values);
        TellHeld(page.entry, values, told);
    }
    for (Slot& slot : Slots()) {
        const BlockSpec& blocks = *slot.blockSpec;
        if (!blocks.kind || !blocks.kind->held || (!blocks.entry && !blocks.names))
            continue;
        const std::vector<RegImage>& images = BlocksOf(slot);
        for (int i = 0; i < blocks.count && i < static_cast<int>(images.size()); ++i) {
            values.clear();
            blocks.kind->held(*this, blocks, images[static_cast<std::size_t>(i)], i, values);
            TellHeld(InstanceName(blocks, i), values, told);
        }
    }
}

// ---- Values a page shows as not computed --------------------------------------------------------

namespace {

struct ShownValue {
    std::string group;
    std::string item;
    std::string value;
    bool choice;
};

// The values a page shows, groups' items in order; a hidden group hides its items.
std::vector<ShownValue> ShownValues(const PropertyGrid& grid)
{
    std::vector<ShownValue> shown;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        if (!top->visible())
            continue;
        if (top->kind() != PropertyKind::Group) {
            shown.push_back({"", top->name(), top->valueText(), top->kind() == PropertyKind::Choice});
            continue;
        }
        for (int i = 0; i < top->subItemCount(); ++i)
            if (const Property* item = top->subItem(i); item->visible())
                shown.push_back({top->name(), item->name(), item->valueText(), item->kind() == PropertyKind::Choice});
    }
    return shown;
}

}  // namespace

void FamilyFrame::TellUntoldPageValues()
{
    std::vector<std::string> noted;
    for (const EntryNote& note : EntryNotes())
        noted.push_back(note.entry);
    for (Slot& slot : Slots()) {
        const BlockSpec& blocks = *slot.blockSpec;
        if (!blocks.kind || (!blocks.entry && !blocks.names) || (!blocks.kind->build && !blocks.kind->fields))
            continue;
        for (int i = 0; i < blocks.count; ++i) {
            const std::string entry = InstanceName(blocks, i);
            const int index = EnabledEntry(entry);
            if (index < 0 || std::find(noted.begin(), noted.end(), entry) != noted.end())
                continue;
            // The page as a select shows it, on a copy: a page build may fill in its block.
            RegImage block = BlocksOf(slot)[static_cast<std::size_t>(i)];
            PropertyGrid grid;
            BuildKindPage(*blocks.kind, &grid, block, i);
            RefreshKindPage(*blocks.kind, &grid, block, i);
            const std::vector<ShownValue> shown = ShownValues(grid);
            // Times shown as "-" count a clock that comes in on a pin: nothing to compute here. A
            // choice shown as "-" is a setting, no such time.
            if (std::any_of(shown.begin(), shown.end(), [](const ShownValue& v) { return !v.choice && v.value == "-"; }))
                continue;
            const auto bad = std::find_if(shown.begin(), shown.end(), [](const ShownValue& v) {
                return v.value == "Error" || v.value == "Stop";
            });
            if (bad == shown.end())
                continue;
            // Told and named at the generation; the entry's mark stays its own checks'.
            LogMessage("%s : %s is %s, %s: set %s", entry, bad->item, bad->value,
                       bad->value == "Stop" ? "it does not run" : "it cannot be computed",
                       bad->group.empty() ? std::string("its clock") : bad->group + " or its clock");
            NoteNotComputable(entry);
        }
    }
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

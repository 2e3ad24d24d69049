// SweepSession: every command goes through the driver's Feed, and the page it leaves is read
// from the program's own property grid.
#include "SweepSession.h"

#include <algorithm>
#include <set>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPeriList.h"
#include "CPortFunc_Dlg.h"
#include "PropertyGrid.h"
#include "SampleDevices.h"
#include "TestSupport.h"
#include "TextUtil.h"

std::string Quoted(const std::string& word)
{
    std::string q = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\')
            q += '\\';
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        q += c;
    }
    return q + "\"";
}

std::vector<ItemPlace> PlacesOnPage(const PropertyGrid& grid)
{
    std::vector<ItemPlace> places;
    for (int i = 0; i < grid.topLevelCount(); ++i) {
        const Property* top = grid.topLevel(i);
        if (top->kind() != PropertyKind::Group) {
            places.push_back({"", 0, top->name()});
            continue;
        }
        int occurrence = 0;
        for (int k = 0; k <= i; ++k)
            if (grid.topLevel(k)->kind() == PropertyKind::Group && EqualsNoCase(grid.topLevel(k)->name(), top->name()))
                ++occurrence;
        for (int s = 0; s < top->subItemCount(); ++s)
            places.push_back({top->name(), occurrence, top->subItem(s)->name()});
    }
    return places;
}

namespace {

// The item the script's edit of that place reaches, as the session finds it.
Property* ItemAt(const PropertyGrid& grid, const ItemPlace& place)
{
    if (place.occurrence == 0)
        return grid.findItem(place.item);
    int n = place.occurrence;
    for (int i = 0; i < grid.topLevelCount(); ++i) {
        const Property* group = grid.topLevel(i);
        if (group->kind() == PropertyKind::Group && EqualsNoCase(group->name(), place.group) && --n == 0)
            return group->findSubItem(place.item);
    }
    return nullptr;
}

bool Shown(const Property& item) { return item.visible() && (!item.parent() || item.parent()->visible()); }

}  // namespace

std::string EditLine(const ItemPlace& place, const std::string& value)
{
    if (place.occurrence == 0)
        return "edit \"\" " + Quoted(place.item) + " " + Quoted(value);
    return "edit " + Quoted(place.group) + " #" + std::to_string(place.occurrence) + " " + Quoted(place.item) + " " +
           Quoted(value);
}

Sweeper::Sweeper(SweptSession& made, std::uint64_t seed, const std::string& temp)
    : made_(made), random_(seed), session_(print_, TestsDir() + "/compile/scripts", SourceDir(), temp)
{
}

bool Sweeper::MakeFrom(const std::vector<std::string>& lines)
{
    return (Give(lines) && CurrentDevice()) || Problem("the project was not made");
}

bool Sweeper::MakeRandom(const std::vector<std::string>& deviceScript)
{
    const bool randomClock = random_.Chance(0.5);
    if (!Give(randomClock ? std::vector<std::string>{NewLine(deviceScript)} : deviceScript) || !CurrentDevice())
        return Problem("the project was not made");
    CDev_Parent& dev = *CurrentDevice();
    SetPins(dev);
    TickAll(dev);
    std::vector<std::string> entries;
    for (const peri_pin_struct& p : dev.peris)
        entries.push_back(p.name);
    for (const std::string& entry : entries)
        if ((randomClock || !EqualsNoCase(entry, "Clock")) && (!Give({"select " + entry}) || !SetPage()))
            return false;
    TickAll(dev);
    return made_.problem.empty();
}

bool Sweeper::Generate(const std::string& projectName)
{
    if (!LookAtPages() || !GenerateInto("project", made_.generation))
        return false;
    if (!Give({"restart", "open " + projectName}) || !GenerateInto("reopened", made_.regeneration))
        return false;
    return session_.Finish() || Problem("the session did not end");
}

bool Sweeper::Problem(const std::string& what)
{
    if (made_.problem.empty())
        made_.problem = what;
    return false;
}

// Runs the lines; unless `keepPrint`, the print is dropped (it is kept on a refusal).
bool Sweeper::Give(const std::vector<std::string>& lines, bool keepPrint)
{
    print_.str("");
    made_.script.insert(made_.script.end(), lines.begin(), lines.end());
    if (!session_.Feed(lines))
        return Problem("the session refused a line:\n" + print_.str());
    if (!keepPrint)
        print_.str("");
    return true;
}

// A generation for Keil into $TMP/`folder` that completes: no stop message, a closing question.
bool Sweeper::GenerateInto(const std::string& folder, std::string& print)
{
    if (!Give({"generate keil $TMP " + folder}, true))
        return false;
    print = print_.str();
    if (const auto stop = print.find("message stop:"); stop != std::string::npos)
        return Problem("the generation stopped: " + print.substr(stop, print.find('\n', stop) - stop));
    if (!ClosingQuestionOf(print).completed)
        return Problem("the generation did not complete:\n" + print);
    return true;
}

// A random function for about half the pins that have more than their port function.
void Sweeper::SetPins(CDev_Parent& dev)
{
    for (int pin = 1; pin <= dev.pinCount; ++pin) {
        CPortFunc_Dlg dlg(&dev, pin, 0, 0);
        dlg.OnInitDialog();
        if (dlg.functions.size() < 2 || !random_.Chance(0.5))
            continue;
        const std::string& function = dlg.functions[random_.Below(dlg.functions.size())];
        if (!Give({"pin " + std::to_string(pin) + " " + Quoted(function)}))
            return;
    }
}

void Sweeper::TickAll(const CDev_Parent& dev)
{
    for (std::size_t i = 0; i < dev.peris.size(); ++i)
        if (CPeriList::ItemCheckState(dev, static_cast<int>(i)) == kPeriUnchecked && !Give({"tick " + dev.peris[i].name}))
            return;
}

// Every item the page shows, from the top, set to a random value once; the page as each edit
// leaves it decides what the next item is (an item a mode brings is set too).
bool Sweeper::SetPage()
{
    const PropertyGrid* grid = GetPropertyGrid();
    if (!grid)
        return Problem("no property grid");
    std::set<std::string> visited;
    for (;;) {
        const std::vector<ItemPlace> places = PlacesOnPage(*grid);
        const auto next = std::find_if(places.begin(), places.end(), [&](const ItemPlace& p) {
            return !visited.count(p.group + "\n" + std::to_string(p.occurrence) + "\n" + p.item);
        });
        if (next == places.end())
            return true;
        const ItemPlace place = *next;
        visited.insert(place.group + "\n" + std::to_string(place.occurrence) + "\n" + place.item);
        const Property* item = ItemAt(*grid, place);
        if (!item || item->kind() == PropertyKind::Group || !item->enabled() || !Shown(*item))
            continue;
        const std::optional<std::string> value = RandomValue(*item, random_);
        if (!value || *value == item->valueText())
            continue;
        ++made_.edits;
        if (!Give({EditLine(place, *value)}))
            return false;
    }
}

// What the page of every ticked entry shows, as the settings are when the project is generated.
bool Sweeper::LookAtPages()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return Problem("no device");
    std::vector<std::string> ticked;
    for (std::size_t i = 0; i < dev->peris.size(); ++i)
        if (CPeriList::ItemCheckState(*dev, static_cast<int>(i)) != kPeriUnchecked)
            ticked.push_back(dev->peris[i].name);
    for (const std::string& entry : ticked) {
        if (!Give({"select " + entry}))
            return false;
        const PropertyGrid* grid = GetPropertyGrid();
        if (!grid)
            return Problem("no property grid");
        for (const ItemPlace& place : PlacesOnPage(*grid))
            if (const Property* item = ItemAt(*grid, place); item && item->kind() != PropertyKind::Group && Shown(*item))
                made_.shown.push_back({entry, place.group, place.item, item->valueText()});
    }
    return true;
}

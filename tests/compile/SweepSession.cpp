// SweepSession: every command goes through the driver's Feed, and the page it leaves is read
// from the program's own property grid.
#include "SweepSession.h"

#include <algorithm>
#include <set>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPeriList.h"
#include "CPortFunc_Dlg.h"
#include "EditAcceptance.h"
#include "OutputList.h"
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

// The Output pane's messages without the blanks that indent them; a message continued on a line
// indented further (what to set, too long for its first line) is read as one.
std::vector<std::string> OutputLines(const SweepOptions& options)
{
    std::vector<std::string> lines;
    if (const IOutputList* out = GetOutputList())
        for (int i = 0; i < out->count(); ++i) {
            std::string line = out->line(i);
            while (i + 1 < out->count() && out->line(i + 1).rfind("      ", 0) == 0 &&
                   out->line(i + 1).find_first_not_of(' ') != std::string::npos) {
                const std::string more = out->line(++i);
                line += " " + more.substr(more.find_first_not_of(' '));
            }
            const std::size_t text = line.find_first_not_of(' ');
            std::string shown = text == std::string::npos ? std::string() : line.substr(text);
            if (options.written)
                shown = options.written(shown);
            if (!shown.empty() || !options.written)
                lines.push_back(shown);
        }
    return lines;
}

namespace {

// The entry of the selected peripheral-list line ("" for none).
std::string SelectedEntry()
{
    const CDev_Parent* dev = CurrentDevice();
    return dev && g_nSelPeri >= 0 && g_nSelPeri < static_cast<int>(dev->peris.size())
               ? dev->peris[static_cast<std::size_t>(g_nSelPeri)].name
               : std::string();
}

// The item's value, "" when the page has no such item.
std::string ValueAt(const PropertyGrid* grid, const ItemPlace& place)
{
    const Property* item = grid ? ItemAt(*grid, place) : nullptr;
    return item ? item->valueText() : std::string();
}

bool SamePlace(const ItemPlace& a, const ItemPlace& b)
{
    return a.group == b.group && a.occurrence == b.occurrence && a.item == b.item;
}

}  // namespace

std::vector<ShownItem> ShownOnPage(const PropertyGrid& grid, const std::string& entry)
{
    std::vector<ShownItem> shown;
    for (const ItemPlace& place : PlacesOnPage(grid))
        if (const Property* item = ItemAt(grid, place); item && item->kind() != PropertyKind::Group && Shown(*item))
            shown.push_back({entry, place.group, place.item, item->valueText(), item->options(), place.occurrence});
    return shown;
}

std::string EditLine(const ItemPlace& place, const std::string& value)
{
    if (place.occurrence == 0)
        return "edit \"\" " + Quoted(place.item) + " " + Quoted(value);
    return "edit " + Quoted(place.group) + " #" + std::to_string(place.occurrence) + " " + Quoted(place.item) + " " +
           Quoted(value);
}

Sweeper::Sweeper(SweptSession& made, std::uint64_t seed, const std::string& temp, const SweepOptions& options)
    : made_(made), random_(seed), options_(options),
      session_(print_, TestsDir() + "/compile/scripts", SourceDir(), temp)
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
    // About every second project then changes a choice of the Clock page: what was typed at
    // one clock is fitted at another, as when a user changes the clock last.
    if (random_.Chance(0.5) && !ChangeClock())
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

// Runs the lines one at a time, noting the numbers typed; unless `keepPrint`, the print is
// dropped (it is kept on a refusal).
bool Sweeper::Give(const std::vector<std::string>& lines, bool keepPrint)
{
    print_.str("");
    for (const std::string& line : lines)
        if (!GiveLine(line))
            return Problem("the session refused a line:\n" + print_.str());
    if (!keepPrint)
        print_.str("");
    return true;
}

bool Sweeper::GiveLine(const std::string& line)
{
    made_.script.push_back(line);
    const std::optional<Typing> typing = noting_ ? NumberTyped(line) : std::nullopt;
    if (!session_.Feed({line}))
        return false;
    if (typing)
        NoteTyped(*typing);
    return true;
}

// The number an edit line types into an item of the selected page, which takes it; none for
// any other line.
std::optional<Sweeper::Typing> Sweeper::NumberTyped(const std::string& line) const
{
    const std::vector<std::string> w = Session::Words(line);
    if (w.empty() || w[0] != "edit" || (w.size() != 4 && w.size() != 5))
        return std::nullopt;
    ItemPlace place{w[1], w[1].empty() ? 0 : 1, w.size() == 4 ? w[2] : w[3]};
    if (w.size() == 5 && (w[2].size() < 2 || w[2][0] != '#' || (place.occurrence = std::atoi(w[2].c_str() + 1)) < 1))
        return std::nullopt;
    const std::string& text = w.back();
    const PropertyGrid* grid = GetPropertyGrid();
    const Property* item = grid ? ItemAt(*grid, place) : nullptr;
    if (!item || item->kind() != PropertyKind::Text || !ShownNumber(text) || !EditRefusal(*item, text).empty())
        return std::nullopt;
    if (place.occurrence == 0 && item->parent()) {
        // The first item of that name: in its group, counted among the groups of its name.
        for (const ItemPlace& p : PlacesOnPage(*grid))
            if (ItemAt(*grid, p) == item) {
                place = p;
                break;
            }
    }
    return Typing{SelectedEntry(), place, text, {}};
}

namespace {

// Whether the peripheral list has `entry` ticked: the checks tell only of a ticked entry.
bool Ticked(const std::string& entry)
{
    const CDev_Parent* dev = CurrentDevice();
    for (std::size_t i = 0; dev && i < dev->peris.size(); ++i)
        if (dev->peris[i].name == entry)
            return CPeriList::ItemCheckState(*dev, static_cast<int>(i)) != kPeriUnchecked;
    return false;
}

}  // namespace

// Notes what was typed and what the page shows for it (and, for a time, rate, frequency or share
// where `judged` and its entry is ticked, the Output pane then).
void Sweeper::NoteTyped(Typing typing, bool judged)
{
    const std::string shown = ValueAt(GetPropertyGrid(), typing.place);
    typing.shown = shown;
    typings_.erase(std::remove_if(typings_.begin(), typings_.end(),
                                  [&](const Typing& t) { return t.entry == typing.entry && SamePlace(t.place, typing.place); }),
                   typings_.end());
    typings_.push_back(typing);
    if (judged && IsTypedQuantity(typing.place.item) && Ticked(typing.entry)) {
        const PropertyGrid* grid = GetPropertyGrid();
        const std::vector<ShownItem> page = grid ? ShownOnPage(*grid, typing.entry) : std::vector<ShownItem>{};
        const std::string code = CodeShown(page, typing.entry, typing.place.group, typing.place.item, typing.place.occurrence);
        made_.atEdits.push_back({{typing.entry, typing.place.group, typing.place.item, typing.text, shown, false,
                                  code == shown ? std::string() : code, OfAnotherMode(page, typing.place.item),
                                  SynchronousLine(page)},
                                 OutputLines(options_)});
    }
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
        // Now and then first the texts a user may mistype, each taken whole or refused with the range.
        if (item->kind() == PropertyKind::Text && ShownNumber(*value) && random_.Chance(options_.textItems) &&
            !TypeTexts(place))
            return false;
        ++made_.edits;
        if (!Give({EditLine(place, *value)}))
            return false;
    }
}

namespace {

// The texts of the message boxes a print shows.
std::vector<std::string> Messages(const std::string& print)
{
    std::vector<std::string> messages;
    for (const std::string& line : Lines(print))
        if (line.rfind("message ", 0) == 0 && line.find(": ") != std::string::npos)
            messages.push_back(line.substr(line.find(": ") + 2));
    return messages;
}

}  // namespace

// Types the texts a user may mistype into the number item at `place`, each judged as the edit
// leaves the item; the first, "FFG", is no number of any form, so its refusal names what the item
// takes. A text the item takes is what was typed into it from then on.
bool Sweeper::TypeTexts(const ItemPlace& place)
{
    const std::string entry = SelectedEntry();
    std::string refusal;
    std::vector<std::string> texts{"FFG"};
    ++made_.textItems;
    noting_ = false;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const PropertyGrid* grid = GetPropertyGrid();
        const Property* item = grid ? ItemAt(*grid, place) : nullptr;
        if (!item || !item->enabled() || !Shown(*item))
            break;
        TextTrial trial{entry, place.group, place.item, texts[k], item->valueText(), {}, {}, {}};
        if (!Give({EditLine(place, texts[k])}, true)) {
            noting_ = true;
            return false;
        }
        ++made_.texts;
        trial.messages = Messages(print_.str());
        trial.output = OutputLines(options_);
        grid = GetPropertyGrid();
        const std::vector<ShownItem> page = grid ? ShownOnPage(*grid, entry) : std::vector<ShownItem>{};
        trial.after = ValueAt(grid, place);
        const std::string code = CodeShown(page, entry, place.group, place.item, place.occurrence);
        trial.code = code == trial.after ? std::string() : code;
        trial.otherMode = OfAnotherMode(page, place.item);
        trial.synchronous = SynchronousLine(page);
        if (k == 0) {
            // A text item shows what it was given; a number item names what it takes.
            if (trial.messages.empty() && trial.after == texts[k])
                break;
            if (trial.messages.empty()) {
                made_.textFaults.push_back({trial, "it was taken without a word, though it is no number: the item "
                                                   "shows " + trial.after});
                break;
            }
            refusal = trial.messages.front();
            const std::optional<TakenRange> range = RangeOfRefusal(place.item, refusal);
            if (!range) {
                made_.textFaults.push_back({trial, "it was refused with \"" + refusal + "\", which names no range"});
                break;
            }
            for (const std::string& text : TextsToTry(*range))
                if (text != texts[0])
                    texts.push_back(text);
        }
        if (const std::string why = TextFault(trial, refusal); !why.empty())
            made_.textFaults.push_back({trial, why});
        // A text taken is what stands typed there; one of a time or rate is judged as it is.
        const std::optional<TakenRange> range = RangeOfRefusal(place.item, refusal);
        if (trial.messages.empty() && range)
            if (const std::optional<double> n = WholeNumber(range->form, texts[k]); n && range->form != TakenRange::Form::Hex)
                NoteTyped({entry, place, Sprintf("%.9g", *n), {}}, false);
    }
    noting_ = true;
    return true;
}

// One choice of the Clock page set to another of its list, at random.
bool Sweeper::ChangeClock()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev || dev->FindPeri("Clock") < 0)
        return true;
    if (!Give({"select Clock"}))
        return false;
    const PropertyGrid* grid = GetPropertyGrid();
    if (!grid)
        return Problem("no property grid");
    std::vector<ItemPlace> choices;
    for (const ItemPlace& place : PlacesOnPage(*grid))
        if (const Property* item = ItemAt(*grid, place);
            item && item->kind() == PropertyKind::Choice && item->enabled() && Shown(*item) && item->optionCount() > 1)
            choices.push_back(place);
    if (choices.empty())
        return true;
    const ItemPlace place = choices[random_.Below(choices.size())];
    const Property* item = ItemAt(*grid, place);
    std::vector<std::string> others;
    for (const std::string& option : item->options())
        if (option != item->valueText())
            others.push_back(option);
    if (others.empty())
        return true;
    ++made_.edits;
    return Give({EditLine(place, others[random_.Below(others.size())])});
}

// What the page of every ticked entry shows, as the settings are when the project is generated,
// the Output pane then, and each number typed there as the page shows it.
bool Sweeper::LookAtPages()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return Problem("no device");
    std::vector<std::string> ticked;
    struct Standing {
        const Typing* typing;
        std::string shown, code;
        bool otherMode, synchronous;
    };
    std::vector<Standing> typed;  // each number typed, as its page shows it
    for (std::size_t i = 0; i < dev->peris.size(); ++i)
        if (CPeriList::ItemCheckState(*dev, static_cast<int>(i)) != kPeriUnchecked)
            ticked.push_back(dev->peris[i].name);
    for (const std::string& entry : ticked) {
        if (!Give({"select " + entry}))
            return false;
        const PropertyGrid* grid = GetPropertyGrid();
        if (!grid)
            return Problem("no property grid");
        const std::vector<ShownItem> page = ShownOnPage(*grid, entry);
        made_.shown.insert(made_.shown.end(), page.begin(), page.end());
        made_.output[entry] = OutputLines(options_);
        for (const Typing& t : typings_)
            if (const Property* item = t.entry == entry ? ItemAt(*grid, t.place) : nullptr; item && Shown(*item)) {
                const std::string code = CodeShown(page, entry, t.place.group, t.place.item, t.place.occurrence);
                typed.push_back({&t, item->valueText(), code == item->valueText() ? std::string() : code,
                                 OfAnotherMode(page, t.place.item), SynchronousLine(page)});
            }
    }
    // A number typed again later into an item of its name and group on another entry's page,
    // where its own page has since come to show what that one shows (or both showed it once
    // typed: held to the same end): maybe one setting the pages of both show.
    for (const Standing& s : typed) {
        const Typing* t = s.typing;
        const bool retyped = std::any_of(typed.begin(), typed.end(), [&](const Standing& later) {
            return later.typing > t && later.typing->entry != t->entry && SamePlace(later.typing->place, t->place) &&
                   later.shown == s.shown && (s.shown != t->shown || later.typing->shown == s.shown);
        });
        made_.typed.push_back({t->entry, t->place.group, t->place.item, t->text, s.shown, retyped, s.code, s.otherMode,
                               s.synchronous});
    }
    return true;
}

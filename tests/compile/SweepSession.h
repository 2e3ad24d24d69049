// The random sweep's session: a project made through the scripted-session driver a command at a
// time, so that the sweep can look at the page each command leaves before it picks the next one;
// the commands it gives are kept as the script of the project. Then the pages of the ticked
// entries are looked at, the project is generated, opened again and generated a second time.
#pragma once

#include <cstdint>
#include <optional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Session.h"
#include "SweepJudgement.h"
#include "SweepValues.h"

class CDev_Parent;
class PropertyGrid;

// A number typed on a page, as its edit left the page, and the Output pane then.
struct TypedLook {
    TypedNumber number;
    std::vector<std::string> output;
};

// What the session made and saw.
struct SweptSession {
    // The commands given to the session: a script that makes the same project again.
    std::vector<std::string> script;
    int edits = 0;                  // items set on the pages
    std::vector<ShownItem> shown;   // every item the pages of the ticked entries show before the generation
    // Each number typed into an item of a time, rate, frequency or share, as its edit left it.
    std::vector<TypedLook> atEdits;
    // The numbers typed that stand when the pages are looked at (the last typed into each item),
    // with what the page then shows, each marked where it may have been typed again on another
    // page (TypedNumber::retyped).
    std::vector<TypedNumber> typed;
    // Texts that only start as a number, typed into number items, that were not refused whole.
    std::vector<TakenText> takenInPart;
    // The Output pane when each ticked entry's page is looked at, by entry.
    std::map<std::string, std::vector<std::string>> output;
    std::string generation;         // the print of the generation into $TMP/project
    std::string regeneration;       // the print of the one into $TMP/reopened, after the project was opened again
    std::string problem;            // what went wrong (a refused line, a stop message), "" when nothing did
};

// A word of a script line, quoted as the driver reads it.
std::string Quoted(const std::string& word);

// An item of a page by its place: the group's name and which group of that name it is (from
// 1; 0 for an item at the top level), and its own name.
struct ItemPlace {
    std::string group;
    int occurrence = 0;
    std::string item;
};
std::vector<ItemPlace> PlacesOnPage(const PropertyGrid& grid);
// The script line that sets the item at `place` to `value`.
std::string EditLine(const ItemPlace& place, const std::string& value);

class Sweeper {
public:
    // The session runs in `temp`, an empty folder.
    Sweeper(SweptSession& made, std::uint64_t seed, const std::string& temp);

    // The project made by the lines as they are.
    bool MakeFrom(const std::vector<std::string>& lines);
    // A project set at random: about every second one a new project with a random clock, the
    // others the device's compile script (whose clock runs, so that more peripherals have a
    // clock to compute from) with all but its clock page set at random.
    bool MakeRandom(const std::vector<std::string>& deviceScript);
    // Looks at the page of every ticked entry, generates into $TMP/project, then opens the
    // project `projectName` again (as the next session would) and generates it into
    // $TMP/reopened; the session then ends.
    bool Generate(const std::string& projectName);

private:
    // A number typed into an item: where, and the text.
    struct Typing {
        std::string entry;
        ItemPlace place;
        std::string text;
        std::string shown;  // what the item showed once typed
    };

    bool Problem(const std::string& what);
    bool Give(const std::vector<std::string>& lines, bool keepPrint = false);
    bool GiveLine(const std::string& line);
    std::optional<Typing> NumberTyped(const std::string& line) const;
    void NoteTyped(Typing typing);
    bool GenerateInto(const std::string& folder, std::string& print);
    void SetPins(CDev_Parent& dev);
    void TickAll(const CDev_Parent& dev);
    bool SetPage();
    bool TypeInPart(const ItemPlace& place, const std::string& text);
    bool ChangeClock();
    bool LookAtPages();

    SweptSession& made_;
    Random random_;
    std::ostringstream print_;
    Session session_;
    // The last number typed into each item, in the order they were typed last.
    std::vector<Typing> typings_;
};

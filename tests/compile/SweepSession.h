// The random sweep's session: a project made through the scripted-session driver a command at a
// time, so that the sweep can look at the page each command leaves before it picks the next one;
// the commands it gives are kept as the script of the project. Then the pages of the ticked
// entries are looked at, the project is generated, opened again and generated a second time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Session.h"
#include "SweepJudgement.h"
#include "SweepJudgementTexts.h"
#include "SweepValues.h"

class CDev_Parent;
class PropertyGrid;

// How much of each project the properties that cost the most are judged on: the advice of some
// of the Output pane's lines followed in a copy of the project, the ends some lines tell tried
// against every setting, and the texts typed into some of the number items.
struct SweepOptions {
    int followLines = 2;       // lines whose settings are followed, at most, per project
    int endLines = 1;          // "the most / least / nearest it gives" lines tried, at most, per project
    double textItems = 0.02;   // the share of the number items the texts are typed into
    // For a test of the judgement: each line of the Output pane as a faulty program would write
    // it ("" leaves it out); nullptr: as it stands.
    std::function<std::string(const std::string&)> written = nullptr;
};

// A text typed into a number item that was neither taken whole nor refused with its range.
struct TextJudged {
    TextTrial trial;
    std::string why;
};

// What following the Output pane's advice in copies of the project found.
struct FollowedAdvice {
    int lines = 0;     // lines whose settings were followed
    int settings = 0;  // settings made for them, one at a time
    int ends = 0;      // lines telling "the most / least / nearest it gives" tried against every setting
    int tried = 0;     // settings tried for them
    int untrue = 0, untrueEnds = 0;  // lines followed, and lines tried, that were found untrue
    std::vector<FaultyLine> faults;
};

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
    // The texts typed into number items: the items, the texts, and those neither taken whole nor
    // refused with the item's range.
    int textItems = 0, texts = 0;
    std::vector<TextJudged> textFaults;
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
// The item at `place` of the page, as the script's edit of it reaches it; nullptr where there is none.
Property* ItemAt(const PropertyGrid& grid, const ItemPlace& place);
// Whether the page shows the item (and the group it stands in).
bool Shown(const Property& item);
// The Output pane's lines without the blanks that indent the messages, as `options` has them written.
std::vector<std::string> OutputLines(const SweepOptions& options = {});
// The script line that sets the item at `place` to `value`.
std::string EditLine(const ItemPlace& place, const std::string& value);

// The items of the selected page as it shows them, of `entry`.
std::vector<ShownItem> ShownOnPage(const PropertyGrid& grid, const std::string& entry);

class Sweeper {
public:
    // The session runs in `temp`, an empty folder.
    Sweeper(SweptSession& made, std::uint64_t seed, const std::string& temp, const SweepOptions& options = {});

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
    void NoteTyped(Typing typing, bool judged = true);
    bool GenerateInto(const std::string& folder, std::string& print);
    void SetPins(CDev_Parent& dev);
    void TickAll(const CDev_Parent& dev);
    bool SetPage();
    bool TypeTexts(const ItemPlace& place);
    bool ChangeClock();
    bool LookAtPages();

    SweptSession& made_;
    Random random_;
    SweepOptions options_;
    bool noting_ = true;  // whether the edits given note the numbers they type
    std::ostringstream print_;
    Session session_;
    // The last number typed into each item, in the order they were typed last.
    std::vector<Typing> typings_;
};

// Follows, in copies of the project `project` kept in the documents folder `home` (the session
// that made it has ended), the advice of lines of the Output pane as the pages of `made` were
// looked at: each setting a line names made alone, as a user makes it, the page and the Output
// pane looked at again, and the setting put back (or the copy opened afresh); and tries each
// setting of the entry's page and the Clock page for a line telling "the most / least / nearest
// it gives". The lines are drawn from `seed`, at most as many as `options` says.
FollowedAdvice FollowAdvice(const SweptSession& made, const std::string& home, const std::string& project,
                            std::uint64_t seed, const SweepOptions& options);

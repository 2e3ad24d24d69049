// The random sweep's judgement of what the Output pane advises, on texts alone: each setting a
// line names after "set " read as a setting of the entry's page or of the Clock page, as a user
// would make it; and, once a user made it in a copy of the project, whether it did what the line
// says (a held value nearer to what was typed, the nearest first; a value computed, a clock
// running), and whether "the most / least / nearest it gives" stands against every setting tried.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SweepJudgement.h"

// A setting an advice names, as a user makes it: another choice of a choice item, a larger or
// smaller number ("a faster" or "a slower" for a rate), or a number below its range set to its
// least ("PRS (1 to 1024)").
struct AdvisedSetting {
    enum class Make { Choice, Up, Down, Least, Typed };
    std::string text;      // as the line names it
    std::string page;      // the entry whose page shows it, or "Clock"
    std::string group;
    int occurrence = 0;    // which group of that name, from 1; 0 for an item at the top level
    std::string item;
    Make make = Make::Choice;
    std::string option;    // Choice: the choice; Least: the least number, as the line writes it; Typed: the text
    // "A with B": the Clock page's setting made together with this one, after it.
    std::vector<AdvisedSetting> with;
};

// The settings `advice` (what follows "set " in a line of `entry`) names, each found on the
// entry's page or else on the Clock page, as `shown` holds them: by the item's name ("a larger
// PCLK divisor"), led by its group where the page shows that name in more than one group ("ADC
// clock (MCCR6) Clock input ROSC"), with a choice of its list other than the one it shows, or with
// the range of a number it shows below it. Nothing and `fault` set where a part is none of these,
// an item is named twice, more than three are named, or both the entry's page and the Clock page
// are named (the Clock page's only where nothing on the entry's page moves it).
std::vector<AdvisedSetting> ResolveAdvice(const std::string& entry, const std::string& advice,
                                          const std::vector<ShownItem>& shown, std::string& fault);

// The lines whose advice does not read so; an entry whose page was not looked at is not judged.
std::vector<FaultyLine> UnfollowableAdvice(const std::vector<std::string>& output, const std::vector<ShownItem>& shown);

// What a user reads of a held value once a setting is made: the Output pane's held line of the
// item, with the number it was typed as, or the page: a value not computed, the item gone from
// the page, "-" (a clock that comes in on a pin), the value the page shows for it, a clock of the
// Clock page at 0Hz, or nothing told (what the code gets then lies within its tolerance).
struct Reading {
    enum class State { Held, NotComputed, Gone, Unknown, Within };
    State state = State::Within;
    double value = 0;      // Held: what the code gets
    double slack = 0;      // Held: half a unit of the last digit it is read to
    std::string text;      // what says so, for a report
    // Held, read from a line: the miss it writes, in percent, and half a unit of its last digit.
    std::optional<double> miss = std::nullopt;
    double missSlack = 0;
};
// `page` is the entry's page after the setting (empty where it was not looked at).
Reading ReadingOf(const ValueLine& held, const std::vector<std::string>& output, const std::vector<ShownItem>& page);
// What the held line itself reads.
Reading ReadingOf(const ValueLine& held);

// Whether `after` is nearer to what the held line tells as typed than the line's value: "" when
// it is, else what it is. Where nothing is told after, the value lies within its tolerance: nearer
// where the line's miss was beyond it.
std::string MovedToward(const ValueLine& held, const Reading& after, double tolerance);

// Whether `after` shows the held value where the line did, as far as the digits of both tell.
bool ShowsNoMove(const ValueLine& held, const Reading& after);

// Whether the settings a held line names, each followed alone (`after`, in the line's order), come
// nearest first: "" when they do (as far as the digits shown tell), else which does not.
std::string NearestFirst(const ValueLine& held, const std::vector<AdvisedSetting>& settings,
                         const std::vector<Reading>& after, double tolerance);

// One setting tried alone in a copy of the project and what the held value then was.
struct TriedSetting {
    std::string setting;  // as a report names it ("Clock / MCLKSEL = PLL In", "PCLK divisor 5")
    Reading after;
    bool itself = false;  // the held item typed further: its reading is what the code gets then
};
// Whether the end a held line tells stands against every setting tried and the held item itself
// typed further (`itself`): "the most it gives" where none gives more (nor, a setting, brings it
// within its tolerance), "the least" where none gives less, "the nearest" where none gives a
// value nearer to what was typed and one moves it that way, past it. "" when it stands, else the
// setting that shows it does not.
std::string EndFault(const ValueLine& held, const std::vector<TriedSetting>& tried, double tolerance);

// Whether a line of a value not computed, of a typed value not given, of a divisor that gives no
// clock or of a clock of 0Hz is cleared by a setting it names: the item then shows a number (what
// the code gets, where the page shows it beside the item, above 0), the line is gone. `output` and `page` as they are after it. "" when it is, else what is not.
std::string Cleared(const ValueLine& line, const std::vector<std::string>& output, const std::vector<ShownItem>& page);

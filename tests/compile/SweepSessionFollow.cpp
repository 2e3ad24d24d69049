// SweepSessionFollow: the advice is followed in copies of the saved project, each opened by a
// session of its own, as a second user session would open it; the first session has ended.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "SampleDevices.h"
#include "SweepJudgementAdvice.h"
#include "SweepSession.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// A copy of the project, open in a session of its own; opened afresh where a setting could not
// be put back.
class ProjectCopy {
public:
    ProjectCopy(std::string home, std::string project) : home_(std::move(home)), project_(std::move(project)) {}
    ~ProjectCopy() { Close(); }

    bool Open()
    {
        Close();
        temp_ = std::make_unique<TempDir>();
        std::error_code ec;
        fs::copy(home_, *temp_ / "home", fs::copy_options::recursive, ec);
        if (ec)
            return false;
        print_.str("");
        session_ = std::make_unique<Session>(print_, TestsDir() + "/compile/scripts", SourceDir(), temp_->path());
        page_.clear();
        return session_->Feed({"open " + project_}) && CurrentDevice();
    }

    bool Give(const std::string& line)
    {
        print_.str("");
        return session_ && session_->Feed({line});
    }
    std::string Print() const { return print_.str(); }

    // The page of `entry`, selected.
    bool Select(const std::string& entry)
    {
        if (page_ == entry)
            return true;
        page_ = entry;
        return Give("select " + entry);
    }
    std::vector<ShownItem> Look(const std::string& entry)
    {
        const PropertyGrid* grid = Select(entry) ? GetPropertyGrid() : nullptr;
        return grid ? ShownOnPage(*grid, entry) : std::vector<ShownItem>{};
    }

private:
    void Close()
    {
        if (session_)
            session_->Finish();
        session_.reset();
        temp_.reset();
    }

    std::string home_, project_;
    std::unique_ptr<TempDir> temp_;
    std::ostringstream print_;
    std::unique_ptr<Session> session_;
    std::string page_;
};

// The place of a setting on its page, as the script reaches it.
ItemPlace PlaceOf(const AdvisedSetting& s) { return {s.group, s.group.empty() ? 0 : s.occurrence, s.item}; }

// The names of the items a page shows, in order: a setting after which they differ makes the
// entry another thing.
std::vector<std::string> Layout(const std::vector<ShownItem>& page)
{
    std::vector<std::string> names;
    for (const ShownItem& i : page)
        names.push_back(i.group + "\n" + std::to_string(i.occurrence) + "\n" + i.item);
    return names;
}

bool SameValues(const std::vector<ShownItem>& a, const std::vector<ShownItem>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ShownItem& x, const ShownItem& y) {
        return x.group == y.group && x.occurrence == y.occurrence && x.item == y.item && x.value == y.value;
    });
}

// Follows the lines of one entry of the project in its copy.
class Follower {
public:
    Follower(ProjectCopy& copy, const SweptSession& made, FollowedAdvice& found, const SweepOptions& options)
        : copy_(copy), made_(made), found_(found), options_(options)
    {
    }

    // Opens the copy and notes the pages and the Output pane a setting is put back to.
    bool Start(const ValueLine& line, const std::string& text)
    {
        entry_ = line.entry;
        if (!copy_.Open())
            return Fault(text, "the saved project could not be opened again:\n" + copy_.Print());
        clock_ = copy_.Look("Clock");
        page_ = copy_.Look(entry_);
        output_ = OutputLines(options_);
        if (std::find(output_.begin(), output_.end(), text) == output_.end())
            return Fault(text, "opened again, the Output pane does not say it: " + Joined(output_, " | "));
        return true;
    }

    // Makes `s` as a user would; the page and the Output pane as it leaves them in `page`, `output`.
    bool Make(const AdvisedSetting& s, std::vector<ShownItem>& page, std::vector<std::string>& output,
              std::string& why, int steps = 1)
    {
        if (!copy_.Select(s.page))
            return false;
        const PropertyGrid* grid = GetPropertyGrid();
        const Property* item = grid ? ItemAt(*grid, PlaceOf(s)) : nullptr;
        if (!item || !item->enabled() || !Shown(*item)) {
            why = "its page shows no " + s.item + " to set";
            return false;
        }
        std::optional<std::string> text;
        switch (s.make) {
        case AdvisedSetting::Make::Choice: text = s.option; break;
        case AdvisedSetting::Make::Least: text = s.option; break;
        case AdvisedSetting::Make::Typed: text = s.option; break;
        case AdvisedSetting::Make::Up: text = NextNumber(*item, true, steps); break;
        case AdvisedSetting::Make::Down: text = NextNumber(*item, false, steps); break;
        }
        if (!text) {
            why = s.item + " takes no " + (s.make == AdvisedSetting::Make::Up ? "larger" : "smaller") + " number than " +
                  item->valueText();
            return false;
        }
        made_text_ = *text;
        before_ = item->valueText();
        // Made where the item then shows it (a message may come with it: "The PLL stops ..."),
        // refused where it shows what it showed.
        const bool given = copy_.Give(EditLine(PlaceOf(s), *text));
        const std::string print = copy_.Print();
        grid = GetPropertyGrid();
        item = grid ? ItemAt(*grid, PlaceOf(s)) : nullptr;
        const std::string now = item ? item->valueText() : std::string();
        if (!given || print.find("  (") != std::string::npos ||
            (s.make == AdvisedSetting::Make::Choice ? now != *text : now == before_)) {
            why = "it could not be made: " + print;
            PutBack(s);
            return false;
        }
        page = copy_.Look(entry_);
        // A clock of the Clock page at 0Hz before the setting was no clock of the held value's.
        output.clear();
        for (const std::string& line : OutputLines(options_)) {
            const ValueLine l = ReadValueLine(line);
            const bool stopped = l.entry == "Clock" && (l.form == ValueLine::Form::FrequencyZero ||
                                                        l.form == ValueLine::Form::ClockZero);
            if (!stopped || entry_ == "Clock" || std::find(output_.begin(), output_.end(), line) == output_.end())
                output.push_back(line);
        }
        return true;
    }

    // `s` and the settings made with it, in turn.
    bool MakeAll(const AdvisedSetting& s, std::vector<ShownItem>& page, std::vector<std::string>& output,
                 std::string& why)
    {
        if (!Make(s, page, output, why))
            return false;
        for (const AdvisedSetting& with : s.with)
            if (!Make(with, page, output, why)) {
                copy_.Open();
                return false;
            }
        return true;
    }

    // The setting put back as it was (a typed number as it was typed); the copy opened afresh
    // where the pages or the Output pane do not show what they showed, or where more than one
    // setting was made.
    void PutBack(const AdvisedSetting& s)
    {
        if (!s.with.empty()) {
            copy_.Open();
            return;
        }
        std::string back = before_;
        for (const TypedNumber& t : made_.typed)
            if (t.entry == s.page && t.group == s.group && t.item == s.item)
                back = t.typed;
        const bool given = copy_.Select(s.page) && copy_.Give(EditLine(PlaceOf(s), back));
        const PropertyGrid* grid = GetPropertyGrid();
        if (given && grid && OutputLines(options_) == output_ &&
            SameValues(ShownOnPage(*grid, s.page), s.page == entry_ ? page_ : clock_))
            return;
        copy_.Open();
    }

    // Every setting of the entry's page and of the Clock page a user can make alone, but those of
    // the held item itself and the entry's mode.
    std::vector<AdvisedSetting> EverySetting(const ValueLine& held) const
    {
        std::vector<AdvisedSetting> settings;
        for (const std::vector<ShownItem>* page : {&page_, &clock_}) {
            if (page == &clock_ && entry_ == "Clock")
                continue;
            for (const ShownItem& i : *page) {
                if (i.entry == held.entry && NamesItem(held.item, i.group, i.item))
                    continue;
                // What the entry is (its mode: a UART or an SPI, a timer or a capture) is no way
                // to give a value.
                if (!i.options.empty() && i.entry != "Clock" && IsModeItem(i.item))
                    continue;
                const AdvisedSetting base{"", i.entry, i.group, i.group.empty() ? 0 : i.occurrence, i.item,
                                          AdvisedSetting::Make::Choice, "", {}};
                for (const std::string& option : i.options)
                    if (option != i.value) {
                        AdvisedSetting s = base;
                        s.text = i.item + " " + option;
                        s.option = option;
                        settings.push_back(s);
                    }
                if (!i.options.empty() || !ShownNumber(i.value))
                    continue;
                for (const AdvisedSetting::Make make : {AdvisedSetting::Make::Up, AdvisedSetting::Make::Down}) {
                    AdvisedSetting s = base;
                    s.make = make;
                    s.text = std::string(make == AdvisedSetting::Make::Up ? "a larger " : "a smaller ") + i.item;
                    settings.push_back(s);
                }
            }
        }
        return settings;
    }

    // The held item itself typed further from what the code gets than was typed (by half again,
    // three and ten times the miss past it, twice or half what was typed): what the most, least
    // or nearest it gives is held against besides the settings.
    std::vector<AdvisedSetting> TypedFurther(const ValueLine& held) const
    {
        const std::optional<double> t = ShownNumber(held.typed), a = ShownNumber(held.achieved);
        const auto item = std::find_if(page_.begin(), page_.end(), [&](const ShownItem& i) {
            return i.entry == held.entry && NamesItem(held.item, i.group, i.item) && i.options.empty();
        });
        std::vector<AdvisedSetting> further;
        if (!t || !a || *t <= 0 || item == page_.end())
            return further;
        // A share's end as well: a duty of few counts steps in halves or thirds, which typing a
        // little further does not reach.
        const bool share = held.item.find("%)") != std::string::npos;
        for (const double v : {*t + 1.5 * (*t - *a), *t + 3 * (*t - *a), *t + 10 * (*t - *a), *a < *t ? *t * 2 : *t / 2,
                               share ? (*a < *t ? 100.0 : 0.0) : -1.0}) {
            // What was typed whole is typed further whole: a whole-number item refuses a fraction.
            const bool whole = held.typed.find_first_of(".eE") == std::string::npos;
            const std::string text = Sprintf("%.9g", whole ? std::round(v) : v);
            if (v > 0 && std::none_of(further.begin(), further.end(), [&](const AdvisedSetting& f) { return f.option == text; }))
                further.push_back({held.item + " " + text + " typed", item->entry, item->group,
                                   item->group.empty() ? 0 : item->occurrence, item->item, AdvisedSetting::Make::Typed,
                                   text, {}});
        }
        return further;
    }

    bool Fault(const std::string& line, const std::string& why)
    {
        found_.faults.push_back({line, why});
        return false;
    }

    const std::vector<ShownItem>& Page() const { return page_; }
    const std::string& Made() const { return made_text_; }

private:
    ProjectCopy& copy_;
    const SweptSession& made_;
    FollowedAdvice& found_;
    const SweepOptions& options_;
    std::string entry_;
    std::vector<ShownItem> clock_, page_;
    std::vector<std::string> output_;
    std::string before_, made_text_;
};

// A line of an entry as the sweep looked at its page, and how it reads.
struct Candidate {
    std::string text;
    ValueLine line;
    std::vector<AdvisedSetting> settings;
};

}  // namespace

FollowedAdvice FollowAdvice(const SweptSession& made, const std::string& home, const std::string& project,
                            std::uint64_t seed, const SweepOptions& options)
{
    FollowedAdvice found;
    std::vector<Candidate> advised, ends;
    std::vector<std::string> seen;
    for (const auto& [entry, output] : made.output)
        for (const std::string& text : output) {
            const ValueLine l = ReadValueLine(text);
            if (l.entry != entry || std::find(seen.begin(), seen.end(), text) != seen.end())
                continue;
            seen.push_back(text);
            if (l.form == ValueLine::Form::Held && !l.end.empty()) {
                ends.push_back({text, l, {}});
            } else if (!l.advice.empty() && l.form != ValueLine::Form::Unread) {
                std::string fault;
                std::vector<AdvisedSetting> settings = ResolveAdvice(l.entry, l.advice, made.shown, fault);
                if (fault.empty())
                    advised.push_back({text, l, std::move(settings)});
            }
        }
    Random random(seed ^ 0xADu);
    const auto draw = [&](std::vector<Candidate>& from, int count) {
        std::vector<Candidate> drawn;
        while (!from.empty() && static_cast<int>(drawn.size()) < count) {
            const std::size_t k = random.Below(from.size());
            drawn.push_back(std::move(from[k]));
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return drawn;
    };
    const std::vector<Candidate> followed = draw(advised, options.followLines);
    const std::vector<Candidate> tried = draw(ends, options.endLines);
    if (followed.empty() && tried.empty())
        return found;
    ProjectCopy copy(home, project);
    for (const Candidate& c : followed) {
        Follower follower(copy, made, found, options);
        if (!follower.Start(c.line, c.text))
            continue;
        ++found.lines;
        const std::size_t faults = found.faults.size();
        const double tolerance = ToleranceOf(c.line.entry, c.line.item, SynchronousLine(follower.Page()));
        std::vector<Reading> readings;
        for (const AdvisedSetting& s : c.settings) {
            std::vector<ShownItem> page;
            std::vector<std::string> output;
            std::string why;
            ++found.settings;
            if (!follower.MakeAll(s, page, output, why)) {
                follower.Fault(c.text, "following \"" + s.text + "\": " + why);
                readings.push_back({Reading::State::Gone, 0, 0, why});
                continue;
            }
            if (c.line.form != ValueLine::Form::Held) {
                why = Cleared(c.line, output, page);
                if (!why.empty())
                    follower.Fault(c.text, "following \"" + s.text + "\" (" + follower.Made() + "): " + why);
                follower.PutBack(s);
                continue;
            }
            // "A larger" number made as a user makes it: further, where the next one moves it by
            // less than the digits shown.
            Reading after = ReadingOf(c.line, output, page);
            std::string typedText = follower.Made();
            follower.PutBack(s);
            const bool number = s.make == AdvisedSetting::Make::Up || s.make == AdvisedSetting::Make::Down;
            for (int steps = 4; number && steps <= 4096 && ShowsNoMove(c.line, after); steps *= 4) {
                std::string refused;
                if (!follower.Make(s, page, output, refused, steps))
                    break;
                after = ReadingOf(c.line, output, page);
                typedText = follower.Made();
                follower.PutBack(s);
            }
            readings.push_back(after);
            why = MovedToward(c.line, after, tolerance);
            if (!why.empty())
                follower.Fault(c.text, "following \"" + s.text + "\" (" + typedText + "): " + why);
        }
        if (c.line.form == ValueLine::Form::Held)
            if (const std::string why = NearestFirst(c.line, c.settings, readings, tolerance); !why.empty())
                follower.Fault(c.text, why);
        found.untrue += found.faults.size() > faults ? 1 : 0;
    }
    for (const Candidate& c : tried) {
        Follower follower(copy, made, found, options);
        if (!follower.Start(c.line, c.text))
            continue;
        ++found.ends;
        const std::vector<std::string> layout = Layout(follower.Page());
        std::vector<TriedSetting> results;
        for (const AdvisedSetting& s : follower.EverySetting(c.line)) {
            std::vector<ShownItem> page;
            std::vector<std::string> output;
            std::string why;
            if (!follower.Make(s, page, output, why))
                continue;
            // A setting after which the page shows other items makes the entry another thing.
            if (Layout(page) == layout) {
                ++found.tried;
                results.push_back({(s.page == "Clock" ? "Clock / " : "") + s.text + " (" + follower.Made() + ")",
                                   ReadingOf(c.line, output, page)});
            }
            follower.PutBack(s);
        }
        // What the code gets for the item typed further: its line, or the page, or within its
        // tolerance of what was typed then.
        for (const AdvisedSetting& further : follower.TypedFurther(c.line)) {
            std::vector<ShownItem> page;
            std::vector<std::string> output;
            std::string why;
            if (!follower.Make(further, page, output, why))
                continue;
            ValueLine asked = c.line;
            asked.typed = further.option;
            Reading r = ReadingOf(asked, output, page);
            // Its miss is from what was typed then, not from the line's number.
            r.miss.reset();
            if (r.state == Reading::State::Within)
                r = {Reading::State::Held, *ShownNumber(further.option),
                     ToleranceOf(c.line.entry, c.line.item, SynchronousLine(page)) * *ShownNumber(further.option),
                     "nothing is told of " + further.option};
            ++found.tried;
            results.push_back({further.text, r, true});
            follower.PutBack(further);
        }
        if (const std::string why = EndFault(c.line, results, ToleranceOf(c.line.entry, c.line.item, SynchronousLine(follower.Page()))); !why.empty()) {
            follower.Fault(c.text, why);
            ++found.untrueEnds;
        }
    }
    return found;
}

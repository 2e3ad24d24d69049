// SweepJudgementAdvice: each setting is read against the pages as the sweep looked at them, and
// each result against the Output pane's lines and the page after the setting.
#include "SweepJudgementAdvice.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "TextUtil.h"

namespace {

// The names a line may give the item: led by its group, and its own where the page shows no
// other item of that name.
std::vector<std::string> NamesOf(const ShownItem& i, const std::vector<const ShownItem*>& page)
{
    // With the same item name in two groups, only the group-led name is left, so "Clock input
    // ROSC" names nothing while "ADC clock (MCCR6) Clock input ROSC" names one item. A top-level
    // item has no group to lead with, so where its name is repeated it gets no name at all.
    std::vector<std::string> names;
    if (!i.group.empty())
        names.push_back(i.group + " " + i.item);
    // `other != &i` compares addresses, so `i` must be the very element that `page` points to, not
    // a copy. Rows that agree in group, occurrence and item do not count as repeated; the searches
    // below then take the first of them.
    const bool repeated = std::any_of(page.begin(), page.end(), [&](const ShownItem* other) {
        return other != &i && other->item == i.item && (other->group != i.group || other->occurrence != i.occurrence);
    });
    if (!repeated)
        names.push_back(i.item);
    return names;
}

// The shown value must read as a number now, because the callers compare it with the advised one.
// An item with a choice list is never a number item, even where its choices look like numbers.
bool IsNumberItem(const ShownItem& i) { return i.options.empty() && ShownNumber(i.value).has_value(); }

AdvisedSetting SettingOf(const std::string& text, const ShownItem& i, AdvisedSetting::Make make, std::string option = {})
{
    // The occurrence is set to 0 for a top-level item, so settings can later be compared field by
    // field without regard to what the page row held there.
    return {text, i.entry, i.group, i.group.empty() ? 0 : i.occurrence, i.item, make, std::move(option), {}};
}

// The setting `text` names on `page`, if it names one.
std::optional<AdvisedSetting> SettingOn(const std::string& text, const std::vector<const ShownItem*>& page)
{
    // The greedy first group leaves only the last bracket to the range, so a name that itself ends
    // in brackets, like "XIN (MHz)", stays whole. The first capture is the name and the second the
    // least number.
    static const std::regex kRange(R"(^(.+) \((-?[0-9]+(?:\.[0-9]+)?) to ([0-9]+(?:\.[0-9]+)?)\)$)");
    struct Lead {
        const char* text;
        AdvisedSetting::Make make;
    };
    static const Lead kLeads[] = {{"a larger ", AdvisedSetting::Make::Up},
                                  {"a faster ", AdvisedSetting::Make::Up},
                                  {"a smaller ", AdvisedSetting::Make::Down},
                                  {"a slower ", AdvisedSetting::Make::Down}};
    // "a faster" goes up and "a slower" down, like "a larger" and "a smaller". A lead that finds
    // no number item does not end the search: the text still goes through the range and choice
    // forms below.
    for (const Lead& lead : kLeads) {
        if (text.rfind(lead.text, 0) != 0)
            continue;
        const std::string name = text.substr(std::string(lead.text).size());
        for (const ShownItem* i : page) {
            const std::vector<std::string> names = NamesOf(*i, page);
            if (IsNumberItem(*i) && std::find(names.begin(), names.end(), name) != names.end())
                return SettingOf(text, *i, lead.make);
        }
    }
    std::smatch m;
    if (std::regex_match(text, m, kRange)) {
        for (const ShownItem* i : page) {
            const std::vector<std::string> names = NamesOf(*i, page);
            // The range is advice only where the shown number lies below it. With PRS at 0, "PRS
            // (1 to 1024)" gives Least with option "1", since 0 < 1; "PRS (0 to 1024)" gives
            // nothing, since 0 < 0 fails.
            if (IsNumberItem(*i) && std::find(names.begin(), names.end(), m[1].str()) != names.end() &&
                *ShownNumber(i->value) < std::stod(m[2]))
                return SettingOf(text, *i, AdvisedSetting::Make::Least, m[2]);
        }
    }
    for (const ShownItem* i : page)
        for (const std::string& name : NamesOf(*i, page)) {
            // Something must follow the name and its space, so a bare "PCLK divisor" is no
            // setting. Asking for the space also keeps the name PRS from matching "PRSX (1 to
            // 1024)".
            if (text.size() <= name.size() + 1 || text.compare(0, name.size() + 1, name + " ") != 0)
                continue;
            const std::string option = text.substr(name.size() + 1);
            // The choice must match an entry of the list to the letter ("ASync" is not "ASync."),
            // and must differ from the one shown, as choosing that again would change nothing.
            if (option != i->value && std::find(i->options.begin(), i->options.end(), option) != i->options.end())
                return SettingOf(text, *i, AdvisedSetting::Make::Choice, option);
            // A number item with the number to type ("Clock divisor 255").
            if (IsNumberItem(*i) && ShownNumber(option) && option.find_first_of(" \t") == std::string::npos &&
                *ShownNumber(option) != *ShownNumber(i->value))
                return SettingOf(text, *i, AdvisedSetting::Make::Typed, option);
        }
    return std::nullopt;
}

std::vector<std::string> Parts(const std::string& advice)
{
    // There is always at least one part: advice without " or " comes back whole, and empty advice
    // as one empty part, which the caller then reports as no setting.
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = advice.find(" or ", at);
        parts.push_back(advice.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        at = next + 4;
    }
}

std::string NumberText(double v) { return Sprintf("%.9g", v); }

// The typed text must read as a number: the optional is dereferenced without a check, so callers
// may pass only lines that carry a typed number.
double Typed(const ValueLine& held) { return *ShownNumber(held.typed); }

// What a reading says the code gets, to the digits it is written with: where both its value and
// its miss are written, what both allow (each rounded to its last digit).
struct Value {
    double value, slack;
};
Value ValueOf(const Reading& r, double typed)
{
    // Without a written miss, as for a reading taken from the page, the value's own digits are all
    // there is to go by.
    Value v{r.value, r.slack};
    if (!r.miss)
        return v;
    // The miss is a signed percentage of what was typed. For 4.37904 held to 1.434 (-67.3 %) it
    // gives 4.37904 * 0.327 = 1.43195, give or take 0.00219. The value's digits allow 1.4335 to
    // 1.4345, and both together 1.4335 to 1.43414, which is narrower than either.
    const Value m{typed * (1 + *r.miss / 100), std::fabs(typed) * r.missSlack / 100};
    const double low = std::max(v.value - v.slack, m.value - m.slack), high = std::min(v.value + v.slack, m.value + m.slack);
    if (low <= high)
        return {(low + high) / 2, (high - low) / 2};
    // Where the two ranges do not overlap there is no common value to take, so the more finely
    // written of the two is used alone.
    return m.slack < v.slack ? m : v;
}

// How far a reading lies from what was typed, at least and at most.
struct Distance {
    double low, high;
};
std::optional<Distance> DistanceOf(const Reading& r, double typed, double tolerance)
{
    // A value nothing is told of has no number, only a bound: it may lie anywhere from exactly as
    // typed to the full tolerance away. `tolerance` is a fraction, so 0.01 of 40 allows 0.4.
    if (r.state == Reading::State::Within)
        return Distance{0, tolerance * std::fabs(typed)};
    // A reading that is not computed, gone or unknown has no distance, and the caller leaves it
    // out of the ranking.
    if (r.state != Reading::State::Held)
        return std::nullopt;
    const Value v = ValueOf(r, typed);
    const double d = std::fabs(v.value - typed);
    // The slack can be larger than the distance itself, so the lower bound stops at 0.
    return Distance{std::max(0.0, d - v.slack), d + v.slack};
}

// Whether the miss the line writes lies beyond `tolerance`: then a value no longer told lies
// nearer.
bool MissBeyond(const ValueLine& held, double tolerance)
{
    const std::optional<double> miss = ShownNumber(held.miss);
    // The miss is in percent and the tolerance a fraction, hence the factor 100. The half digit
    // covers rounding: at a tolerance of 0.01 a written miss must exceed 1.05, because 1.0 may
    // stand for a little more or less than the limit.
    return miss && std::fabs(*miss) > tolerance * 100 + HalfLastDigit(held.miss);
}

}  // namespace

// Each setting is taken greedily from the parts, then the whole list is checked for count, repeats
// and mixed pages. `fault` is written only on failure and never cleared here, so pass it in empty.
// Any failure returns no settings at all, not those read before it.
std::vector<AdvisedSetting> ResolveAdvice(const std::string& entry, const std::string& advice,
                                          const std::vector<ShownItem>& shown, std::string& fault)
{
    // These point into `shown` and live only for this call; the settings returned hold their own
    // strings. For the entry "Clock" its items all land in `own`, and `clock` stays empty.
    std::vector<const ShownItem*> own, clock;
    for (const ShownItem& i : shown) {
        if (i.entry == entry)
            own.push_back(&i);
        else if (i.entry == "Clock")
            clock.push_back(&i);
    }
    const std::vector<std::string> parts = Parts(advice);
    std::vector<AdvisedSetting> settings;
    // A name or a choice may hold " or " itself: the longest run of parts that names a setting.
    for (std::size_t at = 0; at < parts.size();) {
        std::optional<AdvisedSetting> found;
        std::size_t end = parts.size();
        // Longest first matters: "Pins MOSI or MISO" splits into "Pins MOSI" and "MISO", and only
        // the joined text matches the choice "MOSI or MISO". Trying the short run first would
        // refuse it.
        for (; end > at && !found; --end) {
            std::string text = parts[at];
            for (std::size_t k = at + 1; k < end; ++k)
                text += " or " + parts[k];
            found = SettingOn(text, own);
            // The entry's own page is asked first, so a name found on both pages means the entry's
            // item.
            if (!found && entry != "Clock")
                found = SettingOn(text, clock);
            // A choice of the entry's page with a Clock page setting, made together.
            for (std::size_t with = text.find(" with "); !found && entry != "Clock" && with != std::string::npos;
                 with = text.find(" with ", with + 1)) {
                // Each " with " in the text is tried as the divider, since a name or choice may
                // hold the word too. The left side must be a choice on the entry's page and the
                // right side a setting on the Clock page; the reverse order is refused.
                std::optional<AdvisedSetting> first = SettingOn(text.substr(0, with), own);
                const std::optional<AdvisedSetting> then = SettingOn(text.substr(with + 6), clock);
                if (first && then && first->make == AdvisedSetting::Make::Choice) {
                    first->text = text;
                    first->with.push_back(*then);
                    found = first;
                }
            }
            // Leaving by `break` skips the loop's `--end`, so `end` still marks the part after
            // this setting, and the next search starts there.
            if (found)
                break;
        }
        // Even the single part at `at` named nothing. The message quotes only that part, as there
        // is no telling how many of the following ones belonged to it.
        if (!found) {
            fault = "\"" + parts[at] + "\" is no setting of the " + entry + " page" +
                    (entry == "Clock" ? std::string() : " or the Clock page") + " that a user can make";
            return {};
        }
        settings.push_back(*found);
        at = end;
    }
    // A pair joined by "with" counts as one setting here.
    if (settings.size() > 3) {
        fault = Sprintf("it names %d settings, more than three", static_cast<int>(settings.size()));
        return {};
    }
    // Two settings are the same item when page, group, occurrence and name agree, whatever each
    // would set it to: "MCLKSEL PLL In or MCLKSEL LSI" is refused. Settings held in `with` are not
    // compared.
    for (std::size_t a = 0; a < settings.size(); ++a)
        for (std::size_t b = a + 1; b < settings.size(); ++b)
            if (settings[a].page == settings[b].page && settings[a].group == settings[b].group &&
                settings[a].occurrence == settings[b].occurrence && settings[a].item == settings[b].item) {
                fault = "it names " + settings[a].item + " twice";
                return {};
            }
    // Only the page of the leading setting counts, so "Clock source Ext.(ECn) with MCLKSEL LSI" is
    // still one of the entry's own page and may stand beside "a larger PCLK divisor".
    const bool onClock = std::any_of(settings.begin(), settings.end(), [](const AdvisedSetting& s) { return s.page == "Clock"; });
    const bool onOwn = std::any_of(settings.begin(), settings.end(), [](const AdvisedSetting& s) { return s.page != "Clock"; });
    if (onClock && onOwn) {
        fault = "it names settings of the " + entry + " page and of the Clock page, whose settings come only where "
                "none of the entry's own page moves it";
        return {};
    }
    return settings;
}

std::vector<FaultyLine> UnfollowableAdvice(const std::vector<std::string>& output, const std::vector<ShownItem>& shown)
{
    std::vector<FaultyLine> faulty;
    for (const std::string& line : output) {
        const ValueLine l = ReadValueLine(line);
        // Without rows for the entry, each setting of its page would seem not to exist, so such a
        // line is passed over instead of reported.
        const bool looked = std::any_of(shown.begin(), shown.end(), [&](const ShownItem& i) { return i.entry == l.entry; });
        if (l.entry.empty() || !looked || l.advice.empty())
            continue;
        // The string must be new for each line: ResolveAdvice leaves it as it was on success, and
        // an earlier fault would otherwise be charged to this line too. The settings themselves
        // are not needed here.
        std::string fault;
        ResolveAdvice(l.entry, l.advice, shown, fault);
        if (!fault.empty())
            faulty.push_back({line, fault});
    }
    return faulty;
}

Reading ReadingOf(const ValueLine& held)
{
    // A held line writes a value with at least three decimals, or in its short form: "0" is 0.
    const double slack = held.achieved == "0" ? 0.0 : HalfLastDigit(held.achieved);
    // The value written must read as a number. The miss is kept beside it so that ValueOf can
    // narrow the value by both.
    return {Reading::State::Held, *ShownNumber(held.achieved), slack, held.achieved,
            ShownNumber(held.miss), HalfLastDigit(held.miss)};
}

// The sources are asked in order of how much they tell: a held line of the item first, then what
// the page shows, then a line saying that nothing could be computed, and last the silence of all
// three, which reads as within tolerance.
Reading ReadingOf(const ValueLine& held, const std::vector<std::string>& output, const std::vector<ShownItem>& page)
{
    // The first such line is only remembered, not returned: a held line further down, or a number
    // on the page, still goes before it.
    std::optional<Reading> toldNoNumber;
    for (const std::string& line : output) {
        const ValueLine l = ReadValueLine(line);
        // A clock of the Clock page at 0Hz leaves nothing computed.
        if (!toldNoNumber && l.entry == "Clock" && held.entry != "Clock" &&
            (l.form == ValueLine::Form::FrequencyZero || l.form == ValueLine::Form::ClockZero))
            toldNoNumber = Reading{Reading::State::NotComputed, 0, 0, line};
        if (l.entry != held.entry)
            continue;
        // The typed values are compared as numbers, so a different spelling of the same number
        // still matches. A held line for another typed number is not an answer about this one and
        // is passed over.
        if (l.form == ValueLine::Form::Held && l.item == held.item && ShownNumber(l.typed) == ShownNumber(held.typed)) {
            Reading r = ReadingOf(l);
            r.text = line;
            return r;
        }
        using F = ValueLine::Form;
        // A value not computed or not given concerns only the item it names, so the item must
        // match. The other forms speak of the entry's time or clock, on which its values rest, so
        // they count whatever item is named.
        if (!toldNoNumber && (((l.form == F::NotComputed || l.form == F::NotGiven) && l.item == held.item) ||
                              l.form == F::TimeWrong ||
                              l.form == F::NoClock || l.form == F::ClockZero || l.form == F::FrequencyZero))
            toldNoNumber = Reading{Reading::State::NotComputed, 0, 0, line};
    }
    if (!page.empty()) {
        const auto item = std::find_if(page.begin(), page.end(), [&](const ShownItem& i) {
            return i.entry == held.entry && NamesItem(held.item, i.group, i.item);
        });
        // An item missing from a page that was looked at is told apart from silence: without this
        // return it would end up as within tolerance.
        if (item == page.end())
            return {Reading::State::Gone, 0, 0, "its page shows no " + held.item};
        const std::string code = CodeShown(page, held.entry, item->group, item->item, item->occurrence);
        if (code == "-")
            return {Reading::State::Unknown, 0, 0, "its page shows " + item->item + " = -"};
        if (ShowsNoValue(code))
            return {Reading::State::NotComputed, 0, 0, "its page shows " + code};
        const std::optional<double> s = ShownNumber(code);
        // The number shown is compared to the precision of its own last digit, plus a tiny
        // relative part for floating-point error. With 10000 typed, "10000.000" is as typed and
        // falls through to the lines below, while "10100.000" becomes a held reading of 10100.
        const bool asTyped = s && std::fabs(*s - Typed(held)) <= HalfLastDigit(code) + 1e-9 * std::fabs(Typed(held));
        if (s && !asTyped)
            return {Reading::State::Held, *s, HalfLastDigit(code), "its page shows " + code};
    }
    if (toldNoNumber)
        return *toldNoNumber;
    // Silence is itself an answer: it means the value is near enough to what was typed that no
    // line is written. An empty output and an empty page therefore also read as within tolerance.
    return {Reading::State::Within, 0, 0, "nothing is told of it"};
}

std::string MovedToward(const ValueLine& held, const Reading& after, double tolerance)
{
    const double t = Typed(held);
    switch (after.state) {
    case Reading::State::Held: {
        // Both go through ValueOf, so a move too small for the value's digits can still show in
        // the miss: 1.434 at -67.3 % comes to about 1.43382, and at -67.2 % to about 1.43432.
        const Value before = ValueOf(ReadingOf(held), t), now = ValueOf(after, t);
        // On the side it was on, by the move itself (0.004 for 0.002 is nearer to a trillion).
        const bool sameSide = (now.value - t) * (before.value - t) > 0;
        // The gain is positive when the value moved in the direction of what was typed. On the
        // same side that is enough. Past it, the distances decide: with 10000 typed, going from
        // 11718.75 to 7500 is worse, 2500 away instead of 1718.75.
        const double gain = before.value < t ? now.value - before.value : before.value - now.value;
        if (sameSide ? gain > 1e-9 * std::max(std::fabs(now.value), std::fabs(before.value))
                     : std::fabs(now.value - t) < std::fabs(before.value - t) * (1 - 1e-9))
            return {};
        // This choice only words the report. A difference within both slacks may be rounding
        // alone, so it is not called a move.
        if (std::fabs(now.value - before.value) <= now.slack + before.slack)
            return "then " + after.text + ": no move its digits show";
        return Sprintf("then %s: %s, no nearer to %s than %s", after.text, NumberText(now.value), held.typed,
                       NumberText(before.value));
    }
    case Reading::State::Within:
        return {};
    case Reading::State::NotComputed:
        return "then it cannot be computed: " + after.text;
    // Neither state gives a number to compare, so neither can count as nearer; the reading's own
    // text becomes the reason.
    case Reading::State::Gone:
    case Reading::State::Unknown:
        return "then " + after.text;
    }
    (void)tolerance;
    return {};
}

bool ShowsNoMove(const ValueLine& held, const Reading& after)
{
    if (after.state != Reading::State::Held)
        return false;
    const double t = Typed(held);
    const Value before = ValueOf(ReadingOf(held), t), now = ValueOf(after, t);
    // The two ranges touch or overlap, so both texts could stand for one and the same value.
    return std::fabs(now.value - before.value) <= now.slack + before.slack;
}

std::string NearestFirst(const ValueLine& held, const std::vector<AdvisedSetting>& settings,
                         const std::vector<Reading>& after, double tolerance)
{
    const double t = Typed(held);
    // Each pair is compared, not only neighbours, so a third setting nearer than the second is
    // found too. The shorter list sets the bound, as each reading belongs to the setting at its
    // index.
    for (std::size_t a = 0; a < after.size() && a < settings.size(); ++a)
        for (std::size_t b = a + 1; b < after.size() && b < settings.size(); ++b) {
            const std::optional<Distance> first = DistanceOf(after[a], t, tolerance);
            const std::optional<Distance> later = DistanceOf(after[b], t, tolerance);
            // It is a fault only where the first at its best is still farther than the later at
            // its worst. For 40 typed, 47.000 before 38.400 fails (about 7 against 1.6), while
            // 38.400 before 41.600 passes, both 1.6 away.
            if (first && later && first->low > later->high * (1 + 1e-9))
                return Sprintf("\"%s\" (%s) comes nearer than \"%s\" (%s), which it names first", settings[b].text,
                               after[b].text, settings[a].text, after[a].text);
        }
    return {};
}

// Each tried setting can refute the end by itself, and the first that does is reported. "nearest"
// also needs support: at least one reading must have moved toward what was typed.
std::string EndFault(const ValueLine& held, const std::vector<TriedSetting>& tried, double tolerance)
{
    const double t = Typed(held);
    const Value before = ValueOf(ReadingOf(held), t);
    bool toward = false;
    for (const TriedSetting& s : tried) {
        const Reading& r = s.after;
        // This holds for whichever end the line tells. A miss that may itself lie inside the
        // tolerance proves nothing, and the item typed further is left out because its reading
        // belongs to another typed number.
        if (r.state == Reading::State::Within && MissBeyond(held, tolerance) && !s.itself)
            return "\"" + s.setting + "\" brings it within its tolerance of " + held.typed + " (" + r.text + ")";
        if (r.state != Reading::State::Held)
            continue;
        const Value now = ValueOf(r, t);
        // A move counts only when it exceeds the rounding of both readings together, so a setting
        // that gives the same digits again never refutes "most" or "least".
        const double moved = now.value - before.value, surely = before.slack + now.slack;
        if (held.end == "most" && moved > surely)
            return Sprintf("\"%s\" gives more: %s", s.setting, r.text);
        if (held.end == "least" && -moved > surely)
            return Sprintf("\"%s\" gives less: %s", s.setting, r.text);
        if (held.end == "nearest" && std::fabs(now.value - t) < std::fabs(before.value - t) - surely)
            return Sprintf("\"%s\" gives a nearer value: %s", s.setting, r.text);
        // Never above what was typed: more than it gives now, and not above, is a nearer value.
        if (held.end == "not above" && !s.itself && now.value > t + now.slack)
            return Sprintf("\"%s\" gives more than was typed: %s", s.setting, r.text);
        if (held.end == "not above" && !s.itself && moved > surely && now.value <= t + now.slack)
            return Sprintf("\"%s\" gives more, not above what was typed: %s", s.setting, r.text);
        // The direction alone counts here, even if the value overshoots. With 0.675744 typed and
        // 0.621 held, a setting that gives 0.776 is no nearer but shows that the value can move
        // up, past what was typed.
        if (std::fabs(moved) > surely && (moved > 0) == (t > before.value))
            toward = true;
    }
    // If nothing moves it that way, the value is an end of its range and the line should have said
    // so: "most" when it lies below what was typed, else "least". With nothing tried, this reports
    // as well.
    if (held.end == "nearest" && !toward)
        return Sprintf("no setting tried moves it toward %s at all, so it is the %s it gives (%d tried)", held.typed,
                       before.value < t ? "most" : "least", static_cast<int>(tried.size()));
    return {};
}

std::string Cleared(const ValueLine& line, const std::vector<std::string>& output, const std::vector<ShownItem>& page)
{
    // For a value not computed the page decides alone, and the output is not read. Without a page
    // the check falls to the lines below.
    if (line.form == ValueLine::Form::NotComputed && !page.empty()) {
        const auto item = std::find_if(page.begin(), page.end(), [&](const ShownItem& i) {
            return i.entry == line.entry && NamesItem(line.item, i.group, i.item);
        });
        if (item == page.end())
            return "then its page shows no " + line.item;
        if (!ShownNumber(item->value))
            return "then its page still shows " + line.item + " = " + item->value;
        return {};
    }
    // A value not given is given then: what the page shows the code gets is a number above 0.
    if (line.form == ValueLine::Form::NotGiven && !page.empty()) {
        const auto item = std::find_if(page.begin(), page.end(), [&](const ShownItem& i) {
            return i.entry == line.entry && NamesItem(line.item, i.group, i.item);
        });
        if (item == page.end())
            return "then its page shows no " + line.item;
        const std::string code = CodeShown(page, line.entry, item->group, item->item, item->occurrence);
        // A code value equal to the item's own text means nothing separate is shown beside it, so
        // the lines below decide. Where something is shown, it must be a number above 0; even then
        // the line itself must also be gone.
        if (const std::optional<double> n = ShownNumber(code); code != item->value && (!n || *n <= 0))
            return "then its page still shows beside " + line.item + " " + code;
    }
    for (const std::string& text : output) {
        const ValueLine l = ReadValueLine(text);
        // Entry, form and item must all agree, so another complaint about the same entry does not
        // count against this setting: a zero clock is cleared even if a held line takes its place.
        if (l.entry == line.entry && l.form == line.form && l.item == line.item)
            return "then the Output pane still says \"" + text + "\"";
    }
    return {};
}

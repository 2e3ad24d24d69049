// FamilyFrame: the frame of the checks, the common pin-check form and the look-ups in the
// peripheral definition lists.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "AppContext.h"
#include "OutputList.h"
#include "PeriList.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/FamilyFrame.h"

bool FamilyFrame::RunChecks()
{
    ClearEntryNotes();
    clockPageFound_.clear();
    checking_ = true;
    if (IOutputList* out = GetOutputList()) {
        out->clear();
        out->add("Message count is 0");
    }
    for (const FamilyStep& step : desc_.checks)
        RunStep(step, true);
    notedByChecks_.clear();
    for (const EntryNote& note : EntryNotes())
        notedByChecks_.push_back(note.entry);
    divisorsTold_.clear();
    TellDivisors();
    TellHeldValues();
    TellUntoldPageValues();
    checking_ = false;
    clockPageFound_.clear();
    if (IPeriList* list = GetPeriList())
        list->RefreshPeriList();
    return false;
}

// ---- Held values ------------------------------------------------------------------------------

namespace {

// A number as it would be typed: up to six decimals without trailing zeros ("25", "0.0004",
// "1000000"), and one smaller than that, or one of more than fifteen digits, in the exponent form.
std::string TypedText(double v)
{
    if (std::fabs(v) >= 1e15)
        return Sprintf("%.6g", v);
    std::string text = Sprintf("%.6f", v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "0" ? Sprintf("%g", v) : text;
}

// How far the code's value is from what was typed, as a signed percentage with the digits that
// show it ("-16.7 %", "+0.05 %").
std::string MissText(double achieved, double typed)
{
    const double miss = (achieved - typed) / typed * 100;
    const double size = std::fabs(miss);
    const int decimals = size >= 1 ? 1 : size >= 0.1 ? 2 : size >= 0.01 ? 3 : 4;
    return Sprintf("%+.*f %%", decimals, miss);
}

// What the code gets, with three decimals as a page shows it, or as many more as it takes to
// read otherwise than what was typed (10.9227 for a typed 10.9229).
std::string AchievedText(double achieved, double typed)
{
    if (achieved < 0.0005)
        return TypedText(achieved);
    const std::string asTyped = TypedText(typed);
    // With the digits that make the two numbers give the miss the line states (a miss of more
    // than the value itself needs no more than a page's three decimals).
    const bool far = std::fabs(achieved - typed) >= std::fabs(typed);
    const std::string miss = MissText(achieved, typed);
    for (int decimals = 3; decimals < 9; ++decimals) {
        const std::string format = Sprintf("%%.%dlf", decimals);
        const std::string text = Sprintf(format.c_str(), achieved);
        if (text != Sprintf(format.c_str(), typed) && text != asTyped &&
            (far || MissText(std::strtod(text.c_str(), nullptr), typed) == miss))
            return text;
    }
    return Sprintf("%.9lf", achieved);
}

bool Given(double achieved, bool zeroGiven)
{
    return (achieved > 0 && std::isfinite(achieved)) || (zeroGiven && achieved == 0);
}

// What the code gets lies further from what was asked (typed, or a default nobody typed) than the
// tolerance of its quantity, or further than half the fit's step: the fit could get closer.
bool IsHeld(const Asked& asked, double achieved, double step, Quantity quantity, bool zeroGiven)
{
    const double typed = asked.value;
    if (!(typed > 0) || !std::isfinite(typed) || !Given(achieved, zeroGiven))
        return false;
    const double miss = std::fabs(achieved - typed);
    return miss > Tolerance(quantity) * typed * (1 + 1e-9) || (step > 0 && miss > step * (0.5 + 1e-9));
}

// A value typed (or a default the page shows as asked) that the code cannot give at all: it
// gets none (0 where 0 is no value, a mark below 0, no number).
bool NotGiven(const Asked& asked, double achieved, bool showsRequest, bool zeroGiven)
{
    const double typed = asked.value;
    return (asked.typed || showsRequest) && typed > 0 && std::isfinite(typed) && !Given(achieved, zeroGiven);
}

// Nearer to what was typed than `before`, by more than rounding.
bool Nearer(double value, double before, double typed)
{
    if (!std::isfinite(value))
        return false;
    // On the side it was on, by the move itself (measured against the two values, not against
    // what was typed: 0.004 for 0.002 is nearer to a trillion too); past it, by the distances.
    if ((value - typed) * (before - typed) > 0) {
        const double gain = before < typed ? value - before : before - value;
        return gain > 1e-9 * std::max(std::fabs(value), std::fabs(before)) + 1e-300;
    }
    return std::fabs(value - typed) < std::fabs(before - typed) * (1 - 1e-9) - 1e-12 * typed;
}

// Nearer as a user sees it: by a miss the line states otherwise, or by more than the quantity's
// tolerance of the value itself (a value far from what was typed). A divisor of 4096 for 4095
// moving a period by 0.02 % is no setting to advise.
bool NearerAsTold(double value, double before, double typed, Quantity quantity)
{
    return Nearer(value, before, typed) &&
           (MissText(value, typed) != MissText(before, typed) ||
            std::fabs(value - before) > Tolerance(quantity) * std::fabs(before));
}

}  // namespace

RegImage FamilyFrame::DefaultBlock(const BlockSpec& blockSpec, int instance) const
{
    RegImage block{};
    if (blockSpec.kind && blockSpec.kind->reset)
        blockSpec.kind->reset(block, instance);
    return block;
}

std::optional<Asked> AskedOf(const ItemSpec& decl, const ItemPlace& place)
{
    if (decl.asked)
        return decl.asked(place);
    if (decl.request.request >= 0 && place.block)
        return Asked{RequestOf(*place.block, decl.request), true, place.block, decl.request.request};
    if (decl.askedWord >= 0 && place.block)
        return Asked{static_cast<double>(static_cast<std::int32_t>(place.block->word[decl.askedWord])), true,
                     place.block, -1 - decl.askedWord};
    return std::nullopt;
}

std::vector<FamilyFrame::Judged> FamilyFrame::JudgedOn(const std::string& entry)
{
    std::vector<Judged> judged;
    const PageOf page = FindPage(entry);
    if (!page)
        return judged;
    const ItemPlace place = PlaceOf(page);
    const ItemSpecs decls = SpecsOf(page);
    const auto repeated = [&](const ItemSpec& decl) {
        return std::any_of(decls.begin(), decls.end(), [&](const ItemSpec& other) {
            return &other != &decl && other.item && EqualsNoCase(other.item, decl.item) && other.group && decl.group &&
                   !EqualsNoCase(other.group, decl.group);
        });
    };
    for (const ItemSpec& decl : decls) {
        if (!IsJudged(decl.quantity) || !SaysWhatTheCodeGets(decl) || (decl.inForce && !decl.inForce(place)))
            continue;
        Judged j;
        j.entry = entry;
        j.group = decl.group ? decl.group : "";
        j.name = decl.item;
        j.told = repeated(decl) ? j.group + " " + j.name : j.name;
        j.quantity = decl.quantity;
        j.showsRequest = decl.showsRequest;
        j.zeroGiven = decl.zeroGiven;
        j.notAbove = decl.notAbove;
        const std::optional<Asked> asked = AskedOf(decl, place);
        if (!asked)
            continue;
        j.asked = *asked;
        // The entry a setting was typed into, where its kind keeps it; typed is the mark its
        // edit left there, whatever the value.
        if (j.asked.teller >= 0 && page.slot && j.asked.teller < page.slot->blockSpec->count)
            j.teller = InstanceName(*page.slot->blockSpec, j.asked.teller);
        j.asked.typed = Typed(j.teller.empty() ? entry : j.teller, j.group, j.name);
        const ItemSpec* declared = &decl;
        j.reread = [this, entry, declared]() -> std::optional<double> {
            const PageOf now = FindPage(entry);
            const ItemPlace at = PlaceOf(now);
            if (declared->codeGets)
                return declared->codeGets(at);
            return at.block ? std::optional<double>(at.block->value[declared->codeValue]) : std::nullopt;
        };
        const std::optional<double> achieved = j.reread();
        if (!achieved)
            continue;
        j.achieved = *achieved;
        j.step = decl.step ? decl.step(place) : 0.0;
        judged.push_back(std::move(j));
    }
    return judged;
}

void FamilyFrame::FindAdvice(std::vector<Judged*>& held, std::vector<std::vector<std::string>>& advice,
                             std::vector<bool>& passed)
{
    passed.assign(held.size(), false);
    struct Found {
        std::string item;  // the setting's page and item: one choice of an item is named
        std::string named;
        double value;
        bool slight;  // nearer by less than a user sees (NearerAsTold)
    };
    std::vector<std::vector<Found>> found(held.size());
    // The choices of an entry's own page that move one of its values at all, as items tried.
    std::vector<std::string> moving;
    const auto tried = [](const PageSetting& s) { return s.entry + "\n" + s.group + "\n" + s.item + "\n" + s.edit.value; };
    const auto look = [&](const std::vector<std::size_t>& which, const std::string& page) {
        std::vector<PageSetting> settings = SettingsOf(page);
        // Each value's own item typed further than before, past what was typed, as a user would
        // try it, and typed at the fit's next step past what it gets (a duty of two counts steps
        // by halves, which typing a little further does not reach): whether the code then gets
        // past what it gets now.
        for (std::size_t k : which) {
            const Judged& j = *held[k];
            if (!EqualsNoCase(j.entry, page))
                continue;
            const double typed = j.asked.value, miss = std::fabs(j.achieved - typed);
            const bool up = typed > j.achieved;
            const double nextStep = j.step > 0 ? (up ? j.achieved + j.step : j.achieved - j.step)
                                               : std::numeric_limits<double>::quiet_NaN();
            for (PageSetting& s : TypedFurther(page, j.group, j.name,
                                               {up ? typed * 2 : typed / 2, up ? typed * 10 : typed / 10,
                                                up ? typed + 3 * miss : typed - 3 * miss,
                                                up ? typed + 10 * miss : typed - 10 * miss, nextStep}))
                settings.push_back(std::move(s));
        }
        // A value's own item is no setting to advise for it; it tells whether the code gets a value
        // past the one it gets now, on the side of what was typed.
        TryEach(settings, [&](const PageSetting& s, const std::function<bool()>& keepsLayout) {
            std::optional<bool> keeps;
            for (std::size_t k : which) {
                Judged& j = *held[k];
                if (s.entry == j.entry && (j.group.empty() || EqualsNoCase(s.group, j.group)) &&
                    EqualsNoCase(s.item, j.name)) {
                    const std::optional<double> now = j.reread();
                    const bool up = j.asked.value > j.achieved;
                    if (now && Given(*now, j.zeroGiven) && (up ? *now > j.achieved : *now < j.achieved) &&
                        std::fabs(*now - j.achieved) > 1e-9 * std::fabs(j.achieved))
                        j.givesBeyond = true;
                    continue;
                }
                if (s.named.empty())
                    continue;
                // A value the code gets none of moves toward what was typed by any it gets.
                const std::optional<double> now = j.reread();
                if (s.choice && now && *now != j.achieved &&
                    std::find(moving.begin(), moving.end(), tried(s)) == moving.end())
                    moving.push_back(tried(s));
                if (!now || !Given(*now, j.zeroGiven))
                    continue;
                if (Given(j.achieved, j.zeroGiven) && !Nearer(*now, j.achieved, j.asked.value)) {
                    // Moved toward what was typed and past it.
                    const bool toward = (j.asked.value > j.achieved) == (*now > j.achieved) && *now != j.achieved;
                    if (toward && (passed[k] || keepsLayout()))
                        passed[k] = true;
                    continue;
                }
                if (!keeps)
                    keeps = keepsLayout();
                if (!*keeps)
                    continue;
                const std::string item = s.entry + "\n" + s.group + "\n" + s.item;
                std::vector<Found>& list = found[k];
                const auto same = std::find_if(list.begin(), list.end(), [&](const Found& f) { return f.item == item; });
                const bool slight = Given(j.achieved, j.zeroGiven) &&
                                    !NearerAsTold(*now, j.achieved, j.asked.value, j.quantity);
                if (same == list.end())
                    list.push_back({item, s.named, *now, slight});
                else if (Nearer(*now, same->value, j.asked.value))
                    *same = {item, s.named, *now, slight};
            }
        }, page != "Clock");
    };
    // The entries' own pages first, each tried once for all its values.
    std::vector<std::string> entries;
    for (const Judged* j : held)
        if (std::find(entries.begin(), entries.end(), j->entry) == entries.end())
            entries.push_back(j->entry);
    for (const std::string& entry : entries) {
        std::vector<std::size_t> which;
        for (std::size_t k = 0; k < held.size(); ++k)
            if (held[k]->entry == entry)
                which.push_back(k);
        look(which, entry);
    }
    // Where no setting of its page moves a value as a user sees it, the Clock page's.
    const auto slightOnly = [&](std::size_t k) {
        return std::all_of(found[k].begin(), found[k].end(), [](const Found& f) { return f.slight; });
    };
    std::vector<std::size_t> unmoved;
    for (std::size_t k = 0; k < held.size(); ++k)
        if (slightOnly(k) && !EqualsNoCase(held[k]->entry, "Clock"))
            unmoved.push_back(k);
    if (!unmoved.empty())
        look(unmoved, "Clock");
    // Where neither page's settings move a value alone and nothing gives beyond it, a choice of
    // its own page (the clock it counts) with a setting of the Clock page (that clock's divisor),
    // tried together: to a user they are one move, and what it gets then is no most or least.
    std::vector<std::optional<Found>> together(held.size());
    for (const std::string& entry : entries) {
        std::vector<std::size_t> which;
        for (std::size_t k = 0; k < held.size(); ++k)
            if (held[k]->entry == entry && slightOnly(k) && !passed[k] && !held[k]->givesBeyond &&
                !EqualsNoCase(entry, "Clock") && Given(held[k]->achieved, held[k]->zeroGiven))
                which.push_back(k);
        if (which.empty())
            continue;
        std::vector<PageSetting> choices = SettingsOf(entry);
        std::erase_if(choices, [&](const PageSetting& s) {
            return !s.choice || s.named.empty() || std::find(moving.begin(), moving.end(), tried(s)) == moving.end();
        });
        TryEach(choices, [&](const PageSetting& first, const std::function<bool()>& keepsLayout) {
            if (!keepsLayout())
                return;
            TryEach(SettingsOf("Clock", true), [&](const PageSetting& then, const std::function<bool()>&) {
                if (then.named.empty())
                    return;
                for (std::size_t k : which) {
                    Judged& j = *held[k];
                    const std::optional<double> now = j.reread();
                    if (!now || !Given(*now, j.zeroGiven) || !NearerAsTold(*now, j.achieved, j.asked.value, j.quantity))
                        continue;
                    std::optional<Found>& best = together[k];
                    if (!best || Nearer(*now, best->value, j.asked.value))
                        best = Found{first.entry + "\n" + first.group + "\n" + first.item,
                                     first.named + " with " + then.named, *now, false};
                }
            });
        }, true);
    }
    for (std::size_t k = 0; k < held.size(); ++k)
        if (together[k])
            found[k].push_back(*together[k]);
    advice.assign(held.size(), {});
    for (std::size_t k = 0; k < held.size(); ++k) {
        std::vector<Found>& list = found[k];
        // A slight move is named only where nothing moves it further.
        if (!slightOnly(k))
            std::erase_if(list, [](const Found& f) { return f.slight; });
        const double typed = held[k]->asked.value;
        std::stable_sort(list.begin(), list.end(), [&](const Found& a, const Found& b) {
            return std::fabs(a.value - typed) < std::fabs(b.value - typed);
        });
        for (std::size_t n = 0; n < list.size() && n < 3; ++n)
            advice[k].push_back(list[n].named);
    }
}

void FamilyFrame::TellHeldValues()
{
    // Judged as a recomputation leaves them, the base every setting tried is measured from.
    RecalcDerived();
    const std::vector<std::string> entries = PageEntries();
    // An entry a check noted as not computable has told why its values are not given.
    std::vector<std::string> noted;
    for (const EntryNote& note : EntryNotes())
        noted.push_back(note.entry);
    std::vector<Judged> all;
    std::vector<std::pair<const RegImage*, int>> told;
    for (const std::string& entry : entries) {
        if (EnabledEntry(entry) < 0)
            continue;
        const bool untold = std::find(noted.begin(), noted.end(), entry) == noted.end();
        for (Judged& j : JudgedOn(entry)) {
            // A 0 that may be a point within a period is none where a check found that the
            // entry's values cannot be computed (its divisor divides nothing): it is not given.
            const bool noneOfNone = j.zeroGiven && j.achieved == 0 && !untold;
            if (noneOfNone)
                j.zeroGiven = false;
            if (!IsHeld(j.asked, j.achieved, j.step, j.quantity, j.zeroGiven) &&
                !((untold || noneOfNone) && NotGiven(j.asked, j.achieved, j.showsRequest, j.zeroGiven)))
                continue;
            // A setting several entries' pages show is told once, by the one it was typed into
            // while that one is ticked, else by the first that shows it.
            if (j.asked.block) {
                if (!j.teller.empty() && !EqualsNoCase(j.teller, entry) && EnabledEntry(j.teller) >= 0)
                    continue;
                const std::pair<const RegImage*, int> kept{j.asked.block, j.asked.slot};
                if (std::find(told.begin(), told.end(), kept) != told.end())
                    continue;
                told.push_back(kept);
            }
            all.push_back(std::move(j));
        }
    }
    if (all.empty())
        return;
    std::vector<Judged*> held;
    for (Judged& j : all)
        held.push_back(&j);
    std::vector<std::vector<std::string>> advice;
    std::vector<bool> passed;
    FindAdvice(held, advice, passed);
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Judged& j = all[k];
        const double typed = j.asked.value;
        const bool above = j.achieved > typed;
        const int index = EnabledEntry(j.entry);
        // The nearest settings that the Output pane's line holds (131 characters, four of them
        // its indent); where one alone does not fit, it goes whole on a line of its own.
        constexpr std::size_t kLineHolds = kOutputLineHolds - 4;
        const bool given = Given(j.achieved, j.zeroGiven);
        std::string head, what;
        for (std::size_t named = advice[k].size() + 1; named-- > 0;) {
            what.clear();
            for (std::size_t n = 0; n < named; ++n)
                what += (what.empty() ? "set " : " or ") + advice[k][n];
            if (!given) {
                // None given: told with the settings after which it is, and named at the generation.
                head = Sprintf("%s : %s %s%s cannot be given", j.entry, j.told, TypedText(typed),
                               j.asked.typed ? "" : " (its default)");
                if (what.empty())
                    what = "and no single setting gives it";
            } else {
                // Where no setting moves it nearer, it is what the code can get: the nearest where
                // a setting moves it past what was typed, else the most (or least) there is.
                // A fit never above what was asked gives a nearer value above it, typed further,
                // but never for what was typed.
                const bool notAbove = j.notAbove && !above;
                if (what.empty())
                    what = !(passed[k] || j.givesBeyond) ? (above ? "the least it gives" : "the most it gives")
                           : !notAbove                   ? "the nearest it gives"
                           : IsRate(j.quantity)          ? "the fastest it gives not above what was typed"
                                                         : "the most it gives not above what was typed";
                head = Sprintf("%s : %s %s%s is held to %s (%s)", j.entry, j.told, TypedText(typed),
                               j.asked.typed ? "" : " (its default)", AchievedText(j.achieved, typed),
                               MissText(j.achieved, typed));
            }
            if (head.size() + 2 + what.size() <= kLineHolds || named <= 1)
                break;
        }
        PutLogMessageWhole(head, ", ", what);
        if (!given)
            NoteNotComputable(j.entry);
        // The entry's own problems keep their blame.
        if (index >= 0 && peris[static_cast<std::size_t>(index)].errTarget < 0)
            SetBlame(index, index);
    }
}

// ---- Values a page shows as not computed --------------------------------------------------------

// The values a page shows, groups' items in order; a hidden group hides its items.
std::vector<FamilyFrame::ShownValue> FamilyFrame::ShownValues(const PropertyGrid& grid)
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


// An item of an entry's page as a select shows it now, on a copy of its block.
FamilyFrame::ShownValue FamilyFrame::ShownAgain(const std::string& entry, const ShownValue& item)
{
    const PageOf page = FindPage(entry);
    if (!page.slot)
        return {};
    RegImage block = BlocksOf(*page.slot)[static_cast<std::size_t>(page.instance)];
    PropertyGrid grid;
    BuildKindPage(*page.kind(), &grid, block, page.instance);
    RefreshKindPage(*page.kind(), &grid, block, page.instance);
    for (const ShownValue& v : ShownValues(grid))
        if (v.group == item.group && v.item == item.item)
            return v;
    return {};
}

void FamilyFrame::TellDivisors()
{
    for (Slot& slot : Slots()) {
        const BlockSpec& blocks = *slot.blockSpec;
        if (!blocks.kind || (!blocks.entry && !blocks.names))
            continue;
        for (int i = 0; i < blocks.count; ++i) {
            const std::string entry = InstanceName(blocks, i);
            const int index = EnabledEntry(entry);
            if (index < 0)
                continue;
            const PageOf page = FindPage(entry);
            const ItemPlace place = PlaceOf(page);
            for (const ItemSpec& spec : blocks.kind->items) {
                if (spec.quantity != Quantity::Divisor || (spec.inForce && !spec.inForce(place)))
                    continue;
                double value = 0;
                if (spec.asked) {
                    const std::optional<Asked> asked = spec.asked(place);
                    if (!asked)
                        continue;
                    value = asked->value;
                } else if (spec.askedWord >= 0) {
                    value = static_cast<std::int32_t>(place.block->word[spec.askedWord]);
                } else {
                    continue;
                }
                // A field's row says what its item takes.
                const std::optional<ItemSpec> declared =
                    spec.group ? DeclaredOn(page, spec.group, spec.item) : std::nullopt;
                const Takes takes = TakesAt(declared ? *declared : spec, place);
                if (value >= takes.low)
                    continue;
                // A divisor below what it takes (a new project's 0) divides its clock into nothing.
                PutLogMessageWhole(Sprintf("%s : %s %s gives no clock", entry, spec.item, Sprintf("%.0f", value)), ", ",
                                   "set " + NamedWithRange(spec.item, takes));
                const std::string least = Sprintf("%.0f", takes.aboveLow ? takes.low + 1 : takes.low);
                divisorsTold_.push_back({entry, spec.group ? spec.group : "", spec.item, least,
                                         PageEdit{spec.group ? spec.group : "", spec.item, least, 0}});
                NoteNotComputable(entry);
                SetBlame(index, index);
                break;
            }
        }
    }
}

void FamilyFrame::TellUntoldPageValues()
{
    std::string clockPageText;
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
            if (index < 0)
                continue;
            const bool untold = std::find(noted.begin(), noted.end(), entry) == noted.end();
            // An entry whose only fault told is a divisor that divides nothing: what its page shows
            // once the divisor gives a clock is told too, so that every cause is told at once.
            const auto divisor = std::find_if(divisorsTold_.begin(), divisorsTold_.end(),
                                              [&](const PageSetting& s) { return s.entry == entry; });
            if (!untold && (divisor == divisorsTold_.end() ||
                            std::find(notedByChecks_.begin(), notedByChecks_.end(), entry) != notedByChecks_.end()))
                continue;
            // What the line is follows from the entry's settings and the Clock page as it shows now:
            // a check run after a change elsewhere tells the line it told before.
            if (clockPageText.empty()) {
                clockPageText = "\x1e" + PageText("Clock");
                // Blocks no entry lists are settings several entries share (a prescaler).
                for (const Slot& shared : Slots())
                    if (!shared.blockSpec->entry && !shared.blockSpec->names)
                        for (const RegImage& b : BlocksOf(shared))
                            clockPageText.append(reinterpret_cast<const char*>(&b), sizeof b);
            }
            const RegImage& own = BlocksOf(slot)[static_cast<std::size_t>(i)];
            const std::string key = entry + "\x1f" + (untold ? std::string() : divisor->item) + "\x1f" +
                                    std::string(reinterpret_cast<const char*>(&own), sizeof own) + clockPageText;
            auto found = untoldLines_.find(key);
            if (found == untoldLines_.end()) {
                std::pair<std::string, std::string> line;
                if (untold)
                    line = UntoldPageValueLine(slot, i);
                else
                    TryEach({*divisor}, [&](const PageSetting&, const std::function<bool()>&) {
                        line = UntoldPageValueLine(slot, i, divisor->item);
                    });
                if (untoldLines_.size() > 4096)
                    untoldLines_.clear();
                found = untoldLines_.emplace(key, line).first;
            }
            if (!found->second.first.empty()) {
                PutLogMessageWhole(found->second.first, ": ", found->second.second);
                NoteNotComputable(entry);
            }
        }
    }
}

std::string FamilyFrame::PageText(const std::string& entry)
{
    std::string text;
    if (const PageOf page = FindPage(entry))
        LookAtPage(page, [&](const PropertyGrid& grid) {
            for (const ShownValue& v : ShownValues(grid))
                text += v.group + "\t" + v.item + "\t" + v.value + "\n";
        });
    return text;
}

std::pair<std::string, std::string> FamilyFrame::UntoldPageValueLine(Slot& slot, int i, const std::string& divisorSet)
{
    const BlockSpec& blocks = *slot.blockSpec;

    const std::string entry = InstanceName(blocks, i);
    // The page as a select shows it, on a copy: a page build may fill in its block.
    RegImage block = BlocksOf(slot)[static_cast<std::size_t>(i)];
    PropertyGrid grid;
    BuildKindPage(*blocks.kind, &grid, block, i);
    RefreshKindPage(*blocks.kind, &grid, block, i);
    const std::vector<ShownValue> shown = ShownValues(grid);
    // Times shown as "-" count a clock that comes in on a pin: nothing to compute here. A choice
    // shown as "-" is a setting, no such time.
    if (std::any_of(shown.begin(), shown.end(), [](const ShownValue& v) { return !v.choice && v.value == "-"; }))
        return {};
    const auto bad = std::find_if(shown.begin(), shown.end(),
                                  [](const ShownValue& v) { return v.value == "Error" || v.value == "Stop"; });
    if (bad == shown.end())
        return {};
    // Told with the settings after which it shows a value, and named at the generation; the
    // entry's mark stays its own checks'.
    const ShownValue told = *bad;
    // With a divisor set to give a clock: a clock that does not run is started by the Clock
    // page's settings, one answer for every block of that clock; a clock that runs leaves the
    // entry's own page to set.
    const bool divided = !divisorSet.empty();
    const bool clockStopped =
        divided && !((blocks.clock.name == Clock::Selector ? InstanceClockHz(blocks, i) : BlockClockHz(blocks)) > 0);
    const ClockRef clock = blocks.clock;
    const std::string same =
        clockStopped ? Sprintf("page value of clock %d %d\n", static_cast<int>(clock.name),
                               clock.index + (clock.name == Clock::Selector ? i : 0)) + told.item
                     : std::string();
    std::vector<std::string> settings = SettingsWhere(entry, [&] {
        // Any number the page shows again, read as every item's text is.
        return ReadNumber(Takes{NumberForm::Fraction, -Takes::kNoEnd}, ShownAgain(entry, told).value).has_value();
    }, same, divided && !clockStopped);
    // With a divisor set to give a clock, told only as a cause of its own: a setting other than
    // that divisor starts the value.
    if (!divisorSet.empty()) {
        std::erase_if(settings, [&](const std::string& s) { return s.find(divisorSet) != std::string::npos; });
        if (settings.empty())
            return {};
    }
    return {Sprintf("%s : %s is %s, %s", entry, told.item, told.value,
                    told.value == "Stop" ? "it does not run" : "it cannot be computed"),
            SetText(settings)};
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

// Every item of every page of every sample device, as a new project has it and after choices
// picked at random: each editable item declares what it takes, each time, rate, frequency or
// share where what was asked and what the code gets are, and every text is taken whole or refused
// with the range the declaration states; trying settings for advice changes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "ClockView.h"
#include "headless/Headless.h"
#include "TableDrivenFixture.h"
#include "SamplePageStates.h"
#include "frame/FamilyFrame.h"

using namespace tdtest;

namespace {

// An item whose name says it is a time, a rate, a frequency or a share: a unit of one in
// parentheses ("Period (ms)", "Freq. (kHz)", "Duty UH(%)", "Baudrate(BPS)") or a bare baud rate.
bool NamedAsAQuantity(const std::string& name)
{
    static const std::regex kUnit(R"(.*\((?:ms|us|s|MHz|kHz|Hz|%|BPS|bps)\)\s*|.*\b(?:BPS|bps)\s*)");
    static const std::regex kBaudrate(R"(\s*Baud\s?rate\s*)", std::regex::icase);
    return std::regex_match(name, kUnit) || std::regex_match(name, kBaudrate);
}

std::string Key(const std::string& where, const Property& item)
{
    return where + ": " + item.parentName() + " / " + item.name();
}

}  // namespace

// An editable text item that no declaration covers would take whatever a kind's own reading
// of it made of the text. The page's greyed items show what the program computes.
TEST(EveryFamily, EveryEditableItemDeclaresWhatItTakes)
{
    HeadlessContext ctx;
    std::set<std::string> missing;
    EachPageState(ctx, 6, 87, [&](FamilyFrame& family, const std::string& entry, const std::string& where) {
        EachItem(ctx.grid, [&](const Property& item) {
            if (item.kind() == PropertyKind::Text && item.enabled() &&
                !family.DeclaredItem(entry, item.parentName(), item.name()))
                missing.insert(Key(family.partName + " " + entry, item));
        });
        (void)where;
    });
    for (const std::string& m : missing)
        ADD_FAILURE() << m << " declares nothing";
}

// A declaration stands for the item its texts name on its page (without regard to case; no
// group: the first item of that name): one that names no item the page builds, in any state
// one of the page's own choices or a few picked at random leave it in, stands for nothing, and
// the item it was meant for is read, judged and offered as advice as if undeclared (a mode among
// the settings to try). Two declarations may name one item, each in force at other settings.
TEST(EveryFamily, EveryDeclarationNamesAnItemItsPageBuilds)
{
    HeadlessContext ctx;
    std::map<const ItemSpec*, std::string> declared;  // the first page that has each
    std::set<const ItemSpec*> bound;
    EachReachedPageState(ctx, 6, 90, [&](FamilyFrame& family, const std::string& entry, const std::string&) {
        const ItemSpecs specs = PageDeclarations(family, entry);
        for (const ItemSpec& spec : specs)
            declared.emplace(&spec, family.partName + " " + entry);
        EachItem(ctx.grid, [&](const Property& item) {
            for (const ItemSpec& spec : specs)
                if (spec.item && EqualsNoCase(item.name(), spec.item) &&
                    (!spec.group || EqualsNoCase(item.parentName(), spec.group)))
                    bound.insert(&spec);
        });
    });
    EXPECT_FALSE(declared.empty());
    for (const auto& [spec, where] : declared)
        if (!bound.count(spec))
            ADD_FAILURE() << where << ": the declaration of " << (spec->group ? spec->group : "(any group)") << " / "
                          << (spec->item ? spec->item : "(no item)") << (spec->mode ? " (a mode)" : "")
                          << " names no item its page builds";
}

// A time, rate, frequency or share is judged against what the code gets for it: its
// declaration says where that is and where what was asked is; an item named as one declares
// that it is one. Items a new project greys (the PLL's output while the PLL is off) are reached
// through each choice of their page's own (on the Clock page, the oscillators' enables) and a
// few picked at random: each is judged wherever it is enabled.
TEST(EveryFamily, EachTimeRateFrequencyOrShareSaysWhatTheCodeGets)
{
    HeadlessContext ctx;
    std::set<std::string> faults;
    EachReachedPageState(ctx, 6, 88, [&](FamilyFrame& family, const std::string& entry, const std::string&) {
        EachItem(ctx.grid, [&](const Property& item) {
            if (item.kind() != PropertyKind::Text || !item.enabled())
                return;
            const std::optional<ItemSpec> spec = family.DeclaredItem(entry, item.parentName(), item.name());
            const std::string key = Key(family.partName + " " + entry, item);
            if (!spec) {
                if (NamedAsAQuantity(item.name()))
                    faults.insert(key + " is named as a time, rate, frequency or share and declares nothing");
                return;
            }
            if (NamedAsAQuantity(item.name()) && !IsJudged(spec->quantity))
                faults.insert(key + " is declared as no time, rate, frequency or share");
            if (IsJudged(spec->quantity) && !SaysWhatTheCodeGets(*spec))
                faults.insert(key + " does not say what the code gets for it");
            if (IsJudged(spec->quantity) && !SaysWhatWasAsked(*spec))
                faults.insert(key + " does not say where what was asked is");
        });
    });
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

namespace {

// The number a text reads as by the declaration, and the texts to try: each reads in a way a
// reader of a prefix would read otherwise, or lies just past an end of what the item takes.
std::vector<std::string> TextsToTry(const Takes& t)
{
    std::vector<std::string> texts{"12abc", "1.5", "1e3", "0x10", "FFG", " 7 ", "5.0", "-1", ""};
    const auto text = [&](double v) {
        return t.form == NumberForm::Hex ? Sprintf("%llX", static_cast<unsigned long long>(v)) : Sprintf("%.9g", v);
    };
    const double step = t.form == NumberForm::Fraction ? std::max(1e-6, std::fabs(t.high) * 1e-6) : 1;
    if (t.low > -Takes::kNoEnd && t.low >= 0) {
        texts.push_back(text(t.low));
        if (t.low - step >= 0 || t.form != NumberForm::Hex)
            texts.push_back(text(t.low - step));
    }
    if (t.high < Takes::kNoEnd) {
        texts.push_back(text(t.high));
        texts.push_back(text(t.high + step));
    }
    // A whole number inside the range written with an exponent ("0.2e1"): a reader of a prefix
    // reads 0.
    if (t.form != NumberForm::Hex)
        for (double v = std::max(2.0, std::ceil(t.low)); v <= std::min(t.high, 99.0); ++v)
            if (v > t.low || !t.aboveLow) {
                texts.push_back(Sprintf("%ge1", v / 10));
                break;
            }
    return texts;
}

}  // namespace

// Every text a user may type is taken as the whole of it or refused, with the one message that
// names what the item takes; an item that takes it shows the number it read (a time, rate,
// frequency or share shows what the code gets for it, which the judgement tells).
TEST(EveryFamily, EveryTextIsTakenWholeOrRefusedWithWhatTheItemTakes)
{
    HeadlessContext ctx;
    std::set<std::string> faults;
    EachPageState(ctx, 2, 89, [&](FamilyFrame& family, const std::string& entry, const std::string& where) {
        std::vector<std::pair<std::string, std::string>> items;
        EachItem(ctx.grid, [&](const Property& item) {
            if (item.kind() == PropertyKind::Text && item.enabled())
                items.emplace_back(item.parentName(), item.name());
        });
        for (const auto& [group, name] : items) {
            const std::optional<ItemSpec> spec = family.DeclaredItem(entry, group, name);
            Property* item = ctx.grid.findItem(group, name);
            if (!spec || !item || spec->takes.form == NumberForm::Text)
                continue;
            const std::string key = where + ": " + group + " / " + name;
            const std::string before = item->valueText();
            for (const std::string& text : TextsToTry(spec->takes)) {
                item = ctx.grid.findItem(group, name);
                if (!item || !item->enabled())
                    break;
                const std::string refusal = EditRefusal(*item, text);
                const Takes takes = spec->takesNow ? Takes{} : spec->takes;
                const std::optional<double> read = ReadTaken(spec->takesNow ? takes : spec->takes, text);
                if (!spec->takesNow && refusal.empty() != read.has_value()) {
                    faults.insert(key + " \"" + text + "\": " + (refusal.empty() ? "taken" : refusal) +
                                  " where its declaration " + (read ? "takes it" : "refuses it"));
                    continue;
                }
                if (!refusal.empty()) {
                    if (refusal.find(" takes ") == std::string::npos || refusal.back() != '.')
                        faults.insert(key + " \"" + text + "\" refused with \"" + refusal + "\"");
                    continue;
                }
                if (spec->quantity != Quantity::None && spec->quantity != Quantity::Divisor)
                    continue;
                Edit(family, ctx.grid, group, name, text, Checks::Skip);
                const Property* shown = ctx.grid.findItem(group, name);
                const std::optional<double> now = shown ? ReadNumber(spec->takes, shown->valueText()) : std::nullopt;
                if (read && (!now || *now != *read))
                    faults.insert(key + " \"" + text + "\" is shown as \"" + (shown ? shown->valueText() : "") + "\"");
            }
            Edit(family, ctx.grid, group, name, before, Checks::Skip);
        }
    });
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

namespace {

// A page as the user reads it: every item's value, greyed or not.
std::string PageText(const PropertyGrid& grid)
{
    std::string text;
    EachItem(grid, [&](const Property& p) {
        text += p.parentName() + " / " + p.name() + " = " + p.valueText() + (p.enabled() ? "\n" : " (greyed)\n");
    });
    return text;
}

// What the user sees of the device as it stands, nothing recomputed (as after a check run that
// a tick or a pin started, or a repaint): the page the grid shows, refreshed; the clock view's
// controls as they are and its drawing; every file the generation writes; the project file.
std::map<std::string, std::string> InSight(FamilyFrame& dev, PropertyGrid& grid, HeadlessClockView& view,
                                           const std::string& vda)
{
    std::map<std::string, std::string> seen;
    dev.RefreshPeriGrid(&grid);
    seen["the page shown"] = PageText(grid);
    std::string& controls = seen["clock view controls"];
    for (const auto& [id, combo] : view.combos)
        controls += Sprintf("%d: ", id) + (combo->sel < 0 ? "" : combo->text(combo->sel)) +
                    (combo->enabled ? "\n" : " (greyed)\n");
    for (const auto& [id, edit] : view.edits)
        controls += Sprintf("%d: \"", id) + edit->value + (edit->enabled ? "\"\n" : "\" (greyed)\n");
    RecordingDrawContext dc;
    dev.DrawClockTree(&view, &dc);
    for (const std::string& call : dc.calls)
        seen["clock view drawing"] += call + "\n";
    TempDir dir;
    dev.GenerateCode(&dev, dir.path());
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir.path()))
        if (file.is_regular_file())
            seen["code " + std::filesystem::relative(file.path(), dir.path()).string()] = ReadFileBytes(file.path());
    g_strVdaPath = vda;
    EXPECT_TRUE(dev.SaveDeviceSettings());
    seen["project file"] = ReadFileBytes(vda);
    return seen;
}

// Every entry's page as a select shows it.
std::map<std::string, std::string> EveryPage(FamilyFrame& dev, PropertyGrid& grid)
{
    std::map<std::string, std::string> pages;
    for (const peri_pin_struct& entry : dev.peris) {
        Select(dev, grid, entry.name, Checks::Skip);
        pages["page " + entry.name] = PageText(grid);
    }
    return pages;
}

// The first line where the two texts differ.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t line = a.rfind('\n', at);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "before: " + a.substr(from, a.find('\n', at) - from) + "\nafter:  " + b.substr(from, b.find('\n', at) - from);
}

void ExpectSame(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after,
                const std::string& where)
{
    for (const auto& [part, text] : before) {
        const auto now = after.find(part);
        if (now == after.end())
            ADD_FAILURE() << where << ": " << part << " is gone after the check run";
        else if (now->second != text)
            ADD_FAILURE() << where << ": the check run changed " << part << "\n" << FirstDifference(text, now->second);
    }
    for (const auto& [part, text] : after)
        if (!before.count(part))
            ADD_FAILURE() << where << ": " << part << " is new after the check run";
}

}  // namespace

// Advice is found by trying settings on the device and putting them back: a check run that
// tells held values (each time, rate, frequency and share typed far beyond what it can get, or
// near the top of what it takes, its clocks running)
// leaves the device as it was. What the user sees right after it, before anything recomputes
// (the page, the clock view, the generated code, the project file) is what the recomputation
// before it left, and every page shows what it showed; on every sample device, with the Clock
// page shown, and again with two entries whose values are held shown (picked at random, seed 91).
TEST(EveryFamily, TryingSettingsForAdviceChangesNoSetting)
{
    HeadlessContext ctx;
    TempDir dir;
    std::mt19937 random(91);
    EachSampleDevice([&](FamilyFrame& dev) {
        // The clocks a new project leaves stopped run: every oscillator and clock the Clock page
        // enables, every divisor of no clock at its least.
        Select(dev, ctx.grid, "Clock", Checks::Skip);
        for (const ShownChoice& choice : EnabledChoices(ctx.grid))
            for (const std::string& option : choice.options)
                if (option != choice.value && (EqualsNoCase(option, "Enable") || EqualsNoCase(option, "Use")))
                    Edit(dev, ctx.grid, choice.group, choice.name, option, Checks::Skip);
        for (const peri_pin_struct& entry : dev.peris) {
            Select(dev, ctx.grid, entry.name, Checks::Skip);
            std::vector<std::tuple<std::string, std::string, std::string>> divisors;
            EachItem(ctx.grid, [&](const Property& item) {
                const std::optional<ItemSpec> spec =
                    item.enabled() ? dev.DeclaredItem(entry.name, item.parentName(), item.name()) : std::nullopt;
                if (spec && spec->quantity == Quantity::Divisor && ReadNumber(spec->takes, item.valueText()) == 0.0)
                    divisors.emplace_back(item.parentName(), item.name(), Sprintf("%.9g", std::max(1.0, spec->takes.low)));
            });
            for (const auto& [group, name, least] : divisors)
                Edit(dev, ctx.grid, group, name, least, Checks::Skip);
        }
        std::set<std::string> typedOn;
        for (const peri_pin_struct& entry : dev.peris) {
            Select(dev, ctx.grid, entry.name, Checks::Skip);
            std::vector<std::tuple<std::string, std::string, std::string>> items;
            EachItem(ctx.grid, [&](const Property& item) {
                const std::optional<ItemSpec> spec =
                    item.enabled() ? dev.DeclaredItem(entry.name, item.parentName(), item.name()) : std::nullopt;
                if (spec && IsJudged(spec->quantity))
                    items.emplace_back(item.parentName(), item.name(),
                                       spec->takes.high < Takes::kNoEnd
                                           ? Sprintf("%.9g", std::floor(spec->takes.high * 0.77))
                                           : "1000000000");
            });
            for (const auto& [group, name, far] : items)
                Edit(dev, ctx.grid, group, name, far, Checks::Skip);
            if (!items.empty())
                typedOn.insert(entry.name);
        }
        HeadlessClockView view;
        g_pClockView = &view;
        dev.CreateClockControls(&view);
        const std::string vda = dir / (dev.partName + ".vda");
        std::set<std::string> heldOn;
        const auto checked = [&](const std::string& shown) {
            Select(dev, ctx.grid, shown, Checks::Skip);
            dev.ModelToClockDlg(&view);
            const std::map<std::string, std::string> before = InSight(dev, ctx.grid, view, vda);
            const std::map<std::string, std::string> pagesBefore = EveryPage(dev, ctx.grid);
            Select(dev, ctx.grid, shown, Checks::Skip);
            dev.ModelToClockDlg(&view);
            ctx.output.lines.clear();
            dev.RunChecks();
            for (const std::string& line : ctx.output.lines) {
                const std::size_t from = line.find_first_not_of(' ');
                const std::size_t at = line.find(" : ");
                if (from != std::string::npos && at != std::string::npos && line.find(" is held to ") != std::string::npos)
                    heldOn.insert(line.substr(from, at - from));
            }
            const std::string where = dev.partName + " (" + shown + " shown)";
            ExpectSame(before, InSight(dev, ctx.grid, view, vda), where);
            ExpectSame(pagesBefore, EveryPage(dev, ctx.grid), where);
        };
        checked("Clock");
        std::vector<std::string> heldEntries;
        for (const std::string& entry : typedOn)
            if (entry != "Clock" && heldOn.count(entry))
                heldEntries.push_back(entry);
        std::shuffle(heldEntries.begin(), heldEntries.end(), random);
        for (std::size_t k = 0; k < heldEntries.size() && k < 2; ++k)
            checked(heldEntries[k]);
        g_pClockView = nullptr;
        EXPECT_FALSE(heldOn.empty()) << dev.partName << ": no value was held, so nothing was tried";
    });
}

// The doubles 32 to 43 of a block keep the requests of its typed values (FitRequest): each kind
// leaves every other one of them alone. Every such double a kind does not declare as a request
// (or as what its last fit left) is filled with a mark on every block of every sample device; a
// recomputation and every page built and refreshed leave every mark where it was.
TEST(EveryFamily, TheRequestDoublesAreLeftToTheRequests)
{
    HeadlessContext ctx;
    constexpr double kMark = -123456.789;
    std::set<std::string> faults;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            auto& family = dynamic_cast<FamilyFrame&>(*dev);
            std::vector<std::pair<RegImage*, int>> marked;
            for (const BlockSpec& blockSpec : family.Desc().blocks) {
                if (!blockSpec.kind)
                    continue;
                std::set<int> declared;
                for (const ItemSpec& spec : blockSpec.kind->items)
                    if (spec.request.request >= 0) {
                        declared.insert(spec.request.request);
                        declared.insert(spec.request.fitted);
                    }
                for (RegImage& block : family.Blocks(blockSpec.id))
                    for (int k = 32; k < 44; ++k)
                        if (!declared.count(k)) {
                            block.value[k] = kMark;
                            marked.emplace_back(&block, k);
                        }
            }
            dev->RecalcDerived();
            for (const peri_pin_struct& entry : dev->peris)
                Select(*dev, ctx.grid, entry.name, Checks::Skip);
            for (const auto& [block, k] : marked)
                if (block->value[k] != kMark)
                    for (const BlockSpec& blockSpec : family.Desc().blocks)
                        for (const RegImage& b : family.Blocks(blockSpec.id))
                            if (&b == block)
                                faults.insert(dev->partName + " " + blockSpec.id + ": value[" + std::to_string(k) +
                                              "] is no declared request, and the kind wrote it");
        }
    }
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

// Every item of every page of every sample device, as a new project has it and after choices
// picked at random: each editable item declares what it takes, each time, rate, frequency or
// share where what was asked and what the code gets are, and every text is taken whole or refused
// with the range the declaration states; trying settings for advice changes none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "EditAcceptance.h"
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

// Advice is found by trying settings on the device and putting them back: a check run that
// tells held values (each time, rate, frequency and share typed far beyond what it can get)
// leaves every setting as it was, down to the project file it saves.
TEST(EveryFamily, TryingSettingsForAdviceChangesNoSetting)
{
    HeadlessContext ctx;
    TempDir dir;
    int held = 0;
    EachSampleDevice([&](FamilyFrame& dev) {
        for (const peri_pin_struct& entry : dev.peris) {
            Select(dev, ctx.grid, entry.name, Checks::Skip);
            std::vector<std::pair<std::string, std::string>> items;
            EachItem(ctx.grid, [&](const Property& item) {
                const std::optional<ItemSpec> spec =
                    item.enabled() ? dev.DeclaredItem(entry.name, item.parentName(), item.name()) : std::nullopt;
                if (spec && IsJudged(spec->quantity))
                    items.emplace_back(item.parentName(), item.name());
            });
            for (const auto& [group, name] : items)
                Edit(dev, ctx.grid, group, name, "1000000000", Checks::Skip);
        }
        const auto saved = [&] {
            g_strVdaPath = dir / (dev.partName + ".vda");
            EXPECT_TRUE(dev.SaveDeviceSettings());
            return ReadFileBytes(g_strVdaPath);
        };
        const std::string before = saved();
        ctx.output.lines.clear();
        dev.RunChecks();
        for (const std::string& line : ctx.output.lines)
            held += line.find(" is held to ") != std::string::npos;
        EXPECT_EQ(saved(), before) << dev.partName << ": the check run changed a setting";
    });
    EXPECT_GT(held, 0) << "no value was held, so nothing was tried";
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

// Test helpers of the PLL family tests: TQ6B60x devices from the small fixture (no ports D and E)
// or the sample device folder, and a second family on the PLL frame with the TQ6B65x clock
// tree, which shows the frame serving a tree of fourteen selectors.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "TableDrivenFixture.h"
#include "pll/CDev_TQ6B60x.h"
#include "pll/PllClockVariants.h"
#include "pll/PllFamily.h"

namespace plltest {

constexpr int kLsiOn = PllFamily::kLsiOn;
constexpr int kSubOscOn = PllFamily::kSubOscOn;
constexpr int kHsiOn = PllFamily::kHsiOn;
constexpr int kMainOscOn = PllFamily::kMainOscOn;
constexpr int kPllOn = PllFamily::kPllOn;

inline PllFamily& Pll(CDev_Parent& dev)
{
    return dynamic_cast<PllFamily&>(dev);
}

// The TQ6B601 of the small fixture, peripheral list built.
inline std::unique_ptr<CDev_Parent> SmallDevice()
{
    return tdtest::DeviceOf(tdtest::Fixture("pll_small.txt"), "TQ6B60x");
}

// The TQ6B602 of the sample database, its templates found through devFolder.
inline std::unique_ptr<CDev_Parent> SampleDevice()
{
    return tdtest::SampleDevice("dev_TQ6B60x", "TQ6B60x");
}

inline RegImage& Block(CDev_Parent& dev, const std::string& id, int instance = 0)
{
    RegImage* block = Pll(dev).Block(id, instance);
    EXPECT_NE(block, nullptr) << id << instance;
    static RegImage none{};
    return block ? *block : none;
}

inline constexpr RecordStep kClockRecordsOnly[] = {kPllClockRecords};
inline constexpr FamilyDesc kClockOnlyFrame{
    .maxDefinitions = 0,
    .clockPage = PllClockPage(kPllClockItemsTq6b65),
    .lastPort = 0,
    .records = kClockRecordsOnly,
};

// The clock page, the clock records and nothing else, on the TQ6B65x clock tree.
class FourteenSelectorFamily : public PllFamily {
public:
    FourteenSelectorFamily() : PllFamily(kClockOnlyFrame, kPllClockTq6b65) { ResetClock(); }
};

// An edited item outside any page: a text item, or a choice of `options` showing `value`, in
// the group `group`. The group owns it.
inline Property* LooseItem(std::unique_ptr<Property>& group, const std::string& groupName, const std::string& item,
                           const std::string& value, std::initializer_list<const char*> options = {})
{
    group = Property::MakeGroup(groupName);
    auto prop = options.size() ? Property::MakeChoice(item, value, "") : Property::MakeText(item, value, "");
    for (const char* option : options)
        prop->addOption(option);
    return group->addSubItem(std::move(prop));
}

// A text typed into an item of the selected page as the desktop takes it: the grid's refusal
// ("" where the item takes it, and the edit is then made as the shell makes it).
inline std::string TypeInto(CDev_Parent& dev, PropertyGrid& grid, const std::string& group, const std::string& item,
                            const std::string& text)
{
    const Property* prop = grid.findItem(group, item);
    if (!prop)
        return "no item " + group + " / " + item;
    const std::string refusal = EditRefusal(*prop, text);
    if (refusal.empty()) {
        EXPECT_TRUE(tdtest::Edit(dev, grid, group, item, text));
    }
    return refusal;
}

// The options of a choice item, none for a missing item.
inline std::vector<std::string> Options(const Property* p)
{
    std::vector<std::string> out;
    for (int i = 0; p && i < p->optionCount(); ++i)
        out.push_back(p->option(i));
    return out;
}

// The lines of a text that begin with `key`.
inline std::vector<std::string> LinesOf(const std::string& text, char key)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == key)
            lines.push_back(line);
    return lines;
}

// A project data file in a folder of its own, handed to a device through its context.
struct FileSession {
    FileSession() { ctx.projectFile = dir / "p.vda"; }
    TempDir dir;
    FamilyContext ctx;
};

// Loads a project data file holding `text` into `dev`, then gives it the program's context back.
inline void LoadText(CDev_Parent& dev, const std::string& text)
{
    FileSession files;
    WriteFileBytes(files.ctx.projectFile, text);
    dev.SetContext(&files.ctx);
    EXPECT_TRUE(dev.LoadDeviceSettings());
    dev.SetContext(nullptr);
}

// The lines of SystemClock_Config that `family` writes now.
inline std::vector<std::string> SystemClockLines(PllFamily& family)
{
    TempDir dir;
    EXPECT_TRUE(family.CDev_Parent::GenerateCode(&family, dir.path()));
    family.GenSystemClockConfig();
    family.CloseCodeFiles();
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(dir.path() + "/Source/Main/SystemClock.c"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const auto head = std::find(lines.begin(), lines.end(), "void\tSystemClock_Config(void)");
    return std::vector<std::string>(head, lines.end());
}

// The generated files of `dev` in `dir`, after a recomputation as the shell makes one.
inline std::string Generated(CDev_Parent& dev, const TempDir& dir, const std::string& file)
{
    dev.RecalcDerived();
    EXPECT_TRUE(dev.GenerateCode(&dev, dir.path()));
    return ReadFileBytes(dir.path() + "/Source/Main/" + file);
}

// `text` from the first place of `from` up to that of `to` after it (to the end when empty or
// not found); a marker for a missing `from`.
inline std::string TextFrom(const std::string& text, const std::string& from, const std::string& to = "")
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        return "<no " + from + ">";
    const std::size_t end = to.empty() ? std::string::npos : text.find(to, at + from.size());
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Part of a generated file against a golden file of tests/devices/golden/pll.
inline ::testing::AssertionResult MatchesGolden(const std::string& text, const std::string& golden)
{
    TempDir dir;
    const std::string part = dir.path() + "/part";
    WriteFileBytes(part, text);
    return FileMatchesGolden(part, TestsDir() + "/devices/golden/pll/" + golden);
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Settings, and lines SystemClock_Config then writes and does not write (beginnings of lines).
struct SystemClockCase {
    const char* what;
    std::function<void(CDev_Parent&, PllFamily&)> set;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};
// Each case on a fresh device of `make`, its clock computed.
inline void ExpectSystemClockLines(std::span<const SystemClockCase> cases, std::unique_ptr<CDev_Parent> (*make)())
{
    for (const SystemClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = make();
        c.set(*dev, Pll(*dev));
        Pll(*dev).CalcClockTree();
        const std::vector<std::string> lines = SystemClockLines(Pll(*dev));
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(lines, line)) << line;
        for (const std::string& prefix : c.absent)
            EXPECT_FALSE(HasPrefix(lines, prefix)) << prefix;
    }
}

}  // namespace plltest

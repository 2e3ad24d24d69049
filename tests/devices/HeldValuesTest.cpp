// What was typed and what the code gets, judged once by the frame from the items' declarations:
// a value further than its tolerance or beyond half the fit's step is told with how far, and with
// the settings that move it, found by trying them on the device and putting them back; a value
// nobody typed is not told as typed; one that two entries show is told once, by the entry it was
// typed into. A request never typed keeps its sign bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "OutputList.h"
#include "PropertyGrid.h"
#include "TestSupport.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"

namespace {

using namespace pages;

// A rate counter: the Clock page's "Clock" (1, 2 or 4 MHz) over the page's "Divisor" (a choice of
// 1, 2, 4 or 8) and "Prescaler" (1 to 16); "Rate (Hz)" typed (value[1], its request kept in
// value[32]) shows what was asked, what the code gets is value[2]; "Mode" turns the entry into
// a counter of something else (a declared mode, never advice). Word 0: divisor, 1: prescaler,
// 2: mode; block word 3 set: its rate is kept in the first block (a setting two entries show),
// told by the instance word 4 names.
constexpr RequestSlots kRate = TypedValue(1, 0);
constexpr const char* kDivisors[] = {"1", "2", "4", "8", nullptr};
constexpr const char* kModes[] = {"Rate", "Events", nullptr};
constexpr const char* kClocks[] = {"1MHz", "2MHz", "4MHz", nullptr};

int g_clockChoice = 0;
double g_step = 0;

RegImage& Shared(const ItemPlace& p) { return *const_cast<FamilyFrame&>(p.family).Block("RATE", 0); }

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    PageBuilder page(grid);
    page.Group("Counter");
    page.Choice("Mode", kModes, b.word[2], "");
    page.Choice("Divisor", kDivisors, b.word[0], "");
    page.Text("Prescaler", Sprintf("%u", b.word[1]), "");
    page.Text("Rate (Hz)", "0", "");
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Counter", 2, Sprintf("%u", b.word[1]));
    SetGroupItem(grid, "Counter", 3, Sprintf("%.3f", RequestOf(b, kRate)));
    return true;
}

bool Change(FamilyFrame& family, RegImage& b, const PageEdit& e, int)
{
    RegImage& kept = b.word[3] ? *family.Block("RATE", 0) : b;
    if (e.item == "Divisor")
        b.word[0] = static_cast<std::uint32_t>(e.choice);
    else if (e.item == "Mode")
        b.word[2] = static_cast<std::uint32_t>(e.choice);
    else if (e.item == "Prescaler")
        b.word[1] = static_cast<std::uint32_t>(e.number);
    else if (e.item == "Rate (Hz)")
        KeepRequest(kept, kRate, e.number);
    return true;
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = 1e6 * (1 << g_clockChoice);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        FitFromRequest(b, kRate, [] {});
        b.value[2] = b.word[2] ? clock * 8 : clock / (1 << b.word[0]) / std::max(1u, b.word[1]);
    }
}

void Reset(RegImage& b, int)
{
    b.word[1] = 1;
    b.value[32] = -1e6;  // a default nobody typed
}

std::optional<Asked> AskedRate(const ItemPlace& p)
{
    const RegImage& b = p.block->word[3] ? Shared(p) : *p.block;
    return Asked{.value = RequestOf(b, kRate), .block = &b, .slot = kRate.request,
                 .teller = b.word[3] ? static_cast<int>(b.word[4]) : -1};
}

std::optional<double> CodeRate(const ItemPlace& p)
{
    return (p.block->word[3] ? Shared(p) : *p.block).value[2];
}

double Step(const ItemPlace&) { return g_step; }

constexpr ItemSpec kItems[] = {
    {.group = "Counter", .item = "Mode", .mode = true},
    {.group = "Counter", .item = "Prescaler", .takes = WholeFrom(1, 16)},
    {.group = "Counter", .item = "Rate (Hz)", .takes = NumberAbove(0), .quantity = Quantity::Rate, .asked = AskedRate,
     .codeGets = CodeRate, .step = Step, .showsRequest = true},
};
// The same counter on an asynchronous serial line, its request read by the frame.
constexpr ItemSpec kSerialItems[] = {
    {.group = "Counter", .item = "Mode", .mode = true},
    {.group = "Counter", .item = "Prescaler", .takes = WholeFrom(1, 16)},
    {.group = "Counter", .item = "Rate (Hz)", .takes = NumberAbove(0), .quantity = Quantity::SerialRate,
     .request = kRate, .codeValue = 2, .step = Step, .showsRequest = true},
};
bool NoCheck(FamilyFrame&, const BlockSpec&) { return true; }
const Kind kRateKind{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset,
                     .check = NoCheck, .derive = Derive};
const Kind kSerialKind{.items = kSerialItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset,
                       .check = NoCheck, .derive = Derive};

bool BuildClock(FamilyFrame&, PropertyGrid* grid, int)
{
    PageBuilder page(grid);
    page.Group("Clock source");
    page.Choice("Clock", kClocks, static_cast<std::uint32_t>(g_clockChoice), "");
    return true;
}
bool ChangeClock(FamilyFrame&, const PageEdit& e, int)
{
    g_clockChoice = e.choice;
    return true;
}

const char* const kDefinitions[] = {"Clock", "RATE0", "RATE1", "RATE2", "UART0", nullptr};
const BlockSpec kBlocks[] = {{"RATE", 3, "RATE%d", 'r', &kRateKind}, {"UART", 1, "UART%d", 'u', &kSerialKind}};
const FamilyStep kRecompute[] = {{"RATE"}, {"UART"}};
const FamilyStep kChecks[] = {{"RATE"}};
const FamilyDesc kDesc{
    .periDefinitions = kDefinitions,
    .maxDefinitions = 10,
    .clockPage = {.build = BuildClock, .change = ChangeClock},
    .blocks = kBlocks,
    .recompute = kRecompute,
    .checks = kChecks,
};

class RateFamily : public FamilyFrame {
public:
    RateFamily() : FamilyFrame(kDesc)
    {
        g_clockChoice = 0;
        g_step = 0;
        BuildPeriList();
        ResetDefaults();
        SetContext(&context);
        for (int i = 0; i < static_cast<int>(peris.size()); ++i)
            if (peris[static_cast<std::size_t>(i)].name != "Clock")
                TogglePeri(i);
        RecalcDerived();
    }
    std::any OwnSettings() const override { return g_clockChoice; }
    void SetOwnSettings(const std::any& kept) override { g_clockChoice = std::any_cast<int>(kept); }
    // The rate typed into an entry's page, at divisor choice `divisor` and prescaler `prescaler`.
    void Type(const std::string& entry, double rate, std::uint32_t divisor = 0, std::uint32_t prescaler = 1)
    {
        RegImage& b = Entry(entry);
        b.word[0] = divisor;
        b.word[1] = prescaler;
        context.selectedEntry = FindPeri(entry);
        PropertyGrid grid;
        BuildPeriGrid(&grid);
        Property* item = grid.findItem("Counter", "Rate (Hz)");
        ASSERT_NE(item, nullptr);
        item->setValueText(Sprintf("%.9g", rate));
        OnPeriPropChanged(item);
        RecalcDerived();
    }
    RegImage& Entry(const std::string& entry)
    {
        return entry.rfind("UART", 0) == 0 ? *Block("UART", 0) : *Block("RATE", entry.back() - '0');
    }
    int BlameOf(const std::string& entry) const { return peris[static_cast<std::size_t>(FindPeri(entry))].errTarget; }
    FamilyContext context;
};

// The lines told after the count, of one entry where it is named.
std::vector<std::string> Told(const HeadlessContext& ctx, const std::string& entry = "")
{
    std::vector<std::string> told;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        if (entry.empty() || ctx.output.lines[i].rfind("    " + entry + " : ", 0) == 0)
            told.push_back(ctx.output.lines[i]);
    return told;
}

}  // namespace

// Told beyond the tolerance of its quantity (1 %, 2 % for a serial line) or beyond half the
// fit's step, with the miss in percent; not told within both, nor without what was asked.
TEST(HeldValues, AValueFurtherThanItsToleranceOrHalfAStepIsToldWithHowFar)
{
    struct Case {
        const char* what;
        const char* entry;
        double typed;
        std::uint32_t prescaler;
        double step;
        const char* told;  // nullptr: nothing
    };
    // 1 MHz over the prescaler: 1000000, 500000, 333333.333, 250000, ...
    const Case cases[] = {
        {"exact", "RATE0", 500000, 2, 0, nullptr},
        {"0.9 % off", "RATE0", 504500, 2, 0, nullptr},
        {"1.1 % off, every setting moving it past", "RATE0", 505500, 2, 0,
         "RATE0 : Rate (Hz) 505500 is held to 500000.000 (-1.1 %), the nearest it gives"},
        {"1.1 % off on a serial line", "UART0", 505500, 2, 0, nullptr},
        {"2.1 % off on a serial line", "UART0", 510700, 2, 0,
         "UART0 : Rate (Hz) 510700 is held to 500000.000 (-2.1 %), the nearest it gives"},
        {"within the tolerance but past half the fit's step", "RATE0", 501000, 2, 1000,
         "RATE0 : Rate (Hz) 501000 is held to 500000.000 (-0.20 %), the nearest it gives"},
        {"within half the fit's step", "RATE0", 500400, 2, 1000, nullptr},
        {"far above, the prescaler at its end", "RATE0", 1e9, 1, 0,
         "RATE0 : Rate (Hz) 1000000000 is held to 1000000.000 (-99.9 %), set Clock 4MHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        RateFamily f;
        f.Type(c.entry, c.typed, 0, c.prescaler);
        g_step = c.step;
        f.RunChecks();
        EXPECT_EQ(Told(ctx), c.told ? std::vector<std::string>{std::string("    ") + c.told} : std::vector<std::string>{});
        EXPECT_EQ(f.BlameOf(c.entry), c.told ? f.FindPeri(c.entry) : -1);
    }
}

// The settings named are the ones that, made alone, move the value toward what was typed: the
// entry's page first (the nearest first, one choice of an item), the Clock page only where the
// page has none, never the entry's mode; "the most it gives" where nothing moves it. Trying
// them changes nothing.
TEST(HeldValues, TheSettingsNamedAreTheOnesThatMoveTheValue)
{
    struct Case {
        const char* what;
        double typed;
        std::uint32_t divisor, prescaler;
        int clock;
        const char* told;
    };
    const Case cases[] = {
        {"slower: a larger prescaler or a larger divisor, the nearest first", 120000, 0, 2, 0,
         "RATE0 : Rate (Hz) 120000 is held to 500000.000 (+316.7 %), set Divisor 4 or a larger Prescaler"},
        {"faster, the page at its ends: the Clock page", 3.5e6, 0, 1, 0,
         "RATE0 : Rate (Hz) 3500000 is held to 1000000.000 (-71.4 %), set Clock 4MHz"},
        {"faster, at the fastest clock too", 9e6, 0, 1, 2,
         "RATE0 : Rate (Hz) 9000000 is held to 4000000.000 (-55.6 %), the most it gives"},
        {"slower than the slowest", 100, 3, 16, 0,
         "RATE0 : Rate (Hz) 100 is held to 7812.500 (+7712.5 %), the least it gives"},
        {"the largest number an item takes, written out whole", 1e12, 0, 1, 2,
         "RATE0 : Rate (Hz) 1000000000000 is held to 4000000.000 (-100.0 %), the most it gives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        RateFamily f;
        g_clockChoice = c.clock;
        f.Type("RATE0", c.typed, c.divisor, c.prescaler);
        const RegImage before = f.Entry("RATE0");
        f.RunChecks();
        EXPECT_EQ(Told(ctx, "RATE0"), (std::vector<std::string>{std::string("    ") + c.told}));
        EXPECT_EQ(std::memcmp(&before, &f.Entry("RATE0"), sizeof before), 0) << "the settings tried are put back";
        EXPECT_EQ(g_clockChoice, c.clock);
    }
}

// A value nobody typed is told only where the page shows it as asked, and then as the default;
// one typed is typed whatever its value, the default's included.
TEST(HeldValues, ADefaultIsToldOnlyAsTheDefault)
{
    for (const char* entry : {"RATE0", "UART0"}) {
        SCOPED_TRACE(entry);
        HeadlessContext ctx;
        RateFamily f;
        f.RunChecks();
        EXPECT_EQ(Told(ctx), std::vector<std::string>{}) << "a default the code gives";
        f.Entry(entry).word[1] = 16;
        f.RecalcDerived();
        f.RunChecks();
        const std::vector<std::string> told{std::string("    ") + entry +
                                            " : Rate (Hz) 1000000 (its default) is held to 62500.000 (-93.8 %), set a "
                                            "smaller Prescaler"};
        EXPECT_EQ(Told(ctx), told);
        f.Type(entry, 1e6, 0, 16);  // the default, typed
        f.RunChecks();
        EXPECT_EQ(Told(ctx), (std::vector<std::string>{std::string("    ") + entry +
                                                       " : Rate (Hz) 1000000 is held to 62500.000 (-93.8 %), set a "
                                                       "smaller Prescaler"}));
        f.Type(entry, 999000, 0, 16);
        f.RunChecks();
        EXPECT_EQ(Told(ctx), (std::vector<std::string>{std::string("    ") + entry +
                                                       " : Rate (Hz) 999000 is held to 62500.000 (-93.7 %), set a "
                                                       "smaller Prescaler"}));
    }
}

// A setting two entries' pages show is told once, by the entry it was typed into; an entry not
// ticked tells nothing.
TEST(HeldValues, ASharedValueIsToldOnceByTheEntryItWasTypedInto)
{
    HeadlessContext ctx;
    RateFamily f;
    for (const char* entry : {"RATE1", "RATE2"}) {
        f.Entry(entry).word[3] = 1;
        f.Entry(entry).word[4] = 2;  // typed into RATE2's page
    }
    f.Block("RATE", 0)->word[3] = 1;
    f.Block("RATE", 0)->word[4] = 2;
    f.Type("RATE2", 3.5e6);
    f.RunChecks();
    EXPECT_EQ(Told(ctx), (std::vector<std::string>{
                             "    RATE2 : Rate (Hz) 3500000 is held to 1000000.000 (-71.4 %), set Clock 4MHz"}));
    f.TogglePeri(f.FindPeri("RATE2"));
    f.RunChecks();
    EXPECT_EQ(Told(ctx), (std::vector<std::string>{
                             "    RATE0 : Rate (Hz) 3500000 is held to 1000000.000 (-71.4 %), set Clock 4MHz"}));
}

// A request taken from the shown value (a default, or a file without requests) keeps its sign
// bit: it is fitted by its magnitude and never told as typed; one kept by an edit is typed.
TEST(FitRequest, ARequestNeverTypedIsFittedButNotTypedOne)
{
    constexpr RequestSlots kSlots = TypedValue(1, 0);
    RegImage b{};
    b.value[1] = 1.0;  // a default the block's reset gave
    FitFromRequest(b, kSlots, [&] { b.value[1] = 65.536; });
    EXPECT_EQ(RequestOf(b, kSlots), 1.0);
    EXPECT_FALSE(RequestTyped(b, kSlots));
    // A second fit starts from the same default, still not typed.
    FitFromRequest(b, kSlots, [&] { EXPECT_EQ(b.value[1], 1.0); });
    EXPECT_FALSE(RequestTyped(b, kSlots));
    // Typed.
    ASSERT_TRUE(KeepRequest(b, kSlots, 100.0));
    FitFromRequest(b, kSlots, [&] { b.value[1] = 65.536; });
    EXPECT_TRUE(RequestTyped(b, kSlots));
    EXPECT_EQ(RequestOf(b, kSlots), 100.0);
    // A shown value someone else wrote since is the request again, as not typed.
    b.value[1] = 7.0;
    EXPECT_EQ(RequestOf(b, kSlots), 7.0);
    EXPECT_FALSE(RequestTyped(b, kSlots));
}

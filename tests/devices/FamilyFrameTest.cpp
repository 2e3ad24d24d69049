// The family frame: page dispatch by entry name, the orders of recomputation, checks,
// generation and records, the block defaults, the family context, and one kind that runs on
// the blocks of two different families.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OutputList.h"
#include "PropertyGrid.h"
#include "TestSupport.h"
#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Stub callbacks append a line to the shared log g_calls, and constant tables wire them into a
// FamilyDesc that FamilyFrame runs from. Each test drives a TestFamily through a public entry
// point such as BuildPeriGrid, RecalcDerived or GenerateCode, then compares the drained log with
// the calls and order it expects. Because the log is global, a test has to drain it after
// constructing a family and before the step it judges. The last part leaves the log aside: one
// counter kind derives values for two families that differ in clock and block layout, and its
// generated code is read back from one.
std::vector<std::string> g_calls;

void Call(const std::string& what) { g_calls.push_back(what); }

// ---- A test family that records what the frame calls ----------------------------------------

bool BuildPage(FamilyFrame&, PropertyGrid*, int index) { Call("build page " + std::to_string(index)); return true; }
bool ChangePage(FamilyFrame&, const PageEdit& e, int index) { Call("change page " + std::to_string(index) + " " + e.item); return true; }
bool RefreshPage(FamilyFrame&, PropertyGrid*, int index) { Call("refresh page " + std::to_string(index)); return true; }
bool BuildPort(FamilyFrame&, PropertyGrid*, int port) { Call("build port " + std::to_string(port)); return true; }
bool ChangePort(FamilyFrame&, const PageEdit&, int port) { Call("change port " + std::to_string(port)); return true; }

bool BuildKind(FamilyFrame&, PropertyGrid*, RegImage&, int i) { Call("build kind " + std::to_string(i)); return true; }
// The choice index goes into word 0, while the log gets the option's text, so picking "B" on UART1
// is logged as "change kind 1 B".
bool ChangeKind(FamilyFrame&, RegImage& b, const PageEdit& e, int i)
{
    b.word[0] = static_cast<std::uint32_t>(e.choice);
    Call("change kind " + std::to_string(i) + " " + e.value);
    return true;
}
bool RefreshKind(FamilyFrame&, PropertyGrid*, RegImage&, int i) { Call("refresh kind " + std::to_string(i)); return true; }
// The default depends on the instance, so a reset that passed the wrong index would show: UART
// instance 1 gets 101 and DMA instance 2 gets 102. Nothing is logged, which keeps construction out
// of the call lists.
void ResetKind(RegImage& b, int i) { b.word[1] = 100 + static_cast<std::uint32_t>(i); }
bool CheckKind(FamilyFrame&, const BlockSpec& s) { Call(std::string("check ") + s.id); return true; }
void DeriveKind(FamilyFrame&, const BlockSpec& s) { Call(std::string("derive ") + s.id); }
void GenerateKind(FamilyFrame&, const RegImage&, int i) { Call("generate " + std::to_string(i)); }

constexpr Kind MakeCodeBuilt()
{
    Kind k{};
    k.build = BuildKind;
    k.change = ChangeKind;
    k.refresh = RefreshKind;
    k.reset = ResetKind;
    k.check = CheckKind;
    k.derive = DeriveKind;
    k.generate = GenerateKind;
    return k;
}
const Kind kCodeBuilt = MakeCodeBuilt();

// The group and item names must match those of the property edited in PageDispatchByEntryName.
// Picking "B", the second of the three options, must leave word 0 at 1.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(1, "MODE", kFieldChoice, {0, 0, 2}, {0, 3}, {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}}, "mode"),
    EndOfTable(),
};
// With fields set but no build, change or refresh, the frame has to serve the page from the table.
// Reset and derive stay null too, so WDT keeps zeroed words and its recompute step logs nothing.
constexpr Kind MakeTableKind()
{
    Kind k{};
    k.fields = kFields;
    k.check = CheckKind;
    return k;
}
const Kind kTableKind = MakeTableKind();
// Every member is null. The frame must still give such a block an empty page, pass over its
// recompute step and save its record.
const Kind kNotBuilt{};

bool OwnStep(FamilyFrame&) { Call("own step"); return true; }
bool OwnCheck(FamilyFrame&) { Call("own check"); return true; }
void OwnGen(FamilyFrame&) { Call("own gen"); }

// The list ends at nullptr. GPIO-B is left out on purpose of the port numbers: GPIO-C must still
// arrive as port 2, from its letter and not its place among the ports listed. DMA has no entry
// here, yet its blocks exist.
const char* const kDefinitions[] = {"Clock", "GPIO-A", "GPIO-C", "UART0", "UART1", "WDT", "TIMER10", "TIMER11",
                                    "EXTRA", "LATER", nullptr};
// Each row gives the id, the instance count, the entry name pattern, the record letter and the
// kind. "TIMER1%d" makes TIMER11 instance 1 of TIMER1. The DMA rows have no pattern, so no entry
// opens them, but they are reset and saved like the others. Row order is the order of the saved
// records.
const BlockSpec kBlocks[] = {
    {"UART", 2, "UART%d", 'u', &kCodeBuilt},
    {"WDT", 1, "WDT", 'w', &kTableKind},
    {"TIMER1", 2, "TIMER1%d", 't', &kTableKind},
    {"DMA", 3, nullptr, 'd', &kCodeBuilt},
    {"LATER", 1, "LATER", 'l', &kNotBuilt},
};
// The 7 is handed to the callbacks as their index, so the log shows "build page 7" although EXTRA
// stands elsewhere in the list.
const NamedPage kPages[] = {{"EXTRA", {BuildPage, ChangePage, RefreshPage}, 7}};
// Only two of these five steps log anything: ABSENT names no block, and the kinds of WDT and LATER
// have no derive. The expected log is therefore "own step", "derive UART".
const FamilyStep kRecompute[] = {{"WDT"}, {nullptr, OwnStep}, {"UART"}, {"ABSENT"}, {"LATER"}};
const FamilyStep kChecks[] = {{nullptr, OwnCheck}, {"TIMER1"}, {"UART"}, {"ABSENT"}};
// An Own step calls its function once for the family, while a Kind step calls the kind's generate
// for the ticked instances of the block.
const GenStep kGeneration[] = {{nullptr, GenForm::Own, nullptr, OwnGen}, {"UART", GenForm::Kind}, {"ABSENT"}};
const RecordStep kRecords[] = {kPeriEnablesRecord, kBlockRecords};
// The port page has no refresh, which is why the GPIO cases expect a build and a change but no
// third call.
const FamilyDesc kDesc{
    .periDefinitions = kDefinitions,
    .maxDefinitions = 100,
    .clockPage = {BuildPage, ChangePage, RefreshPage},
    .lastPort = 'C',
    .portPage = {BuildPort, ChangePort, nullptr},
    .pages = kPages,
    .blocks = kBlocks,
    .recompute = kRecompute,
    .checks = kChecks,
    .generation = kGeneration,
    .records = kRecords,
};

class TestFamily : public FamilyFrame {
public:
    TestFamily() : FamilyFrame(kDesc)
    {
        SetPackage("T1", "LQFP", 32);
        // Pins 1 to 16 become PA0 to PA15 and pins 17 to 32 become PC0 to PC15, so the package has
        // ports A and C but no B.
        for (int n = 1; n <= pinCount; ++n)
            Pin(n)->names = n <= 16 ? Sprintf("PA%d", n - 1) : Sprintf("PC%d", n - 17);
        BuildPeriList();
        ResetDefaults();
        SetContext(&context);
    }
    FamilyContext context;
};

// Swapping with an empty vector returns the calls logged since the last Take and clears the log in
// one step.
std::vector<std::string> Take()
{
    std::vector<std::string> calls;
    calls.swap(g_calls);
    return calls;
}

}  // namespace

TEST(FamilyFrame, PageDispatchByEntryName)
{
    HeadlessContext ctx;
    struct Case {
        const char* entry;  // nullptr: a selection outside the list
        std::vector<std::string> calls;
        std::size_t groups;  // top-level items the build left
    };
    const Case cases[] = {
        {"Clock", {"build page 0", "change page 0 MODE", "refresh page 0"}, 0},
        {"GPIO-A", {"build port 0", "change port 0"}, 0},
        {"GPIO-C", {"build port 2", "change port 2"}, 0},
        {"UART1", {"build kind 1", "change kind 1 B", "refresh kind 1"}, 0},
        {"EXTRA", {"build page 7", "change page 7 MODE", "refresh page 7"}, 0},
        {"TIMER11", {}, 1},  // a table kind: the field engine builds the page
        {"LATER", {}, 0},    // a kind not built yet: an empty page
        {nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        TestFamily fam;
        // 99 lies past the end of the ten-entry list and stands for a selection that names
        // nothing; all three page calls must still return true.
        fam.context.selectedEntry = c.entry ? fam.FindPeri(c.entry) : 99;
        ASSERT_TRUE(!c.entry || fam.context.selectedEntry >= 0) << c.entry;
        PropertyGrid grid;
        // The leftover group proves that a build empties the grid first: the cases that expect 0
        // items would otherwise count 1.
        grid.addProperty(Property::MakeGroup("left over"));
        Take();
        EXPECT_TRUE(fam.BuildPeriGrid(&grid));
        EXPECT_EQ(static_cast<std::size_t>(grid.topLevelCount()), c.groups) << (c.entry ? c.entry : "none");
        // The edited item is made by hand because the stub builders add nothing to the grid. It
        // sits under a group so that the table kind can find its field by group and item name.
        auto group = Property::MakeGroup("Control reg.");
        auto choice = Property::MakeChoice("MODE", "B", "");
        for (const char* option : {"A", "B", "C"})
            choice->addOption(option);
        // Ownership moves into the group, so group has to stay alive while item is in use.
        Property* item = group->addSubItem(std::move(choice));
        EXPECT_TRUE(fam.OnPeriPropChanged(item));
        EXPECT_TRUE(fam.RefreshPeriGrid(&grid));
        EXPECT_EQ(Take(), c.calls) << (c.entry ? c.entry : "none");
        if (c.entry && std::string(c.entry) == "TIMER11") {
            EXPECT_EQ(fam.Block("TIMER1", 1)->word[0], 1u);  // "B" through ApplyFieldEdit
        }
    }
}

TEST(FamilyFrame, OrdersSkipBlocksTheFamilyLacks)
{
    HeadlessContext ctx;
    TestFamily fam;
    Take();
    fam.RecalcDerived();
    EXPECT_EQ(Take(), (std::vector<std::string>{"own step", "derive UART"}));

    fam.RunChecks();
    // the held values are judged on a recomputation after the checks
    EXPECT_EQ(Take(), (std::vector<std::string>{"own check", "check TIMER1", "check UART", "own step", "derive UART"}));
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 0"}));
    EXPECT_GE(ctx.periList.refreshes, 1);

    TempDir dir;
    // Only UART1 is ticked, so the UART step logs "generate 1" and nothing for instance 0.
    fam.TogglePeri(fam.FindPeri("UART1"));
    ASSERT_TRUE(fam.GenerateCode(&fam, dir.path()));
    EXPECT_EQ(Take(), (std::vector<std::string>{"own gen", "generate 1"}));
    EXPECT_FALSE(fam.AnyCodeFileOpen());
}

TEST(FamilyFrame, BlocksResetSaveAndLoadInBlockOrder)
{
    TempDir dir;
    TestFamily saved;
    EXPECT_EQ(saved.Block("UART", 1)->word[1], 101u);  // the kind's defaults
    EXPECT_EQ(saved.Block("DMA", 2)->word[1], 102u);
    EXPECT_EQ(saved.Block("WDT", 0)->word[1], 0u);     // a kind without defaults stays zero
    // UART has two instances, 0 and 1, so index 2 is the first one out of range and gives null,
    // not a neighbouring block.
    EXPECT_EQ(saved.Block("UART", 2), nullptr);
    EXPECT_TRUE(saved.Blocks("ABSENT").empty());

    saved.Block("DMA", 2)->word[5] = 0xABCD;
    saved.context.projectFile = dir / "p.vda";
    ASSERT_TRUE(saved.SaveDeviceSettings());
    std::vector<std::string> keys;
    std::istringstream file(ReadFileBytes(dir / "p.vda"));
    for (std::string line; std::getline(file, line);)
        keys.push_back(line.substr(0, 4));
    // Enables first, then every saved block: key and the instance in hex.
    const std::vector<std::string> blockKeys(keys.end() - 9, keys.end());
    // The nine keys are 2 UART, 1 WDT, 2 TIMER1, 3 DMA and 1 LATER, in the order of kBlocks. A
    // changed instance count there also changes the 9 taken from the end of the file.
    EXPECT_EQ(blockKeys, (std::vector<std::string>{"u00 ", "u01 ", "w00 ", "t00 ", "t01 ", "d00 ", "d01 ", "d02 ",
                                                   "l00 "}));

    TestFamily loaded;
    loaded.context.projectFile = saved.context.projectFile;
    ASSERT_TRUE(loaded.LoadDeviceSettings());
    EXPECT_EQ(loaded.Block("DMA", 2)->word[5], 0xABCDu);
}

TEST(FamilyFrame, AFamilyWithoutRecordsLeavesTheProjectFileAlone)
{
    TempDir dir;
    // It has to be static: the constructor of the local struct binds a reference to it, and a
    // local class cannot use an automatic variable that way.
    static constexpr FamilyDesc kNoRecords{};
    struct Unbuilt : FamilyFrame {
        Unbuilt() : FamilyFrame(kNoRecords) {}
    } dev;
    FamilyContext context;
    context.projectFile = dir / "p.vda";
    dev.SetContext(&context);
    // The text is no record, so a save that rewrote the file would be seen in the final
    // comparison.
    WriteFileBytes(context.projectFile, "keep me\n");
    EXPECT_TRUE(dev.SaveDeviceSettings());
    EXPECT_TRUE(dev.LoadDeviceSettings());
    EXPECT_EQ(ReadFileBytes(context.projectFile), "keep me\n");
}

TEST(FamilyFrame, EachDeviceReadsItsOwnContext)
{
    TestFamily a, b;
    a.context.selectedEntry = a.FindPeri("UART0");
    b.context.selectedEntry = b.FindPeri("WDT");
    ASSERT_NE(a.SelectedEntryName(), nullptr);
    ASSERT_NE(b.SelectedEntryName(), nullptr);
    EXPECT_EQ(*a.SelectedEntryName(), "UART0");
    EXPECT_EQ(*b.SelectedEntryName(), "WDT");

    // Without a context of its own a device reads the program's.
    TestFamily c;
    c.SetContext(nullptr);
    ProgramContext().selectedEntry = c.FindPeri("GPIO-C");
    ASSERT_NE(c.SelectedEntryName(), nullptr);
    EXPECT_EQ(*c.SelectedEntryName(), "GPIO-C");
    // The program's context outlives this test, so the selection is put back to 0 for tests run
    // later in the same process.
    ProgramContext().selectedEntry = 0;
}

// ---- One kind, two families ---------------------------------------------------------------

namespace {

// What the shared kind needs of a family: the clock of its counters.
class CounterClockHost {
public:
    virtual ~CounterClockHost() = default;
    virtual double CounterClockHz() const = 0;
};

// value[0] := count word 0 in ms at the family's counter clock.
void DeriveCounter(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The kind receives only a FamilyFrame, so a family using it must also derive from
    // CounterClockHost, as FamilyA and FamilyB do.
    const double hz = HostOf<CounterClockHost>(family).CounterClockHz();
    for (RegImage& b : family.Blocks(blockSpec.id))
        b.value[0] = hz > 0 ? b.word[0] * 1000.0 / hz : -1.0;
}

// The begin and end calls must enclose the line, since they write the function's header and
// closing brace. For instance 2 with word 0 at 50 the body is "cnt_set(2, 50);".
void GenerateCounter(FamilyFrame& family, const RegImage& b, int instance)
{
    family.PutBeginInitFunction(Sprintf("Init_CNT%d", instance));
    family.WritePeriLine("cnt_set(%d, %u);", instance, b.word[0]);
    family.PutEndInitFunction("");
}

constexpr Kind MakeCounter()
{
    Kind k{};
    k.derive = DeriveCounter;
    k.generate = GenerateCounter;
    return k;
}
const Kind kCounter = MakeCounter();

const char* const kDefsA[] = {"Clock", "TIMER10", "TIMER11", nullptr};
const BlockSpec kBlocksA[] = {{"TIMER1", 2, "TIMER1%d", 't', &kCounter}};
const FamilyStep kRecomputeA[] = {{"TIMER1"}};
const GenStep kGenA[] = {{"TIMER1", GenForm::Kind}};
const FamilyDesc kDescA{
    .periDefinitions = kDefsA,
    .maxDefinitions = 10,
    .lastPort = 0,
    .blocks = kBlocksA,
    .recompute = kRecomputeA,
    .generation = kGenA,
};

const char* const kDefsB[] = {"Clock", "CNT0", "CNT1", "CNT2", nullptr};
// OTHER comes first so that CNT does not start at the family's first block; a kind that ignored
// the id in its BlockSpec would write into OTHER's value.
const BlockSpec kBlocksB[] = {{"OTHER", 1, nullptr, 'o', &kNotBuilt}, {"CNT", 3, "CNT%d", 'c', &kCounter}};
const FamilyStep kRecomputeB[] = {{"CNT"}};
const GenStep kGenB[] = {{"CNT", GenForm::Kind}};
const FamilyDesc kDescB{
    .periDefinitions = kDefsB,
    .maxDefinitions = 10,
    .lastPort = 0,
    .blocks = kBlocksB,
    .recompute = kRecomputeB,
    .generation = kGenB,
};

class FamilyA : public FamilyFrame, public CounterClockHost {
public:
    FamilyA() : FamilyFrame(kDescA) { BuildPeriList(); }
    double CounterClockHz() const override { return 1000.0; }
};

class FamilyB : public FamilyFrame, public CounterClockHost {
public:
    FamilyB() : FamilyFrame(kDescB) { BuildPeriList(); }
    double CounterClockHz() const override { return 4000.0; }
};

}  // namespace

TEST(FamilyFrame, OneKindRunsOnTheBlocksOfTwoFamilies)
{
    HeadlessContext ctx;
    FamilyA a;
    FamilyB b;
    // Both families get the same count, so the results differ by clock alone: 50 * 1000 / 1000 =
    // 50 ms for A and 50 * 1000 / 4000 = 12.5 ms for B.
    a.Block("TIMER1", 1)->word[0] = 50;
    b.Block("CNT", 2)->word[0] = 50;
    a.RecalcDerived();
    b.RecalcDerived();
    EXPECT_DOUBLE_EQ(a.Block("TIMER1", 1)->value[0], 50.0);
    EXPECT_DOUBLE_EQ(b.Block("CNT", 2)->value[0], 12.5);
    EXPECT_DOUBLE_EQ(b.Block("OTHER", 0)->value[0], 0.0);  // another kind's block untouched

    TempDir dir;
    b.TogglePeri(b.FindPeri("CNT2"));
    ASSERT_TRUE(b.GenerateCode(&b, dir.path()));
    const std::string peri = ReadFileBytes(dir / "Source/Main/Peri.c");
    EXPECT_NE(peri.find("void Init_CNT2(void)\n{\n\tcnt_set(2, 50);\n}\n"), std::string::npos) << peri;
    // CNT0 was never ticked, so no init function may be written for it.
    EXPECT_EQ(peri.find("Init_CNT0"), std::string::npos);
}

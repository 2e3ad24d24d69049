// DAC and comparators of CDev_TQ4D35x, the PGA of CDev_TQ4D20x and the analog front ends of
// CDev_TQ8D406: their pages, their checks, and their Init_ functions against golden files written
// by hand.
#include <gtest/gtest.h>

#include <utility>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;

namespace {

// Builds a device whose package has just the named pins. They are numbered from 1 in the order of
// the list, with the port first and then its function. EXPECT_TRUE is used because the fatal
// ASSERT form returns without a value and does not compile in a function that returns one.
template <class Family>
std::unique_ptr<Family> WithPins(const std::vector<std::string>& names)
{
    auto dev = std::make_unique<Family>();
    EXPECT_TRUE(SetPackagePins(*dev, names));
    return dev;
}

// Comparing rfind at position 0 with 0 is a test for a prefix. The " :" after the name ends it, so
// neither a longer name that begins alike nor a line that mentions the entry further on is taken.
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& entry)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind("    " + entry + " :", 0) == 0)
            out.push_back(line);
    return out;
}

}  // namespace

// ---- Pages ----------------------------------------------------------------------------------

TEST(TableDrivenAnalog, PageFieldsStoreTheirBits)
{
    HeadlessContext ctx;
    // The word index is not always the number in the group name: "PGA1 Control reg." goes to word
    // 1, but "PGA3 Control reg." goes to word 2. The two rows with the same AMPEN edit look at
    // words 1 and 0, to show that the bit arrives in one and stays out of the other. A stored
    // value can also be the position of the choice, as with FLTDIV "8", which stores 3 in the top
    // two bits.
    const StoredWord cases[] = {
        {"TQ4D35x", "DAC1", {"Control reg.", "PROTOUT_EN", "Enable"}, "DAC", 1, 1, 1u << 10},
        // Every priority the item takes (0 to 14) is kept whole; an entry outside what an item
        // takes is refused, and the field keeps its value.
        {"TQ4D35x", "CMP2", {"Config reg.", "IRQ Priority", "9"}, "CMP", 2, 3, 9},
        {"TQ4D35x", "CMP1", {"Config reg.", "IRQ Priority", "14"}, "CMP", 1, 3, 14},
        {"TQ4D35x", "CMP1", {"Config reg.", "IRQ Priority", "15"}, "CMP", 1, 3, 0},
        {"TQ4D35x", "CMP1", {"Config reg.", "FLTSEL", "63"}, "CMP", 1, 0, 0},
        {"TQ4D35x", "CMP1", {"Config reg.", "FLTSEL", "62"}, "CMP", 1, 0, 62u << 24},
        {"TQ4D35x", "CMP0", {"Config reg.", "FLTDIV", "8"}, "CMP", 0, 0, 3u << 30},
        {"TQ4D35x", "CMP3", {"Config reg.", "INTTYPE", "BOTH_EDGE"}, "CMP", 3, 0, 4u << 8},
        // Each amplifier's rows reach only its own word, though the three groups share item names.
        {"TQ4D20x", "PGA", {"PGA1 Control reg.", "AMPEN", "Enable"}, "PGA", 0, 1, 1},
        {"TQ4D20x", "PGA", {"PGA1 Control reg.", "AMPEN", "Enable"}, "PGA", 0, 0, 0},
        {"TQ4D20x", "PGA", {"PGA3 Control reg.", "GAINSEL", "x16.00"}, "PGA", 0, 2, 29u << 8},
        {"TQ4D20x", "PGA", {"PGA0 Control reg.", "AMPISEL", "-12%"}, "PGA", 0, 0, 3u << 16},
        {"TQ8D40x", "AFE1", {"Comparaotr Debounce reg.", "C0FLTSEL", "15"}, "AFE", 1, 4, 0},
        {"TQ8D40x", "AFE1", {"Comparaotr Debounce reg.", "C0FLTSEL", "14"}, "AFE", 1, 4, 14},
        {"TQ8D40x", "AFE3", {"Interrupt control reg.", "INTPOL", "High/Rising"}, "AFE", 3, 5, 1u << 3},
        {"TQ8D40x", "AFE0", {"AFE Control reg.", "COMPOSEL", "Inverted output"}, "AFE", 0, 0, 1u << 15},
    };
    ExpectStoredWords(ctx.grid, cases);
}

// ---- Checks ---------------------------------------------------------------------------------

TEST(TableDrivenAnalog, DacAndComparatorChecksTestTheirPins)
{
    HeadlessContext ctx;
    // CP0B is offered by pins 2 and 3 on different ports, so it can be selected twice. Nothing
    // here offers a CP3 function or DACO1, which gives the rows where a function is missing and
    // there is no port to blame.
    const std::vector<std::string> pins = {"VDD",        "PA5/CP0B",  "PB1/CP0B",   "PC3/CP0OUT",
                                           "PE0/CP0A0",  "PF1/CP0A1", "PF12/DACO0", "VSS"};
    struct Case {
        const char* what;
        const char* entry;
        std::vector<std::pair<int, const char*>> selected;  // pin, function
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: nothing blamed
    };
    // The blame goes to the port of a pin that offers the function. CP0B on PA5 and PB1 blames
    // GPIO-A, the port of the lower pin, and a missing CP0OUT blames GPIO-C because PC3 offers it.
    // Where no pin offers the function, the message is still told but errTarget ends at -1.
    const Case cases[] = {
        {"every pin once", "CMP0", {{2, "CP0B"}, {4, "CP0OUT"}, {5, "CP0A0"}, {6, "CP0A1"}}, {}, nullptr},
        {"CP0B on two pins", "CMP0", {{2, "CP0B"}, {3, "CP0B"}, {4, "CP0OUT"}, {5, "CP0A0"}, {6, "CP0A1"}},
         {"    CMP0 : CP0B is selected more than 1 pin"}, "GPIO-A"},
        {"CP0OUT missing", "CMP0", {{2, "CP0B"}, {5, "CP0A0"}, {6, "CP0A1"}},
         {"    CMP0 : CP0OUT is not selected"}, "GPIO-C"},
        {"no pin offers the functions", "CMP3", {},
         {"    CMP3 : CP3OUT is not selected", "    CMP3 : CP3A1 is not selected", "    CMP3 : CP3A is not selected",
          "    CMP3 : CP3B is not selected"},
         nullptr},
        {"DACO0 selected", "DAC0", {{7, "DACO0"}}, {}, nullptr},
        {"no pin offers DACO1", "DAC1", {}, {"    DAC1 : DACO1 is not selected"}, nullptr},
    };
    for (const Case& c : cases) {
        auto dev = WithPins<CDev_TQ4D35x>(pins);
        // A selection that fails ends the test, since the messages would then describe a different
        // set of pins than the row does.
        for (const auto& [pin, function] : c.selected)
            ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << c.what;
        Enable(*dev, c.entry);
        const int entry = dev->FindPeri(c.entry);
        // A value the check has to replace. The rows without blame expect -1, so they also show
        // that the run clears an old target.
        dev->peris[static_cast<std::size_t>(entry)].errTarget = 99;
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(LinesOf(ctx.output.lines, c.entry), c.messages) << c.what;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, c.blamed ? dev->FindPeri(c.blamed) : -1)
            << c.what;
    }
}

// The PGA counts its pins and reports nothing; the AFE check looks for an entry "AFE" that the
// list does not hold, so it reports and blames nothing either.
TEST(TableDrivenAnalog, PgaAndAfeChecksReportNothing)
{
    HeadlessContext ctx;
    {
        // Both pins take AN0. The comparator check would tell such a double selection, while the
        // PGA check stays silent about it.
        auto dev = WithPins<CDev_TQ4D20x>({"VDD", "PA0/AN0", "PB0/AN0", "VSS"});
        ASSERT_TRUE(dev->SelectPinFunc(2, "AN0"));
        ASSERT_TRUE(dev->SelectPinFunc(3, "AN0"));
        Enable(*dev, "PGA");
        const int entry = dev->FindPeri("PGA");
        // Starts from 99 so that the -1 expected below proves that the run reset the blame of this
        // entry.
        dev->peris[static_cast<std::size_t>(entry)].errTarget = 99;
        dev->RunChecks();
        EXPECT_TRUE(LinesOf(ctx.output.lines, "PGA").empty());
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, -1);
    }
    {
        auto dev = SmallDevice("TQ8D40x");
        Enable(*dev, "AFE2");
        dev->RunChecks();
        EXPECT_TRUE(LinesOf(ctx.output.lines, "AFE2").empty());
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("AFE2"))].errTarget, -1);
    }
}

// ---- Generation -------------------------------------------------------------------------------

TEST(TableDrivenAnalog, TQ4D35xDacsAndComparators)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D35x");
    // DAC0 and CMP0 stay at their defaults next to the edited DAC1 and CMP2, so the golden files
    // cover both states of each kind.
    for (const char* entry : {"DAC0", "DAC1", "CMP0", "CMP2"})
        Enable(*dev, entry);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "DAC1", {{"Control reg.", "PROTOUT_EN", "Enable"}}));
    // FLTSEL 62 is the highest value the item takes and FLTDIV "8" fills its two-bit field, so a
    // field that is cut short or shifted wrongly shows in the generated code.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "CMP2",
                         {
                             {"Config reg.", "CINPSEL", "VREF"},
                             {"Config reg.", "CINNSEL", "DACO1"},
                             {"Config reg.", "INTTYPE", "BOTH_EDGE"},
                             {"Config reg.", "HYSSEL", "120MV"},
                             {"Config reg.", "FLTSEL", "62"},
                             {"Config reg.", "FLTDIV", "8"},
                             {"Config reg.", "IRQ Priority", "9"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_DAC0", "DacCmp_TQ4D35x.c", "DacCmp_TQ4D35x.h");
    // CMP1 and CMP3 are not enabled and must not appear. The DACs come before the comparators.
    EXPECT_EQ(InitCalls(dir), "\tInit_DAC0();\n\tInit_DAC1();\n\tInit_CMP0();\n\tInit_CMP2();\n}\n\n");
}

// Only PGA1 is enabled: the gain of the disabled PGA2 is not written.
TEST(TableDrivenAnalog, TQ4D20xPgaWithOneAmplifier)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D20x");
    Enable(*dev, "PGA");
    // AMPEN is given for the PGA1 group alone. The gain of the group "PGA3 Control reg.", stored
    // in word 2, is set without its enable, so the golden file shows that a setting by itself does
    // not bring the amplifier into the code.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "PGA",
                         {
                             {"PGA1 Control reg.", "AMPEN", "Enable"},
                             {"PGA1 Control reg.", "UGAINEN", "Enable"},
                             {"PGA1 Control reg.", "GAINSEL", "x5.000"},
                             {"PGA1 Control reg.", "AMPISEL", "-21%"},
                             {"PGA3 Control reg.", "GAINSEL", "x16.00"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    // The amplifiers share one function, Init_PGA0, even though the one enabled here is PGA1.
    ExpectInitGolden(dir, "Init_PGA0", "Pga_TQ4D20x.c", "Pga_TQ4D20x.h");
}

// AFE0 polls its comparator; AFE2 interrupts on both edges and gets its handler; AFE3 is an
// amplifier with unit gain whose interrupt type still initialises it with the handler.
TEST(TableDrivenAnalog, TQ8D406ComparatorsAndAmplifier)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    for (const char* entry : {"AFE0", "AFE2", "AFE3"})
        Enable(*dev, entry);
    // CMPEN is set together with the interrupt items, so this entry exercises the comparator with
    // its debounce, polarity and priority in one go.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "AFE2",
                         {
                             {"AFE Control reg.", "CMPEN", "Enable"},
                             {"AFE Control reg.", "COMPOSEL", "Inverted output"},
                             {"Comparaotr Debounce reg.", "C0FLTSEL", "7"},
                             {"Interrupt control reg.", "INTTYPE", "Both edge"},
                             {"Interrupt control reg.", "INTPOL", "High/Rising"},
                             {"Interrupt control reg.", "Intr. Priority", "Level-6"},
                         }));
    // OPAEN is set and CMPEN is left alone. INTTYPE still leaves its default, and that is what
    // brings in the handler for an entry that serves as an amplifier.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "AFE3",
                         {
                             {"AFE Control reg.", "OPAEN", "Enable"},
                             {"AFE Control reg.", "UGAINEN", "Enable"},
                             {"Interrupt control reg.", "INTTYPE", "Level"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_AFE0", "Afe_TQ8D406.c", "Afe_TQ8D406.h");
    // AFE1 is not enabled, so the calls go from 0 to 2 without a gap being filled.
    EXPECT_EQ(InitCalls(dir), "\tInit_AFE0();\n\tInit_AFE2();\n\tInit_AFE3();\n}\n\n");
}

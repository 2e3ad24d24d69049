// ADC of the table-driven families: the page of each variant, the clock check and the Init_ADC
// functions against golden files written by hand.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;
using namespace td;

namespace {

// MCLK from an LSI that is switched off: 0 Hz.
void MclkOff(TableDrivenFamily& f)
{
    // Both settings are needed. Switching the LSI off leaves MCLK running if another source feeds
    // it, and selecting source 0 alone leaves the LSI running at its 500 kHz. The frequencies
    // follow at the next RecalcDerived, so a caller has to recompute before it runs the checks.
    SetClock(f, kLsicon, 0);
    SetClock(f, kMclksel, 0);
}

// Keeps the lines that contain part anywhere, in their original order and with repeats. The tests
// compare the result as a whole with an expected list, so a message that is missing, doubled,
// extra or out of order fails. No match gives an empty vector, which is what the rows without
// messages expect. An empty part would match every line.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& part)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos)
            out.push_back(line);
    return out;
}

}  // namespace

// ---- Page -----------------------------------------------------------------------------------

TEST(TableDrivenAdc, PageFieldsStoreTheirBits)
{
    HeadlessContext ctx;
    // A row names the family, the entry, the path of the page item with the choice to make, then
    // the block, its number, the word index and the value expected there. CLKDIV "127" on ADC1 is
    // expected in word 2 as 127 shifted up by 8, which is 0x7F00. The stored number is not always
    // the one in the text: "DMACH7" under "DMA Mode" of TQ8D40x stores 8, one more than its
    // channel, while the "DMACH" rows of the TQ4D families store the channel number itself.
    const StoredWord cases[] = {
        // One interrupt enable touches only its own bit.
        {"TQ4D35x", "ADC0", {"Interrupt reg.", "EOSIE", "Enable"}, "ADC", 0, 8, 1u << 2},
        {"TQ4D35x", "ADC2", {"Trigger Select reg.", "TRGSEL", "PFCP"}, "ADC", 2, 0, 4},
        {"TQ4D35x", "ADC1", {"Channel Select reg.", "SEQ3CH", "31"}, "ADC", 1, 4, 31u << 25},
        {"TQ4D35x", "ADC1", {"Sampling time reg.", "ST5CH", "15"}, "ADC", 1, 23, 15u << 8},
        {"TQ4D35x", "ADC1", {"Trigger Select reg.", "SEQTRG7", "ASTART"}, "ADC", 1, 3, 10u << 28},
        {"TQ4D35x", "ADC1", {"Inject Mode reg.", "ITRGSRC", "TIMER9/PFCP0PERIOD_B"}, "ADC", 1, 24, 9u << 24},
        {"TQ4D35x", "ADC1", {"Clock Control reg.", "CLKDIV", "127"}, "ADC", 1, 2, 127u << 8},
        // The TQ4D25x channels stop at 30; an entry outside its range stores the minimum.
        {"TQ4D25x", "ADC1", {"Channel Select reg.", "SEQ3CH", "31"}, "ADC", 1, 4, 0},
        {"TQ4D25x", "ADC1", {"Channel Select reg.", "SEQ3CH", "30"}, "ADC", 1, 4, 30u << 25},
        // All sixteen DMA channels fit the four-bit field.
        {"TQ4D25x", "ADC0", {"Mode reg.", "DMACH", "DMACH9"}, "ADC", 0, 20, 9},
        {"TQ4D20x", "ADC2", {"Mode reg.", "DMACH", "DMACH15"}, "ADC", 2, 20, 15},
        {"TQ4D20x", "ADC0", {"Clock Control reg.", "EXTCLK", "External Clock(MCCR)"}, "ADC", 0, 2, 1u << 6},
        {"TQ4D20x", "ADC0", {"Clock Control reg.", "ADCCLKSEL", "PLL"}, "ADC", 0, 18, 5},
        {"TQ4D20x", "ADC0", {"Clock Control reg.", "ADCCLKDIV", "100"}, "ADC", 0, 19, 100u << 8},
        {"TQ8D40x", "ADC1", {"Mode reg.", "DMA Mode", "DMACH7"}, "ADC", 1, 20, 8},
        {"TQ8D40x", "ADC1", {"Clock Control reg.", "Ext. Clock(MCCR)", "PLL"}, "ADC", 1, 18, 4},
        {"TQ8D40x", "ADC0", {"Interrupt enable reg.", "Intr. Priority", "Level-7"}, "ADC", 0, 19, 7},
    };
    ExpectStoredWords(ctx.grid, cases);
}

// Tests for presence as well as absence, so a row added to a variant that lacks it fails just like
// a row that got lost. Several items appear here once as shown and once as hidden, such as STSEL,
// EXTCLK and DMACH against "DMA Mode".
TEST(TableDrivenAdc, EachVariantShowsItsOwnRows)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* group;
        const char* item;
        bool shown;
    };
    // A row that expects false must name its group and item exactly as another variant shows them.
    // A misspelt name is not found either and would pass without testing anything.
    const Case cases[] = {
        {"TQ4D35x", "Inject Mode reg.", "ITRGSRC", true},
        {"TQ4D35x", "Sampling time reg.", "ST7CH", true},
        {"TQ4D35x", "Mode reg.", "STSEL", false},
        {"TQ4D25x", "Mode reg.", "STSEL", true},
        {"TQ4D25x", "Clock Control reg.", "EXTCLK", false},
        {"TQ4D25x", "Clock Control reg.", "ADCCLKSEL", false},
        {"TQ4D20x", "Clock Control reg.", "EXTCLK", true},
        {"TQ4D20x", "Clock Control reg.", "ADCCLKDIV", true},
        {"TQ4D20x", "Mode reg.", "TRGINFO", true},
        {"TQ8D40x", "Mode reg.", "DMA Mode", true},
        {"TQ8D40x", "Mode reg.", "DMACH", false},
        {"TQ8D40x", "Interrupt enable reg.", "DMAIE", true},
    };
    for (const Case& c : cases) {
        // A new device for each row keeps the page of one variant from influencing the next. The
        // grid is shared, so Select has to run before the lookup to put this device's page into
        // it.
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, "ADC0");
        EXPECT_EQ(ctx.grid.findItem(c.group, c.item) != nullptr, c.shown) << c.family << " " << c.item;
    }
}

// The hidden MPWM trigger rows share the bits of the visible ones: the page shows eight trigger
// items, each read back as its choice.
TEST(TableDrivenAdc, HiddenTriggerRowsStayOffThePage)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    // The choice is made first and the entry selected again afterwards, so the value read below
    // comes from the stored word and not from what the edit left in the grid.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC0", {{"Trigger Select reg.", "SEQTRG1", "BOTTOMW"}}));
    Select(*dev, ctx.grid, "ADC0");
    const Property* group = ctx.grid.findTopLevel("Trigger Select reg.");
    // Stops the test here when the group is missing, because the next line dereferences the
    // pointer.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->subItemCount(), 8);
    EXPECT_EQ(Value(ctx.grid, "Trigger Select reg.", "SEQTRG1"), "BOTTOMW");
    // The trigger fields are four bits wide and follow each other in word 3: SEQTRG1 begins at bit
    // 4, and SEQTRG7 at bit 28 in the page test above. BOTTOMW has the code 11, so the word is 11
    // shifted up by 4, 0xB0. Comparing the whole word also shows that the other seven fields
    // stayed 0 and that the hidden rows wrote nothing of their own.
    EXPECT_EQ(Family(*dev).Block("ADC", 0)->word[3], 11u << 4);
}

// ---- Check ----------------------------------------------------------------------------------

TEST(TableDrivenAdc, CheckReportsAClockOfZeroHertz)
{
    HeadlessContext ctx;
    // What errTarget of the ADC entry holds after the run: -1 for Nothing, the entry's own index
    // for Itself, the index of the "Clock" entry for Clock, and for Unchanged the 99 that the loop
    // puts there beforehand, which shows that the check did not touch the entry.
    enum class Blame { Nothing, Itself, Clock, Unchanged };
    struct Case {
        const char* what;
        const char* family;
        const char* entry;
        bool enabled;
        bool mclkOff;
        std::uint32_t word2;      // word 2 of the ADC block: bit 6 is "EXTCLK" where the page has it
        double adcItemHz;         // the seventh family clock item, as a project file leaves it
        std::uint32_t adcClkDiv;  // TQ4D20x: ADCCLKDIV
        // Complete output lines, with the four leading blanks and in the order in which they are
        // told.
        std::vector<std::string> messages;
        Blame blame;
    };
    // Each stopped clock is told with the settings that start it: MCLK's on the Clock page, the
    // MCCR4 item's divider there, CDev_TQ8D406's "Ext. Clock(MCCR)" source on the ADC page. A
    // TQ4D20x ADC on its MCCR clock also divides it by its own ADCCLKDIV, whose 0 is told.
    const Case cases[] = {
        {"MCLK running", "TQ4D35x", "ADC0", true, false, 0, 0, 0, {}, Blame::Nothing},
        {"MCLK 0", "TQ4D35x", "ADC2", true, true, 0, 0, 0,
         {"    ADC2 : MCLK frequency is 0Hz, set LSICON Enable or MCLKSEL HSI"}, Blame::Itself},
        {"MCLK 0, not ticked", "TQ4D25x", "ADC1", false, true, 0, 0, 0, {}, Blame::Unchanged},
        {"external clock without a frequency", "TQ4D20x", "ADC0", true, false, 1u << 6, 0, 0,
         {"    ADC0 : MCCR4 frequency is 0Hz, set ADCCDIV (1 to 254)",
          "    ADC0 : ADCCLKDIV 0 gives no clock, set ADCCLKDIV (1 to 126)"},
         Blame::Itself},
        {"external clock running, MCLK 0", "TQ4D20x", "ADC1", true, true, 1u << 6, 4e6, 3, {}, Blame::Nothing},
        {"internal clock, MCLK 0", "TQ4D20x", "ADC1", true, true, 0, 4e6, 0,
         {"    ADC1 : MCLK frequency is 0Hz, set LSICON Enable or MCLKSEL HSI"}, Blame::Itself},
        {"CDev_TQ8D406's external clock on a running source", "TQ8D40x", "ADC1", true, false, 1u << 6, 0, 0, {},
         Blame::Nothing},
        {"CDev_TQ8D406's external clock on a stopped source", "TQ8D40x", "ADC1", true, true, 1u << 6, 0, 0,
         {"    ADC1 : its clock is 0Hz, set Ext. Clock(MCCR) HSI"}, Blame::Clock},
        {"bit 6 from a file, on a page without EXTCLK", "TQ4D25x", "ADC0", true, true, 1u << 6, 4e6, 0,
         {"    ADC0 : MCLK frequency is 0Hz, set LSICON Enable or MCLKSEL HSI"}, Blame::Itself},
    };
    // The rows differ in which clock counts. With bit 6 set, the TQ4D20x row with 4 MHz and
    // divider 3 tells nothing although MCLK is 0. With bit 6 clear, the same 4 MHz does not help
    // and MCLK is reported. On TQ4D25x, whose page has no EXTCLK, the bit is set as well but MCLK
    // is still the clock that is tested.
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        if (c.mclkOff)
            MclkOff(f);
        // Takes the block number from the fourth character, so "ADC2" gives 2. This holds for
        // entry names of three letters and a single digit.
        const int n = c.entry[3] - '0';
        // Written straight into the block instead of through the page. That is the way to get bit
        // 6 into a TQ4D25x, where no item offers it, and to reproduce a value that came from a
        // project file.
        f.Block("ADC", n)->word[2] = c.word2;
        // ADCCLKDIV starts at bit 8 of word 19, so a divider of 3 is stored as 0x300. The rows of
        // the other families have 0 here, which matters because the same word holds the interrupt
        // priority on TQ8D40x.
        f.Block("ADC", n)->word[19] = c.adcClkDiv << 8;
        const int entry = dev->FindPeri(c.entry);
        dev->peris[static_cast<std::size_t>(entry)].enabled = c.enabled;
        // 99 is neither -1 nor the index of the entry or of "Clock", so it tells a check that
        // cleared or set the blame from one that skipped the entry. The row that is not ticked
        // expects to find it again.
        dev->peris[static_cast<std::size_t>(entry)].errTarget = 99;
        // Has to follow the clock settings, since MCLK becomes 0 through this computation and not
        // through the settings themselves. It also has to come before the item's frequency is set
        // by hand, so that the check sees the row's value and not a computed one.
        dev->RecalcDerived();
        f.clockItems[6].freq = c.adcItemHz;  // after the clock computation, as a project file leaves it
        dev->RunChecks();
        // The filter drops the lines of the "Clock" entry, for example those about crystal pins
        // that a new project lacks. The context is shared by the rows, so a row with an empty list
        // after one with messages also shows that a run starts its output afresh.
        EXPECT_EQ(LinesWith(ctx.output.lines, "ADC"), c.messages) << c.what;
        const int expected = c.blame == Blame::Itself      ? entry
                             : c.blame == Blame::Clock     ? dev->FindPeri("Clock")
                             : c.blame == Blame::Unchanged ? 99
                                                           : -1;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, expected) << c.what;
    }
}

// Under an MPWM trigger, a sequence trigger the MPWM lines have no event for ("ASTART") is told
// and noted, so that the generation names the entry whose line carries "Error"; only the lines
// the variant writes count (the conversions of the sequence in the TQ4D families, all eight in
// CDev_TQ8D406), and the TQ4D35x page, whose lists name ASTART, has code for it.
TEST(TableDrivenAdc, CheckTellsASequenceTriggerWithoutMpwmCode)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        const char* family;
        const char* entry;
        std::vector<ItemEdit> edits;
        // The messages decide the other expectations too: an empty list means no note and
        // errTarget -1, a filled one a note for the entry and the blame on itself.
        std::vector<std::string> messages;  // none: nothing told, nothing noted, no blame
    };
    // SEQCNT decides which trigger lines count in the TQ4D families. "2-seq." covers SEQTRG0 and
    // SEQTRG1, so ASTART on SEQTRG1 is told, while the second row leaves SEQCNT at its default and
    // the same choice goes untold. TQ8D40x writes eight lines whatever the count, so SEQTRG3 and
    // SEQTRG7 are both told in one run. The MPWM number in the message follows the TRGSEL choice.
    const Case cases[] = {
        {"a written line", "TQ4D25x", "ADC1",
         {{"Mode reg.", "TRGSEL", "MPWM0"}, {"Mode reg.", "SEQCNT", "2-seq."},
          {"Trigger Select reg.", "SEQTRG1", "ASTART"}},
         {"    ADC1 : SEQTRG1 is not an MPWM0 event, select another SEQTRG1 or TRGSEL"}},
        {"a line past the sequence", "TQ4D25x", "ADC0",
         {{"Mode reg.", "TRGSEL", "MPWM1"}, {"Trigger Select reg.", "SEQTRG1", "ASTART"}}, {}},
        {"MPWM1 with the MCCR clock page", "TQ4D20x", "ADC2",
         {{"Mode reg.", "TRGSEL", "MPWM1"}, {"Trigger Select reg.", "SEQTRG0", "ASTART"}},
         {"    ADC2 : SEQTRG0 is not an MPWM1 event, select another SEQTRG0 or TRGSEL"}},
        {"every line written, two without code", "TQ8D40x", "ADC0",
         {{"Mode reg.", "TRGSEL", "MPWM0"}, {"Trigger Select reg.", "SEQTRG3", "ASTART"},
          {"Trigger Select reg.", "SEQTRG7", "ASTART"}},
         {"    ADC0 : SEQTRG3 is not an MPWM0 event, select another SEQTRG3 or TRGSEL",
          "    ADC0 : SEQTRG7 is not an MPWM0 event, select another SEQTRG7 or TRGSEL"}},
        {"a timer trigger names ASTART", "TQ8D40x", "ADC1",
         {{"Mode reg.", "TRGSEL", "Timer"}, {"Trigger Select reg.", "SEQTRG0", "ASTART"}}, {}},
        {"an MPWM event", "TQ4D25x", "ADC2",
         {{"Mode reg.", "TRGSEL", "MPWM0"}, {"Trigger Select reg.", "SEQTRG0", "BOTTOMW"}}, {}},
        {"ASTART has a PWM code", "TQ4D35x", "ADC0",
         {{"Trigger Select reg.", "TRGSEL", "MPWM0"}, {"Trigger Select reg.", "SEQTRG0", "ASTART"}}, {}},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        // An entry that is not ticked is passed over by the checks, as a row of the clock test
        // above shows, so without this the rows with messages would find none.
        Enable(*dev, c.entry);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, c.entry, std::span<const ItemEdit>(c.edits))) << c.what;
        dev->RunChecks();
        // Narrowed to "SEQTRG" so that lines about clocks or pins do not take part in the
        // comparison.
        EXPECT_EQ(LinesWith(ctx.output.lines, "SEQTRG"), c.messages) << c.what;
        const bool told = !c.messages.empty();
        // The note names the entry once, however many of its lines lack a code: the TQ8D40x row
        // has two messages and still expects a single "ADC0".
        EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::WithoutCode), told ? std::vector<std::string>{c.entry} : std::vector<std::string>{}) << c.what;
        // The two reasons are kept apart. A trigger without a code must not be noted as a value
        // that could not be computed.
        EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty()) << c.what;
        const int entry = dev->FindPeri(c.entry);
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, told ? entry : -1) << c.what;
    }
}

// ---- Generation -------------------------------------------------------------------------------

TEST(TableDrivenAdc, TQ4D35xDefaultsPfcpTriggerAndASequenceOfThree)
{
    // One generation covers three states of the same block: ADC0 keeps its defaults, ADC1 takes
    // the PFCP trigger and ADC2 runs a sequence of three with injection and DMA.
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D35x");
    for (const char* entry : {"ADC0", "ADC1", "ADC2"})
        Enable(*dev, entry);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC1",
                         {{"Trigger Select reg.", "TRGSEL", "PFCP"},
                          {"Trigger Select reg.", "SEQTRG0", "MPnBOTTOM/TIMER6/PFCP0BOTTOM_A"}}));
    EXPECT_EQ(Value(ctx.grid, "Trigger Select reg.", "TRGSEL"), "PFCP");
    // The sequence has three conversions, numbered 0 to 2. SEQ3CH, SEQTRG3 and ST7CH are set
    // beyond it on purpose of the comparison, so the golden file also settles what happens to
    // settings outside the sequence. The channel numbers 3, 4, 11 and 5 differ from each other, so
    // swapped fields would show.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC2",
                         {
                             {"Mode reg.", "ADMOD", "Sequential mode"},
                             {"Mode reg.", "SEQCNT", "3-seq."},
                             {"Mode reg.", "ARST", "Enable"},
                             {"Mode reg.", "EXTADCRQEN", "Enable"},
                             {"Mode reg.", "DMAEN", "Enable"},
                             {"Mode reg.", "DMACH", "DMACH5"},
                             {"Mode reg.", "IRQ Priority", "9"},
                             {"Inject Mode reg.", "ITRGSEL", "MPWM1"},
                             {"Inject Mode reg.", "ITRGSRC", "MPnPERIOD/TIMER7/PFCP0PERIOD_A"},
                             {"Inject Mode reg.", "ICST", "20"},
                             {"Inject Mode reg.", "ICHSEL", "7"},
                             {"Inject Mode reg.", "IEXTADCRQEN", "Enable"},
                             {"Clock Control reg.", "CLKDIV", "100"},
                             {"Channel Select reg.", "SEQ0CH", "3"},
                             {"Channel Select reg.", "SEQ1CH", "4"},
                             {"Channel Select reg.", "SEQ2CH", "11"},
                             {"Channel Select reg.", "SEQ3CH", "5"},
                             {"Trigger Select reg.", "TRGSEL", "Timer"},
                             {"Trigger Select reg.", "SEQTRG0", "MPnATR2/TIMER1/PFCP0ATR2"},
                             {"Trigger Select reg.", "SEQTRG1", "TIMER9/PFCP0PERIOD_B"},
                             {"Trigger Select reg.", "SEQTRG2", "ASTART"},
                             {"Trigger Select reg.", "SEQTRG3", "MPnATR4/TIMER3/PFCP0ATR4"},
                             {"Sampling time reg.", "ST0CH", "2"},
                             {"Sampling time reg.", "ST7CH", "15"},
                             {"Interrupt reg.", "EOSIE", "Enable"},
                             {"Interrupt reg.", "DMAIE", "Enable"},
                         }));
    // Fatal on failure, because the comparisons below read the files that this call writes into
    // dir.
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_ADC0", "Adc_TQ4D35x.c", "Adc_TQ4D35x.h");
    // The exact text of the calls with the closing brace, so a call that is missing, extra or out
    // of order fails.
    EXPECT_EQ(InitCalls(dir), "\tInit_ADC0();\n\tInit_ADC1();\n\tInit_ADC2();\n}\n\n");
}

// ADC1 carries the edits and ADC2 stays at its defaults, so one pair of golden files covers a
// configured and an untouched converter. ADC0 is not enabled, which is why the comparison names
// Init_ADC1 as its function.
TEST(TableDrivenAdc, TQ4D25xMpwmTriggerWithDmaAndDefaults)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D25x");
    Enable(*dev, "ADC1");
    Enable(*dev, "ADC2");
    // Two conversions with a channel and a trigger for each of them. Both triggers are chosen
    // explicitly, since under MPWM0 the lines of the sequence need an event that the MPWM has a
    // code for.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC1",
                         {
                             {"Mode reg.", "STSEL", "12"},
                             {"Mode reg.", "TRGSEL", "MPWM0"},
                             {"Mode reg.", "SEQCNT", "2-seq."},
                             {"Mode reg.", "DMAEN", "Enable"},
                             {"Mode reg.", "DMACH", "DMACH9"},
                             {"Mode reg.", "IRQ Priority", "3"},
                             {"Clock Control reg.", "CLKDIV", "40"},
                             {"Channel Select reg.", "SEQ0CH", "9"},
                             {"Channel Select reg.", "SEQ1CH", "10"},
                             {"Trigger Select reg.", "SEQTRG0", "PERIODU/TIMER6"},
                             {"Trigger Select reg.", "SEQTRG1", "BOTTOMW"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_ADC1", "Adc_TQ4D25x.c", "Adc_TQ4D25x.h");
}

// A new TQ4D20x project sets the ADC clock ahead of the configuration; PGA0 follows ADC0.
TEST(TableDrivenAdc, TQ4D20xNewProjectWithThePga)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D20x");
    Enable(*dev, "ADC0");
    Enable(*dev, "PGA");
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_ADC0", "AdcPga_TQ4D20x_new.c", "AdcPga_TQ4D20x_new.h");
    // The entry is called "PGA", but its function carries a number: Init_PGA0. It comes after
    // Init_ADC0 in the calls as well.
    EXPECT_EQ(InitCalls(dir), "\tInit_ADC0();\n\tInit_PGA0();\n}\n\n");
}

TEST(TableDrivenAdc, TQ8D406TriggerLinesChannelWordsAndDma)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    Enable(*dev, "ADC0");
    Enable(*dev, "ADC1");
    // ASTART on SEQTRG3 under MPWM1 is a combination that the check reports. The generation must
    // still return true, and the golden file settles the text of that line.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC0",
                         {{"Mode reg.", "TRGSEL", "MPWM1"},
                          {"Trigger Select reg.", "SEQTRG2", "PERIODU/TIMER6"},
                          {"Trigger Select reg.", "SEQTRG3", "ASTART"}}));
    // SEQCNT asks for two conversions, yet the eight channels are set to eight different numbers,
    // so the golden file shows where each one ends up. EXTCLK and its source are two separate
    // items: the first switches to the MCCR clock, the second selects the PLL to feed it.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC1",
                         {
                             {"Mode reg.", "ADMOD", "Sequential conv."},
                             {"Mode reg.", "STSEL", "5"},
                             {"Mode reg.", "TRGSEL", "Timer"},
                             {"Mode reg.", "SEQCNT", "2-seq."},
                             {"Mode reg.", "DMA Mode", "DMACH0"},
                             {"Clock Control reg.", "EXTCLK", "External Clock(MCCR)"},
                             {"Clock Control reg.", "Ext. Clock(MCCR)", "PLL"},
                             {"Clock Control reg.", "CLKDIV", "3"},
                             {"Channel Select reg.", "SEQ0CH", "1"},
                             {"Channel Select reg.", "SEQ1CH", "2"},
                             {"Channel Select reg.", "SEQ2CH", "3"},
                             {"Channel Select reg.", "SEQ3CH", "4"},
                             {"Channel Select reg.", "SEQ4CH", "17"},
                             {"Channel Select reg.", "SEQ5CH", "18"},
                             {"Channel Select reg.", "SEQ6CH", "19"},
                             {"Channel Select reg.", "SEQ7CH", "30"},
                             {"Trigger Select reg.", "SEQTRG1", "BOTTOMW"},
                             {"Interrupt enable reg.", "EOCIE", "Enable"},
                             {"Interrupt enable reg.", "Intr. Priority", "Level-5"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_ADC0", "Adc_TQ8D406.c", "Adc_TQ8D406.h");
}

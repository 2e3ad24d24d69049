// The comparators, the DAC and the LCD of TQ6B65x: their pages with the texts as given, their
// edits with the bad inputs, the shared debounce base count, values stored beyond their choice
// lists, and what Init_Comparator, Init_DAC and Init_LCD write in the cases the golden files do
// not show. The LCD page also in the form TQ6N50x takes.
#include <gtest/gtest.h>

#include "Tq6b65Fixture.h"
#include "kinds/lcd_tq6b65/LcdPage.h"

using namespace tq65test;

namespace {

// The lines of Peri.c from the header of `function` to the end of the file.
std::vector<std::string> PeriLinesFrom(CDev_Parent& dev, const std::string& function)
{
    TempDir dir;
    EXPECT_TRUE(dev.GenerateCode(&dev, dir.path()));
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(dir.path() + "/Source/Main/Peri.c"));
    bool from = false;
    for (std::string line; std::getline(in, line);) {
        // Only a whole line that equals the header starts the copy, so a call such as
        // "\tInit_DAC();" does not. Once set, `from` stays true, and the handlers that follow the
        // function are kept too; the tests look for the IRQ handlers there.
        from = from || line == "void " + function + "(void)";
        if (from)
            lines.push_back(line);
    }
    return lines;
}

// The body of `function` in Peri.c, without its braces; empty when it was not written.
std::vector<std::string> Body(CDev_Parent& dev, const std::string& function)
{
    // Each call generates the project anew, so a test may change a block between two calls and
    // compare the two bodies.
    std::vector<std::string> lines = PeriLinesFrom(dev, function);
    // The end is the first line that is exactly "}". An indented brace of an inner block does not
    // equal it and stays in the body.
    const auto end = std::find(lines.begin(), lines.end(), "}");
    // The header and the opening brace take two lines. With fewer, begin() + 2 would step past the
    // end, so a function that was not written gives an empty result here.
    if (lines.size() < 2 || end == lines.end())
        return {};
    return std::vector<std::string>(lines.begin() + 2, end);
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    // Compares whole lines with the leading tab included, so an expected line needs the exact
    // indentation of Peri.c.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// ---- Pages ------------------------------------------------------------------------------------

TEST(TQ6B65xKinds, ComparatorPagesNameTheirOwnPins)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    struct Row {
        const char* entry;
        std::vector<std::string> references;
        std::vector<std::string> inputs;
    };
    // Only the first reference and the first input differ between the two rows. CP1B and CP1C are
    // choices of both comparators, so the CP1 names on the Comparator0 page are intended.
    const Row rows[] = {
        {"Comparator0", {"CREF0", "BGR 1V", "DAC out"}, {"CP0A", "CP1B", "CP1C"}},
        {"Comparator1", {"CREF1", "BGR 1V", "DAC out"}, {"CP1A", "CP1B", "CP1C"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        Select(*dev, ctx.grid, r.entry);
        EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Reference")), r.references);
        EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Input")), r.inputs);
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Hyst.(V)"), "5mV");
        EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Base count hex"), "0x0000");
        EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Shift (0~15)"), "0");
        // The polarity is stored inverted to its list of Low, High: bit 8 of word 3 set means Low
        // and clear means High. A cleared block therefore shows High, although High is the second
        // choice.
        EXPECT_EQ(Value(ctx.grid, "Interrupt reg.", "Trigger polarity"), "High");
        EXPECT_EQ(Options(ctx.grid.findItem("Interrupt reg.", "Detection")),
                  (std::vector<std::string>{"Level", "Rising edge", "Falling edge", "Both edge"}));
        // Descriptions are compared letter by letter, so a change to the spelling on the page has
        // to be made here as well.
        EXPECT_EQ(ctx.grid.findItem("Control reg.", "Hyst.(V)")->description(), "Select Hysterisis voltage");
    }
}

TEST(TQ6B65xKinds, DacAndLcdPagesWithTheirTexts)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Select(*dev, ctx.grid, "DAC");
    EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "DACRLDS")),
              (std::vector<std::string>{"Always", "TIMER10 match", "TIMER11 match"}));
    EXPECT_EQ(ctx.grid.findItem("Interrupt Control", "DMAIE")->description(), "DMA Complet Interrupt");
    EXPECT_EQ(Value(ctx.grid, "DAC Buffer/Output", "DAC_DR"), "0x0000");

    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Options(ctx.grid.findItem("Clock", "Clock source")), (std::vector<std::string>{"MCCR5", "XSOSC", "WDTRC"}));
    const Property* duty = ctx.grid.findItem("Control reg.", "Dudy, Bias");
    // Stops the test when the item is missing, because the lines below read through the pointer.
    ASSERT_NE(duty, nullptr);
    EXPECT_EQ(duty->description(), "Select dusy and bias");
    EXPECT_EQ(Options(duty).size(), 6u);
    const std::vector<std::string> times = Options(ctx.grid.findItem("Bias/Contrast reg.", "Bias mode A time"));
    ASSERT_EQ(times.size(), 8u);
    // The two blanks belong to the choice text. The configured project in TQ6B65xTest.cpp picks
    // this entry with the same spelling.
    EXPECT_EQ(times[6], "7  clock");
    const std::vector<std::string> vlc0 = Options(ctx.grid.findItem("Bias/Contrast reg.", "VLC0"));
    // Choice i reads VDD * 16 / (31 - i): index 0 gives 31, index 9 gives 22 and index 15 gives
    // 16. The size is asserted first because index 9 is read below.
    ASSERT_EQ(vlc0.size(), 16u);
    EXPECT_EQ(vlc0.front(), "VDD * 16 / 31");
    EXPECT_EQ(vlc0[9], "VDD * 16 / 22");
    EXPECT_EQ(vlc0.back(), "VDD * 16 / 16");
    EXPECT_EQ(Value(ctx.grid, "Bias source reg.", "Bias register"), "Internal");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Display"), "Off");
}

// TQ6N50x takes the same page with its own clock texts and without the bias-source group.
TEST(TQ6B65xKinds, TheLcdPageInTheFormOfTq6n50)
{
    // No device takes part here. The page is built straight from a register image, so only the
    // form passed to BuildLcdPage can cause the differences from the TQ6B65x page.
    PropertyGrid grid;
    RegImage lcd{};
    // Word 3 holds the clock source as a position in the list, so 2 is the third text, "WDTRC
    // clock".
    lcd.word[3] = 2;
    // The duty and bias field starts at bit 3 of word 0. Its list has six choices, 0 to 5, so a 7
    // lies beyond it and must show as the first, "1/8, 1/4".
    lcd.word[0] = 7u << 3;
    lcd_tq6b65::BuildLcdPage(&grid, lcd, lcd_tq6b65::kLcdFormTq6n50);
    EXPECT_EQ(TopLevelNames(grid), (std::vector<std::string>{"Clock", "Control reg.", "Bias/Contrast reg."}));
    EXPECT_EQ(Options(grid.findItem("Clock", "Clock source")),
              (std::vector<std::string>{"MCLK/2 clock", "XSOSC clock", "WDTRC clock"}));
    EXPECT_EQ(Value(grid, "Clock", "Clock source"), "WDTRC clock");
    EXPECT_EQ(Value(grid, "Control reg.", "Dudy, Bias"), "1/8, 1/4");
}

// ---- Edits --------------------------------------------------------------------------------------

TEST(TQ6B65xKinds, EditsStoreTheirFields)
{
    struct Case {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        // The choices offered for the edit, empty for typed items. The stored number is the place
        // of the value in the list: "RLCD4" at index 3 gives 3u << 6. That is why "a" to "e" can
        // stand in before "1/3, 1/2"; they only hold places 0 to 4. The trigger polarity is the
        // exception, as Low at index 0 sets its bit.
        std::initializer_list<const char*> options;
        const char* block;
        int instance;
        int word;
        // The word before the edit. A nonzero start shows that neighbouring bits survive:
        // disabling Comparator0 turns 0x1013 into 0x0013, so only bit 12 is cleared.
        std::uint32_t before;
        std::uint32_t expected;
    };
    // An initializer_list does not own its array. The cases copy kOnOff and go on pointing at its
    // strings, so it has to live as long as they do, in the same scope.
    const auto kOnOff = {"Disable", "Enable"};
    // Typed numbers follow two rules. "Base count hex" is read as hexadecimal with or without 0x
    // and goes into the upper half of word 2, so 0x1234 over 0x9 gives 0x12340009. DAC_DR is
    // decimal unless it has the prefix: "496" equals "0x1f0", while "1f0" is refused. Exponents
    // count when the result is whole: "1e1" is 10 (0xA) and "1e3" is 1000 (0x3E8). Values above 16
    // bits are refused and not cut: 65541 is 0x10005 and does not become 5.
    const Case cases[] = {
        {"Comparator1", "Control reg.", "Hyst.", "Enable", kOnOff, "Comparator", 1, 0, 0, 1u << 20},
        {"Comparator1", "Control reg.", "Hyst.(V)", "20mV", {"5mV", "20mV"}, "Comparator", 1, 0, 0, 1u << 16},
        {"Comparator0", "Control reg.", "Comparator", "Disable", kOnOff, "Comparator", 0, 0, 0x1013, 0x0013},
        {"Comparator0", "Control reg.", "Reference", "DAC out", {"CREF0", "BGR 1V", "DAC out"}, "Comparator", 0, 0, 0, 2u << 4},
        {"Comparator1", "Control reg.", "Input", "CP1C", {"CP1A", "CP1B", "CP1C"}, "Comparator", 1, 0, 0x30, 0x32},
        // A number the item does not take, or a text that is not one as a whole, keeps the value.
        {"Comparator1", "Debounce reg.", "Shift (0~15)", "18", {}, "Comparator", 1, 2, 0xABCD0000, 0xABCD0000},
        {"Comparator1", "Debounce reg.", "Shift (0~15)", "1.5", {}, "Comparator", 1, 2, 7, 7},
        {"Comparator1", "Debounce reg.", "Shift (0~15)", "1e1", {}, "Comparator", 1, 2, 0xABCD0000, 0xABCD000A},
        {"Comparator1", "Debounce reg.", "Shift (0~15)", "many", {}, "Comparator", 1, 2, 7, 7},
        {"Comparator0", "Debounce reg.", "Base count hex", "0x1234", {}, "Comparator", 0, 2, 0x9, 0x12340009},
        {"Comparator0", "Debounce reg.", "Base count hex", "1ABCDE", {}, "Comparator", 0, 2, 0x9, 0x9},
        {"Comparator0", "Debounce reg.", "Base count hex", "zz", {}, "Comparator", 0, 2, 0x55550009, 0x55550009},
        {"Comparator0", "Interrupt reg.", "Interrupt", "Enable", kOnOff, "Comparator", 0, 4, 0, 1},
        {"Comparator0", "Interrupt reg.", "Trigger output", "Invert", {"Normal", "Invert"}, "Comparator", 0, 3, 0, 1u << 12},
        {"Comparator0", "Interrupt reg.", "Trigger polarity", "Low", {"Low", "High"}, "Comparator", 0, 3, 0, 1u << 8},
        {"Comparator0", "Interrupt reg.", "Trigger polarity", "High", {"Low", "High"}, "Comparator", 0, 3, 0x103, 0x3},
        {"Comparator1", "Interrupt reg.", "Detection", "Falling edge", {"Level", "Rising edge", "Falling edge", "Both edge"},
         "Comparator", 1, 3, 0, 2},
        {"DAC", "Control reg.", "DACEN", "Enable", kOnOff, "DAC", 0, 2, 0, 1},
        {"DAC", "Control reg.", "DAC_BUF_EN", "Enable", kOnOff, "DAC", 0, 2, 0, 1u << 10},
        {"DAC", "Control reg.", "DAC_OUT_EN", "Enable", kOnOff, "DAC", 0, 2, 0, 1u << 11},
        {"DAC", "Control reg.", "DACRLDS", "TIMER10 match", {"Always", "TIMER10 match", "TIMER11 match"}, "DAC", 0, 2, 0x6, 0x2},
        {"DAC", "Interrupt Control", "DMAIE", "Enable", kOnOff, "DAC", 0, 3, 0, 1},
        {"DAC", "Interrupt Control", "DUDRUNE", "Enable", kOnOff, "DAC", 0, 3, 0, 2},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "0x1f0", {}, "DAC", 0, 0, 0, 0x1F0},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "496", {}, "DAC", 0, 0, 0, 0x1F0},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "0X1F0", {}, "DAC", 0, 0, 0, 0x1F0},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "1e3", {}, "DAC", 0, 0, 0xABCD0000, 0xABCD03E8},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "65541", {}, "DAC", 0, 0, 0xABCD0000, 0xABCD0000},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "0x12345", {}, "DAC", 0, 0, 0, 0},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "1.5", {}, "DAC", 0, 0, 0x77, 0x77},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "1f0", {}, "DAC", 0, 0, 0x77, 0x77},
        {"DAC", "DAC Buffer/Output", "DAC_DR", "text", {}, "DAC", 0, 0, 0x77, 0x77},
        {"LCD", "Clock", "Clock source", "WDTRC", {"MCCR5", "XSOSC", "WDTRC"}, "LCD", 0, 3, 0, 2},
        {"LCD", "Control reg.", "Bias dividing", "RLCD4", {"RLCD3", "RLCD1", "RLCD2", "RLCD4"}, "LCD", 0, 0, 0, 3u << 6},
        {"LCD", "Control reg.", "Dudy, Bias", "1/3, 1/2", {"a", "b", "c", "d", "e", "1/3, 1/2"}, "LCD", 0, 0, 1, 1 | 5u << 3},
        {"LCD", "Control reg.", "Clock divisor", "32", {"256", "128", "64", "32"}, "LCD", 0, 0, 0, 3u << 1},
        {"LCD", "Control reg.", "Display", "On", {"Off", "On"}, "LCD", 0, 0, 0, 1},
        {"LCD", "Bias/Contrast reg.", "Automatic bias", "On", {"Off", "On"}, "LCD", 0, 1, 0, 1u << 12},
        {"LCD", "Bias/Contrast reg.", "Bias mode A time", "8 clock", {"1", "2", "3", "4", "5", "6", "7", "8 clock"}, "LCD", 0, 1,
         0, 7u << 8},
        {"LCD", "Bias/Contrast reg.", "Contrast", "Enable", kOnOff, "LCD", 0, 1, 0, 1u << 5},
        {"LCD", "Bias/Contrast reg.", "VLC0", "VDD * 16 / 16",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "VDD * 16 / 16"}, "LCD", 0, 1, 0,
         15},
        {"LCD", "Bias source reg.", "Bias register", "External", {"Internal", "External"}, "LCD", 0, 2, 0, 1u << 9},
        {"LCD", "Bias source reg.", "Ext. bias", "Enable", kOnOff, "LCD", 0, 2, 0, 1u << 8},
        // The watch timer's edit, which the class applies itself.
        {"WatchTimer", "Data reg.", "Data", "FFF", {}, "WatchTimer", 0, 2, 5, 0xFFF},
        {"WatchTimer", "Data reg.", "Data", "1FFF", {}, "WatchTimer", 0, 2, 5, 5},  // refused: 0 to FFF
        {"WatchTimer", "Clock", "Clock source", "WDTRC", {"MCCR3", "XSOSC", "WDTRC"}, "WatchTimer", 0, 4, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.item + "=" + c.value);
        // A new context and part for each case, so that no edit of one row can be seen by the
        // next.
        HeadlessContext ctx;
        auto dev = SamplePart();
        // The start value goes into the block before the edit, since a refused edit is recognised
        // by this value still being there.
        Block(*dev, c.block, c.instance).word[c.word] = c.before;
        EditEntry(*dev, c.entry, c.group, c.item, c.value, c.options);
        // The whole word is compared and not just the edited field, so a bit that spills into a
        // neighbour fails the case.
        EXPECT_EQ(Block(*dev, c.block, c.instance).word[c.word], c.expected);
    }
}

// The base count lives in Comparator0's block: typed on the Comparator1 page it shows on both
// pages and goes into the counter line.
TEST(TQ6B65xKinds, TheDebounceBaseCountIsSharedByBothPages)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Enable(*dev, "Comparator0");
    Enable(*dev, "Comparator1");
    // Gives Comparator1 a shift of its own in the low bits of its word 2. It has to differ from
    // that of Comparator0, which stays 0, to show that the shift is not shared.
    Block(*dev, "Comparator", 1).word[2] = 4;
    Select(*dev, ctx.grid, "Comparator1");
    // The text has no prefix but is still read as hexadecimal: "3e8" is 0x3E8, not 3 times 10 to
    // the 8th.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Debounce reg.", "Base count hex", "3e8"));
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Base count hex"), "0x03E8");
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Shift (0~15)"), "4");
    // The base count takes the upper 16 bits of word 2 in Comparator0's block, so 0x03E8 becomes
    // 0x03E80000. The word of Comparator1 below keeps just its shift of 4.
    EXPECT_EQ(Block(*dev, "Comparator", 0).word[2], 0x03E80000u);
    EXPECT_EQ(Block(*dev, "Comparator", 1).word[2], 4u);

    Select(*dev, ctx.grid, "Comparator0");
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Base count hex"), "0x03E8");
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Shift (0~15)"), "0");

    // The refresh rewrites the two items from the blocks.
    Block(*dev, "Comparator", 0).word[2] = 0xBEEF0009;
    // A block written directly does not reach the open page by itself. The refresh splits
    // 0xBEEF0009 into the base count 0xBEEF and the shift 9.
    dev->RefreshPeriGrid(&ctx.grid);
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Base count hex"), "0xBEEF");
    EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Shift (0~15)"), "9");

    const std::vector<std::string> body = Body(*dev, "Init_Comparator");
    // Both comparators are enabled, yet the counter line must appear exactly once, since there is
    // one base count for the two.
    EXPECT_EQ(std::count(body.begin(), body.end(), "\tHAL_CMP_ConfigureDBNCCounter(0xBEEF);"), 1);
}

TEST(TQ6B65xKinds, TriggerPolarityLowIsShownAndWritten)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Enable(*dev, "Comparator0");
    Select(*dev, ctx.grid, "Comparator0");
    // The trigger line looked for below depends on the interrupt: the body expected in
    // InitComparatorWithComparator1Alone, which leaves it off, has no HAL_CMP_ConfigureTriggers
    // line.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "Interrupt", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "Trigger polarity", "Low"));
    // Building the page again makes the next check read the value stored in the block and not the
    // text the edit left in the item.
    Select(*dev, ctx.grid, "Comparator0");
    EXPECT_EQ(Value(ctx.grid, "Interrupt reg.", "Trigger polarity"), "Low");
    // Only the polarity was changed, so the other arguments show the zero fields: output normal
    // from bit 12 and level detection from the low bits of word 3.
    EXPECT_TRUE(Contains(Body(*dev, "Init_Comparator"),
                         "\tHAL_CMP_ConfigureTriggers(CMP_0, CMP_TRIGGER_POL_NORMAL, CMP_INTERRUPT_POL_LOW, "
                         "CMP_INTERRUPT_MODE_LEVEL);"));
}

// Values a project file may hold beyond the choice lists show and write as the first choice.
TEST(TQ6B65xKinds, StoredValuesBeyondTheirListsCountAsTheFirstChoice)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    for (const char* entry : {"Comparator1", "DAC", "LCD"})
        Enable(*dev, entry);
    // Reference and input are both set to 3, while their lists have three choices, 0 to 2.
    Block(*dev, "Comparator", 1).word[0] = 3u << 4 | 3u;
    // The reload signal starts at bit 1 of word 2 and has three choices, so 3 is one past the
    // last.
    Block(*dev, "DAC").word[2] = 3u << 1;
    Block(*dev, "LCD").word[0] = 7u << 3;
    Block(*dev, "LCD").word[3] = 5;

    Select(*dev, ctx.grid, "Comparator1");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Reference"), "CREF1");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Input"), "CP1A");
    Select(*dev, ctx.grid, "DAC");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "DACRLDS"), "Always");
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Dudy, Bias"), "1/8, 1/4");
    EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "MCCR5");

    // The generated code falls back just as the page does: the stored 3 and 3 are written as
    // source 0 and reference 0. The two have to agree, or the page would show a setting that the
    // code does not make.
    EXPECT_TRUE(Contains(Body(*dev, "Init_Comparator"), "\tHAL_CMP_ConfigureInput(CMP_1, CMP_SOURCE_0, CMP_REFERENCE_0);"));
    EXPECT_TRUE(Contains(Body(*dev, "Init_DAC"), "\tDAC_config.ReloadSignal = DAC_RELOAD_SIGNAL_ALWAYS;"));
    const std::vector<std::string> lcd = Body(*dev, "Init_LCD");
    EXPECT_TRUE(Contains(lcd, "\tlcdConfig.LcdDutyandBias = DUTY1_8_BIAS1_4;"));
    EXPECT_TRUE(Contains(lcd, "\tHAL_SCU_LCD_ClockConfig(LCDCLK_MCCR5);"));

    // A duty and bias of 6 shows and writes the same.
    Block(*dev, "LCD").word[0] = 6u << 3;
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Dudy, Bias"), "1/8, 1/4");
    EXPECT_TRUE(Contains(Body(*dev, "Init_LCD"), "\tlcdConfig.LcdDutyandBias = DUTY1_8_BIAS1_4;"));
}

// The LCD clock source chosen on the page comes back when the page is built again and names
// its clock in Init_LCD.
TEST(TQ6B65xKinds, LcdClockSourceKeptOnThePageAndWritten)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Enable(*dev, "LCD");
    Select(*dev, ctx.grid, "LCD");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock", "Clock source", "WDTRC"));
    // Going to another page first replaces the LCD items, so the WDTRC found afterwards must come
    // from the block.
    Select(*dev, ctx.grid, "DAC");
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "WDTRC");
    EXPECT_TRUE(Contains(Body(*dev, "Init_LCD"), "\tHAL_SCU_LCD_ClockConfig(LCDCLK_WDTRC);"));
}

// ---- Init_Comparator and Init_DAC beyond the golden files ------------------------------------------

TEST(TQ6B65xKinds, InitComparatorWithComparator1Alone)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Enable(*dev, "Comparator1");
    // Comparator0 is not enabled here, but its block still supplies the base count. The upper
    // half, 0x0020, has to turn up in the counter line written for Comparator1.
    Block(*dev, "Comparator", 0).word[2] = 0x00200000;
    RegImage& c1 = Block(*dev, "Comparator", 1);
    // Bit 12 asks for the start line, 2 at bit 4 is the reference and 1 in the low bits is the
    // input. They return below as HAL_CMP_Start, CMP_REFERENCE_2 and CMP_SOURCE_1.
    c1.word[0] = 1u << 12 | 2u << 4 | 1u;
    c1.word[2] = 3;
    // Comparing the complete body also fixes the order of the calls, with the start last, and
    // rules out lines for CMP_0 or for the triggers.
    EXPECT_EQ(Body(*dev, "Init_Comparator"),
              (std::vector<std::string>{
                  "\tHAL_CMP_Init();",
                  "",
                  "\tHAL_CMP_ConfigureHysterisis(CMP_1, CMP_HYSSEL_5_MILLIVOLTS, DISABLE);",
                  "\tHAL_CMP_ConfigureInput(CMP_1, CMP_SOURCE_1, CMP_REFERENCE_2);",
                  "\tHAL_CMP_ConfigureDBNCCounter(0x0020);",
                  "\tHAL_CMP_ConfigureDBNCNumber(CMP_1, 3);",
                  "\tHAL_CMP_Start(CMP_1);",
              }));
    // No interrupt, no handler.
    const std::vector<std::string> rest = PeriLinesFrom(*dev, "Init_Comparator");
    EXPECT_FALSE(Contains(rest, "void CMP_CRC_IRQHandler(void)"));

    // Neither comparator enabled: no function at all.
    dev->peris[static_cast<std::size_t>(dev->FindPeri("Comparator1"))].enabled = false;
    EXPECT_TRUE(PeriLinesFrom(*dev, "Init_Comparator").empty());
}

TEST(TQ6B65xKinds, InitDacWithAndWithoutItsInterrupts)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    Enable(*dev, "DAC");
    // A reference into the device, so each assignment below is seen by the next generation without
    // selecting a page.
    RegImage& dac = Block(*dev, "DAC");

    // DACEN alone: started, no interrupt lines, no handler.
    dac.word[2] = 1;
    std::vector<std::string> body = Body(*dev, "Init_DAC");
    // Only the tail is compared, which needs a body of at least two lines. The separator is a line
    // holding a single tab, unlike the empty one in Init_Comparator.
    EXPECT_EQ(std::vector<std::string>(body.end() - 2, body.end()),
              (std::vector<std::string>{"\t", "\tHAL_DAC_Start(DAC);"}));
    EXPECT_FALSE(Contains(PeriLinesFrom(*dev, "Init_DAC"), "void DAC_IRQHandler(void)"));

    // DUDRUNE alone: the underrun constant enabled, the receive one disabled, and the handler.
    dac.word[2] = 0;
    // Bit 1 of word 3 is DUDRUNE, bit 0 is DMAIE. With DACEN cleared just above, no start line
    // follows, and the interrupt lines become the end of the body.
    dac.word[3] = 2;
    body = Body(*dev, "Init_DAC");
    EXPECT_EQ(std::vector<std::string>(body.end() - 3, body.end()),
              (std::vector<std::string>{
                  "\tHAL_DAC_DmaInterrupt(DAC, DAC_DMA_UNDERRUN_INTR_ENABLE, DAC_DMA_RX_INTR_DISABLE);",
                  "\tNVIC_SetPriority(DAC_IRQn, 7);",
                  "\tNVIC_EnableIRQ(DAC_IRQn);",
              }));
    EXPECT_TRUE(Contains(PeriLinesFrom(*dev, "Init_DAC"), "void DAC_IRQHandler(void)"));
}

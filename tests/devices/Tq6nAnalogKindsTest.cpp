// TQ6N ADC, comparators, LCD and RTC: their pages, the edits the field engine and the pages
// built in code apply (stored values outside the lists included), the checks, and the Init_
// functions against golden files written by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "Tq6nKindsSupport.h"
#include "TypedItemSupport.h"
#include "kinds/adc_tq6n/AdcTq6n.h"

using namespace tq6nkinds;

// ---- ADC -------------------------------------------------------------------------------------

TEST(Tq6nAdc, InitFunctionsMatchTheGoldenFiles)
{
    // One context, and so one grid, serves the three blocks below, while each block builds its own
    // device. Settings made for one family therefore cannot reach the next golden comparison.
    HeadlessContext ctx;
    {
        // Every choice set, STBIEN the one interrupt: the line naming STB passes ENABLE.
        auto dev = SampleOf("TQ6N60x");
        Enable(*dev, "ADC");
        // The edits are asserted, not merely expected: if one failed, the golden comparison below
        // would report a difference in the generated text and hide the real cause.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC",
                              {{"Control reg.", "TRIG", "External Trigger"},
                               {"Control reg.", "ETRGP", "Trigger on rising edge"},
                               {"Control reg.", "MDSEL", "Sequential"},
                               {"Oversampling Control reg.", "OVSMPR", "x16"},
                               {"Oversampling Control reg.", "OVSHT", ">>4"},
                               {"Interrupt Enable reg.", "STBIEN", "Enable"},
                               {"Prescaler Data reg.", "PREDR", "7"},
                               {"Prescaler Data reg.", "SAMCK", "10"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_ADC", "Init_ADC_TQ6N60x_stbien.c"));
    }
    {
        // No interrupt enable: the handler all the same, and the function closes on the
        // oversampling line.
        auto dev = SampleOf("TQ6N50x");
        // Nothing is edited after the tick, so the golden file holds what a new project's defaults
        // generate.
        Enable(*dev, "ADC");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_ADC", "Init_ADC_TQ6N50x_new.c"));
    }
    {
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "ADC");
        // The reference line of Init_ADC depends on the pin selection and not on an item of the
        // ADC page, so the pin has to be chosen here for the golden file to show AVREF.
        UsePin(*dev, "AVREF");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC",
                              {{"Control reg.", "Trigger source", "Timer12 A-Match"},
                               {"Control reg.", "Interrupt", "Enable"},
                               {"Prescaler reg.", "PCLK divisor", "8"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_ADC", "Init_ADC_TQ6W90x_avref.c"));
    }
}

// Each interrupt line takes the enable it names.
TEST(Tq6nAdc, EachInterruptLineTakesTheEnableItNames)
{
    HeadlessContext ctx;
    // The two arrays run in parallel: the enable at an index belongs to the interrupt name at the
    // same index in the generated line. A new entry must go into both at the same place, and the
    // loop bounds must follow.
    const char* enables[] = {"STBIEN", "OVRUNIEN", "EOCIEN", "EOSIEN"};
    const char* names[] = {"STB", "OVRUN", "EOC", "EOS"};
    for (int i = 0; i < 4; ++i) {
        // A fresh device for each round keeps the enables apart. On a shared one, STBIEN from
        // round 0 would still be set in round 1 and its line would no longer read DISABLE.
        auto dev = SampleOf("TQ6N65x");
        Enable(*dev, "ADC");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC", {{"Interrupt Enable reg.", enables[i], "Enable"}}));
        const std::string adc = GeneratedFunction(*dev, "Init_ADC");
        // All four lines are looked up for each enable, so a line wired to a neighbour's bit fails
        // too. With i = 1 the OVRUN line must end in ENABLE, and those of STB, EOC and EOS in
        // DISABLE.
        for (int j = 0; j < 4; ++j)
            EXPECT_NE(adc.find(std::string("ADC_INTCFG_") + names[j] + (i == j ? ", ENABLE );" : ", DISABLE );")),
                      std::string::npos)
                << enables[i] << " " << names[j];
    }
}

// The engine's own rules for the two integer items, whatever the grid lets through.
TEST(Tq6nAdc, IntegerItemsOutsideTheirRangeStoreTheMinimum)
{
    auto dev = SampleOf("TQ6N60x");
    // One text typed into one item, and the value its word must hold afterwards.
    struct Case {
        const char* item;
        const char* text;
        std::uint32_t stored;
    };
    // SAMCK runs from 2 to 31 and PREDR from 0 to 14. A number outside stores the minimum, neither
    // the nearest end nor its low bits: 40 gives 2, not 31 and not 8. Text that is no number is
    // another matter: "seven" leaves the 5 that was there.
    const Case cases[] = {
        {"SAMCK", "1", 2}, {"SAMCK", "40", 2}, {"SAMCK", "32", 2}, {"SAMCK", "31", 31}, {"SAMCK", "2", 2},
        {"PREDR", "15", 0}, {"PREDR", "14", 14}, {"PREDR", "seven", 5},
    };
    for (const Case& c : cases) {
        // The image starts afresh for each case. The seeds 5 and 9 differ from both minimums, so
        // finding a 2 or a 0 afterwards proves that the edit wrote it and that it was not simply
        // left over.
        RegImage b{};
        b.word[4] = 5;
        b.word[5] = 9;
        // The edit goes straight to the engine and into a local image, past the grid and the
        // device's own block. The result is true even for "seven", where nothing is stored, so it
        // cannot be used to tell whether the value changed.
        ASSERT_TRUE(dev->ApplyFieldEdit("Prescaler Data reg.", c.item, c.text, b, kAdcTq6n.fields, 0));
        // SAMCK lives in word 5 and PREDR in word 4, the same two words that were seeded above.
        EXPECT_EQ(b.word[std::string(c.item) == "SAMCK" ? 5 : 4], c.stored) << c.item << " " << c.text;
    }
}

// The grid is stricter than the engine below it. Typing 40 into SAMCK is refused here with a
// message, whereas the same text handed directly to ApplyFieldEdit stores the minimum. The last
// number inside the range and the first one past it are both tried, as a limit that is off by one
// shows only there.
TEST(Tq6nAdc, TheGridRefusesWhatTheItemsCannotHold)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Select(*dev, ctx.grid, "ADC");
    const Property* samck = ctx.grid.findItem("Prescaler Data reg.", "SAMCK");
    ASSERT_NE(samck, nullptr);
    EXPECT_EQ(samck->valueText(), "2");  // a new project starts at the minimum
    EXPECT_EQ(EditRefusal(*samck, "40"), "SAMCK takes a whole number from 2 to 31.");
    // An empty refusal means that the grid takes the text.
    EXPECT_EQ(EditRefusal(*samck, "31"), "");
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Prescaler Data reg.", "PREDR"), "15"),
              "PREDR takes a whole number from 0 to 14.");
}

// The register holds the divisor less one, while the page shows the divisor itself and the clock
// it gives. Typing 8 stores 7 and shows 40 MHz / 8 = 5.000; typing 1 stores 0 and shows 40.000.
TEST(Tq6nAdc, Tq6w90DivisorEditsAndTheClockTheyGive)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    RunOnHirc(*dev);  // PCLK 40 MHz
    // The text typed, then the state expected after it: the stored word, and the divisor and the
    // frequency the page shows.
    struct Step {
        const char* text;
        std::uint32_t stored;
        const char* divisor;
        const char* freq;
    };
    // A divisor past 1 to 32, or not a whole number, is refused and the last one stays.
    const Step steps[] = {
        {"8", 7, "8", "5.000"},    {"0", 7, "8", "5.000"},      {"no number", 7, "8", "5.000"},
        {"-3", 7, "8", "5.000"},   {"100", 7, "8", "5.000"},    {"2.5", 7, "8", "5.000"},
        {"32", 31, "32", "1.250"}, {"1", 0, "1", "40.000"},
    };
    // The page is selected once and the steps share one device, so their order matters. The five
    // refused texts expect the 7 that the first step stored; moved ahead of it, they would find
    // the value of a new project instead.
    Select(*dev, ctx.grid, "ADC");
    for (const Step& s : steps) {
        const bool taken = typeditem::Typed(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", s.text).empty();
        // In a row that is taken, the typed text and the divisor shown are the same; in a refused
        // row they differ, as with "0" beside "8". The comparison thus stands in for a flag in the
        // table, and a new refused row must keep its two texts different.
        EXPECT_EQ(taken, std::string(s.text) == s.divisor) << s.text;
        EXPECT_EQ(BlockOf(*dev, "ADC", 0).word[2], s.stored) << s.text;
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), s.divisor) << s.text;
        // The frequency is computed again after each step, so a refused divisor must leave it
        // alone as well: after "100" it still reads 5.000.
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), s.freq) << s.text;
    }
}

// A stored trigger number past the family's list must be treated alike by the page and the
// generator. Both fall back to number 0, which the page calls ADST and the generated code
// ADC_TRIGGER_DISABLE.
TEST(Tq6nAdc, Tq6w90PageOffersTheTriggersUpToTimer12)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "ADC");
    // The trigger number starts at bit 11 of word 0. The value is put straight into the block,
    // because the page's list has no such choice to click, and before Select, so that the page is
    // built from it.
    BlockOf(*dev, "ADC", 0).word[0] = 4u << 11;  // Timer30, which this family lacks
    Select(*dev, ctx.grid, "ADC");
    const Property* trigger = ctx.grid.findItem("Control reg.", "Trigger source");
    ASSERT_NE(trigger, nullptr);
    // The list has four entries, numbers 0 to 3, so the stored 4 is the first number without a
    // text.
    EXPECT_EQ(trigger->options(),
              (std::vector<std::string>{"ADST", "Timer10 A-Match", "Timer11 A-Match", "Timer12 A-Match"}));
    EXPECT_EQ(trigger->valueText(), "ADST");
    EXPECT_NE(GeneratedFunction(*dev, "Init_ADC").find("AD_config.TrgSel = 0; /* ADC_TRIGGER_DISABLE */\n"),
              std::string::npos);
}

// The reference is AVREF only when the first pin carrying "PA7" has AVREF selected.
TEST(Tq6nAdc, Tq6w90ReferenceFollowsThePa7Pin)
{
    HeadlessContext ctx;
    // A package, a pin selection and the reference that must follow from them.
    struct Case {
        const char* what;
        std::vector<std::string> pins;
        const char* selected;  // function selected on pin 1, nullptr: the port function
        const char* reference;
    };
    // Of the four rows one gives AVref. The last row shows that selecting AVREF is not enough: the
    // pin carrying it must also name PA7, and on the PA6 pin the reference stays Vdd.
    const Case cases[] = {
        {"AVREF on PA7", {"PA7/AN7/AVREF", "VDD"}, "AVREF", "REFSEL_AVref"},
        {"AN7 on PA7", {"PA7/AN7/AVREF", "VDD"}, "AN7", "REFSEL_Vdd"},
        {"PA7 as a port", {"PA7/AN7/AVREF", "VDD"}, nullptr, "REFSEL_Vdd"},
        {"no PA7", {"PA6/AN6/AVREF", "VDD"}, "AVREF", "REFSEL_Vdd"},
    };
    for (const Case& c : cases) {
        // The device is built by hand instead of through SampleOf because each case brings its own
        // package. Pins and folder are set before ResetDefaults, and the pin function is selected
        // after it, so that the selection under test is the last change made to the pins.
        CDev_TQ6W90x dev;
        ASSERT_TRUE(SetPackagePins(dev, c.pins)) << c.what;
        dev.devFolder = SampleDevInfoDir() + "/dev_TQ6W90x";
        dev.ResetDefaults();
        if (c.selected) {
            ASSERT_TRUE(dev.SelectPinFunc(1, c.selected)) << c.what;
        }
        Enable(dev, "ADC");
        // The closing semicolon is part of the text searched for, so a longer constant that merely
        // begins with the expected name does not pass.
        EXPECT_NE(GeneratedFunction(dev, "Init_ADC").find(std::string("AD_config.RefSel = ") + c.reference + ";"),
                  std::string::npos)
            << c.what;
    }
}

// A stopped clock must be reported by the ADC check itself, next to the message of the clock
// check, and in each class, since each could have a page and a check of its own.
TEST(Tq6nAdc, NoPclkIsReportedInEveryClass)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        auto dev = SampleOf(family);
        Enable(*dev, "ADC");
        RunOnHirc(*dev);
        Select(*dev, ctx.grid, "ADC");
        // The running clock is checked first as a baseline. With no message and no blame here,
        // whatever turns up after StopClock can be put down to the clock.
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{}) << family;
        EXPECT_EQ(Blame(*dev, "ADC"), -1) << family;
        StopClock(*dev);
        // The page is selected again after the change, and the messages and the blame are read
        // only after that.
        Select(*dev, ctx.grid, "ADC");
        EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                           "ADC : PCLK frequency is 0Hz, set HIRCEN Enable"}))
            << family;
        // Although the first message is about the clock, the blame asked for under "ADC" is the
        // ADC entry itself.
        EXPECT_EQ(Blame(*dev, "ADC"), dev->FindPeri("ADC")) << family;
        if (std::string(family) == "TQ6W90x") {
            // The page built for this family shows a word in place of a number when there is no
            // clock to divide.
            EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
        }
    }
}

// ---- Comparators ---------------------------------------------------------------------------------

TEST(Tq6nCmp, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        // Every item set; a polarity gives the interrupt lines and the empty handler.
        auto dev = SampleOf("TQ6N50x");
        Enable(*dev, "CMP0");
        // The item names keep the letter n for both comparators; the entry, here CMP0, decides
        // which block the edits go to.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "CMP0",
                              {{"Control reg.", "CMPnNEG", "Int. Reference"},
                               {"Control reg.", "CMPnPOS", "CPnP2"},
                               {"Control reg.", "HYSnEN", "Enable"},
                               {"Control reg.", "CMPnSPD", "Fast speed"},
                               {"Control reg.", "CMPnPOL", "Falling Edge"},
                               {"Control reg.", "NFCKn", "PCLK/8"},
                               {"Reference Control reg.", "REFnEN", "Enable"},
                               {"Reference Control reg.", "CMPnREF", "0.73xVDD"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_CMP0", "Init_CMP0_TQ6N50x_set.c"));
        TempDir dir;
        b50test::GeneratePeri(*dev, dir);
        // The two prototypes are searched for as one text, which also fixes their order and that
        // nothing stands between them. CMP1 was never ticked, so its name must not appear in the
        // header at all.
        ExpectTexts(ReadFileBytes(dir / "Source/Main/Peri.h"), {"void Init_CMP0(void);\nvoid CMP0_Handler(void);\n"},
                    {"CMP1"});
    }
    {
        auto dev = SampleOf("TQ6N65x");
        Enable(*dev, "CMP1");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_CMP1", "Init_CMP1_TQ6N65x_new.c"));
    }
}

// Eight reference levels in three bits: each is stored, shown and written as chosen; a level
// of an older file (two bits) reads the same.
TEST(Tq6nCmp, EveryReferenceLevelIsKept)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "CMP1");
    // Level 4 is the telling choice: it is the first one that needs the third bit. A field of two
    // bits would store 0 in its place, and the page would then show another level.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "CMP1", {{"Reference Control reg.", "CMPnREF", "0.54xVDD"}}));
    // The entries CMP0 and CMP1 are blocks 0 and 1 of one peripheral named CMP, so the block is
    // addressed by "CMP" and an index and not by the entry's name.
    EXPECT_EQ(BlockOf(*dev, "CMP", 1).word[2], 4u);
    Select(*dev, ctx.grid, "CMP1");
    EXPECT_EQ(Value(ctx.grid, "Reference Control reg.", "CMPnREF"), "0.54xVDD");
    // The page shows the level as a decimal fraction and the code names it as a ratio: 6/11 is
    // 0.545, cut to 0.54 in the list.
    EXPECT_NE(GeneratedFunction(*dev, "Init_CMP1").find("Vref = CMPnREF_6over11VDD;"), std::string::npos);

    BlockOf(*dev, "CMP", 1).word[2] = 0x81;  // REFnEN and level 1, as an older file holds them
    // Word 2 was changed behind the page's back, so the page is selected again to read it.
    Select(*dev, ctx.grid, "CMP1");
    EXPECT_EQ(Value(ctx.grid, "Reference Control reg.", "CMPnREF"), "0.27xVDD");
    EXPECT_EQ(Value(ctx.grid, "Reference Control reg.", "REFnEN"), "Enable");
}

// The noise filter and the polarity are two items with fields of their own.
TEST(Tq6nCmp, NoiseFilterAndPolarityEditTheirOwnBits)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "CMP0",
                          {{"Control reg.", "CMPnPOL", "Rising Edge"}, {"Control reg.", "NFCKn", "PCLK/64"}}));
    // The polarity starts at bit 4 and the filter takes the low bits: Rising Edge is 2 and PCLK/64
    // is 6, which together make 0x26. A polarity edit that spilled into the filter, or the
    // reverse, would change one of the two digits.
    EXPECT_EQ(BlockOf(*dev, "CMP", 0).word[0], (2u << 4) | 6u);
    // Going back to "No Interrupt" must clear the polarity bits and nothing else: 0x26 becomes
    // 0x06, and the filter still reads PCLK/64.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "CMP0", {{"Control reg.", "CMPnPOL", "No Interrupt"}}));
    EXPECT_EQ(BlockOf(*dev, "CMP", 0).word[0], 6u);
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "NFCKn"), "PCLK/64");
}

// The check asks for the input pins the settings choose, of those the entry's list names.
TEST(Tq6nCmp, TheCheckAsksForTheChosenInputPins)
{
    HeadlessContext ctx;
    // Device and entry, the edits and pins that lead up to the check, and the full list of
    // messages it must give.
    struct Case {
        const char* what;
        const char* family;
        const char* entry;
        std::vector<ItemEdit> edits;
        std::vector<const char*> pins;
        std::vector<std::string> messages;
    };
    // The n in an item's choice stands for the comparator, so CPnP3 on CMP1 asks for the pin
    // CP1P3. The positive input is reported ahead of the negative one. An input that the entry's
    // list lacks is passed over silently, as CPnP4 is in the last row, where CP1N0 is selected so
    // that the negative input does not add a message of its own.
    const Case cases[] = {
        {"TQ6N50x lists no negative input", "TQ6N50x", "CMP0", {}, {}, {"CMP0 : CP0P0 is not selected"}},
        {"the positive input on its pin", "TQ6N50x", "CMP0", {}, {"CP0P0"}, {}},
        {"another positive input", "TQ6N50x", "CMP1", {{"Control reg.", "CMPnPOS", "CPnP3"}}, {"CP1P0"},
         {"CMP1 : CP1P3 is not selected"}},
        {"both inputs listed", "TQ6N60x", "CMP0", {}, {}, {"CMP0 : CP0P0 is not selected", "CMP0 : CP0N0 is not selected"}},
        {"the internal reference is no pin", "TQ6N60x", "CMP0", {{"Control reg.", "CMPnNEG", "Int. Reference"}},
         {"CP0P0"}, {}},
        {"a positive input the list lacks", "TQ6N65x", "CMP1", {{"Control reg.", "CMPnPOS", "CPnP4"}}, {"CP1N0"}, {}},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        // The system clock must run, or its own message would stand in the list and spoil the
        // exact comparison.
        RunOnHirc(*dev);
        for (const char* pin : c.pins)
            UsePin(*dev, pin);
        Enable(*dev, c.entry);
        Select(*dev, ctx.grid, c.entry);
        // The edits come after Select and the messages are read without another one, so this also
        // shows that an edit runs the check again. In the CPnP3 row the default input has its pin,
        // and the message arises only from the edit.
        for (const ItemEdit& e : c.edits)
            ASSERT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << c.what;
        EXPECT_EQ(Messages(ctx), c.messages) << c.what;
        // With no message nothing is blamed, which reads as -1; otherwise the entry under test is.
        EXPECT_EQ(Blame(*dev, c.entry), c.messages.empty() ? -1 : dev->FindPeri(c.entry)) << c.what;
    }
}

// ---- LCD -----------------------------------------------------------------------------------------

TEST(Tq6nLcd, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        auto dev = SampleOf("TQ6N50x");
        Enable(*dev, "LCD");
        // Items and choices are given in the page's own spelling, "Dudy, Bias" and the two blanks
        // in "7  clock" included. Tidying a text here would make the edit miss its item or its
        // choice.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "LCD",
                              {{"Clock", "Clock source", "XSOSC clock"},
                               {"Control reg.", "Bias dividing", "RLCD2"},
                               {"Control reg.", "Dudy, Bias", "1/5, 1/3"},
                               {"Control reg.", "Clock divisor", "64"},
                               {"Control reg.", "Display", "On"},
                               {"Bias/Contrast reg.", "Automatic bias", "On"},
                               {"Bias/Contrast reg.", "Bias mode A time", "7  clock"},
                               {"Bias/Contrast reg.", "Contrast", "Enable"},
                               {"Bias/Contrast reg.", "VLC0", "VDD * 16 / 20"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_LCD", "Init_LCD_TQ6N50x_set.c"));
    }
    {
        // IRSEL chosen after the bias type leaves the bias type as it was.
        auto dev = SampleOf("TQ6N60x");
        Enable(*dev, "LCD");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "LCD",
                              {{"Control reg.", "LCD Clock", "WDTRC"},
                               {"Control reg.", "Bias Type", "External resistor bias"},
                               {"Control reg.", "IRSEL", "RLCD3: 120[kΩ]"},
                               {"Control reg.", "DBS", "1/2 duty, 1/2 bias"},
                               {"Control reg.", "LCLK", "1024Hz"},
                               {"Contrast Control reg.", "VLCD", "VDD * 16 / 16"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_LCD", "Init_LCD_TQ6N60x_set.c"));
    }
}

// Two groups share the name "Control reg.", so the name cannot tell them apart. That is why the
// items are read by the group's position and IRSEL is looked up by its item name alone.
TEST(Tq6nLcd, Tq6n60PageHasTwoControlGroups)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Control reg.", "Control reg.", "Contrast Control reg."}));
    EXPECT_EQ(ItemsOf(ctx.grid, 0), std::vector<std::string>{"LCD Clock"});
    EXPECT_EQ(ItemsOf(ctx.grid, 1), (std::vector<std::string>{"Bias Type", "IRSEL", "DBS", "LCLK"}));
    // The place in the list is the stored number, and it does not follow the resistor's number:
    // RLCD2 is 0, RLCD1 is 1 and RLCD3 is 2. Sorting the texts would change the meaning of stored
    // settings.
    EXPECT_EQ(ctx.grid.findItem("IRSEL")->options(),
              (std::vector<std::string>{"RLCD2: 60[kΩ]", "RLCD1: 30[kΩ]", "RLCD3: 120[kΩ]"}));
}

// IRSEL holds bits 6-7; bit 8 is the bias type's, also in the files of older versions.
TEST(Tq6nLcd, Tq6n60ResistorAndBiasTypeKeepTheirBits)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "LCD",
                          {{"Control reg.", "Bias Type", "Capacitor bias(Voltage Booster)"}, {"Control reg.", "IRSEL", "RLCD1: 30[kΩ]"}}));
    // Capacitor bias is 2 from bit 8 on and RLCD1 is 1 from bit 6 on, 0x240 together. The bias
    // type is edited first, so an IRSEL edit that wrote too many bits would damage it and be seen
    // here.
    EXPECT_EQ(BlockOf(*dev, "LCD", 0).word[1], (2u << 8) | (1u << 6));

    // This is 0x180. Read with bit 8 included, IRSEL would be 6, past its three choices; read from
    // bits 6 and 7 it is 2, which is RLCD3.
    BlockOf(*dev, "LCD", 0).word[1] = (1u << 8) | (2u << 6);  // external bias, RLCD3
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(ctx.grid.findItem("Bias Type")->valueText(), "External resistor bias");
    EXPECT_EQ(ctx.grid.findItem("IRSEL")->valueText(), "RLCD3: 120[kΩ]");
}

// Besides the layout of the page, this covers numbers that its lists do not hold. The duty and the
// clock source fall back in their own ways, and the generated code must name the same choice as
// the page does.
TEST(Tq6nLcd, Tq6n50PageAndStoredValuesPastItsLists)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "LCD");
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Clock", "Control reg.", "Bias/Contrast reg."}));
    EXPECT_EQ(ItemsOf(ctx.grid, 1),
              (std::vector<std::string>{"Bias dividing", "Dudy, Bias", "Clock divisor", "Display"}));
    EXPECT_EQ(ItemsOf(ctx.grid, 2),
              (std::vector<std::string>{"Automatic bias", "Bias mode A time", "Contrast", "VLC0"}));
    EXPECT_EQ(ctx.grid.findItem("Clock", "Clock source")->options(),
              (std::vector<std::string>{"MCLK/2 clock", "XSOSC clock", "WDTRC clock"}));

    // The duty starts at bit 3 of word 0. Both 6 and 7 must read as "1/8, 1/4" and not as the
    // first choice, while a clock source past its list goes to the first one.
    for (const std::uint32_t duty : {6u, 7u}) {
        // This is a reference into the device, so the assignments below change the stored settings
        // directly. Word 0 is overwritten whole, which also sets its other fields to 0.
        RegImage& lcd = BlockOf(*dev, "LCD", 0);
        lcd.word[0] = duty << 3;
        lcd.word[3] = 9;  // a clock source past the three
        Select(*dev, ctx.grid, "LCD");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Dudy, Bias"), "1/8, 1/4") << duty;
        EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "MCLK/2 clock") << duty;
        const std::string init = GeneratedFunction(*dev, "Init_LCD");
        // DBS_8D4B and the divided MCLK are the code's names for the two choices the page has just
        // shown.
        ExpectTexts(init, {"LCD_Config.Duty = DBS_8D4B;", "(PPCLKSR_LCDCLK, LCDCLK_DividedMCLK);"}, {});
    }
}

// ---- RTC -----------------------------------------------------------------------------------------

TEST(Tq6nRtc, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        auto dev = SampleOf("TQ6N65x");
        Enable(*dev, "RTC");
        // The date digits are typed as they are read on a calendar, and the fields keep them as
        // hexadecimal digits: "25" for the year is stored as 0x25, not as 25.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "RTC",
                              {{"Control reg.", "RTCC Enable", "Enable"},
                               {"Control reg.", "Interrupt Interval", "1 min"},
                               {"Control reg.", "12/24-Hour", "24-hour system"},
                               {"Control reg.", "RTCOUT Sel", "RTO 32K (32kHz)"},
                               {"Control reg.", "ALEN", "Enable"},
                               {"Control reg.", "ALIEN", "Enable"},
                               {"Date/Time", "Year", "25"},
                               {"Date/Time", "Month", "12"},
                               {"Date/Time", "Day", "31"},
                               {"Date/Time", "Week", "Fri"},
                               {"Date/Time", "Hour", "23"},
                               {"Date/Time", "Min", "59"},
                               {"Date/Time", "Sec", "30"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_RTCC", "Init_RTCC_TQ6N65x_set.c"));
        TempDir dir;
        b50test::GeneratePeri(*dev, dir);
        // The entry is called RTC on the page, but its function and handler carry the name RTCC,
        // so searching the output for Init_RTC( would find nothing.
        ExpectTexts(ReadFileBytes(dir / "Source/Main/Peri.h"), {"void Init_RTCC(void);\nvoid RTCC_Handler(void);\n"},
                    {});
    }
    {
        auto dev = SampleOf("TQ6N60x");
        Enable(*dev, "RTC");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_RTCC", "Init_RTCC_TQ6N60x_new.c"));
    }
}

// Two hexadecimal digits, "0x" before them or not, up to the last month, day and year and what
// the time fields hold; a value beyond is refused with that range and the field keeps its value.
TEST(Tq6nRtc, DateItemsHoldEveryDate)
{
    HeadlessContext ctx;
    // A text for one item, the word that item is stored in, the refusal (empty when the text is
    // taken) and what the word holds afterwards.
    struct Case {
        const char* item;
        const char* text;
        int word;
        std::string refusal;
        std::uint32_t stored;
    };
    // Month, day and year stop at their last real value, while the time items accept whatever
    // their bits hold: Hour takes 3F and Sec takes 7F. The comparison is hexadecimal, so "9A" is
    // beyond 99 although both have two digits, and "1G" is refused whole instead of being read as
    // 1.
    const Case cases[] = {
        {"Month", "12", 8, "", 0x12},
        {"Month", "13", 8, "Month takes a hexadecimal number from 0 to 12.", 0x05},
        {"Year", "99", 9, "", 0x99},
        {"Year", "9A", 9, "Year takes a hexadecimal number from 0 to 99.", 0x05},
        {"Day", "31", 7, "", 0x31},
        {"Day", "0x07", 7, "", 0x07},
        {"Day", "32", 7, "Day takes a hexadecimal number from 0 to 31.", 0x05},
        {"Hour", "3F", 5, "", 0x3F},
        {"Sec", "7F", 3, "", 0x7F},
        {"Sec", "0x10", 3, "", 0x10},
        {"Sec", "80", 3, "Sec takes a hexadecimal number from 0 to 7F.", 0x05},
        {"Sec", "-1", 3, "Sec takes a hexadecimal number from 0 to 7F.", 0x05},
        {"Min", "1G", 4, "Min takes a hexadecimal number from 0 to 7F.", 0x05},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf("TQ6N50x");
        // The start value 5 is none of the accepted values in the table, so it shows both that a
        // taken text was stored and that a refused one left the word alone.
        BlockOf(*dev, "RTC", 0).word[c.word] = 0x05;
        Select(*dev, ctx.grid, "RTC");
        EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Date/Time", c.item, c.text), c.refusal) << c.item << " " << c.text;
        EXPECT_EQ(BlockOf(*dev, "RTC", 0).word[c.word], c.stored) << c.item << " " << c.text;
    }
    auto dev = SampleOf("TQ6N50x");
    Select(*dev, ctx.grid, "RTC");
    // ECV is a plain number and not a pair of date digits, and its refusal says "whole number"
    // where the date items say "hexadecimal number".
    EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Error Correction reg.", "ECV", "2"), "ECV takes a whole number from 0 to 1.");
    EXPECT_EQ(BlockOf(*dev, "RTC", 0).word[1], 0u);
}

// Only the week is damaged here, and the page and the generated code must settle on the same day
// for it. Otherwise the user would see one day and the device would be set to another.
TEST(Tq6nRtc, AStoredWeekPastTheDaysIsSaturday)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "RTC");
    BlockOf(*dev, "RTC", 0).word[6] = 40;
    Select(*dev, ctx.grid, "RTC");
    EXPECT_EQ(Value(ctx.grid, "Date/Time", "Week"), "Sat");
    EXPECT_NE(GeneratedFunction(*dev, "Init_RTCC").find("RTCC_SetWEEK( RTCC_Saturday );"), std::string::npos);
}

// Each pin is asked for separately, SXIN ahead of SXOUT, so the four rows cover both missing,
// either one missing, and neither. The message list is compared whole, which fixes the order as
// well.
TEST(Tq6nRtc, TheCheckAsksForTheSubOscillatorPins)
{
    HeadlessContext ctx;
    struct Case {
        std::vector<const char*> pins;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{}, {"RTC : SXIN is not selected", "RTC : SXOUT is not selected"}},
        {{"SXIN"}, {"RTC : SXOUT is not selected"}},
        {{"SXOUT"}, {"RTC : SXIN is not selected"}},
        {{"SXIN", "SXOUT"}, {}},
    };
    for (const char* family : {"TQ6N50x", "TQ6N60x", "TQ6N65x"}) {
        for (const Case& c : cases) {
            auto dev = SampleOf(family);
            RunOnHirc(*dev);
            for (const char* pin : c.pins)
                UsePin(*dev, pin);
            // The first Select runs before RTC is ticked, with the same pins missing as later. The
            // second one, after Enable, must then bring the messages, so the tick alone makes the
            // difference.
            Select(*dev, ctx.grid, "RTC");
            EXPECT_EQ(Messages(ctx), std::vector<std::string>{}) << family;  // not ticked: not checked
            Enable(*dev, "RTC");
            Select(*dev, ctx.grid, "RTC");
            EXPECT_EQ(Messages(ctx), c.messages) << family << " " << c.pins.size();
            EXPECT_EQ(Blame(*dev, "RTC"), c.messages.empty() ? -1 : dev->FindPeri("RTC")) << family;
        }
    }
}

// ---- Generation order ------------------------------------------------------------------------

TEST(Tq6nAnalogKinds, FunctionsFollowTheFamilysOrder)
{
    HeadlessContext ctx;
    // The entries in the order they are ticked, and the block of calls that Init.c must contain.
    struct Case {
        const char* family;
        std::vector<const char*> entries;
        std::string calls;
    };
    // Each row ticks its entries in exactly the reverse of the order expected in the output, so
    // calls written in the order of ticking would fail. The order belongs to the family: the
    // watchdog comes first on the three TQ6N families and last on TQ6W90x.
    const Case cases[] = {
        {"TQ6N50x", {"LCD", "CMP1", "CMP0", "ADC", "RTC", "WDT"},
         "\tInit_WDT();\n\tInit_RTCC();\n\tInit_ADC();\n\tInit_CMP0();\n\tInit_CMP1();\n\tInit_LCD();\n"},
        {"TQ6N60x", {"LCD", "CMP0", "ADC", "RTC", "WDT"},
         "\tInit_WDT();\n\tInit_RTCC();\n\tInit_ADC();\n\tInit_CMP0();\n\tInit_LCD();\n"},
        {"TQ6N65x", {"CMP1", "ADC", "RTC", "WDT"}, "\tInit_WDT();\n\tInit_RTCC();\n\tInit_ADC();\n\tInit_CMP1();\n"},
        {"TQ6W90x", {"WDT", "WatchTimer", "WakeupTimer", "ADC"},
         "\tInit_ADC();\n\tInit_WakeupTimer();\n\tInit_WatchTimer();\n\tInit_WDT();\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto dev = SampleOf(c.family);
        for (const char* entry : c.entries)
            Enable(*dev, entry);
        b50test::GeneratePeri(*dev, dir);
        const std::string init = ReadFileBytes(dir / "Source/Main/Init.c");
        // The peripheral calls are expected right behind the clock call and its blank line, so
        // this text is the anchor from which they are read.
        const std::string clock = "\tSystemClock_Config();\n\n";
        const std::size_t at = init.find(clock);
        // This has to stop the test: npos plus the length of the anchor would wrap around to a
        // small offset, and the comparison would read from an unrelated place.
        ASSERT_NE(at, std::string::npos) << c.family;
        // As many characters are compared as the expected block has. A call missing, swapped or
        // pushed in between fails; whatever follows the block in Init.c is not looked at.
        EXPECT_EQ(init.substr(at + clock.size(), c.calls.size()), c.calls) << c.family;
    }
}

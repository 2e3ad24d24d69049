// The kinds of TQ6B70x beyond its golden files: the ADC divisor and triggers, the comparators
// with their input names, shared base count and stored values beyond their lists, the DAC, the
// LCD, the ports of a smaller package and the define list; and the comparator, LCD and ADC kinds
// each running on the blocks of two PLL families.
#include <gtest/gtest.h>

#include "Tq6b65Fixture.h"
#include "Tq6b70Fixture.h"

using namespace plltest;
using namespace tdtest;
using tq6b70test::BlameOf;
using tq6b70test::Enable;
using tq6b70test::SampleTq6b70;

namespace {

std::string PeriOf(CDev_Parent& dev)
{
    TempDir dir;
    return Generated(dev, dir, "Peri.c");
}

bool Writes(CDev_Parent& dev, const std::string& line)
{
    return PeriOf(dev).find("\t" + line + "\n") != std::string::npos;
}

}  // namespace

// ---- ADC ----------------------------------------------------------------------------------------

// A trigger above 4 shows and writes as the first.
TEST(TQ6B70xKinds, AdcTriggerBeyondTheList)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b70();
    Enable(*dev, "ADC");
    Block(*dev, "ADC").word[0] = 7u << 11;
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Trigger source"), "ADST");
    EXPECT_TRUE(Writes(*dev, "AD_config.TrgSel = ADC_TRIGGER_DISABLE;"));
}

// ---- Comparators ----------------------------------------------------------------------------------

TEST(TQ6B70xKinds, ComparatorPagesNameTheirOwnPins)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b70();
    Select(*dev, ctx.grid, "Comparator0");
    EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Input")), (std::vector<std::string>{"CP0", "CP1B", "CP1C"}));
    EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Reference")), (std::vector<std::string>{"CREF0", "BGR 1V", "DAC out"}));
    Select(*dev, ctx.grid, "Comparator1");
    EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Input")), (std::vector<std::string>{"CP1A", "CP1B", "CP1C"}));
    EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Reference")), (std::vector<std::string>{"CREF1", "BGR 1V", "DAC out"}));
}

// Typed numbers: the base count is a hexadecimal number of 16 bits, shared (Comparator0's block),
// the shift a whole number from 0 to 15; anything else keeps the old value on both families.
TEST(TQ6B70xKinds, ComparatorNumbers)
{
    struct Case {
        const char* item;
        const char* typed;
        std::uint32_t comparator0;  // word 2 of each block afterwards
        std::uint32_t comparator1;
    };
    const Case cases[] = {
        {"Base count hex", "12345", 0x11110000, 0x00000006},
        {"Base count hex", "0xBEEF", 0xBEEF0000, 0x00000006},
        {"Base count hex", "none", 0x11110000, 0x00000006},
        {"Shift (0~15)", "17", 0x11110000, 0x00000006},
        {"Shift (0~15)", "15", 0x11110000, 0x0000000F},
        {"Shift (0~15)", "2.5", 0x11110000, 0x00000006},
        {"Shift (0~15)", "none", 0x11110000, 0x00000006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "=" + c.typed);
        HeadlessContext ctx;
        auto dev = SampleTq6b70();
        Block(*dev, "Comparator", 0).word[2] = 0x11110000;
        Block(*dev, "Comparator", 1).word[2] = 6;
        Select(*dev, ctx.grid, "Comparator1");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Debounce reg.", c.item, c.typed));
        EXPECT_EQ(Block(*dev, "Comparator", 0).word[2], c.comparator0);
        EXPECT_EQ(Block(*dev, "Comparator", 1).word[2], c.comparator1);
        Select(*dev, ctx.grid, "Comparator0");
        EXPECT_EQ(Value(ctx.grid, "Debounce reg.", "Base count hex"),
                  Sprintf("0x%04X", c.comparator0 >> 16));
    }
}

// An input field of 3 (from an edited project file) tests no input pin, shows and writes the
// first input, and makes the reference the CREF pin; "High" clears the polarity bit.
TEST(TQ6B70xKinds, ComparatorStoredInputBeyondItsListAndPolarity)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b70();
    Enable(*dev, "Comparator1");
    RegImage& c1 = Block(*dev, "Comparator", 1);
    c1.word[0] = 1u << 4 | 3u;  // the band gap, input 3
    c1.word[3] = 1u << 8;
    c1.word[4] = 1;
    dev->RecalcDerived();
    dev->RunChecks();
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 0"}));
    EXPECT_EQ(BlameOf(*dev, "Comparator1"), -1);
    Select(*dev, ctx.grid, "Comparator1");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Input"), "CP1A");
    EXPECT_EQ(Value(ctx.grid, "Interrupt reg.", "Trigger polarity"), "Low");
    EXPECT_TRUE(Writes(*dev, "CMP_ConfigureFunction(CMP1, CMP_REF_CREF, CMP_INPUT_CP1A);"));
    EXPECT_TRUE(Writes(*dev, "CMP_IntConfigure(CMP1, CMP_TRIOUT_NORMAL, CMP_INTOUT_LOW, ICON_LEVEL);"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "Trigger polarity", "High"));
    EXPECT_EQ(c1.word[3] & (1u << 8), 0u);
    EXPECT_TRUE(Writes(*dev, "CMP_IntConfigure(CMP1, CMP_TRIOUT_NORMAL, CMP_INTOUT_HIGH, ICON_LEVEL);"));
}

TEST(TQ6B70xKinds, ComparatorCheckOfTheReferenceAndInputPins)
{
    struct Case {
        const char* what;
        int instance;
        std::uint32_t control;
        std::vector<const char*> pins;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"CREF0 and CP0 missing", 0, 0, {},
         {"Comparator0 : pin CREF0 is not selected as reference", "Comparator0 : pin CP0 is not selected as input"}},
        {"CP1C on the band gap", 0, 1u << 4 | 2u, {"CP1C"}, {}},
        {"CREF1 present, CP1A missing", 1, 0, {"CREF1"}, {"Comparator1 : pin CP1A is not selected as input"}},
        {"the DAC output and CP1B", 1, 2u << 4 | 1u, {"CP1B"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTq6b70();
        const std::string entry = "Comparator" + std::to_string(c.instance);
        Enable(*dev, entry);
        Block(*dev, "Comparator", c.instance).word[0] = c.control;
        for (const char* pin : c.pins)
            UsePin(*dev, pin);
        dev->RecalcDerived();
        dev->RunChecks();
        std::vector<std::string> expected{Sprintf("Message count is %d", static_cast<int>(c.messages.size()))};
        for (const std::string& m : c.messages)
            expected.push_back("    " + m);
        EXPECT_EQ(ctx.output.lines, expected);
        EXPECT_EQ(BlameOf(*dev, entry), c.messages.empty() ? -1 : dev->FindPeri(entry));
    }
}

// ---- DAC ------------------------------------------------------------------------------------------

TEST(TQ6B70xKinds, DacGainBeyondItsListAndTheOffsetValue)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b70();
    Enable(*dev, "DAC");
    RegImage& dac = Block(*dev, "DAC");
    dac.word[3] = 12;
    dac.word[4] = 5;
    Select(*dev, ctx.grid, "DAC");
    EXPECT_EQ(Value(ctx.grid, "Gain reg.", "Gain"), "-30dB");
    EXPECT_EQ(Value(ctx.grid, "Offset reg.", "Value (0~15)"), "5");
    const std::string peri = PeriOf(*dev);
    EXPECT_NE(peri.find("\tDA_config.PGASel = DAC_PGAn30dB;\n"), std::string::npos);
    // Without the interrupt: started, no NVIC lines, no handler.
    EXPECT_NE(peri.find("\tDAC_Init(DAC, &DA_config);\n\tDAC_StartCmd(DAC, ENABLE);\n}\n"), std::string::npos);
    EXPECT_EQ(peri.find("DAC_IRQHandler"), std::string::npos);

    // A number beyond what the value holds, or a text that is no whole number, is refused with
    // the range and keeps the value, as the comparators' numbers do.
    for (const char* text : {"18", "1.5", "1e3", "many"}) {
        EXPECT_EQ(TypeInto(*dev, ctx.grid, "Offset reg.", "Value (0~15)", text),
                  "Value (0~15) takes a whole number from 0 to 15.")
            << text;
        EXPECT_EQ(dac.word[4], 5u) << text;
    }
    EXPECT_EQ(TypeInto(*dev, ctx.grid, "Offset reg.", "Value (0~15)", "1e1"), "");
    EXPECT_EQ(dac.word[4], 10u);
    EXPECT_EQ(Value(ctx.grid, "Offset reg.", "Value (0~15)"), "10");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Gain reg.", "Gain", "-6dB"));
    EXPECT_EQ(dac.word[3], 4u);
}

// ---- LCD ------------------------------------------------------------------------------------------

TEST(TQ6B70xKinds, LcdClockSourceAndStoredValuesBeyondTheirLists)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b70();
    Enable(*dev, "LCD");
    Select(*dev, ctx.grid, "LCD");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock", "Clock source", "WDTRC"));
    EXPECT_EQ(Block(*dev, "LCD").word[3], 2u);
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "WDTRC");
    EXPECT_TRUE(Writes(*dev, "SCU_SetLcdClk(LCDCLK_WDTRC);"));

    Block(*dev, "LCD").word[3] = 5;
    Block(*dev, "LCD").word[0] = 7u << 3;
    Select(*dev, ctx.grid, "LCD");
    EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "MCCR5");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Dudy, Bias"), "1/8, 1/4");
    EXPECT_TRUE(Writes(*dev, "SCU_SetLcdClk(LCDCLK_MCCR5);"));
    EXPECT_TRUE(Writes(*dev, "LCD_Config.DutyBias = LCDCR_Duty_div8_Bias_div4;"));
}

// ---- GPIO -----------------------------------------------------------------------------------------

// The small package has no ports D and E: no entries and no lines for them; a package without
// port F has no PLSR line.
TEST(TQ6B70xKinds, PortsThePackageLacks)
{
    HeadlessContext ctx;
    auto small = tq6b70test::SmallTq6b70();
    EXPECT_EQ(small->FindPeri("GPIO-D"), -1);
    const std::string peri = PeriOf(*small);
    EXPECT_EQ(peri.find("PD->"), std::string::npos);
    EXPECT_EQ(peri.find("PE->"), std::string::npos);
    EXPECT_NE(peri.find("\tPC->MOD = 0xFFFFC3F0;\n"), std::string::npos);  // PC0, PC1, PC5, PC6 only
    EXPECT_NE(peri.find("//PF->PLSR"), std::string::npos);

    CDev_TQ6B70x noPortF;
    ASSERT_TRUE(SetPackagePins(noPortF, {"VDD", "VSS", "PA0/SDA1/AN0", "PA1/SCL1/AN1", "VDD", "VSS", "VDD", "VSS"}));
    noPortF.BuildPeriList();
    const std::string portA = PeriOf(noPortF);
    EXPECT_NE(portA.find("\tPA->MOD = 0xFFFFFFF0;\n"), std::string::npos);
    EXPECT_EQ(portA.find("PLSR"), std::string::npos);
}

// ---- OPTION ---------------------------------------------------------------------------------------

TEST(TQ6B70xKinds, DefineListOfTheTq6b50Table)
{
    struct Case {
        std::vector<ItemEdit> edits;
        const char* defines;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"Debug Message Option", "Debug Message", "Enable"}, {"Debug Message Option", "Debug Port", "USART10"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=10"},
        {{{"Debug Message Option", "Debug Port", "USART13"}, {"Starter Kit example", "GPIO LED Blinky", "Enable"}},
         "USED_UART_DEBUG_PORT=13,_DEMO_LED_BLINKY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defines);
        HeadlessContext ctx;
        auto dev = SampleTq6b70();
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "OPTION", c.edits));
        EXPECT_EQ(dev->defines, c.defines);
    }
}

// ---- One kind on two families' blocks --------------------------------------------------------------

// The comparator, LCD and ADC kinds are written once: each runs on the blocks of the family it
// is asked by, with that family's words in the generated line.
TEST(PllSharedKinds, OneKindOnTwoFamiliesBlocks)
{
    struct Case {
        const char* what;
        std::unique_ptr<CDev_Parent> (*make)();
        const char* entry;
        ItemEdit edit;
        const char* block;
        int instance;
        int word;
        std::uint32_t stored;
        const char* line;
    };
    const Case cases[] = {
        {"comparator, TQ6B65x", [] { return tq65test::SamplePart(); }, "Comparator1",
         {"Debounce reg.", "Base count hex", "1f"}, "Comparator", 0, 2, 0x001F0000,
         "HAL_CMP_ConfigureDBNCCounter(0x001F);"},
        {"comparator, TQ6B70x", SampleTq6b70, "Comparator1", {"Debounce reg.", "Base count hex", "1f"}, "Comparator",
         0, 2, 0x001F0000, "CMP_Debounce(CMP1, 0, 31);"},
        {"LCD, TQ6B65x", [] { return tq65test::SamplePart(); }, "LCD", {"Clock", "Clock source", "XSOSC"}, "LCD", 0, 3,
         1, "HAL_SCU_LCD_ClockConfig(LCDCLK_LSE);"},
        {"LCD, TQ6B70x", SampleTq6b70, "LCD", {"Clock", "Clock source", "XSOSC"}, "LCD", 0, 3, 1,
         "SCU_SetLcdClk(LCDCLK_SOSC);"},
        {"ADC, TQ6B60x", SampleDevice, "ADC", {"Prescaler reg.", "PCLK divisor", "64"}, "ADC", 0, 2, 63,
         "HAL_ADC_Init(ADC, &AD_config);"},
        {"ADC, TQ6B70x", SampleTq6b70, "ADC", {"Prescaler reg.", "PCLK divisor", "64"}, "ADC", 0, 2, 63,
         "ADC_Init(ADC, &AD_config);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = c.make();
        Enable(*dev, c.entry);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, c.entry, {c.edit}));
        EXPECT_EQ(Block(*dev, c.block, c.instance).word[c.word], c.stored);
        EXPECT_TRUE(Writes(*dev, c.line)) << c.line;
    }
}

// The kinds TQ6B60x and TQ6B65x take from the PLL variant: the ADC (TQ6B60x's page, TQ6B65x's
// tables), Init_GPIO with the alternate-function maps, I2C, SPI and OPTION: their pages with the
// engine's rules, checks with their messages and blames, the define list, and the generated
// functions against golden files written by hand.
#include <gtest/gtest.h>

#include "Tq6b65Fixture.h"
#include "Tq6b70Fixture.h"
#include "TypedItemSupport.h"

using namespace tq65test;

namespace {

// The rule line the generator writes above a function in Peri.c. It has to match byte for byte,
// newline included, because the searches and the expected texts below are built on it.
constexpr char kSeparator[] = "//------------------------------------------------------\n";

// Gives the start of a generated function as the rule line plus its head, so text cut out with it
// begins at the separator and not at the signature. The head has no newline after it; the expected
// text that follows supplies it.
std::string FunctionOn(const std::string& name)
{
    return std::string(kSeparator) + "void " + name + "(void)";
}

// The messages of the output pane after a recomputation and the checks.
std::vector<std::string> Messages(CDev_Parent& dev, HeadlessContext& ctx)
{
    // The derived values come first, because the checks report on them; a word set directly in a
    // block would otherwise be judged with stale results.
    dev.RecalcDerived();
    dev.RunChecks();
    // The first output line is the count line and is skipped, so the pane must hold at least that
    // line. The rest keep their indent of four spaces, which the expected messages have to carry
    // too.
    return std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.end());
}

}  // namespace

// ---- ADC ----------------------------------------------------------------------------------------

// The ADC page TQ6B60x and TQ6B70x share: the divisor takes 1 to 64 whole; anything else is
// refused with that range and the divisor kept.
TEST(PllAdc, DivisorEditAndRefresh)
{
    // `stored` is the register word, one less than the divisor, and `shown` is the divisor the
    // page displays afterwards.
    struct Case {
        const char* typed;
        std::uint32_t stored;
        const char* shown;
    };
    // The word holds the divisor minus one: "8" leaves 7, "64" leaves 63 and "1" leaves 0. Rows
    // with 4 and "5" are the refused ones, which keep the seeded word. Exponent notation is
    // accepted by its value: "6.4e1" is 64 and goes in, while "1e3" is 1000 and out of range.
    const Case cases[] = {
        {"8", 7, "8"},   {"64", 63, "64"}, {"1", 0, "1"},     {"100", 4, "5"},   {"0", 4, "5"},
        {"-5", 4, "5"},  {"many", 4, "5"}, {"2.5", 4, "5"},   {"1e3", 4, "5"},   {"6.4e1", 63, "64"},
    };
    // The braced list decays both functions to one pointer type, so a maker added here needs the
    // same signature.
    for (auto make : {SampleDevice, tq6b70test::SampleTq6b70}) {
        for (const Case& c : cases) {
            HeadlessContext ctx;
            auto dev = make();
            SCOPED_TRACE(dev->family + " " + c.typed);
            // The seed stands for divisor 5, which no accepted row types, so an untouched word can
            // be told from a written one.
            Block(*dev, "ADC").word[2] = 4;
            Select(*dev, ctx.grid, "ADC");
            // A refusal is recognised by the seed alone. A row that typed "5" would store 4 as
            // well and wrongly be expected to give the refusal message.
            const bool kept = c.stored == 4;
            EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", c.typed),
                      kept ? "PCLK divisor takes a whole number from 1 to 64." : "");
            // The frequency checked below follows from this word: the kept 4 gives 0.5 / 5 = 0.100
            // MHz, and 63 gives 0.5 / 64, shown as 0.008.
            EXPECT_EQ(Block(*dev, "ADC").word[2], c.stored);
            EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), c.shown);
            // MCLK is the LSI's 500 kHz in a new project.
            EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), Sprintf("%.3lf", 0.5 / (c.stored + 1)));
        }
    }
}

// With its clock stopped the page shows "Stop" in place of a number. A trigger code past the list
// is shown as ADST and generated as the disabled trigger, so neither side reads beyond its table.
TEST(PllAdc, Tq6b60StoppedClockAndTriggersBeyondTheList)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    Enable(*dev, "ADC");
    Pll(*dev).mclkSel = 3;  // SubOSC, off
    // Puts trigger code 6 into the field that starts at bit 11. It is written straight to the word
    // because the page offers no such choice.
    Block(*dev, "ADC").word[0] = 6u << 11;
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Trigger source"), "ADST");
    const std::string peri = Generated(*dev, dir, "Peri.c");
    EXPECT_NE(peri.find("\tAD_config.TrgSel = ADC_TRIGGER_DISABLE;\n"), std::string::npos);
}

// AVREF is the reference when PA2 carries it selected; another function, or no PA2, gives VDD.
TEST(PllAdc, Tq6b60ReferenceFromPa2)
{
    // `make` is a plain function pointer so that a sample device and a specially built package can
    // share the table. A null `function` means that no pin is selected.
    struct Case {
        const char* what;
        std::unique_ptr<CDev_Parent> (*make)();
        const char* function;
        const char* reference;
    };
    const Case cases[] = {
        {"AVREF", SampleDevice, "AVREF", "ADC_REF_AVREF"},
        {"AN2", SampleDevice, "AN2", "ADC_REF_VDD"},
        {"nothing selected", SampleDevice, nullptr, "ADC_REF_VDD"},
        {"no PA2", [] {
             // This package has a pin named AVREF but no PA2. The expected VDD shows that the
             // reference depends on what PA2 carries and not on a pin of that name being present.
             auto dev = std::make_unique<CDev_TQ6B60x>();
             EXPECT_TRUE(SetPackagePins(*dev, {"VDD", "VSS", "PB0/TXD10", "PB1/RXD10", "AVREF", "VSS", "VDD", "VSS"}));
             // The conversion to the base pointer fixes the lambda's return type. Returning `dev`
             // as it is would make it a pointer to the derived class, and the lambda would no
             // longer convert to `make`.
             return std::unique_ptr<CDev_Parent>(std::move(dev));
         },
         "AVREF", "ADC_REF_VDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = c.make();
        // The package built in the lambda has had its pins set but not its entry list built, so
        // the list is made here, before Enable looks for the ADC entry.
        dev->BuildPeriList();
        Enable(*dev, "ADC");
        if (c.function)
            UsePin(*dev, c.function);
        EXPECT_NE(Generated(*dev, dir, "Peri.c").find(Sprintf("\tAD_config.RefSel = %s;\n", c.reference)),
                  std::string::npos);
    }
}

TEST(PllAdc, Tq6b65PageThroughTheFieldEngine)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    PllInputClock(Pll(*dev));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC",
                         {{"Mode reg.", "DMACH", "DMACH12"},
                          {"Clock Control reg.", "CLKDIV", "4"},
                          {"Trigger Select reg.", "SEQTRG7", "ASTART"}}));
    // Word 18 takes the channel number itself, 12 for DMACH12.
    EXPECT_EQ(Block(*dev, "ADC").word[18], 12u);
    // SEQTRG7 is the top four bits of the trigger word; ASTART is code 7, so the word becomes
    // 0x70000000 with the lower sequences left at 0.
    EXPECT_EQ(Block(*dev, "ADC").word[3], 7u << 28);
    EXPECT_EQ(Value(ctx.grid, "Mode reg.", "DMACH"), "DMACH12");
    EXPECT_EQ(Value(ctx.grid, "Trigger Select reg.", "SEQTRG7"), "ASTART");
    EXPECT_EQ(Value(ctx.grid, "Clock Control reg.", "ADC Clock(Hz)"), "4000000.000");
    // CLKDIV 1 stops the converter's clock.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Control reg.", "CLKDIV", "1"));
    EXPECT_EQ(Value(ctx.grid, "Clock Control reg.", "ADC Clock(Hz)"), "Error");
    // A trigger the list has no text for shows none.
    Block(*dev, "ADC").word[3] = 9u << 28;
    // The word was changed behind the page's back, so the grid has to be refreshed and the entry
    // selected again before its text is read.
    dev->RefreshPeriGrid(&ctx.grid);
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Trigger Select reg.", "SEQTRG7"), "");
}

// A 3-sequence without interrupts: three triggers and three channels, no interrupt lines, the
// handler all the same; 8 sequences with the single-conversion and DMA interrupts.
TEST(PllAdc, Tq6b65InitAdcGoldens)
{
    // The edits are applied in the order listed, on one page and one device per case.
    struct Case {
        const char* golden;
        std::vector<ItemEdit> edits;
    };
    // The first case also sets SEQ3CH and SEQTRG3, although SEQCNT asks for three sequences,
    // numbered 0 to 2. Those values must not reach the generated code, which is what the golden
    // file proves.
    const Case cases[] = {
        {"tq6b65/Init_ADC_3seq.c",
         {{"Mode reg.", "ADMOD", "Burst mode"}, {"Mode reg.", "STSEL", "5"}, {"Mode reg.", "TRGSEL", "TIMER1n"},
          {"Mode reg.", "SEQCNT", "3-seq."}, {"Mode reg.", "ARST", "Enable"}, {"Mode reg.", "TRGINFO", "Enable"},
          {"Clock Control reg.", "CLKDIV", "4"}, {"Channel Select reg.", "SEQ0CH", "3"},
          {"Channel Select reg.", "SEQ1CH", "9"}, {"Channel Select reg.", "SEQ2CH", "17"},
          {"Channel Select reg.", "SEQ3CH", "30"}, {"Trigger Select reg.", "SEQTRG0", "TIMER11"},
          {"Trigger Select reg.", "SEQTRG1", "ASTART"}, {"Trigger Select reg.", "SEQTRG3", "TIMER16"}}},
        {"tq6b65/Init_ADC_8seq_irq.c",
         {{"Mode reg.", "ADMOD", "Multiple mode"}, {"Mode reg.", "STSEL", "30"}, {"Mode reg.", "TRGSEL", "TIMER30"},
          {"Mode reg.", "SEQCNT", "8-seq."}, {"Mode reg.", "DMAEN", "Enable"}, {"Mode reg.", "CHINFO", "Enable"},
          {"Mode reg.", "DMACH", "DMACH12"}, {"Mode reg.", "IRQ Priority", "2"},
          {"Clock Control reg.", "EXTCLK", "External Clock(MCCR)"}, {"Channel Select reg.", "SEQ1CH", "3"},
          {"Channel Select reg.", "SEQ2CH", "6"}, {"Channel Select reg.", "SEQ3CH", "9"},
          {"Channel Select reg.", "SEQ4CH", "12"}, {"Channel Select reg.", "SEQ5CH", "15"},
          {"Channel Select reg.", "SEQ6CH", "18"}, {"Channel Select reg.", "SEQ7CH", "21"},
          {"Trigger Select reg.", "SEQTRG1", "TIMER11"}, {"Trigger Select reg.", "SEQTRG2", "TIMER12"},
          {"Trigger Select reg.", "SEQTRG3", "TIMER13"}, {"Trigger Select reg.", "SEQTRG4", "TIMER14"},
          {"Trigger Select reg.", "SEQTRG5", "TIMER15"}, {"Trigger Select reg.", "SEQTRG6", "TIMER16"},
          {"Trigger Select reg.", "SEQTRG7", "ASTART"}, {"Interrupt enable reg.", "EOCIE", "Enable"},
          {"Interrupt enable reg.", "DMAIE", "Enable"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SamplePart();
        Enable(*dev, "ADC");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "ADC", c.edits));
        // The text runs from the function to the end of Peri.c, so the golden file covers the
        // interrupt handler after it as well.
        EXPECT_TRUE(MatchesGolden(TextFrom(Generated(*dev, dir, "Peri.c"), FunctionOn("Init_ADC")), c.golden));
        // Peri.h is read from the directory that the Generated call above has just filled, so this
        // check has to come after it.
        EXPECT_EQ(TextFrom(ReadFileBytes(dir.path() + "/Source/Main/Peri.h"), "void Init_ADC"),
                  "void Init_ADC(void);\nvoid ADC_IRQHandler(void);\n");
    }
}

// ---- Init_GPIO ------------------------------------------------------------------------------------

// A package without port pins has no port entries: the function holds its opening lines alone.
TEST(PllGpio, NoPortNoPortBlock)
{
    HeadlessContext ctx;
    TempDir dir;
    CDev_TQ6B60x dev;
    ASSERT_TRUE(SetPackagePins(dev, {"VDD", "VSS", "XIN", "XOUT", "nRESET", "VSS", "VDD", "VSS"}));
    // The entries are derived from the package, so the list is built after the pins are set. Here
    // it finds no port to list.
    dev.BuildPeriList();
    EXPECT_EQ(TextFrom(Generated(dev, dir, "Peri.c"), FunctionOn("Init_GPIO")),
              std::string(kSeparator) +
                  "void Init_GPIO(void)\n{\n\tSCU->PER1 |= 0x3F00;\t// Enable ports\n"
                  "\tSCU->PCER1 |= 0x3F00;\t// Enable port clocks\n\tPORT_ACCESS_EN();\n\t//PORT_ACCESS_DIS();\n}\n\n");
}

TEST(PllGpio, AlternateFunctionValuesOfThePorts)
{
    // `port` counts from 0 for port A, so 1 is B, 4 is E and 5 is F. `value` has 64 bits because a
    // port can need two registers: the low half is pins 0 to 7, the high half pins 8 and up.
    struct Case {
        const char* what;
        bool tq6b65;
        std::vector<std::pair<int, const char*>> functions;  // pin, selected function
        int port;
        std::uint64_t value;
    };
    // Each port pin has four bits. PA2 with code 4 gives 4 << 8 = 0x400, and PF6 with code 2 gives
    // 2 << 24 = 0x2000000. PB8 and PB11 fall in the upper half: 2 << 32 plus 3 << 44 is
    // 0x0000300200000000. A port number past the last or below 0 gives 0.
    const Case cases[] = {
        {"TQ6B60x PA2 as COM15 (code 4)", false, {{41, "COM15"}}, 0, 0x400},
        {"TQ6B60x PF6 as SCL0 (code 2)", false, {{10, "SCL0"}}, 5, 0x2000000},
        {"TQ6B60x PA0 on its port function", false, {{39, "PA0"}}, 0, 0},
        {"TQ6B65x PB0 MOSI20, PB1 MISO20", true, {{51, "MOSI20"}, {52, "MISO20"}}, 1, 0x22},
        {"TQ6B65x PB8 T15C and PB11 T15O in AFSR2", true, {{59, "T15C"}, {62, "T15O"}}, 1, 0x0000300200000000},
        {"TQ6B65x PE3 as SEG0 (code 0)", true, {{19, "SEG0"}}, 4, 0},
        {"TQ6B65x PE0 as (SS11)", true, {{16, "(SS11)"}}, 4, 0x2},
        {"TQ6B65x a port past F", true, {{51, "MOSI20"}}, 6, 0},
        {"TQ6B65x no port", true, {{51, "MOSI20"}}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = c.tq6b65 ? SamplePart() : SampleDevice();
        // The numbers are package pins and not port pins, so they hold for one package only: 41 is
        // PA2 on the TQ6B60x sample. A function the pin does not have ends the test here, before a
        // misleading map is compared.
        for (const auto& [pin, function] : c.functions)
            ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << function;
        EXPECT_EQ(Pll(*dev).AltFuncMap(c.port), c.value);
    }
}

// Port F's interrupt handler names the port through its type on TQ6B65x; a trigger choice
// outside the seven of the page counts as disabled.
TEST(PllGpio, InterruptsAndTheirHandlers)
{
    // The texts in `present` must appear in Peri.c and those in `absent` must not; both lists are
    // matched as plain substrings.
    struct Case {
        const char* what;
        bool tq6b65;
        int irqMode;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Both registers use two bits for each pin, so PF5 has bits 10 and 11. Choice 5 gives IER 3 <<
    // 10 = 0xC00 and ICR 2 << 10 = 0x800; choice 3 gives IER 1 << 10 = 0x400 and ICR 3 << 10 =
    // 0xC00. The choices 9 and -1 must leave no trace of the port's interrupt.
    const Case cases[] = {
        {"TQ6B60x port F", false, 5,
         {"\tPF->IER = 0x00000C00;\n\tPF->ICR = 0x00000800;\n", "\tNVIC_EnableIRQ(GPIOF_IRQn);\n",
          "\tstatus = HAL_GPIO_EXTI_GetState(PF);\n", "\t\tHAL_GPIO_EXTI_ClearPin(PF, status);\n"},
         {"GPIOAB"}},
        {"TQ6B65x port F", true, 3,
         {"\tPF->IER = 0x00000400;\n\tPF->ICR = 0x00000C00;\n", "\tstatus = HAL_GPIO_EXTI_GetState((PORT_Type*)PF);\n",
          "\t\tHAL_GPIO_EXTI_ClearPin((PORT_Type*)PF, status);\n"},
         {}},
        {"a choice beyond the list", true, 9, {}, {"PF->IER", "GPIOF_IRQ"}},
        {"a negative choice", false, -1, {}, {"PF->IER", "GPIOF_IRQ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = c.tq6b65 ? SamplePart() : SampleDevice();
        // Set on the pin directly, since choices outside the list, such as 9 and -1, cannot be
        // picked on a page.
        dev->Pin(9)->irqMode = c.irqMode;  // PF5 in both packages
        const std::string peri = Generated(*dev, dir, "Peri.c");
        for (const std::string& text : c.present)
            EXPECT_NE(peri.find(text), std::string::npos) << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(peri.find(text), std::string::npos) << text;
    }
}

// ---- I2C ------------------------------------------------------------------------------------------

TEST(PllI2c, PairAndRateChecks)
{
    // `messages` are written here without the pane's indent, and `blamed` tells whether the entry
    // itself is marked as the cause.
    struct Case {
        const char* what;
        const char* entry;
        std::vector<std::pair<int, const char*>> pins;
        std::uint32_t khz;
        std::vector<std::string> messages;
        bool blamed;
    };
    // The rate passes at 100 and at 1000 kHz; 0 is too low and 1001 too high. A missing pair
    // blames the entry, while a rate that is too high is reported without blame. I2C1 accepts its
    // second pair but not one pin from each, and I2C0 does not accept its bracketed pins at all.
    const Case cases[] = {
        {"I2C0 of a new project", "I2C0", {}, 0,
         {"I2C0 : SDA0/SCL0 pair is not selected", "I2C0 : SCL clock frequency is too low."}, true},
        {"I2C0 on (SDA0) and (SCL0)", "I2C0", {{11, "(SDA0)"}, {10, "(SCL0)"}}, 100,
         {"I2C0 : SDA0/SCL0 pair is not selected"}, true},
        {"I2C0 on its pair, too fast", "I2C0", {{33, "SDA0"}, {32, "SCL0"}}, 1001,
         {"I2C0 : SCL clock frequency is too high."}, false},
        {"I2C1 on SDA1 and (SCL1)", "I2C1", {{67, "SDA1"}, {4, "(SCL1)"}}, 100,
         {"I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"}, true},
        {"I2C1 on (SDA1) and (SCL1)", "I2C1", {{3, "(SDA1)"}, {4, "(SCL1)"}}, 100, {}, false},
        {"I2C2 without its pins", "I2C2", {}, 100, {"I2C2 : SDA2/SCL2 pair is not selected"}, true},
        {"I2C2 on its pair", "I2C2", {{43, "SDA2"}, {44, "SCL2"}}, 1000, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SamplePart();
        Enable(*dev, c.entry);
        for (const auto& [pin, function] : c.pins)
            ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << function;
        // The instance is the digit at the end of the entry's name: "I2C1"[3] - '0' is 1. An entry
        // with a longer name or a second digit would pick the wrong block.
        Block(*dev, "I2C", c.entry[3] - '0').word[8] = c.khz;
        std::vector<std::string> expected;
        // Adds the indent that Messages leaves on the lines, so that the two lists compare equal.
        for (const std::string& m : c.messages)
            expected.push_back("    " + m);
        EXPECT_EQ(Messages(*dev, ctx), expected);
        EXPECT_EQ(BlameOf(*dev, c.entry), c.blamed ? dev->FindPeri(c.entry) : -1);
    }
}

// The page takes what the fields hold: a rate of 1000 kHz or more and an address of 0x7F are
// refused, the field kept.
TEST(PllI2c, ValuesThePageCannotHoldAreRefused)
{
    // `word` is the index in the I2C block and `stored` the whole word expected after the edit.
    struct Case {
        const char* group;
        const char* item;
        const char* typed;
        int word;
        std::uint32_t stored;
    };
    // Addresses are read as hexadecimal and kept one bit up, above the general-call bit: "7e" is
    // stored as 0xFC and "12" as 0x24. The rows expecting 0x54 are the refused ones, just past the
    // last accepted value: 999 goes in and 1000 does not, 7e goes in and 7f does not.
    const Case cases[] = {
        {"Timing reg.", "Baudrate(kHz)", "999", 8, 999},
        {"Timing reg.", "Baudrate(kHz)", "1000", 8, 0x54},
        {"Slave address reg.#1", "SAR1(Hex)", "7e", 2, 0x7Eu << 1},
        {"Slave address reg.#1", "SAR1(Hex)", "7f", 2, 0x54},
        {"Slave address reg.#2", "SAR2(Hex)", "12", 3, 0x12u << 1},
        {"Timing reg.", "SCL Timeout(clock)", "16777214", 11, 16777214},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "=" + c.typed);
        HeadlessContext ctx;
        auto dev = SamplePart();
        // The same seed serves for each word. No accepted row stores it, so finding it afterwards
        // means that the edit was refused.
        Block(*dev, "I2C", 1).word[c.word] = 0x54;  // an address, no general call
        EditEntry(*dev, "I2C1", c.group, c.item, c.typed);
        EXPECT_EQ(Block(*dev, "I2C", 1).word[c.word], c.stored);
    }
}

TEST(PllI2c, Tq6b65I2c1MasterAt400kHz)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SamplePart();
    Enable(*dev, "I2C1");
    // The clock time-out is both enabled and given a count here, unlike the I2C2 test below, which
    // turns on its interrupt alone.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "I2C1",
                         {{"Control reg.", "Mode", "Master"},
                          {"Timing reg.", "Baudrate(kHz)", "400"},
                          {"Timing reg.", "SLTEN", "Enable"},
                          {"Timing reg.", "SCL Timeout(clock)", "1000"}}));
    EXPECT_TRUE(MatchesGolden(TextFrom(Generated(*dev, dir, "Peri.c"), FunctionOn("Init_I2C1")),
                              "tq6b65/Init_I2C1_master.c"));
}

// I2C2's priority line names the interrupt it shares with SPI20; with SLTINT the handler tests
// the time-out flag. The handler has no prototype.
TEST(PllI2c, Tq6b65I2c2WithItsInterrupts)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SamplePart();
    Enable(*dev, "I2C2");
    // SLTINT is set without SLTEN, so the generated time-out call has to read DISABLE, ENABLE and
    // a count of 0: the two switches are independent.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "I2C2",
                         {{"Interrupt enable", "INTEN", "Enable"},
                          {"Interrupt enable", "Intr. Priority", "Level-1"},
                          {"Timing reg.", "SLTINT", "Enable"}}));
    const std::string peri = Generated(*dev, dir, "Peri.c");
    EXPECT_NE(peri.find("\tHAL_I2C_IntCmd(I2C2, TRUE);\n\t\n\tHAL_I2C_SetSclLowTimeout(I2C2, DISABLE, ENABLE, 0);\n"
                        "\t\n\t// Set NVIC Interrupt Priority\n\tNVIC_SetPriority(I2C2_SPI20_IRQn, 1);\n}\n"),
              std::string::npos);
    // The search text has a tab after "void", as the generator writes it for handlers; with a
    // space it would find nothing.
    EXPECT_EQ(TextFrom(peri, "void\tI2C2_IRQHandler(void)"),
              "void\tI2C2_IRQHandler(void)\n{\n\tHAL_I2C_Interrupt_SlaveHandler(I2C2);\n\t\n"
              "\t// Check SCL Low Time-out Interrupt\n\tif (I2C2->ST & I2C_ST_SLT_FLAG)\n\t{\n"
              "\t\tHAL_I2C_ClearSclLowTimeoutFlag(I2C2);\n\t}\n}\n\n");
    // The handler's name is searched for in the whole header, so a prototype in any form would
    // fail the check.
    EXPECT_EQ(ReadFileBytes(dir.path() + "/Source/Main/Peri.h").find("I2C2_IRQHandler"), std::string::npos);
}

// TQ6B60x's own driver names: the slave addresses, the interrupt call and the handler.
TEST(PllI2c, Tq6b60SlaveWithItsInterrupt)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    Enable(*dev, "I2C0");
    // INTEN is the only edit, so the rest of the expected text is what an untouched page
    // generates: slave mode, 100 kbps, the addresses 0x10 and 0x20, and priority 0.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "I2C0", {{"Interrupt enable", "INTEN", "Enable"}}));
    const std::string peri = Generated(*dev, dir, "Peri.c");
    EXPECT_EQ(TextFrom(peri, FunctionOn("Init_I2C0")),
              std::string(kSeparator) +
                  "void Init_I2C0(void)\n{\n\t// Initialize I2C peripheral - Slave mode\n"
                  "\tHAL_I2C_Init(I2C0, 100000);\t\t// 100kbps\n\t\n\t// Set Own slave address for I2C device\n"
                  "\tHAL_I2C_Slave_SetAddress0(I2C0, 0x10, DISABLE);\n\tHAL_I2C_Slave_SetAddress1(I2C0, 0x20, DISABLE);\n"
                  "\t\n\t/* Set Interrupt enable or disable */\n\tHAL_I2C_ConfigInterrupt(I2C0, TRUE);\n\t\n"
                  "\t// Set NVIC Interrupt Priority\n\tNVIC_SetPriority(I2C0_IRQn, 0);\n}\n\n"
                  "void\tI2C0_IRQHandler(void)\n{\n\t/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(I2C0);\n"
                  "\tif (HAL_I2C_Master_GetState(I2C0)) {\n\t\t//complete = TRUE;\n\t}\n}\n\n");
}

// ---- SPI ------------------------------------------------------------------------------------------

// SPI21's define stands before its function, SPI20 has none; with RXIE SPI21 closes on an
// empty handler, whose prototype goes into Peri.h.
TEST(PllSpi, Tq6b65Spi20AndSpi21)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SamplePart();
    // The clock is set before the page is edited because the divider is worked out from it.
    PllClock(Pll(*dev), 32);
    for (const char* entry : {"SPI20", "SPI21"})
        Enable(*dev, entry);
    // Only SPI21 is edited. SPI20 keeps its first values, so the golden file shows a plain and a
    // configured channel side by side.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "SPI21",
                         {{"Control reg.", "BITSZ", "16"},
                          {"Control reg.", "MS", "SPI is in Master mode"},
                          {"Interrupt enable", "RXIE", "Enable"},
                          {"Baudrate reg.", "Baudrate(bps)", "1000000"}}));
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Actual BPS(bps)"), "1000000.00");
    // The field holds the divider minus one: 32 MHz / (31 + 1) is exactly the 1000000 bit/s that
    // was asked for.
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate Div."), "31");
    // Cut from Init_SPI20 to the end of the file, so one golden file covers both functions, the
    // define between them and the handler at the end.
    EXPECT_TRUE(MatchesGolden(TextFrom(Generated(*dev, dir, "Peri.c"), FunctionOn("Init_SPI20")),
                              "tq6b65/Init_SPI20_SPI21.c"));
    EXPECT_TRUE(MatchesGolden(TextFrom(ReadFileBytes(dir.path() + "/Source/Main/Peri.h"), "void Init_SPI20"),
                              "tq6b65/Init_SPI20_SPI21.h"));
}

TEST(PllSpi, Tq6b60DriverNames)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    Enable(*dev, "SPI20");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "SPI20", {{"Interrupt enable", "TXIE", "Enable"}}));
    const std::string peri = Generated(*dev, dir, "Peri.c");
    // The interrupt call casts its SPI argument and the enable call below does not. Both are
    // matched to the last character, trailing blank included.
    EXPECT_NE(peri.find("\tHAL_SPI_ConfigInterrupt((SPI_Type *)SPI20, SPI_INTCFG_TXIE, ENABLE);\n"), std::string::npos);
    EXPECT_NE(peri.find("\tHAL_SPI_Enable(SPI20, ENABLE); \n"), std::string::npos);
    EXPECT_EQ(peri.find("#define SPI21_IRQn"), std::string::npos);
}

// TQ6B65x tests the pins and a rate no clock gives; TQ6B60x finds a divider BR of 2 or less
// wrong, its fastest rate computed (not noted), or no rate without a clock (noted). A rate typed
// beyond the fastest is told as held on both, blaming the SPI; TQ6B60x's BR message follows,
// blaming the clock.
TEST(PllSpi, Checks)
{
    // Unlike the I2C table, `messages` carry the indent here. `blame` names the entry marked as
    // the cause, which may be Clock, and `noted` tells whether SPI20 is listed as not computable.
    struct Case {
        const char* what;
        bool tq6b65;
        bool clock;
        std::vector<const char*> pins;
        std::uint32_t rate;
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none
        bool noted;
    };
    const std::vector<const char*> all{"MISO20", "MOSI20", "SCK20"};
    // The fastest rate is 32 MHz / 3 = 10666666.667, a BR of 2. Asking for 20000000 therefore
    // falls short by 9333333.333, the -46.7 % of the message, while 10666667 is close enough not
    // to be told as held. The wording differs between the families, down to PCLK or MCLK and the
    // capitals, and is compared exactly.
    const Case cases[] = {
        {"TQ6B65x without MOSI20", true, true, {"MISO20", "SCK20"}, 1000, {"    SPI20 : MOSI20 is not selected"},
         "SPI20", false},
        {"TQ6B65x held at its fastest", true, true, all, 20000000,
         {"    SPI20 : Baudrate(bps) 20000000 is held to 10666666.667 (-46.7 %), set a faster Ouput (MHz)"}, "SPI20", false},
        {"TQ6B65x without a clock", true, false, all, 1000000,
         {"    SPI20 : PCLK frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)"}, "Clock", true},
        {"TQ6B60x at its fastest", false, true, all, 10666667, {"    SPI20 : Time setting is wrong"}, "Clock", false},
        {"TQ6B60x held at its fastest", false, true, all, 20000000,
         {"    SPI20 : Time setting is wrong",
          "    SPI20 : Baudrate(bps) 20000000 is held to 10666666.667 (-46.7 %), set a faster ouput (MHz)"},
         "Clock", false},
        {"TQ6B60x at 1 Mbit/s", false, true, all, 1000000, {}, nullptr, false},
        {"TQ6B60x without a clock", false, false, all, 1000000,
         {"    SPI20 : MCLK frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)"}, "Clock", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = c.tq6b65 ? SamplePart() : SampleDevice();
        PllClock(Pll(*dev), 32);
        // Overrides the clock set just above, so the two lines must stay in this order.
        if (!c.clock)
            Pll(*dev).mclkSel = 3;  // the sub-oscillator, stopped
        Enable(*dev, "SPI20");
        for (const char* pin : c.pins)
            UsePin(*dev, pin);
        Block(*dev, "SPI").word[7] = c.rate;
        // The rate was written to the word and not typed on the page, so it is marked as typed by
        // hand; the message about a held rate is meant for typed values.
        static_cast<FamilyFrame&>(*dev).MarkTyped("SPI20", "Baudrate reg.", "Baudrate(bps)");
        // The stopped MCLK is the Clock entry's own line and note.
        std::vector<std::string> messages = Messages(*dev, ctx);
        // This line appears only in the cases with a stopped clock. Taking it out lets the table
        // list the SPI messages alone.
        std::erase_if(messages, [](const std::string& m) { return m.starts_with("    Clock : System clock frequency is 0Hz"); });
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(BlameOf(*dev, "SPI20"), c.blame ? dev->FindPeri(c.blame) : -1);
        std::vector<std::string> noted = dev->Noted(CDev_Parent::NoteReason::NotComputable);
        // The erase does two jobs: its count proves that Clock is noted once when stopped and not
        // at all otherwise, and what it leaves behind can be compared with SPI20 alone.
        EXPECT_EQ(std::erase(noted, "Clock"), c.clock ? 0u : 1u);
        EXPECT_EQ(noted, c.noted ? std::vector<std::string>{"SPI20"} : std::vector<std::string>{});
    }
}

// ---- OPTION ---------------------------------------------------------------------------------------

TEST(PllOption, DefineLists)
{
    // `defines` is the complete list, joined by commas without blanks, so an extra define fails a
    // case as surely as a missing one.
    struct Case {
        const char* what;
        bool tq6b65;
        std::vector<ItemEdit> edits;
        const char* defines;
    };
    // An option at its first value adds nothing. Where the choice is a channel, its number follows
    // the name: USART11 gives =11 and UART1 gives =1. The TQ6B60x echoes are plain switches and
    // have no number, and its debug port is defined even though the debug message was not enabled.
    const Case cases[] = {
        {"TQ6B65x: every option at its first value", true, {}, ""},
        {"TQ6B65x: the debug message on USART11 and its echo", true,
         {{"Debug Message Option", "Debug Message", "Enable"}, {"Debug Message Option", "Debug Port", "USART11"},
          {"USART Echo example", "USART Echo", "USART11"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=11,_DEMO_USART_ECHO=11"},
        {"TQ6B65x: the interrupt mode, the LED and the UART echo", true,
         {{"Debug Message Option", "Use Interrupt", "Interrupt mode"}, {"Starter Kit example", "GPIO LED Blinky", "Enable"},
          {"UART Echo example", "UART Echo", "UART1"}},
         "DEBUG_INTERRUPT,_DEMO_LED_BLINKY,_DEMO_UART_ECHO=1"},
        {"TQ6B60x: both echoes", false,
         {{"USART Echo example", "USART Echo", "Enable"}, {"UART Echo example", "UART Echo", "Enable"}},
         "_DEMO_USART_ECHO,_DEMO_UART_ECHO"},
        {"TQ6B60x: the debug port on UART1", false, {{"Debug Message Option", "Debug Port", "UART1"}},
         "USED_UART_DEBUG_PORT=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = c.tq6b65 ? SamplePart() : SampleDevice();
        // The first case has no edits; it still goes through EditPage, so the empty list is
        // checked on the same path as the others.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "OPTION", c.edits));
        EXPECT_EQ(dev->defines, c.defines);
    }
}

// TQ6B60x's "Debug Port" holds six values with four choices: a stored 4 or 5 shows nothing and
// defines nothing.
TEST(PllOption, Tq6b60DebugPortBeyondItsChoices)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    // The port value lies above bit 0, so 5 << 1 | 1 makes the word 11. It is written directly
    // because the page has no choice for 5.
    Block(*dev, "OPTION").word[1] = 5u << 1 | 1u;
    Select(*dev, ctx.grid, "OPTION");
    EXPECT_EQ(Value(ctx.grid, "Debug Message Option", "Debug Port"), "");
    EXPECT_EQ(dev->defines, "");
}

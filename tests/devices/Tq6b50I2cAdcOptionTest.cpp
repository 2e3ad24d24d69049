// TQ6B50x I2C, ADC and OPTION: the I2C page and its range rules, Init_I2C<n> with its handler,
// the pin-pair and rate check; the ADC page, clock and check; the define list of the options.
#include <gtest/gtest.h>

#include <map>

#include "Tq6b50Fixture.h"
#include "TypedItemSupport.h"

using namespace b50test;

// Walks one page from its defaults through accepted and refused edits. Edit returns true for a
// refused text too, so acceptance is judged by the block word afterwards, and the reason is read
// through EditRefusal. The steps build on each other: the word kept after a refusal is the one the
// last accepted edit left.
TEST(Tq6b50I2c, PageEditsAndTheirRanges)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "I2C0");
    UsePin(*dev, "SDA0");
    UsePin(*dev, "SCL0");
    // The two pins selected above and a running clock keep the pair check and the zero-clock check
    // silent. Without them the empty message list expected further down would not hold.
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "I2C0");
    EXPECT_EQ(Value(ctx.grid, "Slave address reg.#1", "SAR1(Hex)"), "10");
    EXPECT_EQ(Value(ctx.grid, "Timing reg.", "Baudrate(kHz)"), "100");

    // A reference into the device's own block, so each edit below shows up in it without a new
    // look-up.
    const RegImage& b = *dev->Block("I2C", 0);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Slave address reg.#1", "SAR1(Hex)", "3a"));
    // The address is stored from bit 1 upwards because bit 0 is the general-call enable: 3A
    // becomes 0x74.
    EXPECT_EQ(b.word[2], 0x3Au << 1);
    // 127 is outside 0..126: refused, the address kept.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Slave address reg.#1", "SAR1(Hex)", "7F"));
    EXPECT_EQ(b.word[2], 0x3Au << 1);
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Slave address reg.#1", "SAR1(Hex)"), "7F"),
              "SAR1(Hex) takes a hexadecimal number from 0 to 7E.");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Slave address reg.#2", "GCEN", "Enable"));
    // The second address still has its default 0x20, which shifted left once is 64; the GCEN bit
    // makes it 65. The next line proves that the edit left the same bit of the first address
    // register alone.
    EXPECT_EQ(b.word[3], 65u);
    EXPECT_EQ(b.word[2] & 1u, 0u);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Slave address reg.#1", "SAR1(Hex)", "0"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Mode", "Master"));
    // Bit 0 of word 4 set means master, clear means slave. The interrupt enable is bit 4 of the
    // same word.
    EXPECT_EQ(b.word[4], 1u);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timing reg.", "Baudrate(kHz)", "400"));
    EXPECT_EQ(b.word[8], 400u);
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    // What the field holds, 0 to 999: 1000 and 400.5 are refused, the rate kept.
    for (const char* text : {"1000", "400.5"}) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Timing reg.", "Baudrate(kHz)", text));
        EXPECT_EQ(b.word[8], 400u) << text;
    }
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("Timing reg.", "Baudrate(kHz)"), "1000"),
              "Baudrate(kHz) takes a whole number from 0 to 999.");
    // Zero lies inside the range of the field, so it is stored and shown. That it is useless as a
    // bus rate is a separate rule, reported by the check in the output list and not by a refusal.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timing reg.", "Baudrate(kHz)", "0"));
    EXPECT_EQ(b.word[8], 0u);
    EXPECT_EQ(Value(ctx.grid, "Timing reg.", "Baudrate(kHz)"), "0");
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{"I2C0 : SCL clock frequency is too low."});
    EXPECT_EQ(Blame(*dev, "I2C0"), -1);  // the rate messages blame nothing
}

// Compares the whole text of the function and its handler for one slave channel. No SDA2 or SCL2
// pin is selected first, and the generation still succeeds: the pair rule belongs to the checks.
TEST(Tq6b50I2c, InterruptHandlerOfTheThirdChannel)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = Device();
    Enable(*dev, "I2C2");
    RegImage& b = *dev->Block("I2C", 2);
    // The assignment leaves bit 0 clear, which is what makes this a slave. Word 9 is the interrupt
    // priority and appears as the 3 in NVIC_SetPriority.
    b.word[4] = 1u << 4;  // slave mode, interrupt
    b.word[9] = 3;
    const std::string peri = GeneratePeri(*dev, dir);
    // Section cuts at the next separator line, so the handler is part of the compared string. The
    // rate of 100 kHz is written in Hz, and the default addresses 0x10 and 0x20 are written
    // without the shift they have in the block.
    EXPECT_EQ(Section(peri, "Init_I2C2"),
              "void Init_I2C2(void)\n{\n"
              "\t// Initialize I2C peripheral - Slave mode\n"
              "\tHAL_I2C_Init((I2Cn_Type*)I2C2, 100000);\t\t// 100kbps\n"
              "\t\n"
              "\t// Set Own slave address for I2C device\n"
              "\tHAL_I2C_Slave_SetAddress1((I2Cn_Type *)I2C2, 0x10, DISABLE);\n"
              "\tHAL_I2C_Slave_SetAddress2((I2Cn_Type *)I2C2, 0x20, DISABLE);\n"
              "\t\n"
              "\t/* Set Interrupt enable or disable */\n"
              "\tHAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C2, TRUE);\n"
              "\t\n"
              "\t// Set NVIC Interrupt Priority\n"
              "\tNVIC_SetPriority(I2C2_IRQn, 3);\n"
              "\tHAL_INT_EInt_MaskDisable(MSK_I2C2);\n"
              "}\n\n"
              "void\tI2C2_IRQHandler(void)\n{\n"
              "\t/* Slave Mode */\n"
              "\tHAL_I2C_Slave_IRQHandler_IT((I2Cn_Type *)I2C2);\n"
              "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C2)) {\n"
              "\t\t//complete = TRUE;\n"
              "\t}\n"
              "}\n\n");
    const std::string header = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
    EXPECT_EQ(header.find("I2C2_IRQHandler"), std::string::npos);  // the handler gets no prototype
}

// A channel passes with exactly one clock pin and one data pin of the same pair. For I2C1, pins 5
// and 6 fail because SDA1 is mixed with (SCL1), and pins 4 to 7 fail because both pairs are
// selected at once.
TEST(Tq6b50I2c, PinPairCheck)
{
    HeadlessContext ctx;
    struct Row {
        const char* entry;
        std::vector<int> pins;  // pins with their second name selected
        bool passes;
    };
    // Pins: 1 PD0/SCL0, 2 PD1/SDA0, 3 PD2/SCL0, 4 PA1/SCL1, 5 PA0/SDA1, 6 PF0/(SCL1), 7 PF1/(SDA1),
    // 8 PC6/SCL2, 9 PC5/SDA2.
    const Row rows[] = {
        {"I2C0", {1, 2}, true},
        {"I2C0", {}, false},
        {"I2C0", {1}, false},
        {"I2C0", {1, 3}, false},  // two clock pins and no data pin
        {"I2C0", {1, 2, 3}, false},
        {"I2C1", {4, 5}, true},
        {"I2C1", {6, 7}, true},
        {"I2C1", {5, 6}, false},
        {"I2C1", {4, 5, 6, 7}, false},
        {"I2C1", {4, 6}, false},
        {"I2C2", {8, 9}, true},
        {"I2C2", {9}, false},
    };
    const std::map<std::string, std::string> messages = {
        {"I2C0", "I2C0 : SDA0/SCL0 pair is not selected"},
        {"I2C1", "I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"},
        {"I2C2", "I2C2 : SDA2/SCL2 pair is not selected"},
    };
    for (const Row& r : rows) {
        // A new device for each row, so pins selected by an earlier row cannot complete or spoil
        // the pair.
        CDev_TQ6B50x dev;
        ASSERT_TRUE(tdtest::SetPackagePins(dev, {"PD0/SCL0", "PD1/SDA0", "PD2/SCL0", "PA1/SCL1", "PA0/SDA1",
                                                 "PF0/(SCL1)", "PF1/(SDA1)", "PC6/SCL2", "PC5/SDA2"}));
        // Without a running clock the output list would also hold a clock message, and no row
        // could match its expected list.
        SetClock(dev, tq6b50clock::kHircen, 1);
        Enable(dev, r.entry);
        for (int pin : r.pins)
            dev.Pin(pin)->func = 1;
        // The pins are set directly and not through an edit, so the recompute and the checks have
        // to be called here, in this order.
        dev.RecalcDerived();
        dev.RunChecks();
        const std::vector<std::string> expected =
            r.passes ? std::vector<std::string>{} : std::vector<std::string>{messages.at(r.entry)};
        // The output list is shared by the rows but replaced at each run: a passing row after a
        // failing one expects it empty.
        EXPECT_EQ(Messages(ctx), expected) << r.entry << " with " << r.pins.size() << " pins";
        // A failing channel blames its own entry; -1 means that nothing is blamed.
        EXPECT_EQ(Blame(dev, r.entry), r.passes ? -1 : dev.FindPeri(r.entry)) << r.entry;
    }
}

// The ADC clock is PCLK divided by word 2 plus one. PCLK is 40 MHz / 4 = 10 MHz, so divisor 4 is
// stored as 3 and gives 2.5 MHz.
TEST(Tq6b50Adc, PageEditsClockAndCheck)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "ADC");
    RunOnHirc(*dev, 2);  // PCLK 10 MHz
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Trigger source"), "ADST");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), "1");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "10.000");
    // The frequency is derived from the divisor, so its item is shown but cannot be edited.
    EXPECT_FALSE(ctx.grid.findItem("Prescaler reg.", "Freq. (MHz)")->enabled());

    // The divisor takes 1 to 32 whole; anything else is refused with that and keeps the last.
    const RegImage& adc = *dev->Block("ADC", 0);
    const std::string refused = "PCLK divisor takes a whole number from 1 to 32.";
    // The order of the rows matters, since a refused text must leave the word of the last accepted
    // one. An exponent is a valid way to write a number: 3.2e1 is taken as 32, while 1e3 is
    // refused because 1000 is out of range. The last row puts back 4 for the lines after the loop.
    const struct {
        const char* text;
        std::string refusal;
        std::uint32_t word;
    } divisors[] = {
        {"4", "", 3},         {"40", refused, 3},   {"65535", refused, 3}, {"0", refused, 3}, {"-5", refused, 3},
        {"none", refused, 3}, {"1.5", refused, 3},  {"1e3", refused, 3},   {"32", "", 31},    {"1", "", 0},
        {"3.2e1", "", 31},    {"4", "", 3},
    };
    for (const auto& d : divisors) {
        EXPECT_EQ(typeditem::Typed(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", d.text), d.refusal) << d.text;
        EXPECT_EQ(adc.word[2], d.word) << d.text;
    }
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), "4");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "2.500");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Trigger source", "Timer30"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Interrupt", "Enable"));
    // Timer30 is choice 4 in bits 11 to 13 and the interrupt is bit 5, so the word is 0x2020.
    EXPECT_EQ(adc.word[0], (4u << 11) | (1u << 5));
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    EXPECT_EQ(Blame(*dev, "ADC"), -1);

    // A trigger value only a hand-edited file can hold shows the first choice.
    dev->Block("ADC", 0)->word[0] = 6u << 11;
    // The word was written past the grid, so the page has to be selected again to show it.
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Trigger source"), "ADST");

    // Selecting the page again is enough to recompute and check with the clock off. The clock's
    // own message comes first, then that of the ADC, which blames itself.
    SetClock(*dev, tq6b50clock::kHircen, 0);
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "ADC : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "ADC"), dev->FindPeri("ADC"));
}

// The define list is joined with commas and is empty at the defaults. The port define does not
// depend on the debug message: choosing UART1 alone writes it.
TEST(Tq6b50Option, DefineList)
{
    HeadlessContext ctx;
    struct Row {
        std::vector<std::pair<const char*, const char*>> edits;  // group, then item and choice
        std::string defines;
    };
    const Row rows[] = {
        {{}, ""},
        {{{"Debug Message", "Enable"}, {"Debug Port", "USART10"}}, "_DEBUG_MSG,USED_UART_DEBUG_PORT=10"},
        {{{"Debug Port", "UART1"}}, "USED_UART_DEBUG_PORT=1"},
        {{{"Debug Message", "Enable"}, {"Debug Port", "USART13"}, {"GPIO LED Blinky", "Enable"},
          {"USART Echo", "Enable"}, {"UART Echo", "Enable"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=13,_DEMO_LED_BLINKY,_DEMO_USART_ECHO,_DEMO_UART_ECHO"},
    };
    // Supplies the group of each item, because the rows name just the item and its choice while
    // Edit needs both.
    const std::map<std::string, std::string> groups = {
        {"Debug Message", "Debug Message Option"}, {"Debug Port", "Debug Message Option"},
        {"GPIO LED Blinky", "Starter Kit example"}, {"USART Echo", "USART Echo example"},
        {"UART Echo", "UART Echo example"},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Select(*dev, ctx.grid, "OPTION");
        for (const auto& [item, choice] : r.edits)
            ASSERT_TRUE(Edit(*dev, ctx.grid, groups.at(item), item, choice)) << item;
        dev->RecalcDerived();
        EXPECT_EQ(dev->defines, r.defines);
    }
    // A port past the list (a hand-edited file) is held at the last one.
    auto dev = Device();
    // The port choice starts at bit 1. The other bits are zero, so the port define stands alone.
    // Unlike the ADC trigger, which falls back to its first choice, a value past the end is held
    // at the last, UART1.
    dev->Block("OPTION", 0)->word[1] = 7u << 1;
    dev->RecalcDerived();
    EXPECT_EQ(dev->defines, "USED_UART_DEBUG_PORT=1");
}

// TQ6B75x: the peripheral list, the defaults of a new project, the page routing, the project
// records (with the comparator record) and the form of the kinds' Init_ functions.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Tq6b75xFixture.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

using namespace b75test;
using namespace tq6b75;

namespace {

// Checks what a TQ6B75x device offers around its register blocks: the peripheral list built from
// the package, the values of a new project, the property pages, the project file and the generated
// Init_ functions. The file tests fill or mark blocks, save through the global path g_strVdaPath,
// load into a second device and compare, so the path must be set before either step. The last test
// leaves the device's own tables aside and feeds WriteInit a small made-up kind, to see the text
// that each tail form adds.
std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// Compares bits, not numbers: a double that changes in its last digit is a difference, and a NaN
// pattern equals itself.
bool SameBytes(const RegImage& a, const RegImage& b) { return std::memcmp(&a, &b, sizeof(RegImage)) == 0; }

// Distinct bit patterns in every word and double of a block.
void Fill(RegImage& block, std::uint32_t seed)
{
    for (int i = 0; i < kRegWords; ++i) {
        // The unsigned product wraps modulo 2^32, which is well defined, so the same seed gives
        // the same block on each run. Dividing by 7.0 mostly leaves a fraction without an end, so
        // a file that rounded its doubles would not return the same bits.
        block.word[i] = seed = seed * 1664525u + 1013904223u;
        block.value[i] = seed / 7.0;
    }
}

}  // namespace

TEST(Tq6b75xFamily, PeripheralListOfTheSampleAndOfAPackageWithoutPortB)
{
    HeadlessContext ctx;
    // The entries behind the ports are the same for both packages; only the list of ports depends
    // on the pins.
    const std::vector<std::string> tail = {
        "WDT", "RTC", "ADC", "DAC", "COMP0/1", "EBI", "TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER20",
        "TIMER21", "TIMER30", "TIMER40", "USART10", "USART11", "USART12", "USART13", "SPI20", "SPI21", "I2C0",
        "I2C1", "OPTION",
    };
    std::vector<std::string> sample = {"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-F"};
    sample.insert(sample.end(), tail.begin(), tail.end());
    EXPECT_EQ(EntryNames(*SampleTq6b75()), sample);

    // This package has no port B pins, so GPIO-B is left out altogether and the later entries move
    // up by one. That is why the tests find entries by name and not by a fixed position.
    auto small = SmallTq6b75();
    std::vector<std::string> noPortB = {"Clock", "GPIO-A", "GPIO-C", "GPIO-F"};
    noPortB.insert(noPortB.end(), tail.begin(), tail.end());
    EXPECT_EQ(EntryNames(*small), noPortB);
    // The pins of an entry are the names the package carries.
    const auto& dac = small->peris[static_cast<std::size_t>(small->FindPeri("DAC"))];
    EXPECT_EQ(dac.pins, (std::vector<std::string>{"DAC_OUT1", "DAC_OUT2"}));
}

TEST(Tq6b75xFamily, NewProjectDefaults)
{
    HeadlessContext ctx;
    auto dev = SampleTq6b75();
    // Everything off its defaults, then a new project.
    for (const BlockSpec& blockSpec : dev->Desc().blocks)
        for (RegImage& block : dev->Blocks(blockSpec.id))
            Fill(block, 7);
    // 1.0 is neither zero nor a default, so a member that ResetDefaults forgot would show up
    // below.
    dev->xtalFreq = dev->hseFreq = dev->lsiNominal = 1.0;
    dev->ResetDefaults();

    struct Field {
        int id;
        std::uint32_t value;
    };
    for (const Field& f : {Field{kHsecon, 1}, {kHsicon, 1}, {kLsicon, 1}, {kLsecon, 0}, {kMclksel, 0},
                           {kPllclksel, 0}, {kPllen, 0}, {kClkoen, 0}, {kText40div, 0}})
        EXPECT_EQ(dev->ClockField(f.id), f.value) << f.id;
    // The block keeps the crystal in MHz, the device members below in Hz.
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtalValue), 8.0);
    EXPECT_EQ(dev->xtalFreq, 8e6);
    EXPECT_EQ(dev->hseFreq, 8e6);
    EXPECT_EQ(dev->lsiNominal, 750000.0);
    for (const RegImage& usart : dev->Blocks("USART")) {
        EXPECT_EQ(usart.word[4], 9600u);
        EXPECT_EQ(usart.word[0], 0x600u);  // "8" data bits
    }
    for (const RegImage& i2c : dev->Blocks("I2C")) {
        // The own address is stored shifted left by one bit: 0x10 becomes 32 and, in the next
        // word, 0x20 becomes 64.
        EXPECT_EQ(i2c.word[2], 32u);   // own address 0x10
        EXPECT_EQ(i2c.word[3], 64u);   // own address 0x20
        EXPECT_EQ(i2c.word[8], 100u);  // 100 kHz
    }
    // These kinds have no default other than zero, so their blocks must equal an empty image bit
    // for bit, doubles included.
    for (const char* zeroed : {"ADC", "DAC", "COMP", "EBI", "TIMER1", "TIMER2", "TIMER3", "TIMER4", "SPI", "WDT",
                               "RTC", "OPTION"})
        for (const RegImage& block : dev->Blocks(zeroed))
            EXPECT_TRUE(SameBytes(block, RegImage{})) << zeroed;

    dev->RecalcDerived();
    EXPECT_EQ(dev->mclkFreq, 750000.0);  // MCLK from LSI
}

TEST(Tq6b75xFamily, PagesFollowTheSelectedEntry)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    PropertyGrid& grid = ctx.grid;

    Select(*dev, grid, "Clock");
    EXPECT_EQ(TopLevelNames(grid),
              (std::vector<std::string>{"Clock source control", "Clock Monitoring", "Clock out", "PLL Control",
                                        "External Oscillator control", "MCCR1", "MCCR2", "MCCR3", "MCCR4", "MCCR5",
                                        "MCCR6"}));
    EXPECT_EQ(Value(grid, "Clock source control", "MCLK(MHz)"), "0.750");
    EXPECT_EQ(Value(grid, "Clock out", "CLKO(MHz)"), "Error");  // never computed while CLKO is off
    // No explicit recompute follows: the edit itself has to update MCLK on the page, from 0.750 to
    // the 48 MHz of the HSI.
    ASSERT_TRUE(Edit(*dev, grid, "Clock source control", "MCLKSEL", "PLL In"));
    EXPECT_EQ(dev->ClockField(kMclksel), 2u);
    EXPECT_EQ(Value(grid, "Clock source control", "MCLK(MHz)"), "48.000");
    // A value out of range is not cut to eight bits, which would give 300 - 256 = 44, but replaced
    // by the minimum, 0.
    ASSERT_TRUE(Edit(*dev, grid, "PLL Control", "POSTDIV1(N1)", "300"));  // beyond 255: the minimum
    EXPECT_EQ(dev->ClockField(kPostdiv1), 0u);
    // LSI40kHz and LSITS_EN are one bit.
    ASSERT_TRUE(Edit(*dev, grid, "MCCR3", "LSI40kHz", "Enable"));
    EXPECT_EQ(dev->ClockField(kLsitsEn), 1u);
    // "Low" is stored as 3, and the page has to turn that number back into the same text.
    ASSERT_TRUE(Edit(*dev, grid, "External Oscillator control", "ESISEL", "Low"));
    EXPECT_EQ(dev->ClockField(kEsisel), 3u);
    EXPECT_EQ(Value(grid, "External Oscillator control", "ESISEL"), "Low");

    // GPIO-F is port index 5; its pin groups carry the interrupt vector.
    Select(*dev, grid, "GPIO-F");
    // The number in a group's heading is the package pin number, the same one that GetPinSelFunc
    // and Pin take below.
    EXPECT_EQ(TopLevelNames(grid),
              (std::vector<std::string>{"#16  : PF0/CLKO/XIN", "#17  : PF1/XOUT", "#18  : PF2/EC40"}));
    EXPECT_NE(grid.findItem("#18  : PF2/EC40", "Interrupt Vector"), nullptr);
    ASSERT_TRUE(Edit(*dev, grid, "#16  : PF0/CLKO/XIN", "Function", "XIN"));
    EXPECT_EQ(dev->GetPinSelFunc(16), "XIN");
    ASSERT_TRUE(Edit(*dev, grid, "#18  : PF2/EC40", "Interrupt Vector", "EINT2"));
    EXPECT_EQ(dev->Pin(18)->irqVector, 2);
    // The refresh rewrites the function from the pin.
    dev->SelectPinFunc(16, "CLKO");
    dev->RefreshPeriGrid(&grid);
    EXPECT_EQ(Value(grid, "#16  : PF0/CLKO/XIN", "Function"), "CLKO");
}

TEST(Tq6b75xFamily, RecordsInFileOrderWithTheComparator)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto dev = SampleTq6b75();
    ASSERT_TRUE(dev->SaveDeviceSettings());
    std::string keys;
    // A record line starts with a key character, two hex digits and a blank; other lines of the
    // file are passed over. The cast is needed because isxdigit is undefined for a negative char.
    for (const std::string& line : TextLines(ReadFileBytes(g_strVdaPath)))
        if (line.size() > 4 && line[3] == ' ' && std::isxdigit(static_cast<unsigned char>(line[1])) &&
            std::isxdigit(static_cast<unsigned char>(line[2])))
            keys += line.substr(0, 3) + " ";
    // The two digits count the blocks under one key character and start again at 00 for the next,
    // such as C00 to C05 for six blocks. The order is part of the file's form, so a record that
    // moves fails here even if it could still be read.
    EXPECT_EQ(keys, "c00 A00 B00 K00 X00 C00 C01 C02 C03 C04 C05 D00 D01 E00 F00 F01 F02 F03 G00 G01 G02 G03 "
                    "H00 H01 I00 I01 J00 R00 +00 ");
}

TEST(Tq6b75xFamily, EveryBlockComesBackFromTheFile)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto saved = SampleTq6b75();
    std::uint32_t seed = 1;
    for (const BlockSpec& blockSpec : saved->Desc().blocks)
        for (RegImage& block : saved->Blocks(blockSpec.id))
            Fill(block, ++seed);
    // The pin function and the enabled entry are not part of the blocks; they check that the rest
    // of the project travels in the same file.
    saved->SelectPinFunc(56, "XIN");
    Enable(*saved, "COMP0/1");
    ASSERT_TRUE(saved->SaveDeviceSettings());

    auto loaded = SampleTq6b75();
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    // Runs over the block list of the device description, so a kind added there is covered without
    // a change here.
    for (const BlockSpec& blockSpec : saved->Desc().blocks)
        for (int i = 0; i < blockSpec.count; ++i)
            EXPECT_TRUE(SameBytes(*saved->Block(blockSpec.id, i), *loaded->Block(blockSpec.id, i))) << blockSpec.id << i;
    EXPECT_EQ(loaded->GetPinSelFunc(56), "XIN");
    EXPECT_TRUE(loaded->peris[static_cast<std::size_t>(loaded->FindPeri("COMP0/1"))].enabled);
}

TEST(Tq6b75xFamily, MissingOrDamagedLinesLeaveTheirBlocks)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto saved = SampleTq6b75();
    saved->Block("COMP", 0)->word[1] = 0x10;
    saved->Block("ADC", 0)->word[2] = 0x500;
    SetClock(*saved, kMclksel, 3);
    ASSERT_TRUE(saved->SaveDeviceSettings());
    // A file of the first form has no comparator line; a line cut short is damaged.
    std::string text;
    for (const std::string& line : TextLines(ReadFileBytes(g_strVdaPath))) {
        // Finding the key at position 0 is a test for "starts with". Dropping the line leaves the
        // rest of the file as it was saved.
        if (line.rfind("K00", 0) == 0)
            continue;
        // Keeps the key but only the first 40 characters, so the line is recognised and then found
        // too short.
        text += (line.rfind("A00", 0) == 0 ? line.substr(0, 40) : line) + "\n";
    }
    WriteFileBytes(g_strVdaPath, text);

    auto loaded = SampleTq6b75();
    // These marks differ from the saved 0x10 and 0x500 and from zero, so the checks can tell a
    // block left alone from one that was read or reset. The load must still report success.
    loaded->Block("COMP", 0)->word[1] = 0x22;
    loaded->Block("ADC", 0)->word[2] = 0x33;
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_EQ(loaded->Block("COMP", 0)->word[1], 0x22u);
    EXPECT_EQ(loaded->Block("ADC", 0)->word[2], 0x33u);
    EXPECT_EQ(loaded->ClockField(kMclksel), 3u);  // the other records are read
}

// ---- The form of the kinds' Init_ functions ------------------------------------------------

namespace {

using namespace rows;

constexpr TextCode kIrq[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// One choice marked as the interrupt enable, kept in bit 0 of word 0. The tails that depend on the
// interrupt look at this field.
constexpr PropDesc kTestFields[] = {
    Group("Control reg."),
    Choice(1, "IE", kFieldChoiceIrq, {0, 0, 1}, {0, 2}, kIrq, ""),
    EndOfTable(),
};
// $i stands for the unit number handed to WriteInit, so unit 1 writes TEST1->CR.
constexpr CodeLine kTestBody[] = {Write("TEST$i->CR = 1;"), EndOfCode()};
// Code lines for the table tail, which go straight into the peripheral source after the function
// and need no declaration in the header.
constexpr CodeLine kTestHandler[] = {Write("NVIC_EnableIRQ(TEST$i_IRQn);"), EndOfCode()};

// The part common to the rows: a rule of 54 dashes, the function and a blank line. Whatever a tail
// adds comes after it.
const std::string kHead = "//" + std::string(54, '-') + "\nvoid Init_TEST1(void)\n{\n\tTEST1->CR = 1;\n}\n\n";

}  // namespace

TEST(Tq6b75xFamily, InitFunctionTailsFollowTheInterruptEnable)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Kind kind{};
    kind.fields = kTestFields;
    kind.body = kTestBody;
    kind.handler = kTestHandler;
    kind.callback = "void TEST$i_IRQHandler(void)\n{\n}";
    // The stub takes its name as given in the call to WriteInit, without a unit number, while the
    // template puts the number in for $i. That is why one handler is TEST and the other TEST1.
    const std::string stub = "void TEST_IRQHandler(void)\n{\n\t//TO DO: Add your code from here.\n}\n\n";
    const std::string handler = "void TEST1_IRQHandler(void)\n{\n}\n";
    struct Case {
        InitTail tail;
        bool irq;
        std::string periTail;
        std::string headerTail;
    };
    // The WhenIrq forms appear with the interrupt on and off, and off must add nothing.
    // TemplateAlways is tried with it off, where it still writes its handler, and None with it on,
    // where it writes none.
    const Case cases[] = {
        {InitTail::None, true, "", ""},
        {InitTail::TemplateWhenIrq, true, handler, "void TEST1_IRQHandler(void);\n"},
        {InitTail::TemplateWhenIrq, false, "", ""},
        {InitTail::TemplateAlways, false, handler, "void TEST1_IRQHandler(void);\n"},
        {InitTail::StubWhenIrq, true, stub, "void TEST_IRQHandler(void);\n"},
        {InitTail::StubWhenIrq, false, "", ""},
        {InitTail::TableWhenIrq, true, "\tNVIC_EnableIRQ(TEST1_IRQn);\n", ""},
        {InitTail::TableWhenIrq, false, "", ""},
    };
    for (const Case& c : cases) {
        // Folds the tail and the interrupt flag into one number that differs from row to row: an
        // even one means the interrupt is off.
        SCOPED_TRACE(static_cast<int>(c.tail) * 2 + c.irq);
        RegImage block{};
        block.word[0] = c.irq ? 1 : 0;
        const Written w = Capture(*dev, [&] {
            WriteInit(*dev, block, 1, kind, {"Init_TEST%d", c.tail, "TEST_IRQHandler(void)"});
        });
        // The call in the init source is the same for each row; the tail changes only the
        // peripheral source and the header.
        EXPECT_EQ(w.init, "\tInit_TEST1();\n");
        EXPECT_EQ(w.peri, kHead + c.periTail);
        EXPECT_EQ(w.header, "void Init_TEST1(void);\n" + c.headerTail);
    }

    // A kind without its code table writes nothing.
    const Written none = Capture(*dev, [&] { WriteInit(*dev, RegImage{}, 0, Kind{}, {"Init_X", InitTail::None}); });
    // The joined text is empty only if the three outputs are, so not even the call to Init_X may
    // be written.
    EXPECT_EQ(none.init + none.peri + none.header, "");
}

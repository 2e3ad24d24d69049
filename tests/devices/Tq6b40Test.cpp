// TQ6B40x: its peripheral list, the TQ6B50x blocks it keeps in its project file, the checks
// and generation of the entries it has, and the alternate functions under its timer-output
// names.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"

using namespace b50test;

// The order of the entries is compared too, not only their presence.
TEST(Tq6b40Family, PeripheralListOfTheSamplePackages)
{
    HeadlessContext ctx;
    auto full = Tq6b40Sample("TQ6B402");
    auto small = Tq6b40Sample("TQ6B401");
    ASSERT_TRUE(full && small);
    const std::vector<std::string> list = {
        "Clock",   "GPIO-A",  "GPIO-B",  "GPIO-C",  "GPIO-D",      "GPIO-E", "GPIO-F",  "ADC",
        "I2C0",    "I2C1",    "TIMER10", "TIMER11", "TIMER12",     "TIMER20", "TIMER21", "TIMER30_PWM",
        "UART0",   "UART1",   "USART10", "USART11", "WakeupTimer", "WatchTimer", "WDT",  "OPTION",
    };
    EXPECT_EQ(EntryNames(*full), list);
    std::vector<std::string> withoutE = list;
    // Index 5 is GPIO-E, the one entry the smaller package lacks.
    withoutE.erase(withoutE.begin() + 5);
    EXPECT_EQ(EntryNames(*small), withoutE);
    EXPECT_EQ(full->peris[static_cast<std::size_t>(full->FindPeri("TIMER10"))].pins,
              (std::vector<std::string>{"T10O", "T10CAP", "EC10"}));
    EXPECT_EQ(full->family, "TQ6B40x");
    EXPECT_TRUE(full->hasClockView);
}

// Two values are put into blocks that no entry of this family shows. They must still be written
// and read back, so the file layout does not depend on the peripheral list.
TEST(Tq6b40Family, ProjectFileKeepsTheBlocksOfEveryTq6b50xChannel)
{
    HeadlessContext ctx;
    TempDir dir;
    FamilyContext context{0, nullptr, dir / "p.vda"};
    auto saved = Tq6b40Sample();
    saved->SetContext(&context);
    saved->Block("USART", 3)->value[3] = 57600.0;  // USART13: no entry in this list
    saved->Block("TIMER1", 6)->word[4] = 12;       // TIMER16
    ASSERT_TRUE(saved->SaveDeviceSettings());
    std::vector<std::string> keys;
    // A block line starts with a three-character key followed by a space. Lines starting with '*'
    // are left out, and the keys are collected in file order, which the comparison below also
    // fixes.
    for (const std::string& line : FileLines(context.projectFile))
        if (line.size() > 3 && line[3] == ' ' && line[0] != '*')
            keys.push_back(line.substr(0, 3));
    EXPECT_EQ(keys, (std::vector<std::string>{"c00", "A00", "B00", "B01", "B02", "C00", "C01", "C02", "C03", "C04",
                                              "C05", "C06", "D00", "D01", "E00", "F00", "F01", "G00", "G01", "G02",
                                              "G03", "H00", "I00", "J00", "+00"}));

    // A second device is used so that the values can only have come from the file.
    auto loaded = Tq6b40Sample();
    loaded->SetContext(&context);
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_EQ(loaded->Block("USART", 3)->value[3], 57600.0);
    EXPECT_EQ(loaded->Block("TIMER1", 6)->word[4], 12u);
}

// Every listed entry is ticked, so a check or generator that went by the blocks instead of the
// list would name a channel this family does not offer.
TEST(Tq6b40Family, ChecksAndGenerationReachOnlyItsEntries)
{
    HeadlessContext ctx;
    auto dev = Tq6b40Sample();
    for (const peri_pin_struct& p : dev->peris)
        Enable(*dev, p.name);
    RunOnHirc(*dev);
    dev->RunChecks();
    for (const std::string& m : Messages(ctx))
        for (const char* absent : {"I2C2", "TIMER13", "TIMER16", "USART12", "USART13"})
            EXPECT_EQ(m.find(absent), std::string::npos) << m;
    TempDir dir;
    const std::string peri = GeneratePeri(*dev, dir);
    // These two make sure that generation did produce code; without them the searches for absent
    // names would also pass on empty text.
    EXPECT_NE(peri.find("void Init_USART11(void)"), std::string::npos);
    EXPECT_NE(peri.find("void Init_TIMER12(void)"), std::string::npos);
    for (const char* absent : {"Init_I2C2", "Init_TIMER13", "Init_USART12", "AFSR2"})
        EXPECT_EQ(peri.find(absent), std::string::npos) << absent;
}

TEST(Tq6b40Family, TimerOutputsUnderItsOwnNamesGetTheirAlternateFunction)
{
    HeadlessContext ctx;
    struct Row {
        const char* function;
        const char* line;
    };
    // T12O and T12CAP write the same hexadecimal digit of PA->AFSR1, 1 for the output and 2 for
    // the capture input, so the rows also tell the two functions apart.
    const Row rows[] = {
        {"T10O", "PE->AFSR1 = 0x01000000;"},
        {"T11O", "PE->AFSR1 = 0x10000000;"},
        {"T12O", "PA->AFSR1 = 0x00100000;"},
        {"T20O", "PC->AFSR1 = 0x00000001;"},
        {"T21O", "PC->AFSR1 = 0x00000010;"},
        {"T12CAP", "PA->AFSR1 = 0x00200000;"},
    };
    for (const Row& r : rows) {
        // A fresh device per row keeps the register value down to one function. T10O and T11O both
        // go to PE->AFSR1 and would otherwise share it.
        auto dev = Tq6b40Sample();
        UsePin(*dev, r.function);
        TempDir dir;
        // The leading tab and the newline make this match a whole generated line, not a part of a
        // longer one.
        EXPECT_NE(GeneratePeri(*dev, dir).find(std::string("\t") + r.line + "\n"), std::string::npos) << r.function;
    }
}

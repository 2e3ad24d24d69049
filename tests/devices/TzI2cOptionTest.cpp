// TZ families: the I2C pages, edits, checks and Init_ functions of each family (golden files
// written by hand), and the OPTION pages with the define list.
#include <gtest/gtest.h>

#include "TzKindsSupport.h"

using namespace tzkinds;

namespace {

std::vector<std::string> ItemNames(const PropertyGrid& grid)
{
    std::vector<std::string> names;
    for (int g = 0; g < grid.topLevelCount(); ++g)
        for (int i = 0; i < grid.topLevel(g)->subItemCount(); ++i)
            names.push_back(grid.topLevel(g)->subItem(i)->name());
    return names;
}

}  // namespace

// ---- I2C ----------------------------------------------------------------------------------------

// TZ73D6136 shows both own addresses; the other two families one.
TEST(TzI2c, PagesOfEachFamily)
{
    struct Case {
        Sample sample;
        const char* entry;
        std::vector<std::string> groups, items;
        const char* address;
    };
    const Case cases[] = {
        {k6136, "I2C1",
         {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."},
         {"Mode", "SAR1(Hex)", "GCEN", "SAR2(Hex)", "GCEN", "INTEN", "Intr. Priority", "Baudrate(kHz)"}, "SAR1(Hex)"},
        {k2072, "I2C",
         {"Control reg.", "Slave address reg", "Interrupt enable", "Timing reg."},
         {"Mode", "SAR(Hex)", "GCEN", "INTEN", "Intr. Priority", "Baudrate(kHz)"}, "SAR(Hex)"},
        {k4472, "I2C",
         {"Control reg.", "Slave address reg", "Interrupt enable", "Timing reg."},
         {"Mode", "SAR(Hex)", "GCEN", "INTEN", "Intr. Priority", "Baudrate(kHz)"}, "SAR(Hex)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        Select(*dev, ctx.grid, c.entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), c.groups);
        EXPECT_EQ(ItemNames(ctx.grid), c.items);
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Mode"), "Slave");
        EXPECT_EQ(ctx.grid.findItem(c.address)->valueText(), "10");
        EXPECT_EQ(Value(ctx.grid, "Interrupt enable", "Intr. Priority"), "Level-0");
        EXPECT_EQ(Value(ctx.grid, "Timing reg.", "Baudrate(kHz)"), "100");
    }
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Select(*dev, ctx.grid, "I2C0");
    EXPECT_EQ(Value(ctx.grid, "Slave address reg.#2", "SAR2(Hex)"), "20");
}

// Integer items keep their ranges: an address of 0x7F and a rate of 1000 kHz or more store 0.
TEST(TzI2c, EditsOfEachItem)
{
    const WordEdit rows[] = {
        {"Control reg.", "Mode", "Master", 4, 0x01},
        {"Interrupt enable", "INTEN", "Enable", 4, 0x11},
        {"Interrupt enable", "Intr. Priority", "Level-3", 9, 3},
        {"Slave address reg.#1", "SAR1(Hex)", "7e", 2, 0x7E << 1},
        {"Slave address reg.#1", "GCEN", "Enable", 2, (0x7E << 1) | 1},
        {"Slave address reg.#1", "SAR1(Hex)", "7F", 2, (0x7E << 1) | 1},  // refused: 0 to 7E
        {"Slave address reg.#2", "SAR2(Hex)", "3a", 3, 0x3A << 1},
        {"Slave address reg.#2", "GCEN", "Enable", 3, (0x3A << 1) | 1},
        {"Timing reg.", "Baudrate(kHz)", "999", 8, 999},
        {"Timing reg.", "Baudrate(kHz)", "1000", 8, 999},  // refused: 0 to 999
        {"Timing reg.", "Baudrate(kHz)", "400", 8, 400},
        {"Timing reg.", "Baudrate(kHz)", "4000", 8, 400},
    };
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Select(*dev, ctx.grid, "I2C1");
    ExpectWordEdits(*dev, ctx.grid, BlockOf(*dev, "I2C", 1), rows);
    EXPECT_EQ(BlockOf(*dev, "I2C", 0).word[8], 100u);  // the other channel is untouched
}

// TZ73D6136 reports missing pins only and blames their port; the others report a pin chosen
// twice as well and blame the entry. The rate messages neither fail nor blame.
TEST(TzI2c, ChecksOfEachFamily)
{
    HeadlessContext ctx;
    auto d6136 = SampleTz(k6136);
    Enable(*d6136, "I2C0");
    Enable(*d6136, "I2C1");
    UsePin(*d6136, "SDA0");
    UsePin(*d6136, "SCL0");
    UsePin(*d6136, "SCL1");
    PortPin(*d6136, "PC9").names = "PC9/CLKO/SDA0";  // SDA0 on a second pin
    UseOn(*d6136, "PC9", "SDA0");
    BlockOf(*d6136, "I2C", 0).word[8] = 0;
    d6136->RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"I2C0 : SCL clock frequency is too low.",
                                                      "I2C1 : SDA1 is not selected"}));
    EXPECT_EQ(BlameOf(*d6136, "I2C0"), -1);
    EXPECT_EQ(BlameOf(*d6136, "I2C1"), d6136->FindPeri("GPIO-D"));
    d6136->Pin(d6136->FindPinByFunc("SCL1", 0))->func = -1;
    UsePin(*d6136, "SDA1");
    BlockOf(*d6136, "I2C", 0).word[8] = 100;
    d6136->RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"I2C1 : SCL1 is not selected"}));

    for (const Sample& sample : {k2072, k4472}) {
        SCOPED_TRACE(sample.family);
        auto dev = SampleTz(sample);
        const bool tz70 = std::string(sample.family) == k4472.family;
        const std::string sda = tz70 ? "SDA" : "SDA0", scl = tz70 ? "SCL" : "SCL0";
        Enable(*dev, "I2C");
        UsePin(*dev, sda);
        UseOn(*dev, "PD3", sda);
        BlockOf(*dev, "I2C").word[8] = 1001;  // only a project file can hold it
        dev->RecalcDerived();
        dev->RunChecks();
        // The TZ73D2072's PLL gives 34 MHz from RINGOSC, where its default asks 72.
        std::vector<std::string> told{"I2C : " + sda + " is selected more than 1 pin", "I2C : " + scl + " is not selected",
                                      "I2C : SCL clock frequency is too high."};
        if (!tz70)
            told.push_back("Clock : PLL (MHz) 72 (its default) is held to 34.000 (-52.8 %), the most it gives");
        EXPECT_EQ(Messages(ctx), told);
        EXPECT_EQ(BlameOf(*dev, "I2C"), dev->FindPeri("I2C"));
    }
    // A channel whose entry is not enabled is not checked and keeps its blame.
    auto dev = SampleTz(k4472);
    dev->peris[static_cast<std::size_t>(dev->FindPeri("I2C"))].errTarget = 3;
    dev->RecalcDerived();
    dev->RunChecks();
    EXPECT_TRUE(Messages(ctx).empty());
    EXPECT_EQ(BlameOf(*dev, "I2C"), 3);
}

// Init_I2C0 in master mode (no own address, the closing row writes nothing), Init_I2C1 in
// slave mode with its interrupt at level 2 and the handler; the second own address is never
// written.
TEST(TzI2c, InitFunctionsOfTz73d6136)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    Enable(*dev, "I2C0");
    Enable(*dev, "I2C1");
    Select(*dev, ctx.grid, "I2C0");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Mode", "Master"));
    Select(*dev, ctx.grid, "I2C1");
    EditAll(*dev, ctx.grid,
            {{"Interrupt enable", "INTEN", "Enable"}, {"Interrupt enable", "Intr. Priority", "Level-2"},
             {"Slave address reg.#1", "SAR1(Hex)", "3a"}, {"Slave address reg.#1", "GCEN", "Enable"},
             {"Slave address reg.#2", "SAR2(Hex)", "55"}, {"Timing reg.", "Baudrate(kHz)", "400"}});
    ExpectFrom(*dev, "Init_I2C0", "I2c_TZ73D6136");

    // In master mode the handler calls the master service.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Mode", "Master"));
    const std::string peri = PeriText(*dev);
    EXPECT_NE(peri.find("\t/* Master Mode */\n\tI2C_Interrupt_MasterHandler(IC1);\n"), std::string::npos);
    EXPECT_EQ(peri.find("0x55"), std::string::npos);
}

// TZ73D2072 writes one priority line for its only channel; TZ70D4472 names its channel
// without a number.
TEST(TzI2c, InitFunctionsOfTheOtherFamilies)
{
    HeadlessContext ctx;
    auto d2072 = SampleTz(k2072);
    Enable(*d2072, "I2C");
    Select(*d2072, ctx.grid, "I2C");
    EditAll(*d2072, ctx.grid,
            {{"Control reg.", "Mode", "Master"}, {"Interrupt enable", "INTEN", "Enable"},
             {"Interrupt enable", "Intr. Priority", "Level-1"}});
    ExpectFrom(*d2072, "Init_I2C0", "I2c_TZ73D2072");

    auto d4472 = SampleTz(k4472);
    Enable(*d4472, "I2C");
    Select(*d4472, ctx.grid, "I2C");
    EditAll(*d4472, ctx.grid,
            {{"Interrupt enable", "INTEN", "Enable"}, {"Interrupt enable", "Intr. Priority", "Level-3"},
             {"Slave address reg", "SAR(Hex)", "3a"}, {"Slave address reg", "GCEN", "Enable"},
             {"Timing reg.", "Baudrate(kHz)", "400"}});
    ExpectFrom(*d4472, "Init_I2C", "I2c_TZ70D4472");
}

// ---- OPTION -------------------------------------------------------------------------------------

TEST(TzOption, PagesOfEachFamily)
{
    HeadlessContext ctx;
    for (const Sample& sample : kAllSamples) {
        SCOPED_TRACE(sample.family);
        auto dev = SampleTz(sample);
        Select(*dev, ctx.grid, "OPTION");
        std::vector<std::string> groups{"Debug Message Option"}, items{"Debug Message", "Debug Port"};
        if (std::string(sample.family) == k4472.family) {
            groups.push_back("Starter Kit example");
            items.push_back("GPIO LED Blinky");
        }
        EXPECT_EQ(TopLevelNames(ctx.grid), groups);
        EXPECT_EQ(ItemNames(ctx.grid), items);
        EXPECT_EQ(Value(ctx.grid, "Debug Message Option", "Debug Port"), "NONE");
        EXPECT_EQ(ctx.grid.findItem("Debug Message Option", "Debug Port")->optionCount(), 3);
    }
}

// The define list after every recomputation: the code strings of the options in table order,
// joined by commas.
TEST(TzOption, DefineList)
{
    struct Case {
        const char* what;
        Sample sample;
        std::vector<std::pair<const char*, const char*>> edits;  // item, value
        const char* defines;
    };
    const Case cases[] = {
        {"the defaults", k6136, {}, ""},
        {"debug messages on UART #1", k2072, {{"Debug Message", "Enable"}, {"Debug Port", "UART #1"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=1"},
        {"the LED demo after them", k4472,
         {{"Debug Message", "Enable"}, {"Debug Port", "UART #1"}, {"GPIO LED Blinky", "Enable"}},
         "_DEBUG_MSG,USED_UART_DEBUG_PORT=1,_DEMO_LED_BLINKY"},
        {"the LED demo alone", k4472, {{"GPIO LED Blinky", "Enable"}}, "_DEMO_LED_BLINKY"},
        {"a port without messages", k6136, {{"Debug Port", "UART #0"}}, "USED_UART_DEBUG_PORT=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        Select(*dev, ctx.grid, "OPTION");
        for (const auto& [item, value] : c.edits) {
            Property* p = ctx.grid.findItem(item);
            ASSERT_NE(p, nullptr) << item;
            ASSERT_TRUE(Edit(*dev, ctx.grid, p->parentName(), item, value)) << item;
        }
        EXPECT_EQ(dev->defines, c.defines);
    }

    // A port value beyond the list (a damaged project file) is held to the last choice; the
    // list starts with the family's head.
    HeadlessContext ctx;
    auto dev = SampleTz(k2072);
    BlockOf(*dev, "OPTION").word[1] = 3 << 1;
    Tz(*dev).classDefines = "HEAD";
    dev->RecalcDerived();
    EXPECT_EQ(dev->defines, "HEAD,USED_UART_DEBUG_PORT=1");
}

// TQ6N I2C: the TQ6B50x-variant body (pin-pair and rate check, Init_I2C<n>) run on a TQ6B50x
// and on the TQ6N families with their handler heads, the TQ6W90x defaults against a golden file
// written by hand, and the engine's range rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tq6nKindsFixture.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nkinds;

namespace {

std::unique_ptr<CDev_Parent> Sample(const std::string& family)
{
    if (family == "TQ6B50x")
        return b50test::Device();
    return SampleOf(family);
}


}  // namespace

// The same pin pairs pass or fail on every family, with the same messages and blames.
TEST(Tq6nI2c, OnePairCheckOnATq6b50AndOnTq6nFamilies)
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
        {"I2C0", {1, 2}, true},        {"I2C0", {}, false},          {"I2C0", {1, 3}, false},
        {"I2C1", {4, 5}, true},        {"I2C1", {6, 7}, true},       {"I2C1", {5, 6}, false},
        {"I2C1", {4, 5, 6, 7}, false}, {"I2C2", {8, 9}, true},       {"I2C2", {9}, false},
    };
    const std::map<std::string, std::string> messages = {
        {"I2C0", "I2C0 : SDA0/SCL0 pair is not selected"},
        {"I2C1", "I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"},
        {"I2C2", "I2C2 : SDA2/SCL2 pair is not selected"},
    };
    const auto make = [](const std::string& family) -> std::unique_ptr<CDev_Parent> {
        if (family == "TQ6B50x")
            return std::make_unique<CDev_TQ6B50x>();
        return MakeFamily(family);
    };
    for (const char* family : {"TQ6B50x", "TQ6N50x", "TQ6N60x", "TQ6W90x"}) {
        for (const Row& r : rows) {
            auto dev = make(family);
            ASSERT_TRUE(SetPackagePins(*dev, {"PD0/SCL0", "PD1/SDA0", "PD2/SCL0", "PA1/SCL1", "PA0/SDA1", "PF0/(SCL1)",
                                              "PF1/(SDA1)", "PC6/SCL2", "PC5/SDA2"}));
            if (dev->FindPeri(r.entry) < 0)
                continue;  // TQ6N50x has no I2C2, TQ6W90x only I2C1
            Enable(*dev, r.entry);
            dynamic_cast<FamilyFrame&>(*dev).Block("I2C", r.entry[3] - '0')->word[8] = 100;
            for (int pin : r.pins)
                dev->Pin(pin)->func = 1;
            dev->RunChecks();
            const std::vector<std::string> expected =
                r.passes ? std::vector<std::string>{} : std::vector<std::string>{messages.at(r.entry)};
            EXPECT_EQ(MessagesOf(ctx, r.entry), expected) << family << " " << r.entry << " " << r.pins.size();
            EXPECT_EQ(Blame(*dev, r.entry), r.passes ? -1 : dev->FindPeri(r.entry)) << family << " " << r.entry;
        }
    }
}

// The same Init_I2C<n> everywhere; the handler head of channels 0 and 1 is "I2C$i_Handler" on
// TQ6N50x, TQ6N60x and TQ6N65x and "I2C$i_IRQHandler" on TQ6B50x and TQ6W90x and for channel 2.
TEST(Tq6nI2c, OneInitFunctionWithTheHandlerHeadOfEachFamily)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        const char* handler;
    };
    const Case cases[] = {
        {"TQ6B50x", "I2C1", "I2C1_IRQHandler"}, {"TQ6N50x", "I2C1", "I2C1_Handler"},
        {"TQ6N60x", "I2C0", "I2C0_Handler"},    {"TQ6N60x", "I2C2", "I2C2_IRQHandler"},
        {"TQ6N65x", "I2C0", "I2C0_Handler"},    {"TQ6W90x", "I2C1", "I2C1_IRQHandler"},
    };
    const std::string init =
        "void Init_I2C$i(void)\n{\n"
        "\t// Initialize I2C peripheral - Master mode\n"
        "\tHAL_I2C_Init((I2Cn_Type*)I2C$i, 400000);\t\t// 400kbps\n"
        "\t\n"
        "\t/* Set Interrupt enable or disable */\n"
        "\tHAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C$i, TRUE);\n"
        "\t\n"
        "\t// Set NVIC Interrupt Priority\n"
        "\tNVIC_SetPriority(I2C$i_IRQn, 2);\n"
        "\tHAL_INT_EInt_MaskDisable(MSK_I2C$i);\n"
        "}\n\n"
        "void\t";
    const std::string handlerBody =
        "(void)\n{\n"
        "\t/* Master Mode */\n"
        "\tHAL_I2C_Master_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
        "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n"
        "\t\t//complete = TRUE;\n"
        "\t}\n"
        "}\n\n";
    for (const Case& c : cases) {
        auto dev = Sample(c.family);
        ASSERT_NE(dev, nullptr) << c.family;
        Enable(*dev, c.entry);
        RegImage& i2c = *dynamic_cast<FamilyFrame&>(*dev).Block("I2C", c.entry[3] - '0');
        i2c.word[4] = (1u << 4) | 1u;  // master, interrupt
        i2c.word[8] = 400;
        i2c.word[9] = 2;
        TempDir dir;
        const std::string peri = GeneratePeri(*dev, dir);
        const int n = c.entry[3] - '0';
        EXPECT_EQ(Section(peri, std::string("Init_") + c.entry),
                  CDev_Parent::ExpandTemplate(init + c.handler + handlerBody, n))
            << c.family << " " << c.entry;
        // The handler gets no prototype.
        EXPECT_EQ(ReadFileBytes(GeneratedFile(dir, "Peri.h")).find("Handler"), std::string::npos) << c.family;
    }
}

TEST(Tq6nI2c, ANewTq6w90ShowsAndWritesItsOwnAddressesAndRate)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "I2C1");
    Select(*dev, ctx.grid, "I2C1");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Mode"), "Slave");
    EXPECT_EQ(Value(ctx.grid, "Slave address reg.#1", "SAR1(Hex)"), "10");
    EXPECT_EQ(Value(ctx.grid, "Slave address reg.#2", "SAR2(Hex)"), "20");
    EXPECT_EQ(Value(ctx.grid, "Timing reg.", "Baudrate(kHz)"), "100");
    TempDir dir;
    EXPECT_TRUE(SectionMatchesGolden(GeneratePeri(*dev, dir), "Init_I2C1", "Init_I2C1_TQ6W90x_new.c"));
}

// The I2C1 message of each sample device with an I2C1 entry names the pair in parentheses only
// where the device's pins have it.
TEST(Tq6nI2c, TheI2c1MessageNamesOnlyPairsTheSampleDeviceHas)
{
    HeadlessContext ctx;
    const std::pair<const char*, const char*> rows[] = {
        {"TQ6B50x", "I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"},
        {"TQ6H60x", "I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"},
        {"TQ6N50x", "I2C1 : SDA1/SCL1 pair is not selected"},
        {"TQ6N60x", "I2C1 : SDA1/SCL1 pair is not selected"},
        {"TQ6W90x", "I2C1 : SDA1/SCL1 pair is not selected"},
        {"TQ6B75x", "I2C1 : SDA1/SCL1 pair is not selected"},
    };
    for (const auto& [family, message] : rows) {
        auto dev = SampleOf(family);
        ASSERT_NE(dev, nullptr) << family;
        Enable(*dev, "I2C1");
        dev->RunChecks();
        // The pair message first; a new TQ6N I2C has no rate yet, which is told after it.
        const std::vector<std::string> shown = MessagesOf(ctx, "I2C1");
        ASSERT_FALSE(shown.empty()) << family;
        EXPECT_EQ(shown[0], message) << family;
    }
}

// On the TQ6W901 sample the I2C1 pair is PA0/PA1 or PF1/PF0, both named SDA1/SCL1: either place
// passes, and the message names only pins the device has.
TEST(Tq6nI2c, TheTq6w90MessageNamesThePinsOfItsMap)
{
    HeadlessContext ctx;
    using Use = std::pair<const char*, const char*>;  // port pin, function
    struct Row {
        std::vector<Use> uses;
        bool passes;
    };
    const Row rows[] = {
        {{{"PA0", "SDA1"}, {"PA1", "SCL1"}}, true},
        {{{"PF1", "SDA1"}, {"PF0", "SCL1"}}, true},
        {{{"PA0", "SDA1"}}, false},
        {{}, false},
        {{{"PA0", "SDA1"}, {"PA1", "SCL1"}, {"PF1", "SDA1"}, {"PF0", "SCL1"}}, false},
    };
    for (const Row& r : rows) {
        auto dev = SampleOf("TQ6W90x");
        ASSERT_NE(dev, nullptr);
        Enable(*dev, "I2C1");
        for (const auto& [port, function] : r.uses) {
            const int pin = dev->FindPinByFunc(port, 0);
            ASSERT_GT(pin, 0) << port;
            ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << port << " " << function;
        }
        dev->RunChecks();
        EXPECT_EQ(MessagesOf(ctx, "I2C1"), r.passes ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"I2C1 : SDA1/SCL1 pair is not selected"})
            << r.uses.size() << " pins";
        EXPECT_EQ(Blame(*dev, "I2C1"), r.passes ? -1 : dev->FindPeri("I2C1")) << r.uses.size() << " pins";
    }
}

// Out-of-range edits store 0; the rate messages neither fail the check nor mark the entry.
TEST(Tq6nI2c, RangeRulesAndTheRateMessages)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RegImage& i2c = BlockOf(*dev, "I2C", 0);
    ExpectStored(*dev, i2c, FieldsOf(*dev, "I2C"), {
        {"Slave address reg.#1", "SAR1(Hex)", "7e", 2, 1, 7, 0x7E},
        {"Slave address reg.#1", "SAR1(Hex)", "7F", 2, 1, 7, 0},
        {"Slave address reg.#2", "SAR2(Hex)", "3a", 3, 1, 7, 0x3A},
        {"Slave address reg.#2", "SAR2(Hex)", "zz", 3, 1, 7, 0x3A},  // no number: the field stays
        {"Timing reg.", "Baudrate(kHz)", "999", 8, 0, 0, 999},
        {"Timing reg.", "Baudrate(kHz)", "1000", 8, 0, 0, 0},
    });

    Enable(*dev, "I2C0");
    UsePin(*dev, "SCL0");
    UsePin(*dev, "SDA0");
    FamilyFrame& frame = Frame(*dev);
    const BlockSpec& row = *frame.SpecOf("I2C");
    const std::pair<std::uint32_t, const char*> rates[] = {
        {0, "I2C0 : SCL clock frequency is too low."},  // the TQ6N default
        {5000, "I2C0 : SCL clock frequency is too high."},
        {1000, nullptr},
    };
    for (const auto& [rate, message] : rates) {
        i2c.word[8] = rate;
        dev->RunChecks();
        EXPECT_EQ(MessagesOf(ctx, "I2C0"), message ? std::vector<std::string>{message} : std::vector<std::string>{})
            << rate;
        EXPECT_EQ(Blame(*dev, "I2C0"), -1) << rate;
        EXPECT_TRUE(row.kind->check(frame, row)) << rate;
    }
}

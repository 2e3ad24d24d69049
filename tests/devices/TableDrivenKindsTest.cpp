// Table-driven families: the pages and checks of the UART, SPI, I2C, CRC, RNG, AES-128 and DMA
// kinds, through the shell's selection and edit sequences.
#include <gtest/gtest.h>

#include "EditAcceptance.h"
#include "table_driven/ClockTables.h"
#include "TableDrivenKindsFixture.h"

using namespace tdtest;

namespace {

// The messages of the last check run that name `entry`, without their indent.
std::vector<std::string> MessagesOf(const HeadlessContext& ctx, const std::string& entry)
{
    std::vector<std::string> out;
    // The match includes the indent and the " : " after the name, so an entry whose name merely
    // starts the same is not taken. Cutting four characters leaves texts like "UART1 : TXD1 is not
    // selected".
    for (const std::string& line : ctx.output.lines)
        if (line.rfind("    " + entry + " : ", 0) == 0)
            out.push_back(line.substr(4));
    return out;
}

// The item's value in the first group of that title that holds it (CDev_TQ8D406's UART page
// has two groups "Interrupt enable reg.").
std::string ValueIn(const PropertyGrid& grid, const std::string& group, const std::string& item)
{
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        // A group with the right title but without the item does not end the search; the loop goes
        // on to the next group of the same title.
        if (top->name() != group)
            continue;
        for (int i = 0; i < top->subItemCount(); ++i)
            if (top->subItem(i)->name() == item)
                return top->subItem(i)->valueText();
    }
    // A text no item shows, so a wrong title or item appears as a readable difference instead of a
    // crash on a null pointer.
    return "<missing>";
}

// Pins of the check cases: each function on a port of its own, TXD1 and SCL1 on two pins.
const std::vector<std::string> kCheckPins = {
    "PA2/TXD1/SS2",   // 1
    "PB3/TXD1",       // 2
    "PD4/RXD1/SCK2",  // 3
    "PC5/SDA1/SS0",   // 4
    "PE6/SCL1/SS0",   // 5
    "PF7/SCL1/MISO2", // 6
    "PB8/MOSI2",      // 7
    "PA9/SDA0",       // 8
    "PD10/SCL0",      // 9
    "PB11/SCK0",      // 10
    "PB12/MISO0",     // 11
    "PB13/MOSI0",     // 12
};

}  // namespace

// ---- Pages of a new project ------------------------------------------------------------------

TEST(TableDrivenKindPages, NewProjectPagesShowTheDefaults)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
    };
    // Each row is one item as shown right after the entry is selected, with nothing ticked or
    // typed. The texts are the page's own, odd spellings included, so changing an option's wording
    // means changing its row.
    const Case cases[] = {
        {"TQ4D35x", "UART0", "Line Control reg.", "Data size", "5"},
        {"TQ4D35x", "UART0", "Line Control reg.", "Stop bit", "1-Stop bit"},
        {"TQ4D35x", "UART0", "Line Control reg.", "Parity", "None"},
        {"TQ4D35x", "UART0", "Interrupt enable reg.", "DTXIEN", "Disable"},
        {"TQ4D35x", "UART0", "Baudrate reg.", "Baudrate(BPS)", "9600"},
        {"TQ4D35x", "UART0", "Baudrate reg.", "BDR", "0"},             // no UART clock in a new project
        {"TQ4D35x", "UART0", "Baudrate reg.", "Actual BPS", "Error"},
        {"TQ8D40x", "UART3", "Line Control reg.", "Intr. Priority", "Level-0"},
        {"TQ8D40x", "UART3", "Interrupt enable reg.", "Tx DMA Mode", "Disable"},
        {"TQ8D40x", "UART3", "Interrupt enable reg.", "Rx DMA Mode", "Disable"},
        {"TQ8D40x", "UART3", "Baudrate reg.", "Actual BPS", "9615.38"},  // MCLK LSI: 4000000 / 416
        {"TQ4D35x", "SPI1", "Baudrate reg.", "Transfer rate", "1Mbps"},
        {"TQ4D35x", "SPI1", "Control reg.", "Master/Slave", "Master mode"},
        {"TQ4D25x", "SPI2", "Interrupt enable", "IRQ Priority", "0"},
        {"TQ8D40x", "SPI0", "Baudrate reg.", "SPI Clock Freq.", "500kHz"},
        {"TQ8D40x", "SPI0", "Control reg.", "MS", "SPI is in Slave mode"},
        {"TQ8D40x", "SPI0", "Delay length reg.", "STL", "1"},
        {"TQ8D40x", "SPI0", "Delay length reg.", "BTL", "1"},
        {"TQ8D40x", "SPI0", "Delay length reg.", "SPL", "1"},
        {"TQ8D40x", "SPI0", "Interrupt enable", "Intr. Priority", "None"},
        {"TQ8D40x", "SPI0", "DMA Transfer mode", "Receive channel", "No"},
        {"TQ4D35x", "I2C1", "Control reg.", "Mode", "Slave"},
        {"TQ4D35x", "I2C1", "Slave address reg.#1", "SAR(Hex)", "10"},
        {"TQ4D35x", "I2C1", "Slave address reg.#1", "GCEN", "Disable"},
        {"TQ4D35x", "I2C1", "Interrupt enable", "INTEN", "Disable"},
        {"TQ4D35x", "I2C1", "Timing reg.", "Baudrate", "100kHz"},
        {"TQ8D40x", "I2C0", "Slave address reg", "SVAD(Hex)", "10"},
        {"TQ8D40x", "I2C0", "Timing reg.", "Baudrate", "100kHz"},  // 100: its low two bits are 0
        {"TQ4D35x", "CRC", "Control reg.", "INIT_EN", "No effec"},
        {"TQ4D35x", "CRC", "Control reg.", "POLY", "CRC32 (0x04C11DB7)"},
        {"TQ8D40x", "CRC", "Control reg.", "DMA Mode", "Disable"},
        {"TQ8D40x", "CRC", "Control reg.", "Intr. Priority", "None"},
        {"TQ4D25x", "RNG", "Control reg.", "GCP", "0000"},
        {"TQ4D25x", "RNG", "Control reg.", "LCS", "RNG OSC1"},
        {"TQ4D25x", "RNG", "RNG Seed reg.", "SEED", "0"},
        {"TQ4D20x", "AES-128", "Control reg.", "TIINVMD", "Default word row (LSB)"},
        {"TQ4D20x", "AES-128", "AES-128 Key reg.", "KEYIN3(HEX)", "0"},
        {"TQ4D20x", "AES-128", "AES-128 text out reg.", "TEXTOUT0(HEX)", "0"},
        {"TQ8D40x", "DMA7", "Control reg.", "PERISEL", "Channel Idle"},
        {"TQ8D40x", "DMA7", "Control reg.", "SIZE", "Byte"},
        {"TQ8D40x", "DMA7", "DMA Address reg.", "TRANSCNT", "0"},
    };
    for (const Case& c : cases) {
        // A new device for each row keeps the rows independent; only the grid is shared, and
        // Select fills it again.
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, c.entry);
        // Uses ValueIn because the rows also read the TQ8D40x UART page, where Tx and Rx DMA Mode
        // sit under a title that occurs twice.
        EXPECT_EQ(ValueIn(ctx.grid, c.group, c.item), c.value) << c.family << " " << c.entry << " " << c.item;
    }
}

TEST(TableDrivenKindPages, GroupsOfEachPage)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        std::vector<std::string> groups;
    };
    // The lists are compared whole, so order counts and so do repeats: the TQ8D40x UART page must
    // show "Interrupt enable reg." two times in a row.
    const Case cases[] = {
        {"TQ4D25x", "UART2", {"Line Control reg.", "Interrupt enable reg.", "Baudrate reg."}},
        {"TQ8D40x", "UART2", {"Line Control reg.", "Interrupt enable reg.", "Interrupt enable reg.", "Baudrate reg."}},
        {"TQ4D20x", "SPI2", {"Control reg.", "Interrupt enable", "Baudrate reg."}},
        {"TQ8D40x", "SPI1",
         {"Control reg.", "DMA Transfer mode", "Interrupt enable", "Delay length reg.", "Baudrate reg."}},
        {"TQ4D35x", "I2C0", {"Control reg.", "Slave address reg.#1", "Interrupt enable", "Timing reg."}},
        {"TQ8D40x", "I2C1", {"Control reg.", "Slave address reg", "Interrupt enable", "Timing reg."}},
        {"TQ4D20x", "CRC", {"Control reg."}},
        {"TQ4D35x", "RNG", {"Control reg.", "RNG Seed reg."}},
        {"TQ4D20x", "AES-128", {"Control reg.", "AES-128 Key reg.", "AES-128 text in reg.", "AES-128 text out reg."}},
        {"TQ8D40x", "DMA0", {"Control reg.", "DMA Address reg."}},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, c.entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), c.groups) << c.family << " " << c.entry;
    }
}

// ---- Edits -----------------------------------------------------------------------------------

// A text inside what an item takes is stored whole; one outside it is refused with the range,
// as the page's item tells it, and the field keeps its value.
TEST(TableDrivenKindPages, EditsOutsideTheirRangesAreRefused)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        const char* group;
        const char* item;
        const char* typed;
        const char* refusal;  // nullptr: taken, and shown as `shown`
        const char* shown;
    };
    // The counts noted beside some rows are one more than the highest value taken: a count of 127
    // allows 0 to 7E, which is 126. Many rows come in pairs, the highest value taken and the first
    // one refused, so a limit off by one fails one of them.
    const Case cases[] = {
        {"TQ4D35x", "UART0", "Baudrate reg.", "Baudrate(BPS)", "2000000",
         "Baudrate(BPS) takes a whole number from 1 to 1999999.", nullptr},  // count 2000000
        {"TQ4D35x", "UART0", "Baudrate reg.", "Baudrate(BPS)", "0",
         "Baudrate(BPS) takes a whole number from 1 to 1999999.", nullptr},
        {"TQ4D35x", "UART0", "Baudrate reg.", "Baudrate(BPS)", "1999999", nullptr, "1999999"},
        {"TQ8D40x", "UART1", "Baudrate reg.", "Baudrate(BPS)", "19200.0", nullptr, "19200"},
        {"TQ8D40x", "UART1", "Baudrate reg.", "Baudrate(BPS)", "19200.5",
         "Baudrate(BPS) takes a whole number from 1 to 1999999.", nullptr},
        {"TQ4D35x", "I2C0", "Slave address reg.#1", "SAR(Hex)", "7f",
         "SAR(Hex) takes a hexadecimal number from 0 to 7E.", nullptr},  // count 127
        {"TQ4D35x", "I2C0", "Slave address reg.#1", "SAR(Hex)", "7e", nullptr, "7e"},
        {"TQ8D40x", "I2C1", "Slave address reg", "SVAD(Hex)", "7f",
         "SVAD(Hex) takes a hexadecimal number from 0 to 7E.", nullptr},
        {"TQ4D25x", "RNG", "Control reg.", "GCP", "FFFF", "GCP takes a hexadecimal number from 0 to FFFE.",
         nullptr},  // count 65535
        {"TQ4D25x", "RNG", "Control reg.", "GCP", "FFFE", nullptr, "FFFE"},
        {"TQ4D25x", "RNG", "Control reg.", "IRQ Priority", "16", "IRQ Priority takes a whole number from 0 to 15.",
         nullptr},
        {"TQ4D25x", "RNG", "RNG Seed reg.", "SEED", "FFFFFFFF", "SEED takes a hexadecimal number from 0 to FFFFFFFE.",
         nullptr},
        {"TQ4D20x", "AES-128", "AES-128 Key reg.", "KEYIN1(HEX)", "FFFFFFFF",
         "KEYIN1(HEX) takes a hexadecimal number from 0 to FFFFFFFE.", nullptr},
        {"TQ4D20x", "AES-128", "AES-128 Key reg.", "KEYIN1(HEX)", "FFFFFFFE", nullptr, "fffffffe"},
        {"TQ8D40x", "DMA2", "DMA Address reg.", "TRANSCNT", "fff", "TRANSCNT takes a hexadecimal number from 0 to FFE.",
         nullptr},  // count 4095
        {"TQ8D40x", "DMA2", "DMA Address reg.", "PAR(HEX)", "ffe", nullptr, "ffe"},
        {"TQ8D40x", "SPI0", "Delay length reg.", "BTL", "255", "BTL takes a whole number from 0 to 254.", nullptr},
        {"TQ8D40x", "FRT", "Clock selection", "Clock division", "5.0", nullptr, "5"},
        {"TQ4D35x", "CMP1", "Config reg.", "IRQ Priority", "13", nullptr, "13"},
        {"TQ4D25x", "MPWM0", "Adc Trigger 3 reg.", "Counter 3", "37935", nullptr, "37935"},
        {"TQ4D25x", "MPWM0", "Adc Trigger 3 reg.", "Counter 3", "65535",
         "Counter 3 takes a whole number from 0 to 65534.", nullptr},
        {"TQ4D35x", "SPI0", "Baudrate reg.", "Transfer rate", "125kbps", nullptr, "125kbps"},
        // Nine priority levels: "Level-7" is kept rather than wrapped to "None".
        {"TQ8D40x", "SPI1", "Interrupt enable", "Intr. Priority", "Level-7", nullptr, "Level-7"},
        {"TQ8D40x", "CRC", "Control reg.", "Intr. Priority", "Level-7", nullptr, "Level-7"},
        {"TQ8D40x", "I2C0", "Interrupt enable", "Intr. Priority", "Level-6", nullptr, "Level-6"},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, c.entry);
        const Property* item = ctx.grid.findItem(c.group, c.item);
        // The item is dereferenced next, so a wrong title must end the test here.
        ASSERT_NE(item, nullptr) << c.entry << " " << c.item;
        // The text is copied now because Select builds the page again below, after which the item
        // pointer should not be used.
        const std::string before = item->valueText();
        // An empty refusal means the text is accepted, so the same comparison serves both kinds of
        // row.
        EXPECT_EQ(EditRefusal(*item, c.typed), c.refusal ? c.refusal : "") << c.entry << " " << c.typed;
        // Edit returns true for refused texts too: it tells that the item was found and the edit
        // went through, not that a value was stored.
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, c.item, c.typed)) << c.item;
        // Any later build of the page shows the value as it was stored.
        Select(*dev, ctx.grid, c.entry);
        // A refused row must show the old text. An accepted one shows the page's own form of the
        // value, which can differ from what was typed: 19200.0 comes back as 19200, and the key
        // word FFFFFFFE as fffffffe.
        EXPECT_EQ(Value(ctx.grid, c.group, c.item), c.refusal ? before : c.shown)
            << c.family << " " << c.entry << " " << c.typed;
    }
}

// Each interrupt item has its own bit, and the text-out words are not the text-in words.
TEST(TableDrivenKindPages, Aes128ItemsAreIndependent)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D20x");
    Select(*dev, ctx.grid, "AES-128");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "DMAOUTIE", "Enable"));
    // The word with index 2 is set on purpose, so that a text-out item reading the same index of
    // the text-in words would show abc instead of 0.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "AES-128 text in reg.", "TEXTIN2(HEX)", "abc"));
    // Building the page again makes the checks read the stored settings, not texts left in the
    // grid by the edits.
    Select(*dev, ctx.grid, "AES-128");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "DMAOUTIE"), "Enable");
    for (const char* item : {"CIPHERIE", "INVCIPHERIE", "DMAINIE"})
        EXPECT_EQ(Value(ctx.grid, "Control reg.", item), "Disable") << item;
    EXPECT_EQ(Value(ctx.grid, "AES-128 text in reg.", "TEXTIN2(HEX)"), "abc");
    EXPECT_EQ(Value(ctx.grid, "AES-128 text out reg.", "TEXTOUT2(HEX)"), "0");
}

// The refresh after an edit shows the divisors of the new rate.
TEST(TableDrivenKindPages, UartPageShowsTheDivisorsAfterAnEdit)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    // A new project has no UART clock, and BDR would show 0 and the rate "Error"; source and
    // divider must both be set before the page is built.
    SetClock(f, td::kUartcsel, 3);  // HSI, 32 MHz
    SetClock(f, td::kUartcdiv, 1);
    Select(*dev, ctx.grid, "UART0");
    // The numbers follow from half the 32 MHz: 16000000 / (16 * 9600) is 104.1667, so BDR is 104,
    // and the rest, 0.1667 * 256 = 42.67, is cut to a BFR of 42. The actual rate is then 1000000 /
    // (104 + 42 / 256) = 9600.24.
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "BDR"), "104");
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "BFR"), "42");
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Actual BPS"), "9600.24");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate reg.", "Baudrate(BPS)", "115200"));
    // No Select in between: the edit itself must refresh the page. 1000000 / 115200 is 8.6806, so
    // BDR is 8 and BFR is 0.6806 * 256 = 174.2, cut to 174, which gives 115211.52.
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "BDR"), "8");
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "BFR"), "174");
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Actual BPS"), "115211.52");
}

// ---- Checks ----------------------------------------------------------------------------------

// A UART ticked without its clock (a new project's UART clock item divides by 0): its rate cannot
// be computed, which is told with the divider to set beside the pin messages, without moving
// their blame; alone, it blames the Clock entry.
constexpr const char* kUart1NoClock = "UART1 : its clock is 0Hz, set UARTCDIV (1 to 254)";

// The families agree on the message texts but not on what they blame: the port of a pin, a fixed
// GPIO-C, the entry itself or nothing. The rows pin these differences down, so making the families
// alike would break some of them.
TEST(TableDrivenKindChecks, MessagesAndBlames)
{
    HeadlessContext ctx;
    struct Case {
        const char* label;
        const char* family;
        const char* entry;
        std::vector<int> selectPins;      // pin numbers, each with the entry's function it carries
        // Runs in step with selectPins: function i is selected on pin i of that list, so both
        // lists must have the same length.
        std::vector<std::string> functions;
        std::vector<std::string> messages;
        const char* blame;                // entry blamed, nullptr for none
    };
    // The blamed port comes from kCheckPins. With all SPI2 pins missing on TQ4D25x the last one
    // reported is MOSI2, which sits on PB8, hence GPIO-B; with TXD1 on two pins on TQ4D35x the
    // first is PA2, hence GPIO-A. Moving a pin in that list changes these results.
    const Case cases[] = {
        {"UART pins in place", "TQ4D35x", "UART1", {1, 3}, {"TXD1", "RXD1"}, {kUart1NoClock}, "Clock"},
        {"UART missing pins, port of the pin", "TQ4D25x", "UART1", {}, {},
         {"UART1 : TXD1 is not selected", "UART1 : RXD1 is not selected", kUart1NoClock}, "GPIO-D"},
        {"UART pin twice, port of the first pin", "TQ4D35x", "UART1", {1, 2, 3}, {"TXD1", "TXD1", "RXD1"},
         {"UART1 : TXD1 is selected more than 1 pin", kUart1NoClock}, "GPIO-A"},
        {"UART pin twice, always GPIO-C", "TQ4D20x", "UART1", {1, 2, 3}, {"TXD1", "TXD1", "RXD1"},
         {"UART1 : TXD1 is selected more than 1 pin", kUart1NoClock}, "GPIO-C"},
        {"UART missing pin, always GPIO-C", "TQ8D40x", "UART1", {1}, {"TXD1"},
         {"UART1 : RXD1 is not selected"}, "GPIO-C"},
        {"SPI missing pins, port of the last one", "TQ4D25x", "SPI2", {}, {},
         {"SPI2 : SS2 is not selected", "SPI2 : SCK2 is not selected", "SPI2 : MISO2 is not selected",
          "SPI2 : MOSI2 is not selected"},
         "GPIO-B"},
        {"SPI missing pins only listed", "TQ4D20x", "SPI2", {}, {},
         {"SPI2 : SS2 is not selected", "SPI2 : SCK2 is not selected", "SPI2 : MISO2 is not selected",
          "SPI2 : MOSI2 is not selected"},
         nullptr},
        {"SPI pin twice not reported", "TQ8D40x", "SPI0", {4, 5, 10, 11, 12}, {"SS0", "SS0", "SCK0", "MISO0", "MOSI0"},
         {}, nullptr},
        {"SPI pin twice, port of the pin", "TQ4D35x", "SPI0", {4, 5, 10, 11, 12}, {"SS0", "SS0", "SCK0", "MISO0", "MOSI0"},
         {"SPI0 : SS0 is selected more than 1 pin"}, "GPIO-C"},
        {"I2C pin twice, the entry itself", "TQ4D20x", "I2C1", {4, 5, 6}, {"SDA1", "SCL1", "SCL1"},
         {"I2C1 : SCL1 is selected more than 1 pin"}, "I2C1"},
        {"I2C pin twice, port of the first pin", "TQ4D35x", "I2C1", {4, 5, 6}, {"SDA1", "SCL1", "SCL1"},
         {"I2C1 : SCL1 is selected more than 1 pin"}, "GPIO-E"},
        {"I2C missing pin, the entry itself", "TQ8D40x", "I2C0", {8}, {"SDA0"}, {"I2C0 : SCL0 is not selected"},
         "I2C0"},
    };
    for (const Case& c : cases) {
        auto dev = MakeDevice(c.family);
        // MakeDevice returns a device without a package, so the pins must be set before any
        // function can be selected.
        ASSERT_TRUE(SetPackagePins(*dev, kCheckPins));
        for (std::size_t i = 0; i < c.selectPins.size(); ++i)
            ASSERT_TRUE(dev->SelectPinFunc(c.selectPins[i], c.functions[i])) << c.label;
        Tick(*dev, c.entry);
        const int entry = dev->FindPeri(c.entry);
        // 99 is a mark no case expects, so a result of -1 proves that the check cleared the blame
        // itself and did not just find it unset.
        dev->peris[static_cast<std::size_t>(entry)].errTarget = 99;
        // The checks judge clocks and rates, so the derived values are brought up to date before
        // they run.
        dev->RecalcDerived();
        dev->RunChecks();
        // The whole list is compared, so an extra message, a missing one or a changed order fails.
        EXPECT_EQ(MessagesOf(ctx, c.entry), c.messages) << c.label;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, c.blame ? dev->FindPeri(c.blame) : -1)
            << c.label;
    }
}

// A UART whose clock is stopped is told with the settings that start it, on every family (a
// rate typed into it moves nothing, so none is named); a rate its divisor cannot come near is
// told with the miss and the setting that brings it nearer.
TEST(TableDrivenKindChecks, UartClockAndRateAreToldWithWhatMovesThem)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        const char* family;
        // Brings the device into the state under test, working on the family's clock items and
        // blocks directly instead of through the pages.
        std::function<void(TableDrivenFamily&)> set;
        std::vector<std::string> messages;
        const char* blame;
    };
    const Case cases[] = {
        {"CDev_TQ8D406 on a stopped MCLK", "TQ8D40x",
         [](TableDrivenFamily& f) {
             // Both lines are needed: the first stops LSI, the second makes MCLK run from it. The
             // message then offers either way out, starting LSI or moving MCLK to HSI.
             SetClock(f, td::kLsicon, 0);
             SetClock(f, td::kMclksel, 0);
         },
         {"UART1 : its clock is 0Hz, set LSICON Enable or MCLKSEL HSI"}, "Clock"},
        {"TQ4D25x on a stopped UART clock source", "TQ4D25x",
         [](TableDrivenFamily& f) {
             // The divider is set first so that it is not the cause; a new project's UART clock
             // divides by 0, which gives a different message naming UARTCDIV. What remains is the
             // stopped source.
             SetClock(f, td::kUartcdiv, 1);
             SetClock(f, td::kLsicon, 0);
         },
         {"UART1 : its clock is 0Hz, set LSICON Enable or UARTCSEL HSI"}, "Clock"},
        {"CDev_TQ8D406 at a rate of MCLK (LSI) / 2 / 16 over a divisor of 2", "TQ8D40x",
         [](TableDrivenFamily& f) {
             // 4000000 / 1500000 is 2.67, cut to 2, so the line really runs at 2000000, a third
             // too fast. The rate is written straight into the block, past the page, so MarkTyped
             // names the item as typed.
             f.Block("UART", 1)->word[11] = 1500000;
             f.MarkTyped("UART1", "Baudrate reg.", "Baudrate(BPS)");
         },
         {"UART1 : Baudrate(BPS) 1500000 is held to 2000000.000 (+33.3 %), set MCLKSEL HSI"}, "UART1"},
        {"CDev_TQ8D406 at a rate within 2 %", "TQ8D40x",
         [](TableDrivenFamily& f) {
             // 4000000 / 19200 is 208.33, cut to 208, which gives 19230.77. That is 0.16 % too
             // fast, so no message comes.
             f.Block("UART", 1)->word[11] = 19200;
             f.MarkTyped("UART1", "Baudrate reg.", "Baudrate(BPS)");
         },
         {}, nullptr},
    };
    for (const Case& c : cases) {
        auto dev = MakeDevice(c.family);
        ASSERT_TRUE(SetPackagePins(*dev, kCheckPins));
        // With TXD1 on PA2 and RXD1 on PD4 both pins are in place, so the list holds clock and
        // rate messages alone and the blame comes from them.
        ASSERT_TRUE(dev->SelectPinFunc(1, "TXD1") && dev->SelectPinFunc(3, "RXD1")) << c.what;
        c.set(Family(*dev));
        Tick(*dev, "UART1");
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(MessagesOf(ctx, "UART1"), c.messages) << c.what;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("UART1"))].errTarget,
                  c.blame ? dev->FindPeri(c.blame) : -1)
            << c.what;
    }
}

// The pinless kinds test nothing: ticked, they log nothing and blame nothing.
TEST(TableDrivenKindChecks, PinlessKindsCheckNothing)
{
    HeadlessContext ctx;
    // CRC appears for two families because TQ8D40x and TQ4D35x have different CRC pages; the other
    // kinds need one row each.
    const std::pair<const char*, const char*> cases[] = {
        {"TQ8D40x", "CRC"}, {"TQ4D35x", "CRC"}, {"TQ4D25x", "RNG"}, {"TQ4D20x", "AES-128"}, {"TQ8D40x", "DMA4"},
    };
    for (const auto& [family, entry] : cases) {
        auto dev = MakeDevice(family);
        // The package is there although these kinds use no pins, so an empty result is not due to
        // a device without one.
        ASSERT_TRUE(SetPackagePins(*dev, kCheckPins));
        Tick(*dev, entry);
        dev->RecalcDerived();
        dev->RunChecks();
        // Silence and a blame of -1 are checked separately, since a check may set a blame without
        // logging, and the other way round.
        EXPECT_TRUE(MessagesOf(ctx, entry).empty()) << family << " " << entry;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].errTarget, -1) << family << " " << entry;
    }
}

// A rate of 0 (an entry out of range stores 0) or a speed without a clock blames "Clock".
TEST(TableDrivenKindChecks, TimeSettingWrong)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        // A plain function pointer is enough as long as the lambdas capture nothing; one with a
        // capture would not convert.
        void (*spoil)(TableDrivenFamily& f);
    };
    const Case cases[] = {
        {"TQ4D35x", "UART1",
         [](TableDrivenFamily& f) {
             // Gives the UART clock a divider other than 0, so that the rate of 0 is the only
             // thing wrong.
             SetClock(f, td::kUartcdiv, 1);
             f.Block("UART", 1)->word[11] = 0;
         }},
        {"TQ8D40x", "UART1", [](TableDrivenFamily& f) { f.Block("UART", 1)->word[11] = 0x80000000u; }},
        {"TQ4D20x", "SPI2", [](TableDrivenFamily& f) { f.Block("SPI", 2)->value[4] = -1.0; }},
        // A speed from a project file turns negative when MCLK is 0.
        {"TQ4D25x", "SPI1",
         [](TableDrivenFamily& f) {
             // The order of the two lines does not matter: the speed is judged only after
             // RecalcDerived, when stopping LSI has already left MCLK at 0.
             f.Block("SPI", 1)->value[4] = 1000.0;
             SetClock(f, td::kLsicon, 0);
         }},
    };
    for (const Case& c : cases) {
        auto dev = MakeDevice(c.family);
        ASSERT_TRUE(SetPackagePins(*dev, kCheckPins));
        TableDrivenFamily& f = Family(*dev);
        c.spoil(f);
        Tick(*dev, c.entry);
        dev->RecalcDerived();
        dev->RunChecks();
        const std::vector<std::string> messages = MessagesOf(ctx, c.entry);
        // Calling back() on an empty vector is undefined, so a missing message must end the test
        // before the next line.
        ASSERT_FALSE(messages.empty()) << c.family << " " << c.entry;
        // No pins are selected in these cases, so messages about pins may come first; the time
        // setting is reported after them, which is why the last message is read.
        EXPECT_EQ(messages.back(), std::string(c.entry) + " : Time setting is wrong") << c.family;
        // Unlike the 0Hz message in the cases above, this one moves the blame to Clock even when
        // pins are missing too: TQ4D25x with no SPI pins selected would otherwise blame a port.
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri(c.entry))].errTarget, dev->FindPeri("Clock"))
            << c.family << " " << c.entry;
    }
}

// An entry that is not ticked is not checked and keeps its blame.
TEST(TableDrivenKindChecks, UntickedEntriesAreNotChecked)
{
    HeadlessContext ctx;
    auto dev = MakeDevice("TQ4D25x");
    ASSERT_TRUE(SetPackagePins(*dev, kCheckPins));
    // 7 is a mark to find again. Skipped entries must keep it, while a check that ran would
    // overwrite it with -1 or the entry to blame.
    for (const char* entry : {"UART1", "SPI2", "I2C1"})
        dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].errTarget = 7;
    // A rate of 0 makes a ticked UART fail, and no pins are selected either, so the silence below
    // can only come from the entry not being ticked.
    Family(*dev).Block("UART", 1)->word[11] = 0;
    dev->RunChecks();
    for (const char* entry : {"UART1", "SPI2", "I2C1"}) {
        EXPECT_TRUE(MessagesOf(ctx, entry).empty()) << entry;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].errTarget, 7) << entry;
    }
}

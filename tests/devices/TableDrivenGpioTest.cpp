// Table-driven families: the GPIO port page and the port register values of Init_GPIO.
#include <gtest/gtest.h>

#include "table_driven/AltFuncMaps.h"
#include "frame/PinOps.h"
#include "TableDrivenFixture.h"
#include "table_driven/TdGpio.h"

using namespace tdtest;

namespace {

// Collects the names in the order the group holds them, so a comparison with a list checks order
// and completeness at once.
std::vector<std::string> ItemNames(const Property& group)
{
    std::vector<std::string> out;
    for (int i = 0; i < group.subItemCount(); ++i)
        out.push_back(group.subItem(i)->name());
    return out;
}

}  // namespace

// Pin numbers follow the position in the list from 1, so PA0/AN0 in fourth place is "#4", while
// the groups are sorted by port bit. PA32 lies past the port's bits, VDD has no port and PB0
// belongs to another one, so none of them gets a group.
TEST(TableDrivenGpioPage, GroupsInBitOrder)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA15/MISO0", "VDD", "PA1/AN1", "PA0/AN0", "PA16", "PA32", "PB0/MP0UH"});
    Select(*dev, ctx.grid, "GPIO-A");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"#4   : PA0/AN0", "#3   : PA1/AN1",
                                                                 "#1   : PA15/MISO0", "#5   : PA16"}));
    const Property& g = *ctx.grid.topLevel(0);
    EXPECT_FALSE(g.expanded());
    EXPECT_EQ(ItemNames(g), (std::vector<std::string>{"Function", "Pullup", "Debounce", "In/Out", "Interrupt",
                                                      "Comment"}));
    const Property& function = *g.subItem(0);
    // With two names and nothing chosen yet the value stays empty, while both names are still
    // offered.
    EXPECT_EQ(function.valueText(), "");
    EXPECT_EQ(function.options(), (std::vector<std::string>{"PA0", "AN0"}));
    EXPECT_EQ(g.subItem(3)->valueText(), "Analog");
    EXPECT_EQ(g.subItem(3)->options(), (std::vector<std::string>{"Pushpull out", "Open drain out", "Input", "Analog"}));
    EXPECT_EQ(g.subItem(4)->valueText(), "Disable");
    EXPECT_EQ(g.subItem(4)->optionCount(), 7);
    // A pin with one name has it selected; the refresh after the build shows it.
    EXPECT_EQ(ctx.grid.topLevel(3)->subItem(0)->valueText(), "PA16");
}

// A function index of 9 on a pin with three names and an interrupt mode of 12 against seven
// options must give empty texts, not a read past the lists.
TEST(TableDrivenGpioPage, DamagedValuesShowEmpty)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PC0/RXD0/SWCLK"});
    dev->Pin(1)->func = 9;
    dev->Pin(1)->irqMode = 12;
    td::BuildGpioGrid(*dev, &ctx.grid, 2);
    const Property& g = *ctx.grid.topLevel(0);
    EXPECT_EQ(g.subItem(0)->valueText(), "");
    EXPECT_EQ(g.subItem(4)->valueText(), "");
}

// The steps build on each other, so their order matters. The low four bits hold one direction and
// are replaced as a whole, while 0x10 (pull-up) and 0x20 (debounce) survive: 0x34 turned to analog
// gives 0x38, then open drain gives 0x32.
TEST(TableDrivenGpioPage, Edits)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0/AN0", "PC0/RXD0/SWCLK"});
    pinStruct& pc0 = *dev->Pin(2);
    ASSERT_EQ(pc0.attr, 4);  // PC0 starts as input
    Select(*dev, ctx.grid, "GPIO-C");
    const std::string group = "#2   : PC0/RXD0/SWCLK";
    struct Step {
        const char* item;
        const char* value;
        int attr;
        int irqMode;
    };
    const Step steps[] = {
        {"Pullup", "Enable", 0x14, 0},
        {"Debounce", "Enable", 0x34, 0},
        {"In/Out", "Analog", 0x38, 0},
        {"In/Out", "Open drain out", 0x32, 0},
        {"Pullup", "Disable", 0x22, 0},
        {"Interrupt", "edge Both", 0x22, 6},
        {"Interrupt", "Disable", 0x22, 0},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, group, s.item, s.value)) << s.item;
        EXPECT_EQ(pc0.attr, s.attr) << s.item << " " << s.value;
        EXPECT_EQ(pc0.irqMode, s.irqMode) << s.item << " " << s.value;
    }
    // The count is taken just before the edit because only the difference matters; earlier steps
    // may have raised it.
    const int repaints = ctx.packageViewInvalidations;
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "Function", "SWCLK"));
    // The value stored is the index in the pin's name list: PC0 is 0, RXD0 is 1, SWCLK is 2.
    EXPECT_EQ(pc0.func, 2);
    EXPECT_EQ(ctx.packageViewInvalidations, repaints + 1);
}

TEST(TableDrivenGpioPage, CommentEdits)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0/AN0"});
    pinStruct& p = *dev->Pin(1);
    // Calls the handler directly, without the grid, so the limits tested here are the handler's
    // own.
    auto edit = [&](const std::string& text) { td::OnGpioPropChanged(*dev, PageEdit{"#1   : PA0/AN0", "Comment", text, 0}); };
    edit("LED");
    EXPECT_EQ(p.comment, "LED");
    // An empty text leaves the old comment in place instead of clearing it.
    edit("");
    EXPECT_EQ(p.comment, "LED");
    // A longer text is cut to its first 127 characters, not refused.
    edit(std::string(200, 'x'));
    EXPECT_EQ(p.comment, std::string(127, 'x'));
    edit("two\r\nlines");
    EXPECT_EQ(p.comment, "twolines");
}

TEST(TableDrivenGpioPage, EditsOutsideAPinGroupChangeNothing)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0/AN0"});
    const pinStruct before = *dev->Pin(1);
    // In turn: a title without a pin number, number 0, a number past the single pin, and a "#"
    // with no number after it.
    for (const char* group : {"Clock source control", "#0   : X", "#2   : PA1", "#"}) {
        // The handler returns true even here, so its result does not tell whether a pin changed.
        EXPECT_TRUE(td::OnGpioPropChanged(*dev, PageEdit{group, "Interrupt", "edge Both", 6}));
        EXPECT_EQ(dev->Pin(1)->irqMode, before.irqMode) << group;
    }
}

// ---- Register values ---------------------------------------------------------------------------

TEST(TableDrivenGpioRegisters, AlternateFunctionsOfTheExamples)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::string pinNames;
        std::string function;
        int port;
        // Each pin has four bits, and pins 8 and up fall in the upper 32. AN3 on PA3 is 7 at bit
        // 12, or 0x7000; TXD3 on PB9 is 1 at bit 36, or 0x10 shifted by 32.
        std::uint64_t value;
    };
    const Case cases[] = {
        {"TQ8D40x", "PA3/CAPEU/AN3/AIP1", "AN3", 0, 0x7000},
        {"TQ8D40x", "PA3/CAPEU/AN3/AIP1", "PA3", 0, 0},
        {"TQ8D40x", "PB9/TXD3/OVIN1U/SWDIO", "TXD3", 1, 0x10ull << 32},
        {"TQ8D40x", "PC5/RXD1/T1IO/QEI1_UPDN", "QEI1_UPDN", 2, 0x300000},
        {"TQ8D40x", "PE3/TXD9", "TXD9", 4, 0},  // no list for port E
        {"TQ4D25x", "PF2/AN22/CP3", "CP3", 5, 0x700},
        {"TQ4D25x", "PE13/TXD4/T2IO", "TXD4", 4, 0x100000ull << 32},
        {"TQ4D25x", "PG9/TXD3", "TXD3", 6, 0x20ull << 32},
    };
    for (const Case& c : cases) {
        auto dev = MakeFamily(c.family);
        dev->SetPackage("X", "TSSOP", 2);
        dev->Pin(1)->names = c.pinNames;
        dev->Pin(2)->names = "VDD";
        dev->SelectPinFunc(1, c.function);
        const std::uint64_t value = std::string(c.family) == "TQ8D40x" ? td::AltFuncMapTQ8D406(*dev, c.port)
                                                                      : td::AltFuncMapTQ4D(*dev, c.port);
        EXPECT_EQ(value, c.value) << c.pinNames << " " << c.function;
    }
}

TEST(TableDrivenGpioRegisters, ModeFlagAndInterruptValues)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0", "PA1", "PA2", "PA3", "PA15", "PC3/TDI"});
    dev->Pin(1)->attr = 0x08 | 0x10;  // analog, pull-up
    dev->Pin(2)->attr = 0x04 | 0x20;  // input, debounce
    dev->Pin(3)->attr = 0x02;         // open drain
    dev->Pin(4)->attr = 0x01;         // push-pull
    dev->Pin(5)->attr = 0x01 | 0x10;
    // Two bits a pin from PA0 up: analog 3, input 2, open drain 1, push-pull 0. That gives binary
    // 00 01 10 11, or 0x1B; PA15 is push-pull and adds nothing.
    EXPECT_EQ(td::BuildPortModeReg(*dev, 0), 0x1Bu);
    // One bit a pin: the pull-ups of PA0 and PA15 set bits 0 and 15. The next check reads the
    // debounce flag, which only PA1 has.
    EXPECT_EQ(td::BuildPortFlagReg(*dev, 0, 0), 0x8001u);
    EXPECT_EQ(td::BuildPortFlagReg(*dev, 1, 0), 2u);
    EXPECT_FALSE(td::PortHasIrq(*dev, 2));

    // Modes 1 to 3 share trigger 1 and modes 4 to 6 trigger 2, each with polarity 1 to 3, so mode
    // 5 gives trigger 2 and polarity 2. Mode 7 lies past the page's options and gives 0 for both.
    const int trigger[] = {0, 1, 1, 1, 2, 2, 2, 0};
    const int polarity[] = {0, 1, 2, 3, 1, 2, 3, 0};
    for (int mode = 0; mode < 8; ++mode) {
        dev->Pin(6)->irqMode = mode;
        EXPECT_EQ(td::GetPinIrqMode(*dev, 0, 2, 3), trigger[mode]) << mode;
        EXPECT_EQ(td::GetPinIrqMode(*dev, 1, 2, 3), polarity[mode]) << mode;
    }
    // The loop leaves PC3 at mode 7, which is enough for the port to count as having an interrupt
    // although both its values are 0.
    EXPECT_TRUE(td::PortHasIrq(*dev, 2));
    EXPECT_EQ(td::GetPinIrqMode(*dev, 0, 2, 4), 0);  // no PC4 in the package
}

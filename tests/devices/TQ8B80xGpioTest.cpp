// TQ8B80x: pin capabilities, the port pages and their edits, and the port register values of the
// register-style families (mode, control, pull-up, debounce, interrupt).
#include <gtest/gtest.h>

#include "TQ8B80xFixture.h"
#include "register_style/RegisterStylePorts.h"

using namespace tq8b80test;

namespace {

// A TQ8B80x in a package of the given pin names, laid out the scan's way.
std::unique_ptr<CDev_TQ8B80x> DeviceWithPins(const std::vector<std::string>& names)
{
    auto dev = std::make_unique<CDev_TQ8B80x>();
    tdtest::SetPackagePins(*dev, names);
    return dev;
}

std::vector<std::string> ItemNames(const Property& group)
{
    std::vector<std::string> names;
    for (int i = 0; i < group.subItemCount(); ++i)
        names.push_back(group.subItem(i)->name());
    return names;
}

}  // namespace

TEST(TQ8B80xGpio, PortPinsOfferEveryModeAndNothingElseDoes)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0/AN0", "VDD", "XTALI", "PF5/AN13", "PH3"});
    EXPECT_EQ(dev->Pin(1)->caps, 0x3F);
    EXPECT_EQ(dev->Pin(1)->attr, 0);
    EXPECT_EQ(dev->Pin(2)->caps, 0);
    EXPECT_EQ(dev->Pin(3)->caps, 0);
    EXPECT_EQ(dev->Pin(4)->caps, 0x3F);
    EXPECT_EQ(dev->Pin(5)->caps, 0x3F);  // any port letter A to H is a port pin
    for (int n : {0, -1, 6, 1000})
        dev->InitPinCaps(n);  // a pin line with a number outside the package changes nothing
    EXPECT_EQ(dev->Pin(2)->caps, 0);
}

TEST(TQ8B80xGpio, PageListsThePortsPinsInBitOrder)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA20/T9C", "PA1", "VDD", "PA0/AN0", "PB0/T0O"});
    dev->Pin(4)->caps = 0x2F;  // no pull-up on this pin
    dev->Pin(4)->attr = 0x28;  // analog, debounce
    dev->Pin(4)->irqMode = 5;
    dev->Pin(4)->comment = "sensor";
    dev->Pin(4)->func = 1;
    ASSERT_TRUE(dev->BuildGpioGrid(&ctx.grid, 0));
    EXPECT_EQ(tdtest::TopLevelNames(ctx.grid),
              (std::vector<std::string>{"#4   : PA0/AN0", "#2   : PA1", "#1   : PA20/T9C"}));
    const Property& pa0 = *ctx.grid.topLevel(0);
    EXPECT_FALSE(pa0.expanded());
    EXPECT_EQ(ItemNames(pa0), (std::vector<std::string>{"Function", "Debounce", "In/Out", "Interrupt", "Comment"}));
    EXPECT_EQ(tdtest::Value(ctx.grid, "#4   : PA0/AN0", "Function"), "AN0");
    EXPECT_EQ(tdtest::Value(ctx.grid, "#4   : PA0/AN0", "Debounce"), "Enable");
    EXPECT_EQ(tdtest::Value(ctx.grid, "#4   : PA0/AN0", "In/Out"), "Analog");
    EXPECT_EQ(tdtest::Value(ctx.grid, "#4   : PA0/AN0", "Interrupt"), "edge Rising");
    EXPECT_EQ(tdtest::Value(ctx.grid, "#4   : PA0/AN0", "Comment"), "sensor");
    const Property& pa1 = *ctx.grid.topLevel(1);
    EXPECT_EQ(ItemNames(pa1),
              (std::vector<std::string>{"Function", "Pullup", "Debounce", "In/Out", "Interrupt", "Comment"}));
    EXPECT_EQ(tdtest::Value(ctx.grid, "#2   : PA1", "In/Out"), "Pushpull out");
    EXPECT_EQ(pa1.findSubItem("In/Out")->optionCount(), 4);

    ctx.grid.removeAll();
    dev->BuildGpioGrid(&ctx.grid, 5);  // no pin on port F: an empty page
    EXPECT_EQ(ctx.grid.topLevelCount(), 0);
}

TEST(TQ8B80xGpio, PageEditsReachThePin)
{
    struct Case {
        const char* item;
        const char* value;
        int attrBefore;
        int attr;
        int irqMode;
    };
    const Case cases[] = {
        {"Pullup", "Enable", 0x04, 0x14, 0},
        {"Pullup", "Disable", 0x34, 0x24, 0},
        {"Debounce", "Enable", 0x01, 0x21, 0},
        {"In/Out", "Analog", 0x14, 0x18, 0},       // one mode at a time
        {"In/Out", "Open drain out", 0x0C, 0x02, 0},
        {"Interrupt", "edge Both", 0x00, 0x00, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        const int n = s.dev->FindPinByFunc("PB3", 0);
        s.dev->Pin(n)->attr = c.attrBefore;
        ASSERT_TRUE(s.Select("GPIO-B"));
        ASSERT_TRUE(s.EditPin("PB3", c.item, c.value));
        EXPECT_EQ(s.dev->Pin(n)->attr, c.attr);
        EXPECT_EQ(s.dev->Pin(n)->irqMode, c.irqMode);
        EXPECT_EQ(s.Value(PinGroup(*s.dev, n), c.item), c.value);
    }
}

TEST(TQ8B80xGpio, FunctionEditRepaintsThePackage)
{
    Session s;
    ASSERT_TRUE(s.Select("GPIO-A"));
    const int before = s.ctx.packageViewInvalidations;
    ASSERT_TRUE(s.EditPin("PA6", "Function", "AN6"));
    const int n = s.dev->FindPinByFunc("PA6", 0);
    EXPECT_EQ(s.dev->GetPinSelFunc(n), "AN6");
    EXPECT_EQ(s.ctx.packageViewInvalidations, before + 1);
}

// The edit operation as the TZ families call it, with texts the page itself never sends.
TEST(TQ8B80xGpio, EditsOfNoPinOrUnknownTextChangeNothingElse)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA0", "PA1"});
    const auto edit = [&](const std::string& group, const std::string& item, const std::string& value, int choice) {
        return dev->OnGpioPropChanged(group, item, value, choice);
    };
    EXPECT_TRUE(edit("#2   : PA1", "In/Out", "input", 2));  // any case
    EXPECT_EQ(dev->Pin(2)->attr, 1 << 2);
    EXPECT_TRUE(edit("#2   : PA1", "In/Out", "Floating", 0));  // an unknown mode clears the mode
    EXPECT_EQ(dev->Pin(2)->attr, 0);
    for (const char* group : {"PA1", "#3   : PA2", "#0   : x", "#-1  : x", "", "#"})
        EXPECT_TRUE(edit(group, "Interrupt", "level Low", 1)) << group;
    EXPECT_EQ(dev->Pin(1)->irqMode, 0);
    EXPECT_EQ(dev->Pin(2)->irqMode, 0);

    dev->Pin(1)->comment = "old";
    edit("#1   : PA0", "Comment", "", 0);
    EXPECT_EQ(dev->Pin(1)->comment, "old");
    edit("#1   : PA0", "Comment", std::string(200, 'c'), 0);
    EXPECT_EQ(dev->Pin(1)->comment, std::string(127, 'c'));
    // A cut never splits a character: 126 ASCII bytes and a two-byte character.
    edit("#1   : PA0", "Comment", std::string(126, 'a') + "\xC3\xA9" + "z", 0);
    EXPECT_EQ(dev->Pin(1)->comment, std::string(126, 'a'));
}

TEST(TQ8B80xGpio, ModeRegisterFromTheSelectedFunction)
{
    struct Case {
        const char* pinNames;
        const char* selected;
        int port;
        std::uint32_t mr;
    };
    const Case cases[] = {
        {"PA6/T0C/AN6", "AN6", 0, 3u << 12},
        {"PA6/T0C/AN6", "T0C", 0, 1u << 12},
        {"PA6/T0C/AN6", "PA6", 0, 0},
        {"PA6/T0C/AN6", nullptr, 0, 0},  // nothing selected
        {"PE7/PWMB7/TXD3", "TXD3", 4, 2u << 14},
        {"PF5/AN13", "AN13", 5, 1u << 10},
        {"PC15/XTALI", "XTALI", 2, 1u << 30},
        {"PB3/T0O", "T0O", 1, 0},          // listed for another bit
        {"PA20/AN0", "AN0", 0, 0},         // no register bit for bit 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pinNames) + " " + (c.selected ? c.selected : "-"));
        HeadlessContext ctx;
        auto dev = DeviceWithPins({"VDD", c.pinNames});
        if (c.selected) {
            ASSERT_TRUE(dev->SelectPinFunc(2, c.selected));
        }
        EXPECT_EQ(dev->AltFuncMap(c.port), c.mr);
    }
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PA6/T0C/AN6"});
    for (int port : {-1, 6, 26})
        EXPECT_EQ(dev->AltFuncMap(port), 0u) << port;
}

TEST(TQ8B80xGpio, ControlFlagAndInterruptRegisters)
{
    HeadlessContext ctx;
    auto dev = DeviceWithPins({"PD0", "PD1", "PD2", "PD3", "PD4", "PD15", "PD20", "XPD5/PD5"});
    const int attrs[] = {0x01, 0x02, 0x04, 0x08, 0x0C, 0x30, 0x3F, 0x10};
    const int irqs[] = {0, 1, 2, 3, 4, 6, 5, 9};
    for (int n = 1; n <= 8; ++n) {
        dev->Pin(n)->attr = attrs[n - 1];
        dev->Pin(n)->irqMode = irqs[n - 1];
    }
    // PD5's name is not its first, yet the registers find the pin that carries it; irqMode 9 is no choice.
    EXPECT_EQ(dev->BuildPortCtrlReg(3), (1u << 2) | (2u << 4) | (3u << 6) | (3u << 8));
    EXPECT_EQ(dev->BuildPortFlagReg(0, 3), (1u << 15) | (1u << 5));
    EXPECT_EQ(dev->BuildPortFlagReg(1, 3), 1u << 15);
    EXPECT_EQ(dev->BuildPortIntReg(0, 3), (1u << 2) | (1u << 4) | (1u << 6) | (3u << 8) | (3u << 30));
    EXPECT_EQ(dev->BuildPortIntReg(1, 3), (1u << 2) | (2u << 4) | (3u << 6) | (1u << 8) | (3u << 30));
    EXPECT_EQ(dev->BuildPortCtrlReg(0), 0u);
    EXPECT_EQ(BuildPortCtrlReg(*dev, -3), 0u);
}

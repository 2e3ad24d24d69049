// TZ families: the port registers of Init_GPIO (the worked example of port D), the alternate
// functions of each family, the interrupt lines and handlers of even and odd pins, and the
// generated Init_GPIO of each family against golden files written by hand.
#include <gtest/gtest.h>

#include "TzKindsSupport.h"
#include "frame/PinOps.h"

using namespace tzkinds;

namespace {

// Every pin of port `letter` to `attr`.
void SetPortAttr(CDev_Parent& dev, char letter, int attr)
{
    for (int bit = 0; bit < 16; ++bit)
        if (pinStruct* p = dev.Pin(PortBitPin(dev, letter - 'A', bit)))
            p->attr = attr;
}

// Port D of the worked example: SS1, SCK1, MOSI1, MISO1 on PD0 to PD3, PD0 an input with
// pull-up, the other pins push-pull, PD5 on a falling edge.
void WorkedExample(CDev_Parent& dev)
{
    for (const char* f : {"SS1", "SCK1", "MOSI1", "MISO1"})
        UsePin(dev, f);
    SetPortAttr(dev, 'D', 0x01);
    PortPin(dev, "PD0").attr = 0x14;
    PortPin(dev, "PD5").irqMode = 4;
}

void Configure6136(CDev_Parent& dev)
{
    UsePin(dev, "AN0");
    UsePin(dev, "COMP2");
    PortPin(dev, "PA0").irqMode = 1;
    PortPin(dev, "PA2").irqMode = 6;
    UsePin(dev, "T9C");
    PortPin(dev, "PB3").attr = 0x28;
    PortPin(dev, "PB6").irqMode = 2;
    PortPin(dev, "PB7").irqMode = 5;
    UsePin(dev, "SCL0");
    UsePin(dev, "SDA0");
    UsePin(dev, "PHA");
    PortPin(dev, "PC3").attr = 0x14;
    WorkedExample(dev);
}

void Configure2072(CDev_Parent& dev)
{
    UsePin(dev, "SS1");
    PortPin(dev, "PA4").irqMode = 6;
    PortPin(dev, "PB0").attr = 0x18;
    for (const char* f : {"XIN", "XOUT", "SCL0", "SDA0"})
        UsePin(dev, f);
    UseOn(dev, "PD2", "SCL0");
    UseOn(dev, "PD3", "SDA0");
    PortPin(dev, "PD1").irqMode = 3;
    PortPin(dev, "PD2").irqMode = 4;
}

void Configure4472(CDev_Parent& dev)
{
    UsePin(dev, "T2IO");
    PortPin(dev, "PA0").irqMode = 1;
    UsePin(dev, "WDTO");
    for (const char* f : {"VMRG", "Boot", "XIN", "SXIN", "SXOUT"})
        UsePin(dev, f);
    UseOn(dev, "PC13", "T2IO");
    PortPin(dev, "PC5").irqMode = 5;
    PortPin(dev, "PC6").irqMode = 2;
    PortPin(dev, "PD0").attr = 0x28;
}

}  // namespace

// The example of port D: only its odd interrupt line is enabled.
TEST(TzGpio, WorkedExampleOfPortD)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k6136);
    WorkedExample(*dev);
    constexpr int kPortD = 3;
    EXPECT_EQ(Tz(*dev).AltFuncMap(kPortD), 0x00000055u);
    EXPECT_EQ(BuildPortCtrlReg(*dev, kPortD), 0x00000002u);
    EXPECT_EQ(BuildPortFlagReg(*dev, 0, kPortD), 0x00000001u);
    EXPECT_EQ(BuildPortFlagReg(*dev, 1, kPortD), 0x00000000u);
    EXPECT_EQ(BuildPortIntReg(*dev, 0, kPortD), 0x00000C00u);
    EXPECT_EQ(BuildPortIntReg(*dev, 1, kPortD), 0x00000400u);
    EXPECT_FALSE(Tz(*dev).PortHasIrqPins(kPortD, 0));
    EXPECT_TRUE(Tz(*dev).PortHasIrqPins(kPortD, 1));
}

// Ports with interrupts on even bits only, on odd bits only and on both, pull-ups, debounce and
// alternate functions of every mode code.
TEST(TzGpio, InitGpioOfEachFamily)
{
    struct Case {
        Sample sample;
        void (*configure)(CDev_Parent&);
        const char* golden;
    };
    const Case cases[] = {
        {k6136, Configure6136, "Gpio_TZ73D6136"},
        {k2072, Configure2072, "Gpio_TZ73D2072"},
        {k4472, Configure4472, "Gpio_TZ70D4472"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        c.configure(*dev);
        ExpectFrom(*dev, "Init_GPIO", c.golden);
    }
}

// The mode register value of one pin's selected function, case by case.
TEST(TzGpio, ModeRegisterOfTheSelectedFunction)
{
    struct Case {
        const char* what;
        Sample sample;
        const char* port;      // the pin
        const char* function;  // nullptr: nothing selected
        std::uint32_t mr;      // of the pin's port
    };
    const Case cases[] = {
        {"TCK and SWCLK share their code", k6136, "PC0", "SWCLK", 0x1},
        {"TCK", k6136, "PC0", "TCK", 0x1},
        {"AN0 and COMP0 share theirs", k6136, "PA0", "COMP0", 0x3},
        {"the second code of a bit", k6136, "PD10", "PHA", 0x2u << 20},
        {"XIN is mode 3 on TZ73D2072", k2072, "PC12", "XIN", 0x3u << 24},
        {"XIN is mode 1 on TZ73D6136", k6136, "PC12", "XIN", 0x1u << 24},
        {"the same name on another bit takes that bit's code", k2072, "PA8", "T0IO", 0x2u << 16},
        {"the port function", k4472, "PC11", "PC11", 0},
        {"nothing selected", k4472, "PC11", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        const int pin = dev->FindPinByFunc(c.port, 0);
        if (c.function) {
            ASSERT_TRUE(dev->SelectPinFunc(pin, c.function));
        }
        EXPECT_EQ(Tz(*dev).AltFuncMap(dev->GetPinPort(pin) >> 8), c.mr);
    }
    // A function the port's list lacks for that bit gives 0; so does a port beyond D.
    HeadlessContext ctx;
    auto dev = SampleTz(k4472);
    PortPin(*dev, "PC2").names = "PC2/SDA";
    UseOn(*dev, "PC2", "SDA");
    EXPECT_EQ(Tz(*dev).AltFuncMap(2), 0u);
    EXPECT_EQ(Tz(*dev).AltFuncMap(4), 0u);
    EXPECT_EQ(Tz(*dev).AltFuncMap(-1), 0u);
}

// An interrupt choice outside the page's seven counts as "Disable": no register bits, no
// interrupt line, no handler.
TEST(TzGpio, AnInterruptChoiceOutsideTheListIsNone)
{
    HeadlessContext ctx;
    for (const int irq : {7, -1, 1000}) {
        auto dev = SampleTz(k2072);
        PortPin(*dev, "PB2").irqMode = irq;
        PortPin(*dev, "PB3").irqMode = irq;
        EXPECT_EQ(BuildPortIntReg(*dev, 0, 1), 0u) << irq;
        EXPECT_FALSE(Tz(*dev).PortHasIrqPins(1, 0)) << irq;
        EXPECT_FALSE(Tz(*dev).PortHasIrqPins(1, 1)) << irq;
        EXPECT_EQ(PeriText(*dev).find("GPIOB"), std::string::npos) << irq;
    }
}

// A package without ports B and D writes only A and C; the pin of a bit is the first pin with
// its name.
TEST(TzGpio, PortsWithoutAnEntryAreLeftOut)
{
    HeadlessContext ctx;
    CDev_TZ70D4472 dev;
    ASSERT_TRUE(SetPackagePins(dev, {"VDD", "PC3", "PA1/T3IO/AN1", "VSS", "PC3/X", "VDD"}));
    dev.Pin(5)->irqMode = 4;
    EXPECT_EQ(EntryNames(dev)[1], "GPIO-A");
    EXPECT_EQ(EntryNames(dev)[2], "GPIO-C");
    EXPECT_FALSE(Tz(dev).PortHasIrqPins(2, 1));
    dev.Pin(2)->irqMode = 6;
    const std::string peri = PeriText(dev);
    EXPECT_NE(peri.find("\t// GPIO-A --------------\n"), std::string::npos);
    EXPECT_NE(peri.find("\tPCC->IER = 0x000000C0;\n"), std::string::npos) << peri;
    EXPECT_NE(peri.find("void GPIOCO_IRQHandler(void)\n"), std::string::npos);
    EXPECT_EQ(peri.find("GPIO-B"), std::string::npos);
    EXPECT_EQ(peri.find("GPIO-D"), std::string::npos);
    EXPECT_EQ(peri.find("PCB"), std::string::npos);
}

// The port page of the TZ families: one group per pin in bit order, pull-up and debounce only
// where the pin offers them, an empty function where none is chosen.
TEST(TzGpio, PortPage)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k4472);
    PortPin(*dev, "PC1").caps = 0x0F;
    Select(*dev, ctx.grid, "GPIO-C");
    ASSERT_EQ(ctx.grid.topLevelCount(), 16);
    EXPECT_EQ(ctx.grid.topLevel(0)->name(), "#29  : PC0/SWCLK/RXD1");
    EXPECT_EQ(ctx.grid.topLevel(15)->name(), "#44  : PC15/TXD0");
    const Property& pc0 = *ctx.grid.topLevel(0);
    std::vector<std::string> items;
    for (int i = 0; i < pc0.subItemCount(); ++i)
        items.push_back(pc0.subItem(i)->name());
    EXPECT_EQ(items, (std::vector<std::string>{"Function", "Pullup", "Debounce", "In/Out", "Interrupt", "Comment"}));
    EXPECT_EQ(Value(ctx.grid, "#29  : PC0/SWCLK/RXD1", "Function"), "");
    EXPECT_EQ(Value(ctx.grid, "#29  : PC0/SWCLK/RXD1", "Pullup"), "Enable");
    EXPECT_EQ(Value(ctx.grid, "#29  : PC0/SWCLK/RXD1", "In/Out"), "Input");
    EXPECT_EQ(ctx.grid.topLevel(1)->findSubItem("Pullup"), nullptr);
    EXPECT_EQ(ctx.grid.topLevel(1)->findSubItem("Debounce"), nullptr);

    // An edit reaches the pin and Init_GPIO.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "#29  : PC0/SWCLK/RXD1", "Interrupt", "edge Both"));
    EXPECT_EQ(PortPin(*dev, "PC0").irqMode, 6);
    EXPECT_TRUE(Tz(*dev).PortHasIrqPins(2, 0));
}

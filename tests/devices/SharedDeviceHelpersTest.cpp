// Operations shared by several families: pin capabilities, port register values, timer period
// fitting, the ADC prescaler refresh and the SPI page edit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "frame/PinOps.h"
#include "frame/TimerFit.h"
#include "kinds/adc_tq6b50/AdcPrescalerPage.h"
#include "kinds/spi_tq6n65/SpiPage.h"
#include "TestSupport.h"

// ---- Pin capabilities -------------------------------------------------------------------

TEST(PinCaps, AnalogFormGivesEachPortPinItsResetMode)
{
    CDev_Parent dev;
    SetPinNames(dev, {"PC2/TXD0", "PC7", "PA0", "VDD", "PC0", "PC11/SDA", "PC10", "PC12"});
    // The numbers run from 0 to pinCount + 1, here 0 to 9 for eight pins, so numbers without a pin
    // are passed too; such a call has to leave the real pins as they are.
    for (int n = 0; n <= dev.pinCount + 1; ++n)
        InitPinCapsAnalog(dev, n);

    struct Expect {
        int caps, attr;
    };
    // PC2 alone gets attr 0x01; PC0, PC10 and PC11 get 0x04, and PC7, PA0 and PC12 get 0x08. VDD
    // names no port pin, so both of its fields are 0.
    const Expect expected[] = {{0x3F, 0x01}, {0x3F, 0x08}, {0x3F, 0x08}, {0, 0},
                               {0x3F, 0x04}, {0x3F, 0x04}, {0x3F, 0x04}, {0x3F, 0x08}};
    for (int i = 0; i < dev.pinCount; ++i) {
        EXPECT_EQ(dev.pins[i].caps, expected[i].caps) << dev.pins[i].names;
        EXPECT_EQ(dev.pins[i].attr, expected[i].attr) << dev.pins[i].names;
    }
}

TEST(PinCaps, FullFormOffersEverythingAndStartsAsInput)
{
    CDev_Parent dev;
    SetPinNames(dev, {"PB5/SCK", "VSS", "XIN"});
    for (int n = 0; n <= dev.pinCount + 1; ++n)
        InitPinCapsAll(dev, n);
    // The full form has one capability bit more than the 0x3F of the analog form.
    EXPECT_EQ(dev.pins[0].caps, 0x7F);
    EXPECT_EQ(dev.pins[0].attr, 0x04);
    // Neither VSS nor XIN carries a port name, and a signal name alone earns no capabilities.
    for (int i : {1, 2}) {
        EXPECT_EQ(dev.pins[i].caps, 0);
        EXPECT_EQ(dev.pins[i].attr, 0);
    }
}

// ---- Port register values ---------------------------------------------------------------

TEST(PortRegisters, AlternateFunctionsOfTheSelectedPinFunctions)
{
    // An entry is port bit, function code and function name; bit -1 ends the list. The two entries
    // for bit 9 differ in letter case and code: code 5 has to win for RXD2, so names match without
    // regard to case and the search stops at the first match.
    const AltFuncEntry list[] = {{3, 2, "TXD1"}, {3, 4, "SCL0"}, {9, 5, "rxd2"}, {9, 6, "RXD2"}, {-1, 0, nullptr}};
    // func counts the slash-separated names of a pin: for PB3/TXD1/SCL0, 0 is the port name, 1 is
    // TXD1, 2 is SCL0, and -1 means nothing chosen. A port bit owns four register bits, so code 2
    // on bit 3 gives 2 << 12 = 0x2000, and code 5 on bit 9 gives 5 << 36, which needs the 64-bit
    // value.
    struct Case {
        const char* what;
        int pb3Func, pb9Func;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"TXD1 on PB3", 1, -1, 0x2000},
        {"SCL0 on PB3", 2, -1, 0x4000},
        {"nothing selected", -1, -1, 0},
        {"the port name itself has no entry", 0, -1, 0},
        {"bits 8 to 15 go to the high word, first matching entry", -1, 1, 0x5ull << 36},
        {"both", 1, 1, (0x5ull << 36) | 0x2000},
    };
    CDev_Parent dev;
    SetPinNames(dev, {"VDD", "PB3/TXD1/SCL0", "PB9/RXD2", "PA3/TXD1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dev.pins[1].func = c.pb3Func;
        dev.pins[2].func = c.pb9Func;
        // PA3 has TXD1 selected throughout. If the port were not compared, its code would add
        // 0x2000 even where port B has nothing selected.
        dev.pins[3].func = 1;
        EXPECT_EQ(BuildPortAfsr(dev, 1, list), c.value);
    }
    EXPECT_EQ(BuildPortAfsr(dev, 1, nullptr), 0u);
    EXPECT_EQ(BuildPortAfsr(dev, -1, list), 0u);
}

TEST(PortRegisters, InterruptRegisterCodesPerTrigger)
{
    struct Case {
        int irqMode;
        std::uint32_t enable, control;
    };
    // Modes 1 to 3 enable with 1 and modes 4 to 6 with 3, while the control code runs 1, 2, 3 in
    // both groups. Modes outside 1 to 6 give 0 in both registers.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 3, 1},
                          {5, 3, 2}, {6, 3, 3}, {7, 0, 0}, {-1, 0, 0}};
    CDev_Parent dev;
    SetPinNames(dev, {"PA9/TXD0", "PB9", "VDD"});
    dev.pins[1].irqMode = 6;  // another port
    for (const Case& c : cases) {
        SCOPED_TRACE(c.irqMode);
        dev.pins[0].irqMode = c.irqMode;
        // The middle argument picks the register: 0 is the enable word, and 1 as well as 7 give
        // the control word. The last one is the port, 0 for A. Bit 9 has its two bits at 2 * 9 =
        // 18.
        EXPECT_EQ(BuildPortIntReg(dev, 0, 0), c.enable << 18);
        EXPECT_EQ(BuildPortIntReg(dev, 1, 0), c.control << 18);
        EXPECT_EQ(BuildPortIntReg(dev, 7, 0), c.control << 18);
    }
}

TEST(PortRegisters, InterruptRegisterHasTwoBitsPerPortBit)
{
    CDev_Parent dev;
    SetPinNames(dev, {"PC0", "PC15", "PC7"});
    dev.pins[0].irqMode = 5;
    dev.pins[1].irqMode = 3;
    dev.pins[2].irqMode = 1;
    // PC0 in mode 5 gives 3 here and 2 in the control word, PC7 in mode 1 adds 1 << 14 to both,
    // and PC15 in mode 3 adds 1 << 30 here and 3 << 30 there.
    EXPECT_EQ(BuildPortIntReg(dev, 0, 2), 0x40004003u);
    EXPECT_EQ(BuildPortIntReg(dev, 1, 2), 0xC0004002u);
}

// ---- Timer period -----------------------------------------------------------------------

TEST(TimerPeriod, FitsTheRequestToTheNearestCount)
{
    struct Case {
        const char* what;
        int width, offset;
        double clockHz, request;
        std::uint32_t count;
        double period;
    };
    // The period in ms is (count + offset) * 1000 / clockHz. 10 ms at 1 MHz is 10000 steps, stored
    // as 9999 with offset 1. The count is held between 1 and the counter's maximum, so offset 2
    // with a request of 0.001 ms stores 1 and yields three steps, 0.003 ms.
    const Case cases[] = {
        {"10 ms at 1 MHz", 16, 0, 1e6, 10.0, 10000, 10.0},
        {"below one count", 16, 0, 1e6, 0.0004, 1, 0.001},
        {"above the counter", 16, 0, 1e6, 100.0, 65535, 65.535},
        {"a tie goes to the larger count", 16, 0, 1e6, 0.0025, 3, 0.003},
        {"a nearer lower count", 16, 0, 1e6, 0.0024, 2, 0.002},
        {"a negative request waiting for a clock", 16, 0, 1e6, -10.0, 10000, 10.0},
        {"offset 1", 16, 1, 1e6, 10.0, 9999, 10.0},
        {"offset 2, below the minimum", 16, 2, 1e6, 0.001, 1, 0.003},
        {"a 32-bit counter", 32, 0, 1e6, 4294967.295, 4294967295u, 4294967.295},
        {"a request of 0 takes one count", 8, 0, 1000.0, 0.0, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage block{};
        // value and word share the slot number: value brings the request in and takes the period
        // really reached back out.
        block.value[4] = c.request;
        FitTimerPeriod(block, c.width, 4, c.offset, c.clockHz);
        EXPECT_EQ(block.word[4], c.count);
        EXPECT_NEAR(block.value[4], c.period, 1e-6);
    }
}

TEST(TimerPeriod, WithoutAClockTheRequestWaitsNegated)
{
    RegImage block{};
    // 77 marks the count, so the checks below can tell that a call without a clock leaves it
    // alone.
    block.word[2] = 77;
    block.value[2] = 10.0;
    FitTimerPeriod(block, 16, 2, 0, 0.0);
    EXPECT_EQ(block.value[2], -10.0);
    EXPECT_EQ(block.word[2], 77u);
    // The sign is the mark of a waiting request, so a second call without a clock must not flip it
    // back.
    FitTimerPeriod(block, 16, 2, 0, 0.0);
    EXPECT_EQ(block.value[2], -10.0) << "a negative request stays";

    // Once a clock is there, the magnitude of the waiting request is fitted and the sign goes
    // away.
    FitTimerPeriod(block, 16, 2, 0, 1e6);
    EXPECT_EQ(block.word[2], 10000u);
    EXPECT_DOUBLE_EQ(block.value[2], 10.0);
}

TEST(TimerPeriod, UnusableInputsLeaveTheCountInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double clockHz, request;
        std::uint32_t count;
        double period;
    };
    // The counter is 8 bits wide here, so the longest period at 1 MHz is 255 counts, 0.255 ms.
    const Case cases[] = {
        {"a negative clock counts as no clock", -1e6, 5.0, 77, -5.0},
        {"an infinite clock counts as no clock", inf, 5.0, 77, -5.0},
        {"an infinite request takes the longest period", 1e6, inf, 255, 0.255},
        {"a NaN request takes the shortest period", 1e6, nan, 1, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage block{};
        block.word[0] = 77;
        block.value[0] = c.request;
        FitTimerPeriod(block, 8, 0, 0, c.clockHz);
        EXPECT_EQ(block.word[0], c.count);
        EXPECT_NEAR(block.value[0], c.period, 1e-12);
    }
    RegImage block{};
    FitTimerPeriod(block, 16, kRegWords, 0, 1e6);  // no such slot: nothing happens
}

// ---- ADC prescaler page -----------------------------------------------------------------

TEST(AdcRefresh, EveryPrescalerGroupShowsThePrescalerAndTheClock)
{
    PropertyGrid grid;
    auto addGroup = [&grid](const char* title, bool withItems) {
        auto g = Property::MakeGroup(title);
        if (withItems) {
            g->addSubItem(Property::MakeText("Prescaler", "", ""));
            g->addSubItem(Property::MakeText("ADC clock (MHz)", "", ""));
        }
        // The items have to be added before this move, since g no longer holds the group after it.
        grid.addProperty(std::move(g));
    };
    addGroup("Prescaler reg.", true);
    addGroup("Control reg.", true);
    addGroup("PRESCALER REG.", true);
    addGroup("Prescaler reg.", false);
    // The stored prescaler is one less than the divisor, so 3 shows as 4; the clock comes in Hz
    // and shows in MHz with three decimals. Titles match in any letter case, and a matching group
    // without items stays empty.
    ASSERT_TRUE(RefreshAdcGrid(&grid, 3, 8000000.0));
    EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), "4");
    EXPECT_EQ(grid.topLevel(0)->subItem(1)->valueText(), "8.000");
    EXPECT_EQ(grid.topLevel(1)->subItem(0)->valueText(), "");
    EXPECT_EQ(grid.topLevel(2)->subItem(0)->valueText(), "4");
    EXPECT_EQ(grid.topLevel(3)->subItemCount(), 0);

    RefreshAdcGrid(&grid, 0, 0.0);
    EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), "1");
    EXPECT_EQ(grid.topLevel(0)->subItem(1)->valueText(), "Stop");
    // 2147483647 + 1 does not fit a 32-bit int, so the divisor has to be formed in a wider or
    // unsigned type.
    RefreshAdcGrid(&grid, 2147483647, -5.0);
    EXPECT_EQ(grid.topLevel(0)->subItem(0)->valueText(), "2147483648");
    EXPECT_EQ(grid.topLevel(0)->subItem(1)->valueText(), "Stop");
}

// ---- SPI page edit ----------------------------------------------------------------------

TEST(SpiEdit, ControlBitsAndBaudrate)
{
    struct Case {
        const char* what;
        const char* group;
        const char* item;
        int index;
        std::uint32_t word0, word1;
        double rate;
        bool read = false;  // the frame read the number by the item's declaration
        double number = 0;
    };
    // Every case starts from word 0 = 0x04, word 1 = 0x04 and a rate of 1e6.
    const Case cases[] = {
        {"SPIEN", "SPI Control reg.", "SPIEN", 1, 0x84, 0x04, 1e6},
        {"FLSB", "spi control reg.", "flsb", 1, 0x44, 0x04, 1e6},
        {"SPIMS", "SPI Control reg.", "SPIMS", 1, 0x24, 0x04, 1e6},
        {"SPIIEN", "SPI Control reg.", "SPIIEN", 1, 0x0C, 0x04, 1e6},
        {"CPOL", "SPI Control reg.", "CPOL", 1, 0x06, 0x04, 1e6},
        {"CPHA", "SPI Control reg.", "CPHA", 3, 0x05, 0x04, 1e6},
        {"an even index clears the bit", "SPI Control reg.", "CPHA", 2, 0x04, 0x04, 1e6},
        {"SSEN", "SPI Data Control reg.", "SSEN", 1, 0x04, 0x05, 1e6},
        {"FXCH", "SPI Data Control reg.", "FXCH", 1, 0x04, 0x06, 1e6},
        {"a data-control item in the control group", "SPI Control reg.", "SSEN", 1, 0x04, 0x04, 1e6},
        {"a control item in the data-control group", "SPI Data Control reg.", "SPIEN", 1, 0x04, 0x04, 1e6},
        {"a baud rate the frame read", "Baudrate", "Baudrate", 0, 0x04, 0x04, 250000.5, true, 250000.5},
        {"a text the frame did not read keeps the rate", "Baudrate", "Baudrate", 0, 0x04, 0x04, 1e6},
        {"an unknown group", "Other", "SPIEN", 1, 0x04, 0x04, 1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage spi{};
        spi.word[0] = 0x04;
        spi.word[1] = 0x04;
        spi.value[5] = 1e6;
        // The return value is true even for an unknown group, so it does not tell whether the edit
        // changed anything.
        EXPECT_TRUE(OnSpiPropChanged(spi, PageEdit{c.group, c.item, "", c.index, c.number, c.read}));
        // Both words start at 0x04, a bit that no case edits, so a handler that overwrote the word
        // instead of changing one bit would fail here. The lowest bit of the index decides: CPHA
        // with index 3 sets bit 0 and gives 0x05.
        EXPECT_EQ(spi.word[0], c.word0);
        EXPECT_EQ(spi.word[1], c.word1);
        EXPECT_EQ(spi.value[5], c.rate);
    }
}

// TZ families: the peripheral lists, the defaults of construction and of a new project, the page
// dispatch, the first recomputation, the clocks the kinds take, the pin capabilities and the
// project data file with its damaged lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "TzFixture.h"

using namespace tztest;
using namespace tdtest;

// Each sample device is built and its entry names are compared as a whole vector, so a changed
// order or spelling fails as surely as an entry that is missing. The second half looks at the pin
// lists behind two ADC entries.
TEST(TzFamilies, PeripheralListsOfTheSampleDevices)
{
    HeadlessContext ctx;
    // The rows pair with kAllSamples by index: the first is the TZ73D6136, the second the
    // TZ73D2072 and the third the TZ70. Reordering the samples without these rows compares a
    // device with another's list.
    const std::vector<std::string> lists[] = {
        {"Clock",  "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "ADC0",   "ADC1",   "ADC2",   "I2C0",
         "I2C1",   "MPWM0",  "MPWM1",  "SPI0",   "SPI1",   "TIMER0", "TIMER1", "TIMER2", "TIMER3",
         "TIMER8", "TIMER9", "UART0",  "UART1",  "UART2",  "UART3",  "WDT",    "OPTION"},
        {"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "ADC0",   "ADC1",  "I2C",   "MPWM",  "SPI",
         "TIMER0", "TIMER1", "TIMER2", "TIMER3", "TIMER8", "TIMER9", "UART0", "UART1", "WDT",   "OPTION"},
        {"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "ADC", "FreeRunTimer", "I2C", "MPWM", "SPI", "TIMER0",
         "TIMER1", "TIMER2", "TIMER3", "UART0", "UART1", "WDT", "OPTION"},
    };
    // The bound is the number of rows in lists. A sample added to kAllSamples is not tested here
    // until both the rows and this bound grow.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kAllSamples[i].family);
        auto dev = SampleTz(kAllSamples[i]);
        // Fatal, since the next two checks dereference the device.
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(EntryNames(*dev), lists[i]);
        EXPECT_FALSE(dev->hasClockView);
    }
    // "AN#" takes every AN pin of the package; ADC1 of TZ73D6136 lists its own channels.
    auto tz70 = SampleTz(k4472);
    // The reference points into tz70's own peripheral table, so the device has to stay alive for
    // as long as the list is read.
    const auto& an = tz70->peris[static_cast<std::size_t>(tz70->FindPeri("ADC"))].pins;
    EXPECT_EQ(an.size(), 12u);
    EXPECT_EQ(an.back(), "AN11");
    auto tz6136 = SampleTz(k6136);
    const auto& adc1 = tz6136->peris[static_cast<std::size_t>(tz6136->FindPeri("ADC1"))].pins;
    // This list jumps from AN6 to AN10: seven pins and then three, ten in all. A "take every AN
    // pin" rule applied here would add the ones between.
    EXPECT_EQ(adc1, (std::vector<std::string>{"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN10", "AN11", "AN12"}));
}

namespace {

// The state expected of one sample right after construction. Between them, divisors and absent
// name thirteen clocks in every row, so a clock added to the families belongs in one of the two
// lists of each row.
struct DefaultCase {
    Sample sample;
    double xinHz;
    double pllHz;
    std::vector<std::pair<TzClock, int>> divisors;  // every item of the family
    std::vector<TzClock> absent;
    // Index of the UART word that holds the baud rate, 10 or 11 depending on the family.
    // ExpectDefaults also uses it to pick the other of the two, which must be 0.
    int uartBaudWord;
};

// Sources are not listed because they start at 0 in every row. A divisor of 0 is a legal default
// and differs from 1 in what is stored, so the two must not be swapped even where the resulting
// frequency would be equal.
const DefaultCase kDefaults[] = {
    {k6136, 8e6, 72e6,
     {{kSysTickClock, 1}, {kTraceClock, 4}, {kMpwm0Clock, 0}, {kMpwm1Clock, 0}, {kTimerClock, 1}, {kWdtClock, 1},
      {kAdcClock, 0}, {kEtcClock, 1}, {kPortAClock, 1}, {kPortBClock, 1}, {kPortCClock, 1}, {kPortDClock, 1}},
     {kUartClock}, 10},
    {k2072, 8e6, 72e6,
     {{kSysTickClock, 0}, {kMpwm0Clock, 0}, {kTimerClock, 1}, {kWdtClock, 1}, {kAdcClock, 1}, {kPortAClock, 1},
      {kPortBClock, 1}, {kPortCClock, 1}, {kPortDClock, 1}},
     {kTraceClock, kMpwm1Clock, kEtcClock, kUartClock}, 11},
    {k4472, 4e6, 0.0,
     {{kSysTickClock, 0}, {kMpwm0Clock, 0}, {kTimerClock, 1}, {kWdtClock, 1}, {kAdcClock, 1}, {kUartClock, 1},
      {kPortAClock, 1}, {kPortBClock, 1}, {kPortCClock, 1}, {kPortDClock, 1}},
     {kTraceClock, kMpwm1Clock, kEtcClock}, 10},
};

// Checks a device against its row without changing it, so that the same expectations can be
// applied after construction and again after ResetDefaults. The checks are non-fatal: one wrong
// field does not hide the others.
void ExpectDefaults(CDev_Parent& dev, const DefaultCase& c)
{
    TzFamily& tz = Tz(dev);
    EXPECT_EQ(tz.oscEnables, 1);
    EXPECT_DOUBLE_EQ(tz.xinHz, c.xinHz);
    EXPECT_DOUBLE_EQ(tz.pllHz, c.pllHz);
    EXPECT_EQ(tz.pllInput, 0);
    EXPECT_EQ(tz.pllPreDiv, 0);
    EXPECT_EQ(tz.pllM, 0);
    EXPECT_EQ(tz.pllN, 0);
    EXPECT_EQ(tz.mclkSel, 0);
    // The defaults set choices, not results. The MCLK and the frequency of each item stay 0 until
    // RecalcDerived runs, which the first recomputation test below shows turning this 0 into 1 MHz
    // or 400 kHz.
    EXPECT_DOUBLE_EQ(tz.mclkHz, 0.0);
    for (const auto& [clock, divisor] : c.divisors) {
        const ClockItem& item = ItemOf(dev, clock);
        EXPECT_EQ(item.source, 0) << clock;
        EXPECT_EQ(item.divisor, divisor) << clock;
        EXPECT_EQ(item.freq, 0.0) << clock;
    }
    // A family answers null for a clock it does not have, so a caller that handles several
    // families has to test the pointer before using it.
    for (const TzClock clock : c.absent)
        EXPECT_EQ(tz.Item(clock), nullptr) << clock;
    // The port items are the base's first four clock items.
    EXPECT_EQ(tz.Item(kPortAClock), &dev.clockItems[0]);
    // Addresses are compared, not values: the family's port items and the base's array are the
    // same objects, so a write through either is seen through the other. Separate copies with
    // equal contents would fail here.
    EXPECT_EQ(tz.Item(kPortDClock), &dev.clockItems[3]);

    // The block count comes from the device, so the one loop serves the TZ73D6136 with its two I2C
    // blocks and the others with one.
    for (int i = 0; i < static_cast<int>(tz.Blocks("I2C").size()); ++i) {
        EXPECT_EQ(BlockOf(dev, "I2C", i).word[2], 32u);
        EXPECT_EQ(BlockOf(dev, "I2C", i).word[3], 64u);
        EXPECT_EQ(BlockOf(dev, "I2C", i).word[8], 100u);
    }
    for (const RegImage& mpwm : tz.Blocks("MPWM"))
        EXPECT_DOUBLE_EQ(mpwm.value[3], 1.0);
    for (const RegImage& spi : tz.Blocks("SPI")) {
        EXPECT_EQ(spi.word[4], 2u);
        EXPECT_EQ(spi.word[6], 0x00010101u);
    }
    for (const RegImage& uart : tz.Blocks("UART")) {
        EXPECT_EQ(uart.word[4], 3u);
        EXPECT_EQ(uart.word[c.uartBaudWord], 9600u);
        // Looks at the index the family does not use for the rate: with uartBaudWord 10 it reads
        // word 11, with 11 it reads word 10. A default written at the other family's index is
        // caught even if the right word is filled too.
        EXPECT_EQ(uart.word[c.uartBaudWord == 10 ? 11 : 10], 0u);
    }
    // Block gives null where the family has no such block. Of the three samples only the TZ70
    // lists a free-run timer, so the check is skipped for the TZ73 devices.
    if (const RegImage* frt = tz.Block("FRT", 0)) {
        EXPECT_DOUBLE_EQ(frt->value[2], 1.0);
    }
    // The OR of the three words is 0 only when each of them is, so one check covers all three.
    // Other words of these blocks are not looked at.
    for (const char* id : {"ADC", "TIMER", "WDT", "OPTION"})
        for (const RegImage& block : tz.Blocks(id))
            EXPECT_EQ(block.word[0] | block.word[4] | block.word[10], 0u) << id;
}

}  // namespace

// The factory only constructs these families: construction sets the defaults, and a new
// project's ResetDefaults sets them again after any change.
TEST(TzFamilies, ConstructionAndANewProjectSetTheDefaults)
{
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        ExpectDefaults(*dev, c);

        // Puts values that differ from the defaults into each kind of state: oscillator fields, a
        // clock item, and words and values of blocks. UART 1 and TIMER 3 are used rather than
        // instance 0, so a reset that reached only the first block of a kind would fail.
        TzFamily& tz = Tz(*dev);
        tz.oscEnables = 0xFF;
        tz.xinHz = 5e6;
        tz.pllM = 9;
        tz.mclkSel = 2;
        // The fields are source, divisor and frequency, in that order. The stale 3.0 checks that a
        // reset clears the derived frequency along with the choices.
        ItemOf(*dev, kTimerClock) = ClockItem{2, 7, 3.0};
        BlockOf(*dev, "UART", 1).word[c.uartBaudWord] = 1;
        BlockOf(*dev, "TIMER", 3).word[0] = 5;
        BlockOf(*dev, "MPWM").value[3] = 9.0;
        dev->ResetDefaults();
        ExpectDefaults(*dev, c);
    }
}

TEST(TzFamilies, TheFirstRecomputationOfANewProject)
{
    struct Case {
        Sample sample;
        double mclk;
        double timerItem;  // the ring oscillator, divisor 1
    };
    // With the default MCLK choice 0 and timer source 0 at divisor 1, MCLK and the timer item both
    // run at the ring oscillator's rate: 1 MHz on the TZ73 samples, 400 kHz on the TZ70.
    const Case cases[] = {{k6136, 1e6, 1e6}, {k2072, 1e6, 1e6}, {k4472, 400000.0, 400000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        EXPECT_TRUE(dev->RecalcDerived());
        EXPECT_DOUBLE_EQ(Tz(*dev).mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(ItemOf(*dev, kTimerClock).freq, c.timerItem);
        EXPECT_DOUBLE_EQ(ItemOf(*dev, kPortAClock).freq, c.timerItem);
        // The SysTick item of the TZ73D2072 and TZ70 has divisor 0: undivided.
        EXPECT_DOUBLE_EQ(ItemOf(*dev, kSysTickClock).freq, std::string(c.sample.family) == k6136.family ? 1e6 : c.mclk);
        // Recomputing an untouched device must leave the define list empty.
        EXPECT_TRUE(dev->defines.empty());
    }
}

// The clocks the peripheral kinds take from the family, the timer's and the UART's as their
// derived values show them.
TEST(TzFamilies, ClocksOfThePeripheralKinds)
{
    HeadlessContext ctx;
    for (const Sample& sample : kAllSamples) {
        SCOPED_TRACE(sample.family);
        auto dev = SampleTz(sample);
        TzFamily& tz = Tz(*dev);
        // The clocks are written straight into the results, each with a different frequency, so
        // that an answer shows which clock was taken. RecalcDerived must not run after this point:
        // it would derive the frequencies from the selectors and replace these.
        tz.mclkHz = 64e6;
        ItemOf(*dev, kTimerClock).freq = 3e6;
        ItemOf(*dev, kWdtClock).freq = 5e6;
        ItemOf(*dev, kMpwm0Clock).freq = 7e6;
        const bool tz70 = std::string(sample.family) == k4472.family;
        const bool tz73d2072 = std::string(sample.family) == k2072.family;
        // Only the TZ70 has a UART clock item; on the TZ73 families the lookup has no item to
        // give, hence the guard.
        if (tz70)
            ItemOf(*dev, kUartClock).freq = 8e6;

        // Clock source codes 0 to 7 at divisor 1: the ticks of a 1 ms period; the pin (6, 7)
        // gives no clock and the period is marked.
        const double timer[8] = {32e6, 16e6, 4e6, 1e6, 3e6, 3e6, 0, 0};
        const BlockSpec& timers = *tz.SpecOf("TIMER");
        RegImage& t = BlockOf(*dev, "TIMER");
        // The code sits in word 0 from bit 4 up. Codes 0 to 3 divide MCLK by 2, 4, 16 and 64, and
        // 4 and 5 take the timer item: with MCLK at 64 MHz, code 0 gives 32 MHz, which is 32000
        // ticks in 1 ms and fits the 16 bits compared.
        for (std::uint32_t code = 0; code < 8; ++code) {
            t.word[0] = code << 4;
            t.word[2] = 1;
            // The requested period has to be written again on each pass, because derive works in
            // place and marks a period it cannot reach by making this value negative. Without this
            // line a pass after code 6 would start from the marked value.
            t.value[3] = 1.0;
            timers.kind->derive(tz, timers);
            if (timer[code] > 0)
                EXPECT_EQ(t.word[3] & 0xFFFF, timer[code] / 1000) << code;
            else
                EXPECT_LT(t.value[3], 0.0) << code;
        }

        // A rate above the divisor clock takes divisor 1: the achieved rate is that clock.
        const BlockSpec& uarts = *tz.SpecOf("UART");
        RegImage& u = BlockOf(*dev, "UART");
        // A rate of 2147483647 is above anything these clocks reach. The achieved rate is then 64
        // MHz / 32 = 2 MHz on the TZ73 families, from MCLK, and 8 MHz / 16 = 500 kHz on the TZ70,
        // from its UART item. It is found in the value one index above the baud word.
        u.word[tz73d2072 ? 11 : 10] = 0x7FFFFFFF;
        uarts.kind->derive(tz, uarts);
        EXPECT_DOUBLE_EQ(u.value[tz73d2072 ? 12 : 11], tz70 ? 500000.0 : 2e6);

        EXPECT_DOUBLE_EQ(tz.BlockClockHz(*tz.SpecOf("WDT")), 5e6);
        EXPECT_DOUBLE_EQ(tz.ClockHz({Clock::Mclk}), 64e6);
        EXPECT_DOUBLE_EQ(tz.BlockClockHz(*tz.SpecOf("SPI")), 64e6);
        EXPECT_DOUBLE_EQ(tz.InstanceClockHz(*tz.SpecOf("MPWM"), 0), 7e6);
    }
    // The second MPWM clock of TZ73D6136; none elsewhere.
    auto dev = SampleTz(k6136);
    // Instance 1 must follow its own item: 9 MHz here against the 7 MHz given to instance 0 in the
    // loop. An instance index ignored by InstanceClockHz would show up as a wrong frequency.
    ItemOf(*dev, kMpwm1Clock).freq = 9e6;
    EXPECT_DOUBLE_EQ(Tz(*dev).InstanceClockHz(*Tz(*dev).SpecOf("MPWM"), 1), 9e6);
    // The temporary device lives until the end of the full expression, so the family reference
    // taken from it is valid for the call. A selector the family lacks gives 0 Hz instead of
    // failing.
    EXPECT_DOUBLE_EQ(Tz(*SampleTz(k2072)).ClockHz({Clock::Selector, kMpwm1Clock}), 0.0);

    // A clock that is no frequency reaches the kinds as 0.
    Tz(*dev).mclkHz = std::numeric_limits<double>::quiet_NaN();
    // NaN and a negative frequency are the two bad inputs. The last check goes through the UART,
    // which on this family is clocked from MCLK, to show that the NaN is stopped on that path as
    // well and cannot reach a divisor calculation.
    ItemOf(*dev, kWdtClock).freq = -5.0;
    EXPECT_EQ(Tz(*dev).ClockHz({Clock::Mclk}), 0.0);
    EXPECT_EQ(Tz(*dev).BlockClockHz(*Tz(*dev).SpecOf("WDT")), 0.0);
    EXPECT_EQ(Tz(*dev).BlockClockHz(*Tz(*dev).SpecOf("UART")), 0.0);
}

TEST(TzFamilies, PagesByEntryName)
{
    struct Case {
        Sample sample;
        std::vector<std::string> clockGroups;
    };
    // Group names are compared in page order and exactly as displayed. The families differ in
    // small ways that count: "systic" against "systick", WDT before Timer or after it, and no PLL
    // group on the TZ70. Evening them out here breaks the test.
    const Case cases[] = {
        {k6136,
         {"Internal OSC", "External OSC", "PLL OSC", "MCLK OSC", "systic clock source (MCCR1)", "Trace clock (MCCR1)",
          "MPWM0 clock (MCCR2)", "MPWM1 clock (MCCR2)", "WDT clock (MCCR3)", "Timer clock (MCCR3)",
          "PortA clock (MCCR4)", "PortB clock (MCCR4)", "PortC clock (MCCR5)", "PortD clock (MCCR5)",
          "ETC clock (MCCR6)", "ADC clock (MCCR6)"}},
        {k2072,
         {"Internal OSC", "External OSC", "PLL OSC", "MCLK OSC", "systic clock source (MCCR1)", "MPWM clock (MCCR2)",
          "WDT clock (MCCR3)", "Timer clock (MCCR3)", "PortA clock (MCCR4)", "PortB clock (MCCR4)",
          "PortC clock (MCCR5)", "PortD clock (MCCR5)", "ADC clock (MCCR6)"}},
        {k4472,
         {"Internal OSC", "External OSC", "MCLK OSC", "systick clock source (MCCR1)", "MPWM clock (MCCR2)",
          "Timer clock (MCCR3)", "WDT clock (MCCR3)", "PortA clock (MCCR4)", "PortB clock (MCCR4)",
          "PortC clock (MCCR5)", "PortD clock (MCCR5)", "ADC clock (MCCR7)", "UART clock (MCCR7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        auto dev = SampleTz(c.sample);
        // The entry is listed as "Clock"; the lower-case name must bring up the same page.
        Select(*dev, ctx.grid, "clock");
        EXPECT_EQ(TopLevelNames(ctx.grid), c.clockGroups);
        // A port shows the register-style page, a group per pin.
        Select(*dev, ctx.grid, "GPIO-A");
        ASSERT_GT(ctx.grid.topLevelCount(), 0);
        EXPECT_EQ(ctx.grid.topLevel(0)->name().substr(0, 1), "#");
        // A selected line outside the list: no page, and an edit changes nothing.
        Select(*dev, ctx.grid, "Clock");
        // The lists hold at most 26 entries, so 99 is past the end of each. The index is set after
        // Select, which makes its own selection, and the grid still holds the Clock page at this
        // point: the count of 0 below shows that BuildPeriGrid also removes the old page.
        g_nSelPeri = 99;
        dev->BuildPeriGrid(&ctx.grid);
        EXPECT_EQ(ctx.grid.topLevelCount(), 0);
        // The group and field names are those of a real Clock page field, so nothing but the bad
        // selection can stop the edit. If it went through, XIN would become 5 MHz instead of
        // staying at 4 or 8 MHz. The handler returns true all the same.
        auto group = Property::MakeGroup("External OSC");
        Property* item = group->addSubItem(Property::MakeText("XIN (MHz)", "5", ""));
        EXPECT_TRUE(dev->OnPeriPropChanged(item));
        EXPECT_DOUBLE_EQ(Tz(*dev).xinHz, std::string(c.sample.family) == k4472.family ? 4e6 : 8e6);
        // The selection is a global that outlives this device; it is put back so that the next
        // pass and later tests do not start with an index outside the list.
        g_nSelPeri = 0;
    }
}

// TIMER8 and TIMER9 of the TZ73 families are timer instances 4 and 5.
TEST(TzFamilies, Tz73TimersEightAndNineAreInstancesFourAndFive)
{
    HeadlessContext ctx;
    for (const Sample& sample : {k6136, k2072}) {
        auto dev = SampleTz(sample);
        const BlockSpec* blockSpec = Tz(*dev).SpecOf("TIMER");
        ASSERT_NE(blockSpec, nullptr);
        // Six blocks, although the names run to 9. The instance number indexes the blocks and the
        // name is derived from it, so code that took the digit of "TIMER8" as an index would go
        // past the last block, which is 5.
        ASSERT_EQ(blockSpec->count, 6);
        EXPECT_EQ(FamilyFrame::InstanceName(*blockSpec, 3), "TIMER3");
        EXPECT_EQ(FamilyFrame::InstanceName(*blockSpec, 4), "TIMER8");
        EXPECT_EQ(FamilyFrame::InstanceName(*blockSpec, 5), "TIMER9");
    }
}

TEST(TzFamilies, PinCapabilities)
{
    struct Case {
        Sample sample;
        const char* pin;
        int attr;
    };
    // The capability bits are the same for every pin tried, while the attribute depends on both
    // pin and family: PC2 is 0x08 on the TZ70 and 0x01 on the TZ73D6136. One table for all
    // families would not do.
    const Case cases[] = {
        {k4472, "PC0", 0x14}, {k4472, "PC11", 0x14}, {k4472, "PC2", 0x08}, {k4472, "PD3", 0x08}, {k4472, "PA0", 0x08},
        {k6136, "PC2", 0x01}, {k6136, "PC3", 0x04}, {k6136, "PC12", 0x08}, {k2072, "PC10", 0x04},
    };
    HeadlessContext ctx;
    for (const Case& c : cases) {
        auto dev = SampleTz(c.sample);
        const pinStruct* p = dev->Pin(dev->FindPinByFunc(c.pin, 0));
        ASSERT_NE(p, nullptr) << c.pin;
        EXPECT_EQ(p->caps, 0x3F) << c.sample.family << " " << c.pin;
        EXPECT_EQ(p->attr, c.attr) << c.sample.family << " " << c.pin;
    }
    // A pin that is no port pin keeps its bits; a pin number outside the package is ignored.
    auto dev = SampleTz(k4472);
    // A copy, not a reference, because InitPinCaps changes the pin in place and a reference would
    // compare the pin with itself.
    const pinStruct before = *dev->Pin(1);
    // Pin 1 is the one that is no port pin. 0 and -4 lie below the first pin, 49 and 1000 above
    // the last; for these four the test only requires that the call returns and leaves pin 1
    // alone.
    for (int n : {1, 0, -4, 49, 1000})
        dev->InitPinCaps(n);
    EXPECT_EQ(dev->Pin(1)->caps, before.caps);
    EXPECT_EQ(dev->Pin(1)->attr, before.attr);
}

// ---- Project data file ----------------------------------------------------------------------------

namespace {

// The key of each record line after the base records: an item's key, 'c', or a block's key and
// instance.
std::vector<std::string> RecordKeys(const DataFile& file)
{
    std::vector<std::string> keys;
    for (const std::string& line : file.lines()) {
        // rfind with position 0 matches at the start of the line only, so it serves as a prefix
        // test. What is skipped here are the lines whose first characters are not a record key,
        // among them the ">typed" marks.
        if (line.empty() || line[0] == '*' || line[0] == '>' || line.rfind("PORT", 0) == 0 ||
            line.rfind("PCOM", 0) == 0 || line.rfind("Project", 0) == 0)
            continue;
        // The second character tells the two forms apart: "6 0300..." has a space there and yields
        // "6", while "t04 8800..." yields "t04". The length is tested first so that a line of one
        // character is not read beyond its end.
        keys.push_back(line.size() > 3 && line[1] != ' ' ? line.substr(0, 3) : line.substr(0, 1));
    }
    return keys;
}

}  // namespace

TEST(TzDataFile, RecordsInTheirOrderAndTheClockLine)
{
    struct Case {
        Sample sample;
        std::vector<std::string> keys;
        const char* clockLine;
    };
    // The single-character keys before "c" equal the family's clock items in number: 12, 9 and 10.
    // After "c" come the blocks by letter and two-digit instance. The TZ73 clock line holds
    // oscillator enables, PLL input, M, N, MCLK choice, XIN, PLL and MCLK; the TZ70 line has only
    // enables, MCLK choice, XIN and MCLK.
    const Case cases[] = {
        {k6136,
         {"0", "1", "2", "3", "4", "5", "6", "7", "~", "!", "@", "#", "c", "a00", "a01", "a02", "i00", "i01", "m00",
          "m01", "s00", "s01", "t00", "t01", "t02", "t03", "t04", "t05", "u00", "u01", "u02", "u03", "w00", "+00"},
         "c 1 0 0 0 0 8000000.000000 72000000.000000 0.000000"},
        {k2072,
         {"0", "1", "2", "3", "4", "~", "!", "@", "#", "c", "a00", "a01", "i00", "m00", "s00", "t00", "t01", "t02",
          "t03", "t04", "t05", "u00", "u01", "w00", "+00"},
         "c 1 0 0 0 0 8000000.000000 72000000.000000 0.000000"},
        {k4472,
         {"0", "1", "2", "3", "4", "5", "~", "!", "@", "#", "c", "a00", "f00", "i00", "m00", "s00", "t00", "t01",
          "t02", "t03", "u00", "u01", "w00", "+00"},
         "c 1 0 4000000.000000 0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        DataFile file(dir, *dev);
        ASSERT_TRUE(dev->SaveDeviceSettings());
        EXPECT_EQ(RecordKeys(file), c.keys);
        EXPECT_EQ(file.line("c "), c.clockLine);
        EXPECT_EQ(file.line("PORT001"), "PORT001 -1 0 0 0 0 0");
    }
}

TEST(TzDataFile, ItemLinesHoldSourceDivisorAndFrequencyLittleEndian)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k6136);
    DataFile file(dir, *dev);
    // 258 is 0x102, so its bytes differ and the order in the file can be seen: 02 01 00 00. A
    // divisor below 256 would leave three zero bytes and prove less. The line is 4 + 4 + 8 bytes,
    // 32 hexadecimal digits.
    ItemOf(*dev, kTraceClock) = ClockItem{3, 258, 1.0};
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // Trace is key '6': source 3, divisor 0x102, 1.0 = 0x3FF0000000000000.
    EXPECT_EQ(file.line("6 "), "6 0300000002010000000000000000F03F");
    EXPECT_EQ(file.line("~ "), "~ 00000000010000000000000000000000");
}

// TIMER8 is saved as instance 04 and read back into it.
TEST(TzDataFile, ARoundTripKeepsEverySetting)
{
    for (const Sample& sample : kAllSamples) {
        SCOPED_TRACE(sample.family);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(sample);
        DataFile file(dir, *dev);
        TzFamily& tz = Tz(*dev);
        tz.oscEnables = 0x15;
        tz.xinHz = 6e6;
        tz.pllInput = 1;
        tz.mclkSel = 2;
        // Run before the item and block values below are set, so that it supplies the PLL and MCLK
        // results to be saved but cannot touch those values. They then go to the file exactly as
        // written here.
        dev->RecalcDerived();
        ItemOf(*dev, kAdcClock) = ClockItem{1, 17, 0.0};
        BlockOf(*dev, "TIMER", 3).word[7] = 0x1234;
        BlockOf(*dev, "UART", 1).value[11] = 115200.5;
        Enable(*dev, "UART1");
        ASSERT_TRUE(dev->SaveDeviceSettings());
        // Taken now because the second device uses the same file in the same directory and its
        // save overwrites it.
        const std::string saved = file.text();

        auto back = SampleTz(sample);
        DataFile again(dir, *back);
        ASSERT_TRUE(back->LoadDeviceSettings());
        TzFamily& tb = Tz(*back);
        EXPECT_EQ(tb.oscEnables, 0x15);
        EXPECT_DOUBLE_EQ(tb.xinHz, 6e6);
        EXPECT_EQ(tb.mclkSel, 2);
        EXPECT_DOUBLE_EQ(tb.mclkHz, tz.mclkHz);
        EXPECT_EQ(tb.pllM, tz.pllM);
        EXPECT_EQ(tb.pllPreDiv, 0) << "found again by the next search";
        EXPECT_EQ(ItemOf(*back, kAdcClock).divisor, 17);
        EXPECT_EQ(ItemOf(*back, kAdcClock).source, 1);
        EXPECT_EQ(BlockOf(*back, "TIMER", 3).word[7], 0x1234u);
        // The half shows that the value is stored as a floating-point number; a record that went
        // through an integer would come back as 115200.
        EXPECT_DOUBLE_EQ(BlockOf(*back, "UART", 1).value[11], 115200.5);
        EXPECT_TRUE(back->peris[static_cast<std::size_t>(back->FindPeri("UART1"))].enabled);
        ASSERT_TRUE(back->SaveDeviceSettings());
        EXPECT_EQ(again.text(), saved);
    }

    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k6136);
    DataFile file(dir, *dev);
    BlockOf(*dev, "TIMER", 4).word[0] = 0x88;
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // Twelve characters are the key, a space and the eight digits of word 0, again low byte first.
    // The rest of the record is not this check's concern.
    EXPECT_EQ(file.line("t04").substr(0, 12), "t04 88000000");
    auto back = SampleTz(k6136);
    DataFile again(dir, *back);
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(BlockOf(*back, "TIMER", 4).word[0], 0x88u);
}

// Clock lines of a file that another program or a damaged disk wrote. Settings start from
// oscEnables 0x11, pllInput 1, M 9, N 9, MCLK 2, XIN 6 MHz, PLL 40 MHz (TZ70: oscEnables 0x11,
// MCLK 6, XIN 6 MHz).
TEST(TzDataFile, DamagedClockLinesKeepOrHoldTheirFields)
{
    struct Expected {
        int osc, pllInput, pllM, pllN, mclkSel;
        double xin, pll;
    };
    struct Case {
        const char* what;
        Sample sample;
        std::string text;
        Expected expected;
    };
    // Every starting value differs from the family's default, for instance M 9 against 0 and XIN 6
    // MHz against 8 MHz. A field that was kept can thus be told from one that was reset. The TZ70
    // row has 0 in the PLL fields, which its clock line does not carry.
    const Expected keep6136{0x11, 1, 9, 9, 2, 6e6, 40e6};
    const Expected keep4472{0x11, 0, 0, 0, 6, 6e6, 0};
    // Two rules are at work. A field that cannot be read as a valid number ends the line, and it
    // and the later ones keep their values: "c 5 0 x 7 1" sets only the first two. A readable
    // choice outside its list becomes 0 and reading goes on. An oscillator value of 49 is 0x31;
    // its two-bit field at bit 4 holds 3, is cleared, and leaves 1.
    const Case cases[] = {
        {"no clock line", k6136, "PORT001 0 0 0 0 0 0\n", keep6136},
        {"an upper-case C line is no clock line", k6136, "C 3 0 0 0 1 4000000 8000000 0\n", keep6136},
        {"a whole line", k6136, "c 5 0 18 1 1 8000000.000000 72000000.000000 0.000000\n", {5, 0, 18, 1, 1, 8e6, 72e6}},
        {"the first clock line counts", k6136, "c 5 0 18 1 1 8000000 72000000 0\nc 1 1 1 1 1 1 1 1\n",
         {5, 0, 18, 1, 1, 8e6, 72e6}},
        {"a short line keeps the fields it lacks", k6136, "c 17 0\n", {17, 0, 9, 9, 2, 6e6, 40e6}},
        {"numbers after an unreadable one are not read", k6136, "c 5 0 x 7 1 4000000 8000000 0\n",
         {5, 0, 9, 9, 2, 6e6, 40e6}},
        {"a frequency that is no number stops the line", k6136, "c 5 0 18 1 1 nan 72000000 0\n",
         {5, 0, 18, 1, 1, 6e6, 40e6}},
        {"a frequency beyond any clock stops the line", k6136, "c 5 0 18 1 1 8000000 1e300 0\n",
         {5, 0, 18, 1, 1, 8e6, 40e6}},
        {"a negative frequency stops the line", k6136, "c 5 0 18 1 1 -8000000 72000000 0\n",
         {5, 0, 18, 1, 1, 6e6, 40e6}},
        {"an MCLK choice beyond the list is the first", k6136, "c 5 1 18 1 3 8000000 72000000 0\n",
         {5, 1, 18, 1, 0, 8e6, 72e6}},
        {"a PLL input beyond the list is the first", k6136, "c 5 7 18 1 1 8000000 72000000 0\n",
         {5, 0, 18, 1, 1, 8e6, 72e6}},
        {"a main oscillator field of 3 is off", k6136, "c 49 1 18 1 1 8000000 72000000 0\n",
         {1, 1, 18, 1, 1, 8e6, 72e6}},
        {"a line longer than 510 characters is passed over", k6136,
         "c 5 0 18 1 1 8000000 72000000 0" + std::string(500, ' ') + "\n", keep6136},
        {"TZ70: a whole line", k4472, "c 3 5 16000000.000000 8000000.000000\n", {3, 0, 0, 0, 5, 16e6, 0}},
        {"TZ70: an MCLK choice over 7 is the first", k4472, "c 3 8 16000000 0\n", {3, 0, 0, 0, 0, 16e6, 0}},
        {"TZ70: a negative MCLK choice is the first", k4472, "c 3 -1 16000000 0\n", {3, 0, 0, 0, 0, 16e6, 0}},
        {"TZ70: a short line", k4472, "c 3\n", {3, 0, 0, 0, 6, 6e6, 0}},
        {"TZ70: no clock line", k4472, "", keep4472},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(c.sample);
        DataFile file(dir, *dev);
        TzFamily& tz = Tz(*dev);
        const bool tz70 = std::string(c.sample.family) == k4472.family;
        tz.oscEnables = 0x11;
        tz.xinHz = 6e6;
        tz.mclkSel = tz70 ? 6 : 2;
        if (!tz70) {
            tz.pllInput = 1;
            tz.pllM = 9;
            tz.pllN = 9;
            tz.pllHz = 40e6;
        }
        // The file is written after the settings are in place, so the load works on a device that
        // already has values to keep.
        WriteFileBytes(file.path(), c.text);
        // Loading succeeds whatever the text holds, even for the empty file of the last case. Only
        // a file that is not there gives false, as a later test shows.
        ASSERT_TRUE(dev->LoadDeviceSettings());
        const Expected& e = c.expected;
        EXPECT_EQ(tz.oscEnables, e.osc);
        EXPECT_EQ(tz.pllInput, e.pllInput);
        EXPECT_EQ(tz.pllM, e.pllM);
        EXPECT_EQ(tz.pllN, e.pllN);
        EXPECT_EQ(tz.mclkSel, e.mclkSel);
        EXPECT_DOUBLE_EQ(tz.xinHz, e.xin);
        EXPECT_DOUBLE_EQ(tz.pllHz, e.pll);
    }
}

TEST(TzDataFile, DamagedItemLinesChangeNothingOrAreHeldToTheirLists)
{
    struct Case {
        const char* what;
        const char* text;  // the Timer item of TZ73D2072, key '3'
        ClockItem expected;
    };
    // Unlike the clock line, an item line is taken whole or not at all: 14 digits instead of 32
    // change nothing, not even the source. A complete line is then held to its limits: 2C010000 is
    // 300 and becomes 255, FDFFFFFF is -3 and becomes 0.
    const Case cases[] = {
        {"a whole line", "3 0200000005000000000000000000F03F\n", {2, 5, 1.0}},
        {"a short line changes nothing", "3 02000000050000\n", {1, 7, 0.0}},
        {"a line with a digit that is not hexadecimal changes nothing", "3 0200000005000000000000000000FG3F\n",
         {1, 7, 0.0}},
        {"a source beyond the list is the first", "3 09000000050000000000000000000000\n", {0, 5, 0.0}},
        {"a negative source is the first", "3 FFFFFFFF050000000000000000000000\n", {0, 5, 0.0}},
        {"a divisor over 255 is 255", "3 010000002C0100000000000000000000\n", {1, 255, 0.0}},
        {"a negative divisor is 0", "3 01000000FDFFFFFF0000000000000000\n", {1, 0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(k2072);
        DataFile file(dir, *dev);
        // Source 1 and divisor 7 appear together in no record below, so finding them afterwards
        // means that the line was ignored.
        ItemOf(*dev, kTimerClock) = ClockItem{1, 7, 0.0};
        WriteFileBytes(file.path(), c.text);
        ASSERT_TRUE(dev->LoadDeviceSettings());
        const ClockItem& item = ItemOf(*dev, kTimerClock);
        EXPECT_EQ(item.source, c.expected.source);
        EXPECT_EQ(item.divisor, c.expected.divisor);
        EXPECT_EQ(item.freq, c.expected.freq);
    }
}

TEST(TzDataFile, AMissingFileChangesNothing)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k4472);
    DataFile file(dir, *dev);
    Tz(*dev).mclkSel = 3;
    // False tells the caller that there was nothing to read, and the MCLK choice set just before
    // shows that the device was not reset on the way.
    EXPECT_FALSE(dev->LoadDeviceSettings());
    EXPECT_EQ(Tz(*dev).mclkSel, 3);
}

// What a damaged file leaves is saved as held; read again and saved again, nothing moves.
TEST(TzDataFile, ASavedDamagedFileReadsBackTheSame)
{
    // Each text mixes several kinds of damage. The item records hold a divisor of -1, a NaN
    // frequency and a divisor of 256, one over the limit. XIN at 16000000.0000001 is finer than
    // the six decimals a save writes, so rounding must settle on the first save too.
    const std::pair<Sample, const char*> cases[] = {
        {k6136, "c 49 7 18 1 9 8000000 1e300 nan\n7 09000000FFFFFFFF0000000000000000\n"},
        {k2072, "c 3 1\n3 0200000005\n1 01000000FF000000000000000000F87F\n"},
        {k4472, "c 255 -4 16000000.0000001 -1\n4 05000000000100000000000000000000\n"},
    };
    for (const auto& [sample, text] : cases) {
        SCOPED_TRACE(sample.family);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(sample);
        DataFile file(dir, *dev);
        WriteFileBytes(file.path(), text);
        ASSERT_TRUE(dev->LoadDeviceSettings());
        ASSERT_TRUE(dev->SaveDeviceSettings());
        // The reference is the first save, not the damaged text, which is expected to change. It
        // is read before the second device saves over the same file.
        const std::string first = file.text();
        auto again = SampleTz(sample);
        DataFile second(dir, *again);
        ASSERT_TRUE(again->LoadDeviceSettings());
        ASSERT_TRUE(again->SaveDeviceSettings());
        EXPECT_EQ(second.text(), first);
    }
}

// A PLL output asked for that the search cannot realise goes on the clock line after the others,
// with the achieved output again, and comes back; a line without them (an older build's) takes
// the achieved output as the request.
TEST(TzDataFile, ThePllOutputAskedFor)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k6136);
    TzFamily& tz = Tz(*dev);
    tz.oscEnables = 0x01 | 0x10 | 0x40;  // ROSC, the crystal and the PLL
    tz.pllInput = 1;
    tz.mclkSel = 2;
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "Clock", {{"PLL OSC", "PLL (MHz)", "70.123"}}));
    const double achieved = tz.pllHz;
    // A precondition: were 70.123 MHz reachable, request and result would be equal and the rest of
    // the test could not tell which of the two was saved.
    ASSERT_NE(achieved, 70.123e6);
    DataFile file(dir, *dev);
    ASSERT_TRUE(dev->SaveDeviceSettings());
    const std::string line = file.line("c ");
    EXPECT_TRUE(line.ends_with(Sprintf(" 70123000.000000 %lf", achieved))) << line;

    auto back = SampleTz(k6136);
    DataFile again(dir, *back);
    ASSERT_TRUE(back->LoadDeviceSettings());
    // Checked before RecalcDerived, so the request is known to come from the file. The
    // recomputation that follows must then search from it and find the same output as before.
    EXPECT_DOUBLE_EQ(Tz(*back).PllRequest(), 70.123e6);
    EXPECT_TRUE(Tz(*back).PllRequestTyped());
    back->RecalcDerived();
    EXPECT_DOUBLE_EQ(Tz(*back).pllHz, achieved);

    auto older = SampleTz(k6136);
    // Cuts the line just before the appended request and result, leaving the eight ordinary
    // fields, and restores the newline. The next DataFile is made on the same directory and
    // therefore reads this text.
    WriteFileBytes(again.path(), line.substr(0, line.rfind(" 70123000.000000")) + "\n");
    DataFile old(dir, *older);
    ASSERT_TRUE(older->LoadDeviceSettings());
    EXPECT_DOUBLE_EQ(Tz(*older).PllRequest(), std::stod(Sprintf("%lf", achieved)));  // as the line holds it
    EXPECT_FALSE(Tz(*older).PllRequestTyped());
}

// A PLL output of 0 never typed keeps its sign bit through a save and a load, where the clock
// line holds the output as -0 too: it reads back as never typed and saves the same again. A 0
// typed stays typed.
TEST(TzDataFile, AZeroPllOutputKeepsWhetherItWasTyped)
{
    // The last two numbers, where present, are the request and the achieved output, after MCLK. A
    // request of -0.000000 means never typed and 0.000000 means typed. Without the pair the sign
    // of the PLL field does not matter: both such lines load as never typed.
    const struct {
        const char* line;
        bool typed;
    } cases[] = {
        {"c 89 1 18 1 2 8000000.000000 -0.000000 72000000.000000 -0.000000 -0.000000\n", false},
        {"c 89 1 18 1 2 8000000.000000 -0.000000 72000000.000000\n", false},
        {"c 89 1 18 1 2 8000000.000000 0.000000 72000000.000000\n", false},
        {"c 89 1 18 1 2 8000000.000000 0.000000 72000000.000000 0.000000 0.000000\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(k6136);
        DataFile file(dir, *dev);
        WriteFileBytes(file.path(), c.line);
        ASSERT_TRUE(dev->LoadDeviceSettings());
        // Negative zero compares equal to zero, so this passes for either sign. The typed flag is
        // what separates them, and a test such as "request < 0" could not: the sign bit itself has
        // to be looked at.
        EXPECT_EQ(Tz(*dev).PllRequest(), 0.0);
        EXPECT_EQ(Tz(*dev).PllRequestTyped(), c.typed);
        // Saved without a recomputation in between, so the text shows what the load kept and not
        // what a new PLL search would give.
        ASSERT_TRUE(dev->SaveDeviceSettings());
        const std::string first = file.text();
        auto again = SampleTz(k6136);
        DataFile second(dir, *again);
        ASSERT_TRUE(again->LoadDeviceSettings());
        EXPECT_EQ(Tz(*again).PllRequest(), 0.0);
        EXPECT_EQ(Tz(*again).PllRequestTyped(), c.typed);
        ASSERT_TRUE(again->SaveDeviceSettings());
        EXPECT_EQ(second.text(), first);
    }
}

// The PLL output typed stays the request beyond the PLL's range, and a request typed is kept on
// the clock line where the search realises it too; the reset request, never typed, goes there
// negative where the search gives another output, and comes back as never typed.
TEST(TzDataFile, ThePllOutputTypedBeyondItsRangeAndTheOneNeverTyped)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTz(k2072);
    TzFamily& tz = Tz(*dev);
    tz.oscEnables = 0x01 | 0x04 | 0x10;  // RINGOSC, the crystal (8 MHz) and the PLL
    tz.pllInput = 1;
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(tz.pllHz, 48e6);  // the reset 72 MHz held to the range
    EXPECT_DOUBLE_EQ(tz.PllRequest(), 72e6);
    EXPECT_FALSE(tz.PllRequestTyped());
    DataFile file(dir, *dev);
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // The minus sign marks the 72 MHz as never typed. It is a mark only: the block below shows the
    // request coming back as plain 72 MHz with the flag clear.
    EXPECT_TRUE(file.line("c ").ends_with(" -72000000.000000 48000000.000000")) << file.line("c ");
    {
        auto back = SampleTz(k2072);
        DataFile again(dir, *back);
        ASSERT_TRUE(back->LoadDeviceSettings());
        EXPECT_DOUBLE_EQ(Tz(*back).PllRequest(), 72e6);
        EXPECT_FALSE(Tz(*back).PllRequestTyped());
    }

    // Typed is typed whatever the value, the reset one's included. In a file written before the
    // typed marks, a request kept without the sign's mark that is the reset one as such a build
    // held it (48 MHz) is read as never typed: such a build saved every new project so.
    struct Typed {
        const char* text;
        double achieved;
        bool typedBackWithoutMarks;
    };
    // 100 MHz is over the range and is achieved as 48, 40 is met exactly, and 48 equals what the
    // untouched default gives. The third is the awkward one: its numbers alone cannot show that it
    // was typed.
    for (const Typed& t : {Typed{"100", 48e6, true}, Typed{"40", 40e6, true}, Typed{"48", 48e6, false}}) {
        SCOPED_TRACE(t.text);
        // The same device is edited on each pass, so every new entry replaces the previous request
        // and the save overwrites the previous file.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "Clock", {{"PLL OSC", "PLL (MHz)", t.text}}));
        EXPECT_DOUBLE_EQ(tz.pllHz, t.achieved);
        EXPECT_DOUBLE_EQ(tz.PllRequest(), std::stod(t.text) * 1e6);
        EXPECT_TRUE(tz.PllRequestTyped());
        ASSERT_TRUE(dev->SaveDeviceSettings());
        auto back = SampleTz(k2072);
        DataFile again(dir, *back);
        ASSERT_TRUE(back->LoadDeviceSettings());
        back->RecalcDerived();
        EXPECT_DOUBLE_EQ(Tz(*back).PllRequest(), std::stod(t.text) * 1e6);
        EXPECT_TRUE(Tz(*back).PllRequestTyped());
        // The typed state is visible in two places, the family's flag for the PLL request and the
        // frame's mark for the page field. They have to agree after a load.
        EXPECT_TRUE(static_cast<FamilyFrame&>(*back).Typed("Clock", "PLL OSC", "PLL (MHz)"));
        EXPECT_DOUBLE_EQ(Tz(*back).pllHz, t.achieved);

        // Rebuilds the saved file without its ">typed" lines, leaving the clock line as the only
        // evidence. A request of 100 or 40 on it still counts as typed; 48 does not, being the
        // reset request held to the range.
        std::string older;
        for (const std::string& line : file.lines())
            if (line.rfind(">typed", 0) != 0)
                older += line + "\n";
        WriteFileBytes(file.path(), older);
        auto old = SampleTz(k2072);
        DataFile oldFile(dir, *old);
        ASSERT_TRUE(old->LoadDeviceSettings());
        old->RecalcDerived();
        EXPECT_EQ(Tz(*old).PllRequestTyped(), t.typedBackWithoutMarks);
        // The page mark must follow the family's flag here as well, though the file has no mark to
        // restore it from.
        EXPECT_EQ(static_cast<FamilyFrame&>(*old).Typed("Clock", "PLL OSC", "PLL (MHz)"), t.typedBackWithoutMarks);
    }
}

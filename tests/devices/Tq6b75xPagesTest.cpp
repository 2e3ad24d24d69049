// TQ6B75x: the peripheral pages built from the kinds' tables (groups, items and values of a new
// project), their edits (ranges, the fields widened to hold every choice, items of one name in
// several groups), the WDT interval, stored values the tables have no text for, and what every
// field of this family and TQ6H60x takes.
#include <gtest/gtest.h>

#include "EditAcceptance.h"
#include "Tq6b75xFixture.h"
#include "frame/FamilyFrame.h"
#include "kinds/wdt_tq6b75/WdtTq6b75.h"

using namespace b75test;
using namespace tq6b75;

namespace {

std::uint32_t Bits(const RegImage& block, int word, int shift, int width)
{
    return width == 32 ? block.word[word] : (block.word[word] >> shift) & ((1u << width) - 1);
}

// An edit of an item and the bits of the block it must leave.
struct FieldRow {
    const char* entry;
    const char* blocks;
    const char* group;
    const char* item;
    const char* value;
    int word, shift, width;
    std::uint32_t stored;
};

void ExpectStored(CDev_TQ6B75x& dev, PropertyGrid& grid, const FieldRow& r)
{
    Select(dev, grid, r.entry);
    ASSERT_TRUE(Edit(dev, grid, r.group, r.item, r.value)) << r.item;
    EXPECT_EQ(Bits(*dev.Block(r.blocks, 0), r.word, r.shift, r.width), r.stored)
        << r.entry << " " << r.item << " " << r.value;
}

}  // namespace

TEST(Tq6b75xPages, EveryPageShowsItsGroups)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    using Names = std::vector<std::string>;
    const Names timer{"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."};
    Names timer1{"MCCR1 Clock reg."};
    timer1.insert(timer1.end(), timer.begin(), timer.end());
    const std::pair<const char*, Names> pages[] = {
        {"WDT", {"WDT Control reg.", "WDT Load reg.", "Interrupt"}},
        {"RTC", {"Control reg.", "Error Correction reg.", "Date/Time", "Alarm setting"}},
        {"ADC", {"Mode reg.", "Clock Control reg.", "Channel Select reg.#1", "Channel Select reg.#2",
                 "Trigger Select reg.", "Interrupt enable reg."}},
        {"DAC", {"DAC Control reg.", "Programmable Gain", "Output Offset"}},
        {"COMP0/1", {"COMP-0 Control reg.", "COMP-1 Control reg.", "Debounce Control reg.",
                     "COMP-0 Interrupt Control reg.", "COMP-1 Interrupt Control reg.", "NVIC Interrupt Priority"}},
        {"EBI", {"EBI0 Settings", "EBI1 Settings", "EBI2 Settings", "EBI3 Settings"}},
        {"TIMER10", timer1},
        {"TIMER13", timer1},
        {"TIMER21", timer},
        {"TIMER30", {"Control reg.", "Counter reg.", "Output control reg.", "Hi-Z control reg.",
                     "Interrupt control reg.", "ADC trigger control reg."}},
        {"TIMER40", timer},
        {"USART12", {"Control #1 reg.", "Control #2 reg.", "Baudrate reg.", "USART Etc."}},
        {"SPI21", {"SPI Control reg.", "SPI Interrupt reg.", "Baudrate.", "SPI Delays"}},
        {"I2C1", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "USB example"}},
    };
    for (const auto& [entry, groups] : pages) {
        Select(*dev, ctx.grid, entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), groups) << entry;
    }
}

// Items of a new project as the page shows them, derived values included (MCLK = PCLK = 750 kHz).
TEST(Tq6b75xPages, ValuesOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    struct Row {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
    };
    const Row rows[] = {
        {"ADC", "Clock Control reg.", "ADC Clock(Hz)", "750000.000"},
        {"ADC", "Trigger Select reg.", "SEQTRG7", "TIMER10/TIMER30"},
        {"WDT", "WDT Control reg.", "RSTEN", "RESET"},
        {"WDT", "WDT Control reg.", "WDT Clock(MHz)", "0.012"},   // 46 875 Hz / 4
        {"WDT", "WDT Load reg.", "WDT Interval(ms)", "Error"},    // no count loaded
        {"RTC", "Date/Time", "Hour", "00"},
        {"RTC", "Date/Time", "Week", "Sun"},
        {"COMP0/1", "COMP-1 Control reg.", "Reference Input", "CP1_N2"},
        {"TIMER11", "MCCR1 Clock reg.", "TEXT1CSEL", "LSI 750kHz"},
        {"TIMER11", "Data A reg.", "Period (ms)", "Error"},        // divisor still 0
        {"TIMER30", "Counter reg.", "PDR", "0"},  // without a leading blank
        {"USART10", "Control #1 reg.", "Data bit", "8"},
        {"USART10", "Baudrate reg.", "Baudrate", "9600"},
        {"USART10", "Baudrate reg.", "Actual BPS", "11718.750"},  // 46 875 / trunc(46 875 / 9600)
        {"SPI20", "Baudrate.", "Baudrate(kbps)", "250.000"},      // BR held to 2
        {"I2C0", "Slave address reg.#1", "SAR1(Hex)", "10"},
        {"I2C0", "Slave address reg.#2", "SAR2(Hex)", "20"},
        {"I2C0", "Timing reg.", "Baudrate(kHz)", "100"},
        {"OPTION", "Debug Message Option", "Debug Port", "NONE"},
    };
    for (const Row& r : rows) {
        Select(*dev, ctx.grid, r.entry);
        EXPECT_EQ(Value(ctx.grid, r.group, r.item), r.value) << r.entry << " " << r.item;
    }
}

// A typed number is taken as the whole text reads it or refused, leaving the field as it was: one
// outside what the item takes (a channel one hex digit cannot name, a day past 30, a divisor of
// 0, a rate of 0 or past 999999), a fraction in a whole-number item, a text that is no number.
TEST(Tq6b75xPages, NumbersOutsideWhatTheItemTakesAreRefused)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    const FieldRow rows[] = {
        {"ADC", "ADC", "Channel Select reg.#1", "SEQ0CH", "15", 4, 0, 5, 15},
        {"ADC", "ADC", "Channel Select reg.#1", "SEQ0CH", "16", 4, 0, 5, 15},
        {"RTC", "RTC", "Date/Time", "Hour", "24", 5, 0, 6, 0},
        {"RTC", "RTC", "Date/Time", "Day", "30", 7, 0, 5, 30},
        {"RTC", "RTC", "Date/Time", "Day", "31", 7, 0, 5, 30},
        {"TIMER10", "TIMER1", "Prescaler reg.", "Divisor", "0", 5, 0, 32, 0},
        {"TIMER10", "TIMER1", "Prescaler reg.", "Divisor", "1e1", 5, 0, 32, 10},
        {"TIMER10", "TIMER1", "Prescaler reg.", "Divisor", "2.5", 5, 0, 32, 10},
        {"TIMER10", "TIMER1", "Prescaler reg.", "Divisor", "12abc", 5, 0, 32, 10},
        {"TIMER10", "TIMER1", "MCCR1 Clock reg.", "TEXT1DIV", "255", 8, 0, 32, 255},
        {"TIMER10", "TIMER1", "MCCR1 Clock reg.", "TEXT1DIV", "256", 8, 0, 32, 255},
        {"TIMER30", "TIMER3", "Counter reg.", "PREDR", "4096", 6, 0, 13, 4096},
        {"TIMER30", "TIMER3", "Counter reg.", "PREDR", "4097", 6, 0, 13, 4096},
        {"SPI20", "SPI", "Baudrate.", "BR Data", "1", 4, 0, 16, 0},
        {"SPI20", "SPI", "Baudrate.", "BR Data", "2", 4, 0, 16, 2},
        {"USART10", "USART", "Baudrate reg.", "Baudrate", "1000000", 4, 0, 32, 9600},
        {"USART10", "USART", "Baudrate reg.", "Baudrate", "115200", 4, 0, 32, 115200},
        {"USART10", "USART", "Baudrate reg.", "Baudrate", "fast", 4, 0, 32, 115200},
        {"USART10", "USART", "Baudrate reg.", "Baudrate", "0", 4, 0, 32, 115200},
        {"USART10", "USART", "Baudrate reg.", "Baudrate", "19200.0", 4, 0, 32, 19200},
        {"USART10", "USART", "USART Etc.", "RTO", "16777215", 7, 0, 24, 16777215},
        {"USART10", "USART", "USART Etc.", "RTO", "16777216", 7, 0, 24, 16777215},
    };
    for (const FieldRow& r : rows)
        ExpectStored(*dev, ctx.grid, r);
}

// The lists that were wider than their fields keep every choice; older blocks, whose added bits
// are 0, read as they did.
TEST(Tq6b75xPages, EveryChoiceIsKept)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    const FieldRow rows[] = {
        {"COMP0/1", "COMP", "COMP-0 Control reg.", "Reference Input", "Vref 1.2V", 0, 4, 3, 3},
        {"COMP0/1", "COMP", "COMP-1 Control reg.", "Reference Input", "DACOUT3", 1, 4, 3, 7},
        {"COMP0/1", "COMP", "COMP-0 Control reg.", "Input Hysteresis", "High", 0, 16, 2, 3},
        {"COMP0/1", "COMP", "COMP-1 Control reg.", "Input Hysteresis", "Medium", 1, 16, 2, 2},
        {"EBI", "EBI", "EBI2 Settings", "IDLE", "3-IDLE", 2, 30, 2, 3},
        {"TIMER40", "TIMER4", "Control reg.", "T40CAPCHSEL", "T40_CH3", 0, 9, 2, 2},
        {"TIMER40", "TIMER4", "Control reg.", "T40CAPCHSEL", "XOR of CH1/2/3", 0, 9, 2, 3},
    };
    for (const FieldRow& r : rows) {
        ExpectStored(*dev, ctx.grid, r);
        Select(*dev, ctx.grid, r.entry);  // built again from the block
        EXPECT_EQ(Value(ctx.grid, r.group, r.item), r.value);
    }
    // A comparator block of the first layout: reference bit 4 and hysteresis bit 16 only.
    dev->Block("COMP", 0)->word[0] = (1u << 4) | (1u << 16);
    Select(*dev, ctx.grid, "COMP0/1");
    EXPECT_EQ(Value(ctx.grid, "COMP-0 Control reg.", "Reference Input"), "CP0_N0");
    EXPECT_EQ(Value(ctx.grid, "COMP-0 Control reg.", "Input Hysteresis"), "Low");
}

// Items of one name in several groups: the two channel groups edit one field and both show it;
// each EBI bank shows its own wait count.
TEST(Tq6b75xPages, ItemsOfOneNameInSeveralGroups)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Select(*dev, ctx.grid, "ADC");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Channel Select reg.#2", "SEQ1CH", "7"));
    EXPECT_EQ(Bits(*dev->Block("ADC", 0), 4, 8, 5), 7u);
    EXPECT_EQ(Value(ctx.grid, "Channel Select reg.#1", "SEQ1CH"), "7");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Channel Select reg.#1", "SEQ7CH", "9"));
    EXPECT_EQ(Bits(*dev->Block("ADC", 0), 5, 25, 5), 9u);
    EXPECT_EQ(Value(ctx.grid, "Channel Select reg.#2", "SEQ7CH"), "9");

    Select(*dev, ctx.grid, "EBI");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "EBI1 Settings", "NORMWAIT", "5"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "EBI3 Settings", "NORMWAIT", "63"));
    EXPECT_EQ(Value(ctx.grid, "EBI0 Settings", "NORMWAIT"), "0");
    EXPECT_EQ(Value(ctx.grid, "EBI1 Settings", "NORMWAIT"), "5");
    EXPECT_EQ(Value(ctx.grid, "EBI2 Settings", "NORMWAIT"), "0");
    EXPECT_EQ(Value(ctx.grid, "EBI3 Settings", "NORMWAIT"), "63");
    EXPECT_EQ(dev->Block("EBI", 0)->word[3] & 0x3Fu, 63u);
}

// "WDT Interval(ms)": the load value in counts of the watchdog clock.
TEST(Tq6b75xPages, WdtIntervalFromTheLoadValue)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    Select(*dev, ctx.grid, "WDT");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT Load reg.", "WDT Data", "46875"));
    EXPECT_EQ(Value(ctx.grid, "WDT Load reg.", "WDT Interval(ms)"), "4000.000");  // 46 875 / (46 875 / 4)
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT Control reg.", "Clock Source", "MCCR3"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT Control reg.", "CLKDIV", "WDTCLKIN / 256"));
    EXPECT_EQ(Value(ctx.grid, "WDT Load reg.", "WDT Interval(ms)"), "250.000");  // 46 875 / (48 MHz / 256)
    // Without PCLK there is no interval; the check still looks at the time it is given.
    SetClock(*dev, kLsicon, 0);
    SetClock(*dev, kMclksel, 0);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(dev->Block("WDT", 0)->value[kWdtTimeValue], 0.0);
}

// Values a project file may hold that the tables have no text or code string for: the page
// shows nothing and the line gets nothing in its place, never a text read past the list.
TEST(Tq6b75xPages, StoredValuesWithoutAText)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    struct Row {
        const char* entry;
        const char* blocks;
        int word;
        std::uint32_t bits;
        const char* group;
        const char* item;
        const char* line;
    };
    const Row rows[] = {
        {"ADC", "ADC", 0, 2u, "Mode reg.", "TRGSEL", "\tADC_Config.TrgSel = ;\n"},
        {"ADC", "ADC", 3, 9u, "Trigger Select reg.", "SEQTRG0", "\tHAL_ADC_TriggerlSel(ADC, 0x0000000 );\n"},
        {"DAC", "DAC", 1, 12u, "Programmable Gain", "PGASel", "\tDA_config.PGASel = ;\t\t\t\t//Output Gain Selection\n"},
        {"EBI", "EBI", 0, (1u << 15) | (3u << 16), "EBI0 Settings", "MWIDTH",
         "\tEBICFG.MemoryWidth = ;\t\t\t// Select transfer direction\n"},
        {"TIMER30", "TIMER3", 0, 3u << 6, "Control reg.", "T30CPOL", "\tTimerConfig.CPOL = ;\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        RegImage& block = *dev->Block(r.blocks, 0);
        block = RegImage{};
        block.word[r.word] = r.bits;
        Select(*dev, ctx.grid, r.entry);
        EXPECT_EQ(Value(ctx.grid, r.group, r.item), "");
        EXPECT_NE(GenerateOne(*dev, r.blocks, 0).peri.find(r.line), std::string::npos) << r.line;
    }
}

// Every number item of every page of TQ6B75x and TQ6H60x takes only what its field's bits hold,
// and every choice has no more texts than its bits can index: nothing the page takes is cut to
// the field (TQ6H60x's RTO, 20 bits, stated 0 to 16777215).
TEST(Tq6b75xPages, EveryFieldOfTheseFamiliesTakesOnlyWhatItsBitsHold)
{
    HeadlessContext ctx;
    std::vector<std::unique_ptr<CDev_Parent>> devices;
    devices.push_back(SampleDevice("dev_TQ6B75x", "TQ6B75x"));
    for (auto& dev : LoadDevices(SampleDevInfoDir() + "/dev_TQ6H60x/Package.txt"))
        devices.push_back(std::move(dev));
    int numbers = 0;
    for (auto& dev : devices) {
        ASSERT_NE(dev, nullptr);
        auto& family = dynamic_cast<FamilyFrame&>(*dev);
        std::vector<std::pair<std::string, const PropDesc*>> tables;
        if (family.Desc().clockPage.fields)
            tables.emplace_back("Clock", family.Desc().clockPage.fields(family, 0));
        for (const BlockSpec& blocks : family.Desc().blocks)
            if (blocks.kind && blocks.kind->fields)
                tables.emplace_back(blocks.id, blocks.kind->fields);
        for (const auto& [table, fields] : tables) {
            for (const PropDesc* rec = fields; rec->kind != kFieldEnd; ++rec) {
                const std::string where = dev->partName + " " + table + " " + (rec->name ? rec->name : "");
                const std::uint64_t holds = rec->width >= 1 && rec->width <= 31 ? (1ull << rec->width) - 1 : 0xFFFFFFFFull;
                EXPECT_LE(rec->shift + (rec->width >= 1 ? rec->width : 32), 32) << where;
                if (rec->kind == kFieldInt || rec->kind == kFieldIntIrq) {
                    ++numbers;
                    EXPECT_LE(TakesOfField(*rec).high, static_cast<double>(holds)) << where;
                } else if (rec->kind == kFieldChoice || rec->kind == kFieldChoiceIrq) {
                    std::uint64_t texts = 0;
                    while (texts < kTableTexts && rec->text[texts] && rec->text[texts][0])
                        ++texts;
                    EXPECT_LE(texts, holds + 1) << where;
                }
            }
        }
    }
    EXPECT_GT(numbers, 50);
}

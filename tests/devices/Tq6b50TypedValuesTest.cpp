// TQ6B50x and TQ6E55x: a time or rate typed before the clock is set, or before it changes, is
// what every recalculation fits, so the page and the generated code show what the same value
// typed at the clock of the moment gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tq6b50Fixture.h"
#include "TypedValuesSupport.h"

using namespace b50test;
using tdtest::EditPage;
using tdtest::ItemEdit;
using namespace typedtest;

namespace {

using namespace tq6b50clock;

constexpr const char* kClockGroup = "External Oscillator";

// The page item's text with the entry selected.
std::string Shown(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry, const std::string& group,
                  const std::string& item)
{
    Select(dev, grid, entry);
    return Value(grid, group, item);
}

::testing::AssertionResult FunctionIs(CDev_Parent& dev, const std::string& function, const std::string& golden)
{
    TempDir dir;
    WriteFileBytes(dir / "function.c", Section(GeneratePeri(dev, dir), function));
    return FileMatchesGolden(dir / "function.c", Golden(golden));
}

}  // namespace

// USART10 at 9600 bit/s and TIMER10 at 1 ms on PCLK / 40, typed on a new project before its
// clock runs; then the clock set up on its page, through the WDTRC to the 40 MHz HIRC.
TEST(Tq6b50TypedValues, RateAndPeriodTypedBeforeTheClockIsSetUp)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "USART10");
    Enable(*dev, "TIMER10");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "USART10", {{"Baudrate reg.", "Baudrate", "9600"}}));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER10",
                         {{"Prescaler reg.", "PCLK divisor", "40"}, {"Data A reg.", "Period (ms)", "1"}}));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "Clock",
                         {{kClockGroup, "WDTRCEN", "Enable"},
                          {kClockGroup, "MCLKSEL", "WDTRC"},
                          {kClockGroup, "HIRCEN", "Enable"},
                          {kClockGroup, "MCLKSEL", "HIRC"},
                          {kClockGroup, "HCLKDIV", "MCLK/1"}}));
    EXPECT_EQ(Value(ctx.grid, kClockGroup, "PCLK(MHz)"), "40.000");
    EXPECT_EQ(Shown(*dev, ctx.grid, "USART10", "Baudrate reg.", "Baudrate"), "9615.385");
    EXPECT_EQ(Shown(*dev, ctx.grid, "TIMER10", "Data A reg.", "Period (ms)"), "1.000");
    EXPECT_TRUE(FunctionIs(*dev, "Init_USART10", "Init_USART10_typed.c"));
    EXPECT_TRUE(FunctionIs(*dev, "Init_TIMER10", "Init_TIMER10_typed.c"));
}

// Each typed value at the full clock (HIRC 40 MHz, 32 MHz on TQ6E55x), with PCLK at a sixteenth,
// without a clock and at the full clock again.
TEST(Tq6b50TypedValues, EachKindAfterClockChangesAndBack)
{
    struct Row {
        bool e55;
        const char* entry;
        std::vector<ItemEdit> setup;
        ItemEdit typed;
        const char* full;
        const char* slow;
        const char* code;  // a line of the Init_ function at the full clock
        const char* function;
    };
    const Row rows[] = {
        // 1 MHz: 1000 ticks; 62.5 kHz: 62.5 ticks, a tie going up to 63.
        {false, "TIMER10", {{"Prescaler reg.", "PCLK divisor", "40"}}, {"Data A reg.", "Period (ms)", "1"},
         "1.000", "1.008", "\tTIMER1n_Config.ADR = 1000;\n", "Init_TIMER10"},
        {false, "TIMER21", {{"Prescaler reg.", "divisor(1~4096)", "40"}}, {"Data A reg.", "Period (ms)", "1"},
         "1.000", "1.008", "\tTIMER2n_Config.ADR = 1000;\n", "Init_TIMER21"},
        {false, "TIMER30_PWM", {{"Prescaler reg.", "Clock source", "PCLK"}, {"Prescaler reg.", "divisor(1~4096)", "40"}},
         {"Period/Duty reg.", "Period (ms)", "1"}, "1.000", "1.008", "\tTIMER30->PDR = 0x000003E8;\n", "Init_TIMER30"},
        // The delay counts one tick less (10 - 1), at least two ticks; the trigger two less.
        {false, "TIMER30_PWM", {{"Prescaler reg.", "Clock source", "PCLK"}, {"Prescaler reg.", "divisor(1~4096)", "40"}},
         {"Output delay reg.", "Delay (ms)", "0.01"}, "0.010", "0.032", "\tTIMER30->DLY = 0x00000009;\n", "Init_TIMER30"},
        {false, "TIMER30_PWM", {{"Prescaler reg.", "Clock source", "PCLK"}, {"Prescaler reg.", "divisor(1~4096)", "40"}},
         {"Trigger Generator reg.", "Trigger (ms)", "0.1"}, "0.100", "0.096", "\tTIMER30->ADTDR = 0x00000062;\n",
         "Init_TIMER30"},
        // PCLK / 4: 10 MHz, 10007 ticks; 625 kHz: 625 ticks.
        {false, "WDT", {{"Control reg.", "Clock source", "PCLK"}}, {"Data reg.", "Period (ms)", "1.0007"}, "1.001",
         "1.000", "\twdtCfg.wdtTmrConst = 0x002716;\n", "Init_WDT"},
        // HCLK / 32: 1.25 MHz, 12500 ticks; 78.125 kHz, 781 ticks.
        {false, "WakeupTimer", {}, {"Data reg.", "Period (ms)", "10"}, "10.000", "9.997",
         "\tHAL_SCU_SetWakupData(0x30D3);\n", "Init_WakeupTimer"},
        // PCLK / 16: 2.5 MHz over 260; 156.25 kHz over 16.
        {false, "USART11", {}, {"Baudrate reg.", "Baudrate", "9600"}, "9615.385", "9765.625",
         "\tUSTConfigStruct.Baudrate = (int)9615.385;\n", "Init_USART11"},
        // 32 MHz: 2 MHz over 208 (over 104 for 19200); 125 kHz over 13 (over 7).
        {true, "USART10", {}, {"Baudrate reg.", "Baudrate", "9600"}, "9615.385", "9615.385",
         "\tUSTConfigStruct.Baudrate = (int)9615.385;\n", "Init_USART10"},
        {true, "USART12", {}, {"Baudrate reg.", "Baudrate", "19200"}, "19230.769", "17857.143",
         "\tUSTConfigStruct.Baudrate = (int)19230.769;\n", "Init_USART12"},
        // 32 MHz / 32: 1 MHz; 62.5 kHz.
        {true, "TIMER13", {{"Prescaler reg.", "PCLK divisor", "32"}}, {"Data A reg.", "Period (ms)", "1"}, "1.000",
         "1.008", "\tTIMER1n_Config.ADR = 1000;\n", "Init_TIMER13"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.e55 ? "TQ6E55x " : "TQ6B50x ") + r.entry + " " + r.typed.item);
        HeadlessContext ctx;
        std::unique_ptr<Tq6b50Family> dev;
        if (r.e55)
            dev = E55Device();
        else
            dev = Device();
        Enable(*dev, r.entry);
        RunOnHirc(*dev);
        const auto shown = TypeOnPage(*dev, ctx.grid, r.entry, r.setup, r.typed);
        ExpectThroughClockChanges({[&] { RunOnHirc(*dev); }, [&] { SetClock(*dev, kHclkdiv, 0); },  // MCLK / 16
                                   [&] { SetClock(*dev, kHircen, 0); }},
                                  shown, r.full, r.slow);
        TempDir dir;
        EXPECT_TRUE(FunctionHolds(GeneratePeri(*dev, dir), r.function, r.code));
    }
}

// 115200 bit/s typed at PCLK 40 MHz gives 2.5 MHz over 22; at PCLK 10 MHz the request gives
// 625 kHz over 5, the fitted rate over 6. A project saved with its request fits 115200 again;
// one of an older build, which holds the fitted rate alone, takes that as the request, as the
// older build did.
TEST(Tq6b50TypedValues, TheRequestInTheProjectFile)
{
    HeadlessContext ctx;
    TempDir dir;
    FamilyContext saved, older;
    saved.projectFile = dir / "saved.vda";
    older.projectFile = dir / "older.vda";
    auto dev = Device();
    RunOnHirc(*dev);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "USART10", {{"Baudrate reg.", "Baudrate", "115200"}}));
    EXPECT_EQ(Value(ctx.grid, "Baudrate reg.", "Baudrate"), "113636.364");
    dev->SetContext(&saved);
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // An older build leaves the doubles past those the kinds show at 0.
    RegImage& usart = *dev->Block("USART", 0);
    for (int i = 32; i < kRegWords; ++i)
        usart.value[i] = 0;
    dev->SetContext(&older);
    ASSERT_TRUE(dev->SaveDeviceSettings());

    struct Case {
        const char* what;
        FamilyContext* file;
        const char* atTenMhz;
    };
    const Case cases[] = {
        {"saved with its request", &saved, "125000.000"},
        {"of an older build", &older, "104166.667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto back = Device();
        back->SetContext(c.file);
        ASSERT_TRUE(back->LoadDeviceSettings());
        back->SetContext(nullptr);
        EXPECT_EQ(Shown(*back, ctx.grid, "USART10", "Baudrate reg.", "Baudrate"), "113636.364");
        SetClock(*back, kHclkdiv, 2);  // MCLK / 4
        EXPECT_EQ(Shown(*back, ctx.grid, "USART10", "Baudrate reg.", "Baudrate"), c.atTenMhz);
    }
}

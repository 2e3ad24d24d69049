// The TZ families: a time or rate typed at one MCLK is fitted anew from what was typed at every
// other, so MCLK changed and back shows it as it was, and the code carries its count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TzKindsFixture.h"
#include "TzKindsSupport.h"
#include "TypedValuesSupport.h"

using namespace tzkinds;
using namespace typedtest;

TEST(TzTypedValues, ThroughMclkChangesAndBack)
{
    struct Row {
        const Sample& sample;
        const char* entry;
        std::vector<ItemEdit> setup;
        ItemEdit typed;
        const char* full;  // at MCLK 8 MHz
        const char* slow;  // at MCLK 4 MHz
        const char* code;  // in the Init_ function at 8 MHz
        const char* function;
    };
    const Row rows[] = {
        // MCLK / 2 / 64: 62.5 kHz, 62.59 ticks; 31.25 kHz, 31.3 ticks.
        {k6136, "TIMER8", {{"Prescaler reg.", "divisor(1~64)", "64"}}, {"General A reg.", "Period (ms)", "1.0015"},
         "1.008", "0.992", "T_cfg.GRA = 0x0000003F;", "Init_TIMER8"},
        // MCLK / 256: 31.25 kHz, 31.3 ticks; 15625 Hz, 15.65 ticks.
        {k6136, "WDT", {{"Control reg.", "Clock divisor", "256"}}, {"Load reg.", "Period (ms)", "1.0015"}, "0.992",
         "1.024", "wdt_config.wdtTmrConst = 0x0000001E;", "Init_WDT"},
        // Above MCLK / 3 the request is held there.
        {k6136, "SPI1", {}, {"Baudrate, Enable", "Baudrate", "3000000"}, "2666666.667", "1333333.333",
         "// baudrate = 2666666.667", "Init_SPI1"},
        // XIN / 32: 250 kHz, 2.65 ticks; 125 kHz, 1.33 ticks, held to 2.
        {k4472, "FreeRunTimer", {{"Mode reg.", "Clock source", "XIN/32"}}, {"Mode reg.", "Period (ms)", "0.0106"},
         "0.012", "0.016", "HAL_FRT_SetPeriod(FRT, 0x00000002);", "Init_FRT"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.sample.family) + " " + r.entry + " " + r.typed.item);
        HeadlessContext ctx;
        auto dev = Selected(ctx, r.sample, r.entry, 8e6);
        const auto shown = TypeOnPage(*dev, ctx.grid, r.entry, r.setup, r.typed);
        ExpectThroughClockChanges({[&] { MclkFromXin(*dev, 8e6); }, [&] { MclkFromXin(*dev, 4e6); },
                                   [&] { Tz(*dev).oscEnables = 0; }},
                                  shown, r.full, r.slow);
        EXPECT_TRUE(FunctionHolds(PeriText(*dev), r.function, r.code));
    }
}

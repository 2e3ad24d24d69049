// The PLL families' timers and watchdog on PCLK (MCLK): a time typed at one MCLK is fitted anew
// from what was typed at every other, so MCLK changed and back shows it as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PllKindsFixture.h"
#include "TypedValuesSupport.h"

using namespace pllkinds;
using namespace typedtest;

// 1.0015 ms on PCLK / 32: at MCLK 32 MHz 1001.5 ticks of 1 MHz, a tie going up to 1002; at
// 8 MHz 250.375 ticks of 250 kHz, 250. The watchdog on its selector from MCLK / 1, divided by 4:
// 8 MHz, 8012 ticks; 2 MHz, 2003.
TEST(PllTypedValues, TimesThroughMclkChangesAndBack)
{
    struct Row {
        const char* entry;
        std::vector<ItemEdit> setup;
        ItemEdit typed;
        const char* full;
        const char* slow;
        const char* function;
    };
    const Row rows[] = {
        {"TIMER10", {{"Control reg.", "Clock source", "PCLK/divisor"}, {"Prescaler reg.", "divisor", "32"}},
         {"Data A reg.", "Period (ms)", "1.0015"}, "1.002", "1.000", "Init_TIMER10"},
        {"TIMER21", {{"Prescaler reg.", "divisor(1~4096)", "32"}}, {"Data A reg.", "Period (ms)", "1.0015"}, "1.002",
         "1.000", "Init_TIMER21"},
        {"TIMER30_PWM", {{"Prescaler reg.", "Clock source", "PCLK"}, {"Prescaler reg.", "divisor(1~4096)", "32"}},
         {"Period/Duty reg.", "Period (ms)", "1.0015"}, "1.002", "1.000", "Init_TIMER30"},
    };
    for (Fam family : kFamilies) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(NameOf(family)) + " " + r.entry);
            HeadlessContext ctx;
            auto dev = Sample(family);
            Enable(*dev, r.entry);
            Mclk(Pll(*dev), 32);
            const auto shown = TypeOnPage(*dev, ctx.grid, r.entry, r.setup, r.typed);
            // MCLK from a PLL that is off: no clock.
            ExpectThroughClockChanges({[&] { Mclk(Pll(*dev), 32); }, [&] { Mclk(Pll(*dev), 8); },
                                       [&] { Pll(*dev).oscEnable &= ~kPllOn; }},
                                      shown, r.full, r.slow);
            // The count at 32 MHz; TQ6B60x and TQ6B70x write the TIMER30 registers in hexadecimal.
            const bool registers = family != Fam::B65 && std::string(r.entry) == "TIMER30_PWM";
            EXPECT_TRUE(FunctionHolds(Generate(*dev).peri, r.function, registers ? " = 0x000003EA;" : " = 1002;"));
        }
    }
}

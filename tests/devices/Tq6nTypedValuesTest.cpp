// TQ6N and TQ6W90x: a time typed at one clock is fitted anew from what was typed at every other,
// so the clock changed and back shows it as it was, and the code carries its count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tq6nClockedKindsFixture.h"
#include "TypedValuesSupport.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nclocked;
using b50test::GeneratePeri;
using namespace typedtest;

namespace {

// HIRC as MCLK with HCLK = MCLK / 1 (code 4) or MCLK / 16 (code 0), PCLK = HCLK.
void RunAt(CDev_Parent& dev, std::uint32_t hclkDivider)
{
    SetClock(dev, tq6b50clock::kHircen, 1);
    SetClock(dev, tq6b50clock::kHclkdiv, hclkDivider);
    SetClock(dev, tq6b50clock::kPclkdiv, 0);
    dev.RecalcDerived();
}

}  // namespace

// HIRC 32 MHz (TQ6W90x 40 MHz), then HCLK and PCLK at a sixteenth, no clock, and 32 MHz again.
TEST(Tq6nTypedValues, TimesThroughClockChangesAndBack)
{
    struct Row {
        const char* family;
        const char* entry;
        std::vector<ItemEdit> setup;
        ItemEdit typed;
        const char* full;
        const char* slow;
        const char* code;  // in the Init_ function at the full clock
        const char* function;
    };
    const Row rows[] = {
        // PCLK / 32: 1 MHz, 1001.5 ticks, a tie going up; 62.5 kHz, 62.59 ticks.
        {"TQ6N50x", "TIMER40", {{"Prescaler reg.", "PCLK divisor", "32"}}, {"Data A reg.", "Period (ms)", "1.0015"},
         "1.002", "1.008", " = 1002;", "Init_TIMER40"},
        {"TQ6N65x", "TIMER41", {{"Prescaler reg.", "PCLK divisor", "32"}}, {"Data B reg.", "PWM duty (ms)", "1.0015"},
         "1.002", "1.008", nullptr, "Init_TIMER41"},
        // PCLK / 256: 125 kHz, 125.19 ticks; 7812.5 Hz, 7.82 ticks.
        {"TQ6N60x", "WDT", {{"Control reg.", "Clock source", "PCLK"}, {"Control reg.", "Clock divisor", "256"}},
         {"Data reg.", "Period (ms)", "1.0015"}, "1.000", "1.024", "0x00007C", "Init_WDT"},
        // 40 MHz / 40: 1 MHz; 2.5 MHz / 40: 62.5 kHz.
        {"TQ6W90x", "TIMER10", {{"Prescaler reg.", "PCLK divisor", "40"}}, {"Data A reg.", "Period (ms)", "1.0015"},
         "1.002", "1.008", " = 1002;", "Init_TIMER10"},
        // HCLK / 32: 1.25 MHz, 12500 ticks; 78.125 kHz, 781.25 ticks.
        {"TQ6W90x", "WakeupTimer", {}, {"Data reg.", "Period (ms)", "10"}, "10.000", "9.997", "(0x30D3)",
         "Init_WakeupTimer"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.family) + " " + r.entry + " " + r.typed.item);
        HeadlessContext ctx;
        auto dev = SampleOf(r.family);
        ASSERT_NE(dev, nullptr);
        Frame(*dev).peris[static_cast<std::size_t>(dev->FindPeri(r.entry))].enabled = true;
        RunAt(*dev, 4);
        const auto shown = TypeOnPage(*dev, ctx.grid, r.entry, r.setup, r.typed);
        ExpectThroughClockChanges({[&] { RunAt(*dev, 4); }, [&] { RunAt(*dev, 0); }, [&] { StopClock(*dev); }}, shown,
                                  r.full, r.slow);
        if (r.code) {
            TempDir dir;
            EXPECT_TRUE(FunctionHolds(GeneratePeri(*dev, dir), r.function, r.code));
        }
    }
}

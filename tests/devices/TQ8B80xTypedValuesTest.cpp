// TQ8B80x: a time, rate or frequency typed at one PCLK is fitted anew from what was typed at
// every other, so PCLK changed and back shows it as it was, and the code carries its count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TQ8B80xKindsSupport.h"
#include "TypedValuesSupport.h"

using namespace tq8b80test;
using namespace typedtest;

namespace {

void EnableEntry(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

// PCLK at 32 MHz, or at 4 MHz: HCLK = MCLK / 4 and PCLK = HCLK / 2.
void Pclk(CDev_TQ8B80x& dev, bool slow)
{
    SetClock(dev, tq8b80::kMclksel, 2);
    SetClock(dev, tq8b80::kHclkdiv, slow ? 2 : 0);
    SetClock(dev, tq8b80::kPclkdiv, slow ? 1 : 0);
    dev.RecalcDerived();
}

}  // namespace

TEST(TQ8B80xTypedValues, ThroughPclkChangesAndBack)
{
    struct Row {
        const char* entry;
        std::vector<tdtest::ItemEdit> setup;
        tdtest::ItemEdit typed;
        const char* full;
        const char* slow;
        const char* code;  // in the init_ function at 32 MHz
        const char* function;
    };
    const Row rows[] = {
        // TCLK / 2 of PCLK / 16: 1 MHz, 1001.5 ticks (a tie goes up); 125 kHz, 125.19 ticks.
        {"TIMER0", {{"Prescaler reg.", "divisor(1~1024)", "16"}}, {"General A reg.", "Period (ms)", "1.0015"}, "1.002",
         "1.000", "timer_type->GRA = 0x000003E9;", "init_TIMER0"},
        // 32 MHz over 11 is nearer 3 MHz than over 10; 4 MHz over 1 and over 2 are as near, the
        // larger divider taken.
        {"PWM0", {}, {"Prescaler 0123", "Freq. (MHz)", "3"}, "2.909", "2.000", "(PWMPRSn_CLKEN | 0x0000000A);",
         "init_PWM0"},
        {"SPI0", {}, {"Baudrate, Enable", "Baudrate", "3000000"}, "2909090.909", "1333333.333",
         "SPIn->BR = 0x0000000A;", "init_SPI0"},
        {"ADC", {}, {"Mode reg.", "Freq. (MHz)", "3"}, "2.909", "4.000", "adc->MR |= 0x0A;", "init_ADC"},
        // PCLK / 256: 125 kHz, 125.19 ticks; 15625 Hz, 15.65 ticks.
        {"WDT", {{"Control reg.", "Clock divisor", "256"}}, {"Load reg.", "Period (ms)", "1.0015"}, "1.000", "1.024",
         "0x0000007C", "init_WDT"},
        {"FreeRunTimer", {{"Control reg.", "Clock divisor", "256"}}, {"Period reg.", "Period (ms)", "1.0015"}, "1.000",
         "1.024", "0x0000007C", "init_FRT"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.entry) + " " + r.typed.item);
        Session s;
        EnableEntry(*s.dev, r.entry);
        Pclk(*s.dev, false);
        const auto shown = TypeOnPage(*s.dev, s.ctx.grid, r.entry, r.setup, r.typed);
        ExpectThroughClockChanges({[&] { Pclk(*s.dev, false); }, [&] { Pclk(*s.dev, true); }, [&] { StopPclk(*s.dev); }},
                                  shown, r.full, r.slow);
        TempDir dir;
        EXPECT_TRUE(FunctionHolds(GenerateKinds(*s.dev, dir).peri, r.function, r.code));
    }
}

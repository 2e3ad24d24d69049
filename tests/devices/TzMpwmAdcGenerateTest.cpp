// TZ families: Init_MPWM and Init_ADC of new and configured projects, each the one enabled entry of
// its project, compared with golden files written by hand; the handlers that follow each
// interrupt decision, and the order of the Init calls.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"
#include "TzKindsSupport.h"

using namespace tzkinds;

namespace {

struct Item {
    const char* group;
    const char* item;
    const char* value;
};

struct GoldenCase {
    const char* golden;  // <golden>.c and <golden>.h
    Sample sample;
    void (*clock)(TzFamily& tz);  // clock settings before the first recompute; nullptr: a new project's
    const char* entry;
    const char* function;
    std::vector<Item> edits;
};

// MPWM clocks of 10 MHz from the first recompute on: IOSC (20 MHz) / 2 on TZ73D6136, HSI
// (40 MHz) / 4 on TZ70D4472.
void Mpwm0At10MHz(TzFamily& tz)
{
    tz.oscEnables |= 1 << 2;
    *tz.Item(kMpwm0Clock) = ClockItem{1, 2, 0.0};
}
void MpwmAt10MHz(TzFamily& tz)
{
    tz.oscEnables |= 1 << 6;
    *tz.Item(kMpwm0Clock) = ClockItem{2, 4, 0.0};
}

const GoldenCase kCases[] = {
    {"Mpwm0_TZ73D6136_new", k6136, Mpwm0At10MHz, "MPWM0", "Init_MPWM0", {}},
    {"Mpwm0_TZ73D6136_set", k6136, Mpwm0At10MHz, "MPWM0", "Init_MPWM0",
     {{"Mode reg.", "PWM mode", "Motor"},
      {"Mode reg.", "Motor CH. mode", "1CH. asymmetirc"},
      {"Mode reg.", "Duty update", "Bottom & Period match"},
      {"Mode reg.", "PWM count", "Up/Down"},
      {"Port mode reg.", "Hi/Low CH.", "PWM/Hi-Z"},
      {"Port mode reg.", "UL polarity", "Invert"},
      {"Period, Duty", "Freq. (kHz)", "20"},
      {"Period, Duty", "Duty UH(%)", "50"},
      {"Period, Duty", "Duty VL(%)", "33.3"},
      {"Period, Duty", "Duty WH(%)", "150"},
      {"Control reg.", "PWM enable", "Yes"},
      {"Control reg.", "IRQ interval", "4"},
      {"Interrupt reg.", "Period interrupt", "Enable"},
      {"Dead time reg.", "Dead time", "Enable"},
      {"Dead time reg.", "Timer", "1FF"},
      {"Protection reg.", "Ext. PRTIN", "Enable"},
      {"Protection reg.", "Protection mode", "All control"},
      {"Over voltage reg.", "Ext. PRTIN", "Enable"},
      {"Over voltage reg.", "Debounce", "2"},
      {"Trigger control reg.", "Trigger enable", "X @both"},
      {"ADC Trigger #1 reg.", "ADC trigger", "Up count match"},
      {"ADC Trigger #1 reg.", "Trigger time (ms)", "0.01"}}},
    {"Mpwm_TZ70D4472", k4472, MpwmAt10MHz, "MPWM", "Init_MPWM",
     {{"Mode reg.", "Update @Period match", "Yes"},
      {"Mode reg.", "Motor CH. mode", "1CH. symmetric"},
      {"Output Level reg.", "UH Level", "Invert"},
      {"Force output reg.", "WL -> High", "Yes"},
      {"Period, Duty", "Freq. (kHz)", "10"},
      {"Period, Duty", "Duty UL(%)", "25"},
      {"Control reg.", "PWM enable", "Yes"},
      {"Interrupt reg.", "UL/ATR1 interrupt", "Enable"},
      {"Dead time reg.", "Protect short", "Disable"},
      {"Dead time reg.", "Clock in", "PWM clk / 16"},
      {"Dead time reg.", "Timer", "20"},
      {"PRTIN protection", "Protection", "Enable"},
      {"PRTIN protection", "Interrupt", "Enable"},
      {"PRTIN protection", "U-H protection", "Enable"},
      {"OVIN protection", "Interrupt", "Enable"},
      {"ADC Trigger #2 reg.", "Trigger update", "Trigger reg. update"},
      {"ADC Trigger #2 reg.", "ADC trigger", "Down count match"},
      {"ADC Trigger #2 reg.", "Trigger time (ms)", "0.05"}}},
    // A new project's MPWM clock: the ROSC (1 MHz) undivided.
    {"Mpwm0_TZ73D2072_prot", k2072, nullptr, "MPWM", "Init_MPWM0",
     {{"PRTIN0 protection", "Interrupt", "Enable"}, {"OVIN0 protection", "Interrupt", "Enable"}}},
    {"Adc0_TZ73D6136_new", k6136, nullptr, "ADC0", "Init_ADC0", {}},
    {"Adc0_TZ73D6136_burst", k6136, nullptr, "ADC0", "Init_ADC0",
     {{"Mode reg.", "ADC mode", "Burst"},
      {"Mode reg.", "Burst count", "4"},
      {"Mode reg.", "Burst wait", "Enable"},
      {"Mode reg.", "Burst wait count", "16"},
      {"Mode reg.", "DMA enable", "Yes"},
      {"Control reg.1", "Clock source", "EXT.(MCCR6)"},
      {"Control reg.1", "Clock divisor", "5"},
      {"Control reg.1", "Sampling", "7"},
      {"Burst CH. reg.", "BSR1CH CH#", "1"},
      {"Burst CH. reg.", "BSR2CH CH#", "2"},
      {"Burst CH. reg.", "BSR3CH CH#", "3"},
      {"INT. enable reg.", "Single conv. INT.", "Enable"},
      {"INT. enable reg.", "Burst conv. INT.", "Enable"}}},
    {"Adc1_TZ73D2072_seq", k2072, nullptr, "ADC1", "Init_ADC1",
     {{"Mode reg.", "ADC mode", "Burst"},
      {"Mode reg.", "Burst count", "3"},
      {"Mode reg.", "Sampling count", "a"},
      {"Mode reg.", "Trigger source", "Timer"},
      {"Clock control reg.", "Clock divisor", "6"},
      {"Trigger selection reg.", "Burst/1st sequence", "Timer1, MP0ATR2"},
      {"Trigger selection reg.", "2nd sequence", "Bottom"},
      {"Trigger selection reg.", "3rd sequence", "Period"},
      {"INT. enable reg.", "Sequence conv. INT.", "Enable"},
      {"INT. enable reg.", "DMA done INT.", "Enable"}}},
    {"Adc_TZ70D4472", k4472, nullptr, "ADC", "Init_ADC",
     {{"Mode reg.", "Sampling count", "3"},
      {"Clock control reg.", "Clock source", "EXT.(MCCR7)"},
      {"INT. enable reg.", "Single conv. INT.", "Enable"}}},
};

// The sample device with the entry enabled after the page edits; fails at the first item the
// page lacks.
std::unique_ptr<CDev_Parent> Configured(HeadlessContext& ctx, const GoldenCase& c)
{
    auto dev = SampleTz(c.sample);
    if (c.clock)
        c.clock(Tz(*dev));
    Select(*dev, ctx.grid, c.entry);
    for (const Item& e : c.edits)
        EXPECT_TRUE(Edit(*dev, ctx.grid, e.group, e.item, e.value)) << e.group << " / " << e.item;
    Enable(*dev, c.entry);
    return dev;
}

}  // namespace

TEST(TzMpwmAdcGenerate, InitFunctionsMatchTheGoldenFiles)
{
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.golden);
        HeadlessContext ctx;
        auto dev = Configured(ctx, c);
        ExpectFrom(*dev, c.function, c.golden);
        TempDir dir;
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        EXPECT_EQ(timingtest::InitCalls(dir), "\t" + std::string(c.function) + "();\n}\n\n");
    }
}

// Each interrupt decision adds its NVIC pair and its handler alone; any IER bit is the
// period/duty decision.
TEST(TzMpwmAdcGenerate, EachMpwmInterruptDecisionAlone)
{
    struct Case {
        const char* what;
        int word;
        std::uint32_t value;
        const char* irq;      // the IRQn written
        const char* handler;  // the handler written
    };
    const Case cases[] = {
        {"an IER bit", 13, 1u << 3, "MPWM1_IRQn", "void\tMPWM1_IRQHandler(void)"},
        {"PCR b23 alone", 16, 1u << 23, "MPWM1PROT_IRQn", "void MPWM1PROT_IRQHandler(void)"},
        {"OVCR b23 alone", 18, 1u << 23, "MPWM1OVV_IRQn", "void\tMPWM1OVV_IRQHandler(void)"},
    };
    for (const Case& c : cases) {
        auto dev = SampleTz(k6136);
        Enable(*dev, "MPWM1");
        BlockOf(*dev, "MPWM", 1).word[c.word] = c.value;
        const std::string peri = PeriText(*dev);
        EXPECT_EQ(Count(peri, "NVIC_EnableIRQ("), 1) << c.what;
        EXPECT_EQ(Count(peri, "NVIC_EnableIRQ(" + std::string(c.irq) + ");"), 1) << c.what;
        EXPECT_EQ(Count(peri, "_IRQHandler(void)\n{"), 1) << c.what;
        EXPECT_EQ(Count(peri, std::string(c.handler) + "\n{"), 1) << c.what;
        EXPECT_EQ(Count(peri, "  = 0x"), 23) << c.what;
        EXPECT_EQ(Count(peri, "\tMP1->ATR6  = 0x00000000;\n"), 1) << c.what;
    }
    // PCR b23 is no decision on TZ70D4472, where PCR0 b7 is.
    auto tz70 = SampleTz(k4472);
    Enable(*tz70, "MPWM");
    BlockOf(*tz70, "MPWM").word[16] = 1u << 23;
    EXPECT_EQ(Count(PeriText(*tz70), "NVIC_"), 0);
    EXPECT_EQ(Count(PeriText(*tz70), "  = 0x"), 22);
}

// An interrupt word with none of the listed bits still enables the interrupt line and has its
// handler; a single mode still writes the DMA line from its bit; a stored mode 2 is burst.
TEST(TzMpwmAdcGenerate, AdcLinesFollowTheWords)
{
    auto dev = SampleTz(k6136);
    Enable(*dev, "ADC2");
    RegImage& b = BlockOf(*dev, "ADC", 2);
    b.word[9] = 1u << 7;
    std::string peri = PeriText(*dev);
    EXPECT_NE(peri.find("\tADC_Init(AD2, &ad_config);\n\t\n\t// Enable interrupt(s)\n"
                        "\tNVIC_SetPriority(ADC2_IRQn, ((0x01 << 1) | 0x01));\n\tNVIC_EnableIRQ(ADC2_IRQn);\n}\n\n"
                        "void ADC2_IRQHandler(void)\n"),
              std::string::npos)
        << peri;
    EXPECT_EQ(Count(peri, "ADC_IntConfig"), 0);

    b.word[0] = (1u << 17) | (2u << 4) | (0x23u << 24);
    b.word[6] = 0xFEDCBA98;
    peri = PeriText(*dev);
    EXPECT_EQ(Count(peri, "\tuint8_t BurstCh[8] = { 8, 9, 10, 11, 12, 13, 14, 15 };\n"), 1);
    EXPECT_EQ(Count(peri, "\tad_config.Mode = ADC_BURST_MODE;\n\tad_config.BurstCnt = 0x00;\n"
                          "\tad_config.BurstWaitEn = DISABLE;\n\tad_config.BurstWait = 0x23;\n"),
              1);
    EXPECT_EQ(Count(peri, "\t// TODO: Insert your DMA code here\n\tad_config.DmaOpt = ENABLE;\n"), 1);

    // TZ73D2072: a mode 2 or 3 writes no mode line; bit 1 of the interrupt word no enable line.
    auto tz73 = SampleTz(k2072);
    Enable(*tz73, "ADC0");
    BlockOf(*tz73, "ADC").word[0] = 3u << 4;
    BlockOf(*tz73, "ADC").word[7] = 0x2;
    peri = PeriText(*tz73);
    EXPECT_EQ(Count(peri, "ad_config.Mode"), 0);
    EXPECT_EQ(Count(peri, "HAL_ADC_ConfigInterrupt"), 0);
    EXPECT_EQ(Count(peri, "void ADC0_IRQHandler(void)\n"), 1);
}

// Init calls in the family's order: the ADCs after the watchdog and before the timers, the
// motor PWMs after the timers.
TEST(TzMpwmAdcGenerate, InitCallsInTheFamilysOrder)
{
    struct Case {
        Sample sample;
        std::vector<const char*> entries;
        const char* calls;
    };
    const Case cases[] = {
        {k6136, {"MPWM1", "UART0", "ADC2", "MPWM0", "TIMER0", "ADC0", "WDT"},
         "\tInit_WDT();\n\tInit_ADC0();\n\tInit_ADC2();\n\tInit_TIMER0();\n\tInit_MPWM0();\n\tInit_MPWM1();\n"
         "\tInit_UART0();\n}\n\n"},
        {k4472, {"MPWM", "ADC", "FreeRunTimer", "TIMER1"},
         "\tInit_FRT();\n\tInit_ADC();\n\tInit_TIMER1();\n\tInit_MPWM();\n}\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample.family);
        TempDir dir;
        auto dev = SampleTz(c.sample);
        for (const char* entry : c.entries)
            Enable(*dev, entry);
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        EXPECT_EQ(timingtest::InitCalls(dir), c.calls);
    }
}

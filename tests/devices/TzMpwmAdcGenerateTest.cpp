// TZ families: the NVIC lines and handlers that follow each MPWM interrupt decision, and the
// Init_ADC lines that follow the mode, DMA and interrupt words. Their golden cases are in
// TzKindsGenerateTest.cpp.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"
#include "TzKindsSupport.h"

using namespace tzkinds;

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
// handler; single mode still writes the DMA line from its bit; a stored mode 2 is burst.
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

    // Single mode, where the page hides the DMA items: the DMA line still follows bit 17.
    b.word[0] = 1u << 17;
    peri = PeriText(*dev);
    EXPECT_EQ(Count(peri, "\tad_config.Mode = ADC_SINGLE_MODE;\n"), 1);
    EXPECT_EQ(Count(peri, "\tad_config.DmaOpt = ENABLE;\n"), 1);
    EXPECT_EQ(Count(peri, "BurstCh"), 0);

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

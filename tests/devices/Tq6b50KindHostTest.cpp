// The kinds of the TQ6B50x variant on a second host: a family with the block layout of
// TQ6E55x (other keys and instance counts, its own bus clocks) runs the same TIMER1n, TIMER2n,
// watchdog, watch-timer, wake-up-timer, ADC and OPTION kinds, with the TQ6E55x records where
// the two families differ.
#include <gtest/gtest.h>

#include <climits>

#include "Tq6b50Fixture.h"
#include "frame/FamilyFrame.h"
#include "kinds/adc_tq6b50/AdcTq6b50.h"
#include "kinds/option_tq6b50/OptionTq6b50.h"
#include "kinds/timer1n_tq6b50/Timer1nTq6b50.h"
#include "kinds/timer2n_tq6b50/Timer2nTq6b50.h"
#include "kinds/wakeuptimer_tq6b50/WakeupTimerTq6b50.h"
#include "kinds/watchtimer_tq6b50/WatchTimerTq6b50.h"
#include "kinds/wdt_tq6b50/WdtTq6b50.h"

using namespace b50test;

namespace {

// The null pointer ends the list; the INT_MAX in kDesc sets no practical bound. The numbered names
// have to agree with the patterns and counts in kBlocks, for example TIMER10 to TIMER15 for six
// instances of TIMER1%d.
const char* const kDefinitions[] = {
    "Clock", "ADC AN# AVREF", "TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER14", "TIMER15", "TIMER20", "TIMER21",
    "WakeupTimer", "WatchTimer", "WDT", "OPTION", nullptr,
};

// Each row ties a block name and instance count to a kind and to the clock that kind asks the host
// for. ADC, TIMER1, WatchTimer and OPTION use the TQ6E55x records, the others those of TQ6B50x.
// OPTION runs on no clock.
const BlockSpec kBlocks[] = {
    {"ADC", 1, "ADC", 'A', &kAdcTq6e55, {Clock::Pclk}},
    {"TIMER1", 6, "TIMER1%d", 'C', &kTimer1nTq6e55, {Clock::Pclk}},
    {"TIMER2", 2, "TIMER2%d", 'D', &kTimer2nTq6b50, {Clock::Pclk}},
    {"WakeupTimer", 1, "WakeupTimer", 'H', &kWakeupTimerTq6b50, {Clock::Hclk}},
    {"WatchTimer", 1, "WatchTimer", 'I', &kWatchTimerTq6e55, {Clock::Mclk}},
    {"WDT", 1, "WDT", 'J', &kWdtTq6b50, {Clock::Pclk}},
    {"OPTION", 1, "OPTION", '+', &kOptionTq6e55},
};
// OPTION is in none of the three step lists: it is present as a block and a page table but takes
// no part in these runs.
const FamilyStep kRecompute[] = {{"ADC"}, {"TIMER1"}, {"TIMER2"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"}};
const FamilyStep kChecks[] = {{"ADC"}, {"TIMER1"}, {"TIMER2"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"}};
const GenStep kGeneration[] = {{"ADC"}, {"TIMER1"}, {"TIMER2"}, {"WakeupTimer"}, {"WatchTimer"}, {"WDT"}};
const FamilyDesc kDesc{
    .periDefinitions = kDefinitions,
    .maxDefinitions = INT_MAX,
    .lastPort = 'F',
    .blocks = kBlocks,
    .recompute = kRecompute,
    .checks = kChecks,
    .generation = kGeneration,
};

// A second host: its own bus clocks, set by the test, answered to the kinds' clock queries.
class SecondHost : public FamilyFrame {
public:
    // The package comes first because the pins must exist before they get names, and the
    // peripheral list is built once the names are in place.
    SecondHost() : FamilyFrame(kDesc)
    {
        SetPackage("E1", "TSSOP", 4);
        const char* names[] = {"PA0/AVREF/AN0", "PA7/AN7", "VDD", "VSS"};
        // Pins count from 1, the name array from 0.
        for (int n = 1; n <= 4; ++n)
            Pin(n)->names = names[n - 1];
        BuildPeriList();
        ResetDefaults();
    }
    // A clock this host does not have reads as 0 Hz, which the kinds treat as stopped.
    double ClockHz(ClockRef clock) const override
    {
        switch (clock.name) {
        case Clock::Mclk: return mclk;
        case Clock::Hclk: return hclk;
        case Clock::Pclk: return pclk;
        default: return 0.0;
        }
    }
    // Public so that a test can change a rate; derived values follow at the next RecalcDerived.
    double mclk = 32e6, hclk = 32e6, pclk = 16e6;
};

}  // namespace

// Checks the arithmetic of five kinds against this host's rates, then stops PCLK. Registers differ
// in what they hold: TIMER15 stores its tick count as it is, 1000 for 1 ms at 1 MHz, while the
// watchdog and the wake-up timer store one less, 39999 for 40000 ticks and 149 for 150.
TEST(Tq6b50KindHost, DerivedValuesOnTheSecondHostsBlocksAndClocks)
{
    HeadlessContext ctx;
    SecondHost host;
    RegImage& t15 = *host.Block("TIMER1", 5);
    t15.word[4] = 16;
    t15.value[1] = 1.0;
    RegImage& wdt = *host.Block("WDT", 0);
    wdt.word[6] = 1;
    wdt.value[2] = 10.0;
    host.Block("ADC", 0)->word[2] = 7;
    host.RecalcDerived();
    EXPECT_EQ(t15.word[1], 1000u);             // 16 MHz / 16
    EXPECT_EQ(wdt.word[2], 39999u);            // 4 MHz: 40000 ticks
    // Prescaler word 7 divides by 8: 16 MHz / 8 = 2 MHz, kept in Hz.
    EXPECT_EQ(host.Block("ADC", 0)->value[2], 2e6);
    EXPECT_EQ(host.Block("WakeupTimer", 0)->word[1], 149u);  // 1 MHz: 0.15 ms is 150 ticks
    EXPECT_DOUBLE_EQ(host.Block("WatchTimer", 0)->value[2], 0.256);  // 32 MHz / 64, 128 clocks

    host.pclk = 0;
    // Switches the two entries on, since disabled ones are not reported: the ADC runs on PCLK as
    // well but stays off and gives no message.
    host.TogglePeri(host.FindPeri("TIMER15"));
    host.TogglePeri(host.FindPeri("WDT"));
    host.RecalcDerived();
    host.RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"TIMER15 : PCLK frequency is 0Hz", "WDT : PCLK frequency is 0Hz"}));
    // With its clock stopped the timer does not keep the entered 1.0 ms; the period reads -1.0.
    EXPECT_EQ(t15.value[1], -1.0);
}

TEST(Tq6b50KindHost, TheSecondHostsGenerators)
{
    HeadlessContext ctx;
    TempDir dir;
    SecondHost host;
    // Pin 1 also carries PA0 and AN0; selecting AVREF on it is what makes Init_ADC choose the
    // external reference.
    host.SelectPinFunc(1, "AVREF");
    for (const char* e : {"ADC", "WatchTimer", "TIMER15"})
        Enable(host, e);
    RegImage& wt = *host.Block("WatchTimer", 0);
    wt.word[4] = 6;  // WDTRC
    // Code 3 in bits 4 and up selects the 2^14 divider and bit 3 enables the interrupt. The
    // interval in the expected text is 16384 clocks at 40 kHz, which is 409.6 ms.
    wt.word[0] = (3u << 4) | (1u << 3);
    const std::string peri = GeneratePeri(host, dir);
    EXPECT_NE(Section(peri, "Init_ADC").find("\tAD_config.RefSel = ADC_REF_AVREF;\n"), std::string::npos);
    EXPECT_NE(Section(peri, "Init_TIMER15").find("HAL_TIMER1n_Init((TIMER1n_Type *)TIMER15, TIMER1n_PERIODIC_MODE"),
              std::string::npos);
    const std::string watch = Section(peri, "Init_WatchTimer");
    // Section also returns the handler, so the text is cut there and only the set-up function is
    // compared.
    EXPECT_EQ(watch.substr(0, watch.find("void WT_Handler")),
              "void Init_WatchTimer(void)\n{\n"
              "\t// Interval 409.600(ms)\n"
              "\tWT_CFG_Type wtCfg;\n\t\n"
              "\tHAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);\n"
              "\tHAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, WTCLK_WDTRC);\n\t\n"
              "\twtCfg.wtClkDiv = WT_DIV_2_14_MUL_DR;\n"
              "\twtCfg.wtTmrConst = 0x000;\n"
              "\tHAL_WT_Init(&wtCfg);\n\t\n"
              "\tHAL_WT_ConfigInterrupt(ENABLE);\n\t\n"
              "\tNVIC_SetPriority(WT_IRQn, 3);\n\tNVIC_EnableIRQ(WT_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_WT);\n"
              "\t\n\tHAL_WT_Start(ENABLE);\n}\n\n");
}

// The port list differs by family: stored choice 4 is UART1 here but USART13 on TQ6B50x, so the
// same number in a project names another port.
TEST(Tq6b50KindHost, OptionTableOfTheSecondFamily)
{
    HeadlessContext ctx;
    SecondHost host;
    // Goes through the host's block table and not straight to the record, so the wiring in kBlocks
    // is tested too.
    const PropDesc* fields = host.SpecOf("OPTION")->kind->fields;
    const PropDesc* port = CDev_Parent::FindField(fields, 2);
    ASSERT_NE(port, nullptr);
    EXPECT_STREQ(port->text[4], "UART1");
    EXPECT_STREQ(port->text[5], "UART0");
    // The define texts run parallel to the choice texts, so index 5 must name UART0 in both.
    EXPECT_STREQ(port->code[5], "USED_UART_DEBUG_PORT=0");
    EXPECT_STREQ(CDev_Parent::FindField(fields, 5)->code[1], "_DEMO_UART_ECHO");  // the other rows unchanged
    EXPECT_STREQ(CDev_Parent::FindField(kOptionTq6b50.fields, 2)->text[4], "USART13");
}

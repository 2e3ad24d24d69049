// The clock-tree records of CDev_TQ6B60x and CDev_TQ6B65x: selectors, page texts, the form of
// SystemClock_Config and the clock configurator's differences.
#include "pll/PllClockVariants.h"

namespace {

// ---- Peripheral clock selectors, k = 0 upwards; selector k sits in MCCR(k / 2 + 1) --------------

constexpr const char* kSelectorsTq6b60[] = {
    "SysTick (MCCR1)", "Timer1n (MCCR1)", "Timer2n (MCCR2)",  "Timer30 (MCCR2)", "WDT (MCCR3)",
    "WT (MCCR3)",      "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)",     "NC",
};

constexpr const char* kSelectorsTq6b65[] = {
    "SysTick (MCCR1)", "Timer1n (MCCR1)", "Timer2n (MCCR2)",  "Timer30 (MCCR2)", "WDT (MCCR3)",
    "WT (MCCR3)",      "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)",     "LCD (MCCR5)",
    "NC",              "NC",               "NC",              "ADC (MCCR7)",
};

// ---- Clock page choices ------------------------------------------------------------------------

constexpr const char* kPllInputs[] = {
    "HSI(32M)", "HSI(32M/2)", "HSI(32M/4)", "HSI(32M/8)", "HSI(32M/16)", "HSI(32M/32)",
    "MOSC(XIN)", "MOSC(XIN/2)", "MOSC(XIN/4)", nullptr,
};

constexpr const char* kMclkInputsTq6b60[] = {
    "LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)", "SubOSC(SXIN/4)",
    "PLL input", "PLL output", nullptr,
};

constexpr const char* kMclkInputsTq6b65[] = {
    "LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)", "SubOSC(SXIN/4)",
    "PLL Input", "PLL output", nullptr,
};

constexpr const char* kSources[] = {
    "LSI(500K)", "SubOSC(SXIN)", "MCLK", "HSI(32M)", "MOSC(XIN)", "PLL output", nullptr,
};

// ---- SystemClock_Config ------------------------------------------------------------------------

constexpr PllSystemClockStyle kSystemClockTq6b60{
    {
        {"HAL_SCU_LSI_ClockConfig(LSIOSC_EN);\t// enable LSI", nullptr},
        {"HAL_SCU_LSE_ClockConfig(EXSOSC_EN);\t// enable SXIN", "HAL_SCU_LSE_ClockMonitoring();"},
        {"HAL_SCU_HSI_ClockConfig(HSIOSC_EN);\t// enable HSI", nullptr},
        {"HAL_SCU_HSE_ClockConfig(EXOSC_EN);\t// enable XIN", "HAL_SCU_HSE_ClockMonitoring();"},
    },
    true,
    "} while((cnt < PLL_STARTUP_TIMEOUT) && (status != (1UL<<31)));\n",
    {0, 1, 2, 3, 4, 5},
    "HAL_SCU_ClockOutput(%d, %s);\t// enable CLKO",
    true,
    5,
};

// MCCR6 and MCCR7 are written too: the ADC takes its clock from MCCR7.
constexpr PllSystemClockStyle kSystemClockTq6b65{
    {
        {"HAL_SCU_LSI_ClockConfig(LSI_EN);\t// enable LSI", nullptr},
        {"HAL_SCU_LSE_ClockConfig(LSE_EN);\t// enable SXIN", "HAL_SCU_LSE_ClockMonitoring();"},
        {"HAL_SCU_HSI_ClockConfig(HSI_EN);\t// enable HSI", nullptr},
        {"HAL_SCU_HSE_ClockConfig(HSE_EN);\t// enable XIN", "HAL_SCU_HSE_ClockMonitoring();"},
    },
    false,
    "} while((cnt != PLL_STARTUP_TIMEOUT) && (status != (1UL<<31)));",
    {0, 3, 4, 5, 6, 7},
    "HAL_SCU_ClockOutput(%d, ENABLE);\t// enable CLKO",
    false,
    7,
};

// ---- Clock configurator -------------------------------------------------------------------------

constexpr const char* kViewPllInputs[] = {
    "HSI/1(32MHz)", "HSI/2(16MHz)", "HSI/4(8MHz)", "HSI/8(4MHz)", "HSI/16(2MHz)", "HSI/32(1MHz)",
    "HSE/1", "HSE/2", "HSE/4", nullptr,
};

constexpr PllViewStyle kViewTq6b60{
    kViewPllInputs, {640, 445, 690, 470}, "48.000", "(32MHz)",
    "MCLK=%2.3lf%cHz", "PCLK=%2.3lf%cHz", "CLKO=%2.3lf%cHz", 1.0,
};

constexpr PllViewStyle kViewTq6b65{
    kViewPllInputs, {640, 445, 680, 470}, "48", "(32MHz)",
    "MCLK=%.3lf%cHz", "PCLK=%.3lf%cHz", "CLKO=%2.3lf%cHz", 1.0,
};

constexpr const char* kPllInputMessage =
    "The PLL input must be at least 16MHz.\nThe PLL input clock will be changed to 16MHz.";

}  // namespace

const PllClockDesc kPllClockTq6b60{
    10,
    kSelectorsTq6b60,
    32000000.0,
    kPllInputMessage,
    {"HSI(32MHz)", "PLL input", "input (MHz)", "ouput (MHz)", "MCLK input", "input", kPllInputs,
     kMclkInputsTq6b60, kSources},
    &kSystemClockTq6b60,
    &kViewTq6b60,
    PllShortLine::Ignored,
    PllShortLine::Ignored,
};

const PllClockDesc kPllClockTq6b65{
    14,
    kSelectorsTq6b65,
    32000000.0,
    kPllInputMessage,
    {"HSI(32MHz)", "PLL Input", "Input (MHz)", "Ouput (MHz)", "MCLK Input", "Input", kPllInputs,
     kMclkInputsTq6b65, kSources},
    &kSystemClockTq6b65,
    &kViewTq6b65,
    PllShortLine::KeepsTheRest,
    PllShortLine::ZeroFilled,
};

// The clock-tree records of CDev_TQ6B60x, CDev_TQ6B65x and CDev_TQ6B70x: selectors, HSI, page
// texts, the form of SystemClock_Config and the clock configurator's differences.
#include "pll/PllClockVariants.h"

namespace {

// ---- Peripheral clock selectors, k = 0 upwards; selector k sits in MCCR(k / 2 + 1) --------------

constexpr const char* kSelectorsTq6b60[] = {
    "SysTick (MCCR1)", "Timer1n (MCCR1)", "Timer2n (MCCR2)",  "Timer30 (MCCR2)", "WDT (MCCR3)",
    "WT (MCCR3)",      "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)",     "NC",
};

// The position in this array is k, the index into mccrSrc, mccrDiv and mccrHz. The three "NC"
// entries hold places so that the ADC falls on k = 13, and 13 / 2 + 1 gives MCCR7. No nullptr ends
// the list; its length is the record's `selectors`.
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

// Also TQ6B70x's.
constexpr const char* kMclkInputsTq6b60[] = {
    "LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)", "SubOSC(SXIN/4)",
    "PLL input", "PLL output", nullptr,
};

// Same order as mclkSources in CalcClockTree, because mclkSel indexes both. "PLL output" has to
// stay at 7, which kMclkFromPllOut tests.
constexpr const char* kMclkInputsTq6b65[] = {
    "LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)", "SubOSC(SXIN/4)",
    "PLL Input", "PLL output", nullptr,
};

// The order follows selectorSources in CalcClockTree, not the register codes. HSI is choice 3 for
// both families, but sourceCode turns it into code 3 on TQ6B60x and 5 on TQ6B65x.
constexpr const char* kSources[] = {
    "LSI(500K)", "SubOSC(SXIN)", "MCLK", "HSI(32M)", "MOSC(XIN)", "PLL output", nullptr,
};

// ---- SystemClock_Config ------------------------------------------------------------------------

constexpr PllSystemClockStyle kSystemClockTq6b60{
    .oscillatorLines = {
        {"HAL_SCU_LSI_ClockConfig(LSIOSC_EN);\t// enable LSI", nullptr},
        {"HAL_SCU_LSE_ClockConfig(EXSOSC_EN);\t// enable SXIN", "HAL_SCU_LSE_ClockMonitoring();"},
        {"HAL_SCU_HSI_ClockConfig(HSIOSC_EN);\t// enable HSI", nullptr},
        {"HAL_SCU_HSE_ClockConfig(EXOSC_EN);\t// enable XIN", "HAL_SCU_HSE_ClockMonitoring();"},
    },
    .blankLines = true,
    .lockLoopEnd = "} while((cnt < PLL_STARTUP_TIMEOUT) && (status != (1UL<<31)));\n",
    .sourceCode = {0, 1, 2, 3, 4, 5},
    .clkoLine = "HAL_SCU_ClockOutput(%d, %s);\t// enable CLKO",
    .clkoByEnable = true,
    .mccrRegisters = 5,
};

// MCCR6 and MCCR7 are written too: the ADC takes its clock from MCCR7.
constexpr PllSystemClockStyle kSystemClockTq6b65{
    .oscillatorLines = {
        {"HAL_SCU_LSI_ClockConfig(LSI_EN);\t// enable LSI", nullptr},
        {"HAL_SCU_LSE_ClockConfig(LSE_EN);\t// enable SXIN", "HAL_SCU_LSE_ClockMonitoring();"},
        {"HAL_SCU_HSI_ClockConfig(HSI_EN);\t// enable HSI", nullptr},
        {"HAL_SCU_HSE_ClockConfig(HSE_EN);\t// enable XIN", "HAL_SCU_HSE_ClockMonitoring();"},
    },
    .blankLines = false,
    .lockLoopEnd = "} while((cnt != PLL_STARTUP_TIMEOUT) && (status != (1UL<<31)));",
    .sourceCode = {0, 3, 4, 5, 6, 7},
    .clkoLine = "HAL_SCU_ClockOutput(%d, ENABLE);\t// enable CLKO",
    .clkoByEnable = false,
    .mccrRegisters = 7,
};

// ---- Clock configurator -------------------------------------------------------------------------

constexpr const char* kViewPllInputs[] = {
    "HSI/1(32MHz)", "HSI/2(16MHz)", "HSI/4(8MHz)", "HSI/8(4MHz)", "HSI/16(2MHz)", "HSI/32(1MHz)",
    "HSE/1", "HSE/2", "HSE/4", nullptr,
};

// Each format takes a double and then the character before "Hz", in that order.
constexpr PllViewStyle kViewTq6b60{
    .pllInputChoices = kViewPllInputs,
    .pllOutRect = {640, 445, 690, 470},
    .pllOutText = "48.000",
    .hsiNote = "(32MHz)",
    .mclkFormat = "MCLK=%2.3lf%cHz",
    .pclkFormat = "PCLK=%2.3lf%cHz",
    .clkoFormat = "CLKO=%2.3lf%cHz",
    .redBelowHz = 1.0,
};

// "%.3lf" and "%2.3lf" print the same text here: three decimals already take more than two
// characters.
constexpr PllViewStyle kViewTq6b65{
    .pllInputChoices = kViewPllInputs,
    .pllOutRect = {640, 445, 680, 470},
    .pllOutText = "48",
    .hsiNote = "(32MHz)",
    .mclkFormat = "MCLK=%.3lf%cHz",
    .pclkFormat = "PCLK=%.3lf%cHz",
    .clkoFormat = "CLKO=%2.3lf%cHz",
    .redBelowHz = 1.0,
};

// CalcClockTree shows this when it moves pllInSel from 0 to 1 for an MCLK from the PLL output, but
// not while settings are tried. The 16MHz is hsiHz / 2 written out, so it must change with hsiHz.
constexpr const char* kPllInputMessage =
    "The PLL input must be at least 16MHz.\nThe PLL input clock will be changed to 16MHz.";

}  // namespace

// PllFamily keeps a reference to this record, not a copy, so it must outlive the device. Ten
// selectors fill the five registers of mccrRegisters, two in each. The spelling of pllOutItem is
// also the name in kPllClockItemsTq6b60; change both together.
const PllClockDesc kPllClockTq6b60{
    .selectors = 10,
    .selectorNames = kSelectorsTq6b60,
    .hsiHz = 32000000.0,
    .pllInputMessage = kPllInputMessage,
    .page = {.hsiItem = "HSI(32MHz)", .pllInputItem = "PLL input", .pllInItem = "input (MHz)",
             .pllOutItem = "ouput (MHz)", .mclkInputItem = "MCLK input", .selectorInputItem = "input",
             .pllInputs = kPllInputs, .mclkInputs = kMclkInputsTq6b60, .sources = kSources},
    .systemClock = &kSystemClockTq6b60,
    .view = &kViewTq6b60,
    .shortClockLine = PllShortLine::Ignored,
    .shortSelectorLine = PllShortLine::Ignored,
};

// Fourteen equals kMaxPllSelectors, the size of the mccr arrays; Selectors() cuts off a larger
// count. A divisor that ZeroFilled leaves at 0 still counts as 1, since SelectorDiv clamps it to 1
// to 255.
const PllClockDesc kPllClockTq6b65{
    .selectors = 14,
    .selectorNames = kSelectorsTq6b65,
    .hsiHz = 32000000.0,
    .pllInputMessage = kPllInputMessage,
    .page = {.hsiItem = "HSI(32MHz)", .pllInputItem = "PLL Input", .pllInItem = "Input (MHz)",
             .pllOutItem = "Ouput (MHz)", .mclkInputItem = "MCLK Input", .selectorInputItem = "Input",
             .pllInputs = kPllInputs, .mclkInputs = kMclkInputsTq6b65, .sources = kSources},
    .systemClock = &kSystemClockTq6b65,
    .view = &kViewTq6b65,
    .shortClockLine = PllShortLine::KeepsTheRest,
    .shortSelectorLine = PllShortLine::ZeroFilled,
};

// ---- TQ6B70x: HSI 48 MHz, twelve selectors (MCCR1 to MCCR6), its own SystemClock_Config ---------

namespace {

// The two "NC" entries stand for MCCR6 (10 / 2 + 1 = 6), which this family's SystemClock_Config
// also writes. CalcClockTree computes them like the others, but ClockSetting returns an empty name
// for them.
constexpr const char* kSelectorsTq6b70[] = {
    "SysTick (MCCR1)", "Timer1n (MCCR1)", "Timer2n (MCCR2)",  "Timer30 (MCCR2)", "WDT (MCCR3)", "WT (MCCR3)",
    "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)",     "LCD (MCCR5)",     "NC",          "NC",
};

// Entries follow kPllInputDivider, with XIN from kFirstXinInput on. HSI undivided fails: 48 / 8 =
// 6 MHz is 4 MHz off the 2 MHz reference. HSI / 2 just passes: 24 / 8 = 3 MHz is off by exactly
// the 1 MHz tolerance.
constexpr const char* kPllInputsTq6b70[] = {
    "HSI(48M)", "HSI(48M/2)", "HSI(48M/4)", "HSI(48M/8)", "HSI(48M/16)", "HSI(48M/32)",
    "MOSC(XIN)", "MOSC(XIN/2)", "MOSC(XIN/4)", nullptr,
};

// Differs from kSources only in the HSI text; the order must stay the same, as the shared
// CalcClockTree reads mccrSrc by it.
constexpr const char* kSourcesTq6b70[] = {
    "LSI(500K)", "SubOSC(SXIN)", "MCLK", "HSI(48M)", "MOSC(XIN)", "PLL output", nullptr,
};

// The same nine inputs in the same order as kPllInputsTq6b70, with XIN named HSE. The frequencies
// are hsiHz over kPllInputDivider, as 48 / 32 = 1.5, and are fixed text that does not follow
// hsiHz.
constexpr const char* kViewPllInputsTq6b70[] = {
    "HSI/1(48MHz)", "HSI/2(24MHz)", "HSI/4(12MHz)", "HSI/8(6MHz)", "HSI/16(3MHz)", "HSI/32(1.5MHz)",
    "HSE/1", "HSE/2", "HSE/4", nullptr,
};

// The view keeps its frequencies in MHz; red below 1 MHz.
constexpr PllViewStyle kViewTq6b70{
    .pllInputChoices = kViewPllInputsTq6b70,
    .pllOutRect = {640, 445, 690, 470},
    .pllOutText = "48",
    .hsiNote = "(48MHz)",
    .mclkFormat = "MCLK (%2.3lf%cHz)",
    .pclkFormat = "PCLK (%2.3lf%cHz)",
    .clkoFormat = "CLKO (%2.3lf%cHz)",
    .redBelowHz = 1000000.0,
    .shownUnitHz = 1000000.0,
};

}  // namespace

// The null systemClock relies on CDev_TQ6B70x overriding GenSystemClockConfig, which
// SystemClockStep calls virtually. With KeptAsRead an out-of-range choice survives loading: an
// mclkSel of 9 gives an MCLK of 0 Hz in CalcClockTree, while the generated lines take the nearest
// entry.
const PllClockDesc kPllClockTq6b70{
    .selectors = 12,
    .selectorNames = kSelectorsTq6b70,
    .hsiHz = 48000000.0,
    .pllInputMessage = "The PLL input must be at least 24MHz.\nThe PLL input clock will be changed to 24MHz.",
    .page = {.hsiItem = "HSI(48MHz)", .pllInputItem = "PLL input", .pllInItem = "Input (MHz)",
             .pllOutItem = "Output (MHz)", .mclkInputItem = "MCLK input", .selectorInputItem = "input",
             .pllInputs = kPllInputsTq6b70, .mclkInputs = kMclkInputsTq6b60, .sources = kSourcesTq6b70},
    .systemClock = nullptr,
    .view = &kViewTq6b70,
    .shortClockLine = PllShortLine::KeepsTheRest,
    .shortSelectorLine = PllShortLine::KeepsTheRest,
    .storedChoices = PllStoredChoice::KeptAsRead,
};

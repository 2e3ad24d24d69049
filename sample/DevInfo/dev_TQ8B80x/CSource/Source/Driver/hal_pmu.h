/* TQ8B80x power management driver: the PLL set-up from a source and an output frequency. */
#ifndef HAL_PMU_H
#define HAL_PMU_H

#include "TQ8B80x.h"

/* PLL sources: the internal 16 MHz oscillator or the main crystal of that frequency. */
typedef enum {
    IOSC16MHz = 0,
    XTAL4MHz = 1,
    XTAL8MHz = 2,
    XTAL10MHz = 3
} PMU_PLL_SOURCE;

/* PLL output frequencies, in whole MHz. */
typedef enum {
    PLL8MHz = 8, PLL12MHz = 12, PLL16MHz = 16, PLL20MHz = 20, PLL24MHz = 24, PLL32MHz = 32, PLL36MHz = 36,
    PLL40MHz = 40, PLL48MHz = 48, PLL50MHz = 50, PLL56MHz = 56, PLL60MHz = 60, PLL64MHz = 64, PLL72MHz = 72,
    PLL75MHz = 75, PLL80MHz = 80, PLL96MHz = 96, PLL100MHz = 100
} PMU_PLL_FREQ;

void PMU_SetPLLFreq(PMU_Type* pmu, PMU_PLL_SOURCE source, PMU_PLL_FREQ freq);

#endif

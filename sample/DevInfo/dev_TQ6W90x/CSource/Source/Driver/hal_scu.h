/* System control unit driver of the TQ6W90x: oscillators and their pins, dividers, main clock,
 * clock output and monitoring, and the peripheral clocks. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include <stdint.h>
#include "TQ6W90x.h"

/* Declares the clock set-up, from oscillator enables and main clock choice through the bus
   dividers to the clock output and the clocks of single peripherals. Arguments come in three forms
   that must not be mixed: bit masks, plain codes counted from 0, and values already shifted into
   place. */
#define CLKSRCR_XSOSCEN (1u << 0)
#define CLKSRCR_XMOSCEN (1u << 1)
#define CLKSRCR_HIRCEN (1u << 2)
#define CLKSRCR_WDTRCEN (1u << 3)

typedef enum { HIRCSEL_HIRC1, HIRCSEL_HIRC2, HIRCSEL_HIRC4, HIRCSEL_HIRC8 } SCU_HIRCSEL_Type;
typedef enum { XRNS_LE4p5MHz, XRNS_LE6p5MHz, XRNS_LE8p5MHz, XRNS_LE10p5MHz, XRNS_LE12p5MHz, XRNS_LE16p5MHz } SCU_XRNS_Type;
/* The codes run from the largest divider down, so the divider is 16 >> code: HDIV_MCLK4 is 2, and
   16 >> 2 is 4. The PDIV codes run the other way, with 1 << code: PDIV_HCLK8 is 3. */
typedef enum { HDIV_MCLK16, HDIV_MCLK8, HDIV_MCLK4, HDIV_MCLK2, HDIV_MCLK1 } SCU_HDIV_Type;
typedef enum { PDIV_HCLK1, PDIV_HCLK2, PDIV_HCLK4, PDIV_HCLK8 } SCU_PDIV_Type;
typedef enum { MCLKSEL_HIRC, MCLKSEL_XMOSC, MCLKSEL_XSOSC, MCLKSEL_WDTRC } SCU_MCLKSEL_Type;
typedef enum { MACTS_FlagChk, MACTS_RstGen, MACTS_SysClkChg } SCU_MACTS_Type;
typedef enum { MONCS_MCLK, MONCS_HIRC, MONCS_XMOSC, MONCS_XSOSC } SCU_MONCS_Type;
typedef enum { CLKOS_MCLK, CLKOS_WDTRC, CLKOS_HIRC, CLKOS_HCLK, CLKOS_PCLK } SCU_CLKOS_Type;
typedef enum { POLSEL_Low, POLSEL_High } SCU_POLSEL_Type;
typedef enum {
    CLKODIV_SelectedClock1, CLKODIV_SelectedClock2, CLKODIV_SelectedClock4, CLKODIV_SelectedClock8,
    CLKODIV_SelectedClock16, CLKODIV_SelectedClock32, CLKODIV_SelectedClock64, CLKODIV_SelectedClock128
} SCU_CLKODIV_Type;

/* These values, like the SYSTDIV ones, already sit at bit 4, so shifting them again would move
   them out of their field: WLDIV_MCLK1024 is 0x40. */
#define WLDIV_MCLK64 (0u << 4)
#define WLDIV_MCLK128 (1u << 4)
#define WLDIV_MCLK256 (2u << 4)
#define WLDIV_MCLK512 (3u << 4)
#define WLDIV_MCLK1024 (4u << 4)
#define SYSTDIV_HCLK1 (0u << 4)
#define SYSTDIV_HCLK2 (1u << 4)
#define SYSTDIV_HCLK4 (2u << 4)
#define SYSTDIV_HCLK8 (3u << 4)

void HAL_SCU_MainXtal_PinConfig(SCU_XRNS_Type range);
void HAL_SCU_SubXtal_PinConfig(void);
void HAL_SCU_ClockSource_Enable(uint32_t sources, SCU_HIRCSEL_Type hircDivider);
void HAL_SCU_SystemClockDivider(SCU_HDIV_Type hclkDivider, SCU_PDIV_Type pclkDivider);
void HAL_SCU_SystemClockChange(SCU_MCLKSEL_Type source);
void HAL_SCU_ClockMonitoring(SCU_MACTS_Type action, SCU_MONCS_Type clock);
void HAL_SCU_CLKO_PinConfig(void);
void HAL_SCU_ClockOutput(SCU_CLKOS_Type source, SCU_POLSEL_Type polarity, SCU_CLKODIV_Type divider);
void HAL_SCU_Peripheral_ClockConfig(uint32_t enable1, uint32_t enable2);


/* Peripheral clock enables, selections and resets. */
#define PPxCLKE_Enable 1u
#define PPxCLKE_Disable 0u
#define PPCLKEN2_WDTCLKE (1u << 5)
/* A PPCLKSR value names the peripheral whose clock is chosen and decides how the clock number
   reads: 1 is WDTCLK_PCLK for the watchdog but WTCLK_XSOSC under PPCLKSR_WTCLK. */
#define PPCLKSR_WDTCLK 1u
#define WDTCLK_WDTRC 0u
#define WDTCLK_PCLK 1u
#define PPCLKEN2_WTCLKE (1u << 4)
#define PPCLKSR_WTCLK 2u
#define WTCLK_DividedMCLK 0u
#define WTCLK_XSOSC 1u
#define WTCLK_WDTRC 2u

void HAL_SCU_Peripheral_EnableClock2(uint32_t peripheral, uint32_t enable);
void HAL_SCU_Peripheral_ClockSelection(uint32_t peripheral, uint32_t clock);
void HAL_SCU_SetWakupData(uint32_t data);

/* Both macros read WUTCR, set one bit and write the result back, so a change made by an interrupt
   handler between the read and the write is lost. */
#define SCUCC_EnWutInt() (SCUCC->WUTCR |= (1u << 3))
#define SCUCC_ReloadWut() (SCUCC->WUTCR |= (1u << 4))

#endif

/* LCD driver of the TQ6B70x: the clock source, and the configuration of the display, bias and
 * contrast registers. */
#ifndef HAL_LCD_H
#define HAL_LCD_H

#include "hal_def.h"

/* Chooses the LCD clock and describes the display set-up in one structure. The clock source goes
   to the system control unit through SCU_SetLcdClk, while the divider of that clock is a field of
   the structure given to LCD_Init. Both steps therefore shape the resulting display clock, and
   changing the source alone alters its rate unless the frequencies match. */
typedef enum { LCDCLK_MCCR5 = 0, LCDCLK_SOSC, LCDCLK_WDTRC } LCDCLK_Type;
/* The values do not follow the numbers in the names: LCDCR_RLCD3 is 0 and LCDCR_RLCD1 is 1, so use
   the names rather than arithmetic. */
typedef enum { LCDCR_RLCD3 = 0, LCDCR_RLCD1, LCDCR_RLCD2, LCDCR_RLCD4 } LCDCR_IRSEL_Type;
typedef enum {
    LCDCR_Duty_div8_Bias_div4 = 0, LCDCR_Duty_div6_Bias_div4, LCDCR_Duty_div5_Bias_div3,
    LCDCR_Duty_div4_Bias_div3, LCDCR_Duty_div3_Bias_div3, LCDCR_Duty_div3_Bias_div2
} LCDCR_DUTYBIAS_Type;
typedef enum { LCDCR_DISP_OFF = 0, LCDCR_DISP_ON } LCDCR_DISP_Type;
typedef enum { LCDCR_INTBIAS = 0, LCDCR_EXTBIAS } LCDCR_DRSEL_Type;
typedef enum { LCDBCCR_AUTOBIAS_OFF = 0, LCDBCCR_AUTOBIAS_ON } LCDBCCR_AUTOBIAS_Type;
typedef enum {
    LCDBCCR_BMSEL_1CLK = 0, LCDBCCR_BMSEL_2CLK, LCDBCCR_BMSEL_3CLK, LCDBCCR_BMSEL_4CLK,
    LCDBCCR_BMSEL_5CLK, LCDBCCR_BMSEL_6CLK, LCDBCCR_BMSEL_7CLK, LCDBCCR_BMSEL_8CLK
} LCDBCCR_BMSEL_Type;
/* VLC0 = VDD x 16 / n for n = 31 down to 16. */
typedef enum {
    /* The value v stands for n = 31 - v, so a higher value gives a higher voltage: 0 gives 16/31
       of VDD, about 0.52, and 15 gives VDD itself. */
    LCDBCCR_VLCD_31STEP = 0, LCDBCCR_VLCD_30STEP, LCDBCCR_VLCD_29STEP, LCDBCCR_VLCD_28STEP,
    LCDBCCR_VLCD_27STEP, LCDBCCR_VLCD_26STEP, LCDBCCR_VLCD_25STEP, LCDBCCR_VLCD_24STEP,
    LCDBCCR_VLCD_23STEP, LCDBCCR_VLCD_22STEP, LCDBCCR_VLCD_21STEP, LCDBCCR_VLCD_20STEP,
    LCDBCCR_VLCD_19STEP, LCDBCCR_VLCD_18STEP, LCDBCCR_VLCD_17STEP, LCDBCCR_VLCD_16STEP
} LCDBCCR_VLCD_Type;

typedef struct {
    LCDCR_IRSEL_Type IrSel;
    LCDCR_DUTYBIAS_Type DutyBias;
    /* A plain integer, so the compiler does not hold it to the range 0 to 3. The divisor is 256 >>
       value: 2 gives 64. */
    uint32_t LCDCLK;  /* the clock divided by 256, 128, 64 or 32 for 0 to 3 */
    LCDCR_DISP_Type DISPSel;
    LCDBCCR_AUTOBIAS_Type LCDAutoBias;
    LCDBCCR_BMSEL_Type BiasModeSel;
    FunctionalState LCTSel;
    LCDBCCR_VLCD_Type VLCDVal;
    LCDCR_DRSEL_Type LCDDRSel;
    FunctionalState externBiasEn;
} LCD_CFG_Type;

void SCU_SetLcdClk(LCDCLK_Type source);
void LCD_Init(LCD_Type* lcd, LCD_CFG_Type* config);

#endif

/* LCD driver of the TQ6N60x: bias type, bias resistor, duty and bias, clock and contrast step. */
#ifndef HAL_LCD_H
#define HAL_LCD_H

#include "hal_def.h"

/* Describes a complete LCD setup as one LCD_CFG_Type handed to HAL_LCD_Init in a single call. */
typedef enum { BTYPE_IntRBias, BTYPE_ExtRBias } LCD_BTYPE_Type;
/* The values do not follow the resistor numbers: RLCD2 is 0, RLCD1 is 1 and RLCD3 is 2. */
typedef enum { IRSEL_RLCD2, IRSEL_RLCD1, IRSEL_RLCD3 } LCD_IRSEL_Type;
/* Duty and bias are one combined choice, so a pairing without an enumerator cannot be expressed. */
typedef enum { DBS_8D4B, DBS_6D4B, DBS_5D3B, DBS_4D3B, DBS_3D3B, DBS_3D2B, DBS_2D2B } LCD_DBS_Type;
typedef enum { LCLK_128Hz, LCLK_256Hz, LCLK_512Hz, LCLK_1024Hz } LCD_LCLK_Type;
/* Each enumerator equals its step number, 0 to 15. */
typedef enum {
    VLCD_Step0, VLCD_Step1, VLCD_Step2, VLCD_Step3, VLCD_Step4, VLCD_Step5, VLCD_Step6, VLCD_Step7,
    VLCD_Step8, VLCD_Step9, VLCD_Step10, VLCD_Step11, VLCD_Step12, VLCD_Step13, VLCD_Step14, VLCD_Step15
} LCD_VLCD_Type;

typedef struct {
    LCD_BTYPE_Type BiasType;
    LCD_IRSEL_Type Bias;
    LCD_DBS_Type Duty;
    LCD_LCLK_Type Clk;
    LCD_VLCD_Type ContrastStep;
} LCD_CFG_Type;

void HAL_LCD_Init(LCD_CFG_Type* config);

#endif

/* LCD driver of the TQ6B65x: the port set-up of the segment, common and bias pins, and the
 * configuration of bias resistors, duty and bias, clock, bias mode and contrast. */
#ifndef HAL_LCD_H
#define HAL_LCD_H

#include "hal_def.h"

/* A segment, common or VLC pin to hand to HAL_LCD_PortInit. */
typedef struct {
    uint32_t port;
    uint32_t pin;
} LCD_PORT_Type;

typedef enum { RLCD3_105_105_80 = 0, RLCD1_10_10_10, RLCD2_66_66_50, RLCD4_320_320_240 } LCD_BIAS_RESISTOR_Type;

typedef enum {
    DUTY1_8_BIAS1_4 = 0,
    DUTY1_6_BIAS1_4,
    DUTY1_5_BIAS1_3,
    DUTY1_4_BIAS1_3,
    DUTY1_3_BIAS1_3,
    DUTY1_3_BIAS1_2
} LCD_DUTY_BIAS_Type;

typedef enum { LCDCLK_128Hz = 0, LCDCLK_256Hz, LCDCLK_512Hz, LCDCLK_1024Hz } LCD_CLOCK_Type;

typedef enum {
    fLCD_1CLK = 0, fLCD_2CLK, fLCD_3CLK, fLCD_4CLK, fLCD_5CLK, fLCD_6CLK, fLCD_7CLK, fLCD_8CLK
} LCD_BIAS_MODE_CLK_Type;

/* VLC0 = VDD x 16 / 31 (step 0) up to VDD x 16 / 16 (step 15). */
typedef enum {
    VDD16_31_STEP = 0, VDD16_30_STEP, VDD16_29_STEP, VDD16_28_STEP, VDD16_27_STEP, VDD16_26_STEP,
    VDD16_25_STEP, VDD16_24_STEP, VDD16_23_STEP, VDD16_22_STEP, VDD16_21_STEP, VDD16_20_STEP,
    VDD16_19_STEP, VDD16_18_STEP, VDD16_17_STEP, VDD16_16_STEP
} LCD_VLC_VOLTAGE_Type;

typedef struct {
    LCD_BIAS_RESISTOR_Type InternalBiasResistor;
    LCD_DUTY_BIAS_Type LcdDutyandBias;
    LCD_CLOCK_Type LcdClock;
    FunctionalState LcdAutoBias;
    LCD_BIAS_MODE_CLK_Type BiasModeClk;
    FunctionalState LcdContrast;
    LCD_VLC_VOLTAGE_Type VlcVoltage;
    FunctionalState LcdExtBias;
    FunctionalState LcdExtBiasPath;
} LCD_CFG_Type;

HAL_Status_Type HAL_LCD_PortInit(LCD_PORT_Type* pin);
HAL_Status_Type HAL_LCD_Configuration(LCD_CFG_Type* config);

#endif

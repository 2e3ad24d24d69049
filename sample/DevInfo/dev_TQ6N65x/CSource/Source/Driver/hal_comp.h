/* Comparator driver of the TQ6N65x: inputs, internal reference, hysteresis, speed, noise
 * filter and interrupt polarity of CMP0 and CMP1. */
#ifndef HAL_COMP_H
#define HAL_COMP_H

#include "hal_def.h"

/* Builds up a comparator step by step: there is no configuration structure, and each setting has
   its own call on the instance. Choosing CMPnNEG_IntRef only names the negative input; the
   reference behind it is enabled and given its level by HAL_COMP_ConfigIntRef. */
typedef enum { CMPnNEG_CPnN0, CMPnNEG_CPnN1, CMPnNEG_CPnN2, CMPnNEG_CPnN3, CMPnNEG_IntRef } CMPn_NEG_Enum;
typedef enum {
    CMPnPOS_CPnP0, CMPnPOS_CPnP1, CMPnPOS_CPnP2, CMPnPOS_CPnP3, CMPnPOS_CPnP4, CMPnPOS_CPnP5
} CMPn_POS_Enum;
typedef enum { REFnEN_Disable, REFnEN_Enable } CMPn_REFEN_Enum;
/* Value n selects (n + 2)/11 of VDD: CMPnREF_6over11VDD is 4, and at 3.3 V it gives 1.8 V. */
typedef enum {
    CMPnREF_2over11VDD, CMPnREF_3over11VDD, CMPnREF_4over11VDD, CMPnREF_5over11VDD, CMPnREF_6over11VDD,
    CMPnREF_7over11VDD, CMPnREF_8over11VDD, CMPnREF_9over11VDD
} CMPn_RCR_CMPnREF_Enum;
typedef enum { HYSnEN_Disable, HYSnEN_Enable } CMPn_HYSEN_Enum;
typedef enum { CMPnSPD_Slow, CMPnSPD_Fast } CMPn_SPD_Enum;
/* The number in each name is 2 to the power of its value, so NFCKn_PCLK16 is 4. */
typedef enum {
    NFCKn_PCLK1, NFCKn_PCLK2, NFCKn_PCLK4, NFCKn_PCLK8, NFCKn_PCLK16, NFCKn_PCLK32, NFCKn_PCLK64
} CMPn_NFCK_Enum;
/* BothEdge (3) combines the falling (1) and rising (2) bits; 0 selects no interrupt. */
typedef enum {
    CMPnPOL_NoInterrupt, CMPnPOL_FallingEdge, CMPnPOL_RisingEdge, CMPnPOL_BothEdge
} CMPn_POL_Enum;

void HAL_COMP_Init(CMPn_Type* cmp);
void HAL_COMP_ConfigPositiveInput(CMPn_Type* cmp, CMPn_POS_Enum input);
void HAL_COMP_ConfigNegativeInput(CMPn_Type* cmp, CMPn_NEG_Enum input);
void HAL_COMP_ConfigIntRef(CMPn_Type* cmp, CMPn_REFEN_Enum enable, CMPn_RCR_CMPnREF_Enum level);
void HAL_COMP_ConfigHysteresis(CMPn_Type* cmp, CMPn_HYSEN_Enum hysteresis);
void HAL_COMP_ConfigSpeed(CMPn_Type* cmp, CMPn_SPD_Enum speed);
void HAL_COMP_ConfigNoiseFilter(CMPn_Type* cmp, CMPn_NFCK_Enum clock);
void HAL_COMP_ConfigInterruptPolarity(CMPn_Type* cmp, CMPn_POL_Enum polarity);
void HAL_COMP_Enable(CMPn_Type* cmp);

#endif

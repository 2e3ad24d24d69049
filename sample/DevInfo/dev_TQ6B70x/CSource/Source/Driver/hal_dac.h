/* DAC driver of the TQ6B70x: reference, interrupt, soft on/off, fetch and reload, gain, offset,
 * and the start. */
#ifndef HAL_DAC_H
#define HAL_DAC_H

#include "hal_def.h"

typedef enum { DAC_REFAVDD = 0, DAC_REFAVREF } DAC_REF_Type;
typedef enum { DAC_RLDS_ALWAYS = 0, DAC_RLDS_FADPCM, DAC_RLDS_TIMER10, DAC_RLDS_TIMER11 } DAC_RLDS_Type;
/* -30 dB to +30 dB in 6 dB steps. */
typedef enum {
    DAC_PGAn30dB = 0, DAC_PGAn24dB, DAC_PGAn18dB, DAC_PGAn12dB, DAC_PGAn6dB, DAC_PGAn0dB,
    DAC_PGAp6dB, DAC_PGAp12dB, DAC_PGAp18dB, DAC_PGAp24dB, DAC_PGAp30dB
} DAC_PGA_Type;
typedef enum { DAC_OFFSETDIRn = 0, DAC_OFFSETDIRp } DAC_OFFSETDIR_Type;

typedef struct {
    DAC_REF_Type RefSel;
    FunctionalState IntSel;
    FunctionalState SoftOnOff;
    FunctionalState FetchSel;
    DAC_RLDS_Type ReloadSel;
    DAC_PGA_Type PGASel;
    FunctionalState OffsetSel;
    DAC_OFFSETDIR_Type OffsetDIRSel;
    uint32_t OffsetVal;  /* 0 to 15 */
} DAC_CFG_Type;

void DAC_Init(DAC_Type* dac, DAC_CFG_Type* config);
void DAC_StartCmd(DAC_Type* dac, FunctionalState state);

#endif

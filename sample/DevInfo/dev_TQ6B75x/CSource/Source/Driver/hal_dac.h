/* DAC driver of TQ6B75x: buffer, reference, reload, gain and offset. */
#ifndef HAL_DAC_H
#define HAL_DAC_H

#include "hal_def.h"
#include "TQ6B75x.h"

typedef enum { DAC_REFAVDD = 0, DAC_REFAVREF } DAC_REF_Type;
typedef enum { DAC_RLDS_ALWAYS = 0, DAC_RLDS_TIMER10, DAC_RLDS_TIMER11 } DAC_RLDS_Type;
/* The steps are 6 dB apart starting at -30 dB, so the gain is 6 * value - 30: value 5 is 0 dB and
   value 10 is +30 dB. A zero-filled configuration therefore asks for -30 dB, not for unity gain. */
typedef enum {
    DAC_PGAn30dB = 0, DAC_PGAn24dB, DAC_PGAn18dB, DAC_PGAn12dB, DAC_PGAn6dB, DAC_PGAn0dB, DAC_PGAp6dB,
    DAC_PGAp12dB, DAC_PGAp18dB, DAC_PGAp24dB, DAC_PGAp30dB
} DAC_PGA_Type;
/* Two pairs share the values 0 and 1: a switch and a direction. Only the name shows which is
   meant, since DAC_OFFSETEN equals DAC_OFFSETDIRp. */
typedef enum { DAC_OFFSETDIS = 0, DAC_OFFSETEN = 1, DAC_OFFSETDIRn = 0, DAC_OFFSETDIRp = 1 } DAC_OFFSET_Type;

typedef struct {
    FunctionalState BufSel;
    DAC_REF_Type RefSel;
    FunctionalState IntSel;
    FunctionalState DataChangeSel;
    DAC_RLDS_Type ReloadSel;
    DAC_PGA_Type PGASel;
    FunctionalState OffsetSel;
    DAC_OFFSET_Type OffsetDIRSel;
    uint32_t OffsetVal;
} DAC_CFG_Type;

/* `channel` 1 to 3: the output pin DAC_OUT1 to DAC_OUT3. */
HAL_Status_Type HAL_DAC_Init(DAC_Type* dac, DAC_CFG_Type* config, uint32_t channel);
void HAL_DAC_Start(DAC_Type* dac, FunctionalState state);

#endif

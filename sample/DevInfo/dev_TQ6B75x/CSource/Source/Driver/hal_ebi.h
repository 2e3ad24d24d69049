/* External bus interface driver of TQ6B75x: the timing and width of each of the four banks. */
#ifndef HAL_EBI_H
#define HAL_EBI_H

#include "hal_def.h"

/* These enumerators carry no EBI prefix and enter the global scope of whatever includes this
   header, so names such as IDLE0 or EWEN must not be reused there. */
typedef enum { IDLE0 = 0, IDLE1, IDLE2, IDLE3 } EBI_IDLE_Type;
typedef enum { EXTEND0 = 0, EXTEND1, EXTEND2, EXTEND3 } EBI_EXTEND_Type;
typedef enum { EWDIS = 0, EWEN } EBI_EW_Type;
typedef enum { EWPLOW = 0, EWPHIGH } EBI_EWP_Type;
typedef enum { IODIS = 0, IOE } EBI_IOE_Type;
typedef enum { BLDIS = 0, BLEN } EBI_BL_Type;
/* The value is one less than the clock count in the name: Clock1 is 0 and Clock4 is 3. */
typedef enum { Clock1 = 0, Clock2, Clock3, Clock4 } EBI_AH_Type;
typedef enum { MWIDTH8 = 0, MWIDTH16 } EBI_MWIDTH_Type;

typedef struct {
    EBI_IDLE_Type InsertIDLE;
    EBI_EXTEND_Type FallingTiming;
    EBI_EW_Type ExternalWaitEnable;
    EBI_EWP_Type WaitSignalPolarity;
    EBI_IOE_Type AddressMuxed;
    EBI_BL_Type LaneSelection;
    EBI_AH_Type KeepAddress;
    EBI_MWIDTH_Type MemoryWidth;
    uint32_t NORMWAIT;
} EBI_CFG_Type;

HAL_Status_Type HAL_EBI_Init(void);
/* One call carries the configuration of a single bank, so differing banks need separate calls. */
void HAL_EBI_Setup(uint32_t bank, EBI_CFG_Type* config);

#endif

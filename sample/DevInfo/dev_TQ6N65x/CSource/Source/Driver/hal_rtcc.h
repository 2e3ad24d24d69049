/* Real-time clock driver of the TQ6N65x: the configuration, the date and time setters (two BCD
 * digits each) and the start. */
#ifndef HAL_RTCC_H
#define HAL_RTCC_H

#include "hal_def.h"

/* Sets up the clock from an RTCC_CFG_Type, then loads each date and time field through its own
   setter, with HAL_RTCC_Cmd as the separate run control. */
typedef enum {
    RTCC_RTIN_Disable, RTCC_RTIN_OncePer500ms, RTCC_RTIN_OncePer1sec, RTCC_RTIN_OncePer1min,
    RTCC_RTIN_OncePer1hour, RTCC_RTIN_OncePer1day, RTCC_RTIN_OncePer1month
} RTCC_RTIN_Type;
typedef enum { RTCC_12HS, RTCC_24HS } RTCC_HS_Type;
typedef enum { RTCC_RTO_1, RTCC_RTO_32K } RTCC_RTO_Type;
/* Sunday is 0 and Saturday 6, so numbering that starts on Monday or at 1 needs converting. */
typedef enum {
    RTCC_Sunday, RTCC_Monday, RTCC_Tuesday, RTCC_Wednesday, RTCC_Thursday, RTCC_Friday, RTCC_Saturday
} RTCC_WEEK_Type;

/* Both disable values are 0 and only document a choice; ALEN | ALIEN is 0xC0. */
#define RTCC_ALDIS 0u
#define RTCC_ALEN (1u << 7)
#define RTCC_ALIDIS 0u
#define RTCC_ALIEN (1u << 6)

typedef struct {
    RTCC_RTIN_Type rtccIntIn;
    RTCC_HS_Type rtccHS24;
    RTCC_RTO_Type rtccOutsel;
} RTCC_CFG_Type;

void HAL_RTCC_Init(RTCC_CFG_Type* config);
void HAL_RTCC_Cmd(FunctionalState state);
/* For the year 24 pass 0x24; decimal 24 is 0x18 and would read as 18. */
void RTCC_SetYEAR(uint8_t year);
void RTCC_SetMONTH(uint8_t month);
void RTCC_SetDAY(uint8_t day);
void RTCC_SetWEEK(RTCC_WEEK_Type week);
void RTCC_SetHOUR(uint8_t hour);
void RTCC_SetMIN(uint8_t min);
void RTCC_SetSEC(uint8_t sec);

#endif

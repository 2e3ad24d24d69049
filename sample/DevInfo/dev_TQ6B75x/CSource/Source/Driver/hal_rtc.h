/* RTC driver of TQ6B75x: date and time as BCD digits, error correction, alarm, timestamp. */
#ifndef HAL_RTC_H
#define HAL_RTC_H

#include "hal_def.h"

/* The date and time members are plain integers, so the compiler does not check for BCD: 59 seconds
   is 0x59, whereas decimal 59 is 0x3B and is not a valid digit pair. */
typedef struct {
    uint32_t RTC_SUBDR;
    uint32_t RTC_Sec;
    uint32_t RTC_Min;
    uint32_t RTC_Hour;
    uint32_t RTC_Day;
    uint32_t RTC_Week;
    uint32_t RTC_Month;
    uint32_t RTC_Year;
} RTC_CONFIGURE_Type;

typedef struct {
    FunctionalState RTC_COREN;
    uint32_t RTC_DEV;
    uint32_t RTC_DIR;
    uint32_t RTC_CORDATA;
} RTC_ERRCOR_Type;

typedef struct {
    uint32_t RTC_ALARMWW;
    uint32_t RTC_ALARMWH;
    uint32_t RTC_ALARMWM;
} RTC_Alarm_Type;

typedef enum { AMPM_12HOUR = 0, AMPM_24HOUR } RTC_AMPM_Type;
/* Ordinals rather than durations: one minute is 3 and one day is 5. */
typedef enum {
    Period_disable = 0, Period_500ms, Period_1s, Period_1minute, Period_1hour, Period_1day, Preiod_1month
} RTC_PERIOD_Type;
typedef enum { TIMESTAMP_FALLING_EDGE = 0, TIMESTAMP_RISING_EDGE, TIMESTAMP_BOTH_EDGE } RTC_TIMESTAMP_Type;

/* The alarm weekday as a bit, the alarm hour as BCD digits. */
#define ALARMWEEK_0 (1UL << 0)
/* One bit a weekday lets several be ORed: ALARMWEEK_1 | ALARMWEEK_5 is 0x22, and the seven
   together are 0x7F. */
#define ALARMWEEK_1 (1UL << 1)
#define ALARMWEEK_2 (1UL << 2)
#define ALARMWEEK_3 (1UL << 3)
#define ALARMWEEK_4 (1UL << 4)
#define ALARMWEEK_5 (1UL << 5)
#define ALARMWEEK_6 (1UL << 6)
#define AMPM_12_hour_00 0x00
#define AMPM_12_hour_01 0x01
#define AMPM_12_hour_02 0x02
#define AMPM_12_hour_03 0x03
#define AMPM_12_hour_04 0x04
#define AMPM_12_hour_05 0x05
#define AMPM_12_hour_06 0x06
#define AMPM_12_hour_07 0x07
#define AMPM_12_hour_08 0x08
#define AMPM_12_hour_09 0x09
/* The tens digit moves to the upper four bits, so the value jumps from 0x09 to 0x10. Adding 1 to a
   constant is therefore not a way to reach the next hour: 0x09 + 1 is 0x0A, which is not BCD. */
#define AMPM_12_hour_10 0x10
#define AMPM_12_hour_11 0x11
#define AMPM_12_hour_12 0x12
/* The names keep the same prefix past 12, and the value still spells the digits of the last
   number, so 13 is 0x13 and not 0x01. */
#define AMPM_12_hour_13 0x13
#define AMPM_12_hour_14 0x14
#define AMPM_12_hour_15 0x15
#define AMPM_12_hour_16 0x16
#define AMPM_12_hour_17 0x17
#define AMPM_12_hour_18 0x18
#define AMPM_12_hour_19 0x19
/* The second carry between digits: 0x19 is followed by 0x20. */
#define AMPM_12_hour_20 0x20
#define AMPM_12_hour_21 0x21
#define AMPM_12_hour_22 0x22
#define AMPM_12_hour_23 0x23

void HAL_RTC_SetAmpm(RTC_AMPM_Type system);
void HAL_RTC_ConfigInterrupt(RTC_CONFIGURE_Type* config);
void HAL_RTC_SetErrcor(RTC_ERRCOR_Type* config);
void HAL_RTC_SetConstantPeriod(RTC_PERIOD_Type period);
void HAL_RTC_SetAlarm(RTC_Alarm_Type* alarm, FunctionalState state);
void HAL_RTC_SetTimestamp(FunctionalState state, RTC_TIMESTAMP_Type edge);
void HAL_RTC_ClearMatch_IT(void);
void HAL_RTC_Start(FunctionalState state);

#endif

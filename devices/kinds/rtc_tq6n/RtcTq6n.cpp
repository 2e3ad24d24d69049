// The RTC of TQ6N50x, TQ6N60x and TQ6N65x: the descriptor table, the sub-oscillator pin check
// and Init_RTCC with an empty RTCC_Handler when the alarm interrupt is enabled. The date and
// time are shown, entered and written as two hexadecimal (BCD) digits.
//
// The date fields hold every date: Year 0x00-0x99, Month 0x00-0x12 and Day 0x00-0x31 in bits
// 0-5 of its word (three bits could not hold a day of the month). Older files hold values
// these read the same. Week holds the seven days; a stored value past them is Saturday.
#include "kinds/rtc_tq6n/RtcTq6n.h"

#include <string>
#include <vector>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

using namespace rows;

namespace {

enum RtcField {
    kEnable = 1, kInterval = 2, kHourSystem = 3, kOutput = 4, kAlarm = 5, kAlarmIrq = 6,
    kCorrectionTiming = 10, kCorrectionSign = 11, kCorrection = 12,
    kYear = 20, kMonth = 21, kDay = 22, kWeek = 23, kHour = 24, kMin = 25, kSec = 26,
};

// A date or time item: two hexadecimal digits from 0 to `last`.
constexpr PropDesc Bcd(int id, const char* name, int word, int width, std::uint32_t last)
{
    return Number(id, name, kFieldInt, {word, 0, width}, {0, last + 1}, "%02X", "%02X", "");
}

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kEnable, "RTCC Enable", kFieldChoice, {0, 15, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "RTCC Enable"),
    Choice(kInterval, "Interrupt Interval", kFieldChoice, {0, 12, 3}, {0, 7},
           {{"Disable", "RTCC_RTIN_Disable"}, {"0.5 sec", "RTCC_RTIN_OncePer500ms"}, {"1 sec", "RTCC_RTIN_OncePer1sec"},
            {"1 min", "RTCC_RTIN_OncePer1min"}, {"1 hour", "RTCC_RTIN_OncePer1hour"}, {"1 day", "RTCC_RTIN_OncePer1day"},
            {"1 month", "RTCC_RTIN_OncePer1month"}},
           "RTCC Interrupt Interval Selection."),
    Choice(kHourSystem, "12/24-Hour", kFieldChoice, {0, 10, 1}, {0, 2},
           {{"12-hour system", "RTCC_12HS"}, {"24-hour system", "RTCC_24HS"}}, "12/24-hour System Selection."),
    Choice(kOutput, "RTCOUT Sel", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"RTO 1 (1Hz).", "RTCC_RTO_1"}, {"RTO 32K (32kHz)", "RTCC_RTO_32K"}}, "RTCOUT Selection."),
    Choice(kAlarm, "ALEN", kFieldChoice, {0, 7, 1}, {0, 2}, {{"Disable", "RTCC_ALDIS"}, {"Enable", "RTCC_ALEN"}},
           "RTCC Alarm Match Operation Enable."),
    Choice(kAlarmIrq, "ALIEN", kFieldChoiceIrq, {0, 6, 1}, {0, 2}, {{"Disable", "RTCC_ALIDIS"}, {"Enable", "RTCC_ALIEN"}},
           "RTCC Alarm Match Interrupt Enable."),
    Group("Error Correction reg."),
    Choice(kCorrectionTiming, "ECTM", kFieldChoice, {1, 7, 1}, {0, 2},
           {{"Every 20s", "DISABLE"}, {"Every 60s", "ENABLE"}}, "Time Error Correction Timing Selection."),
    Choice(kCorrectionSign, "ECSIGN", kFieldChoice, {1, 6, 1}, {0, 2}, {{"Plus", "DISABLE"}, {"Minus", "ENABLE"}},
           "Time Error Correction Data Sign."),
    Number(kCorrection, "ECV", kFieldInt, {1, 0, 6}, {0, 2}, "%d", "%d", "Time Error Correction Data."),
    Group("Date/Time"),
    Bcd(kYear, "Year", 9, 8, 0x99),
    Bcd(kMonth, "Month", 8, 5, 0x12),
    Bcd(kDay, "Day", 7, 6, 0x31),
    Choice(kWeek, "Week", kFieldChoice, {6, 0, 6}, {0, 7},
           {{"Sun", "RTCC_Sunday"}, {"Mon", "RTCC_Monday"}, {"Tue", "RTCC_Tuesday"}, {"Wed", "RTCC_Wednesday"},
            {"Thu", "RTCC_Thursday"}, {"Fri", "RTCC_Friday"}, {"Sat", "RTCC_Saturday"}},
           ""),
    Bcd(kHour, "Hour", 5, 6, 0x3F),
    Bcd(kMin, "Min", 4, 7, 0x7F),
    Bcd(kSec, "Sec", 3, 7, 0x7F),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("RTCC_CFG_Type RTCC_Config;"),
    Write(""),
    Write("HAL_SCU_Peripheral_ClockSelection( PPCLKSR_RTCCLK, RTCCLK_XSOSC );"),
    Write("HAL_SCU_Peripheral_SetReset2( 1 << SCUCG_PPRST2_RTCRST_Pos );"),
    Write(""),
    Write("memset((void*)&RTCC_Config, 0, sizeof(RTCC_Config));"),
    ChoiceLine(kInterval, "RTCC_Config.rtccIntIn = %s;"),
    ChoiceLine(kHourSystem, "RTCC_Config.rtccHS24 = %s;"),
    ChoiceLine(kOutput, "RTCC_Config.rtccOutsel = %s;"),
    Write("HAL_RTCC_Init( &RTCC_Config );"),
    Write(""),
    IntLine(kYear, "RTCC_SetYEAR( 0x%02X );"),
    IntLine(kMonth, "RTCC_SetMONTH( 0x%02X );"),
    IntLine(kDay, "RTCC_SetDAY( 0x%02X );"),
    ChoiceLine(kWeek, "RTCC_SetWEEK( %s );"),
    IntLine(kHour, "RTCC_SetHOUR( 0x%02X );"),
    IntLine(kMin, "RTCC_SetMIN( 0x%02X );"),
    IntLine(kSec, "RTCC_SetSEC( 0x%02X );"),
    ChoiceLine(kAlarm, "RTC->CR |= %s;"),
    ChoiceLine(kAlarmIrq, "RTC->CR |= %s;"),
    IrqWrite("NVIC_SetPriority(RTCC_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(RTCC_IRQn); "),
    IrqWrite("HAL_INT_EInt_MaskDisable(MSK_RTCC);"),
    Write(""),
    ChoiceLine(kEnable, "HAL_RTCC_Cmd( %s );"),
    EndOfCode(),
};

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckPinsAndRate(
        family, blockSpec, [](const RegImage&, int) { return std::vector<std::string>{"SXIN", "SXOUT"}; }, nullptr);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kRtcTq6n, {"Init_RTCC", InitTail::StubWhenIrq, "RTCC_Handler(void)"});
}

}  // namespace

const Kind kRtcTq6n{.fields = kFields, .check = Check, .generate = Generate, .body = kBody};

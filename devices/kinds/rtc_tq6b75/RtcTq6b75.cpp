// The real-time clock of TQ6B75x: its tables, the sub-oscillator pins it counts from, and
// Init_RTC with an empty RTC_IRQHandler when its alarm interrupt is enabled. The date and time
// are written as decimal digits after "0x" (12:05:09 gives 0x12, 0x05, 0x09).
//
// "Day" (0 to 30) takes bits 0-4 of its word: three bits stored day 12 as 4. Days up to 7, all
// that older blocks could hold, read the same.
#include "kinds/rtc_tq6b75/RtcTq6b75.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

// Holds the real-time clock's page, its pin check and the rows that print Init_RTC. Ids from the
// enum link kFields, which places each item in the register image, to kBody, which prints or tests
// it. Check hands CrystalPins to CheckInstances as a callback, while Generate gives WriteInit the
// whole kRtcTq6b75, so the field and code tables travel together. An id changed or dropped in one
// table must be followed in the other.
enum RtcField {
    kHourSystem = 1, kConstantPeriod = 2, kHourSystem2 = 3, kTimestamp = 4, kAlarmOn = 5,
    kCoren = 11, kDev = 12, kDir = 13, kCordata = 14,
    kYear = 20, kMonth = 21, kDay = 22, kWeek = 23, kHour = 24, kMin = 25, kSec = 26,
    kAlarmWeek = 31, kAlarmHour = 32, kAlarmMin = 33, kAlarmIrq = 34,
};

// The position is the stored value, Sunday being 0. The code strings are null because neither use
// prints them: kWeek goes out as a number (Wed gives 0x03) and kAlarmWeek brings its own digits in
// kBody.
constexpr TextCode kWeekdays[] = {{"Sun", nullptr}, {"Mon", nullptr}, {"Tue", nullptr}, {"Wed", nullptr},
                                  {"Thu", nullptr}, {"Fri", nullptr}, {"Sat", nullptr}};

// A date or time item: two decimal digits.
constexpr PropDesc Digits(int id, const char* name, int word, int width, std::uint32_t last)
{
    // The range end is excluded, hence last + 1: seconds with last = 59 get {0, 60}. The width
    // must hold `last` too; seven bits reach 127, which is enough for 59.
    return Number(id, name, kFieldInt, {word, 0, width}, {0, last + 1}, "%02d", "%02d", "");
}

// Seconds to year each have a word of their own, 3 to 9, while the alarm packs everything into
// word 10: minute from bit 0, hour from bit 8, weekday from bit 16 and the interrupt enable in bit
// 31. Tuesday 07:30 with the interrupt on is therefore 0x8002071E. Choices with null code strings
// need a row in kBody that supplies the text or prints the number.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kHourSystem, "12/24Hour", kFieldChoice, {0, 20, 1}, {0, 2}, {{"12-hour", nullptr}, {"24-hour", nullptr}},
           "Hour system selection. Select 12-hour or 24-hour mode"),
    Choice(kConstantPeriod, "Constant Period", kFieldChoice, {0, 17, 3}, {0, 7},
           {{"Disable", nullptr}, {"0.5 sec", nullptr}, {"1 sec", nullptr}, {"1 min", nullptr}, {"1 hour", nullptr},
            {"1 day", nullptr}, {"1 month", nullptr}},
           "Set Period selection of constant-period matching"),
    Choice(kHourSystem2, "12/24-Hour", kFieldChoice, {0, 10, 1}, {0, 2},
           {{"12-hour system", nullptr}, {"24-hour system", nullptr}}, "12/24-hour System Selection."),
    Choice(kTimestamp, "Timestamp", kFieldChoice, {0, 13, 2}, {0, 4},
           {{"Disable", nullptr}, {"Falling edge", nullptr}, {"Rising edge", nullptr}, {"Both edge", nullptr}},
           "Timestamp event active edge selection"),
    Choice(kAlarmOn, "WAIE", kFieldChoice, {0, 11, 1}, {0, 2}, kOnOffTexts, "RTC Alarm Match Operation Enable."),
    Group("Error Correction reg."),
    Choice(kCoren, "COREN", kFieldChoice, {1, 28, 1}, {0, 2}, kOnOffCodes, "Enable watch error correction"),
    Choice(kDev, "DEV", kFieldChoice, {1, 31, 1}, {0, 2}, {{"Every 20s", "DISABLE"}, {"Every 60s", "ENABLE"}},
           "Time Error Correction Timing Selection."),
    Choice(kDir, "DIR", kFieldChoice, {1, 30, 1}, {0, 2}, {{"Plus", "DISABLE"}, {"Minus", "ENABLE"}},
           "Time Error Correction Data Sign."),
    Number(kCordata, "CORDATA", kFieldInt, {1, 0, 17}, {0, 131072}, "%d", "%d",
           "Setting of watch error correction data\nWhen CORDATA = 0, the watch error is not corrected."),
    Group("Date/Time"),
    Digits(kYear, "Year", 9, 8, 99),
    Digits(kMonth, "Month", 8, 5, 11),
    Digits(kDay, "Day", 7, 5, 30),
    Choice(kWeek, "Week", kFieldChoice, {6, 0, 6}, {0, 7}, kWeekdays, ""),
    Digits(kHour, "Hour", 5, 6, 23),
    Digits(kMin, "Min", 4, 7, 59),
    Digits(kSec, "Sec", 3, 7, 59),
    Group("Alarm setting"),
    Choice(kAlarmWeek, "Alarm Week", kFieldChoice, {10, 16, 7}, {0, 7}, kWeekdays, ""),
    Number(kAlarmHour, "Alarm Hour", kFieldInt, {10, 8, 6}, {0, 24}, "%02d", "%02d", ""),
    Number(kAlarmMin, "Alarm Min", kFieldInt, {10, 0, 7}, {0, 60}, "%02d", "%02d", ""),
    Choice(kAlarmIrq, "Interrupt Enable", kFieldChoiceIrq, {10, 31, 1}, {0, 2}, kOnOffCodes, "Enable Alarm Interrupt"),
    EndOfTable(),
};

// WithOwnStrings lists are indexed by the stored value, so their order must follow the choices in
// kFields: constant period 3 prints Period_1minute. The error and alarm structures are declared
// under the same conditions as the blocks that use them; changing one condition alone leaves an
// undeclared or unused variable in the output. The two kTimestamp rows form a single call from one
// value: 2 gives ENABLE, then TIMESTAMP_RISING_EDGE. Value 0 still fills the edge argument, with
// the falling edge, beside DISABLE.
constexpr CodeLine kBody[] = {
    Write("RTC_CONFIGURE_Type RTC_Config;"),
    WriteIf(kCoren, 1, 1, "RTC_ERRCOR_Type RTC_ERROR_Config;"),
    WriteIf(kAlarmOn, 1, 1, "RTC_Alarm_Type RTC_ALARM_Config;"),
    Write(""),
    Write("memset((void*)&RTC_Config, 0, sizeof(RTC_CONFIGURE_Type));"),
    Write("RTC_Config.RTC_SUBDR = 0xF424;"),
    WithOwnStrings(ChoiceLine(kHourSystem, "HAL_RTC_SetAmpm(%s);\t\t// AMPM SETUP"), {"AMPM_12HOUR", "AMPM_24HOUR"}),
    IntLine(kSec, "RTC_Config.RTC_Sec = 0x%02d;"),
    IntLine(kMin, "RTC_Config.RTC_Min = 0x%02d;"),
    IntLine(kHour, "RTC_Config.RTC_Hour = 0x%02d;"),
    IntLine(kDay, "RTC_Config.RTC_Day = 0x%02d;"),
    IntLine(kWeek, "RTC_Config.RTC_Week = 0x%02d;"),
    IntLine(kMonth, "RTC_Config.RTC_Month = 0x%02d;"),
    IntLine(kYear, "RTC_Config.RTC_Year = 0x%02d;"),
    Write(""),
    Write("HAL_RTC_ConfigInterrupt(&RTC_Config);"),
    Write(""),
    Open(kCoren, 1, 1),
    Write("/* Error Correction */"),
    WithOwnStrings(ChoiceLine(kCoren, "RTC_ERROR_Config.RTC_COREN = %s;"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kDev, "RTC_ERROR_Config.RTC_DEV = %s;"), {"0", "1"}),
    WithOwnStrings(ChoiceLine(kDir, "RTC_ERROR_Config.RTC_DIR = %s;"), {"0", "1"}),
    IntLine(kCordata, "RTC_ERROR_Config.RTC_CORDATA = %d;"),
    Write("HAL_RTC_SetErrcor(&RTC_ERROR_Config);"),
    Close(),
    Write(""),
    Write("// RTC Period Select"),
    WithOwnStrings(ChoiceLine(kConstantPeriod, "HAL_RTC_SetConstantPeriod(%s);"),
        {"Period_disable", "Period_500ms", "Period_1s", "Period_1minute", "Period_1hour", "Period_1day",
         "Preiod_1month"}),
    Open(kAlarmOn, 1, 1),
    Write(""),
    Write("// RTC Alarm Enable or Disable"),
    WithOwnStrings(ChoiceLine(kAlarmWeek, "RTC_ALARM_Config.RTC_ALARMWW = ALARMWEEK_%s;"), {"0", "1", "2", "3", "4", "5", "6"}),
    IntLine(kAlarmHour, "RTC_ALARM_Config.RTC_ALARMWH = AMPM_12_hour_%02d;"),
    IntLine(kAlarmMin, "RTC_ALARM_Config.RTC_ALARMWM = 0x%02d;"),
    WithOwnStrings(ChoiceLine(kAlarmOn, "HAL_RTC_SetAlarm(&RTC_ALARM_Config, %s);"), {"DISABLE", "ENABLE"}),
    Close(),
    Write(""),
    Write("// RTC TimerStamp Enable or Disable"),
    WithOwnStrings(ChoiceLine(kTimestamp, "+\tHAL_RTC_SetTimestamp(%s, "), {"DISABLE", "ENABLE", "ENABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kTimestamp, "+%s);\n"),
        {"TIMESTAMP_FALLING_EDGE", "TIMESTAMP_FALLING_EDGE", "TIMESTAMP_RISING_EDGE", "TIMESTAMP_BOTH_EDGE"}),
    Write(""),
    Write("HAL_RTC_ClearMatch_IT();\t\t// RTC Match flag clear"),
    IrqWrite(""),
    IrqWrite("NVIC_EnableIRQ(RTC_IRQn);"),
    IrqWrite("HAL_RTC_Start(ENABLE);\t\t\t// RTC ENABLE (start)"),
    EndOfCode(),
};

// Matches the callback shape CheckInstances takes. The register image is left unnamed because the
// two pins are needed whatever the settings are.
bool CrystalPins(FamilyFrame& family, const std::string& entry, const RegImage&, int& blame)
{
    // `blame` is passed straight through, so whatever PinsSelected records there reaches the
    // caller along with its result.
    return PinsSelected(family, entry, {"SXIN", "SXOUT"}, blame);
}

// The result of CheckInstances is returned unchanged; this kind adds no test on register values,
// only the crystal pins.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, CrystalPins);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    // kRtcTq6b75 is defined further down, but its extern declaration in the header makes it usable
    // here. WriteInit gets the fields and the body through it, so both members must stay set. The
    // last argument names the function, the rule for its tail and the handler's signature.
    WriteInit(family, block, instance, kRtcTq6b75, {"Init_RTC", InitTail::StubWhenIrq, "RTC_IRQHandler(void)"});
}

}  // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it a namespace-scope const would be private to this file. Designated initializers must keep the
// order in which Kind declares its members.
const Kind kRtcTq6b75{
    .fields = kFields,
    .check = Check,
    .generate = Generate,
    .body = kBody,
};

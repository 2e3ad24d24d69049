// Field ids and choice sets of the motor PWM tables of the table-driven families (the tables and
// the records that hold them are in MpwmTables.cpp and Mpwm35Tables.cpp).
#pragma once

#include "Records.h"
#include "frame/TableRows.h"

namespace mpwm_td {

// Field ids of the CDev_TQ8D406, TQ4D25x and TQ4D20x pages. Ids 1 to 56 and 91 to 95 mean the
// same on the three pages; the others are named after the page that has them.
enum MpwmField {
    kMode = 1, kUao = 2, kTup = 3, kBup = 4, kChannelMode = 5, kCounterMode = 6, kClockSelect = 7, kPrescaler = 8,
    kDolul = 11, kDoluh = 12, kDolvl = 13, kDolvh = 14, kDolwl = 15, kDolwh = 16,
    kUll = 21, kUhl = 22, kVll = 23, kVhl = 24, kWll = 25, kWhl = 26,
    kUlfl = 31,  // TQ4D forced output levels, 31 .. 36
    kPeriod = 41, kPeriodUs = 42,
    kDutyUh = 51, kDutyVh = 52, kDutyWh = 53, kDutyUl = 54, kDutyVl = 55, kDutyWl = 56,
    kIrqnTq8d406 = 60,
    kPrdie = 61,                  // CDev_TQ8D406: its 22 interrupt enables are 61 .. 82
    kPwmen = 61, kIrqnTq4d = 62,  // TQ4D: PWM enable and interrupt interval
    kUlieAtr1ie = 71,             // TQ4D: its 12 interrupt enables are 71 .. 82
    kProtie = 83, kOvinie = 84,
    kDten = 91, kPshrt = 92, kDtmdsel = 93, kDtclk = 94, kDt = 95,
    kTrigger1Mode = 101,  // TQ4D25x: "Mode t", "Source t", "Update t", "Counter t" are 97 + 4t .. 100 + 4t
    // CDev_TQ8D406 protection (101 .. 115) and overvoltage (121 .. 135) inputs
    kProten = 101, kProtpol = 102, kUprotd = 103, kUhprotm = 110,
    kOvinen = 121, kOvinpol = 122, kOvind = 123, kUhovinm = 130,
    // TQ4D25x protection (125 .. 139) and overvoltage (140 .. 154) inputs
    kWproten = 125, kUproten = 131, kWhprotm = 134, kWovinen = 140, kUovinen = 146, kWhovinm = 149,
};

// Field ids of the TQ4D35x page.
enum Mpwm35Field {
    k35Mode = 1, k35ChannelMode = 2, k35Uol = 3, k35Tuol = 4, k35Buol = 5, k35Uao = 6, k35Tup = 7, k35Bup = 8,
    k35Clkdiv = 9, k35Period = 10, k35PeriodUs = 11,
    k35DutyUh = 12, k35DutyVh = 13, k35DutyWh = 14, k35DutyUl = 15, k35DutyVl = 16, k35DutyWl = 17,
    k35Atr1ie = 18, k35Botie = 24, k35Prdie = 25,
    k35Dten = 26, k35Pshrt = 27, k35Hdtol = 28, k35Ldtol = 29, k35Dtclk = 30, k35Hdt = 31, k35Ldt = 32,
    k35Protpol = 33, k35Prot7en = 34, k35Protdiv = 42, k35Protd = 43,
    k35Ocpol = 44, k35Oc7en = 45, k35Ocdiv = 53, k35Ocd = 54,
    k35Trigger1 = 55,  // "ATMODE t", "ATUDT t", "ATCNT t" are 52 + 3t .. 54 + 3t
    k35Pocul = 73, k35Dolul = 79, k35Slul = 85, k35Swfo = 91, k35Flul = 92, k35IrqPriority = 98,
};

// Choice sets the motor PWM pages share.
inline constexpr rows::TextCode kOnOff01[] = {{"Disable", "0"}, {"Enable", "1"}};
inline constexpr rows::TextCode kInverseOnOff[] = {{"Enable", "0"}, {"Disable", "1"}};
inline constexpr rows::TextCode kLevel01[] = {{"Low level", "0"}, {"High level", "1"}};
inline constexpr rows::TextCode kDebounce[] = {
    {"No debounce", "0"}, {"1-debounce", "1"}, {"2-debounce", "2"}, {"3-debounce", "3"},
    {"4-debounce", "4"},  {"5-debounce", "5"}, {"6-debounce", "6"}, {"7-debounce", "7"},
};
inline constexpr rows::TextCode kActivePair[] = {{"Low-Active", "0"}, {"High-Active", "1"}};
inline constexpr rows::TextCode kLetterActivePair[] = {{"L-active", "0"}, {"H-active", "1"}};
inline constexpr rows::TextCode kStartPair[] = {{"Basic outptut", "0"}, {"Inverted output", "1"}};

// Choices of the TQ4D25x page that the TQ4D35x page takes as they are.
inline constexpr rows::TextCode kTq4dChannelModes[] = {
    {"Two-channel symmetric mode", "MPWM_CHAN_MODE_2CH_SYMMETRIC"},
    {"One-channel asymmetric mode", "MPWM_CHAN_MODE_1CH_ASYMMETRIC"},
    {"One-channel symmetric mode", "MPWM_CHAN_MODE_1CH_SYMMETRIC"},
};
inline constexpr rows::TextCode kTq4dDeadTimeClocks[] = {
    {"PWM CLK/2", "MPWM_DEAD_TIME_CLK_PWM_DIV_2"}, {"PWM CLK/4", "MPWM_DEAD_TIME_CLK_PWM_DIV_4"},
    {"PWM CLK/8", "MPWM_DEAD_TIME_CLK_PWM_DIV_8"}, {"PWM CLK/16", "MPWM_DEAD_TIME_CLK_PWM_DIV_16"},
};
inline constexpr rows::TextCode kTq4dTriggerModes[] = {
    {"Disable", "MPWM_ADC_TRIGGER_MODE_DISABLE"}, {"Up Count", "MPWM_ADC_TRIGGER_MODE_UP_COUNT"},
    {"Down Count", "MPWM_ADC_TRIGGER_MODE_DOWN_COUNT"}, {"Up/Down Count", "MPWM_ADC_TRIGGER_MODE_UPDOWN_COUNT"},
};
inline constexpr const char* kChannelModeHelp =
    "Channel symmetry/asymmetry mode selection\n(In Normal PWM mode, it operates without setting)";

}  // namespace mpwm_td

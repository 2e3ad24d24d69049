// Row pieces the motor PWM tables share among them and with the TQ4D35x PFC PWM: one-bit
// choices, the period and duty groups, a protection input with its further sources (page rows and
// Init body rows) and the calls of the six ADC triggers.
#pragma once

#include <array>

#include "frame/TableRows.h"

namespace mpwm_td {

// A one-bit choice.
constexpr PropDesc Bit(int id, const char* name, int kind, int word, int bit, const rows::TextCode (&choices)[2],
                       const char* help)
{
    return rows::Choice(id, name, kind, {word, bit, 1}, {0, 2}, choices, help);
}

constexpr PropDesc Word16(int id, const char* name, int word, const char* help)
{
    return rows::Number(id, name, kFieldInt, {word, 0, 16}, {0, 65535}, "%d", "%d", help);
}

// The groups "Period reg." (PERIOD in word 3, "Period(us)" in double 26) and "Duty reg." (Duty
// UH, VH, WH, UL, VL, WL in words 4 to 9) of the motor PWM pages, with their ids.
constexpr std::array<PropDesc, 10> PeriodAndDutyGroups(int periodId, int periodUsId, int firstDutyId)
{
    using namespace rows;
    return {
        Group("Period reg."),
        Word16(periodId, "PERIOD", 3, "16-bit PWM period of phases U, V, and W. The bit value must be larger than 0x0010"),
        Number(periodUsId, "Period(us)", kFieldDoubleGrey, {26, 0, 0}, {0, 1000000}, "%.3lf", "%lf", "PWM Period in us"),
        Group("Duty reg."),
        Word16(firstDutyId, "Duty UH", 4, "16-bit PWM duty for UH output(The duty can be set to 0.)"),
        Word16(firstDutyId + 1, "Duty VH", 5, "16-bit PWM duty for VH output(The duty can be set to 0.)"),
        Word16(firstDutyId + 2, "Duty WH", 6, "16-bit PWM duty for WH output(The duty can be set to 0.)"),
        Word16(firstDutyId + 3, "Duty UL", 7, "16-bit PWM duty for UL output(The duty can be set to 0.)"),
        Word16(firstDutyId + 4, "Duty VL", 8, "16-bit PWM duty for VL output(The duty can be set to 0.)"),
        Word16(firstDutyId + 5, "Duty WL", 9, "16-bit PWM duty for WL output(The duty can be set to 0.)"),
    };
}

// Names and helps of one "protection" group: its title, the polarity, eight source enables
// (sources 7 to 0), the debounce divider and counter; the helps of the polarity, the pin's own
// source (source 0), the divider and the counter. Sources 7 to 1 are the comparator outputs.
struct SourceInputNames {
    const char* group;
    const char* names[11];
    const char* pinHelps[4];
};

// The group at `word`: polarity bit 31, the eight enables at bits 10, 9, 8, 5, 4, 3, 2, 0, the
// divider in bits 24 to 26 (0 to 6), the counter in bits 16 to 23 (0 to 254); ids firstId ..
// firstId + 10.
constexpr std::array<PropDesc, 12> SourceInputFields(int firstId, int word, const SourceInputNames& n,
                                                     const rows::TextCode (&polarity)[2],
                                                     const rows::TextCode (&enables)[2])
{
    using namespace rows;
    constexpr int kBits[8] = {10, 9, 8, 5, 4, 3, 2, 0};
    constexpr const char* kHelps[7] = {"ADC2_CMP0R Protection", "ADC1_CMP0R Protection", "ADC0_CMP0R Protection",
                                       "CMP3 Protection",       "CMP2 Protection",       "CMP1 Protection",
                                       "CMP0 Protection"};
    std::array<PropDesc, 12> out{};
    out[0] = Group(n.group);
    out[1] = Choice(firstId, n.names[0], kFieldChoice, {word, 31, 1}, {0, 2}, polarity, n.pinHelps[0]);
    for (int k = 0; k < 8; ++k)
        out[static_cast<std::size_t>(2 + k)] = Choice(firstId + 1 + k, n.names[1 + k], kFieldChoice, {word, kBits[k], 1},
                                                      {0, 2}, enables, k < 7 ? kHelps[k] : n.pinHelps[1]);
    out[10] = Number(firstId + 9, n.names[9], kFieldInt, {word, 24, 3}, {0, 7}, "%d", "%d", n.pinHelps[2]);
    out[11] = Number(firstId + 10, n.names[10], kFieldInt, {word, 16, 8}, {0, 255}, "%d", "%d", n.pinHelps[3]);
    return out;
}

// Its Init body rows: the polarity and the eight enables with their code strings, the divider and
// the counter with their values; `texts` in that order.
constexpr std::array<CodeLine, 11> SourceInputCode(int firstId, const char* const (&texts)[11])
{
    std::array<CodeLine, 11> out{};
    for (int r = 0; r < 9; ++r)
        out[static_cast<std::size_t>(r)] = rows::ChoiceLine(firstId + r, texts[r]);
    out[9] = rows::IntLine(firstId + 9, texts[9]);
    out[10] = rows::IntLine(firstId + 10, texts[10]);
    return out;
}

// "HAL_MPWM_SetADCTriggerConfig" of trigger t is kMpwmTriggerCalls[t - 1]; the library spells the
// ids "TRGGER".
inline constexpr const char* kMpwmTriggerCalls[6] = {
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_1, &adccfg);",
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_2, &adccfg);",
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_3, &adccfg);",
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_4, &adccfg);",
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_5, &adccfg);",
    "HAL_MPWM_SetADCTriggerConfig(MPWM_ID_$i, MPWM_TRGGER_ID_6, &adccfg);",
};

}  // namespace mpwm_td

// Motor PWM tables of TQ4D35x, row for row: its own register layout (output control, forced
// levels, high- and low-side dead times, eight protection and eight over-current sources), its
// Init_MPWM body and its callback template.
//
// The dead-time register holds two 8-bit dead times, "HDT" in bits 8 to 15 and "LDT" in bits 0
// to 7. The low-side value is named "LDT" so that an edit reaches it (with two rows named "HDT",
// every edit went to the first), and the dead-time clock is kept in bits 16 and 17, which no
// other field of the word uses, so that it no longer shares bits 8 and 9 with "HDT" and an edit
// of either leaves the other as it was. The generated code names both by id.
#include <array>

#include "kinds/mpwm_td/MpwmSteps.h"
#include "kinds/mpwm_td/MpwmTables.h"
#include "kinds/mpwm_td/MpwmTd.h"
#include "kinds/mpwm_td/PwmRows.h"

namespace mpwm_td {
namespace {

using namespace rows;

// Builds the row of an eight-bit number that sits inside a shared register word, used for the two
// dead times of word 15. The caller picks only the word and the lowest bit, so two bytes of one
// word stay apart as long as their shifts differ by at least 8. With "HDT" 10 at shift 8 and "LDT"
// 5 at shift 0, the low half of the word is 0x0A05.
constexpr PropDesc Byte(int id, const char* name, int word, int shift, const char* help)
{
    // The width 8 and the range up to 255 belong together: a wider range would let an entry spill
    // into the neighbouring field of the word. Page and file share the plain decimal format.
    return Number(id, name, kFieldInt, {word, shift, 8}, {0, 255}, "%d", "%d", help);
}

// Each pair gives the text the page shows and then the text that replaces %s in the Init body. The
// field stores a number and the pair is found by its position, so reordering the pairs would
// change the meaning of stored settings.
constexpr TextCode kModes[] = {
    {"Motor Up/Down mode", "MPWM_MODE_MOTOR0"}, {"Motor Up mode", "MPWM_MODE_MOTOR1"}, {"Normal PWM mode", "MPWM_MODE_NORMAL"},
};
// Shared by the update rows of the six trigger groups, where it is a single bit. "Two PWM Clock
// cycles" is the second pair, so it stands for a set bit 19 and comes out in adccfg.reg_mode.
constexpr TextCode kTriggerUpdates[] = {
    {"Period Match", "MPWM_ADC_TRIGGER_UPDATE_PERIOD"}, {"Two PWM Clock cycles", "MPWM_ADC_TRIGGER_UPDATE_2CLOCK"},
};
// One list serves both the protection and the over-current polarity, because the generated code
// uses the same two constants for protcfg.polarity and occfg.polarity. A change here reaches both
// groups.
constexpr TextCode kPolarities[] = {{"L-active", "MPWM_PRT_OC_POLARITY_LOW"}, {"H-active", "MPWM_PRT_OC_POLARITY_HIGH"}};
// Kept apart from the over-current list although the page texts are the same: the eight protection
// enables are written with MPWM_PRT_ constants.
constexpr TextCode kProtEnables[] = {{"Disable", "MPWM_PRT_DISABLE"}, {"Enable", "MPWM_PRT_ENABLE"}};
// Goes with the eight over-current enables, whose generated lines need MPWM_OC_ constants.
// Exchanging it with the protection list would leave the page unchanged and alter only the
// generated code.
constexpr TextCode kOcEnables[] = {{"Disable", "MPWM_OC_DISABLE"}, {"Enable", "MPWM_OC_ENABLE"}};
// The code texts are bare digits because they become the last argument of
// HAL_MPWM_ControlPWMOutput rather than a member of a configuration struct.
constexpr TextCode kOutputEnables[] = {{"Disable", "0"}, {"Enable(PWM)", "1"}};

// The mode fields share word 0 without overlapping: channel mode in bits 1 and 2, the update bits
// at 4, 5, 7, 8, 9 and 11, the mode in bits 14 and 15, the divider in bits 16 to 19. Mode 2,
// channel mode 1 and divider 3 give 0x38002 when the other bits are clear. The interrupt priority
// is shown in this group but lives in word 31, and its code line comes near the end of the body,
// in irqcfg.
constexpr PropDesc kHead[] = {
    Group("Mode reg."),
    Choice(k35Mode, "Mode", kFieldChoice, {0, 14, 2}, {0, 4}, kModes, "MPWM mode selection"),
    Choice(k35ChannelMode, "Channel mode", kFieldChoice, {0, 1, 2}, {0, 3}, kTq4dChannelModes, kChannelModeHelp),
    Bit(k35Uol, "UOL", kFieldChoice, 0, 11,
        {{"Specified Time", "MPWM_OUTPUT_LEVEL_SPECIFIED_TIME"}, {"At Once", "MPWM_OUTPUT_LEVEL_AT_ONCE"}},
        "Output level update timing"),
    Bit(k35Tuol, "TUOL", kFieldChoice, 0, 9,
        {{"Disable", "MPWM_OUTPUT_LEVEL_TOP_NOT_UPDATE"}, {"Enable", "MPWM_OUTPUT_LEVEL_TOP_UPDATE"}},
        "Output level update (Period Match)"),
    Bit(k35Buol, "BUOL", kFieldChoice, 0, 8,
        {{"Disable", "MPWM_OUTPUT_LEVEL_BTM_NOT_UPDATE"}, {"Enable", "MPWM_OUTPUT_LEVEL_BTM_UPDATE"}},
        "Output level update (Bottom Match)"),
    Bit(k35Uao, "UAO", kFieldChoice, 0, 7,
        {{"Specified Time", "MPWM_PRD_DUTY_SPECIFIED_TIME"}, {"At Once", "MPWM_PRD_DUTY_AT_ONCE"}},
        "Duty, Period Update timing"),
    Bit(k35Tup, "TUP", kFieldChoice, 0, 5,
        {{"Disable", "MPWM_PRD_DUTY_TOP_NOT_UPDATE"}, {"Enable", "MPWM_PRD_DUTY_TOP_UPDATE"}},
        "Duty, Period Update (Period Match)"),
    Bit(k35Bup, "BUP", kFieldChoice, 0, 4,
        {{"Disable", "MPWM_PRD_DUTY_BTM_NOT_UPDATE"}, {"Enable", "MPWM_PRD_DUTY_BTM_UPDATE"}},
        "Duty, Period Update (Bottom Match)"),
    Number(k35Clkdiv, "CLKDIV", kFieldInt, {0, 16, 4}, {0, 16}, "%d", "%d", "MPWM input clock prescaler"),
    Number(k35IrqPriority, "IRQ Priority", kFieldInt, {31, 0, 4}, {0, 16}, "%d", "%d", "MPWM Interrupt Priority"),
};
// Word 13 holds the eight interrupt enables, id 18 + b at bit b, and kBodyTail refers to them by
// these same plain ids, so renumbering must be done in both places. In word 15, "DTEN" 1, "DTCLK"
// 2, "HDT" 10 and "LDT" 5 with the other bits clear make 0x02020A05. A new dead-time field has to
// take bits that none of these rows use.
constexpr PropDesc kInterruptAndDeadTime[] = {
    Group("Interrupt reg."),
    Bit(18, "ULIE/ATR1IE", kFieldChoiceIrq, 13, 0, {{"Disable", "MPWM_ATR1IE_DISABLE"}, {"Enable", "MPWM_ATR1IE_ENABLE"}},
        "UL duty or ATR1 match interrupt enable"),
    Bit(19, "VLIE/ATR2IE", kFieldChoiceIrq, 13, 1, {{"Disable", "MPWM_ATR2IE_DISABLE"}, {"Enable", "MPWM_ATR2IE_ENABLE"}},
        "VL duty or ATR2 match interrupt enable"),
    Bit(20, "WLIE/ATR3IE", kFieldChoiceIrq, 13, 2, {{"Disable", "MPWM_ATR3IE_DISABLE"}, {"Enable", "MPWM_ATR3IE_ENABLE"}},
        "WL duty or ATR3 match interrupt enable"),
    Bit(21, "UHIE/ATR4IE", kFieldChoiceIrq, 13, 3, {{"Disable", "MPWM_ATR4IE_DISABLE"}, {"Enable", "MPWM_ATR4IE_ENABLE"}},
        "UH duty or ATR4 match interrupt enable"),
    Bit(22, "VHIE/ATR5IE", kFieldChoiceIrq, 13, 4, {{"Disable", "MPWM_ATR5IE_DISABLE"}, {"Enable", "MPWM_ATR5IE_ENABLE"}},
        "VH duty or ATR5 match interrupt enable"),
    Bit(23, "WHIE/ATR6IE", kFieldChoiceIrq, 13, 5, {{"Disable", "MPWM_ATR6IE_DISABLE"}, {"Enable", "MPWM_ATR6IE_ENABLE"}},
        "WH duty or ATR6 match interrupt enable"),
    Bit(24, "BOTIE/BOTUIE", kFieldChoiceIrq, 13, 6, {{"Disable", "MPWM_BOTIE_DISABLE"}, {"Enable", "MPWM_BOTIE_ENABLE"}},
        "PWM counter or the phase U counter bottom interrupt"),
    Bit(25, "PRDIE/PRDUIE", kFieldChoiceIrq, 13, 7, {{"Disable", "MPWM_PRDIE_DISABLE"}, {"Enable", "MPWM_PRDIE_ENABLE"}},
        "PWM counter or the phase U counter period interrupt"),
    Group("Dead-time reg."),
    Bit(k35Dten, "DTEN", kFieldChoice, 15, 25, {{"Disable", "MPWM_DT_DISABLE"}, {"Enable", "MPWM_DT_ENABLE"}},
        "Dead-time function enable"),
    Bit(k35Pshrt, "PSHRT", kFieldChoice, 15, 24, {{"Disable", "MPWM_PSHRT_DISABLE"}, {"Enable", "MPWM_PSHRT_ENABLE"}},
        "Short-circuit protection"),
    Bit(k35Hdtol, "HDTOL", kFieldChoice, 15, 21, {{"Low", "MPWM_HDTOL_LOW_LEVEL"}, {"High", "MPWM_HDTOL_HIGH_LEVEL"}},
        "Output level at H side"),
    Bit(k35Ldtol, "LDTOL", kFieldChoice, 15, 20, {{"Low", "MPWM_LDTOL_LOW_LEVEL"}, {"High", "MPWM_LDTOL_HIGH_LEVEL"}},
        "Output level at L side"),
    Choice(k35Dtclk, "DTCLK", kFieldChoice, {15, 16, 2}, {0, 4}, kTq4dDeadTimeClocks, "Dead time prescaler"),
    Byte(k35Hdt, "HDT", 15, 8, "H side value"),
    Byte(k35Ldt, "LDT", 15, 0, "L side value"),
};

// The six "Adc Trigger t reg." groups at words 20 to 25, trigger t with the ids 52 + 3t .. 54 + 3t.
constexpr const char* kTriggerNames[6][4] = {
    {"Adc Trigger 1 reg.", "ATMODE 1", "ATUDT 1", "ATCNT 1"}, {"Adc Trigger 2 reg.", "ATMODE 2", "ATUDT 2", "ATCNT 2"},
    {"Adc Trigger 3 reg.", "ATMODE 3", "ATUDT 3", "ATCNT 3"}, {"Adc Trigger 4 reg.", "ATMODE 4", "ATUDT 4", "ATCNT 4"},
    {"Adc Trigger 5 reg.", "ATMODE 5", "ATUDT 5", "ATCNT 5"}, {"Adc Trigger 6 reg.", "ATMODE 6", "ATUDT 6", "ATCNT 6"},
};
// Repeats one four-row pattern per trigger, which gives 24 rows. The trigger number t starts at 1,
// as the index t - 1 into the names shows. Being constexpr, the rows are built at compile time and
// can be joined into the constant field table.
constexpr auto kTriggerGroups = PerChannel<6>([](int t) {
    // Trigger 1 gets ids 55 to 57 in word 20, trigger 6 gets ids 70 to 72 in word 25. That fills
    // the gap exactly between the over-current inputs, which end at 54, and the outputs, which
    // start at 73, so a fourth field per trigger would need a new numbering. kBodyTriggers repeats
    // the id formula and must change with it.
    const int id = 52 + 3 * t, word = 19 + t;
    // Points at the four names of this trigger: the heading first, then mode, update and counter.
    // The rows are given these pointers, which refer to string literals and so stay valid for the
    // whole run; text built inside the lambda would not.
    const char* const* names = kTriggerNames[t - 1];
    // The size 4 must match the rows listed, because std::array fills missing elements with empty
    // ones and would put a blank row in the middle of the table. The fields leave each other's
    // bits alone: counter in bits 0 to 15, mode in 16 and 17, update in 19. Mode 2, update 1 and
    // counter 1000 give 0xA03E8.
    return std::array<PropDesc, 4>{
        Group(names[0]),
        Choice(id, names[1], kFieldChoice, {word, 16, 2}, {0, 4}, kTq4dTriggerModes, "Adc trigger mode"),
        Bit(id + 1, names[2], kFieldChoice, word, 19, kTriggerUpdates, "Adc trigger update"),
        // 16 bits, as the period it is compared with: every entry up to 65534 is kept whole.
        Number(id + 2, names[3], kFieldInt, {word, 0, 16}, {0, 65535}, "%d", "%d", "Adc trigger counter"),
    };
});

// The eleven names follow the ids upwards from k35Protpol: polarity, enables 7 down to 0, divider,
// debounce. "PROT7EN" is therefore id 34 and "PROT0EN" id 41. kProtTexts is in the same order, and
// a swap in only one of the two lists would make a page entry set the wrong member in the
// generated code. There are only four help texts because the eight enables share the second.
constexpr SourceInputNames kProtectionNames{
    "Protection reg.",
    {"PROTPOL", "PROT7EN", "PROT6EN", "PROT5EN", "PROT4EN", "PROT3EN", "PROT2EN", "PROT1EN", "PROT0EN", "PROTDIV", "PROTD"},
    {"MPWMPRTIN Pin Input Polarity", "MPWMPRTIN Pin Protection", "MPWMPRTIN Pin debounce divider",
     "MPWMPRTIN Pin debounce counter"},
};
// Same shape and order as the protection names, counted from k35Ocpol: "OC7EN" is id 45, "OCDIV"
// id 53 and "OCD" id 54. It has to stay in step with kOcTexts.
constexpr SourceInputNames kOvercurrentNames{
    "Overcurrent reg.",
    {"OCPOL", "OC7EN", "OC6EN", "OC5EN", "OC4EN", "OC3EN", "OC2EN", "OC1EN", "OC0EN", "OCDIV", "OCD"},
    {"OCIN Pin Input Polarity", "OCIN Pin Protection", "OCIN Pin debounce divider", "OCIN Pin debounce counter"},
};

// In word 1 the starting levels begin at bit 0, the disabled levels at bit 8 and the output
// enables at bit 16; the forced levels begin at bit 0 of word 2. Inside each set the low sides U,
// V, W come first and the high sides follow three bits higher, while the page lists low and high
// of one phase together. So "POCVH" is 16 + 1 + 3 = bit 20. Ids follow the page order and bits do
// not, so neither can be computed from the other by a plain offset.
constexpr PropDesc kOutputs[] = {
    Group("PWM output"),
    Bit(73, "POCUL", kFieldChoice, 1, 16, kOutputEnables, "PWMUH PWM Output Enable "),
    Bit(74, "POCUH", kFieldChoice, 1, 19, kOutputEnables, "PWMUH PWM Output Enable"),
    Bit(75, "POCVL", kFieldChoice, 1, 17, kOutputEnables, "PWMVL PWM Output Enable"),
    Bit(76, "POCVH", kFieldChoice, 1, 20, kOutputEnables, "PWMVH PWM Output Enable"),
    Bit(77, "POCWL", kFieldChoice, 1, 18, kOutputEnables, "PWMWL PWM Output Enable"),
    Bit(78, "POCWH", kFieldChoice, 1, 21, kOutputEnables, "PWMWH PWM Output Enable"),
    Group("Disabled output level"),
    Bit(79, "DOLUL", kFieldChoice, 1, 8, kLevel01, "Selection of the output level when PWMUL is set disabled"),
    Bit(80, "DOLUH", kFieldChoice, 1, 11, kLevel01, "Selection of the output level when PWMUH is set disabled"),
    Bit(81, "DOLVL", kFieldChoice, 1, 9, kLevel01, "Selection of the output level when PWMVL is set disabled"),
    Bit(82, "DOLVH", kFieldChoice, 1, 12, kLevel01, "Selection of the output level when PWMVH is set disabled"),
    Bit(83, "DOLWL", kFieldChoice, 1, 10, kLevel01, "Selection of the output level when PWMWL is set disabled"),
    Bit(84, "DOLWH", kFieldChoice, 1, 13, kLevel01, "Selection of the output level when PWMWH is set disabled"),
    Group("Starting output level"),
    Bit(85, "SLUL", kFieldChoice, 1, 0, kStartPair, "Selection of the output level when PWMUL is started"),
    Bit(86, "SLUH", kFieldChoice, 1, 3, kStartPair, "Selection of the output level when PWMUH is started"),
    Bit(87, "SLVL", kFieldChoice, 1, 1, kStartPair, "Selection of the output level when PWMVL is started"),
    Bit(88, "SLVH", kFieldChoice, 1, 4, kStartPair, "Selection of the output level when PWMVH is started"),
    Bit(89, "SLWL", kFieldChoice, 1, 2, kStartPair, "Selection of the output level when PWMWL is started"),
    Bit(90, "SLWH", kFieldChoice, 1, 5, kStartPair, "Selection of the output level when PWMWH is started"),
    Group("Forced output level"),
    Bit(k35Swfo, "SWFO", kFieldChoice, 2, 10, {{"PWM", "0"}, {"Forced Level", "1"}}, "Software Forced Output"),
    Bit(92, "FLUL", kFieldChoice, 2, 0, kLevel01, "UL forced output level selection"),
    Bit(93, "FLUH", kFieldChoice, 2, 3, kLevel01, "UH forced output level selection"),
    Bit(94, "FLVL", kFieldChoice, 2, 1, kLevel01, "VL forced output level selection"),
    Bit(95, "FLVH", kFieldChoice, 2, 4, kLevel01, "VH forced output level selection"),
    Bit(96, "FLWL", kFieldChoice, 2, 2, kLevel01, "WL forced output level selection"),
    Bit(97, "FLWH", kFieldChoice, 2, 5, kLevel01, "WH forced output level selection"),
};

// The order of the parts is the order of the page; code lines and steps reach a field by its id.
// DeriveTq4d35 reads k35Period through this table and stores the result in the value slot named by
// the word of k35PeriodUs, so both rows must remain: PeriodUsOf uses the found row at once. A
// period of 999 at 50 MHz gives 1000 counts and thus 20 microseconds. The two source groups use
// the same builder with their own first id, word (29 and 30), names and enable list.
constexpr auto kFieldsRows =
    Join(kHead, PeriodAndDutyGroups(k35Period, k35PeriodUs, k35DutyUh), kInterruptAndDeadTime, SourceInputFields(k35Protpol, 29, kProtectionNames, kPolarities, kProtEnables),
         SourceInputFields(k35Ocpol, 30, kOvercurrentNames, kPolarities, kOcEnables), kTriggerGroups, kOutputs);

// ---- Init body ------------------------------------------------------------------------------

constexpr CodeLine kBodyHead[] = {
    Write("struct mpwm_cfg cfg;"),                                                                     // 0
    Write("struct mpwm_irq_cfg irqcfg;"),
    Write("struct mpwm_dt_cfg dtcfg;"),
    Write("struct mpwm_adc_tr_cfg adccfg;"),
    Write("struct mpwm_input_prt_cfg protcfg;"),
    Write("struct mpwm_input_oc_cfg occfg;"),                                                          // 5
    Write(""),
    ChoiceLine(k35Mode, "cfg.mode = %s;"),
    ChoiceLine(k35ChannelMode, "cfg.chan_mode = %s;"),
    ChoiceLine(k35Uol, "cfg.update_lv_ao = %s;"),
    ChoiceLine(k35Tuol, "cfg.top_upd_lv = %s;"),                                                      // 10
    ChoiceLine(k35Buol, "cfg.btm_upd_lv = %s;"),
    ChoiceLine(k35Uao, "cfg.update_ao = %s;"),
    ChoiceLine(k35Tup, "cfg.top_upd_prd = %s;"),
    ChoiceLine(k35Bup, "cfg.btm_upd_prd = %s;"),
    IntLine(k35Clkdiv, "cfg.clk_div = %d;"),                                                          // 15
    Write("HAL_MPWM_Init(MPWM_ID_$i, &cfg, MPWM$i_IRQ_Callback, NULL);"),
    Write(""),
    ChoiceLine(74, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(73, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(76, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),  // 20
    ChoiceLine(75, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(78, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(77, "HAL_MPWM_ControlPWMOutput(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    Write(""),
    IntLine(k35Period, "HAL_MPWM_SetPeriod(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, %d);"),                  // 25
    IntLine(k35DutyUh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(k35DutyUl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(k35DutyVh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(k35DutyVl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(k35DutyWh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %d);"),  // 30
    IntLine(k35DutyWl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %d);"),
    Write(""),
    ChoiceLine(79, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(80, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(81, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),  // 35
    ChoiceLine(82, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(83, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(84, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    Write(""),
    ChoiceLine(85, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),     // 40
    ChoiceLine(86, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(87, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(88, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(89, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(90, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),     // 45
    Write(""),
    ChoiceLine(92, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(93, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(94, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(95, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),     // 50
    ChoiceLine(96, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(97, "HAL_MPWM_SetForceOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    Write(""),
    ChoiceLine(k35Dten, "dtcfg.enable = %s;"),
    ChoiceLine(k35Pshrt, "dtcfg.short_circuit_protect_en = %s;"),                                    // 55
    ChoiceLine(k35Hdtol, "dtcfg.ouput_level_high_side = %s;"),
    ChoiceLine(k35Ldtol, "dtcfg.ouput_level_low_side = %s;"),
    ChoiceLine(k35Dtclk, "dtcfg.clk = %s;"),
    IntLine(k35Hdt, "dtcfg.hside_dead_time = %d;"),
    IntLine(k35Ldt, "dtcfg.lside_dead_time = %d;"),                                                  // 60
    Write("HAL_MPWM_SetDeadTimeConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, &dtcfg);"),
    Write(""),
};

// Rows 63 to 92: trigger t takes the ids 52 + 3t ("ATMODE t") .. 54 + 3t ("ATCNT t").
constexpr auto kBodyTriggers = PerChannel<6>([](int t) {
    // Must stay the same formula as in kTriggerGroups, since the id is the only link between a
    // page field and its code line. Trigger 3 reads ids 61 to 63.
    const int id = 52 + 3 * t;
    // Five rows per trigger, so trigger t starts at row 63 + 5(t - 1): trigger 6 covers rows 88 to
    // 92. The update choice (id + 1) goes to reg_mode and the trigger mode (id) to mode, which is
    // easy to swap by mistake. One adccfg variable serves the six calls, so its three members have
    // to be written again before each call, and the call must come after them.
    return std::array<CodeLine, 5>{
        ChoiceLine(id + 1, "adccfg.reg_mode = %s;"),
        ChoiceLine(id, "adccfg.mode = %s;"),
        IntLine(id + 2, "adccfg.tr_count = %d;"),
        Write(kMpwmTriggerCalls[t - 1]),
        Write(""),
    };
});

// Rows 93 to 103 for the protection inputs (ids 33 to 43), 106 to 116 for the over-current
// inputs (ids 44 to 54): the polarity, the eight enables, the divider and the debounce count.
constexpr const char* kProtTexts[11] = {
    "protcfg.polarity = %s;",
    "protcfg.enable_prt7 = %s;", "protcfg.enable_prt6 = %s;", "protcfg.enable_prt5 = %s;",
    "protcfg.enable_prt4 = %s;", "protcfg.enable_prt3 = %s;", "protcfg.enable_prt2 = %s;",
    "protcfg.enable_prt1 = %s;", "protcfg.enable_prt0 = %s;",
    "protcfg.clk_div = %d;", "protcfg.debounce = %d;",
};
// The first nine texts take %s, as they receive the code text of a choice; the last two take %d
// for numbers. The members are called enable_prt here too, although the struct is occfg and the
// values are MPWM_OC_ constants. Entry k belongs to id 44 + k, so the debounce line, entry 10,
// reads id 54.
constexpr const char* kOcTexts[11] = {
    "occfg.polarity = %s;",
    "occfg.enable_prt7 = %s;", "occfg.enable_prt6 = %s;", "occfg.enable_prt5 = %s;",
    "occfg.enable_prt4 = %s;", "occfg.enable_prt3 = %s;", "occfg.enable_prt2 = %s;",
    "occfg.enable_prt1 = %s;", "occfg.enable_prt0 = %s;",
    "occfg.clk_div = %d;", "occfg.debounce = %d;",
};
// Pairs text k with id k35Protpol + k and puts it at row 93 + k. The divider, entry 9, thus reads
// id 42 at row 102.
constexpr auto kBodyProt = SourceInputCode(k35Protpol, kProtTexts);
// Has to follow the eleven assignments, because the call receives the address of protcfg. The
// struct is declared without an initial value in the generated function, so a member whose line is
// dropped would be passed with an indeterminate value. The callback named here is the one
// kCallback defines for the same instance.
constexpr CodeLine kBodyProtCall[] = {
    Write("HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM$i_IRQ_Callback, &protcfg);"),            // 104
    Write(""),
};
// Pairs the over-current texts with the ids from k35Ocpol on, as kBodyProt does for protection.
// The polarity reads id 44 at row 106, the divider id 53 at row 115.
constexpr auto kBodyOc = SourceInputCode(k35Ocpol, kOcTexts);
// Completes the over-current inputs, then the interrupts, and starts the counter last, so that the
// outputs, dead time, triggers and protection are set before the PWM runs. A new configuration
// call belongs above the start line. The enables are written from id 25 down to 18, the reverse of
// the page; they only fill members of irqcfg, so what matters is that they precede
// HAL_MPWM_SetIRQConfig.
constexpr CodeLine kBodyTail[] = {
    Write("HAL_MPWM_SetOverCurrentInputConfig(MPWM_ID_$i, MPWM$i_IRQ_Callback, &occfg);"),            // 117
    Write(""),
    ChoiceLine(25, "irqcfg.prdie = %s;"),
    ChoiceLine(24, "irqcfg.botie = %s;"),                                                              // 120
    ChoiceLine(23, "irqcfg.atr6ie = %s;"),
    ChoiceLine(22, "irqcfg.atr5ie = %s;"),
    ChoiceLine(21, "irqcfg.atr4ie = %s;"),
    ChoiceLine(20, "irqcfg.atr3ie = %s;"),
    ChoiceLine(19, "irqcfg.atr2ie = %s;"),                                                             // 125
    ChoiceLine(18, "irqcfg.atr1ie = %s;"),
    IntLine(k35IrqPriority, "irqcfg.irq_prio = %d;"),
    Write("HAL_MPWM_SetIRQConfig(MPWM_ID_$i, &irqcfg);"),
    Write(""),
    Write("HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL);\t// PWM Start"),                          // 130
};

// Template of the function that the init, protection and over-current calls of the body register;
// $i stands for the instance number in both, so the two names must keep the same form. The three
// branches test event bits in an else-if chain: when several bits are set in one call, only the
// first match in the order MPWM, PRT, OC is entered. The context argument is NULL as far as
// HAL_MPWM_Init registers it.
constexpr const char* kCallback =
    "static void MPWM$i_IRQ_Callback(uint32_t event, void *context)\n{\n\tif (event & MPWM_IRQ_EVENT_TYPE_MPWM)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\telse if (event & MPWM_IRQ_EVENT_TYPE_PRT)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\telse if (event & MPWM_IRQ_EVENT_TYPE_OC)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n}\n";

// Here the order of the parts is the order of the generated statements, so it cannot be changed
// freely as a page layout could. The Kind record receives only the pointer to the first row and no
// length; the end has to be recognised from the rows themselves, which is what the extra row after
// the joined parts is for.
constexpr auto kBodyRows = Join(kBodyHead, kBodyTriggers, kBodyProt, kBodyProtCall, kBodyOc, kBodyTail);
// The parts add up as 63 + 30 + 11 + 2 + 11 + 14 = 131 rows, and Join adds one more. A lost or
// doubled row stops the build; two swapped rows do not. When a line is added on purpose, this
// count and the row numbers noted beside the later rows move with it.
static_assert(kBodyRows.size() == 131 + 1);

}  // namespace

}  // namespace mpwm_td

using namespace mpwm_td;

// The callback template follows each function.
constinit const Kind kMpwmTq4d35{.fields = kFieldsRows.data(), .check = CheckTq4d35, .derive = DeriveTq4d35,
                                 .generate = GenerateTq4d35, .body = kBodyRows.data(), .callback = kCallback};

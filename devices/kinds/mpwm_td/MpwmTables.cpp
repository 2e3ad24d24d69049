// Motor PWM tables of CDev_TQ8D406, TQ4D25x and TQ4D20x, row for row. The TQ4D20x page is the
// TQ4D25x page with its differences; its Init body is made of pieces of the TQ4D25x body, which
// is laid out below in those pieces.
//
// The mode field (word 0 bits 14 and 15) shares bit 15 with the counter mode, so "Normal PWM
// mode" followed by the up-down counter holds mode 3, which has no choice of its own. Mode 3 is
// generated as the normal PWM it was picked as: its code string is the normal mode's, and it
// starts (and, in TQ4D25x, takes its protection and overvoltage inputs) as the normal mode
// does, rather than writing "cfg.mode = ;" and never starting.
#include "kinds/mpwm_td/MpwmTables.h"

#include <array>

#include "kinds/mpwm_td/MpwmSteps.h"
#include "kinds/mpwm_td/MpwmTd.h"
#include "kinds/mpwm_td/PwmRows.h"

namespace mpwm_td {
namespace {

using namespace rows;

// ---- CDev_TQ8D406 page --------------------------------------------------------------------

constexpr TextCode kModesTq8d406[] = {
    {"MPWM mode", "MOTOR"}, {"Normal PWM mode", "NORMAL"}, {"Individual PWM mode", "INDIVIDUAL"}, {nullptr, "NORMAL"},
};
// A choice's place in the list is the number stored in the field, so new entries may not be put in
// between. The field "MCHMOD" is two bits wide but its range {0, 3} stops at these three entries,
// and a stored 3 has no entry. The code is only the tail of a name: stored 0 becomes
// "cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;" in the Init body.
constexpr TextCode kChannelModesTq8d406[] = {
    {"Two-channel symmetric mode", "2CH_SYMMETRIC"}, {"One-channel asymmetric mode", "1CH_ASYMMETRIC"},
    {"One-channel symmetric mode", "1CH_SYMMETRIC"},
};
// The order is the encoding of word 27: stored 1 is MCLK here, while the TQ4D pages put LSE at 1
// and MCLK at 2. The two clock tables are therefore not interchangeable, though label and code are
// the same text in both.
constexpr TextCode kClocksTq8d406[] = {{"LSI", "LSI"}, {"MCLK", "MCLK"}, {"HSI", "HSI"}, {"HSE", "HSE"}, {"PLL", "PLL"}};
// The code is the interval less one, which is also the stored number: "Every 3rd" is stored as 2
// and gives "HAL_MPWM_SetIRQinterval(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, 2);". Eight entries fill the
// three-bit field, so no stored value is without a choice.
constexpr TextCode kIrqIntervalsTq8d406[] = {
    {"Every Time", "0"}, {"Every 2nd", "1"}, {"Every 3rd", "2"}, {"Every 4th", "3"},
    {"Every 5th", "4"},  {"Every 6th", "5"}, {"Every 7th", "6"}, {"Every 8th", "7"},
};
// Shared by the "IRQN" rows of the TQ8D406 and TQ4D pages. Both rows use word 10 bits 8 to 10, but
// they have different ids and choice tables, so a change to this text shows on both pages.
constexpr const char* kIrqIntervalHelp =
    "Interrupt request (IRQ) interval number(PRDIRQ, BOTIRQ,and ATRn are made at the specified intervals)";
// The compiler joins the two literals without a separator, so the blank that ends the first one is
// needed between "edge" and "level". The dead-time rows of both page families use this text.
constexpr const char* kDtHelp =
    "Rising or falling edge dead time value (set as the delay time from the normal polarity to the falling edge "
    "level output)";

// Builds the debounce row of one protection or overvoltage input of TQ8D406. `shift` is the lowest
// bit of the input's byte; the caller puts that input's polarity at shift + 6 and its enable at
// shift + 7. For U this is debounce at 8, polarity at 14 and enable at 15. The TQ4D25x page offers
// a plain number in the same place instead, see Count7.
constexpr PropDesc Debounce(int id, const char* name, int word, int shift, const char* help)
{
    // Three bits hold exactly the values 0 to 7 allowed by {0, 8}, the upper bound being excluded.
    // kDebounce must therefore supply a choice for eight values.
    return Choice(id, name, kFieldChoice, {word, shift, 3}, {0, 8}, kDebounce, help);
}

// Rows the TQ4D pages take "as in the CDev_TQ8D406 table".
constexpr auto kPeriodAndDutyRows = PeriodAndDutyGroups(kPeriod, kPeriodUs, kDutyUh);
// The id of this row also steers the TQ8D406 body: the declaration of dt_cfg and the block that
// fills it both depend on kDten being 1. The two conditions must stay the same, or the generated
// code would use a variable it never declared. The TQ4D bodies declare dtcfg unconditionally and
// write this setting into dtcfg.enable.
constexpr PropDesc kDtenRow = Bit(kDten, "DTEN", kFieldChoice, 15, 15, kOnOff01, "Dead-time function enable");
// Takes its choices from kInverseOnOff, not from the kOnOff01 of "DTEN" next to it, so the two
// rows cannot share a choice table. In the TQ8D406 body the setting is written only inside the
// block for "DTEN" = 1; the TQ4D bodies write it whatever "DTEN" holds.
constexpr PropDesc kPshrtRow = Bit(kPshrt, "PSHRT", kFieldChoice, 15, 14, kInverseOnOff, "Short-circuit protection");

// These two tables are handed to OutputLevelGroups, which accepts arrays of exactly two entries.
// The TQ8D406 body writes the levels with IntLine and "%d", so the argument in the generated call
// is the stored 0 or 1; the TQ4D bodies use ChoiceLine and "%s" and print the code string of their
// own tables.
constexpr TextCode kDolLevelsTq8d406[] = {{"Low level", "LOW_LEVEL"}, {"High level", "HIGH_LEVEL"}};
// Stored 0 is the basic output and 1 the inverted one. As with the disabled levels, the TQ8D406
// body prints the number: "Inverted output" for UH ends its HAL_MPWM_SetStartOutputLevel call with
// 1.
constexpr TextCode kStartLevelsTq8d406[] = {{"Basic output", "BASIC_OUTPUT"}, {"Inverted output", "INVERT_OUTPUT"}};

// The groups "Disabled output level" (ids 11 to 16, word 1 bits 8 to 13) and, under the page's
// title, the starting output levels (ids 21 to 26, word 1 bits 0 to 5).
constexpr std::array<PropDesc, 14> OutputLevelGroups(const char* startGroup, const TextCode (&disabled)[2],
                                                     const TextCode (&start)[2])
{
    // In word 1 the L outputs of U, V and W come first, then the H outputs, and the disabled level
    // lies eight bits above the starting level of the same output. VL has starting bit 1 and
    // disabled bit 9; WH has 5 and 13. The rows go by phase instead (UL, UH, VL, ...), so a bit
    // number can't be read off from a row's place. The fixed size 14 is two group titles and
    // twelve settings, and has to change with the rows.
    return {
        Group("Disabled output level"),
        Bit(kDolul, "DOLUL", kFieldChoice, 1, 8, disabled, "Selection of the output level when PWMUL is set disabled"),
        Bit(kDoluh, "DOLUH", kFieldChoice, 1, 11, disabled, "Selection of the output level when PWMUH is set disabled"),
        Bit(kDolvl, "DOLVL", kFieldChoice, 1, 9, disabled, "Selection of the output level when PWMVL is set disabled"),
        Bit(kDolvh, "DOLVH", kFieldChoice, 1, 12, disabled, "Selection of the output level when PWMVH is set disabled"),
        Bit(kDolwl, "DOLWL", kFieldChoice, 1, 10, disabled, "Selection of the output level when PWMWL is set disabled"),
        Bit(kDolwh, "DOLWH", kFieldChoice, 1, 13, disabled, "Selection of the output level when PWMWH is set disabled"),
        Group(startGroup),
        Bit(kUll, "ULL", kFieldChoice, 1, 0, start, "Selection of the output level when PWMUL is started"),
        Bit(kUhl, "UHL", kFieldChoice, 1, 3, start, "Selection of the output level when PWMUH is started"),
        Bit(kVll, "VLL", kFieldChoice, 1, 1, start, "Selection of the output level when PWMVL is started"),
        Bit(kVhl, "VHL", kFieldChoice, 1, 4, start, "Selection of the output level when PWMVH is started"),
        Bit(kWll, "WLL", kFieldChoice, 1, 2, start, "Selection of the output level when PWMWL is started"),
        Bit(kWhl, "WHL", kFieldChoice, 1, 5, start, "Selection of the output level when PWMWH is started"),
    };
}

// "MOTORB" and "UPDOWN" overlap on purpose of the register layout: the mode is bits 14 and 15 of
// word 0 and the counter mode is bit 15 alone. Normal mode is 1, binary 01; setting bit 15 makes
// it 11, which is 3, and the fourth entry of kModesTq8d406 covers that. Individual mode is 2,
// binary 10, so it has the up-down bit set by itself. The prescaler range {0, 256} excludes its
// upper bound: 0 to 255 fit the eight bits.
constexpr PropDesc kFieldsTq8d406Mode[] = {
    Group("Mode reg."),
    Choice(kMode, "MOTORB", kFieldChoice, {0, 14, 2}, {0, 4}, kModesTq8d406, "MPWM mode selection"),
    Bit(kUao, "UAO", kFieldChoice, 0, 7, {{"At event time", "PRD_MAT"}, {"Immediately", "PWM_CLOCK"}},
        "Update timing setting"),
    Bit(kTup, "TUP", kFieldChoice, 0, 5, {{"Disable", "UPDATE_DISABLE"}, {"Enable", "UPDATE_PERIOD"}},
        "Period/duty updates (at period matches)"),
    Bit(kBup, "BUP", kFieldChoice, 0, 4, {{"Disable", "UPDATE_DISABLE"}, {"Enable", "UPDATE_BOTTOM"}},
        "Period/duty updates (at bottom matches)"),
    Choice(kChannelMode, "MCHMOD", kFieldChoice, {0, 1, 2}, {0, 3}, kChannelModesTq8d406, kChannelModeHelp),
    Bit(kCounterMode, "UPDOWN", kFieldChoice, 0, 15, {{"PWM up-counter mode", "UP"}, {"PWM up-down counter mode", "UPDOWN"}},
        "PWM up/down counter mode selection"),
    Choice(kClockSelect, "MPWM Clock", kFieldChoice, {27, 0, 3}, {0, 5}, kClocksTq8d406, "Select MPWM clock source"),
    Number(kPrescaler, "Prescaler", kFieldInt, {28, 0, 8}, {0, 256}, "%d", "%d", "MPWM Input clock prescaler"),
};
// The ids are numbers here because the Init body refers to them by number, so renumbering a row
// means changing its body row too. Interrupt ids 61 to 82 are bits 0 to 21 of word 13: the bit is
// the id less 61, as in 75 for bit 14. Words 16 and 18 share one layout: bits 0 to 5 are the
// outputs, and the three bytes above belong to U, V and W with debounce, polarity and enable. The
// enables of these inputs are of the kind kFieldChoiceIrq, like the interrupt rows; on the TQ4D25x
// page they are plain choices.
constexpr PropDesc kFieldsTq8d406Rest[] = {
    Group("Interrupt enable reg."),
    Choice(kIrqnTq8d406, "IRQN", kFieldChoice, {10, 8, 3}, {0, 8}, kIrqIntervalsTq8d406, kIrqIntervalHelp),
    Bit(61, "PRDIE", kFieldChoiceIrq, 13, 0, kOnOff01, "PWM counter period interrupt"),
    Bit(62, "BOTIE", kFieldChoiceIrq, 13, 1, kOnOff01, "PWM counter bottom interrupt"),
    Bit(63, "PRDUIE", kFieldChoiceIrq, 13, 2, kOnOff01, "PWM phase U counter period interrupt"),
    Bit(64, "PRDVIE", kFieldChoiceIrq, 13, 3, kOnOff01, "PWM phase V counter period interrupt"),
    Bit(65, "PRDWIE ", kFieldChoiceIrq, 13, 4, kOnOff01, "PWM phase V counter period interrupt"),
    Bit(66, "BOTUIE", kFieldChoiceIrq, 13, 5, kOnOff01, "PWM phase U counter bottom interrupt"),
    Bit(67, "BOTVIE", kFieldChoiceIrq, 13, 6, kOnOff01, "PWM phase V counter bottom interrupt"),
    Bit(68, "BOTWIE", kFieldChoiceIrq, 13, 7, kOnOff01, "PWM phase W counter bottom interrupt"),
    Bit(69, "UHIE", kFieldChoiceIrq, 13, 8, kOnOff01, "UH duty match interrupt enable"),
    Bit(70, "VHIE", kFieldChoiceIrq, 13, 9, kOnOff01, "VH duty match interrupt enable"),
    Bit(71, "WHIE", kFieldChoiceIrq, 13, 10, kOnOff01, "WH duty match interrupt enable"),
    Bit(72, "ULIE", kFieldChoiceIrq, 13, 11, kOnOff01, "UL duty match interrupt enable"),
    Bit(73, "VLIE", kFieldChoiceIrq, 13, 12, kOnOff01, "VL duty match interrupt enable"),
    Bit(74, "WLIE", kFieldChoiceIrq, 13, 13, kOnOff01, "WL duty match interrupt enable"),
    Bit(75, "ATR1IE", kFieldChoiceIrq, 13, 14, kOnOff01, "ATR1 match interrupt enable"),
    Bit(76, "ATR2IE", kFieldChoiceIrq, 13, 15, kOnOff01, "ATR2 match interrupt enable"),
    Bit(77, "ATR3IE", kFieldChoiceIrq, 13, 16, kOnOff01, "ATR3 match interrupt enable"),
    Bit(78, "ATR4IE", kFieldChoiceIrq, 13, 17, kOnOff01, "ATR4 match interrupt enable"),
    Bit(79, "ATR5IE", kFieldChoiceIrq, 13, 18, kOnOff01, "ATR5 match interrupt enable"),
    Bit(80, "ATR6IE", kFieldChoiceIrq, 13, 19, kOnOff01, "ATR6 match interrupt enable"),
    Bit(81, "PROTIE", kFieldChoiceIrq, 13, 20, kOnOff01, "Protection Interrupt enable"),
    Bit(82, "OVVIE", kFieldChoiceIrq, 13, 21, kOnOff01, "Over-Voltage interrupt enable"),
    Group("Dead-time reg."),
    kDtenRow,
    kPshrtRow,
    Bit(kDtmdsel, "DTMDSEL", kFieldChoice, 15, 13, {{"Leading edge", "LH_TL"}, {"Trailing edge", "TH_LL"}},
        "Dead-time mode selection"),
    Choice(kDtclk, "DTCLK", kFieldChoice, {15, 8, 2}, {0, 4},
           {{"PWM CLK/2", "2"}, {"PWM CLK/4", "4"}, {"PWM CLK/8", "8"}, {"PWM CLK/16", "16"}}, "Dead time prescaler"),
    Number(kDt, "DT", kFieldInt, {15, 0, 8}, {0, 256}, "%d", "%d", kDtHelp),
    Group("Protection"),
    Bit(101, "PROTEN", kFieldChoiceIrq, 16, 15, kOnOff01, "Enable U protection input"),
    Bit(102, "PROTPOL", kFieldChoice, 16, 14, kActivePair, "U Protection input polarity selection"),
    Debounce(103, "UPROTD", 16, 8, "U Protection input debounce"),
    Bit(104, "VPROTEN", kFieldChoiceIrq, 16, 23, kOnOff01, "Enable Vprotection input"),
    Bit(105, "VPROTPOL", kFieldChoice, 16, 22, kActivePair, "VProtection input polarity selection"),
    Debounce(106, "VPROTD", 16, 16, "U Protection input debounce"),
    Bit(107, "WPROTEN", kFieldChoiceIrq, 16, 31, kOnOff01, "Enable W protection input"),
    Bit(108, "WPROTPOL", kFieldChoice, 16, 30, kActivePair, "W Protection input polarity selection"),
    Debounce(109, "WPROTD", 16, 24, "U Protection input debounce"),
    Bit(110, "UHPROTM", kFieldChoice, 16, 0, kInverseOnOff, "Enable protection output at the phase UH."),
    Bit(111, "ULPROTM", kFieldChoice, 16, 1, kInverseOnOff, "Enable protection output at the phase UL."),
    Bit(112, "VHPROTM", kFieldChoice, 16, 2, kInverseOnOff, "Enable protection output at the phase VH."),
    Bit(113, "VLPROTM", kFieldChoice, 16, 3, kInverseOnOff, "Enable protection output at the phase VL."),
    Bit(114, "WHPROTM", kFieldChoice, 16, 4, kInverseOnOff, "Enable protection output at the phase WH."),
    Bit(115, "WLPROTM", kFieldChoice, 16, 5, kInverseOnOff, "Enable protection output at the phase WL."),
    Group("Overvoltage Detection"),
    Bit(121, "OVINEN", kFieldChoiceIrq, 18, 15, kOnOff01, "Enable U overvoltage detetion input"),
    Bit(122, "OVINPOL", kFieldChoice, 18, 14, kActivePair, "U overvoltage detetion input polarity selection"),
    Debounce(123, "OVIND", 18, 8, "U overvoltage detetion input debounce"),
    Bit(124, "OVINTEN", kFieldChoiceIrq, 18, 23, kOnOff01, "Enable V overvoltage detetion input"),
    Bit(125, "VOVINPOL", kFieldChoice, 18, 22, kActivePair, "V overvoltage detetion input polarity selection"),
    Debounce(126, "VOVIND", 18, 16, "U overvoltage detetion input debounce"),
    Bit(127, "WOVINEN", kFieldChoiceIrq, 18, 31, kOnOff01, "Enable W overvoltage detetion input"),
    Bit(128, "WOVINPOL", kFieldChoice, 18, 30, kActivePair, "W overvoltage detetion intput  polarity selection"),
    Debounce(129, "WOVIND", 18, 24, "U overvoltage detetion input debounce"),
    // The names of the six protection outputs again; an edit finds its own group's row.
    Bit(130, "UHPROTM", kFieldChoice, 18, 0, kInverseOnOff, "Enable overvoltage output at the phase UH."),
    Bit(131, "ULPROTM", kFieldChoice, 18, 1, kInverseOnOff, "Enable overvoltage output at the phase UL."),
    Bit(132, "VHPROTM", kFieldChoice, 18, 2, kInverseOnOff, "Enable overvoltage output at the phase VH."),
    Bit(133, "VLPROTM", kFieldChoice, 18, 3, kInverseOnOff, "Enable overvoltage output at the phase VL."),
    Bit(134, "WHPROTM", kFieldChoice, 18, 4, kInverseOnOff, "Enable overvoltage output at the phase WH."),
    Bit(135, "WLPROTM", kFieldChoice, 18, 5, kInverseOnOff, "Enable overvoltage output at the phase WL."),
};
// A Group row heads the rows after it, so a piece has to be joined whole and in this order; a row
// placed ahead of its title would fall under the group before. This matters most for the names
// "UHPROTM" to "WLPROTM", which occur in two groups and are told apart by the group.
constexpr auto kFieldsTq8d406Rows =
    Join(kFieldsTq8d406Mode, OutputLevelGroups("Starging output level", kDolLevelsTq8d406, kStartLevelsTq8d406),
         kPeriodAndDutyRows, kFieldsTq8d406Rest);

// ---- CDev_TQ8D406 Init body and handler -----------------------------------------------------------

// Starting all three phases: "MPWM mode", "Normal PWM mode" and mode 3.
constexpr CodeLine kStartAllTq8d406[] = {
    Write("/* Start MPWM$i */"),
    Write("HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL);"),
};

// The interrupt configuration runs whatever "DTEN" holds: enables set on the page are never
// dropped because dead time is off. (The row that opened it on "DTEN" is left out.)
constexpr CodeLine kBodyTq8d406Rows[] = {
    Write("void app_mpwm$i_irq_handler(uint32_t event, void* context);\n"),                            // 0
    Write("struct mpwm_cfg cfg;"),
    Write("struct mpwm_input_prot_cfg prot_cfg;"),
    Write("struct mpwm_input_ovv_cfg ovv_cfg;"),
    WriteIf(kDten, 1, 1, "struct mpwm_dt_cfg dt_cfg;"),
    Write(""),                                                                                        // 5
    Write("/* MPWM$i Initialization */"),
    ChoiceLine(kMode, "cfg.mode = MPWM_MODE_%s;"),
    ChoiceLine(kChannelMode, "cfg.chan_mode = MPWM_CHAN_MODE_%s;"),
    ChoiceLine(kCounterMode, "cfg.counter_mode = MPWM_COUNTER_MODE_%s;"),
    ChoiceLine(kClockSelect, "cfg.clk_sel = MPWM_CLK_SEL_%s;"),                                       // 10
    IntLine(kPrescaler, "cfg.clk_div = %d;"),
    Write("HAL_MPWM_Init(MPWM_ID_$i, &cfg, app_mpwm$i_irq_handler, NULL);"),
    Write(""),
    Write("/* MPWM$i setting period and duties */"),
    IntLine(kPeriod, "+\tHAL_MPWM_SetPeriod(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, %d);"),                  // 15
    DoubleLine(kPeriodUs, "+\t\t// Period = %.3lfus\n"),
    IntLine(kDutyUh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %d); "),
    IntLine(kDutyUl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kDutyVh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDutyVl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %d);"),   // 20
    IntLine(kDutyWh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDutyWl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %d);"),
    WriteIf(0, 0, 0, ""),
    Write("/* MPWM$i output level during disabled */"),
    IntLine(kDoluh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %d);"),  // 25
    IntLine(kDolul, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kDolvh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDolvl, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kDolwh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDolwl, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %d);"),  // 30
    Write(""),
    Write("/* MPWM$i Starting output level */"),
    IntLine(kUhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kUll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kVhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %d);"),     // 35
    IntLine(kVll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kWhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kWll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %d);"),
    Write(""),
    Open(kDten, 1, 1),                                                                                // 40
    Write("/* MPWM$i Dead-time configuration */"),
    ChoiceLine(kDten, "dt_cfg.enable = %s;"),
    ChoiceLine(kPshrt, "dt_cfg.short_circuit_protect_en = %s;"),
    ChoiceLine(kDtmdsel, "dt_cfg.mode = MPWM_DEAD_TIME_MODE_%s;"),
    ChoiceLine(kDtclk, "dt_cfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_%s;"),                                // 45
    IntLine(kDt, "dt_cfg.dead_time = %d;"),
    Write("HAL_MPWM_SetDeadTimeConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, &dt_cfg);"),
    Write(""),
    Close(),
    Write("/* Protection configuration */"),                                                          // 50
    ChoiceLine(101, "prot_cfg.enable = %s;"),
    ChoiceLine(102, "prot_cfg.polarity = %s;"),
    ChoiceLine(103, "prot_cfg.debounce = %s;"),
    Write("HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, &prot_cfg);"),
    ChoiceLine(104, "prot_cfg.enable = %s;"),                                                        // 55
    ChoiceLine(105, "prot_cfg.polarity = %s;"),
    ChoiceLine(106, "prot_cfg.debounce = %s;"),
    Write("HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, &prot_cfg);"),
    ChoiceLine(107, "prot_cfg.enable = %s;"),
    ChoiceLine(108, "prot_cfg.polarity = %s;"),                                                      // 60
    ChoiceLine(109, "prot_cfg.debounce = %s;"),
    Write("HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, &prot_cfg);"),
    Write(""),
    Write("/* Protection output configuration */"),
    ChoiceLine(110, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),  // 65
    ChoiceLine(111, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(112, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(113, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(114, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(115, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),  // 70
    Write(""),
    Write("/* Overvoltage configuration */"),
    ChoiceLine(121, "ovv_cfg.enable = %s;"),
    ChoiceLine(122, "ovv_cfg.polarity = %s;"),
    ChoiceLine(123, "ovv_cfg.debounce = %s;"),                                                       // 75
    Write("HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, &ovv_cfg);"),
    ChoiceLine(124, "ovv_cfg.enable = %s;"),
    ChoiceLine(125, "ovv_cfg.polarity = %s;"),
    ChoiceLine(126, "ovv_cfg.debounce = %s;"),
    Write("HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, &ovv_cfg);"),          // 80
    ChoiceLine(127, "ovv_cfg.enable = %s;"),
    ChoiceLine(128, "ovv_cfg.polarity = %s;"),
    ChoiceLine(129, "ovv_cfg.debounce = %s;"),
    Write("HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, &ovv_cfg);"),
    Write(""),                                                                                        // 85
    Write("/* Protection output configuration */"),
    ChoiceLine(130, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(131, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(132, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(133, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),  // 90
    ChoiceLine(134, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(135, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    Write(""),
    Write("/* Interrupt configuration */"),                                                           // 95
    Write("struct mpwm_irq_cfg irq_cfg;"),
    WriteIf(61, 1, 1, "irq_cfg.irq_en_bit.period = 1;"),
    WriteIf(62, 1, 1, "irq_cfg.irq_en_bit.bottom = 1;"),
    WriteIf(63, 1, 1, "irq_cfg.irq_en_bit.u_period = 1;"),
    WriteIf(64, 1, 1, "irq_cfg.irq_en_bit.v_period = 1;"),                                           // 100
    WriteIf(65, 1, 1, "irq_cfg.irq_en_bit.w_period = 1;"),
    WriteIf(66, 1, 1, "irq_cfg.irq_en_bit.u_bottom = 1;"),
    WriteIf(67, 1, 1, "irq_cfg.irq_en_bit.v_bottom = 1;"),
    WriteIf(68, 1, 1, "irq_cfg.irq_en_bit.w_bottom = 1;"),
    WriteIf(69, 1, 1, "irq_cfg.irq_en_bit.uh_duty = 1;"),                                            // 105
    WriteIf(70, 1, 1, "irq_cfg.irq_en_bit.vh_duty = 1;"),
    WriteIf(71, 1, 1, "irq_cfg.irq_en_bit.wh_duty = 1;"),
    WriteIf(72, 1, 1, "irq_cfg.irq_en_bit.ul_duty = 1;"),
    WriteIf(73, 1, 1, "irq_cfg.irq_en_bit.vl_duty = 1;"),
    WriteIf(74, 1, 1, "irq_cfg.irq_en_bit.wl_duty = 1;"),                                            // 110
    WriteIf(75, 1, 1, "irq_cfg.irq_en_bit.atr_1 = 1;"),
    WriteIf(76, 1, 1, "irq_cfg.irq_en_bit.atr_2 = 1;"),
    WriteIf(77, 1, 1, "irq_cfg.irq_en_bit.atr_3 = 1;"),
    WriteIf(78, 1, 1, "irq_cfg.irq_en_bit.atr_4 = 1;"),
    WriteIf(79, 1, 1, "irq_cfg.irq_en_bit.atr_5 = 1;"),                                              // 115
    WriteIf(80, 1, 1, "irq_cfg.irq_en_bit.atr_6 = 1;"),
    WriteIf(81, 1, 1, "irq_cfg.irq_en_bit.protect = 1;"),
    WriteIf(82, 1, 1, "irq_cfg.irq_en_bit.overvoltage = 1;"),
    Write("HAL_MPWM_SetIRQConfig(MPWM_ID_$i, &irq_cfg);"),
    ChoiceLine(kIrqnTq8d406, "HAL_MPWM_SetIRQinterval(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, %s);"),     // 120
    Write(""),
    Close(),
    Write(""),
    Open(kMode, 0, 1),
    kStartAllTq8d406[0],                                                                             // 125
    kStartAllTq8d406[1],
    Open(kMode, 3, 3),
    kStartAllTq8d406[0],
    kStartAllTq8d406[1],
    Open(kMode, 2, 2),
    Write("/* Individual start PHASE U */"),
    Write("HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_U);"),
    Write("/* Individual start PHASE V */"),
    Write("HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_V);"),
    Write("/* Individual start PHASE W */"),
    Write("HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_W);"),
    Close(),
    EndOfCode(),
};

// Name and parameters must agree with the prototype in the first row of kBodyTq8d406Rows and with
// the function handed to HAL_MPWM_Init there; $i stands for the instance in all three. The tests
// are separate "if" statements, not an "else" chain, because `event` is tested as a bit mask: a
// call with both the protection and the phase U bits runs both blocks. The opening brace is part
// of the first row and the closing one is the last row before EndOfCode, so rows added in between
// stay inside the function.
constexpr CodeLine kHandlerTq8d406Rows[] = {
    Write("-void app_mpwm$i_irq_handler(uint32_t event, void *context)\n{"),
    Write("/* MPWM$i protection event */"),
    Write("if (event & MPWM_IRQ_EVENT_TYPE_PROT)"),
    Write("{"),
    Write("\t//TO DO: Add your code here."),
    Write("}"),
    Write("/* MPWM$i overvoltage event */"),
    Write("if (event & MPWM_IRQ_EVENT_TYPE_OVV)"),
    Write("{"),
    Write("\t//TO DO: Add your code here."),
    Write("}"),
    Write("/* MPWM$i phase-U event */"),
    Write("if (event & MPWM_IRQ_EVENT_TYPE_U)"),
    Write("{"),
    Write("\t//TO DO: Add your code here."),
    Write("}"),
    Write("/* MPWM$i phase-V event */"),
    Write("if (event & MPWM_IRQ_EVENT_TYPE_V)"),
    Write("{"),
    Write("\t//TO DO: Add your code here."),
    Write("}"),
    Write("/* MPWM$i phase-W event */"),
    Write("if (event & MPWM_IRQ_EVENT_TYPE_W)"),
    Write("{"),
    Write("\t//TO DO: Add your code here."),
    Write("}"),
    Write("-}"),
    EndOfCode(),
};

// ---- TQ4D25x page -------------------------------------------------------------------------

constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// The codes are whole enumerator names because the TQ4D body row is "cfg.mode = %s;", while the
// TQ8D406 row already holds the prefix "MPWM_MODE_". Used with that row, this table would give
// MPWM_MODE_MPWM_MODE_MOTOR. The entry without a label gives stored 3 a code but no choice name.
constexpr TextCode kModesTq4d[] = {
    {"MPWM mode", "MPWM_MODE_MOTOR"}, {"Normal PWM mode", "MPWM_MODE_NORMAL"},
    {"Individual PWM mode", "MPWM_MODE_INDIVIDUAL"}, {nullptr, "MPWM_MODE_NORMAL"},
};
constexpr TextCode kIrqIntervalsTq4d[] = {
    {"Every Time", "DISABLE"}, {"Every 2nd", "ENABLE"}, {"Every 3rd", nullptr}, {"Every 4th", nullptr},
    {"Every 5th", nullptr},    {"Every 6th", nullptr},  {"Every 7th", nullptr}, {"Every 8th", nullptr},
};
// LSE at position 1 moves the later clocks up by one against kClocksTq8d406, so PLL is 5 here and
// 4 there. The codes have no prefix since the body row supplies it: stored 2 gives "cfg.clk_sel =
// MPWM_CLK_SEL_MCLK;".
constexpr TextCode kClocksTq4d[] = {
    {"LSI", "LSI"}, {"LSE", "LSE"}, {"MCLK", "MCLK"}, {"HSI", "HSI"}, {"HSE", "HSE"}, {"PLL", "PLL"},
};
constexpr TextCode kForcedLevels[] = {{"Low level", "DISABLE"}, {"High level", "ENABLE"}};
constexpr const char* kForcedHelp = "WH forced output level selection";
// Three sources for a two-bit field; the range {0, 3} in the trigger rows keeps to these entries.
// The names are complete because the body row "adccfg.tr_src = %s;" adds nothing: stored 1 gives
// MPWM_ADC_TRIGGER_SOURCE_V_COUNTER.
constexpr TextCode kTriggerSources[] = {
    {"Phase U", "MPWM_ADC_TRIGGER_SOURCE_U_COUNTER"}, {"Phase V", "MPWM_ADC_TRIGGER_SOURCE_V_COUNTER"},
    {"Phase W", "MPWM_ADC_TRIGGER_SOURCE_W_COUNTER"},
};

// Builds an interrupt row of the TQ4D25x page whose bit follows from its id. The kind
// kFieldChoiceIrq sets it apart from an ordinary choice. Only rows of word 13 may use it; "PROTIE"
// and "OVINIE" lie in other words and are written with Bit.
constexpr PropDesc Irq(int id, const char* name, const char* help)
{
    // The bit is the distance of the id from kUlieAtr1ie, so these ids must run on without gaps in
    // the order of the bits. "PRDWIE" with id 82 lies eleven bits above "ULIE/ATR1IE" with id 71.
    // An id below kUlieAtr1ie would make the shift negative.
    return Choice(id, name, kFieldChoiceIrq, {13, id - kUlieAtr1ie, 1}, {0, 2}, kOnOff01, help);
}
// The debounce counts of the protection and overvoltage inputs, 0 to 6.
constexpr PropDesc Count7(int id, const char* name, int word, int shift, const char* help)
{
    // The upper bound is excluded, so {0, 7} ends at 6 although three bits could hold 7. The value
    // is a number and not a choice, which is why the body writes it with IntLine and "%d";
    // kDebounce as on the TQ8D406 page would need ChoiceLine there.
    return Number(id, name, kFieldInt, {word, shift, 3}, {0, 7}, "%d", "%d", help);
}

// The six "Adc Trigger t reg." groups at words 20 to 25, trigger t with the ids 97 + 4t .. 100 + 4t.
constexpr const char* kTriggerNames[6][5] = {
    {"Adc Trigger 1 reg.", "Mode 1", "Source 1", "Update 1", "Counter 1"},
    {"Adc Trigger 2 reg.", "Mode 2", "Source 2", "Update 2", "Counter 2"},
    {"Adc Trigger 3 reg.", "Mode 3", "Source 3", "Update 3", "Counter 3"},
    {"Adc Trigger 4 reg.", "Mode 4", "Source 4", "Update 4", "Counter 4"},
    {"Adc Trigger 5 reg.", "Mode 5", "Source 5", "Update 5", "Counter 5"},
    {"Adc Trigger 6 reg.", "Mode 6", "Source 6", "Update 6", "Counter 6"},
};
// PerChannel calls the function for t = 1 to 6 and the result is one run of 30 rows, a title and
// four settings for each trigger. It is worked out at compile time, so the lambda can use only
// constant data such as kTriggerNames. The fields of a trigger share one word without touching:
// counter in bits 0 to 15, mode in 16 and 17, update in 19, source in 22 and 23.
constexpr auto kTriggerGroups = PerChannel<6>([](int t) {
    // Trigger 1 has the ids 101 to 104 in word 20, and trigger 6 the ids 121 to 124 in word 25.
    // The protection rows go on at 125, so a seventh trigger or a fifth setting would run into
    // their ids. kBodyTriggers repeats the same formula and must change together with it.
    const int id = 97 + 4 * t, word = 19 + t;
    // Triggers count from 1 and the array from 0. The first name is the group title, and the other
    // four are in the order of the rows below.
    const char* const* names = kTriggerNames[t - 1];
    // The order mode, source, update, counter fixes the ids id to id + 3, and kBodyTriggers relies
    // on it when it fills adccfg. The title has no id, hence five rows but only four ids.
    return std::array<PropDesc, 5>{
        Group(names[0]),
        Choice(id, names[1], kFieldChoice, {word, 16, 2}, {0, 4}, kTq4dTriggerModes, "Adc trigger mode"),
        Choice(id + 1, names[2], kFieldChoice, {word, 22, 2}, {0, 3}, kTriggerSources, "Adc trigger source"),
        Bit(id + 2, names[3], kFieldChoice, word, 19, {{"Period Match", "0"}, {"Instant", "1"}}, "Adc trigger update"),
        // 16 bits, as the period it is compared with: every entry up to 65534 is kept whole.
        Number(id + 3, names[4], kFieldInt, {word, 0, 16}, {0, 65535}, "%d", "%d", "Adc trigger counter"),
    };
});

// The pieces of the TQ4D25x page; TQ4D20x takes those up to "DT", its interrupt rows edited.
constexpr PropDesc kTq4dModeRows[] = {
    Group("Control register 1"),
    Bit(kPwmen, "PWMEN", kFieldChoice, 10, 0, kDisableEnable, "PWM Enable"),
    Choice(kIrqnTq4d, "IRQN", kFieldChoice, {10, 8, 3}, {0, 8}, kIrqIntervalsTq4d, kIrqIntervalHelp),
    Group("Mode reg."),
    Choice(kMode, "Mode", kFieldChoice, {0, 14, 2}, {0, 4}, kModesTq4d, "MPWM mode selection"),
    Choice(kChannelMode, "Channel mode", kFieldChoice, {0, 1, 2}, {0, 3}, kTq4dChannelModes, kChannelModeHelp),
    Bit(kCounterMode, "Counter mode", kFieldChoice, 0, 15,
        {{"PWM up-counter mode", "MPWM_COUNTER_MODE_UP"}, {"PWM up-down counter mode", "MPWM_COUNTER_MODE_UPDOWN"}},
        "PWM up/down counter mode selection"),
    Choice(kClockSelect, "Clock Select", kFieldChoice, {27, 0, 3}, {0, 6}, kClocksTq4d, "MPWM input clock selection"),
    Number(kPrescaler, "Clock Prescaler", kFieldInt, {28, 0, 8}, {0, 256}, "%d", "%d", "MPWM input clock prescaler"),
};
// Word 2 has the bit order of the starting levels in word 1: L outputs of U, V, W at 0 to 2, H
// outputs at 3 to 5. The rows alternate L and H, so ids 31 to 36 have the bits 0, 3, 1, 4, 2, 5.
// Both TQ4D pages take this piece.
constexpr PropDesc kTq4dForcedRows[] = {
    Group("Forced output level"),
    Bit(31, "ULFL", kFieldChoice, 2, 0, kForcedLevels, kForcedHelp),
    Bit(32, "UHFL", kFieldChoice, 2, 3, kForcedLevels, kForcedHelp),
    Bit(33, "VLFL", kFieldChoice, 2, 1, kForcedLevels, kForcedHelp),
    Bit(34, "VHFL", kFieldChoice, 2, 4, kForcedLevels, kForcedHelp),
    Bit(35, "WLFL", kFieldChoice, 2, 2, kForcedLevels, kForcedHelp),
    Bit(36, "WHFL", kFieldChoice, 2, 5, kForcedLevels, kForcedHelp),
};
// One switch can stand for two events, depending on the mode. The Init body therefore writes such
// a row twice: id 71 into both ul_duty and atr_1, id 77 into both bottom and u_bottom, id 78 into
// both period and u_period. "PROTIE" and "OVINIE" are bit 7 of words 29 and 30, the words of the
// protection and overvoltage inputs, between the output bits 0 to 5 and the U byte that starts at
// 8. The TQ4D20x page is derived from these rows by id, so an id must occur only once here.
constexpr PropDesc kTq4d25IrqRows[] = {
    Group("Interrupt enable reg."),
    Irq(71, "ULIE/ATR1IE", "UL duty or ATR1 match interrupt enable"),
    Irq(72, "VLIE/ATR2IE", "VL duty or ATR2 match interrupt enable"),
    Irq(73, "WLIE/ATR3IE", "WL duty or ATR3 match interrupt enable"),
    Irq(74, "UHIE/ATR4IE", "UH duty or ATR4 match interrupt enable"),
    Irq(75, "VHIE/ATR5IE", "VH duty or ATR5 match interrupt enable"),
    Irq(76, "WHIE/ATR6IE", "WH duty or ATR6 match interrupt enable"),
    Irq(77, "BOTIE/BOTUIE", "PWM counter or the phase U counter bottom interrupt"),
    Irq(78, "PRDIE/PRDUIE", "PWM counter or the phase U counter period interrupt"),
    Irq(79, "BOTVIE", "PWM phase V counter bottom interrupt"),
    Irq(80, "PRDVIE", "PWM phase V counter period interrupt"),
    Irq(81, "BOTWIE", "PWM phase W counter bottom interrupt"),
    Irq(82, "PRDWIE", "PWM phase W counter period interrupt"),
    Bit(kProtie, "PROTIE", kFieldChoiceIrq, 29, 7, kOnOff01, "Protection interrupt enable"),
    Bit(kOvinie, "OVINIE", kFieldChoiceIrq, 30, 7, kOnOff01, "Overvoltage interrupt enable"),
};
// The same word 15 and the same fields as on the TQ8D406 page, but "DTMDSEL" has full enumerator
// names because the body row is "dtcfg.mode = %s;". "DT" has the range {0, 255}, so it ends at
// 254, where the TQ8D406 row with {0, 256} goes to 255. This is the last piece the TQ4D20x page
// takes.
constexpr PropDesc kTq4dDeadTimeRows[] = {
    Group("Dead-time reg."),
    kDtenRow,
    kPshrtRow,
    Bit(kDtmdsel, "DTMDSEL", kFieldChoice, 15, 13,
        {{"Leading edge", "MPWM_DEAD_TIME_MODE_LH_TL"}, {"Trailing edge", "MPWM_DEAD_TIME_MODE_TH_LL"}},
        "Dead-time mode selection"),
    Choice(kDtclk, "DTCLK", kFieldChoice, {15, 8, 2}, {0, 4}, kTq4dDeadTimeClocks, "Dead time prescaler"),
    Number(kDt, "DT", kFieldInt, {15, 0, 8}, {0, 255}, "%d", "%d", kDtHelp),
};
// The three settings of an input must have consecutive ids in the order enable, polarity,
// debounce, because Input reads firstId, firstId + 1 and firstId + 2. W starts at 125, V at 128
// and U at 131, and for overvoltage at 140, 143 and 146. The U rows serve two purposes: they
// describe phase U in individual mode, and all phases in the other modes. The output bits differ
// from TQ8D406 although the names are alike: "UHPROTM" is bit 3 of word 29 here and bit 0 of word
// 16 there, so the rows cannot be shared.
constexpr PropDesc kFieldsTq4d25Inputs[] = {
    Group("Protection reg."),
    Bit(125, "WPROTEN", kFieldChoice, 29, 31, kOnOff01, "W Protection function enable (Individual)"),
    Bit(126, "WPROTPOL", kFieldChoice, 29, 30, kLetterActivePair, "W Protection input polarity (Individual)"),
    Count7(127, "WPROTD", 29, 24, "W Protection debounce (Individual)"),
    Bit(128, "VPROTEN", kFieldChoice, 29, 23, kOnOff01, "V Protection function enable (Individual)"),
    Bit(129, "VPROTPOL", kFieldChoice, 29, 22, kLetterActivePair, "V Protection input polarity (Individual)"),
    Count7(130, "VPROTD", 29, 16, "V Protection debounce (Individual)"),
    Bit(131, "UPROTEN", kFieldChoice, 29, 15, kOnOff01, "U Protection function enable (Motor/Normal/Individual)"),
    Bit(132, "UPROTPOL", kFieldChoice, 29, 14, kLetterActivePair, "U Protection input polarity (Motor/Normal/Individual)"),
    Count7(133, "UPROTD", 29, 8, "U Protection debounce (Motor/Normal/Individual)"),
    Bit(134, "WHPROTM", kFieldChoice, 29, 5, kOnOff01, "WH Protection Output Level by FOLR"),
    Bit(135, "VHPROTM", kFieldChoice, 29, 4, kOnOff01, "VH Protection Output Level by FOLR"),
    Bit(136, "UHPROTM", kFieldChoice, 29, 3, kOnOff01, "UH Protection Output Level by FOLR"),
    Bit(137, "WLPROTM", kFieldChoice, 29, 2, kOnOff01, "WL Protection Output Level by FOLR"),
    Bit(138, "VLPROTM", kFieldChoice, 29, 1, kOnOff01, "VL Protection Output Level by FOLR"),
    Bit(139, "ULPROTM", kFieldChoice, 29, 0, kOnOff01, "UL Protection Output Level by FOLR"),
    Group("Overvoltage reg."),
    Bit(140, "WOVINEN", kFieldChoice, 30, 31, kOnOff01, "W Overvoltage function enable (Individual)"),
    Bit(141, "WOVINPOL", kFieldChoice, 30, 30, kLetterActivePair, "W Overvoltage input polarity (Individual)"),
    Count7(142, "WOVIND", 30, 24, "W Overvoltage debounce (Individual)"),
    Bit(143, "VOVINEN", kFieldChoice, 30, 23, kOnOff01, "V Overvoltage function enable (Individual)"),
    Bit(144, "VOVINPOL", kFieldChoice, 30, 22, kLetterActivePair, "V Overvoltage input polarity (Individual)"),
    Count7(145, "VOVIND", 30, 16, "V Overvoltage debounce (Individual)"),
    Bit(146, "UOVINEN", kFieldChoice, 30, 15, kOnOff01, "U Overvoltage function enable (Motor/Normal/Individual)"),
    Bit(147, "UOVINPOL", kFieldChoice, 30, 14, kLetterActivePair, "U Overvoltage input polarity (Motor/Normal/Individual)"),
    Count7(148, "UOVIND", 30, 8, "U Overvoltage debounce (Motor/Normal/Individual)"),
    Bit(149, "WHOVINM", kFieldChoice, 30, 5, kOnOff01, "WH Overvoltage Output Level by FOLR"),
    Bit(150, "VHOVINM", kFieldChoice, 30, 4, kOnOff01, "VH Overvoltage Output Level by FOLR"),
    Bit(151, "UHOVINM", kFieldChoice, 30, 3, kOnOff01, "UH Overvoltage Output Level by FOLR"),
    Bit(152, "WLOVINM", kFieldChoice, 30, 2, kOnOff01, "WL Overvoltage Output Level by FOLR"),
    Bit(153, "VLOVINM", kFieldChoice, 30, 1, kOnOff01, "VL Overvoltage Output Level by FOLR"),
    Bit(154, "ULOVINM", kFieldChoice, 30, 0, kOnOff01, "UL Overvoltage Output Level by FOLR"),
};
// Same ids and bits as the TQ8D406 groups, with other choice tables. The codes of kLevel01 and
// kStartPair do reach the generated code here, since kBodyCore prints these settings with "%s".
// Kept as a constant because both TQ4D pages join it.
constexpr auto kTq4dOutputLevels = OutputLevelGroups("Starting output level", kLevel01, kStartPair);
// The pieces up to kTq4dDeadTimeRows come in the same order as in kFieldsTq4d20Rows; only the
// interrupt piece differs there. What TQ4D25x alone has follows after them, so a piece meant for
// one page should not be put into the shared ones.
constexpr auto kFieldsTq4d25Rows = Join(kTq4dModeRows, kTq4dOutputLevels, kTq4dForcedRows, kPeriodAndDutyRows,
                                        kTq4d25IrqRows, kTq4dDeadTimeRows, kTriggerGroups, kFieldsTq4d25Inputs);

// ---- TQ4D20x page: the TQ4D25x page without its interrupt sources of protection and
// overvoltage, its ADC triggers and its protection and overvoltage inputs ----------------------

constexpr PropDesc IrqTq4d20(int id, const char* name, const char* help)
{
    // Same word and bit rule as Irq; only the choices differ, kDisableEnable in place of kOnOff01.
    // A change to the bit formula has to be made in both functions, or the same interrupt would
    // lie at different bits on the two pages.
    return Choice(id, name, kFieldChoiceIrq, {13, id - kUlieAtr1ie, 1}, {0, 2}, kDisableEnable, help);
}

// The edits find their rows by id, not by place, so kTq4d25IrqRows can be reordered without
// touching them. Of its 15 rows the title stays as it is, twelve are replaced and two are dropped,
// which leaves 13. EditedSize works out that count from the same two tables, so it follows when an
// edit is added. An interrupt row added to TQ4D25x appears on this page as well unless a Drop for
// it is added here.
constexpr RowEdit<PropDesc> kTq4d20Edits[] = {
    Replace(ById(71), IrqTq4d20(71, "ULIE/ATR1IE", "UL duty or ATR1 match interrupt enable")),
    Replace(ById(72), IrqTq4d20(72, "VLIE/ATR2IE", "VL duty or ATR2 match interrupt enable")),
    Replace(ById(73), IrqTq4d20(73, "WLIE/ATR3IE", "WL duty or ATR3 match interrupt enable")),
    Replace(ById(74), IrqTq4d20(74, "UHIE/ATR4IE", "UH duty or ATR4 match interrupt enable")),
    Replace(ById(75), IrqTq4d20(75, "VHIE/ATR5IE", "VH duty or ATR5 match interrupt enable")),
    Replace(ById(76), IrqTq4d20(76, "WHIE/ATR6IE", "WH duty or ATR6 match interrupt enable")),
    Replace(ById(77), IrqTq4d20(77, "BOTIE/BOTUIE", "PWM counter or the phase U counter bottom interrupt")),
    Replace(ById(78), IrqTq4d20(78, "PRDIE/PRDUIE", "PWM counter or the phase U counter period interrupt")),
    Replace(ById(79), IrqTq4d20(79, "BOTVIE", "PWM phase V counter bottom interrupt")),
    Replace(ById(80), IrqTq4d20(80, "PRDVIE", "PWM phase V counter period interrupt")),
    Replace(ById(81), IrqTq4d20(81, "BOTWIE", "PWM phase W counter bottom interrupt")),
    Replace(ById(82), IrqTq4d20(82, "PRDWIE ", "PWM phase V counter period interrupt")),
    Drop<PropDesc>(ById(kProtie)),
    Drop<PropDesc>(ById(kOvinie)),
};
// The rows up to "DT" with those differences: no ADC triggers, no protection or overvoltage inputs.
constexpr auto kTq4d20IrqRows = Edited<EditedSize(kTq4d25IrqRows, kTq4d20Edits)>(kTq4d25IrqRows, kTq4d20Edits);
// Ends with the dead-time rows, so the ids 101 to 154 of the triggers and inputs do not exist on
// this page. A body row naming one of them must therefore stay out of kBodyTq4d20Rows and the
// pieces it joins.
constexpr auto kFieldsTq4d20Rows =
    Join(kTq4dModeRows, kTq4dOutputLevels, kTq4dForcedRows, kPeriodAndDutyRows, kTq4d20IrqRows, kTq4dDeadTimeRows);

// ---- TQ4D25x and TQ4D20x Init bodies, in the pieces both take ----------------------------------

// Rows 0 and 1.
constexpr CodeLine kBodyStructs[] = {
    Write("struct mpwm_cfg cfg;"),
    Write("struct mpwm_dt_cfg dtcfg;"),
};
// Rows 2 to 5 (TQ4D25x only).
constexpr CodeLine kBodyStructsTq4d25[] = {
    Write("union  mpwm_irq_cfg irqcfg;"),
    Write("struct mpwm_adc_tr_cfg adccfg;"),
    Write("struct mpwm_input_prot_cfg protcfg;"),
    Write("struct mpwm_input_ovv_cfg ovvcfg;"),
};
// Rows 6 to 45.
constexpr CodeLine kBodyCore[] = {
    Write(""),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    ChoiceLine(kChannelMode, "cfg.chan_mode = %s;"),
    ChoiceLine(kCounterMode, "cfg.counter_mode = %s;"),
    ChoiceLine(kClockSelect, "cfg.clk_sel = MPWM_CLK_SEL_%s;"),                                       // 10
    IntLine(kPrescaler, "cfg.clk_div = %d;"),
    Write("HAL_MPWM_Init(MPWM_ID_$i, &cfg, NULL, NULL);"),
    Write(""),
    IntLine(kPeriod, "HAL_MPWM_SetPeriod(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, %d);"),
    Write(""),                                                                                        // 15
    ChoiceLine(kDolul, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(kDoluh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(kDolvl, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(kDolvh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(kDolwl, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),  // 20
    ChoiceLine(kDolwh, "HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    Write(""),
    ChoiceLine(kUll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(kUhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(kVll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),    // 25
    ChoiceLine(kVhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(kWll, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(kWhl, "HAL_MPWM_SetStartOutputLevel(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    Write(""),
    Write(""),                                                                                        // 30
    IntLine(kDutyUh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDutyUl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kDutyVh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %d);"),
    IntLine(kDutyVl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %d);"),
    IntLine(kDutyWh, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %d);"),   // 35
    IntLine(kDutyWl, "HAL_MPWM_SetDuty(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %d);"),
    Write(""),
    Write("// deadtime not use, pshort use"),
    ChoiceLine(kDten, "dtcfg.enable = %s;"),
    ChoiceLine(kPshrt, "dtcfg.short_circuit_protect_en = %s;"),                                      // 40
    ChoiceLine(kDtmdsel, "dtcfg.mode = %s;"),
    ChoiceLine(kDtclk, "dtcfg.clk = %s;"),
    IntLine(kDt, "dtcfg.dead_time = %d;"),
    ChoiceLine(kDten, "HAL_MPWM_SetDeadTimeConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, &dtcfg);"),
    Write(""),                                                                                        // 45
};

// Rows 46 to 81: trigger t takes the ids 97 + 4t .. 100 + 4t.
constexpr auto kBodyTriggers = PerChannel<6>([](int t) {
    // The formula of kTriggerGroups again: the ids here have to be the ones given out there. For t
    // = 2 they are 105 to 108, so "Mode 2" is 105 and "Counter 2" is 108.
    const int id = 97 + 4 * t;
    // adccfg is a single variable filled anew for each trigger, so the call has to come after its
    // own four assignments and before those of the next trigger. The counter is a number and needs
    // IntLine, the other three settings are choices. Six rows times six triggers are the 36 rows
    // 46 to 81.
    return std::array<CodeLine, 6>{
        ChoiceLine(id, "adccfg.mode = %s;"),
        ChoiceLine(id + 1, "adccfg.tr_src = %s;"),
        ChoiceLine(id + 2, "adccfg.reg_mode = %s;"),
        IntLine(id + 3, "adccfg.tr_count = %d;"),
        ChoiceLine(kDten, kMpwmTriggerCalls[t - 1]),
        Write(""),
    };
});

// The input rows of one phase: enable, polarity, debounce and the call.
struct InputNames {
    // Needs a "%s", which is filled with the code of the chosen enable setting.
    const char* enable;
    // Needs a "%s" as well, for the code of the polarity choice one id further on.
    const char* polarity;
    // Needs a "%d": the debounce row made by Count7 is a number without a code string. A "%s" here
    // would not fit the IntLine that Input uses.
    const char* debounce;
};
// "protcfg" must be the variable that kBodyStructsTq4d25 declares and whose address the protection
// calls pass on. The three texts differ from kOvvNames only in that variable, so Input can build
// both kinds of block.
constexpr InputNames kProtNames{"protcfg.enable = %s;", "protcfg.polarity = %s;", "protcfg.debounce = %d;"};
// The counterpart for "ovvcfg", also declared in kBodyStructsTq4d25. Its text must go with ids
// from 140 on; with those of the protection rows the generated code would compile but hold the
// wrong settings.
constexpr InputNames kOvvNames{"ovvcfg.enable = %s;", "ovvcfg.polarity = %s;", "ovvcfg.debounce = %d;"};

// Makes the four rows that set up one input. `firstId` is the id of the enable row, and the
// polarity and debounce ids must follow it directly. Input(kProtNames, 128, ...) reads 128, 129
// and 130, which are "VPROTEN", "VPROTPOL" and "VPROTD".
constexpr std::array<CodeLine, 4> Input(const InputNames& names, int firstId, const char* call)
{
    // The call comes last because it passes the address of the variable the three rows before have
    // just filled, and the next phase overwrites that variable. The call texts given below have no
    // "%s", so the code of "DTEN" does not show in them although the row names kDten.
    return {ChoiceLine(firstId, names.enable), ChoiceLine(firstId + 1, names.polarity),
            IntLine(firstId + 2, names.debounce), ChoiceLine(kDten, call)};
}

// Open takes a setting and the lowest and highest value for which the rows up to Close apply. Each
// of the blocks below covers one value of the two-bit mode, and together they cover 0 to 3, so one
// of them applies whatever the word holds. They are arrays of one row because Join puts arrays
// together. This block, mode 2, is the one that sets up W, V and U separately.
constexpr CodeLine kOpenIndividual[] = {Open(kMode, 2, 2)};
// Mode 0, "MPWM mode": one set of inputs for all phases, taken from the U rows.
constexpr CodeLine kOpenMotor[] = {Open(kMode, 0, 0)};
// Mode 1, "Normal PWM mode", gets the same rows as mode 0. It has a block of its own rather than a
// range 0 to 1, which keeps the row count of 12 for the two that the numbering in kBodyTq4d25Rows
// relies on.
constexpr CodeLine kOpenNormal[] = {Open(kMode, 1, 1)};
// Mode 3 is not next to mode 1, so a single range covering both would take in the individual mode
// 2 as well. Hence a separate block with the rows of the normal mode; it adds six rows for
// protection and six for overvoltage.
constexpr CodeLine kOpenMode3[] = {Open(kMode, 3, 3)};
// Ends the block of the Open before it. In the TQ4D25x body every Open is paired with this row;
// without it the output rows after the mode blocks would come under the condition of the last one.
constexpr CodeLine kClose[] = {Close()};

// Rows 82 to 107, and mode 3 as the normal mode.
constexpr auto kProtW =
    Input(kProtNames, 125, "HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, &protcfg);");
// Ids 128 to 130, the V byte of word 29. Used only in the individual mode.
constexpr auto kProtV =
    Input(kProtNames, 128, "HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, &protcfg);");
// Ids 131 to 133 for phase U alone, in the individual mode. The same three settings are applied to
// all phases by kProtAll.
constexpr auto kProtU =
    Input(kProtNames, 131, "HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, &protcfg);");
// Differs from kProtU only in MPWM_PHASE_TYPE_ALL. With "UPROTD" at 4, every mode but the
// individual one writes "protcfg.debounce = 4;" once and makes a single call for the three phases;
// the V and W rows of the page have no effect on the code then.
constexpr auto kProtAll =
    Input(kProtNames, 131, "HAL_MPWM_SetPotectionInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, &protcfg);");
// Rows 108 to 114.
constexpr CodeLine kProtOutputs[] = {
    ChoiceLine(134, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(135, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(136, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(137, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(138, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(139, "HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    Write(""),
};
// Rows 115 to 140, and mode 3 as the normal mode.
constexpr auto kOvvW =
    Input(kOvvNames, 140, "HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, &ovvcfg);");
// Ids 143 to 145, the V byte of word 30. It must stay a block of its own between W and U, since
// all three fill the same ovvcfg.
constexpr auto kOvvV =
    Input(kOvvNames, 143, "HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, &ovvcfg);");
// Ids 146 to 148 for phase U alone; kOvvAll uses the same ids for the modes that do not treat the
// phases separately.
constexpr auto kOvvU =
    Input(kOvvNames, 146, "HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, &ovvcfg);");
// The overvoltage twin of kProtAll: the settings of the U rows passed on for all phases. Modes 0,
// 1 and 3 take it, so a change here alters the generated code in three blocks.
constexpr auto kOvvAll =
    Input(kOvvNames, 146, "HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL, &ovvcfg);");
// Rows 141 to 147.
constexpr CodeLine kOvvOutputs[] = {
    ChoiceLine(149, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(150, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(151, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, %s);"),
    ChoiceLine(152, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(153, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, %s);"),
    ChoiceLine(154, "HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_$i, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, %s);"),
    Write(""),
};
// Rows 148 to 171.
constexpr CodeLine kBodyIrq[] = {
    ChoiceLine(78, "irqcfg.irq_en_bit.period = %s;"),
    ChoiceLine(77, "irqcfg.irq_en_bit.bottom = %s;"),                                                 // 149
    ChoiceLine(78, "irqcfg.irq_en_bit.u_period = %s;"),
    ChoiceLine(82, "irqcfg.irq_en_bit.w_period = %s;"),
    ChoiceLine(80, "irqcfg.irq_en_bit.v_period = %s;"),
    ChoiceLine(77, "irqcfg.irq_en_bit.u_bottom = %s;"),
    ChoiceLine(81, "irqcfg.irq_en_bit.w_bottom = %s;"),
    ChoiceLine(79, "irqcfg.irq_en_bit.v_bottom = %s;"),                                               // 155
    ChoiceLine(74, "irqcfg.irq_en_bit.uh_duty = %s;"),
    ChoiceLine(75, "irqcfg.irq_en_bit.vh_duty = %s;"),
    ChoiceLine(76, "irqcfg.irq_en_bit.wh_duty = %s;"),
    ChoiceLine(71, "irqcfg.irq_en_bit.ul_duty = %s;"),
    ChoiceLine(72, "irqcfg.irq_en_bit.vl_duty = %s;"),                                                // 160
    ChoiceLine(73, "irqcfg.irq_en_bit.wl_duty = %s;"),
    ChoiceLine(71, "irqcfg.irq_en_bit.atr_1 = %s;"),
    ChoiceLine(72, "irqcfg.irq_en_bit.atr_2 = %s;"),
    ChoiceLine(73, "irqcfg.irq_en_bit.atr_3 = %s;"),
    ChoiceLine(74, "irqcfg.irq_en_bit.atr_4 = %s;"),                                                  // 165
    ChoiceLine(75, "irqcfg.irq_en_bit.atr_5 = %s;"),
    ChoiceLine(76, "irqcfg.irq_en_bit.atr_6 = %s;"),
    ChoiceLine(kProtie, "irqcfg.irq_en_bit.protect = %s;"),
    ChoiceLine(kOvinie, "irqcfg.irq_en_bit.overvoltage = %s;"),
    ChoiceLine(kDten, "HAL_MPWM_SetIRQConfig(MPWM_ID_$i, &irqcfg);"),                               // 170
    Write(""),
};
// Rows 172 and 173.
constexpr CodeLine kBodyStart[] = {
    Write(""),
    WriteIf(kPwmen, 1, 1, "HAL_MPWM_Start(MPWM_ID_$i, MPWM_PHASE_TYPE_ALL);\t// PWM Start"),
};

// The order of the pieces is the order of the generated statements. The declarations come first,
// then HAL_MPWM_Init with the period, levels, duties and dead time, then the triggers, inputs and
// interrupts. The start comes last, so the outputs do not run before they are set up, and it is
// written only when "PWMEN" is 1. kProtAll, kOvvAll and the Open and Close pieces are joined
// several times; editing one changes each place. The row numbers on the right leave out the mode 3
// blocks, so from 108 on they are less than the real index: 6 less up to 140, then 12 less.
constexpr auto kBodyTq4d25Rows = Join(
    kBodyStructs, kBodyStructsTq4d25, kBodyCore, kBodyTriggers,                     // 0 .. 81
    kOpenIndividual, kProtW, kProtV, kProtU, kClose,                               // 82 .. 95
    kOpenMotor, kProtAll, kClose, kOpenNormal, kProtAll, kClose,                   // 96 .. 107
    kOpenMode3, kProtAll, kClose,
    kProtOutputs,                                                                  // 108 .. 114
    kOpenIndividual, kOvvW, kOvvV, kOvvU, kClose,                                  // 115 .. 128
    kOpenMotor, kOvvAll, kClose, kOpenNormal, kOvvAll, kClose,                     // 129 .. 140
    kOpenMode3, kOvvAll, kClose,
    kOvvOutputs,                                                                   // 141 .. 147
    kBodyIrq,                                                                      // 148 .. 171
    kBodyStart);                                                                   // 172, 173
// 174 is the count of numbered rows 0 to 173, 12 are the rows of the two mode 3 blocks (an Open,
// four input rows and a Close each), and 1 is the row that Join adds at the end. Adding or
// removing a row in any piece stops the build here until the row numbers in the comments have been
// thought through.
static_assert(kBodyTq4d25Rows.size() == 174 + 12 + 1);

// Only the pieces that need cfg and dtcfg are taken, which are the two variables kBodyStructs
// declares. A piece that fills adccfg, protcfg, ovvcfg or irqcfg would need its declaration from
// kBodyStructsTq4d25 as well. HAL_MPWM_Start again comes after the rest and depends on "PWMEN".
constexpr auto kBodyTq4d20Rows = Join(kBodyStructs, kBodyCore, kBodyStart);
// Two declarations, the 40 rows numbered 6 to 45, two start rows and the row Join adds make 45. A
// row added to kBodyCore breaks this check and the one of TQ4D25x together, a reminder that both
// families share it.
static_assert(kBodyTq4d20Rows.size() == 2 + 40 + 2 + 1);

}  // namespace

}  // namespace mpwm_td

using namespace mpwm_td;

// CDev_TQ8D406 runs its handler table after each function; TQ4D25x and TQ4D20x close theirs on
// an empty interrupt handler when an interrupt is enabled.
constinit const Kind kMpwmTq8d406{.fields = kFieldsTq8d406Rows.data(), .check = CheckMissingOnGpioB, .derive = DeriveTq8d406,
                                  .generate = GenerateTq8d406, .body = kBodyTq8d406Rows,
                                  .handler = kHandlerTq8d406Rows};
// data() passes on only the address, so the length is lost and the tables have to carry their own
// end; this is why the joined arrays have one row more than their pieces. The tables have static
// storage, so the pointers stay valid for the whole run, and constinit makes the compiler refuse a
// start value that needs code at run time. A const object at namespace scope is local to its
// source file unless an extern declaration comes first. There is no .handler here, so that member
// keeps its default.
constinit const Kind kMpwmTq4d25{.fields = kFieldsTq4d25Rows.data(), .check = CheckOnPortOfPin, .derive = DeriveTq4d,
                                 .generate = GenerateTq4d25, .body = kBodyTq4d25Rows.data()};
// Shares DeriveTq4d with TQ4D25x, so a change to that step affects both families, while the check
// and the generate step are its own. The fields and the body must belong together: the body looks
// up settings by id, and each id it names has to be on the page given here. The designated
// initializers must keep the order in which Kind declares its members, or the code does not
// compile.
constinit const Kind kMpwmTq4d20{.fields = kFieldsTq4d20Rows.data(), .check = CheckClockedOnGpioB, .derive = DeriveTq4d,
                                 .generate = GenerateTq4d20, .body = kBodyTq4d20Rows.data()};

// PFC PWM tables of CDev_TQ4D35x, row for row, and its record.
#include "kinds/pfcp_td/PfcpTables.h"

#include <array>

#include "frame/TableRows.h"
#include "kinds/mpwm_td/PwmRows.h"
#include "kinds/pfcp_td/PfcpSteps.h"
#include "kinds/pfcp_td/PfcpTd.h"
#include "kinds/shared_td/Callback.h"

namespace pfcp_td {
namespace {

using namespace rows;

// A one-bit choice of the page.
constexpr PropDesc Bit(int id, const char* name, int word, int bit, const TextCode (&choices)[2], const char* help)
{
    // Fixes the field kind, so the rows below name just a word and a bit. The choices are indexed
    // by the bit, entry 0 for clear and entry 1 for set, and a named list of another length does
    // not compile against the array of two.
    return mpwm_td::Bit(id, name, kFieldChoice, word, bit, choices, help);
}
constexpr PropDesc Int(int id, const char* name, Bits bits, std::uint32_t count, const char* help)
{
    // The range starts at 0 and is given as a count, as in the choice rows: 16 for the four bits
    // of "IRQ Priority" means 0 to 15, and 8 for "CLKDIV" means 0 to 7 although its four bits
    // could hold more.
    return Number(id, name, kFieldInt, bits, {0, count}, "%d", "%d", help);
}

// The second strings are pasted into the generated calls as arguments. "High" for ADOL therefore
// writes HAL_PFCP_SetDisabledOutputLevel(..., PFCP_OUTPUT_TYPE_A, 1).
constexpr TextCode kLowHigh[] = {{"Low", "0"}, {"High", "1"}};
// Entry 0 has to be the disabled one, since the position is the value of the register bit.
constexpr TextCode kProt0Enables[] = {{"Disable", "PFCP_PRT0_DISABLE"}, {"Enable", "PFCP_PRT0_ENABLE"}};
// A list of its own because the constants carry the number of the protection input; with
// kProt0Enables the prt1cfg members would be given PRT0 names.
constexpr TextCode kProt1Enables[] = {{"Disable", "PFCP_PRT1_DISABLE"}, {"Enable", "PFCP_PRT1_ENABLE"}};
// Shared by both protection inputs, as these constants carry no input number.
constexpr TextCode kPolarities[] = {{"L-Active", "PFCP_PRT_POLARITY_LOW"}, {"H-Active", "PFCP_PRT_POLARITY_HIGH"}};
// Indexed by bit 19 of a trigger word: clear updates at the period match, set after two PWM clock
// cycles.
constexpr TextCode kTriggerUpdates[] = {
    {"Period Match", "PFCP_ADC_TRIGGER_UPDATE_PERIOD"}, {"Two PWM Clock cycles", "PFCP_ADC_TRIGGER_UPDATE_2CLOCK"},
};
// The mode field has two bits, 16 and 17, and the four entries cover all its values; 3 is "Up/Down
// Count".
constexpr TextCode kTriggerModes[] = {
    {"Disable", "PFCP_ADC_TRIGGER_MODE_DISABLE"}, {"Up Count", "PFCP_ADC_TRIGGER_MODE_UP_COUNT"},
    {"Down Count", "PFCP_ADC_TRIGGER_MODE_DOWN_COUNT"}, {"Up/Down Count", "PFCP_ADC_TRIGGER_MODE_UPDOWN_COUNT"},
};

// A heading, eleven row names and four help texts. The names run from the polarity through the
// enables, 7 down to 0, to the divider and the counter. That is the order of kPrt0Texts too, and
// the two must stay in step because both are numbered upwards from kProtpol0.
constexpr mpwm_td::SourceInputNames kProtection0{
    "Protection 0 reg.",
    {"PROTPOL 0", "PROT7EN 0", "PROT6EN 0", "PROT5EN 0", "PROT4EN 0", "PROT3EN 0", "PROT2EN 0", "PROT1EN 0",
     "PROT0EN 0", "PROTDIV 0", "PROTD 0"},
    {"PRTIN0 Pin input polarity", "PRTIN0 Protection", "PRTIN0 pin debounce divider", "PRTIN0 pin debounce counter"},
};
// The same order for the second input, whose ids end at 56, just before the first trigger's 57.
constexpr mpwm_td::SourceInputNames kProtection1{
    "Protection 1 reg.",
    {"PROTPOL 1", "PROT7EN 1", "PROT6EN 1", "PROT5EN 1", "PROT4EN 1", "PROT3EN 1", "PROT2EN 1", "PROT1EN 1",
     "PROT0EN 1", "PROTDIV 1", "PROTD 1"},
    {"PRTIN1 Pin input polarity", "PRTIN1 Protection", "PRTIN1 pin debounce divider", "PRTIN1 pin debounce counter"},
};

// The six "ADCt Trigger reg." groups at words 18 to 23, trigger t with the ids 54 + 3t .. 56 + 3t.
constexpr const char* kTriggerNames[6][4] = {
    {"ADC1 Trigger reg.", "ATUDT 1", "ATMOD 1", "ATCNT 1"}, {"ADC2 Trigger reg.", "ATUDT 2", "ATMOD 2", "ATCNT 2"},
    {"ADC3 Trigger reg.", "ATUDT 3", "ATMOD 3", "ATCNT 3"}, {"ADC4 Trigger reg.", "ATUDT 4", "ATMOD 4", "ATCNT 4"},
    {"ADC5 Trigger reg.", "ATUDT 5", "ATMOD 5", "ATCNT 5"}, {"ADC6 Trigger reg.", "ATUDT 6", "ATMOD 6", "ATCNT 6"},
};
// PerChannel calls the lambda with t from 1 to 6 and strings the results together, four rows a
// trigger and 24 in all.
constexpr auto kTriggerGroups = PerChannel<6>([](int t) {
    // Trigger 1 gets ids 57 to 59 in word 18, trigger 6 ids 72 to 74 in word 23. kBodyTriggers
    // computes the same ids again, so a change here has to be made there as well.
    const int id = 54 + 3 * t, word = 17 + t;
    // The names are indexed from 0 while t starts at 1. Entry 0 is the heading, 1 to 3 are the
    // rows.
    const char* const* names = kTriggerNames[t - 1];
    return std::array<PropDesc, 4>{
        Group(names[0]),
        Bit(id, names[1], word, 19, kTriggerUpdates, "Trigger register update"),
        Choice(id + 1, names[2], kFieldChoice, {word, 16, 2}, {0, 4}, kTriggerModes, "Trigger mode"),
        Int(id + 2, names[3], {word, 0, 16}, 255, "Trigger counter"),
    };
});

// Rows stand in page order, which is independent of their ids and bits; the generated code reaches
// a field by its id. Many fields share word 0, so a new one there needs bits that no other row
// uses. "Period(us)" is a grey double without register bits: DerivePeriod fills it from PERIOD + 1
// counts, so 999 is timed as 1000. PFCPMODE has three values in a two-bit field, which leaves 3
// outside its range. The literal ids 23 to 26 are repeated in kBodyTail and must match there.
constexpr PropDesc kHead[] = {
    Group("Mode reg."),
    Choice(kMode, "PFCPMODE", kFieldChoice, {0, 24, 2}, {0, 3},
           {{"Single", "PFCP_SINGLE_MODE"}, {"Interleaved", "PFCP_INTERLEAVED_MODE"},
            {"Complementary", "PFCP_COMPLEMENTARY_MODE"}},
           "PWM mode"),
    Bit(kUpdown, "UPDOWN", 0, 0, {{"Up/Down", "UP_DOWN_COUNT_MODE"}, {"Up", "UP_COUNT_MODE"}}, "PWM up/down counter mode"),
    Bit(kAsym, "ASYM", 0, 1, {{"Symmetric", "PFCP_SYMMETRIC_MODE"}, {"Asymmetric", "PFCP_ASYMMETRIC_MODE"}},
        "Symmetry/Asymmetry mode"),
    Bit(kUabol, "UABOL", 0, 23,
        {{"Specific", "PFCP_OUTPUT_LEVEL_SPECIFIED_TIME"}, {"At Once", "PFCP_OUTPUT_LEVEL_AT_ONCE"}},
        "PA/PB Output Level Update Timing"),
    Bit(kTuolb, "TUOLB", 0, 19,
        {{"Disable", "PFCP_OUTPUT_LEVEL_TOP_B_NOT_UPDATE"}, {"Enable", "PFCP_OUTPUT_LEVEL_TOP_B_UPDATE"}},
        "PB Output Level Update (Top Match)"),
    Bit(kBuolb, "BUOLB", 0, 18,
        {{"Disable", "PFCP_OUTPUT_LEVEL_BTM_B_NOT_UPDATE"}, {"Enable", "PFCP_OUTPUT_LEVEL_BTM_B_UPDATE"}},
        "PB Output Level Update (Bottom Match)"),
    Bit(kTuola, "TUOLA", 0, 17,
        {{"Disable", "PFCP_OUTPUT_LEVEL_TOP_A_NOT_UPDATE"}, {"Enable", "PFCP_OUTPUT_LEVEL_TOP_A_UPDATE"}},
        "PA Output Level Update (Top Match)"),
    Bit(kBuola, "BUOLA", 0, 16,
        {{"Disable", "PFCP_OUTPUT_LEVEL_BTM_A_NOT_UPDATE"}, {"Enable", "PFCP_OUTPUT_LEVEL_BTM_A_UPDATE"}},
        "PA Output Level Update (Bottom Match)"),
    Bit(kUab, "UAB", 0, 15, {{"Specific", "PFCP_DUTY_SPECIFIED_TIME"}, {"At Once", "PFCP_DUTY_AT_ONCE"}},
        "PA/PB Duty Update Timing"),
    Bit(kTupb, "TUPB", 0, 11, {{"Disable", "PFCP_DUTY_TOP_B_NOT_UPDATE"}, {"Enable", "PFCP_DUTY_TOP_B_UPDATE"}},
        "PB Duty Update (Top Match)"),
    Bit(kBupb, "BUPB", 0, 10, {{"Disable", "PFCP_DUTY_BTM_B_NOT_UPDATE"}, {"Enable", "PFCP_DUTY_BTM_B_UPDATE"}},
        "PB Duty Update (Bottom Match)"),
    Bit(kTupa, "TUPA", 0, 9, {{"Disable", "PFCP_DUTY_TOP_A_NOT_UPDATE"}, {"Enable", "PFCP_DUTY_TOP_A_UPDATE"}},
        "PA Duty Update (Top Match)"),
    Bit(kBupa, "BUPA", 0, 8, {{"Disable", "PFCP_DUTY_BTM_A_NOT_UPDATE"}, {"Enable", "PFCP_DUTY_BTM_A_UPDATE"}},
        "PA Duty Update (Bottom Match)"),
    Bit(kPtup, "PTUP", 0, 7, {{"Disable", "PFCP_PRD_TOP_NOT_UPDATE"}, {"Enable", "PFCP_PRD_TOP_UPDATE"}},
        "PRD Update (PA Top Match)"),
    Bit(kBtup, "BTUP", 0, 6, {{"Disable", "PFCP_PRD_BTM_NOT_UPDATE"}, {"Enable", "PFCP_PRD_BTM_UPDATE"}},
        "PRD Update (PA Bottom Match)"),
    Int(kClkdiv, "CLKDIV", {0, 26, 4}, 8, "Clock Divider (HCLK/CLKDIV+1)"),
    Int(kIrqPriority, "IRQ Priority", {25, 0, 4}, 16, "PFCP Interrupt Priority"),
    Group("Period reg."),
    Int(kPeriod, "PERIOD", {3, 0, 16}, 65535, "Period"),
    Number(kBupb, "Period(us)", kFieldDoubleGrey, {kPeriodUsValue, 0, 0}, {0, 1000000}, "%.3lf", "%lf",
           "PFCP Period in us"),
    Group("Duty reg."),
    Int(kDah, "DAH", {4, 0, 16}, 65535, "AH Duty"),
    Int(kDal, "DAL", {5, 0, 16}, 65535, "AL Duty"),
    Int(kDbh, "DBH", {6, 0, 16}, 65535, "BH Duty"),
    Int(kDbl, "DBL", {7, 0, 16}, 65535, "BL Duty"),
    Group("Interrupt reg."),
    Bit(kPrdieb, "PRDIEB", 10, 10, {{"Disable", "PFCP_PRDIE_B_DISABLE"}, {"Enable", "PFCP_PRDIE_B_ENABLE"}},
        "PB Period IER"),
    Bit(kBotieb, "BOTIEB", 10, 11, {{"Disable", "PFCP_BOTIE_B_DISABLE"}, {"Enable", "PFCP_BOTIE_B_ENABLE"}},
        "PB Bottom IER"),
    Bit(kPrdiea, "PRDIEA", 10, 9, {{"Disable", "PFCP_PRDIE_A_DISABLE"}, {"Enable", "PFCP_PRDIE_A_ENABLE"}},
        "PA Period IER"),
    Bit(kBotiea, "BOTIEA", 10, 8, {{"Disable", "PFCP_BOTIE_A_DISABLE"}, {"Enable", "PFCP_BOTIE_A_ENABLE"}},
        "PA Bottom IER"),
    Bit(kAtr6ie, "ATR6IE", 10, 5, {{"Disable", "PFCP_ATR6IE_DISABLE"}, {"Enable", "PFCP_ATR6IE_ENABLE"}}, "ATR 6 IER"),
    Bit(23, "ATR5IE", 10, 4, {{"Disable", "PFCP_ATR5IE_DISABLE"}, {"Enable", "PFCP_ATR5IE_ENABLE"}}, "ATR 5 IER"),
    Bit(24, "BH/ATR4IE", 10, 3, {{"Disable", "PFCP_ATR4IE_DISABLE"}, {"Enable", "PFCP_ATR4IE_ENABLE"}},
        "BH Duty or ATR 4 IER"),
    Bit(25, "BL/ATR3IE", 10, 2, {{"Disable", "PFCP_ATR3IE_DISABLE"}, {"Enable", "PFCP_ATR3IE_ENABLE"}},
        "BL Duty or ATR 3 IER"),
    Bit(26, "AH/ATR2IE", 10, 1, {{"Disable", "PFCP_ATR2IE_DISABLE"}, {"Enable", "PFCP_ATR2IE_ENABLE"}},
        "AH Duty or ATR 2 IER"),
    Bit(kAtr1ie, "AL/ATR1IE", 10, 0, {{"Disable", "PFCP_ATR1IE_DISABLE"}, {"Enable", "PFCP_ATR1IE_ENABLE"}},
        "AL Duty or ATR 1 IER"),
    Group("DeadTime reg."),
    Bit(kDten, "DTEN", 13, 31, {{"Disable", "PFCP_DT_DISABLE"}, {"Enable", "PFCP_DT_ENABLE"}}, "Dead-Time Enable"),
    Bit(kPshrt, "PSHRT", 13, 30, {{"Disable", "PFCP_PSHRT_DISABLE"}, {"Enable", "PFCP_PSHRT_ENABLE"}},
        "Short Condition Protection"),
    Choice(kDtclk, "DTCLK", kFieldChoice, {13, 28, 2}, {0, 4},
           {{"CLK/2", "PFCP_DEAD_TIME_CLK_PWM_DIV_2"}, {"CLK/4", "PFCP_DEAD_TIME_CLK_PWM_DIV_4"},
            {"CLK/8", "PFCP_DEAD_TIME_CLK_PWM_DIV_8"}, {"CLK/16", "PFCP_DEAD_TIME_CLK_PWM_DIV_16"}},
           "Dead-Time Prescaler"),
    Bit(kBdtol, "BDTOL", 13, 25, {{"LOW", "PFCP_BDTOL_LOW_LEVEL"}, {"HIGH", "PFCP_BDTOL_HIGH_LEVEL"}},
        "Output Level at B-side Dead-Time"),
    Bit(kAdtol, "ADTOL", 13, 24, {{"LOW", "PFCP_ADTOL_LOW_LEVEL"}, {"HIGH", "PFCP_ADTOL_HIGH_LEVEL"}},
        "Output Level at A-side Dead-Time"),
    Int(kBdt, "BDT", {13, 8, 8}, 255, "B-side value"),
    Int(kAdt, "ADT", {13, 0, 8}, 255, "A-side value"),
};

// Levels and output enables carry plain 0 and 1 as their code, which the body passes straight to
// the HAL calls. The page lists B before A while the generated code writes A first; that works
// because each code line looks up its field by id. Word 1 holds the enables and levels, word 2 the
// forced output.
constexpr PropDesc kOutputLevels[] = {
    Group("Output Level reg."),
    Bit(kBoc, "BOC", 1, 17, {{"Disable", "0"}, {"Enable PWM", "1"}}, "B Output"),
    Bit(kAoc, "AOC", 1, 16, {{"Disable", "0"}, {"Enable PWM", "1"}}, "A Output"),
    Bit(kBdol, "BDOL", 1, 9, kLowHigh, "B Output Level (PWM Disable)"),
    Bit(kAdol, "ADOL", 1, 8, kLowHigh, "A Output Level (PWM Disable)"),
    Bit(kBsl, "BSL", 1, 1, kLowHigh, "B Start Output Level"),
    Bit(kAsl, "ASL", 1, 0, kLowHigh, "A Start Output Level"),
    Group("Force Output Level reg."),
    Bit(kSwfo, "SWFO", 2, 10, {{"PWM", "0"}, {"Forced Level", "1"}}, "Software Forced Output"),
    Bit(kBfl, "BFL", 2, 1, kLowHigh, "B Force Output Level"),
    Bit(kAfl, "AFL", 2, 0, kLowHigh, "A Force Output Level"),
};

// The order of the parts is the order on the page. The two protection groups begin at ids
// kProtpol0 and kProtpol1 and at words 14 and 16. None of the parts has an end row, so a new part
// can be put anywhere in the list without cutting the table short.
constexpr auto kFieldsRows =
    Join(kHead, mpwm_td::SourceInputFields(kProtpol0, 14, kProtection0, kPolarities, kProt0Enables),
         mpwm_td::SourceInputFields(kProtpol1, 16, kProtection1, kPolarities, kProt1Enables), kTriggerGroups,
         kOutputLevels);

// ---- Init body ------------------------------------------------------------------------------

constexpr CodeLine kBodyHead[] = {
    Write("struct pfcp_cfg cfg;"),                                                                     // 0
    Write("struct pfcp_irq_cfg irqcfg;"),
    Write("struct pfcp_dt_cfg dtcfg;"),
    Write("struct pfcp_adc_tr_cfg adccfg;"),
    Write("struct pfcp_input_prt0_cfg prt0cfg;"),
    Write("struct pfcp_input_prt1_cfg prt1cfg;"),                                                      // 5
    Write(""),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    ChoiceLine(kUpdown, "cfg.count_mode = %s;"),
    ChoiceLine(kAsym, "cfg.asym_mode = %s;"),
    ChoiceLine(kUabol, "cfg.out_lv_upd_ao_ab = %s;"),                                                 // 10
    ChoiceLine(kTuolb, "cfg.out_lv_upd_top_b = %s;"),
    ChoiceLine(kBuolb, "cfg.out_lv_upd_btm_b = %s;"),
    ChoiceLine(kTuola, "cfg.out_lv_upd_top_a = %s;"),
    ChoiceLine(kBuola, "cfg.out_lv_upd_btm_a = %s;"),
    ChoiceLine(kUab, "cfg.d_upd_ao_ab = %s;"),                                                        // 15
    ChoiceLine(kTupb, "cfg.d_upd_top_b = %s;"),
    ChoiceLine(kBupb, "cfg.d_upd_btm_b = %s;"),
    ChoiceLine(kTupa, "cfg.d_upd_top_a = %s;"),
    ChoiceLine(kBupa, "cfg.d_upd_btm_a = %s;"),
    ChoiceLine(kPtup, "cfg.p_upd_top = %s;"),                                                         // 20
    ChoiceLine(kBtup, "cfg.p_upd_btm = %s;"),
    IntLine(kClkdiv, "cfg.clk_div = %d;"),
    Write("HAL_PFCP_Init(PFCP_ID_$i, &cfg, PFCP$i_IRQ_Callback, NULL);"),
    Write(""),
    ChoiceLine(kAoc, "HAL_PFCP_ControlPWMOutput(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, %s);"),              // 25
    ChoiceLine(kBoc, "HAL_PFCP_ControlPWMOutput(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, %s);"),
    Write(""),
    IntLine(kPeriod, "HAL_PFCP_SetPeriod(PFCP_ID_$i, %d);"),
    IntLine(kDah, "HAL_PFCP_SetDuty(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, PFCP_DUTY_TYPE_H, %d);"),
    IntLine(kDal, "HAL_PFCP_SetDuty(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, PFCP_DUTY_TYPE_L, %d);"),       // 30
    IntLine(kDbh, "HAL_PFCP_SetDuty(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, PFCP_DUTY_TYPE_H, %d);"),
    IntLine(kDbl, "HAL_PFCP_SetDuty(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, PFCP_DUTY_TYPE_L, %d);"),
    Write(""),
    ChoiceLine(kAdol, "HAL_PFCP_SetDisabledOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, %s);"),
    ChoiceLine(kBdol, "HAL_PFCP_SetDisabledOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, %s);"),      // 35
    Write(""),
    ChoiceLine(kAsl, "HAL_PFCP_SetStartOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, %s);"),
    ChoiceLine(kBsl, "HAL_PFCP_SetStartOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, %s);"),
    Write(""),
    ChoiceLine(kAfl, "HAL_PFCP_SetForceOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_A, %s);"),          // 40
    ChoiceLine(kBfl, "HAL_PFCP_SetForceOutputLevel(PFCP_ID_$i, PFCP_OUTPUT_TYPE_B, %s);"),
    Write(""),
    ChoiceLine(kDten, "dtcfg.enable = %s;"),
    ChoiceLine(kPshrt, "dtcfg.short_circuit_protect_en = %s;"),
    ChoiceLine(kDtclk, "dtcfg.clk = %s;"),                                                            // 45
    ChoiceLine(kBdtol, "dtcfg.output_level_bside = %s;"),
    ChoiceLine(kAdtol, "dtcfg.output_level_aside = %s;"),
    IntLine(kBdt, "dtcfg.bside_dead_time = %d;"),
    IntLine(kAdt, "dtcfg.aside_dead_time = %d;"),
    Write("HAL_PFCP_SetDeadTimeConfig(PFCP_ID_$i, PFCP_PHASE_TYPE_A, &dtcfg);"),                      // 50
    Write(""),
};

// Rows 52 to 81: trigger t takes the ids 54 + 3t ("ATUDT t") .. 56 + 3t ("ATCNT t").
constexpr const char* kTriggerCalls[6] = {
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_1, &adccfg);",
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_2, &adccfg);",
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_3, &adccfg);",
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_4, &adccfg);",
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_5, &adccfg);",
    "HAL_PFCP_SetADCTriggerConfig(PFCP_ID_$i, PFCP_TRGGER_ID_6, &adccfg);",
};
// Five lines a trigger, 30 in all. The generated function has a single adccfg that is filled again
// for each trigger, so the three assignments must stand before the call that passes it, and the
// next trigger's after it.
constexpr auto kBodyTriggers = PerChannel<6>([](int t) {
    // Has to give the same numbers as in kTriggerGroups: trigger 2 reads ids 60, 61 and 62.
    const int id = 54 + 3 * t;
    // The update and mode lines insert the code of the choice through %s, the counter line inserts
    // its number through %d. For t = 1 they read ids 57, 58 and 59, and the call comes from
    // kTriggerCalls[0], which names trigger 1.
    return std::array<CodeLine, 5>{
        ChoiceLine(id, "adccfg.reg_mode = %s;"),
        ChoiceLine(id + 1, "adccfg.mode = %s;"),
        IntLine(id + 2, "adccfg.tr_count = %d;"),
        Write(kTriggerCalls[t - 1]),
        Write(""),
    };
});

// Rows 82 to 92 (prt0cfg, ids 35 to 45) and 94 to 104 (prt1cfg, ids 46 to 56).
constexpr const char* kPrt0Texts[11] = {
    "prt0cfg.polarity = %s;",
    "prt0cfg.enable_prt7 = %s;", "prt0cfg.enable_prt6 = %s;", "prt0cfg.enable_prt5 = %s;",
    "prt0cfg.enable_prt4 = %s;", "prt0cfg.enable_prt3 = %s;", "prt0cfg.enable_prt2 = %s;",
    "prt0cfg.enable_prt1 = %s;", "prt0cfg.enable_prt0 = %s;",
    "prt0cfg.clk_div = %d;", "prt0cfg.debounce = %d;",
};
// Text n belongs to id 46 + n: the polarity to 46, enable_prt7 to 47, clk_div to 55 and debounce
// to 56. Swapping two of the enable texts would still compile but would write one input's setting
// into another's member. The first nine take a choice's code, the last two a number.
constexpr const char* kPrt1Texts[11] = {
    "prt1cfg.polarity = %s;",
    "prt1cfg.enable_prt7 = %s;", "prt1cfg.enable_prt6 = %s;", "prt1cfg.enable_prt5 = %s;",
    "prt1cfg.enable_prt4 = %s;", "prt1cfg.enable_prt3 = %s;", "prt1cfg.enable_prt2 = %s;",
    "prt1cfg.enable_prt1 = %s;", "prt1cfg.enable_prt0 = %s;",
    "prt1cfg.clk_div = %d;", "prt1cfg.debounce = %d;",
};
// A part of its own because the call has to come after the lines that fill prt0cfg and before
// those of prt1cfg, and both of these groups are generated. It is an array of one row so that it
// can be joined like the other parts.
constexpr CodeLine kPrt0Call[] = {
    Write("HAL_PFCP_SetProtection0InputConfig(PFCP_ID_$i, PFCP$i_IRQ_Callback, &prt0cfg);"),          // 93
};
// Starts with the call that uses the prt1cfg filled just before it. The interrupt settings follow,
// and HAL_PFCP_Start comes last, so the generated function starts the PWM after the configuration
// calls. The literal ids are those of kHead: 23 is ATR5IE and 26 is ATR2IE, so the member's number
// is 28 minus the id.
constexpr CodeLine kBodyTail[] = {
    Write("HAL_PFCP_SetProtection1InputConfig(PFCP_ID_$i, PFCP$i_IRQ_Callback, &prt1cfg);"),          // 105
    Write(""),
    ChoiceLine(kPrdieb, "irqcfg.prdie_b = %s;"),
    ChoiceLine(kBotieb, "irqcfg.botie_b = %s;"),
    ChoiceLine(kPrdiea, "irqcfg.prdie_a = %s;"),
    ChoiceLine(kBotiea, "irqcfg.botie_a = %s;"),                                                       // 110
    ChoiceLine(kAtr6ie, "irqcfg.atr6ie = %s;"),
    ChoiceLine(23, "irqcfg.atr5ie = %s;"),
    ChoiceLine(24, "irqcfg.atr4ie = %s;"),
    ChoiceLine(25, "irqcfg.atr3ie = %s;"),
    ChoiceLine(26, "irqcfg.atr2ie = %s;"),                                                             // 115
    ChoiceLine(kAtr1ie, "irqcfg.atr1ie = %s;"),
    IntLine(kIrqPriority, "irqcfg.irq_prio = %d;"),
    Write("HAL_PFCP_SetIRQConfig(PFCP_ID_$i, &irqcfg);"),
    Write(""),
    Write("HAL_PFCP_Start(PFCP_ID_$i, PFCP_PHASE_TYPE_A);"),                                           // 120
};

// One function serves the PWM interrupt and both protection inputs, as the init call and the two
// protection calls all pass its name. That name, with its $i, must stay the same here and in the
// body lines. The tests form an else-if chain: an event with more than one of these bits set
// enters the first branch that matches, the PWM one ahead of the protections.
constexpr const char* kCallback =
    "static void PFCP$i_IRQ_Callback(uint32_t event, void *context)\n{\n\tif (event & PFCP_IRQ_EVENT_TYPE_PFCP)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\telse if (event & PFCP_IRQ_EVENT_TYPE_PRT0)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\telse if (event & PFCP_IRQ_EVENT_TYPE_PRT1)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n}\n";

// The order here is the order of the statements in the generated function. Each configuration
// struct is filled and handed over before the next one begins, and the declarations in kBodyHead
// come first.
constexpr auto kBodyRows =
    Join(kBodyHead, kBodyTriggers, mpwm_td::SourceInputCode(kProtpol0, kPrt0Texts), kPrt0Call,
         mpwm_td::SourceInputCode(kProtpol1, kPrt1Texts), kBodyTail);
// The parts give 52 + 30 + 11 + 1 + 11 + 16 = 121 lines, numbered 0 to 120 in the margin notes;
// the one more is the closing row that Join adds. Adding or dropping a line stops the build here
// until the count, and with it the numbering, is brought up to date.
static_assert(kBodyRows.size() == 121 + 1);

// Init_PFCP0 with its static callback declared ahead of it in Peri.c.
void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    // The tables are passed as bare pointers, so their closing rows mark where they end. These are
    // the same fields, body and callback that kPfcpTd publishes, which keeps the two routes in
    // agreement.
    const InitTables tables{kFieldsRows.data(), kBodyRows.data(), nullptr, kCallback};
    // The instance number completes the function's name, 0 giving Init_PFCP0, and the block
    // supplies the field values for the lines. The callback has to be declared ahead of the
    // function because the body uses its name.
    shared_td::WriteInitWithCallback(family, block, instance, tables, {"Init_PFCP%d", InitTail::TemplateAlways});
}

}  // namespace

}  // namespace pfcp_td

using namespace pfcp_td;

// Init_PFCP0 from the body and the callback template.
constinit const Kind kPfcpTd{.fields = kFieldsRows.data(), .check = CheckPfcp, .derive = DerivePeriod,
                             .generate = Generate, .body = kBodyRows.data(), .callback = kCallback};

// Motor PWM of the TZ families: the two block layouts with their pages, the register lists and
// handler forms of Init_MPWM, and the three class designs made of them.
#include "kinds/mpwm_tz/MpwmTz.h"

#include "kinds/mpwm_tz/MpwmTzForm.h"

using namespace item_rows;

namespace mpwm_tz {

namespace {

// ---- Texts ---------------------------------------------------------------------------------------

constexpr int kPairDisableEnable = 0, kPairNoYes = 1, kPairLowHigh = 4;

// Choice gets these lists as bare pointers with no count, so the closing nullptr is the only mark
// of where a list ends. A new text goes before it.
constexpr const char* kPwmModes[] = {"Normal", "Motor", nullptr};
// Three texts for a field two bits wide, so the value 3 has no text. The field is MR b12-13 on
// TZ73D6136 and MR b1-2 in the other layout.
constexpr const char* kMotorModes[] = {"2CH. symmetric", "1CH. asymmetirc", "1CH. symmetric", nullptr};
// MR b4-5, the channel that force mode drives: named by its number.
constexpr const char* kForcedChannels[] = {"CH. 0", "CH. 1", "CH. 2", "CH. 3", nullptr};
constexpr const char* kDutyUpdates[] = {"Period Match", "Bottom & Period match", nullptr};
constexpr const char* kCountModes[] = {"Up", "Up/Down", nullptr};
constexpr const char* kPortModes[] = {"both PWM", "PWM/Hi-Z", "Hi-Z/PWM", "both Hi-Z", nullptr};
constexpr const char* kPolarities[] = {"Normal", "Invert", nullptr};
constexpr const char* kIrqModes[] = {"Up", "Down", "Up/Down", nullptr};
// The text is one above its position: the first entry, field value 0, reads "1", and 7 reads "8".
// The eight texts fill the three bits at CR1 b8-10 in both layouts.
constexpr const char* kIrqIntervals[] = {"1", "2", "3", "4", "5", "6", "7", "8", nullptr};
// Both layouts keep the dead-time clock in DTR b8, but the second divider is 8 here and 16 in
// kDeadClocks, so the lists can't be merged.
constexpr const char* kDeadClocks6136[] = {"PWM clk / 4", "PWM clk / 8", nullptr};
constexpr const char* kDeadClocks[] = {"PWM clk / 4", "PWM clk / 16", nullptr};
// For the three bits at b4-6 of PCR and OVCR. The other layout has its debounce at b8-10 and words
// it differently, in kInputDebounces.
constexpr const char* kDebounces[] = {"Disable", "1", "2", "3", "4", "5", "6", "7", nullptr};
// Serves both the PCR and the OVCR mode field, each at b0-1 of its word.
constexpr const char* kProtectionModes[] = {"No control", "U/V/WH only", "U/V/WL only", "All control", nullptr};
constexpr const char* kTriggerEnables[] = {"O @Always ", "X @Protection state", "X @O.V state", "X @both", nullptr};
constexpr const char* kAdcTriggers[] = {"Disable ", "Up count match", "Down count match", "up/down count match",
                                        nullptr};
constexpr const char* kInputDebounces[] = {"Not use", "x1", "x2", "x3", "x4", "x5", "x6", "x7", nullptr};
constexpr const char* kTriggerUpdates[] = {"ADC trigger applied", "Trigger reg. update", nullptr};

constexpr const char* kTriggerTimeHelp = "Specifies MPWM period (ms)";
constexpr const char* kTimerHelp = "Specifies Dead timer hex value";

// ---- Typed values --------------------------------------------------------------------------------

// The frequency above 0, then the duties from 0 to 100 % in the page's order UH, UL, VH, VL, WH,
// WL (typed entries 1 to 6 are the duties in word order UH, VH, WH, UL, VL, WL), each kept apart
// from what its counts give.
template <const Layout& L>
constexpr Item Duty(const char* name, const char* help, int entry)
{
    // TypedEntry turns the entry into three places in the block's doubles. Entry 4 (UL) gives 4 +
    // 4 - 1 = 7 for the shown duty, 29 + 4 - 1 = 32 for the request and 10 + 4 = 14 for what the
    // last fit left.
    return Value(name, TypedEntry(L, entry), help, NumberFrom(0, 100), Quantity::Share, DutyStep, true);
}
// The entry numbers run 1, 4, 2, 5, 3, 6 because the page pairs the high and low side of a phase
// while the words hold the three high sides first. The duties land in the same doubles in both
// layouts; the frequency does not (27 or 26), which is why the rows depend on L.
template <const Layout& L>
constexpr Item kPeriodDuty[] = {
    Rate("Freq. (kHz)", TypedEntry(L, 0), "Specifies MPWM frequency (kHz)", Quantity::Frequency, FrequencyStepOf<L>),
    Duty<L>("Duty UH(%)", "Specifies duty of UH (%)", 1), Duty<L>("Duty UL(%)", "Specifies duty of UL (%)", 4),
    Duty<L>("Duty VH(%)", "Specifies duty of VH (%)", 2), Duty<L>("Duty VL(%)", "Specifies duty of VL (%)", 5),
    Duty<L>("Duty WH(%)", "Specifies duty of WH (%)", 3), Duty<L>("Duty WL(%)", "Specifies duty of WL (%)", 6),
};

// A trigger time of ATR1 + `trigger`: 0 up, held to the period.
template <const Layout& L>
constexpr Item TriggerTime(int trigger)
{
    // The triggers follow the frequency and the six duties, so trigger 0 is entry 7. On TZ73D6136
    // that is double 21, request 35 and fit 17. Trigger 3 is entry 10, where TypedEntry moves the
    // fit to 31 + 10 = 41, since doubles 20 and up are already taken by the trigger times.
    return Value("Trigger time (ms)", TypedEntry(L, 1 + kDuties + trigger), kTriggerTimeHelp,
                 NumberFrom(0, Takes::kNoEnd), Quantity::Time, TriggerStep, true);
}

// ---- TZ73D6136: words ----------------------------------------------------------------------------

constexpr int kMr = 0, kPmr = 1, kCr1 = 10, kDtr = 15, kPcr = 16, kOvcr = 18, kAtcr = 20, kAtr1 = 21;
// ATR1 to ATR6 take 21 to 26, so the frequency sits right behind them at 27, just below the first
// request at 28. Bit 23 is the one the page shows as "Ext. PRTIN" in PCR and OVCR.
constexpr Layout kLayout6136{.frequency = 27, .firstTrigger = kAtr1, .statusIrqBit = 23};

// ---- TZ73D6136: page -----------------------------------------------------------------------------

constexpr Item kMode6136[] = {
    Choice("PWM mode", kMr, 15, 1, kPwmModes, "Select PWM mode"),
    Choice("Motor CH. mode", kMr, 12, 2, kMotorModes, "Select Motor channel mode"),
    TwoState("Use value-U only", kPairNoYes, kMr, 8),
    TwoState("Force mode", kPairDisableEnable, kMr, 7),
    Choice("CH. (MPn.OCR)", kMr, 4, 2, kForcedChannels, "Select FORCEM"),
    Choice("Duty update", kMr, 1, 1, kDutyUpdates, "Select duty update time"),
    Choice("PWM count", kMr, 0, 1, kCountModes, "Select PWM count mode"),
};
// The polarity bits run from UH at b5 down to WL at b0, the same order as the duty interrupts in
// kInterrupts6136. The other layout orders its channels differently, so its rows can't be reused
// here.
constexpr Item kPortMode[] = {
    Choice("Hi/Low CH.", kPmr, 8, 2, kPortModes, "Select Port mode"),
    Choice("UH polarity", kPmr, 5, 1, kPolarities, "Select polarity"),
    Choice("UL polarity", kPmr, 4, 1, kPolarities, "Select polarity"),
    Choice("VH polarity", kPmr, 3, 1, kPolarities, "Select polarity"),
    Choice("VL polarity", kPmr, 2, 1, kPolarities, "Select polarity"),
    Choice("WH polarity", kPmr, 1, 1, kPolarities, "Select polarity"),
    Choice("WL polarity", kPmr, 0, 1, kPolarities, "Select polarity"),
};
// "IRQ mode" is two bits wide with three texts. The PWM enable is b7 here but b0 in the other
// layout's CR1.
constexpr Item kControl6136[] = {
    TwoState("IRQ interval mode", kPairDisableEnable, kCr1, 15),
    Choice("IRQ mode", kCr1, 12, 2, kIrqModes, "Select IRQ mode"),
    Choice("IRQ interval", kCr1, 8, 3, kIrqIntervals, "Select IRQ interval number"),
    TwoState("PWM enable", kPairNoYes, kCr1, 7),
};
constexpr Item kInterrupts6136[] = {
    TwoState("Period interrupt", kPairDisableEnable, kIer, 7),
    TwoState("Bottom interrupt", kPairDisableEnable, kIer, 6),
    TwoState("UH interrupt", kPairDisableEnable, kIer, 5),
    TwoState("UL interrupt", kPairDisableEnable, kIer, 4),
    TwoState("VH interrupt", kPairDisableEnable, kIer, 3),
    TwoState("VL interrupt", kPairDisableEnable, kIer, 2),
    TwoState("WH interrupt", kPairDisableEnable, kIer, 1),
    TwoState("WL interrupt", kPairDisableEnable, kIer, 0),
};
// The timer is the low byte, shown as two hex digits. A DTR of 0x8120 reads as dead time enabled
// (b15), the second clock choice (b8) and timer 0x20.
constexpr Item kDeadTime6136[] = {
    TwoState("Dead time", kPairDisableEnable, kDtr, 15),
    Choice("Clock in", kDtr, 8, 1, kDeadClocks6136, "Select Dead timer source"),
    Hex("Timer", kDtr, 0, 8, "0x%02X", kTimerHelp),
};
// The eight sources of both protection words, b23 down to b16.
#define MPWM_SOURCES(WORD)                                                                                 \
    TwoState("Ext. PRTIN", kPairDisableEnable, WORD, 23), TwoState("COMP3 output", kPairDisableEnable, WORD, 22), \
        TwoState("COMP2 output", kPairDisableEnable, WORD, 21),                                             \
        TwoState("COMP1 output", kPairDisableEnable, WORD, 20),                                             \
        TwoState("COMP0 output", kPairDisableEnable, WORD, 19),                                             \
        TwoState("ADC2 output", kPairDisableEnable, WORD, 18),                                              \
        TwoState("ADC1 output", kPairDisableEnable, WORD, 17), TwoState("ADC0 output", kPairDisableEnable, WORD, 16)
// MPWM_SOURCES expands to bare initialisers without a final comma, so the comma after the call is
// needed. Sources take b16-23, the outputs b8-13, the debounce b4-6 and the mode b0-1, with no
// overlap.
constexpr Item kProtection6136[] = {
    MPWM_SOURCES(kPcr),
    TwoState("UH output", kPairDisableEnable, kPcr, 13),
    TwoState("UL output", kPairDisableEnable, kPcr, 12),
    TwoState("VH output", kPairDisableEnable, kPcr, 11),
    TwoState("VL output", kPairDisableEnable, kPcr, 10),
    TwoState("WH output", kPairDisableEnable, kPcr, 9),
    TwoState("WL output", kPairDisableEnable, kPcr, 8),
    Choice("Debounce", kPcr, 4, 3, kDebounces, "Select Debounce shift"),
    Choice("Protection mode", kPcr, 0, 2, kProtectionModes, "Select Protection mode"),
};
// The same sources, debounce and mode bits as PCR, but with no rows for the single outputs.
constexpr Item kOverVoltage6136[] = {
    MPWM_SOURCES(kOvcr),
    Choice("Debounce", kOvcr, 4, 3, kDebounces, "Select Debounce shift"),
    Choice("O.V protection", kOvcr, 0, 2, kProtectionModes, "Select Over voltage protection mode"),
};
#undef MPWM_SOURCES
// ATCR exists in this layout only. Its word 20 holds ATR1 in the other one, so these rows must not
// go onto that page.
constexpr Item kTriggerControl[] = {
    TwoState("ADC 0 trigger all", kPairNoYes, kAtcr, 8),
    TwoState("ADC trigger mode", kPairDisableEnable, kAtcr, 7),
    Choice("Trigger enable", kAtcr, 0, 2, kTriggerEnables, "Select Trigger enable"),
};
// ATR1 to ATR5 and their times.
template <int T>
constexpr Item kAdcTrigger6136[] = {
    Choice("ADC trigger", kAtr1 + T, 16, 2, kAdcTriggers, "Select ADC trigger mode"),
    TriggerTime<kLayout6136>(T),
};

// ATR6 has no group.
constexpr Group kPage6136[] = {
    {"Mode reg.", kMode6136},
    {"Port mode reg.", kPortMode},
    {"Period, Duty", kPeriodDuty<kLayout6136>},
    {"Control reg.", kControl6136},
    {"Interrupt reg.", kInterrupts6136},
    {"Dead time reg.", kDeadTime6136},
    {"Protection reg.", kProtection6136},
    {"Over voltage reg.", kOverVoltage6136},
    {"Trigger control reg.", kTriggerControl},
    {kAdcTriggerGroups[0], kAdcTrigger6136<0>},
    {kAdcTriggerGroups[1], kAdcTrigger6136<1>},
    {kAdcTriggerGroups[2], kAdcTrigger6136<2>},
    {kAdcTriggerGroups[3], kAdcTrigger6136<3>},
    {kAdcTriggerGroups[4], kAdcTrigger6136<4>},
};

// ---- TZ73D2072 and TZ70D4472: words --------------------------------------------------------------

constexpr int kOlr = 1, kFolr = 2, kPcr0 = 16, kPcr1 = 18, kAtr1Of2072 = 20;
// Without an ATCR word the triggers start one earlier: ATR1 to ATR6 take 20 to 25 and the
// frequency 26. Bit 7 is the "Interrupt" row of both protection words.
constexpr Layout kLayout{.frequency = 26, .firstTrigger = kAtr1Of2072, .statusIrqBit = 7};

// ---- TZ73D2072 and TZ70D4472: page ---------------------------------------------------------------

constexpr Item kMode[] = {
    Choice("PWM mode", kMr, 15, 1, kPwmModes, "Select PWM mode"),
    TwoState("Update all @Once", kPairNoYes, kMr, 7),
    TwoState("Update @Period match", kPairNoYes, kMr, 5),
    TwoState("Update @Bottom match", kPairNoYes, kMr, 4),
    Choice("Motor CH. mode", kMr, 1, 2, kMotorModes, "Select Motor channel mode"),
    Choice("PWM count", kMr, 0, 1, kCountModes, "Select PWM count mode"),
};
// The channels run WH, VH, UH, WL, VL, UL from b5 to b0. FOLR, IER and the protection words of
// this layout keep that order, so a channel has the same bit number in each of them.
constexpr Item kOutputLevel[] = {
    Choice("WH Level", kOlr, 5, 1, kPolarities, "Select output level"),
    Choice("VH Level", kOlr, 4, 1, kPolarities, "Select output level"),
    Choice("UH Level", kOlr, 3, 1, kPolarities, "Select output level"),
    Choice("WL Level", kOlr, 2, 1, kPolarities, "Select output level"),
    Choice("VL Level", kOlr, 1, 1, kPolarities, "Select output level"),
    Choice("UL Level", kOlr, 0, 1, kPolarities, "Select output level"),
};
constexpr Item kForceOutput[] = {
    TwoState("WH -> High", kPairNoYes, kFolr, 5), TwoState("VH -> High", kPairNoYes, kFolr, 4),
    TwoState("UH -> High", kPairNoYes, kFolr, 3), TwoState("WL -> High", kPairNoYes, kFolr, 2),
    TwoState("VL -> High", kPairNoYes, kFolr, 1), TwoState("UL -> High", kPairNoYes, kFolr, 0),
};
// The interval sits where TZ73D6136 has it, but there are no rows for an interval mode or an IRQ
// mode.
constexpr Item kControl[] = {
    Choice("IRQ interval", kCr1, 8, 3, kIrqIntervals, "Select IRQ interval number"),
    TwoState("PWM enable", kPairNoYes, kCr1, 0),
};
// The low six bits are named for a duty and a trigger register at once: ATRn has bit n - 1, so
// ATR1 is b0 and ATR6 is b5. ATR6 appears here although it has no group of its own on the page.
constexpr Item kInterrupts[] = {
    TwoState("Period interrupt", kPairDisableEnable, kIer, 7),
    TwoState("Bottom interrupt", kPairDisableEnable, kIer, 6),
    TwoState("WH/ATR6 interrupt", kPairDisableEnable, kIer, 5),
    TwoState("VH/ATR5 interrupt", kPairDisableEnable, kIer, 4),
    TwoState("UH/ATR4 interrupt", kPairDisableEnable, kIer, 3),
    TwoState("WL/ATR3 interrupt", kPairDisableEnable, kIer, 2),
    TwoState("VL/ATR2 interrupt", kPairDisableEnable, kIer, 1),
    TwoState("UL/ATR1 interrupt", kPairDisableEnable, kIer, 0),
};
// "Protect short" shows "Enable" while b14 is clear; "Disable" sets it.
constexpr Item kDeadTime[] = {
    TwoState("Dead time", kPairDisableEnable, kDtr, 15),
    Inverted("Protect short", kPairDisableEnable, kDtr, 14),
    Choice("Clock in", kDtr, 8, 1, kDeadClocks, "Select Dead timer source"),
    Hex("Timer", kDtr, 0, 8, "0x%02X", kTimerHelp),
};
// PCR0 and PCR1 have the same fields, so one macro fills both arrays and a change here reaches
// both groups. Its b7 must agree with statusIrqBit of kLayout, the bit that enables the interrupt
// of the word.
#define MPWM_INPUT_PROTECTION(WORD)                                                                       \
    TwoState("Protection", kPairDisableEnable, WORD, 15), TwoState("Polarity", kPairLowHigh, WORD, 14),   \
        Choice("Debounce", WORD, 8, 3, kInputDebounces, "Select input debounce"),                         \
        TwoState("Interrupt", kPairDisableEnable, WORD, 7),                                               \
        TwoState("W-H protection", kPairDisableEnable, WORD, 5),                                          \
        TwoState("V-H protection", kPairDisableEnable, WORD, 4),                                          \
        TwoState("U-H protection", kPairDisableEnable, WORD, 3),                                          \
        TwoState("W-L protection", kPairDisableEnable, WORD, 2),                                          \
        TwoState("V-L protection", kPairDisableEnable, WORD, 1), TwoState("U-L protection", kPairDisableEnable, WORD, 0)
// PCR0 is word 16, the shared kProtection word, where TZ73D6136 has its PCR.
constexpr Item kPrtinProtection[] = {MPWM_INPUT_PROTECTION(kPcr0)};
// PCR1 is word 18, the shared kOverVoltage word. The two layouts thus differ in the bits of these
// words but not in their places.
constexpr Item kOvinProtection[] = {MPWM_INPUT_PROTECTION(kPcr1)};
#undef MPWM_INPUT_PROTECTION
// T picks both the word and the typed entry, and the two must move together. For T = 4 the word is
// 20 + 4 = 24, and TriggerTime takes entry 11, which is double 24, request 39 and fit 42. Unlike
// on TZ73D6136, b19 also selects how the trigger is updated.
template <int T>
constexpr Item kAdcTrigger[] = {
    Choice("Trigger update", kAtr1Of2072 + T, 19, 1, kTriggerUpdates, "Select trigger update mode"),
    Choice("ADC trigger", kAtr1Of2072 + T, 16, 2, kAdcTriggers, "Select ADC trigger mode"),
    TriggerTime<kLayout>(T),
};

// The two pages differ only in the titles of the protection groups, so these are the parameters.
// The item arrays behind the groups are shared, and an edit to one of them changes both classes.
#define MPWM_PAGE(PRTIN, OVIN)                                                                             \
    {"Mode reg.", kMode}, {"Output Level reg.", kOutputLevel}, {"Force output reg.", kForceOutput},          \
        {"Period, Duty", kPeriodDuty<kLayout>}, {"Control reg.", kControl},                         \
        {"Interrupt reg.", kInterrupts}, {"Dead time reg.", kDeadTime}, {PRTIN, kPrtinProtection},          \
        {OVIN, kOvinProtection}, {kAdcTriggerGroups[0], kAdcTrigger<0>}, {kAdcTriggerGroups[1], kAdcTrigger<1>}, \
        {kAdcTriggerGroups[2], kAdcTrigger<2>}, {kAdcTriggerGroups[3], kAdcTrigger<3>},                     \
        {kAdcTriggerGroups[4], kAdcTrigger<4>}
// The titles carry the 0 on TZ73D2072 only.
constexpr Group kPage2072[] = {MPWM_PAGE("PRTIN0 protection", "OVIN0 protection")};
constexpr Group kPage4472[] = {MPWM_PAGE("PRTIN protection", "OVIN protection")};
#undef MPWM_PAGE

// ---- Init_MPWM -----------------------------------------------------------------------------------

constexpr Register kRegisters6136[] = {
    {"MR", 0},    {"PMR", 1},   {"OCR", 2},   {"PRD", 3},   {"DUH", 4},   {"DVH", 5},
    {"DWH", 6},   {"DUL", 7},   {"DVL", 8},   {"DWL", 9},   {"CR1", 10},  {"CR2", 11},
    {"IER", 13},  {"DTR", 15},  {"PCR", 16},  {"OVCR", 18}, {"ATCR", 20}, {"ATR1", 21},
    {"ATR2", 22}, {"ATR3", 23}, {"ATR4", 24}, {"ATR5", 25}, {"ATR6", 26},
};
// Words 12, 14, 17 and 19 have no entry in either list. CR2 and ATR6 are listed although no page
// row edits them. The names differ from the TZ73D6136 list at words 1, 2, 16 and 18, and from word
// 20 on the triggers sit one word lower.
constexpr Register kRegisters[] = {
    {"MR", 0},    {"OLR", 1},   {"FOLR", 2},  {"PRD", 3},   {"DUH", 4},   {"DVH", 5},
    {"DWH", 6},   {"DUL", 7},   {"DVL", 8},   {"DWL", 9},   {"CR1", 10},  {"CR2", 11},
    {"IER", 13},  {"DTR", 15},  {"PCR0", 16}, {"PCR1", 18}, {"ATR1", 20}, {"ATR2", 21},
    {"ATR3", 22}, {"ATR4", 23}, {"ATR5", 24}, {"ATR6", 25},
};

constexpr const char* kProtectionHead = "void MPWM$iPROT_IRQHandler(void)";
// The tab after "void" is part of the text, unlike the space in kProtectionHead.
constexpr const char* kOverVoltageHead = "void\tMPWM$iOVV_IRQHandler(void)";

// The comment texts bring their own slashes. The low six flags follow the channel bits of PCR0, WH
// at b5 down to UL at b0, and b6 has no flag.
constexpr StatusFlag kProtectionFlags2072[] = {
    {0x80, "//PROTIF"},   {0x20, "//WHPROTF"}, {0x10, "//VHPROTF"}, {0x08, "//UHPROTF"},
    {0x04, "//WLPROTF"},  {0x02, "//VLPROTF"}, {0x01, "//ULPROTF"},
};
// The same seven flags and texts as for the protection, but after 0x80 they run upward from UL. As
// the handler has a block per flag, the two lists are kept apart to hold their own order.
constexpr StatusFlag kOverVoltageFlags2072[] = {
    {0x80, "//PROTIF"},   {0x01, "//ULPROTF"}, {0x02, "//VLPROTF"}, {0x04, "//WLPROTF"},
    {0x08, "//UHPROTF"},  {0x10, "//VHPROTF"}, {0x20, "//WHPROTF"},
};
constexpr StatusFlag kProtectionFlags4472[] = {
    {0x80, "//MPWM_OSR_PROT"},   {0x20, "//MPWM_PSR_ULPROT"}, {0x10, "//MPWM_PSR_VLPROT"},
    {0x08, "//MPWM_PSR_WLPROT"}, {0x04, "//MPWM_PSR_UHPROT"}, {0x02, "//MPWM_PSR_VHPROT"},
    {0x01, "//MPWM_PSR_WHPROT"},
};
constexpr StatusFlag kOverVoltageFlags4472[] = {
    {0x80, "//MPWM_OSR_PROT"},   {0x20, "//MPWM_OSR_ULPROT"}, {0x10, "//MPWM_OSR_VLPROT"},
    {0x08, "//MPWM_OSR_WLPROT"}, {0x04, "//MPWM_OSR_UHPROT"}, {0x02, "//MPWM_OSR_VHPROT"},
    {0x01, "//MPWM_OSR_WHPROT"},
};

}  // namespace

// ---- Designs -------------------------------------------------------------------------------------

// The status-write keys the generated protection and over-voltage handlers write (PSR and OVSR
// of TZ73D6136, PSR0 and PSR1 of the other two): our own placeholders, until the maker's values
// are known.
constexpr std::uint32_t kPsrKey = 0x0000CAFF;
constexpr std::uint32_t kOvsrKey = 0x0000CBFF;
// Eight bits wide, because the handlers put the key in front of a low byte. With KeyAndFlag, 0xCA
// and the flag 0x80 make 0xCA80; with KeyAndStatus, the write is 0xCA00 plus the status.
constexpr std::uint32_t kPsr0Key = 0xCA;
constexpr std::uint32_t kPsr1Key = 0xCB;

// The size is a template argument, so it has to be known at compile time, and the page is
// constexpr for that reason. Count and contents must come from the same page, which is why its
// name stands twice in each line.
constexpr auto kItems6136 = Declarations<TypedItemCount(kPage6136)>(kPage6136);
constexpr auto kItems2072 = Declarations<TypedItemCount(kPage2072)>(kPage2072);
constexpr auto kItems4472 = Declarations<TypedItemCount(kPage4472)>(kPage4472);

// A constexpr variable would normally be local to its source; the extern declaration in
// MpwmTzForm.h gives it external linkage. The flag lists are empty because Key32 clears the status
// in one write, with no block per flag.
constexpr Design kDesign6136{
    .layout = kLayout6136,
    .page = kPage6136,
    .items = kItems6136,
    .code = {.registers = kRegisters6136, .numbered = true, .periodVar = "sr", .clear = StatusClear::Key32,
             .protection = {kProtectionHead, "PSR", {}, kPsrKey}, .overVoltage = {kOverVoltageHead, "OVSR", {}, kOvsrKey}},
};
// KeyAndFlag works from the flag lists, so both handlers need theirs filled. The layout and the
// registers are the ones kDesign4472 uses too.
constexpr Design kDesign2072{
    .layout = kLayout,
    .page = kPage2072,
    .items = kItems2072,
    .code = {.registers = kRegisters, .numbered = true, .periodVar = "irq", .clear = StatusClear::KeyAndFlag,
             .protection = {kProtectionHead, "PSR0", kProtectionFlags2072, kPsr0Key},
             .overVoltage = {kOverVoltageHead, "PSR1", kOverVoltageFlags2072, kPsr1Key}},
};
// Apart from the page titles, what sets this class apart is all in the code part: no instance
// number, another status variable and KeyAndStatus, which first writes the status back behind the
// key and then goes through the flags.
constexpr Design kDesign4472{
    .layout = kLayout,
    .page = kPage4472,
    .items = kItems4472,
    .code = {.registers = kRegisters, .numbered = false, .periodVar = "sr", .clear = StatusClear::KeyAndStatus,
             .protection = {kProtectionHead, "PSR0", kProtectionFlags4472, kPsr0Key},
             .overVoltage = {kOverVoltageHead, "PSR1", kOverVoltageFlags4472, kPsr1Key}},
};

void ResetMpwm(RegImage& block, int)
{
    // This sets the double 3, not the PRD word that has the same index. The counts depend on the
    // MPWM clock, which isn't passed in here, so they are left to the derive step.
    block.value[kPeriod] = 1.0;
}

}  // namespace mpwm_tz

// These stand outside the namespace because MpwmTz.h declares them globally; inside it they would
// be other objects. The design is a template argument, so each kind gets its own set of functions
// with the design built in, and a Kind needs no pointer to it.
const Kind kMpwmTz = mpwm_tz::Ops<mpwm_tz::kDesign6136>::Make();
const Kind kMpwmTz73d2072 = mpwm_tz::Ops<mpwm_tz::kDesign2072>::Make();
const Kind kMpwmTz70d4472 = mpwm_tz::Ops<mpwm_tz::kDesign4472>::Make();

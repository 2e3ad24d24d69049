// The comparator pair COMP0/1 of TQ6B75x: its tables and Init_COMP with an empty COMP_IRQHandler
// when an interrupt mode is chosen.
//
// "Reference Input" (eight choices) and "Input Hysteresis" (four) take the free bits above their
// first bit (bits 4-6 and 16-17 of each comparator's word): one bit stored "Vref 1.2V" as
// "CP0_N0" and "High" as "Low". Bits that were always 0 keep the meaning of older blocks.
#include "kinds/comp_tq6b75/CompTq6b75.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

// Turns the stored words of a comparator pair into an editable page and into the C text of
// Init_COMP. kFields ties an id to a label, a bit range and a choice list, and kBody uses the same
// ids to select lines and fill their placeholders. The choice lists defined here carry no code
// words, so those come from parallel string arrays picked by the stored value. Generate passes the
// whole kind to WriteInit, which works from both tables. The ids are only keys: bit positions come
// from kFields, so an id must stay unique but its number has no hardware meaning.
enum CompField {
    kEnable0 = 1, kMode0 = 2, kVref0 = 3, kWindow0 = 4, kReference0 = 5, kHysteresis0 = 6,
    kEnable1 = 11, kMode1 = 12, kReference1 = 13, kHysteresis1 = 14,
    kDebounceClock = 21, kDebounceCounter = 22, kDebounceShift0 = 23, kDebounceShift1 = 24,
    kIrqMode0 = 31, kTrigPolarity0 = 32, kIrqPolarity0 = 33,
    kIrqMode1 = 35, kTrigPolarity1 = 36, kIrqPolarity1 = 37,
    kPriority = 41,
};

// The position in the list is the value stored in the two mode bits, so the order is fixed by the
// register. It must also match kModeCodes: a stored 3 shows "High speed" and writes
// COMP_MODE_High.
constexpr TextCode kModes[] = {{"UL power", nullptr}, {"Low power", nullptr}, {"Medium power", nullptr},
                               {"High speed", nullptr}};
// Eight entries fill the three-bit field, so each value from 0 to 7 has a text. Inserting or
// moving an entry would change the meaning of values already stored.
constexpr TextCode kReferences0[] = {
    {"CP0_N2", nullptr}, {"CP0_N0", nullptr}, {"CP0_N1", nullptr}, {"Vref 1.2V", nullptr},
    {"Vref 0.9V", nullptr}, {"Vref 0.6V", nullptr}, {"Vref 0.3V", nullptr}, {"DACOUT3", nullptr},
};
// Differs from kReferences0 only in the three pin names; the reference voltages and DACOUT3 keep
// the same positions for both comparators.
constexpr TextCode kReferences1[] = {
    {"CP1_N2", nullptr}, {"CP1_N0", nullptr}, {"CP1_N1", nullptr}, {"Vref 1.2V", nullptr},
    {"Vref 0.9V", nullptr}, {"Vref 0.6V", nullptr}, {"Vref 0.3V", nullptr}, {"DACOUT3", nullptr},
};
constexpr TextCode kHysteresis[] = {{"Off", nullptr}, {"Low", nullptr}, {"Medium", nullptr}, {"High", nullptr}};
// Five choices need three bits. Value 0 has to remain "Disable", because kBody treats the range 1
// to 4 as "interrupt in use".
constexpr TextCode kIrqModes[] = {{"Disable", nullptr}, {"Level", nullptr}, {"Rising-edge", nullptr},
                                  {"Falling-edge", nullptr}, {"Both-edge", nullptr}};
// Serves the trigger and the interrupt polarity of both comparators; the code words differ, so
// kTrigPolarities and kIrqPolarities each follow this order.
constexpr TextCode kNormalInverted[] = {{"Normal", nullptr}, {"Inverted", nullptr}};

constexpr const char* kEnableHelp = "Enable/disable Comparator";
constexpr const char* kModeHelp = "Comparator Mode selection";
constexpr const char* kReferenceHelp = "Configure comparator reference/input voltage";
constexpr const char* kHysteresisHelp = "Configure comparator hysteresis";
constexpr const char* kIrqModeHelp = "Comparator Interrupt mode select";
constexpr const char* kTrigPolarityHelp = "Comparator Trigger output polarity(to trigger other IP)";
constexpr const char* kIrqPolarityHelp = "Comparator interrupt polarity(level mode)";

// The first braces give word, first bit and width; the second give the range, for choices 0 and
// their number. Words 0 and 1 control one comparator each with the same layout, except that the
// internal reference (bit 25) and the window mode (bit 24) exist only in word 0. Words 2 and 3 are
// shared: COMP0's interrupt mode takes bits 0-2 of word 3 and COMP1's bits 3-5, so an interrupt
// word of 0x0A means Rising-edge (2) for COMP0 and Level (1) for COMP1.
constexpr PropDesc kFields[] = {
    Group("COMP-0 Control reg."),
    Choice(kEnable0, "Enable", kFieldChoice, {0, 12, 1}, {0, 2}, kOnOffTexts, kEnableHelp),
    Choice(kMode0, "Mode", kFieldChoice, {0, 20, 2}, {0, 4}, kModes, kModeHelp),
    Choice(kVref0, "Internal VRef", kFieldChoice, {0, 25, 1}, {0, 2}, kOnOffTexts,
           "Enable/disable Comparator Internal Reference voltage"),
    Choice(kWindow0, "Input Window", kFieldChoice, {0, 24, 1}, {0, 2}, kOnOffTexts,
           "Enable/disable Comparator Window Mode"),
    Choice(kReference0, "Reference Input", kFieldChoice, {0, 4, 3}, {0, 8}, kReferences0, kReferenceHelp),
    Choice(kHysteresis0, "Input Hysteresis", kFieldChoice, {0, 16, 2}, {0, 4}, kHysteresis, kHysteresisHelp),
    Group("COMP-1 Control reg."),
    Choice(kEnable1, "Enable", kFieldChoice, {1, 12, 1}, {0, 2}, kOnOffTexts, kEnableHelp),
    Choice(kMode1, "Mode", kFieldChoice, {1, 20, 2}, {0, 4}, kModes, kModeHelp),
    Choice(kReference1, "Reference Input", kFieldChoice, {1, 4, 3}, {0, 8}, kReferences1, kReferenceHelp),
    Choice(kHysteresis1, "Input Hysteresis", kFieldChoice, {1, 16, 2}, {0, 4}, kHysteresis, kHysteresisHelp),
    Group("Debounce Control reg."),
    Choice(kDebounceClock, "Debounce Clock", kFieldChoice, {2, 8, 2}, {0, 2},
           {{"System Clock", nullptr}, {"LSI(750kHz)", nullptr}}, "Debounce time base clock selection"),
    Number(kDebounceCounter, "Debounce Counter", kFieldInt, {2, 16, 16}, {0, 65536}, "%d", "%d",
           "Debounce time base counter"),
    Number(kDebounceShift0, "COMP0 Debounce Shift", kFieldInt, {2, 0, 4}, {0, 15}, "%d", "%d",
           "Debounce shift Selection"),
    Number(kDebounceShift1, "COMP1 Debounce Shift", kFieldInt, {2, 4, 4}, {0, 15}, "%d", "%d",
           "Debounce shift Selection"),
    Group("COMP-0 Interrupt Control reg."),
    Choice(kIrqMode0, "Interrupt Mode", kFieldChoiceIrq, {3, 0, 3}, {0, 5}, kIrqModes, kIrqModeHelp),
    Choice(kTrigPolarity0, "Trig out Polarity", kFieldChoice, {3, 12, 1}, {0, 2}, kNormalInverted, kTrigPolarityHelp),
    Choice(kIrqPolarity0, "Interrupt Polarity", kFieldChoice, {3, 8, 1}, {0, 2}, kNormalInverted, kIrqPolarityHelp),
    Group("COMP-1 Interrupt Control reg."),
    Choice(kIrqMode1, "Interrupt Mode", kFieldChoiceIrq, {3, 3, 3}, {0, 5}, kIrqModes, kIrqModeHelp),
    Choice(kTrigPolarity1, "Trig out Polarity", kFieldChoice, {3, 13, 1}, {0, 2}, kNormalInverted, kTrigPolarityHelp),
    Choice(kIrqPolarity1, "Interrupt Polarity", kFieldChoice, {3, 9, 1}, {0, 2}, kNormalInverted, kIrqPolarityHelp),
    Group("NVIC Interrupt Priority"),
    Choice(kPriority, "Interrupt Priority", kFieldChoice, {4, 0, 2}, {0, 4}, kPriorityLevels,
           "Comparator Interrupt priority"),
    EndOfTable(),
};

// Indexed by the stored mode, in the order of kModes. The capitalisation belongs to the generated
// identifiers and must be kept.
constexpr const char* kModeCodes[] = {"COMP_MODE_UL", "COMP_MODE_Low", "COMP_MODE_Medium", "COMP_MODE_High"};
constexpr const char* kInputCodes[] = {
    "COMP_INPUT_CP0_N2",  "COMP_INPUT_CP0_N0",  "COMP_INPUT_CP0_N1",  "COMP_INPUT_Vref12MV",
    "COMP_INPUT_Vref9MV", "COMP_INPUT_Vref6MV", "COMP_INPUT_Vref3MV", "COMP_INPUT_DAC_OUT3",
};
// Follows kHysteresis entry for entry: a stored 2 shows "Medium" and writes COMP_HYSSEL_Medium.
constexpr const char* kHysteresisCodes[] = {"COMP_HYSSEL_Off", "COMP_HYSSEL_Low", "COMP_HYSSEL_Medium",
                                            "COMP_HYSSEL_High"};
constexpr const char* kDebounceClocks[] = {"COMP_DBCLK_SYSTEMCLK", "COMP_DBCLK_LSI750"};
constexpr const char* kTrigPolarities[] = {"COMP_TRIOUT_NORMAL", "COMP_TRIOUT_INVERTED"};
// "Normal" (0) becomes COMP_INTOUT_HIGH and "Inverted" (1) becomes COMP_INTOUT_LOW, so the pair
// must not be swapped to match the words alone.
constexpr const char* kIrqPolarities[] = {"COMP_INTOUT_HIGH", "COMP_INTOUT_LOW"};
// Entry 0 only keeps the index aligned with kIrqModes. The lines using this array stand inside
// OpenB(..., 1, 4), so mode 0 does not reach them.
constexpr const char* kIrqModeCodes[] = {"", "ICON_LEVEL", "ICON_RISING_EDGE_INT", "ICON_FALLING_EDGE_INT",
                                         "ICON_BOTH_EDGE_INT"};
// Reduces the five interrupt modes to a switch: 0 gives DISABLE and each of 1 to 4 gives ENABLE.
// It needs as many entries as kIrqModes.
constexpr const char* kIrqSwitch[] = {"DISABLE", "ENABLE", "ENABLE", "ENABLE", "ENABLE"};
constexpr const char* kSwitch[] = {"DISABLE", "ENABLE"};

// Open and OpenB make the lines up to their Close and CloseB depend on a value, so the pairs must
// stay nested. Rows whose text starts with "+" are pieces of one statement and carry their own tab
// and newline: shift 3, clock 0 and counter 100 give HAL_COMP_ConfigDebounce(COMP0, 3,
// COMP_DBCLK_SYSTEMCLK, 100). Clock and counter are common, so both comparators repeat them.
// HAL_COMP_Cmd follows both setup blocks, so neither comparator is switched on before it is
// configured. The pair shares COMP_IRQn and therefore one priority.
constexpr CodeLine kBody[] = {
    Write("HAL_COMP_Init();"),
    Open(kEnable0, 1, 1),
    Write("\n\t/* COMP0 Initialization */"),
    WithOwnStrings(ChoiceLine(kVref0, "HAL_COMP_SetVoltage(%s);\t\t\t\t// COMP0 Internal Reference Voltage"), kSwitch),
    WithOwnStrings(ChoiceLine(kWindow0, "HAL_COMP_SetWindowMode(%s);\t\t\t// COMP0 Window mode"), kSwitch),
    WithOwnStrings(ChoiceLine(kMode0, "HAL_COMP_SetModeLevel(COMP0, %s);"), kModeCodes),
    WithOwnStrings(ChoiceLine(kReference0, "HAL_COMP_ConfigInputLevel(COMP0, %s);"), kInputCodes),
    WithOwnStrings(ChoiceLine(kHysteresis0, "HAL_COMP_ConfigHysterisis(COMP0, %s);"), kHysteresisCodes),
    Write(""),
    IntLine(kDebounceShift0, "+\tHAL_COMP_ConfigDebounce(COMP0, %d, "),
    WithOwnStrings(ChoiceLine(kDebounceClock, "+%s, "), kDebounceClocks),
    IntLine(kDebounceCounter, "+%d);\n"),
    OpenB(kIrqMode0, 1, 4),
    WithOwnStrings(ChoiceLine(kTrigPolarity0, "+\tHAL_COMP_ConfigInterrupt(COMP0, %s, "), kTrigPolarities),
    WithOwnStrings(ChoiceLine(kIrqPolarity0, "+%s, "), kIrqPolarities),
    WithOwnStrings(ChoiceLine(kIrqMode0, "+%s);\n"), kIrqModeCodes),
    WithOwnStrings(IrqChoiceLine(kIrqMode0, "HAL_COMP_InterruptCmd(COMP0, %s);"), kIrqSwitch),
    CloseB(),
    Close(),
    Open(kEnable1, 1, 1),
    Write("\n\t/* COMP1 Initialization */"),
    WithOwnStrings(ChoiceLine(kMode1, "HAL_COMP_SetModeLevel(COMP1, %s);"), kModeCodes),
    WithOwnStrings(ChoiceLine(kReference1, "HAL_COMP_ConfigInputLevel(COMP1, %s);"), kInputCodes),
    WithOwnStrings(ChoiceLine(kHysteresis1, "HAL_COMP_ConfigHysterisis(COMP1, %s);"), kHysteresisCodes),
    Write(""),
    IntLine(kDebounceShift1, "+\tHAL_COMP_ConfigDebounce(COMP1, %d, "),
    WithOwnStrings(ChoiceLine(kDebounceClock, "+%s, "), kDebounceClocks),
    IntLine(kDebounceCounter, "+%d);\n"),
    OpenB(kIrqMode1, 1, 4),
    WithOwnStrings(ChoiceLine(kTrigPolarity1, "+\tHAL_COMP_ConfigInterrupt(COMP1, %s, "), kTrigPolarities),
    WithOwnStrings(ChoiceLine(kIrqPolarity1, "+%s, "), kIrqPolarities),
    WithOwnStrings(ChoiceLine(kIrqMode1, "+%s);\n"), kIrqModeCodes),
    WithOwnStrings(IrqChoiceLine(kIrqMode1, "HAL_COMP_InterruptCmd(COMP1, %s);"), kIrqSwitch),
    CloseB(),
    Close(),
    Write(""),
    WithOwnStrings(WriteIf(kEnable0, 1, 1, "HAL_COMP_Cmd(COMP0, ENABLE);"), kSwitch),
    WithOwnStrings(WriteIf(kEnable1, 1, 1, "HAL_COMP_Cmd(COMP1, ENABLE);"), kSwitch),
    Write(""),
    Write("HAL_COMP_ClearStatusAll_IT();"),
    IrqWrite(""),
    IrqWrite("/* NVIC Initialization */"),
    WithOwnStrings(IrqChoiceLine(kPriority, "NVIC_SetPriority(COMP_IRQn, %s);"), {"0", "1", "2", "3"}),
    IrqWrite("NVIC_EnableIRQ(COMP_IRQn);"),
    EndOfCode(),
};

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    // kCompTq6b75 is defined further down but declared in the header, so it can be named here. The
    // handler text must fit the COMP_IRQn that kBody enables, and instance is only passed through,
    // since one function sets up both comparators.
    WriteInit(family, block, instance, kCompTq6b75, {"Init_COMP", InitTail::StubWhenIrq, "COMP_IRQHandler(void)"});
}

}  // namespace

// The extern declaration in the header gives this const object external linkage; without that
// include it would be local to this file.
const Kind kCompTq6b75{
    .fields = kFields,
    .generate = Generate,
    .body = kBody,
};

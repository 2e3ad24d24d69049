// Comparators CMP0 and CMP1 of TQ6N50x, TQ6N60x and TQ6N65x: the descriptor table, the check of
// the input pins the settings choose, and Init_CMPn with an empty CMPn_Handler when an
// interrupt polarity is chosen.
//
// CMPnREF takes bits 0-2, so each of its eight levels is stored as chosen (two bits kept
// "0.54xVDD" as "0.18xVDD"); files of older versions hold only levels that read the same.
// NFCKn has an id of its own (it shared CMPnPOL's), and the set-up lines after the inputs write
// the page's reference enable, hysteresis, speed, noise filter and polarity.
#include "kinds/cmp_tq6n/CmpTq6n.h"

#include <string>
#include <vector>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

using namespace rows;

namespace {

enum CmpField {
    kEnable = 1, kNegative = 2, kPositive = 3, kHysteresis = 4, kSpeed = 5, kPolarity = 6, kNoiseFilter = 7,
    kRefEnable = 10, kReference = 11,
};

constexpr std::uint32_t kIntReference = 4;  // the negative input that is no pin

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kEnable, "CMPnEN", kFieldChoice, {0, 15, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "Comparator n Enable."),
    Choice(kNegative, "CMPnNEG", kFieldChoice, {0, 12, 3}, {0, 5},
           {{"CPnN0", "CMPnNEG_CPnN0"}, {"CPnN1", "CMPnNEG_CPnN1"}, {"CPnN2", "CMPnNEG_CPnN2"},
            {"CPnN3", "CMPnNEG_CPnN3"}, {"Int. Reference", "CMPnNEG_IntRef"}},
           "Comparator n Negative Input Selection."),
    Choice(kPositive, "CMPnPOS", kFieldChoice, {0, 9, 3}, {0, 6},
           {{"CPnP0", "CMPnPOS_CPnP0"}, {"CPnP1", "CMPnPOS_CPnP1"}, {"CPnP2", "CMPnPOS_CPnP2"},
            {"CPnP3", "CMPnPOS_CPnP3"}, {"CPnP4", "CMPnPOS_CPnP4"}, {"CPnP5", "CMPnPOS_CPnP5"}},
           "Comparator n Positive Input Selection."),
    Choice(kHysteresis, "HYSnEN", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"Disable", "HYSnEN_Disable"}, {"Enable", "HYSnEN_Enable"}}, "Comparator n Hysteresis Enable"),
    Choice(kSpeed, "CMPnSPD", kFieldChoice, {0, 6, 1}, {0, 2},
           {{"Slow speed", "CMPnSPD_Slow"}, {"Fast speed", "CMPnSPD_Fast"}}, "Comparator n Speed Selection."),
    Choice(kPolarity, "CMPnPOL", kFieldChoiceIrq, {0, 4, 2}, {0, 4},
           {{"No Interrupt", "CMPnPOL_NoInterrupt"}, {"Falling Edge", "CMPnPOL_FallingEdge"},
            {"Rising Edge", "CMPnPOL_RisingEdge"}, {"Both Edge", "CMPnPOL_BothEdge"}},
           "Comparator n Interrupt Polarity Selection."),
    Choice(kNoiseFilter, "NFCKn", kFieldChoice, {0, 0, 3}, {0, 7},
           {{"PCLK/1", "NFCKn_PCLK1"}, {"PCLK/2", "NFCKn_PCLK2"}, {"PCLK/4", "NFCKn_PCLK4"}, {"PCLK/8", "NFCKn_PCLK8"},
            {"PCLK/16", "NFCKn_PCLK16"}, {"PCLK/32", "NFCKn_PCLK32"}, {"PCLK/64", "NFCKn_PCLK64"}},
           "Comparator n Noise Filter Sampling Clock Selection."),
    Group("Reference Control reg."),
    Choice(kRefEnable, "REFnEN", kFieldChoice, {2, 7, 1}, {0, 2},
           {{"Disable", "REFnEN_Disable"}, {"Enable", "REFnEN_Enable"}}, "Comparator n Internal Reference Enable."),
    Choice(kReference, "CMPnREF", kFieldChoice, {2, 0, 3}, {0, 8},
           {{"0.18xVDD", "CMPnREF_2over11VDD"}, {"0.27xVDD", "CMPnREF_3over11VDD"}, {"0.36xVDD", "CMPnREF_4over11VDD"},
            {"0.45xVDD", "CMPnREF_5over11VDD"}, {"0.54xVDD", "CMPnREF_6over11VDD"}, {"0.64xVDD", "CMPnREF_7over11VDD"},
            {"0.73xVDD", "CMPnREF_8over11VDD"}, {"0.82xVDD", "CMPnREF_9over11VDD"}},
           "Comparator n Reference Voltage Level Selection.\nReference voltage = (2+k)xVDD÷11, k: 0 to 7"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    ChoiceLine(kReference, "CMPn_RCR_CMPnREF_Enum Vref = %s;"),
    Write(""),
    Write("HAL_COMP_Init( (CMPn_Type*)CMP$i );"),
    Write(""),
    ChoiceLine(kPositive, "HAL_COMP_ConfigPositiveInput( (CMPn_Type*)CMP$i, %s );"),
    ChoiceLine(kNegative, "HAL_COMP_ConfigNegativeInput( (CMPn_Type*)CMP$i, %s );"),
    ChoiceLine(kRefEnable, "HAL_COMP_ConfigIntRef( (CMPn_Type*)CMP$i, %s, Vref );"),
    ChoiceLine(kHysteresis, "HAL_COMP_ConfigHysteresis( (CMPn_Type*)CMP$i, %s );"),
    ChoiceLine(kSpeed, "HAL_COMP_ConfigSpeed( (CMPn_Type*)CMP$i, %s );"),
    ChoiceLine(kNoiseFilter, "HAL_COMP_ConfigNoiseFilter( (CMPn_Type*)CMP$i, %s );"),
    ChoiceLine(kPolarity, "HAL_COMP_ConfigInterruptPolarity( (CMPn_Type*)CMP$i, %s );"),
    Write(""),
    Write("HAL_COMP_Enable( (CMPn_Type*)CMP$i );"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(CMPn_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(CMPn_IRQn); "),
    IrqWrite("HAL_INT_EInt_MaskDisable(MSK_CMPn);"),
    EndOfCode(),
};

// The input pins the settings choose, of those the entry's definition names: the positive
// input CPnPk and a negative input CPnNk (not the internal reference). TQ6N60x and TQ6N65x
// name few of them; a pin the definition lacks is not asked for.
std::vector<std::string> InputPins(const FamilyFrame& family, const std::string& entry, const RegImage& block,
                                   int instance)
{
    const std::uint32_t positive = CDev_Parent::GetFieldValue(block, kFields, kPositive);
    const std::uint32_t negative = CDev_Parent::GetFieldValue(block, kFields, kNegative);
    const std::string prefix = "CP" + std::to_string(instance);
    std::vector<std::string> wanted = {prefix + "P" + std::to_string(positive)};
    if (negative != kIntReference)
        wanted.push_back(prefix + "N" + std::to_string(negative));
    std::vector<std::string> pins;
    const int listed = family.CountPeriPins(entry);
    for (const std::string& pin : wanted)
        for (int k = 0; k < listed; ++k)
            if (EqualsNoCase(family.GetPeriPinName(entry, k), pin)) {
                pins.push_back(pin);
                break;
            }
    return pins;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckPinsAndRate(
        family, blockSpec,
        [&](const RegImage& block, int n) { return InputPins(family, FamilyFrame::InstanceName(blockSpec, n), block, n); },
        nullptr);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kCmpTq6n, {"Init_CMP$i", InitTail::StubWhenIrq, "CMP$i_Handler(void)"});
}

}  // namespace

const Kind kCmpTq6n{.fields = kFields, .check = Check, .generate = Generate, .body = kBody};

// TIMER6n of TQ6N60x and TQ6N65x: its descriptor and code template, the recompute and the two
// handler texts.
#include "kinds/timer6n_tq6n60/Timer6nTq6n60.h"

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "frame/TableRows.h"

using namespace rows;

namespace {

// Ids that tie a code row in kBody to its field row in kFields. They are not bit or word numbers.
enum Timer6nField { kMatchIrq = 2, kData = 11, kPeriod = 12 };

// The braces after the kind give word, first bit and width: the match interrupt is word 0 bit 7,
// the data word 1 bits 0-15. The grey period is a double, so its 1 counts in value[], where Derive
// puts the result.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kMatchIrq, "T60MIEN", kFieldChoiceIrq, {0, 7, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "Timer 60 Match Interrupt Enable"),
    Group("Match Time"),
    Number(kData, "DATA value", kFieldInt, {1, 0, 16}, {0, 65536}, "%d", "%d",
           "Timer/Counter 60 Data. The range is 0x0001 to 0xFFFF\nMatch time : (DATA[15:0] + 1)÷fT60"),
    Number(kPeriod, "Period (s)", kFieldDoubleGrey, {1, 0, 0}, {0, 0}, "%.3lf", nullptr, "Specifies Timer period (ms)"),
    EndOfTable(),
};

// Rows 7 and 8 begin with '+' and make one line. Row 8 writes the period the recompute computed
// (the double of the "Period (s)" row), not the count again.
constexpr CodeLine kBody[] = {
    Write("TIMER6n_CFG_Type     TIMER6n_Config;"),
    Write(""),
    Write("// TIMER60 configuration"),
    Write("{"),
    Write("\t// timer match mode configuration"),
    Write("\t{"),
    Write("\t\t// init timer"),
    IntLine(kData, "+\t\t\tTIMER6n_Config.DR = %d;    // Period  = (DR + 1) / fT60 = "),
    DoubleLine(kPeriod, "+%.3lfms\n"),
    Write("\t\tHAL_TIMER6n_Init((TIMER6n_Type*)TIMER60, &TIMER6n_Config);"),
    ChoiceLine(kMatchIrq, "\t\tHAL_TIMER6n_ConfigInterrupt((TIMER6n_Type*)TIMER60, TIMER6n_CR_T6nMIEN_Msk, %s);"),
    Write("\t }"),
    Write(""),
    Open(kMatchIrq, 1, 1, ""),
    Write("\t// unmask Interrupt"),
    Write("\tNVIC_SetPriority(RTCC_TIMER60_IRQn, 3);"),
    Write("\tNVIC_EnableIRQ(RTCC_TIMER60_IRQn);"),
    Write("\tHAL_INT_EInt_MaskDisable(MSK_RTCC_TIMER60);"),
    Line(kCodeCloseA, 0, 99, 0, ""),
    Write(""),
    Write("\t// enable timer (start counter)"),
    Write("\tHAL_TIMER6n_Enable((TIMER6n_Type*)TIMER60);"),
    Write("}"),
    EndOfCode(),
};

// Both families share this body and differ only in the function name put before it. The flag is
// cleared after the place for user code, and $i becomes the instance number.
#define TIMER6N_HANDLER_BODY                                                                  \
    "{\n\tTIMER6n_Type *p = (TIMER6n_Type *)TIMER6$i;\n\t\n"                                  \
    "\t// if Timer/Counter 6n Match Interrupt\n"                                              \
    "\tif ((HAL_TIMER6n_GetStatus(p) & TIMER6n_CR_T6nMIFLAG_Msk) != 0)\n\t{\n"                \
    "\t\t//TO DO: Add your code from here.\n\t\t\n"                                           \
    "\t\t// clear interrupt status flag\n\t\tHAL_TIMER6n_ClearStatus(p, TIMER6n_CR_T6nMIFLAG_Msk);\n\t}\n}\n"
constexpr const char* kHandlerTq6n60 = "void TIMER6$i_Handler(void)\n" TIMER6N_HANDLER_BODY;
constexpr const char* kHandlerTq6n65 = "void TIMER6$i_IRQHandler(void)\n" TIMER6N_HANDLER_BODY;
#undef TIMER6N_HANDLER_BODY

// Both are 1 but index different arrays: kDataWord goes into word[], kPeriodMs into value[]. They
// must agree with the kData and kPeriod rows of kFields.
constexpr int kDataWord = 1, kPeriodMs = 1;
// The timer counts 100 Hz: 10 ms a count.
constexpr double kTimerHz = 100.0;

// Recomputes every instance, enabled or not. Only the low 16 bits count: a word of 0x10063 is
// taken as 0x63, that is 99. The result feeds both the grey page row and the period comment in the
// generated code.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& b : family.Blocks(blockSpec.id))
        b.value[kPeriodMs] = CountsToMs(pages::Field(b.word[kDataWord], 0, 16), kTimerHz);
}

// Nothing to test: the check only clears the blame of the enabled timer.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, nullptr);
}

// A string literal cannot be a template argument, so the parameter is the address of the pointer
// that holds the text. Each instantiation then has the plain signature that Kind::generate takes.
template <const char* const* Handler>
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    // The handler text is passed along in either case; the TemplateWhenIrq tail has it written
    // only when the match interrupt is enabled.
    WriteInit(family, b, n, InitTables{kFields, kBody, nullptr, *Handler},
              InitForm{"Init_TIMER6%d", InitTail::TemplateWhenIrq});
}

}  // namespace

// The two records differ only in the handler text, so a change to the fields, the body or the
// recompute reaches both families.
const Kind kTimer6nTq6n60{.fields = kFields, .check = Check, .derive = Derive, .generate = Generate<&kHandlerTq6n60>};
const Kind kTimer6nTq6n65{.fields = kFields, .check = Check, .derive = Derive, .generate = Generate<&kHandlerTq6n65>};

// TIMER1n and TIMER2n of the TQ6H60x variant.
#include "kinds/timer1n_tq6h60/Timer1nTq6h60.h"

#include <deque>
#include <string>
#include <vector>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"
#include "kinds/shared_tq6b50/TimerParts.h"

namespace {

using namespace rows;

// These ids tie the field table to the code template: a line such as ChoiceLine(kClock, ...)
// prints the code string or number of the field with that id. An id changed here moves both
// together, and the TIMER2n tables keep the same ids because their copies change texts only.
enum TimerField {
    kEnable = 1, kClock = 2, kMcclk = 3, kMcclkDiv = 4, kMode = 5, kEdge = 6, kOutPolarity = 7, kCapPolarity = 8,
    kMatchIrq = 9, kCaptureIrq = 10, kPrescaler = 21, kAdr = 22, kBdr = 23, kCapdr = 24, kInterrupt = 31,
};

// The stored bit picks the entry, so the text for a clear bit must stay first. The code string
// becomes the last argument of HAL_TIMER_SetIRQ.
constexpr TextCode kIrqEnable[] = {{"Disable match interrupt", "0"}, {"Enable match interrupt", "1"}};
constexpr TextCode kCaptureEnable[] = {{"Disable capture interrupt", "0"}, {"Enable capture interrupt", "1"}};

// PREDR takes 1 to 4096, so its field has a 13th bit: in 12 bits 4096 would read back as 0.
constexpr PropDesc kTimer1nFields[] = {
    Group("Control reg."),
    Choice(kEnable, "T1nEN", kFieldChoice, {0, 15, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}, {nullptr, ""}},
           "Timer 1n Operation Enable bit."),
    Choice(kClock, "T1nCLK", kFieldChoice, {0, 14, 1}, {0, 2},
           {{"Internal prescaler clock", "TIMER_CLK_MCCLK"}, {"External clock", "TIMER_CLK_TNIO"}},
           "Timer 1n Clock Selection bit."),
    Choice(kMcclk, "T1nMCCLK", kFieldChoice, {6, 0, 3}, {0, 6},
           {{"LSI", "TIMER_MCCLK_LSI"}, {"LSE", "TIMER_MCCLK_LSE"}, {"MCK", "TIMER_MCCLK_MCK"}, {"HSI", "TIMER_MCCLK_HSI"},
            {"HSE", "TIMER_MCCLK_HSE"}, {"PLL", "TIMER_MCCLK_PLL"}},
           "Timer 1n Miscelleneous Clock Selection."),
    Number(kMcclkDiv, "MCCLK Div.", kFieldInt, {7, 0, 8}, {0, 256}, "%d", "%d", "Timer 1n Miscelleneous Clock Divider."),
    Choice(kMode, "T1nMS", kFieldChoice, {0, 12, 2}, {0, 4},
           {{"Timer/Counter mode", "TIMER_MODE_PERIODIC"}, {"Capture mode", "TIMER_MODE_CAPTURE"},
            {"PPG one-shot mode", "TIMER_MODE_ONESHOT"}, {"PPG repeat mode", "TIMER_MODE_PWM"}},
           "Timer 1n Operation Mode Selection bits."),
    Choice(kEdge, "T1nECE", kFieldChoice, {0, 11, 1}, {0, 2},
           {{"Falling edge of external clock", "HYSnEN_Disable"}, {"Rising edge of external clock", "HYSnEN_Enable"}},
           "Timer 1n External Clock Edge Selection bit."),
    Choice(kOutPolarity, "T1nOPOL", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"Start high", "TIMER_PWM_START_LOW"}, {"Start low", "TIMER_PWM_START_HIGH"}}, "T1nOUT Polarity Selection bit."),
    Choice(kCapPolarity, "T1nCPOL", kFieldChoice, {0, 6, 2}, {0, 4},
           {{"Capture on falling edge", "TIMER_CAPTURE_CLEAR_FALLING"}, {"Capture on rising edge", "TIMER_CAPTURE_CLEAR_RISING"},
            {"Capture on both edges", "TIMER_CAPTURE_CLEAR_BOTH"}},
           "Timer 1n Capture Polarity Selection bits."),
    Choice(kMatchIrq, "T1nMIEN", kFieldChoiceIrq, {0, 5, 1}, {0, 2}, kIrqEnable, "Timer 1n Match Interrupt Enable bit."),
    Choice(kCaptureIrq, "T1nCIEN", kFieldChoiceIrq, {0, 4, 1}, {0, 2}, kCaptureEnable,
           "Timer 1n Capture Interrupt Enable bit."),
    Group("Counter reg."),
    Number(kPrescaler, "PREDR", kFieldInt, {4, 0, 13}, {1, 4096}, "%d", "%d", "Timer/Counter 1n Prescaler Data bits(1~4096)"),
    Number(kAdr, "ADR", kFieldInt, {1, 0, 16}, {0, 65536}, "%d", "%d", "Timer/Counter 1n A data register."),
    Number(kBdr, "BDR", kFieldInt, {2, 0, 16}, {0, 65536}, "%d", "%d", "Timer/Counter 1n B data register."),
    Number(kCapdr, "CAPDR", kFieldInt, {3, 0, 16}, {0, 65536}, "%d", "%d", "Timer/Counter 1n Capture data register."),
    Row(kInterrupt, "Interrupt", kFieldHidden, {0, 4, 2}, {0, 4}, "Interrupt check"),
    EndOfTable(),
};

// The two rows whose texts begin with "+" build one HAL_TIMER_SetClock statement: the first leaves
// it open after the clock name, the second adds the divider, the bracket and the line end, so they
// must stay next to each other. kInterrupt reads bits 4 and 5 of word 0 as one number: 0 is no
// interrupt, 1 capture, 2 match, 3 both. With only the match bit set the number is 2, which falls
// in 1 to 3, so the callback is passed to HAL_TIMER_Init instead of NULL.
constexpr CodeLine kTimer1nBody[] = {
    Write("struct timer_cfg cfg;"),
    Write(""),
    Write("/* Initialize Timer 1$i */"),
    ChoiceLine(kClock, "cfg.clk_sel = %s;"),
    IntLine(kPrescaler, "cfg.prescaler = %d - 1;"),
    ChoiceLine(kMcclk, "+\tHAL_TIMER_SetClock(TIMER_ID_1$i, cfg.clk_sel, cfg.prescaler, %s, "),
    IntLine(kMcclkDiv, "+%d);\n"),
    Open(kInterrupt, 0, 0, "HAL_TIMER_Init(TIMER_ID_1$i, &cfg,  NULL, NULL);"),
    Open(kInterrupt, 1, 3, "HAL_TIMER_Init(TIMER_ID_1$i, &cfg,  APP_TIMER1$i_IRQ_Callback, NULL);"),
    Close(),
    ChoiceLine(kMatchIrq, "HAL_TIMER_SetIRQ(TIMER_ID_1$i, TIMER_IRQ_COUNT_MATCH, %s);"),
    ChoiceLine(kCaptureIrq, "HAL_TIMER_SetIRQ(TIMER_ID_1$i, TIMER_IRQ_CAPTURE_CAPDR, %s);"),
    Write(""),
    IntLine(kAdr, " HAL_TIMER_Start(TIMER_ID_1$i, %d);"),
    EndOfCode(),
};

// The function name must equal the one the template passes to HAL_TIMER_Init. Both spell the
// instance as "1$i", so one replacement renames both for TIMER2n.
constexpr const char* kTimer1nCallback =
    "void\tAPP_TIMER1$i_IRQ_Callback(uint32_t event, void *context)\n"
    "{\n"
    "\tif (event & TIMER_EVENT_COUNT_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "}\n";

// ---- TIMER2n: TIMER1n renamed ------------------------------------------------------------------

std::string Renamed(const char* text, const char* from, const char* to)
{
    // The replacement works on a copy, since the source texts are constant literals that TIMER1n
    // goes on using.
    std::string out = text;
    ReplaceAll(out, from, to);
    return out;
}

// The TIMER2n tables, made once from the TIMER1n tables; their texts live as long as the program.
struct Timer2nTables {
    // This must be a container that leaves its elements in place when it grows, because the rows
    // hold pointers into these strings. A vector would move them, and a short text such as "T2nEN"
    // is usually stored inside the string object itself, so its pointer would then dangle.
    std::deque<std::string> texts;
    std::vector<PropDesc> fields;
    std::vector<CodeLine> body;
    std::string callback;

    // Stores the renamed text and returns a pointer that lasts as long as this object. A null text
    // stays null, because building a std::string from a null pointer is undefined.
    const char* Keep(const char* text, const char* from, const char* to)
    {
        return text ? texts.emplace_back(Renamed(text, from, to)).c_str() : nullptr;
    }

    Timer2nTables()
    {
        // The end row is copied before the loop stops at it: users get only fields.data() with no
        // length, so the table needs its own end mark.
        for (const PropDesc* row = kTimer1nFields;; ++row) {
            PropDesc copy = *row;
            // "T1nEN" becomes "T2nEN", while a name without "1n", such as "PREDR", comes through
            // unchanged. The choice texts are not renamed, as none of them contains "1n".
            copy.name = Keep(row->name, "1n", "2n");
            copy.help = Keep(row->help, "1n", "2n");
            fields.push_back(copy);
            if (row->kind == kFieldEnd)
                break;
        }
        for (const CodeLine* row = kTimer1nBody;; ++row) {
            CodeLine copy = *row;
            // The pattern includes "$i" so that only instance names match: "TIMER_ID_1$i" becomes
            // "TIMER_ID_2$i", but the 1 in "%d - 1;" is left alone.
            copy.text = Keep(row->text, "1$i", "2$i");
            body.push_back(copy);
            if (row->kind == kCodeEnd)
                break;
        }
        // TIMER2n takes the prescaler as entered.
        for (CodeLine& row : body)
            if (row.kind == kCodeInt && row.id == kPrescaler)
                row.text = "cfg.prescaler = %d;";
        // This uses the same pair of patterns as the body, so the function defined here keeps the
        // name that the renamed HAL_TIMER_Init line passes.
        callback = Renamed(kTimer1nCallback, "1$i", "2$i");
    }
};

const Timer2nTables& Tables2n()
{
    // The tables are built on the first call, which makes them ready for the initializer of
    // kTimer2nTq6h60 below. They are handed out by reference because a copy would hold rows
    // pointing into the texts of the original.
    static const Timer2nTables tables;
    return tables;
}

void Generate1n(FamilyFrame& family, const RegImage& b, int n)
{
    WriteInit(family, b, n, {kTimer1nFields, kTimer1nBody, nullptr, kTimer1nCallback}, {"Init_TIMER1$i", InitTail::TemplateWhenIrq});
}

void Generate2n(FamilyFrame& family, const RegImage& b, int n)
{
    // The pointers passed on stay valid because the tables are const and static, so neither the
    // vectors nor the callback text change after construction.
    const Timer2nTables& t = Tables2n();
    WriteInit(family, b, n, {t.fields.data(), t.body.data(), nullptr, t.callback.c_str()}, {"Init_TIMER2$i", InitTail::TemplateWhenIrq});
}

}  // namespace

// A timer on its internal clock (word 0 bit 14 clear) with a time marked wrong.
const Kind kTimer1nTq6h60{.fields = kTimer1nFields, .check = CheckTimes<tq6b50::TimerTimesWrong>, .generate = Generate1n};
// The field pointer comes from a table made at run time, so this record is filled during dynamic
// initialization, unlike one made only of constants. A static initializer in another source file
// must not rely on it, as the order between files is not fixed.
const Kind kTimer2nTq6h60{.fields = Tables2n().fields.data(), .check = CheckTimes<tq6b50::TimerTimesWrong>,
                          .generate = Generate2n};

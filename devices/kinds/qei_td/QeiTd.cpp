// Quadrature encoder of CDev_TQ8D406: its tables, row for row, and its generator.
#include "kinds/qei_td/QeiTd.h"

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

// Describes the encoder's settings as page rows and produces an init function plus an interrupt
// handler from two code tables. The ids below link the three tables: kFields places each setting
// in a register word, while kBody and kHandler print it or test it to include a group of lines.
// The generated init code calls HAL_QEI_Init first, then enables or disables each position
// compare, and calls HAL_QEI_Start last. The position interrupt enables steer both tables; those
// for direction, error and clock only choose event blocks in the handler.
enum QeiField {
    kDirpc = 6, kQdvel = 8, kCompare0 = 13, kCompare1 = 14, kCompare2 = 15,
    // These ids serve as conditions in the Open rows: 0, 0 includes the lines that follow when the
    // interrupt is off, 1, 1 when it is on. A position compare has one group for each case, so
    // exactly one of its two calls is generated.
    kDirIrq = 32, kErrorIrq = 33, kClockIrq = 34, kPos0Irq = 35, kPos1Irq = 36, kPos2Irq = 37, kPriority = 42,
};

// The second text is what a ChoiceLine prints for its %s: "Enable" on QDVEL gives
// "cfg.enable_velocity = 1;".
constexpr TextCode kZeroOne[] = {{"Disable", "0"}, {"Enable", "1"}};
// No code texts, because the interrupt enables are only tested by Open rows and never printed. A
// ChoiceLine on one of them would have nothing to put in its %s.
constexpr TextCode kOnOff[] = {{"Disable", nullptr}, {"Enable", nullptr}};
// The digit completes a macro name in kBody: "Level-3" gives "cfg.irq_prio = DRIVER_PRIORITY_3;".
// The eight rows match the three bits of the priority field.
constexpr TextCode kLevels[] = {
    {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"},
    {"Level-4", "4"}, {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"},
};

// A compare value takes a whole register word. It is printed only when its position interrupt is
// enabled: 1000 in QEICMP1 gives "HAL_QEI_EnablePositionCompare(QEI_ID_$i, QEI_POS_COMP_1,
// 1000);".
constexpr PropDesc Compare(int id, int word, const char* name, const char* help)
{
    // The field is 32 bits wide, but the upper limit is 2^31 - 1, the largest value a signed
    // 32-bit %d can show.
    return Number(id, name, kFieldInt, {word, 0, 32}, {0, 2147483647}, "%d", "%d", help);
}
// All six enables share word 15, one bit each from bit 1 to bit 6. With DIREN and POS1EN on, the
// word holds (1 << 1) | (1 << 5) = 0x22.
constexpr PropDesc InterruptEnable(int id, int bit, const char* name, const char* help)
{
    // Uses kFieldChoiceIrq where the other choices of the page use kFieldChoice, so a new
    // interrupt enable should be built through this helper to get the same kind of field.
    return Choice(id, name, kFieldChoiceIrq, {15, bit, 1}, {0, 2}, kOnOff, help);
}

// The braces after the field kind give word, first bit and width, so DIRPC is bit 5 of word 0 and
// the priority bits 0 to 2 of word 18. The table carries no count and is closed by EndOfTable,
// which must stay the last row.
constexpr PropDesc kFields[] = {
    Group("Modec reg."),
    Choice(kDirpc, "DIRPC", kFieldChoice, {0, 5, 1}, {0, 2}, kZeroOne, "Position counter direction control by DIR"),
    Choice(kQdvel, "QDVEL", kFieldChoice, {0, 7, 1}, {0, 2}, kZeroOne, "Enable Velocity counter"),
    Group("Position compare reg."),
    Compare(kCompare0, 5, "QEICMP0", "Position compare value 0"),
    Compare(kCompare1, 6, "QEICMP1", "Position compare value 1"),
    Compare(kCompare2, 7, "QEICMP2", "Position compare value 2"),
    Group("Interrupt reg."),
    InterruptEnable(kDirIrq, 1, "DIREN", "Direction change INT."),
    InterruptEnable(kErrorIrq, 2, "ERREN", "Decoder phase error INT."),
    InterruptEnable(kClockIrq, 3, "ENCLKEN", "Decoder clock pulse generation INT."),
    InterruptEnable(kPos0Irq, 4, "POS0EN", "Position 0 compare register value equals the current counter value INT."),
    InterruptEnable(kPos1Irq, 5, "POS1EN", "Position 1 compare register value equals the current counter value INT."),
    InterruptEnable(kPos2Irq, 6, "POS2EN", "Position 2 compare register value equals the current counter value INT."),
    Choice(kPriority, "Intr. Priority", kFieldChoice, {18, 0, 3}, {0, 8}, kLevels, "AFE Interrupt Priority"),
    EndOfTable(),
};

// The disable rows print no value; they read compare 2 whichever compare they name.
constexpr CodeLine kBody[] = {
    Write("void app_qei$i_irq_handler(uint32_t event, void *context);\n"),
    Write("struct qei_cfg cfg;\n"),
    ChoiceLine(kDirpc, "cfg.enable_position = %s;"),
    ChoiceLine(kQdvel, "cfg.enable_velocity = %s;"),
    ChoiceLine(kPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"),
    Write("HAL_QEI_Init(QEI_ID_$i, &cfg, app_qei$i_irq_handler, NULL);"),            // 5
    Open(kPos0Irq, 0, 0),
    IntLine(kCompare2, "HAL_QEI_DisablePositionCompare(QEI_ID_$i, QEI_POS_COMP_0);"),
    Open(kPos0Irq, 1, 1),
    IntLine(kCompare0, "HAL_QEI_EnablePositionCompare(QEI_ID_$i, QEI_POS_COMP_0, %d);"),
    Open(kPos1Irq, 0, 0),                                                               // 10
    IntLine(kCompare2, "HAL_QEI_DisablePositionCompare(QEI_ID_$i, QEI_POS_COMP_1);"),
    Open(kPos1Irq, 1, 1),
    IntLine(kCompare1, "HAL_QEI_EnablePositionCompare(QEI_ID_$i, QEI_POS_COMP_1, %d);"),
    Open(kPos2Irq, 0, 0),
    IntLine(kCompare2, "HAL_QEI_DisablePositionCompare(QEI_ID_$i, QEI_POS_COMP_2);"),   // 15
    Open(kPos2Irq, 1, 1),
    IntLine(kCompare2, "HAL_QEI_EnablePositionCompare(QEI_ID_$i, QEI_POS_COMP_2, %d);"),
    Close(),
    Write(""),
    Write("HAL_QEI_Start(QEI_ID_$i);"),                                                 // 20
    EndOfCode(),
};

// One event block per enabled interrupt; with none the handler is empty.
constexpr CodeLine kHandler[] = {
    Write("-void app_qei$i_irq_handler(uint32_t event, void *context)\n{"),
    Open(kErrorIrq, 1, 1),
    Write("if (event & QEI_EVENT_ERROR)"),
    Write("{"),
    Write("}"),
    Write(""),                                                                          // 5
    Open(kDirIrq, 1, 1),
    Write("if (event & QEI_EVENT_DIRECTION)"),
    Write("{"),
    Write("}"),
    Write(""),                                                                          // 10
    Open(kClockIrq, 1, 1),
    Write("if (event & QEI_EVENT_FORWARD || event & QEI_EVENT_BACKWARD)"),
    Write("{"),
    Write("\tint32_t count;"),
    Write(""),                                                                          // 15
    Write("\tHAL_QEI_Read(QEI_ID_$i, &count);"),
    Write("\tif (event & QEI_EVENT_FORWARD)"),
    Write("\t{"),
    Write("\t\t/* QEI foward */"),
    Write("\t}"),                                                                       // 20
    Write("\telse"),
    Write("\t{"),
    Write("\t\t/* QEI backward */"),
    Write("\t}"),
    Write("}"),                                                                         // 25
    Write(""),
    Close(),
    Open(kPos0Irq, 1, 1),
    Write("if (event & QEI_EVENT_POS0)"),
    Write("{"),                                                                         // 30
    Write("\t/* QEI Position 0 */"),
    Write("}"),
    Open(kPos1Irq, 1, 1),
    Write("if (event & QEI_EVENT_POS1)"),
    Write("{"),                                                                         // 35
    Write("\t/* QEI Position 1 */"),
    Write("}"),
    Open(kPos2Irq, 1, 1),
    Write("if (event & QEI_EVENT_POS2)"),
    Write("{"),                                                                         // 40
    Write("\t/* QEI Position 2 */"),
    Write("}"),
    Close(),
    Write("-}"),
    EndOfCode(),
};

// Init_QEI<n>, then its handler whatever the interrupt enables hold: the body declares it.
void GenerateQei(FamilyFrame& family, const RegImage& block, int n)
{
    // The handler has to be written even when no interrupt is enabled, since kBody always passes
    // its name to HAL_QEI_Init and the generated program would not link without a definition. The
    // instance number goes into the function name, so n = 1 gives Init_QEI1.
    WriteInit(family, block, n, {kFields, kBody, kHandler, nullptr}, {"Init_QEI%d", InitTail::TableAlways});
}

}  // namespace

// No check: the family's check looks for an entry "QEI", which its list does not hold.
constinit const Kind kQeiTd{.fields = kFields, .generate = GenerateQei, .body = kBody, .handler = kHandler};

// I2C of the table-driven families: tables, block defaults, the check and Init_I2C.
// The CDev_TQ8D406 page and body are the TQ4D ones with the differences of that family.
#include "kinds/i2c_td/I2cTd.h"

#include <cstddef>

#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

// Describes I2C settings and the code written for them as tables, which shared frame steps turn
// into a page and an Init_I2C function. The field ids below tie the two together: a body row names
// a field by its id and prints or tests that field's value. The second family's tables are made at
// compile time by applying replacements to the first family's, so a change to a base table reaches
// both. The records at the end pair the tables with defaults, a pin rule for the check and a
// generator.
enum I2cField { kMode = 1, kSlaveAddress = 3, kGcen = 4, kInten = 13, kIntrPriority = 14, kBaudrate = 21 };

constexpr TextCode kNoCodeOnOff[] = {{"Disable", nullptr}, {"Enable", nullptr}};
// The priority texts carry no code strings, so these numbers supply them; the order must follow
// the levels in the field table.
constexpr const char* kLevelNumbers[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// ---- TQ4D families -------------------------------------------------------------------------

constexpr PropDesc kTq4dFields[] = {
    Group("Control reg."),
    Choice(kMode, "Mode", kFieldChoice, {4, 0, 1}, {0, 2}, {{"Slave", nullptr}, {"Master", nullptr}},
           "Select Master or slave mode"),
    Group("Slave address reg.#1"),
    Number(kSlaveAddress, "SAR(Hex)", kFieldInt, {2, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address"),
    Choice(kGcen, "GCEN", kFieldChoice, {2, 0, 1}, {0, 2}, kNoCodeOnOff, "General Call Enable"),
    Group("Interrupt enable"),
    Choice(kInten, "INTEN", kFieldChoiceIrq, {4, 4, 1}, {0, 2}, kNoCodeOnOff, "Interrupt Enable"),
    Choice(kIntrPriority, "Intr. Priority", kFieldChoice, {9, 0, 2}, {0, 4},
           {{"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr}},
           "I2C Interrupt Priority"),
    Group("Timing reg."),
    Choice(kBaudrate, "Baudrate", kFieldChoice, {8, 0, 2}, {0, 3},
           {{"100kHz", "I2C_FREQ_100KHZ"}, {"200kHz", "I2C_FREQ_200KHZ"}, {"400kHz", "I2C_FREQ_400KHZ"}},
           "Data transfer rate"),
    EndOfTable(),
};

constexpr const char* kTq4dLevels[] = {"0", "1", "2", "3"};

// The numbers at the line ends count from 0, while ByRow counts from 1: the priority line marked 5
// is row 6 for kTq8d406BodyEdits. Rows from Open to Close are written in slave mode only. For
// instance 1 at level 2 the priority line reads "cfg.irq_prio = DRIVER_PRIORITY_2;".
constexpr CodeLine kTq4dBody[] = {
    Write("struct i2c_cfg cfg;"),                                                    // 0
    Write(""),
    Write("HAL_I2C_Deinit(I2C_ID_$i);"),
    Write(""),
    ChoiceLine(kBaudrate, "cfg.freq = %s;"),
    WithOwnStrings(ChoiceLine(kIntrPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"), kTq4dLevels), // 5
    ChoiceLine(kIntrPriority, "HAL_I2C_Init(I2C_ID_$i, &cfg, app_i2c$i_irq_handler, NULL);"),
    Open(kMode, 0, 0),
    Write(""),
    Write("// Set Own slave address for I2C device"),
    IntLine(kSlaveAddress, "HAL_I2C_SetOwnAddress(I2C_ID_$i, 0x%02x);"),           // 10
    Close(),
    EndOfCode(),
};

// ---- CDev_TQ8D406 --------------------------------------------------------------------------

constexpr RowEdit<PropDesc> kTq8d406FieldEdits[] = {
    Replace(ByName("Slave address reg.#1"), Group("Slave address reg")),
    Replace(ById(kSlaveAddress),
            Number(kSlaveAddress, "SVAD(Hex)", kFieldInt, {2, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address")),
    Replace(ById(kIntrPriority),
            Choice(kIntrPriority, "Intr. Priority", kFieldChoice, {9, 0, 3}, {0, 8},
                   {{"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr},
                    {"Level-4", nullptr}, {"Level-5", nullptr}, {"Level-6", nullptr}, {"Level-7", nullptr}},
                   "I2C Interrupt Priority")),
};
// The size is worked out from the same base and edits, so it follows any change to either.
constexpr auto kTq8d406Fields = Edited<EditedSize(kTq4dFields, kTq8d406FieldEdits)>(kTq4dFields, kTq8d406FieldEdits);

// The handler's prototype takes the row of the cfg declaration, which moves to the blank row after
// it. The row count stays the same. Rows are found by number, so inserting a line near the top of
// kTq4dBody means renumbering these edits.
constexpr RowEdit<CodeLine> kTq8d406BodyEdits[] = {
    Replace(ByRow(1), Write("void app_i2c$i_irq_handler(uint32_t event, void *context);\n")),
    Replace(ByRow(2), Write("struct i2c_cfg cfg;\n")),
    Replace(ByRow(6), WithOwnStrings(ChoiceLine(kIntrPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"), kLevelNumbers)),
};
constexpr auto kTq8d406Body = Edited<EditedSize(kTq4dBody, kTq8d406BodyEdits)>(kTq4dBody, kTq8d406BodyEdits);

// The same in the four families.
constexpr CodeLine kHandler[] = {
    Write("-void\tapp_i2c$i_irq_handler(uint32_t event, void *context)\n{"),
    Write("//i2c_event = event;"),
    Write("-}\n"),
    EndOfCode(),
};

// Slave address 16, word 3 64.
void ResetTq4d(RegImage& b, int)
{
    // The address sits in bits 1-7, so 16 is stored as 16 * 2 = 32; bit 0, the general call, stays
    // off. The page shows the address in hex, as 10.
    b.word[2] = 32;
    b.word[3] = 64;
}

// As the TQ4D block, and "Baudrate" 100 kHz.
void ResetTq8d406(RegImage& b, int instance)
{
    ResetTq4d(b, instance);
    // The field reads only the low two bits of this word. 100 is binary 1100100, so they are 0,
    // the choice "100kHz".
    b.word[8] = 100;
}

// Pin problems blame the port entry of the pin, or the I2C entry itself.
constexpr FamilyFrame::PinRule kPortOfPin{};
constexpr FamilyFrame::PinRule kSelf{true, true, true, FamilyFrame::Blame::Self, nullptr};

// A check receives only the family and the block spec, so the pin rule is a template argument and
// each rule gets a function of its own.
template <const FamilyFrame::PinRule& kRule>
bool CheckI2c(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kRule, nullptr);
}

// The TQ4D handler is declared at file scope ahead of the function.
void GenerateTq4d(FamilyFrame& family, const RegImage& block, int instance)
{
    // Written before WriteInit because the body passes the handler to HAL_I2C_Init, and C needs it
    // declared by then.
    family.WritePeriLine("-void app_i2c%d_irq_handler(uint32_t event, void *context);\n", instance);
    // The handler is written whether or not INTEN is set, since the HAL_I2C_Init line names it in
    // both cases and the program would not link without it.
    WriteInit(family, block, instance, {kTq4dFields, kTq4dBody, kHandler, nullptr}, {"Init_I2C%d", InitTail::TableAlways});
}

void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance)
{
    // No prototype is written first here: it is the first row of this family's own body.
    WriteInit(family, block, instance, {kTq8d406Fields.data(), kTq8d406Body.data(), kHandler, nullptr}, {"Init_I2C%d", InitTail::TableAlways});
}

}  // namespace

const Kind kI2cTq4d{.fields = kTq4dFields, .reset = ResetTq4d, .check = CheckI2c<kPortOfPin>, .generate = GenerateTq4d};
// Differs from kI2cTq4d only in the pin rule, that is, in which entry a pin problem blames.
const Kind kI2cTq4d20x{.fields = kTq4dFields, .reset = ResetTq4d, .check = CheckI2c<kSelf>, .generate = GenerateTq4d};
const Kind kI2cTq8d406{.fields = kTq8d406Fields.data(), .reset = ResetTq8d406, .check = CheckI2c<kSelf>,
                       .generate = GenerateTq8d406};

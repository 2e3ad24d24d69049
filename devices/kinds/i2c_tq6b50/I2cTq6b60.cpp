// I2C of the PLL families: the TQ6B50x-variant descriptor, code and handler tables with each
// family's differences, the check of the variant with its three pairs, Init_I2C<n>.
#include <iterator>

#include "kinds/i2c_tq6b50/I2cBody.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"
#include "kinds/i2c_tq6b50/I2cTq6b70.h"

using namespace rows;
using namespace i2c_tq6b50;

namespace {

// These ids tie a page row of kFieldEditsTq6b65 to the code and handler rows that read its value,
// so each must differ from every id already used in kI2cFields.
enum SclTimeoutField { kSlten = 31, kSltint = 32, kSclTimeout = 33 };

// The rows of the code table each family words its own way: the init call, the two own
// addresses and the interrupt switch.
constexpr RowEdit<CodeLine> InitCall(const char* text) { return Replace(ByRow(2), IntLine(kBaudrate, text)); }
// The text ends after its comma because the next row of the base table, which no edit here
// touches, finishes the call. A text that closed the bracket itself would leave that row's output
// dangling.
constexpr RowEdit<CodeLine> OwnAddress0(const char* text) { return Replace(ByRow(7), IntLine(kSar1, text)); }
constexpr RowEdit<CodeLine> OwnAddress1(const char* text) { return Replace(ByRow(9), IntLine(kSar2, text)); }
// The row keeps its place and its field, and only the call's wording changes. The %s is filled
// from kI2cInterrupt, whatever strings the page shows for the field.
constexpr RowEdit<CodeLine> InterruptSwitch(const char* text)
{
    return Replace(ByRow(14), WithOwnStrings(ChoiceLine(kInten, text), kI2cInterrupt));
}

// The handler table with the family's master and slave texts.
constexpr auto HandlerWith(const char* master, const char* slave)
{
    // Mode 1 is master and mode 0 slave, so one of the two rows writes for a given block. Both
    // parameters are plain strings: swapped arguments would still compile and put the master text
    // under mode 0.
    const RowEdit<CodeLine> edits[] = {
        Replace(ByRow(3), WriteIf(kMode, 1, 1, master)),
        Replace(ByRow(4), WriteIf(kMode, 0, 0, slave)),
    };
    // Two replacements leave the row count as it was, so the base size serves. The edits depend on
    // function parameters and cannot feed EditedSize as a template argument; an insert or a drop
    // added here would need the size changed by hand.
    return Edited<std::size(kI2cHandler)>(kI2cHandler, edits);
}

// ---- TQ6B60x --------------------------------------------------------------------------------

constexpr RowEdit<CodeLine> kCodeEditsTq6b60[] = {
    InitCall("+\tHAL_I2C_Init(I2C$i, %d000);"),
    OwnAddress0("+\tHAL_I2C_Slave_SetAddress0(I2C$i, 0x%02x, "),
    OwnAddress1("+\tHAL_I2C_Slave_SetAddress1(I2C$i, 0x%02x, "),
    InterruptSwitch("HAL_I2C_ConfigInterrupt(I2C$i, %s);"),
    Drop<CodeLine>(ByRow(18)),
    Drop<CodeLine>(ByRow(20)),
};
// The two drops make this table two rows shorter than kI2cInit. The record keeps only a pointer to
// the first row, with no length, so the array must have static lifetime and an edit must leave the
// end row last.
constexpr auto kCodeTq6b60 = Edited<EditedSize(kI2cInit, kCodeEditsTq6b60)>(kI2cInit, kCodeEditsTq6b60);

constexpr auto kHandlerTq6b60 = HandlerWith(
    "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT(I2C$i);\n"
    "\tif (HAL_I2C_Master_GetState(I2C$i)) {\n\t\t//complete = TRUE;\n\t}",
    "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(I2C$i);\n"
    "\tif (HAL_I2C_Master_GetState(I2C$i)) {\n\t\t//complete = TRUE;\n\t}");

// ---- TQ6B65x: the SCL low time-out --------------------------------------------------------------

constexpr RowEdit<PropDesc> kFieldEditsTq6b65[] = {
    InsertAfter(ById(kBaudrate), Choice(kSlten, "SLTEN", kFieldChoice, {10, 0, 1}, {0, 2}, kDisableEnable,
                                        "SCL low timeout enable bit.")),
    InsertAfter(ById(kBaudrate), Choice(kSltint, "SLTINT", kFieldChoice, {10, 1, 1}, {0, 2}, kDisableEnable,
                                        "Selection of SCL low timeout Interrupt.")),
    InsertAfter(ById(kBaudrate),
                Number(kSclTimeout, "SCL Timeout(clock)", kFieldInt, {11, 0, 24}, {0, 16777215}, "%d", "%d",
                       "This register defines the period of SCL low timeout.\nThe base clock is PCLK and the period is "
                       "calculated by the formula : tPCLK X 4 X(PDATA + 1) where tPCLK is the period of PCLK.")),
};
// All three inserts name the rate row as anchor and appear in the order listed: enable, interrupt,
// period. The period takes 24 bits of word 11, hence the limit 2^24 - 1 = 16777215. By the formula
// in its help text, a value of 0 gives 4 PCLK periods and 999 gives 4000.
constexpr auto kFieldsTq6b65 = Edited<EditedSize(kI2cFields, kFieldEditsTq6b65)>(kI2cFields, kFieldEditsTq6b65);

constexpr RowEdit<CodeLine> kCodeEditsTq6b65[] = {
    InitCall("+\tHAL_I2C_Init(I2C$i, %d000);"),
    OwnAddress0("+\tHAL_I2C_SetOwnSlaveAddr0(I2C$i, 0x%02x, "),
    OwnAddress1("+\tHAL_I2C_SetOwnSlaveAddr1(I2C$i, 0x%02x, "),
    InterruptSwitch("HAL_I2C_IntCmd(I2C$i, %s);"),
    InsertAfter(ByRow(14), Write("")),
    InsertAfter(ByRow(14), WithOwnStrings(ChoiceLine(kSlten, "+\tHAL_I2C_SetSclLowTimeout(I2C$i, %s, "), kI2cGeneralCall)),
    InsertAfter(ByRow(14), WithOwnStrings(ChoiceLine(kSltint, "+%s, "), kI2cGeneralCall)),
    InsertAfter(ByRow(14), IntLine(kSclTimeout, "+%d);\n")),
    // I2C2 shares its interrupt with SPI20.
    Replace(ByRow(18), IrqWriteIf(2, 2, "+\tNVIC_SetPriority(I2C2_SPI20_IRQn, ")),
    Drop<CodeLine>(ByRow(20)),
};
// Row numbers refer to kI2cInit before any edit, so the four rows inserted after row 14 do not
// shift rows 18 and 20. Three of the inserts build a single call and must stay in order: the first
// opens it with SLTEN, the second adds SLTINT, and the last closes it, with "1000);" for a period
// of 1000.
constexpr auto kCodeTq6b65 = Edited<EditedSize(kI2cInit, kCodeEditsTq6b65)>(kI2cInit, kCodeEditsTq6b65);

constexpr RowEdit<CodeLine> kHandlerEditsTq6b65[] = {
    Replace(ByRow(3), WriteIf(kMode, 1, 1, "HAL_I2C_Interrupt_MasterHandler(I2C$i);")),
    Replace(ByRow(4), WriteIf(kMode, 0, 0, "HAL_I2C_Interrupt_SlaveHandler(I2C$i);")),
    // With SLTINT, the time-out flag tested and cleared.
    InsertBefore(ByRow(5), Open(kSltint, 1, 1)),
    InsertBefore(ByRow(5), Write("")),
    InsertBefore(ByRow(5), Write("// Check SCL Low Time-out Interrupt")),
    InsertBefore(ByRow(5), Write("if (I2C$i->ST & I2C_ST_SLT_FLAG)")),
    InsertBefore(ByRow(5), Write("{")),
    InsertBefore(ByRow(5), Write("\tHAL_I2C_ClearSclLowTimeoutFlag(I2C$i);")),
    InsertBefore(ByRow(5), Write("}")),
    InsertBefore(ByRow(5), Close()),
};
// The eight inserted rows come after the two mode rows and depend on SLTINT alone, so the flag
// test is written for master and slave alike. Open and Close must stay the outermost pair, or the
// test would also be written with SLTINT off.
constexpr auto kHandlerTq6b65 =
    Edited<EditedSize(kI2cHandler, kHandlerEditsTq6b65)>(kI2cHandler, kHandlerEditsTq6b65);

// ---- TQ6B70x: the older driver names ------------------------------------------------------------

constexpr RowEdit<CodeLine> kCodeEditsTq6b70[] = {
    InitCall("+\tI2C_Init(I2C$i, %d000);"),
    OwnAddress0("+\tI2C_SetOwnSlaveAddr0(I2C$i, 0x%02x, "),
    OwnAddress1("+\tI2C_SetOwnSlaveAddr1(I2C$i, 0x%02x, "),
    InterruptSwitch("I2C_IntCmd(I2C$i, %s);"),
    Drop<CodeLine>(ByRow(20)),
};
// Row 18 of the base stays here, unlike in the two families above, so the table is one row shorter
// than kI2cInit.
constexpr auto kCodeTq6b70 = Edited<EditedSize(kI2cInit, kCodeEditsTq6b70)>(kI2cInit, kCodeEditsTq6b70);

// One row carries several lines of the generated handler, so the line breaks and tabs inside the
// text are its whole layout.
constexpr auto kHandlerTq6b70 = HandlerWith(
    "/* Master Mode */\n\tI2C_Interrupt_MasterHandler(I2C$i);\n"
    "\tif (I2C_MasterTransferComplete(I2C$i)) {\n\t\t//complete = TRUE;\n\t}",
    "/* Slave Mode */\n\tI2C_Interrupt_SlaveHandler(I2C$i);\n"
    "\tif (I2C_SlaveTransferComplete(I2C$i)) {\n\t\t//complete = TRUE;\n\t}");

}  // namespace

// The generator is instantiated on the record it belongs to. A record copied for another family
// needs that argument changed too, or it would stay tied to this one.
const Kind kI2cTq6b60{
    .fields = kI2cFields,
    .items = kI2cItems,
    .reset = ResetI2c,
    .check = CheckI2c,
    .generate = GenerateI2c<kI2cTq6b60>,
    .body = kCodeTq6b60.data(),
    .handler = kHandlerTq6b60.data(),
};
// The descriptor and both tables belong together: the code and handler rows name the SCL time-out
// ids, which kI2cFields does not have. No reset is given, so own addresses and rate get no
// defaults.
const Kind kI2cTq6b65{
    .fields = kFieldsTq6b65.data(),
    .items = kI2cItems,
    .check = CheckI2c,
    .generate = GenerateI2c<kI2cTq6b65>,
    .body = kCodeTq6b65.data(),
    .handler = kHandlerTq6b65.data(),
};
const Kind kI2cTq6b70{
    .fields = kI2cFields,
    .items = kI2cItems,
    .check = CheckI2c,
    .generate = GenerateI2c<kI2cTq6b70>,
    .body = kCodeTq6b70.data(),
    .handler = kHandlerTq6b70.data(),
};

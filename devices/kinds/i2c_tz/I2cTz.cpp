// I2C of the TZ families: descriptors, code tables, defaults, check and generator.
#include "kinds/i2c_tz/I2cTz.h"

#include <cstdint>
#include <iterator>
#include <span>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/i2c_tq6b50/I2cBody.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

namespace {

using namespace rows;
using namespace i2c_tq6b50;

// ---- Descriptors ------------------------------------------------------------------------------------

// One own address: the first address group renamed, the second dropped.
constexpr RowEdit<PropDesc> kOneAddressEdits[] = {
    Replace(ByName("Slave address reg.#1"), Group("Slave address reg")),
    Replace(ById(kSar1), Number(kSar1, "SAR(Hex)", kFieldInt, {2, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address")),
    Drop<PropDesc>(ByName("Slave address reg.#2")),
    Drop<PropDesc>(ById(kSar2)),
    Drop<PropDesc>(ById(kGcen2)),
};
// Three drops and two replacements give the size of the base minus 3. The count is kept by hand
// and must follow any change to the edits.
constexpr auto kOneAddressFields = Edited<std::size(kI2cFields) - 3>(kI2cFields, kOneAddressEdits);

// ---- Code tables --------------------------------------------------------------------------------------

constexpr const char* kSlaveMaster[] = {"Slave", "Master"};
// In these string tables the field's value is the index: INTEN 1 writes TRUE, GCEN 0 writes
// DISABLE. Their order is therefore part of the generated code's meaning.
constexpr const char* kFalseTrue[] = {"FALSE", "TRUE"};
constexpr const char* kDisableEnable[] = {"DISABLE", "ENABLE"};
constexpr const char* kLevels[] = {"0", "1", "2", "3"};

// TZ73D6136. Rows 7 to 12 are written in slave mode only.
constexpr CodeLine kInit6136[] = {
    WithOwnStrings(ChoiceLine(kMode, "// Initialize I2C peripheral - %s mode"), kSlaveMaster),
    IntLine(kBaudrate, "+\tI2C_Init(IC$i, %d000);"),
    IntLine(kBaudrate, "+\t\t// %dkbps\n"),
    Write(""),
    Write("/* Set Interrupt enable or disable */"),
    WithOwnStrings(ChoiceLine(kInten, "I2C_IntCmd(IC$i, %s);"), kFalseTrue),
    Open(kMode, 0, 0, ""),
    Write(""),
    Write("// Set Own slave address for I2C device"),
    IntLine(kSar1, "+\tI2C_SetOwnSlaveAddr(IC$i, 0x%02x, "),
    WithOwnStrings(ChoiceLine(kGcen1, "+%s);\n"), kDisableEnable),
    Line(kCodeCloseA, 0, 0, 0, ""),
    IrqWrite(""),
    IrqWrite("// Set NVIC Interrupt Priority"),
    IrqWriteIf(0, 1, "+\tNVIC_SetPriority(IIC$i_IRQn, "),
    WithOwnStrings(IrqChoiceLine(kPriority, "+%s);\n"), kLevels),
    EndOfCode(),
};

// Rows 1 and 2 hold the same head for instances 0-1 and 2-99, so one head is written for an
// instance in either range. The family edits below address these rows by number, so a row added
// here shifts what they replace.
constexpr CodeLine kHandler6136[] = {
    Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    Line(kCodeWrite, 2, 99, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    WriteIf(kMode, 1, 1, "/* Master Mode */\n\tI2C_Interrupt_MasterHandler(IC$i);\n"),
    WriteIf(kMode, 0, 0, "/* Slave Mode */\n\tI2C_Interrupt_SlaveHandler(IC$i);\n"),
    Line(kCodeWrite, 0, 99, 0, "-}\n"),
    EndOfCode(),
};

// The HAL forms of TZ73D2072 and TZ70D4472: their init and address calls, no interrupt command
// (rows 4 to 6), and their own priority rows.
template <std::size_t N>
constexpr auto HalInit(const char* init, const char* address, RowEdit<CodeLine> priority)
{
    // Row numbers count from 1 in kInit6136 as it stands, not in the partly edited result: the
    // address call is still row 10 after rows 4 to 6 are dropped. The priority edit may replace a
    // row or add one, which is why the caller supplies the final size N.
    const RowEdit<CodeLine> edits[] = {
        Replace(ByRow(2), IntLine(kBaudrate, init)),
        Drop<CodeLine>(ByRow(4)),
        Drop<CodeLine>(ByRow(5)),
        Drop<CodeLine>(ByRow(6)),
        Replace(ByRow(10), IntLine(kSar1, address)),
        priority,
    };
    // kInit6136 has 17 rows with its end row, and the three drops leave 14. TZ73D2072 inserts a
    // priority row and asks for 15 (size - 2); TZ70D4472 replaces one and asks for 14 (size - 3).
    return Edited<N>(kInit6136, edits);
}

// TZ73D2072: a second priority row for instances 2 on.
constexpr auto kInit2072 = HalInit<std::size(kInit6136) - 2>(
    "+\tHAL_I2C_Init(IC$i, %d000);", "+\tHAL_I2C_Slave_SetAddress(IC$i, 0x%02x, ",
    InsertAfter(ByRow(15), IrqWriteIf(2, 99, "+\tNVIC_SetPriority(IIC$i_IRQn, ")));

constexpr RowEdit<CodeLine> kHandler2072Edits[] = {
    Replace(ByRow(3), WriteIf(kMode, 1, 1,
                              "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT(IC$i);\n"
                              "\tif (HAL_I2C_Master_GetState(IC$i)) {\n\t\t//complete = TRUE;\n\t}")),
    Replace(ByRow(4), WriteIf(kMode, 0, 0,
                              "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(IC$i);\n"
                              "\tif (HAL_I2C_Master_GetState(IC$i)) {\n\t\t//complete = TRUE;\n\t}")),
};
// Only the two mode rows change. The numbered heads, the closing brace and the end row come from
// kHandler6136, so the size is the same.
constexpr auto kHandler2072 = Edited<std::size(kHandler6136)>(kHandler6136, kHandler2072Edits);

// TZ70D4472: its one I2C is named without a number.
constexpr auto kInit4472 = HalInit<std::size(kInit6136) - 3>(
    "+\tHAL_I2C_Init(IC, %d000);", "+\tHAL_I2C_Slave_SetAddress(IC, 0x%02x, ",
    Replace(ByRow(15), IrqWriteIf(0, 1, "+\tNVIC_SetPriority(IIC_IRQn, ")));

// Both heads are replaced, although they differ only in instance range, so that neither can write
// a name with a number.
constexpr RowEdit<CodeLine> kHandler4472Edits[] = {
    Replace(ByRow(1), Line(kCodeWrite, 0, 1, 0, "-void\tI2C_IRQHandler(void)\n{")),
    Replace(ByRow(2), Line(kCodeWrite, 2, 99, 0, "-void\tI2C_IRQHandler(void)\n{")),
    Replace(ByRow(3), WriteIf(kMode, 1, 1, "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT(IC);\n")),
    Replace(ByRow(4), WriteIf(kMode, 0, 0, "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(IC);\n")),
};
constexpr auto kHandler4472 = Edited<std::size(kHandler6136)>(kHandler6136, kHandler4472Edits);

// ---- Family forms ---------------------------------------------------------------------------------------

struct I2cTzForm {
    InitTables tables;
    // A format for the instance number; TZ70D4472 gives a plain name without %d.
    const char* function;
    FamilyFrame::PinRule pins;
    // The span may be shorter than the number of instances, or empty: CheckI2c then leaves the
    // rule's own fixedEntry as it is.
    std::span<const char* const> pinBlame;  // per instance (FixedEntry)
};

// TZ73D6136 reports a missing pin only, and blames the port of the pins.
constexpr const char* kPinPorts6136[] = {"GPIO-C", "GPIO-D"};
// This rule is incomplete by itself: FixedEntry needs a name, which CheckI2c fills in from
// pinBlame for each instance.
constexpr FamilyFrame::PinRule kPortBlame{.reportDuplicate = false, .blame = FamilyFrame::Blame::FixedEntry};
constexpr FamilyFrame::PinRule kSelfBlame{.blame = FamilyFrame::Blame::Self};

// The forms are constants at namespace scope because their addresses serve as template arguments
// of I2cKind.
constexpr I2cTzForm kForm6136{{kI2cFields, kInit6136, kHandler6136}, "Init_I2C%d", kPortBlame, kPinPorts6136};
// Field table and code tables must match: with the second address gone from the page, no code row
// may name kSar2 or kGcen2.
constexpr I2cTzForm kForm2072{{kOneAddressFields.data(), kInit2072.data(), kHandler2072.data()}, "Init_I2C%d",
                              kSelfBlame, {}};
constexpr I2cTzForm kForm4472{{kOneAddressFields.data(), kInit4472.data(), kHandler4472.data()}, "Init_I2C",
                              kSelfBlame, {}};

// The pins of the entry, then the rate, whose messages neither fail nor blame.
bool CheckI2c(const I2cTzForm& form, FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        // The rule is copied because the form is constant and shared by all instances, while the
        // blamed port changes with n: instance 0 of TZ73D6136 blames GPIO-C, instance 1 GPIO-D.
        FamilyFrame::PinRule rule = form.pins;
        if (static_cast<std::size_t>(n) < form.pinBlame.size())
            rule.fixedEntry = form.pinBlame[static_cast<std::size_t>(n)];
        // The result is held rather than returned at once, so the rate is reported even when the
        // pins fail.
        const bool ok = family.CheckEntryPins(entry, rule, blame);
        ReportI2cSpeed(family, entry, static_cast<std::int32_t>(b.word[8]));
        return ok;
    });
}

// The form is a template parameter so that the lambdas can reach it without a capture; a capturing
// lambda would not convert to a plain function pointer.
template <const I2cTzForm* F>
constexpr Kind I2cKind()
{
    // ResetI2c also sets the second own address in word 3. The one-address descriptors have no row
    // for it, so there the value stays in the block without showing on the page.
    return Kind{.fields = F->tables.fields,
                .items = kI2cItems,
                .reset = i2c_tq6b50::ResetI2c,
                .check = [](FamilyFrame& family, const BlockSpec& blockSpec) { return CheckI2c(*F, family, blockSpec); },
                .generate = [](FamilyFrame& family, const RegImage& b, int n) {
                    // The tables come from the form, so the record leaves its body and handler
                    // members unset. With TableWhenIrq the handler table follows the init function
                    // only when the block's interrupt is enabled.
                    WriteInit(family, b, n, F->tables, InitForm{F->function, InitTail::TableWhenIrq});
                }};
}

}  // namespace

// The three records differ only in their form; a further TZ family needs a new form and one more
// line here.
const Kind kI2cTz73d6136 = I2cKind<&kForm6136>();
const Kind kI2cTz73d2072 = I2cKind<&kForm2072>();
const Kind kI2cTz70d4472 = I2cKind<&kForm4472>();

// LPUART of the TQ6N families. Word 0 the first control register (data bits 9-10, parity 12-14,
// stop bit 7, oversampling 5-6, half duplex 4, transmitter 3, receiver 2, wake-up 1, enable 0),
// word 1 the second (time-out 3, character detection 4, DE pin enable 6 and polarity 7, DE
// start time 16-20 and finish time 8-12), word 2 the interrupt enables, word 11 the baud rate.
//
// The interrupt lines of the receive time-out and the character detection go with the items of
// their names: "Rx Time-out INT." (bit 6) sets RTOIEN and "Rx Char Det INT." (bit 7) RCDIEN.
#include "kinds/lpuart_tq6n/LpuartTq6n.h"

#include <array>
#include <string>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Ids that tie a descriptor row to the code lines and edits that use it. They are not bit
// positions; the place in the block stands in the row itself. The gaps in the numbering have no
// effect, but a changed id must stay unique within the table.
enum LpuartField {
    kBitSize = 1, kParity = 2, kStopBit = 3, kOverSampling = 4, kDuplex = 5, kTxEnable = 6, kRxEnable = 7,
    kWakeEnable = 8, kLpuartEnable = 9, kRxTimeout = 11, kRxCharDet = 12, kDePin = 13, kDePolarity = 14,
    kDeStart = 15, kDeFinish = 16, kRxCompleteInt = 21, kTxCompleteInt = 22, kStartBitInt = 23,
    kRxTimeoutInt = 24, kRxCharDetInt = 25, kBaudrate = 31,
};

// The first text is shown on the page, the second replaces %s in the generated line. The same pair
// serves the control bits and the interrupt enables, since both driver calls end in an ENABLE or
// DISABLE argument.
constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// The range shared by the items that offer two choices; number items give their own limits, such
// as {0, 31} for the DE times.
constexpr Range kTwo{0, 2};

// The braces after the item kind are word, low bit and width. DEALST {1, 16, 5} is bits 16-20 of
// word 1, which fits its limit of 31 and the 0x1f << 16 that the code clears before setting it.
// The baud rate has 16 bits, so 65535 is the highest rate the item holds. The interrupt items use
// kFieldChoiceIrq, which sets them apart from the plain choices because some code lines depend on
// them.
constexpr PropDesc kFields[] = {
    Group("Control #1 reg."),
    Choice(kBitSize, "Bit size", kFieldChoice, {0, 9, 2}, {0, 5}, {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}},
           "Select bit size"),
    Choice(kParity, "Parity", kFieldChoice, {0, 12, 3}, {0, 5},
           {{"None", "NONE"}, {"Odd", "ODD"}, {"Even", "EVEN"}, {"Stick-0", "SP0"}, {"Stick-1", "SP1"}},
           "Select parity bit"),
    Choice(kStopBit, "Stop bit", kFieldChoice, {0, 7, 1}, {0, 5}, {{"1-Stop bit", "1"}, {"2-Stop bit", "2"}},
           "Select Stop bit"),
    Choice(kOverSampling, "OverSampling", kFieldChoice, {0, 5, 2}, {0, 3},
           {{"16-oversampling", "16"}, {"8-oversampling", "8"}, {"No oversampling", "1"}}, "Select OverSampling RatIO"),
    Choice(kDuplex, "Full/Half Duplex", kFieldChoice, {0, 4, 1}, kTwo,
           {{"Full Duplex", "DISABLE"}, {"Half Duplex", "ENABLE"}}, "1-wire Half-Duplex Communication"),
    Choice(kTxEnable, "TX Enable", kFieldChoice, {0, 3, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxEnable, "RX Enable", kFieldChoice, {0, 2, 1}, kTwo, kDisableEnable, ""),
    Choice(kWakeEnable, "Wake Enable", kFieldChoice, {0, 1, 1}, kTwo, kDisableEnable, ""),
    Choice(kLpuartEnable, "LPUART Enable", kFieldChoice, {0, 0, 1}, kTwo, kDisableEnable, ""),
    Group("Control #2 reg."),
    Choice(kRxTimeout, "Rx Time-out", kFieldChoice, {1, 3, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxCharDet, "Rx Char Det", kFieldChoice, {1, 4, 1}, kTwo, kDisableEnable, ""),
    Choice(kDePin, "DE Pin Enable", kFieldChoice, {1, 6, 1}, kTwo, kDisableEnable, ""),
    Choice(kDePolarity, "DE Pin Polarity", kFieldChoice, {1, 7, 1}, kTwo, {{"Low", "DISABLE"}, {"High", "ENABLE"}}, ""),
    Number(kDeStart, "DEALST", kFieldInt, {1, 16, 5}, {0, 31}, "%d", "%d", "DE Pin Active Level Start Time"),
    Number(kDeFinish, "DEALFT", kFieldInt, {1, 8, 5}, {0, 31}, "%d", "%d", "DE Pin Active Level Finish Time"),
    Group("Interrupt enable reg."),
    Choice(kRxCompleteInt, "Rx complete INT.", kFieldChoiceIrq, {2, 0, 1}, kTwo, kDisableEnable, ""),
    Choice(kTxCompleteInt, "Tx complete INT.", kFieldChoiceIrq, {2, 2, 1}, kTwo, kDisableEnable, ""),
    Choice(kStartBitInt, "StartBit Det INT.", kFieldChoiceIrq, {2, 4, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxTimeoutInt, "Rx Time-out INT.", kFieldChoiceIrq, {2, 6, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxCharDetInt, "Rx Char Det INT.", kFieldChoiceIrq, {2, 7, 1}, kTwo, kDisableEnable, ""),
    Group("Baudrate reg."),
    Number(kBaudrate, "Baudrate", kFieldInt, {11, 0, 16}, {0, 65535}, "%d", "%d", "Specifies baudrate"),
    EndOfTable(),
};

// TQ6N50x: the parity, stop-bit and oversampling items carry the whole constant.
constexpr RowEdit<PropDesc> kTq6n50FieldEdits[] = {
    Replace(ById(kParity), Choice(kParity, "Parity", kFieldChoice, {0, 12, 3}, {0, 5},
                                  {{"None", "LPUART_PARITY_BIT_NONE"}, {"Odd", "LPUART_PARITY_BIT_ODD"},
                                   {"Even", "LPUART_PARITY_BIT_EVEN"}, {"Stick-0", "LPUART_PARITY_BIT_SP0"},
                                   {"Stick-1", "LPUART_PARITY_BIT_SP1"}},
                                  "Select parity bit")),
    Replace(ById(kStopBit), Choice(kStopBit, "Stop bit", kFieldChoice, {0, 7, 1}, {0, 5},
                                   {{"1-Stop bit", "LPUART_STOP_BIT_1"}, {"2-Stop bit", "LPUART_STOP_BIT_2"}},
                                   "Select Stop bit")),
    Replace(ById(kOverSampling), Choice(kOverSampling, "OverSampling", kFieldChoice, {0, 5, 2}, {0, 3},
                                        {{"16-oversampling", "LPUART_OVRS_16"}, {"8-oversampling", "LPUART_OVRS_8"},
                                         {"No oversampling", "LPUART_OVRS_1"}},
                                        "Select OverSampling RatIO")),
};
// Built at compile time from the common table. The three replacements keep the ids and bit places
// and change only the code strings, so a block means the same in both tables and helpers that read
// through kFields serve TQ6N50x too.
constexpr auto kTq6n50Fields = Edited<EditedSize(kFields, kTq6n50FieldEdits)>(kFields, kTq6n50FieldEdits);

// The numbered instances (TQ6N60x, TQ6N65x); the interrupt lines run when an interrupt item is set.
constexpr CodeLine kCode[] = {
    /*  1 */ Write("LPUARTn_Type *p = (LPUARTn_Type*)LPUART$i;"),
    /*  2 */ Write("LPUARTn_CFG_Type LPUART_Config;"),
    /*  3 */ Write(""),
    /*  4 */ Write("HAL_SCU_Peripheral_ClockSelection( PPCLKSR_LPUT$iCLK, PPCLKSR_LPUT$iCLK);"),
    /*  5 */ Write(""),
    /*  6 */ Write("HAL_LPUART_ConfigStructInit( &LPUART_Config );"),
    /*  7 */ Write(""),
    /*  8 */ Write("LPUART_Config.BaseClock = SystemPeriClock;"),
    /*  9 */ IntLine(kBaudrate, "LPUART_Config.Baudrate = %d;"),
    /* 10 */ ChoiceLine(kBitSize, "LPUART_Config.DataBit = LPUARTn_DATA_BIT_%s;"),
    /* 11 */ ChoiceLine(kParity, "LPUART_Config.ParityBit = LPUARTn_PARITY_BIT_%s;"),
    /* 12 */ ChoiceLine(kStopBit, "LPUART_Config.StopBit = LPUARTn_STOP_BIT_%s;"),
    /* 13 */ ChoiceLine(kOverSampling, "LPUART_Config.OverSampling = LPUARTn_OVRS_%s;"),
    /* 14 */ Write("HAL_LPUART_Init(p, &LPUART_Config);"),
    /* 15 */ Write(""),
    /* 16 */ ChoiceLine(kDuplex, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_HDCOM, %s );"),
    /* 17 */ ChoiceLine(kTxEnable, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_TXE, %s );"),
    /* 18 */ ChoiceLine(kRxEnable, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RXE, %s );"),
    /* 19 */ ChoiceLine(kWakeEnable, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_WAKEN, %s );"),
    /* 20 */ ChoiceLine(kLpuartEnable, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_LPUEN, %s );"),
    /* 21 */ Write(""),
    /* 22 */ Write("LPUART$i->CR2 &= ~( (0x1f << 16) | (0x1f << 8) );\t\t\t// Clear DEALST and DEALFT"),
    /* 23 */ IntLine(kDeStart, "LPUART$i->CR2 |= 0x%02X << 16;\t\t\t\t\t\t\t\t// Set DEALST"),
    /* 24 */ IntLine(kDeFinish, "LPUART$i->CR2 |= 0x%02X << 8;\t\t\t\t\t\t\t\t// Set DEALFT"),
    /* 25 */ ChoiceLine(kDePolarity, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_DEPOL, %s );"),
    /* 26 */ ChoiceLine(kDePin, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_DEPEN, %s );"),
    /* 27 */ ChoiceLine(kRxCharDet, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RCDEN, %s );"),
    /* 28 */ ChoiceLine(kRxTimeout, "HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RTOEN, %s );"),
    /* 29 */ IrqWrite(""),
    /* 30 */ IrqChoiceLine(kRxCompleteInt, "HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RXCIEN, %s);"),
    /* 31 */ IrqChoiceLine(kTxCompleteInt, "HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_TXCIEN, %s);"),
    /* 32 */ IrqChoiceLine(kStartBitInt, "HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_SBDIEN, %s);"),
    /* 33 */ IrqChoiceLine(kRxCharDetInt, "HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RCDIEN, %s);"),
    /* 34 */ IrqChoiceLine(kRxTimeoutInt, "HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RTOIEN, %s);"),
    /* 35 */ IrqWrite(""),
    /* 36 */ IrqWrite("NVIC_SetPriority(LPUART$i_IRQn, 3);"),
    /* 37 */ IrqWrite("NVIC_EnableIRQ(LPUART$i_IRQn); "),
    /* 38 */ IrqWrite("HAL_INT_EInt_MaskDisable(MSK_LPUART$i);"),
    /* 39 */ IrqWrite(""),
    /* 40 */ Write("HAL_LPUART_Enable(p, ENABLE);"),
    EndOfCode(),
};

// Item `item` of the numbered table with another text, its kind and field kept.
constexpr RowEdit<CodeLine> Retext(int item, const char* text)
{
    // Items count from 1 as in the numbered comments of kCode, the array from 0: item 10 is
    // kCode[9], the data-bit line. Copying the whole row keeps its link to kBitSize, so only the
    // wording changes. A line inserted into kCode shifts every later item, and the numbers in
    // kTq6n50CodeEdits must then move with it.
    CodeLine row = kCode[item - 1];
    row.text = text;
    // The row number refers to kCode as it stands, not to the result: the edits go on counting
    // from the full table although their first entry drops row 1.
    return Replace<CodeLine>(ByRow(item), row);
}

// TQ6N50x: no instance pointer; the items name the single LPUART.
constexpr RowEdit<CodeLine> kTq6n50CodeEdits[] = {
    Drop<CodeLine>(ByRow(1)),
    Retext(2, "LPUART_CFG_Type LPUART_Config;"),
    Retext(4, "HAL_SCU_Peripheral_ClockSelection( PPCLKSR_LPUTCLK, PPCLKSR_LPUTCLK);"),
    Retext(10, "LPUART_Config.DataBit = LPUART_DATA_BIT_%s;"),
    Retext(11, "LPUART_Config.ParityBit = %s;"),
    Retext(12, "LPUART_Config.StopBit = %s;"),
    Retext(13, "LPUART_Config.OverSampling = %s;"),
    Retext(14, "HAL_LPUART_Init(&LPUART_Config);"),
    Retext(16, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_HDCOM, %s );"),
    Retext(17, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_TXE, %s );"),
    Retext(18, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_RXE, %s );"),
    Retext(19, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_WAKEN, %s );"),
    Retext(20, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_LPUEN, %s );"),
    Retext(22, "LPUART->CR2 &= ~( (0x1f << 16) | (0x1f << 8) );\t\t\t// Clear DEALST and DEALFT"),
    Retext(23, "LPUART->CR2 |= 0x%02X << 16;\t\t\t\t\t\t\t\t// Set DEALST"),
    Retext(24, "LPUART->CR2 |= 0x%02X << 8;\t\t\t\t\t\t\t\t// Set DEALFT"),
    Retext(25, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_DEPOL, %s );"),
    Retext(26, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_DEPEN, %s );"),
    Retext(27, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_RCDEN, %s );"),
    Retext(28, "HAL_LPUART_DataControlConfig(LPUART_CONTROL_RTOEN, %s );"),
    Retext(30, "HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_RXCIEN, %s);"),
    Retext(31, "HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_TXCIEN, %s);"),
    Retext(32, "HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_SBDIEN, %s);"),
    Retext(33, "HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_RCDIEN, %s);"),
    Retext(34, "HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_RTOIEN, %s);"),
    Retext(36, "NVIC_SetPriority(LPUART_IRQn, 3);"),
    Retext(37, "NVIC_EnableIRQ(LPUART_IRQn); "),
    Retext(38, "HAL_INT_EInt_MaskDisable(MSK_LPUART);"),
    Retext(40, "HAL_LPUART_Enable(ENABLE);"),
};
// One line shorter than kCode because the instance pointer is dropped, hence the computed size.
// Lines without an edit, such as the base clock and the baud rate, are taken over as they are;
// they contain neither $i nor p. A new line in kCode that uses either needs an edit here as well.
constexpr auto kTq6n50Code = Edited<EditedSize(kCode, kTq6n50CodeEdits)>(kCode, kTq6n50CodeEdits);

// The handler template, ending in its own line end as the other handlers do: the function's
// name, the status read's argument and the prefix of the flag masks differ between the forms.
#define LPUART_HANDLER(name, status, flags)                 \
    "void " name "_Handler(void)\n"                         \
    "{\n"                                                   \
    "   uint32_t    intsrc;\n"                              \
    "\n"                                                    \
    "   // get interrupt flag\n"                            \
    "   intsrc = HAL_LPUART_GetStatus(" status ");\n"       \
    "\n"                                                    \
    "   // if Receive Complete Interrupt\n"                 \
    "   if (intsrc & " flags "_IFSR_RXCIFLAG_Msk)\n"        \
    "   {\n"                                                \
    "\t  //TO DO: IntReceive();\n"                          \
    "\n"                                                    \
    "   }\n"                                                \
    "\n"                                                    \
    "   // if Transmit Complete Interrupt\n"                \
    "   if (intsrc & " flags "_IFSR_TXCIFLAG_Msk)\n"        \
    "   {\n"                                                \
    "\t  //TO DO: IntTransmit();\n"                         \
    "\n"                                                    \
    "   }\n"                                                \
    "}\n"
// The macro joins adjacent string literals into one text at compile time. The $i stays in it as a
// placeholder for the instance, in the handler's name and in the pointer passed to the status
// read, while the flag masks keep the literal prefix LPUARTn.
constexpr const char* kHandler = LPUART_HANDLER("LPUART$i", "(LPUARTn_Type*)LPUART$i", "LPUARTn");
// With an empty status argument the read becomes HAL_LPUART_GetStatus(), matching driver calls
// that take no instance. There is no $i in this text, as the family has a single LPUART.
constexpr const char* kTq6n50Handler = LPUART_HANDLER("LPUART", "", "LPUART");
#undef LPUART_HANDLER

// Word 0 bits 9 and 10: data length 8 bits; word 11: the baud rate.
void Reset(RegImage& block, int)
{
    // Both bits set make the field 3, the fourth entry of the bit-size list, "8". Assigning the
    // whole word also clears the rest: no parity, one stop bit, 16-times oversampling, full
    // duplex, and transmitter, receiver, wake-up and LPUART all disabled until the user turns them
    // on.
    block.word[0] = 0x600;
    // A rate other than 0 is needed here, or a fresh block would be reported by NoBaudrate at
    // once.
    block.word[11] = 9600;
}

// The baud rate the code would write; 0 is reported.
bool NoBaudrate(const RegImage& block)
{
    // Reads through the same descriptor row as the generated baud-rate line, so the check judges
    // the value that is written. It is handed to the check of both forms; kFields suits both
    // because the TQ6N50x edits leave this row alone.
    return CDev_Parent::GetFieldValue(block, kFields, kBaudrate) == 0;
}

// The check of the numbered instances: the pin names depend on the instance, the rate test does
// not.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The lambda ignores the block, since no setting changes which pins are needed: transmit and
    // receive are both asked for even when only one direction is enabled. NumberedPins gets the
    // instance number to form the names.
    return CheckPinsAndRate(
        family, blockSpec, [](const RegImage&, int n) { return NumberedPins({"LPTXD", "LPRXD"}, n); }, NoBaudrate);
}

// Separate from Check only for the pin names, which carry no instance number on TQ6N50x.
bool CheckTq6n50(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Both lambda parameters are unused, and the list is the same two names for whatever instance
    // is passed.
    return CheckPinsAndRate(
        family, blockSpec, [](const RegImage&, int) { return std::vector<std::string>{"LPTXD", "LPRXD"}; },
        NoBaudrate);
}

// Leaves the writing to WriteInit, which walks the tables; a change to the generated text
// therefore belongs in kCode or in the code strings of kFields.
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    // Fields and code lines must come from the same family. The parity item here holds "NONE" and
    // the line supplies LPUARTn_PARITY_BIT_ in front of it; with the TQ6N50x fields the prefix
    // would appear twice. The %d in the function name takes the instance, giving Init_LPUART0 for
    // instance 0.
    WriteInit(family, block, n, InitTables{kFields, kCode, nullptr, kHandler},
              {"Init_LPUART%d", InitTail::TemplateWhenIrq});
}

// Same path as Generate with the edited tables, and a function name without a number.
void GenerateTq6n50(FamilyFrame& family, const RegImage& block, int n)
{
    // The edited tables are array objects, so data() passes the plain row pointers. Their parity,
    // stop-bit and oversampling lines hold a bare %s that relies on the whole constant in the
    // field: "None" gives "LPUART_Config.ParityBit = LPUART_PARITY_BIT_NONE;". With kFields it
    // would be just NONE.
    WriteInit(family, block, n, InitTables{kTq6n50Fields.data(), kTq6n50Code.data(), nullptr, kTq6n50Handler},
              {"Init_LPUART", InitTail::TemplateWhenIrq});
}

// The rate the code hands the driver, which divides its clock for it: the rate typed.
std::optional<double> RateAsTyped(const ItemPlace& place)
{
    // No rounding or divider is modelled, so 9600 in the block comes back as 9600. The optional
    // always holds a value, 0 included; a zero rate is left to NoBaudrate. The block pointer is
    // dereferenced without a test and must be set by the caller.
    return CDev_Parent::GetFieldValue(*place.block, kFields, kBaudrate);
}

// The rate is an asynchronous line's.
constexpr ItemSpec kItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate", .quantity = Quantity::SerialRate, .askedWord = 11,
     .codeGets = RateAsTyped},
};

}  // namespace

// For the numbered instances. The code table is not named here because Generate hands it to
// WriteInit itself.
const Kind kLpuartTq6n{.fields = kFields, .items = kItems, .reset = Reset, .check = Check, .generate = Generate};
// Items and reset are shared with kLpuartTq6n, which works because word 11 and the bits of word 0
// lie in the same places. The fields, check and generator change together, since the code strings,
// pin names and driver calls all differ on TQ6N50x.
const Kind kLpuartTq6n50{
    .fields = kTq6n50Fields.data(), .items = kItems, .reset = Reset, .check = CheckTq6n50, .generate = GenerateTq6n50};

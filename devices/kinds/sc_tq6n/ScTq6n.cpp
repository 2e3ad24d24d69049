// The smart-card interface of the TQ6N families. Word 0 the first control register (mode 15,
// parity 13-14, data bits 9-10, stop bit 7, oversampling 4, enables 0-3), word 1 the second
// (automatic sequences 13-15, pin levels 4-9, clock generation 0-3), word 2 the third
// (convention, retry, input polarity, receive block), word 4 the interrupt enables, word 8 the
// baud rate and word 9 its compensation.
//
// Two ids occur twice ("Mode" and "Auto Activation" are 10, "Parity Bit" and "Auto
// Deactivation" 12): the page finds items by group and name, a look-up by id the first.
//
// The compensation has a word of its own: in the baud-rate word (bits 0-8) an edit of either
// item changed the other. The clock-generation line of Init_SC<n> prints "Clock Generation";
// the table has no items for the extra guard time and the T3 and T4 durations, which are
// written as 0. The check reports a baud rate of 0, which the code would pass to the driver.
#include "kinds/sc_tq6n/ScTq6n.h"

#include <string>
#include <vector>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Models the smart-card block as a field table, prints Init_SC$i from it, and adds one of two
// interrupt handler templates according to the mode. The enum ids connect kFields with the rows of
// kCode and with the direct look-ups in NoBaudrate, Generate and RateAsTyped. Check combines the
// pin list with the baud-rate test. Because ids 10 and 12 are shared, the Control #1 group has to
// stay ahead of Control #2 in kFields: otherwise reading kMode would return Auto Activation, and
// the parity row would print Auto Deactivation.
enum ScField {
    kMode = 10, kBitSize = 1, kParityEnable = 2, kParityBit = 12, kStopBit = 3, kOverSampling = 4, kTxEnable = 6,
    kRxEnable = 7, kRxTimeout = 8, kSciEnable = 9,
    kAutoActivation = 10, kAutoWarmReset = 11, kAutoDeactivation = 12, kInStatus = 13, kPwrLevel = 14,
    kRstLevel = 15, kDataLevel = 16, kClkLevel = 17, kClkEnable = 18, kClockGeneration = 19,
    kAutoConvention = 20, kConvention = 21, kErrorRetry = 22, kRetryCount = 23, kRetryDelay = 24,
    kInPolarity = 25, kRxByteCount = 26, kRxBlockLength = 27,
    kBaudrate = 50, kCompensation = 51,
};

// The first string is the text shown on the page and the second the one a code row puts in place
// of %s. The position is the stored value, so the entries can't be reordered without changing what
// saved settings mean.
constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// RESET and SET are what the HAL_SC_SetLevel rows pass for a pin level. The SCnCLK Enable item
// spells out the same pair with other labels, because its row calls that function too.
constexpr TextCode kLowHigh[] = {{"Low", "RESET"}, {"High", "SET"}};
// Same code strings as kDisableEnable; only the label of 0 differs, for the bits that start an
// automatic sequence.
constexpr TextCode kNoEffectEnable[] = {{"No effect", "DISABLE"}, {"Enable", "ENABLE"}};
// The end is excluded, so this is the range of a one-bit item: 0 or 1.
constexpr Range kTwo{0, 2};

// Builds one item of the interrupt enable word, word 4. The kFieldChoiceIrq type is what sets
// these items apart from the ordinary choices as interrupt enables.
constexpr PropDesc IrqItem(int id, const char* name, int bit)
{
    // With bit = 16 the item reads 1 from a word 4 of 0x00010000, and its code string is then
    // ENABLE.
    return Choice(id, name, kFieldChoiceIrq, {4, bit, 1}, kTwo, kDisableEnable, "");
}

// Each place is word, lowest bit and width. A word 0 of 0x460C has bits 14, 10, 9, 3 and 2 set:
// smart-card mode, parity enabled and odd, data size choice 3 (8 bits), one stop bit, 16-times
// oversampling, transmitter and receiver on. The data size codes are bare digits because the code
// row adds them to SCn_DATA_BIT_. The interrupt items use the literal ids 30 to 40, which are not
// in the enum; the rows of kCode repeat these numbers, so a new interrupt needs an entry in both
// tables under the same id.
constexpr PropDesc kFields[] = {
    Group("Control #1 reg."),
    Choice(kMode, "Mode", kFieldChoice, {0, 15, 1}, kTwo,
           {{"Smartcard Interface Mode", "SCn_SCI_MODE"}, {"UART mode", "SCn_UART_MODE"}},
           "Select Smartcard Interface Mode"),
    Choice(kBitSize, "Bit size", kFieldChoice, {0, 9, 2}, {0, 5}, {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}},
           "Select bit size"),
    Choice(kParityEnable, "Parity Enable", kFieldChoice, {0, 14, 1}, kTwo,
           {{"Disable", "SCn_PARITY_DISABLE"}, {"Enable", "SCn_PARITY_ENABLE"}}, "Enable parity bit"),
    Choice(kParityBit, "Parity Bit", kFieldChoice, {0, 13, 1}, kTwo,
           {{"Odd", "SCn_PARITY_BIT_ODD"}, {"Even", "SCn_PARITY_BIT_EVEN"}}, "Select parity bit"),
    Choice(kStopBit, "Stop bit", kFieldChoice, {0, 7, 1}, {0, 5},
           {{"1-Stop bit", "SCn_STOP_BIT_1"}, {"2-Stop bit", "SCn_STOP_BIT_2"}}, "Select Stop bit"),
    Choice(kOverSampling, "OverSampling", kFieldChoice, {0, 4, 1}, kTwo,
           {{"16-oversampling", "SCn_OVR_SAMP_16"}, {"8-oversampling", "SCn_OVR_SAMP_8"}}, "Select OverSampling Ratio"),
    Choice(kTxEnable, "TX Enable", kFieldChoice, {0, 3, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxEnable, "RX Enable", kFieldChoice, {0, 2, 1}, kTwo, kDisableEnable, ""),
    Choice(kRxTimeout, "Rx Time-out Enable", kFieldChoice, {0, 1, 1}, kTwo, kDisableEnable, ""),
    Choice(kSciEnable, "SCI Enable", kFieldChoice, {0, 0, 1}, kTwo, kDisableEnable, ""),
    Group("Control #2 reg."),
    Choice(kAutoActivation, "Auto Activation", kFieldChoice, {1, 15, 1}, kTwo,
           {{"No effect", "DISABLE"}, {"Enable&Reset", "ENABLE"}}, "Auto Activation Enab"),
    Choice(kAutoWarmReset, "Auto Warm Reset", kFieldChoice, {1, 14, 1}, kTwo, kNoEffectEnable, "Auto Warm Reset Enable"),
    Choice(kAutoDeactivation, "Auto Deactivation", kFieldChoice, {1, 13, 1}, kTwo, kNoEffectEnable,
           "Auto Deactivation Enable"),
    Choice(kInStatus, "SCnIN Pin Status", kFieldChoice, {1, 9, 1}, kTwo, {{"Low active", "LOW"}, {"High Active", "HIGH"}},
           "SCnIN Pin Status bit"),
    Choice(kPwrLevel, "SCnPWR Level", kFieldChoice, {1, 8, 1}, kTwo, kLowHigh, "SCnPWR Pin Level Setting"),
    Choice(kRstLevel, "SCnRST Level", kFieldChoice, {1, 7, 1}, kTwo, kLowHigh, "SCnRST Pin Level Setting"),
    Choice(kDataLevel, "SCnDATA Level", kFieldChoice, {1, 6, 1}, kTwo, kLowHigh, "SCnDATA Pin Level Setting"),
    Choice(kClkLevel, "SCnCLK Level", kFieldChoice, {1, 5, 1}, kTwo, kLowHigh, "SCnCLK Pin Level Setting"),
    Choice(kClkEnable, "SCnCLK Enable", kFieldChoice, {1, 4, 1}, kTwo, {{"Disable", "RESET"}, {"Enable", "SET"}},
           "Smartcard clock Generation Enable"),
    Number(kClockGeneration, "Clock Generation", kFieldInt, {1, 0, 4}, {0, 15}, "%d", "%d", "Smartcard clock Genration"),
    Group("Control #3 reg."),
    Choice(kAutoConvention, "Auto Convention Det.", kFieldChoice, {2, 23, 1}, kTwo, kDisableEnable,
           "Auto Convention Detection bit"),
    Choice(kConvention, "Convention Selection", kFieldChoice, {2, 22, 1}, kTwo,
           {{"Direct Convention", "SCn_DIRECT_CONV"}, {"Inverse Convention", "SCn_INVERSE_CONV"}},
           "Convention Selection bit"),
    Choice(kErrorRetry, "Error Retry", kFieldChoice, {2, 20, 1}, kTwo,
           {{"Disable", "SCn_RETRY_DISABLE"}, {"Enable", "SCn_RETRY_ENABLE"}},
           "Tx/Rx Error Signal Generation/Detection Retry Enable bit"),
    Number(kRetryCount, "Retry count", kFieldInt, {2, 17, 3}, {0, 8}, "%d", "%d", "The number of retry. RETRYn[2:0]+0"),
    Choice(kRetryDelay, "Retry Delay", kFieldChoice, {2, 16, 1}, kTwo,
           {{"2.5 etu delay", "SCn_DTIME_2J5ETU"}, {"2.5 etu + extra guard time", "SCn_DTIME_2J5PEXT"}},
           "Delay Time Before Retry Selection bit"),
    Choice(kInPolarity, "SCnIN Input Polarity", kFieldChoice, {2, 13, 2}, {0, 4},
           {{"Falling edge", "SCn_INPUT_POLARITY_FALLING"}, {"Rising edge", "SCn_INPUT_POLARITY_RISING"},
            {"Both edge", "SCn_INPUT_POLARITY_BOTH"}},
           "SCnIN Pin Input Polarity Selection bits."),
    Choice(kRxByteCount, "Rx Byte Count", kFieldChoice, {2, 8, 1}, kTwo,
           {{"Disable", "SCn_RXCNT_DISABLE"}, {"Enable", "SCn_RXCNT_ENABLE"}}, "Received byte Count Enable bit."),
    Number(kRxBlockLength, "Rx Block Length", kFieldInt, {2, 0, 8}, {0, 255}, "%d", "%d", "Received Block Length bits."),
    Group("Interrupt enable reg."),
    IrqItem(30, "Rx complete INT.", 0),
    IrqItem(31, "Tx complete INT.", 2),
    IrqItem(32, "Rx Time-out INT.", 6),
    IrqItem(33, "Block Len End INT.", 16),
    IrqItem(34, "SCIN Det. INT.", 17),
    IrqItem(35, "Tx Retry Error INT.", 18),
    IrqItem(36, "Conv. Det. End INT.", 19),
    IrqItem(37, "Conv. Det. Error INT.", 20),
    IrqItem(38, "Seq. End INT.", 21),
    IrqItem(39, "Seq. Error INT.", 22),
    IrqItem(40, "Reset Assertion INT.", 23),
    Group("Baudrate reg."),
    Number(kBaudrate, "Baudrate", kFieldInt, {8, 0, 16}, {0, 65535}, "%d", "%d", "Specifies baudrate"),
    Number(kCompensation, "Baudrate Compensation", kFieldInt, {9, 0, 9}, {0, 511}, "%d", "%d",
           "Specifies baudrate compensation"),
    EndOfTable(),
};

// $i stands for the instance number, so for instance 1 row 17 names SC1, while the n in SCn_Type
// is plain text and stays. The order matters in the generated code: bps is declared before row 4
// uses it, and HAL_SC_ConfigStructInit fills the structure before rows 6 to 16 set single members,
// which it could otherwise overwrite. Interrupt sources are configured ahead of HAL_SC_Enable, and
// the NVIC line is opened after both. Rows 4 and 14 look up the shared ids 10 and 12 and rely on
// Mode and Parity Bit coming first in kFields.
constexpr CodeLine kCode[] = {
    /*  1 */ Write("SCn_CFG_Type SCn_Config;"),
    /*  2 */ IntLine(kBaudrate, "int bps = %d;"),
    /*  3 */ Write(""),
    /*  4 */ ChoiceLine(kMode, "HAL_SC_ConfigStructInit( &SCn_Config, %s, bps);"),
    /*  5 */ Write(""),
    /*  6 */ Write("SCn_Config.Baudrate = bps;"),
    /*  7 */ IntLine(kCompensation, "SCn_Config.Baud_rate_Compensation = %d;"),
    /*  8 */ IntLine(kClockGeneration, "SCn_Config.SCI_clock_gen = %d;"),
    /*  9 */ Write("SCn_Config.Extra_guard_time = 0;"),
    /* 10 */ Write("SCn_Config.T3_dur_time = 0;"),
    /* 11 */ Write("SCn_Config.T4_dur_time = 0;"),
    /* 12 */ ChoiceLine(kBitSize, "SCn_Config.Databits = SCn_DATA_BIT_%s;"),
    /* 13 */ ChoiceLine(kParityEnable, "SCn_Config.ParityEnDis = %s;"),
    /* 14 */ ChoiceLine(kParityBit, "SCn_Config.Parity = %s;"),
    /* 15 */ ChoiceLine(kStopBit, "SCn_Config.Stopbits = %s;"),
    /* 16 */ ChoiceLine(kOverSampling, "SCn_Config.Oversampling = %s;"),
    /* 17 */ Write("HAL_SC_Init( (SCn_Type*)SC$i, &SCn_Config);"),
    /* 18 */ Write(""),
    /* 19 */ ChoiceLine(kInPolarity, "HAL_SC_SetInPol( (SCn_Type*)SC$i, %s );"),
    /* 20 */ Write("HAL_SC_Init( (SCn_Type*)SC$i, &SCn_Config);"),
    /* 21 */ Write(""),
    /* 22 */ ChoiceLine(kClkEnable, "HAL_SC_SetLevel( (SCn_Type*)SC$i, SCn_CR2_CLKEN, %s );"),
    /* 23 */ ChoiceLine(kClkLevel, "HAL_SC_SetLevel( (SCn_Type*)SC$i, SCn_CR2_CLKLV, %s );"),
    /* 24 */ ChoiceLine(kDataLevel, "HAL_SC_SetLevel( (SCn_Type*)SC$i, SCn_CR2_DATALV, %s );"),
    /* 25 */ ChoiceLine(kRstLevel, "HAL_SC_SetLevel( (SCn_Type*)SC$i, SCn_CR2_RSTLV, %s );"),
    /* 26 */ ChoiceLine(kPwrLevel, "HAL_SC_SetLevel( (SCn_Type*)SC$i, SCn_CR2_PWRLV, %s );"),
    /* 27 */ IrqWrite(""),
    /* 28 */ IrqChoiceLine(30, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_RXC, %s);"),
    /* 29 */ IrqChoiceLine(31, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_TXC, %s);"),
    /* 30 */ IrqChoiceLine(32, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_RTO, %s);"),
    /* 31 */ IrqChoiceLine(33, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_BLED, %s);"),
    /* 32 */ IrqChoiceLine(34, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_SCIN, %s);"),
    /* 33 */ IrqChoiceLine(35, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_TRYER, %s);"),
    /* 34 */ IrqChoiceLine(36, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_CONED, %s);"),
    /* 35 */ IrqChoiceLine(37, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_CONER, %s);"),
    /* 36 */ IrqChoiceLine(38, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_SED, %s);"),
    /* 37 */ IrqChoiceLine(39, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_SER, %s);"),
    /* 38 */ IrqChoiceLine(40, "HAL_SC_ConfigInterrupt( (SCn_Type*)SC$i, SCn_INTCFG_RSTA, %s);"),
    /* 39 */ IrqWrite(""),
    /* 40 */ Write("HAL_SC_Enable( (SCn_Type*)SC$i, ENABLE);"),
    /* 41 */ Write("HAL_SC_AutoAct( (SCn_Type*)SC$i );"),
    /* 42 */ IrqWrite("NVIC_SetPriority(SC$i_IRQn, 3);"),
    /* 43 */ IrqWrite("NVIC_EnableIRQ(SC$i_IRQn); "),
    /* 44 */ IrqWrite("HAL_INT_EInt_MaskDisable(MSK_SC$i);"),
    EndOfCode(),
};

// Handler text for UART mode, with $i replaced as in kCode. The status is read once and masked,
// and the two flags are tested by separate ifs, so a receive and a transmit that complete together
// are both served in one entry. The bodies are placeholders for the user's own code.
constexpr const char* kUartModeHandler =
    "void SC$i_Handler(void)\n"
    "{\n"
    "   uint32_t    intsrc, tmp;\n"
    "\n"
    "   // get interrupt flag\n"
    "   intsrc = HAL_SC_GetStatus((SCn_Type*)SC$i);\n"
    "   tmp = intsrc & SCn_IFSR_BITMASK;\n"
    "\n"
    "   // if Receive Complete Interrupt\n"
    "   if ((tmp & SCn_IFSR_RXC) == SCn_IFSR_RXC)\n"
    "   {\n"
    "\t  //TO DO: IntReceive();\n"
    "   }\n"
    "\n"
    "   // if Transmit Complete Interrupt\n"
    "   if ((tmp & SCn_IFSR_TXC) == SCn_IFSR_TXC)\n"
    "   {\n"
    "\t  //TO DO: IntTransmit();\n"
    "   }\n"
    "}\n";

// Handler text for smart-card mode. It works on a single status snapshot, with independent ifs
// rather than an else chain, so several events can be served in one entry. Sequence and convention
// errors share a branch that either flag enters and that clears both. The end branch needs both
// SED and CONED, and it is the one that turns the receiver on through SCn_CR1_RXE. The transmit
// branch switches its own interrupt off, so code that sends more data has to enable SCn_INTCFG_TXC
// again.
constexpr const char* kSmartCardHandler =
    "void SC$i_IRQHandler(void)\n"
    "{\n"
    "   uint32_t    intsrc;\n"
    "   SCn_Type\t*pSC = (SCn_Type*)SC$i;\n"
    "\n"
    "   // get interrupt flag\n"
    "   intsrc = HAL_SC_GetStatus(pSC);\n"
    "   intsrc &= SCn_IFSR_BITMASK;\n"
    "\n"
    "   // if SC0IN Pin Interrupt\n"
    "   if (intsrc & SCn_IFSR_SCIN)\n"
    "   {\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_SCIN);\n"
    "\t  //TO DO: Add your code from here.\n"
    "\n"
    "   }\n"
    "\n"
    "   // if Reset Assertion Interrupt\n"
    "   if (intsrc & SCn_IFSR_RSTA)\n"
    "   {\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_RSTA);\n"
    "\t  //TO DO: Add your code from here.\n"
    "\n"
    "   }\n"
    "\n"
    "   // if Sequence or Convention Error Interrupt\n"
    "   if (((intsrc & SCn_IFSR_SER) != 0) || ((intsrc & SCn_IFSR_CONER) != 0))\n"
    "   {\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_SER);\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_CONER);\n"
    "\t  //TO DO: Add your code from here.\n"
    "\n"
    "   }\n"
    "\n"
    "   // if Sequence or Convention End Interrupt\n"
    "   if ((intsrc & SCn_IFSR_SED) != 0 && (intsrc & SCn_IFSR_CONED) != 0)\n"
    "   {\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_SED);\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_CONED);\n"
    "\t  HAL_SC_ControlConfig(pSC, SCn_CR1_RXE, ENABLE);\n"
    "\t  //TO DO: Add your code from here.\n"
    "\n"
    "   }\n"
    "\n"
    "   // if Receive Interrupt\n"
    "   if (intsrc & SCn_IFSR_RXC)\n"
    "   {\n"
    "\t  HAL_SC_ClearStatus(pSC, SCn_STATUS_RXC);\n"
    "\t  //TO DO: Add your code from here.\n"
    "\n"
    "   }\n"
    "\n"
    "   // if Transmit Interrupt\n"
    "   if ((intsrc & SCn_IFSR_TXC) != 0)\n"
    "   {\n"
    "\t  //TO DO: Add your code from here\n"
    "\n"
    "\t  HAL_SC_ConfigInterrupt(pSC, SCn_INTCFG_TXC, DISABLE);\n"
    "   }\n"
    "}\n";

// The seven pins of instance n in the order they are reported; SCnCLK is one of them although
// the entry's definition does not name it.
std::vector<std::string> Pins(const RegImage&, int n)
{
    // The register image is ignored: the list is the same in smart-card and UART mode.
    std::vector<std::string> pins;
    // These suffixes have to match the signal names the pin check looks for. For n = 1 the list
    // starts SC1PWR, SC1DATA, SC1RST and ends with SC1RXD.
    for (const char* signal : {"PWR", "DATA", "RST", "CLK", "IN", "TXD", "RXD"})
        pins.push_back("SC" + std::to_string(n) + signal);
    return pins;
}

// The rate callback of Check; true marks the block as having no usable baud rate.
bool NoBaudrate(const RegImage& block)
{
    // Only bits 0 to 15 of word 8 belong to the field, so a word of 0x00010000 also counts as 0.
    return CDev_Parent::GetFieldValue(block, kFields, kBaudrate) == 0;
}

// Both callbacks are plain functions without state: Pins depends on the instance number alone and
// NoBaudrate on the register image alone, so neither relies on the other having run.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckPinsAndRate(family, blockSpec, Pins, NoBaudrate);
}

// The handler of the mode: "UART mode" (1) or the smart-card interface (0).
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    // Id 10 is shared with Auto Activation; the look-up returns Mode because that item stands
    // first in kFields.
    const bool uartMode = CDev_Parent::GetFieldValue(block, kFields, kMode) == 1;
    // The tables are put together here instead of being taken from kScTq6n, as the handler
    // template depends on the block's mode and a fixed member could not hold both. TemplateWhenIrq
    // makes the handler part of the output only when an interrupt is enabled. $i in the function
    // name is filled in as in the code rows.
    WriteInit(family, block, n, InitTables{kFields, kCode, nullptr, uartMode ? kUartModeHandler : kSmartCardHandler},
              {"Init_SC$i", InitTail::TemplateWhenIrq});
}

// The rate the code hands the driver, which divides its clock for it: the rate typed.
std::optional<double> RateAsTyped(const ItemPlace& place)
{
    // Reads the same field that the "int bps" row prints, so the rate reported for the item and
    // the one in the generated code can't drift apart. The compensation value is not taken into
    // account.
    return CDev_Parent::GetFieldValue(*place.block, kFields, kBaudrate);
}

// The rate is an asynchronous line's.
constexpr ItemSpec kItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate", .quantity = Quantity::SerialRate, .askedWord = 8,
     .codeGets = RateAsTyped},
};

}  // namespace

// No body is set, since Generate supplies kCode itself. kItems finds its item by the group and
// name texts, so renaming "Baudrate reg." or "Baudrate" in kFields must be repeated there; its
// askedWord of 8 likewise has to follow the field if that moves to another word.
const Kind kScTq6n{.fields = kFields, .items = kItems, .check = Check, .generate = Generate};

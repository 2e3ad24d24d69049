// UART tables of the table-driven families, row for row.
// CDev_TQ8D406 rows 18 and 23 set up a DMA channel: they print the channel chosen by "Tx DMA
// Mode" / "Rx DMA Mode" and a literal 1, as the SPI rows of that family do, so that each line
// takes the one string its row supplies.
#include "kinds/uart_td/UartTables.h"

#include "frame/TableRows.h"

namespace uart_td {
namespace {

using namespace rows;

// Holds two UART pages and the Init_UART text that goes with them as constant rows. A field row
// says which bits of which word an item shows and what text a choice gives; a body row names the
// same field id and puts that text, or the number, into its line, with `$i` standing for the
// instance. UartTd.cpp passes a page and its body to WriteInit as a pair, so the ids must agree
// between the two. The rows in the inner namespace serve both pages, and a change there reaches
// both.
constexpr TextCode kOnOff01[] = {{"Disable", "0"}, {"Enable", "1"}};
// "Disable" comes first, so DMACH0 to DMACH7 are choices 1 to 8, one above the channel number:
// DMACH3 is choice 4 and prints "3". The "#" is no channel; the body prints a channel inside
// Open(..., 1, 8), which leaves choice 0 out.
constexpr TextCode kDmaChannel[] = {
    {"Disable", "#"}, {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"},
    {"DMACH4", "4"}, {"DMACH5", "5"}, {"DMACH6", "6"}, {"DMACH7", "7"},
};
// Eight levels, as many as the three bits of word 13 can tell apart. The bare number goes into
// `cfg.irq_prio`.
constexpr TextCode kLevels[] = {
    {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"},
    {"Level-4", "4"}, {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"},
};

// Rows the two pages share.
constexpr PropDesc kDataSizeRow = Choice(kDataSize, "Data size", kFieldChoice, {4, 9, 2}, {0, 5},
                                         {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}}, "Select bit size");
// Shares word 4 with the data size (bits 9-10) and the parity (bits 12-14). None of them overlaps
// bits 0 and 1, which ResetUart sets in the same word. The text here is the whole constant, while
// the data size gives a digit that the body line completes: "8" becomes UART_DATA_BIT_8.
constexpr PropDesc kStopBitRow = Choice(kStopBit, "Stop bit", kFieldChoice, {4, 7, 1}, {0, 5},
                                        {{"1-Stop bit", "UART_STOP_BIT_1"}, {"2-Stop bit", "UART_STOP_BIT_2"}},
                                        "Select Stop bit");
// The text is the complete constant, as the body line adds no prefix; "Stick-1" prints
// UART_PARITY_SP_1.
constexpr PropDesc kParityRow = Choice(kParity, "Parity", kFieldChoice, {4, 12, 3}, {0, 5},
                                       {{"None", "UART_PARITY_BIT_NONE"}, {"Odd", "UART_PARITY_BIT_ODD"},
                                        {"Even", "UART_PARITY_BIT_EVEN"}, {"Stick-1", "UART_PARITY_SP_1"},
                                        {"Stick-0", "UART_PARITY_SP_0"}},
                                       "Select parity bit");
// One row, two uses: the TQ4D body prints it in the UART_IRQ_RX_AVAIL line, the CDev_TQ8D406 body
// in the UART_IRQ_RX_DMA_DONE line of its Rx DMA section.
constexpr PropDesc kDrxienRow = Choice(kDrxien, "DRXIEN", kFieldChoiceIrq, {2, 4, 1}, {0, 2}, kOnOff01,
                                       "DMA Rx Complete INT.");
// Printed for UART_IRQ_TX_EMPTY on TQ4D and for UART_IRQ_TX_DMA_DONE on CDev_TQ8D406.
constexpr PropDesc kDtxienRow = Choice(kDtxien, "DTXIEN", kFieldChoiceIrq, {2, 5, 1}, {0, 2}, kOnOff01,
                                       "DMA Tx Complete INT.");
// "Baudrate(BPS)": id 43 on the TQ4D page, 41 on the CDev_TQ8D406 page.
constexpr PropDesc BaudRow(int id)
{
    // Word 11 is the rate asked for, 9600 after a reset; the derive steps read it as a signed
    // number and skip a negative one. The range starts at 0, yet BaudTest reports a rate of 0.
    return Number(id, "Baudrate(BPS)", kFieldInt, {11, 0, 0}, {0, 2000000}, "%d", "%d", "Baud rate in BPS");
}
// The 12 is an index into the image's `value` array of doubles, not into `word`; the derive steps
// store the achieved rate there. On CDev_TQ8D406 with an MCLK of 8 MHz and 9600 asked, 64000000 /
// 9600 is cut to 6666, and 64000000 / 6666 shows as 9600.96.
constexpr PropDesc kActualRow = Number(kActualBps, "Actual BPS", kFieldDoubleGrey, {12, 0, 0}, {0, 2000000},
                                       "%.2lf", "%lf", "Actual baud rate");

}  // namespace

// ---- TQ4D families -------------------------------------------------------------------------

constexpr PropDesc kTq4dFields[] = {
    Group("Line Control reg."),
    kDataSizeRow,
    kStopBitRow,
    kParityRow,
    Group("Interrupt enable reg."),
    kDrxienRow,
    kDtxienRow,
    Group("Baudrate reg."),
    BaudRow(kBaudTq4d),
    Number(kBdr, "BDR", kFieldIntGrey, {8, 0, 0}, {0, 65535}, "%d", "%d", "Baud rate value"),
    Number(kBfr, "BFR", kFieldIntGrey, {9, 0, 0}, {0, 255}, "%d", "%d", "Baud rate fraction"),
    kActualRow,
    EndOfTable(),
};

// The driver is given the baud rate asked for, so BDR, BFR and the actual rate have no line here.
// The name UART$i_IRQ_Callback must match the one in kTq4dCallback, and `uart_buffer` is the array
// GenerateTq4d has declared ahead of the function. The closing HAL_UART_Receive starts the first
// one-byte reception; later ones are started by the callback.
constexpr CodeLine kTq4dBody[] = {
    Write("struct uart_cfg cfg;"),                                                   // 0
    Write(""),
    IntLine(kBaudTq4d, "cfg.baudrate = %d;"),
    ChoiceLine(kDataSize, "cfg.data_bit =  UART_DATA_BIT_%s;"),
    ChoiceLine(kParity, "cfg.parity_bit = %s;"),
    ChoiceLine(kStopBit, "cfg.stop_bit = %s;"),                                      // 5
    Write("HAL_UART_Init(UART_ID_$i, &cfg, UART$i_IRQ_Callback, NULL);"),
    Write(""),
    ChoiceLine(kDrxien, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_RX_AVAIL, %s);"),
    ChoiceLine(kDtxien, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_TX_EMPTY, %s);"),
    Write(""),                                                                       // 10
    Write("HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);"),
    Write(""),
    EndOfCode(),
};

// Echoes a received byte, then asks for the next one. The transmit is the blocking kind and comes
// before the new receive, because both use the first byte of `uart_buffer`: with the order turned
// round, a new byte could overwrite the one being sent.
constexpr const char* kTq4dCallback =
    "static void UART$i_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tint32_t ret;\n"
    "\t\n"
    "\tif (event & UART_EVENT_RECEIVE_DONE)\n"
    "\t{\n"
    "\t\t/* UART received, assign received byte to be transmitted (loopback) */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\tHAL_UART_Transmit(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_BLOCK);\n"
    "\t\t\n"
    "\t\t/* Receive 1 byte again */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t\tret = HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\tif (ret != DRIVER_ERROR_OK)\n"
    "\t\t{\n"
    "\t\t\t/* error occured */\n"
    "\t\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t/* Transmit received byte */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t//ret = HAL_UART_Transmit(UART_ID_0, app_uart_tx_buf, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\tif (ret != DRIVER_ERROR_OK)\n"
    "\t\t{\n"
    "\t\t\t/* error occured */\n"
    "\t\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t//app_uart_rx_done = 1;\n"
    "\t}\n"
    "\t\n"
    "\tif (event & UART_EVENT_TRANSMIT_DONE)\n"
    "\t{\n"
    "\t\t/* do nothing */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t//app_uart_tx_done = 1;\n"
    "\t}\n"
    "\t\n"
    "\t/* error handling */\n"
    "\t//TO DO: Add your code here.\n"
    "\n"
    "}\n";

// ---- CDev_TQ8D406 --------------------------------------------------------------------------

constexpr PropDesc kTq8d406Fields[] = {
    Group("Line Control reg."),
    kDataSizeRow,
    kStopBitRow,
    kParityRow,
    Choice(kIntrPriority, "Intr. Priority", kFieldChoice, {13, 0, 3}, {0, 8}, kLevels, "UART Interrupt Priority"),
    Group("Interrupt enable reg."),
    Choice(kDrie, "DRIE", kFieldChoiceIrq, {2, 0, 1}, {0, 2}, kOnOff01, "Rx Complete INT."),
    Choice(kThreie, "THREIE", kFieldChoiceIrq, {2, 1, 1}, {0, 2}, kOnOff01, "Tx Hold Register Empty INT."),
    Choice(kRlsie, "RLSIE", kFieldChoiceIrq, {2, 2, 1}, {0, 2}, kOnOff01, "Receive Line Status INT."),
    Choice(kTxeie, "TXEIE", kFieldChoiceIrq, {2, 3, 1}, {0, 2}, kOnOff01, "Tx Complete INT."),
    kDrxienRow,
    kDtxienRow,
    Group("Interrupt enable reg."),
    Choice(kTxDmaMode, "Tx DMA Mode", kFieldChoice, {14, 0, 4}, {0, 9}, kDmaChannel,
           "Enable/Select Tx DMA Transfer Channel"),
    Choice(kRxDmaMode, "Rx DMA Mode", kFieldChoice, {14, 4, 4}, {0, 9}, kDmaChannel,
           "Enable/Select Rx DMA Transfer Channel"),
    Group("Baudrate reg."),
    BaudRow(kBaudTq8d406),
    kActualRow,
    EndOfTable(),
};

// The prototype in row 0 lets HAL_UART_Init name the handler, whose definition comes from
// kTq8d406Handler. The configuration lines, `cfg.irq_prio` among them, must stay ahead of
// HAL_UART_Init, which is handed `&cfg`. With "Tx DMA Mode" at DMACH3 the Tx section writes
// `HAL_UART_SetTransmitDMA(UART_ID_$i, DMA_ID_3, 1);` with the instance in place of `$i`.
constexpr CodeLine kTq8d406Body[] = {
    Write("void app_uart$i_irq_handler(uint32_t event, void *context);\n"),          // 0
    Write("struct uart_cfg cfg;\n"),
    IntLine(kBaudTq8d406, "cfg.baudrate = %d;"),
    ChoiceLine(kDataSize, "cfg.data_bit =  UART_DATA_BIT_%s;"),
    ChoiceLine(kParity, "cfg.parity_bit = %s;"),
    ChoiceLine(kStopBit, "cfg.stop_bit = %s;"),                                      // 5
    ChoiceLine(kIntrPriority, "cfg.irq_prio = %s;"),
    Write("HAL_UART_Init(UART_ID_$i, &cfg, app_uart$i_irq_handler, NULL);"),
    IrqWrite(""),
    IrqWrite("/* Enable/Disable Interrupt */"),
    IrqChoiceLine(kDrie, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_RX_AVAIL, %s);"),       // 10
    IrqChoiceLine(kThreie, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_TX_EMPTY, %s);"),
    IrqChoiceLine(kRlsie, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_LINE_STATUS, %s);"),
    IrqChoiceLine(kTxeie, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_TX_EXIT, %s);"),
    Open(kTxDmaMode, 1, 8),
    Write(""),                                                                       // 15
    Write("/* Enable Tx DMA */"),
    IrqChoiceLine(kDtxien, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_TX_DMA_DONE, %s);"),
    ChoiceLine(kTxDmaMode, "HAL_UART_SetTransmitDMA(UART_ID_$i, DMA_ID_%s, 1);"),
    Open(kRxDmaMode, 1, 8),
    Write(""),                                                                       // 20
    Write("/* Enable Rx DMA */"),
    IrqChoiceLine(kDrxien, "HAL_UART_SetIRQ(UART_ID_$i, UART_IRQ_RX_DMA_DONE, %s);"),
    ChoiceLine(kRxDmaMode, "HAL_UART_SetReceiveDMA(UART_ID_$i, DMA_ID_%s, 1);"),
    Close(),
    Write(""),                                                                       // 25
    Write("//HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);"),
    Write(""),
    EndOfCode(),
};

// Its signature must stay the same as the prototype in row 0 of kTq8d406Body. The leading "-" sets
// the signature and the braces apart from the two lines between them.
constexpr CodeLine kTq8d406Handler[] = {
    Write("-void app_uart$i_irq_handler(uint32_t event, void *context)"),
    Write("-{"),
    Write("/* error handling */"),
    Write("//TO DO: Add your code here."),
    Write("-}"),
    EndOfCode(),
};

}  // namespace uart_td

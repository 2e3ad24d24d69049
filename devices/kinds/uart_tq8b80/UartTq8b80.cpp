// UART of the TQ8B80x variant: field and code tables row for row, block defaults by field id,
// the divisor step, the pin check and Init_UART.
#include "kinds/uart_tq8b80/UartTq8b80.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "CDev_Parent.h"
#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace uart_tq8b80 {

using namespace rows;

namespace {

// The code texts are null because the lines that write these choices bring their own strings
// through WithOwnStrings; these names serve the page.
constexpr TextCode kDisableEnable[] = {{"Disable", nullptr}, {"Enable", nullptr}};
// Like the arrays below, this is indexed by the stored choice, so its order must match the choices
// of the field: 0 gives DISABLE, 1 gives ENABLE.
constexpr const char* kOnOff[] = {"DISABLE", "ENABLE"};
constexpr const char* kDataBits[] = {"5", "6", "7", "8"};
// Same order as the "Parity" choices of kUartFields: None, Odd, Even, Stick-1, Stick-0. The stored
// value is this index, not a register code.
constexpr const char* kParities[] = {"UART_PARITY_NONE", "UART_PARITY_ODD", "UART_PARITY_EVEN", "UART_PARITY_SP_1",
                                     "UART_PARITY_SP_0"};
constexpr const char* kStopBits[] = {"UART_STOPBIT_1", "UART_STOPBIT_2"};
// The upper hex digit of the FCR value, four times the choice index, which puts the index in bits
// 6-7. Choice 3, "14", gives C; followed by the digit 7 from kFifoDigits, the line reads 0xC7.
constexpr const char* kTriggerDigits[] = {"0", "4", "8", "C"};
constexpr const char* kFifoDigits[] = {"1", "7"};
// One entry for each value of the three-bit "IRQ Priority" field; the default of 3 writes "3".
constexpr const char* kPriorities[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

}  // namespace

// Two groups are named "Line Control reg."; an edit finds its item under either.
constexpr PropDesc kUartFields[] = {
    Group("Line Control reg."),
    Choice(kDataSize, "Data size", kFieldChoice, {5, 9, 2}, {0, 5},
           {{"5", nullptr}, {"6", nullptr}, {"7", nullptr}, {"8", nullptr}}, "Select bit size"),
    Choice(kStopBit, "Stop bit", kFieldChoice, {5, 7, 1}, {0, 5}, {{"1-Stop bit", nullptr}, {"2-Stop bit", nullptr}},
           "Select Stop bit"),
    Choice(kParity, "Parity", kFieldChoice, {5, 12, 3}, {0, 5},
           {{"None", nullptr}, {"Odd", nullptr}, {"Even", nullptr}, {"Stick-1", nullptr}, {"Stick-0", nullptr}},
           "Select parity bit"),
    Group("FIFO control reg."),
    Choice(kFifoLevel, "FIFO trigger level", kFieldChoice, {4, 6, 2}, {0, 4},
           {{"1", nullptr}, {"4", nullptr}, {"8", nullptr}, {"14", nullptr}}, "Select FIFO trigger level"),
    Choice(kFifoEnable, "Enable FIFO", kFieldChoice, {4, 0, 1}, {0, 2}, kDisableEnable, "FIFO Enable/Disable"),
    Group("Line Control reg."),
    Choice(kTxInv, "TXINV", kFieldChoice, {11, 5, 1}, {0, 2}, {{"Normal", nullptr}, {"Inverted", nullptr}},
           "Tx data inversion selection"),
    Choice(kRxInv, "RXINV", kFieldChoice, {11, 4, 1}, {0, 2}, {{"Normal", nullptr}, {"Inverted", nullptr}},
           "Rx data inversion selection"),
    Group("Inter-frame delay time reg."),
    Choice(kSms, "SMS", kFieldChoice, {11, 7, 1}, {0, 2}, {{"Single-sampling", nullptr}, {"Multi-sampling", nullptr}},
           "Start bit Multi-sampling"),
    Choice(kDms, "DMS", kFieldChoice, {11, 6, 1}, {0, 2}, {{"Sinlge-sampling", nullptr}, {"Multi-sampling", nullptr}},
           "Data bit Multi-sampling"),
    Number(kWaitVal, "WAITVAL", kFieldInt, {11, 0, 3}, {0, 7}, "%d", "%d", "Interval between Successive Data(0 ~3)"),
    Group("Interrupt enable reg."),
    Choice(kRlsie, "RLSIE", kFieldChoiceIrq, {2, 2, 1}, {0, 2}, kDisableEnable, "Receive Line Status INT."),
    Choice(kTxeie, "TXEIE", kFieldChoiceIrq, {2, 3, 1}, {0, 2}, kDisableEnable, "Tx Complete INT."),
    Row(kInterrupt, "Interrupt", kFieldHidden, {2, 0, 6}, {0, 0}, nullptr),
    Choice(kPriority, "IRQ Priority", kFieldChoice, {18, 0, 3}, {0, 8},
           {{"0", nullptr}, {"1", nullptr}, {"2", nullptr}, {"3", nullptr}, {"4", nullptr}, {"5", nullptr},
            {"6", nullptr}, {"7", nullptr}},
           "UART Interrupt priority"),
    Group("Baudrate reg."),
    Number(kBaudrate, "Baudrate(BPS)", kFieldInt, {14, 0, 0}, {0, 2000000}, "%d", "%d", "Baud rate in BPS"),
    Number(kDlmDll, "DLM:DLL", kFieldIntGrey, {9, 0, 0}, {0, 65535}, "%d", "%d", "Baud rate value"),
    Number(kBfr, "BFR", kFieldIntGrey, {10, 0, 0}, {0, 255}, "%d", "%d", "Baud rate fraction"),
    Number(kActualBps, "Actual BPS", kFieldDoubleGrey, {15, 0, 0}, {0, 2000000}, "%.3lf", nullptr, "Actual baud rate"),
    Group("Tx/Rx Buffers."),
    Number(kBufferSize, "TxRxBuffer Size", kFieldIntIrq, {16, 0, 0}, {0, 1024}, "%d", "%d",
           "Tx/Rx buffer size in Interrupt mode(Max. 1024 bytes)"),
    EndOfTable(),
};

// Rows 13 and 14 write one line: "\tUART$i->FCR |= 0x", the trigger digit, "1" or "7", ";".
constexpr CodeLine kUartBody[] = {
    Write("UART_CFG_Type UART_InitStruct;"),                                                  // 0
    IrqWrite("NVIC_IntrConfig nvic_config;"),
    Write(""),
    Write("memset(&UART_InitStruct, 0, sizeof(UART_InitStruct));"),
    IntLine(kBaudrate, "UART_InitStruct.Baud_rate = %d;"),
    WithOwnStrings(ChoiceLine(kDataSize, "UART_InitStruct.Databits =  UART_DATABIT_%s;"), kDataBits),  // 5
    WithOwnStrings(ChoiceLine(kParity, "UART_InitStruct.Parity = %s;"), kParities),
    WithOwnStrings(ChoiceLine(kStopBit, "UART_InitStruct.Stopbits = %s;"), kStopBits),
    IrqWrite("UART_InitStruct.RxTxBuffer = UART$i_Buffer;"),
    IrqIntLine(kBufferSize, "UART_InitStruct.RxBufferSize = %d;"),
    IrqIntLine(kBufferSize, "UART_InitStruct.TxBufferSize = %d;"),              // 10
    Write("UART_Init((UART_Type*)UART$i, &UART_InitStruct);"),
    Write(""),
    WithOwnStrings(ChoiceLine(kFifoLevel, "+\tUART$i->FCR |= 0x%s"), kTriggerDigits),
    WithOwnStrings(ChoiceLine(kFifoEnable, "+%s;\n"), kFifoDigits),
    IntLine(kWaitVal, "UART_IFDelayConfig((UART_Type*)UART$i, %d);"),                      // 15
    Open(kTxInv, 1, 1, "UART$i->DTR |= 0x10;\t//TXINV = 1:\tInverted Tx polarity"),
    Open(kRxInv, 1, 1, "UART$i->DTR |= 0x20;\t//RXINV = 1:\tInverted Rx polarity"),
    Open(kSms, 1, 1, "UART$i->DTR |= 0x80;\t//SMS = 1:\t\tStart bit multisampling is enabled"),
    Open(kDms, 1, 1, "UART$i->DTR |= 0x40;\t//DMS = 1:\t\tData multisampling is enabled"),
    Close(),                                                                                  // 20
    IrqWrite(""),
    WithOwnStrings(IrqChoiceLine(kRlsie, "UART_IntConfig((UART_Type*)UART$i, UART_INTCFG_RLS, %s);"),
                   kOnOff),
    WithOwnStrings(IrqChoiceLine(kTxeie, "UART_IntConfig((UART_Type*)UART$i, UART_INTCFG_TXE, %s);"),
                   kOnOff),
    IrqWrite(""),
    IrqWrite("nvic_config.nIRQ_Number = UART$i_IRQn;"),                 // 25
    IrqWrite("nvic_config.Preemption_Priority= PRIO_UART$i_PREEMPTION;"),
    IrqWrite("nvic_config.Subpriority= PRIO_UART$i_SUBPRIORITY;"),
    IrqWrite("nvic_config.IntrEnable = INTR_ENABLE;"),
    IrqWrite("NVIC_ConfigureInterrupt(NVIC, &nvic_config);"),
    WithOwnStrings(IrqChoiceLine(kPriority, "NVIC_SetPriority(UART$i_IRQn, %s);"), kPriorities),  // 30
    EndOfCode(),
};

// Works in 256ths of the divisor of PCLK / 32: PCLK / 32 / baud x 256 is PCLK / baud x 8. At 48
// MHz and 115200 baud this is 3333.33, cut to 3333, so the whole part is 13, the fraction 5 and
// the actual rate about 115211.52.
UartDivisor FitUartDivisor(double pclkHz, std::uint32_t baud)
{
    // A baud of 0 would divide by zero. The negated comparison also turns away a NaN clock, which
    // a test for pclkHz <= 0 would let through; isfinite turns away infinity.
    if (baud == 0 || !(pclkHz > 0) || !std::isfinite(pclkHz))
        return {};
    // The limit is applied while the value is still a double, since converting one that does not
    // fit the integer type is undefined. At 1 baud it takes effect from a clock of about 268 MHz.
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    const double d = std::trunc(pclkHz / baud * 8.0);
    const auto divisor = static_cast<std::uint32_t>(d < kLargest ? d : kLargest);
    // A baud above eight times the clock truncates to 0, which would be a division by zero in the
    // return below.
    if (divisor == 0)
        return {};
    // The actual rate comes from the truncated divisor, not from the request. Truncation and the
    // upper limit both make the divisor smaller, so the rate is the requested one or a little
    // faster.
    return {divisor >> 8, divisor & 0xFFu, pclkHz / divisor * 8.0};
}

}  // namespace uart_tq8b80

namespace {

using namespace uart_tq8b80;

// Sets three fields by id and leaves the rest of the block as it is. The divisor, its fraction and
// the actual rate still have to be worked out by FitUartDivisors.
void ResetUartBlocks(RegImage& block, int)
{
    CDev_Parent::SetFieldValue(block, kUartFields, kBaudrate, 38400);
    CDev_Parent::SetFieldValue(block, kUartFields, kDataSize, 3);  // "8"
    // Here index and shown text agree, so 3 is priority "3"; for the data size above, 3 is the
    // index of "8".
    CDev_Parent::SetFieldValue(block, kUartFields, kPriority, 3);
}

// Recomputes the three grey results of each block from its requested rate. When FitUartDivisor
// gets no usable clock or rate, its empty result is stored too, so results of an earlier clock do
// not stay behind.
void FitUartDivisors(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Read once, since the blocks of one specification share its clock.
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& uart : family.Blocks(blockSpec.id)) {
        const UartDivisor d = FitUartDivisor(pclk, CDev_Parent::GetFieldValue(uart, kUartFields, kBaudrate));
        CDev_Parent::SetFieldValue(uart, kUartFields, kDlmDll, d.dlmDll);
        CDev_Parent::SetFieldValue(uart, kUartFields, kBfr, d.bfr);
        // "Actual BPS" is a double and lives in the block's value array, where BaudStep reads it,
        // so it needs the double setter; the two divisor fields are integers.
        CDev_Parent::SetFieldDouble(uart, kUartFields, kActualBps, d.actual);
    }
}

// "TXDn" and "RXDn" each on exactly one pin; a problem blames the UART itself.
constexpr FamilyFrame::PinRule kOwnPins{true, true, true, FamilyFrame::Blame::Self, nullptr};

// The pins.
bool CheckUart(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The block and the instance number are unnamed because the outcome rests on the pins of the
    // entry alone. The blame reference is handed on so that the pin check can name the entry at
    // fault.
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage&, int, int& blame) {
        return family.CheckEntryPins(entry, kOwnPins, blame);
    });
}

// The word (or double) of a field of the table.
constexpr int FieldWord(int id)
{
    // Group rows are headings without a value, so they are passed over whatever id they carry. The
    // result is 14 for kBaudrate, an index into word, and 15 for kActualBps, an index into value.
    for (const PropDesc& row : kUartFields)
        if (row.id == id && row.kind != kFieldGroup)
            return row.word;
    // Reached when no row has the id. The result is used as an array index, so callers must ask
    // for ids that are in the table, as both uses here do.
    return -1;
}

// The step of the truncated divisor, read from what the fit stored: DLM:DLL and BFR are the whole
// and 256ths of the divisor of PCLK / 32, held at its signed 32-bit end.
double BaudStep(const ItemPlace& p)
{
    const RegImage& uart = *p.block;
    // Uses the stored results, so FitUartDivisors must have run since the last change of rate or
    // clock. The last argument is the largest whole part the fit can give, 2147483647 >> 8 =
    // 8388607; it has to change along with kLargest in FitUartDivisor.
    return FractionalBaudStep(CDev_Parent::GetFieldValue(uart, kUartFields, kBaudrate),
                              CDev_Parent::GetFieldValue(uart, kUartFields, kDlmDll),
                              CDev_Parent::GetFieldValue(uart, kUartFields, kBfr), uart.value[FieldWord(kActualBps)],
                              std::numeric_limits<std::int32_t>::max() >> 8);
}

// "Baudrate(BPS)" takes what its field holds; the code gets "Actual BPS".
constexpr ItemSpec kItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate(BPS)", .quantity = Quantity::SerialRate,
     .askedWord = FieldWord(kBaudrate), .codeValue = FieldWord(kActualBps), .step = BaudStep},
};

// A buffer size or an interrupt enable puts the buffer ahead of the function.
void GenInitUart(FamilyFrame& family, const RegImage& block, int n)
{
    const std::uint32_t size = CDev_Parent::GetFieldValue(block, kUartFields, kBufferSize);
    // The hidden field spans bits 0-5 of word 2, so one read covers RLSIE (bit 2), TXEIE (bit 3)
    // and the bits around them. RLSIE alone reads as 4.
    const std::uint32_t irq = CDev_Parent::GetFieldValue(block, kUartFields, kInterrupt);
    // This must come before WriteInit, because the function body names UART$i_Buffer and C needs
    // the declaration first. The one size serves both directions: 64 gives an array of 64 + 64 + 1
    // = 129 bytes. With an interrupt on and a size of 0, the added 1 keeps the array from having
    // no elements.
    if (size + irq != 0)
        family.WritePeriLine("\n#define UART%d_TX_BUF_SIZE %d\n#define UART%d_RX_BUF_SIZE %d\n"
                             "static uint8_t UART%d_Buffer[UART%d_TX_BUF_SIZE + UART%d_RX_BUF_SIZE + 1]; \n",
                             n, size, n, size, n, n, n);
    // kUartBody refers to its fields by id, so it has to be passed with kUartFields, the table
    // that defines them.
    WriteInit(family, block, n, InitTables{kUartFields, kUartBody}, InitForm{"Init_UART%d"});
}

}  // namespace

// The page, the defaults, the divisor step and the code all reach the block through kUartFields.
// Moving a field to another word there moves it for all of them, and kItems follows through
// FieldWord.
const Kind kUartTq8b80{
    .fields = kUartFields,
    .items = kItems,
    .reset = ResetUartBlocks,
    .check = CheckUart,
    .derive = FitUartDivisors,
    .generate = GenInitUart,
};

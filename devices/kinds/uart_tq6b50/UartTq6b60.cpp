// UART of the PLL families: the records on the TQ6B50x-variant body and their Init_UART<n>.
#include "kinds/uart_tq6b50/UartTq6b60.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/uart_tq6b50/UartPage.h"

using namespace pages;
using namespace uart_tq6b50;

namespace {

constexpr const char* kParityNames[] = {"NONE", "ODD", "EVEN", "SP_1", "SP_0"};

// Interrupt enables in the order their lines are written: bit 3 first; bit 0 is named by the family.
struct IrqLine {
    int bit;
    const char* config;
};
constexpr IrqLine kIrqLines[] = {{3, "TXE"}, {2, "RLS"}, {1, "THRE"}};

// What the families' Init_UART<n> differ in.
struct UartCode {
    const UartRateWords& words;
    const char* memset;        // nullptr: none
    const char* init;          // "%d" the instance
    const char* dataControl;   // "%d" the instance, "%s" RXINV or TXINV
    const char* interrupt;     // "%d" the instance, "%s" the source
    const char* receiveIrq;    // the source of bit 0
    const char* handler;
};

// The ring buffer of TQ6B65x: declared before the function when its sizes add up above 0.
void WriteBufferDeclaration(FamilyFrame& family, const UartRateWords& w, const RegImage& b, int n)
{
    const std::uint64_t size = std::uint64_t{b.word[w.txBuffer]} + b.word[w.rxBuffer];
    if (size == 0)
        return;
    family.WritePeriLine("static\tuint8_t\tUART%d_RxTxBuffer[%d];", n, size);
    family.WritePeriLine("");
}

void WriteBufferLines(FamilyFrame& family, const UartRateWords& w, const RegImage& b, int n)
{
    if (b.word[w.txBuffer] == 0 && b.word[w.rxBuffer] == 0)
        family.WritePeriLine("UARTConfigStruct.RxTxBuffer = NULL;");
    else
        family.WritePeriLine("UARTConfigStruct.RxTxBuffer = UART%d_RxTxBuffer;", n);
    family.WritePeriLine("UARTConfigStruct.TxBufferSize = %d;", pll_code::Unsigned(b.word[w.txBuffer]));
    family.WritePeriLine("UARTConfigStruct.RxBufferSize = %d;", pll_code::Unsigned(b.word[w.rxBuffer]));
}

template <const UartCode& C>
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    const bool buffers = C.words.txBuffer >= 0;
    const std::uint32_t line = b.word[kLineWord], data = b.word[kDataWord];
    if (buffers)
        WriteBufferDeclaration(family, C.words, b, n);
    family.BeginInitFunction("Init_UART%d", n);
    family.WritePeriLine("UART_CFG_Type UARTConfigStruct;");
    family.WritePeriLine("");
    if (C.memset)
        family.WritePeriLine("%s", C.memset);
    family.WritePeriLine("UARTConfigStruct.Baud_rate = %d;", RequestedRate(C.words, b));
    family.WritePeriLine("UARTConfigStruct.Databits = UART_DATABIT_%d;", Field(line, 0, 2) + 5);
    family.WritePeriLine("UARTConfigStruct.Parity = UART_PARITY_%s;", kParityNames[ParityChoice(b)]);
    family.WritePeriLine("UARTConfigStruct.Stopbits = UART_STOPBIT_%d;", Field(line, 2, 1) + 1);
    if (buffers)
        WriteBufferLines(family, C.words, b, n);
    family.WritePeriLine(C.init, n);
    if (Bit(data, kRxInvertBit))
        family.WritePeriLine(C.dataControl, n, "RXINV");
    if (Bit(data, kTxInvertBit))
        family.WritePeriLine(C.dataControl, n, "TXINV");
    const std::uint32_t irq = Field(b.word[kIrqWord], 0, 4);
    if (irq == 0) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    for (const IrqLine& l : kIrqLines)
        if (Bit(irq, l.bit))
            family.WritePeriLine(C.interrupt, n, l.config);
    if (Bit(irq, 0))
        family.WritePeriLine(C.interrupt, n, C.receiveIrq);
    pll_code::WriteNvicLines(family, "UART" + std::to_string(n), 3);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(C.handler, n);
}

// The handler of TQ6B60x and TQ6B70x, which decodes the interrupt source. The echo demo follows
// the UART option's own define.
#define UART_HANDLER(receive, send)                                                                           \
    "void UART$i_IRQHandler(void)\n{\n\tUART_Type *p = (UART_Type*)UART$i;\n\tuint32_t intsrc, tmp, tmp1;\n\t\n" \
    "\t/* Determine the interrupt source */\n\tintsrc = p->IIR;\n\ttmp = intsrc & UART_IIR_INTID_MASK;\n\n"         \
    "\t// Receive Line Status\n\tif (tmp == UART_IIR_INTID_RLS)\n\t{\n\t\t// Check line status\n"                    \
    "\t\ttmp1 = p->LSR;\n\t\t// Mask out the Receive Ready and Transmit Holding empty status\n"                      \
    "\t\ttmp1 &= (UART_LSR_OE | UART_LSR_PE | UART_LSR_FE | UART_LSR_BI);\n\t\t// If any error exist\n"             \
    "\t\tif (tmp1)\n\t\t{\n\t\t\t//TO DO: Add your code from here. for error processing\n\t\t\t\n\t\t}\n\t}\n\t\n"    \
    "\t// Receive Data Available or Character time-out\n\tif (tmp == UART_IIR_INTID_RDA)\n\t{\n"                     \
    "\t\t//TO DO: Add your code from here. for Receiving\n#ifdef _DEMO_UART_ECHO\n"                                   \
    "\t\tint rxdata = " receive "(p);\n\t\t" send "(p, rxdata);\n#endif\t\t\n\t}\n\t\n"                               \
    "\t// Transmit Holding Empty\n\tif (tmp == UART_IIR_INTID_THRE)\n\t{\n"                                          \
    "\t\t//TO DO: Add your code from here. for Sending\n\t\t\n\t}\n}\n"

constexpr UartCode kCodeTq6b60{
    kUartRateWords,
    nullptr,
    "HAL_UART_Init((UART_Type *)UART%d, &UARTConfigStruct);",
    "HAL_UART_DataControlConfig((UART_Type *)UART%d, UART_DATA_CONTROL_%s, ENABLE);",
    "HAL_UART_ConfigInterrupt((UART_Type *)UART%d, UART_INTCFG_%s, ENABLE);",
    "RBR",
    UART_HANDLER("HAL_UART_ReceiveByte", "HAL_UART_TransmitByte"),
};
constexpr UartCode kCodeTq6b65{
    kUartRateWordsTq6b65,
    "memset((void*)&UARTConfigStruct, 0, sizeof(UARTConfigStruct));",
    kCodeTq6b60.init,
    kCodeTq6b60.dataControl,
    kCodeTq6b60.interrupt,
    "DR",
    "void UART$i_IRQHandler(void)\n{\n\tUART_Type\t*p = (UART_Type*)UART$i;\n\tUART_Handler(p);\n}\n",
};
constexpr UartCode kCodeTq6b70{
    kUartRateWords,
    nullptr,
    "UART_Init(UART%d, &UARTConfigStruct);",
    "UART_DataControlConfig(UART%d, UART_DATA_CONTROL_%s, ENABLE);",
    "UART_IntConfig(UART%d, UART_INTCFG_%s, ENABLE);",
    "RBR",
    UART_HANDLER("UART_ReceiveByte", "UART_SendByte"),
};

#undef UART_HANDLER

template <const UartCode& C>
constexpr Kind PllUart()
{
    using Steps = UartSteps<C.words>;
    return CodeBuiltKind({Steps::Build, Steps::Change, Steps::Refresh, Steps::Check, Steps::Derive, Generate<C>,
                          Steps::Reset});
}

}  // namespace

const Kind kUartTq6b60 = PllUart<kCodeTq6b60>();
const Kind kUartTq6b65 = PllUart<kCodeTq6b65>();
const Kind kUartTq6b70 = PllUart<kCodeTq6b70>();

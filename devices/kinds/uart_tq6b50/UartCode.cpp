// Init_UART<n> of the families of the TQ6B50x-variant UART body.
#include "kinds/uart_tq6b50/UartCode.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"

using namespace pages;

namespace uart_tq6b50 {

namespace {

constexpr const char* kParityNames[] = {"NONE", "ODD", "EVEN", "SP_1", "SP_0"};

// Interrupt enables in the order their lines are written: bit 3 first; bit 0 is named by the family.
struct IrqLine {
    int bit;
    const char* config;
};
constexpr IrqLine kIrqLines[] = {{3, "TXE"}, {2, "RLS"}, {1, "THRE"}};

// TQ6B65x's ring buffer: declared before the function when its sizes add up above 0.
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
    family.WritePeriLine("UARTConfigStruct.TxBufferSize = %d;", std::uint64_t{b.word[w.txBuffer]});
    family.WritePeriLine("UARTConfigStruct.RxBufferSize = %d;", std::uint64_t{b.word[w.rxBuffer]});
}

}  // namespace

void WriteUartInit(FamilyFrame& family, const RegImage& b, int n, const UartCode& c)
{
    const bool buffers = c.words.txBuffer >= 0;
    const std::uint32_t line = b.word[kLineWord], data = b.word[kDataWord];
    if (buffers)
        WriteBufferDeclaration(family, c.words, b, n);
    family.BeginInitFunction("Init_UART%d", n);
    family.WritePeriLine("%s", c.declaration);
    family.WritePeriLine("");
    if (c.memset)
        family.WritePeriLine("%s", c.memset);
    family.WritePeriLine(c.rate, RequestedRate(c.words, b));
    family.WritePeriLine(c.dataBits, Field(line, 0, 2) + 5);
    family.WritePeriLine(c.parity, kParityNames[ParityChoice(b)]);
    family.WritePeriLine(c.stopBits, Field(line, 2, 1) + 1);
    if (buffers)
        WriteBufferLines(family, c.words, b, n);
    family.WritePeriLine(c.init, n);
    if (Bit(data, kRxInvertBit))
        family.WritePeriLine(c.dataControl, n, "RXINV");
    if (Bit(data, kTxInvertBit))
        family.WritePeriLine(c.dataControl, n, "TXINV");
    const std::uint32_t irq = Field(b.word[kIrqWord], 0, 4);
    if (irq == 0) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    for (const IrqLine& l : kIrqLines)
        if (Bit(irq, l.bit))
            family.WritePeriLine(c.interrupt, n, l.config);
    if (Bit(irq, 0))
        family.WritePeriLine(c.interrupt, n, c.receiveIrq);
    c.nvic(family, "UART" + std::to_string(n), 3);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(c.handler, n);
}

}  // namespace uart_tq6b50

// Init_UART<n> of the families of the TQ6B50x-variant UART body.
#include "kinds/uart_tq6b50/UartCode.h"

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"

using namespace pages;

namespace uart_tq6b50 {

// Turns the register image of one UART into the text of Init_UART<n> and, with an interrupt
// enabled, its handler. A UartCode pairs a layout, which says in which words the settings lie,
// with driver texts such as these, which say how the lines read. WriteUartInit passes the texts to
// WritePeriLine as formats, so their `%d` and `%s` must keep the number and order of the arguments
// given there.
const UartTexts kUartnTexts{
    .declaration = "UARTn_CFG_Type UARTConfigStruct;",
    .memset = nullptr,
    .rate = "UARTConfigStruct.Baudrate = %d;",
    .dataBits = "UARTConfigStruct.Databits = UARTn_DATA_BIT_%d;",
    .parity = "UARTConfigStruct.Parity = UARTn_PARITY_BIT_%s;",
    .stopBits = "UARTConfigStruct.Stopbits = UARTn_STOP_BIT_%d;",
    .init = "HAL_UART_Init((UARTn_Type *)UART%d, &UARTConfigStruct);",
    .dataControl = "HAL_UART_DataControlConfig((UARTn_Type *)UART%d, UARTn_DATA_CONTROL_%s, ENABLE);",
    .interrupt = "HAL_UART_ConfigInterrupt((UARTn_Type *)UART%d, UARTn_INTCFG_%s, ENABLE);",
    .receiveIrq = "RBR",
};

namespace {

// Indexed by ParityChoice (0 to 4), so the order must stay that of the page's parity list.
constexpr const char* kParityNames[] = {"NONE", "ODD", "EVEN", "SP_1", "SP_0"};

// Interrupt enables in the order their lines are written: bit 3 first; bit 0 is named by the driver.
struct IrqLine {
    int bit;
    const char* config;
};
constexpr IrqLine kIrqLines[] = {{3, "TXE"}, {2, "RLS"}, {1, "THRE"}};

// Widened to 64 bits so that the sum of two sizes cannot wrap: 0xFFFFFFFF + 1 stays above 0
// instead of becoming 0.
std::uint64_t Size(const RegImage& b, int word) { return b.word[word]; }

// TQ6B65x's ring buffer: declared before the function when its sizes add up above 0.
void WriteBufferDeclaration(FamilyFrame& family, const UartLayout& l, const RegImage& b, int n)
{
    const std::uint64_t size = Size(b, l.txBufferWord) + Size(b, l.rxBufferWord);
    if (size == 0)
        return;
    family.WritePeriLine("static\tuint8_t\tUART%d_RxTxBuffer[%d];", n, size);
    family.WritePeriLine("");
}

void WriteBufferLines(FamilyFrame& family, const UartLayout& l, const RegImage& b, int n)
{
    // True exactly when WriteBufferDeclaration wrote no array, so the buffer's name is used only
    // where it is declared.
    if (Size(b, l.txBufferWord) == 0 && Size(b, l.rxBufferWord) == 0)
        family.WritePeriLine("UARTConfigStruct.RxTxBuffer = NULL;");
    else
        family.WritePeriLine("UARTConfigStruct.RxTxBuffer = UART%d_RxTxBuffer;", n);
    family.WritePeriLine("UARTConfigStruct.TxBufferSize = %d;", Size(b, l.txBufferWord));
    family.WritePeriLine("UARTConfigStruct.RxBufferSize = %d;", Size(b, l.rxBufferWord));
}

}  // namespace

void WriteUartInit(FamilyFrame& family, const UartCode& c, const RegImage& b, int n)
{
    const UartLayout& l = *c.layout;
    const UartTexts& t = *c.texts;
    const bool buffers = l.txBufferWord >= 0;
    const std::uint32_t line = b.word[kLineWord], data = b.word[kDataWord];
    // Must come before BeginInitFunction, as the array is a file-level static.
    if (buffers)
        WriteBufferDeclaration(family, l, b, n);
    family.BeginInitFunction("Init_UART%d", n);
    family.WritePeriLine("%s", t.declaration);
    family.WritePeriLine("");
    // Stands before the member lines; a memset after them would wipe what they set.
    if (t.memset)
        family.WritePeriLine("%s", t.memset);
    family.WritePeriLine(t.rate, RequestedRate(l, b));
    // The two bits 0 to 3 stand for 5 to 8 data bits.
    family.WritePeriLine(t.dataBits, static_cast<int>(Field(line, 0, 2)) + 5);
    family.WritePeriLine(t.parity, kParityNames[ParityChoice(b)]);
    family.WritePeriLine(t.stopBits, static_cast<int>(Field(line, 2, 1)) + 1);
    if (buffers)
        WriteBufferLines(family, l, b, n);
    family.WritePeriLine(t.init, n);
    if (Bit(data, kRxInvertBit))
        family.WritePeriLine(t.dataControl, n, "RXINV");
    if (Bit(data, kTxInvertBit))
        family.WritePeriLine(t.dataControl, n, "TXINV");
    const std::uint32_t irq = Field(b.word[kIrqWord], 0, 4);
    // Without an enable in bits 0-3 there are no NVIC lines and no handler; the function still has
    // to be closed here.
    if (irq == 0) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    for (const IrqLine& i : kIrqLines)
        if (Bit(irq, i.bit))
            family.WritePeriLine(t.interrupt, n, i.config);
    if (Bit(irq, 0))
        family.WritePeriLine(t.interrupt, n, t.receiveIrq);
    WriteNvicLines(family, "UART" + std::to_string(n), 3, c.maskLine);
    family.EndInitFunction("");
    // Comes after EndInitFunction so that the handler lands outside the function body.
    family.WriteHandlerTemplate(c.handler, n);
}

}  // namespace uart_tq6b50

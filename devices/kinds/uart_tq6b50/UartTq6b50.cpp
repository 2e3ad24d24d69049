// UART of the TQ6B50x variant: the kind record on the page pieces, and Init_UART<n>.
#include "kinds/uart_tq6b50/UartTq6b50.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/uart_tq6b50/UartPage.h"

using namespace pages;
using namespace uart_tq6b50;

namespace {

// The echo demo follows the UART option's own define.
constexpr const char* kHandler =
    "void UART$i_Handler(void)\n"
    "{\n"
    "\tUARTn_Type *p = (UARTn_Type*)UART$i;\n"
    "\tuint32_t iir, status;\n"
    "\t\n"
    "\t/* Determine the interrupt source */\n"
    "\tiir = p->IIR;\n"
    "\tstatus = iir & UARTn_IIR_INTID_MASK;\n"
    "\n"
    "\t// Receive Line Status\n"
    "\tif (status == UARTn_IIR_INTID_RLS)\n"
    "\t{\n"
    "\t\t// Check line status\n"
    "\t\tint lsr = p->LSR;\n"
    "\t\t// Mask out the Receive Ready and Transmit Holding empty status\n"
    "\t\tlsr &= (UARTn_LSR_OE | UARTn_LSR_PE | UARTn_LSR_FE | UARTn_LSR_BI);\n"
    "\t\t// If any error exist\n"
    "\t\tif (lsr)\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here. for error processing\n"
    "\t\t\t\n"
    "\t\t}\n"
    "\t}\n"
    "\t\n"
    "\t// Receive Data Available or Character time-out\n"
    "\tif (status == UARTn_IIR_INTID_RDA)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here. for Receiving\n"
    "#ifdef _DEMO_UART_ECHO\n"
    "\t\tint rxdata = HAL_UART_ReceiveByte(p);\n"
    "\t\tHAL_UART_TransmitByte(p, rxdata);\n"
    "#endif\t\t\n"
    "\t}\n"
    "\t\n"
    "\t// Transmit Holding Empty\n"
    "\tif (status == UARTn_IIR_INTID_THRE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here. for Sending\n"
    "\t}\n"
    "}\n";

// ParityChoice indexes this array with 0 to 4, so the order must stay none, odd, even, forced 1,
// forced 0. Each entry completes UARTn_PARITY_BIT_ in Generate.
constexpr const char* kParityNames[] = {"NONE", "ODD", "EVEN", "SP_1", "SP_0"};

// Interrupt enables in the order their lines are written: bit 3 first.
struct IrqLine {
    int bit;
    const char* config;
};
// The order here is the order of the generated lines, whatever the bit numbers: enables of 5 (bits
// 2 and 0) give the RLS line, then the RBR line.
constexpr IrqLine kIrqLines[] = {{3, "TXE"}, {2, "RLS"}, {1, "THRE"}, {0, "RBR"}};

// Fills the configuration structure from the block, writes the init call, then adds only the
// inversions and interrupt enables that are set. Both ways out must call EndInitFunction to match
// BeginInitFunction.
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t line = b.word[kLineWord], data = b.word[kDataWord];
    family.BeginInitFunction("Init_UART%d", n);
    family.WritePeriLine("UARTn_CFG_Type UARTConfigStruct;");
    family.WritePeriLine("");
    // The rate as requested goes into the code; the achieved rate that the divisor gives is not
    // read here.
    family.WritePeriLine("UARTConfigStruct.Baudrate = %d;", RequestedRate(kUartLayoutTq6b50, b));
    // The two-bit code 0 to 3 stands for 5 to 8 data bits, so the default of 8 bits is stored as 3
    // and gives UARTn_DATA_BIT_8.
    family.WritePeriLine("UARTConfigStruct.Databits = UARTn_DATA_BIT_%d;", static_cast<int>(Field(line, 0, 2)) + 5);
    family.WritePeriLine("UARTConfigStruct.Parity = UARTn_PARITY_BIT_%s;", kParityNames[ParityChoice(b)]);
    family.WritePeriLine("UARTConfigStruct.Stopbits = UARTn_STOP_BIT_%d;", static_cast<int>(Field(line, 2, 1)) + 1);
    family.WritePeriLine("HAL_UART_Init((UARTn_Type *)UART%d, &UARTConfigStruct);", n);
    if (Bit(data, kRxInvertBit))
        family.WritePeriLine("HAL_UART_DataControlConfig((UARTn_Type *)UART%d, UARTn_DATA_CONTROL_RXINV, ENABLE);", n);
    if (Bit(data, kTxInvertBit))
        family.WritePeriLine("HAL_UART_DataControlConfig((UARTn_Type *)UART%d, UARTn_DATA_CONTROL_TXINV, ENABLE);", n);
    // Only the low four bits count, the same four that kIrqLines covers, so a nonzero value writes
    // at least one enable line.
    const std::uint32_t irq = Field(b.word[kIrqWord], 0, 4);
    // With no interrupt enabled the function is closed here, and neither NVIC lines nor a handler
    // are written.
    if (irq == 0) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    for (const IrqLine& l : kIrqLines)
        if (Bit(irq, l.bit))
            family.WritePeriLine("HAL_UART_ConfigInterrupt((UARTn_Type *)UART%d, UARTn_INTCFG_%s, ENABLE);", n, l.config);
    WriteNvicLines(family, "UART" + std::to_string(n), 3);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(kHandler, n);
}

using Ops = UartOps<&kUartLayoutTq6b50>;

}  // namespace

// The entries go by position. Generate is the one function of this file; the others come from
// UartOps, tied to kUartLayoutTq6b50, the layout Generate also passes to RequestedRate.
const Kind kUartTq6b50 =
    CodeBuiltKind({Ops::Build, Ops::Change, Ops::Refresh, Ops::Check, Ops::Derive, Generate, Ops::Reset});

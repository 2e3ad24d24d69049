// UART of the TQ6N families: the TQ6N handler and the two records on the TQ6B50x-variant body.
#include "kinds/uart_tq6n/UartTq6n.h"

#include "kinds/uart_tq6b50/UartCode.h"

using namespace uart_tq6b50;

namespace {

// The echo demo follows the UART option's own define.
constexpr const char* kHandler =
    "void UART$i_Handler(void)\n"
    "{\n"
    "\tUARTn_Type *p = (UARTn_Type*)UART$i;\n"
    "\tuint32_t intsrc, tmp, tmp1;\n"
    "\t\n"
    "\t/* Determine the interrupt source */\n"
    "\tintsrc = p->IIR;\n"
    "\ttmp = intsrc & UARTn_IIR_INTID_MASK;\n"
    "\n"
    "\t// Receive Line Status\n"
    "\tif (tmp == UARTn_IIR_INTID_RLS)\n"
    "\t{\n"
    "\t\t// Check line status\n"
    "\t\ttmp1 = p->LSR;\n"
    "\t\t// Mask out the Receive Ready and Transmit Holding empty status\n"
    "\t\ttmp1 &= (UARTn_LSR_OE | UARTn_LSR_PE | UARTn_LSR_FE | UARTn_LSR_BI);\n"
    "\t\t// If any error exist\n"
    "\t\tif (tmp1)\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here. for error processing\n"
    "\t\t\t\n"
    "\t\t}\n"
    "\t}\n"
    "\t\n"
    "\t// Receive Data Available or Character time-out\n"
    "\tif (tmp == UARTn_IIR_INTID_RDA)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here. for Receiving\n"
    "#ifdef _DEMO_UART_ECHO\n"
    "\t\tint rxdata = HAL_UART_ReceiveByte(p);\n"
    "\t\tHAL_UART_TransmitByte(p, rxdata);\n"
    "#endif\t\t\n"
    "\t}\n"
    "\t\n"
    "\t// Transmit Holding Empty\n"
    "\tif (tmp == UARTn_IIR_INTID_THRE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here. for Sending\n"
    "\t\t\n"
    "\t}\n"
    "}\n";

// kUartLayoutTq6n keeps the TQ6B50x word positions, with the requested rate in word 10 and the
// achieved rate in value[11]. It differs in showing the rate as an integer and in keeping the
// divisor words when there is no clock.
constexpr UartCode kCodeTq6n{&kUartLayoutTq6n, &kUartnTexts, kHandler, false};
// The last member, true here, adds the line that unmasks the interrupt. Layout, texts and handler
// are those of kCodeTq6n, so an edit to any of them reaches both records.
constexpr UartCode kCodeTq6w90{&kUartLayoutTq6n, &kUartnTexts, kHandler, true};

}  // namespace

// Both kinds differ only in the code record given as template argument.
const Kind kUartTq6n = UartKind<&kCodeTq6n>();
const Kind kUartTq6w90 = UartKind<&kCodeTq6w90>();

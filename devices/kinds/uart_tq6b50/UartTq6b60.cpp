// UART of the PLL families: the records on the TQ6B50x-variant body and their Init_UART<n>.
#include "kinds/uart_tq6b50/UartTq6b60.h"

#include "kinds/uart_tq6b50/UartCode.h"

using namespace uart_tq6b50;

namespace {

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

// The lines every PLL family writes alike.
#define PLL_UART_FRAME                                                   \
    .declaration = "UART_CFG_Type UARTConfigStruct;",                      \
    .memset = nullptr, .rate = "UARTConfigStruct.Baud_rate = %d;",         \
    .dataBits = "UARTConfigStruct.Databits = UART_DATABIT_%d;",            \
    .parity = "UARTConfigStruct.Parity = UART_PARITY_%s;",                 \
    .stopBits = "UARTConfigStruct.Stopbits = UART_STOPBIT_%d;"

// These are printf formats: the instance number fills the %d of the calls, and the data control or
// interrupt name fills the %s. kTextsTq6b65 copies most of its members from here, so a change to
// those texts changes the TQ6B65x code as well.
constexpr UartTexts kTextsTq6b60{
    PLL_UART_FRAME,
    .init = "HAL_UART_Init((UART_Type *)UART%d, &UARTConfigStruct);",
    .dataControl = "HAL_UART_DataControlConfig((UART_Type *)UART%d, UART_DATA_CONTROL_%s, ENABLE);",
    .interrupt = "HAL_UART_ConfigInterrupt((UART_Type *)UART%d, UART_INTCFG_%s, ENABLE);",
    .receiveIrq = "RBR",
};
// TQ6B65x clears the structure and names its ring buffer.
constexpr UartTexts kTextsTq6b65{
    .declaration = kTextsTq6b60.declaration,
    .memset = "memset((void*)&UARTConfigStruct, 0, sizeof(UARTConfigStruct));",
    .rate = kTextsTq6b60.rate, .dataBits = kTextsTq6b60.dataBits, .parity = kTextsTq6b60.parity,
    .stopBits = kTextsTq6b60.stopBits, .init = kTextsTq6b60.init, .dataControl = kTextsTq6b60.dataControl,
    .interrupt = kTextsTq6b60.interrupt, .receiveIrq = "DR",
};
// Shares the structure lines with kTextsTq6b60 through PLL_UART_FRAME, but the driver calls have
// no HAL_ prefix and pass UART%d without a cast, and interrupts go through UART_IntConfig.
constexpr UartTexts kTextsTq6b70{
    PLL_UART_FRAME,
    .init = "UART_Init(UART%d, &UARTConfigStruct);",
    .dataControl = "UART_DataControlConfig(UART%d, UART_DATA_CONTROL_%s, ENABLE);",
    .interrupt = "UART_IntConfig(UART%d, UART_INTCFG_%s, ENABLE);",
    .receiveIrq = "RBR",
};

#undef PLL_UART_FRAME

// The PLL families write no mask line after the NVIC lines.
constexpr UartCode kCodeTq6b60{&kUartLayoutTq6b50, &kTextsTq6b60,
                               UART_HANDLER("HAL_UART_ReceiveByte", "HAL_UART_TransmitByte"), false};
// The layout must be the TQ6B65x one: there word 10 holds the transmit buffer size, which the
// TQ6B50x layout would read as the requested rate. The handler passes the UART to UART_Handler and
// decodes no interrupt source itself, so it has no echo block.
constexpr UartCode kCodeTq6b65{
    &kUartLayoutTq6b65, &kTextsTq6b65,
    "void UART$i_IRQHandler(void)\n{\n\tUART_Type\t*p = (UART_Type*)UART$i;\n\tUART_Handler(p);\n}\n", false};
// UART_HANDLER joins its arguments to the surrounding text by literal concatenation, so they must
// be string literals and not pointers.
constexpr UartCode kCodeTq6b70{&kUartLayoutTq6b50, &kTextsTq6b70, UART_HANDLER("UART_ReceiveByte", "UART_SendByte"),
                               false};

#undef UART_HANDLER

}  // namespace

// The address of the code record is a template argument, so each family gets its own
// instantiation, and the record must be a constant with static storage rather than a local.
const Kind kUartTq6b60 = UartKind<&kCodeTq6b60>();
// The extern declaration in the header gives these const objects external linkage; without it,
// each would be visible in this file only.
const Kind kUartTq6b65 = UartKind<&kCodeTq6b65>();
const Kind kUartTq6b70 = UartKind<&kCodeTq6b70>();

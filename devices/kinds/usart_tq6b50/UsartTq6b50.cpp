// USART of the TQ6B50x variant: the kind records of the two forms and their handlers.
#include "kinds/usart_tq6b50/UsartTq6b50.h"

#include "kinds/usart_tq6b50/UsartCode.h"

using namespace usart_tq6b50;

namespace {

// The part both handlers share: from the status mask to the end of the status block.
#define USART_STATUS_BLOCK                                                  \
    "\ttmp = status & USART1n_SR_BITMASK;\n"                                \
    "   if (status)\n"                                                      \
    "   {\n"                                                                \
    "\t\t// Receive Data Available or Character time-out\n"                 \
    "\t\tif (tmp & USART1n_SR_RXC)\n"                                       \
    "\t\t{\n"                                                               \
    "\t\t\trxdata = HAL_USART_ReceiveByte(p);\n"                            \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "#ifdef _DEMO_USART_ECHO\n"                                             \
    "\t\t\tHAL_USART_TransmitByte(p, rxdata);\n"                            \
    "#endif\n"                                                              \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "\t\telse if (tmp & USART1n_SR_TXC)\t\t// Transmit Holding Empty\n"     \
    "\t\t{\n"                                                               \
    "\t\t\tHAL_USART_ClearStatus(p, USART1n_STATUS_TXC);\n"                 \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "\t\telse\n"                                                            \
    "\t\t{\n"                                                               \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "   }\n"

// rxdata and txdata are there for the code the user adds (rxdata is read only by the echo
// demo); they are marked used, so that a build with warnings as errors takes the handler
// whatever the defines.
#define USART_DATA_DECLARATION                                              \
    "\tuint32_t tmp, rxdata, txdata;\n"                                     \
    "\t(void)rxdata;\n"                                                     \
    "\t(void)txdata;\n"

// One call serves one cause: receive is tested first, and transmit complete only in the else
// branch. With both flags up, the byte is read in this pass and TXC is not cleared in it. The
// status is read once, before the block, so a flag raised later is not seen by this pass. Each $i
// stands for the instance number, in the function name as in the register block.
constexpr const char* kHandlerTq6b50Text =
    "void USART1$i_Handler(void)\n"
    "{\n"
    "\tUSART1n_Type\t*p = (USART1n_Type*)USART1$i;\n"
    "\tuint32_t status = HAL_USART_GetStatus(p);\n"
    USART_DATA_DECLARATION
    "\n" USART_STATUS_BLOCK
    "}\n";

// The order matters here: the frame error and the received break are cleared first, and the status
// is read only after that, which is why it is declared without a value. The sent break is tested
// after the status block and on its own, so it is handled whichever branch the block took.
constexpr const char* kHandlerTq6e55 =
    "void USART1$i_Handler(void)\n"
    "{\n"
    "\tUSART1n_Type\t*p = (USART1n_Type*)USART1$i;\n"
    "\tuint32_t status;\n"
    USART_DATA_DECLARATION
    "\n"
    "\n"
    "\t// check for Rx Break Field Detection\n"
    "\tif (USART1$i->ST_b.FEn == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_FE);\n"
    "\t}\n"
    "\tif (USART1$i->CR3_b.RXBRKnIFLAG == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_RXBRK);\n"
    "\t}\n"
    "\n"
    "\t// Get Interrupt flag of USART status reg.\n"
    "\tstatus = HAL_USART_GetStatus(p);\n" USART_STATUS_BLOCK
    "\n"
    "\tif (USART1$i->CR3_b.TXBRKnIFLAG == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_TXBRK);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "}\n";

#undef USART_STATUS_BLOCK
#undef USART_DATA_DECLARATION

// The forms sit at namespace scope because their addresses are template arguments below, which
// need static storage. Both use the same call texts; the layout, the handler and the last flag set
// them apart.
constexpr UsartForm kFormTq6b50{kUsartLayoutTq6b50, kUsart1nTexts, kHandlerTq6b50Text, false};
constexpr UsartForm kFormTq6e55{kUsartLayoutTq6e55, kUsart1nTexts, kHandlerTq6e55, true};

}  // namespace

namespace usart_tq6b50 {

// The same pointer as the one in kFormTq6b50, so an edit of the text reaches the kind and whoever
// uses this name.
const char* const kUsartHandler = kHandlerTq6b50Text;

}  // namespace usart_tq6b50

// A const object at namespace scope is local to its file by default; the extern declaration in the
// included header is what makes this one visible to others.
const Kind kUsartTq6b50 = UsartKind<&kFormTq6b50>();
// Blocks of the two kinds are not interchangeable: mode 2 is SPI with the rate in value[3] in the
// first, but LIN with the rate in value[4] here.
const Kind kUsartTq6e55 = UsartKind<&kFormTq6e55>();

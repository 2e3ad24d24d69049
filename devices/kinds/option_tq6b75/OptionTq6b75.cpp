// The OPTION page of TQ6B75x: the TQ6B50x-variant table with the four USARTs as debug ports
// and the USB echo example in place of the UART one.
#include "kinds/option_tq6b75/OptionTq6b75.h"

#include <iterator>

#include "frame/TableRows.h"
#include "kinds/option_tq6b50/OptionFields.h"

using namespace rows;
using namespace option_tq6b50;

namespace {

// Derives the page at compile time from the shared table by swapping three rows: the debug ports,
// one heading and the last demo. The USB demo takes over the id, word 4 and bit 0 of the UART
// demo, so a stored 1 there now adds _DEMO_USB_VCP_ECHO.
constexpr int kUsbVcpEcho = 5;

constexpr const char* kUsbVcpEchoHelp =
    "USB VCP(Virtual COM Port) character echo back demo enable. This option make USB port as Serial COM Port.\n"
    "In order to use this option, please set PA11,PA12 pin as normal GPIO";

// The heading is found by its name because a Group row is built without an id. The port row has
// five values for five entries, one fewer than the base row.
constexpr RowEdit<PropDesc> kEdits[] = {
    Replace(ById(kDebugPort), Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 5},
                                     {{"NONE", ""},
                                      {"USART10", "USED_UART_DEBUG_PORT=10"},
                                      {"USART11", "USED_UART_DEBUG_PORT=11"},
                                      {"USART12", "USED_UART_DEBUG_PORT=12"},
                                      {"USART13", "USED_UART_DEBUG_PORT=13"}},
                                     "Debug message port selection")),
    Replace(ByName("UART Echo example"), Group("USB example")),
    Replace(ById(kUartEcho), Choice(kUsbVcpEcho, "USB VCP Echo", kFieldChoice, {4, 0, 1}, {0, 2},
                                    {{"Disable", ""}, {"Enable", "_DEMO_USB_VCP_ECHO"}}, kUsbVcpEchoHelp)),
};
// All three edits replace, so the base table's size still fits.
constexpr auto kFields = Edited<std::size(kTq6b50Fields)>(kTq6b50Fields, kEdits);

}  // namespace

const Kind kOptionTq6b75{
    .fields = kFields.data(),
};

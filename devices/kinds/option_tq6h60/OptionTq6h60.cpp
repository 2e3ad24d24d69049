// OPTION page of the TQ6H60x variant.
#include "kinds/option_tq6h60/OptionTq6h60.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Describes a complete page of its own, without editing a shared table, and hands it to the
// program through one Kind. A row's stored value is the index into its choice list, and the second
// string of that entry is the define it adds. With port value 2, word 1 holds 2 << 1 = 4 and the
// define is USED_UART_DEBUG_PORT=0. The debug switch adds CONFIG_DEBUG=1.
enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUsartEcho = 4, kUartEcho = 5 };

// "Debug Port" holds 0 to 5 but lists three; the values without a string add no define.
constexpr PropDesc kFields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "CONFIG_DEBUG=1"}}, "_DEBUG_MSG enable/disable"),
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
           {{"NONE", ""}, {"USART10", "USED_UART_DEBUG_PORT=10"}, {"UART0", "USED_UART_DEBUG_PORT=0"}},
           "Debug message port selection"),
    Group("Starter Kit example"),
    Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    Group("USART Echo example"),
    Choice(kUsartEcho, "USART Echo", kFieldChoice, {3, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_USART_ECHO"}},
           "USART character echo back demo enable. This option requires that the corresponding USART port must "
           "be configured with activation."),
    Group("UART Echo example"),
    Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}},
           "UART character echo back demo enable. This option requires that the corresponding UART port must be "
           "configured with activation."),
    EndOfTable(),
};

}  // namespace

// The Kind gets a bare pointer with no length, so EndOfTable has to stay the last row.
const Kind kOptionTq6h60{.fields = kFields};

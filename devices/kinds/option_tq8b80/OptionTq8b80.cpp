// OPTION table of the TQ8B80x variant, row for row; every choice carries the define it adds.
#include "kinds/option_tq8b80/OptionTq8b80.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUartEcho = 5 };

constexpr const char* kUartEchoHelp =
    "UART character echo back demo enable. This option requires that the corresponding UART port must be "
    "configured with activation.";

// "Debug Port" has six values and three choices: 3 to 5 show nothing and define nothing.
constexpr PropDesc kOptionFields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}},
           "_DEBUG_MSG enable/disable"),
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
           {{"NONE", ""}, {"USART0", "USED_UART_DEBUG_PORT=0"}, {"USART1", "USED_UART_DEBUG_PORT=1"}},
           "Debug message port selection"),
    Group("Starter Kit example"),
    Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    Group("UART Echo example"),
    Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 3}, {0, 5},
           {{"Disable", ""}, {"UART0", "_DEMO_UART_ECHO=0"}, {"UART1", "_DEMO_UART_ECHO=1"},
            {"UART2", "_DEMO_UART_ECHO=2"}, {"UART3", "_DEMO_UART_ECHO=3"}},
           kUartEchoHelp),
    EndOfTable(),
};

}  // namespace

const Kind kOptionTq8b80{.fields = kOptionFields};

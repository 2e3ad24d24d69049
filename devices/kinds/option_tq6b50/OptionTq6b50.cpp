// OPTION tables of the TQ6B50x variant. No check, no derived value and no Init_ function
// belong to them; their edits go through ApplyFieldEdit.
#include "kinds/option_tq6b50/OptionTq6b50.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUsartEcho = 4, kUartEcho = 5 };

constexpr const char* kUsartEchoHelp =
    "USART character echo back demo enable. This option requires that the corresponding USART port must be "
    "configured with activation.";
constexpr const char* kUartEchoHelp =
    "UART character echo back demo enable. This option requires that the corresponding UART port must be "
    "configured with activation.";

constexpr PropDesc kTq6b50Fields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}},
           "_DEBUG_MSG enable/disable"),
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
           {{"NONE", ""},
            {"USART10", "USED_UART_DEBUG_PORT=10"},
            {"USART11", "USED_UART_DEBUG_PORT=11"},
            {"USART12", "USED_UART_DEBUG_PORT=12"},
            {"USART13", "USED_UART_DEBUG_PORT=13"},
            {"UART1", "USED_UART_DEBUG_PORT=1"}},
           "Debug message port selection"),
    Group("Starter Kit example"),
    Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    Group("USART Echo example"),
    Choice(kUsartEcho, "USART Echo", kFieldChoice, {3, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEMO_USART_ECHO"}},
           kUsartEchoHelp),
    Group("UART Echo example"),
    Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}},
           kUartEchoHelp),
    EndOfTable(),
};

constexpr RowEdit<PropDesc> kTq6e55Edits[] = {
    Replace(ById(kDebugPort), Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
                                     {{"NONE", ""},
                                      {"USART10", "USED_UART_DEBUG_PORT=10"},
                                      {"USART11", "USED_UART_DEBUG_PORT=11"},
                                      {"USART12", "USED_UART_DEBUG_PORT=12"},
                                      {"UART1", "USED_UART_DEBUG_PORT=1"},
                                      {"UART0", "USED_UART_DEBUG_PORT=0"}},
                                     "Debug message port selection")),
};
constexpr auto kTq6e55Fields = Edited<EditedSize(kTq6b50Fields, kTq6e55Edits)>(kTq6b50Fields, kTq6e55Edits);

constexpr Kind MakeOption(const PropDesc* table)
{
    Kind k{};
    k.fields = table;
    return k;
}

}  // namespace

const Kind kOptionTq6b50 = MakeOption(kTq6b50Fields);
const Kind kOptionTq6e55 = MakeOption(kTq6e55Fields.data());

// OPTION page of the table-driven families: project options whose choices become the
// preprocessor defines of the define list (TableDrivenFamily::AddOptionDefines). No check,
// no derived value and no Init_ function belong to it; its edits go through ApplyFieldEdit.
#include "TdKind.h"
#include "TdRows.h"

namespace {

using namespace td;

constexpr const char* kUartEchoHelp =
    "UART character echo back demo enable. This option requires that the corresponding UART port must be "
    "configured with activation.";

// Rows the CDev_TQ8D406 table takes unchanged from the TQ4D table.
constexpr PropDesc kDebugPort = Choice(
    2, "Debug Port", 7, {1, 1, 3}, {0, 6},
    {{"NONE", ""}, {"UART0", "USED_UART_DEBUG_PORT=0"}, {"UART1", "USED_UART_DEBUG_PORT=1"}},
    "Debug message port selection");
constexpr PropDesc kLedBlinky = Choice(3, "GPIO LED Blinky", 7, {2, 0, 1}, {0, 2},
                                       {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable");

constexpr PropDesc kOptionTQ4D[] = {
    Group("Debug Message Option"),
    Choice(1, "Debug Message", 7, {0, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "CONFIG_DEBUG=1"}},
           "_DEBUG_MSG enable/disable"),
    kDebugPort,
    Group("Starter Kit example"),
    kLedBlinky,
    Group("UART Echo example"),
    Choice(5, "UART Echo", 7, {4, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}}, kUartEchoHelp),
    EndOfTable(),
};

// The TQ4D table but for its "Debug Message" define and a "UART Echo" that names the port.
constexpr PropDesc kOptionTQ8D406[] = {
    Group("Debug Message Option"),
    Choice(1, "Debug Message", 7, {0, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}},
           "_DEBUG_MSG enable/disable"),
    kDebugPort,
    Group("Starter Kit example"),
    kLedBlinky,
    Group("UART Echo example"),
    Choice(5, "UART Echo", 7, {4, 0, 2}, {0, 4},
           {{"Disable", ""}, {"UART0", "_DEMO_UART_ECHO=0"}, {"UART1", "_DEMO_UART_ECHO=1"},
            {"UART2", "_DEMO_UART_ECHO=2"}},
           kUartEchoHelp),
    EndOfTable(),
};

constexpr TdKind Option(const PropDesc* table)
{
    TdKind k{};
    k.fields = table;
    return k;
}

}  // namespace

const TdKind kTdOption[kTdFamilyCount] = {
    Option(kOptionTQ8D406),  // kTQ8D406
    Option(kOptionTQ4D),     // kTQ4D20x
    Option(kOptionTQ4D),     // kTQ4D25x
    Option(kOptionTQ4D),     // kTQ4D35x
};

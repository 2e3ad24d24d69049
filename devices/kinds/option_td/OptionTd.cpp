// OPTION page of the table-driven families. No check, no derived value and no Init_ function
// belong to it; its edits go through ApplyFieldEdit.
#include "kinds/option_td/OptionTd.h"

#include "CDev_Parent.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// The ids name the rows for ById, so an edit list finds its row by id and not by its place in the
// table.
enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUartEcho = 5 };

constexpr const char* kUartEchoHelp =
    "UART character echo back demo enable. This option requires that the corresponding UART port must be "
    "configured with activation.";

// Kind gets only a pointer to the first row and no length, so EndOfTable has to stay last.
constexpr PropDesc kTq4dFields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "CONFIG_DEBUG=1"}}, "_DEBUG_MSG enable/disable"),
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
           {{"NONE", ""}, {"UART0", "USED_UART_DEBUG_PORT=0"}, {"UART1", "USED_UART_DEBUG_PORT=1"}},
           "Debug message port selection"),
    Group("Starter Kit example"),
    Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    Group("UART Echo example"),
    Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}},
           kUartEchoHelp),
    EndOfTable(),
};

// Each replacement keeps the id of its row. The debug message gets another define, and the echo
// turns from a switch into a choice of UART0 to UART2, with a field to match.
constexpr RowEdit<PropDesc> kTq8d406Edits[] = {
    Replace(ById(kDebugMessage), Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2},
                                        {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}}, "_DEBUG_MSG enable/disable")),
    Replace(ById(kUartEcho), Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 2}, {0, 4},
                                    {{"Disable", ""}, {"UART0", "_DEMO_UART_ECHO=0"}, {"UART1", "_DEMO_UART_ECHO=1"},
                                     {"UART2", "_DEMO_UART_ECHO=2"}},
                                    kUartEchoHelp)),
};
// Rows without an edit, the end row among them, come from kTq4dFields, so a change there reaches
// this table too.
constexpr auto kTq8d406Fields = Edited<EditedSize(kTq4dFields, kTq8d406Edits)>(kTq4dFields, kTq8d406Edits);

}  // namespace

const Kind kOptionTq4d{.fields = kTq4dFields};
// The pointer stays valid because the edited table is a namespace-scope constant that lives as
// long as the program.
const Kind kOptionTq8d406{.fields = kTq8d406Fields.data()};

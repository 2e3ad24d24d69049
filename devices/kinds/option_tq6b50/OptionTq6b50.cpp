// OPTION tables of the TQ6B50x variant: the TQ6B50x table, and the others as its "Debug Port"
// replaced. No check, no derived value and no Init_ function belong to them; their edits go
// through ApplyFieldEdit.
#include "kinds/option_tq6b50/OptionTq6b50.h"

#include <cstdint>
#include <iterator>

#include "frame/TableRows.h"
#include "kinds/option_tq6b50/OptionFields.h"

namespace {

using namespace rows;
using namespace option_tq6b50;

// The table with "Debug Port" offering `ports` among `count` values.
template <std::size_t N>
constexpr auto WithPorts(const TextCode (&ports)[N], std::uint32_t count = 6)
{
    // The edit swaps the whole row, so id, bits and help are repeated unchanged from the base
    // table; the ports and the number of values are what vary.
    const RowEdit<PropDesc> edits[] = {
        Replace(ById(kDebugPort), Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, count}, ports,
                                         "Debug message port selection")),
    };
    // One row replaces one row, so the result has the base table's ten rows, end row included.
    return Edited<std::size(kTq6b50Fields)>(kTq6b50Fields, edits);
}

// The define carries the port's number, not its place in the list: UART0 is value 5 and gives 0.
// Places also differ between tables, as a stored 4 is USART13 in the TQ6B50x table but UART1 here.
constexpr TextCode kTq6e55Ports[] = {{"NONE", ""},
                                     {"USART10", "USED_UART_DEBUG_PORT=10"},
                                     {"USART11", "USED_UART_DEBUG_PORT=11"},
                                     {"USART12", "USED_UART_DEBUG_PORT=12"},
                                     {"UART1", "USED_UART_DEBUG_PORT=1"},
                                     {"UART0", "USED_UART_DEBUG_PORT=0"}};
// Six values, four with a choice: a stored 4 or 5 shows nothing and defines nothing.
constexpr TextCode kTq6n50Ports[] = {{"NONE", ""},
                                     {"USART10", "USED_UART_DEBUG_PORT=10"},
                                     {"USART11", "USED_UART_DEBUG_PORT=11"},
                                     {"UART1", "USED_UART_DEBUG_PORT=1"}};
// Values 0 to 3 mean the same as in kTq6n50Ports; 4 and 5 add the LPUARTs, with 20 and 21 as their
// define numbers.
constexpr TextCode kTq6n60Ports[] = {{"NONE", ""},
                                     {"USART10", "USED_UART_DEBUG_PORT=10"},
                                     {"USART11", "USED_UART_DEBUG_PORT=11"},
                                     {"UART1", "USED_UART_DEBUG_PORT=1"},
                                     {"LPUART0", "USED_UART_DEBUG_PORT=20"},
                                     {"LPUART1", "USED_UART_DEBUG_PORT=21"}};
// Value 2 is UART0 here, where the TQ6N60x list has USART11.
constexpr TextCode kTq6n65Ports[] = {{"NONE", ""},
                                     {"USART10", "USED_UART_DEBUG_PORT=10"},
                                     {"UART0", "USED_UART_DEBUG_PORT=0"},
                                     {"LPUART0", "USED_UART_DEBUG_PORT=20"}};

// TQ6B65x: the TQ6N50x ports, the interrupt mode of the debug port, the echo demos by port.
constexpr RowEdit<PropDesc> kTq6b65Edits[] = {
    Replace(ById(kDebugPort),
            Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6}, kTq6n50Ports, "Debug message port selection")),
    InsertAfter(ById(kDebugPort), Choice(3, "Use Interrupt", kFieldChoice, {2, 2, 1}, {0, 2},
                                         {{"Polling mode", ""}, {"Interrupt mode", "DEBUG_INTERRUPT"}},
                                         "UART Interrupt supports")),
    Replace(ById(kLedBlinky), Choice(4, "GPIO LED Blinky", kFieldChoice, {3, 0, 1}, {0, 2},
                                     {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable")),
    Replace(ById(kUsartEcho),
            Choice(5, "USART Echo", kFieldChoice, {4, 0, 2}, {0, 3},
                   {{"Disable", ""}, {"USART10", "_DEMO_USART_ECHO=10"}, {"USART11", "_DEMO_USART_ECHO=11"}},
                   kUsartEchoHelp)),
    Replace(ById(kUartEcho), Choice(6, "UART Echo", kFieldChoice, {5, 0, 1}, {0, 2},
                                    {{"Disable", ""}, {"UART1", "_DEMO_UART_ECHO=1"}}, kUartEchoHelp)),
};
// The interrupt row takes id 3 and word 2, so the LED and echo rows move up by one id and one
// word: the LED goes from id 3, word 2 to id 4, word 3. The selectors in the edits use the base
// table's ids, the new rows their new ones. One inserted row makes eleven, which EditedSize works
// out from the edits.
constexpr auto kTq6b65Fields = Edited<EditedSize(kTq6b50Fields, kTq6b65Edits)>(kTq6b50Fields, kTq6b65Edits);

constexpr auto kTq6e55Fields = WithPorts(kTq6e55Ports);
constexpr auto kTq6n50Fields = WithPorts(kTq6n50Ports);
constexpr auto kTq6n60Fields = WithPorts(kTq6n60Ports);
// Four ports and four values, 0 to 3; the default count of 6 would also admit 4 and 5, which have
// no entry.
constexpr auto kTq6n65Fields = WithPorts(kTq6n65Ports, 4);

}  // namespace

// The included header declares these objects extern; without that, a const at namespace scope
// would be private to this file.
const Kind kOptionTq6b50{.fields = kTq6b50Fields};
const Kind kOptionTq6e55{.fields = kTq6e55Fields.data()};
const Kind kOptionTq6n50{.fields = kTq6n50Fields.data()};
const Kind kOptionTq6n60{.fields = kTq6n60Fields.data()};
const Kind kOptionTq6n65{.fields = kTq6n65Fields.data()};
// Ids are not interchangeable with the tables above: id 3 is "Use Interrupt" here and the LED demo
// there.
const Kind kOptionTq6b65{.fields = kTq6b65Fields.data()};

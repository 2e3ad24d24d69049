// OPTION page of the TQ6N families: the TQ6N50x table, and the other three as its "Debug Port"
// replaced.
#include "kinds/option_tq6n/OptionTq6n.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Builds four option tables at compile time: one is written out, and three are copies with a
// single row replaced. Each table is then wrapped in a Kind by MakeOption. The ids serve as the
// keys by which the edits find their row, and a stored value is an index into the row's choices.
enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUsartEcho = 4, kUartEcho = 5 };

// One text for the base row and its three replacements, so a family's port list can change without
// its help drifting.
constexpr const char* kPortHelp = "Debug message port selection";

// Each option has a word of its own, 0 to 4. The port starts at bit 1, so UART1, entry 3, is
// stored as 3 << 1 = 6 in word 1.
constexpr PropDesc kTq6n50Fields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}}, "_DEBUG_MSG enable/disable"),
    // Six values, four with a choice: a stored 4 or 5 shows nothing and defines nothing.
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
           {{"NONE", ""}, {"USART10", "USED_UART_DEBUG_PORT=10"}, {"USART11", "USED_UART_DEBUG_PORT=11"},
            {"UART1", "USED_UART_DEBUG_PORT=1"}},
           kPortHelp),
    Group("Starter Kit example"),
    Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    Group("USART Echo example"),
    Choice(kUsartEcho, "USART Echo", kFieldChoice, {3, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_USART_ECHO"}},
           "USART character echo back demo enable. This option requires that the corresponding USART port must "
           "be configured with activation."),
    Group("UART Echo example"),
    Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 1}, {0, 2},
           {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}},
           "UART character echo back demo enable. This option requires that the corresponding UART port must "
           "be configured with activation."),
    EndOfTable(),
};

// The first four entries repeat the base list in order, so values 0 to 3 keep their meaning; 4 and
// 5 gain the LPUARTs.
constexpr RowEdit<PropDesc> kTq6n60Edits[] = {
    Replace(ById(kDebugPort),
            Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
                   {{"NONE", ""}, {"USART10", "USED_UART_DEBUG_PORT=10"}, {"USART11", "USED_UART_DEBUG_PORT=11"},
                    {"UART1", "USED_UART_DEBUG_PORT=1"}, {"LPUART0", "USED_UART_DEBUG_PORT=20"},
                    {"LPUART1", "USED_UART_DEBUG_PORT=21"}},
                   kPortHelp)),
};
// A replacement leaves the size at ten rows; taking it from the edits keeps it right if one of
// them later inserts a row.
constexpr auto kTq6n60Fields = Edited<EditedSize(kTq6n50Fields, kTq6n60Edits)>(kTq6n50Fields, kTq6n60Edits);

// Values 2 and 3 mean UART0 and LPUART0 here, but USART11 and UART1 in the base table.
constexpr RowEdit<PropDesc> kTq6n65Edits[] = {
    Replace(ById(kDebugPort),
            Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 4},
                   {{"NONE", ""}, {"USART10", "USED_UART_DEBUG_PORT=10"}, {"UART0", "USED_UART_DEBUG_PORT=0"},
                    {"LPUART0", "USED_UART_DEBUG_PORT=20"}},
                   kPortHelp)),
};
constexpr auto kTq6n65Fields = Edited<EditedSize(kTq6n50Fields, kTq6n65Edits)>(kTq6n50Fields, kTq6n65Edits);

// USART12 takes value 3, which moves UART1 to value 5.
constexpr RowEdit<PropDesc> kTq6w90Edits[] = {
    Replace(ById(kDebugPort),
            Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
                   {{"NONE", ""}, {"USART10", "USED_UART_DEBUG_PORT=10"}, {"USART11", "USED_UART_DEBUG_PORT=11"},
                    {"USART12", "USED_UART_DEBUG_PORT=12"}, {"USART13", "USED_UART_DEBUG_PORT=13"},
                    {"UART1", "USED_UART_DEBUG_PORT=1"}},
                   kPortHelp)),
};
constexpr auto kTq6w90Fields = Edited<EditedSize(kTq6n50Fields, kTq6w90Edits)>(kTq6n50Fields, kTq6w90Edits);

// Takes a pointer, so the plain array and the edited tables, through data(), can share it.
constexpr Kind MakeOption(const PropDesc* table)
{
    // The empty braces give the members other than fields their default values.
    Kind k{};
    k.fields = table;
    return k;
}

}  // namespace

const Kind kOptionTq6n50 = MakeOption(kTq6n50Fields);
const Kind kOptionTq6n60 = MakeOption(kTq6n60Fields.data());
const Kind kOptionTq6n65 = MakeOption(kTq6n65Fields.data());
const Kind kOptionTq6w90 = MakeOption(kTq6w90Fields.data());

// OPTION tables of the TZ families.
#include "kinds/option_tz/OptionTz.h"

#include <iterator>

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Holds a short table with the debug options and derives a longer one that adds the LED demo. The
// port field is two bits wide, at bits 1 and 2 of word 1, and UART #1 is stored there as 2.
enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3 };

constexpr PropDesc kTz73Fields[] = {
    Group("Debug Message Option"),
    Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2}, {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}},
           "_DEBUG_MSG enable/disable"),
    Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 2}, {0, 3},
           {{"NONE", ""}, {"UART #0", "USED_UART_DEBUG_PORT=0"}, {"UART #1", "USED_UART_DEBUG_PORT=1"}},
           "Debug message port selection"),
    EndOfTable(),
};

constexpr PropDesc kLedBlinkyRow = Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
                                          {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}},
                                          "GPIO LED Blink demo enable");
// Both rows go in behind the port row, which keeps EndOfTable last; the heading is listed before
// its option.
constexpr RowEdit<PropDesc> kLedDemo[] = {
    InsertAfter(ById(kDebugPort), Group("Starter Kit example")),
    InsertAfter(ById(kDebugPort), kLedBlinkyRow),
};
// The 2 must equal the number of rows inserted: four become six.
constexpr auto kTz70Fields = Edited<std::size(kTz73Fields) + 2>(kTz73Fields, kLedDemo);

}  // namespace

const Kind kOptionTz{.fields = kTz73Fields};
const Kind kOptionTz70d4472{.fields = kTz70Fields.data()};

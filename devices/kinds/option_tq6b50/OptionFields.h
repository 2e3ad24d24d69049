// The OPTION table of the TQ6B50x variant, which the OPTION tables of other families take with
// their differences: word 0 the debug messages, word 1 bits 1-3 the debug port, words 2 to 4 the
// example programs.
#pragma once

#include "frame/TableRows.h"

namespace option_tq6b50 {

// Lays out one option page as a table that other pages copy and edit. A choice row ties an id to a
// word, a start bit and a width, then gives its range as first value and count. The stored value
// is the index into the row's list, so the order of the entries is part of what a project file
// means. Edits find rows by these ids.
enum OptionField { kDebugMessage = 1, kDebugPort = 2, kLedBlinky = 3, kUsartEcho = 4, kUartEcho = 5 };

// Kept apart from the table so that a table replacing the echo row, as TQ6B65x does, shows the
// same text.
inline constexpr const char* kUsartEchoHelp =
    "USART character echo back demo enable. This option requires that the corresponding USART port must be "
    "configured with activation.";
inline constexpr const char* kUartEchoHelp =
    "UART character echo back demo enable. This option requires that the corresponding UART port must be "
    "configured with activation.";

// "USART11" is entry 2, so word 1 holds 2 << 1 = 4 and the define is USED_UART_DEBUG_PORT=11. An
// empty string adds no define.
inline constexpr PropDesc kTq6b50Fields[] = {
    rows::Group("Debug Message Option"),
    rows::Choice(kDebugMessage, "Debug Message", kFieldChoice, {0, 0, 1}, {0, 2},
                 {{"Disable", ""}, {"Enable", "_DEBUG_MSG"}}, "_DEBUG_MSG enable/disable"),
    rows::Choice(kDebugPort, "Debug Port", kFieldChoice, {1, 1, 3}, {0, 6},
                 {{"NONE", ""},
                  {"USART10", "USED_UART_DEBUG_PORT=10"},
                  {"USART11", "USED_UART_DEBUG_PORT=11"},
                  {"USART12", "USED_UART_DEBUG_PORT=12"},
                  {"USART13", "USED_UART_DEBUG_PORT=13"},
                  {"UART1", "USED_UART_DEBUG_PORT=1"}},
                 "Debug message port selection"),
    rows::Group("Starter Kit example"),
    rows::Choice(kLedBlinky, "GPIO LED Blinky", kFieldChoice, {2, 0, 1}, {0, 2},
                 {{"Disable", ""}, {"Enable", "_DEMO_LED_BLINKY"}}, "GPIO LED Blink demo enable"),
    rows::Group("USART Echo example"),
    rows::Choice(kUsartEcho, "USART Echo", kFieldChoice, {3, 0, 1}, {0, 2},
                 {{"Disable", ""}, {"Enable", "_DEMO_USART_ECHO"}}, kUsartEchoHelp),
    rows::Group("UART Echo example"),
    rows::Choice(kUartEcho, "UART Echo", kFieldChoice, {4, 0, 1}, {0, 2},
                 {{"Disable", ""}, {"Enable", "_DEMO_UART_ECHO"}}, kUartEchoHelp),
    rows::EndOfTable(),
};

}  // namespace option_tq6b50

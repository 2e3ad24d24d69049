// UART of the TQ8B80x variant: the record and its block defaults, written where the field
// table places them (the table comes with the kind's page).
#include "kinds/uart_tq8b80/UartTq8b80.h"

namespace {

constexpr int kBaudWord = 14;       // "Baudrate(BPS)", the whole word
constexpr int kLineWord = 5;        // "Data size" at bits 9-10
constexpr int kDataSizeShift = 9;
constexpr int kPriorityWord = 18;   // "IRQ Priority" at bits 0-2

void Reset(RegImage& block, int)
{
    block.word[kBaudWord] = 38400;
    block.word[kLineWord] = 3u << kDataSizeShift;  // "8"
    block.word[kPriorityWord] = 3;
}

}  // namespace

const Kind kUartTq8b80{.reset = Reset};

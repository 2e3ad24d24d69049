// UART of the PLL families on the TQ6B50x-variant body.
#include "kinds/uart_tq6b50/UartTq6b60.h"

#include "kinds/uart_tq6b50/UartPage.h"

using namespace uart_tq6b50;

namespace {

template <const UartRateWords& Words>
constexpr Kind PllUart()
{
    using Steps = UartSteps<Words>;
    return Kind{.reset = Steps::Reset, .check = Steps::Check, .derive = Steps::Derive};
}

}  // namespace

const Kind kUartTq6b60 = PllUart<kUartRateWords>();
const Kind kUartTq6b65 = PllUart<kUartRateWordsTq6b65>();

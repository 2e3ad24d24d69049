// UART of the PLL families on the TQ6B50x-variant body.
#include "kinds/uart_tq6b50/UartTq6b60.h"

#include "kinds/uart_tq6b50/UartPage.h"

using namespace uart_tq6b50;

namespace {

template <const UartLayout* L>
constexpr Kind PllUart()
{
    using Ops = UartOps<L>;
    return Kind{.reset = Ops::Reset, .check = Ops::Check, .derive = Ops::Derive};
}

}  // namespace

const Kind kUartTq6b60 = PllUart<&kUartLayoutTq6b50>();
const Kind kUartTq6b65 = PllUart<&kUartLayoutTq6b65>();

// USART of the PLL families on the TQ6B50x-variant body.
#include "kinds/usart_tq6b50/UsartTq6b60.h"

#include "kinds/usart_tq6b50/UsartPage.h"

using namespace usart_tq6b50;

namespace {

using Ops = UsartOps<&kUsartLayoutIntegerRate>;

}  // namespace

const Kind kUsartTq6b60{.reset = Ops::Reset, .check = Ops::Check, .derive = Ops::Derive};

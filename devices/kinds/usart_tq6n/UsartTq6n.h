// USART of the TQ6N families on the TQ6B50x-variant USART page (kinds/usart_tq6b50/UsartPage.h)
// with the requested rate as an integer in word 10 and the rate N gives in value[11]; without a
// clock the derived fields stay. Mode 3, which the page does not offer, shows and is checked as
// asynchronous and counts the SPI clock. Defaults: 8 data bits, 9600 baud.
// - kUsartTq6n (TQ6N50x, TQ6N60x, TQ6N65x): three control groups ("Control #3 reg." with the
//   receive time-out and character detection), the baud register in word 4, and Init_USART1<n>
//   of the TQ6N design (one configuration, the control and interrupt lines of the set bits).
// - kUsartTq6w90 (TQ6W90x): the transmitter and receiver enables and the ninth bits, no third
//   group, the baud register in word 3, and Init_USART1<n> of the TQ6B50x form with one writer
//   per mode.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6n;
extern const Kind kUsartTq6w90;

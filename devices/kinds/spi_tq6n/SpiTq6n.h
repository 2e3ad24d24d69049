// SPI of the TQ6N families on the TQ6E55x SPI body (kinds/spi_tq6e55/SpiBody.h), one record per
// class (TQ6W90x has none): the page, the TQ6N65x edit, the achieved rate, the divisor from the
// clock the family binds, the pin and rate check and Init_SPI<n>, whose NVIC lines and empty
// handler follow SPIEN.
// - kSpiTq6n50: the achieved rate in value[4], the driver without the "HAL_" names and the
//   slave-select line while SSEN is clear; a new project's blocks stay zero.
// - kSpiTq6n60: the achieved rate in value[6], the "HAL_SPI_" driver, the interrupt lines
//   "0_1" (SPI0, SPI1) and "2_3" (SPI2, SPI3); divisor field 2 in a new project.
// - kSpiTq6n65: as TQ6N60x with the interrupt lines named by the instance.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq6n50;
extern const Kind kSpiTq6n60;
extern const Kind kSpiTq6n65;

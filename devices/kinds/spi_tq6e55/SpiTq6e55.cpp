// SPI of TQ6E55x: the SPI body with the achieved rate in value[4], the "HAL_SPI_" driver, and the
// NVIC lines and empty handler when the SPI interrupt is enabled.
#include "kinds/spi_tq6e55/SpiTq6e55.h"

#include "kinds/spi_tq6e55/SpiBody.h"

using namespace spi_tq6e55;

namespace {

constexpr SpiForm kForm{.achieved = 4, .driver = "HAL_SPI_", .slaveSelectLine = false, .nvicBit = 3, .irqNames = {}};

}  // namespace

const Kind kSpiTq6e55 = SpiKind<&kForm>();

// SPI of the TQ6N families: the forms of the SPI body per class.
#include "kinds/spi_tq6n/SpiTq6n.h"

#include "kinds/spi_tq6e55/SpiBody.h"

using namespace spi_tq6e55;

namespace {

// Binds the shared SPI body to three device classes, each through a constant form whose address is
// the template argument of its Kind.
constexpr int kEnableBit = 7;
// Indexed by instance; equal names mark a shared interrupt line, for which WriteSpiInit writes the
// handler once.
constexpr const char* kIrqNamesTq6n60[] = {"0_1", "0_1", "2_3", "2_3"};

constexpr SpiForm kTq6n50{.achieved = 4, .driver = "SPIn_", .slaveSelectLine = true, .nvicBit = kEnableBit, .irqNames = {}};
constexpr SpiForm kTq6n60{
    .achieved = 6, .driver = "HAL_SPI_", .slaveSelectLine = false, .nvicBit = kEnableBit, .irqNames = kIrqNamesTq6n60};
constexpr SpiForm kTq6n65{.achieved = 6, .driver = "HAL_SPI_", .slaveSelectLine = false, .nvicBit = kEnableBit, .irqNames = {}};

}  // namespace

const Kind kSpiTq6n50 = SpiKind<&kTq6n50>(false);
const Kind kSpiTq6n60 = SpiKind<&kTq6n60>();
const Kind kSpiTq6n65 = SpiKind<&kTq6n65>();

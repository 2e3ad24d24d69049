// The SPI body of TQ6E55x, which the TQ6N families run with forms of their own: the page, the
// refresh of the achieved rate, the divisor of the requested rate from PCLK, the pin and rate
// check and Init_SPI<n>. The edit is the TQ6N65x one (kinds/spi_tq6n65). Block: word 0 the
// control register (bit 0 phase, 1 polarity, 3 interrupt, 5 master, 6 LSB first, 7 enable),
// word 1 the data control (bit 0 slave select, 1 MOSI/MISO exchange), word 4 bits 0-9 the
// divisor N - 1; value[5] the requested rate (negative while no clock drives it) and, by form,
// value[4] or value[6] the achieved rate.
#pragma once

#include <optional>
#include <span>

#include "frame/FamilyFrame.h"
#include "frame/Kind.h"

namespace spi_tq6e55 {

struct SpiForm {
    int achieved;                           // value index of the achieved rate
    const char* driver;                     // prefix of the driver's function names ("HAL_SPI_")
    bool slaveSelectLine;                   // "SPI_SS_control" while SSEN is clear
    int nvicBit;                            // word 0 bit that writes the NVIC lines and the empty handler
    std::span<const char* const> irqNames;  // interrupt name part per instance; none: the instance number
};

bool BuildSpiPage(PropertyGrid* grid, const RegImage& block);
void RefreshSpiPage(const SpiForm& form, PropertyGrid* grid, const RegImage& block);
// F = PCLK / 2 divided by a whole N of 1 to 1023: the fastest rate not faster than asked, where
// there is one (a request above F gives F; one below F / 1023, or 0, the slowest). Without a
// clock a positive request is kept negated (and made positive by the next clock), the divisor
// is kept and there is no rate (0, shown as "Error").
void DeriveSpiDivisor(const SpiForm& form, RegImage& block, double pclkHz);
// SCK, MOSI and MISO of each listed and enabled instance, then a request kept negative for want
// of a clock, or no achieved rate (the "Error" the code would carry), as "Time setting is wrong"
// blaming "Clock".
bool CheckSpis(const SpiForm& form, FamilyFrame& family, const BlockSpec& blockSpec);
// The rate requested (value[5], never typed while 0), as what the "Baudrate" item asks.
std::optional<Asked> AskedSpiRate(const ItemPlace& place);
// How far the rate moves at the divider's next count on the faster side: the fit lies within one
// such step below the rate typed (at an end of the divider's range, a rate typed beyond it is
// held).
double SpiRateStep(const SpiForm& form, const ItemPlace& place);
void WriteSpiInit(FamilyFrame& family, const SpiForm& form, const RegImage& block, int instance);
// The divisor field starts at 2; the requested rate at 0.
void ResetSpi(RegImage& block, int instance);
// The edit of the page (the TQ6N65x body).
bool ChangeSpi(FamilyFrame& family, RegImage& block, const PageEdit& edit, int instance);

// What the page's item takes: the rate, a clocked line's, against the rate the divider gives.
template <const SpiForm* F>
struct SpiItems {
    static double Step(const ItemPlace& place) { return SpiRateStep(*F, place); }
    static constexpr ItemSpec kItems[] = {
        {.group = "Baudrate", .item = "Baudrate", .takes = NumberAbove(0), .quantity = Quantity::Rate,
         .asked = AskedSpiRate, .codeValue = F->achieved, .step = Step, .notAbove = true},
    };
};

// The kind of a form; `reset` false leaves a new project's blocks zero.
template <const SpiForm* F>
constexpr Kind SpiKind(bool reset = true)
{
    return Kind{
        .items = SpiItems<F>::kItems,
        .build = [](FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildSpiPage(grid, b); },
        .change = ChangeSpi,
        .refresh =
            [](FamilyFrame&, PropertyGrid* grid, RegImage& b, int) {
                RefreshSpiPage(*F, grid, b);
                return true;
            },
        .reset = reset ? ResetSpi : nullptr,
        .check = [](FamilyFrame& family, const BlockSpec& blockSpec) { return CheckSpis(*F, family, blockSpec); },
        .derive =
            [](FamilyFrame& family, const BlockSpec& blockSpec) {
                const double pclk = family.BlockClockHz(blockSpec);
                for (RegImage& b : family.Blocks(blockSpec.id))
                    DeriveSpiDivisor(*F, b, pclk);
            },
        .generate = [](FamilyFrame& family, const RegImage& b, int n) { WriteSpiInit(family, *F, b, n); },
    };
}

}  // namespace spi_tq6e55

// The SPI body of TQ6E55x and the TQ6N families.
#include "kinds/spi_tq6e55/SpiBody.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "kinds/spi_tq6n65/SpiPage.h"

using namespace pages;

namespace spi_tq6e55 {

namespace {

// Lays out the SPI page, fits the divisor, checks the block and writes its init code, with the
// differences between device classes passed in as a SpiForm. The page shows its control bits
// straight from words 0 and 1, while a typed rate is only stored as a request in value[5].
// DeriveSpiDivisor turns that request and the clock into the divisor field and the achieved rate.
// The refresh, the check, the step and the generated code read that achieved rate, so they are
// current only once the divisor has been derived again after an edit or a clock change.
constexpr int kCtrl = 0, kDataCtrl = 1, kDivisor = 4, kRequested = 5;
constexpr int kPhaseBit = 0, kPolarityBit = 1, kIrqBit = 3, kMasterBit = 5, kLsbFirstBit = 6, kEnableBit = 7;
constexpr int kSlaveSelectBit = 0, kExchangeBit = 1;

constexpr const char* kDisableEnable[] = {"Disable", "Enable", nullptr};

const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

// Whether an earlier enabled instance on the same interrupt line (TQ6N60x's SPI0 and SPI1 share
// "0_1") already wrote the empty handler; a second one of the same name would not compile.
bool HandlerWrittenBefore(FamilyFrame& family, const SpiForm& form, const RegImage& block, int n)
{
    // An instance without a listed name is named by its own number, so it shares no handler and
    // the search ends here. A form with an empty irqNames always takes this exit.
    if (n <= 0 || static_cast<std::size_t>(n) >= form.irqNames.size())
        return false;
    const BlockSpec* row = family.SpecOf("SPI");
    if (!row)
        return false;
    // The names and entries below are looked up by n, so the block must be the family's own block
    // n. The test compares addresses, and a copy of the block counts as no match.
    const std::span<RegImage> blocks = family.Blocks(row->id);
    if (static_cast<std::size_t>(n) >= blocks.size() || &blocks[static_cast<std::size_t>(n)] != &block)
        return false;
    // Only earlier instances count, so the first one that qualifies writes the handler. With the
    // names "0_1", "0_1", "2_3", "2_3", instance 1 can match instance 0, while instance 2 matches
    // neither 0 nor 1. An earlier instance that is not enabled, or whose nvicBit is clear, wrote
    // no handler and is passed over.
    for (int m = 0; m < n; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (std::string_view(form.irqNames[i]) == form.irqNames[static_cast<std::size_t>(n)] &&
            family.EnabledEntry(FamilyFrame::InstanceName(*row, m)) >= 0 && Bit(blocks[i].word[kCtrl], form.nvicBit))
            return true;
    }
    return false;
}

}  // namespace

// Each choice list is indexed by the bit itself, so the text for a clear bit must come first. The
// group and item names are the keys OnSpiPropChanged compares with, and a text changed here alone
// would make its edits go nowhere.
bool BuildSpiPage(PropertyGrid* grid, const RegImage& b)
{
    static constexpr const char* kOrder[] = {"MSB first", "LSB first", nullptr};
    static constexpr const char* kRole[] = {"Slave mode", "Master mode", nullptr};
    static constexpr const char* kPolarity[] = {"SCK to 'L' when idle", "SCK to 'H' when idle", nullptr};
    static constexpr const char* kPhase[] = {"Start in Idle level", "Start with toggle clock", nullptr};
    static constexpr const char* kExchange[] = {"No effect", "Exchange MOSI and MISO function", nullptr};
    const std::uint32_t w0 = b.word[kCtrl], w1 = b.word[kDataCtrl];
    PageBuilder page(grid);
    page.Group("SPI Control reg.");
    page.Choice("SPIEN", kDisableEnable, Bit(w0, kEnableBit), "SPI Enable/Disable");
    page.Choice("FLSB", kOrder, Bit(w0, kLsbFirstBit), "Select Transmission bit order (MSB/LSB first)");
    page.Choice("SPIMS", kRole, Bit(w0, kMasterBit), "Select Slave or Master mode");
    page.Choice("SPIIEN", kDisableEnable, Bit(w0, kIrqBit), "SPI Interrupt Enable/Disable");
    page.Choice("CPOL", kPolarity, Bit(w0, kPolarityBit), "Select Clock Polarity");
    page.Choice("CPHA", kPhase, Bit(w0, kPhaseBit), "Select Clock Starting Phase");
    page.Group("SPI Data Control reg.");
    page.Choice("SSEN", kDisableEnable, Bit(w1, kSlaveSelectBit), "SSn Pin Operation Control.");
    page.Choice("FXCH", kExchange, Bit(w1, kExchangeBit), "SPI Pin Function Exchange Control.");
    page.Group("Baudrate");
    page.Number("Baudrate", "Specifies baudrate");
    return true;
}

bool ChangeSpi(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    return OnSpiPropChanged(b, e);
}

void RefreshSpiPage(const SpiForm& form, PropertyGrid* grid, const RegImage& b)
{
    // Index 0 is the place of "Baudrate" within its group, so an item put before it in
    // BuildSpiPage would receive the rate instead.
    SetGroupItem(grid, "Baudrate", 0, CDev_Parent::FormatValue3(false, nullptr, b.value[form.achieved]));
}

void DeriveSpiDivisor(const SpiForm& form, RegImage& b, double pclk)
{
    double& request = b.value[kRequested];
    // This is the rate at N = 1, the fastest there is; N = 1023 gives the slowest.
    const double f = pclk / 2;
    const double slowest = f / 1023;
    // Written as a negated test so that a NaN clock fails it too, along with a zero, negative or
    // infinite one.
    if (!(slowest > 0 && std::isfinite(f))) {
        if (request > 0)
            request = -request;
        // No rate without a clock: the page shows "Error", not the rate of a clock gone.
        b.value[form.achieved] = 0;
        return;
    }
    // Takes back the sign set while there was no clock, so the rate typed earlier is fitted again.
    request = std::fabs(request);
    // The smallest divider whose rate is not above the request (a hair of rounding aside), so
    // that no rate is faster than asked while a slower one is within reach.
    const double c = std::min(f, std::max(slowest, request));
    // With PCLK at 48 MHz, f is 24 MHz. A request of 7 MHz gives 3.43, rounded up to N = 4, so the
    // field takes 3 and the rate is 6 MHz. The factor just below 1 keeps a quotient that rounding
    // left a hair above a whole number from moving on to the next divider.
    const double n = std::clamp(std::ceil(f / c * (1 - 1e-12)), 1.0, 1023.0);
    SetField(b.word[kDivisor], 0, 10, static_cast<std::uint32_t>(n) - 1);
    b.value[form.achieved] = f / n;
}

bool CheckSpis(const SpiForm& form, FamilyFrame& family, const BlockSpec& blockSpec)
{
    // A request of 0 cannot turn negative, so without a clock that case is caught by the achieved
    // rate alone.
    return CheckPinsAndRate(
        family, blockSpec, [](const RegImage&, int n) { return NumberedPins({"SCK", "MOSI", "MISO"}, n); },
        [&form](const RegImage& b) { return b.value[kRequested] < 0 || !Computed(b.value[form.achieved]); });
}

std::optional<Asked> AskedSpiRate(const ItemPlace& p)
{
    // The sign only marks a missing clock, so the magnitude is what was typed.
    const double request = std::fabs(p.block->value[kRequested]);
    return Asked{.value = request, .block = p.block, .slot = kRequested};
}

double SpiRateStep(const SpiForm& form, const ItemPlace& p)
{
    const RegImage& b = *p.block;
    // Must stay the same base rate as in DeriveSpiDivisor, or the step would not belong to the
    // divider in the field.
    const double f = p.family.BlockClockHz(*p.blocks) / 2;
    const double n = Field(b.word[kDivisor], 0, 10) + 1.0;
    const double typed = std::fabs(b.value[kRequested]), achieved = b.value[form.achieved];
    // At an end of the range, with no divider on the side of the rate typed, the end's own step.
    if (typed > achieved ? n <= 1 : n >= 1023)
        return TruncatedRateStep(typed, achieved, f, n, 1, 1, 1023);
    // The next faster count is n - 1. With f at 24 MHz and n = 4 the rate would go from 6 to 8 MHz
    // there, and a typed 7 MHz lies inside that gap.
    return 2 * DividerStep(f, n - 1, 1);
}

void WriteSpiInit(FamilyFrame& family, const SpiForm& form, const RegImage& b, int n)
{
    const std::uint32_t w0 = b.word[kCtrl], w1 = b.word[kDataCtrl];
    const std::string channel = Sprintf("SPI%d", n);
    // The name part serves the IRQn, the mask and the handler alike: instance 1 gives "0_1" on a
    // form that lists shared lines and "1" on a form without names.
    const std::string irq = n >= 0 && static_cast<std::size_t>(n) < form.irqNames.size()
                                ? std::string(form.irqNames[static_cast<std::size_t>(n)])
                                : std::to_string(n);
    const char* d = form.driver;
    family.BeginInitFunction("Init_SPI%d", n);
    family.WritePeriLine("SPIn_CFG_Type     SPIn_Config;");
    family.WritePeriLine("");
    family.WritePeriLine("%sConfigStructInit( &SPIn_Config );", d);
    // The field is a whole number: the rate is cast as the USART's is, the page's digits kept.
    family.WritePeriLine("SPIn_Config.Baudrate = (int)%s;",
                         CDev_Parent::FormatValue("%.3lf", false, nullptr, b.value[form.achieved]));
    family.WritePeriLine("SPIn_Config.Order = %s;", Bit(w0, kLsbFirstBit) ? "SPIn_LSB_FIRST" : "SPIn_MSB_FIRST");
    family.WritePeriLine("SPIn_Config.ACK = %s;", Bit(w0, kPolarityBit) ? "SPIn_TX_FALLING" : "SPIn_TX_RISING");
    family.WritePeriLine("SPIn_Config.Edge = %s;",
                         Bit(w0, kPhaseBit) ? "SPIn_TX_LEADEDGE_SETUP" : "SPIn_TX_LEADEDGE_SAMPLE");
    family.WritePeriLine("%sInit( (SPIn_Type *)%s, &SPIn_Config );", d, channel);
    family.WritePeriLine("");
    family.WritePeriLine("%sDataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_SPInMS, %s );", d, channel,
                         OnOff(Bit(w0, kMasterBit)));
    family.WritePeriLine("%sDataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_FXCHn, %s );", d, channel,
                         OnOff(Bit(w1, kExchangeBit)));
    family.WritePeriLine("%sDataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_SSnEN, %s );", d, channel,
                         OnOff(Bit(w1, kSlaveSelectBit)));
    // With SSEN clear, a form that has this line drives the slave select by a call of its own.
    if (form.slaveSelectLine && !Bit(w1, kSlaveSelectBit))
        family.WritePeriLine("SPI_SS_control( ( SPIn_Type* )%s, 1 );", channel);
    family.WritePeriLine("");
    family.WritePeriLine("%sConfigInterrupt((SPIn_Type*)%s, SPIn_INTCFG_SPInIEN, %s);", d, channel,
                         OnOff(Bit(w0, kIrqBit)));
    family.WritePeriLine("%sEnable((SPIn_Type*)%s, %s);", d, channel, OnOff(Bit(w0, kEnableBit)));
    // The form picks the bit: with the interrupt bit the NVIC lines follow SPIIEN, with the enable
    // bit they follow SPIEN even while SPIIEN is clear.
    if (!Bit(w0, form.nvicBit)) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("NVIC_SetPriority(SPI%s_IRQn, 3);", irq);
    family.WritePeriLine("NVIC_EnableIRQ(SPI%s_IRQn);", irq);
    family.WritePeriLine("HAL_INT_EInt_MaskDisable( MSK_SPI%s );", irq);
    // Only the handler is left out for a second instance on a shared line; its NVIC lines above
    // are still written.
    if (HandlerWrittenBefore(family, form, b, n))
        family.EndInitFunction("");
    else
        family.EndInitFunction("SPI%s_Handler(void)", irq);
}

// A field of 2 means N = 3. It lasts until the first derive with a clock, where a request of 0
// asks for the slowest rate and gives N = 1023.
void ResetSpi(RegImage& b, int) { b.word[kDivisor] = 2; }

}  // namespace spi_tq6e55

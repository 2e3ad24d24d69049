// SPI of TQ6E55x. Block: word 0 the control register (bit 0 phase, 1 polarity, 3 interrupt,
// 5 master, 6 LSB first, 7 enable), word 1 the data control (bit 0 slave select, 1 MOSI/MISO
// exchange), word 4 bits 0-9 the divisor N - 1; value[4] the achieved rate, value[5] the
// requested rate (negative while no clock drives it).
#include "kinds/spi_tq6e55/SpiTq6e55.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/spi_tq6n65/SpiPage.h"

using namespace pages;

namespace {

constexpr int kCtrl = 0, kDataCtrl = 1, kDivisor = 4;
constexpr int kAchieved = 4, kRequested = 5;
constexpr int kPhaseBit = 0, kPolarityBit = 1, kIrqBit = 3, kMasterBit = 5, kLsbFirstBit = 6, kEnableBit = 7;
constexpr int kSlaveSelectBit = 0, kExchangeBit = 1;

constexpr const char* kDisableEnable[] = {"Disable", "Enable", nullptr};

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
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

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    return OnSpiPropChanged(b, e.group, e.item, e.value, e.choice);
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Baudrate", 0, CDev_Parent::FormatValue3(false, nullptr, b.value[kAchieved]));
    return true;
}

// F = PCLK / 2 divided by a whole N of 1 to 1023, never slower than asked. Without a clock a
// positive request is kept negated (and made positive by the next clock); a request of 0 then
// has no rate (0, shown as "Error") and keeps its divisor, where dividing would give 0 / 0.
void DeriveOne(RegImage& b, double pclk)
{
    double& request = b.value[kRequested];
    const double f = pclk / 2;
    const double slowest = f / 1023;
    if (!(slowest > 0 && std::isfinite(f))) {
        if (request > 0)
            request = -request;
        else if (request == 0)
            b.value[kAchieved] = 0;
        return;
    }
    request = std::fabs(request);
    const double c = std::min(f, std::max(slowest, request));
    const double n = std::clamp(std::trunc(f / c), 1.0, 1023.0);
    SetField(b.word[kDivisor], 0, 10, static_cast<std::uint32_t>(n) - 1);
    b.value[kAchieved] = f / n;
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveOne(b, pclk);
}

// The clock, out and in pins of each enabled channel (the slave select is not required), and
// a rate kept negative for want of a clock.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckPinsAndRate(
        family, blockSpec, [](const RegImage&, int n) { return NumberedPins({"SCK", "MOSI", "MISO"}, n); },
        [](const RegImage& b) { return b.value[kRequested] < 0; });
}

const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w0 = b.word[kCtrl], w1 = b.word[kDataCtrl];
    const std::string channel = Sprintf("SPI%d", n);
    family.BeginInitFunction("Init_SPI%d", n);
    family.WritePeriLine("SPIn_CFG_Type     SPIn_Config;");
    family.WritePeriLine("");
    family.WritePeriLine("HAL_SPI_ConfigStructInit( &SPIn_Config );");
    family.WritePeriLine("SPIn_Config.Baudrate = %s;", CDev_Parent::FormatValue("%.3lf", false, nullptr, b.value[kAchieved]));
    family.WritePeriLine("SPIn_Config.Order = %s;", Bit(w0, kLsbFirstBit) ? "SPIn_LSB_FIRST" : "SPIn_MSB_FIRST");
    family.WritePeriLine("SPIn_Config.ACK = %s;", Bit(w0, kPolarityBit) ? "SPIn_TX_FALLING" : "SPIn_TX_RISING");
    family.WritePeriLine("SPIn_Config.Edge = %s;",
                         Bit(w0, kPhaseBit) ? "SPIn_TX_LEADEDGE_SETUP" : "SPIn_TX_LEADEDGE_SAMPLE");
    family.WritePeriLine("HAL_SPI_Init( (SPIn_Type *)%s, &SPIn_Config );", channel);
    family.WritePeriLine("");
    family.WritePeriLine("HAL_SPI_DataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_SPInMS, %s );", channel,
                         OnOff(Bit(w0, kMasterBit)));
    family.WritePeriLine("HAL_SPI_DataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_FXCHn, %s );", channel,
                         OnOff(Bit(w1, kExchangeBit)));
    family.WritePeriLine("HAL_SPI_DataControlConfig( (SPIn_Type*)%s, SPIn_CONTROL_SSnEN, %s );", channel,
                         OnOff(Bit(w1, kSlaveSelectBit)));
    family.WritePeriLine("");
    family.WritePeriLine("HAL_SPI_ConfigInterrupt((SPIn_Type*)%s, SPIn_INTCFG_SPInIEN, %s);", channel,
                         OnOff(Bit(w0, kIrqBit)));
    family.WritePeriLine("HAL_SPI_Enable((SPIn_Type*)%s, %s);", channel, OnOff(Bit(w0, kEnableBit)));
    if (!Bit(w0, kIrqBit)) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, 3);", channel);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", channel);
    family.WritePeriLine("HAL_INT_EInt_MaskDisable( MSK_%s );", channel);
    family.EndInitFunction("%s_Handler(void)", channel);
}

// The divisor field starts at 2; the requested rate at 0.
void Reset(RegImage& b, int) { b.word[kDivisor] = 2; }

}  // namespace

const Kind kSpiTq6e55 = CodeBuiltKind({Build, Change, Refresh, Check, Derive, Generate, Reset});

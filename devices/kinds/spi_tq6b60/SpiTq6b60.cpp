// SPI of the PLL families: the descriptor and code tables, the defaults, the baud divider and
// the checks, Init_SPI2<n>.
#include "kinds/spi_tq6b60/SpiTq6b60.h"

#include <cstdint>
#include <iterator>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

constexpr int kBrWord = 4, kDelayWord = 6, kRateWord = 7;
constexpr int kAchieved = 8;

enum SpiField {
    kBitsz = 1, kCpol = 2, kCpha = 3, kMsbf = 4, kMs = 5, kSspol = 6, kSsmo = 7, kSsmask = 8, kLbe = 9, kSsout = 10,
    kSsmod = 11, kRxie = 21, kTxie = 22, kSscie = 23, kRxdie = 24, kTxdie = 25, kStl = 31, kBtl = 32, kSpl = 33,
    kBaudDivider = 41, kBaudrate = 42, kActualRate = 43,
};

constexpr TextCode kInterruptOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kBitsz, "BITSZ", kFieldChoice, {2, 0, 2}, {0, 4},
           {{"8", "SPI_DS_8BITS"}, {"9", "SPI_DS_9BITS"}, {"16", "SPI_DS_16BITS"}, {"17", "SPI_DS_17BITS"}},
           "Transmit/Receive Data Bits select bit"),
    Choice(kCpol, "CPOL", kFieldChoice, {2, 2, 1}, {0, 2},
           {{"Active-low clocks selected", "SPI_CPOL_LO"}, {"Active-high clocks selected", "SPI_CPOL_HI"}},
           "SPI Clock Polarity bit"),
    Choice(kCpha, "CPHA", kFieldChoice, {2, 3, 1}, {0, 2},
           {{"Sampling of data occurs at odd edges (1, 3, 5,…, 15)", "SPI_CPHA_LO"},
            {"Sampling of data occurs at even edges (2, 4, 6,…, 16)", "SPI_CPHA_HI"}},
           "SPI Clock Phase bit"),
    Choice(kMsbf, "MSBF", kFieldChoice, {2, 4, 1}, {0, 2},
           {{"LSB is transferred first", "SPI_LSB_FIRST"}, {"MSB is transferred first", "SPI_MSB_FIRST"}},
           "MSB/LSB Transmit select bit"),
    Choice(kMs, "MS", kFieldChoice, {2, 5, 1}, {0, 2},
           {{"SPI is in Slave mode", "SPI_SLAVE_MODE"}, {"SPI is in Master mode", "SPI_MASTER_MODE"}},
           "Master/Slave select bit"),
    Choice(kSspol, "SSPOL", kFieldChoice, {2, 8, 1}, {0, 2},
           {{"SS signal is Active-Low", "SPI_SSOUT_LO"}, {"SS signal is Active-High", "SPI_SSOUT_HI"}},
           "SS signal Polarity select bit"),
    Choice(kSsmo, "SSMO", kFieldChoice, {2, 9, 1}, {0, 2},
           {{"SS output signal is disabled", "SPI_SSMOD_AUTO"}, {"SS output signal is enabled", "SPI_SSMOD_MANUAL"}},
           "SS output signal select bit"),
    Choice(kSsmask, "SSMASK", kFieldChoice, {2, 10, 1}, {0, 2},
           {{"SS signal masking is disabled", "(0<<10)"}, {"SS signal masking is enabled", "(1<<10)"}},
           "SS signal masking bit in slave mode"),
    Choice(kLbe, "LBE", kFieldChoice, {2, 11, 1}, {0, 2},
           {{"Loop-back mode is disabled", "0"}, {"Loop-back mode is enabled", "SPI_LBM_EN"}},
           "Loop-back mode select bit in master mode"),
    Choice(kSsout, "SSOUT", kFieldChoice, {2, 12, 1}, {0, 2},
           {{"SS output is 'L'", "SPI_SSOUT_LO"}, {"SS output is 'H'", "SPI_SSOUT_HI"}}, "SS output signal select bit"),
    Choice(kSsmod, "SSMOD", kFieldChoice, {2, 13, 1}, {0, 2},
           {{"SS output is not set by SSOUT", "SPI_SSMOD_AUTO"},
            {"SS output signal is set by SSOUT", "SPI_SSMOD_MANUAL"}},
           "SS Auto/Manual output select bit"),
    Group("Interrupt enable"),
    Choice(kRxie, "RXIE", kFieldChoiceIrq, {2, 14, 1}, {0, 2}, kInterruptOnOff, "Receive Interrupt Enable"),
    Choice(kTxie, "TXIE", kFieldChoiceIrq, {2, 15, 1}, {0, 2}, kInterruptOnOff, "Transmit Interrupt Enable"),
    Choice(kSscie, "SSCIE", kFieldChoiceIrq, {2, 16, 1}, {0, 2}, kInterruptOnOff, "SS Edge Change Interrupt Enable"),
    Choice(kRxdie, "RXDIE", kFieldChoiceIrq, {2, 17, 1}, {0, 2}, kInterruptOnOff, "DMA Rx Done Interrupt Enable"),
    Choice(kTxdie, "TXDIE", kFieldChoiceIrq, {2, 18, 1}, {0, 2}, kInterruptOnOff, "DMA Tx Done Interrupt Enable"),
    Group("Delay length reg."),
    Number(kStl, "STL", kFieldInt, {6, 0, 8}, {0, 255}, "%d", "%d", "STart Length value"),
    Number(kBtl, "BTL", kFieldInt, {6, 8, 8}, {0, 255}, "%d", "%d", "BursTLength value"),
    Number(kSpl, "SPL", kFieldInt, {6, 16, 8}, {0, 255}, "%d", "%d", "StoPLength value"),
    Group("Baudrate reg."),
    Number(kBaudrate, "Baudrate(bps)", kFieldInt, {kRateWord, 0, 0}, {1, 1000000}, "%d", "%d",
           "Target Baudrate value in bps"),
    Number(kActualRate, "Actual BPS(bps)", kFieldDoubleGrey, {kAchieved, 0, 0}, {0, 0}, "%.2f", "%f",
           "Actual Baudrate value in bps"),
    Number(kBaudDivider, "Baudrate Div.", kFieldIntGrey, {kBrWord, 0, 16}, {2, 65534}, "%d", "%d",
           "Specifies baudrate\nPCLK / (BR + 1)"),
    EndOfTable(),
};

// Row numbers count from 1, as rows::ByRow finds them.
constexpr CodeLine kCodeTq6b60[] = {
    Write("SPI_CFG_Type SPI_config;"),
    Write(""),
    Write("memset((void*)&SPI_config, 0, sizeof(SPI_config));"),
    ChoiceLine(kBitsz, "SPI_config.Databit = %s;"),
    ChoiceLine(kCpha, "SPI_config.CPHA = %s;"),                                                         // 5
    ChoiceLine(kCpol, "SPI_config.CPOL = %s;"),
    ChoiceLine(kMsbf, "SPI_config.DataDir = %s;"),
    ChoiceLine(kMs, "SPI_config.Mode = %s;"),
    IntLine(kBaudDivider, "SPI_config.BaudRate = %d;"),
    Write("HAL_SPI_Init(SPI2$i, &SPI_config);"),                                                        // 10
    IrqWrite(""),
    IrqWrite("// SPI0 rx interrupt enable"),
    IrqChoiceLine(kRxie, "HAL_SPI_ConfigInterrupt((SPI_Type *)SPI2$i, SPI_INTCFG_RXIE, %s);"),         // 13
    IrqChoiceLine(kTxie, "HAL_SPI_ConfigInterrupt((SPI_Type *)SPI2$i, SPI_INTCFG_TXIE, %s);"),
    IrqChoiceLine(kSscie, "HAL_SPI_ConfigInterrupt((SPI_Type *)SPI2$i, SPI_INTCFG_SSCIE, %s);"),
    IrqChoiceLine(kRxdie, "HAL_SPI_ConfigInterrupt((SPI_Type *)SPI2$i, SPI_INTCFG_RXDIE, %s);"),
    IrqChoiceLine(kTxdie, "HAL_SPI_ConfigInterrupt((SPI_Type *)SPI2$i, SPI_INTCFG_TXDIE, %s);"),       // 17
    Write("// SPI0 enable"),
    Write("HAL_SPI_Enable(SPI2$i, ENABLE); "),                                                          // 19
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(SPI2$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(SPI2$i_IRQn); "),
    IrqWrite(""),
    EndOfCode(),
};

constexpr RowEdit<CodeLine> kCodeEditsTq6b65[] = {
    Replace(ByRow(13), IrqChoiceLine(kRxie, "HAL_SPI_IntConfig((SPI_Type *)SPI2$i, SPI_INTCFG_RXIE, %s);")),
    Replace(ByRow(14), IrqChoiceLine(kTxie, "HAL_SPI_IntConfig((SPI_Type *)SPI2$i, SPI_INTCFG_TXIE, %s);")),
    Replace(ByRow(15), IrqChoiceLine(kSscie, "HAL_SPI_IntConfig((SPI_Type *)SPI2$i, SPI_INTCFG_SSCIE, %s);")),
    Replace(ByRow(16), IrqChoiceLine(kRxdie, "HAL_SPI_IntConfig((SPI_Type *)SPI2$i, SPI_INTCFG_RXDIE, %s);")),
    Replace(ByRow(17), IrqChoiceLine(kTxdie, "HAL_SPI_IntConfig((SPI_Type *)SPI2$i, SPI_INTCFG_TXDIE, %s);")),
    Replace(ByRow(19), Write("HAL_SPI_Cmd(SPI2$i, ENABLE); ")),
};
constexpr auto kCodeTq6b65 = Edited<EditedSize(kCodeTq6b60, kCodeEditsTq6b65)>(kCodeTq6b60, kCodeEditsTq6b65);

// Divider 2 and the three delays at 1.
void Reset(RegImage& spi, int)
{
    spi.word[kBrWord] = 2;
    spi.word[kDelayWord] = 0x00010101;
}

// BR of the clock / (BR + 1) nearest the request (3 to 65536, a tie to the slower); without a
// clock BR and the achieved rate are 0. A negative request leaves both.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& spi : family.Blocks(blockSpec.id)) {
        const auto requested = static_cast<std::int32_t>(spi.word[kRateWord]);
        if (requested < 0)
            continue;
        const std::uint32_t d = NearestRateDivider(clock, requested, 3, 65536);
        const std::uint32_t br = d > 0 ? d - 1 : 0;
        spi.word[kBrWord] = (spi.word[kBrWord] & ~0xFFFFu) | br;
        spi.value[kAchieved] = d > 0 ? clock / d : 0.0;
    }
}

std::vector<std::string> SignalPins(const BlockSpec& blockSpec, int n)
{
    const std::string digits = FamilyFrame::InstanceName(blockSpec, n).substr(3);
    return {"MISO" + digits, "MOSI" + digits, "SCK" + digits};
}

// The fit's step at the rate the code gets: to the next divider toward what was asked, or at an
// end of the divider's range (3 to 65536) a hair of the rate.
double RateStep(const ItemPlace& p)
{
    const RegImage& spi = *p.block;
    return NearestRateStep(static_cast<std::int32_t>(spi.word[kRateWord]), spi.value[kAchieved],
                           p.family.BlockClockHz(*p.blocks), (spi.word[kBrWord] & 0xFFFFu) + 1.0, 3, 65536);
}

// The rate asked (its field's row says what it takes) and the one BR gives; the page shows the
// rate asked, so a miss is told whenever it passes the tolerance.
constexpr ItemSpec kItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate(bps)", .quantity = Quantity::Rate, .askedWord = kRateWord,
     .codeValue = kAchieved, .step = RateStep, .showsRequest = true},
};

// TQ6B60x: the pins, then a divider BR of 2 or less, beyond what the SPI runs at (blamed on the
// clock). Only without a clock (no rate, BR 0) is the SPI noted as not computable; with one its
// fastest rate was computed.
bool CheckTq6b60(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& spi, int n, int& blame) {
        const bool good = PinsSelected(family, entry, SignalPins(blockSpec, n), blame);
        if ((spi.word[kBrWord] & 0xFFFFu) > 2)
            return good;
        return Computed(spi.value[kAchieved]) ? TimeSettingMessage(family, entry, "Clock", blame)
                                              : TimeSettingWrong(family, entry, blame);
    });
}

// TQ6B65x: the pins, then a rate no clock gives (the divider BR would be written as it stood).
bool CheckTq6b65(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& spi, int n, int& blame) {
        const bool good = PinsSelected(family, entry, SignalPins(blockSpec, n), blame);
        if (!Computed(spi.value[kAchieved]))
            return TimeSettingWrong(family, entry, blame);
        return good;
    });
}

// SPI21's interrupt has another name on these parts; the define goes before its function. With
// an interrupt the function closes on an empty handler.
template <const Kind& Self>
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    if (n == 1)
        family.PutPeriText("#define SPI21_IRQn\tUSART12_13_SPI21_IRQn\n\n");
    WriteInit(family, block, n, Self, {"Init_SPI2%d", InitTail::StubWhenIrq, "SPI2$i_IRQHandler(void)"});
}

}  // namespace

const Kind kSpiTq6b60{
    .fields = kFields,
    .items = kItems,
    .reset = Reset,
    .check = CheckTq6b60,
    .derive = Derive,
    .generate = Generate<kSpiTq6b60>,
    .body = kCodeTq6b60,
};
const Kind kSpiTq6b65{
    .fields = kFields,
    .items = kItems,
    .reset = Reset,
    .check = CheckTq6b65,
    .derive = Derive,
    .generate = Generate<kSpiTq6b65>,
    .body = kCodeTq6b65.data(),
};

// The DMA channels of the table-driven families. CDev_TQ8D406 lists them ("DMA0" to "DMA7")
// with a page and Init_DMAC<n>; the TQ4D families only keep their blocks (no entry, so no page
// and nothing generated). No family checks them.
// "Half-word(2-byte)" prints DMA_BUS_SIZE_HALFWORD: the byte code the size would otherwise
// share with "Byte" would set up the wrong transfer width.
#include "kinds/dma_td/DmaTd.h"

#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

enum DmaField { kDir = 1, kSize = 2, kPeriSel = 3, kPar = 11, kMar = 12, kTransCnt = 13 };

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kDir, "DIR", kFieldChoice, {0, 0, 1}, {0, 2},
           {{"Mem-to-Peri(TX)", "DMA_DIR_MEM_TO_PERI"}, {"Peri-to-Mem(RX)", "DMA_DIR_PERI_TO_MEM"}},
           "Transfer direction selection"),
    Choice(kSize, "SIZE", kFieldChoice, {0, 2, 2}, {0, 3},
           {{"Byte", "DMA_BUS_SIZE_BYTE"}, {"Half-word(2-byte)", "DMA_BUS_SIZE_HALFWORD"},
            {"Word(4-byte)", "DMA_BUS_SIZE_WORD"}},
           "Bus transfer size"),
    Choice(kPeriSel, "PERISEL", kFieldChoice, {0, 8, 4}, {0, 16},
           {{"Channel Idle", "DMA_PERI_NONE"}, {"UART0 RX", "DMA_PERI_UART0_RX"}, {"UART0 TX", "DMA_PERI_UART0_TX"},
            {"UART1 RX", "DMA_PERI_UART1_RX"}, {"UART1 TX", "DMA_PERI_UART1_TX"}, {"UART2 RX", "DMA_PERI_UART2_RX"},
            {"UART2 TX", "DMA_PERI_UART2_TX"}, {"UART3 RX", "DMA_PERI_UART3_RX"}, {"UART3 TX", "DMA_PERI_UART3_TX"},
            {"SPI0 RX", "DMA_PERI_SPI0_RX"}, {"SPI0 TX", "DMA_PERI_SPI0_TX"}, {"SPI1 RX", "DMA_PERI_SPI1_RX"},
            {"SPI1 TX", "DMA_PERI_SPI1_TX"}, {"ADC0 RX", "DMA_PERI_ADC0_RX"}, {"ADC1 RX", "DMA_PERI_ADC1_RX"},
            {"CRC Tx", "DMA_PERI_CRC_TX"}},
           "Peripheral selection"),
    Group("DMA Address reg."),
    Number(kPar, "PAR(HEX)", kFieldInt, {2, 16, 12}, {0, 4095}, "%x", "%x", "Peripheral address. 4000xxxx"),
    Number(kMar, "MAR(HEX)", kFieldInt, {3, 16, 12}, {0, 4095}, "%x", "%x", "Memory buffer address. 2000xxxx"),
    Number(kTransCnt, "TRANSCNT", kFieldInt, {0, 16, 12}, {0, 4095}, "%x", "%x", "Number of DMA transfers"),
    EndOfTable(),
};

// Rows 12 to 14 make one commented start example.
constexpr CodeLine kBody[] = {
    Write("/* DMA$i configuration */"),                                              // 0
    Write("struct dma_cfg cfg;"),
    Write(""),
    Write("HAL_DMA_Init();"),
    Write(""),
    Write("/* Initialize the FRT with the configuration */"),                       // 5
    ChoiceLine(kPeriSel, "cfg.peri = %s;"),
    ChoiceLine(kSize, "cfg.size = %s;"),
    ChoiceLine(kDir, "cfg.dir = %s;"),
    Write("HAL_DMA_Setup(DMA_ID_$i, &cfg);"),
    Write(""),                                                                       // 10
    Write("/* DMA Transfer start example*/"),
    IntLine(kPar, "+\t//HAL_DMA_Start(DMA_ID_$i, /* src */ 0x4000%04x, "),
    IntLine(kMar, "+/* dst */ 0x2000%04x, "),
    IntLine(kTransCnt, "+/* length */ 0x%04x);\n"),
    EndOfCode(),
};

void GenInitDmac(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kFields, kBody, nullptr, nullptr}, {"Init_DMAC%d", InitTail::None});
}

}  // namespace

const Kind kDmaTd{.fields = kFields, .generate = GenInitDmac};

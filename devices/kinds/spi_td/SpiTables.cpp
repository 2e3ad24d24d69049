// SPI tables of the table-driven families, row for row.
// CDev_TQ8D406's "Intr. Priority" lists nine levels ("None", "Level-0" to "Level-7"); its field
// is four bits wide so that "Level-7" can be stored (as 8) rather than fall back to "None".
#include "kinds/spi_td/SpiTables.h"

#include "frame/TableRows.h"

namespace spi_td {
namespace {

using namespace rows;

// Shared by the transmit and the receive channel of CDev_TQ8D406. The stored value is the row's
// place, so channel n sits at n + 1: a stored 3 picks "2" and the code line ends up with DMA_ID_2.
// Place 0 is "No"; its "#" is no channel number, and kTq8d406Body keeps it out of the code by
// writing the DMA lines only for the choices 1 to 8. A row added or removed here has to be matched
// in both fields' range {0, 9} and in those Open rows.
constexpr TextCode kDmaChannel[] = {
    {"No", "#"}, {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"},
};
// The stored value is again the row's place, one above the level it names: "Level-3" is stored as
// 4 and writes DRIVER_PRIORITY_3. "None" and "Level-0" have the same code string, so the stored
// values 0 and 1 both write DRIVER_PRIORITY_0, and the generated line does not tell them apart.
// The rows must keep their order, since moving one would change what an already stored number
// means.
constexpr TextCode kPriorityLevels[] = {
    {"None", "0"},    {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"},
    {"Level-4", "4"}, {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"},
};

}  // namespace

// ---- TQ4D families -------------------------------------------------------------------------

constexpr PropDesc kTq4dFields[] = {
    Group("Control reg."),
    Choice(kMasterSlave, "Master/Slave", kFieldChoice, {2, 5, 1}, {0, 2},
           {{"Master mode", "SPI_MODE_MASTER"}, {"Slave mode", "SPI_MODE_SLAVE"}}, "Master/Slave select bit"),
    Choice(kDataBits, "Data bits", kFieldChoice, {2, 0, 2}, {0, 4},
           {{"8", "SPI_DATA_BIT_8"}, {"9", "SPI_DATA_BIT_9"}, {"16", "SPI_DATA_BIT_16"}, {"17", "SPI_DATA_BIT_17"}},
           "Transfer data bit"),
    Choice(kSyncMode, "Sync mode", kFieldChoice, {2, 2, 2}, {0, 4},
           {{"polarity 0, phase 0", "SPI_SYHC_MODE_CPOL_0_CPHA_0"},
            {"polarity 0, phase 1", "SPI_SYHC_MODE_CPOL_0_CPHA_1"},
            {"polarity 1, phase 0", "SPI_SYHC_MODE_CPOL_1_CPHA_0"},
            {"polarity 1, phase 1", "SPI_SYHC_MODE_CPOL_1_CPHA_1"}},
           "SPI Clock Phase/Polarity selection"),
    Choice(kBitOrder, "Bit order", kFieldChoice, {2, 4, 1}, {0, 2},
           {{"LSB is transferred first", "SPI_BIT_ORDER_LSB_FIRST"},
            {"MSB is transferred first", "SPI_BIT_ORDER_MSB_FIRST"}},
           "MSB/LSB Transmit select bit"),
    Choice(kSsAuto, "SS Auto", kFieldChoice, {2, 13, 1}, {0, 2},
           {{"SS output is not set by SSOUT", "SPI_SS_AUTO"}, {"SS output signal is set by SSOUT", "SPI_SS_MANUAL"}},
           "SS Auto/Manual output select bit"),
    Group("Interrupt enable"),
    Number(kIrqPriority, "IRQ Priority", kFieldInt, {7, 0, 4}, {0, 16}, "%d", "%d", "SPI Interrupt Priority(0..15)"),
    Group("Baudrate reg."),
    Choice(kTransferRate, "Transfer rate", kFieldChoice, {4, 0, 7}, {0, 6},
           {{"4Mbps", "SPI_FREQ_4MHZ"}, {"2Mbps", "SPI_FREQ_2MHZ"}, {"1Mbps", "SPI_FREQ_1MHZ"},
            {"500kbps", "SPI_FREQ_500KHZ"}, {"250kbps", "SPI_FREQ_250KHZ"}, {"125kbps", "SPI_FREQ_125KHZ"}},
           "Transfer rate in BPS"),
    EndOfTable(),
};

// Each choice line puts the code string of the field's chosen row in place of %s, and $i stands
// for the instance. ResetSpi leaves 2 in word 4, where kTransferRate is held, so a fresh block
// writes "cfg.freq = SPI_FREQ_1MHZ;". The generated cfg is a local without an initialiser: a
// member whose line is dropped here would reach HAL_SPI_Init with an indeterminate value, and
// every assignment has to stay above that call. The numbers at the right count the rows from 0.
constexpr CodeLine kTq4dBody[] = {
    Write("struct spi_cfg cfg;"),                                                    // 0
    Write(""),
    ChoiceLine(kMasterSlave, "cfg.mode = %s;"),
    ChoiceLine(kTransferRate, "cfg.freq = %s;"),
    ChoiceLine(kBitOrder, "cfg.bit_order = %s;"),
    ChoiceLine(kSyncMode, "cfg.sync_mode = %s;"),                                    // 5
    ChoiceLine(kDataBits, "cfg.data_bit = %s;"),
    ChoiceLine(kSsAuto, "cfg.ss_type = %s;"),
    IntLine(kIrqPriority, "cfg.irq_prio = %d;"),
    Write(""),
    Write("HAL_SPI_Init(SPI_ID_$i, &cfg, NULL, NULL);"),                             // 10
    Write(""),
    Write("//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_LOW);"),
    Write("//HAL_SPI_Transmit(SPI_ID_0, send_val, len, SPI_IO_TYPE_BLOCK);"),
    Write("//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_HIGH);"),
    Write(""),                                                                       // 15
    EndOfCode(),
};

// GenerateTq4d hands this text to WriteInit as the template that follows Init_SPI, with
// TemplateAlways, so it does not hang on an interrupt being chosen. $i is the instance number, as
// in the body. The three events are tested with separate ifs and not an else chain, because
// `event` is a bit mask and one call may carry several. The doubled backslash in the LOG lines
// keeps \n as two characters in the generated source; a single one would break the string literal
// across lines there.
constexpr const char* kTq4dCallback =
    "void SPI$i_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tif (event & SPI_EVENT_TRANSFER_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t}\n"
    "\n"
    "\tif (event & SPI_EVENT_OVERRUN)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t//LOG(\"SPI_EVENT_OVERRUN\\n\");\n"
    "\t}\n"
    "\n"
    "\tif (event & SPI_EVENT_UNDERRUN)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "\n"
    "\t\t//LOG(\"SPI_EVENT_UNDERRUN\\n\");\n"
    "\t}\n"
    "}\n";

// ---- CDev_TQ8D406 --------------------------------------------------------------------------

constexpr PropDesc kTq8d406Fields[] = {
    Group("Control reg."),
    Choice(kBitsz, "BITSZ", kFieldChoice, {2, 0, 2}, {0, 4}, {{"8", "8"}, {"9", "9"}, {"16", "16"}, {"17", "17"}},
           "Transmit/Receive Data Bits select bit"),
    Choice(kCpol, "CPOL", kFieldChoice, {2, 2, 1}, {0, 2},
           {{"Active-low clocks selected", "0"}, {"Active-high clocks selected", "1"}}, "SPI Clock Polarity bit"),
    Choice(kCpha, "CPHA", kFieldChoice, {2, 3, 1}, {0, 2},
           {{"Sampling of data occurs at odd edges (1, 3, 5,…, 15)", "0"},
            {"Sampling of data occurs at even edges (2, 4, 6,…, 16)", "1"}},
           "SPI Clock Phase bit"),
    Choice(kMsbf, "MSBF", kFieldChoice, {2, 4, 1}, {0, 2},
           {{"LSB is transferred first", "LSB_FIRST"}, {"MSB is transferred first", "MSB_FIRST"}},
           "MSB/LSB Transmit select bit"),
    Choice(kMs, "MS", kFieldChoice, {2, 5, 1}, {0, 2},
           {{"SPI is in Slave mode", "SLAVE"}, {"SPI is in Master mode", "MASTER"}}, "Master/Slave select bit"),
    Choice(kSspol, "SSPOL", kFieldChoice, {2, 8, 1}, {0, 2},
           {{"SS signal is Active-Low", "SPI_SSOUT_LO"}, {"SS signal is Active-High", "SPI_SSOUT_HI"}},
           "SS signal Polarity select bit"),
    Choice(kSsmo, "SSMO", kFieldChoice, {2, 9, 1}, {0, 2},
           {{"SS output signal is disabled", "AUTO"}, {"SS output signal is enabled", "MANUAL"}},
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
    Group("DMA Transfer mode"),
    Choice(kTransferChannel, "Transfer channel", kFieldChoice, {8, 0, 4}, {0, 9}, kDmaChannel,
           "Select DMA channel for SPI Transfer"),
    Choice(kReceiveChannel, "Receive channel", kFieldChoice, {9, 0, 4}, {0, 9}, kDmaChannel,
           "Select DMA channel for SPI Receive"),
    Group("Interrupt enable"),
    Choice(kIntrPriority, "Intr. Priority", kFieldChoiceIrq, {7, 0, 4}, {0, 9}, kPriorityLevels,
           "SPI Interrupt Priority"),
    Group("Delay length reg."),
    Number(kStl, "STL", kFieldInt, {6, 0, 8}, {0, 255}, "%d", "%d", "STart Length value"),
    Number(kBtl, "BTL", kFieldInt, {6, 8, 8}, {0, 255}, "%d", "%d", "BursTLength value"),
    Number(kSpl, "SPL", kFieldInt, {6, 16, 8}, {0, 255}, "%d", "%d", "StoPLength value"),
    Group("Baudrate reg."),
    Choice(kClockFreq, "SPI Clock Freq.", kFieldChoice, {4, 0, 3}, {0, 6},
           {{"125kHz", "125KHZ"}, {"250kHz", "250KHZ"}, {"500kHz", "500KHZ"}, {"1MHz", "1MHZ"}, {"2MHz", "2MHZ"},
            {"4MHz", "4MHZ"}},
           "Select SPI Clock Frequency"),
    EndOfTable(),
};

// Rows that start with "+" are pieces of one output line and bring their own tab and line end, so
// they must stay adjacent and in order. CPOL 1 with CPHA 0 joins to "cfg.sync_mode =
// SPI_SYNC_MODE_CPOL_1_CPHA_0;", and the delays that ResetSpi sets make
// "HAL_SPI_SetDelay(SPI_ID_0, 1, 1, 1);" for instance 0. Row 0 declares the handler because its
// definition comes after this function, while HAL_SPI_Init already names it. The Open rows choose
// by DMA channel: 0 writes the plain transfer example, 1 to 8 the DMA one, for each direction on
// its own.
constexpr CodeLine kTq8d406Body[] = {
    Write("void app_spi$i_irq_handler(uint32_t event, void *context);\n"),           // 0
    Write("struct spi_cfg cfg;\n"),
    ChoiceLine(kMs, "cfg.mode = SPI_MODE_%s;"),
    ChoiceLine(kClockFreq, "cfg.freq = SPI_FREQ_%s;"),
    ChoiceLine(kMsbf, "cfg.bit_order = SPI_BIT_ORDER_%s;"),
    ChoiceLine(kCpol, "+\tcfg.sync_mode = SPI_SYNC_MODE_CPOL_%s_"),                 // 5
    ChoiceLine(kCpha, "+CPHA_%s;\n"),
    ChoiceLine(kBitsz, "cfg.data_bit = SPI_DATA_BIT_%s;"),
    ChoiceLine(kSsmo, "cfg.ss_type = SPI_SS_%s;"),
    ChoiceLine(kIntrPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"),
    Write("HAL_SPI_Init(SPI_ID_$i, &cfg, app_spi$i_irq_handler, NULL);"),           // 10
    IntLine(kStl, "+\tHAL_SPI_SetDelay(SPI_ID_$i, %d, "),
    IntLine(kBtl, "+%d, "),
    IntLine(kSpl, "+%d);\n"),
    Write(""),
    Write("/* SPI Transfer/Receive example code */"),                               // 15
    Open(kTransferChannel, 0, 0),
    Write("//HAL_SPI_Transmit(SPI_ID_$i, data_ptr, data_size, SPI_IO_TYPE_NON_BLOCK);"),
    Open(kTransferChannel, 1, 8),
    ChoiceLine(kTransferChannel, "//HAL_SPI_SetTransmitDMA(SPI_ID_$i, DMA_ID_%s, 1);"),
    Open(kReceiveChannel, 0, 0),                                                     // 20
    Write("//HAL_SPI_Receive(SPI_ID_$i, data_ptr, data_size, SPI_IO_TYPE_NON_BLOCK);"),
    Open(kReceiveChannel, 1, 8),
    ChoiceLine(kReceiveChannel, "//HAL_SPI_SetReceiveDMA(SPI_ID_$i, DMA_ID_%s, 1);"),
    Close(),
    EndOfCode(),
};

// Written after the Init_SPI function whatever the settings, as GenerateTq8d406 asks for
// TableAlways. The name and parameters have to agree with the declaration in row 0 of kTq8d406Body
// and with the name passed to HAL_SPI_Init, or the generated code will not compile or link. A
// leading "-" marks the rows that stand at the left margin, the signature and the outer braces;
// the others are indented as the function's contents. The events are tested one by one, so a call
// that carries both an overrun and an underrun reaches both blocks.
constexpr CodeLine kTq8d406Handler[] = {
    Write("-void app_spi$i_irq_handler(uint32_t event, void* context)"),
    Write("-{"),
    Write("if (event & SPI_EVENT_TRANSFER_DONE)"),
    Write("{"),
    Write("\t//complete = 1;"),
    Write("}"),
    Write(""),
    Write("if (event & SPI_EVENT_OVERRUN)"),
    Write("{"),
    Write("\t/* SPI_EVENT_OVERRUN */"),
    Write("}"),
    Write(""),
    Write("if (event & SPI_EVENT_UNDERRUN)"),
    Write("{"),
    Write("\t/* SPI_EVENT_UNDERRUN */"),
    Write("}"),
    Write("-}"),
    EndOfCode(),
};

}  // namespace spi_td

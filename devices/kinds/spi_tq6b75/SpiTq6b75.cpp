// The SPI ports of TQ6B75x: their tables, "Baudrate(kbps)" = PCLK / (BR + 1), the pins and the
// speed check, and the Init_ functions.
//
// The clock polarity and phase lines take the item of their own name: "SP_config.CPHA" was
// written from CPOL and "SP_config.CPOL" from CPHA, so each choice set the other's value.
#include "kinds/spi_tq6b75/SpiTq6b75.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

// Ids that tie a row of kFields to the lines of kBody that print it. They are labels and not
// positions: kPriority is 49 but is held in word 7, bits 0 and 1. An id must be unique within the
// table, also against kSpiBrData, which is used beside these but not declared here.
enum SpiField {
    kBitsz = 1, kCpol = 2, kCpha = 3, kMsbf = 4, kMs = 5, kSspol = 6, kSsmo = 7, kSsmask = 8, kLbe = 9, kSsout = 10,
    kSsmod = 11, kRxie = 21, kTxie = 22, kSscie = 23, kRxdie = 24, kTxdie = 25, kPriority = 49, kSpeed = 32,
    // kSpeed has no line in kBody: the rate is only shown, and the code gets the divider.
    kStl = 41, kBtl = 42, kSpl = 43,
};

// A one-bit field of word 0 with two choices. `texts` refers to an array of two, so a list with a
// third text does not compile. The interrupt enables pass kFieldChoiceIrq as `kind`; the other
// rows keep the default.
constexpr PropDesc Bit(int id, const char* name, int bit, const TextCode (&texts)[2], const char* help,
                       int kind = kFieldChoice)
{
    // The braces give word, lowest bit and width, then the range of choices with its upper end
    // left out. LBE at bit 11 is therefore mask 0x800 of word 0, with 0 and 1 allowed.
    return Choice(id, name, kind, {0, bit, 1}, {0, 2}, texts, help);
}

// One of the three delay lengths, a byte each in word 6. With the shifts 0, 8 and 16 used below,
// 0x00030201 reads as STL 1, BTL 2 and SPL 3.
constexpr PropDesc Length(int id, const char* name, int shift, const char* help)
{
    return Number(id, name, kFieldInt, {6, shift, 8}, {1, 255}, "%d", "%d", help);
}

// The choices spelled out here carry nullptr as code string, because kBody brings the strings
// itself through WithOwnStrings; a new choice line for one of them needs its own strings too. Word
// 0 holds the control bits and, from bit 14, the interrupt enables; word 4 holds BR. The grey
// speed row has no bits of its own and shows the value that Derive stores.
constexpr PropDesc kFields[] = {
    Group("SPI Control reg."),
    Choice(kBitsz, "BITSZ", kFieldChoice, {0, 0, 2}, {0, 4},
           {{"8 its", nullptr}, {"9 bits", nullptr}, {"16 bits", nullptr}, {"17 bits", nullptr}},
           "Transmit/Receive Data Bits select bit."),
    Bit(kCpol, "CPOL", 2, {{"Active-high clocks", nullptr}, {"Active-low clocks", nullptr}}, "SPI Clock Polarity bit."),
    Bit(kCpha, "CPHA", 3, {{"Sampling at odd edges", nullptr}, {"Sampling at even edges", nullptr}},
        "SPI Clock Phase bit"),
    Bit(kMsbf, "MSBF", 4, {{"LSB First", nullptr}, {"MSB First", nullptr}}, "MSB/LSB Transmit select bit."),
    Bit(kMs, "MS", 5, {{"Slave mode", nullptr}, {"Master mode", nullptr}}, "Master/Slave select bit."),
    Bit(kSspol, "SSPOL", 8, {{"Active-Low", nullptr}, {"Active-High", nullptr}}, "SS signal Polarity select bit."),
    Bit(kSsmo, "SSMO", 9, {{"SS Output disabled", nullptr}, {"SS Output enabled", nullptr}},
        "SS output signal select bit."),
    Bit(kSsmask, "SSMASK", 10, {{"SS masking disabled", nullptr}, {"SS masking enabled", nullptr}},
        "SS signal masking bit in slave mode."),
    Bit(kLbe, "LBE", 11, kOnOffTexts, "Loop-back mode select bit in master mode."),
    Bit(kSsout, "SSOUT", 12, {{"SS='L'", nullptr}, {"SS='H'", nullptr}}, "SS output signal select bit."),
    Bit(kSsmod, "SSMOD", 13, {{"Auto", nullptr}, {"Manual(SSOUT)", nullptr}}, "SS Auto/Manual output select bit."),
    Group("SPI Interrupt reg."),
    Bit(kRxie, "RXIE", 14, kOnOffTexts, "Receive Interrupt Enable bit.", kFieldChoiceIrq),
    Bit(kTxie, "TXIE", 15, kOnOffTexts, "Transmit Interrupt Enable bit.", kFieldChoiceIrq),
    Bit(kSscie, "SSCIE", 16, kOnOffTexts, "SS Edge Change Interrupt Enable bit.", kFieldChoiceIrq),
    Bit(kRxdie, "RXDIE", 17, kOnOffTexts, "DMA Rx Done Interrupt Enable bit.", kFieldChoiceIrq),
    Bit(kTxdie, "TXDIE", 18, kOnOffTexts, "DMA Tx Done Interrupt Enable bit.", kFieldChoiceIrq),
    Choice(kPriority, "Intr. Priority", kFieldChoice, {7, 0, 2}, {0, 4}, kPriorityLevels, "SPI Interrupt Priority"),
    Group("Baudrate."),
    Number(kSpiBrData, "BR Data", kFieldInt, {4, 0, 16}, {2, 65534}, "%d", "%d",
           "Baud rate setting bits\nBaud Rate = PCLK / (BR + 1)\n(BR must be bigger than “0”, BR >= 2)"),
    Number(kSpeed, "Baudrate(kbps)", kFieldDoubleGrey, {kSpiSpeedValue, 0, 0}, {0, 0}, "%.3f", "%.3f",
           "Communication speed in kbps"),
    Group("SPI Delays"),
    Length(kStl, "STL", 0, "STart Length value (1~255)"),
    Length(kBtl, "BTL", 8, "BursTLength value (1~255)"),
    Length(kSpl, "SPL", 16, "StoPLength value (1~255)"),
    EndOfTable(),
};

// Picked by the stored bit, for the lines that shift a plain 0 or 1 into the CR register.
constexpr const char* kBitValues[] = {"0", "1"};
// Picked by the stored bit of each interrupt enable, so "DISABLE" has to stay first.
constexpr const char* kSwitch[] = {"DISABLE", "ENABLE"};

// Own strings are picked by the stored choice, so their order must follow the choices in kFields:
// CPOL 1 shows "Active-low clocks" and writes SPI_CPOL_HI. The settings of SP_config come before
// HAL_SPI_Init, which takes them, and the port is enabled last, once delays, control bits and
// interrupts are set. Two statements are spread over several rows that must stay together: the
// three "+" rows form one HAL_SPI_ConfigDelay call, and the CR assignment opens in the SSPOL row
// and gets its semicolon only in the LBE row.
constexpr CodeLine kBody[] = {
    Write("SPI_CFG_Type SP_config;"),
    Write(""),
    Write("/* SPI enable */"),
    WithOwnStrings(ChoiceLine(kBitsz, "SP_config.Databit = %s;"), {"SPI_DS_8BITS", "SPI_DS_9BITS", "SPI_DS_16BITS", "SPI_DS_17BITS"}),
    WithOwnStrings(ChoiceLine(kCpha, "SP_config.CPHA = %s;"), {"SPI_CPHA_LO", "SPI_CPHA_HI"}),
    WithOwnStrings(ChoiceLine(kCpol, "SP_config.CPOL = %s;"), {"SPI_CPOL_LO", "SPI_CPOL_HI"}),
    WithOwnStrings(ChoiceLine(kMsbf, "SP_config.DataDir = %s;"), {"SPI_LSB_FIRST", "SPI_MSB_FIRST"}),
    WithOwnStrings(ChoiceLine(kMs, "SP_config.Mode = %s;"), {"SPI_SLAVE_MODE", "SPI_MASTER_MODE"}),
    IntLine(kSpiBrData, "SP_config.BaudRate = %d;\t//  SPIPCLK / BaudRate"),
    Write("if (HAL_SPI_Init(SPI2$i, &SP_config) != HAL_OK)\n\t{\n\t\tError_Handler();\n\t}"),
    Write(""),
    WithOwnStrings(ChoiceLine(kSsmod, "HAL_SPI_ConfigSSOutputMode(SPI2$i, %s);"), {"SS_AUTO", "SS_MANUAL"}),
    WithOwnStrings(ChoiceLine(kSsout, "HAL_SPI_SetSSOutput(SPI2$i, %s);"), {"SS_OUT_LO", "SS_OUT_HI"}),
    IntLine(kStl, "+\tHAL_SPI_ConfigDelay(SPI2$i, %d, "),
    IntLine(kBtl, "+%d, "),
    IntLine(kSpl, "+%d );\t\t// configure SPI delay length - STL, BTL, SPL"),
    Write(""),
    WithOwnStrings(ChoiceLine(kSspol, "SPI2$i->CR |=\t  (%s << SPI2$i_CR_SSPOL_Pos)\t\t// SS signal Polarity select bit."),
                   kBitValues),
    WithOwnStrings(ChoiceLine(kSsmo, "\t\t\t\t| (%s << SPI2$i_CR_SSMO_Pos)\t\t// SS output signal select bit."),
                   kBitValues),
    WithOwnStrings(
        ChoiceLine(kSsmask, "\t\t\t\t| (%s << SPI2$i_CR_SSMASK_Pos)\t\t// SS signal masking bit in slave mode."),
        kBitValues),
    WithOwnStrings(
        ChoiceLine(kLbe, "\t\t\t\t| (%s << SPI2$i_CR_LBE_Pos);\t\t// Loop-back mode select bit in master mode."),
        kBitValues),
    IrqWrite(""),
    WithOwnStrings(IrqChoiceLine(kRxie, "HAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_RXIE, %s);\t// RX interrupt enable"),
                   kSwitch),
    WithOwnStrings(IrqChoiceLine(kTxie, "HAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_TXIE, %s);\t// TX interrupt enable"),
                   kSwitch),
    WithOwnStrings(
        IrqChoiceLine(kSscie, "HAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_SSCIE, %s);\t// SS edge change interrupt enable"),
        kSwitch),
    WithOwnStrings(
        IrqChoiceLine(kRxdie, "HAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_RXDIE, %s);\t// DMA RX done interrupt enable"),
        kSwitch),
    WithOwnStrings(
        IrqChoiceLine(kTxdie, "HAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_TXDIE, %s);\t// DMA TX done interrupt enable"),
        kSwitch),
    IrqWrite(""),
    IrqWrite("/* preemption = 1, sub-priority = 1 */"),
    WithOwnStrings(IrqChoiceLine(kPriority, "NVIC_SetPriority(SPI2$i_IRQn, %s);"), {"0", "1", "2", "3"}),
    IrqWrite("NVIC_EnableIRQ(SPI2$i_IRQn);"),
    Write(""),
    Write("HAL_SPI_Enable(SPI2$i, ENABLE);  // SPI enable"),
    EndOfCode(),
};

// The status is read once, so all the tests judge the same moment, and separate ifs let one
// interrupt serve several causes. The transmit test also asks whether TXIE is on, so an interrupt
// raised by another cause does not enter that block while transmit interrupts are off. The block
// then turns TXIE off, which keeps a still empty buffer from raising the interrupt again until the
// user's code enables it. The SS edge is cleared by hand in its block.
constexpr const char* kHandler =
    "void SPI2$i_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status;\n"
    "\tstatus = HAL_SPI_GetStatus(SPI2$i);\n"
    "\t\n"
    "\tif ((status & SPI_STAT_TXBUF_EMPTY) && (HAL_SPI_GetControl(SPI2$i) & SPI_INTCFG_TXIE)) \n"
    "\t{\n"
    "\t\t// tx buffer empty\n"
    "\t\tHAL_SPI_ConfigInterrupt(SPI2$i, SPI_INTCFG_TXIE, DISABLE);\n"
    "\t\t//TO DO: Modify your code below.\n"
    "\t\t//if ())\t\t//{\n"
    "\t\t\t//HAL_SPI_Enable(SPI2$i, DISABLE);  // SPI disable \n"
    "\t\t\t//HAL_SPI_TransmitData(SPI2$i, txdata);\n"
    "\t\t\t//HAL_SPI_Enable(SPI2$i, ENABLE);  // SPI enable\n"
    "\t\t//}\n"
    "\t}\n"
    "\tif (status & SPI_STAT_RXBUF_READY) \n"
    "\t{\n"
    "\t\t//TO DO: Modify your code below.\n"
    "\t\t//rxdata = HAL_SPI_ReceiveData(SPI2$i);\n"
    "\t}\n"
    "\tif (status & SPI_STAT_SS_DET) \n"
    "\t{\n"
    "\t\tHAL_SPI_ClearPending(SPI2$i, SPI_STAT_SS_DET);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t}\n"
    "}\n";

// Fills the speed that the page shows and PinsAndSpeed tests, so it has to run again after a
// change of the clock or of BR.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // One clock serves all instances of the block.
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& spi : family.Blocks(blockSpec.id)) {
        // Read by id through the kind's own table, so the place of BR in word 4 is written down
        // only in kFields.
        const double br = CDev_Parent::GetFieldValue(spi, blockSpec.kind->fields, kSpiBrData);
        // PCLK / (BR + 1) is in bps, and the 1000 makes it kbps: 72 MHz with BR 71 gives 1000. The
        // added 1 keeps the divisor above zero even for a BR of 0.
        spi.value[kSpiSpeedValue] = pclk / (br + 1) / 1000;
    }
}

// The test of a single instance, called through CheckInstances; `blame` is passed on to both
// steps.
bool PinsAndSpeed(FamilyFrame& family, const std::string& entry, const RegImage& spi, int& blame)
{
    // The pins come first and their result is kept, so the speed is looked at even when a pin is
    // missing and both can be told in one run.
    bool ok = PinsSelected(family, entry, {"_SCK", "_MOSI", "_MISO"}, blame);
    if (spi.value[kSpiSpeedValue] < 0)
        ok = TimeSettingWrong(family, entry, blame);
    // With a speed that is not negative this is still the result of the pin test.
    return ok;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // kNoPinTest goes in as the pin rule because PinsAndSpeed looks for the three pins itself.
    return CheckInstances(family, blockSpec, kNoPinTest, PinsAndSpeed);
}

// Hands over the whole Kind, from which WriteInit has the fields, the body and the handler text.
// The record is defined further down, so this relies on its earlier declaration.
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    // Instance 0 gives Init_SPI20. With TemplateWhenIrq the handler text follows only when an
    // interrupt is in use, in step with the Irq rows of kBody.
    WriteInit(family, block, n, kSpiTq6b75, {"Init_SPI2%d", InitTail::TemplateWhenIrq});
}

}  // namespace

// Derive reaches the table through `fields` and Generate reaches `body` and `callback` through
// this record, so a variant with other tables needs its own Kind and a Generate that names it.
const Kind kSpiTq6b75{
    .fields = kFields,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
    .body = kBody,
    .callback = kHandler,
};

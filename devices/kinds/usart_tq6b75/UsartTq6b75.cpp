// The USARTs of TQ6B75x: their tables, 9600 baud with 8 data bits in a new project, "Actual
// BPS" from PCLK, what the rate item takes and what the code gets for it, the pins of the chosen
// mode, and the Init_ functions, whose blocks follow the mode (asynchronous, synchronous or SPI).
//
// "Baudrate" takes 1 to 999999: a rate of 0 is no rate to write into the code.
#include "kinds/usart_tq6b75/UsartTq6b75.h"

#include <cmath>
#include <cstdint>

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

enum UsartField {
    kMode = 1, kParity = 2, kDataBits = 3, kOrder = 4, kSpiPolarity = 5, kSpiEdge = 6, kTxEmptyIrq = 7,
    kTxCompleteIrq = 8, kRxCompleteIrq = 9, kWakeupIrq = 10,
    kDoubleSpeed = 21, kMaster = 22, kLoopBack = 23, kSckWhileTransfer = 24, kSsEnable = 25, kExchange = 26,
    kStopBits = 27, kTx8 = 28, kRx8 = 29, kBaudrate = 31, kActualBps = 32, kRto = 41,
};

constexpr PropDesc kFields[] = {
    Group("Control #1 reg."),
    Choice(kMode, "Mode", kFieldChoice, {0, 14, 2}, {0, 3},
           {{"ASync", "USART_UART_MODE"}, {"Sync", "USART_SYNC_MODE"}, {"SPI", "USART_SPI_MODE"}},
           "Select operation mode"),
    Choice(kParity, "Parity", kFieldChoice, {0, 12, 2}, {0, 3}, {{"None", "NONE"}, {"Even", "EVEN"}, {"Odd", "ODD"}},
           "Select parity"),
    Choice(kDataBits, "Data bit", kFieldChoice, {0, 9, 3}, {0, 5},
           {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}}, "Select data bit count (Async./Sync.)"),
    Choice(kOrder, "ORDn", kFieldChoice, {0, 8, 1}, {0, 2}, {{"LSB First", nullptr}, {"MSB First", nullptr}},
           "Selects the first data bit to be transmitted. (only SPI mode)"),
    Choice(kSpiPolarity, "SPI Clock Polarity", kFieldChoice, {0, 7, 1}, {0, 2},
           {{"TXD@Rising, RXD@Falling", "USART_SPI_TX_RISING"}, {"TXD@Falling, RXD@Rising", "USART_SPI_TX_FALLING"}},
           "Select SPI Clock Polarity"),
    Choice(kSpiEdge, "SPI L/T edge", kFieldChoice, {0, 6, 1}, {0, 2},
           {{"Sample/Setup", "USART_SPI_TX_LEADEDGE_SAMPLE"}, {"Setup/Sample", "USART_SPI_TX_LEADEDGE_SETUP"}},
           "Select SPI Leading/Trailing edge"),
    Choice(kTxEmptyIrq, "Tx empty INT.", kFieldChoiceIrq, {0, 5, 1}, {0, 2}, kOnOffCodes, "Tx empty interrupt enable"),
    Choice(kTxCompleteIrq, "Tx complete INT.", kFieldChoiceIrq, {0, 4, 1}, {0, 2}, kOnOffCodes,
           "Tx complete interrupt enable"),
    Choice(kRxCompleteIrq, "Rx complete INT.", kFieldChoiceIrq, {0, 3, 1}, {0, 2}, kOnOffCodes,
           "Rx complete interrupt enable"),
    Choice(kWakeupIrq, "Wakeup INT.", kFieldChoiceIrq, {0, 2, 1}, {0, 2}, kOnOffCodes, "Wakeup interrupt enable"),
    Group("Control #2 reg."),
    Choice(kDoubleSpeed, "DBLSn", kFieldChoice, {1, 8, 1}, {0, 2},
           {{"Normal speed", "DISABLE"}, {"Double speed", "ENABLE"}}, "Selects receiver sampling rate. (only UART mode)"),
    Choice(kMaster, "MASTERn", kFieldChoice, {1, 7, 1}, {0, 2},
           {{"Slave operation", "DISABLE"}, {"Master operation", "ENABLE"}},
           "Selects master or slave in SPIn or synchronous mode and controls the direction of SCKn pin."),
    Choice(kLoopBack, "LOOPSn", kFieldChoice, {1, 6, 1}, {0, 2},
           {{"Normal operation", "DISABLE"}, {"Loop Back mode", "ENABLE"}},
           "Control the Loop Back mode of USARTn for test mode"),
    Choice(kSckWhileTransfer, "DISSCKn", kFieldChoice, {1, 5, 1}, {0, 2},
           {{"SCK is free-running", "DISABLE"}, {"SCK while transferring", "ENABLE"}},
           "In synchronous mode operation, selects the waveform of SCKn output."),
    Choice(kSsEnable, "USTnSSEN", kFieldChoice, {1, 4, 1}, {0, 2}, kOnOffCodes,
           "This bit controls the SSn pin operation. (only SPI mode)"),
    Choice(kExchange, "FXCHn", kFieldChoice, {1, 3, 1}, {0, 2}, {{"Nomal", "DISABLE"}, {"Swap MOSI and MOSI", "ENABLE"}},
           "SPIn port function exchange control bit. (only SPI mode)"),
    Choice(kStopBits, "USTnSB", kFieldChoice, {1, 2, 1}, {0, 2}, {{"1-Stop bit", "1"}, {"2-Stop bit", "2"}},
           "Selects the length of stop bit in asynchronous or synchronous mode"),
    Choice(kTx8, "USTnTX8", kFieldChoice, {1, 1, 1}, {0, 2}, {{"'0'", "DISABLE"}, {"'1'", "ENABLE"}},
           "The ninth bit of data frame in asynchronous or synchronous mode of operation. Write this bit first before "
           "loading the USTnDR register"),
    Choice(kRx8, "USTnRX8", kFieldChoice, {1, 0, 1}, {0, 2}, {{"'0'", "DISABLE"}, {"'1'", "ENABLE"}},
           "The ninth bit of data frame in asynchronous or synchronous mode of operation. Read this bit first before "
           "reading the receive buffer (only UART mode)"),
    Group("Baudrate reg."),
    Number(kBaudrate, "Baudrate", kFieldInt, {kUsartBaudWord, 0, 0}, {1, 999999}, "%d", "%d",
           "Communication speed in BPS"),
    Number(kActualBps, "Actual BPS", kFieldDoubleGrey, {kUsartActualValue, 0, 0}, {0, 0}, "%.3f", "%.3f",
           "Actual communication speed in BPS"),
    Group("USART Etc."),
    Number(kRto, "RTO", kFieldInt, {7, 0, 24}, {0, 16777216}, "%d", "%d", "USART receive time out register"),
    EndOfTable(),
};

// Mode-gated blocks: ACK and Edge in SPI mode only; then the double-speed and ninth-bit controls
// in the asynchronous and synchronous modes, and the SPI controls in SPI mode.
constexpr CodeLine kBody[] = {
    Write("USART_CFG_Type USTConfigStruct;"),
    Write(""),
    ChoiceLine(kMode, "USTConfigStruct.Mode = %s;"),
    IntLine(kBaudrate, "USTConfigStruct.Baud_rate = %d;"),
    ChoiceLine(kDataBits, "USTConfigStruct.Databits = USART_DATABIT_%s;"),
    ChoiceLine(kParity, "USTConfigStruct.Parity = USART_PARITY_%s;"),
    ChoiceLine(kStopBits, "USTConfigStruct.Stopbits = USART_STOPBIT_%s;"),
    Open(kMode, 2, 2),
    ChoiceLine(kSpiPolarity, "USTConfigStruct.ACK = %s;"),
    ChoiceLine(kSpiEdge, "USTConfigStruct.Edge = %s;"),
    Close(),
    Write("if (HAL_USART_Init(USART1$i, &USTConfigStruct) != HAL_OK)\n\t{\n\t\tError_Handler();\n\t}"),
    Write(""),
    ChoiceLine(kLoopBack, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_LOOPS, %s );"),
    Open(kMode, 0, 1),
    ChoiceLine(kDoubleSpeed, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_DBLS, %s );"),
    ChoiceLine(kTx8, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_USTTX8, %s );"),
    ChoiceLine(kRx8, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_USTRX8, %s );"),
    Open(kMode, 2, 2),
    ChoiceLine(kMaster, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_MASTER, %s );"),
    ChoiceLine(kSckWhileTransfer, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_DISSCK, %s );"),
    ChoiceLine(kSsEnable, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_USTSSEN, %s );"),
    ChoiceLine(kExchange, "HAL_USART_DataControlConfig((USART_Type*)USART1$i, USART_CONTROL_FXCH, %s );"),
    Close(),
    IrqWrite(""),
    IrqChoiceLine(kTxEmptyIrq, "HAL_USART_ConfigInterrupt((USART_Type *)USART1$i, USART_INTCFG_DR, %s );"),
    IrqChoiceLine(kTxCompleteIrq, "HAL_USART_ConfigInterrupt((USART_Type *)USART1$i, USART_INTCFG_TXC, %s );"),
    IrqChoiceLine(kRxCompleteIrq, "HAL_USART_ConfigInterrupt((USART_Type *)USART1$i, USART_INTCFG_RXC, %s );"),
    IrqChoiceLine(kWakeupIrq, "HAL_USART_ConfigInterrupt((USART_Type *)USART1$i, USART_INTCFG_WAKE, %s );"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(USART1$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(USART1$i_IRQn);"),
    Write(""),
    Write("HAL_USART_Enable((USART_Type *)USART1$i, ENABLE);"),
    EndOfCode(),
};

// rxdata and txdata are there for the code the user adds (rxdata for the echo only while
// _DEMO_USART_ECHO is defined); they are marked used, so that a build with warnings as errors
// takes the handler whatever the defines.
constexpr const char* kHandler =
    "void USART1$i_IRQHandler(void)\n"
    "{\n"
    "\tUSART_Type\t*p = (USART_Type*)USART1$i;\n"
    "\tuint32_t status = HAL_USART_GetStatus(p);\n"
    "\tuint32_t tmp, rxdata, txdata;\n"
    "\t(void)rxdata;\n"
    "\t(void)txdata;\n"
    "\n"
    "\ttmp = status & UST_SR_BITMASK;\n"
    "   if (status)\n"
    "   {\n"
    "\t\t// Receive Data Available or Character time-out\n"
    "\t\tif (tmp & UST_SR_RXC)\n"
    "\t\t{\n"
    "\t\t\trxdata = HAL_USART_ReceiveByte(p);\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "#ifdef _DEMO_USART_ECHO\n"
    "\t\t\tHAL_USART_TransmitByte(p, rxdata);\n"
    "#endif\n"
    "\t\t\t\n"
    "\t\t}\n"
    "\t\telse if (tmp & UST_SR_TXC)\t\t// Transmit Holding Empty\n"
    "\t\t{\n"
    "\t\t\tHAL_USART_ClearStatus(p, USART_STATUS_TXC);\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t\t\n"
    "\t\t}\n"
    "\t\telse\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t\t\n"
    "\t\t}\n"
    "   }\n"
    "}\n";

std::uint32_t Mode(const RegImage& usart) { return (usart.word[0] >> 14) & 3u; }

void Reset(RegImage& usart, int)
{
    usart.word[kUsartBaudWord] = 9600;
    usart.word[0] = (usart.word[0] & ~(1u << 11)) | (1u << 9) | (1u << 10);
}

// SPI mode counts PCLK/2; the other modes PCLK/16, or PCLK/8 at double speed (word 1 bit 8).
// A rate the dividers cannot make (0, above the clock, or no clock) shows "Error"; a negative
// one keeps the old value for the check.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& usart : family.Blocks(blockSpec.id)) {
        const double clock = pclk * (Mode(usart) >= 2 ? 0.5 : (usart.word[1] & (1u << 8)) ? 0.125 : 0.0625);
        const auto baud = static_cast<std::int32_t>(usart.word[kUsartBaudWord]);
        if (baud < 0)
            continue;
        const double steps = baud == 0 ? 0.0 : std::trunc(clock / baud);
        usart.value[kUsartActualValue] = steps >= 1 ? clock / steps : 0.0;
    }
}

// Mode 3 is not offered by the page and tests no pins. Without PCLK no rate is given: the
// Clock page's settings that start it are named.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& usart, int, int& blame) {
        bool ok = true;
        switch (Mode(usart)) {
        case 0: ok = PinsSelected(family, entry, {"_TXD", "_RXD"}, blame); break;
        case 1: ok = PinsSelected(family, entry, {"_TXD", "_RXD", "_SCK"}, blame); break;
        case 2: ok = PinsSelected(family, entry, {"_MOSI", "_MISO", "_SCK"}, blame); break;
        default: break;
        }
        if (!ClockRuns(family, blockSpec.clock, entry, "PCLK", "Clock", blame))
            return false;
        if (static_cast<std::int32_t>(usart.word[kUsartBaudWord]) < 0)
            ok = TimeSettingWrong(family, entry, blame);
        return ok;
    });
}

// The rate typed and what the divider gives: an asynchronous line's in the asynchronous mode,
// the clock of a synchronous one in the others ("Actual BPS" shows what the code gets).
bool Asynchronous(const ItemPlace& p) { return Mode(*p.block) == 0; }
bool Synchronous(const ItemPlace& p) { return Mode(*p.block) != 0; }

constexpr ItemSpec RateSpec(Quantity quantity, bool (*inForce)(const ItemPlace&))
{
    return {.group = "Baudrate reg.", .item = "Baudrate", .quantity = quantity, .askedWord = kUsartBaudWord,
            .codeValue = kUsartActualValue, .inForce = inForce};
}

constexpr ItemSpec kItems[] = {
    {.group = "Control #1 reg.", .item = "Mode", .mode = true},
    RateSpec(Quantity::SerialRate, Asynchronous),
    RateSpec(Quantity::Rate, Synchronous),
};

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kUsartTq6b75, {"Init_USART1%d", InitTail::TemplateWhenIrq});
}

}  // namespace

const Kind kUsartTq6b75{
    .fields = kFields,
    .items = kItems,
    .reset = Reset,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
    .body = kBody,
    .callback = kHandler,
};

// UART of the TQ6H60x variant. Besides its fields the block keeps the baud divisor in the low
// 16 bits of word 8 and its fraction (in 1/256) in the low 8 bits of word 9. "Baudrate(BPS)"
// takes 1 to 1999999: a rate of 0 is no rate to write into the code.
#include "kinds/uart_tq6h60/UartTq6h60.h"

#include <cmath>
#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

enum UartField { kDataSize = 1, kStopBit = 2, kParity = 3, kPriority = 4, kDmaRx = 35, kDmaTx = 36, kBaud = 41,
                 kActual = 43 };

constexpr TextCode kEnable01[] = {{"Disable", "0"}, {"Enable", "1"}};

constexpr PropDesc kFields[] = {
    Group("Line Control reg."),
    Choice(kDataSize, "Data size", kFieldChoice, {4, 9, 2}, {0, 5},
           {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {nullptr, ""}}, "Select bit size"),
    Choice(kStopBit, "Stop bit", kFieldChoice, {4, 7, 1}, {0, 5},
           {{"1-Stop bit", "UART_STOP_BIT_1"}, {"2-Stop bit", "UART_STOP_BIT_2"}}, "Select Stop bit"),
    Choice(kParity, "Parity", kFieldChoice, {4, 12, 3}, {0, 5},
           {{"None", "UART_PARITY_BIT_NONE"}, {"Odd", "UART_PARITY_BIT_ODD"}, {"Even", "UART_PARITY_BIT_EVEN"},
            {"Stick-1", "UART_PARITY_SP_1"}, {"Stick-0", "UART_PARITY_SP_0"}},
           "Select parity bit"),
    Choice(kPriority, "IRQ Priority", kFieldChoice, {13, 0, 2}, {0, 4}, {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}},
           "UART IRQ Priority"),
    Group("Interrupt enable reg."),
    Choice(kDmaRx, "DRXIEN", kFieldChoiceIrq, {2, 4, 1}, {0, 2}, kEnable01, "DMA Rx Complete INT."),
    Choice(kDmaTx, "DTXIEN", kFieldChoiceIrq, {2, 5, 1}, {0, 2}, kEnable01, "DMA Tx Complete INT."),
    Group("Baudrate reg."),
    Number(kBaud, "Baudrate(BPS)", kFieldInt, {11, 0, 0}, {1, 1999999}, "%d", "%d", "Baud rate in BPS"),
    Number(kActual, "Actual BPS", kFieldDoubleGrey, {12, 0, 0}, {0, 0}, "%.2lf", "%lf", "Actual Baud rate in BPS"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("struct uart_cfg cfg;"),
    Write(""),
    IntLine(kBaud, "cfg.baudrate = %d;"),
    ChoiceLine(kDataSize, "cfg.data_bit =  UART_DATA_BIT_%s;"),
    ChoiceLine(kParity, "cfg.parity_bit = %s;"),
    ChoiceLine(kStopBit, "cfg.stop_bit = %s;"),
    ChoiceLine(kPriority, "cfg.irq_prio = %s;"),
    Write("HAL_UART_Init(UART_ID_$i, &cfg, APP_UART$i_IRQ_Callback, NULL);"),
    Write(""),
    Write("HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);"),
    Write(""),
    EndOfCode(),
};

// The echo demo is the UART option's and answers on the UART that received.
// ret is for the user's code too (only the echo demo sets it), and rxdata and txdata are there
// for the code the user adds in the echo block; they are marked used, so that a build with
// warnings as errors takes the callback whatever the defines.
constexpr const char* kCallback =
    "void\tAPP_UART$i_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tint32_t ret;\n"
    "\t(void)ret;\n"
    "\n"
    "\tif (event & UART_EVENT_RECEIVE_DONE)\n"
    "\t{\n"
    "\t\t/* In loop back the byte sent comes back here */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t\t/* Receive 1 byte again */\n"
    "#ifdef _DEMO_UART_ECHO\n"
    "\t\tuint32_t\trxdata, txdata;\n"
    "\t\t(void)rxdata;\n"
    "\t\t(void)txdata;\n"
    "\t\tret = HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\tif (ret != DRIVER_ERROR_OK)\n"
    "\t\t{\n"
    "\t\t\t/* receive error */\n"
    "\t\t\t//TO DO: Add your code here.\n"
    "\t\t}\n"
    "\t\telse\n"
    "\t\t{\n"
    "\t\t\tret = HAL_UART_Transmit(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\t}\n"
    "#endif\n"
    "\t\t//ret = HAL_UART_Receive(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\t//ret = HAL_UART_Transmit(UART_ID_$i, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t\t//app_uart_rx_done = 1;\n"
    "\t}\n"
    "\n"
    "\tif (event & UART_EVENT_TRANSMIT_DONE)\n"
    "\t{\n"
    "\t\t/* do nothing */\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t\t//app_uart_tx_done = 1;\n"
    "\t}\n"
    "\n"
    "\t/* error handling */\n"
    "\t//TO DO: Add your code here.\n"
    "\n"
    "}\n";

// "Baudrate(BPS)" 9600, "Data size" 8.
void Reset(RegImage& b, int)
{
    b.word[11] = 9600;
    b.word[4] = (b.word[4] & ~(3u << 9)) | (3u << 9);
}

// The divisor of F = MCLK / 32 for the rate; a rate of 0 thus gives the largest. Without a
// clock the divisor and the actual rate are 0.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double f = family.BlockClockHz(blockSpec) / 32;
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const auto rate = static_cast<std::int32_t>(b.word[11]);
        if (rate < 0)
            continue;
        const FractionalDivisor d = FractionalBaudDivisor(f, rate);
        b.value[12] = d.achieved;
        b.word[8] = (b.word[8] & ~0xFFFFu) | d.whole;
        b.word[9] = (b.word[9] & ~0xFFu) | d.fraction;
    }
}

// Without MCLK the Clock page's settings that start it; a divisor word that is not positive
// (a damaged project file's) is a rate the clock does not give.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        const bool pins = PinsSelected(family, entry, NumberedPins({"TXD", "RXD"}, n), blame);
        if (!ClockRuns(family, blockSpec.clock, entry, "MCLK", "Clock", blame))
            return false;
        if (static_cast<std::int32_t>(b.word[8]) <= 0)
            return TimeSettingWrong(family, entry, blame);
        return pins;
    });
}

// The rate the fractional divisor gives moves by a 256th of the divisor, and lies within that
// step on the faster side; at an end of the divisor's range it can get no closer.
double RateStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    return FractionalBaudStep(static_cast<std::int32_t>(b.word[11]), b.word[8] & 0xFFFFu, b.word[9] & 0xFFu,
                              b.value[12]);
}

constexpr ItemSpec kItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate(BPS)", .quantity = Quantity::SerialRate, .askedWord = 11,
     .codeValue = 12, .step = RateStep},
};

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    WriteInit(family, b, n, {kFields, kBody, nullptr, kCallback},
              {"Init_UART%d", InitTail::TemplateAlways, nullptr, "uint8_t\tuart_buffer[8];"});
}

}  // namespace

const Kind kUartTq6h60{.fields = kFields, .items = kItems, .reset = Reset, .check = Check, .derive = Derive,
                       .generate = Generate};

// USART of the TQ6H60x variant. The mode in word 0 bits 15-14 picks the clock of the rate and
// the signals the check asks for.
//
// "RTO" is word 6 bits 19-0: it takes what they hold, 0 to 1048575 (its first row stated 0 to
// 16777215 and cut a larger value to 20 bits). "Baudrate(BPS)" takes 1 to 1999999: a rate of 0
// is no rate to write into the code.
#include "kinds/usart_tq6h60/UsartTq6h60.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

enum UsartField {
    kMode = 1, kParity = 2, kDataLength = 3, kOrder = 4, kClockPhase = 5, kTxEnable = 11, kRxEnable = 12,
    kTimeoutEnable = 24, kFraction = 25, kBlockEnable = 26, kDoubleSpeed = 27, kMaster = 28, kSckWave = 29,
    kSsEnable = 30, kExchange = 31, kStopBit = 32, kTx8 = 33, kRx8 = 34,
    kDrie = 41, kTxcie = 42, kRxcie = 43, kWakeie = 44, kPriority = 48, kInterrupt = 49,
    kActual = 51, kBaud = 52, kTimeout = 53,
};

constexpr TextCode kEnable01[] = {{"Disable", "0"}, {"Enable", "1"}};
constexpr TextCode kEnable01Empty[] = {{"Disable", "0"}, {"Enable", "1"}, {nullptr, ""}};
constexpr TextCode kSpeed01[] = {{"Normal speed", "0"}, {"Double speed", "1"}};

constexpr PropDesc kFields[] = {
    Group("Control reg. #1"),
    Choice(kMode, "MS(Mode)", kFieldChoice, {0, 14, 2}, {0, 3},
           {{"Asynchronous Mode(UART)", "USART_MODE_ASYNC"}, {"Synchronous Mode", "USART_MODE_SYNC"},
            {"SPI Mode", "USART_MODE_SPI"}, {nullptr, ""}},
           "USARTn Operation Mode Selection bits."),
    Choice(kParity, "PG(Parity)", kFieldChoice, {0, 12, 2}, {0, 3},
           {{"None", "USART_PARITY_BIT_NONE"}, {"Even", "USART_PARITY_BIT_EVEN"}, {"Odd", "USART_PARITY_BIT_ODD"}},
           "Selects Parity Generation and Check method. (only UART mode)"),
    Choice(kDataLength, "DLEN", kFieldChoice, {0, 9, 3}, {0, 5},
           {{"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {nullptr, ""}},
           "Selects the length of data bit in a frame when Asynchronous or Synchronous mode."),
    Choice(kOrder, "ORD", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"LSB-first", "USART_BIT_ORDER_LSB_FIRST"}, {"MSB-first", "USART_BIT_ORDER_MSB_FIRST"}, {nullptr, ""}},
           "Selects the first data bit to be transmitted. (only SPI mode)"),
    // Each of the four choices has a text of its own, so that CPOL 1 / CPHA 0 can be chosen.
    Choice(kClockPhase, "CPOL/CPHA", kFieldChoice, {0, 6, 2}, {0, 4},
           {{"'L' Start:Falling setup/Rising sample", "USART_SYNC_MODE_CPOL_0_CPHA_0"},
            {"'L' Start:Rising setup/Falling sample", "USART_SYNC_MODE_CPOL_0_CPHA_1"},
            {"'H' Start:Rising setup/Falling sample", "USART_SYNC_MODE_CPOL_1_CPHA_0"},
            {"'H' Start:Falling setup/Rising sample", "USART_SYNC_MODE_CPOL_1_CPHA_1"}},
           "Selects the clock polarity and data setup in synchronous or SPI mode."),
    Choice(kTxEnable, "TXE", kFieldChoice, {0, 1, 1}, {0, 2}, kEnable01Empty, "Enables the Transmitter unit."),
    Choice(kRxEnable, "RXE", kFieldChoice, {0, 0, 1}, {0, 2}, kEnable01Empty, "Enables the Receiver unit."),
    Group("Control reg. #2"),
    Choice(kTimeoutEnable, "RTOEN", kFieldChoice, {1, 11, 1}, {0, 2}, kEnable01, "RTO Enable bit"),
    Choice(kFraction, "BFREN", kFieldChoice, {1, 10, 1}, {0, 2}, kEnable01, "Activate Baud Rate Fraction Counter Register"),
    Choice(kBlockEnable, "EN", kFieldChoice, {1, 9, 1}, {0, 2}, kEnable01, "Activate USARTn Block by supplying."),
    Choice(kDoubleSpeed, "DBLS", kFieldChoice, {1, 8, 1}, {0, 2}, kSpeed01, "Selects receiver sampling rate. (only UART mode)"),
    Choice(kMaster, "MASTER", kFieldChoice, {1, 7, 1}, {0, 2},
           {{"Slave operation", "USART_SEL_SLAVE"}, {"Master operation", "USART_SEL_MASTER"}},
           "Selects master or slave in SPIn or synchronous mode and controls the direction of SCKn pin."),
    Choice(kSckWave, "DISSCK", kFieldChoice, {1, 5, 1}, {0, 2}, kSpeed01,
           "In synchronous mode operation, selects the waveform of SCKn output."),
    Choice(kSsEnable, "SSEN", kFieldChoice, {1, 4, 1}, {0, 2},
           {{"Normal speed", "USART_SS_MANUAL"}, {"Double speed", "USART_SS_AUTO"}},
           "This bit controls the SSn pin operation. (only SPI mode)"),
    Choice(kExchange, "FXCH", kFieldChoice, {1, 3, 1}, {0, 2}, kSpeed01,
           "SPIn port function exchange control bit. (only SPI mode)"),
    Choice(kStopBit, "SB(Stop bit)", kFieldChoice, {1, 2, 1}, {0, 2},
           {{"1-Stop bit", "USART_STOP_BIT_1"}, {"2-Stop bit", "USART_STOP_BIT_2"}},
           "Selects the length of stop bit in asynchronous or synchronous mode."),
    Choice(kTx8, "TX8", kFieldChoice, {1, 1, 1}, {0, 2},
           {{"Transmit 9th bit with '0'", "0"}, {"Transmit 9th bit with '1'", "1"}},
           "he ninth bit of data frame in asynchronous or synchronous mode of operation. Write this bit first before "
           "loading the USTnDR register."),
    Choice(kRx8, "RX8", kFieldChoice, {1, 0, 1}, {0, 2},
           {{"9th bit received as '0'", "0"}, {"9th bit received as '1'", "1"}},
           "The ninth bit of data frame in asynchronous or synchronous mode of operation. Read this bit first before "
           "reading the receive buffer (only UART mode)"),
    Group("Interrupt Control"),
    Choice(kDrie, "DRIE", kFieldChoiceIrq, {2, 6, 1}, {0, 2}, kEnable01Empty,
           "Transmit Data Register Empty Interrupt Enable bit."),
    Choice(kTxcie, "TXCIE", kFieldChoiceIrq, {2, 5, 1}, {0, 2}, kEnable01Empty, "Transmit Complete Interrupt Enable bit."),
    Choice(kRxcie, "RXCIE", kFieldChoiceIrq, {2, 4, 1}, {0, 2}, kEnable01Empty, "Receive Complete Interrupt Enable bit."),
    Choice(kWakeie, "WAKEIE", kFieldChoiceIrq, {2, 3, 1}, {0, 2}, kEnable01Empty,
           "Asynchronous Wake-up Interrupt Enable bit in Deep Sleep Mode."),
    Choice(kPriority, "IRQ Priority", kFieldChoice, {7, 0, 2}, {0, 4}, {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}},
           "USART IRQ Priority"),
    Row(kInterrupt, "Interrupt", kFieldHidden, {2, 0, 7}, {0, 128}, "Interrupt bits"),
    Group("Baudrate reg."),
    Number(kBaud, "Baudrate(BPS)", kFieldInt, {10, 0, 0}, {1, 1999999}, "%d", "%d", "Baud rate in BPS"),
    Number(kActual, "Actual BPS", kFieldDoubleGrey, {11, 0, 0}, {0, 0}, "%.2lf", "%lf", "Actial Baud rate in BPS"),
    Number(kTimeout, "RTO", kFieldInt, {6, 0, 20}, {0, 1u << 20}, "%d", "%d", "USART receive time out register."),
    EndOfTable(),
};

// Records 14 to 25 follow only an Init call with the callback: no row ends its condition.
constexpr CodeLine kBody[] = {
    Write("struct usart_cfg cfg;"),
    Write(""),
    ChoiceLine(kMode, "cfg.mode =  %s;"),
    IntLine(kBaud, "cfg.baudrate = %d;"),
    ChoiceLine(kDataLength, "cfg.data_bit =  USART_DATA_BIT_%s;"),
    ChoiceLine(kParity, "cfg.parity_bit = %s;"),
    ChoiceLine(kStopBit, "cfg.stop_bit = %s;"),
    ChoiceLine(kClockPhase, "cfg.sync_mode = %s;"),
    ChoiceLine(kMaster, "cfg.master_sel = %s;"),
    ChoiceLine(kPriority, "cfg.irq_prio = %s;"),
    Write(""),
    Write("/* Initialize USART driver */"),
    Open(kInterrupt, 0, 0, "HAL_USART_Init(USART_ID_1$i, &cfg, NULL, NULL);"),
    Open(kInterrupt, 1, 127, "HAL_USART_Init(USART_ID_1$i, &cfg, APP_USART1$i_IRQ_Callback, NULL);"),
    Write(""),
    ChoiceLine(kDrie, "HAL_USART_SetIRQ(USART_ID_1$i, USART_IRQ_DRIE, %s);"),
    ChoiceLine(kTxcie, "HAL_USART_SetIRQ(USART_ID_1$i, USART_IRQ_TXCIE, %s);"),
    ChoiceLine(kRxcie, "HAL_USART_SetIRQ(USART_ID_1$i, USART_IRQ_RXCIE, %s);"),
    ChoiceLine(kWakeie, "HAL_USART_SetIRQ(USART_ID_1$i, USART_IRQ_WAKEIE, %s);"),
    Write(""),
    Write("/* Print message */"),
    Write("//HAL_USART_Transmit(USART_ID_1$i, (uint8_t *)msg, strlen(msg), USART_IO_TYPE_NON_BLOCK)"),
    Write(""),
    Write("/* Receive message */"),
    Write("HAL_USART_Receive(USART_ID_1$i, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);"),
    Write(""),
    EndOfCode(),
};

// ret is for the user's code too (only the echo demo sets it), and rxdata is there for the code
// the user adds in the echo block; they are marked used, so that a build with warnings as errors
// takes the callback whatever the defines.
constexpr const char* kCallback =
    "void\tAPP_USART1$i_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tint32_t ret;\n"
    "\t(void)ret;\n"
    "\t\n"
    "\t/* Receive 1 byte */\n"
    "\tif (event & USART_EVENT_RECEIVE_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "#ifdef _DEMO_USART_ECHO\n"
    "\t\tuint32_t\trxdata;\n"
    "\t\t(void)rxdata;\n"
    "\t\tret = HAL_USART_Receive(USART_ID_1$i, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n"
    "\t\tif (ret != DRIVER_ERROR_OK)\n"
    "\t\t{\n"
    "\t\t\t/* receive error */\n"
    "\t\t}\n"
    "\t\telse\n"
    "\t\t{\n"
    "\t\t\tret = HAL_USART_Transmit(USART_ID_1$i, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n"
    "\t\t\tif (ret != DRIVER_ERROR_OK)\n"
    "\t\t\t{\n"
    "\t\t\t\t/* transmit error */\n"
    "\t\t\t}\n"
    "\t\t}\n"
    "#endif\n"
    "\t}\n"
    "\t\n"
    "\t/* Transmit received byte */\n"
    "\tif (event & USART_EVENT_TRANSMIT_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t\t//ret = HAL_USART_Transmit(USART_ID_1$i, usart_buffer, 1, USART_IO_TYPE_NON_BLOCK);\n"
    "\t\t//app_usart_tx_done = 1;\n"
    "\t}\n"
    "\t\n"
    "\tif (event & USART_EVENT_TRANSMIT_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code here.\n"
    "\t}\n"
    "\t\n"
    "\t/* error handling */\n"
    "\t//TO DO: Add your code here.\n"
    "}\n";

// "Baudrate(BPS)" 9600, "DLEN" 8.
void Reset(RegImage& b, int)
{
    b.word[10] = 9600;
    b.word[0] = (b.word[0] & ~(7u << 9)) | (3u << 9);
}

std::uint32_t Mode(const RegImage& b) { return (b.word[0] >> 14) & 3u; }

bool DoubleSpeed(const RegImage& b) { return (b.word[1] & (1u << 8)) != 0; }

// The clock a mode's divider counts and the least divider: SPI (a mode field of 3 counts as SPI)
// counts MCLK / 2 from 3, the UART modes MCLK / 16, or MCLK / 8 at double speed, from 2. The
// largest divider is 4096.
struct RateClock {
    double hz;
    double least;
};
constexpr double kLargestDivider = 4096;

RateClock ClockOf(const RegImage& b, double mclk)
{
    if (Mode(b) >= 2)
        return {mclk * 0.5, 3.0};
    return {mclk * (DoubleSpeed(b) ? 0.125 : 0.0625), 2.0};
}

// The divider n nearest the clock over the rate (rounded), the rate first held to what the least
// and the largest give; without a clock the rate is 0.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const RateClock c = ClockOf(b, mclk);
        const double f = c.hz;
        const auto rate = static_cast<std::int32_t>(b.word[10]);
        if (rate < 0)
            continue;
        if (!(f > 0) || !std::isfinite(f)) {
            b.value[11] = 0.0;
            continue;
        }
        const double r = std::min(f / c.least, std::max(f / kLargestDivider, static_cast<double>(rate)));
        const double n = std::trunc(f / r + 0.5);
        b.value[11] = f / n;
    }
}

// The signals of the mode with the instance number ("TXD1" of USART11 is "TXD11"); a mode
// field of 3 asks for the SPI signals, as the rate takes it for SPI.
std::vector<std::string> Signals(const RegImage& b, int n)
{
    static const std::vector<std::string> kByMode[] = {
        {"TXD1", "RXD1"}, {"TXD1", "RXD1", "SCK1"}, {"MOSI1", "MISO1", "SCK1"}};
    std::vector<std::string> signals = kByMode[std::min(Mode(b), 2u)];
    for (std::string& s : signals)
        s += std::to_string(n);
    return signals;
}

// The signals, then without MCLK the Clock page's settings that start it, then a rate word that
// is not positive (a damaged project file's).
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        const bool good = PinsSelected(family, entry, Signals(b, n), blame);
        if (!ClockRuns(family, blockSpec.clock, entry, "MCLK", "Clock", blame))
            return false;
        if (static_cast<std::int32_t>(b.word[10]) <= 0)
            return TimeSettingWrong(family, entry, blame);
        return good;
    });
}

// ---- What the rate item takes and what the code gets ----------------------------------------------

// The divider is rounded, so the rate lies within the step of half a divider on the side of the
// one typed (twice that step is passed), and beyond an end of the range further only where a
// divider past that end would have been taken.
double RateStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const RateClock c = ClockOf(b, p.family.BlockClockHz(*p.blocks));
    const double typed = static_cast<std::int32_t>(b.word[10]);
    const double n = Computed(b.value[11]) ? std::round(c.hz / b.value[11]) : 0.0;
    return 2 * DividerStep(c.hz, typed > b.value[11] ? n - 0.5 : n, 0.5);
}

// An asynchronous line's rate in the UART mode; the clock of a synchronous one in the others.
bool Asynchronous(const ItemPlace& p) { return Mode(*p.block) == 0; }
bool Synchronous(const ItemPlace& p) { return Mode(*p.block) != 0; }

constexpr ItemSpec RateSpec(Quantity quantity, bool (*inForce)(const ItemPlace&))
{
    return {.group = "Baudrate reg.", .item = "Baudrate(BPS)", .quantity = quantity, .askedWord = 10,
            .codeValue = 11, .step = RateStep, .inForce = inForce};
}

constexpr ItemSpec kItems[] = {
    {.group = "Control reg. #1", .item = "MS(Mode)", .mode = true},
    RateSpec(Quantity::SerialRate, Asynchronous),
    RateSpec(Quantity::Rate, Synchronous),
};

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    WriteInit(family, b, n, {kFields, kBody, nullptr, kCallback},
              {"Init_USART%d", InitTail::TemplateAlways, nullptr, "uint8_t\tusart_buffer[8];"});
}

}  // namespace

const Kind kUsartTq6h60{.fields = kFields, .items = kItems, .reset = Reset, .check = Check, .derive = Derive,
                        .generate = Generate};

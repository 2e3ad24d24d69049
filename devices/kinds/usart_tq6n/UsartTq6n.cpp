// USART of the TQ6N families: the two page layouts, Init_USART1<n> of the TQ6N design, and the
// records.
#include "kinds/usart_tq6n/UsartTq6n.h"

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/usart_tq6b50/UsartCode.h"

using namespace pages;
using namespace usart_tq6b50;

namespace {

// Two field layouts are turned into two Kind records by UsartLayoutKind, each paired with its own
// writer of Init_USART1<n>. The TQ6N writer emits one configuration struct from the register
// image, then walks two bit tables for the control and interrupt lines. The TQ6W90x writer hands
// its layout and texts to the shared WriteUsartInit. Layouts, bit tables and writers all address
// the same words of the RegImage, so a bit moved in one place must move in the others.
constexpr const char* kModes[] = {"ASync.", "Sync.", "SPI"};
constexpr const char* kTimeoutClocks[] = {"fBR/1", "fBR/8", "fBR/64", "fBR512", nullptr};
constexpr int kPairNoYes = 1;

// The last numbers are bit positions in the third control word. They must agree with the kCtrl3
// rows of kControls and kInterrupts: bit 10 here is written as RCDEN and bit 9 as RTOEN, while
// bits 7 and 6 become the RCD and RTO interrupt lines.
constexpr UsartItem kControl3[] = {
    {"Rx Char Detection", kPairDisableEnable, nullptr, nullptr, 10},
    {"Rx Char Det Int.", kPairDisableEnable, nullptr, nullptr, 7},
    {"Rx Time-out", kPairDisableEnable, nullptr, nullptr, 9},
    {"Rx Time-out Int.", kPairNoYes, nullptr, nullptr, 6},
    {"Rx Time-out Clock", 0, kTimeoutClocks, "Baud Rate Clock Dividing Selection for Receive Time Out", 0, 2},
};

// Modes 2 and 3 count the SPI clock; only mode 2 asks for the SPI pins.
constexpr UsartLayout kLayoutTq6n{
    .modes = kModes, .spiModes = 0b1100, .spiPinModes = 0b0100, .linMode = -1, .txRxEnables = false,
    .ninthBits = false, .control3 = kControl3, .control3Data = false, .exchangeItem = "MOSI <-> MISO",
    .integerRate = true, .rate = 10, .divisorWord = 4, .achieved = 11, .keepWithoutClock = true,
};
constexpr UsartLayout kLayoutTq6w90{
    .modes = kModes, .spiModes = 0b1100, .spiPinModes = 0b0100, .linMode = -1, .txRxEnables = true,
    .ninthBits = true, .control3 = {}, .control3Data = false, .exchangeItem = "MOSI <-> MISO",
    .integerRate = true, .rate = 10, .divisorWord = 3, .achieved = 11, .keepWithoutClock = true,
};

// ---- Init_USART1<n> of the TQ6N design --------------------------------------------------------

// By mode; mode 3 is written as asynchronous.
constexpr const char* kModeConfigs[] = {"HAL_USART_UART_Mode_Config", "HAL_USART_USRT_Mode_Config",
                                        "HAL_USART_SPI_Mode_Config", "HAL_USART_UART_Mode_Config"};
// Indexed by the same mode as kModeConfigs, so both tables must keep one order: mode 2 gives
// HAL_USART_SPI_Mode_Config together with USART1n_SPI_MODE.
constexpr const char* kModeNames[] = {"USART1n_UART_MODE", "USART1n_USRT_MODE", "USART1n_SPI_MODE",
                                      "USART1n_UART_MODE"};
// Indexed by the three-bit field at bit 9 of the first control word. All eight codes have an
// entry, so the lookup stays in range; code 3 gives "8", and codes 5 to 7 fall back to "5".
constexpr const char* kDataBits[8] = {"5", "6", "7", "8", "9", "5", "5", "5"};
// Indexed by the two-bit field at bit 12; codes 0 and 3 both give NONE.
constexpr const char* kParities[4] = {"NONE", "EVEN", "ODD", "NONE"};

// A bit of a control word and the constant its line names.
struct BitName {
    int word;
    int bit;
    // Only the tail of the constant: the writer puts USART1n_CONTROL_ or USART1n_INTCFG_ before
    // it, depending on the table.
    const char* name;
};

// The row order is the order of the generated lines. Bit 2 of kCtrl2 has no row because it is the
// stop bit choice, written as Stopbits in the configuration.
constexpr BitName kControls[] = {
    {kCtrl2, 9, "USTEN"}, {kCtrl2, 8, "DBLS"},   {kCtrl2, 7, "MASTER"}, {kCtrl2, 6, "LOOPS"},
    {kCtrl2, 5, "DISSCK"}, {kCtrl2, 4, "USTSSEN"}, {kCtrl2, 3, "FXCH"}, {kCtrl2, 1, "USTTX8"},
    {kCtrl2, 0, "USTRX8"}, {kCtrl3, 10, "RCDEN"}, {kCtrl3, 9, "RTOEN"},
};

// The interrupt sources. Word 2 bit 7 is the item "Rx Char Det Int." and bit 6 "Rx Time-out
// Int.": each names its own source.
constexpr BitName kInterrupts[] = {
    {kCtrl1, 5, "DR"}, {kCtrl1, 4, "TXC"}, {kCtrl1, 3, "RXC"}, {kCtrl1, 2, "WAKE"}, {kCtrl3, 7, "RCD"}, {kCtrl3, 6, "RTO"},
};

bool Set(const RegImage& b, const BitName& n) { return Bit(b.word[n.word], n.bit); }

void WriteTq6nInit(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w0 = b.word[kCtrl1], w1 = b.word[kCtrl2];
    const std::uint32_t mode = Mode(b);
    f.BeginInitFunction("Init_USART1%d", n);
    f.WritePeriLine("USART1n_CFG_Type USART1n_Config;");
    f.WritePeriLine("");
    f.WritePeriLine("memset((void*)&USART1n_Config, 0, sizeof(USART1n_Config));");
    f.WritePeriLine("%s( &USART1n_Config );", kModeConfigs[mode]);
    f.WritePeriLine("");
    f.WritePeriLine("USART1n_Config.Mode = %s;", kModeNames[mode]);
    // The requested rate, not the achieved one, goes into the code. The cast gives %d the signed
    // type it expects.
    f.WritePeriLine("USART1n_Config.Baudrate = %d;", static_cast<std::int32_t>(b.word[kLayoutTq6n.rate]));
    // Tests for mode 2 alone: mode 3 is written as asynchronous, so it gets no SPI fields although
    // the layout counts the SPI clock for it.
    if (mode == 2) {
        f.WritePeriLine("USART1n_Config.Order = %s;", Bit(w0, 8) ? "USART1n_SPI_MSB" : "USART1n_SPI_LSB");
        f.WritePeriLine("USART1n_Config.ACK = %s;", Bit(w0, 7) ? "USART1n_SPI_TX_FALLING" : "USART1n_SPI_TX_RISING");
        f.WritePeriLine("USART1n_Config.Edge = %s;",
                        Bit(w0, 6) ? "USART1n_SPI_TX_LEADEDGE_SETUP" : "USART1n_SPI_TX_LEADEDGE_SAMPLE");
    }
    // These assignments follow the mode helper in the generated code, so the page's values stand
    // whatever the helper stored in the struct.
    f.WritePeriLine("USART1n_Config.Databits = USART1n_DATA_BIT_%s;", kDataBits[Field(w0, 9, 3)]);
    f.WritePeriLine("USART1n_Config.Parity = USART1n_PARITY_BIT_%s;", kParities[Field(w0, 12, 2)]);
    f.WritePeriLine("USART1n_Config.Stopbits = USART1n_STOP_BIT_%s;", Bit(w1, 2) ? "2" : "1");
    f.WritePeriLine("HAL_USART_Init((USART1n_Type *)USART1%d, &USART1n_Config);", n);
    f.WritePeriLine("");
    for (const BitName& c : kControls)
        if (Set(b, c))
            f.WritePeriLine("HAL_USART_DataControlConfig((USART1n_Type*)USART1%d, USART1n_CONTROL_%s, ENABLE );", n,
                            c.name);
    // Found before anything more is written, because without an interrupt source the function ends
    // early, with neither NVIC lines nor a handler.
    bool irq = false;
    for (const BitName& i : kInterrupts)
        irq = irq || Set(b, i);
    if (!irq) {
        f.WritePeriLine("HAL_USART_Enable((USART1n_Type *)USART1%d, ENABLE);", n);
        f.EndInitFunction("");
        return;
    }
    f.WritePeriLine("");
    for (const BitName& i : kInterrupts)
        if (Set(b, i))
            f.WritePeriLine("HAL_USART_ConfigInterrupt((USART1n_Type*)USART1%d, USART1n_INTCFG_%s, ENABLE);", n, i.name);
    WriteNvicLines(f, "USART1" + std::to_string(n), 3);
    // Enabling the USART closes the function on both paths, here after its interrupts and NVIC
    // lines are set up.
    f.WritePeriLine("HAL_USART_Enable((USART1n_Type *)USART1%d, ENABLE);", n);
    f.EndInitFunction("");
    // Comes after EndInitFunction because the handler is a function of its own, outside the body
    // of Init_USART1<n>.
    f.WriteHandlerTemplate(kUsartHandler, n);
}

// TQ6W90x: the per-mode writers of the TQ6B50x form, the rate as an integer, the synchronous
// and SPI lines naming the instance without the cast.
void WriteTq6w90Init(FamilyFrame& f, const RegImage& b, int n)
{
    // Built once, on the first call, and reused for each instance; what varies by instance, the
    // image and n, is passed separately.
    static const UsartForm form{kLayoutTq6w90, kUsart1nPlainModeTexts, kUsartHandler, false};
    WriteUsartInit(f, form, b, n);
}

}  // namespace

// WriteTq6nInit reads the rate through kLayoutTq6n directly, so the layout given here must be the
// one its writer uses.
const Kind kUsartTq6n = UsartLayoutKind<&kLayoutTq6n>(WriteTq6nInit);
const Kind kUsartTq6w90 = UsartLayoutKind<&kLayoutTq6w90>(WriteTq6w90Init);

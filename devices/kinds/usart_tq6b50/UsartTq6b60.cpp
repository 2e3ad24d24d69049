// USART of the PLL families: the records on the TQ6B50x-variant body and their Init_USART1<n>.
#include "kinds/usart_tq6b50/UsartTq6b60.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/usart_tq6b50/UsartPage.h"

using namespace pages;
using namespace usart_tq6b50;

namespace {

constexpr int kRateWord = 10;
constexpr const char* kDataBits[8] = {"5", "6", "7", "8", "9", "5", "5", "5"};
constexpr const char* kParities[4] = {"NONE", "EVEN", "ODD", "NONE"};

const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

// Interrupts on: word 0 bits 2-5 (wake-up, receive complete, transmit complete, data empty).
bool UsesInterrupt(const RegImage& b) { return Field(b.word[kCtrl1], 2, 4) != 0; }

// The lines every family's configuration begins with: the declaration, the clearing where the
// family writes it, the mode and the frame.
void WriteHead(FamilyFrame& f, const RegImage& b, const char* mode, bool cleared)
{
    f.WritePeriLine("USART_CFG_Type USTConfigStruct;");
    f.WritePeriLine("");
    if (cleared)
        f.WritePeriLine("memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));");
    f.WritePeriLine("USTConfigStruct.Mode = %s;", mode);
    f.WritePeriLine("USTConfigStruct.Baud_rate = %d;", static_cast<std::int32_t>(b.word[kRateWord]));
    f.WritePeriLine("USTConfigStruct.Databits = USART_DATABIT_%s;", kDataBits[Field(b.word[kCtrl1], 9, 3)]);
    f.WritePeriLine("USTConfigStruct.Parity = USART_PARITY_%s;", kParities[Field(b.word[kCtrl1], 12, 2)]);
    f.WritePeriLine("USTConfigStruct.Stopbits = USART_STOPBIT_%s;", Bit(b.word[kCtrl2], 2) ? "2" : "1");
}

// GenUsartSpiConfig up to the init line: the head in SPI mode, the bit order, clock and edge.
void WriteSpiHead(FamilyFrame& f, const RegImage& b)
{
    const std::uint32_t w0 = b.word[kCtrl1];
    WriteHead(f, b, "USART_SPI_MODE", true);
    f.WritePeriLine("USTConfigStruct.Order = %s;", Bit(w0, 8) ? "USART_SPI_MSB" : "USART_SPI_LSB");
    f.WritePeriLine(Bit(w0, 7) ? "USTConfigStruct.ACK = USART_SPI_TX_FALLING;" : "USTConfigStruct.ACK = USART_SPI_TX_RISING;");
    f.WritePeriLine(Bit(w0, 6) ? "USTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SETUP;"
                               : "USTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SAMPLE;");
}

// ---- TQ6B60x and TQ6B70x: the configuration of the mode, data control, CR1 and CR2 ----------

struct UsartCode {
    const char* asyncInit;    // "%d": the instance
    const char* init;         // synchronous and SPI
    const char* syncMode;
    const char* control;      // "%d" the instance, "%s" the control, "%s" ENABLE or DISABLE
    const char* castControl;  // "%d" the instance, "%s" the control, enabled
    const char* interrupt;    // "%d" the instance, "%s" the source
    const char* sharedIrq;    // the interrupt USART12 and USART13 share; nullptr: each its own
    const char* enable;
    const char* handler;
};

class Writer {
public:
    Writer(FamilyFrame& family, const RegImage& b, int n, const UsartCode& c)
        : f_(family), n_(n), c_(c), w0_(b.word[kCtrl1]), w1_(b.word[kCtrl2]), mode_(Mode(b)), b_(b)
    {
    }

    void Write() const
    {
        f_.BeginInitFunction("Init_USART1%d", n_);
        Configuration();
        if (mode_ >= 2) {
            CastControl(Bit(w1_, 5), "DISSCK");
            CastControl(Bit(w1_, 3), "FXCH");
        } else {
            if (Field(w1_, 0, 2))
                f_.WritePeriLine("");
            CastControl(Bit(w1_, 1), "USTTX8");
            CastControl(Bit(w1_, 0), "USTRX8");
            CastControl(Bit(w1_, 6), "LOOPS");
        }
        if (Field(w0_, 0, 2)) {
            f_.WritePeriLine("");
            f_.WritePeriLine("USART1%d->CR1 &= ~0x3;", n_);
            f_.WritePeriLine("USART1%d->CR1 |= 0x%X;\t\t// TXE, RXE bits", n_, Field(w0_, 0, 2));
        }
        if (Bit(w1_, 8))
            f_.WritePeriLine("USART1%d->CR2 |= (1 << 8);\t\t// Set DBLS bit", n_);
        else
            f_.WritePeriLine("USART1%d->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit", n_);
        Interrupts();
    }

private:
    void Configuration() const
    {
        const char* master = OnOff(Bit(w1_, 7));
        if (mode_ == 0) {
            WriteHead(f_, b_, "USART_UART_MODE", true);
            f_.WritePeriLine(c_.asyncInit, n_);
        } else if (mode_ == 1) {
            WriteHead(f_, b_, c_.syncMode, true);
            f_.WritePeriLine(c_.init, n_);
            f_.WritePeriLine(c_.control, n_, "MASTER", master);
            f_.WritePeriLine(c_.control, n_, "DISSCK", "ENABLE");
        } else if (mode_ == 2) {
            WriteSpiHead(f_, b_);
            f_.WritePeriLine(c_.init, n_);
            f_.WritePeriLine(c_.control, n_, "MASTER", master);
            f_.WritePeriLine(c_.control, n_, "DISSCK", master);
            f_.WritePeriLine(c_.control, n_, "USTSSEN", OnOff(Bit(w1_, 4)));
        }
    }

    void CastControl(bool on, const char* control) const
    {
        if (on)
            f_.WritePeriLine(c_.castControl, n_, control);
    }

    void Interrupts() const
    {
        if (!UsesInterrupt(b_)) {
            f_.WritePeriLine(c_.enable, n_);
            f_.EndInitFunction("");
            return;
        }
        f_.WritePeriLine("");
        static constexpr std::pair<int, const char*> kSources[] = {{5, "DR"}, {4, "TXC"}, {3, "RXC"}, {2, "WAKE"}};
        for (const auto& [bit, source] : kSources)
            if (Bit(w0_, bit))
                f_.WritePeriLine(c_.interrupt, n_, source);
        f_.WritePeriLine("");
        pll_code::WriteNvicLines(f_, c_.sharedIrq && n_ >= 2 ? std::string(c_.sharedIrq) : "USART1" + std::to_string(n_), 3);
        f_.WritePeriLine("");
        f_.WritePeriLine(c_.enable, n_);
        f_.EndInitFunction("");
        f_.WriteHandlerTemplate(c_.handler, n_);
    }

    FamilyFrame& f_;
    const int n_;
    const UsartCode& c_;
    const std::uint32_t w0_, w1_, mode_;
    const RegImage& b_;
};

// The handler of TQ6B60x and TQ6B70x: receive, transmit complete, anything else.
#define USART_HANDLER(prefix, send)                                                                         \
    "void USART1$i_IRQHandler(void)\n{\n\tUSART_Type\t*p = (USART_Type*)USART1$i;\n"                           \
    "\tuint32_t status = " prefix "GetStatus(p);\n\tuint32_t tmp, rxdata, txdata;\n\n"                          \
    "\ttmp = status & USART_SR_BITMASK;\n   if (status)\n   {\n"                                                \
    "\t\t// Receive Data Available or Character time-out\n\t\tif (tmp & USART_SR_RXC)\n\t\t{\n"                 \
    "\t\t\trxdata = " prefix "ReceiveByte(p);\n\t\t\t//TO DO: Add your code from here.\n"                       \
    "#ifdef _DEMO_USART_ECHO\n\t\t\t" send "(p, rxdata);\n#endif\n\t\t\t\n\t\t}\n"                              \
    "\t\telse if (tmp & USART_SR_TXC)\t\t// Transmit Holding Empty\n\t\t{\n"                                    \
    "\t\t\t" prefix "ClearStatus(p, USART_STATUS_TXC);\n\t\t\t//TO DO: Add your code from here.\n\t\t\t\n\t\t}\n" \
    "\t\telse\n\t\t{\n\t\t\t//TO DO: Add your code from here.\n\t\t\t\n\t\t}\n   }\n}\n"

constexpr UsartCode kCodeTq6b60{
    .asyncInit = "HAL_USART_Init((USART_Type *)USART1%d, &USTConfigStruct);",
    .init = "HAL_USART_Init(USART1%d, &USTConfigStruct);",
    .syncMode = "USART_USRT_MODE",
    .control = "HAL_USART_DataControlConfig(USART1%d, USART_CONTROL_%s, %s);",
    .castControl = "HAL_USART_DataControlConfig((USART_Type *)USART1%d, USART_CONTROL_%s, ENABLE);",
    .interrupt = "HAL_USART_ConfigInterrupt((USART_Type *)USART1%d, USART_INTCFG_%s, ENABLE);",
    .sharedIrq = nullptr,
    .enable = "HAL_USART_Enable((USART_Type *)USART1%d, ENABLE);",
    .handler = USART_HANDLER("HAL_USART_", "HAL_USART_TransmitByte"),
};

constexpr UsartCode kCodeTq6b70{
    .asyncInit = "USART_Init(USART1%d, &USTConfigStruct);",
    .init = "USART_Init(USART1%d, &USTConfigStruct);",
    .syncMode = "USART_SYNC_MODE",
    .control = "USART_DataControlConfig(USART1%d, USART_CONTROL_%s, %s);",
    .castControl = "USART_DataControlConfig((USART_Type *)USART1%d, USART_CONTROL_%s, ENABLE);",
    .interrupt = "USART_IntConfig((USART_Type *)USART1%d, USART_INTCFG_%s, ENABLE);",
    .sharedIrq = "USART12_13",
    .enable = "USART_Enable((USART_Type *)USART1%d, ENABLE);",
    .handler = USART_HANDLER("USART_", "USART_SendByte"),
};

#undef USART_HANDLER

void GenerateTq6b60(FamilyFrame& family, const RegImage& b, int n) { Writer(family, b, n, kCodeTq6b60).Write(); }

// After the last enabled one of USART12 and USART13, the handler of their shared interrupt
// calls the handler of each that uses it. It is no Init_ function: Init() does not call it.
void GenerateTq6b70(FamilyFrame& family, const RegImage& b, int n)
{
    Writer(family, b, n, kCodeTq6b70).Write();
    const BlockSpec* spec = family.SpecOf(kUsartBlocks);
    if (!spec || n < 2)
        return;
    const bool last = n == 3 || family.EnabledEntry(FamilyFrame::InstanceName(*spec, 3)) < 0;
    const unsigned flags = UsartIrqFlags(family, *spec);
    if (!last || (flags & 0b1100u) == 0)
        return;
    std::string handler = "void USART12_13_IRQHandler(void)\n{\n";
    if (flags & 0b0100u)
        handler += "\tUSART12_IRQHandler();\n";
    if (flags & 0b1000u)
        handler += "\tUSART13_IRQHandler();\n";
    family.WriteHandlerTemplate((handler + "}\n").c_str(), n);
}

// ---- TQ6B65x: the ring-buffer form --------------------------------------------------------------

void WriteControlTq6b65(FamilyFrame& f, int n, bool on, const char* control)
{
    if (on)
        f.WritePeriLine("HAL_USART_DataControlConfig((USART_Type*)USART1%d, USART_CONTROL_%s, ENABLE );", n, control);
}

void WriteBufferLines(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w0 = b.word[kCtrl1];
    if (UsesInterrupt(b)) {
        f.WritePeriLine("USTConfigStruct.RxTxBuffer = USART1%d_Buffer;", n);
        if (Bit(w0, 4))
            f.WritePeriLine("USTConfigStruct.TxBufferSize = USART1%d_TX_BUF_SIZE;", n);
        else
            f.WritePeriLine("USTConfigStruct.TxBufferSize = 0;");
    } else {
        f.WritePeriLine("USTConfigStruct.RxTxBuffer = NULL;");
        f.WritePeriLine("USTConfigStruct.TxBufferSize = 0;");
    }
    if (Bit(w0, 3))
        f.WritePeriLine("USTConfigStruct.RxBufferSize = USART1%d_RX_BUF_SIZE;", n);
    else
        f.WritePeriLine("USTConfigStruct.RxBufferSize = 0;");
}

constexpr const char* kHandlerTq6b65 =
    "void USART1$i_IRQHandler(void)\n{\n\tUSART_Type\t*p = (USART_Type*)USART1$i;\n\tUSART_Handler(p);\n}\n";

void GenerateTq6b65(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w0 = b.word[kCtrl1], w1 = b.word[kCtrl2], mode = Mode(b);
    if (UsesInterrupt(b))
        f.WritePeriLine("\n#define USART1%d_TX_BUF_SIZE 64\n#define USART1%d_RX_BUF_SIZE 64\nstatic uint8_t "
                        "USART1%d_Buffer[USART1%d_TX_BUF_SIZE + USART1%d_RX_BUF_SIZE + 1]; \n",
                        n, n, n, n, n);
    f.BeginInitFunction("Init_USART1%d", n);
    f.WritePeriLine("usart_mode = 1;\t\t//Interrupt mode");
    f.WritePeriLine("");
    if (mode == 0)
        WriteHead(f, b, "USART_UART_MODE", false);
    else if (mode == 1)
        WriteHead(f, b, "USART_USRT_MODE", true);
    else if (mode == 2)
        WriteSpiHead(f, b);
    WriteBufferLines(f, b, n);
    f.WritePeriLine("HAL_USART_Init(USART1%d, &USTConfigStruct);", n);
    f.WritePeriLine("");
    WriteControlTq6b65(f, n, Bit(w1, 6), "LOOPS");
    if (mode < 2) {
        WriteControlTq6b65(f, n, Bit(w1, 8), "DBLS");
        WriteControlTq6b65(f, n, Bit(w1, 1), "USTTX8");
        WriteControlTq6b65(f, n, Bit(w1, 0), "USTRX8");
    } else {
        WriteControlTq6b65(f, n, Bit(w1, 7), "MASTER");
        WriteControlTq6b65(f, n, Bit(w1, 5), "DISSCK");
        WriteControlTq6b65(f, n, Bit(w1, 4), "USTSSEN");
        WriteControlTq6b65(f, n, Bit(w1, 3), "FXCH");
    }
    if (Field(w0, 3, 3) == 0) {
        f.WritePeriLine("HAL_USART_Enable((USART_Type *)USART1%d, ENABLE);", n);
        f.EndInitFunction("");
        return;
    }
    f.WritePeriLine("");
    static constexpr std::pair<int, const char*> kSources[] = {{5, "DR"}, {4, "TXC"}, {3, "RXC"}};
    for (const auto& [bit, source] : kSources)
        if (Bit(w0, bit))
            f.WritePeriLine("HAL_USART_ConfigInterrupt((USART_Type *)USART1%d, USART_INTCFG_%s, ENABLE);", n, source);
    f.WritePeriLine("");
    pll_code::WriteNvicLines(f, n >= 2 ? std::string("USART12_13_SPI21") : "USART1" + std::to_string(n), 3);
    f.WritePeriLine("");
    f.WritePeriLine("HAL_USART_Enable((USART_Type *)USART1%d, ENABLE);", n);
    f.EndInitFunction("");
    f.WriteHandlerTemplate(kHandlerTq6b65, n);
}

// ---- The records ------------------------------------------------------------------------------------

// 8 data bits and 9600 bit/s.
void Reset(RegImage& b, int)
{
    b.word[kCtrl1] = 0x600;
    b.word[kRateWord] = 9600;
}

template <const UsartLayout& L, void (*Generate)(FamilyFrame&, const RegImage&, int)>
constexpr Kind PllUsart()
{
    using Steps = UsartSteps<L>;
    return CodeBuiltKind({Steps::Build, Steps::Change, Steps::Refresh, Steps::Check, Steps::Derive, Generate, Reset});
}

}  // namespace

namespace usart_tq6b50 {

unsigned UsartIrqFlags(const FamilyFrame& family, const BlockSpec& blockSpec)
{
    unsigned flags = 0;
    const auto blocks = family.Blocks(blockSpec.id);
    for (int n = 0; n < blockSpec.count && n < static_cast<int>(blocks.size()) && n < 32; ++n)
        if (family.EnabledEntry(FamilyFrame::InstanceName(blockSpec, n)) >= 0 &&
            UsesInterrupt(blocks[static_cast<std::size_t>(n)]))
            flags |= 1u << n;
    return flags;
}

}  // namespace usart_tq6b50

const Kind kUsartTq6b60 = PllUsart<kUsartLayoutIntegerRate, GenerateTq6b60>();
const Kind kUsartTq6b65 = PllUsart<kUsartLayoutTq6b65, GenerateTq6b65>();
const Kind kUsartTq6b70 = PllUsart<kUsartLayoutTq6b70, GenerateTq6b70>();

// USART of the TQ6B50x variant: the kind records of the two forms, and Init_USART1<n> with
// the configuration lines of each mode and the handlers.
#include "kinds/usart_tq6b50/UsartTq6b50.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/usart_tq6b50/UsartPage.h"

using namespace pages;
using namespace usart_tq6b50;

namespace {

// The part both handlers share: from the status mask to the end of the status block.
#define USART_STATUS_BLOCK                                                  \
    "\ttmp = status & USART1n_SR_BITMASK;\n"                                \
    "   if (status)\n"                                                      \
    "   {\n"                                                                \
    "\t\t// Receive Data Available or Character time-out\n"                 \
    "\t\tif (tmp & USART1n_SR_RXC)\n"                                       \
    "\t\t{\n"                                                               \
    "\t\t\trxdata = HAL_USART_ReceiveByte(p);\n"                            \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "#ifdef _DEMO_USART_ECHO\n"                                             \
    "\t\t\tHAL_USART_TransmitByte(p, rxdata);\n"                            \
    "#endif\n"                                                              \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "\t\telse if (tmp & USART1n_SR_TXC)\t\t// Transmit Holding Empty\n"     \
    "\t\t{\n"                                                               \
    "\t\t\tHAL_USART_ClearStatus(p, USART1n_STATUS_TXC);\n"                 \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "\t\telse\n"                                                            \
    "\t\t{\n"                                                               \
    "\t\t\t//TO DO: Add your code from here.\n"                             \
    "\t\t\t\n"                                                              \
    "\t\t}\n"                                                               \
    "   }\n"

constexpr const char* kHandlerTq6b50Text =
    "void USART1$i_Handler(void)\n"
    "{\n"
    "\tUSART1n_Type\t*p = (USART1n_Type*)USART1$i;\n"
    "\tuint32_t status = HAL_USART_GetStatus(p);\n"
    "\tuint32_t tmp, rxdata, txdata;\n"
    "\n" USART_STATUS_BLOCK
    "}\n";

constexpr const char* kHandlerTq6e55 =
    "void USART1$i_Handler(void)\n"
    "{\n"
    "\tUSART1n_Type\t*p = (USART1n_Type*)USART1$i;\n"
    "\tuint32_t status;\n"
    "\tuint32_t tmp, rxdata, txdata;\n"
    "\n"
    "\n"
    "\t// check for Rx Break Field Detection\n"
    "\tif (USART1$i->ST_b.FEn == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_FE);\n"
    "\t}\n"
    "\tif (USART1$i->CR3_b.RXBRKnIFLAG == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_RXBRK);\n"
    "\t}\n"
    "\n"
    "\t// Get Interrupt flag of USART status reg.\n"
    "\tstatus = HAL_USART_GetStatus(p);\n" USART_STATUS_BLOCK
    "\n"
    "\tif (USART1$i->CR3_b.TXBRKnIFLAG == 1)\n"
    "\t{\n"
    "\t\tHAL_USART_ClearStatus((USART1n_Type*)USART1$i, USART1n_STATUS_TXBRK);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "}\n";

#undef USART_STATUS_BLOCK

constexpr const char* kDataBits[8] = {"5", "6", "7", "8", "9", "5", "5", "5"};
constexpr const char* kParities[4] = {"NONE", "EVEN", "ODD", "NONE"};

const char* OnOff(bool on) { return on ? "ENABLE" : "DISABLE"; }

class UsartWriter {
public:
    UsartWriter(FamilyFrame& family, const UsartForm& form, const RegImage& b, int n)
        : f_(family), form_(form), b_(b), n_(n), w0_(b.word[kCtrl1]), w1_(b.word[kCtrl2]), w2_(b.word[kCtrl3]),
          mode_(Mode(b)), spi_(IsSpiMode(form.layout, mode_)), lin_(static_cast<int>(mode_) == form.layout.linMode)
    {
    }

    void Write()
    {
        f_.BeginInitFunction("Init_USART1%d", n_);
        Configuration();
        if (Field(w0_, 0, 2)) {
            Line("");
            Line("USART1%d->CR1 &= ~0x3;", n_);
            Line("USART1%d->CR1 |= 0x%X;\t\t// TXE, RXE bits", n_, Field(w0_, 0, 2));
        }
        if (Bit(w1_, 8))
            Line("USART1%d->CR2 |= (1 << 8);\t\t// Set DBLS bit", n_);
        else
            Line("USART1%d->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit", n_);
        DataControl();
        InterruptLines();
        const bool irq = UsesInterrupt();
        if (irq) {
            Line("");
            WriteNvicLines(f_, "USART1" + std::to_string(n_), 3);
            Line("");
        }
        Line("HAL_USART_Enable((USART1n_Type *)USART1%d, ENABLE);", n_);
        f_.EndInitFunction("");
        if (irq)
            f_.WriteHandlerTemplate(form_.handler, n_);
    }

private:
    template <class... A>
    void Line(const char* format, const A&... args)
    {
        f_.WritePeriLine(format, args...);
    }

    void Config(const char* text) { Line("HAL_USART_DataControlConfig((USART1n_Type *)USART1%d, USART1n_CONTROL_%s);", n_, text); }

    // A mode value the page does not list (TQ6B50x's 3) writes no configuration lines.
    void Configuration()
    {
        if (mode_ >= form_.layout.modes.size())
            return;
        if (spi_)
            SpiConfig();
        else if (mode_ == 1)
            UsrtConfig();
        else if (mode_ == 0 || lin_)
            UartConfig(lin_ ? "USART1n_LIN_MODE" : "USART1n_UART_MODE");
    }

    // The declaration, the clearing, the mode and the rate: the lines every mode begins with.
    void Head(const char* mode)
    {
        Line("USART1n_CFG_Type USTConfigStruct;");
        Line("");
        Line("memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));");
        Line("USTConfigStruct.Mode = %s;", mode);
        if (form_.layout.integerRate)
            Line("USTConfigStruct.Baudrate = %d;", static_cast<std::int32_t>(b_.word[form_.layout.rate]));
        else
            Line("USTConfigStruct.Baudrate = (int)%s;",
                 CDev_Parent::FormatValue("%.3lf", false, nullptr, Rate(form_.layout, b_)));
    }

    void Frame(const char* databit, const char* parity, const char* stopbit)
    {
        Line("USTConfigStruct.Databits = USART1n_%s_%s;", databit, kDataBits[Field(w0_, 9, 3)]);
        Line("USTConfigStruct.Parity = USART1n_%s_%s;", parity, kParities[Field(w0_, 12, 2)]);
        Line("USTConfigStruct.Stopbits = USART1n_%s_%s;", stopbit, Bit(w1_, 2) ? "2" : "1");
    }

    void Init() { Line("HAL_USART_Init((USART1n_Type *)USART1%d, &USTConfigStruct);", n_); }

    // The instance as the synchronous and SPI lines name it.
    const char* ModeTarget() const { return form_.plainModeCalls ? "" : "(USART1n_Type *)"; }
    void ModeInit() { Line("HAL_USART_Init(%sUSART1%d, &USTConfigStruct);", ModeTarget(), n_); }
    void ModeControl(const char* control, const char* state)
    {
        Line("HAL_USART_DataControlConfig(%sUSART1%d, USART1n_CONTROL_%s, %s);", ModeTarget(), n_, control, state);
    }

    void UartConfig(const char* mode)
    {
        Head(mode);
        Frame("DATA_BIT", "PARITY_BIT", "STOP_BIT");
        if (form_.tq6e55)
            Line("");
        Init();
    }

    void UsrtConfig()
    {
        Head("USART1n_USRT_MODE");
        Frame("DATA_BIT", "PARITY_BIT", "STOP_BIT");
        ModeInit();
        ModeControl("MASTER", OnOff(Bit(w1_, 7)));
        ModeControl("DISSCK", "ENABLE");
    }

    void SpiConfig()
    {
        Head("USART1n_SPI_MODE");
        Frame("DATABIT", "PARITY", "STOPBIT");
        Line("USTConfigStruct.Order = %s;", Bit(w0_, 8) ? "USART1n_SPI_MSB" : "USART1n_SPI_LSB");
        Line("USTConfigStruct.ACK = %s;", Bit(w0_, 7) ? "USART1n_SPI_TX_FALLING" : "USART1n_SPI_TX_RISING");
        Line("USTConfigStruct.Edge = %s;", Bit(w0_, 6) ? "USART1n_SPI_TX_LEADEDGE_SETUP" : "USART1n_SPI_TX_LEADEDGE_SAMPLE");
        ModeInit();
        const char* master = OnOff(Bit(w1_, 7));
        ModeControl("MASTER", master);
        ModeControl("DISSCK", master);
        ModeControl("USTSSEN", OnOff(Bit(w1_, 4)));
    }

    void DataControl()
    {
        if (spi_) {
            if (Bit(w1_, 5))
                Config("DISSCK, ENABLE");
            if (Bit(w1_, 3))
                Config("FXCH, ENABLE");
            return;
        }
        if (form_.tq6e55) {
            Control3Lines();
            return;
        }
        if (Field(w1_, 0, 2)) {
            Line("");
            if (Bit(w1_, 1))
                Config("USTTX8, ENABLE");
            if (Bit(w1_, 0))
                Config("USTRX8, ENABLE");
        }
        if (Bit(w1_, 6))
            Config("LOOPS, ENABLE");
    }

    void Control3Lines()
    {
        if (Bit(w1_, 2))
            Config("USTSB, ENABLE");
        if (Bit(w1_, 6))
            Config("LOOPS, ENABLE");
        Line("");
        Line("USART1%d->CR3 = 0;", n_);
        Line("// Rx Character Detection");
        Line("HAL_USART_DataControlConfig((USART1n_Type *)USART1%d, USART1n_CONTROL_RCDEN, %s);", n_, OnOff(Bit(w2_, 10)));
        if (Bit(w2_, 10))
            Line("USART1%d->RCDR |= 0x%02X;", n_, Field(b_.word[kDetectData], 0, 8));
        Line("// RTO (Rx Timeout)");
        Line("HAL_USART_DataControlConfig((USART1n_Type *)USART1%d, USART1n_CONTROL_RTOEN, %s);", n_, OnOff(Bit(w2_, 9)));
        if (Bit(w2_, 9)) {
            Line("USART1%d->CR3 |= (%d << USART1n_CR3_BRDIVn_Pos);", n_, Field(w2_, 0, 2));
            Line("USART1%d->RTODR |= 0x%02X;", n_, Field(b_.word[kTimeoutData], 0, 8));
        }
        if (Bit(w2_, 16)) {
            Line("// Auto Baudrate");
            Line("USART1%d->CR3 |= (1 << USART1n_CR3_ABDENn_Pos);", n_);
            Line("USART1%d->CR3 |= (%d << USART1n_CR3_ABDnMD_Pos);", n_, Field(w2_, 15, 1));
        }
    }

    void Interrupt(const char* source) { Line("HAL_USART_ConfigInterrupt((USART1n_Type *)USART1%d, USART1n_INTCFG_%s, ENABLE);", n_, source); }

    void InterruptLines()
    {
        if (Field(w0_, 2, 4)) {
            Line("");
            static constexpr std::pair<int, const char*> kSources[] = {{5, "DR"}, {4, "TXC"}, {3, "RXC"}, {2, "WAKE"}};
            for (const auto& [bit, source] : kSources)
                if (Bit(w0_, bit))
                    Interrupt(source);
        }
        if (!form_.tq6e55 || spi_)
            return;
        Line("");
        if (lin_) {
            if (Bit(w2_, 21))
                Line("HAL_USART_ConfigInterrupt(( USART1n_Type* )USART1%d, USART1n_INTCFG_RXBRK, ENABLE );", n_);
            if (Bit(w2_, 20))
                Line("HAL_USART_ConfigInterrupt(( USART1n_Type* )USART1%d, USART1n_INTCFG_TXBRK, ENABLE );", n_);
        }
        if (Bit(w2_, 10))
            Interrupt("RCD");
        if (Bit(w2_, 9))
            Interrupt("RTO");
        if (Bit(w2_, 14))
            Interrupt("ABD");
    }

    // Control 1's interrupts; on TQ6E55x outside SPI also the time-out and auto-baud
    // interrupts, and in LIN the break interrupts. The character-detection bits do not count.
    bool UsesInterrupt() const
    {
        if (Field(w0_, 2, 4))
            return true;
        if (!form_.tq6e55 || spi_)
            return false;
        return Bit(w2_, 9) || Bit(w2_, 14) || (lin_ && (Bit(w2_, 21) || Bit(w2_, 20)));
    }

    FamilyFrame& f_;
    const UsartForm& form_;
    const RegImage& b_;
    const int n_;
    const std::uint32_t w0_, w1_, w2_;
    const std::uint32_t mode_;
    const bool spi_, lin_;
};

constexpr UsartForm kFormTq6b50{kUsartLayoutTq6b50, kHandlerTq6b50Text, false, false};
constexpr UsartForm kFormTq6e55{kUsartLayoutTq6e55, kHandlerTq6e55, true, false};

template <const UsartForm* F>
constexpr Kind UsartKind()
{
    using Ops = UsartOps<&F->layout>;
    return CodeBuiltKind({Ops::Build, Ops::Change, Ops::Refresh, Ops::Check, Ops::Derive,
                          [](FamilyFrame& f, const RegImage& b, int n) { WriteUsartInit(f, *F, b, n); }, Ops::Reset});
}

}  // namespace

namespace usart_tq6b50 {

const char* const kUsartHandler = kHandlerTq6b50Text;

void WriteUsartInit(FamilyFrame& family, const UsartForm& form, const RegImage& block, int instance)
{
    UsartWriter(family, form, block, instance).Write();
}

}  // namespace usart_tq6b50

const Kind kUsartTq6b50 = UsartKind<&kFormTq6b50>();
const Kind kUsartTq6e55 = UsartKind<&kFormTq6e55>();

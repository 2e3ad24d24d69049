// Init_USART1<n> in the TQ6B50x form, from a driver's texts.
#include "kinds/usart_tq6b50/UsartCode.h"

#include <string>
#include <utility>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace pages;
using pll_code::OnOff;

namespace usart_tq6b50 {

// Turns the register image of one USART1 block into the source text of its Init_USART1<n>
// function. UsartWriter copies the three control words, works out the mode once, and writes the
// configuration, control, CR1/CR2, interrupt and enable lines in a fixed order, with the handler
// last when an interrupt is in use. The wording comes from a UsartTexts, while a UsartForm selects
// the order and the optional parts. WriteUsartHead uses the same class for the opening
// configuration lines alone, so both outputs stay alike.
const UsartTexts kUsart1nTexts{
    .declaration = "USART1n_CFG_Type USTConfigStruct;",
    .prefix = "USART1n_",
    .syncMode = "USART1n_USRT_MODE",
    .rateField = "USTConfigStruct.Baudrate",
    .spiFrameNames = false,
    .asyncInit = "HAL_USART_Init((USART1n_Type *)USART1%d, &USTConfigStruct);",
    .modeInit = "HAL_USART_Init((USART1n_Type *)USART1%d, &USTConfigStruct);",
    .modeControl = "HAL_USART_DataControlConfig((USART1n_Type *)USART1%d, USART1n_CONTROL_%s, %s);",
    .control = "HAL_USART_DataControlConfig((USART1n_Type *)USART1%d, USART1n_CONTROL_%s, ENABLE);",
    .interrupt = "HAL_USART_ConfigInterrupt((USART1n_Type *)USART1%d, USART1n_INTCFG_%s, ENABLE);",
    .enable = "HAL_USART_Enable((USART1n_Type *)USART1%d, ENABLE);",
};

// Copies kUsart1nTexts and replaces two formats, so a change to the other texts reaches both
// drivers. The source object must stay defined above this one, because the copy reads it during
// initialisation.
const UsartTexts kUsart1nPlainModeTexts = [] {
    UsartTexts t = kUsart1nTexts;
    t.modeInit = "HAL_USART_Init(USART1%d, &USTConfigStruct);";
    t.modeControl = "HAL_USART_DataControlConfig(USART1%d, USART1n_CONTROL_%s, %s);";
    return t;
}();

namespace {

// Eight entries cover every value of the three-bit field, so the lookup cannot run past the end. 3
// gives "8", 4 gives "9", and the unlisted 5 to 7 fall back to "5".
constexpr const char* kDataBits[8] = {"5", "6", "7", "8", "9", "5", "5", "5"};
// The fourth entry catches the unlisted value 3 as no parity, which agrees with the page showing
// its first choice there.
constexpr const char* kParities[4] = {"NONE", "EVEN", "ODD", "NONE"};


// Holds references to the form, texts and image, so it must not outlive the call that creates it;
// both users make it as a temporary.
class UsartWriter {
public:
    // Members are initialised in the order of their declaration, so mode_ has to stay declared
    // before spi_ and lin_, which read it. The mode is 0 to 3; a linMode outside that range
    // matches no block.
    UsartWriter(FamilyFrame& family, const UsartForm& form, const RegImage& b, int n)
        : f_(family), form_(form), t_(form.texts), b_(b), n_(n), w0_(b.word[kCtrl1]), w1_(b.word[kCtrl2]),
          w2_(b.word[kCtrl3]), mode_(Mode(b)), spi_(IsSpiMode(form.layout, mode_)),
          lin_(static_cast<int>(mode_) == form.layout.linMode)
    {
    }

    void Write()
    {
        f_.BeginInitFunction("Init_USART1%d", n_);
        Configuration();
        // controlFirst only moves the data-control lines before or after the CR1 and CR2 lines;
        // they are written once either way.
        if (form_.controlFirst)
            DataControl();
        // The generated code clears both enable bits before setting the chosen ones. With neither
        // chosen, no CR1 line is written at all.
        if (Field(w0_, 0, 2)) {
            Line("");
            Line("USART1%d->CR1 &= ~0x3;", n_);
            Line("USART1%d->CR1 |= 0x%X;\t\t// TXE, RXE bits", n_, Field(w0_, 0, 2));
        }
        if (Bit(w1_, 8))
            Line("USART1%d->CR2 |= (1 << 8);\t\t// Set DBLS bit", n_);
        else
            Line("USART1%d->CR2 &= ~(1 << 8);\t\t// Clear DBLS bit", n_);
        if (!form_.controlFirst)
            DataControl();
        InterruptLines();
        // Decided once, so that the NVIC lines inside the function and the handler after it appear
        // together or not at all.
        const bool irq = UsesInterrupt();
        if (irq) {
            Line("");
            NvicLines();
            Line("");
        }
        // The enable call is the last statement of the generated function, after every setting has
        // been made.
        Line(t_.enable, n_);
        f_.EndInitFunction("");
        if (irq)
            f_.WriteHandlerTemplate(form_.handler, n_);
    }

    // The lines every mode's configuration begins with.
    void Head(const char* mode, bool cleared)
    {
        Line("%s", t_.declaration);
        Line("");
        if (cleared)
            Line("memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));");
        Line("USTConfigStruct.Mode = %s;", mode);
        // An integer rate is written as a signed number. Otherwise the stored double gets three
        // decimals and a cast, as in "(int)9600.000", and the generated code cuts off the
        // fraction.
        if (form_.layout.integerRate)
            Line("%s = %d;", t_.rateField, static_cast<std::int32_t>(b_.word[form_.layout.rate]));
        else
            Line("%s = (int)%s;", t_.rateField, CDev_Parent::FormatValue("%.3lf", false, nullptr, Rate(form_.layout, b_)));
        // SPI mode uses the short names in every driver, so 8 bits give USART1n_DATABIT_8 there
        // and USART1n_DATA_BIT_8 elsewhere, unless spiFrameNames asks for the short form
        // throughout.
        const bool spiNames = spi_ || t_.spiFrameNames;
        Line("USTConfigStruct.Databits = %s%s_%s;", t_.prefix, spiNames ? "DATABIT" : "DATA_BIT",
             kDataBits[Field(w0_, 9, 3)]);
        Line("USTConfigStruct.Parity = %s%s_%s;", t_.prefix, spiNames ? "PARITY" : "PARITY_BIT",
             kParities[Field(w0_, 12, 2)]);
        Line("USTConfigStruct.Stopbits = %s%s_%s;", t_.prefix, spiNames ? "STOPBIT" : "STOP_BIT",
             Bit(w1_, 2) ? "2" : "1");
        if (!spi_)
            return;
        Line("USTConfigStruct.Order = %sSPI_%s;", t_.prefix, Bit(w0_, 8) ? "MSB" : "LSB");
        Line("USTConfigStruct.ACK = %sSPI_TX_%s;", t_.prefix, Bit(w0_, 7) ? "FALLING" : "RISING");
        Line("USTConfigStruct.Edge = %sSPI_TX_LEADEDGE_%s;", t_.prefix, Bit(w0_, 6) ? "SETUP" : "SAMPLE");
    }

private:
    template <class... A>
    void Line(const char* format, const A&... args)
    {
        f_.WritePeriLine(format, args...);
    }

    // Returns a temporary string, so a c_str() taken from it is valid only until the end of the
    // calling expression, as in SpiConfig.
    std::string Constant(const char* name) const { return std::string(t_.prefix) + name; }

    // A mode value the page does not list (3 of the three-mode forms) writes no configuration lines.
    void Configuration()
    {
        // Only the configuration is skipped; Write still goes on to the CR1, CR2 and enable lines.
        if (mode_ >= form_.layout.modes.size())
            return;
        // SPI is tested first because spiModes is a set of modes. A mode that is neither 0, 1, SPI
        // nor LIN falls through without output.
        if (spi_)
            SpiConfig();
        else if (mode_ == 1)
            UsrtConfig();
        else if (mode_ == 0 || lin_)
            UartConfig(lin_ ? Constant("LIN_MODE") : Constant("UART_MODE"));
    }

    void UartConfig(const std::string& mode)
    {
        Head(mode.c_str(), true);
        if (form_.tq6e55)
            Line("");
        Line(t_.asyncInit, n_);
    }

    void UsrtConfig()
    {
        Head(t_.syncMode, true);
        Line(t_.modeInit, n_);
        Line(t_.modeControl, n_, "MASTER", OnOff(Bit(w1_, 7)));
        // DISSCK is enabled whatever the page holds, while MASTER follows bit 7 of control 2.
        Line(t_.modeControl, n_, "DISSCK", "ENABLE");
    }

    void SpiConfig()
    {
        Head(Constant("SPI_MODE").c_str(), true);
        Line(t_.modeInit, n_);
        // One text serves both MASTER and DISSCK, so the two always agree in these lines.
        const char* master = OnOff(Bit(w1_, 7));
        Line(t_.modeControl, n_, "MASTER", master);
        Line(t_.modeControl, n_, "DISSCK", master);
        Line(t_.modeControl, n_, "USTSSEN", OnOff(Bit(w1_, 4)));
    }

    // Writes a line only for a control that is on, unlike modeControl, which spells out ENABLE or
    // DISABLE.
    void Control(bool on, const char* control)
    {
        if (on)
            Line(t_.control, n_, control);
    }

    // The SPI branch returns first, so the control register 3 lines never appear in an SPI mode,
    // not even on a tq6e55 form.
    void DataControl()
    {
        if (spi_) {
            Control(Bit(w1_, 5), "DISSCK");
            Control(Bit(w1_, 3), "FXCH");
            return;
        }
        if (form_.tq6e55) {
            Control3Lines();
            return;
        }
        // The blank line depends on the ninth-bit controls alone; LOOPS by itself follows without
        // one.
        if (Field(w1_, 0, 2))
            Line("");
        Control(Bit(w1_, 1), "USTTX8");
        Control(Bit(w1_, 0), "USTRX8");
        Control(Bit(w1_, 6), "LOOPS");
    }

    // TQ6E55x's control register 3.
    void Control3Lines()
    {
        Control(Bit(w1_, 2), "USTSB");
        Control(Bit(w1_, 6), "LOOPS");
        Line("");
        // The register is zeroed first because the later CR3 lines only OR bits in.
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
        // Bit 16 switches auto-baud on and bit 15 is its mode, written as a shifted 0 or 1.
        if (Bit(w2_, 16)) {
            Line("// Auto Baudrate");
            Line("USART1%d->CR3 |= (1 << USART1n_CR3_ABDENn_Pos);", n_);
            Line("USART1%d->CR3 |= (%d << USART1n_CR3_ABDnMD_Pos);", n_, Field(w2_, 15, 1));
        }
    }

    void InterruptLines()
    {
        // Bits 2 to 5 are exactly the four sources below, so the blank line is never left without
        // a line after it.
        if (Field(w0_, 2, 4)) {
            Line("");
            static constexpr std::pair<int, const char*> kSources[] = {{5, "DR"}, {4, "TXC"}, {3, "RXC"}, {2, "WAKE"}};
            for (const auto& [bit, source] : kSources)
                if (Bit(w0_, bit))
                    Line(t_.interrupt, n_, source);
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
            Line(t_.interrupt, n_, "RCD");
        if (Bit(w2_, 9))
            Line(t_.interrupt, n_, "RTO");
        if (Bit(w2_, 14))
            Line(t_.interrupt, n_, "ABD");
    }

    // USART12 and USART13 of a family with a shared interrupt enable that one.
    void NvicLines()
    {
        // With a shared name set, instances 2 and 3 use it while 0 and 1 keep "USART10" and
        // "USART11".
        const std::string irq = form_.sharedIrq && n_ >= 2 ? std::string(form_.sharedIrq) : "USART1" + std::to_string(n_);
        WriteNvicLines(f_, irq, 3, form_.maskLine);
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
    const UsartTexts& t_;
    const RegImage& b_;
    const int n_;
    const std::uint32_t w0_, w1_, w2_;
    const std::uint32_t mode_;
    const bool spi_, lin_;
};

}  // namespace

void WriteUsartInit(FamilyFrame& family, const UsartForm& form, const RegImage& block, int instance)
{
    UsartWriter(family, form, block, instance).Write();
}

void WriteUsartHead(FamilyFrame& family, const UsartLayout& layout, const UsartTexts& texts, const RegImage& block,
                    const char* mode, bool cleared)
{
    // The writer keeps a reference to the form, so the form is a named local that outlives it.
    // Head reads neither the handler nor the instance, hence nullptr and 0.
    const UsartForm form{layout, texts, nullptr, false};
    UsartWriter(family, form, block, 0).Head(mode, cleared);
}

}  // namespace usart_tq6b50

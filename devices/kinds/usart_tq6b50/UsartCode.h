// Init_USART1<n> in the TQ6B50x form, which the TQ6B50x-variant families, TQ6W90x and the PLL
// families write with the texts of their drivers: the configuration lines of the block's mode,
// the data-control, CR1/CR2, interrupt and NVIC lines, the enable line and the handler. Also
// the kind of a form.
#pragma once

#include "frame/Kind.h"
#include "frame/PageParts.h"
#include "kinds/usart_tq6b50/UsartPage.h"

namespace usart_tq6b50 {

// The lines of a driver; formats take the instance as "%d".
struct UsartTexts {
    const char* declaration;  // "USART1n_CFG_Type USTConfigStruct;"
    const char* prefix;       // of the constants: "USART1n_"
    const char* syncMode;     // the synchronous mode's constant
    const char* rateField;    // "USTConfigStruct.Baudrate"
    bool spiFrameNames;       // DATABIT, PARITY, STOPBIT in every mode (else DATA_BIT, PARITY_BIT, STOP_BIT outside SPI)
    const char* asyncInit;
    const char* modeInit;     // synchronous and SPI
    const char* modeControl;  // synchronous and SPI: "%s" the control, "%s" ENABLE or DISABLE
    const char* control;      // "%s" the control, enabled
    const char* interrupt;    // "%s" the source
    const char* enable;
};

// The "USART1n_CFG_Type" drivers: the instance cast in every call, or (TQ6W90x) named without
// the cast in the synchronous and SPI calls.
extern const UsartTexts kUsart1nTexts;
extern const UsartTexts kUsart1nPlainModeTexts;

struct UsartForm {
    const UsartLayout& layout;
    const UsartTexts& texts;
    const char* handler;
    bool tq6e55;                     // LIN, control register 3 lines, the blank line before the init line
    bool controlFirst = false;       // the data-control lines before the CR1 and CR2 lines
    bool maskLine = true;            // the interrupt's mask line after the two NVIC lines
    const char* sharedIrq = nullptr; // the interrupt USART12 and USART13 share; nullptr: each its own
};

void WriteUsartInit(FamilyFrame& family, const UsartForm& form, const RegImage& block, int instance);
// The declaration, the clearing (when `cleared`), the mode and rate, the frame and, in SPI
// mode, the order, clock and edge: the lines every mode's configuration begins with.
void WriteUsartHead(FamilyFrame& family, const UsartLayout& layout, const UsartTexts& texts, const RegImage& block,
                    const char* mode, bool cleared);
// The handler of TQ6B50x, which the TQ6N families write too.
extern const char* const kUsartHandler;

// The kind of a layout with a generator of its own.
template <const UsartLayout* L>
constexpr Kind UsartLayoutKind(void (*generate)(FamilyFrame&, const RegImage&, int))
{
    using Ops = UsartOps<L>;
    return Kind{.items = Ops::kItems, .build = Ops::Build, .change = Ops::Change, .refresh = Ops::Refresh,
                .reset = Ops::Reset, .check = Ops::Check, .derive = Ops::Derive, .generate = generate};
}

// The kind of a form with its Init_USART1<n>.
template <const UsartForm* F>
constexpr Kind UsartKind()
{
    return UsartLayoutKind<&F->layout>([](FamilyFrame& f, const RegImage& b, int n) { WriteUsartInit(f, *F, b, n); });
}

}  // namespace usart_tq6b50

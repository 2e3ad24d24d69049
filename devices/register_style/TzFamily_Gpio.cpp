// TzFamily: Init_GPIO and the port interrupt handlers, from the family's alternate functions
// and handler wording; the register values are the register-style ports' own.
#include "frame/PinOps.h"
#include "kinds/shared_tz/TzTimeSteps.h"
#include "register_style/TzFamily.h"

namespace {

constexpr int kPorts = 4;
constexpr int kPortBits = 16;
// Highest irqMode that PortHasIrqPins counts as an interrupt; 0, negative values and anything
// above 6 count as none.
constexpr int kLastIrqChoice = 6;  // "edge Both"

// Guards the indexing of per-port tables such as gpio_.altFunctions, which AltFuncMap reads only
// after this check.
bool ValidPort(int port) { return port >= 0 && port < kPorts; }

}  // namespace

void TzFamily::InitPinCaps(int pin)
{
    InitPinCapsAnalog(*this, pin);
}

std::uint32_t TzFamily::AltFuncMap(int port) const
{
    return ValidPort(port) ? BuildPortModeReg(*this, port, gpio_.altFunctions[port]) : 0;
}

// A choice outside the page's list counts as "Disable", as in the port's IER value.
bool TzFamily::PortHasIrqPins(int port, int first) const
{
    if (!ValidPort(port))
        return false;
    // Steps by two so that only pins of one parity are seen: first = 0 visits bits 0, 2 ... 14 and
    // first = 1 visits 1, 3 ... 15, the same split as the 0x5555 and 0xAAAA masks in
    // PortHandlerTemplate.
    for (int bit = first; bit < kPortBits; bit += 2) {
        const pinStruct* pin = Pin(PortBitPin(*this, port, bit));
        if (pin && pin->irqMode > 0 && pin->irqMode <= kLastIrqChoice)
            return true;
    }
    return false;
}

// The $c marks stay in the returned text; GenInitGpio hands it to WriteHandlerTemplate together
// with the port index. The status mask must match the parity in the handler's name, since each
// port has one handler for even pins and one for odd pins.
std::string TzFamily::PortHandlerTemplate(bool odd) const
{
    std::string text = odd ? "void GPIO$cO_IRQHandler(void)\n" : "void GPIO$cE_IRQHandler(void)\n";
    text += "{\n\tuint32_t    status;\n\t\n";
    text += odd ? "\t/* GPIO$c Odd pin interrupt */\n" : "\t/* GPIO$c Even pin interrupt */\n";
    text += std::string("\tstatus = ") + gpio_.statusCall + (odd ? "(PC$c) & 0xAAAA;\n" : "(PC$c) & 0x5555;\n");
    text += "\tif (status)\n\t{\n\t\t//TO DO: Add your code from here.\n";
    text += gpio_.clearLines;
    text += "\t}\n}\n";
    return text;
}

void TzFamily::GenInitGpio()
{
    BeginInitFunction("%s", "Init_GPIO");
    WritePeriLine("%s", "PORT_ACCESS_EN();");
    // The even and odd interrupt lines of each listed port.
    bool irqLines[kPorts][2] = {};
    for (int p = 0; p < kPorts; ++p) {
        const char letter = static_cast<char>('A' + p);
        // A port without an enabled entry is skipped whole, and its irqLines stay false, so the
        // last loop writes no handler for it either.
        if (EnabledEntry(Sprintf("GPIO-%c", letter)) < 0)
            continue;
        WritePeriLine("%s", "");
        WritePeriLine("// GPIO-%c --------------", letter);
        WritePeriLine("SCU->PER1 |= 0x%08X;", kTzPortEnable[p]);
        WritePeriLine("SCU->PCER1 |= 0x%08X;", kTzPortEnable[p]);
        WritePeriLine("%s", "");
        WritePeriLine("PC%c->MR = 0x%08X;", letter, AltFuncMap(p));
        WritePeriLine("PC%c->CR = 0x%08X;", letter, BuildPortCtrlReg(*this, p));
        WritePeriLine("PC%c->PCR = 0x%08X;", letter, BuildPortFlagReg(*this, 0, p));
        WritePeriLine("PC%c->DER = 0x%08X;", letter, BuildPortFlagReg(*this, 1, p));
        WritePeriLine("PC%c->IER = 0x%08X;", letter, BuildPortIntReg(*this, 0, p));
        WritePeriLine("PC%c->ICR = 0x%08X;", letter, BuildPortIntReg(*this, 1, p));
        for (const int odd : {0, 1}) {
            // Kept for the loop after EndInitFunction, so that the NVIC lines and the handlers are
            // written for exactly the same port and parity pairs.
            irqLines[p][odd] = PortHasIrqPins(p, odd);
            if (!irqLines[p][odd])
                continue;
            WritePeriLine("%s", "");
            tz::WriteNvicLines(*this, Sprintf("GPIO%c%c", letter, odd ? 'O' : 'E'));
        }
    }
    WritePeriLine("%s", "");
    WritePeriLine("%s", "//PORT_ACCESS_DIS();");
    EndInitFunction("%s", "");
    // Handlers are C functions of their own, so they can only follow once Init_GPIO has been
    // ended.
    for (int p = 0; p < kPorts; ++p) {
        for (const int odd : {0, 1})
            if (irqLines[p][odd])
                WriteHandlerTemplate(PortHandlerTemplate(odd != 0).c_str(), p);
    }
}

void TzFamily::InitGpioStep(FamilyFrame& family) { HostOf<TzFamily>(family).GenInitGpio(); }

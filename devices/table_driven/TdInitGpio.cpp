// Init_GPIO of the table-driven families: per port its clock enable, alternate functions,
// modes, pull-ups, debounce and interrupts, then the GPIO interrupt handlers or callbacks.
// Port E is set up like every other port: leaving it out would leave the pins of port E
// (UART4, the second I2C pair and timers on the TQ4D parts) unconfigured.
#include <cstdint>

#include "table_driven/AltFuncMaps.h"
#include "CDev_Parent.h"
#include "frame/PinOps.h"
#include "table_driven/TdGpio.h"

namespace td {
namespace {

// Writes the Init_GPIO source text for the TQ8D406 and the TQ4D families. Each generator walks the
// ports in order, skips those not enabled, and writes the clock lines, then the port registers,
// then the interrupt set-up. Handlers or callbacks follow in a second walk, after the function is
// ended, for enabled ports with an interrupt. The TQ4D generator also declares its callbacks
// beforehand, since the function names them.
constexpr int kPortCount = 7;  // A to G

// A negative index means the device has no entry for that port, and it must be ruled out before
// the list is indexed.
bool PortEnabled(const CDev_Parent& dev, char letter)
{
    const int entry = dev.FindPeri(std::string("GPIO-") + letter);
    return entry >= 0 && dev.peris[static_cast<std::size_t>(entry)].enabled;
}

void WritePortHead(CDev_Parent& dev, char letter, int clockBit)
{
    const std::uint32_t mask = 1u << clockBit;
    dev.WritePeriLine("");
    dev.WritePeriLine("// GPIO-%c --------------", letter);
    dev.WritePeriLine("SCU->PER1 |= 0x%08X;", mask);
    dev.WritePeriLine("SCU->PCER1 |= 0x%08X;", mask);
    dev.WritePeriLine("");
}

// The 64-bit alternate function map is split over two registers: the cast keeps bits 0 to 31 for
// MR1, and the shift brings bits 32 to 63 down for MR2.
void WritePortRegisters(CDev_Parent& dev, char letter, int port, std::uint64_t mr)
{
    dev.WritePeriLine("P%c->MR1 = 0x%08X;", letter, static_cast<std::uint32_t>(mr));
    dev.WritePeriLine("P%c->MR2 = 0x%08X;", letter, static_cast<std::uint32_t>(mr >> 32));
    dev.WritePeriLine("P%c->CR = 0x%08X;", letter, BuildPortModeReg(dev, port));
    dev.WritePeriLine("P%c->PRCR = 0x%08X;", letter, BuildPortFlagReg(dev, 0, port));
    dev.WritePeriLine("P%c->DER = 0x%08X;", letter, BuildPortFlagReg(dev, 1, port));
}

constexpr const char* kHandler8D =
    "void GPIO$c_IRQHandler(void)\n{\n\tuint32_t    status;\n\t\n\t/* GPIO$c interrupt */\n"
    "\tstatus = HAL_GPIO_EXTI_GetState(P$c);\n\tif (status)\n\t{\n\t\t//TO DO: Add your code from here.\n"
    "\t\t\n\t\tHAL_GPIO_EXTI_ClearPin(P$c, status);\n\t}\n}\n";

// Indexed by the codes of GetPinIrqMode. Entry 0 of either table is never written out, because
// WritePinIrqLines skips a pin when one of its codes is 0.
constexpr const char* kTriggerNames[3] = {"", "GPIO_IRQ_TRIG_LEVEL", "GPIO_IRQ_TRIG_EDGE"};
constexpr const char* kPolarityNames[4] = {"", "GPIO_IRQ_LOW_OR_FALLING", "GPIO_IRQ_HIGH_OR_RISING",
                                           "GPIO_IRQ_FALLING_AND_RISING"};

void WritePinIrqLines(CDev_Parent& dev, char letter, int port)
{
    for (int b = 0; b < 16; ++b) {
        const int trigger = GetPinIrqMode(dev, 0, port, b);
        const int polarity = GetPinIrqMode(dev, 1, port, b);
        if (trigger <= 0 || polarity <= 0)
            continue;
        dev.WritePeriLine("");
        // All pins of a port name the same callback, and that name must match the one PortCallback
        // defines.
        dev.WritePeriLine("HAL_GPIO_SetIRQHandler(PORT%c, PIN%d, GPIO%c_IRQ_Callback, NULL);", letter, b, letter);
        dev.WritePeriLine("HAL_GPIO_EnableIRQ(PORT%c, PIN%d, %s, %s, DRIVER_PRIORITY_LOWEST);", letter, b,
                          kTriggerNames[trigger], kPolarityNames[polarity]);
    }
}

}  // namespace

void GenInitGpioTQ8D406(CDev_Parent& dev)
{
    dev.BeginInitFunction("Init_GPIO");
    for (int port = 0; port < kPortCount; ++port) {
        const char letter = static_cast<char>('A' + port);
        if (!PortEnabled(dev, letter))
            continue;
        // The clock bit wraps round: A is 30, B is 31, C is 0 and G is 4. Adding 32 first matters
        // for A and B, since % on a negative number would give a negative shift count.
        WritePortHead(dev, letter, (letter - 'C' + 32) % 32);
        WritePortRegisters(dev, letter, port, AltFuncMapTQ8D406(dev, port));
        dev.WritePeriLine("P%c->IER = 0x%08X;", letter, BuildPortIntReg(dev, 0, port));
        dev.WritePeriLine("P%c->ICR = 0x%08X;", letter, BuildPortIntReg(dev, 1, port));
        // Both interrupt lines of the port are enabled as soon as one pin has a trigger, whichever
        // pin it is.
        if (PortHasIrq(dev, port)) {
            dev.WritePeriLine("");
            dev.WritePeriLine("NVIC_SetPriority(GPIO%cE_IRQn, ((0x01 << 1) | 0x01));", letter);
            dev.WritePeriLine("NVIC_EnableIRQ(GPIO%cE_IRQn);", letter);
            dev.WritePeriLine("");
            dev.WritePeriLine("NVIC_SetPriority(GPIO%cO_IRQn, ((0x01 << 1) | 0x01));", letter);
            dev.WritePeriLine("NVIC_EnableIRQ(GPIO%cO_IRQn);", letter);
        }
    }
    dev.WritePeriLine("");
    dev.WritePeriLine("//PORT_ACCESS_DIS();");
    dev.EndInitFunction("");
    for (int port = 0; port < kPortCount; ++port)
        if (PortEnabled(dev, static_cast<char>('A' + port)) && PortHasIrq(dev, port))
            dev.WriteHandlerTemplate(kHandler8D, port);
}

namespace {

// The callback of a port's pin interrupts, which the driver calls through a pointer.
std::string PortCallback(char letter)
{
    return Sprintf("static void GPIO%c_IRQ_Callback(void* context)\n{\n\t//TO DO: Add your code from here.\n\n}\n",
                   letter);
}

}  // namespace

void GenInitGpioTQ4D(CDev_Parent& dev)
{
    // Declarations come first, because C needs the callback's name declared before Init_GPIO
    // passes it as a pointer.
    for (int port = 0; port < kPortCount; ++port) {
        const char letter = static_cast<char>('A' + port);
        if (PortEnabled(dev, letter) && PortHasIrq(dev, port))
            dev.DeclareHandlerTemplate(PortCallback(letter).c_str(), port);
    }
    dev.BeginInitFunction("Init_GPIO");
    dev.WritePeriLine("GPIO_Access_Enable();");
    for (int port = 0; port < kPortCount; ++port) {
        const char letter = static_cast<char>('A' + port);
        if (!PortEnabled(dev, letter))
            continue;
        // Ports A to G take bits 8 to 14 in a row, so port A gives the mask 0x00000100.
        WritePortHead(dev, letter, port + 8);
        WritePortRegisters(dev, letter, port, AltFuncMapTQ4D(dev, port));
        WritePinIrqLines(dev, letter, port);
    }
    dev.WritePeriLine("");
    dev.WritePeriLine("GPIO_Access_Disable();");
    dev.EndInitFunction("");
    // The condition has to stay equal to the one used for the declarations, so that each declared
    // static callback also gets its body.
    for (int port = 0; port < kPortCount; ++port) {
        const char letter = static_cast<char>('A' + port);
        if (!PortEnabled(dev, letter) || !PortHasIrq(dev, port))
            continue;
        dev.WriteHandlerTemplate(PortCallback(letter).c_str(), port);
    }
}

}  // namespace td

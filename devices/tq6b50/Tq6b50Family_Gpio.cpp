// Tq6b50Family: Init_GPIO. Per port the mode, output type, alternate-function, pull and
// debounce registers from the pins, then the external interrupts of the pins of the
// interrupt ports with their NVIC lines and EINT handlers.
#include <string>

#include "frame/PinOps.h"
#include "tq6b50/Tq6b50Family.h"

namespace {

// Writes the Init_GPIO function and the interrupt handlers that go with it. GenInitGpio writes the
// registers of the enabled ports first, with values from PortValues and AltFuncMap.
// WritePortInterrupts then handles the interrupt ports and collects the vectors in use in one
// EintState shared by all of them. Those bits decide at the end which NVIC lines, mask names and
// handlers appear. The handlers are written after the function is closed.
constexpr int kPorts = 6;  // A to F
// Bits of a pin's attr word. Input and open drain are flags: when clear, the pin is an output or
// push-pull.
constexpr int kInputBit = 1 << 2, kOpenDrainBit = 1 << 1, kPullUpBit = 1 << 3, kPullDownBit = 1 << 4,
              kDebounceBit = 1 << 5;
// Only the first twelve pins of a port get an interrupt set-up line.
constexpr int kInterruptPins = 12;
constexpr int kVectors = 4;

// The three port sections are fixed text; a change to desc_.interruptPorts does not alter them.
constexpr const char* kEintHandler =
    "void EINT$i_Handler(void)\n"
    "{\n"
    "\tuint32_t    status;\n"
    "\n"
    "\tstatus = HAL_INT_EIntPB_GetIntStatus();\n"
    "\tif (status)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t\tHAL_INT_EIntPB_ClearIntStatus(0xFFF);\n"
    "\t}\n"
    "\tstatus = HAL_INT_EIntPC_GetIntStatus();\n"
    "\tif (status)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t\tHAL_INT_EIntPC_ClearIntStatus(0xFFF);\n"
    "\t}\n"
    "\tstatus = HAL_INT_EIntPE_GetIntStatus();\n"
    "\tif (status)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t\tHAL_INT_EIntPE_ClearIntStatus(0xFFF);\n"
    "\t}\n"
    "}\n";

// The pin record of bit `bit` of port `letter`, nullptr when the package has no such pin.
const pinStruct* PortPin(const CDev_Parent& dev, char letter, int bit)
{
    // Builds the name from port and bit, such as "PB4" for port B, bit 4, and looks the pin up by
    // it.
    return dev.Pin(dev.FindPinByFunc(Sprintf("P%c%d", letter, bit), 0));
}

// A trigger choice outside the list counts as disabled.
int IrqMode(const pinStruct& pin) { return pin.irqMode >= 0 && pin.irqMode <= 6 ? pin.irqMode : 0; }

struct PortRegisters {
    std::uint32_t mod = 0, typ = 0, pupd = 0, dbcr = 0;
};

PortRegisters PortValues(const CDev_Parent& dev, char letter)
{
    PortRegisters r;
    for (int i = 0; i < 16; ++i) {
        const pinStruct* p = PortPin(dev, letter, i);
        if (!p) {
            // A pin the package lacks gets mode 1, the same as an output; its type, pull and
            // debounce bits stay 0.
            r.mod |= 1u << (2 * i);
            continue;
        }
        // A chosen function wins over the direction flag: 2 is alternate function, 0 input and 1
        // output.
        const std::uint32_t mode = p->func > 0 ? 2 : (p->attr & kInputBit) ? 0 : 1;
        // Pull-down wins if both pull flags are set.
        const std::uint32_t pull = (p->attr & kPullDownBit) ? 2 : (p->attr & kPullUpBit) ? 1 : 0;
        // Mode and pull take two bits per pin, type and debounce one. Pin 5 with an alternate
        // function adds 2 << 10, which is 0x800.
        r.mod |= mode << (2 * i);
        r.typ |= ((p->attr & kOpenDrainBit) ? 1u : 0u) << i;
        r.pupd |= pull << (2 * i);
        r.dbcr |= ((p->attr & kDebounceBit) ? 1u : 0u) << i;
    }
    return r;
}

}  // namespace

std::uint64_t Tq6b50Family::AltFuncMap(int port) const
{
    // An unknown port or a family without lists gives 0, which means no alternate function.
    if (port < 0 || port >= kPorts || !desc_.altFuncLists)
        return 0;
    const std::uint64_t value = BuildPortAfsr(*this, port, desc_.altFuncLists[port]);
    // The aliases add names for the same pins, so the two results are merged with OR.
    return desc_.altFuncAliases ? value | BuildPortAfsr(*this, port, desc_.altFuncAliases[port]) : value;
}

void Tq6b50Family::WritePortRegisters(char letter, int port, bool secondAfsr)
{
    const PortRegisters r = PortValues(*this, letter);
    const std::uint64_t afsr = AltFuncMap(port);
    WritePeriLine("");
    WritePeriLine("// GPIO-%c --------------", letter);
    WritePeriLine("P%c->MOD = 0x%08X;", letter, r.mod);
    WritePeriLine("P%c->TYP = 0x%08X;", letter, r.typ);
    // The 64-bit map is split over two registers, the low half here and the high half in AFSR2.
    WritePeriLine("P%c->AFSR1 = 0x%08X;", letter, static_cast<std::uint32_t>(afsr));
    if (secondAfsr)
        WritePeriLine("P%c->AFSR2 = 0x%08X;", letter, static_cast<std::uint32_t>(afsr >> 32));
    WritePeriLine("P%c->PUPD = 0x%08X;", letter, r.pupd);
    WritePeriLine("P%c->DBCR = 0x%08X;", letter, r.dbcr);
    WritePeriLine("//P%c->DBCR |= 0x??;\t// bit18~16=Debounce finter", letter);
}

// Each interrupt pin among the first twelve gets its set-up line, followed by the
// configuration lines of every interrupt pin of the port.
void Tq6b50Family::WritePortInterrupts(char letter, EintState& state)
{
    static const char* const kEdgeControls[4] = {"INTCTLx_Disable", "INTCTLx_FallingEdge", "INTCTLx_RisingEdge",
                                                 "INTCTLx_BothEdge"};
    // Not static like the edge table, because its last text depends on the family.
    const char* const levelControls[4] = {"INTCTLx_Disable", "INTCTLx_LowLevel", "INTCTLx_HighLevel",
                                          desc_.levelBothControl};
    for (int r = 0; r < kInterruptPins; ++r) {
        const pinStruct* p = PortPin(*this, letter, r);
        const int mode = p ? IrqMode(*p) : 0;
        if (mode == 0)
            continue;
        // The flag lives in the shared state, so the heading appears once for all ports, and not
        // at all without an interrupt pin.
        if (!state.headerWritten) {
            WritePeriLine("");
            WritePeriLine("//");
            WritePeriLine("// EINT0~3 Initialization Block");
            WritePeriLine("//");
            state.headerWritten = true;
        }
        const bool level = mode <= 3;
        // Brings both trigger kinds to 1 to 3 for the text tables: mode 5 is an edge trigger with
        // polarity 2, the rising edge.
        const int polarity = level ? mode : mode - 3;
        WritePeriLine("HAL_INT_EIntPx_SetReg( PORT%c, %d, %s, %s );", letter, r, level ? "ITRIGx_Level" : "ITRIGx_Edge",
                      level ? levelControls[polarity] : kEdgeControls[polarity]);
        bool configured = false;
        // Goes through all 16 pins, so pins 12 to 15 can get a configuration line though they get
        // no set-up line.
        for (int k = 0; k < 16; ++k) {
            const pinStruct* q = PortPin(*this, letter, k);
            if (!q || IrqMode(*q) == 0)
                continue;
            WritePeriLine(desc_.eintConfigFormat, q->irqVector, letter, k);
            // A vector outside 0 to 3 still gets its configuration line but sets no bit; the test
            // also keeps the shift in range.
            if (q->irqVector >= 0 && q->irqVector < kVectors)
                state.usedVectors |= 1u << q->irqVector;
            configured = true;
        }
        if (configured)
            WritePeriLine("HAL_INT_EIntP%c_ClearIntStatus(0xFFF);", letter);
    }
}

void Tq6b50Family::GenInitGpio()
{
    // With no secondAfsrFamily named, AFSR2 is written for all families that use this description;
    // otherwise just for the named one.
    const bool secondAfsr = !desc_.secondAfsrFamily || family == desc_.secondAfsrFamily;
    BeginInitFunction("Init_GPIO");
    WritePeriLine("HAL_SCU_Peripheral_ClockConfig(0x00003FuL, 0x000000L);// Enable All Ports");
    for (int port = 0; port < kPorts; ++port) {
        const char letter = static_cast<char>('A' + port);
        if (EnabledEntry(std::string("GPIO-") + letter) >= 0)
            WritePortRegisters(letter, port, secondAfsr);
    }
    EintState state;
    // The port letters come as a string; a null or empty one means no interrupt ports.
    for (const char* c = desc_.interruptPorts; c && *c; ++c)
        WritePortInterrupts(*c, state);
    const unsigned used = state.usedVectors;
    // Without a used vector the function ends here, with no NVIC line, mask line or handler.
    if (used == 0) {
        EndInitFunction("");
        return;
    }
    WritePeriLine("");
    std::string masks;
    for (int j = 0; j < kVectors; ++j) {
        if (!(used & (1u << j)))
            continue;
        WritePeriLine("NVIC_EnableIRQ(EINT%d_IRQn);", j);
        // Joins the names with a bar between them: vectors 0 and 2 give "MSK_EINT0 | MSK_EINT2".
        masks += (masks.empty() ? "" : " | ") + Sprintf("MSK_EINT%d", j);
    }
    WritePeriLine("HAL_INT_EInt_MaskDisable(%s);", masks);
    EndInitFunction("");
    // These are functions of their own, so they have to follow EndInitFunction.
    for (int j = 0; j < kVectors; ++j)
        if (used & (1u << j))
            WriteHandlerTemplate(kEintHandler, j);
}

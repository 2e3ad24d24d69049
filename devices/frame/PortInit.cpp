// The per-pin port words and the Init_GPIO writer of the TQ6B50x design.
#include "frame/PortInit.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PinOps.h"

namespace {

// Also the length the alternate function tables need: PortAfsr indexes them with 0 to 5.
constexpr int kPorts = 6;  // A to F
constexpr int kPortPins = 16;
constexpr int kOpenDrainBit = 1 << 1, kInputBit = 1 << 2, kPullUpBit = 1 << 3, kPullDownBit = 1 << 4,
              kDebounceBit = 1 << 5;
// Only the first twelve pins of a port get an interrupt set-up line.
constexpr int kInterruptPins = 12;
// Vectors outside 0 to 3 are still written in a pin's configuration line, but get no enable line,
// mask or handler.
constexpr int kVectors = 4;

// A trigger choice outside the seven of the port page counts as disabled.
int IrqMode(const pinStruct& pin) { return pin.irqMode >= 0 && pin.irqMode <= 6 ? pin.irqMode : 0; }

// One state runs through all interrupt ports of an Init_GPIO, so the heading appears once and the
// vectors of every port are gathered before the NVIC lines are written.
struct EintState {
    unsigned usedVectors = 0;  // bit j: vector EINTj configured
    bool headerWritten = false;
};

// Each interrupt pin among the first twelve gets its set-up line, followed by the
// configuration lines of every interrupt pin of the port.
void WritePortInterrupts(FamilyFrame& family, const PortInitDesc& desc, char letter, EintState& state)
{
    static const char* const kEdgeControls[4] = {"INTCTLx_Disable", "INTCTLx_FallingEdge", "INTCTLx_RisingEdge",
                                                 "INTCTLx_BothEdge"};
    // Built on each call, unlike the edge table, because its last text comes from the description
    // of the kind.
    const char* const levelControls[4] = {"INTCTLx_Disable", "INTCTLx_LowLevel", "INTCTLx_HighLevel",
                                          desc.levelBothControl};
    for (int r = 0; r < kInterruptPins; ++r) {
        const pinStruct* p = PortBitPin(family, letter, r);
        const int mode = p ? IrqMode(*p) : 0;
        if (mode == 0)
            continue;
        // Written only when the first interrupt pin turns up, so a design without interrupts gets
        // no empty block.
        if (!state.headerWritten) {
            family.WritePeriLine("");
            family.WritePeriLine("//");
            family.WritePeriLine("// EINT0~3 Initialization Block");
            family.WritePeriLine("//");
            state.headerWritten = true;
        }
        const bool level = mode <= 3;
        // Folds the seven choices into an index of 1 to 3 for either table. Mode 2 is level with
        // polarity 2, high level; mode 5 is edge with polarity 2, rising edge.
        const int polarity = level ? mode : mode - 3;
        family.WritePeriLine("HAL_INT_EIntPx_SetReg( PORT%c, %d, %s, %s );", letter, r,
                             level ? "ITRIGx_Level" : "ITRIGx_Edge",
                             level ? levelControls[polarity] : kEdgeControls[polarity]);
        bool configured = false;
        // Goes through all 16 pins, not just the first twelve, and runs again for each set-up
        // line. With interrupts on pins 1 and 5, the port gets two set-up lines, each followed by
        // the configuration lines of both pins.
        for (int k = 0; k < kPortPins; ++k) {
            const pinStruct* q = PortBitPin(family, letter, k);
            if (!q || IrqMode(*q) == 0)
                continue;
            // The format comes from the description and must take the vector, the port letter and
            // the pin number in this order.
            family.WritePeriLine(desc.eintConfigFormat, q->irqVector, letter, k);
            if (q->irqVector >= 0 && q->irqVector < kVectors)
                state.usedVectors |= 1u << q->irqVector;
            configured = true;
        }
        if (configured)
            family.WritePeriLine("HAL_INT_EIntP%c_ClearIntStatus(0xFFF);", letter);
    }
}

// The level-both trigger of the page's seven ("level Both").
constexpr int kLevelBoth = 3;

// The EINT handler ("$i" the vector): the status of each of the ports, tested and cleared.
std::string EintHandler(const char* ports)
{
    // The vector number stays as "$i", so one text serves every vector. Each handler tests all the
    // given ports, since pins of different ports can share a vector.
    std::string text = "void EINT$i_Handler(void)\n{\n\tuint32_t    status;\n\n";
    for (const char* c = ports; c && *c; ++c)
        text += Sprintf("\tstatus = HAL_INT_EIntP%c_GetIntStatus();\n"
                        "\tif (status)\n"
                        "\t{\n"
                        "\t\t//TO DO: Add your code from here.\n"
                        "\n"
                        "\t\tHAL_INT_EIntP%c_ClearIntStatus(0xFFF);\n"
                        "\t}\n",
                        *c, *c);
    return text + "}\n";
}

}  // namespace

// Goes by pin name, not by package number; the callers treat a null result as a port bit without a
// pin.
const pinStruct* PortBitPin(const CDev_Parent& dev, char letter, int bit)
{
    return dev.Pin(dev.FindPinByFunc(Sprintf("P%c%d", letter, bit), 0));
}

PortWords BuildPortWords(const CDev_Parent& dev, char letter, std::uint32_t absentMode)
{
    PortWords r;
    for (int i = 0; i < kPortPins; ++i) {
        const pinStruct* p = PortBitPin(dev, letter, i);
        if (!p) {
            // Port bits without a pin still need a mode, because the whole word is written:
            // absentMode 3 on bit 5 adds 3 << 10 = 0xC00.
            r.mod |= absentMode << (2 * i);
            continue;
        }
        // A selected function wins over the input attribute: 2 for a function, 0 for input, 1 for
        // the rest. A function on bit 3 adds 2 << 6 = 0x80.
        const std::uint32_t mode = p->func > 0 ? 2 : (p->attr & kInputBit) ? 0 : 1;
        // Pull-down wins when both pull attributes are set.
        const std::uint32_t pull = (p->attr & kPullDownBit) ? 2 : (p->attr & kPullUpBit) ? 1 : 0;
        r.mod |= mode << (2 * i);
        r.typ |= ((p->attr & kOpenDrainBit) ? 1u : 0u) << i;
        r.pupd |= pull << (2 * i);
        r.dbcr |= ((p->attr & kDebounceBit) ? 1u : 0u) << i;
    }
    return r;
}

// The 64-bit value is split over two registers: bits 0 to 7 of the port go to AFSR1, bits 8 to 15
// to AFSR2. Without secondAfsr the upper half is not written.
void WritePortWordLines(CDev_Parent& dev, char letter, const PortWords& words, std::uint64_t afsr, bool secondAfsr)
{
    dev.WritePeriLine("P%c->MOD = 0x%08X;", letter, words.mod);
    dev.WritePeriLine("P%c->TYP = 0x%08X;", letter, words.typ);
    dev.WritePeriLine("P%c->AFSR1 = 0x%08X;", letter, static_cast<std::uint32_t>(afsr));
    if (secondAfsr)
        dev.WritePeriLine("P%c->AFSR2 = 0x%08X;", letter, static_cast<std::uint32_t>(afsr >> 32));
    dev.WritePeriLine("P%c->PUPD = 0x%08X;", letter, words.pupd);
    dev.WritePeriLine("P%c->DBCR = 0x%08X;", letter, words.dbcr);
}

std::uint64_t PortAfsr(const CDev_Parent& dev, const PortInitDesc& desc, int port)
{
    if (port < 0 || port >= kPorts || !desc.altFuncLists)
        return 0;
    const std::uint64_t value = BuildPortAfsr(dev, port, desc.altFuncLists[port]);
    // The two results are merged with OR, so a name found for the same pin in both lists needs the
    // same code in each: codes 1 and 2 would merge to 3.
    return desc.altFuncAliases ? value | BuildPortAfsr(dev, port, desc.altFuncAliases[port]) : value;
}

// Takes its port as an index, from which the letter is derived, so both the words and the
// alternate functions describe the same port.
void WritePortBlock(FamilyFrame& family, const PortInitDesc& desc, int port, bool secondAfsr)
{
    const char letter = static_cast<char>('A' + port);
    family.WritePeriLine("");
    family.WritePeriLine("// GPIO-%c --------------", letter);
    WritePortWordLines(family, letter, BuildPortWords(family, letter, desc.absentMode), PortAfsr(family, desc, port),
                       secondAfsr);
    family.WritePeriLine("//P%c->DBCR |= 0x??;\t// bit18~16=Debounce finter", letter);
}

void WritePortInit(FamilyFrame& family, const PortInitDesc& desc)
{
    // The second register needs the flag, and, when the description names a family, that family as
    // well.
    const bool secondAfsr = desc.secondAfsr && (!desc.secondAfsrFamily || family.family == desc.secondAfsrFamily);
    family.BeginInitFunction("Init_GPIO");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockConfig(0x00003FuL, 0x000000L);// Enable All Ports");
    for (int port = 0; port < kPorts; ++port) {
        const char letter = static_cast<char>('A' + port);
        // Only ports enabled on the page get a block, although the clock line above is the same
        // for every selection.
        if (family.EnabledEntry(std::string("GPIO-") + letter) >= 0)
            WritePortBlock(family, desc, port, secondAfsr);
    }
    if (desc.blankAfterPorts)
        family.WritePeriLine("");
    EintState state;
    // Runs over the listed interrupt ports whether or not their GPIO entry is enabled. It must
    // finish before the vectors are read below.
    for (const char* c = desc.interruptPorts; c && *c; ++c)
        WritePortInterrupts(family, desc, *c, state);
    const unsigned used = state.usedVectors;
    // Without a usable vector the function closes here, with no NVIC lines and no handlers.
    if (used == 0) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    std::string masks;
    for (int j = 0; j < kVectors; ++j) {
        if (!(used & (1u << j)))
            continue;
        family.WritePeriLine("NVIC_EnableIRQ(EINT%d_IRQn);", j);
        // Joins the names for a single call: vectors 0 and 2 give "MSK_EINT0 | MSK_EINT2".
        masks += (masks.empty() ? "" : " | ") + Sprintf("MSK_EINT%d", j);
    }
    family.WritePeriLine("HAL_INT_EInt_MaskDisable(%s);", masks);
    family.EndInitFunction("");
    // Handlers are functions of their own, so they are written only after Init_GPIO has been
    // closed.
    const std::string handler = EintHandler(desc.handlerPorts);
    for (int j = 0; j < kVectors; ++j)
        if (used & (1u << j))
            family.WriteHandlerTemplate(handler.c_str(), j);
}

// Applies only to kinds whose level-both text is kLevelBothUndetected; the others pass at once. It
// goes through all pins without stopping at the first hit, so each one gets its own message.
bool CheckPortInterrupts(FamilyFrame& family, const PortInitDesc& desc)
{
    if (!desc.levelBothControl || desc.levelBothControl != kLevelBothUndetected)
        return true;
    bool ok = true;
    for (const char* c = desc.interruptPorts; c && *c; ++c) {
        const std::string entry = std::string("GPIO-") + *c;
        // Stays -1 unless a pin of this port fails.
        int blame = -1;
        for (int r = 0; r < kInterruptPins; ++r) {
            const pinStruct* p = PortBitPin(family, *c, r);
            if (!p || IrqMode(*p) != kLevelBoth)
                continue;
            family.LogMessage("%s : P%c%d interrupt \"level Both\" cannot be detected, select another Interrupt", entry,
                              *c, r);
            family.NoteWithoutCode(entry);
            blame = family.FindPeri(entry);
            ok = false;
        }
        // Set for a port without a hit too, passing -1, so that a port corrected since the last
        // check does not keep its blame.
        if (const int self = family.FindPeri(entry); self >= 0)
            family.SetBlame(self, blame);
    }
    return ok;
}

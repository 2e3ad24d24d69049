// USART of the PLL families: the records on the TQ6B50x-variant body and their Init_USART1<n>.
#include "kinds/usart_tq6b50/UsartTq6b60.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/usart_tq6b50/UsartCode.h"

using namespace pages;
using namespace usart_tq6b50;

namespace {

// Interrupts on: word 0 bits 2-5 (wake-up, receive complete, transmit complete, data empty).
bool UsesInterrupt(const RegImage& b) { return Field(b.word[kCtrl1], 2, 4) != 0; }

// The handler of TQ6B60x and TQ6B70x: receive, transmit complete, anything else. rxdata and
// txdata are there for the code the user adds (rxdata is read only by the echo demo); they are
// marked used, so that a build with warnings as errors takes the handler whatever the defines.
#define USART_HANDLER(prefix, send)                                                                         \
    "void USART1$i_IRQHandler(void)\n{\n\tUSART_Type\t*p = (USART_Type*)USART1$i;\n"                           \
    "\tuint32_t status = " prefix "GetStatus(p);\n\tuint32_t tmp, rxdata, txdata;\n"                            \
    "\t(void)rxdata;\n\t(void)txdata;\n\n"                                                                      \
    "\ttmp = status & USART_SR_BITMASK;\n   if (status)\n   {\n"                                                \
    "\t\t// Receive Data Available or Character time-out\n\t\tif (tmp & USART_SR_RXC)\n\t\t{\n"                 \
    "\t\t\trxdata = " prefix "ReceiveByte(p);\n\t\t\t//TO DO: Add your code from here.\n"                       \
    "#ifdef _DEMO_USART_ECHO\n\t\t\t" send "(p, rxdata);\n#endif\n\t\t\t\n\t\t}\n"                              \
    "\t\telse if (tmp & USART_SR_TXC)\t\t// Transmit Holding Empty\n\t\t{\n"                                    \
    "\t\t\t" prefix "ClearStatus(p, USART_STATUS_TXC);\n\t\t\t//TO DO: Add your code from here.\n\t\t\t\n\t\t}\n" \
    "\t\telse\n\t\t{\n\t\t\t//TO DO: Add your code from here.\n\t\t\t\n\t\t}\n   }\n}\n"

// The placeholders are part of the contract: %d takes the instance number, the first %s the
// control or interrupt name, and the second %s of modeControl the state. The variable in the
// declaration must keep the name that the rate field and the init calls use. TQ6B65x passes these
// texts to WriteUsartHead too, so a change here can reach its output.
constexpr UsartTexts kTextsTq6b60{
    .declaration = "USART_CFG_Type USTConfigStruct;",
    .prefix = "USART_",
    .syncMode = "USART_USRT_MODE",
    .rateField = "USTConfigStruct.Baud_rate",
    .spiFrameNames = true,
    .asyncInit = "HAL_USART_Init((USART_Type *)USART1%d, &USTConfigStruct);",
    .modeInit = "HAL_USART_Init(USART1%d, &USTConfigStruct);",
    .modeControl = "HAL_USART_DataControlConfig(USART1%d, USART_CONTROL_%s, %s);",
    .control = "HAL_USART_DataControlConfig((USART_Type *)USART1%d, USART_CONTROL_%s, ENABLE);",
    .interrupt = "HAL_USART_ConfigInterrupt((USART_Type *)USART1%d, USART_INTCFG_%s, ENABLE);",
    .enable = "HAL_USART_Enable((USART_Type *)USART1%d, ENABLE);",
};

// The declaration and the rate field come from the TQ6B60x texts, so the structure's variable must
// be renamed there and in the init calls of both sets together.
constexpr UsartTexts kTextsTq6b70{
    .declaration = kTextsTq6b60.declaration,
    .prefix = "USART_",
    .syncMode = "USART_SYNC_MODE",
    .rateField = kTextsTq6b60.rateField,
    .spiFrameNames = true,
    .asyncInit = "USART_Init(USART1%d, &USTConfigStruct);",
    .modeInit = "USART_Init(USART1%d, &USTConfigStruct);",
    .modeControl = "USART_DataControlConfig(USART1%d, USART_CONTROL_%s, %s);",
    .control = "USART_DataControlConfig((USART_Type *)USART1%d, USART_CONTROL_%s, ENABLE);",
    .interrupt = "USART_IntConfig((USART_Type *)USART1%d, USART_INTCFG_%s, ENABLE);",
    .enable = "USART_Enable((USART_Type *)USART1%d, ENABLE);",
};

// Both write the data-control lines before the CR1 and CR2 lines and no mask line.
constexpr UsartForm kFormTq6b60{kUsartLayoutIntegerRate, kTextsTq6b60, USART_HANDLER("HAL_USART_", "HAL_USART_TransmitByte"),
                                false, true, false};
// GenerateTq6b70 hands this form to WriteUsartInit, while the kind record names its layout
// separately; both must name the same layout, or page and generated code would read the block
// differently.
constexpr UsartForm kFormTq6b70{kUsartLayoutTq6b70, kTextsTq6b70, USART_HANDLER("USART_", "USART_SendByte"), false,
                                true, false, "USART12_13"};

#undef USART_HANDLER

// Bit n set for each listed, enabled instance whose interrupts are on (word 0 bits 2-5); TQ6B70x,
// the one family that asks, has four instances.
unsigned UsartIrqFlags(const FamilyFrame& family, const BlockSpec& blockSpec)
{
    unsigned flags = 0;
    const auto blocks = family.Blocks(blockSpec.id);
    // Bounded by the declared count and by the blocks present, so neither index runs over. An
    // instance that is switched off adds no bit even if its interrupt bits are still set in word
    // 0.
    for (int n = 0; n < blockSpec.count && n < static_cast<int>(blocks.size()); ++n)
        if (family.EnabledEntry(FamilyFrame::InstanceName(blockSpec, n)) >= 0 &&
            UsesInterrupt(blocks[static_cast<std::size_t>(n)]))
            flags |= 1u << n;
    return flags;
}

// After the last enabled one of USART12 and USART13, the handler of their shared interrupt
// calls the handler of each that uses it. It is no Init_ function: Init() does not call it.
void GenerateTq6b70(FamilyFrame& family, const RegImage& b, int n)
{
    // The instance's own code is written for every n; what follows concerns only instances 2 and
    // 3, which share an interrupt.
    WriteUsartInit(family, kFormTq6b70, b, n);
    const BlockSpec* row = family.SpecOf(kUsartBlocks);
    if (!row || n < 2)
        return;
    // Makes the shared handler appear once. With both enabled, the call for n = 2 stops here and
    // the one for n = 3 writes it; with USART13 off, n = 2 writes it.
    const bool last = n == 3 || family.EnabledEntry(FamilyFrame::InstanceName(*row, 3)) < 0;
    const unsigned flags = UsartIrqFlags(family, *row);
    // The flags cover both instances, not just this block: at n = 3 with interrupts on only in
    // USART12, the flags hold 0b0100 and the handler is still written, calling USART12_IRQHandler
    // alone.
    if (!last || (flags & 0b1100u) == 0)
        return;
    std::string handler = "void USART12_13_IRQHandler(void)\n{\n";
    if (flags & 0b0100u)
        handler += "\tUSART12_IRQHandler();\n";
    if (flags & 0b1000u)
        handler += "\tUSART13_IRQHandler();\n";
    // The text spells out its names and has no $i, so it reads the same whether n is 2 or 3.
    family.WriteHandlerTemplate((handler + "}\n").c_str(), n);
}

// ---- TQ6B65x: the ring-buffer form --------------------------------------------------------------

void WriteControlTq6b65(FamilyFrame& f, int n, bool on, const char* control)
{
    if (on)
        f.WritePeriLine("HAL_USART_DataControlConfig((USART_Type*)USART1%d, USART_CONTROL_%s, ENABLE );", n, control);
}

// Fills the buffer members of the configuration, so it must run before the HAL_USART_Init line is
// written. With receive complete alone (bit 3), the buffer is named, the transmit size is 0 and
// the receive size is the macro; with data empty alone (bit 5), the buffer is named and both sizes
// are 0.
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
    // Can stand outside the branch above: bit 3 is itself one of the bits UsesInterrupt tests, so
    // a receive size never goes with a NULL buffer.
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
    // Written before the init function opens, so that the buffer and its sizes are at file scope.
    // The condition must stay the one WriteBufferLines uses, or the init code would name a buffer
    // that was not defined. The array takes 64 + 64 + 1 = 129 bytes.
    if (UsesInterrupt(b))
        f.WritePeriLine("\n#define USART1%d_TX_BUF_SIZE 64\n#define USART1%d_RX_BUF_SIZE 64\nstatic uint8_t "
                        "USART1%d_Buffer[USART1%d_TX_BUF_SIZE + USART1%d_RX_BUF_SIZE + 1]; \n",
                        n, n, n, n, n);
    f.BeginInitFunction("Init_USART1%d", n);
    f.WritePeriLine("usart_mode = 1;\t\t//Interrupt mode");
    f.WritePeriLine("");
    // The asynchronous configuration alone is not cleared first.
    if (mode == 0)
        WriteUsartHead(f, kUsartLayoutTq6b65, kTextsTq6b60, b, "USART_UART_MODE", false);
    else if (mode == 1)
        WriteUsartHead(f, kUsartLayoutTq6b65, kTextsTq6b60, b, "USART_USRT_MODE", true);
    else if (mode == 2)
        WriteUsartHead(f, kUsartLayoutTq6b65, kTextsTq6b60, b, "USART_SPI_MODE", true);
    WriteBufferLines(f, b, n);
    f.WritePeriLine("HAL_USART_Init(USART1%d, &USTConfigStruct);", n);
    f.WritePeriLine("");
    WriteControlTq6b65(f, n, Bit(w1, 6), "LOOPS");
    // Double speed and the ninth bits are written for the asynchronous and synchronous modes, the
    // master, clock, slave select and exchange bits for the others. Bits left in word 1 from
    // another mode thus produce no line.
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
    // Tests bits 3-5, the sources listed below. The wake-up bit 2 has no line here, and this
    // layout's page does not offer it. Without a source the function ends after the enable line,
    // with no handler.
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
    // Instances 2 and 3 share one vector name, while 0 and 1 give "USART10" and "USART11".
    pages::WriteNvicLines(f, n >= 2 ? std::string("USART12_13_SPI21") : "USART1" + std::to_string(n), 3, false);
    f.WritePeriLine("");
    // The enable line comes last, once the sources and the NVIC are set up.
    f.WritePeriLine("HAL_USART_Enable((USART_Type *)USART1%d, ENABLE);", n);
    f.EndInitFunction("");
    f.WriteHandlerTemplate(kHandlerTq6b65, n);
}

}  // namespace

const Kind kUsartTq6b60 = UsartKind<&kFormTq6b60>();
// The generator is passed in because this family's ring-buffer code is built here rather than from
// a UsartForm.
const Kind kUsartTq6b65 = UsartLayoutKind<&kUsartLayoutTq6b65>(GenerateTq6b65);
const Kind kUsartTq6b70 = UsartLayoutKind<&kUsartLayoutTq6b70>(GenerateTq6b70);

// UART of the TZ families: the layouts of the page, and Init_UART<n> with the "UART_CFG_Type"
// lines, the data-control and interrupt lines of each family and the interrupt handler.
#include "kinds/uart_tz/UartTz.h"

#include <cstdint>
#include <span>

#include "frame/PageParts.h"
#include "kinds/shared_tz/TzTimeSteps.h"
#include "kinds/uart_tq6b50/UartPage.h"

using namespace pages;
using namespace uart_tq6b50;

namespace {

// ---- Pages ----------------------------------------------------------------------------------------

constexpr UartFlag kTz73d6136Interrupts[] = {
    {"DMA transmit INT.", 5}, {"DMA receive INT.", 4}, {"Rx line INT.", 2}, {"Tx hold empty INT.", 1},
    {"Data receive INT.", 0},
};
// The numbers are the bits of kIrqSources: 5 DTX, 4 DRX, 3 TXE, 2 RLS, 1 THRE, 0 RBR. All six are
// listed here, so irqBits of kCode2072 is 0x3F; an item added or removed needs the same change in
// that mask.
constexpr UartFlag kTz73d2072Interrupts[] = {
    {"DMA transmit INT.", 5}, {"DMA receive INT.", 4}, {"Tx empty INT.", 3}, {"Rx line INT.", 2},
    {"Tx hold empty INT.", 1}, {"Data receive INT.", 0},
};
// There are no DMA items, so bits 4 and 5 stay outside irqBits (0x0F) of kCode4472.
constexpr UartFlag kTz70d4472Interrupts[] = {
    {"Tx empty INT.", 3}, {"Rx line INT.", 2}, {"Tx hold empty INT.", 1}, {"Data receive INT.", 0},
};

// A pin problem blames the port that carries the UART's pins.
constexpr const char* kTz73d6136PinPorts[] = {"GPIO-C", "GPIO-C", "GPIO-D", "GPIO-B"};

// Without a clock the divisor words keep what they hold and the achieved rate is 0.
constexpr UartLayout kTz73d6136{
    .interrupts = kTz73d6136Interrupts, .loopBack = true,
    .divisorWord = 7, .fractionWord = 8, .achievedRate = 11, .waitWord = 9, .oddWaits = false, .rateWord = 10,
    .integerRateText = false, .clockDivider = 32.0, .keepDivisorWithoutClock = true,
    .pins = {.reportDuplicate = false, .blame = FamilyFrame::Blame::FixedEntry}, .pinBlame = kTz73d6136PinPorts,
};
// Each word index from the divisor to the achieved rate is one higher than in the other two
// layouts (divisor 8 instead of 7, rate 11 instead of 10). They must move together, since the page
// and the generator both find their words through this layout.
constexpr UartLayout kTz73d2072{
    .interrupts = kTz73d2072Interrupts, .loopBack = false,
    .divisorWord = 8, .fractionWord = 9, .achievedRate = 12, .waitWord = 10, .oddWaits = true, .rateWord = 11,
    .integerRateText = false, .clockDivider = 32.0, .keepDivisorWithoutClock = true,
    .pins = {.blame = FamilyFrame::Blame::FixedEntry, .fixedEntry = "GPIO-C"}, .pinBlame = {},
};
// The word indices equal those of kTz73d6136, but the clock is divided by 16 instead of 32, so the
// same clock and divisor stand for twice the rate.
constexpr UartLayout kTz70d4472{
    .interrupts = kTz70d4472Interrupts, .loopBack = true,
    .divisorWord = 7, .fractionWord = 8, .achievedRate = 11, .waitWord = 9, .oddWaits = false, .rateWord = 10,
    .integerRateText = true, .clockDivider = 16.0, .keepDivisorWithoutClock = true,
    .pins = {.blame = FamilyFrame::Blame::Self}, .pinBlame = {},
};

// ---- Init_UART<n> ---------------------------------------------------------------------------------

// The handler of the TZ73 and TZ70 drivers, with its two working variables named by family.
#define UART_TZ_HANDLER(ID, LSR)                                                           \
    "void UART$i_IRQHandler(void)\n"                                                      \
    "{\n"                                                                                 \
    "\tUART_Type *p = (UART_Type*)U$i;\n"                                                 \
    "\tuint32_t intsrc, " ID ", " LSR ";\n"                                               \
    "\t\n"                                                                                \
    "\t/* Determine the interrupt source */\n"                                            \
    "\tintsrc = p->IIR;\n"                                                                \
    "\t" ID " = intsrc & UART_IIR_INTID_MASK;\n"                                          \
    "\n"                                                                                  \
    "\t// Receive Line Status\n"                                                          \
    "\tif (" ID " == UART_IIR_INTID_RLS)\n"                                               \
    "\t{\n"                                                                               \
    "\t\t// Check line status\n"                                                          \
    "\t\t" LSR " = p->LSR;\n"                                                             \
    "\t\t// Mask out the Receive Ready and Transmit Holding empty status\n"               \
    "\t\t" LSR " &= (UART_LSR_OE | UART_LSR_PE | UART_LSR_FE | UART_LSR_BI);\n"          \
    "\t\t// If any error exist\n"                                                         \
    "\t\tif (" LSR ")\n"                                                                  \
    "\t\t{\n"                                                                             \
    "\t\t\t//TO DO: Add your code from here. for error processing\n"                      \
    "\t\t\t\n"                                                                            \
    "\t\t}\n"                                                                             \
    "\t}\n"                                                                               \
    "\t\n"                                                                                \
    "\t// Receive Data Available or Character time-out\n"                                 \
    "\tif (" ID " == UART_IIR_INTID_RDA)\n"                                               \
    "\t{\n"                                                                               \
    "\t\t//TO DO: Add your code from here. for Receiving\n"                               \
    "\t\t\n"                                                                              \
    "\t}\n"                                                                               \
    "\t\n"                                                                                \
    "\t// Transmit Holding Empty\n"                                                       \
    "\tif (" ID " == UART_IIR_INTID_THRE)\n"                                              \
    "\t{\n"                                                                               \
    "\t\t//TO DO: Add your code from here. for Sending\n"                                 \
    "\t\t\n"                                                                              \
    "\t}\n"                                                                               \
    "}\n"

// The macro joins string literals at compile time, so both names must be literals. "$i" stays in
// the text, and WriteHandlerTemplate gets the instance along with it.
constexpr const char* kHandler = UART_TZ_HANDLER("tmp", "tmp1");
// Same handler text with other variable names; only kCode2072 uses it.
constexpr const char* kHandlerIirLsr = UART_TZ_HANDLER("iir", "lsr");

#undef UART_TZ_HANDLER

// Indexed by ParityChoice without a bounds check, so that function has to stay within 0 to 4.
constexpr const char* kParityNames[] = {"NONE", "ODD", "EVEN", "SP_1", "SP_0"};

// An enable bit of word 2 and its interrupt source, in the order the lines are written.
struct IrqSource {
    // Bit position in the masked word the loop tests: the interrupt word for kIrqSources, the data
    // word for kDataControls.
    int bit;
    const char* name;
};
// The table order is the output order, highest bit first: an enable word of 0x05 writes the RLS
// line and then the RBR line.
constexpr IrqSource kIrqSources[] = {{5, "DTX"}, {4, "DRX"}, {3, "TXE"}, {2, "RLS"}, {1, "THRE"}, {0, "RBR"}};

// A data-control bit of word 5 and its name.
constexpr IrqSource kDataControls[] = {{4, "LOOPBACK"}, {3, "RXINV"}, {2, "TXINV"}};

// What differs between the families' generated code. WriteUartInit passes the arguments in the
// order noted at each format, instance first, so a new format must keep that order.
struct UartTzCode {
    // Tells RequestedRate where the rate is kept. UartKind builds the page operations from this
    // same pointer, so page and generated code cannot use different layouts.
    const UartLayout* layout;
    const char* init;         // "%d" the instance
    const char* dataControl;  // "%d" the instance, "%s" the control
    // Masks the data word before any bit is tested: with 0x0C a set bit 4 writes no LOOPBACK line.
    std::uint32_t dataBits;   // the data-control bits that write a line
    const char* interrupt;    // "%d" the instance, "%s" the source
    // An enable bit outside this mask writes no line and does not bring in the NVIC lines or the
    // handler either.
    std::uint32_t irqBits;    // the enable bits of word 2 that count
    const char* handler;
};

// Writes the function in the order the generated code has to run: fill the structure, call init
// with it, switch on data controls, then enable interrupt sources and the NVIC. The handler
// follows as a function of its own.
void WriteUartInit(FamilyFrame& f, const UartTzCode& c, const RegImage& b, int n)
{
    const std::uint32_t line = b.word[kLineWord], data = b.word[kDataWord] & c.dataBits;
    // Masking comes first because the early return below depends on it: on kCode4472 a word of
    // 0x30 becomes 0, and no interrupt code is written.
    const std::uint32_t irq = b.word[kIrqWord] & c.irqBits;
    f.BeginInitFunction("Init_UART%d", n);
    f.WritePeriLine("%s", "UART_CFG_Type UARTConfigStruct;");
    f.WritePeriLine("%s", "");
    f.WritePeriLine("UARTConfigStruct.Baud_rate = %d;", RequestedRate(*c.layout, b));
    // The two-bit field counts from 5 data bits, so 0 to 3 give 5 to 8; a field of 3 writes
    // UART_DATABIT_8.
    f.WritePeriLine("UARTConfigStruct.Databits = UART_DATABIT_%d;", Field(line, 0, 2) + 5);
    f.WritePeriLine("UARTConfigStruct.Parity = UART_PARITY_%s;", kParityNames[ParityChoice(b)]);
    f.WritePeriLine("UARTConfigStruct.Stopbits = UART_STOPBIT_%d;", Bit(line, 2) ? 2 : 1);
    // Has to come after the structure lines, as the generated call passes the address of that
    // structure.
    f.WritePeriLine(c.init, n);
    for (const IrqSource& d : kDataControls)
        if (Bit(data, d.bit))
            f.WritePeriLine(c.dataControl, n, d.name);
    // With no counted interrupt the function is closed here, so neither NVIC lines nor a handler
    // are written.
    if (irq == 0) {
        f.EndInitFunction("%s", "");
        return;
    }
    f.WritePeriLine("%s", "");
    for (const IrqSource& s : kIrqSources)
        if (Bit(irq, s.bit))
            f.WritePeriLine(c.interrupt, n, s.name);
    // The NVIC lines name the interrupt after the instance, "UART2" for n = 2, and follow the
    // peripheral's own enables.
    tz::WriteNvicLines(f, Sprintf("UART%d", n));
    f.EndInitFunction("%s", "");
    // Comes after EndInitFunction because the handler is a separate function and must not land
    // inside the init body.
    f.WriteHandlerTemplate(c.handler, n);
}

// Shared by the two HAL families, so a change here alters the output of both.
constexpr const char* kHalDataControl = "HAL_UART_DataControlConfig(U%d, UART_DATA_CONTROL_%s, ENABLE);";
constexpr const char* kHalInterrupt = "HAL_UART_ConfigInterrupt(U%d, UART_INTCFG_%s, ENABLE);";

// 0x1C is bits 4, 3 and 2, all three data controls. 0x37 leaves out bit 3 (TXE), which has no item
// in kTz73d6136Interrupts.
constexpr UartTzCode kCode6136{
    .layout = &kTz73d6136, .init = "UART_Init(U%d, &UARTConfigStruct);",
    .dataControl = "UART_DataControlConfig(U%d, UART_DATA_CONTROL_%s, ENABLE);", .dataBits = 0x1C,
    .interrupt = "UART_IntConfig(U%d, UART_INTCFG_%s, ENABLE);", .irqBits = 0x37, .handler = kHandler,
};
// 0x0C leaves out LOOPBACK, in step with loopBack = false in the layout.
constexpr UartTzCode kCode2072{
    .layout = &kTz73d2072, .init = "HAL_UART_Init(U%d, &UARTConfigStruct);",
    .dataControl = kHalDataControl, .dataBits = 0x0C, .interrupt = kHalInterrupt, .irqBits = 0x3F,
    .handler = kHandlerIirLsr,
};
// The loop-back item writes no line.
constexpr UartTzCode kCode4472{
    .layout = &kTz70d4472, .init = "HAL_UART_Init(U%d, &UARTConfigStruct);",
    .dataControl = kHalDataControl, .dataBits = 0x0C, .interrupt = kHalInterrupt, .irqBits = 0x0F,
    .handler = kHandler,
};

// C points to a constexpr object, so C->layout is itself a constant and can select the UartOps
// instance at compile time.
template <const UartTzCode* C>
constexpr Kind UartKind()
{
    using Ops = UartOps<C->layout>;
    // The lambda needs no capture because C is a template parameter; each family thus gets its own
    // generator function.
    return Kind{.items = Ops::Items(), .build = Ops::Build, .change = Ops::Change, .refresh = Ops::Refresh,
                .reset = Ops::Reset, .check = Ops::Check, .derive = Ops::Derive,
                .generate = [](FamilyFrame& f, const RegImage& b, int n) { WriteUartInit(f, *C, b, n); }};
}

}  // namespace

// These constants have external linkage only through the extern declarations in UartTz.h; a const
// object at namespace scope would otherwise be local to this source.
const Kind kUartTz73d6136 = UartKind<&kCode6136>();
const Kind kUartTz73d2072 = UartKind<&kCode2072>();
const Kind kUartTz70d4472 = UartKind<&kCode4472>();

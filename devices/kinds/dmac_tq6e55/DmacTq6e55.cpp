// DMAC of TQ6E55x, row for row. Word 0 the control register (bits 16-27 transfer count, 15
// error stop, 8-12 peripheral, 3-4 size, 1 direction), word 1 the interrupt enables (5
// transfer error, 4 transfer complete), words 2 and 3 the peripheral and memory addresses
// (base in bits 16-31, offset in bits 0-15).
#include "kinds/dmac_tq6e55/DmacTq6e55.h"

#include <span>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// The page and the generated Init_DMAC<n> both come from tables: kFields maps each item to its
// bits, and kCode prints the values by the ids below. Generate emits the code table for one
// channel and then decides whether that channel also writes the shared handler. That decision
// looks at the blocks of the lower channels through the family, so the output for channel 1
// depends on channel 0 as well as on its own block.
enum DmacField { kTranscnt = 1, kErfgstp = 2, kPersel = 3, kSize = 4, kDir = 5, kTrerien = 6, kTrcien = 7,
                 kPeriBase = 8, kPeriOfs = 9, kMarBase = 9, kMarOfs = 10 };

constexpr Range kTwo{0, 2};
// Sets no limit of its own, so the width of the field is the bound: a 16-bit offset runs from 0 to
// 0xFFFF and the 12-bit TRANSCNT from 0 to 0xFFF.
constexpr Range kAny{0, 0};
// The code strings are plain 0 and 1 because they are assigned to the IESR_b bits, which the
// generated NVIC test then compares with 1.
constexpr TextCode kInterruptEnable[] = {{"Disable", "0"}, {"Enable", "1"}};

constexpr const char* kPeriOfsHelp =
    "Peripheral Offset Address (16-bit)\nThis is fixed at 0x4000 for APB peripherals.\nIf the DIR bit is ??b?? this "
    "is the destination offset address of data transfer.\n If the DIR bit is ??b?? this is the source offset address "
    "of data transfer.";

// PERI_OFS and MAR_BASE share id 9: a look-up by that id finds PERI_OFS. The two bases are
// fixed (the code writes 0x4000 and 0x2000 whatever they hold), so they are shown, not edited;
// each offset takes what its 16 bits hold.
constexpr PropDesc kFields[] = {
    Group("Controller reg."),
    Number(kTranscnt, "TRANSCNT", kFieldInt, {0, 16, 12}, kAny, "%03X", "%03X",
           "The number of times to transfer of DMA data (12-bit)\nTRANSCNT should be greater than 0."),
    Choice(kErfgstp, "ERFGSTP", kFieldChoice, {0, 15, 1}, kTwo, {{"DISABLE", "ERFGSTP_Disable"}, {"ENABLE", "ERFGSTP_Enable"}},
           "Error Flag Stop bit"),
    Choice(kPersel, "PERSEL", kFieldChoice, {0, 8, 5}, {0, 21},
           {{"Channel Idle", "PERSEL_Idle"},     {"SPI0 Rx", "PERSEL_SPI0Rx"},       {"SPI0 Tx", "PERSEL_SPI0Tx"},
            {"SPI1 Rx", "PERSEL_SPI1Rx"},        {"SPI1 Tx", "PERSEL_SPI1Tx"},       {"USART10 Rx", "PERSEL_USART10Rx"},
            {"USART10 Tx", "PERSEL_USART10Tx"},  {"I2C0 RX", "PERSEL_I2C0Rx"},       {"I2C0 TX", "PERSEL_I2C0Tx"},
            {"I2C1 RX", "PERSEL_I2C1Rx"},        {"I2C1 TX", "PERSEL_I2C1Tx"},       {"UART0 RX", "PERSEL_UART0Rx"},
            {"UART0 TX", "PERSEL_UART0Tx"},      {"UART1 RX", "PERSEL_UART1Rx"},     {"UART1 TX", "PERSEL_UART1Tx"},
            {"USART11 RX", "PERSEL_USART11Rx"},  {"USART11 TX", "PERSEL_USART11Tx"}, {"I2C2 RX", "PERSEL_I2C2Rx"},
            {"I2C2 TX", "PERSEL_I2C2Tx"},        {"USART12 RX", "PERSEL_USART12Rx"}, {"USART12 TX", "PERSEL_USART12Tx"}},
           "Peripheral Selection"),
    Choice(kSize, "SIZE", kFieldChoice, {0, 3, 2}, {0, 3},
           {{"8 bit", "SIZE_8bit"}, {"16 bit", "SIZE_16bit"}, {"32 bit", "SIZE_32bit"}}, "Transfer Data Size"),
    Choice(kDir, "DIR", kFieldChoice, {0, 1, 1}, kTwo,
           {{"Mem. to Peri. (Tx)", "DIR_MemToPeri"}, {"Peri. to Mem. (Rx)", "DIR_PeriToMem"}}, "Transfer Direction"),
    Group("DMA Interrupt Enable and Status reg."),
    Choice(kTrerien, "TRERIEN", kFieldChoice, {1, 5, 1}, kTwo, kInterruptEnable, "Transfer Error Interrupt Enable"),
    Choice(kTrcien, "TRCIEN", kFieldChoice, {1, 4, 1}, kTwo, kInterruptEnable, "Transfer Complete Interrupt Enable"),
    Group("Peripheral address reg. (HEX)"),
    [] {
        // The first format, "4000", holds no conversion, so a number printed with it reads 4000
        // whatever bits 16-31 of word 2 contain.
        PropDesc d = Number(kPeriBase, "PERI_BASE", kFieldIntGrey, {2, 16, 16}, kAny, "4000", "%4x",
                            "Peripheral Base Address (16-bit)\nThis is fixed at 0x4000 for APB peripherals.");
        // The code string is set on the finished descriptor, which is why the row is a lambda
        // called on the spot: the table can still be a constant expression.
        d.code[0] = "4000";
        return d;
    }(),
    Number(kPeriOfs, "PERI_OFS", kFieldInt, {2, 0, 16}, kAny, "%x", "%4x", kPeriOfsHelp),
    Group("Memory address reg. (HEX)"),
    [] {
        // No line of kCode asks for this row, whose id is also that of PERI_OFS; the memory base
        // appears there as the literal 0x2000.
        PropDesc d = Number(kMarBase, "MAR_BASE", kFieldIntGrey, {3, 16, 16}, kAny, "2000", "%3x",
                            "Memory Start Address (16-bit)\nThese bits are fixed with 0x2000 for SRAM memory.");
        d.code[0] = "2000";
        return d;
    }(),
    Number(kMarOfs, "MAR_OFS", kFieldInt, {3, 0, 16}, kAny, "%x", "%x",
           "Memory Offset Address (16-bit)\nThis is the address of the memory area from/to which the data will be "
           "read / written."),
    EndOfTable(),
};

// Lines are printed in this order, with $i as the channel number. The base is shifted into the
// upper half and the offset fills the lower one: PERI_OFS 0x8004 gives (0x4000 << 16)|(0x8004 <<
// 0), which is 0x40008004. CHnEN is set last, so the channel starts only once its addresses, count
// and interrupts are in place. The NVIC lines are always printed, and the generated if decides at
// run time whether they take effect.
constexpr CodeLine kCode[] = {
    Write("// DMA buffer"),
    Write("// uint8_t\t buffer[16];\t// Tx buffer, buffer size must be greater than or equal to TRANSCNT."),
    Write(""),
    Write("// DMAC Clock Enable"),
    Write("HAL_SCU_Peripheral_EnableClock2( PPCLKEN2_DMACLKE, PPxCLKE_Enable );"),
    Write(""),
    Write("// DMAC Peripheral Configuration"),
    Write("//DMAC$i->PAR = (uint32_t)&buffer;\t\t\t\t// peripheral address: PAR (buffer)"),
    IntLine(kPeriOfs, "DMAC$i->PAR = (0x4000 << 16)|(0x%04X << 0);\t\t\t// peripheral address: PAR (address)"),
    ChoiceLine(kPersel, "DMAC$i->CR_b.PERSEL = %s;\t\t\t\t// select peripheral: PERSEL"),
    ChoiceLine(kDir, "DMAC$i->CR_b.DIR = %s;\t\t\t\t// select direction: DIR"),
    ChoiceLine(kSize, "DMAC$i->CR_b.SIZE = %s;\t\t\t\t\t// select size: SIZE"),
    ChoiceLine(kErfgstp, "DMAC$i->CR_b.ERFGSTP = %s;\t\t\t// select ERFGSTP: ERFGSTP"),
    Write(""),
    Write("// DMAC Memory Configuration"),
    Write("//DMAC$i->MAR = (uint32_t)&buffer;\t\t\t\t// select memory address: MAR (buffer)"),
    IntLine(kMarOfs, "DMAC$i->MAR = (0x2000 << 16)|(0x%04X << 0);\t\t// select memory address: MAR (address)"),
    IntLine(kTranscnt, "DMAC$i->CR_b.TRANSCNT = 0x%03X;\t\t\t\t// select count: TRANSCNT - should be greater than 0."),
    Write(""),
    Write("// DMAC Interrupt Configuration"),
    ChoiceLine(kTrcien, "DMAC$i->IESR_b.TRCIENn = %s;\t\t\t\t\t\t// transfer complete interrupt"),
    ChoiceLine(kTrerien, "DMAC$i->IESR_b.TRERIENn = %s;\t\t\t\t\t\t// transfer error interrupt"),
    Write(""),
    Write("// DMAC NVIC Configuration"),
    Write("if ((DMAC$i->IESR_b.TRCIENn == 1) || (DMAC$i->IESR_b.TRERIENn == 1)) {"),
    Write("\tNVIC_SetPriority( DMAC0_1_IRQn, 3 );"),
    Write("\tNVIC_EnableIRQ( DMAC0_1_IRQn );"),
    Write("\tHAL_INT_EInt_MaskDisable( MSK_DMAC0_1 );"),
    Write("}"),
    Write(""),
    Write("// DMAC Enable"),
    Write("DMAC$i->CR_b.CHnEN = 1;\t\t\t// Enable DMAC$i channel"),
    Write(""),
    EndOfCode(),
};

// Mask 0x30 in word 1: bit 4 is TRCIEN and bit 5 is TRERIEN. It has to follow the positions given
// in kFields, or the handler and the printed enables would disagree.
constexpr std::uint32_t kInterruptBits = (1u << 4) | (1u << 5);

bool UsesInterrupt(const RegImage& b) { return (b.word[1] & kInterruptBits) != 0; }

// The channels share one interrupt and one handler function: an enabled lower channel with an
// interrupt has written it already (a second definition would not compile).
bool HandlerWritten(const FamilyFrame& family, int n)
{
    for (const BlockSpec& blockSpec : family.Desc().blocks) {
        // The kind is recognised by the address of the one kDmacTq6e55 object, so a copy of it
        // would not match.
        if (blockSpec.kind != &kDmacTq6e55)
            continue;
        const std::span<const RegImage> blocks = family.Blocks(blockSpec.id);
        // Only channels below n count. For channel 0 the loop does not run, so it writes the
        // handler if it uses an interrupt; channel 1 then finds it and writes none. If channel 0
        // is not enabled or has both interrupt bits clear, channel 1 writes the handler itself.
        // The second bound keeps m inside the span when it holds fewer than n blocks.
        for (int m = 0; m < n && m < static_cast<int>(blocks.size()); ++m)
            if (family.EnabledEntry(FamilyFrame::InstanceName(blockSpec, m)) >= 0 &&
                UsesInterrupt(blocks[static_cast<std::size_t>(m)]))
                return true;
    }
    return false;
}

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    family.BeginInitFunction("Init_DMAC%d", n);
    family.EmitCodeTable(b, n, kFields, kCode, false);
    // The handler is written as a function of its own: Init_DMAC<n> is ended first, then the
    // handler is begun.
    if (UsesInterrupt(b) && !HandlerWritten(family, n)) {
        family.EndInitFunction("");
        family.BeginInitFunction("SPIDMAC0_1_Handler");
        family.WritePeriLine("{");
        family.WritePeriLine("\t//Do something...");
        family.WritePeriLine("}");
        family.WritePeriLine("");
    }
    // Ends whichever function is open, the handler if one was begun and Init_DMAC<n> otherwise, so
    // each begin has exactly one end on both paths.
    family.EndInitFunction("");
}

}  // namespace

const Kind kDmacTq6e55{.fields = kFields, .generate = Generate};

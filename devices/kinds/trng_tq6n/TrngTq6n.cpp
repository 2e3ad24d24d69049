// The true random number generator of TQ6N60x. Word 0 the control register (data ready
// interrupt 7, error interrupt 6), word 1 the interrupt priority.
#include "kinds/trng_tq6n/TrngTq6n.h"

#include <string>
#include <string_view>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

// Splits the text at the first line that starts with "void": the lines before it go out through
// PutPeriText, the rest through WriteHandlerTemplate.
void WriteHandlerText(FamilyFrame& family, const char* text, int instance)
{
    // A string_view must not be built from a null pointer, so null is read as empty text.
    const std::string_view all = text ? text : "";
    std::size_t head = 0;
    // head moves from line start to line start, so "void" inside a line does not match, nor does a
    // line starting with "volatile".
    while (head < all.size() && all.compare(head, 4, "void") != 0) {
        const std::size_t end = all.find('\n', head);
        head = end == std::string_view::npos ? all.size() : end + 1;
    }
    // No line starts with "void", which includes null and empty text: the text is passed on whole
    // and unchanged.
    if (head == all.size()) {
        family.WriteHandlerTemplate(text, instance);
        return;
    }
    // The lines before the head go into Peri.c as they are, one by one.
    for (std::size_t at = 0; at < head;) {
        // head only ever stops just after a newline here, so find succeeds for each of these lines
        // and the loop ends exactly at head.
        const std::size_t end = all.find('\n', at) + 1;
        family.PutPeriText(CDev_Parent::ExpandTemplate(std::string(all.substr(at, end - at)), instance));
        at = end;
    }
    // The temporary string lives until the call returns, so its pointer is valid only during the
    // call.
    family.WriteHandlerTemplate(std::string(all.substr(head)).c_str(), instance);
}

namespace {

using namespace rows;

// These ids tie the rows of kFields to the lines of kCode; a row and the line that prints its
// choice must use the same id.
enum TrngField { kRngien = 1, kErrien = 2, kPriority = 11 };

constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

// In the braces after the kind of choice come the word, the bit and the width: {0, 7, 1} is bit 7
// of word 0.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kRngien, "RNGIEN", kFieldChoiceIrq, {0, 7, 1}, {0, 2}, kDisableEnable, "Random Data Ready Interrupt Enable bit"),
    Choice(kErrien, "ERRIEN", kFieldChoiceIrq, {0, 6, 1}, {0, 2}, kDisableEnable, "Error Detection Interrupt Enable bit"),
    Group("Interrupt reg."),
    IrqPriorityRow(kPriority, 1),
    EndOfTable(),
};

// The order is the order of the generated lines: the two interrupt enables precede HAL_RNG_Enable,
// and the NVIC lines follow it.
constexpr CodeLine kCode[] = {
    /*  1 */ Write("// RNG configuration"),
    /*  2 */ Write("{"),
    /*  3 */ Write("\t// rng configuration"),
    /*  4 */ Write("\t{"),
    /*  5 */ Write("\t\t// init rng"),
    /*  6 */ Write("\t\tHAL_RNG_Init();"),
    /*  7 */ Write(""),
    /*  8 */ Write("\t\t// enable interrupt"),
    /*  9 */ ChoiceLine(kRngien, "\t\tHAL_RNG_ConfigInterrupt( RNG_INTCFG_RNGIEN, %s );"),
    /* 10 */ ChoiceLine(kErrien, "\t\tHAL_RNG_ConfigInterrupt( RNG_INTCFG_ERRIEN, %s );"),
    /* 11 */ Write(""),
    /* 12 */ Write("\t\t// enable rng"),
    /* 13 */ Write("\t\tHAL_RNG_Enable();"),
    /* 14 */ Write("\t}"),
    /* 15 */ IrqWrite("\t// unmask Interrupt"),
    /* 16 */ IrqChoiceLine(kPriority, "\tNVIC_SetPriority( RNG_IRQn, %s );       // Enable Interrupt for RNG finish"),
    /* 17 */ IrqWrite("\tNVIC_EnableIRQ( RNG_IRQn );\t\t\t\t// RNG interrupt unmask"),
    /* 18 */ IrqWrite("\tHAL_INT_EInt_MaskDisable( MSK_RNG );"),
    /* 19 */ Write("}"),
    EndOfCode(),
};

// Four lines, two of them the volatile definitions, stand before "void RNG_Handler", which is why
// WriteHandlerText has to split this text. The generated handler reads the status once, so one
// entry can serve both flags. After storing a number it disables RNG_IRQn, so the application must
// enable that interrupt again to get another number through it.
constexpr const char* kHandler =
    "\nvolatile uint32_t    FlagRNG = 0;\t\t// Define extern in header file\n"
    "volatile uint32_t    RandomNumber;\t\t// Define extern in header file\n"
    "\n"
    "void RNG_Handler(void)\n"
    "{\n"
    "\tuint32_t    status;\n"
    "\n"
    "   // get interrupt status flag\n"
    "   status = HAL_RNG_GetStatus();\n"
    "\n"
    "   // if error interrupt\n"
    "\tif ((status & RNG_CR_ERRIFLAG_Msk) == RNG_CR_ERRIFLAG_Msk)\n"
    "   {\n"
    "\t\t// clear interrupt status flag\n"
    "\t\tHAL_RNG_ClearStatus(RNG_CR_ERRIFLAG_Msk);\n"
    "\t\t\n"
    "\t\t// re-enable RNG\n"
    "\t\tHAL_RNG_Disable();\n"
    "\t\tHAL_RNG_Enable();\n"
    "\t}\n"
    "\t\n"
    "   // if rng interrupt\n"
    "   if ((status & RNG_CR_RNGIFLAG_Msk) == RNG_CR_RNGIFLAG_Msk)\n"
    "   {\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t// set flag\n"
    "\t\tFlagRNG = 1;\n"
    "\n"
    "\t\t// get random number\n"
    "\t\tRandomNumber = HAL_RNG_GetRandomNumber();\n"
    "\n"
    "\t\t// clear interrupt status flag\n"
    "\t\tHAL_RNG_ClearStatus(RNG_CR_RNGIFLAG_Msk);\n"
    "\n"
    "\t\tNVIC_DisableIRQ(RNG_IRQn);\n"
    "\t}\n"
    "}\n";

// The handler text follows the init function and is passed on without a test of the enable bits
// here, unlike GenerateTimer.
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, InitTables{kFields, kCode}, {"Init_TRNG"});
    WriteHandlerText(family, kHandler, n);
}

}  // namespace

const Kind kTrngTq6n{.fields = kFields, .generate = Generate};

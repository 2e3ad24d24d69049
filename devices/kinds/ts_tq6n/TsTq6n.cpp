// The temperature sensor of TQ6N60x and TQ6N65x. Word 0 the control register (interrupt 7),
// word 1 the interrupt priority.
#include "kinds/ts_tq6n/TsTq6n.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/trng_tq6n/TrngTq6n.h"

namespace {

using namespace rows;

// Offers the temperature sensor's two settings on its page and turns them into the text of Init_TS
// and its interrupt handler. The ids tie a page row to the code line that prints it: kTsien and
// kPriority stand both in the field table and in the code table, so an id changed in one place
// must change in the other. Generate hands both tables to WriteInit and then writes the fixed
// handler text.
enum TsField { kTsien = 1, kPriority = 11 };

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kTsien, "TSIEN", kFieldChoiceIrq, {0, 7, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "Temperature Sensor Interrupt Enable"),
    Group("Interrupt reg."),
    IrqPriorityRow(kPriority, 1),
    EndOfTable(),
};

// A `%s` takes the second string of the row's choice: TSIEN "Enable" writes ENABLE, and priority
// "Level-2" writes `NVIC_SetPriority( TS_IRQn, 2 );`.
constexpr CodeLine kCode[] = {
    /*  1 */ Write("TS_CFG_Type      TS_Config;"),
    /*  2 */ Write(""),
    /*  3 */ Write("// TS configuration"),
    /*  4 */ Write("{"),
    /*  5 */ Write("\t// ts configuration"),
    /*  6 */ Write("\t{"),
    /*  7 */ Write("\t\t// init ts"),
    /*  8 */ Write("\t\tTS_Config.tsIntervalData = ( SystemPeriClock / 1024 - 1 );  // 1s"),
    /*  9 */ Write("\t\tHAL_TS_Init( &TS_Config );"),
    /* 10 */ Write("\t\t"),
    /* 11 */ Write("\t\t// enable interrupt"),
    /* 12 */ ChoiceLine(kTsien, "\t\tHAL_TS_ConfigInterrupt( TS_INTCFG_TSIEN, %s );"),
    /* 13 */ Write("\t}"),
    /* 14 */ IrqWrite("\t// unmask Interrupt"),
    /* 15 */ IrqChoiceLine(kPriority, "\tNVIC_SetPriority( TS_IRQn, %s );       // Enable Interrupt for TS finish"),
    /* 16 */ IrqWrite("\tNVIC_EnableIRQ( TS_IRQn );\t\t\t\t// TS interrupt unmask"),
    /* 17 */ IrqWrite("\tHAL_INT_EInt_MaskDisable( MSK_TS );"),
    /* 18 */ Write("}"),
    EndOfCode(),
};

// WriteHandlerText takes the Peri.h prototype from the first line starting with "void". The
// "volatile" lines do not match, so it finds `void TS_Handler(void)`; a line starting with "void"
// put above it would be taken instead.
constexpr const char* kHandler =
    "\nvolatile uint32_t    FlagTS = 0;\t\t// Define extern in header file\n"
    "volatile uint32_t    Count;\t\t\t\t// Define extern in header file\n"
    "volatile float       Temperature;\t\t// Define extern in header file\n"
    "\n"
    "void TS_Handler(void)\n"
    "{\n"
    "\tuint32_t\tstatus;\n"
    "\t\n"
    "\t// get interrupt flag\n"
    "   status = HAL_TS_GetStatus();\n"
    "\t\n"
    "\t// if TS Interrupt\n"
    "\tif (status == TS_CR_TSIFLAG_Msk)\n"
    "\t{\n"
    "\t\t// clear interrupt flag\n"
    "\t\tHAL_TS_ClearStatus(TS_CR_TSIFLAG_Msk);\n"
    "\t\t\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t// set flag\n"
    "\t\tFlagTS = 1;\n"
    "\t\t\n"
    "\t\t// get count & temperature\n"
    "\t\tCount = HAL_TS_GetCurrentCount();\n"
    "\t\tTemperature = HAL_TS_GetCurrentTemperature();\n"
    "\t}\n"
    "}\n";

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, InitTables{kFields, kCode}, {"Init_TS"});
    WriteHandlerText(family, kHandler, n);
}

}  // namespace

const Kind kTsTq6n{.fields = kFields, .generate = Generate};

// The CRC unit of the table-driven families: its pages and the tables of Init_CRC, which the
// families' generation writes itself (with a callback template in the TQ4D families, a handler
// table in CDev_TQ8D406). It has no check and nothing derived.
// CDev_TQ8D406's "Intr. Priority" lists nine levels; its field is four bits wide so that
// "Level-7" can be stored (as 8) rather than fall back to "None".
#include "kinds/crc_td/CrcTd.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Supplies two descriptions of a CRC unit, each with a page table, a table of initialisation code
// and the text of an event function. Both pages use the same ids and the same three rows for
// reversal and inversion, while their polynomial and priority rows differ. A code row finds its
// field by id and inserts the code word of the stored choice, or the number itself. There is no
// function here: the tables are constant and are reached through the two Kind records at the end.
enum CrcField { kInitEn = 1, kPoly = 2, kDmaMode = 3, kInRev = 4, kOutRev = 5, kOutInv = 6, kPriority = 7 };

// The second string is what goes into the generated assignment, so a set OUT_INV bit becomes
// "cfg.out_inv = 1;".
constexpr TextCode kOnOff01[] = {{"Disable", "0"}, {"Enable", "1"}};

// Rows the two pages share.
constexpr PropDesc kInRevRow = Choice(kInRev, "IN_REV", kFieldChoice, {0, 16, 1}, {0, 2}, kOnOff01,
                                      "Input data reverse mode");
// Bits 20 and 21 of word 0 hold two separate output steps, reversal and inversion; each has its
// own id and can be set without the other.
constexpr PropDesc kOutRevRow = Choice(kOutRev, "OUT_REV", kFieldChoice, {0, 20, 1}, {0, 2}, kOnOff01,
                                       "Output data reverse mode");
constexpr PropDesc kOutInvRow = Choice(kOutInv, "OUT_INV", kFieldChoice, {0, 21, 1}, {0, 2}, kOnOff01,
                                       "Output data inversion");

// ---- TQ4D families -------------------------------------------------------------------------

constexpr PropDesc kTq4dFields[] = {
    Group("Control reg."),
    Choice(kInitEn, "INIT_EN", kFieldChoice, {0, 0, 1}, {0, 2}, {{"No effec", "DISABLE"}, {"Init CRC value", "ENABLE"}},
           "Initialize CRC value"),
    Choice(kPoly, "POLY", kFieldChoice, {0, 1, 2}, {0, 4},
           {{"CRC32 (0x04C11DB7)", "CRC_POLY_CRC32"}, {"CRC16(0x8005)", "CRC_POLY_CRC16"},
            {"CRC8(0x07)", "CRC_POLY_CRC8"}, {"CRC7(0x09)", "CRC_POLY_CRC7"}},
           "Polynominal selection"),
    kInRevRow,
    kOutRevRow,
    kOutInvRow,
    Number(kPriority, "IRQ Priority", kFieldInt, {5, 0, 4}, {0, 16}, "%d", "%d", "CRC Interrupt Priority(0..15)"),
    EndOfTable(),
};

// The codes of this page's POLY choices are complete constants, so the template adds no prefix: a
// stored 1 gives "cfg.poly = CRC_POLY_CRC16;". The cfg assignments must stay ahead of
// HAL_CRC_Init, which receives the structure. The rows starting with "//" reach the generated file
// as commented-out sample calls.
constexpr CodeLine kTq4dBody[] = {
    Write("struct crc_cfg cfg;"),                                                    // 0
    Write(""),
    ChoiceLine(kOutInv, "cfg.out_inv = %s;"),
    ChoiceLine(kOutRev, "cfg.out_rev = %s;"),
    ChoiceLine(kInRev, "cfg.in_rev = %s;"),
    ChoiceLine(kPoly, "cfg.poly = %s;"),                                             // 5
    IntLine(kPriority, "cfg.irq_prio = %d;"),
    Write("HAL_CRC_Init(&cfg, CRC_IRQ_Callback, NULL);"),
    Write(""),
    Write("//HAL_CRC_SetDMA(DMA_ID_0, 1);"),
    Write("//HAL_CRC_Compute(0xFFFFFFFFUL, APP_CRC_DATA, APP_CRC_SIZE, &crc);"),     // 10
    EndOfCode(),
};

// The function name must equal the one passed to HAL_CRC_Init in kTq4dBody. That body has no
// prototype for it, so C needs this text or a declaration ahead of Init_CRC.
constexpr const char* kTq4dCallback =
    "static void CRC_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tif (event == CRC_EVENT_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t//crc_done = 1;\n"
    "\t}\n"
    "}\n";

// ---- CDev_TQ8D406 --------------------------------------------------------------------------

constexpr PropDesc kTq8d406Fields[] = {
    Group("Control reg."),
    Choice(kPoly, "POLY", kFieldChoice, {0, 1, 2}, {0, 4},
           {{"CRC32 (0x04C11DB7)", "32"}, {"CRC16(0x8005)", "16"}, {"CRC8(0x07)", "8"}, {"CRC7(0x09)", "7"}},
           "Polynominal selection"),
    Choice(kDmaMode, "DMA Mode", kFieldChoice, {6, 0, 4}, {0, 9},
           {{"Disable", "#"}, {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"}, {"DMACH4", "4"},
            {"DMACH5", "5"}, {"DMACH6", "6"}, {"DMACH7", "7"}},
           "Enable/Select DMA Transfer Channel"),
    kInRevRow,
    kOutRevRow,
    kOutInvRow,
    Choice(kPriority, "Intr. Priority", kFieldChoiceIrq, {5, 0, 4}, {0, 9},
           {{"None", "0"}, {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"}, {"Level-4", "4"},
            {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"}},
           "SPI Interrupt Priority"),
    EndOfTable(),
};

// Here the codes are only endings: POLY 1 holds "16" and becomes CRC_POLY_CRC16, and a stored
// priority of 3 is "Level-2" and becomes DRIVER_PRIORITY_2. The DMA value is likewise one above
// its channel, so 3 gives HAL_CRC_SetDMA(DMA_ID_2, 1). Open(kDmaMode, 1, 8) keeps the "#" of
// "Disable" out of the code. The prototype in the first row lets HAL_CRC_Init name a handler
// defined later.
constexpr CodeLine kTq8d406Body[] = {
    Write("void app_crc_irq_handler(uint32_t event, void *context);\n"),             // 0
    Write("struct crc_cfg cfg;"),
    Write(""),
    ChoiceLine(kOutInv, "cfg.out_inv = %s;"),
    ChoiceLine(kOutRev, "cfg.out_rev = %s;"),
    ChoiceLine(kInRev, "cfg.in_rev = %s;"),                                          // 5
    ChoiceLine(kPoly, "cfg.poly = CRC_POLY_CRC%s;"),
    ChoiceLine(kPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"),
    Write(""),
    Write("HAL_CRC_Init(&cfg, app_crc_irq_handler, NULL);"),
    Open(kDmaMode, 1, 8),                                                            // 10
    ChoiceLine(kDmaMode, "HAL_CRC_SetDMA(DMA_ID_%s, 1);"),
    Close(),
    Write(""),
    Write("//crc_done = 0;"),
    Write("//HAL_CRC_Compute(0x0, APP_CRC_DATA, APP_CRC_SIZE, &crc);"),             // 15
    Write("//while (crc_done == 0);"),
    Write(""),
    EndOfCode(),
};

// Name and parameters must agree with the prototype and the HAL_CRC_Init row of kTq8d406Body. The
// rows starting with "-" are the signature and the closing brace, the outer level of the function.
constexpr CodeLine kTq8d406Handler[] = {
    Write("-void app_crc_irq_handler(uint32_t event, void *context)\n{"),
    Write("if (event == CRC_EVENT_DONE)"),
    Write("{"),
    Write("\t//crc_done = 1;"),
    Write("}"),
    Write("-}"),
    EndOfCode(),
};

}  // namespace

// The event function goes in as one ready string under .callback, whereas kCrcTq8d406 gives a row
// table under .handler. Designated initialisers must keep the member order of Kind.
const Kind kCrcTq4d{.fields = kTq4dFields, .body = kTq4dBody, .callback = kTq4dCallback};
const Kind kCrcTq8d406{.fields = kTq8d406Fields, .body = kTq8d406Body, .handler = kTq8d406Handler};

// The AES-128 engine of CDev_TQ4D20x: its page and the tables of Init_AES128, which the
// family's generation writes itself with its callback template. It has no check and nothing
// derived.
// Each interrupt item has a bit of its own (word 0, bits 16 to 19), so that enabling one does
// not enable the others nor tie the two DMA lines together; the text-out words have their own
// group and words (12 to 15) instead of editing the text-in words.
#include "kinds/aes128_td/Aes128Td.h"

#include <cstdint>

#include "frame/TableRows.h"

namespace {

using namespace rows;

// These ids tie the rows of kFields to the lines of kBody, so each must stay unique within the
// table. They are not bit or word numbers: kKeyIn0 is 11 but lives in word 4. The numbering starts
// at 1, which leaves 0 free to name no row.
enum Aes128Field {
    kMode = 1, kTiinvmd = 2, kToinvmd = 3, kInFifoFlush = 4, kOutFifoFlush = 5,
    kCipherIe = 6, kInvCipherIe = 7, kDmaOutIe = 8, kDmaInIe = 9, kPriority = 10,
    kKeyIn0 = 11, kKeyIn1 = 12, kKeyIn2 = 13, kKeyIn3 = 14,
    kTextIn0 = 21, kTextIn1 = 22, kTextIn2 = 23, kTextIn3 = 24,
    kTextOut0 = 31, kTextOut1 = 32, kTextOut2 = 33, kTextOut3 = 34,
};

// The first text is shown on the page and the second replaces %s in the generated line. The place
// in the array is the stored value, so 1 means "Enable" and writes ENABLE.
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
constexpr TextCode kFlush[] = {{"No operation", "DISABLE"}, {"Operation", "ENABLE"}};
// Shared by TIINVMD and TOINVMD. The order is part of the stored data: a field holding 2 selects
// "Byte inverse in word", so moving an entry would change the meaning of saved settings.
constexpr TextCode kWordOrder[] = {
    {"Default word row (LSB)", "AES128_ORDER_LSB_WORD"},
    {"Word Inverse (MSB)", "AES128_ORDER_MSB_WORD"},
    {"Byte inverse in word", "AES128_ORDER_MSB_BYTE_IN_WORD"},
    {"Byte inverse", "AES128_ORDER_MSB_BYTE"},
};

// 2^32 - 1, the largest value of a 32-bit register word; it does not fit a signed 32-bit integer.
constexpr std::uint32_t kWholeWord = 4294967295u;

// Builds a row for a full register word: bits 0 to 31, any value up to kWholeWord, read and shown
// in hexadecimal. The key and text rows differ only in id, name, word and help.
constexpr PropDesc Word(int id, const char* name, int word, const char* help)
{
    return Number(id, name, kFieldInt, {word, 0, 32}, {0, kWholeWord}, "%x", "%x", help);
}

// The braces after the kind give word, first bit and width: {0, 5, 3} is bits 5 to 7 of word 0.
// Fields sharing word 0 must not overlap. The priority is kept in word 16, behind the text-out
// words, so it cannot disturb a register value. EndOfTable has to stay last, as the end mark of
// the table.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kMode, "MODE", kFieldChoice, {0, 0, 2}, {0, 2}, {{"Cipher mode", "DISABLE"}, {"Inverse cipher mode", "ENABLE"}},
           "AES mode selection"),
    Choice(kTiinvmd, "TIINVMD", kFieldChoice, {0, 2, 3}, {0, 4}, kWordOrder,
           "AES text in alignment mode configuration"),
    Choice(kToinvmd, "TOINVMD", kFieldChoice, {0, 5, 3}, {0, 4}, kWordOrder,
           "AES text out alignment mode configuration"),
    Choice(kInFifoFlush, "INFIFOFLUSH", kFieldChoice, {0, 8, 1}, {0, 2}, kFlush, "AES input FIFO flush (auto-clear)"),
    Choice(kOutFifoFlush, "OUTFIFOFLUSH", kFieldChoice, {0, 9, 1}, {0, 2}, kFlush,
           "AES output FIFO flush (auto-clear)"),
    Choice(kCipherIe, "CIPHERIE", kFieldChoiceIrq, {0, 16, 1}, {0, 2}, kOnOff,
           "Enable the AES inverse cipher mode complete interrupt"),
    Choice(kInvCipherIe, "INVCIPHERIE", kFieldChoiceIrq, {0, 17, 1}, {0, 2}, kOnOff,
           "Enable the AES cipher mode complete interrupt"),
    Choice(kDmaOutIe, "DMAOUTIE", kFieldChoiceIrq, {0, 18, 1}, {0, 2}, kOnOff,
           "Enable the AES DMA output complete interrupt"),
    Choice(kDmaInIe, "DMAINIE", kFieldChoiceIrq, {0, 19, 1}, {0, 2}, kOnOff,
           "Enable the AES DMA input complete interrupt"),
    Number(kPriority, "IRQ Priority", kFieldInt, {16, 0, 4}, {0, 16}, "%d", "%d", "AES-128 Interrupt Priority(0..15)"),
    Group("AES-128 Key reg."),
    Word(kKeyIn0, "KEYIN0(HEX)", 4, "AES-128 Key in value register 0"),
    Word(kKeyIn1, "KEYIN1(HEX)", 5, "AES-128 Key in value register 1"),
    Word(kKeyIn2, "KEYIN2(HEX)", 6, "AES-128 Key in value register 2"),
    Word(kKeyIn3, "KEYIN3(HEX)", 7, "AES-128 Key in value register 3"),
    Group("AES-128 text in reg."),
    Word(kTextIn0, "TEXTIN0(HEX)", 8, "AES-128 text in value register 0"),
    Word(kTextIn1, "TEXTIN1(HEX)", 9, "AES-128 text in value register 1"),
    Word(kTextIn2, "TEXTIN2(HEX)", 10, "AES-128 text in value register 2"),
    Word(kTextIn3, "TEXTIN3(HEX)", 11, "AES-128 text in value register 3"),
    Group("AES-128 text out reg."),
    Word(kTextOut0, "TEXTOUT0(HEX)", 12, "AES-128 text out value register 0"),
    Word(kTextOut1, "TEXTOUT1(HEX)", 13, "AES-128 text out value register 1"),
    Word(kTextOut2, "TEXTOUT2(HEX)", 14, "AES-128 text out value register 2"),
    Word(kTextOut3, "TEXTOUT3(HEX)", 15, "AES-128 text out value register 3"),
    EndOfTable(),
};

// The order is that of the generated C code: cfg is filled before HAL_AES128_Init takes its
// address, and the four key words before HAL_AES128_SetKey. The two DMA lines each follow their
// own row, so output alone enabled writes only the SetTransmitDMA line. Key words are printed
// without padding, 0x1F as "key[0] = 0x1F;". The mode, flush and text rows are named by no line
// here, so a change to them alters no text through this table.
constexpr CodeLine kBody[] = {
    Write("struct aes128_cfg cfg;"),                                                 // 0
    Write("uint32_t\tkey[4];"),
    Write(""),
    ChoiceLine(kToinvmd, "cfg.out_order = %s;"),
    ChoiceLine(kTiinvmd, "cfg.in_order = %s;"),
    IntLine(kPriority, "cfg.irq_prio = %d;"),                                        // 5
    Open(0, 0, 0, "HAL_AES128_Init(&cfg, AES128_IRQ_Callback, NULL);"),
    Close(),
    Write(""),
    Open(kDmaOutIe, 1, 1, "HAL_AES128_SetTransmitDMA(DMA_ID_0, 1);"),
    Open(kDmaInIe, 1, 1, "HAL_AES128_SetReceiveDMA(DMA_ID_1, 1);"),                // 10
    Close(),
    Write("/* set key */"),
    IntLine(kKeyIn0, "key[0] = 0x%X;"),
    IntLine(kKeyIn1, "key[1] = 0x%X;"),
    IntLine(kKeyIn2, "key[2] = 0x%X;"),                                              // 15
    IntLine(kKeyIn3, "key[3] = 0x%X;"),
    Write("HAL_AES128_SetKey(key);"),
    Write(""),
    Write("/* set plain text and start aes */"),
    Write("//HAL_AES128_Encrypt(app_encrypted, app_ref_text, AES128_IO_TYPE_NON_BLOCK);"),  // 20
    EndOfCode(),
};

// The name and parameters must match the callback that kBody passes to HAL_AES128_Init. Being
// static, the function has to stand before Init_AES128 in the same generated source file. The
// adjacent literals join into one string, so each line needs its own \n.
constexpr const char* kCallback =
    "static void AES128_IRQ_Callback(uint32_t event, void* context)\n"
    "{\n"
    "\tif (event == AES128_EVENT_ENCRYPT_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t//aes_encrypt_done = 1;\n"
    "\t}\n"
    "\telse if (event == AES128_EVENT_DECRYPT_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t//aes_decrypt_done = 1;\n"
    "\t}\n"
    "}\n";

}  // namespace

// A const at namespace scope has internal linkage by default; the extern declaration in the
// included header is what lets other sources link to this record. No generate function is set, so
// the tables are handed over as data.
const Kind kAes128Td{.fields = kFields, .body = kBody, .callback = kCallback};

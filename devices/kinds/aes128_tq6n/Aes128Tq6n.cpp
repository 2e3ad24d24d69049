// AES-128 of TQ6N60x. Word 0 the control register (chaining mode 6-7, operation mode 2-3, swap
// type 4-5, interrupt enable 12), words 1-4 the key, words 5-8 the initial vector, word 9 the
// interrupt priority.
//
// AESIEN is the item that counts as an interrupt enable: its ConfigInterrupt line and the
// unmask block follow it, rather than the line following the swap type.
#include "kinds/aes128_tq6n/Aes128Tq6n.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/trng_tq6n/TrngTq6n.h"

namespace {

using namespace rows;

// Ids that join a row of kFields to the lines of kCode. They are independent of the register
// layout: kIvdr1 is 21 but its value lies in word 5. An id changed to one already in use would
// make a line ambiguous.
enum AesField {
    kChmds = 1, kMdsel = 2, kSwaptyp = 3, kAesien = 4, kKeydr1 = 11, kKeydr2 = 12, kKeydr3 = 13, kKeydr4 = 14,
    kIvdr1 = 21, kIvdr2 = 22, kIvdr3 = 23, kIvdr4 = 24, kPriority = 31,
};

// A whole register word entered and shown in hexadecimal.
constexpr PropDesc HexWord(int id, const char* name, int word, const char* help)
{
    // The width is given as 0 rather than 32, and the range as {0, 0}, to mean the whole word with
    // no narrower limits. Keep both when adding a register, since the key and vector rows all rely
    // on this form.
    return Number(id, name, kFieldInt, {word, 0, 0}, {0, 0}, "%x", "%x", help);
}

// The second text of a choice is often only a fragment that a line of kCode completes: "CBC"
// becomes AES_CBC_MODE and "HALF_WORD" becomes AES_HALF_WORD_SWAP, so the two tables must change
// together. CHMDS and MDSEL have two bits but three choices, which leaves the stored value 3
// without a text. SWAPTYP uses all four values. The priority takes word 9, directly after the
// vector words, and kCode prints it with ChoiceLine, so its row has to supply a text.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kChmds, "CHMDS", kFieldChoice, {0, 6, 2}, {0, 3},
           {{"Electronic code book(ECB)", "ECB"}, {"Cipher block chaining(CBC)", "CBC"}, {"Counter mode(CTR)", "CTR"}},
           "Chaining Mode Selection bits"),
    Choice(kMdsel, "MDSEL", kFieldChoice, {0, 2, 2}, {0, 3},
           {{"Cipher(Encryption) mode", "ENCRYPTION"}, {"Inverse cipher(Decryption) mode", "DECRYPTION"},
            {"Key expansion function", "KEY_EXPANSION"}},
           "AES-128 Operation Mode Selection bits"),
    Choice(kSwaptyp, "SWAPTYP", kFieldChoice, {0, 4, 2}, {0, 4},
           {{"No swap", "NO"}, {"Half word swap", "HALF_WORD"}, {"Byte swap", "BYTE"}, {"Bit swap", "BIT"}},
           "Input/Output Data Swap Type Selection bits"),
    Choice(kAesien, "AESIEN", kFieldChoiceIrq, {0, 12, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}},
           "AES-128 Computation Finish Interrupt Enable bit"),
    Group("Key value"),
    HexWord(kKeydr1, "KEYDR1(Hex)", 1, "AES-128 key data register 1"),
    HexWord(kKeydr2, "KEYDR2(Hex)", 2, "AES-128 key data register 2"),
    HexWord(kKeydr3, "KEYDR3(Hex)", 3, "AES-128 key data register 3"),
    HexWord(kKeydr4, "KEYDR4(Hex)", 4, "AES-128 key data register 4"),
    Group("Initial Vector data"),
    HexWord(kIvdr1, "IVDR1(Hex)", 5, "AES-128 Initial vector data register 1"),
    HexWord(kIvdr2, "IVDR2(Hex)", 6, "AES-128 Initial vector data register 2"),
    HexWord(kIvdr3, "IVDR3(Hex)", 7, "AES-128 Initial vector data register 3"),
    HexWord(kIvdr4, "IVDR4(Hex)", 8, "AES-128 Initial vector data register 4"),
    Group("Interrupt reg."),
    IrqPriorityRow(kPriority, 9),
    EndOfTable(),
};

constexpr CodeLine kCode[] = {
    /*  1 */ Write("AES_CFG_Type      AES_Config;"),
    /*  2 */ Write(""),
    /*  3 */ Write("// AES configuration"),
    /*  4 */ Write("{"),
    /*  5 */ Write("\t// set configuration for aes-128 CBC Decryption"),
    /*  6 */ Write("\t{"),
    /*  7 */ ChoiceLine(kChmds, "\t\tAES_Config.Chain = AES_%s_MODE;"),
    /*  8 */ ChoiceLine(kMdsel, "\t\tAES_Config.Mode = AES_%s;"),
    /*  9 */ ChoiceLine(kSwaptyp, "\t\tAES_Config.Swap = AES_%s_SWAP;"),
    /* 10 */ Write("\t\tif( HAL_AES_Init( &AES_Config ) != HAL_OK )"),
    /* 11 */ Write("\t\t{"),
    /* 12 */ Write("\t\t\t/* Initialization Error */"),
    /* 13 */ Write("\t\t\tError_Handler();"),
    /* 14 */ Write("\t\t}"),
    /* 15 */ IrqChoiceLine(kAesien, "\t\tHAL_AES_ConfigInterrupt( AES_INTCFG_AESIEN, %s );"),
    /* 16 */ Write("\t\tHAL_AES_ClearStatus( AES_STATUS_AESIFLAG );"),
    /* 17 */ Write("\t}"),
    /* 18 */ Write(""),
    /* 19 */ Write("\t// Key Expansion"),
    /* 20 */ Write("\t{"),
    /* 21 */ Write("\t\tuint32_t\tKey_value[4];"),
    /* 22 */ Write("\t\tuint32_t\tKeyExp[4];"),
    /* 23 */ Write("\t\t"),
    /* 24 */ IntLine(kKeydr1, "\t\tKey_value[0] = 0x%08X;            // MSB-word"),
    /* 25 */ IntLine(kKeydr2, "\t\tKey_value[1] = 0x%08X;"),
    /* 26 */ IntLine(kKeydr3, "\t\tKey_value[2] = 0x%08X;"),
    /* 27 */ IntLine(kKeydr4, "\t\tKey_value[3] = 0x%08X;            // LSB-word"),
    /* 28 */ Write("\t\t"),
    /* 29 */ Write("\t\tif( HAL_AES_KeyExpansion( Key_value, KeyExp ) != HAL_OK )"),
    /* 30 */ Write("\t\t{"),
    /* 31 */ Write("\t\t\t/* Initialization Error */"),
    /* 32 */ Write("\t\t\tError_Handler();"),
    /* 33 */ Write("\t\t}"),
    /* 34 */ Write(""),
    /* 35 */ Write("\t\t// write key expansion data to key registers for decryption"),
    /* 36 */ Write("\t\tAES->KEYDR1 = KeyExp[3];            // LSB-word"),
    /* 37 */ Write("\t\tAES->KEYDR2 = KeyExp[2];"),
    /* 38 */ Write("\t\tAES->KEYDR3 = KeyExp[1];"),
    /* 39 */ Write("\t\tAES->KEYDR4 = KeyExp[0];            // MSB-word"),
    /* 40 */ Write("\t}"),
    /* 41 */ Write(""),
    /* 42 */ Write("\t// initial vector data"),
    /* 43 */ Write("\t{"),
    /* 44 */ IntLine(kIvdr1, "\t\tAES->IVDR1 = 0x%08X;         // LSB-word"),
    /* 45 */ IntLine(kIvdr2, "\t\tAES->IVDR2 = 0x%08X;"),
    /* 46 */ IntLine(kIvdr3, "\t\tAES->IVDR3 = 0x%08X;"),
    /* 47 */ IntLine(kIvdr4, "\t\tAES->IVDR4 = 0x%08X;         // MSB-word"),
    /* 48 */ Write("\t}"),
    /* 49 */ Write(""),
    /* 50 */ Write("\t// Start AES"),
    /* 51 */ Write("\tAES_OprModSel( AES_Config.Mode );      // select decryption because operation mode was changed at "
                   "key expansion function"),
    /* 52 */ Write("\t//AEStart();"),
    /* 53 */ Write(""),
    /* 54 */ Open(kAesien, 1, 1, ""),
    /* 55 */ Write("\t// unmask Interrupt"),
    /* 56 */ ChoiceLine(kPriority, "\tNVIC_SetPriority( AES_IRQn, %s );       // Enable Interrupt for AES finish"),
    /* 57 */ Write("\tNVIC_EnableIRQ( AES_IRQn );\t\t\t\t// AES interrupt unmask"),
    /* 58 */ Write("\tHAL_INT_EInt_MaskDisable( MSK_AES );"),
    /* 59 */ Close(),
    /* 60 */ Write("}"),
    EndOfCode(),
};

// The way from this record to kCode: the record sets no body, so the table is passed on here
// explicitly together with kFields, whose ids its lines use. A new line in kCode therefore needs a
// row with the same id in the same pair of tables.
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    // The function name holds no place for a number, so it is Init_AES whatever n is.
    WriteInit(family, block, n, InitTables{kFields, kCode}, {"Init_AES"});
}

}  // namespace

// Only the page fields and the generator are set; callback and handler keep their defaults, so the
// interrupt enable adds NVIC lines inside Init_AES but no function after it.
const Kind kAes128Tq6n{.fields = kFields, .generate = Generate};

// CRC of TQ6N60x and TQ6N65x. Word 0 the control register (input size 14-15, complement 10,
// mode 7, result load 6, CRC or checksum 5, polynomial 3-4, address increment 2, first bit 1),
// word 1 the initial value, words 2 and 3 the start and end addresses.
//
// A relative of the TQ6E55x CRC, not a variant of it: their bits, ids, code strings, words and
// templates differ, so the tables are their own.
#include "kinds/crc_tq6n/CrcTq6n.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Describes the page of a CRC unit and writes its Init_CRC from a table of code rows. kFields
// places each id in a word and gives its choices their code words; kCode inserts these into the
// register writes. Generate joins both tables and hands them to WriteInit together with the
// register block. The enum follows the page, while kCode has its own order, which works because
// rows are matched by id and not by position.
enum CrcField { kInsize = 1, kIncomp = 2, kMods = 3, kRltclr = 4, kMdsel = 5, kPolys = 6, kSarinc = 7, kFirstbs = 8,
                kInidata = 11, kSadr = 12, kEadr = 13 };

// For the one-bit choices. INSIZE and POLYS have two bits each and state their own counts, three
// and four.
constexpr Range kTwo{0, 2};

// ‘ and ’ as the CP949 bytes A1 AE and A1 AF.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kInsize, "INSIZE", kFieldChoice, {0, 14, 2}, {0, 3}, {{"32-bit", "32Bit"}, {"16-bit", "16Bit"}, {"8-bit", "8Bit"}},
           "Input Data Size Selection."),
    Choice(kIncomp, "INCOMP", kFieldChoice, {0, 10, 1}, kTwo,
           {{"No effect", "Disable"}, {"1\xA1\xAFs complement of input data.", "Enable"}},
           "Input Data Complement.\nEx) If 0x3AB7, the complement data are 0xC548."),
    Choice(kMods, "MODS", kFieldChoiceIrq, {0, 7, 1}, kTwo, {{"User mode", "UserMode"}, {"Auto mode", "AutoMode"}},
           "User/Auto Mode Selection.\nUser mode calculates every data written to the CRC_IN register\n"
           "Auto mode calculates till CRC_SADR == CRC_EADR)"),
    Choice(kRltclr, "RLTCLR", kFieldChoice, {0, 6, 1}, kTwo, {{"No effect", "NoEffect"}, {"Load CRC_INIT", "Init"}},
           "CRC/Checksum Result Data Register (CRC_RLT) Initialization.\nInitialize the CRC_RLT register with the "
           "value of CRC_INIT\n(This bit is automatically cleared to \xA1\xAE" "0" "\xA1\xAF after operation)"),
    Choice(kMdsel, "MDSEL", kFieldChoice, {0, 5, 1}, kTwo, {{"CRC", "CRC"}, {"Checksum", "Checksum"}},
           "CRC/Checksum Selection."),
    Choice(kPolys, "POLYS", kFieldChoice, {0, 3, 2}, {0, 4},
           {{"CRC-CCITT(0x1021)", "16_CCITT"}, {"CRC16(0x8005)", "16"}, {"CRC8(0x07)", "8"}, {"CRC32 (0x04C11DB7)", "32"}},
           "Polynominal selection"),
    Choice(kSarinc, "SARINC", kFieldChoice, {0, 2, 1}, kTwo, {{"No effect", "Disable"}, {"Auto Increment", "Enable"}},
           "CRC/Checksum Start Address Auto Increment Control. (User mode only)\nThe CRC/Checksum start address "
           "register is incremented as the selected input size every writing to the CRC_IN register."),
    Choice(kFirstbs, "FIRSTBS", kFieldChoice, {0, 1, 1}, kTwo, {{"MSB first", "msbFirst"}, {"LSB first", "lsbFirst"}},
           "First Shifted-in Selection. (CRC only)"),
    Group("CRC Initial value reg."),
    Number(kInidata, "INIDATA(Hex)", kFieldInt, {1, 0, 0}, {0, 0}, "%x", "%x", "CRC initial value"),
    Group("CRC Addresses"),
    Number(kSadr, "SADR(Hex)", kFieldInt, {2, 0, 0}, {0, 0}, "%x", "%x", "CRC Start Address"),
    Number(kEadr, "EADR(Hex)", kFieldInt, {3, 0, 0}, {0, 0}, "%x", "%x", "CRC End Address"),
    EndOfTable(),
};

// Rows 8 to 16 build one C statement. Only the INSIZE row ends it with a semicolon, so a new term
// has to go before row 16. The code words complete a prefix in the template: POLYS 0 holds
// "16_CCITT" and gives POLYS_CRC16_CCITT, and POLYS 3 gives POLYS_CRC32. INIT and the two
// addresses are written before the control register, whose RLTCLR term loads the result from INIT.
// The numbers in front of the rows are plain comments and need renumbering by hand when a row is
// added.
constexpr CodeLine kCode[] = {
    /*  1 */ Write("// CRC Block Calculation"),
    /*  2 */ Write(""),
    /*  3 */ IntLine(kInidata, "CRC->INIT = 0x%08X;"),
    /*  4 */ Write(""),
    /*  5 */ IntLine(kSadr, "CRC->SADR = 0x%08X;"),
    /*  6 */ IntLine(kEadr, "CRC->EADR = 0x%08X;"),
    /*  7 */ Write(""),
    /*  8 */ Write("CRC->CR =  0"),
    /*  9 */ ChoiceLine(kIncomp, "\t\t\t| INCOMP_%s\t\t// Input Data Complement Control"),
    /* 10 */ ChoiceLine(kRltclr, "\t\t\t| RLTCLR_%s\t\t// CRC/Checksum Result Data Register (CRC_RLT) Initialization"),
    /* 11 */ ChoiceLine(kMods, "\t\t\t| MODS_%s\t\t// User/Auto Mode Selection"),
    /* 12 */ ChoiceLine(kMdsel, "\t\t\t| MDSEL_%s\t\t\t// CRC/Checksum Selection"),
    /* 13 */ ChoiceLine(kPolys, "\t\t\t| POLYS_CRC%s\t\t// Polynomial Selection (CRC only)"),
    /* 14 */ ChoiceLine(kSarinc, "\t\t\t| SARINC_%s\t\t// CRC/Checksum Start Address Auto Increment Control (User mode only)"),
    /* 15 */ ChoiceLine(kFirstbs, "\t\t\t| FIRSTBS_%s\t// First Shifted-in Selection (CRC only)"),
    /* 16 */ ChoiceLine(kInsize, "\t\t\t| INSIZE_%s;\t\t// Input Data Size Selection"),
    /* 17 */ Write(""),
    EndOfCode(),
};

// Has the signature that the .generate member of Kind expects; family receives the text and block
// is only read.
void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    // Both tables are passed directly, since the kind below sets no .body from which the code rows
    // could be taken. Only the function name is given, with no tail and no handler.
    WriteInit(family, block, n, InitTables{kFields, kCode}, {"Init_CRC"});
}

}  // namespace

// Code that reads .body from this kind does not get kCode; the initialisation text comes through
// .generate alone.
const Kind kCrcTq6n{.fields = kFields, .generate = Generate};

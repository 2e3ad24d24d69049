// CRC of TQ6E55x, row for row. Word 0 the control register (bit 7 mode, 6 result load, 5 CRC
// or checksum, 4 polynomial, 3 address increment, 1 first bit), word 1 the input data, word 2
// bits 0-15 the initial value, words 3 and 4 the start and end addresses.
#include "kinds/crc_tq6e55/CrcTq6e55.h"

#include "frame/TableRows.h"

namespace {

using namespace rows;

// Maps the words of a CRC/checksum unit to page fields and to the register writes of its
// initialisation code. The ids join the two tables: kFields says where a value is stored and which
// code word a choice has, and kCode says where that word or number is written. Because rows are
// found by id, the page order and the code order are independent, and the code follows the
// sequence the unit needs: clock, values and addresses, control, run, data, stop, result.
enum CrcField { kMods = 1, kRltclr = 2, kMdsel = 3, kPolys = 4, kSarinc = 5, kFirstbs = 6, kIndata = 7,
                kInidata = 8, kSadr = 9, kEadr = 10 };

// For the one-bit choices: values start at 0 and there are two of them.
constexpr Range kTwo{0, 2};
// Goes with the hexadecimal numbers, whose size comes from the width in their position: 16 bits
// for INIDATA, and 0 for fields that take the whole word.
constexpr Range kAny{0, 0};

// The second string of a choice must fit its template in kCode. MDSEL, POLYS, SARINC and FIRSTBS
// hold what follows "CRC_", but RLTCLR holds the whole term, so its "No effect" can be a plain 0
// that changes nothing in the OR.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kMods, "MODS", kFieldChoiceIrq, {0, 7, 1}, kTwo, {{"User mode", "UserMode"}, {"Auto mode", "AutoMode"}},
           "User/Auto Mode Selection.\nUser mode calculates every data written to the CRC_IN register\n"
           "Auto mode calculates till CRC_SADR == CRC_EADR)"),
    Choice(kRltclr, "RLTCLR", kFieldChoice, {0, 6, 1}, kTwo, {{"No effect", "0"}, {"Load CRC_INIT", "CRC_RLTCLR"}},
           "CRC/Checksum Result Data Register (CRC_RLT) Initialization.\nInitialize the CRC_RLT register with the "
           "value of CRC_INIT\n(This bit is automatically cleared to '0' after operation)"),
    Choice(kMdsel, "MDSEL", kFieldChoice, {0, 5, 1}, kTwo, {{"CRC", "CRC"}, {"Checksum", "CHECKSUM"}},
           "CRC/Checksum Selection."),
    Choice(kPolys, "POLYS", kFieldChoice, {0, 4, 1}, kTwo, {{"CRC-CCITT(0x1021)", "CCITT"}, {"CRC16(0x8005)", "16"}},
           "Polynominal selection"),
    Choice(kSarinc, "SARINC", kFieldChoice, {0, 3, 1}, kTwo, {{"No effect", "NOINC"}, {"Auto Increment", "AUTOINC"}},
           "CRC/Checksum Start Address Auto Increment Control. (User mode only)\nThe CRC/Checksum start address "
           "register is incremented as the selected input size every writing to the CRC_IN register."),
    Choice(kFirstbs, "FIRSTBS", kFieldChoice, {0, 1, 1}, kTwo, {{"MSB first", "MSB"}, {"LSB first", "LSB"}},
           "First Shifted-in Selection. (CRC only)"),
    Group("CRC Input Data reg."),
    Number(kIndata, "INDATA(Hex)", kFieldInt, {1, 0, 0}, kAny, "%x", "%x", "CRC input value (32-bit)"),
    Group("CRC Initial value reg."),
    Number(kInidata, "INIDATA(Hex)", kFieldInt, {2, 0, 16}, kAny, "%x", "%x", "CRC initial value (16-bit)"),
    Group("CRC Addresses"),
    Number(kSadr, "SADR(Hex)", kFieldInt, {3, 0, 0}, kAny, "%x", "%x", "CRC Start Address (16-bit)"),
    Number(kEadr, "EADR(Hex)", kFieldInt, {4, 0, 0}, kAny, "%x", "%x", "CRC End Address (16-bit)"),
    EndOfTable(),
};

// The rows from "CRC->CR =  0" to FIRSTBS form a single C statement, and only the FIRSTBS row has
// the semicolon, so it must stay last. With all choices 0 it reads 0 | MODS_UserMode | 0 | CRC_CRC
// | CRC_CCITT | CRC_NOINC | CRC_MSB. INIT is written before the control register because RLTCLR
// loads the result from it. The input data goes in between setting and clearing bit 0, the run
// bit, and the result is printed after the stop.
constexpr CodeLine kCode[] = {
    Write("// CRC Clock Initialization"),
    Write("HAL_SCU_Peripheral_EnableClock2( PPCLKEN2_CRCLKE, PPxCLKE_Enable );"),
    Write(""),
    Write("// CRC Block Calculation"),
    IntLine(kInidata, "CRC->INIT = 0x%08X;\t\t\t// CRC Initital data"),
    Write(""),
    IntLine(kSadr, "CRC->SADR = 0x%08X;\t\t\t// CRC Start Address"),
    IntLine(kEadr, "CRC->EADR = 0x%08X;\t\t\t// CRC End Address"),
    Write(""),
    Write("CRC->CR =  0"),
    ChoiceLine(kMods, "\t\t\t| MODS_%s\t\t// User/Auto Mode Selection"),
    ChoiceLine(kRltclr, "\t\t\t| %s\t\t\t\t\t// CRC/Checksum Result Data Register (CRC_RLT) Initialization"),
    ChoiceLine(kMdsel, "\t\t\t| CRC_%s\t\t\t// CRC/Checksum Selection"),
    ChoiceLine(kPolys, "\t\t\t| CRC_%s\t\t\t// Polynomial Selection (CRC only)"),
    ChoiceLine(kSarinc, "\t\t\t| CRC_%s\t\t\t// CRC/Checksum Start Address Auto Increment Control (User mode only)"),
    ChoiceLine(kFirstbs, "\t\t\t| CRC_%s;\t\t\t// First Shifted-in Selection (CRC only)"),
    Write(""),
    Write("CRC->CR |= (1 << 0);\t\t\t// CRC Run"),
    Line(kCodeInt, 0, 99, kIndata, "CRC->IN = 0x%08X;\t\t\t// CRC Input Data\t(CRC_IN)"),
    Write("CRC->CR &= ~(1 << 0);\t\t\t// CRC Stop"),
    Write(""),
    Write("_DBG(\"RESULT =\");"),
    Write("_DBH(CRC->RLT);\t\t\t\t\t// Print CRC Result (CRC-RLT)"),
    Write(""),
    EndOfCode(),
};

}  // namespace

// Carries tables only; with no .generate set, the code rows are taken from .body.
const Kind kCrcTq6e55{.fields = kFields, .body = kCode};

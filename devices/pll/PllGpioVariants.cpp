// The Init_GPIO records of CDev_TQ6B60x, CDev_TQ6B65x and CDev_TQ6B70x. The alternate-function
// lists hold, per port, (bit in the port, code, function name) one line per bit as the tables
// give them, ended by a negative bit; BuildPortAfsr takes the first entry of a bit whose name
// is the pin's selected function (no regard to case). Entries of code 0 give what no entry
// gives and stand for the table's sake.
#include "pll/PllGpioVariants.h"

namespace {

// The scan stops on the negative bit, and the name here is null, so the bit has to be tested
// before the name is compared. A list without this entry would be read past its end.
constexpr AltFuncEntry kEnd{-1, 0, nullptr};

// Indexed by port number, A = 0 to F = 5; the text goes as it stands into the status and clear
// calls of the generated handlers.
constexpr const char* kPortNames[6] = {"PA", "PB", "PC", "PD", "PE", "PF"};

// ---- TQ6B60x ---------------------------------------------------------------------------------

constexpr AltFuncEntry kTq6b60A[] = {
    {0, 1, "SDA1"}, {0, 3, "AN0"}, {0, 4, "CS3"},
    {1, 1, "SCL1"}, {1, 3, "AN1"}, {1, 4, "CS4"},
    {2, 1, "EC12"}, {2, 3, "AN2"}, {2, 3, "AVREF"}, {2, 4, "CS5"}, {2, 4, "COM15"},
    {3, 3, "AN3"}, {3, 4, "CS6"}, {3, 4, "COM14"},
    {4, 3, "AN4"}, {4, 4, "CS7"}, {4, 4, "COM13"},
    {5, 1, "T12O"}, {5, 2, "T12C"}, {5, 3, "AN5"}, {5, 4, "CS0"}, {5, 4, "COM12"},
    {6, 1, "T11O"}, {6, 2, "T11C"}, {6, 3, "AN6"}, {6, 4, "CS1"}, {6, 4, "COM11"},
    {7, 1, "T13O"}, {7, 2, "T13C"}, {7, 3, "AN7"}, {7, 3, "DAO"}, {7, 4, "CS2"}, {7, 4, "COM10"},
    kEnd,
};
// CS and COM names of one bit share code 4, so the AFSR word cannot tell them apart; the PCU lines
// do. With COM7 selected on PB2 the code is 4 and bit 7 of the COM mask is set, 0x00000080.
constexpr AltFuncEntry kTq6b60B[] = {
    {0, 1, "TXD10"}, {0, 2, "MOSI10"}, {0, 3, "AN8"}, {0, 4, "CS8"}, {0, 4, "COM9"},
    {1, 1, "RXD10"}, {1, 2, "MISO10"}, {1, 3, "AN9"}, {1, 4, "CS9"}, {1, 4, "COM8"},
    {2, 1, "EC13"}, {2, 2, "SCK10"}, {2, 3, "AN10"}, {2, 4, "CS10"}, {2, 4, "COM7"},
    {3, 1, "BOOT"}, {3, 2, "SS10"},
    {4, 1, "TXD0"}, {4, 2, "SWCLK"},
    {5, 1, "RXD0"}, {5, 2, "SWDIO"},
    {6, 1, "TXD1"}, {6, 2, "EC11"}, {6, 3, "AN11"}, {6, 4, "CS17"},
    {7, 1, "RXD1"}, {7, 3, "AN12"}, {7, 4, "CS18"},
    kEnd,
};
// Bits 5 to 7 have no entry. The order of names within a bit does not matter while they differ, as
// on bit 0, where T20O gives 1 and T20C gives 2.
constexpr AltFuncEntry kTq6b60C[] = {
    {0, 1, "T20O"}, {0, 2, "T20C"}, {0, 3, "AN13"}, {0, 4, "CS19"}, {0, 4, "COM6"},
    {1, 1, "T21O"}, {1, 2, "T21C"}, {1, 4, "CS20"}, {1, 4, "COM5"},
    {2, 1, "EC20"}, {2, 2, "MOSI20"}, {2, 4, "CS21"}, {2, 4, "COM4"},
    {3, 1, "EC21"}, {3, 2, "MISO20"}, {3, 4, "CS22"}, {3, 4, "COM3"},
    {4, 2, "SCK20"}, {4, 4, "CS23"}, {4, 4, "COM2"},
    kEnd,
};
// COM1 and COM0 close the run that starts with COM15 on PA2. SEG numbers fall as the bit rises:
// SEG9 on PD2 down to SEG6 on PD5, and SEG9 sets 0x00000200 in the segment mask.
constexpr AltFuncEntry kTq6b60D[] = {
    {0, 1, "SCL0"}, {0, 2, "SS20"}, {0, 4, "COM1"},
    {1, 1, "SDA0"}, {1, 2, "EC10"}, {1, 4, "COM0"},
    {2, 1, "TXD11"}, {2, 2, "MOSI11"}, {2, 4, "SEG9"},
    {3, 1, "RXD11"}, {3, 2, "MISO11"}, {3, 4, "SEG8"},
    {4, 1, "BLNK"}, {4, 2, "SCK11"}, {4, 4, "SEG7"},
    {5, 2, "SS11"}, {5, 4, "SEG6"},
    kEnd,
};
// Here the SEG number rises with the bit, SEG0 on PE2 to SEG5 on PE7, while the CS number falls
// from 16 to 11. T11O and T11C also stand on PA6, so a name does not identify a port.
constexpr AltFuncEntry kTq6b60E[] = {
    {0, 1, "PWM30AA"},
    {1, 1, "PWM30AB"},
    {2, 1, "PWM30BA"}, {2, 2, "SS21"}, {2, 4, "CS16"}, {2, 4, "SEG0"},
    {3, 1, "PWM30BB"}, {3, 2, "SCK21"}, {3, 4, "CS15"}, {3, 4, "SEG1"},
    {4, 1, "PWM30CA"}, {4, 2, "MISO21"}, {4, 4, "CS14"}, {4, 4, "SEG2"},
    {5, 1, "PWM30CB"}, {5, 2, "MOSI21"}, {5, 4, "CS13"}, {5, 4, "SEG3"},
    {6, 1, "T10O"}, {6, 2, "T10C"}, {6, 4, "CS12"}, {6, 4, "SEG4"},
    {7, 1, "T11O"}, {7, 2, "T11C"}, {7, 4, "CS11"}, {7, 4, "SEG5"},
    kEnd,
};
// A code belongs to a bit and a name together: EC30 is code 2 on bit 2 but code 1 on bit 6, and
// T30C differs likewise between bits 3 and 7. CLKO on bit 4 is the PF4 function that ClkoOnItsPin
// looks for before the clock output line is written.
constexpr AltFuncEntry kTq6b60F[] = {
    {0, 1, "SCL1"}, {0, 3, "XOUT"},
    {1, 1, "SDA1"}, {1, 3, "XIN"},
    {2, 1, "TXD1"}, {2, 2, "EC30"}, {2, 3, "SXIN"},
    {3, 1, "RXD1"}, {3, 2, "T30C"}, {3, 3, "SXOUT"},
    {4, 1, "CLKO"},
    {5, 1, "BLNK"},
    {6, 1, "EC30"}, {6, 2, "SCL0"},
    {7, 1, "T30C"}, {7, 2, "SDA0"},
    kEnd,
};
// AltFuncMap passes the port number along with this array, so the six lists must stay in the order
// A to F; a swapped pair would give one port the codes of another.
constexpr const AltFuncEntry* kTq6b60Lists[6] = {kTq6b60A, kTq6b60B, kTq6b60C, kTq6b60D, kTq6b60E, kTq6b60F};

// ---- TQ6B65x ---------------------------------------------------------------------------------

constexpr AltFuncEntry kTq6b65A[] = {
    {0, 1, "SDA1"}, {0, 3, "AN0"},
    {1, 1, "SCL1"}, {1, 3, "AN1"},
    {2, 1, "EC12"}, {2, 3, "AN2"}, {2, 3, "CP0A"},
    {3, 3, "AN3"}, {3, 3, "CP1C"},
    {4, 3, "AN4"}, {4, 3, "CP1B"},
    {5, 1, "T12O"}, {5, 2, "T12C"}, {5, 3, "AN5"}, {5, 3, "CP1A"},
    {6, 0, "SEG43"}, {6, 3, "AN6"}, {6, 3, "CREF1"}, {6, 3, "DAO"},
    {7, 0, "SEG42"}, {7, 3, "AN7"}, {7, 3, "CREF0"},
    {8, 3, "AN11"},
    {9, 3, "AN12"},
    {10, 3, "AN13"},
    {11, 3, "AN14"},
    kEnd,
};
// Bits 8 and 11 offer the same three names under different codes: T15O is 1 on bit 8 and 3 on bit
// 11. Bits 9 and 10 do the same with T16O, T16C and EC15. MOSI10 and MOSI20 on bit 0 both give 2.
// The SEG number is 41 minus the bit, ending at SEG26 on bit 15.
constexpr AltFuncEntry kTq6b65B[] = {
    {0, 0, "SEG41"}, {0, 1, "TXD10"}, {0, 2, "MOSI10"}, {0, 2, "MOSI20"}, {0, 3, "AN8"},
    {1, 0, "SEG40"}, {1, 1, "RXD10"}, {1, 2, "MISO10"}, {1, 2, "MISO20"}, {1, 3, "AN9"},
    {2, 0, "SEG39"}, {2, 2, "SCK10"}, {2, 3, "AN10"},
    {3, 0, "SEG38"}, {3, 1, "BOOT"}, {3, 2, "SS10"}, {3, 2, "SS20"},
    {4, 0, "SEG37"}, {4, 1, "TXD0"}, {4, 2, "SWCLK"},
    {5, 0, "SEG36"}, {5, 1, "RXD0"}, {5, 2, "SWDIO"},
    {6, 0, "SEG35"}, {6, 1, "TXD1"}, {6, 2, "EC11"}, {6, 3, "AN15"},
    {7, 0, "SEG34"}, {7, 1, "RXD1"}, {7, 3, "AN16"},
    {8, 0, "SEG33"}, {8, 1, "T15O"}, {8, 2, "T15C"}, {8, 3, "EC16"},
    {9, 0, "SEG32"}, {9, 1, "T16O"}, {9, 2, "T16C"}, {9, 3, "EC15"},
    {10, 0, "SEG31"}, {10, 1, "T16C"}, {10, 2, "EC15"}, {10, 3, "T16O"},
    {11, 0, "SEG30"}, {11, 1, "T15C"}, {11, 2, "EC16"}, {11, 3, "T15O"},
    {12, 0, "SEG29"},
    {13, 0, "SEG28"},
    {14, 0, "SEG27"},
    {15, 0, "SEG26"},
    kEnd,
};
// The SEG number is 25 minus the bit, so bit 12 carries SEG13. EC10 and EC11 both sit on bit 12
// with code 1, and the word is the same whichever is selected. Bits 7 to 11 have code 0 names
// alone.
constexpr AltFuncEntry kTq6b65C[] = {
    {0, 0, "SEG25"}, {0, 1, "T20O"}, {0, 2, "T20C"}, {0, 3, "AN17"},
    {1, 0, "SEG24"}, {1, 1, "T21O"}, {1, 2, "T21C"},
    {2, 0, "SEG23"}, {2, 1, "EC20"}, {2, 2, "MOSI20"},
    {3, 0, "SEG22"}, {3, 1, "EC21"}, {3, 2, "MISO20"},
    {4, 0, "SEG21"}, {4, 2, "SCK20"},
    {5, 0, "SEG20"}, {5, 1, "SDA2"},
    {6, 0, "SEG19"}, {6, 1, "SCL2"},
    {7, 0, "SEG18"},
    {8, 0, "SEG17"},
    {9, 0, "SEG16"},
    {10, 0, "SEG15"},
    {11, 0, "SEG14"},
    {12, 0, "SEG13"}, {12, 1, "EC10"}, {12, 1, "EC11"},
    kEnd,
};
// SEG and ISEG are separate names with separate codes: on bit 2, SEG10 gives 0 and ISEG9 gives 4.
// In the TQ6B60x list that bit has SEG9 with code 4, so the families cannot share a list.
constexpr AltFuncEntry kTq6b65D[] = {
    {0, 0, "SEG12"}, {0, 1, "SCL0"}, {0, 2, "SS20"},
    {1, 0, "SEG11"}, {1, 1, "SDA0"}, {1, 2, "EC10"},
    {2, 0, "SEG10"}, {2, 1, "TXD11"}, {2, 2, "MOSI11"}, {2, 2, "MOSI21"}, {2, 4, "ISEG9"},
    {3, 0, "SEG9"}, {3, 1, "RXD11"}, {3, 2, "MISO11"}, {3, 2, "MISO21"}, {3, 4, "ISEG8"},
    {4, 0, "SEG8"}, {4, 1, "BLNK"}, {4, 2, "SCK11"}, {4, 4, "ISEG7"},
    {5, 0, "SEG7"}, {5, 2, "SS11"}, {5, 4, "ISEG6"},
    kEnd,
};
// The parentheses in "(SS11)" are part of the name compared, so a pin set to plain SS11 does not
// match here; that spelling stands on PD5. From bit 3 to bit 7 a COM and a SEG name share code 0,
// for example COM4 and SEG1 on bit 4.
constexpr AltFuncEntry kTq6b65E[] = {
    {0, 0, "COM0"}, {0, 1, "PWM30AA"}, {0, 2, "(SS11)"},
    {1, 0, "COM1"}, {1, 1, "PWM30AB"},
    {2, 0, "COM2"}, {2, 1, "PWM30BA"}, {2, 2, "SS21"}, {2, 4, "ISEG0"},
    {3, 0, "COM3"}, {3, 0, "SEG0"}, {3, 1, "PWM30BB"}, {3, 2, "SCK21"}, {3, 4, "ISEG1"},
    {4, 0, "COM4"}, {4, 0, "SEG1"}, {4, 1, "PWM30CA"}, {4, 2, "MISO21"}, {4, 4, "ISEG2"},
    {5, 0, "COM5"}, {5, 0, "SEG2"}, {5, 1, "PWM30CB"}, {5, 2, "MOSI21"}, {5, 4, "ISEG3"},
    {6, 0, "COM6"}, {6, 0, "SEG3"}, {6, 1, "T10O"}, {6, 2, "T10C"}, {6, 4, "ISEG4"},
    {7, 0, "COM7"}, {7, 0, "SEG4"}, {7, 1, "T11O"}, {7, 2, "T11C"}, {7, 4, "ISEG5"},
    {8, 1, "TXD13"}, {8, 2, "MOSI13"}, {8, 3, "VLC0"},
    {9, 1, "RXD13"}, {9, 2, "MISO13"}, {9, 3, "VLC1"},
    {10, 2, "SCK13"}, {10, 3, "VLC2"},
    {11, 2, "SS13"}, {11, 3, "VLC3"},
    {12, 1, "TXD12"}, {12, 2, "MOSI12"},
    {13, 1, "RXD12"}, {13, 2, "MISO12"},
    {14, 0, "SEG5"}, {14, 2, "SCK12"},
    {15, 0, "SEG6"}, {15, 2, "SS12"},
    kEnd,
};
// The names in parentheses match just in that spelling, unlike the plain SCL1 or TXD1 of the
// TQ6B60x list. They mark functions that this family also has on ports A, B and D. EC30 stands on
// bit 6 alone here.
constexpr AltFuncEntry kTq6b65F[] = {
    {0, 1, "(SCL1)"}, {0, 3, "XOUT"},
    {1, 1, "(SDA1)"}, {1, 3, "XIN"},
    {2, 1, "(TXD1)"}, {2, 3, "SXIN"},
    {3, 1, "(RXD1)"}, {3, 3, "SXOUT"},
    {4, 1, "CLKO"},
    {5, 1, "BLNK"},
    {6, 1, "EC30"}, {6, 2, "(SCL0)"},
    {7, 1, "T30C"}, {7, 2, "(SDA0)"},
    {8, 1, "EC13"},
    {9, 1, "EC14"},
    {10, 1, "T13O"}, {10, 2, "T13C"},
    {11, 1, "T14O"}, {11, 2, "T14C"},
    kEnd,
};
// Ports A to F in index order. These lists go beyond bit 7, up to bit 15 on ports B and E, which
// is why the family's record sets secondAfsr.
constexpr const AltFuncEntry* kTq6b65Lists[6] = {kTq6b65A, kTq6b65B, kTq6b65C, kTq6b65D, kTq6b65E, kTq6b65F};
// The handlers name port F through the port type.
constexpr const char* kTq6b65HandlerPorts[6] = {"PA", "PB", "PC", "PD", "PE", "(PORT_Type*)PF"};

// ---- TQ6B70x: AF1 names first within a bit, then AF2, AF3 and AF4 ----------------------------------

constexpr AltFuncEntry kTq6b70A[] = {
    {0, 1, "SDA1"}, {0, 3, "AN0"}, {0, 3, "USBDM"}, {0, 4, "CS3"}, {0, 4, "ISEG9"},
    {1, 1, "SCL1"}, {1, 3, "AN1"}, {1, 3, "USBDP"}, {1, 4, "CS4"}, {1, 4, "ISEG8"},
    {2, 1, "EC12"}, {2, 3, "AN2"}, {2, 3, "AVREF"}, {2, 3, "CP0"}, {2, 4, "CS5"}, {2, 4, "ISEG7"},
    {3, 3, "AN3"}, {3, 3, "CP1C"}, {3, 4, "CS6"}, {3, 4, "ISEG6"},
    {4, 3, "AN4"}, {4, 3, "CP1B"}, {4, 4, "CS7"}, {4, 4, "ISEG5"},
    {5, 1, "T12O"}, {5, 2, "T12C"}, {5, 3, "AN5"}, {5, 3, "CP1A"}, {5, 4, "ISEG4"},
    {6, 3, "AN6"}, {6, 3, "CREF1"}, {6, 3, "DAO"}, {6, 4, "ISEG3"},
    {7, 3, "AN7"}, {7, 3, "CREF0"}, {7, 3, "DAVREF"}, {7, 4, "ISEG2"},
    {9, 3, "AN12"}, {9, 4, "CS0"},
    {10, 3, "AN13"}, {10, 4, "CS1"},
    {11, 3, "AN14"}, {11, 4, "CS2"},
    kEnd,
};
// Up to three names share code 4: on bit 0, CS8, ICOM26 and ISEG1 give the same word. The ICOM
// number is 26 minus the bit, down to ICOM19 on bit 7. Bits 8 to 11 rotate the T15 and T16 names
// through codes 1 to 3.
constexpr AltFuncEntry kTq6b70B[] = {
    {0, 1, "TXD10"}, {0, 2, "MOSI10"}, {0, 3, "AN8"}, {0, 4, "CS8"}, {0, 4, "ICOM26"}, {0, 4, "ISEG1"},
    {1, 1, "RXD10"}, {1, 2, "MISO10"}, {1, 3, "AN9"}, {1, 4, "CS9"}, {1, 4, "ICOM25"}, {1, 4, "ISEG0"},
    {2, 2, "SCK10"}, {2, 3, "AN10"}, {2, 4, "CS10"}, {2, 4, "ICOM24"},
    {3, 1, "BOOT"}, {3, 2, "SS10"}, {3, 4, "ICOM23"},
    {4, 1, "TXD0"}, {4, 2, "SWCLK"}, {4, 4, "ICOM22"},
    {5, 1, "RXD0"}, {5, 2, "SWDIO"}, {5, 4, "ICOM21"},
    {6, 1, "TXD1"}, {6, 4, "ICOM20"},
    {7, 1, "RXD1"}, {7, 4, "ICOM19"},
    {8, 1, "T15O"}, {8, 2, "T15C"}, {8, 3, "EC16"}, {8, 4, "CS11"},
    {9, 1, "T16O"}, {9, 2, "T16C"}, {9, 3, "EC15"}, {9, 4, "CS12"},
    {10, 1, "T16C"}, {10, 2, "EC15"}, {10, 3, "T16O"}, {10, 4, "CS13"},
    {11, 1, "T15C"}, {11, 2, "EC16"}, {11, 3, "T15O"}, {11, 4, "CS14"},
    {12, 4, "CS15"},
    {13, 4, "CS16"},
    {14, 4, "CS17"},
    {15, 4, "CS18"},
    kEnd,
};
// T20c and T21c are found for a pin set to T20C or T21C because the comparison ignores case; an
// exact comparison would lose code 2 there. EC10 and EC11 have a bit each, 11 and 12.
constexpr AltFuncEntry kTq6b70C[] = {
    {0, 1, "T20O"}, {0, 2, "T20c"}, {0, 4, "CS19"}, {0, 4, "ICOM18"},
    {1, 1, "T21O"}, {1, 2, "T21c"}, {1, 4, "CS20"}, {1, 4, "ICOM17"},
    {2, 1, "EC20"}, {2, 4, "CS21"}, {2, 4, "ICOM16"},
    {3, 1, "EC21"}, {3, 4, "CS22"}, {3, 4, "ICOM15"},
    {4, 4, "CS23"}, {4, 4, "ICOM14"},
    {5, 1, "SDA2"},
    {6, 1, "SCL2"},
    {11, 1, "EC10"},
    {12, 1, "EC11"},
    kEnd,
};
// The ICOM number is 13 minus the bit, ICOM13 on bit 0 to ICOM8 on bit 5. BLNK is not offered on
// bit 4 in this family; it stands on PF5.
constexpr AltFuncEntry kTq6b70D[] = {
    {0, 1, "SCL0"}, {0, 4, "ICOM13"},
    {1, 1, "SDA0"}, {1, 4, "ICOM12"},
    {2, 1, "TXD11"}, {2, 2, "MOSI11"}, {2, 4, "ICOM11"},
    {3, 1, "RXD11"}, {3, 2, "MISO11"}, {3, 4, "ICOM10"},
    {4, 2, "SCK11"}, {4, 4, "ICOM9"},
    {5, 2, "SS11"}, {5, 4, "ICOM8"},
    kEnd,
};
// The ICOM number equals the bit on bits 0 to 7, against the falling order of ports B, C and D.
// Bits 8 to 15 have no code 4, and VLC0 to VLC3 take code 3 on bits 8 to 11.
constexpr AltFuncEntry kTq6b70E[] = {
    {0, 1, "PWM30AA"}, {0, 4, "ICOM0"},
    {1, 1, "PWM30AB"}, {1, 4, "ICOM1"},
    {2, 1, "PWM30BA"}, {2, 4, "ICOM2"},
    {3, 1, "PWM30BB"}, {3, 4, "ICOM3"},
    {4, 1, "PWM30CA"}, {4, 4, "ICOM4"},
    {5, 1, "PWM30CB"}, {5, 4, "ICOM5"},
    {6, 1, "T10O"}, {6, 2, "T10C"}, {6, 4, "ICOM6"},
    {7, 1, "T11O"}, {7, 2, "T11C"}, {7, 4, "ICOM7"},
    {8, 1, "TXD13"}, {8, 2, "MOSI13"}, {8, 3, "VLC0"},
    {9, 1, "RXD13"}, {9, 2, "MISO13"}, {9, 3, "VLC1"},
    {10, 2, "SCK13"}, {10, 3, "VLC2"},
    {11, 2, "SS13"}, {11, 3, "VLC3"},
    {12, 1, "TXD12"}, {12, 2, "MOSI12"},
    {13, 1, "RXD12"}, {13, 2, "MISO12"},
    {14, 2, "SCK12"},
    {15, 2, "SS12"},
    kEnd,
};
// R-SET shares bit 4 with CLKO but under code 3, so choosing it there also means no clock output
// line. The hyphen and the parentheses belong to the names compared.
constexpr AltFuncEntry kTq6b70F[] = {
    {0, 1, "(SCL1)"}, {0, 3, "XOUT"}, {0, 4, "ISEG10"},
    {1, 1, "(SDA1)"}, {1, 3, "XIN"},
    {2, 1, "(TXD1)"}, {2, 3, "SXIN"},
    {3, 1, "(RXD1)"}, {3, 3, "SXOUT"},
    {4, 1, "CLKO"}, {4, 3, "R-SET"},
    {5, 1, "BLNK"},
    {6, 1, "EC30"}, {6, 2, "(SCL0)"},
    {7, 1, "T30C"}, {7, 2, "(SDA0)"},
    {8, 1, "EC13"},
    {9, 1, "EC14"},
    {10, 1, "T13O"}, {10, 2, "T13C"},
    {11, 1, "T14O"}, {11, 2, "T14C"},
    kEnd,
};
// Same index order as the other two arrays, A to F, since the port number selects the list.
constexpr const AltFuncEntry* kTq6b70Lists[6] = {kTq6b70A, kTq6b70B, kTq6b70C, kTq6b70D, kTq6b70E, kTq6b70F};

}  // namespace

// The header's extern declaration gives this const object external linkage. The lists end at bit
// 7, so one AFSR word holds their codes. With pcuKeyLines set, GenInitGpio collects the SEG and
// COM masks once, before the port loop, and PutPortBlock repeats the lines after each enabled
// port.
const PllGpioDesc kPllGpioTq6b60{
    .altFuncLists = kTq6b60Lists, .secondAfsr = false, .pcuKeyLines = true,
    .getStatus = "HAL_GPIO_EXTI_GetState", .clearStatus = "HAL_GPIO_EXTI_ClearPin", .handlerPorts = kPortNames,
};
// With pcuKeyLines off the masks stay empty and no PCU line is written, not even the closing key.
// The port F handler reads status = HAL_GPIO_EXTI_GetState((PORT_Type*)PF);
const PllGpioDesc kPllGpioTq6b65{
    .altFuncLists = kTq6b65Lists, .secondAfsr = true, .pcuKeyLines = false,
    .getStatus = "HAL_GPIO_EXTI_GetState", .clearStatus = "HAL_GPIO_EXTI_ClearPin", .handlerPorts = kTq6b65HandlerPorts,
};
// The two function names are pasted as text into the handler, so both must take the port first,
// and the clearing one the status second: GPIO_ClearInt(PA, status);
const PllGpioDesc kPllGpioTq6b70{
    .altFuncLists = kTq6b70Lists, .secondAfsr = true, .pcuKeyLines = false,
    .getStatus = "GPIO_GetIntStatus", .clearStatus = "GPIO_ClearInt", .handlerPorts = kPortNames,
};

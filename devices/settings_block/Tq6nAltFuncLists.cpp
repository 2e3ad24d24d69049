// The alternate-function maps of the TQ6N classes, pin by pin: each pin with its (function
// number, name) pairs in rising order, every entry kept (those of function 0 too, which add
// nothing to a register but end the search for their pin). Each list states its entry count,
// which the build checks.
#include "settings_block/Tq6nAltFuncLists.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

// Turns the braced pin tables of the four classes into flat lists of pin, function number and name
// for Init_GPIO to search. Each port is given as a row of PinFuncs, each holding its Func pairs,
// and Port copies them pin by pin into one array sized by the stated count plus an end entry. The
// lists are constexpr, so this work and the count check happen while compiling and only constant
// data is left at run time. The four tables at the end hand out bare pointers without a length, so
// a reader depends on the end entry to stop.
struct Func {
    int code;
    const char* name;
};

struct PinFuncs {
    // Every entry made from this row gets a copy of this number, so an entry's place in the
    // finished list means nothing and a port may leave pins out.
    int pin;
    // In a call of Port the braced pairs last only until that call's expression ends, so Port has
    // to copy them and a PinFuncs must not be kept for later. The names may be copied as pointers
    // because they are string literals, which live as long as the program.
    std::initializer_list<Func> funcs;
};

// The list of a port with exactly N entries, ended by pin -1; another count fails the build.
template <std::size_t N>
constexpr std::array<AltFuncEntry, N + 1> Port(std::initializer_list<PinFuncs> pins)
{
    // One slot more than N, for the end entry. The empty braces give every slot a value at once,
    // which a constant expression needs before C++20.
    std::array<AltFuncEntry, N + 1> out{};
    std::size_t n = 0;
    for (const PinFuncs& p : pins)
        for (const Func& f : p.funcs) {
            // Keeps a surplus entry out of the end slot and stops the writes from running past the
            // array.
            if (n < N)
                out[n] = {p.pin, f.code, f.name};
            // Counts surplus entries too, so the test below sees them: 51 pairs given to Port<50>
            // fill 50 slots and leave n at 51. If only stored entries were counted, the extra one
            // would vanish unnoticed.
            ++n;
        }
    // A throw reached during constant evaluation is a compile error, and this is how a wrong count
    // stops the build. It works because each list is declared constexpr; in a call evaluated at
    // run time the same line would throw an exception instead. When adding or removing a pair,
    // change N with it.
    if (n != N)
        throw "entry count";
    // With n equal to N, the slots 0 to N - 1 are filled and this one is the last. For Port<58> it
    // is index 58 of 59.
    out[N] = {-1, 0, nullptr};
    return out;
}

// ---- TQ6N50x ----

constexpr auto kN50PortA = Port<58>({
    {0, {{0, "T40OUTA"}, {1, "T40INP"}, {4, "AN0"}, {5, "CP0N0"}, {6, "CP0OUT"}}},
    {1, {{0, "T40OUTB"}, {1, "EC40"}, {2, "T42INP"}, {3, "SS10"}, {4, "AN1"}, {5, "CP0P0"}, {7, "SEG19"}}},
    {2, {{0, "T40OUTB"}, {1, "T41INP"}, {2, "TXD10"}, {3, "MOSI10"}, {4, "AN2"}, {5, "CP1N0"}, {6, "CP1OUT"},
          {7, "SEG18"}}},
    {3, {{0, "T41OUTB"}, {1, "EC41"}, {2, "RXD10"}, {3, "MISO10"}, {4, "AN3"}, {5, "CP1P0"}, {6, "ADTRG"},
          {7, "SEG17"}}},
    {4, {{1, "T43INP"}, {2, "SS1"}, {3, "SCK10"}, {4, "AN4"}, {5, "CP0N1"}, {6, "CP1N1"}}},
    {5, {{0, "T40OUTA"}, {1, "T40INP"}, {3, "SCK1"}, {4, "AN5"}, {6, "CP0OUT"}}},
    {6, {{0, "T43OUTA"}, {1, "T43INP"}, {3, "MISO1"}, {4, "AN6"}, {6, "CP1OUT"}, {7, "SEG16"}}},
    {7, {{0, "T43OUTB"}, {1, "EC43"}, {3, "MOSI1"}, {4, "AN7"}, {5, "CP1P1"}, {6, "CP1OUT"}, {7, "SEG15"}}},
    {8, {{2, "LPTXD"}, {4, "AN8"}, {7, "SEG14"}}},
    {9, {{2, "LPRXD"}, {4, "AN9"}, {7, "SEG13"}}},
});
// A name can stand under several pins, such as ADTRG on pins 3, 4 and 7 or SCK0 on pins 3 and 6,
// so a search must match the pin as well as the name.
constexpr auto kN50PortB = Port<50>({
    {0, {{2, "TXD1"}, {4, "AN10"}, {7, "SEG12"}}},
    {1, {{2, "RXD1"}, {4, "AN11"}, {5, "LPDE"}, {7, "SEG11"}}},
    {2, {{0, "T50OUT"}, {7, "SEG10"}}},
    {3, {{0, "T41OUTA"}, {1, "T41INP"}, {2, "LPTXD"}, {3, "SCK0"}, {4, "SCL1"}, {6, "ADTRG"}, {7, "SEG9"}}},
    {4, {{0, "T41OUTB"}, {1, "EC41"}, {2, "LPRXD"}, {4, "SDA1"}, {6, "ADTRG"}, {7, "SEG8"}}},
    {5, {{3, "SS0"}, {5, "LPDE"}, {7, "SEG7"}}},
    {6, {{0, "T42OUTA"}, {1, "T42INP"}, {3, "SCK0"}, {4, "SCL1"}, {7, "SEG6"}}},
    {7, {{0, "T42OUTB"}, {1, "EC42"}, {2, "RTCOUT"}, {3, "MISO0"}, {4, "SDA1"}, {5, "LPDE"}, {6, "ADTRG"},
          {7, "SEG5"}}},
    {8, {{3, "MOSI0"}, {7, "SEG4"}}},
    {9, {{0, "T43OUTA"}, {1, "T43INP"}, {7, "SEG3"}}},
    {10, {{0, "T43OUTB"}, {1, "T43INP"}, {7, "SEG2"}}},
    {11, {{0, "T43INP"}, {7, "SEG1"}}},
    {12, {{1, "T42INP"}, {7, "SEG0"}}},
});
// Pins 8 to 11 give function 7 two names, such as COM4 and SEG25 on pin 8. Either name leads to
// the same number, yet both count towards the 50.
constexpr auto kN50PortC = Port<50>({
    {0, {{0, "CLKO"}, {4, "SC0IN"}, {7, "COM0"}}},
    {1, {{0, "CLKO"}, {2, "TXD0"}, {4, "SC0PWR"}, {7, "COM1"}}},
    {2, {{2, "RXD0"}, {4, "SC0CLK"}, {7, "COM2"}}},
    {3, {{3, "MISO1"}, {4, "SC0RST"}, {5, "SC0RXD"}, {6, "CP0OUT"}}},
    {4, {{3, "MOSI1"}, {4, "SC0DATA"}, {5, "SC0TXD"}, {6, "CP1OUT"}}},
    {5, {{0, "SWDIO"}}},
    {6, {{0, "SWCLK"}, {2, "TXD10"}, {3, "MOSI10"}, {4, "SC0DATA"}, {5, "SC0TXD"}}},
    {7, {{0, "T40OUTA"}, {1, "T40INP"}, {2, "RXD10"}, {3, "MISO10"}, {4, "SC0RST"}, {5, "SC0RXD"}, {6, "SS1"},
          {7, "SEG24"}}},
    {8, {{2, "LPTXD"}, {3, "SCK10"}, {4, "SC0CLK"}, {7, "COM4"}, {7, "SEG25"}}},
    {9, {{2, "LPRXD"}, {3, "SS10"}, {4, "SC0PWR"}, {7, "COM5"}, {7, "SEG26"}}},
    {10, {{2, "TXD1"}, {4, "SC0IN"}, {7, "COM6"}, {7, "SEG27"}}},
    {11, {{2, "RXD1"}, {5, "LPDE"}, {7, "COM7"}, {7, "SEG28"}}},
});
// The number belongs to the pair of pin and name, not to the name alone: SCL0 is function 5 on pin
// 3 but 4 on pin 6.
constexpr auto kN50PortD = Port<37>({
    {0, {{0, "T40OUTB"}, {1, "EC40"}, {3, "SCK1"}, {4, "SC1CLK"}, {5, "CP1N3"}, {7, "SEG29"}}},
    {1, {{0, "T43OUTA"}, {1, "T43INP"}, {3, "MISO1"}, {4, "SC1RST"}, {5, "SC1RXD"}, {6, "CP1P2"}, {7, "SEG30"}}},
    {2, {{0, "T43OUTB"}, {1, "EC43"}, {2, "EC50"}, {3, "MOSI1"}, {4, "SC1DATA"}, {5, "SC1TXD"}, {6, "CP1P3"},
          {7, "SEG31"}}},
    {3, {{2, "TXD0"}, {4, "SC1IN"}, {5, "SCL0"}, {6, "CP1P4"}, {7, "VLC0"}}},
    {4, {{1, "T50INP"}, {2, "RXD0"}, {4, "SC1PWR"}, {5, "SDA0"}, {6, "CP1P5"}}},
    {5, {{0, "BOOT"}}},
    {6, {{4, "SCL0"}, {7, "SEG32"}}},
    {7, {{3, "SS0"}, {4, "SDA0"}, {7, "COM3"}}},
});
// All entries are function 0, so this port adds nothing to AFSR whichever of these names is
// chosen. XIN and XOUT here are why the class's clock description names GPIO-E.
constexpr auto kN50PortE = Port<5>({
    {0, {{0, "SXIN"}}},
    {1, {{0, "SXOUT"}}},
    {2, {{0, "XIN"}}},
    {3, {{0, "XOUT"}}},
    {4, {{0, "RTCOUT"}}},
});
// AN12 to AN15 carry on from AN0 to AN9 on port A and AN10 and AN11 on port B, with function 4 on
// all of them.
constexpr auto kN50PortF = Port<13>({
    {0, {{1, "EC50"}, {4, "AN12"}, {7, "SEG23"}}},
    {1, {{0, "T50OUT"}, {4, "AN13"}, {7, "SEG22"}}},
    {2, {{1, "T50INP"}, {3, "MISO0"}, {4, "AN14"}, {7, "SEG21"}}},
    {3, {{3, "MOSI0"}, {4, "AN15"}, {7, "SEG20"}}},
});

// ---- TQ6N60x ----

constexpr auto kN60PortA = Port<84>({
    {0, {{0, "T40OUTA"}, {1, "T40INP"}, {4, "AN0"}, {5, "CP0N0"}, {6, "CP0OUT"}, {7, "SEG29"}}},
    {1, {{0, "T40OUTB"}, {1, "EC40"}, {2, "T42INP"}, {3, "SS10"}, {4, "AN1"}, {5, "CP0P0"}, {7, "SEG30"}}},
    {2, {{0, "T41OUTA"}, {1, "T41INP"}, {2, "TXD10"}, {3, "MOSI10"}, {4, "AN2"}, {5, "CP1N0"}, {6, "CP1OUT"},
          {7, "SEG31"}, {8, "LPTXD0"}}},
    {3, {{0, "T41OUTB"}, {1, "EC41"}, {2, "RXD10"}, {3, "MISO10"}, {4, "AN3"}, {5, "CP1P0"}, {6, "ADTRG"},
          {7, "SEG32"}, {8, "LPRXD0"}}},
    {4, {{1, "T43INP"}, {2, "SS1"}, {3, "SCK10"}, {4, "AN4"}, {5, "CP0N1"}, {6, "CP1N1"}, {7, "SEG33"},
          {8, "LPDE0"}}},
    {5, {{0, "T40OUTA"}, {1, "T40INP"}, {3, "SCK1"}, {4, "AN5"}, {6, "CP0OUT"}, {7, "SEG34"}}},
    {6, {{0, "T43OUTA"}, {1, "T43INP"}, {3, "MISO1"}, {4, "AN6"}, {6, "CP1OUT"}, {7, "SEG35"}}},
    {7, {{0, "T43OUTB"}, {1, "EC43"}, {3, "MOSI1"}, {4, "AN7"}, {5, "CP1P1"}, {6, "CP1OUT"}, {7, "SEG36"}}},
    {8, {{2, "LPTXD0"}, {4, "AN8"}, {7, "SEG37"}}},
    {9, {{2, "LPRXD0"}, {4, "AN9"}, {7, "SEG38"}}},
    {10, {{3, "LPTXD"}, {4, "AN10"}, {7, "SEG39"}}},
    {11, {{3, "LPRXD"}, {4, "AN11"}, {7, "SEG40"}}},
    {12, {{0, "T40OUTA"}, {1, "T40INP"}, {2, "RXD11"}, {3, "MISO11"}, {7, "SEG41"}}},
    {13, {{0, "T40OUTB"}, {1, "EC40"}, {2, "TXD11"}, {3, "MOSI11"}, {7, "SEG42"}}},
    {14, {{4, "SCL1"}, {7, "SEG43"}}},
    {15, {{4, "SDA1"}, {7, "SEG44"}}},
});
// Function 7 is not a segment output on every pin: pins 0 to 5 have CAPL, CAPH and VLC3 down to
// VLC0 there, and SEG names start at pin 6.
constexpr auto kN60PortB = Port<60>({
    {0, {{0, "T11OUT"}, {1, "T11CAP"}, {7, "CAPL"}}},
    {1, {{1, "EC11"}, {5, "LPDE0"}, {7, "CAPH"}}},
    {2, {{0, "T50OUT"}, {7, "VLC3"}}},
    {3, {{0, "T41OUTA"}, {1, "T41INP"}, {2, "LPTXD1"}, {4, "SCL1"}, {6, "ADTRG"}, {7, "VLC2"}}},
    {4, {{0, "T41OUTB"}, {1, "EC41"}, {2, "LPRXD1"}, {4, "SDA1"}, {6, "ADTRG"}, {7, "VLC1"}}},
    {5, {{3, "SS0"}, {5, "LPDE1"}, {7, "VLC0"}}},
    {6, {{0, "T42OUTA"}, {1, "T42INP"}, {2, "CLKO"}, {3, "SCK0"}, {4, "SCL1"}, {7, "SEG10"}}},
    {7, {{0, "T42OUTB"}, {1, "EC42"}, {2, "RTCOUT"}, {3, "MISO0"}, {4, "SDA1"}, {5, "LPDE1"}, {6, "ADTRG"},
          {7, "SEG9"}}},
    {8, {{3, "MOSI0"}, {7, "SEG8"}}},
    {9, {{0, "T43OUTA"}, {1, "T43INP"}, {2, "T10CAP"}, {3, "SS3"}, {6, "T10OUT"}, {7, "SEG3"}}},
    {10, {{0, "T43OUTB"}, {1, "EC43"}, {2, "EC10"}, {3, "SCK3"}, {7, "SEG2"}}},
    {11, {{0, "T43INP"}, {2, "T11CAP"}, {3, "MISO3"}, {6, "T11OUT"}, {7, "SEG1"}}},
    {12, {{0, "T42INP"}, {2, "EC11"}, {3, "MOSI3"}, {5, "SDA2"}, {7, "SEG0"}}},
});
// Pins 2, 3 and 10 to 13 have both a COM and a SEG name for function 7, so each of them takes two
// entries of the 67 for one number.
constexpr auto kN60PortC = Port<67>({
    {0, {{0, "CLKO"}, {1, "T12CAP"}, {4, "SC0IN"}, {5, "SCL2"}, {6, "T12OUT"}, {7, "COM0"}}},
    {1, {{0, "CLKO"}, {1, "EC12"}, {2, "TXD0"}, {4, "SC0PWR"}, {5, "SCL0"}, {7, "COM1"}}},
    {2, {{2, "RXD0"}, {3, "SCK1"}, {4, "SC0CLK"}, {5, "SDA0"}, {7, "COM2"}, {7, "SEG11"}}},
    {3, {{3, "MISO1"}, {4, "SC0RST"}, {5, "SC0RXD"}, {6, "CP0OUT"}, {7, "COM3"}, {7, "SEG12"}}},
    {4, {{3, "MOSI1"}, {4, "SC0DATA"}, {5, "SC0TXD"}, {6, "CP1OUT"}, {7, "SEG13"}}},
    {5, {{0, "SWDIO"}, {2, "LPRXD1"}}},
    {6, {{0, "SWCLK"}, {2, "LPTXD1"}}},
    {7, {{0, "T40OUTA"}, {1, "T40INP"}, {6, "SS1"}, {7, "SEG14"}}},
    {8, {{2, "TXD10"}, {3, "MOSI10"}, {4, "SC0DATA"}, {5, "SC0TXD"}, {7, "SEG15"}}},
    {9, {{2, "RXD10"}, {3, "MISO10"}, {4, "SC0RST"}, {5, "SC0RXD"}, {7, "SEG16"}}},
    {10, {{2, "LPTXD1"}, {3, "SCK10"}, {4, "SC0CLK"}, {7, "COM4"}, {7, "SEG17"}}},
    {11, {{2, "LPRXD1"}, {3, "SS10"}, {4, "SC0PWR"}, {7, "COM5"}, {7, "SEG18"}}},
    {12, {{2, "TXD11"}, {3, "MOSI11"}, {4, "SC0IN"}, {7, "COM6"}, {7, "SEG19"}}},
    {13, {{2, "RXD11"}, {3, "MISO11"}, {5, "LPDE"}, {7, "COM7"}, {7, "SEG20"}}},
});
// TXD11 and RXD11 are function 7 on pins 0 and 1 here but function 2 on ports A and C, so a number
// can't be carried over from another port.
constexpr auto kN60PortD = Port<53>({
    {0, {{0, "T40OUTB"}, {1, "EC40"}, {2, "SCL2"}, {3, "SCK1"}, {4, "MOSI11"}, {5, "CP1N3"}, {7, "TXD11"}}},
    {1, {{0, "T43OUTA"}, {1, "T43INP"}, {2, "SDA2"}, {3, "MISO1"}, {4, "MISO11"}, {6, "CP1P2"}, {7, "RXD11"}}},
    {2, {{0, "T43OUTB"}, {1, "EC43"}, {2, "EC50"}, {3, "MOSI1"}, {4, "SCK11"}, {6, "CP1P3"}}},
    {3, {{2, "TXD0"}, {4, "SCS11"}, {5, "SCL0"}, {6, "CP1P4"}}},
    {4, {{1, "T50INP"}, {2, "RXD0"}, {5, "SDA0"}, {6, "CP1P5"}}},
    {5, {{0, "BOOT"}, {2, "RTCOUT"}}},
    {6, {{0, "T13OUT"}, {1, "T13CAP"}, {4, "SCL0"}}},
    {7, {{0, "EC13"}, {3, "SS0"}, {4, "SDA0"}}},
    {8, {{0, "T42OUTA"}, {1, "T42CAP"}, {3, "SS0"}, {7, "SEG21"}}},
    {9, {{0, "T42OUTB"}, {1, "EC42"}, {3, "SCK0"}, {7, "SEG22"}}},
    {10, {{0, "T13OUT"}, {1, "T13CAP"}, {3, "MISO0"}, {4, "SCK11"}, {7, "SEG23"}}},
    {11, {{1, "EC13"}, {3, "MOSI0"}, {4, "SS11"}, {7, "SEG24"}}},
});
// Pins 2 and 3 serve either the crystal, with function 0, or MOSI2 and MISO2, with function 3.
// Pins 6 and 7 offer the same two signals when the crystal is in use.
constexpr auto kN60PortE = Port<20>({
    {0, {{0, "SXIN"}}},
    {1, {{0, "SXOUT"}}},
    {2, {{0, "XIN"}, {3, "MOSI2"}}},
    {3, {{0, "XOUT"}, {3, "MISO2"}}},
    {4, {{0, "RTCOUT"}, {3, "SCK2"}}},
    {5, {{3, "SS2"}}},
    {6, {{1, "EC11"}, {3, "MOSI2"}, {6, "ADTRG"}}},
    {7, {{0, "T11OUT"}, {1, "T11CAP"}, {3, "MISO2"}}},
    {8, {{1, "EC10"}, {3, "SCK2"}}},
    {9, {{0, "T10OUT"}, {1, "T10CAP"}, {3, "SS2"}}},
});
// AN12 to AN15 sit here as in TQ6N50x, but AN10 and AN11 are on port A in this class, not on port
// B.
constexpr auto kN60PortF = Port<36>({
    {0, {{1, "EC50"}, {2, "LPRXD0"}, {4, "AN12"}, {5, "SCL2"}, {7, "SEG25"}}},
    {1, {{0, "T50OUT"}, {2, "LPTXD0"}, {2, "SCK0"}, {4, "AN13"}, {5, "SDA2"}, {7, "SEG26"}}},
    {2, {{1, "T50INP"}, {3, "MISO0"}, {4, "AN14"}, {5, "LPDE0"}, {7, "SEG27"}}},
    {3, {{3, "MOSI0"}, {4, "AN15"}, {7, "SEG28"}}},
    {4, {{0, "T12OUT"}, {1, "T12CAP"}, {3, "MOSI3"}, {5, "SCL2"}, {7, "SEG4"}}},
    {5, {{1, "EC12"}, {3, "MISO3"}, {5, "SDA2"}, {7, "SEG5"}}},
    {6, {{0, "T13OUT"}, {1, "T13CAP"}, {3, "SCK3"}, {7, "SEG6"}}},
    {7, {{1, "EC13"}, {3, "SS3"}, {5, "LPDE1"}, {7, "SEG7"}}},
});

// ---- TQ6N65x ----

constexpr auto kN65PortA = Port<51>({
    {0, {{0, "T40OUTA"}, {1, "T40INP"}, {4, "AN0"}, {5, "CP0N0"}, {6, "CP0OUT"}}},
    {1, {{0, "T40OUTB"}, {1, "EC40"}, {3, "SS10"}, {4, "AN1"}, {5, "CP0P0"}}},
    {2, {{0, "T41OUTA"}, {1, "T41INP"}, {2, "TXD10"}, {3, "MOSI10"}, {4, "AN2"}, {5, "CP1N0"}, {6, "CP1OUT"},
          {7, "LPTXD0"}}},
    {3, {{0, "T41OUTB"}, {1, "EC41"}, {2, "RXD10"}, {3, "MISO10"}, {4, "AN3"}, {5, "CP1P0"}, {6, "ADTRG"},
          {7, "LPRXD0"}}},
    {4, {{0, "T42OUTA"}, {1, "T42INP"}, {2, "SS1"}, {3, "SCK10"}, {4, "AN4"}, {5, "CP0N1"}, {6, "CP1N1"},
          {7, "LPDE0"}}},
    {5, {{0, "T42OUTB"}, {1, "EC42"}, {3, "SCK1"}, {4, "AN5"}, {5, "CP0N2"}, {6, "CP1N2"}}},
    {6, {{0, "T43OUTA"}, {1, "T43INP"}, {3, "MISO1"}, {4, "AN6"}, {6, "CP0OUT"}}},
    {7, {{0, "T43OUTB"}, {1, "EC43"}, {3, "MOSI1"}, {4, "AN7"}, {5, "CP1P1"}, {6, "CP1OUT"}}},
});
// The list starts at pin 5; pins 0 to 4 have no entry and so no alternate function to find.
constexpr auto kN65PortC = Port<6>({
    {5, {{0, "SWDIO"}, {2, "LPRXD0"}, {3, "MOSI10"}}},
    {6, {{0, "SWCLK"}, {2, "LPTXD0"}, {3, "MOSI10"}}},
});
// Just pins 3 to 5 are listed. No list of this class goes beyond pin 7, which fits its Init_GPIO
// writing AFSR1 only.
constexpr auto kN65PortD = Port<12>({
    {3, {{0, "T50OUT"}, {2, "TXD0"}, {4, "LPDE0"}, {5, "SCL0"}}},
    {4, {{0, "CLKO"}, {1, "T50INP"}, {2, "RXD0"}, {5, "SDA0"}}},
    {5, {{0, "BOOT"}, {1, "EC50"}, {2, "RTCOUT"}, {3, "SCK1"}}},
});
// T40OUTA and T40OUTB are function 4 on pins 2 and 3, while port A has them as function 0 on pins
// 0 and 1.
constexpr auto kN65PortE = Port<11>({
    {0, {{0, "SXIN"}}},
    {1, {{0, "SXOUT"}}},
    {2, {{0, "XIN"}, {2, "TXD0"}, {4, "T40OUTA"}, {5, "T40INP"}}},
    {3, {{0, "XOUT"}, {2, "RXD0"}, {4, "T40OUTB"}, {5, "EC40"}, {6, "ADTRG"}}},
});

// ---- TQ6W90x ----

constexpr auto kW90PortA = Port<17>({
    {0, {{1, "SDA1"}, {3, "AN0"}}},
    {1, {{1, "SCL1"}, {3, "AN1"}}},
    {2, {{1, "EC12"}, {3, "AN2"}}},
    {3, {{3, "AN3"}}},
    {4, {{3, "AN4"}}},
    {5, {{1, "T12OUT"}, {2, "T12CAP"}, {3, "AN5"}}},
    {6, {{3, "AN6"}}},
    {7, {{3, "AN7"}, {4, "AVREF"}}},
    {8, {{3, "AN11"}}},
    {9, {{3, "AN12"}}},
    {10, {{3, "AN13"}}},
});
// The segment number falls as the pin rises, 39 minus the pin: SEG39 on pin 0, SEG24 on pin 15.
// AN8 to AN10 are here, which is why port A jumps from AN7 on pin 7 to AN11 on pin 8.
constexpr auto kW90PortB = Port<35>({
    {0, {{0, "SEG39"}, {1, "TXD10"}, {2, "MOSI10"}, {3, "AN8"}}},
    {1, {{0, "SEG38"}, {1, "RXD10"}, {2, "MISO10"}, {3, "AN9"}}},
    {2, {{0, "SEG37"}, {2, "SCK10"}, {3, "AN10"}}},
    {3, {{0, "SEG36"}, {1, "BOOT"}, {2, "SS10"}}},
    {4, {{0, "SEG35"}, {2, "SWCLK"}}},
    {5, {{0, "SEG34"}, {2, "SWDIO"}}},
    {6, {{0, "SEG33"}, {1, "TXD1"}}},
    {7, {{0, "SEG32"}, {1, "RXD1"}}},
    {8, {{0, "SEG31"}}},
    {9, {{0, "SEG30"}, {1, "EC15"}}},
    {10, {{0, "SEG29"}, {1, "T16OUT"}, {2, "T16CAP"}}},
    {11, {{0, "SEG28"}, {1, "T15OUT"}, {2, "T15CAP"}}},
    {12, {{0, "SEG27"}}},
    {13, {{0, "SEG26"}}},
    {14, {{0, "SEG25"}}},
    {15, {{0, "SEG24"}}},
});
// Continues the falling segments as 23 minus the pin, down to SEG12 on pin 11. They are function 0
// in this class, not 7 as in TQ6N50x and TQ6N60x.
constexpr auto kW90PortC = Port<18>({
    {0, {{0, "SEG23"}, {1, "T20OUT"}, {2, "T20CAP"}}},
    {1, {{0, "SEG22"}, {1, "T21OUT"}, {2, "T21CAP"}}},
    {2, {{0, "SEG21"}, {1, "EC20"}}},
    {3, {{0, "SEG20"}, {1, "EC21"}}},
    {4, {{0, "SEG19"}}},
    {5, {{0, "SEG18"}}},
    {6, {{0, "SEG17"}}},
    {7, {{0, "SEG16"}}},
    {8, {{0, "SEG15"}}},
    {9, {{0, "SEG14"}}},
    {10, {{0, "SEG13"}}},
    {11, {{0, "SEG12"}}},
});
// Ends the falling run as 11 minus the pin, from SEG11 to SEG4. TXD11 and MOSI11 have separate
// numbers on pin 2, 1 and 2.
constexpr auto kW90PortD = Port<16>({
    {0, {{0, "SEG11"}}},
    {1, {{0, "SEG10"}}},
    {2, {{0, "SEG9"}, {1, "TXD11"}, {2, "MOSI11"}}},
    {3, {{0, "SEG8"}, {1, "RXD11"}, {2, "MISO11"}}},
    {4, {{0, "SEG7"}, {2, "SCK11"}}},
    {5, {{0, "SEG6"}, {2, "SS11"}}},
    {6, {{0, "SEG5"}, {1, "EC11"}}},
    {7, {{0, "SEG4"}, {1, "EC10"}}},
});
// "COM2/SEG0" and "COM3/SEG1" are one name and one entry each, slash included. Pins 8 to 15 have
// no function 0 entry.
constexpr auto kW90PortE = Port<22>({
    {0, {{0, "CAPH"}}},
    {1, {{0, "CAPL"}}},
    {2, {{0, "COM0"}}},
    {3, {{0, "COM1"}}},
    {4, {{0, "COM2/SEG0"}}},
    {5, {{0, "COM3/SEG1"}}},
    {6, {{0, "SEG2"}, {1, "T10OUT"}, {2, "T10CAP"}}},
    {7, {{0, "SEG1"}, {1, "T11OUT"}, {2, "T11CAP"}}},
    {8, {{4, "T13CAP"}}},
    {9, {{3, "SCK11"}}},
    {10, {{3, "RXD11"}, {4, "MISO11"}}},
    {11, {{3, "TXD11"}, {4, "MOSI11"}}},
    {12, {{3, "TXD1"}}},
    {13, {{3, "RXD1"}}},
    {14, {{3, "EC14"}}},
    {15, {{4, "T14CAP"}}},
});
// The crystal pins are on this port, XOUT on 0, XIN on 1, SXIN on 2 and SXOUT on 3, the same
// places the clock check's texts name.
constexpr auto kW90PortF = Port<13>({
    {0, {{0, "XOUT"}, {1, "SCL1"}}},
    {1, {{0, "XIN"}, {1, "SDA1"}}},
    {2, {{0, "SXIN"}}},
    {3, {{0, "SXOUT"}}},
    {4, {{0, "CLKO"}, {1, "VREG"}}},
    {5, {{0, "VLC0"}}},
    {6, {{0, "VLC1"}}},
    {7, {{0, "VLC2"}}},
    {8, {{1, "EC13"}}},
    {9, {{1, "EC14"}}},
});

}  // namespace

// The index is the port, 0 for A to 5 for F, with no bounds check here. The pointers are constant
// expressions, so the table is ready before any run-time initializer could read it.
const AltFuncEntry* const kAltFuncListsTq6n50[6] = {
    kN50PortA.data(), kN50PortB.data(), kN50PortC.data(), kN50PortD.data(), kN50PortE.data(), kN50PortF.data(),
};
const AltFuncEntry* const kAltFuncListsTq6n60[6] = {
    kN60PortA.data(), kN60PortB.data(), kN60PortC.data(), kN60PortD.data(), kN60PortE.data(), kN60PortF.data(),
};
// The two nullptr places must stay: they keep port C at index 2 and port E at index 4. A reader
// has to test for null before it follows the pointer.
const AltFuncEntry* const kAltFuncListsTq6n65[6] = {
    kN65PortA.data(), nullptr, kN65PortC.data(), kN65PortD.data(), kN65PortE.data(), nullptr,
};
// All six ports have a list in this class, unlike TQ6N65x.
const AltFuncEntry* const kAltFuncListsTq6w90[6] = {
    kW90PortA.data(), kW90PortB.data(), kW90PortC.data(), kW90PortD.data(), kW90PortE.data(), kW90PortF.data(),
};

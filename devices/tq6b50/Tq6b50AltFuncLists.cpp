// Alternate-function lists of TQ6B50x: (pin in the port, code, function name), ended by a
// negative pin. Entries of code 0 (the LCD segment and common pins, XOUT, XIN, SXIN, SXOUT and
// CLKO) give the same register value as no entry and are left out.
#include "tq6b50/Tq6b50AltFuncLists.h"

namespace {

// Supplies the pin, code and name triples that become the AFSR register values of ports A to F.
// Two pointer arrays at the end index the lists by port number. AltFuncMap hands one list to
// BuildPortAfsr and, where a family also has alias lists, ORs the result for the alias list into
// it. The pointers carry no length, so a list must keep its negative pin as the last entry.
constexpr AltFuncEntry kPortA[] = {
    {0, 1, "SDA1"},   {0, 3, "AN0"},    {1, 1, "SCL1"},  {1, 3, "AN1"}, {2, 1, "EC12"},  {2, 3, "AN2"},
    {3, 3, "AN3"},    {4, 3, "AN4"},    {5, 1, "T12Out"}, {5, 2, "T12CAP"}, {5, 3, "AN5"}, {6, 3, "AN6"},
    {7, 3, "AN7"},    {7, 4, "AVREF"},  {8, 3, "AN11"},  {9, 3, "AN12"}, {10, 3, "AN13"}, {-1, 0, nullptr},
};

// A pin takes one entry per function: pin 0 has code 1 for TXD10, 2 for MOSI10 and 3 for AN8.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "TXD10"},  {0, 2, "MOSI10"}, {0, 3, "AN8"},    {1, 1, "RXD10"}, {1, 2, "MISO10"}, {1, 3, "AN9"},
    {2, 2, "SCK10"},  {2, 3, "AN10"},   {3, 1, "BOOT"},   {3, 2, "SS10"},  {4, 1, "TXD0"},   {4, 2, "SWCLK"},
    {5, 1, "RXD0"},   {5, 2, "SWDIO"},  {6, 1, "TXD1"},   {7, 1, "RXD1"},  {8, 1, "EC16"},   {9, 1, "EC15"},
    {10, 1, "T16OUT"}, {10, 2, "T16CAP"}, {11, 1, "T15OUT"}, {11, 2, "T15CAP"}, {-1, 0, nullptr},
};

constexpr AltFuncEntry kPortC[] = {
    {0, 1, "T20OUT"}, {0, 2, "T20CAP"}, {1, 1, "T21OUT"}, {1, 2, "T21CAP"}, {2, 1, "EC20"},
    {3, 1, "EC21"},   {5, 1, "SDA2"},   {6, 1, "SCL2"},   {-1, 0, nullptr},
};

constexpr AltFuncEntry kPortD[] = {
    {0, 1, "SCL0"},  {1, 1, "SDA0"},  {2, 1, "TXD11"}, {2, 2, "MOSI11"}, {3, 1, "RXD11"},  {3, 2, "MISO11"},
    {4, 2, "SCK11"}, {5, 2, "SS11"},  {6, 1, "EC11"},  {7, 1, "EC10"},   {-1, 0, nullptr},
};

constexpr AltFuncEntry kPortE[] = {
    {0, 1, "PWM30AA"}, {1, 1, "PWM30AB"}, {2, 1, "PWM30BA"}, {3, 1, "PWM30BB"}, {4, 1, "PWM30CA"},
    {5, 1, "PWM30CB"}, {6, 1, "T10OUT"},  {6, 2, "T10CAP"},  {7, 1, "T11OUT"},  {7, 2, "T11CAP"},
    {8, 1, "TXD13"},   {8, 2, "MOSI13"},  {9, 1, "RXD13"},   {9, 2, "MISO13"},  {10, 2, "SCK13"},
    {11, 2, "SS13"},   {12, 1, "TXD12"},  {12, 2, "MOSI12"}, {13, 1, "RXD12"},  {13, 2, "MISO12"},
    {14, 2, "SCK12"},  {15, 2, "SS12"},   {-1, 0, nullptr},
};

// The parentheses belong to the names, so "(SCL1)" here and "SCL1" in kPortA are different
// strings.
constexpr AltFuncEntry kPortF[] = {
    {0, 1, "(SCL1)"}, {1, 1, "(SDA1)"}, {5, 1, "BLNK"},   {6, 1, "EC30"},   {7, 2, "T30CAP"}, {8, 1, "EC13"},
    {9, 1, "EC14"},   {10, 1, "T13OUT"}, {10, 2, "T13CAP"}, {11, 1, "T14OUT"}, {11, 2, "T14CAP"}, {-1, 0, nullptr},
};

// AltFuncMap does not test the alias pointer of a single port, so a port without aliases needs
// this empty list, not nullptr.
constexpr AltFuncEntry kNone[] = {{-1, 0, nullptr}};
// Pin and code repeat those of T12Out in kPortA. Equal codes leave the ORed value unchanged, while
// 1 and 2 would mix to 3.
constexpr AltFuncEntry kAliasA[] = {{5, 1, "T12O"}, {-1, 0, nullptr}};
constexpr AltFuncEntry kAliasC[] = {{0, 1, "T20O"}, {1, 1, "T21O"}, {-1, 0, nullptr}};
constexpr AltFuncEntry kAliasE[] = {{6, 1, "T10O"}, {7, 1, "T11O"}, {-1, 0, nullptr}};

}  // namespace

// The position is the port number, 0 for A to 5 for F.
const AltFuncEntry* const kAltFuncListsTq6b50[6] = {kPortA, kPortB, kPortC, kPortD, kPortE, kPortF};
const AltFuncEntry* const kAltFuncAliasesTq6b40[6] = {kAliasA, kNone, kAliasC, kNone, kAliasE, kNone};

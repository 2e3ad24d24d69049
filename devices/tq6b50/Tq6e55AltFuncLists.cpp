// Alternate-function lists of TQ6E55x: (pin in the port, code, function name), ended by a
// negative pin. Entries of code 0 (the analog inputs, the timer outputs of code 0, the debug
// and crystal pins) give the same register value as no entry and are left out.
#include "tq6b50/Tq6e55AltFuncLists.h"

namespace {

// Supplies the pin, code and name triples of ports A to F for this family, in the same form as the
// TQ6B50x lists. The array at the end picks a list by port number for the AFSR computation. Many
// functions can be routed to more than one pin, so a name may recur within a port and across
// ports. The negative pin is what ends a list.
constexpr AltFuncEntry kPortA[] = {
    {0, 1, "AVREF"}, {6, 3, "MOSI11"}, {6, 4, "TXD11"}, {7, 3, "MISO11"}, {7, 4, "RXD11"}, {8, 3, "SCK11"},
    {8, 4, "RXD1"},  {9, 4, "TXD1"},   {9, 5, "SS10"},  {-1, 0, nullptr},
};

// T12CAP and EC12 are on pin 5 and again on pin 7, with the same codes 1 and 2.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "T21CAP"}, {0, 2, "EC21"},   {0, 3, "SCK10"},  {0, 5, "SCL1"},   {1, 1, "T20CAP"}, {1, 2, "EC20"},
    {1, 3, "MISO10"}, {1, 4, "RXD10"},  {1, 5, "SDA1"},   {2, 1, "T15CAP"}, {2, 2, "EC15"},   {2, 3, "MOSI10"},
    {2, 4, "TXD10"},  {3, 1, "T14CAP"}, {3, 2, "EC14"},   {3, 3, "MOSI12"}, {3, 4, "TXD12"},  {3, 5, "SDA0"},
    {4, 1, "T13CAP"}, {4, 2, "EC13"},   {4, 3, "MISO12"}, {4, 4, "RXD12"},  {4, 5, "SCL0"},   {5, 1, "T12CAP"},
    {5, 2, "EC12"},   {5, 3, "SCK12"},  {6, 1, "T11CAP"}, {6, 2, "EC11"},   {6, 3, "MISO0"},  {6, 4, "RXD0"},
    {6, 5, "SS12"},   {7, 1, "T12CAP"}, {7, 2, "EC12"},   {7, 3, "MOSI0"},  {7, 4, "TXD0"},   {8, 1, "T11CAP"},
    {8, 2, "EC11"},   {8, 3, "SCK0"},   {10, 4, "RXD1"},  {11, 4, "TXD1"},  {-1, 0, nullptr},
};

// A code belongs to the pin, not to the function: T10CAP is code 4 on pins 2 and 3 but code 1 on
// pin 6.
constexpr AltFuncEntry kPortC[] = {
    {0, 1, "T21CAP"}, {0, 2, "EC21"},   {1, 1, "T14CAP"}, {1, 2, "EC14"},  {2, 1, "CLKO"},  {2, 3, "T10OUT"},
    {2, 4, "T10CAP"}, {3, 3, "T10OUT"}, {3, 4, "T10CAP"}, {5, 2, "EC10"},  {6, 1, "T10CAP"}, {7, 3, "MOSI11"},
    {7, 4, "TXD11"},  {8, 3, "MISO11"}, {8, 4, "RXD11"},  {8, 5, "SDA0"},  {9, 3, "SCK11"}, {9, 5, "SCL0"},
    {10, 3, "SS11"},  {-1, 0, nullptr},
};

// SCL2 is offered on pins 5 and 7, SDA2 on pins 6 and 8, all with code 5.
constexpr AltFuncEntry kPortD[] = {
    {0, 5, "SCL0"},   {1, 5, "SDA0"},   {2, 1, "T21CAP"}, {2, 2, "EC21"},  {3, 1, "T20CAP"}, {3, 2, "EC20"},
    {4, 1, "T13CAP"}, {4, 2, "EC13"},   {4, 3, "SCK12"},  {5, 3, "MOSI12"}, {5, 4, "TXD12"}, {5, 5, "SCL2"},
    {6, 3, "MISO12"}, {6, 4, "RXD12"},  {6, 5, "SDA2"},   {7, 3, "SCK1"},  {7, 5, "SCL2"},   {8, 3, "MISO1"},
    {8, 5, "SDA2"},   {-1, 0, nullptr},
};

constexpr AltFuncEntry kPortE[] = {
    {0, 3, "MOSI1"}, {1, 3, "MISO0"},  {1, 5, "SS1"},  {2, 3, "MISO0"}, {2, 4, "SDA1"}, {3, 3, "SCK0"},
    {3, 4, "SCL1"},  {4, 1, "T20CAP"}, {4, 2, "EC20"}, {4, 5, "SS0"},   {5, 1, "T15CAP"}, {5, 2, "EC15"},
    {6, 3, "SCK1"},  {7, 3, "MISO1"},  {8, 3, "MOSI1"}, {-1, 0, nullptr},
};

// Holds nothing but the end mark, so index 5 still points to a valid list.
constexpr AltFuncEntry kPortF[] = {{-1, 0, nullptr}};

}  // namespace

// The order is fixed by the port number, 0 for A to 5 for F.
const AltFuncEntry* const kAltFuncListsTq6e55[6] = {kPortA, kPortB, kPortC, kPortD, kPortE, kPortF};

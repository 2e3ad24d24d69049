// Alternate-function maps of the table-driven families, pin by pin. Every list also names the
// port function itself with code 0 for each pin it covers, which gives the same nibble as no
// match.
#include "table_driven/AltFuncMaps.h"

#include "frame/PinOps.h"

namespace td {
namespace {

// Holds the alternate-function lists of TQ8D406 and of the TQ4D families and turns a port number
// into its list or its register value. The AltFuncList functions pick the list through Lookup, and
// the AltFuncMap functions pass that list to MapValue, which lets BuildPortAfsr compute the value
// for the device. A port without a list gives nullptr from the first pair and 0 from the second.
// The lists are used through bare pointers, so each must close with this entry, whose negative pin
// can't match a real one; nothing here checks their length.
constexpr AltFuncEntry kEnd{-1, 0, nullptr};

// ---- CDev_TQ8D406 ---------------------------------------------------------------------------
constexpr AltFuncEntry kPortA8D[] = {
    {0, 0, "PA0"}, {0, 6, "CO0"}, {0, 7, "AN0"}, {0, 7, "AO0"},
    {1, 0, "PA1"}, {1, 7, "AN1"}, {1, 7, "AIN0"},
    {2, 0, "PA2"}, {2, 7, "AN2"}, {2, 7, "AIP0"},
    {3, 0, "PA3"}, {3, 3, "CAPEU"}, {3, 7, "AN3"}, {3, 7, "AIP1"},
    {4, 0, "PA4"}, {4, 2, "T0IO"}, {4, 7, "AN4"},
    {5, 0, "PA5"}, {5, 2, "T1IO"}, {5, 7, "AN5"},
    {6, 0, "PA6"}, {6, 2, "T2IO"}, {6, 3, "CAPEV"}, {6, 7, "AN6"}, {6, 7, "AIN1"},
    {7, 0, "PA7"}, {7, 2, "T3IO"}, {7, 3, "CAPEW"}, {7, 4, "CO1"}, {7, 7, "AN7"}, {7, 7, "AO1"},
    {8, 0, "PA8"}, {8, 3, "SCAPEU"}, {8, 4, "CO2"}, {8, 7, "AN8"}, {8, 7, "AO2"},
    {9, 0, "PA9"}, {9, 3, "SCAPEV"}, {9, 7, "AN9"}, {9, 7, "AIN2"},
    {10, 0, "PA10"}, {10, 2, "QEI0_UPDN"}, {10, 3, "SCAPEW"}, {10, 7, "AN10"}, {10, 7, "AIP2"},
    {11, 0, "PA11"}, {11, 7, "AN11"},
    {12, 0, "PA12"}, {12, 1, "SS0"}, {12, 7, "AN12"},
    {13, 0, "PA13"}, {13, 1, "SCK0"}, {13, 2, "QEI0_A"}, {13, 7, "AN13"}, {13, 7, "AIP3"},
    {14, 0, "PA14"}, {14, 1, "MOSI0"}, {14, 2, "QEI0_B"}, {14, 3, "PRTINEV"}, {14, 7, "AN14"}, {14, 7, "AIN3"},
    {15, 0, "PA15"}, {15, 1, "MISO0"}, {15, 2, "QEI0_IDX"}, {15, 3, "OVINEV"}, {15, 4, "CO3"}, {15, 7, "AN15"},
    {15, 7, "AO3"},
    kEnd,
};

// SWCLK and SWDIO are code 4 on pins 8 and 9 but code 3 on pins 0 and 1 of port C, so a code holds
// for its own pin only.
constexpr AltFuncEntry kPortB8D[] = {
    {0, 0, "PB0"}, {0, 3, "MP0UH"},
    {1, 0, "PB1"}, {1, 3, "MP0UL"},
    {2, 0, "PB2"}, {2, 3, "MP0VH"},
    {3, 0, "PB3"}, {3, 3, "MP0VL"},
    {4, 0, "PB4"}, {4, 2, "T4IO"}, {4, 3, "MP0WH"},
    {5, 0, "PB5"}, {5, 2, "T5IO"}, {5, 3, "MP0WL"},
    {6, 0, "PB6"}, {6, 3, "PRTIN0U"},
    {7, 0, "PB7"}, {7, 3, "OVIN0U"}, {7, 4, "CLKO"},
    {8, 0, "PB8"}, {8, 1, "RXD3"}, {8, 3, "PRTIN1U"}, {8, 4, "SWCLK"},
    {9, 0, "PB9"}, {9, 1, "TXD3"}, {9, 3, "OVIN1U"}, {9, 4, "SWDIO"},
    {10, 0, "PB10"}, {10, 2, "SS1"}, {10, 3, "MP1UH"},
    {11, 0, "PB11"}, {11, 2, "SCK1"}, {11, 3, "MP1UL"},
    {12, 0, "PB12"}, {12, 1, "TXD2"}, {12, 2, "MOSI1"}, {12, 3, "MP1VH"},
    {13, 0, "PB13"}, {13, 1, "RXD2"}, {13, 2, "MISO1"}, {13, 3, "MP1VL"},
    {14, 0, "PB14"}, {14, 2, "PRTINEV"}, {14, 3, "MP1WH"},
    {15, 0, "PB15"}, {15, 2, "OVINEV"}, {15, 3, "MP1WL"},
    kEnd,
};

// Pins 2 and 3 have nothing but the port function. RXD0 appears twice, with code 1 on pin 0 and
// code 3 on pin 14.
constexpr AltFuncEntry kPortC8D[] = {
    {0, 0, "PC0"}, {0, 1, "RXD0"}, {0, 3, "SWCLK"}, {0, 4, "nBOOT"},
    {1, 0, "PC1"}, {1, 1, "TXD0"}, {1, 3, "SWDIO"},
    {2, 0, "PC2"},
    {3, 0, "PC3"},
    {4, 0, "PC4"}, {4, 2, "T0IO"},
    {5, 0, "PC5"}, {5, 1, "RXD1"}, {5, 2, "T1IO"}, {5, 3, "QEI1_UPDN"},
    {6, 0, "PC6"}, {6, 1, "TXD1"}, {6, 2, "T2IO"}, {6, 3, "QEI1_A"},
    {7, 0, "PC7"}, {7, 1, "SCL0"}, {7, 2, "T3IO"}, {7, 3, "QEI1_B"},
    {8, 0, "PC8"}, {8, 1, "SDA0"}, {8, 2, "T4IO"}, {8, 3, "QEI1_IDX"},
    {9, 0, "PC9"}, {9, 2, "T5IO"}, {9, 3, "CLKO"},
    {10, 0, "PC10"}, {10, 3, "nRESET"},
    {11, 0, "PC11"}, {11, 2, "T6IO"}, {11, 3, "nBOOT"},
    {12, 0, "PC12"}, {12, 7, "XIN"},
    {13, 0, "PC13"}, {13, 7, "XOUT"},
    {14, 0, "PC14"}, {14, 3, "RXD0"},
    {15, 0, "PC15"}, {15, 3, "TXD0"},
    kEnd,
};

// Covers pins 0 to 3 alone. AN16 to AN19 follow on from AN0 to AN15 on port A, with code 7 on both
// ports.
constexpr AltFuncEntry kPortD8D[] = {
    {0, 0, "PD0"}, {0, 1, "SS0"}, {0, 2, "T6IO"}, {0, 7, "AN16"},
    {1, 0, "PD1"}, {1, 1, "SCK0"}, {1, 2, "T7IO"}, {1, 7, "AN17"},
    {2, 0, "PD2"}, {2, 1, "MOSI0"}, {2, 2, "SCL1"}, {2, 7, "AN18"},
    {3, 0, "PD3"}, {3, 1, "MISO0"}, {3, 2, "SDA1"}, {3, 7, "AN19"},
    kEnd,
};

// Pins 2 to 5 can only give code 0; they are listed so that their port names are found too.
constexpr AltFuncEntry kPortF8D[] = {
    {0, 0, "PF0"}, {0, 1, "SCL1"},
    {1, 0, "PF1"}, {1, 1, "SDA1"},
    {2, 0, "PF2"},
    {3, 0, "PF3"},
    {4, 0, "PF4"},
    {5, 0, "PF5"},
    {6, 0, "PF6"}, {6, 3, "PRTINEW"},
    {7, 0, "PF7"}, {7, 3, "OVINEW"},
    kEnd,
};

// A single pin, number 10, stands at the start of the list: entries are told apart by their pin
// field and not by their index.
constexpr AltFuncEntry kPortG8D[] = {
    {10, 0, "PG10"}, {10, 2, "T7IO"},
    kEnd,
};

// ---- TQ4D families ---------------------------------------------------------------------------
constexpr AltFuncEntry kPortA4D[] = {
    {0, 0, "PA0"}, {0, 7, "AN0"},
    {1, 0, "PA1"}, {1, 7, "AN1"},
    {2, 0, "PA2"}, {2, 7, "AN2"},
    {3, 0, "PA3"}, {3, 7, "AN3"},
    {4, 0, "PA4"}, {4, 2, "T0IO"}, {4, 7, "AN4"}, {4, 7, "CP0A"},
    {5, 0, "PA5"}, {5, 2, "T1IO"}, {5, 3, "CAPEU"}, {5, 7, "AN5"}, {5, 7, "CP0B"},
    {6, 0, "PA6"}, {6, 2, "T2IO"}, {6, 3, "CAPEV"}, {6, 7, "AN6"}, {6, 7, "CP0C"},
    {7, 0, "PA7"}, {7, 2, "T3IO"}, {7, 3, "CAPEW"}, {7, 7, "AN7"}, {7, 7, "CREF"},
    {8, 0, "PA8"}, {8, 7, "AN8"}, {8, 7, "CP1A"},
    {9, 0, "PA9"}, {9, 7, "AN9"}, {9, 7, "CP1B"},
    {10, 0, "PA10"}, {10, 1, "RXD1"}, {10, 3, "SCAPEU"}, {10, 7, "AN10"}, {10, 7, "CP1C"},
    {11, 0, "PA11"}, {11, 1, "TXD1"}, {11, 3, "SCAPEV"}, {11, 7, "AN11"}, {11, 7, "CREF1"},
    {12, 0, "PA12"}, {12, 1, "SS0"}, {12, 2, "QEI0_UPDN"}, {12, 3, "SCAPEW"}, {12, 7, "AN12"},
    {13, 0, "PA13"}, {13, 1, "SCK0"}, {13, 2, "QEI0_A"}, {13, 7, "AN13"},
    {14, 0, "PA14"}, {14, 1, "MOSI0"}, {14, 2, "QEI0_B"}, {14, 3, "PRTINEV"}, {14, 7, "AN14"},
    {15, 0, "PA15"}, {15, 1, "MISO0"}, {15, 2, "QEI0_IDX"}, {15, 3, "OVINEV"}, {15, 7, "AN15"},
    kEnd,
};

// Pins 4 and 5 carry T8IO and T9IO with code 2, where TQ8D406 has T4IO and T5IO with the same
// code, so the two maps can't share this list.
constexpr AltFuncEntry kPortB4D[] = {
    {0, 0, "PB0"}, {0, 3, "MP0UH"},
    {1, 0, "PB1"}, {1, 3, "MP0UL"},
    {2, 0, "PB2"}, {2, 3, "MP0VH"},
    {3, 0, "PB3"}, {3, 3, "MP0VL"},
    {4, 0, "PB4"}, {4, 2, "T8IO"}, {4, 3, "MP0WH"},
    {5, 0, "PB5"}, {5, 2, "T9IO"}, {5, 3, "MP0WL"},
    {6, 0, "PB6"}, {6, 3, "PRTIN0U"},
    {7, 0, "PB7"}, {7, 3, "OVIN0U"},
    {8, 0, "PB8"}, {8, 1, "RXD3"}, {8, 3, "PRTIN1U"},
    {9, 0, "PB9"}, {9, 1, "TXD3"}, {9, 3, "OVIN1U"},
    {10, 0, "PB10"}, {10, 3, "MP1UH"},
    {11, 0, "PB11"}, {11, 3, "MP1UL"},
    {12, 0, "PB12"}, {12, 3, "MP1VH"},
    {13, 0, "PB13"}, {13, 3, "MP1VL"},
    {14, 0, "PB14"}, {14, 3, "MP1WH"},
    {15, 0, "PB15"}, {15, 3, "MP1WL"},
    kEnd,
};

// Several pins have two names for code 3, such as SWCLK and TCK on pin 0 or MOSI0 and RXD0 on pin
// 14. Choosing either gives the same register value.
constexpr AltFuncEntry kPortC4D[] = {
    {0, 0, "PC0"}, {0, 1, "RXD0"}, {0, 3, "SWCLK"}, {0, 3, "TCK"},
    {1, 0, "PC1"}, {1, 1, "TXD0"}, {1, 3, "SWDIO"}, {1, 3, "TMS"},
    {2, 0, "PC2"}, {2, 3, "TDO"},
    {3, 0, "PC3"}, {3, 3, "TDI"},
    {4, 0, "PC4"}, {4, 2, "T0IO"}, {4, 3, "nTRST"},
    {5, 0, "PC5"}, {5, 1, "RXD1"}, {5, 2, "T1IO"},
    {6, 0, "PC6"}, {6, 1, "TXD1"}, {6, 2, "T2IO"},
    {7, 0, "PC7"}, {7, 1, "SCL0"}, {7, 2, "T3IO"},
    {8, 0, "PC8"}, {8, 1, "SDA0"}, {8, 2, "T4IO"},
    {9, 0, "PC9"}, {9, 2, "T8IO"}, {9, 3, "CLKO"},
    {10, 0, "PC10"}, {10, 3, "nRESET"},
    {11, 0, "PC11"}, {11, 2, "T9IO"}, {11, 3, "nBOOT"},
    {12, 0, "PC12"}, {12, 7, "XIN"},
    {13, 0, "PC13"}, {13, 7, "XOUT"},
    {14, 0, "PC14"}, {14, 3, "MOSI0"}, {14, 3, "RXD0"},
    {15, 0, "PC15"}, {15, 3, "MISO0"}, {15, 3, "TXD0"},
    kEnd,
};

// Code 7 is SXIN and SXOUT on pins 0 and 1 but AN16 to AN19 on pins 4 to 7. T0IO to T3IO on pins
// 10 to 13 can also be had on ports A, C and E, with code 2 each time.
constexpr AltFuncEntry kPortD4D[] = {
    {0, 0, "PD0"}, {0, 1, "SS0"}, {0, 7, "SXIN"},
    {1, 0, "PD1"}, {1, 1, "SCK0"}, {1, 7, "SXOUT"},
    {2, 0, "PD2"}, {2, 1, "MOSI0"},
    {3, 0, "PD3"}, {3, 1, "MISO0"},
    {4, 0, "PD4"}, {4, 1, "SCL1"}, {4, 7, "AN16"},
    {5, 0, "PD5"}, {5, 1, "SDA1"}, {5, 7, "AN17"},
    {6, 0, "PD6"}, {6, 1, "TXD2"}, {6, 7, "AN18"},
    {7, 0, "PD7"}, {7, 1, "RXD2"}, {7, 7, "AN19"},
    {8, 0, "PD8"}, {8, 2, "T6IO"}, {8, 3, "WDTO"},
    {9, 0, "PD9"}, {9, 2, "T7IO"}, {9, 3, "STBYO"},
    {10, 0, "PD10"}, {10, 2, "T0IO"}, {10, 3, "AD0S"},
    {11, 0, "PD11"}, {11, 2, "T1IO"}, {11, 3, "AD0E"},
    {12, 0, "PD12"}, {12, 2, "T2IO"}, {12, 3, "AD1S"},
    {13, 0, "PD13"}, {13, 2, "T3IO"}, {13, 3, "AD1E"},
    {14, 0, "PD14"}, {14, 1, "SSO"}, {14, 3, "AD2S"},
    {15, 0, "PD15"}, {15, 1, "SCKO"}, {15, 3, "AD2E"},
    kEnd,
};

// On pins 7 to 9 a timer signal and a QEI1 signal share code 2, so T6IO and QEI1_A on pin 7 give
// the same value.
constexpr AltFuncEntry kPortE4D[] = {
    {0, 0, "PE0"},
    {1, 0, "PE1"}, {1, 7, "AN20"}, {1, 7, "CP2"},
    {2, 0, "PE2"}, {2, 7, "AN21"}, {2, 7, "CREF2"},
    {3, 0, "PE3"}, {3, 1, "SCL0"},
    {4, 0, "PE4"}, {4, 1, "SDA0"},
    {5, 0, "PE5"}, {5, 2, "T5IO"},
    {6, 0, "PE6"}, {6, 2, "T5IO"}, {6, 3, "QEI1_UPDN"},
    {7, 0, "PE7"}, {7, 2, "T6IO"}, {7, 2, "QEI1_A"},
    {8, 0, "PE8"}, {8, 2, "T7IO"}, {8, 2, "QEI1_B"},
    {9, 0, "PE9"}, {9, 2, "T8IO"}, {9, 2, "QEI1_IDX"},
    {10, 0, "PE10"}, {10, 2, "T9IO"},
    {11, 0, "PE11"}, {11, 1, "SCL1"}, {11, 2, "T0IO"},
    {12, 0, "PE12"}, {12, 1, "SDA1"}, {12, 2, "T1IO"},
    {13, 0, "PE13"}, {13, 1, "TXD4"}, {13, 2, "T2IO"},
    {14, 0, "PE14"}, {14, 1, "RXD4"}, {14, 2, "T3IO"},
    {15, 0, "PE15"},
    kEnd,
};

// Pins 8 to 15 have the port function alone. AN22 and AN23 on pins 2 and 3 end the row that AN20
// and AN21 continue on port E.
constexpr AltFuncEntry kPortF4D[] = {
    {0, 0, "PF0"},
    {1, 0, "PF1"},
    {2, 0, "PF2"}, {2, 7, "AN22"}, {2, 7, "CP3"},
    {3, 0, "PF3"}, {3, 7, "AN23"}, {3, 7, "CREF3"},
    {4, 0, "PF4"}, {4, 1, "TXD5"},
    {5, 0, "PF5"}, {5, 1, "RXD5"},
    {6, 0, "PF6"}, {6, 3, "PRTINEW"},
    {7, 0, "PF7"}, {7, 3, "OVINEW"},
    {8, 0, "PF8"}, {9, 0, "PF9"}, {10, 0, "PF10"}, {11, 0, "PF11"},
    {12, 0, "PF12"}, {13, 0, "PF13"}, {14, 0, "PF14"}, {15, 0, "PF15"},
    kEnd,
};

// RXD3 and TXD3 are code 2 on pins 8 and 9 here but code 1 on the same pins of port B. The list
// ends at pin 10.
constexpr AltFuncEntry kPortG4D[] = {
    {0, 0, "PG0"}, {0, 1, "SS2"},
    {1, 0, "PG1"}, {1, 1, "SCK2"},
    {2, 0, "PG2"}, {2, 1, "MOSI2"},
    {3, 0, "PG3"}, {3, 1, "MISO2"},
    {4, 0, "PG4"}, {5, 0, "PG5"}, {6, 0, "PG6"}, {7, 0, "PG7"},
    {8, 0, "PG8"}, {8, 2, "RXD3"},
    {9, 0, "PG9"}, {9, 2, "TXD3"},
    {10, 0, "PG10"},
    kEnd,
};

// The index is the port, 0 for A to 6 for G. The nullptr at index 4 stands for port E and keeps F
// at 5 and G at 6.
constexpr const AltFuncEntry* kMap8D[] = {kPortA8D, kPortB8D, kPortC8D, kPortD8D, nullptr, kPortF8D, kPortG8D};
constexpr const AltFuncEntry* kMap4D[] = {kPortA4D, kPortB4D, kPortC4D, kPortD4D, kPortE4D, kPortF4D, kPortG4D};

// N is taken from the array itself, 7 for both maps, so the range test follows when a map grows.
// Port 4 of kMap8D and ports outside the map, such as -1 or 7, both end in nullptr, and a caller
// can't tell the two cases apart.
template <std::size_t N>
const AltFuncEntry* Lookup(const AltFuncEntry* const (&map)[N], int port)
{
    return port >= 0 && port < static_cast<int>(N) ? map[port] : nullptr;
}

// Tests for null first, so BuildPortAfsr is called with a real list only. The 0 for a port without
// one equals the value of a port whose pins all have code 0. The 64 bits have room for a 4-bit
// code for each of 16 pins.
std::uint64_t MapValue(const CDev_Parent& dev, int port, const AltFuncEntry* list)
{
    return list ? BuildPortAfsr(dev, port, list) : 0;
}

}  // namespace

// The result may be nullptr, for port E among others, and must be tested before it is walked. The
// list is static data, so the caller doesn't free it.
const AltFuncEntry* AltFuncListTQ8D406(int port) { return Lookup(kMap8D, port); }
const AltFuncEntry* AltFuncListTQ4D(int port) { return Lookup(kMap4D, port); }

// For port 4 the lookup gives nullptr and the value is 0; for port 6 the one-pin list of port G
// goes to BuildPortAfsr.
std::uint64_t AltFuncMapTQ8D406(const CDev_Parent& dev, int port) { return MapValue(dev, port, AltFuncListTQ8D406(port)); }
// Ports 0 to 6 all have a list in this map, so the 0 for a missing list comes only from a port
// outside that range.
std::uint64_t AltFuncMapTQ4D(const CDev_Parent& dev, int port) { return MapValue(dev, port, AltFuncListTQ4D(port)); }

}  // namespace td

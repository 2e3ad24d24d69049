// CDev_TQ6B75x: Init_GPIO from the pins' settings (no pin interrupts) and the alternate-function
// map of ports A, B, C and F that gives each port its AFSR1/AFSR2 value.
#include "frame/PinOps.h"
#include "frame/PortInit.h"
#include "settings_block/CDev_TQ6B75x.h"

namespace {

// Each entry gives a pin number, the function number the pin needs, and the signal's name; the
// entry with pin -1 ends the list. PA9, for example, gives USART10_TXD as function 0 and
// USART10_MOSI as function 1. Names may share a pin and a number: AN0 and CP0_N2 are both function
// 10 on PA0, so either choice leads to the same number.
constexpr AltFuncEntry kPortA[] = {
    {0, 0, "USART13_TXD"}, {0, 1, "USART13_MOSI"}, {0, 3, "CP0_OUT"}, {0, 4, "EC20"}, {0, 7, "RTC_TAMP2"},
    {0, 10, "AN0"}, {0, 10, "CP0_N2"},
    {1, 0, "USART13_RXD"}, {1, 1, "USART13_MISO"}, {1, 2, "USART11_SS"}, {1, 4, "EC13"}, {1, 5, "T13CAP"},
    {1, 6, "T13OUT"}, {1, 7, "T20CAP"}, {1, 8, "T20OUT"}, {1, 10, "AN1"}, {1, 10, "CP0_P0"},
    {2, 0, "USART11_TXD"}, {2, 2, "USART11_MOSI"}, {2, 3, "CP1_OUT"}, {2, 4, "EC10"}, {2, 5, "T10CAP"},
    {2, 6, "T10OUT"}, {2, 7, "T20CAP"}, {2, 8, "T20OUT"}, {2, 10, "AN2"}, {2, 10, "CP1_N2"},
    {3, 0, "USART11_RXD"}, {3, 2, "USART11_MISO"}, {3, 4, "EC10"}, {3, 5, "T10CAP"}, {3, 6, "T10OUT"},
    {3, 7, "T20CAP"}, {3, 8, "T20OUT"}, {3, 10, "AN3"}, {3, 10, "CP1_P0"},
    {4, 0, "SPI20_SS"}, {4, 2, "USART11_SCK"}, {4, 10, "AN4"}, {4, 10, "CP0_N0"}, {4, 10, "CP1_N0"},
    {4, 10, "DAC_OUT1"},
    {5, 0, "SPI20_SCK"}, {5, 4, "EC20"}, {5, 10, "AN5"}, {5, 10, "CP0_N1"}, {5, 10, "CP1_N1"}, {5, 10, "DAC_OUT2"},
    {6, 0, "SPI20_MISO"}, {6, 1, "CP0_OUT"}, {6, 3, "BLNK30"}, {6, 4, "EC11"}, {6, 5, "T11CAP"}, {6, 6, "T11OUT"},
    {6, 7, "T40CAP_CH1"}, {6, 8, "T40OUT"}, {6, 9, "RD"}, {6, 10, "AN6"},
    {7, 0, "SPI20_MOSI"}, {7, 1, "CP1_OUT"}, {7, 3, "PWM30AB"}, {7, 4, "EC12"}, {7, 5, "T12CAP"}, {7, 6, "T12OUT"},
    {7, 7, "T40CAP_CH2"}, {7, 8, "T40OUT"}, {7, 9, "A19"}, {7, 10, "AN7"},
    {8, 1, "USART10_SCK"}, {8, 3, "PWM30AA"}, {8, 9, "AD07"},
    {9, 0, "USART10_TXD"}, {9, 1, "USART10_MOSI"}, {9, 3, "PWM30BA"}, {9, 9, "AD06"},
    {10, 0, "USART10_RXD"}, {10, 1, "USART10_MISO"}, {10, 3, "PWM30CA"}, {10, 4, "EC21"}, {10, 9, "AD05"},
    {11, 0, "CP0_OUT"}, {11, 9, "AD04"}, {11, 10, "USBDM"},
    {12, 0, "CP1_OUT"}, {12, 1, "USART10_SS"}, {12, 3, "EC30"}, {12, 4, "T30CAP"}, {12, 9, "AD03"},
    {12, 10, "USBDP"},
    {13, 1, "SWDIO"},
    {14, 0, "USART11_TXD"}, {14, 1, "SWCLK"}, {14, 2, "USART11_MOSI"},
    {15, 0, "USART11_RXD"}, {15, 1, "USART13_SS"}, {15, 2, "USART11_MISO"}, {15, 3, "SPI20_SS"}, {15, 4, "EC21"},
    {15, 9, "ALE"},
    {-1, 0, nullptr},
};

// A signal's number belongs to the pin as well as to the name: I2C0_SCL is function 2 on PB6 but 1
// on PB8, and T20CAP is 5 on PB3 but 7 on PA1. An entry moved to another pin therefore needs its
// number checked again.
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "USART12_SCK"}, {0, 3, "PWM30BB"}, {0, 5, "T21CAP"}, {0, 6, "T21OUT"}, {0, 7, "T40CAP_CH3"},
    {0, 8, "T40OUT"}, {0, 9, "A16"}, {0, 10, "AN8"},
    {1, 1, "USART12_SS"}, {1, 3, "PWM30CB"}, {1, 4, "EC13"}, {1, 5, "T13CAP"}, {1, 6, "T13OUT"}, {1, 9, "A15"},
    {1, 10, "AN9"},
    {2, 4, "EC13"}, {2, 5, "T13CAP"}, {2, 6, "T13OUT"}, {2, 9, "A14"},
    {3, 3, "SPI20_SCK"}, {3, 5, "T20CAP"}, {3, 6, "T20OUT"}, {3, 9, "AD02"},
    {4, 3, "SPI20_MISO"}, {4, 7, "T40CAP_CH1"}, {4, 8, "T40OUT"}, {4, 9, "AD01"},
    {5, 3, "SPI20_MOSI"}, {5, 5, "T21CAP"}, {5, 6, "T21OUT"}, {5, 7, "T40CAP_CH2"}, {5, 8, "T40OUT"}, {5, 9, "AD00"},
    {6, 0, "USART10_TXD"}, {6, 1, "USART10_MOSI"}, {6, 2, "I2C0_SCL"}, {6, 4, "EC11"}, {6, 5, "T11CAP"},
    {6, 6, "T11OUT"}, {6, 7, "T40CAP_CH3"}, {6, 8, "T40OUT"}, {6, 9, "LWR"},
    {7, 0, "USART10_RXD"}, {7, 1, "USART10_MISO"}, {7, 2, "I2C0_SDA"}, {7, 4, "EC12"}, {7, 5, "T12CAP"},
    {7, 6, "T12OUT"}, {7, 9, "CS0"},
    {8, 1, "I2C0_SCL"}, {8, 4, "EC11"}, {8, 5, "T11CAP"}, {8, 6, "T11OUT"},
    {9, 1, "I2C0_SDA"}, {9, 3, "SPI21_SS"}, {9, 4, "EC12"}, {9, 5, "T13CAP"}, {9, 6, "T13OUT"},
    {10, 0, "USART12_TXD"}, {10, 1, "USART12_MOSI"}, {10, 2, "I2C1_SCL"}, {10, 3, "SPI21_SCK"}, {10, 5, "T20CAP"},
    {10, 6, "T20OUT"}, {10, 9, "AD13"},
    {11, 0, "USART12_RXD"}, {11, 1, "USART12_MISO"}, {11, 2, "I2C1_SDA"}, {11, 5, "T20CAP"}, {11, 6, "T20OUT"},
    {11, 9, "AD12"},
    {12, 0, "SPI21_SS"}, {12, 1, "USART12_SCK"}, {12, 3, "BLNK30"}, {12, 4, "EC13"}, {12, 5, "T13CAP"},
    {12, 6, "T13OUT"}, {12, 9, "AD11"},
    {13, 0, "SPI21_SCK"}, {13, 2, "I2C1_SCL"}, {13, 3, "PWM30AB"}, {13, 9, "AD10"},
    {14, 0, "SPI21_MISO"}, {14, 1, "USART12_SS"}, {14, 2, "I2C1_SDA"}, {14, 3, "PWM30BB"}, {14, 4, "EC10"},
    {14, 5, "T10CAP"}, {14, 6, "T10OUT"}, {14, 9, "AD09"},
    {15, 0, "SPI21_MOSI"}, {15, 3, "PWM30CB"}, {15, 4, "EC10"}, {15, 5, "T10CAP"}, {15, 6, "T10OUT"},
    {15, 7, "T21CAP"}, {15, 8, "T32OUT"}, {15, 9, "AD08"},
    {-1, 0, nullptr},
};

// Function 10 holds the analog and crystal names of this port: AN10 to AN15, the comparator inputs
// CP0_P1 and CP1_P1, and SXIN and SXOUT on PC14 and PC15.
constexpr AltFuncEntry kPortC[] = {
    {0, 9, "LWR"}, {0, 10, "AN10"}, {0, 10, "CP0_P1"},
    {1, 9, "AD00"}, {1, 10, "AN11"}, {1, 10, "CP1_P1"},
    {2, 0, "SPI21_MISO"}, {2, 9, "AD01"}, {2, 10, "AN12"},
    {3, 0, "SPI21_MISO"}, {3, 4, "EC13"}, {3, 5, "T13CAP"}, {3, 6, "T13OUT"}, {3, 9, "AD02"}, {3, 10, "AN13"},
    {4, 0, "USART12_TXD"}, {4, 1, "USART12_MOSI"}, {4, 7, "EC40"}, {4, 9, "AD18"}, {4, 10, "AN14"},
    {5, 0, "USART12_RXD"}, {5, 1, "USART12_MISO"}, {5, 5, "T21CAP"}, {5, 6, "T21OUT"}, {5, 9, "AD17"},
    {5, 10, "AN15"},
    {6, 5, "T21CAP"}, {6, 6, "T21OUT"}, {6, 7, "T40CAP_CH1"}, {6, 8, "T40OUT"}, {6, 9, "NWAIT"},
    {7, 7, "T40CAP_CH2"}, {7, 8, "T40OUT"}, {7, 9, "UDS"},
    {8, 7, "T40CAP_CH3"}, {8, 8, "T40OUT"}, {8, 9, "UWR"},
    {9, 7, "EC40"}, {9, 9, "CS3"},
    {10, 0, "USART13_TXD"}, {10, 1, "USART13_MOSI"}, {10, 2, "USART12_TXD"}, {10, 3, "USART12_MOSI"},
    {10, 9, "LDS"}, {10, 9, "CS2"},
    {11, 0, "USART13_RXD"}, {11, 1, "USART13_MISO"}, {11, 2, "USART12_RXD"}, {11, 3, "USART12_MISO"},
    {11, 4, "EC21"}, {11, 9, "RD"},
    {12, 1, "USART13_SCK"}, {12, 3, "USART12_SCK"},
    {13, 7, "RTC_TAMP1"},
    {14, 10, "SXIN"},
    {15, 10, "SXOUT"},
    {-1, 0, nullptr},
};

// Holds nothing but the end entry, so a search of it stops at once without a match.
constexpr AltFuncEntry kNone[] = {{-1, 0, nullptr}};

// PF0 is the one pin in these lists for both CLKO (function 1) and XIN (function 10), so the clock
// output and the crystal input compete for it. CheckClock asks for a pin using XIN and one using
// XOUT whenever the HSE is on.
constexpr AltFuncEntry kPortF[] = {
    {0, 1, "CLKO"}, {0, 10, "XIN"},
    {1, 10, "XOUT"},
    {2, 3, "USART12_SS"}, {2, 5, "T21CAP"}, {2, 6, "T21OUT"}, {2, 7, "EC40"}, {2, 9, "CS1"},
    {-1, 0, nullptr},
};

// Indexed by port, 0 for A to 5 for F, so the order is fixed. Ports D and E have no functions here
// but keep their places through kNone; without them port F would move from index 5 to 3.
constexpr const AltFuncEntry* kAltFunctions[] = {kPortA, kPortB, kPortC, kNone, kNone, kPortF};
// A bit the package has no pin for is 3 in MOD.
constexpr PortInitDesc kPortInit{.altFuncLists = kAltFunctions, .absentMode = 3};
// Counts the places in kAltFunctions, the empty D and E included, and must change together with
// that table.
constexpr int kPorts = 6;

// Written before the ports whatever the package has: the clocks of the four ports on.
constexpr const char* kPreamble[] = {
    "SCU->PER1 = SCU->PER1",
    "\t| (1 << 13)     // GPIOF",
    "\t| (1 << 10)     // GPIOC",
    "\t| (1 << 9) \t    // GPIOB",
    "\t| (1 << 8)  \t// GPIOA",
    "\t;",
    "",
    "//Peripheral Clock Enable Register 1 0:Disable, 1:Enable",
    "SCU->PCER1 = SCU->PCER1",
    "\t| (1 << 13)     // GPIOF",
    "\t| (1 << 10)     // GPIOC",
    "\t| (1 << 9)   \t// GPIOB",
    "\t| (1 << 8)   \t// GPIOA",
    "\t;",
    "",
    "PORT_ACCESS_EN();  // enable writing permittion of ALL PCU register",
};

}  // namespace

std::uint64_t CDev_TQ6B75x::AltFuncMap(int port) const
{
    // Uses the same descriptor that GenInitGpio hands to WritePortBlock, so an edit to the
    // function lists reaches both this value and the generated port code.
    return PortAfsr(*this, kPortInit, port);
}

// The registers of each enabled port.
void CDev_TQ6B75x::GenInitGpio()
{
    PutBeginInitFunction("Init_GPIO");
    // The order matters in the generated code: the port clocks and the write access of
    // PORT_ACCESS_EN have to be on before the port blocks below write their registers.
    for (const char* line : kPreamble)
        PutPeriLine(line);
    for (int port = 0; port < kPorts; ++port) {
        // The entry name is built from the index: port 5 gives 'A' + 5 = 'F' and so "GPIO-F". The
        // sum is an int and needs the cast back to a character. Ports 3 and 4 give "GPIO-D" and
        // "GPIO-E", which PeriDefinitions does not list, so no block is written for them.
        if (EnabledEntry(std::string("GPIO-") + static_cast<char>('A' + port)) >= 0)
            WritePortBlock(*this, kPortInit, port, true);
    }
    // This text reaches the generated function as a comment, so it does not end the write access
    // that the preamble turned on.
    PutPeriLine("//PORT_ACCESS_DIS();  // dnable writing permittion of ALL PCU register");
    PutEndInitFunction("");
}

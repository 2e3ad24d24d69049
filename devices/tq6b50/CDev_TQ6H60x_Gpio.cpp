// CDev_TQ6H60x: Init_GPIO and its pin callbacks from the pins' settings, and the alternate
// functions of each port that give its AFSR value. A name in parentheses is the alternative pin
// of that function.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/PinOps.h"
#include "frame/PortInit.h"
#include "tq6b50/CDev_TQ6H60x.h"

namespace {

// Turns the pin settings into generated GPIO code: the body of Init_GPIO, then a callback function
// for each pin with an interrupt. The tables hold pin, function number and name for one port each
// and end with pin -1; AltFuncMap hands a port's table to BuildPortAfsr, and GenInitGpio writes
// the result with the port's other register words. While it writes Init_GPIO it collects the
// interrupt pins by port, and those lists drive the second pass that writes the callbacks. Ports 0
// to 5 stand for A to F, so tables, letters and register bits rely on one order.
constexpr AltFuncEntry kPortA[] = {
    {0, 5, "CAPN"},
    {1, 0, "SEG22"}, {1, 4, "AN14"}, {1, 4, "AVREF"},
    {2, 0, "SEG21"}, {2, 4, "AN13"},
    {3, 0, "SEG20"}, {3, 4, "AN12"},
    {4, 0, "SEG19"}, {4, 4, "AN11"},
    {5, 0, "SEG18"}, {5, 1, "SDA1"}, {5, 4, "AN10"},
    {6, 0, "SEG17"}, {6, 1, "SCL1"}, {6, 4, "AN9"},
    {7, 0, "SEG16"}, {7, 4, "AN8"},
    {8, 0, "SEG15"}, {8, 4, "AN7"}, {8, 5, "CS0"},
    {9, 0, "SEG14"}, {9, 1, "T12O"}, {9, 2, "T12C"}, {9, 4, "AN6"}, {9, 5, "CS1"},
    {10, 0, "SEG13"}, {10, 1, "(T11O)"}, {10, 2, "(T11C)"}, {10, 4, "AN5"}, {10, 5, "CS2"},
    {11, 0, "SEG12"}, {11, 1, "T13O"}, {11, 2, "T13C"}, {11, 4, "AN4"}, {11, 5, "CS3"},
    {-1, 0, nullptr},
};

// Names can share both pin and function number, as SEG4 and COM7 do on pin 8, so the number alone
// does not tell them apart.
constexpr AltFuncEntry kPortB[] = {
    {0, 0, "SEG11"}, {0, 1, "TXD10"}, {0, 2, "MOSI10"}, {0, 3, "(MOSI20)"}, {0, 4, "AN3"}, {0, 5, "CS4"},
    {1, 0, "SEG10"}, {1, 1, "RXD10"}, {1, 2, "MISO10"}, {1, 3, "(MISO20)"}, {1, 4, "AN2"}, {1, 5, "CS5"},
    {2, 0, "SEG9"}, {2, 2, "SCK10"}, {2, 3, "(SCK20)"}, {2, 4, "AN1"}, {2, 5, "CS6"},
    {3, 1, "BOOT"}, {3, 2, "SS10"}, {3, 3, "(SS20)"},
    {4, 0, "SEG8"}, {4, 1, "TXD0"}, {4, 2, "EC30"}, {4, 4, "AN0"}, {4, 5, "CS7"},
    {5, 0, "SEG7"}, {5, 1, "RXD0"}, {5, 2, "(T30C)"}, {5, 5, "CS8"},
    {6, 0, "SEG6"},
    {7, 0, "SEG5"},
    {8, 0, "SEG4"}, {8, 0, "COM7"},
    {9, 0, "SEG3"}, {9, 0, "COM6"},
    {10, 0, "SEG2"}, {10, 0, "COM5"}, {10, 1, "TXD1"}, {10, 2, "EC12"}, {10, 5, "CS9"},
    {11, 0, "SEG1"}, {11, 1, "RXD1"}, {11, 2, "EC13"}, {11, 5, "CS10"},
    {-1, 0, nullptr},
};

constexpr AltFuncEntry kPortC[] = {
    {0, 1, "T20O"}, {0, 2, "T20C"}, {0, 5, "CS11"},
    {1, 1, "T21O"}, {1, 2, "T21C"}, {1, 3, "MOSI20"}, {1, 5, "CS12"},
    {2, 2, "EC20"}, {2, 3, "MISO20"}, {2, 5, "CS13"},
    {3, 2, "EC21"}, {3, 3, "SCK20"}, {3, 5, "CS14"}, {3, 5, "ISEG15"},
    {4, 1, "(T21O)"}, {4, 2, "(T10C)"}, {4, 3, "SS20"}, {4, 5, "CS15"}, {4, 5, "ISEG14"},
    {-1, 0, nullptr},
};

// Only a name wholly in parentheses is an alternative: (MOSI21) on pin 2 has its main place on
// port E pin 2, while BLNK(PWM) is a plain name.
constexpr AltFuncEntry kPortD[] = {
    {0, 1, "SCL0"}, {0, 2, "EC10"}, {0, 3, "CLKO"}, {0, 5, "CS16"}, {0, 5, "ISEG13"},
    {1, 1, "SDA0"}, {1, 2, "EC11"}, {1, 5, "CS17"}, {1, 5, "ISEG12"}, {1, 5, "ICOM12"},
    {2, 1, "TXD11"}, {2, 2, "MOSI11"}, {2, 3, "(MOSI21)"}, {2, 5, "CS18"}, {2, 5, "ISEG11"}, {2, 5, "ICOM11"},
    {3, 1, "RXD11"}, {3, 2, "MISO11"}, {3, 3, "(MISO21)"}, {3, 5, "CS19"}, {3, 5, "ISEG10"}, {3, 5, "ICOM10"},
    {4, 1, "BLNK(PWM)"}, {4, 2, "SCK11"}, {4, 3, "(SCK21)"}, {4, 5, "CS20"}, {4, 5, "ISEG9"}, {4, 5, "ICOM9"},
    {5, 2, "SS11"}, {5, 3, "(SS21)"}, {5, 5, "CS21"}, {5, 5, "ISEG8"}, {5, 5, "ICOM8"},
    {-1, 0, nullptr},
};

// The one table that reaches pin 12, so the interrupt loop has to run that far.
constexpr AltFuncEntry kPortE[] = {
    {0, 1, "T11O"}, {0, 2, "T11C"}, {0, 5, "CS22"}, {0, 5, "ISEG7"}, {0, 5, "ICOM7"},
    {1, 1, "T10O"}, {1, 2, "T10C"}, {1, 3, "BLNK(PWM)"}, {1, 5, "CS23"}, {1, 5, "ISEG6"}, {1, 5, "ICOM6"},
    {2, 1, "PWM30CB"}, {2, 2, "(SCL0)"}, {2, 3, "MOSI21"}, {2, 5, "ISEG5"}, {2, 5, "ICOM5"},
    {3, 0, "COM4"}, {3, 0, "SEG4"}, {3, 1, "PWM30CA"}, {3, 2, "(SDA0)"}, {3, 3, "MISO21"}, {3, 5, "ISEG4"}, {3, 5, "ICOM4"},
    {4, 0, "COM3"}, {4, 0, "SEG31"}, {4, 1, "PWM30BB"}, {4, 3, "SCK21"}, {4, 5, "ISEG3"}, {4, 5, "ICOM3"},
    {5, 0, "COM2"}, {5, 1, "PWM30BA"}, {5, 3, "SS21"}, {5, 5, "ISEG2"}, {5, 5, "ICOM2"},
    {6, 0, "COM1"}, {6, 1, "PWM30AB"}, {6, 5, "ISEG1"}, {6, 5, "ICOM1"},
    {7, 0, "COM0"}, {7, 1, "PWM30AA"}, {7, 5, "ISEG0"}, {7, 5, "ICOM0"},
    {8, 0, "SEG30"}, {8, 4, "VLC3"},
    {9, 0, "SEG29"}, {9, 4, "VLC2"},
    {10, 0, "SEG28"}, {10, 4, "VLC1"},
    {11, 0, "SEG27"}, {11, 4, "VLC0"},
    {12, 0, "nRESET"},
    {-1, 0, nullptr},
};

// Pins 4 to 7 carry SXIN, SXOUT, XIN and XOUT as function 4; giving such a pin another function
// takes it from the crystal.
constexpr AltFuncEntry kPortF[] = {
    {0, 0, "SEG26"}, {0, 3, "SWDIO"},
    {1, 0, "SEG25"}, {1, 3, "SWCLK"},
    {2, 0, "SEG24"}, {2, 3, "(CLKO)"},
    {3, 0, "SEG23"}, {3, 2, "T30C"},
    {4, 1, "(TXD1)"}, {4, 4, "SXIN"},
    {5, 1, "(RXD1)"}, {5, 2, "(EC30)"}, {5, 4, "SXOUT"},
    {6, 1, "(TXD0)"}, {6, 2, "(SDA1)"}, {6, 4, "XIN"},
    {7, 1, "(RXD0)"}, {7, 2, "(SCL1)"}, {7, 4, "XOUT"},
    {-1, 0, nullptr},
};

constexpr const AltFuncEntry* kAltFunctions[] = {kPortA, kPortB, kPortC, kPortD, kPortE, kPortF};
// Must match the number of tables in kAltFunctions, since it is the bound for indexing them.
constexpr int kPorts = 6;
constexpr int kIrqPins = 13;  // pins 13 to 15 get no interrupt lines

// Indexed by TriggerCode, which returns 0, 1 or 3: code 0 is dropped before the lookup and 2 does
// not occur, hence the null slots.
const char* const kTriggerNames[] = {nullptr, "GPIO_IRQ_TRIG_LEVEL", nullptr, "GPIO_IRQ_TRIG_EDGE"};
const char* const kPolarityNames[] = {nullptr, "GPIO_IRQ_LOW_OR_FALLING", "GPIO_IRQ_HIGH_OR_RISING",
                                      "GPIO_IRQ_FALLING_AND_RISING"};

// The interrupt choice of a pin, held to the seven the port page offers.
int IrqChoice(const pinStruct& p) { return std::clamp(p.irqMode, 0, 6); }
// 0 none, 1 level (choices 1 to 3), 3 edge (4 to 6).
int TriggerCode(int choice) { return choice == 0 ? 0 : (choice <= 3 ? 1 : 3); }
// 1 low or falling, 2 high or rising, 3 both.
int PolarityCode(int choice) { return choice <= 3 ? choice : choice - 3; }

// GenInitGpio fills in %d with the pin number; $c stays for WriteHandlerTemplate, which is given
// the port. The finished name has to equal the one registered in Init_GPIO, such as
// APP_GPIOA5_IRQ_Callback.
constexpr const char* kPinCallback =
    "void\tAPP_GPIO$c%d_IRQ_Callback(void *context)\n"
    "{\n"
    "\t/* GPIO-$c.%d interrupt */\n"
    "\t//TO DO: Add your code from here.\n"
    "\t\n"
    "}\n";

}  // namespace

std::uint64_t CDev_TQ6H60x::AltFuncMap(int port) const
{
    // The range check comes before the table lookup, so a port outside 0 to 5 yields 0.
    return port >= 0 && port < kPorts ? BuildPortAfsr(*this, port, kAltFunctions[port]) : 0;
}

void CDev_TQ6H60x::GenInitGpio()
{
    PutBeginInitFunction("Init_GPIO");
    WritePeriLine("%s", "GPIO_Access_Enable();");
    std::vector<int> callbacks[kPorts];
    for (int port = 0; port < kPorts; ++port) {
        const char x = static_cast<char>('A' + port);
        // A port whose entry is not enabled gets no register lines and no interrupts, and its
        // callback list stays empty.
        if (EnabledEntry(std::string("GPIO-") + x) < 0)
            continue;
        WritePeriLine("%s", "");
        WritePeriLine("// GPIO-%c --------------", x);
        // Port A is bit 8 and port F bit 13, in this register and the next.
        WritePeriLine("SCU->PER1 |= (1 << %d);", port + 8);
        WritePeriLine("SCU->PCER1 |= (1 << %d);", port + 8);
        // A bit without a pin reads 3 in MOD.
        WritePortWordLines(*this, x, BuildPortWords(*this, x, 3), AltFuncMap(port), true);
        for (int n = 0; n < kIrqPins; ++n) {
            // Null for a bit without a pin, which then counts as choice 0, no interrupt.
            const pinStruct* p = PortBitPin(*this, x, n);
            const int choice = p ? IrqChoice(*p) : 0;
            if (TriggerCode(choice) == 0)
                continue;
            callbacks[port].push_back(n);
            WritePeriLine("HAL_GPIO_SetIRQHandler(PORT%c, PIN%d, APP_GPIO%c%d_IRQ_Callback, NULL);", x, n, x, n);
            // Choice 5 gives trigger code 3 and polarity code 5 - 3 = 2: an edge interrupt on the
            // rising edge. The handler is set in the line before, so it is in place once the
            // interrupt is enabled.
            WritePeriLine("HAL_GPIO_EnableIRQ(PORT%c, PIN%d, %s, %s, %s);", x, n, kTriggerNames[TriggerCode(choice)],
                          kPolarityNames[PolarityCode(choice)], "DRIVER_PRIORITY_LOWEST");
        }
    }
    WritePeriLine("%s", "GPIO_Access_Disable();");
    PutEndInitFunction("");

    // The callbacks are functions of their own, so they can only be written once Init_GPIO is
    // closed.
    for (int port = 0; port < kPorts; ++port) {
        for (int n : callbacks[port]) {
            // A fresh copy for each pin, because the replacement changes the text in place.
            std::string text = kPinCallback;
            ReplaceAll(text, "%d", std::to_string(n));
            WriteHandlerTemplate(text.c_str(), port);
        }
    }
}

// CDev_TQ8B80x: the alternate functions of ports A to F and init_GPIO.
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/RegisterStylePorts.h"

namespace {

// Pin of the port, 2-bit mode code, function name; a pin whose selected function is not listed
// for its bit keeps code 0 (plain GPIO).
constexpr AltFuncEntry kPortA[] = {
    {0, 3, "AN0"}, {1, 3, "AN1"}, {2, 3, "AN2"}, {3, 3, "AN3"}, {4, 3, "AN4"}, {5, 3, "AN5"},
    {6, 1, "T0C"}, {6, 3, "AN6"}, {7, 1, "T1C"}, {7, 3, "AN7"}, {8, 1, "T2C"}, {9, 1, "T3C"},
    {10, 1, "T4C"}, {11, 1, "T5C"}, {12, 1, "T6C"}, {13, 1, "T7C"}, {14, 1, "T8C"}, {14, 3, "AN14"},
    {15, 1, "T9C"}, {15, 3, "AN15"}, {-1, 0, nullptr},
};
constexpr AltFuncEntry kPortB[] = {
    {0, 1, "T0O"}, {1, 1, "T1O"}, {2, 1, "T2O"}, {3, 1, "T3O"}, {4, 1, "T4O"}, {5, 1, "T5O"},
    {6, 1, "T6O"}, {7, 1, "T7O"}, {8, 1, "T8O"}, {9, 1, "T9O"}, {10, 1, "SS0"}, {11, 1, "SCK0"},
    {12, 1, "MOSI0"}, {13, 1, "MISO0"}, {14, 1, "SCL0"}, {15, 1, "SDA0"}, {-1, 0, nullptr},
};
constexpr AltFuncEntry kPortC[] = {
    {0, 1, "nTRST"}, {1, 1, "TDI"}, {2, 1, "TMS"}, {2, 1, "SWDIO"}, {3, 1, "TCK"}, {3, 1, "SWCLK"},
    {4, 1, "TDO"}, {6, 1, "nRESET"}, {8, 1, "RXD0"}, {9, 1, "TXD0"}, {10, 1, "RXD2"}, {11, 1, "TXD2"},
    {12, 1, "STBYO"}, {13, 1, "CLKO"}, {14, 1, "XTALO"}, {15, 1, "XTALI"}, {-1, 0, nullptr},
};
constexpr AltFuncEntry kPortD[] = {
    {0, 1, "PWM0"}, {1, 1, "PWM1"}, {2, 1, "PWM2"}, {3, 1, "PWM3"}, {4, 1, "PWM4"}, {5, 1, "PWM5"},
    {6, 1, "PWM6"}, {7, 1, "PWM7"}, {8, 1, "SS1"}, {9, 1, "SCK1"}, {10, 1, "MOSI1"}, {11, 1, "MISO1"},
    {12, 1, "RXD1"}, {13, 1, "TXD1"}, {14, 1, "SCL1"}, {15, 1, "SDA1"}, {-1, 0, nullptr},
};
constexpr AltFuncEntry kPortE[] = {
    {0, 1, "PWMB0"}, {1, 1, "PWMB1"}, {2, 1, "PWMB2"}, {3, 1, "PWMB3"}, {4, 1, "PWMB4"}, {5, 1, "PWMB5"},
    {6, 1, "PWMB6"}, {6, 2, "RXD3"}, {7, 1, "PWMB7"}, {7, 2, "TXD3"}, {8, 1, "SXIN"}, {9, 1, "SXOUT"},
    {11, 1, "TraceD3"}, {12, 1, "TraceD2"}, {13, 1, "TraceD1"}, {14, 1, "TraceD0"}, {15, 1, "TraceCLK"},
    {-1, 0, nullptr},
};
// "AN13" is code 1, unlike the other analog inputs; kept as the device takes it.
constexpr AltFuncEntry kPortF[] = {
    {0, 3, "AN8"}, {1, 3, "AN9"}, {2, 3, "AN10"}, {3, 3, "AN11"}, {4, 3, "AN12"}, {5, 1, "AN13"}, {-1, 0, nullptr},
};
constexpr const AltFuncEntry* kPortLists[] = {kPortA, kPortB, kPortC, kPortD, kPortE, kPortF};
constexpr int kPorts = 6;

// Pins PC0 to PC4, PC6 and PC7 keep what the register holds (debug port and reset pin).
constexpr std::uint32_t kPortCSetMask = 0xFFFF0C00;

// Written after the NVIC declaration, which only a port with a pin interrupt needs.
constexpr const char* kInitHead[] = {
    "//Peripheral Enable Register 1  0:Disable, 1:Enable",
    "PMU->PER = PMU->PER",
    "\t| (1 << 13)   // GPIOF",
    "\t| (1 << 12)   // GPIOE",
    "\t| (1 << 11)   // GPIOD",
    "\t| (1 << 10)   // GPIOC",
    "\t| (1 << 9)    // GPIOB",
    "\t| (1 << 8)    // GPIOA",
    "\t;",
    "//Peripheral Clock Enable Register 1 0:Disable, 1:Enable",
    "PMU->PCCR = PMU->PCCR",
    "\t| (1 << 8)    // GPIO",
    "\t;",
    "",
    "//--------------------------------------------------------------",
    "//\tPORT INIT",
    "//\t\tPA, PB, PC, PD, PE, PF",
    "//--------------------------------------------------------------",
    "",
};

}  // namespace

std::uint32_t CDev_TQ8B80x::AltFuncMap(int port) const
{
    return port >= 0 && port < kPorts ? BuildPortModeReg(port, kPortLists[port]) : 0;
}

// The first pin of port p (in bit order) with an interrupt trigger, or nullptr.
const pinStruct* CDev_TQ8B80x::FirstInterruptPin(int p) const
{
    for (int bit = 0; bit < 16; ++bit)
        if (const pinStruct* pin = Pin(PortBitPin(*this, p, bit)); pin && pin->irqMode != 0)
            return pin;
    return nullptr;
}

// A port is written when its list entry exists and is enabled; the first of its pins (in bit
// order) with an interrupt trigger gives the port its NVIC set-up and a handler stub. The NVIC
// set-up's variable is declared only where a port uses it, so that a build with warnings as
// errors takes a project without pin interrupts.
void CDev_TQ8B80x::GenInitGpio()
{
    BeginInitFunction("%s", "init_GPIO");
    bool marked[kPorts] = {};
    bool anyMarked = false;
    for (int p = 0; p < kPorts; ++p) {
        marked[p] = EnabledEntry(Sprintf("GPIO-%c", static_cast<char>('A' + p))) >= 0 && FirstInterruptPin(p);
        anyMarked = anyMarked || marked[p];
    }
    if (anyMarked) {
        WritePeriLine("%s", "NVIC_IntrConfig\tnvic_config;");
        WritePeriLine("%s", "");
    }
    for (const char* line : kInitHead)
        WritePeriLine("%s", line);
    for (int p = 0; p < kPorts; ++p) {
        const char letter = static_cast<char>('A' + p);
        if (EnabledEntry(Sprintf("GPIO-%c", letter)) < 0)
            continue;
        if (p > 0)
            WritePeriLine("%s", "");
        WritePeriLine("// GPIO-%c --------------", letter);
        if (p == 2) {
            WritePeriLine("PC%c->MR = (PCC->MR & 0xF3FF) | 0x%08X;", letter, AltFuncMap(p) & kPortCSetMask);
            WritePeriLine("PC%c->CR = (PCC->CR & 0xF3FF) | 0x%08X;", letter, BuildPortCtrlReg(p) & kPortCSetMask);
        } else {
            WritePeriLine("PC%c->MR = 0x%08X;", letter, AltFuncMap(p));
            WritePeriLine("PC%c->CR = 0x%08X;", letter, BuildPortCtrlReg(p));
        }
        WritePeriLine("PC%c->PCR = 0x%08X;", letter, BuildPortFlagReg(0, p));
        WritePeriLine("PC%c->DER = 0x%08X;", letter, BuildPortFlagReg(1, p));
        WritePeriLine("PC%c->IER = 0x%08X;", letter, BuildPortIntReg(0, p));
        WritePeriLine("PC%c->ICR = 0x%08X;", letter, BuildPortIntReg(1, p));
        WritePeriLine("//PC%c->DPR = 0x0A;\t// set debounce prescaler", letter);
        if (marked[p]) {
            WritePeriLine("%s", "");
            WritePeriLine("nvic_config.nIRQ_Number = IRQ_GPIO%c;", letter);
            WritePeriLine("nvic_config.Preemption_Priority= PRIO_GPIO%c_PREEMPTION;", letter);
            WritePeriLine("nvic_config.Subpriority= PRIO_GPIO%c_SUBPRIORITY;", letter);
            WritePeriLine("%s", "nvic_config.IntrEnable = INTR_ENABLE;");
            WritePeriLine("%s", "NVIC_ConfigureInterrupt(NVIC, &nvic_config);");
        }
    }
    WritePeriLine("%s", "//PORT_ACCESS_DIS();");
    EndInitFunction("%s", "");
    for (int p = 0; p < kPorts; ++p)
        if (marked[p])
            WriteHandlerStub("GPIO%c_Handler(void)", static_cast<char>('A' + p));
}

// CDev_TQ6B40x: its peripheral list and the descriptions it makes from those of TQ6B50x.
#include "tq6b50/CDev_TQ6B40x.h"

#include "tq6b50/Tq6b50AltFuncLists.h"

// The timer outputs are named "T10O" and so on here.
const char* const CDev_TQ6B40x::PeriDefinitions[] = {
    "Clock XIN XOUT SXIN SXOUT CLKO",
    "GPIO-A PA",
    "GPIO-B PB",
    "GPIO-C PC",
    "GPIO-D PD",
    "GPIO-E PE",
    "GPIO-F PF",
    "ADC AN# AVREF",
    "I2C0 SDA0 SCL0",
    "I2C1 SDA1 SCL1",
    "TIMER10 T10O T10CAP EC10",
    "TIMER11 T11O T11CAP EC11",
    "TIMER12 T12O T12CAP EC12",
    "TIMER20 T20O T20CAP EC20",
    "TIMER21 T21O T21CAP EC21",
    "TIMER30_PWM PWM30AA PWM30AB PWM30BA PWM30BB PWM30CA PWM30CB T30CAP EC30 BLNK",
    "UART0 TXD0 RXD0",
    "UART1 TXD1 RXD1",
    "USART10 TXD10 RXD10 MOSI10 MISO10 SCK10 SS10",
    "USART11 TXD11 RXD11 MOSI11 MISO11 SCK11 SS11",
    "WakeupTimer",
    "WatchTimer",
    "WDT",
    "OPTION",
    nullptr,
};

namespace {

// The XMOSC box shows the crystal setting also while the oscillator is off, the CLKO text has
// its own form, and "OFF" of the CLKO divider also puts the divider back to 1/1.
constexpr ClockTq6b50ViewStyle kClockView{.hircNote = "(40MHz)",
                                          .hircLabel = "HIRC (40MHz)",
                                          .nominalXmosc = true,
                                          .clkoFormat = "CLKO (%2.3lf%cHz)",
                                          .offClearsClkoDivider = true};

// Every block of TQ6B50x, those of the channels this list lacks included, with this list.
const FamilyDesc& Frame40()
{
    static const FamilyDesc frame = [] {
        FamilyDesc d = CDev_TQ6B50x::FrameDescription();
        d.periDefinitions = CDev_TQ6B40x::PeriDefinitions;
        return d;
    }();
    return frame;
}

// A database that names the timer outputs as this list does gets their alternate-function
// codes too.
const Tq6b50FamilyDesc& Family40()
{
    static const Tq6b50FamilyDesc family = [] {
        Tq6b50FamilyDesc d = CDev_TQ6B50x::GroupDescription();
        d.clock.view = &kClockView;
        d.gpio.altFuncAliases = kAltFuncAliasesTq6b40;
        return d;
    }();
    return family;
}

}  // namespace

CDev_TQ6B40x::CDev_TQ6B40x() : CDev_TQ6B50x(Frame40(), Family40())
{
    family = "TQ6B40x";
    hasClockView = true;
    CDev_TQ6B50x::ResetDefaults();
}

// CDev_TQ6B60x: the device family TQ6B60x on the PLL frame: its peripheral list, settings
// blocks, defaults, dispatch, the orders of recomputation, checks, generation and project
// records, and the steps the class carries out itself (ADC, UART, USART, SPI, watch timer and
// watchdog values and checks, Init_ADC).
#pragma once

#include <string>

#include "pll/PllFamily.h"

class PropertyGrid;

class CDev_TQ6B60x : public PllFamily {
public:
    CDev_TQ6B60x();

    static const char* const PeriDefinitions[];

    // The clock fields and the blocks of a new project.
    void ResetDefaults() override;
    // The shared port page, in the form without the interrupt-line item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                           int choiceIndex);

    // Steps of the recomputation the class carries out itself; MCLK is the peripheral clock.
    static bool AdcClockStep(FamilyFrame& family);
    static bool UartBaudStep(FamilyFrame& family);
    static bool UsartBaudStep(FamilyFrame& family);
    static bool SpiBaudStep(FamilyFrame& family);
    static bool WatchTimerStep(FamilyFrame& family);
    static bool WdtStep(FamilyFrame& family);
    // Its own checks.
    static bool CheckAdcStep(FamilyFrame& family);
    static bool CheckUartStep(FamilyFrame& family);
    static bool CheckSpiStep(FamilyFrame& family);
    static bool CheckWatchTimerStep(FamilyFrame& family);
    static bool CheckWdtStep(FamilyFrame& family);
    // Init_ADC for the enabled ADC entry.
    static void GenInitAdcStep(FamilyFrame& family);
};

// Operations whose bodies several families share: pin capabilities, a port's alternate-function
// and interrupt register values, timer period fitting, the ADC prescaler refresh and the SPI edit.
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"

class CDev_Parent;
class PropertyGrid;

// Body of CDev_TQ6B60x::InitPinCaps: a port pin offers everything (0x7F) and starts as input.
void InitPinCapsAll(CDev_Parent& dev, int pin);
// Body of CDev_TQ8D406::InitPinCaps: caps 0x3F and the reset mode of the pin.
void InitPinCapsAnalog(CDev_Parent& dev, int pin);

// Four bits per port bit: low 32 bits for bits 0 to 7, high 32 bits for bits 8 to 15.
std::uint64_t BuildPortAfsr(const CDev_Parent& dev, int port, const AltFuncEntry* list);
// Body of CDev_TQ8B80x::BuildPortIntReg: two bits per port bit, selector 0 the enable register.
std::uint32_t BuildPortIntReg(const CDev_Parent& dev, int selector, int port);

// Fits the requested period value[index] (ms) to a count in word[index] and stores the achieved period.
void FitTimerPeriod(RegImage& block, int width, int index, int offset, double clockHz);

// Body of CDev_TQ6B50x::RefreshAdcGrid.
bool RefreshAdcGrid(PropertyGrid* grid, int adcPrescaler, double adcClockHz);
// Body of CDev_TQ6N65x::OnSpiPropChanged on the SPI block of one instance.
bool OnSpiPropChanged(RegImage& spi, const std::string& group, const std::string& item,
                      const std::string& value, int choiceIndex);

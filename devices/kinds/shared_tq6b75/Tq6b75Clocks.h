// What the TQ6B75x kinds read of their family: the clock frequencies its clock computation
// produces. The family implements this; a kind reaches it with HostOf<Tq6b75Clocks>.
#pragma once

#include <cstdint>

class Tq6b75Clocks {
public:
    // Frequency in Hz of a clock source index: 0 LSI, 1 LSE, 2 MCLK, 3 HSI, 4 HSE, 5 PLL; any
    // other index 0.
    virtual double GetClockSourceFreq(std::uint32_t index) const = 0;
    virtual double MclkHz() const = 0;
    virtual double PclkHz() const = 0;
    // The external clocks of TIMER20/TIMER21 (instance 0/1) and of the TIMER4n timers.
    virtual double Timer2ClockHz(int instance) const = 0;
    virtual double Timer4ClockHz() const = 0;

protected:
    ~Tq6b75Clocks() = default;
};

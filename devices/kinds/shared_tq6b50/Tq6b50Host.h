// What the peripheral kinds of the TQ6B50x variant (timers, watchdog, watch timer, wake-up
// timer, ADC) need of the family they run on beyond its blocks: its three bus clocks. TQ6B50x,
// TQ6B40x and TQ6E55x implement it; a kind reaches it through HostOf<Tq6b50Host>.
#pragma once

class Tq6b50Host {
public:
    virtual ~Tq6b50Host() = default;
    // The bus clocks of the last clock computation, in Hz (0 when the clock is stopped).
    virtual double MclkHz() const = 0;
    virtual double HclkHz() const = 0;
    virtual double PclkHz() const = 0;
};

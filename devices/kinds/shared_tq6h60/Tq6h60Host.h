// What the TQ6H60x kinds read of their family beyond their blocks: the running clocks. MCLK
// clocks every peripheral of this variant; two peripheral clock selectors feed the watchdog and
// the watch timer. The family implements this; the kinds reach it with HostOf<Tq6h60Host>.
#pragma once

class Tq6h60Host {
public:
    virtual ~Tq6h60Host() = default;
    virtual double MainClockHz() const = 0;
    // The oscillators as running: 0 when disabled.
    virtual double RunningLsiHz() const = 0;
    virtual double RunningLseHz() const = 0;
    // Output of peripheral clock selector `index`, 0 Hz for a selector the family lacks.
    virtual double SelectorHz(int index) const = 0;
};

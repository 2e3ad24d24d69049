// A simulated target whose registers take aligned word accesses only: every access is logged,
// and a narrower or misaligned one, or one to no register of the controller, is a violation.
#pragma once

#include "SimulatedTarget.h"

class WordRegisterTarget : public SimulatedTarget {
public:
    std::uint32_t read(std::uint32_t addr, unsigned size) final;
    void write(std::uint32_t addr, unsigned size, std::uint32_t value) final;

protected:
    // Before every register access, whether it is served or refused.
    virtual void onAccess() {}
    // false for an address that is no register of the controller.
    virtual bool readRegister(std::uint32_t addr, std::uint32_t& value) = 0;
    virtual bool writeRegister(std::uint32_t addr, std::uint32_t value) = 0;
};

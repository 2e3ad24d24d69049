// What the emulated core sees of a simulated device: one block of memory-mapped registers,
// the flash arrays mapped read-only at their addresses, and the log entry every simulator
// keeps of its register accesses.
#pragma once

#include <cstdint>
#include <vector>

struct RegisterAccess {
    bool write = false;
    std::uint32_t addr = 0;
    unsigned size = 4;
    std::uint32_t value = 0;
    bool operator==(const RegisterAccess&) const = default;
};

class SimulatedTarget {
public:
    struct FlashWindow {
        std::uint32_t base = 0;
        std::vector<std::uint8_t>* bytes = nullptr; // size a multiple of 4 KB
        const char* name = "";
    };

    virtual ~SimulatedTarget() = default;

    // The register block: 4 KB aligned, a multiple of 4 KB long.
    virtual std::uint32_t registerBase() const = 0;
    virtual std::uint32_t registerSize() const = 0;
    virtual std::vector<FlashWindow> flashWindows() = 0;

    // Register accesses from the target, by absolute address.
    virtual std::uint32_t read(std::uint32_t addr, unsigned size) = 0;
    virtual void write(std::uint32_t addr, unsigned size, std::uint32_t value) = 0;
};

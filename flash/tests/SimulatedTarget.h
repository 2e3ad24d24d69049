// What a simulated flash controller offers the emulator: the register windows and flash arrays
// to map, the register accesses themselves, and the record of one access that every
// controller's log keeps.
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
    // A 4 KB-aligned block of registers, served by read() and write().
    struct Window {
        std::uint32_t base = 0;
        std::uint32_t size = 0;
    };

    // A flash array the image may read. Plain arrays are mapped as memory; an array whose
    // reads depend on the controller's state (margin reads, reads while busy) is served by
    // flashRead() instead.
    struct FlashArray {
        std::uint32_t base = 0;
        std::vector<std::uint8_t>* bytes = nullptr;
        const char* name = "";
        bool readThroughController = false;
    };

    virtual ~SimulatedTarget() = default;

    virtual std::vector<Window> registerWindows() const = 0;
    virtual std::vector<FlashArray> flashArrays() = 0;
    virtual std::uint32_t read(std::uint32_t addr, unsigned size) = 0;
    virtual void write(std::uint32_t addr, unsigned size, std::uint32_t value) = 0;
    // Reads of the arrays marked readThroughController; a target without any keeps this.
    virtual std::uint32_t flashRead(std::uint32_t, unsigned) { return 0; }
};

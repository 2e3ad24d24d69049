// What a simulated flash controller offers the emulator: the register windows and flash arrays
// to map and the register accesses themselves; and what every simulator keeps for the tests:
// the log of the register accesses and the rules the image broke.
#pragma once

#include <cstdint>
#include <string>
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
        std::vector<std::uint8_t>* bytes = nullptr; // size a multiple of 4 KB
        const char* name = "";
        bool readThroughController = false;
    };

    virtual ~SimulatedTarget() = default;

    virtual std::vector<Window> registerWindows() const = 0;
    virtual std::vector<FlashArray> flashArrays() = 0;
    // Register accesses from the target, by absolute address.
    virtual std::uint32_t read(std::uint32_t addr, unsigned size) = 0;
    virtual void write(std::uint32_t addr, unsigned size, std::uint32_t value) = 0;
    // Reads of the arrays marked readThroughController; a target without any keeps this.
    virtual std::uint32_t flashRead(std::uint32_t, unsigned) { return 0; }

    std::vector<RegisterAccess> log;
    std::vector<std::string> violations; // misuse of the controller; a test fails on any

protected:
    void violation(const std::string& what) { violations.push_back(what); }
};

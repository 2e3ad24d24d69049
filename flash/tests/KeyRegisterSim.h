// Simulated key-register flash controllers with the watchdog and system control around them:
// NOR flash (erase to 0xFF, programming only clears bits), registers with their side effects,
// a log of every register access, and injectable faults. Register map and guard values come
// from the images' own constants header.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SimulatedTarget.h"

class KeyRegisterSim : public SimulatedTarget {
public:
    struct Config {
        std::uint32_t codeFlashSize = 0x20000;
        std::uint32_t pageSize = 0x100; // code flash and configuration area
        std::uint32_t dataFlashSize = 0x1000;
    };

    using Access = RegisterAccess;

    // An erase, program or mass erase as the controller received it.
    struct Command {
        int controller = 0; // 0 code flash, 1 data flash
        std::uint32_t area = 0;
        std::uint32_t op = 0;
        std::uint32_t address = 0;
        std::vector<std::uint32_t> buffer; // page buffer at the time of the command
    };

    struct Faults {
        std::array<bool, 2> wrongKeyReadback{};
        std::array<bool, 2> errorBit{};
        std::array<bool, 2> stuckBusy{};
    };

    explicit KeyRegisterSim(const Config& config);

    // Register accesses from the target (the 4 KB block at 0x40001000).
    std::vector<Window> registerWindows() const override;
    std::vector<FlashArray> flashArrays() override;
    std::uint32_t read(std::uint32_t addr, unsigned size) override;
    void write(std::uint32_t addr, unsigned size, std::uint32_t value) override;

    const Config& config() const { return config_; }
    std::vector<std::uint8_t>& codeFlash() { return code_; }
    std::vector<std::uint8_t>& configArea() { return cfg_; }
    std::vector<std::uint8_t>& dataFlash() { return data_; }
    // A flash word by the controller's address (code alias, configuration area, data window).
    std::uint32_t flashWord(std::uint32_t addr);
    void setFlashWord(std::uint32_t addr, std::uint32_t value);

    std::vector<Command> commands;
    Faults faults;
    unsigned busyReads = 2; // status reads that still see busy after a command

    // Watchdog state; every register access is one tick of the counter.
    std::uint32_t wdtCounter = 0x1000;
    std::uint32_t wdtWindow = 0x2000;
    std::uint32_t wdtData = 0x1000;
    std::uint32_t wdtControl = 0;
    unsigned wdtReloads = 0;

    std::uint32_t scu0 = 0;
    std::uint32_t scu1 = 0;
    std::uint32_t perEnable = 0;

    unsigned statusReads(int controller) const { return ctl_[controller].busyPolls; }

private:
    struct Controller {
        std::uint32_t address = 0;
        std::uint32_t key1 = 0;
        std::uint32_t key2 = 0;
        std::uint32_t massKey = 0;
        std::uint32_t status = 0;
        unsigned busyLeft = 0;
        unsigned busyPolls = 0;
        bool bufferOpen = false;
        std::vector<std::uint32_t> buffer;
    };

    bool readWord(std::uint32_t word, std::uint32_t& value);
    bool writeWord(std::uint32_t word, std::uint32_t value, std::uint32_t laneMask);
    bool readController(int ctl, std::uint32_t offset, std::uint32_t& value);
    bool writeController(int ctl, std::uint32_t offset, std::uint32_t value);
    bool enabled(int ctl);
    void tickWatchdog();
    void reloadWatchdog(std::uint32_t value);
    void command(int ctl, std::uint32_t value);
    void execute(int ctl, std::uint32_t area, std::uint32_t op);
    // Flash bytes behind a controller address, null when outside every array.
    std::uint8_t* locate(int ctl, std::uint32_t area, std::uint32_t addr, std::uint32_t length);

    Config config_;
    std::vector<std::uint8_t> code_;
    std::vector<std::uint8_t> cfg_;
    std::vector<std::uint8_t> data_;
    std::array<Controller, 2> ctl_;
};

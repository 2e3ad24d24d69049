// Simulated command-register flash controller with the system registers around it: the
// command register's strobe sequence decoded step by step, the access values, the flash
// configuration word, the part's area mask, the extra-area enable key, the busy bits of each
// controller family, the ECC mode and a watchdog that must be stopped; NOR arrays (erase to
// 0xFF, programming only clears bits), a log of every register access and injectable faults.
// Register map and guard values come from the images' own constants header.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "WordRegisterTarget.h"

class CommandRegisterSim : public WordRegisterTarget {
public:
    enum class Family { TQ8B85x, TQ8B80x };

    struct Config {
        Family family = Family::TQ8B85x;
        std::uint32_t codeFlashSize = 0xC0000; // the part's code flash
        std::uint32_t dataFlashSize = 0x8000;
        std::uint32_t eraseUnit = 0x400;       // bytes one sector erase clears
        std::uint32_t areaMask = 0;            // the word the part's main areas need
    };

    // A command as the controller took it at its start strobe.
    struct Command {
        std::uint32_t selector = 0;
        std::uint32_t op = 0;
        std::uint32_t address = 0; // address register
        std::uint32_t data = 0;
        bool applied = false;      // false: the area mask or the extra-area enable held it back
        unsigned delayReads = 0;   // system-register reads between start and hold
        unsigned polls = 0;        // command-register reads while it ran
    };

    struct Faults {
        bool stuckBusy = false;           // no command ever finishes
        std::set<unsigned> stuckCommands; // these commands (0-based, in start order) never finish
        bool wrongAreaMask = false;       // the part wants another word than the image writes
    };

    static constexpr std::uint32_t kExtraAreaSize = 0x400;
    static constexpr std::uint32_t kWdtRunning = 0x0000A5C1; // reset value: running
    static constexpr std::uint32_t kSysSettingReset = 0x00000001;

    explicit CommandRegisterSim(const Config& config);

    // Register accesses from the target (the 4 KB block at 0x40000000).
    std::vector<Window> registerWindows() const override;
    std::vector<FlashArray> flashArrays() override;

    const Config& config() const { return config_; }
    std::vector<std::uint8_t>& codeFlash() { return code_; }
    std::vector<std::uint8_t>& dataFlash() { return data_; }
    // 0: the area erased at 0x200000, 1: the one at 0x400000.
    std::vector<std::uint8_t>& extraArea(int index) { return extra_[index]; }

    std::vector<Command> commands;
    Faults faults;
    unsigned busyReads = 2; // command-register reads that still see busy after the hold

    // Registers at their reset values.
    std::uint32_t eccmr = 3;
    std::uint32_t wdtControl = kWdtRunning;
    std::uint32_t flashConfig = 0;
    std::uint32_t sysAccess = 0;
    std::uint32_t sysRun = 0;
    std::uint32_t sysSetting = kSysSettingReset;
    std::uint32_t areaMask = 0;
    std::uint32_t extraEnable = 0;
    std::uint32_t address = 0;
    std::uint32_t dataWord = 0;
    std::uint32_t setupWords = 0;  // set-up values written to the idle command register
    unsigned wdtLeft = 64;         // register accesses a running watchdog allows

private:
    // Where the command register is in the sequence 0, selector, +enable+command, +operation
    // strobe, +start strobe, hold (command bits dropped), selector+enable, 0.
    enum class Phase { Idle, Selected, Armed, Strobed, Started, Holding, Released };

    void onAccess() override { tickWatchdog(); }
    bool readRegister(std::uint32_t addr, std::uint32_t& value) override;
    bool writeRegister(std::uint32_t addr, std::uint32_t value) override;
    std::uint32_t readCommand();
    void writeCommand(std::uint32_t value);
    void start();
    bool setUp();
    bool gateOpen(const Command& command);
    void apply(Command& command);
    // Flash bytes behind a controller address, null (and a violation) outside the array.
    std::uint8_t* locate(std::uint32_t selector, std::uint32_t addr, std::uint32_t length);
    std::uint32_t busyBit(std::uint32_t selector) const;
    bool busyNow();
    void tickWatchdog();

    Config config_;
    std::vector<std::uint8_t> code_;
    std::vector<std::uint8_t> data_;
    std::array<std::vector<std::uint8_t>, 2> extra_;
    Phase phase_ = Phase::Idle;
    std::uint32_t selector_ = 0;
    std::uint32_t op_ = 0;
    unsigned busyLeft_ = 0;
};

// Runs flash images under the Unicorn emulator the way a debug host does: loads the image,
// calls one entry with its arguments, a fresh stack, the static base in r9 and a return trap,
// and fails the call on any access outside the image, its stack, the host's data, the flash
// windows and the simulated target's registers, on running code anywhere else, or on running
// out of instructions. The core is Unicorn's default M-class CPU (a Cortex-M33) unless the
// caller asks for a particular model.
#pragma once

#include <unicorn/unicorn.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedTarget.h"

class ElfImage;

class TargetRunner {
public:
    static constexpr std::uint32_t kRamBase = 0x20000000;
    static constexpr std::uint32_t kRamSize = 0x10000;
    static constexpr std::uint32_t kHostData = 0x2000C000; // buffers the host hands over
    static constexpr std::uint32_t kHostDataSize = 0x2000;
    static constexpr std::uint32_t kReturnTrap = 0x2000F000;
    static constexpr std::uint32_t kFlmStackSize = 0x400;
    static constexpr std::uint64_t kDefaultBudget = 2'000'000;

    struct Result {
        bool completed = false;  // reached the return trap (or FlashBreak) in budget
        std::uint32_t r0 = 0;
        std::uint32_t stackUsed = 0; // deepest stack byte written, from the stack top
        std::vector<std::string> faults;
        bool ok() const { return completed && faults.empty(); }
    };

    // Maps the target's register windows and flash arrays beside RAM; the core is Unicorn's
    // default M-class CPU unless `cpu` names a model.
    explicit TargetRunner(SimulatedTarget& target, std::optional<uc_cpu_arm> cpu = std::nullopt);
    ~TargetRunner();
    TargetRunner(const TargetRunner&) = delete;
    TargetRunner& operator=(const TargetRunner&) = delete;

    SimulatedTarget& target() { return target_; }

    // FLM: PrgCode and PrgData copied to `loadAddr`, the stack right above them, r9 on PrgData.
    void loadFlm(const ElfImage& image, std::uint32_t loadAddr);
    // IAR loader: every section at its linked address; entries run up to FlashBreak.
    void loadIar(const ElfImage& image);
    // Maps the boot ROM with one routine at `entry` that clobbers r0-r3 and returns.
    void setRomRoutine(std::uint32_t entry);
    unsigned romCalls() const { return romCalls_; }

    // Copies `bytes` into the host data area and returns their target address.
    std::uint32_t putHostData(const std::vector<std::uint8_t>& bytes);
    void writeMemory(std::uint32_t addr, const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> readMemory(std::uint32_t addr, std::uint32_t size);
    void writeWord(std::uint32_t addr, std::uint32_t value);
    std::uint32_t readWord(std::uint32_t addr);
    std::uint32_t reg(int ucReg);

    // Calls an FLM entry (or any global function of the image) with up to four arguments.
    Result call(const std::string& function, const std::vector<std::uint32_t>& args = {},
                std::uint64_t budget = kDefaultBudget);
    // Starts an IAR loader entry and runs until FlashBreak.
    Result runIarEntry(const std::string& entry, std::uint64_t budget = kDefaultBudget);

    // Called from the Unicorn hooks.
    void onMemory(uc_mem_type type, std::uint64_t address, int size);
    void onBlock(std::uint64_t address, std::uint32_t size);
    void onRom() { ++romCalls_; }
    void fault(const std::string& what);

    // One block served by the target: its registers, or a flash array read through it.
    struct MmioBlock {
        SimulatedTarget* target;
        std::uint32_t base;
        bool flash;
    };

private:
    struct Region {
        std::uint32_t begin;
        std::uint32_t end;
        bool read;
        bool write;
        bool exec;
        const char* name;
    };

    void addRegion(std::uint32_t begin, std::uint32_t end, bool read, bool write, bool exec,
                   const char* name);
    void mapMmio(std::uint32_t base, std::uint32_t size, bool flash);
    const Region* find(std::uint32_t addr, std::uint32_t size) const;
    Result run(std::uint32_t start, std::uint32_t stop, std::uint64_t budget);
    std::uint32_t symbolAddress(const std::string& name) const;

    SimulatedTarget& target_;
    uc_engine* uc_ = nullptr;
    std::vector<std::unique_ptr<MmioBlock>> mmio_;
    const ElfImage* image_ = nullptr;
    std::uint32_t loadBias_ = 0;
    std::uint32_t stackBottom_ = 0;
    std::uint32_t stackTop_ = 0;
    std::uint32_t lowestStackWrite_ = 0;
    std::uint32_t hostDataUsed_ = 0;
    std::uint32_t romEntry_ = 0;
    unsigned romCalls_ = 0;
    std::vector<Region> regions_;
    std::vector<std::string> faults_;
};

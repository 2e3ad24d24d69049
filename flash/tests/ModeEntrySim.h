// Simulated mode-entry flash controller of the TQ6B754 and TQ6H606: the FMMR pairs (write-
// protection unlock, access time, mode entry; two zero writes close), write protection that
// must be cleared, HVEN pulses that erase or program only with the bits set one by one in
// their order, the busy acknowledge required before the next pulse, the configuration sector
// reached only through FMCR bits 28-31, and a watchdog that must be stopped first. Register
// map and guard values come from the images' own constants header.
#pragma once

#include <map>
#include <optional>

#include "ModeEntrySimBase.h"
#include "ModePairs.h"

class ModeEntrySim : public ModeEntrySimBase {
public:
    explicit ModeEntrySim(std::uint32_t flashSize = 0x10000);

    std::vector<Window> registerWindows() const override;
    std::uint32_t flashRead(std::uint32_t addr, unsigned size) override;
    bool inFlashMode() const override;

    std::vector<std::uint8_t>& configSector() { return config_; }
    // Faults: a pulse that never ends (until HVEN is cleared); the next reads of a word (by
    // address) returning it with bit 0 flipped, once each.
    bool stuckBusy = false;
    std::map<std::uint32_t, unsigned> flakyReads;
    // FMBUSY reads since the last pulse started.
    unsigned busyPolls = 0;

    std::uint32_t fmcr = 0;
    std::uint32_t fmar = 0;
    std::uint32_t fmcfg = 0;
    std::uint32_t writeProtection = 0xFFFFFFFF; // every sector protected after reset
    std::uint32_t scu0 = 0;
    std::uint32_t scu1 = 0;

private:
    bool readRegister(std::uint32_t addr, std::uint32_t& value) override;
    bool writeRegister(std::uint32_t addr, std::uint32_t value) override;
    void writeFmcr(std::uint32_t value);
    void writeBusy(std::uint32_t value);
    void writeKeyed(std::uint32_t& reg, std::uint32_t key, std::uint32_t value, const char* name);
    bool busy() const;
    void pulse();
    // What the pulse does, or why it may not run.
    std::optional<Operation> decodePulse(std::string& refusal) const;
    bool setInOrder(std::initializer_list<std::uint32_t> bits) const;

    ModePairs fmmr_;
    std::vector<std::uint8_t> config_;
    std::vector<std::uint32_t> setOrder_; // FMCR bits in the order they were set since FMCR was 0
    std::uint32_t fmdr_ = 0;
    bool dataLoaded_ = false; // FMDR written since the last pulse
    bool armed_ = false;      // WADCK written since the last pulse
    bool pulseRunning_ = false;
    bool ackPending_ = false;
    unsigned busyLeft_ = 0;
};

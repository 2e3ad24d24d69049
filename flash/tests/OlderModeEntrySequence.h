// Expected register sequences of the older mode-entry controller (TZ70D4x72), built step by
// step from the controller's description. Addresses, FMCR bits and pulse times are written
// here from that description, not taken from the image's header; only the guard values (ours)
// are. The builder follows FMCR through the sequence, so each read-modify-write appears as the
// read and the write of the new value.
#pragma once

#include <cstdint>

#include "RegisterLog.h"

namespace ome {
constexpr std::uint32_t kFmmr = 0x40000104;
constexpr std::uint32_t kFmcr = 0x40000108;
constexpr std::uint32_t kFmar = 0x4000010C;
constexpr std::uint32_t kFmdr = 0x40000110;
constexpr std::uint32_t kPulseTime = 0x40000114;
constexpr std::uint32_t kReadReset = 0x40000118;
constexpr std::uint32_t kFmcfg = 0x40000130;
constexpr std::uint32_t kProtection = 0x40000178;
constexpr std::uint32_t kDefRomSz = 0x4000F010;
constexpr std::uint32_t kWatchdog = 0x40000208;
constexpr std::uint32_t kScu0 = 0x40000040;
constexpr std::uint32_t kScu1 = 0x40000044;
constexpr std::uint32_t kPbr = 1u << 0;
constexpr std::uint32_t kErs = 1u << 1;
constexpr std::uint32_t kPgm = 1u << 2;
constexpr std::uint32_t kPbld = 1u << 3;
constexpr std::uint32_t kWen = 1u << 4;
constexpr std::uint32_t kPmod = 1u << 5;
constexpr std::uint32_t kAe = 1u << 8;
constexpr std::uint32_t kPrePgm = 1u << 9;
constexpr std::uint32_t kProgramVerify = 1u << 13;
constexpr std::uint32_t kEraseVerify = 1u << 14;
constexpr std::uint32_t kOdd = 1u << 16;
constexpr std::uint32_t kEven = 1u << 17;
constexpr std::uint32_t kTimer = 1u << 20;
} // namespace ome

class OlderModeEntrySequence {
public:
    // `waitReads`: FMMR reads of one __WAIT (the simulator's default: one still idle, two busy,
    // the one that sees idle again).
    explicit OlderModeEntrySequence(unsigned waitReads = 4) : waitReads_(waitReads) {}

    OlderModeEntrySequence& init();
    OlderModeEntrySequence& pair(std::uint32_t first, std::uint32_t second);
    OlderModeEntrySequence& protection(std::uint32_t mask); // __FLASH_ENABLE (0), __FLASH_DISABLE (0xFFFF)
    OlderModeEntrySequence& entry();
    OlderModeEntrySequence& entryPmod();
    OlderModeEntrySequence& exit();
    OlderModeEntrySequence& set(std::uint32_t bit);
    OlderModeEntrySequence& clear(std::uint32_t bit);
    OlderModeEntrySequence& fmcr(std::uint32_t value);
    OlderModeEntrySequence& write(std::uint32_t reg, std::uint32_t value);
    OlderModeEntrySequence& wait();
    OlderModeEntrySequence& discharge();
    OlderModeEntrySequence& pgm(); // __FLASH_PGM

    Sequence steps;

private:
    unsigned waitReads_;
    std::uint32_t fmcr_ = 0;
};

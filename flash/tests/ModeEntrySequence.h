// Expected register sequences of the mode-entry controller (TQ6B754, TQ6H606), built step by
// step from the controller's description. Addresses and FMCR bits are written here from that
// description, not taken from the images' header; only the guard values (ours) are. The
// builder follows FMCR through the sequence, so each read-modify-write appears as the read and
// the write of the new value.
#pragma once

#include <cstdint>

#include "RegisterLog.h"

namespace me {
constexpr std::uint32_t kFmmr = 0x40000104;
constexpr std::uint32_t kFmcr = 0x40000108;
constexpr std::uint32_t kFmar = 0x4000010C;
constexpr std::uint32_t kFmdr = 0x40000110;
constexpr std::uint32_t kFmbusy = 0x40000118;
constexpr std::uint32_t kFmcfg = 0x40000130;
constexpr std::uint32_t kWriteProtection = 0x40000134;
constexpr std::uint32_t kWatchdog = 0x40001A00;
constexpr std::uint32_t kScu0 = 0x40000040;
constexpr std::uint32_t kScu1 = 0x40000044;
constexpr std::uint32_t kHven = 1u << 0;
constexpr std::uint32_t kErs = 1u << 1;
constexpr std::uint32_t kPgm = 1u << 2;
constexpr std::uint32_t kWadck = 1u << 3;
constexpr std::uint32_t kPmod = 1u << 4;
constexpr std::uint32_t k4Ken = 1u << 6;
constexpr std::uint32_t kMas = 1u << 7;
constexpr std::uint32_t kCfgRdEn = 1u << 15;
constexpr std::uint32_t kLockSel = 1u << 24;
} // namespace me

class ModeEntrySequence {
public:
    // `iar`: the loader acknowledges a pulse before it clears HVEN; `busyReads`: FMBUSY reads
    // that see the pulse busy.
    explicit ModeEntrySequence(bool iar = false, unsigned busyReads = 2) : iar_(iar), busyReads_(busyReads) {}

    ModeEntrySequence& init();
    ModeEntrySequence& unInit();
    ModeEntrySequence& pair(std::uint32_t first, std::uint32_t second);
    ModeEntrySequence& close();                 // FMMR takes 0 twice
    ModeEntrySequence& clearWriteProtection();
    ModeEntrySequence& configAccessTime();
    ModeEntrySequence& enterMode();
    ModeEntrySequence& exitMode();              // FMCR = 0, then close
    ModeEntrySequence& set(std::uint32_t bit);  // read-modify-write of FMCR
    ModeEntrySequence& clear(std::uint32_t bit);
    ModeEntrySequence& fmcr(std::uint32_t value);
    ModeEntrySequence& address(std::uint32_t byteAddress);
    ModeEntrySequence& data(std::uint32_t word);
    // WADCK, HVEN, the busy wait, then HVEN cleared and the pulse acknowledged.
    ModeEntrySequence& pulse();
    // The sector erase of both images, from the write-protection clear to the access time.
    ModeEntrySequence& eraseSector(std::uint32_t addr);

    Sequence steps;

private:
    bool iar_;
    unsigned busyReads_;
    std::uint32_t fmcr_ = 0;
};

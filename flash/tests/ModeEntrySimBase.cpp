// ModeEntrySimBase: the NOR array behind both mode-entry controllers.
#include "ModeEntrySimBase.h"

#include <algorithm>

// Every byte starts at 0xFF, the erased state, so a fresh simulator reads as blank flash.
ModeEntrySimBase::ModeEntrySimBase(std::uint32_t flashSize) : flash_(flashSize, 0xFF)
{
}

std::vector<SimulatedTarget::FlashArray> ModeEntrySimBase::flashArrays()
{
    return {{0, &flash_, "code flash", true}};
}

std::uint32_t ModeEntrySimBase::flashWord(std::uint32_t addr) const
{
    // Byte 0 is the lowest byte of the word; the top byte is widened before its shift because bit
    // 31 does not fit a signed int.
    const std::uint8_t* p = &flash_.at(addr);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

void ModeEntrySimBase::setFlashWord(std::uint32_t addr, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        flash_.at(addr + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void ModeEntrySimBase::fillFlash(std::uint32_t value)
{
    for (std::uint32_t a = 0; a < flashSize(); a += 4)
        setFlashWord(a, value);
}

void ModeEntrySimBase::erase(std::uint32_t offset, std::uint32_t length)
{
    std::fill_n(flash_.begin() + offset, length, 0xFF);
}

void ModeEntrySimBase::program(std::uint32_t offset, std::uint32_t value)
{
    // The AND only clears bits: 0x12345678 programmed with 0 becomes 0, and a 0xFFFFFFFF leaves it
    // as it was.
    setFlashWord(offset, flashWord(offset) & value);
}

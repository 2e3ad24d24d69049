// ModeEntrySimBase: the NOR array and the logged register accesses.
#include "ModeEntrySimBase.h"

#include <fmt/format.h>

#include <algorithm>

ModeEntrySimBase::ModeEntrySimBase(std::uint32_t flashSize) : flash_(flashSize, 0xFF)
{
}

std::vector<SimulatedTarget::FlashArray> ModeEntrySimBase::flashArrays()
{
    return {{0, &flash_, "code flash", true}};
}

std::uint32_t ModeEntrySimBase::read(std::uint32_t addr, unsigned size)
{
    std::uint32_t value = 0;
    if (size != 4 || (addr & 3u) != 0)
        violation(fmt::format("read of {} bytes at {:#010x}: the registers are words", size, addr));
    else if (!readRegister(addr, value))
        violation(fmt::format("read of unknown register {:#010x}", addr));
    log.push_back({false, addr, size, value});
    return value;
}

void ModeEntrySimBase::write(std::uint32_t addr, unsigned size, std::uint32_t value)
{
    log.push_back({true, addr, size, value});
    if (size != 4 || (addr & 3u) != 0)
        violation(fmt::format("write of {} bytes at {:#010x}: the registers are words", size, addr));
    else if (!writeRegister(addr, value))
        violation(fmt::format("write of {:#x} to unknown register {:#010x}", value, addr));
}

std::uint32_t ModeEntrySimBase::flashWord(std::uint32_t addr) const
{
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
    setFlashWord(offset, flashWord(offset) & value);
}

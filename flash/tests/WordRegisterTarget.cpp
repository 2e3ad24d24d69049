// WordRegisterTarget: word accesses checked and logged, then handed to the controller.
#include "WordRegisterTarget.h"

#include <fmt/format.h>

// Lets only four-byte accesses at aligned addresses through to the controller's readRegister or
// writeRegister, and reports refused ones through violation. Both directions call onAccess first
// and add an entry to the shared log, refused accesses included.
std::uint32_t WordRegisterTarget::read(std::uint32_t addr, unsigned size)
{
    onAccess();
    std::uint32_t value = 0;
    if (size != 4 || (addr & 3u) != 0)
        violation(fmt::format("{}-byte read of register {:#010x}", size, addr));
    else if (!readRegister(addr, value))
        violation(fmt::format("read of unknown register {:#010x}", addr));
    // Logged after the lookup so that the entry carries the value returned; a refused size or
    // alignment logs 0.
    log.push_back({false, addr, size, value});
    return value;
}

void WordRegisterTarget::write(std::uint32_t addr, unsigned size, std::uint32_t value)
{
    onAccess();
    log.push_back({true, addr, size, value});
    if (size != 4 || (addr & 3u) != 0)
        violation(fmt::format("{}-byte write of {:#x} to register {:#010x}", size, value, addr));
    else if (!writeRegister(addr, value))
        violation(fmt::format("write of {:#x} to unknown register {:#010x}", value, addr));
}

// The table of command-register images and the emulated session around one of them.
#include "CommandRegisterImages.h"

#include <stdexcept>

#include "CheckedCalls.h"
#include "CommandRegisterConsts.h"

namespace {

constexpr auto k85x = CommandRegisterSim::Family::TQ8B85x;
constexpr auto k80x = CommandRegisterSim::Family::TQ8B80x;

// An image without a mask gives 0, which is also what the mask register holds when Init leaves it
// alone, so the simulator's gate still opens for that part.
CommandRegisterSim::Config SimConfig(const CrImage& image, const CrSessionOptions& options)
{
    CommandRegisterSim::Config config;
    config.family = image.family;
    config.eraseUnit = options.eraseUnit;
    config.codeFlashSize = image.partCodeSize;
    config.areaMask = image.areaMask.value_or(0);
    return config;
}

} // namespace

const std::vector<CrImage>& CrImages()
{
    // Sessions keep references to these entries, so the table is static and lives until the
    // program ends. For data images partCodeSize still describes the part's code flash: TQ8B859
    // DATA covers 0x8000 bytes on a part with 0xC0000 of code.
    static const std::vector<CrImage> images = {
        {"TQ8B859_CODE_Flash", k85x, "TQ8B859 CODE Flash", 0x0, 0xC0000, 0x800, 0xC0000, CR_MASK_TQ8B859_CODE, false},
        {"TQ8B858_CODE_Flash", k85x, "TQ8B858 CODE Flash", 0x0, 0x80000, 0x800, 0x80000, CR_MASK_TQ8B858_CODE, false},
        {"TQ8B859_DATA_Flash", k85x, "TQ8B859 DATA Flash", 0x0F000000, 0x8000, 0x800, 0xC0000, CR_MASK_TQ8B859_DATA, true},
        {"TQ8B807_CODE_Flash", k80x, "TQ8B807 CODE Flash", 0x0, 0x60000, 0x400, 0x60000, CR_MASK_TQ8B807_CODE, false},
        {"TQ8B806_CODE_Flash", k80x, "TQ8B806 CODE Flash", 0x0, 0x40000, 0x400, 0x40000, CR_MASK_TQ8B806_CODE, false},
        {"TQ8B804_CODE_Flash", k80x, "TQ8B804 CODE Flash", 0x0, 0x20000, 0x400, 0x20000, CR_MASK_TQ8B804_CODE, false},
        {"TQ8B804_DATA_Flash", k80x, "TQ8B804 DATA Flash", 0x0F000000, 0x8000, 0x400, 0x20000, std::nullopt, true},
    };
    return images;
}

const CrImage& CrImageNamed(const std::string& name)
{
    return ImageNamed(CrImages(), name);
}

std::string CrImagePath(const CrImage& image, bool pollTest)
{
    return ImageDir() + "/" + image.name + (pollTest ? "_polltest" : "") + ".FLM";
}

// This can lie above the part's real size: on TQ8B804 the address 0x40000 is below the bound of
// 0x60000 but outside the simulated 0x20000 bytes.
std::uint32_t CrCodeEnd(const CrImage& image)
{
    return image.tq8b85x() ? 0xC0000 : 0x60000;
}

// Members are built in the order the class declares them, which puts the simulator before the
// runner that takes it.
CrSession::CrSession(const CrImage& img, const CrSessionOptions& options)
    : image(img), loadAddr(options.loadAddr), elf(CrImagePath(img, options.pollTest)),
      sim(SimConfig(img, options)), runner(sim, UC_CPU_ARM_CORTEX_M3)
{
    runner.loadFlm(elf, loadAddr);
}

std::uint32_t CrSession::call(const std::string& entry, const std::vector<std::uint32_t>& args,
                              std::uint64_t budget)
{
    return CheckedCall(runner, image.name, entry, args, budget);
}

// Turns a CPU address into a pointer into one array, so 0x0F004FFE becomes offset 0x4FFE of the
// data flash. A range may not cross from one array into the other.
std::uint8_t* CrSession::bytes(std::uint32_t addr, std::uint32_t size)
{
    auto& array = addr >= CR_DATA_START ? sim.dataFlash() : sim.codeFlash();
    std::uint32_t offset = addr >= CR_DATA_START ? addr - CR_DATA_START : addr;
    // Added in 64 bits so that a large offset plus size can't wrap around and pass.
    if (std::uint64_t(offset) + size > array.size())
        throw std::out_of_range("flash range outside the simulated arrays");
    return array.data() + offset;
}

std::vector<std::uint8_t> CrSession::flash(std::uint32_t addr, std::uint32_t size)
{
    const std::uint8_t* first = bytes(addr, size);
    // Returns a copy, which later commands don't alter.
    return {first, first + size};
}

void CrSession::fillFlash(std::uint32_t addr, std::uint32_t size, std::uint8_t value)
{
    // Skips the controller, so unlike a program command it can also set bits back to 1.
    std::fill_n(bytes(addr, size), size, value);
}

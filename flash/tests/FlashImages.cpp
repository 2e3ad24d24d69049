// The table of key-register images and the emulated session around one of them.
#include "FlashImages.h"

#include "CheckedCalls.h"
#include "KeyRegisterConsts.h"

namespace {

// Keeps the table of images and turns one row of it into an emulated session. A session opens the
// row's file, sizes a simulated controller from the row, places the runner on top of that
// controller and loads the image in the way its area calls for. Entry calls then go through the
// checked helpers, which get the image's name along with the runner.
constexpr std::uint32_t kCode = KR_PER_CODE_FLASH;
constexpr std::uint32_t kData = KR_PER_DATA_FLASH;

KeyRegisterSim::Config SimConfig(const KrImage& image)
{
    KeyRegisterSim::Config config;
    // Only a code row's szDev is the size of the code flash; a configuration row's 0x600 is the
    // size of its own area, so such rows get 0x10000 instead.
    config.codeFlashSize = image.area == Area::Code ? image.szDev : 0x10000;
    config.pageSize = image.area == Area::Code || image.area == Area::Config ? image.szPage : 0x100;
    config.dataFlashSize = 0x1000;
    return config;
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid for sessions that hold them.
const std::vector<KrImage>& KrImages()
{
    static const std::vector<KrImage> images = {
        {"TQ6N60x_series_FLASH", Area::Code, "TQ6N60x for Flash", 0x0, 0x20000, 0x100, 64, kCode | kData, false, 0, false, true},
        {"TQ6N50x_series_FLASH", Area::Code, "TQ6N50x for Flash", 0x0, 0x10000, 0x80, 32, kCode, false, 0, false, false},
        {"TQ6B40x_series_Flash", Area::Code, "TQ6B40x for Flash", 0x0, 0x8000, 0x80, 32, kCode, true, 0, false, false},
        {"TQ6N50x_series_CFG", Area::Config, "TQ6N50x for CFG", 0x1FFFF200, 0x600, 0x80, 32, kCode, false, 0x1800001C, true, false},
        {"TQ6N60x_series_CFG", Area::Config, "TQ6N60x for CFG", 0x1FFFF200, 0x600, 0x100, 64, kCode, false, 0x1800001C, true, false},
        {"TQ6W90x_series_CFG", Area::Config, "TQ6W90x for CFG", 0x1FFFF200, 0x600, 0x80, 32, kCode, false, 0x1800000C, true, false},
        {"TQ6B50x_series_CFG", Area::Config, "TQ6B50x for CFG", 0x1FFFF200, 0x600, 0x80, 32, kCode, false, 0x1800000C, false, false},
        {"TQ6B40x_series_CFG", Area::Config, "TQ6B40x for CFG", 0x1FFFF200, 0x600, 0x80, 32, kCode, true, 0x1800000C, false, false},
        {"TQ6N60x_series_DataFlash", Area::Data, "TQ6N60x for Data Flash", 0x18800000, 0x1000, 0x20, 8, kData, false, 0, true, false},
        {"FlashTQ6E55x_DataFlash", Area::IarData, "", 0x18800000, 0x1000, 0x20, 8, kData, false, 0, false, false},
    };
    return images;
}

// Returns copies in table order, whatever the order of the areas; an area given twice would yield
// its rows twice.
std::vector<KrImage> KrImagesOf(std::initializer_list<Area> areas)
{
    std::vector<KrImage> result;
    for (const KrImage& image : KrImages())
        for (Area area : areas)
            if (image.area == area)
                result.push_back(image);
    return result;
}

// An unknown name throws std::invalid_argument.
const KrImage& KrImageNamed(const std::string& name)
{
    return ImageNamed(KrImages(), name);
}

std::string ImagePath(const KrImage& image)
{
    return ImageDir() + "/" + image.name + (image.area == Area::IarData ? ".out" : ".FLM");
}

// The session keeps a reference to the row, which must outlive it. Members are initialised in the
// order the class declares them, so sim has to stay declared before runner, which is constructed
// from it. The load address has no effect on the IAR loader.
Session::Session(const KrImage& img, std::uint32_t loadAddr)
    : image(img), elf(ImagePath(img)), sim(SimConfig(img)), runner(sim)
{
    if (image.area == Area::IarData)
        runner.loadIar(elf);
    else
        runner.loadFlm(elf, loadAddr);
    // Zero marks a row without a boot-ROM routine.
    if (image.romEntry)
        runner.setRomRoutine(image.romEntry);
}

std::uint32_t Session::call(const std::string& entry, const std::vector<std::uint32_t>& args,
                            std::uint64_t budget)
{
    return CheckedCall(runner, image.name, entry, args, budget);
}

std::uint32_t Session::runIar(const std::string& entry, std::uint32_t basePtr, std::uint32_t count,
                              std::uint32_t offset, std::uint32_t buffer, std::uint32_t blockSize,
                              std::uint64_t budget)
{
    return CheckedIarEntry(runner, elf, image.name, entry,
                           {basePtr, count, offset, buffer, blockSize}, budget);
}

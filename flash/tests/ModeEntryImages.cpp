// The table of mode-entry images and the emulated session around one of them.
#include "ModeEntryImages.h"

#include "CheckedCalls.h"

namespace {

// Only the older simulator uses romSizeCode. For the newer controller the code is ignored and the
// flash size comes from the table's szDev.
std::unique_ptr<ModeEntrySimBase> MakeSim(const MeImage& image, std::uint32_t romSizeCode)
{
    if (image.older)
        return std::make_unique<OlderModeEntrySim>(romSizeCode);
    return std::make_unique<ModeEntrySim>(image.szDev);
}

} // namespace

const std::vector<MeImage>& MeImages()
{
    // MeSession keeps a reference to its image, so the entries have to outlive every session.
    // Static storage gives them that.
    static const std::vector<MeImage> images = {
        {"TQ6B754-flashloader", false, false, "TQ6B754 128KB (01)", 0x10000, 0x200, 0x200},
        {"TQ6H606_IAR_Flashloader", true, false, "", 0x10000, 0x200, 0x200},
        {"tz70d4x72-flashloader", false, true,
         "TZ70D4x72 64KB (04)IOSC=40MHz,ChipERS=3.0ms,ERS=3.0ms,PGM=3.0ms,PrePGM=3.0ms", 0x10000, 0x80, 0x80},
    };
    return images;
}

// Returns copies in table order, leaving out the IAR loader, which is started through runIar and
// its parameter block.
std::vector<MeImage> MeFlmImages()
{
    std::vector<MeImage> result;
    for (const MeImage& image : MeImages())
        if (!image.iar)
            result.push_back(image);
    return result;
}

const MeImage& MeImageNamed(const std::string& name)
{
    return ImageNamed(MeImages(), name);
}

std::string MeImagePath(const MeImage& image)
{
    // The suffix follows the loader kind: the iar flag gives "TQ6H606_IAR_Flashloader.out",
    // otherwise the file is, for example, "TQ6B754-flashloader.FLM".
    return ImageDir() + "/" + image.name + (image.iar ? ".out" : ".FLM");
}

MeSession::MeSession(const MeImage& img, std::uint32_t loadAddr, std::uint32_t romSizeCode)
    : image(img), elf(MeImagePath(img)), controller(MakeSim(img, romSizeCode)), runner(*controller)
{
    // An IAR loader is loaded without an address because its layout is fixed, with the flash
    // buffer at 0x20000300. A loadAddr passed for it has no effect.
    if (image.iar)
        runner.loadIar(elf);
    else
        runner.loadFlm(elf, loadAddr);
}

std::uint32_t MeSession::call(const std::string& entry, const std::vector<std::uint32_t>& args,
                              std::uint64_t budget)
{
    return CheckedCall(runner, image.name, entry, args, budget);
}

std::uint32_t MeSession::runIar(const std::string& entry, std::uint32_t basePtr, std::uint32_t count,
                                std::uint32_t offset, std::uint32_t buffer, std::uint32_t blockSize,
                                std::uint64_t budget)
{
    // The braces follow the parameter block order, with buffer ahead of blockSize. All of them are
    // 32-bit, so a swap would still compile.
    return CheckedIarEntry(runner, elf, image.name, entry,
                           {basePtr, count, offset, buffer, blockSize}, budget);
}

// The mode-entry images as the device table describes them (written by hand, not read from the
// images' own tables), and a session that loads one under the emulator with the simulated
// controller of its kind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ElfImage.h"
#include "FlashTestSupport.h"
#include "ModeEntrySim.h"
#include "OlderModeEntrySim.h"
#include "TargetRunner.h"

struct MeImage {
    const char* name;
    bool iar;           // IAR loader, else FLM
    bool older;         // the older controller (TZ70D4x72)
    const char* devName; // FlashDevice text, "" for the IAR loader
    std::uint32_t szDev;
    std::uint32_t szPage;  // largest ProgramPage
    std::uint32_t sector;  // erase unit
};

const std::vector<MeImage>& MeImages();
std::vector<MeImage> MeFlmImages();
const MeImage& MeImageNamed(const std::string& name);
std::string MeImagePath(const MeImage& image);

inline std::string MeImageTestName(const ::testing::TestParamInfo<MeImage>& param)
{
    std::string name = param.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

// DEFROMSZ bits 28-31 of the older part: 7 on the 32 KB part.
constexpr std::uint32_t kRomSize64K = 0xF;
constexpr std::uint32_t kRomSize32K = 0x7;

// One emulated debug session of one image.
class MeSession {
public:
    explicit MeSession(const MeImage& image, std::uint32_t loadAddr = kLoadAddresses[0],
                       std::uint32_t romSizeCode = kRomSize64K);

    std::uint32_t call(const std::string& entry, const std::vector<std::uint32_t>& args = {},
                       std::uint64_t budget = TargetRunner::kDefaultBudget);
    std::uint32_t runIar(const std::string& entry, std::uint32_t basePtr, std::uint32_t count,
                         std::uint32_t offset, std::uint32_t buffer, std::uint32_t blockSize,
                         std::uint64_t budget = TargetRunner::kDefaultBudget);
    std::uint32_t hostData(const std::vector<std::uint8_t>& bytes) { return runner.putHostData(bytes); }

    ModeEntrySimBase& sim() { return *controller; }
    ModeEntrySim& newer() { return static_cast<ModeEntrySim&>(*controller); }
    OlderModeEntrySim& older() { return static_cast<OlderModeEntrySim&>(*controller); }

    const MeImage& image;
    ElfImage elf;
    std::unique_ptr<ModeEntrySimBase> controller; // of the image's kind; made before the runner
    TargetRunner runner;
};

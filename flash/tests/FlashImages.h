// The key-register images as the device table describes them (written by hand, not read from
// the images' own tables), their files, and a session that loads one under the emulator with
// a simulated controller sized for its device.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ElfImage.h"
#include "FlashTestSupport.h"
#include "KeyRegisterSim.h"
#include "TargetRunner.h"

enum class Area { Code, Config, Data, IarData };

struct KrImage {
    const char* name;
    Area area;
    const char* devName; // FlashDevice text, "" for the IAR loader
    std::uint32_t devAdr;
    std::uint32_t szDev;
    std::uint32_t szPage;
    std::uint32_t fillWords;     // erase fill of the page buffer
    std::uint32_t enableBits;    // bits Init sets in the peripheral enable register
    bool byteAccess;
    std::uint32_t romEntry;      // configuration images: boot-ROM trim routine
    bool verifyReload;           // Verify reloads the watchdog after each matching word
    bool chipEraseChecksConfig;  // TQ6N60x code flash
};

const std::vector<KrImage>& KrImages();
std::vector<KrImage> KrImagesOf(std::initializer_list<Area> areas);
const KrImage& KrImageNamed(const std::string& name);
std::string ImagePath(const KrImage& image);

// One emulated debug session of one image.
class Session {
public:
    explicit Session(const KrImage& image, std::uint32_t loadAddr = kLoadAddresses[0]);

    // Calls an entry; the test fails when the call faults, runs over budget, breaks the
    // controller's rules or uses more stack than kStackBudget.
    std::uint32_t call(const std::string& entry, const std::vector<std::uint32_t>& args = {},
                       std::uint64_t budget = TargetRunner::kDefaultBudget);
    // Runs an IAR loader entry with the parameter block; returns the result left in `count`.
    std::uint32_t runIar(const std::string& entry, std::uint32_t basePtr, std::uint32_t count,
                         std::uint32_t offset, std::uint32_t buffer, std::uint32_t blockSize,
                         std::uint64_t budget = TargetRunner::kDefaultBudget);
    std::uint32_t hostData(const std::vector<std::uint8_t>& bytes) { return runner.putHostData(bytes); }

    const KrImage& image;
    ElfImage elf;
    KeyRegisterSim sim;
    TargetRunner runner;
};

// Test names of image-parameterised suites.
inline std::string ImageTestName(const ::testing::TestParamInfo<KrImage>& param)
{
    return param.param.name;
}

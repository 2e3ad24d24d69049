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
std::string ImageDir();
// The compiler's call-graph files of an image (for the stack part of the build check).
std::vector<std::string> CallGraphFiles(const std::string& objectDir);

// Two load addresses: the start of RAM and an odd word-aligned place further up.
constexpr std::uint32_t kLoadAddresses[] = {0x20000000, 0x20005A44};
// The largest stack any call of an image may use.
constexpr std::uint32_t kStackBudget = 256;

// Calls an entry through `runner`; the current test fails when the call faults, runs over
// budget, uses more stack than kStackBudget or leaves `violations` of the simulated controller
// (which are then cleared). `label` names the image in the failure.
std::uint32_t CheckedCall(TargetRunner& runner, std::vector<std::string>& violations,
                          const std::string& label, const std::string& entry,
                          const std::vector<std::uint32_t>& args, std::uint64_t budget);

// The fields of an FLM device record that differ between images.
struct FlmRecordFields {
    const char* devName;
    std::uint32_t devAdr;
    std::uint32_t szDev;
    std::uint32_t szPage;
    std::uint32_t toProg;
    std::uint32_t toErase;
};

// The 4256-byte record as the FLM interface lays it out, with the one sector run {szPage, 0}.
std::vector<std::uint8_t> FlmRecordBytes(const FlmRecordFields& fields);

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

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed);

// Test names of image-parameterised suites.
inline std::string ImageTestName(const ::testing::TestParamInfo<KrImage>& param)
{
    return param.param.name;
}

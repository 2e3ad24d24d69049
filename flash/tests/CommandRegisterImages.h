// The command-register images as the device table and the controller description give them
// (written by hand, not read from the images' own tables), their files, and a session that
// loads one on an emulated Cortex-M3 beside a simulated controller sized for its part.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandRegisterSim.h"
#include "ElfImage.h"
#include "FlashTestSupport.h"
#include "TargetRunner.h"

struct CrImage {
    const char* name;
    CommandRegisterSim::Family family;
    const char* devName;
    std::uint32_t devAdr;
    std::uint32_t szDev;
    std::uint32_t szPage;
    std::uint32_t partCodeSize;            // the part's code flash, for the simulator
    std::optional<std::uint32_t> areaMask; // the word Init writes; none: left at reset
    bool dataChipErase;                    // EraseChip clears the data flash, not the code flash

    bool tq8b85x() const { return family == CommandRegisterSim::Family::TQ8B85x; }
    bool dataArea() const { return devAdr != 0; }
};

const std::vector<CrImage>& CrImages();
const CrImage& CrImageNamed(const std::string& name);
// The released image, or the build whose busy poll gives up after CR_POLLTEST_LIMIT reads.
std::string CrImagePath(const CrImage& image, bool pollTest = false);

// Code-flash bound of the image's family.
std::uint32_t CrCodeEnd(const CrImage& image);

struct CrSessionOptions {
    std::uint32_t loadAddr = kLoadAddresses[0];
    bool pollTest = false;           // load the _polltest build
    std::uint32_t eraseUnit = 0x400; // bytes the simulated sector erase clears
};

// One emulated debug session of one image.
class CrSession {
public:
    explicit CrSession(const CrImage& image, const CrSessionOptions& options = {});

    // Calls an entry; the test fails when the call faults, runs over budget, breaks the
    // controller's rules or uses more stack than kStackBudget.
    std::uint32_t call(const std::string& entry, const std::vector<std::uint32_t>& args = {},
                       std::uint64_t budget = TargetRunner::kDefaultBudget);
    std::uint32_t hostData(const std::vector<std::uint8_t>& bytes) { return runner.putHostData(bytes); }

    // Flash bytes by CPU address (code flash from 0, the data-flash window).
    std::vector<std::uint8_t> flash(std::uint32_t addr, std::uint32_t size);
    void fillFlash(std::uint32_t addr, std::uint32_t size, std::uint8_t value);
    // Where PrgData was loaded: the static base the host hands over in r9.
    std::uint32_t staticBase() const { return loadAddr + elf.section("PrgData")->addr; }

    const CrImage& image;
    std::uint32_t loadAddr;
    ElfImage elf;
    CommandRegisterSim sim;
    TargetRunner runner;

private:
    std::uint8_t* bytes(std::uint32_t addr, std::uint32_t size);
};

inline std::string CrImageTestName(const ::testing::TestParamInfo<CrImage>& param)
{
    return param.param.name;
}

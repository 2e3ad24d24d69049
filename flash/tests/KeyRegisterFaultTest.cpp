// Injected controller faults: a key that does not read back, the error bit after a command and
// a controller that never leaves busy. Every one ends the entry with 1 and a cleared status.
#include <gtest/gtest.h>

#include "FlashImages.h"
#include "KeyRegisterConsts.h"

namespace {

enum class Fault { WrongKey, ErrorBit, StuckBusy };

struct FaultCase {
    const char* image;
    const char* entry;
    std::vector<std::uint32_t> args;
    int controller;             // the controller the fault is put on
    std::size_t commandsBefore; // commands that succeed before the faulty one
};

const std::vector<FaultCase>& FaultCases()
{
    static const std::vector<FaultCase> cases = {
        {"TQ6N60x_series_FLASH", "EraseSector", {0x200}, 0, 0},
        {"TQ6N60x_series_FLASH", "EraseChip", {}, 0, 1}, // data flash first (protected device)
        {"TQ6N50x_series_FLASH", "EraseChip", {}, 0, 0},
        {"TQ6B40x_series_Flash", "EraseSector", {0x80}, 0, 0},
        {"TQ6N50x_series_CFG", "EraseSector", {0x1FFFF200}, 0, 0},
        {"TQ6B40x_series_CFG", "EraseSector", {0x1FFFF400}, 0, 0},
        {"TQ6N60x_series_DataFlash", "EraseSector", {0x18800040}, 1, 0},
        {"TQ6N60x_series_DataFlash", "EraseChip", {}, 1, 0},
    };
    return cases;
}

struct FaultParam {
    FaultCase c;
    Fault fault;
};

std::vector<FaultParam> FaultParams()
{
    std::vector<FaultParam> params;
    for (const FaultCase& c : FaultCases())
        for (Fault f : {Fault::WrongKey, Fault::ErrorBit, Fault::StuckBusy})
            params.push_back({c, f});
    return params;
}

std::string FaultTestName(const ::testing::TestParamInfo<FaultParam>& param)
{
    const char* const faults[] = {"WrongKey", "ErrorBit", "StuckBusy"};
    return std::string(param.param.c.image) + "_" + param.param.c.entry + "_"
           + faults[static_cast<int>(param.param.fault)];
}

class KeyRegisterFault : public ::testing::TestWithParam<FaultParam> {};

TEST_P(KeyRegisterFault, FailsWithTheStatusCleared)
{
    const FaultCase& c = GetParam().c;
    const KrImage& image = KrImageNamed(c.image);
    Session s(image);
    s.sim.setFlashWord(KR_CONFIG_WORD0, 0);
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    switch (GetParam().fault) {
    case Fault::WrongKey: s.sim.faults.wrongKeyReadback[c.controller] = true; break;
    case Fault::ErrorBit: s.sim.faults.errorBit[c.controller] = true; break;
    case Fault::StuckBusy: s.sim.faults.stuckBusy[c.controller] = true; break;
    }
    EXPECT_EQ(s.call(c.entry, c.args, 40'000'000), 1u);

    std::size_t issued = GetParam().fault == Fault::WrongKey ? c.commandsBefore : c.commandsBefore + 1;
    EXPECT_EQ(s.sim.commands.size(), issued) << "nothing runs after the first failure";
    if (GetParam().fault == Fault::StuckBusy) {
        EXPECT_EQ(s.sim.statusReads(c.controller), unsigned(KR_BUSY_POLL_LIMIT)) << "the poll gives up";
    }
    ASSERT_FALSE(s.sim.log.empty());
    const auto& last = s.sim.log.back();
    std::uint32_t status = (c.controller == 0 ? KR_CF_BASE : KR_DF_BASE) + KR_STATUS_OFS;
    EXPECT_TRUE(last.write);
    EXPECT_EQ(last.addr, status);
    EXPECT_EQ(last.value, c.controller == 0 ? KR_CF_STATUS_CLEAR : KR_DF_STATUS_CLEAR);
    EXPECT_EQ(last.size, image.byteAccess ? 1u : 4u);
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, KeyRegisterFault, ::testing::ValuesIn(FaultParams()),
                         FaultTestName);

// A slow controller is not a failure: the bound only ends a poll that never finishes.
TEST(KeyRegisterBusyPoll, SucceedsWhenBusyEndsOnTheLastAllowedPoll)
{
    Session s(KrImageNamed("TQ6N60x_series_DataFlash"));
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    s.sim.busyReads = KR_BUSY_POLL_LIMIT - 1;
    EXPECT_EQ(s.call("EraseSector", {0x18800000}, 40'000'000), 0u);
    EXPECT_EQ(s.sim.statusReads(1), unsigned(KR_BUSY_POLL_LIMIT));
}

} // namespace

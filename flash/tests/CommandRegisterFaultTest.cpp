// Injected controller faults on the command-register images. A busy bit that never clears
// ends every command with 1 after the poll bound (proved on the _polltest builds, whose bound
// is low enough to reach); a wrong area mask and a program without erase report nothing, as
// no status is read, and show only in Verify.
#include <gtest/gtest.h>

#include "CommandRegisterConsts.h"
#include "CommandRegisterImages.h"

namespace {

// The parameter tables are built before any session exists, so they need the buffer address as a
// constant; the fixture asserts that its first hostData call really returns it.
constexpr std::uint32_t kBuf = TargetRunner::kHostData;

struct StuckCase {
    const char* title;
    const char* image;
    const char* entry;
    std::vector<std::uint32_t> args;
    std::size_t commands; // commands issued in spite of the time-outs
};

class StuckBusy : public ::testing::TestWithParam<StuckCase> {};

// Sector erase stops at its first time-out; page programs and chip erases issue every command
// and OR the results.
TEST_P(StuckBusy, EveryCommandGivesUpAtTheBoundAndTheEntryReturnsOne)
{
    const StuckCase& c = GetParam();
    CrSession s(CrImageNamed(c.image), {.pollTest = true});
    ASSERT_EQ(s.hostData(RandomBytes(16, 1)), kBuf);
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    s.sim.faults.stuckBusy = true;
    EXPECT_EQ(s.call(c.entry, c.args), 1u);
    ASSERT_EQ(s.sim.commands.size(), c.commands);
    for (const CommandRegisterSim::Command& command : s.sim.commands)
        EXPECT_EQ(command.polls, CR_POLLTEST_LIMIT);
}

// The expected counts follow the access width and the stop rule: 12 bytes programmed as words make
// 3 commands, 3 bytes programmed singly also make 3, and EraseChip on TQ8B859_CODE_Flash makes 3
// because two extra-area erases follow the chip erase.
INSTANTIATE_TEST_SUITE_P(
    CommandRegister, StuckBusy,
    ::testing::Values(
        StuckCase{"FlashCmd85x", "TQ8B859_CODE_Flash", "flash_cmd", {CR_SEL_CODE, CR_OP_PROGRAM, 0x100, 0}, 1},
        StuckCase{"DflashCmd80x", "TQ8B807_CODE_Flash", "dflash_cmd", {CR_OP_PROGRAM, 0x0F000010, 0}, 1},
        StuckCase{"EraseSector2KSector", "TQ8B859_CODE_Flash", "EraseSector", {0x800}, 1},
        StuckCase{"EraseSectorData80x", "TQ8B804_DATA_Flash", "EraseSector", {0x0F000400}, 1},
        StuckCase{"ProgramPageWords", "TQ8B858_CODE_Flash", "ProgramPage", {0x0, 12, kBuf}, 3},
        StuckCase{"ProgramPageBytes", "TQ8B859_DATA_Flash", "ProgramPage", {0x0F000000, 3, kBuf}, 3},
        StuckCase{"EraseChipWithExtraAreas", "TQ8B859_CODE_Flash", "EraseChip", {}, 3},
        StuckCase{"EraseChipData85x", "TQ8B859_DATA_Flash", "EraseChip", {}, 1},
        StuckCase{"EraseChipCode80x", "TQ8B806_CODE_Flash", "EraseChip", {}, 1},
        StuckCase{"EraseChipData80x", "TQ8B804_DATA_Flash", "EraseChip", {}, 1}),
    [](const auto& p) { return std::string(p.param.title); });

TEST(CommandRegisterTimeOut, EraseChipReportsAFirstChipEraseTimeOutEvenWhenTheExtraErasesFinish)
{
    CrSession s(CrImageNamed("TQ8B859_CODE_Flash"), {.pollTest = true});
    // Zeroing both extra areas makes their erase visible: the 0xFF expected at the end can come
    // only from the commands after the chip erase.
    for (int i = 0; i < 2; ++i)
        std::fill(s.sim.extraArea(i).begin(), s.sim.extraArea(i).end(), 0x00);
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    // Holds command indexes counted from 0, so only the chip erase hangs; a result taken from the
    // last command alone would be 0 and fail the test.
    s.sim.faults.stuckCommands = {0};
    EXPECT_EQ(s.call("EraseChip"), 1u);
    ASSERT_EQ(s.sim.commands.size(), 3u);
    EXPECT_EQ(s.sim.commands[0].polls, CR_POLLTEST_LIMIT);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(s.sim.commands[i + 1].applied);
        EXPECT_EQ(s.sim.extraArea(i), std::vector<std::uint8_t>(CommandRegisterSim::kExtraAreaSize, 0xFF));
    }
}

TEST(CommandRegisterTimeOut, ProgramPageReportsOneTimedOutWordAndStillProgramsTheRest)
{
    CrSession s(CrImageNamed("TQ8B807_CODE_Flash"), {.pollTest = true});
    std::vector<std::uint8_t> data = RandomBytes(16, 3);
    std::uint32_t buf = s.hostData(data);
    ASSERT_EQ(s.call("Init", {0, 0, 2}), 0u);
    // Index 1 is the word at 0x404: the 16 bytes go out as four commands at 0x400, 0x404, 0x408
    // and 0x40C.
    s.sim.faults.stuckCommands = {1};
    EXPECT_EQ(s.call("ProgramPage", {0x400, 16, buf}), 1u);
    ASSERT_EQ(s.sim.commands.size(), 4u);
    EXPECT_EQ(s.sim.commands[3].address, 0x40Cu);
    // All 16 bytes match, the timed-out word included: the simulated fault holds busy but still
    // stores the data, so the 1 comes from the poll alone.
    EXPECT_EQ(s.flash(0x400, 16), data);
}

TEST(CommandRegisterTimeOut, EraseSectorStopsAtTheFirstTimedOutStep)
{
    CrSession s(CrImageNamed("TQ8B858_CODE_Flash"), {.pollTest = true});
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    s.sim.faults.stuckCommands = {0};
    EXPECT_EQ(s.call("EraseSector", {0x2000}), 1u);
    EXPECT_EQ(s.sim.commands.size(), 1u);
}

// A slow controller is not a failure: the bound only ends a poll that never finishes.
TEST(CommandRegisterTimeOut, SucceedsWhenBusyEndsOnTheLastAllowedPoll)
{
    CrSession s(CrImageNamed("TQ8B804_CODE_Flash"), {.pollTest = true});
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    // Busy is seen on the first CR_POLLTEST_LIMIT - 1 reads and idle on the next, which is the
    // last one the bound allows; one more busy read would turn the result into 1.
    s.sim.busyReads = CR_POLLTEST_LIMIT - 1;
    EXPECT_EQ(s.call("EraseSector", {0x400}), 0u);
    ASSERT_EQ(s.sim.commands.size(), 1u);
    EXPECT_EQ(s.sim.commands[0].polls, CR_POLLTEST_LIMIT);
}

// The released images keep the long bound: far past the test bound they are still polling.
TEST(CommandRegisterTimeOut, ReleasedImagesKeepPollingFarPastTheTestBound)
{
    for (const CrImage& image : CrImages()) {
        CrSession s(image);
        ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
        s.sim.faults.stuckBusy = true;
        // The runner is called directly because running out of the 4,000,000 budget is the
        // expected end here, whereas CheckedCall fails the test for it.
        TargetRunner::Result result = s.runner.call("EraseChip", {}, 4'000'000);
        EXPECT_FALSE(result.completed) << image.name;
        // The budget ran out inside the first poll, so even an image whose EraseChip issues three
        // commands has not moved on to its second.
        ASSERT_EQ(s.sim.commands.size(), 1u) << image.name;
        EXPECT_GT(s.sim.commands[0].polls, 100 * CR_POLLTEST_LIMIT) << image.name;
    }
}

struct SilentCase {
    const char* image;
    std::uint32_t addr;
};

class SilentFault : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SilentFault, AWrongAreaMaskProgramsNothingAndOnlyVerifyTellsIt)
{
    CrSession s(CrImageNamed(GetParam().image));
    std::vector<std::uint8_t> data = RandomBytes(32, 8);
    data[0] = 0xFF; // erased already, so the first difference is byte 1
    std::uint32_t buf = s.hostData(data);
    s.sim.faults.wrongAreaMask = true;
    ASSERT_EQ(s.call("Init", {0, 0, 2}), 0u);
    EXPECT_EQ(s.call("ProgramPage", {GetParam().addr, 32, buf}), 0u) << "no status is read";
    EXPECT_EQ(s.flash(GetParam().addr, 32), std::vector<std::uint8_t>(32, 0xFF));
    // Flash stayed 0xFF, so byte 0 matches and Verify returns the address of byte 1; this needs
    // the seeded data[1] to differ from 0xFF.
    EXPECT_EQ(s.call("Verify", {GetParam().addr, 32, buf}), GetParam().addr + 1);
}

TEST_P(SilentFault, AProgramWithoutEraseOnlyClearsBitsAndVerifyFindsTheFirstWrongByte)
{
    CrSession s(CrImageNamed(GetParam().image));
    const std::vector<std::uint8_t> data = {0x0F, 0x1E, 0x2D, 0xF0, 0x4B, 0x5A};
    // Programming can only turn 1 bits into 0, so each result is data & 0x3F: the first three
    // bytes have their top two bits clear and survive, while 0xF0 becomes 0x30, 0x4B becomes 0x0B
    // and 0x5A becomes 0x1A.
    s.fillFlash(GetParam().addr, 8, 0x3F);
    std::uint32_t buf = s.hostData(data);
    ASSERT_EQ(s.call("Init", {0, 0, 2}), 0u);
    EXPECT_EQ(s.call("ProgramPage", {GetParam().addr, 6, buf}), 0u);
    EXPECT_EQ(s.flash(GetParam().addr, 6), (std::vector<std::uint8_t>{0x0F, 0x1E, 0x2D, 0x30, 0x0B, 0x1A}));
    EXPECT_EQ(s.call("Verify", {GetParam().addr, 6, buf}), GetParam().addr + 3);
    // The same number as above with another meaning: these three bytes all match, and success is
    // reported as address plus size, here + 3.
    EXPECT_EQ(s.call("Verify", {GetParam().addr, 3, buf}), GetParam().addr + 3);
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, SilentFault,
                         ::testing::Values(SilentCase{"TQ8B859_CODE_Flash", 0x1000},
                                           SilentCase{"TQ8B859_DATA_Flash", 0x0F001000},
                                           SilentCase{"TQ8B806_CODE_Flash", 0x1000},
                                           SilentCase{"TQ8B804_DATA_Flash", 0x0F001000}),
                         [](const auto& p) { return std::string(p.param.image); });

struct EraseUnitCase {
    const char* image;
    std::uint32_t eraseUnit;
};

class EraseUnit : public ::testing::TestWithParam<EraseUnitCase> {};

// Whether the controller clears 1 KB or 2 KB per erase, the record's sector ends up empty and
// its neighbours keep their data.
TEST_P(EraseUnit, EraseSectorClearsExactlyTheRecordsSector)
{
    const CrImage& image = CrImageNamed(GetParam().image);
    CrSession s(image, {.eraseUnit = GetParam().eraseUnit});
    // Starting four sectors in leaves a neighbour on each side. With szPage 0x800 and devAdr 0 the
    // sector is 0x2000..0x27FF and the fill covers 0x1800..0x2FFF.
    std::uint32_t sector = image.devAdr + 4 * image.szPage;
    s.fillFlash(sector - image.szPage, 3 * image.szPage, 0x00);
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    // The address is unaligned and in the sector's second half, 0x2434 in that example: rounding
    // it down to a 1 KB unit would give 0x2400 and leave the first half unerased.
    ASSERT_EQ(s.call("EraseSector", {sector + image.szPage / 2 + 0x34}), 0u);
    EXPECT_EQ(s.flash(sector, image.szPage), std::vector<std::uint8_t>(image.szPage, 0xFF));
    EXPECT_EQ(s.flash(sector - image.szPage, image.szPage), std::vector<std::uint8_t>(image.szPage, 0x00));
    EXPECT_EQ(s.flash(sector + image.szPage, image.szPage), std::vector<std::uint8_t>(image.szPage, 0x00));
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, EraseUnit,
                         ::testing::Values(EraseUnitCase{"TQ8B859_CODE_Flash", 0x400},
                                           EraseUnitCase{"TQ8B859_CODE_Flash", 0x800},
                                           EraseUnitCase{"TQ8B859_DATA_Flash", 0x400},
                                           EraseUnitCase{"TQ8B859_DATA_Flash", 0x800},
                                           EraseUnitCase{"TQ8B807_CODE_Flash", 0x400}),
                         [](const auto& p) {
                             // Two images appear with both units, so the unit goes into the name
                             // to keep test names unique; it prints in decimal, 0x400 as 1024.
                             return std::string(p.param.image) + "_unit_" + std::to_string(p.param.eraseUnit);
                         });

} // namespace

// The data-flash IAR loader driven through its entry glue as the debugger does: parameter
// block in, entry started, result read from `count` once FlashBreak is reached.
#include <gtest/gtest.h>

#include "FlashImages.h"
#include "KeyRegisterConsts.h"

namespace {

// Runs the loader's entries against the simulated data flash and checks the returned result, the
// flash contents and the commands the controller recorded. Before each test the fixture finds the
// loader's buffer by its symbol, fills the data flash with zeros so that erased 0xFF bytes stand
// out, and runs the init entry. The tests then place data or an erase list in that buffer and
// start an entry, expecting 0 for success and 1 for failure.
class IarDataFlash : public ::testing::Test {
protected:
    IarDataFlash() : s(KrImageNamed("FlashTQ6E55x_DataFlash"))
    {
        buffer = s.elf.symbol("FlashBufferStart")->value;
        for (std::uint32_t a = 0; a < 0x1000; a += 4)
            s.sim.setFlashWord(KR_DATA_START + a, 0);
        EXPECT_EQ(s.runIar("FlashInitEntry", KR_DATA_START, 0, 0, 0, 0), 0u);
    }

    std::vector<std::uint8_t> dataFlash(std::uint32_t offset, std::uint32_t size)
    {
        auto& flash = s.sim.dataFlash();
        return {flash.begin() + offset, flash.begin() + offset + size};
    }

    Session s;
    std::uint32_t buffer = 0;
};

TEST_F(IarDataFlash, FlashInitEnablesTheDataFlashWithInterruptsOff)
{
    EXPECT_EQ(s.sim.perEnable, KR_PER_DATA_FLASH);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u);
}

TEST_F(IarDataFlash, EraseWriteErasesTheBlockThenWritesWholePagesPaddedWithErasedBytes)
{
    std::vector<std::uint8_t> data = RandomBytes(70, 5);
    s.runner.writeMemory(buffer, data);
    // With 0x20-byte pages, 70 bytes need three pages, or 96 bytes, which is exactly the 0x60
    // block; the last 26 bytes must read as erased.
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", KR_DATA_START + 0x40, 70, 0, buffer, 0x60), 0u);
    EXPECT_EQ(dataFlash(0x40, 70), data);
    EXPECT_EQ(dataFlash(0x40 + 70, 0x60 - 70), std::vector<std::uint8_t>(0x60 - 70, 0xFF));
    EXPECT_EQ(dataFlash(0x00, 0x40), std::vector<std::uint8_t>(0x40, 0x00)) << "outside the block";
    EXPECT_EQ(dataFlash(0xA0, 0x20), std::vector<std::uint8_t>(0x20, 0x00)) << "outside the block";
    ASSERT_EQ(s.sim.commands.size(), 6u) << "three sector erases, three page programs";
    // Commands 0 to 2 are the erases, so 3 to 5 are the page programs at offsets 0x40, 0x60 and
    // 0x80.
    EXPECT_EQ(s.sim.commands[3].address, KR_DATA_START + 0x40);
    EXPECT_EQ(s.sim.commands[5].address, KR_DATA_START + 0x80);
}

TEST_F(IarDataFlash, WriteProgramsAtTheOffsetIntoTheBlock)
{
    // A count of zero with a block size erases the block and writes nothing, which prepares it for
    // the separate write below.
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", KR_DATA_START + 0x100, 0, 0, buffer, 0x100), 0u);
    std::vector<std::uint8_t> data = RandomBytes(64, 9);
    s.runner.writeMemory(buffer, data);
    // The target is base plus offset, 0x100 + 0x20 = 0x120, so the first page of the block must
    // stay erased.
    EXPECT_EQ(s.runIar("FlashWriteEntry", KR_DATA_START + 0x100, 64, 0x20, buffer, 0), 0u);
    EXPECT_EQ(dataFlash(0x120, 64), data);
    EXPECT_EQ(dataFlash(0x100, 0x20), std::vector<std::uint8_t>(0x20, 0xFF));
}

TEST_F(IarDataFlash, EraseListErasesEachEntry)
{
    // The list holds pairs of address and size. Count gives the number of pairs, here 2, and the
    // base pointer and block size are passed as zero.
    const std::uint32_t list[] = {KR_DATA_START + 0x000, 0x20, KR_DATA_START + 0x200, 0x40};
    for (std::uint32_t i = 0; i < 4; ++i)
        s.runner.writeWord(buffer + 4 * i, list[i]);
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", 0, 2, 0, buffer, 0), 0u);
    EXPECT_EQ(dataFlash(0x000, 0x20), std::vector<std::uint8_t>(0x20, 0xFF));
    EXPECT_EQ(dataFlash(0x020, 0x1E0), std::vector<std::uint8_t>(0x1E0, 0x00));
    EXPECT_EQ(dataFlash(0x200, 0x40), std::vector<std::uint8_t>(0x40, 0xFF));
    EXPECT_EQ(dataFlash(0x240, 0x20), std::vector<std::uint8_t>(0x20, 0x00));
}

// The loader reports the first failing page or sector instead of carrying on as if it worked.
TEST_F(IarDataFlash, FailuresAreReportedAndStopTheCall)
{
    // The fault stays set for both calls below. Each would need three pages or sectors for its 96
    // bytes, so a single recorded command shows that the loader stopped at the first failure.
    s.sim.faults.errorBit[1] = true;
    s.runner.writeMemory(buffer, RandomBytes(96, 1));
    EXPECT_EQ(s.runIar("FlashWriteEntry", KR_DATA_START, 96, 0, buffer, 0), 1u);
    EXPECT_EQ(s.sim.commands.size(), 1u);

    s.sim.commands.clear();
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", KR_DATA_START, 96, 0, buffer, 0x60), 1u);
    ASSERT_EQ(s.sim.commands.size(), 1u) << "no write after a failed erase";
    EXPECT_EQ(s.sim.commands[0].op, KR_OP_PAGE_ERASE);

    s.sim.faults.errorBit[1] = false;
    // The bad entry comes first and a valid one follows, so an empty command log proves that the
    // second was not tried.
    const std::uint32_t list[] = {0x18900000, 0x20, KR_DATA_START, 0x20};
    for (std::uint32_t i = 0; i < 4; ++i)
        s.runner.writeWord(buffer + 4 * i, list[i]);
    s.sim.commands.clear();
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", 0, 2, 0, buffer, 0), 1u) << "outside the window";
    EXPECT_TRUE(s.sim.commands.empty()) << "the list stops at the first failure";
}

} // namespace

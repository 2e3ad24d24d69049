// The TQ6H606 IAR loader driven through its entry glue as the debugger does: parameter block
// in, entry started, result read from `count` once FlashBreak is reached.
#include <gtest/gtest.h>

#include "ModeEntryConsts.h"
#include "ModeEntryImages.h"

namespace {

// Instructions per 512-byte sector erased and per word programmed, with the simulator's two
// busy reads per pulse (about 150 and 110 are used).
constexpr std::uint64_t kPerSector = 400;
constexpr std::uint64_t kPerWord = 200;

class ModeEntryIar : public ::testing::Test {
protected:
    ModeEntryIar() : s(MeImageNamed("TQ6H606_IAR_Flashloader"))
    {
        buffer = s.elf.symbol("FlashBufferStart")->value;
        s.sim().fillFlash(0);
        EXPECT_EQ(s.runIar("FlashInitEntry", 0, 0, 0, 0, 0), 0u);
    }

    std::vector<std::uint8_t> flash(std::uint32_t offset, std::uint32_t size)
    {
        auto& bytes = s.sim().codeFlash();
        return {bytes.begin() + offset, bytes.begin() + offset + size};
    }

    std::uint32_t eraseWrite(std::uint32_t base, const std::vector<std::uint8_t>& data, std::uint32_t offset,
                             std::uint32_t blockSize)
    {
        s.runner.writeMemory(buffer, data);
        std::uint64_t budget = 1000 + kPerSector * (blockSize / 512 + 1) + kPerWord * (data.size() / 4 + 1);
        return s.runIar("FlashEraseWriteEntry", base, static_cast<std::uint32_t>(data.size()), offset, buffer,
                        blockSize, budget);
    }

    MeSession s;
    std::uint32_t buffer = 0;
};

TEST_F(ModeEntryIar, FlashInitStopsTheWatchdogWithInterruptsOff)
{
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u);
    EXPECT_TRUE(s.sim().watchdogStopped);
    EXPECT_EQ(s.newer().scu0, 0x8888u);
    EXPECT_EQ(s.newer().scu1, 0x0002u);
}

// 70 bytes: the last two are padded with erased bytes and programmed, not dropped.
TEST_F(ModeEntryIar, EraseWriteErasesTheBlockThenWritesIncludingTheTrailingPartialWord)
{
    std::vector<std::uint8_t> data = RandomBytes(70, 5);
    EXPECT_EQ(eraseWrite(0x400, data, 0, 0x400), 0u);
    EXPECT_EQ(flash(0x400, 70), data);
    EXPECT_EQ(flash(0x400 + 70, 0x400 - 70), std::vector<std::uint8_t>(0x400 - 70, 0xFF));
    EXPECT_EQ(flash(0x000, 0x400), std::vector<std::uint8_t>(0x400, 0x00)) << "before the block";
    EXPECT_EQ(flash(0x800, 0x200), std::vector<std::uint8_t>(0x200, 0x00)) << "after the block";
    EXPECT_EQ(s.sim().operations.size(), 2u + 18u) << "two sector erases, 17 whole words and the partial one";
}

TEST_F(ModeEntryIar, WriteProgramsAtTheOffsetIntoTheBlock)
{
    EXPECT_EQ(eraseWrite(0x1000, {}, 0, 0x200), 0u);
    std::vector<std::uint8_t> data = RandomBytes(64, 9);
    s.runner.writeMemory(buffer, data);
    EXPECT_EQ(s.runIar("FlashWriteEntry", 0x1000, 64, 0x20, buffer, 0), 0u);
    EXPECT_EQ(flash(0x1020, 64), data);
    EXPECT_EQ(flash(0x1000, 0x20), std::vector<std::uint8_t>(0x20, 0xFF));
    EXPECT_EQ(flash(0x1060, 0x1A0), std::vector<std::uint8_t>(0x1A0, 0xFF));
}

TEST_F(ModeEntryIar, EraseListErasesEachEntry)
{
    const std::uint32_t list[] = {0x0000, 0x200, 0x2000, 0x400};
    for (std::uint32_t i = 0; i < 4; ++i)
        s.runner.writeWord(buffer + 4 * i, list[i]);
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", 0, 2, 0, buffer, 0), 0u);
    EXPECT_EQ(flash(0x0000, 0x200), std::vector<std::uint8_t>(0x200, 0xFF));
    EXPECT_EQ(flash(0x0200, 0x1E00), std::vector<std::uint8_t>(0x1E00, 0x00));
    EXPECT_EQ(flash(0x2000, 0x400), std::vector<std::uint8_t>(0x400, 0xFF));
    EXPECT_EQ(flash(0x2400, 0x200), std::vector<std::uint8_t>(0x200, 0x00));
}

// A block that does not start on a sector still has every sector it touches erased.
TEST_F(ModeEntryIar, EraseCoversEverySectorTheBlockTouches)
{
    EXPECT_EQ(eraseWrite(0x500, {}, 0, 0x200), 0u);
    EXPECT_EQ(flash(0x400, 0x400), std::vector<std::uint8_t>(0x400, 0xFF));
    EXPECT_EQ(flash(0x800, 0x200), std::vector<std::uint8_t>(0x200, 0x00));
}

// Nothing reaches the controller: a misaligned address would program shifted words, and one
// past the device would wrap to its start.
TEST_F(ModeEntryIar, RefusesMisalignedAndOutsideBlocksBeforeTouchingTheController)
{
    struct Case {
        const char* title;
        std::uint32_t basePtr;
        std::uint32_t count;
        std::uint32_t offset;
        std::uint32_t blockSize; // 0: FlashWriteEntry
    };
    const Case cases[] = {
        {"write at a misaligned offset", 0x400, 8, 2, 0},
        {"write at a misaligned block", 0x401, 8, 0, 0},
        {"write past the end", 0xFFF8, 16, 0, 0},
        {"write at the end", 0x10000, 4, 0, 0},
        {"erase past the end", 0xFE00, 0, 0, 0x400},
        {"erase at the end", 0x10000, 0, 0, 0x200},
        {"erase-write wrapping the address", 0xFFFFFE00, 4, 0, 0x400},
    };
    s.runner.writeMemory(buffer, RandomBytes(16, 1));
    for (const Case& c : cases) {
        s.sim().log.clear();
        const char* entry = c.blockSize ? "FlashEraseWriteEntry" : "FlashWriteEntry";
        EXPECT_EQ(s.runIar(entry, c.basePtr, c.count, c.offset, buffer, c.blockSize), 1u) << c.title;
        EXPECT_TRUE(s.sim().log.empty()) << c.title;
    }
    EXPECT_EQ(flash(0, 0x400), std::vector<std::uint8_t>(0x400, 0x00)) << "nothing wrapped to the start";
}

TEST_F(ModeEntryIar, EraseListStopsAtTheFirstEntryOutsideTheDevice)
{
    const std::uint32_t list[] = {0x10000, 0x200, 0x0000, 0x200};
    for (std::uint32_t i = 0; i < 4; ++i)
        s.runner.writeWord(buffer + 4 * i, list[i]);
    EXPECT_EQ(s.runIar("FlashEraseWriteEntry", 0, 2, 0, buffer, 0), 1u);
    EXPECT_TRUE(s.sim().operations.empty());
}

} // namespace

// Flows as a debugger runs them on the FLM images of the mode-entry controllers, at two load
// addresses and within instruction budgets: erase sector by sector, program page by page,
// verify, chip erase, requests the images must refuse, and the 32 KB size option of the
// older part.
#include <gtest/gtest.h>

#include "ModeEntryConsts.h"
#include "ModeEntryImages.h"
#include "OlderModeEntryConsts.h"

namespace {

// Instructions an entry may take with the simulator's two busy reads per wait: a fixed part
// and a part per word programmed or compared (a word's pulse takes about 110). Far below what
// a stuck or runaway loop would run.
constexpr std::uint64_t kEraseBudget = 1000;
constexpr std::uint64_t kFixedBudget = 800;
constexpr std::uint64_t kPerWordBudget = 160;

// Counts whole words: a 0x80-byte page is 32 words, giving 800 + 160 * 32 = 5920 instructions.
std::uint64_t WordsBudget(std::uint32_t bytes)
{
    return kFixedBudget + kPerWordBudget * (bytes / 4);
}

using FlowParam = ImageAt<MeImage>;

// Each test runs once per image and load address. The session is built in the constructor, so
// every run starts with its own simulator and no flash contents or log entries carry over from
// another test.
class ModeEntryFlow : public ::testing::TestWithParam<FlowParam> {
protected:
    ModeEntryFlow() : s(GetParam().image, GetParam().loadAddr) {}

    const MeImage& image() const { return GetParam().image; }

    // Returns a copy, so a later operation doesn't change it. The range must lie inside the array,
    // as nothing here checks it.
    std::vector<std::uint8_t> flash(std::uint32_t offset, std::uint32_t size)
    {
        auto& bytes = s.sim().codeFlash();
        return {bytes.begin() + offset, bytes.begin() + offset + size};
    }

    MeSession s;
};

TEST_P(ModeEntryFlow, InitStopsTheWatchdogWithInterruptsOff)
{
    EXPECT_EQ(s.call("Init", {0, 12000000, kFuncErase}), 0u);
    // PRIMASK at 1 masks all interrupts of configurable priority. It is read again after UnInit,
    // so an image that restores it there fails.
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u);
    EXPECT_TRUE(s.sim().watchdogStopped);
    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u) << "interrupts stay off";
}

TEST_P(ModeEntryFlow, EraseSectorBySectorLeavesTheDeviceEmpty)
{
    // The simulated array starts out erased, so without this pattern the test would pass even if
    // no sector were erased.
    s.sim().fillFlash(0x12345678);
    ASSERT_EQ(s.call("Init", {0, 12000000, kFuncErase}), 0u);
    // The budget applies to each sector on its own, and the assertion stops at the first failing
    // one and prints its address.
    for (std::uint32_t a = 0; a < image().szDev; a += image().sector)
        ASSERT_EQ(s.call("EraseSector", {a}, kEraseBudget), 0u) << std::hex << a;
    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    EXPECT_EQ(flash(0, image().szDev), std::vector<std::uint8_t>(image().szDev, 0xFF));
}

TEST_P(ModeEntryFlow, ProgramPageByPageThenVerify)
{
    // No erase comes first: the data relies on a new session's flash being all ones, since
    // programming can't set bits.
    std::vector<std::uint8_t> data = RandomBytes(image().szDev, 7);
    ASSERT_EQ(s.call("Init", {0, 12000000, kFuncProgram}), 0u);
    // One target buffer of a page is reused for every page, so it has to be refilled before each
    // call, in the verify loop too.
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(image().szPage));
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        ASSERT_EQ(s.call("ProgramPage", {off, image().szPage, buf}, WordsBudget(image().szPage)), 0u);
    }
    EXPECT_EQ(s.call("UnInit", {kFuncProgram}), 0u);
    EXPECT_EQ(flash(0, image().szDev), data);

    ASSERT_EQ(s.call("Init", {0, 12000000, kFuncVerify}), 0u);
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        // Success is the address just past the range, not 0. The budget is doubled because Verify
        // goes over the range in two passes, as the read fault tests show.
        ASSERT_EQ(s.call("Verify", {off, image().szPage, buf}, 2 * WordsBudget(image().szPage)),
                  off + image().szPage) << std::hex << off;
    }
}

TEST_P(ModeEntryFlow, VerifyReturnsTheAddressOfTheFirstDifferingWord)
{
    std::vector<std::uint8_t> data = RandomBytes(image().szPage, 3);
    // Copied straight into the array, so this test depends on Verify alone and not on ProgramPage.
    std::copy(data.begin(), data.end(), s.sim().codeFlash().begin() + 0x400);
    ASSERT_EQ(s.call("Init", {0, 0, kFuncVerify}), 0u);
    std::uint32_t buf = s.hostData(data);
    EXPECT_EQ(s.call("Verify", {0x400, image().szPage, buf}), 0x400 + image().szPage);
    // Byte 9 lies in the word at 0x408 and byte 21 in the one at 0x414. The expected 0x408 shows
    // that the result is a word address and that the lower mismatch is reported.
    data[9] ^= 0x40;
    data[21] ^= 0x01;
    s.runner.writeMemory(buf, data);
    EXPECT_EQ(s.call("Verify", {0x400, image().szPage, buf}), 0x408u);
}

TEST_P(ModeEntryFlow, EraseChipEmptiesTheWholeArray)
{
    // With every bit at zero, each one has to be raised by the erase for the comparison below to
    // hold.
    s.sim().fillFlash(0);
    ASSERT_EQ(s.call("Init", {0, 0, kFuncErase}), 0u);
    EXPECT_EQ(s.call("EraseChip", {}, 3 * kEraseBudget), 0u);
    EXPECT_EQ(flash(0, image().szDev), std::vector<std::uint8_t>(image().szDev, 0xFF));
}

// Nothing may reach the controller: a misaligned request would program shifted words and an
// address past the array would wrap to its start.
TEST_P(ModeEntryFlow, RefusesMisalignedAndOutsideRequestsBeforeTouchingTheController)
{
    struct Case {
        const char* entry;
        std::uint32_t addr;
        std::uint32_t size;
    };
    const std::uint32_t end = image().szDev;
    // Each group breaks one rule: 0x102 is not word aligned, a size of 6 is not whole words, and
    // end - 4 with 8 bytes starts inside but runs 4 past. 0xFFFFFF00 + 0x100 wraps to 0 in 32
    // bits, so a check on the sum alone would accept it. The size is unused for EraseSector.
    const Case cases[] = {
        {"ProgramPage", 0x102, 4}, {"ProgramPage", 0x100, 6},     {"ProgramPage", end, 4},
        {"ProgramPage", end - 4, 8}, {"ProgramPage", 0xFFFFFF00, 0x100}, {"Verify", 0x102, 4},
        {"Verify", 0x100, 6},      {"Verify", end - 4, 8},        {"EraseSector", end, 0},
        {"EraseSector", end + image().sector, 0}, {"EraseSector", 0xFFFFFE00, 0},
    };
    s.sim().fillFlash(0x5A5A5A5A);
    ASSERT_EQ(s.call("Init", {0, 0, kFuncProgram}), 0u);
    // Zeros, against flash filled with 0x5A, so a word programmed by mistake would show as cleared
    // bits.
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(0x200, 0));
    for (const Case& c : cases) {
        // Init and earlier calls may have left entries, so the log is emptied for each case;
        // whatever is in it afterwards came from the refused call.
        s.sim().log.clear();
        std::vector<std::uint32_t> args = {c.addr};
        if (std::string(c.entry) != "EraseSector")
            args.insert(args.end(), {c.size, buf});
        EXPECT_EQ(s.call(c.entry, args), 1u) << c.entry << std::hex << " " << c.addr << " " << c.size;
        EXPECT_TRUE(s.sim().log.empty()) << c.entry << std::hex << " " << c.addr;
    }
    EXPECT_TRUE(s.sim().operations.empty());
    EXPECT_EQ(flash(0, 0x200), std::vector<std::uint8_t>(0x200, 0x5A)) << "nothing wrapped to the start";
}

// Crosses every FLM image with every load address, and ImageAtName builds the name of each
// combination.
INSTANTIATE_TEST_SUITE_P(ModeEntry, ModeEntryFlow, ::testing::ValuesIn(AtEachLoadAddress(MeFlmImages())),
                         ImageAtName<MeImage>);

// ---- Chip erase: what each controller is asked to do ------------------------------------------

TEST(ModeEntryChipErase, ErasesTheConfigurationSectorThenTheArray)
{
    MeSession s(MeImageNamed("TQ6B754-flashloader"));
    ASSERT_EQ(s.call("Init", {0, 0, kFuncErase}), 0u);
    EXPECT_EQ(s.call("EraseChip"), 0u);
    using Op = ModeEntrySimBase::Op;
    // The whole list is compared, so an extra, missing or reordered operation fails. The outer
    // parentheses keep the commas in the initializer from splitting the macro's arguments.
    EXPECT_EQ(s.sim().operations, (std::vector<ModeEntrySimBase::Operation>{{Op::ConfigErase, 0}, {Op::MassErase, 0}}));
    EXPECT_EQ(s.newer().configSector(), std::vector<std::uint8_t>(ME_SECTOR_BYTES, 0xFF));
    EXPECT_EQ(s.newer().fmcr, 0u) << "the configuration sector is deselected";
}

TEST(ModeEntryChipErase, OlderControllerPreProgramsTheArrayAndDischargesAfterEachPulse)
{
    MeSession s(MeImageNamed("tz70d4x72-flashloader"));
    ASSERT_EQ(s.call("Init", {0, 0, kFuncErase}), 0u);
    EXPECT_EQ(s.call("EraseChip"), 0u);
    using Op = ModeEntrySimBase::Op;
    // A discharge is recorded with address 0, like the operations on the whole array, so the zeros
    // here are not sector addresses.
    EXPECT_EQ(s.sim().operations, (std::vector<ModeEntrySimBase::Operation>{
                                       {Op::ArrayPreProgram, 0}, {Op::Discharge, 0}, {Op::MassErase, 0}, {Op::Discharge, 0}}));
    EXPECT_EQ(s.older().protection, OME_PROTECT_ALL) << "left protected";
}

// ---- The older part's size option -------------------------------------------------------------

struct SizeCase {
    std::uint32_t romSizeCode;
    std::uint32_t sizeoption;
    // ProgramPage at 0x8000 is expected to give the same result, so this value serves for both
    // calls: 1 when refused, 0 when done.
    std::uint32_t eraseAt8000; // EraseSector (0x8000)
};

class OlderSizeOption : public ::testing::TestWithParam<std::tuple<SizeCase, std::uint32_t>> {};

TEST_P(OlderSizeOption, InitReadsTheRomSizeAndTheEntriesKeepToIt)
{
    auto [c, loadAddr] = GetParam();
    MeSession s(MeImageNamed("tz70d4x72-flashloader"), loadAddr, c.romSizeCode);
    ASSERT_EQ(s.call("Init", {0, 0, kFuncErase}), 0u);
    // Section addresses in the ELF are relative to the load address, so it must be added to find
    // the data in target memory.
    std::uint32_t prgData = loadAddr + s.elf.section("PrgData")->addr;
    EXPECT_EQ(s.runner.readWord(prgData + 4), c.sizeoption) << "sizeoption, right after the zero word";
    EXPECT_EQ(s.runner.readWord(prgData), 0u);

    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(0x80, 0x11));
    // 0x8000 is 32 KB, the first address beyond the smaller part but an ordinary sector of the
    // larger one.
    EXPECT_EQ(s.call("EraseSector", {0x8000}), c.eraseAt8000);
    EXPECT_EQ(s.call("ProgramPage", {0x8000, 0x80, buf}), c.eraseAt8000);
    // 0x7F80 + 0x80 is exactly 0x8000, so this page is the last that fits the smaller part, and
    // both sizes must accept it.
    EXPECT_EQ(s.call("ProgramPage", {0x7F80, 0x80, buf}), 0u);
    EXPECT_EQ(s.call("EraseChip"), 0u) << "a chip erase is always taken";
    // The word was programmed to 0x11111111 just before, so reading all ones proves that the chip
    // erase really ran.
    EXPECT_EQ(s.sim().flashWord(0x7F80), 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(ModeEntry, OlderSizeOption,
                         ::testing::Combine(::testing::Values(SizeCase{kRomSize32K, 1, 1}, SizeCase{kRomSize64K, 0, 0}),
                                            ::testing::ValuesIn(kLoadAddresses)),
                         [](const auto& p) {
                             // Only the low 16 bits of the load address go into the name, in
                             // decimal: 0x1000 becomes "_at_4096". Load addresses must differ in
                             // those bits, because test names have to be unique.
                             return std::string(std::get<0>(p.param).sizeoption ? "Part32K" : "Part64K") + "_at_"
                                    + std::to_string(std::get<1>(p.param) & 0xFFFF);
                         });

// The page buffer holds one page: a range running past it would wrap inside the buffer.
TEST(OlderProgramPage, RefusesARangeThatRunsPastItsPage)
{
    MeSession s(MeImageNamed("tz70d4x72-flashloader"));
    ASSERT_EQ(s.call("Init", {0, 0, kFuncProgram}), 0u);
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(0x100, 0));
    // Drops the accesses made by Init, so the check after the three refusals covers those calls
    // alone.
    s.sim().log.clear();
    // Pages are 0x80 bytes. 0x40 + 0x80 and 0x7C + 8 end at 0xC0 and 0x84, both past the boundary
    // at 0x80, and the third range starts on a boundary but is two pages long.
    EXPECT_EQ(s.call("ProgramPage", {0x40, 0x80, buf}), 1u);
    EXPECT_EQ(s.call("ProgramPage", {0x7C, 8, buf}), 1u);
    EXPECT_EQ(s.call("ProgramPage", {0x80, 0x100, buf}), 1u);
    EXPECT_TRUE(s.sim().log.empty());
    EXPECT_EQ(s.call("ProgramPage", {0x78, 8, buf}), 0u) << "the last two words of a page";
    EXPECT_EQ(s.sim().flashWord(0x78), 0u);
    // The word just below the range is still erased, so a partial page programs only the words
    // asked for.
    EXPECT_EQ(s.sim().flashWord(0x74), 0xFFFFFFFFu);
}

} // namespace

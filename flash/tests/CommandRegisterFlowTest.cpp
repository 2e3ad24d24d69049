// Flows as a debugger runs them on every command-register image, at two load addresses:
// Init and UnInit around the ECC mode, erase sector by sector, program page by page, verify,
// and chip erase.
#include <gtest/gtest.h>

#include "CommandRegisterConsts.h"
#include "CommandRegisterImages.h"

namespace {

using FlowParam = ImageAt<CrImage>;

// Each test gets a new session for its pair of image and load address, so registers, flash arrays
// and the loaded PrgData never carry over from one case to the next.
class CommandRegisterFlow : public ::testing::TestWithParam<FlowParam> {
protected:
    // Only the load address is set; the other options keep their defaults, which are the released
    // build and a 0x400-byte simulated erase. CrSession stores the image by reference, which holds
    // because the test parameter outlives the fixture.
    CommandRegisterFlow() : s(GetParam().image, {GetParam().loadAddr}) {}

    const CrImage& image() const { return GetParam().image; }

    // Writes straight into the simulator's arrays, past the command path, so bits can go either
    // way. A fill of 0x00 makes an erase visible, since untouched arrays already read 0xFF.
    void fillEverything(std::uint8_t value)
    {
        std::fill(s.sim.codeFlash().begin(), s.sim.codeFlash().end(), value);
        std::fill(s.sim.dataFlash().begin(), s.sim.dataFlash().end(), value);
        for (int i = 0; i < 2; ++i)
            std::fill(s.sim.extraArea(i).begin(), s.sim.extraArea(i).end(), value);
    }

    // True for an empty vector as well, so callers have to pass a range whose size they know.
    static bool All(const std::vector<std::uint8_t>& bytes, std::uint8_t value)
    {
        return std::all_of(bytes.begin(), bytes.end(), [&](std::uint8_t b) { return b == value; });
    }

    CrSession s;
};

TEST_P(CommandRegisterFlow, InitSetsTheControllerUpAndUnInitPutsTheEccModeBack)
{
    // The mode 2 differs from both the running value Init writes and ECCMR_TEMP's initial 3, so
    // getting 2 back proves that it was read from the register and saved.
    const std::uint32_t eccMode = 2;
    s.sim.eccmr = eccMode;
    ASSERT_EQ(s.call("Init", {image().devAdr, 12000000, kFuncErase}), 0u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u);
    EXPECT_EQ(s.sim.wdtControl, 0u) << "watchdog stopped";
    EXPECT_EQ(s.sim.flashConfig, CR_FLASH_CONFIG_VALUE);
    EXPECT_EQ(s.sim.sysRun, CR_SYS_RUN_VALUE);
    EXPECT_EQ(s.sim.sysSetting, 0u);
    EXPECT_EQ(s.sim.areaMask, image().areaMask.value_or(0));
    if (image().tq8b85x()) {
        EXPECT_EQ(s.sim.eccmr, CR_ECCMR_RUN);
        // The zero word takes offset 0 of PrgData, so the saved mode is read at offset 4 from
        // target memory, at the address where this case loaded the image.
        EXPECT_EQ(s.runner.readWord(s.staticBase() + 4), eccMode) << "ECCMR_TEMP in the loaded PrgData";
        EXPECT_EQ(s.sim.extraEnable, CR_EXTRA_ON);
        EXPECT_EQ(s.sim.setupWords, 1u);
        EXPECT_EQ(s.sim.sysAccess, CR_ACCESS_RELOCK);
    } else {
        // This family's Init never writes the ECC register, so the preset mode must still be
        // there.
        EXPECT_EQ(s.sim.eccmr, eccMode);
        EXPECT_EQ(s.sim.extraEnable, 0u);
        EXPECT_EQ(s.sim.sysAccess, CR_ACCESS_UNLOCK);
    }

    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    // One check serves both families: TQ8B85x has to write the saved mode back, TQ8B80x must not
    // have changed it.
    EXPECT_EQ(s.sim.eccmr, eccMode);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u) << "interrupts stay off";
    if (image().tq8b85x()) {
        EXPECT_EQ(s.sim.sysRun, 0u);
        EXPECT_EQ(s.sim.sysAccess, CR_ACCESS_CLOSE);
        EXPECT_EQ(s.sim.extraEnable, CR_EXTRA_OFF);
        EXPECT_EQ(s.sim.areaMask, 0u);
    } else {
        EXPECT_EQ(s.sim.sysRun, CR_SYS_RUN_VALUE) << "the TQ8B80x UnInit leaves the set-up";
        EXPECT_EQ(s.sim.areaMask, image().areaMask.value_or(0));
    }
}

// The record's sectors are erased through their last word, so each call must align down and
// clear the whole sector, however small the controller's erase unit.
TEST_P(CommandRegisterFlow, EraseSectorBySectorLeavesTheAreaEmpty)
{
    fillEverything(0x00);
    ASSERT_EQ(s.call("Init", {image().devAdr, 0, kFuncErase}), 0u);
    // With szPage 0x800 the first call passes 0x7FC and must clear 0x000 to 0x7FF, which takes two
    // 0x400 steps.
    for (std::uint32_t a = image().devAdr; a < image().devAdr + image().szDev; a += image().szPage)
        ASSERT_EQ(s.call("EraseSector", {a + image().szPage - 4}), 0u) << std::hex << a;
    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    EXPECT_TRUE(All(s.flash(image().devAdr, image().szDev), 0xFF));
    // The exact count shows that no step was repeated or left out: 0xC0000 bytes in 0x400 steps
    // make 768 commands.
    EXPECT_EQ(s.sim.commands.size(), image().szDev / CR_ERASE_STEP);
}

TEST_P(CommandRegisterFlow, ProgramPageByPageThenVerify)
{
    // No erase is needed first, because the simulated arrays start at 0xFF and programming can
    // only clear bits.
    std::vector<std::uint8_t> data = RandomBytes(image().szDev, 11);
    ASSERT_EQ(s.call("Init", {image().devAdr, 0, kFuncProgram}), 0u);
    // One page-sized host buffer is placed once and overwritten for each page, so its address
    // stays valid for the verify loop too.
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(image().szPage));
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        ASSERT_EQ(s.call("ProgramPage", {image().devAdr + off, image().szPage, buf}), 0u);
        // Each programmed word logs 23 register accesses, so without this a 0xC0000-byte device
        // would pile up about 4.5 million entries.
        s.sim.log.clear();
    }
    EXPECT_EQ(s.call("UnInit", {kFuncProgram}), 0u);
    // Compares the arrays directly, so a wrong Verify in the image can't hide a wrong ProgramPage.
    EXPECT_EQ(s.flash(image().devAdr, image().szDev), data);

    ASSERT_EQ(s.call("Init", {image().devAdr, 0, kFuncVerify}), 0u);
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        std::uint32_t addr = image().devAdr + off;
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        // On a match Verify returns the address just past the range, for example 0x1800 for 0x800
        // bytes at 0x1000.
        ASSERT_EQ(s.call("Verify", {addr, image().szPage, buf}), addr + image().szPage) << std::hex << addr;
    }
    EXPECT_EQ(s.call("UnInit", {kFuncVerify}), 0u);
}

// Byte by byte: the first differing byte, not the word around it, and only inside an area.
TEST_P(CommandRegisterFlow, VerifyReturnsTheFirstDifferingByteAndRefusesRangesOutsideTheAreas)
{
    std::uint32_t addr = image().devAdr + image().szPage;
    std::vector<std::uint8_t> data = RandomBytes(64, 5);
    s.fillFlash(addr, 64, 0xFF);
    std::uint32_t buf = s.hostData(data);
    ASSERT_EQ(s.call("Init", {addr, 0, kFuncProgram}), 0u);
    ASSERT_EQ(s.call("ProgramPage", {addr, 64, buf}), 0u);
    EXPECT_EQ(s.call("Verify", {addr, 64, buf}), addr + 64);
    // Only the host copy changes. Byte 9 sits inside the word at offset 8, so a compare that
    // reported whole words would return addr + 8 instead of addr + 9.
    data[9] ^= 0x10;
    s.runner.writeMemory(buf, data);
    EXPECT_EQ(s.call("Verify", {addr, 64, buf}), addr + 9);
    EXPECT_EQ(s.call("Verify", {addr, 9, buf}), addr + 9) << "byte 9 is not compared";
    // A refused range returns its own start, the same value as a mismatch in the first byte. The
    // addresses hug the limits: 0x0EFFFFC0 plus 64 ends exactly where the data window begins, and
    // 0x0F008000 is the first address after it.
    for (std::uint32_t outside : {CrCodeEnd(image()), 0x00C00000u, 0x0EFFFFC0u, 0x0F008000u})
        EXPECT_EQ(s.call("Verify", {outside, 64, buf}), outside) << std::hex << outside;
    // The range would end at 0x0F008020, 0x20 bytes past the window, so a check of the start
    // address alone would let it through.
    EXPECT_EQ(s.call("Verify", {0x0F007FE0, 64, buf}), 0x0F007FE0u) << "runs off the data-flash window";
}

// The chip erase clears its own area only, and on TQ8B85x code images the two extra areas;
// the session goes on under the image's own area mask.
TEST_P(CommandRegisterFlow, EraseChipClearsItsAreasAndLeavesTheSessionReadyToProgram)
{
    fillEverything(0x00);
    ASSERT_EQ(s.call("Init", {image().devAdr, 0, kFuncErase}), 0u);
    ASSERT_EQ(s.call("EraseChip"), 0u);
    bool code = !image().dataChipErase;
    EXPECT_TRUE(All(s.sim.codeFlash(), code ? 0xFF : 0x00));
    EXPECT_TRUE(All(s.sim.dataFlash(), code ? 0x00 : 0xFF));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(All(s.sim.extraArea(i), code && image().tq8b85x() ? 0xFF : 0x00)) << "extra area " << i;
    // The extra-area erases switch the mask twice. Were it not put back, the simulator would drop
    // the program command below without reporting it, and Verify would then fail.
    EXPECT_EQ(s.sim.areaMask, image().areaMask.value_or(0));

    std::vector<std::uint8_t> data = RandomBytes(image().szPage, 9);
    std::uint32_t buf = s.hostData(data);
    EXPECT_EQ(s.call("ProgramPage", {image().devAdr, image().szPage, buf}), 0u);
    EXPECT_EQ(s.call("Verify", {image().devAdr, image().szPage, buf}), image().devAdr + image().szPage);
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, CommandRegisterFlow,
                         ::testing::ValuesIn(AtEachLoadAddress(CrImages())), ImageAtName<CrImage>);

} // namespace

// Flows as a debugger runs them on every FLM image of the key-register controller, at two
// load addresses: erase sector by sector, program page by page, verify, and chip erase.
#include <gtest/gtest.h>

#include "FlashImages.h"
#include "KeyRegisterConsts.h"

namespace {

using FlowParam = ImageAt<KrImage>;

// The controller's view of an FLM address: code flash through its alias.
std::uint32_t ControllerAddress(std::uint32_t addr)
{
    // With the alias bit at 0x10000000, 0x100 becomes 0x10000100, while 0x18800000 and 0x1FFFF200
    // already carry the bit and pass unchanged. Adding it unconditionally would move those out of
    // their areas.
    return (addr & KR_CODE_ALIAS_BIT) ? addr : addr + KR_CODE_ALIAS_BIT;
}

// Configuration images only touch three pages; everything else there is trim data.
bool PageIsWritten(const KrImage& image, std::uint32_t page)
{
    if (image.area != Area::Config)
        return true;
    // Takes a page's start address, so callers with a word address must round it down first.
    return page == 0x1FFFF200 || page == 0x1FFFF400 || page == 0x1FFFF600;
}

// Each test gets a new Session, hence its own simulator state, with the parameter's image at the
// parameter's load address. Tests run Init themselves before using the other entries.
class KeyRegisterFlow : public ::testing::TestWithParam<FlowParam> {
protected:
    KeyRegisterFlow() : s(GetParam().image, GetParam().loadAddr) {}

    const KrImage& image() const { return GetParam().image; }

    void fillArea(std::uint32_t value)
    {
        for (std::uint32_t a = 0; a < image().szDev; a += 4)
            s.sim.setFlashWord(ControllerAddress(image().devAdr + a), value);
    }

    Session s;
};

TEST_P(KeyRegisterFlow, InitEnablesTheControllerWithInterruptsOffAndUnInitDisablesIt)
{
    // Two bits outside every tested image's enable bits: Init must add its own bits to them and
    // UnInit must clear only what Init added.
    s.sim.perEnable = 0x00000101;
    EXPECT_EQ(s.call("Init", {image().devAdr, 12000000, kFuncErase}), 0u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u);
    EXPECT_EQ(s.sim.perEnable, 0x00000101u | image().enableBits);
    EXPECT_EQ(s.sim.wdtWindow, KR_WDT_WINDOW_VALUE);
    EXPECT_EQ(s.sim.wdtData, KR_WDT_DATA_VALUE);
    EXPECT_EQ(s.sim.wdtControl, KR_WDT_SETUP);
    EXPECT_EQ(s.sim.scu0, KR_SCU_KEY0 << 16);
    EXPECT_EQ(s.sim.scu1, (KR_SCU_KEY1 << 16) | KR_SCU_REG1_BIT);
    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    EXPECT_EQ(s.sim.perEnable, 0x00000101u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_PRIMASK), 1u) << "interrupts stay off";
}

TEST_P(KeyRegisterFlow, EraseSectorBySectorLeavesTheAreaEmpty)
{
    // A pattern unlike the erased value, so a page that EraseSector skipped still shows it.
    fillArea(0x12345678);
    ASSERT_EQ(s.call("Init", {image().devAdr, 12000000, kFuncErase}), 0u);
    // Every call must return 0, also on configuration pages that are left alone; only the contents
    // checked below tell the two apart.
    for (std::uint32_t a = image().devAdr; a < image().devAdr + image().szDev; a += image().szPage)
        ASSERT_EQ(s.call("EraseSector", {a}), 0u) << std::hex << a;
    EXPECT_EQ(s.call("UnInit", {kFuncErase}), 0u);
    for (std::uint32_t a = image().devAdr; a < image().devAdr + image().szDev; a += 4) {
        // The mask needs a power-of-two page size. For 0x1FFFF2A4 a 0x100-byte page starts at
        // 0x1FFFF200 and is erased, but a 0x80-byte page starts at 0x1FFFF280 and keeps the
        // pattern.
        std::uint32_t page = a & ~(image().szPage - 1);
        std::uint32_t expected = PageIsWritten(image(), page) ? 0xFFFFFFFF : 0x12345678;
        ASSERT_EQ(s.sim.flashWord(ControllerAddress(a)), expected) << std::hex << a;
    }
}

TEST_P(KeyRegisterFlow, ProgramPageByPageThenVerify)
{
    std::vector<std::uint8_t> data = RandomBytes(image().szDev, 7);
    ASSERT_EQ(s.call("Init", {image().devAdr, 12000000, kFuncProgram}), 0u);
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(image().szPage));
    // No erase comes first: the simulated flash of a new Session already reads as erased.
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        ASSERT_EQ(s.call("ProgramPage", {image().devAdr + off, image().szPage, buf}), 0u);
    }
    EXPECT_EQ(s.call("UnInit", {kFuncProgram}), 0u);

    ASSERT_EQ(s.call("Init", {image().devAdr, 12000000, kFuncVerify}), 0u);
    for (std::uint32_t off = 0; off < image().szDev; off += image().szPage) {
        std::uint32_t addr = image().devAdr + off;
        s.runner.writeMemory(buf, {data.begin() + off, data.begin() + off + image().szPage});
        // Verify returns the end address on a match and the first differing word's address
        // otherwise. With 0x100-byte pages, 0x1FFFF200 gives 0x1FFFF300, while the unprogrammed
        // page 0x1FFFF300 differs at its first word and gives 0x1FFFF300 itself.
        std::uint32_t expected = PageIsWritten(image(), addr) ? addr + image().szPage : addr;
        ASSERT_EQ(s.call("Verify", {addr, image().szPage, buf}), expected) << std::hex << addr;
    }
    EXPECT_EQ(s.call("UnInit", {kFuncVerify}), 0u);
}

TEST_P(KeyRegisterFlow, VerifyReportsTheFirstDifferingWordAtTheCallersAddress)
{
    std::uint32_t addr = image().area == Area::Config ? 0x1FFFF200 : image().devAdr;
    std::vector<std::uint8_t> data = RandomBytes(image().szPage, 3);
    // Joins four bytes into a little-endian word. The last byte is cast before the shift because a
    // value of 0x80 or more would overflow a signed int at << 24.
    for (std::uint32_t i = 0; i < image().szPage; i += 4)
        s.sim.setFlashWord(ControllerAddress(addr + i), data[i] | (data[i + 1] << 8) | (data[i + 2] << 16)
                                                            | (std::uint32_t(data[i + 3]) << 24));
    ASSERT_EQ(s.call("Init", {addr, 0, kFuncVerify}), 0u);
    std::uint32_t buf = s.hostData(data);
    EXPECT_EQ(s.call("Verify", {addr, image().szPage, buf}), addr + image().szPage);
    // Byte 9 lies in the word at offset 8, and Verify reports that word's address, not the byte's.
    data[9] ^= 0x40;
    s.runner.writeMemory(buf, data);
    EXPECT_EQ(s.call("Verify", {addr, image().szPage, buf}), addr + 8);
    unsigned before = s.sim.wdtReloads;
    // Eight bytes stop just before the changed word, so addr + 8 is now the success result,
    // although the call above returned the same value for a mismatch.
    EXPECT_EQ(s.call("Verify", {addr, 8, buf}), addr + 8);
    // Per-word reload: two matching words; the service at entry adds one in every image.
    EXPECT_EQ(s.sim.wdtReloads - before, image().verifyReload ? 3u : 1u);
}

TEST_P(KeyRegisterFlow, PartialLastWordIsPaddedAndOnlySizeBytesAreCompared)
{
    std::uint32_t addr = image().area == Area::Config ? 0x1FFFF400 : image().devAdr + image().szPage;
    const std::vector<std::uint8_t> data = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    std::uint32_t buf = s.hostData(data);
    ASSERT_EQ(s.call("Init", {addr, 0, kFuncProgram}), 0u);
    // Seven bytes make one full word and a rest of 0x55, 0x66, 0x77, which is padded to the word
    // 0xFF776655.
    ASSERT_EQ(s.call("ProgramPage", {addr, 7, buf}), 0u);
    EXPECT_EQ(s.sim.flashWord(ControllerAddress(addr)), 0x44332211u);
    EXPECT_EQ(s.sim.flashWord(ControllerAddress(addr + 4)), 0xFF776655u) << "byte 7 stays erased";
    EXPECT_EQ(s.sim.flashWord(ControllerAddress(addr + 8)), 0xFFFFFFFFu) << "rest of the page untouched";
    EXPECT_EQ(s.call("Verify", {addr, 7, buf}), addr + 7) << "byte 7 (0x88 vs 0xFF) is not compared";
    // With size 8 the last byte counts too: the buffer's 0x88776655 differs from 0xFF776655 in
    // flash, so the second word's address comes back.
    EXPECT_EQ(s.call("Verify", {addr, 8, buf}), addr + 4);
}

TEST_P(KeyRegisterFlow, ProgramPageRejectsAnEmptyOrOversizedPageWithoutTouchingTheController)
{
    std::uint32_t addr = image().area == Area::Config ? 0x1FFFF200 : image().devAdr;
    std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(0x400, 0));
    ASSERT_EQ(s.call("Init", {addr, 0, kFuncProgram}), 0u);
    // For 0x100-byte pages these are 0, 0x101, 0x104 and 0x400: nothing, one byte too many, one
    // word too many and a multiple of the page.
    for (std::uint32_t size : {0u, image().szPage + 1, image().szPage + 4, 0x400u}) {
        // Drops the accesses of Init and of the previous size, so those checked below belong to
        // this call. The command list is not cleared and must stay empty throughout.
        s.sim.log.clear();
        EXPECT_EQ(s.call("ProgramPage", {addr, size, buf}), 1u) << size;
        for (const auto& access : s.sim.log)
            EXPECT_LT(access.addr, KR_CF_BASE) << "only the watchdog service may run, size " << size;
        EXPECT_TRUE(s.sim.commands.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, KeyRegisterFlow,
                         ::testing::ValuesIn(AtEachLoadAddress(KrImagesOf({Area::Code, Area::Config, Area::Data}))),
                         ImageAtName<KrImage>);

// ---- Chip erase ---------------------------------------------------------------------------

struct ChipEraseCase {
    const char* image;
    // The word at KR_CONFIG_WORD0 before the erase; for the TQ6N60x image it decides whether the
    // data flash is erased too.
    std::uint32_t configWord0;
    bool dataFlashErased;
};

class CodeFlashChipErase : public ::testing::TestWithParam<ChipEraseCase> {};

TEST_P(CodeFlashChipErase, ErasesTheCodeAndRewritesTheConfigurationMarker)
{
    Session s(KrImageNamed(GetParam().image));
    for (std::uint32_t a = 0; a < s.image.szDev; a += 4)
        s.sim.setFlashWord(KR_CODE_START + a, 0);
    // The low address byte goes into the pattern, so the area's first word is 0xC0FFEE00 and
    // neighbouring words differ.
    for (std::uint32_t a = KR_CONFIG_START; a < KR_CONFIG_START + 0x1000; a += 4)
        s.sim.setFlashWord(a, 0xC0FFEE00 + (a & 0xFF));
    // Set after the loop so that the pattern cannot overwrite it.
    s.sim.setFlashWord(KR_CONFIG_WORD0, GetParam().configWord0);
    for (std::uint32_t a = 0; a < 0x1000; a += 4)
        s.sim.setFlashWord(KR_DATA_START + a, 0x5A5A5A5A);

    ASSERT_EQ(s.call("Init", {0, 0, kFuncErase}), 0u);
    ASSERT_EQ(s.call("EraseChip"), 0u);

    for (std::uint32_t a = 0; a < s.image.szDev; a += 4)
        ASSERT_EQ(s.sim.flashWord(KR_CODE_START + a), 0xFFFFFFFFu) << std::hex << a;
    EXPECT_EQ(s.sim.flashWord(KR_CONFIG_WORD0), KR_CONFIG_MARKER);
    for (std::uint32_t a = KR_CONFIG_WORD0 + 4; a < KR_CONFIG_WORD0 + s.image.szPage; a += 4)
        EXPECT_EQ(s.sim.flashWord(a), 0xFFFFFFFFu) << std::hex << a;
    EXPECT_EQ(s.sim.flashWord(KR_CONFIG_START), 0xC0FFEE00u) << "trim data kept";
    EXPECT_EQ(s.sim.flashWord(KR_DATA_START), GetParam().dataFlashErased ? 0xFFFFFFFFu : 0x5A5A5A5Au);

    // The last command programs the configuration page: the marker, then erased words.
    ASSERT_FALSE(s.sim.commands.empty());
    const KeyRegisterSim::Command& last = s.sim.commands.back();
    EXPECT_EQ(last.controller, 0);
    EXPECT_EQ(last.area, KR_AREA_CONFIG);
    EXPECT_EQ(last.op, KR_OP_PAGE_PROGRAM);
    EXPECT_EQ(last.address, KR_CONFIG_WORD0);
    EXPECT_EQ(last.buffer[0], KR_CONFIG_MARKER);
    for (std::uint32_t i = 1; i < s.image.szPage / 4; ++i)
        EXPECT_EQ(last.buffer[i], 0xFFFFFFFFu) << i;
}

// Only the TQ6N60x image lets the configuration word decide: the marker, with or without its
// ignored bits, keeps the data flash, and 0 erases it. The other two images leave the data flash
// alone even at 0.
INSTANTIATE_TEST_SUITE_P(
    KeyRegister, CodeFlashChipErase,
    ::testing::Values(
        ChipEraseCase{"TQ6N60x_series_FLASH", KR_CONFIG_MARKER & ~KR_CONFIG_IGNORED, false},
        ChipEraseCase{"TQ6N60x_series_FLASH", KR_CONFIG_MARKER, false},
        ChipEraseCase{"TQ6N60x_series_FLASH", 0x00000000, true},
        ChipEraseCase{"TQ6N50x_series_FLASH", 0x00000000, false},
        ChipEraseCase{"TQ6B40x_series_Flash", 0x00000000, false}),
    [](const auto& p) {
        // The index keeps names unique, as the first two rows would otherwise both end in "_open".
        return std::string(p.param.image) + (p.param.dataFlashErased ? "_protected" : "_open")
               + std::to_string(p.index);
    });

class ConfigChipErase : public ::testing::TestWithParam<KrImage> {};

// The trim data lives in the configuration area, so its chip erase only calls the boot ROM.
TEST_P(ConfigChipErase, CallsTheTrimRoutineAndErasesNothing)
{
    Session s(GetParam());
    for (std::uint32_t a = KR_CONFIG_START; a < KR_CONFIG_START + 0x1000; a += 4)
        s.sim.setFlashWord(a, a);
    ASSERT_EQ(s.call("Init", {GetParam().devAdr, 0, kFuncErase}), 0u);
    EXPECT_EQ(s.call("EraseChip"), 0u);
    EXPECT_EQ(s.runner.romCalls(), 1u);
    EXPECT_TRUE(s.sim.commands.empty());
    for (std::uint32_t a = KR_CONFIG_START; a < KR_CONFIG_START + 0x1000; a += 4)
        ASSERT_EQ(s.sim.flashWord(a), a);
}

TEST_P(ConfigChipErase, ReadTrimKeepsTheArgumentRegisters)
{
    Session s(GetParam());
    // The calling convention lets a called routine change r0 to r2, so Read_trim itself has to
    // preserve them around the ROM call.
    s.call("Read_trim", {0x11111111, 0x22222222, 0x33333333});
    EXPECT_EQ(s.runner.romCalls(), 1u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_R0), 0x11111111u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_R1), 0x22222222u);
    EXPECT_EQ(s.runner.reg(UC_ARM_REG_R2), 0x33333333u);
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, ConfigChipErase, ::testing::ValuesIn(KrImagesOf({Area::Config})),
                         ImageTestName);

TEST(DataFlashChipErase, MassErasesTheDataFlash)
{
    Session s(KrImageNamed("TQ6N60x_series_DataFlash"));
    for (std::uint32_t a = 0; a < 0x1000; a += 4)
        s.sim.setFlashWord(KR_DATA_START + a, 0);
    ASSERT_EQ(s.call("Init", {KR_DATA_START, 0, kFuncErase}), 0u);
    EXPECT_EQ(s.call("EraseChip"), 0u);
    for (std::uint32_t a = 0; a < 0x1000; a += 4)
        ASSERT_EQ(s.sim.flashWord(KR_DATA_START + a), 0xFFFFFFFFu);
    // One mass erase command rather than one erase per sector.
    ASSERT_EQ(s.sim.commands.size(), 1u);
    EXPECT_EQ(s.sim.commands[0].controller, 1);
    EXPECT_EQ(s.sim.commands[0].op, KR_OP_MASS_ERASE);
}

} // namespace

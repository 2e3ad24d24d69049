// The exact register sequence of each key-register operation, asserted from the simulator's
// access log against sequences built step by step from the controller's description.
#include <gtest/gtest.h>

#include <functional>

#include "FlashImages.h"
#include "KeyRegisterConsts.h"
#include "RegisterLog.h"

namespace {

using namespace seq;

constexpr int kCode = 0;
constexpr int kData = 1;
constexpr unsigned kBusy = 2; // the simulator's default busy reads

// The configuration page as a chip erase rewrites it. At least one word is needed because page[0]
// is written.
std::vector<std::uint32_t> ConfigPage(std::uint32_t words)
{
    std::vector<std::uint32_t> page(words, 0xFFFFFFFF);
    page[0] = KR_CONFIG_MARKER;
    return page;
}

// The order every page erase follows: watchdog service, opening the controller, filling the page
// buffer with erased words, address, keys read back, and only then the command. fill is the page
// size in words: 64 for 0x100 bytes, 32 for 0x80 and 8 for the data flash's 0x20. addr is the
// address the controller sees, after the alias bit is added.
Sequence PageCommand(int ctl, std::uint32_t fill, std::uint32_t addr, std::uint32_t area,
                     std::uint32_t op, bool byteAccess)
{
    return Service(byteAccess) + Open(ctl) + ErasedWords(ctl, fill) + SetAddress(ctl, addr)
           + ReadKeys(ctl) + Execute(ctl, area, op, kBusy, byteAccess);
}

// The mass erase key goes between the buffer and the address. There is no Service here because the
// chip erase rows put the entry's service in front themselves. Execute is given no byte access, so
// this fits only images that use word accesses.
Sequence CodeMassErase(std::uint32_t fill)
{
    return Open(kCode) + ErasedWords(kCode, fill) + Sequence{Wr(KR_CF_BASE + KR_MASS_KEY_OFS, KR_MASS_ERASE_KEY)}
           + SetAddress(kCode, KR_CF_MASS_ADDR) + ReadKeys(kCode)
           + Execute(kCode, KR_AREA_MAIN, KR_OP_MASS_ERASE, kBusy, false);
}

// Unlike CodeMassErase this starts with its own watchdog service, so in the protected-device row
// two services follow each other directly.
Sequence DataMassErase()
{
    return Service(false) + Open(kData) + ErasedWords(kData, 8) + SetAddress(kData, KR_DF_MASS_ADDR)
           + ReadKeys(kData) + Execute(kData, KR_AREA_MAIN, KR_OP_MASS_ERASE, kBusy, false);
}

struct SequenceCase {
    const char* title;
    const char* image;
    std::function<void(Session&)> prepare; // runs after Init, before the log is cleared
    const char* entry;
    std::vector<std::uint32_t> args;
    std::uint32_t result;
    // Everything the entry is expected to access, in order, from its first watchdog read on.
    Sequence expected;
};

std::vector<SequenceCase> Cases()
{
    const std::uint32_t erase = KR_OP_PAGE_ERASE;
    const std::uint32_t program = KR_OP_PAGE_PROGRAM;
    auto none = [](Session&) {};
    auto protectedDevice = [](Session& s) { s.sim.setFlashWord(KR_CONFIG_WORD0, 0); };
    // The marker with bits 2 and 3 cleared must still count as open, so the chip erase leaves out
    // the data flash.
    auto openDevice = [](Session& s) { s.sim.setFlashWord(KR_CONFIG_WORD0, KR_CONFIG_MARKER & ~0xCu); };
    // A count above the window makes the service stop after its two reads. The row using it picks
    // a page that is left alone, so those reads are the whole log.
    auto countAboveWindow = [](Session& s) { s.sim.wdtCounter = KR_WDT_WINDOW_VALUE + 5; };
    // Code images add the alias bit, so 0x0FFFF400 reaches the configuration page 0x1FFFF400, and
    // 0x20000000 becomes 0x30000000, which is refused only after the buffer, address and key
    // steps. Configuration and data images refuse a bad address right after the service, before
    // opening the controller. A protected configuration page such as 0x1FFFF280 is no error: the
    // entry returns 0 after the service alone.
    return {
        {"CodeEraseSector", "TQ6N60x_series_FLASH", none, "EraseSector", {0x100}, 0,
         PageCommand(kCode, 64, 0x10000100, KR_AREA_MAIN, erase, false)},
        {"CodeEraseSectorSmallPage", "TQ6N50x_series_FLASH", none, "EraseSector", {0x10000080}, 0,
         PageCommand(kCode, 32, 0x10000080, KR_AREA_MAIN, erase, false)},
        {"CodeEraseSectorByteAccess", "TQ6B40x_series_Flash", none, "EraseSector", {0x80}, 0,
         PageCommand(kCode, 32, 0x10000080, KR_AREA_MAIN, erase, true)},
        {"CodeEraseSectorOfConfigPage", "TQ6N60x_series_FLASH", none, "EraseSector", {0x0FFFF400}, 0,
         PageCommand(kCode, 64, 0x1FFFF400, KR_AREA_CONFIG, erase, false)},
        {"CodeEraseSectorOutsideBothAreas", "TQ6N60x_series_FLASH", none, "EraseSector", {0x20000000}, 1,
         Service(false) + Open(kCode) + ErasedWords(kCode, 64) + SetAddress(kCode, 0x30000000)
             + ReadKeys(kCode) + SetAddress(kCode, KR_CF_PARK) + Fail(kCode, false)},
        {"ConfigEraseSector", "TQ6N50x_series_CFG", none, "EraseSector", {0x1FFFF600}, 0,
         PageCommand(kCode, 32, 0x1FFFF600, KR_AREA_CONFIG, erase, false)},
        {"ConfigEraseSectorWidePage", "TQ6N60x_series_CFG", none, "EraseSector", {0x1FFFF200}, 0,
         PageCommand(kCode, 64, 0x1FFFF200, KR_AREA_CONFIG, erase, false)},
        {"ConfigEraseSectorProtectedPage", "TQ6N50x_series_CFG", none, "EraseSector", {0x1FFFF280}, 0,
         Service(false)},
        {"ConfigEraseSectorBelowArea", "TQ6W90x_series_CFG", none, "EraseSector", {0x1FFFEF80}, 1,
         Service(false) + SetAddress(kCode, KR_CF_PARK) + Fail(kCode, false)},
        {"ConfigEraseSectorByteAccess", "TQ6B40x_series_CFG", none, "EraseSector", {0x1FFFF400}, 0,
         PageCommand(kCode, 32, 0x1FFFF400, KR_AREA_CONFIG, erase, true)},
        {"DataEraseSector", "TQ6N60x_series_DataFlash", none, "EraseSector", {0x18800020}, 0,
         PageCommand(kData, 8, 0x18800020, KR_AREA_MAIN, erase, false)},
        {"DataEraseSectorOutsideWindow", "TQ6N60x_series_DataFlash", none, "EraseSector", {0x18900000}, 1,
         Service(false) + SetAddress(kData, KR_DF_PARK_OUTSIDE) + Fail(kData, false)},
        {"DataEraseChip", "TQ6N60x_series_DataFlash", none, "EraseChip", {}, 0, DataMassErase()},
        {"CodeEraseChipOfProtectedDevice", "TQ6N60x_series_FLASH", protectedDevice, "EraseChip", {}, 0,
         Service(false) + DataMassErase() + CodeMassErase(64) + Open(kCode)
             + Sequence{Wr(KR_CF_BUFFER, KR_CONFIG_MARKER)} + SetAddress(kCode, KR_CONFIG_WORD0)
             + ReadKeys(kCode) + Execute(kCode, KR_AREA_CONFIG, program, kBusy, false)},
        {"CodeEraseChipOfOpenDevice", "TQ6N60x_series_FLASH", openDevice, "EraseChip", {}, 0,
         Service(false) + CodeMassErase(64) + Open(kCode) + Sequence{Wr(KR_CF_BUFFER, KR_CONFIG_MARKER)}
             + SetAddress(kCode, KR_CONFIG_WORD0) + ReadKeys(kCode)
             + Execute(kCode, KR_AREA_CONFIG, program, kBusy, false)},
        {"CodeEraseChipRewritesConfigThroughProgramPage", "TQ6N50x_series_FLASH", none, "EraseChip", {}, 0,
         Service(false) + CodeMassErase(32) + Service(false) + Open(kCode) + Fill(kCode, ConfigPage(32))
             + SetAddress(kCode, KR_CONFIG_WORD0) + ReadKeys(kCode)
             + Execute(kCode, KR_AREA_CONFIG, program, kBusy, false)},
        {"NoReloadOutsideTheWindow", "TQ6N50x_series_CFG", countAboveWindow, "EraseSector", {0x1FFFF300}, 0,
         {Rd(KR_WDT_COUNTER), Rd(KR_WDT_WINDOW)}},
    };
}

class KeyRegisterSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeyRegisterSequence, MatchesTheControllerSteps)
{
    const SequenceCase& c = GetParam();
    Session s(KrImageNamed(c.image));
    ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    c.prepare(s);
    // Clearing the log here drops the accesses of Init and leaves only the entry's own to compare.
    s.sim.log.clear();
    EXPECT_EQ(s.call(c.entry, c.args), c.result);
    std::string diff = CompareLog(s.sim.log, c.expected);
    EXPECT_TRUE(diff.empty()) << diff;
}

// Titles become gtest names, so each must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(KeyRegister, KeyRegisterSequence, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.title); });

struct InitCase {
    const char* image;
    // The bits Init sets in the enable register and UnInit clears. The TQ6N60x code image needs
    // both controllers because its chip erase can also clear the data flash.
    std::uint32_t enableBits;
    bool byteAccess;
};

class KeyRegisterInit : public ::testing::TestWithParam<InitCase> {};

TEST_P(KeyRegisterInit, InitAndUnInitFollowTheSetUpOrder)
{
    Session s(KrImageNamed(GetParam().image));
    // The log is not cleared first, so the comparison starts at the first access logged since the
    // Session was built.
    EXPECT_EQ(s.call("Init", {0, 0, 2}), 0u);
    std::string diff = CompareLog(s.sim.log, Init(GetParam().enableBits, GetParam().byteAccess));
    EXPECT_TRUE(diff.empty()) << diff;
    // Without this the UnInit comparison would begin with Init's accesses.
    s.sim.log.clear();
    EXPECT_EQ(s.call("UnInit", {2}), 0u);
    diff = CompareLog(s.sim.log, UnInit(GetParam().enableBits, GetParam().byteAccess));
    EXPECT_TRUE(diff.empty()) << diff;
}

INSTANTIATE_TEST_SUITE_P(
    KeyRegister, KeyRegisterInit,
    ::testing::Values(InitCase{"TQ6N60x_series_FLASH", KR_PER_CODE_FLASH | KR_PER_DATA_FLASH, false},
                      InitCase{"TQ6N50x_series_CFG", KR_PER_CODE_FLASH, false},
                      InitCase{"TQ6N60x_series_DataFlash", KR_PER_DATA_FLASH, false},
                      InitCase{"TQ6B40x_series_Flash", KR_PER_CODE_FLASH, true},
                      InitCase{"TQ6B40x_series_CFG", KR_PER_CODE_FLASH, true}),
    [](const auto& p) { return std::string(p.param.image); });

} // namespace

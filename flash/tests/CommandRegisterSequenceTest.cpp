// The exact register sequence of each command-register operation, asserted from the
// simulator's access log against sequences built step by step from the controller's
// description.
#include <gtest/gtest.h>

#include "CommandRegisterConsts.h"
#include "CommandRegisterImages.h"
#include "RegisterLog.h"

namespace {

constexpr unsigned kPolls = 3; // the simulator's two busy reads, then idle
// The cases are built before any session exists, so the buffer address has to be a constant; the
// test checks that the host bytes really land there.
constexpr std::uint32_t kBuf = TargetRunner::kHostData;

// Ten reads of the system register.
Sequence Delay()
{
    // Round brackets choose the constructor that repeats one entry a given number of times.
    return Sequence(CR_DELAY_READS, Rd(CR_SYS_REG));
}

// flash_cmd steps 2-9: the strobe sequence around one command.
Sequence Command(std::uint32_t sel, std::uint32_t cmd, std::uint32_t addr, std::uint32_t data)
{
    // The selector, enable bit and operation stay on the register through both strobes; later
    // writes add bits to this value.
    std::uint32_t armed = sel | CR_ENABLE | cmd;
    // Address and data go in after arming and before the strobes, because the simulator takes them
    // at the start strobe and reports changes made while a command runs. A data-flash address
    // keeps bits 0 to 14 only, so 0x0F00F234 is written as 0x7234.
    Sequence s = {Wr(CR_CMD, 0), Wr(CR_CMD, sel), Wr(CR_CMD, armed),
                  Wr(CR_ADDR, sel == CR_SEL_DATA ? addr & 0x7FFF : addr), Wr(CR_DATA, data),
                  Wr(CR_CMD, armed | 0x2000), Wr(CR_CMD, armed | 0x2000 | 0x80)};
    // The delay belongs between the start strobe and the hold write, which the simulator reports
    // if too few reads came before it.
    s += Delay();
    // Drops the operation bits but keeps enable and both strobes: 0x2000, 0x800 and 0x80 together
    // make 0x2880. Busy can be read only from here on.
    s.push_back(Wr(CR_CMD, sel | 0x2880));
    s += Sequence(kPolls, Rd(CR_CMD));
    // The strobes fall first while enable stays, then the register is cleared, which brings the
    // simulator back to idle for the next command.
    s += {Wr(CR_CMD, sel | 0x800), Wr(CR_CMD, 0)};
    return s;
}

Sequence Code(std::uint32_t cmd, std::uint32_t addr, std::uint32_t data = 0)
{
    return Command(CR_SEL_CODE, cmd, addr, data);
}

// Erases carry no data, so the default 0 is what the image must write to the data register for
// them.
Sequence Data(std::uint32_t cmd, std::uint32_t addr, std::uint32_t data = 0)
{
    return Command(CR_SEL_DATA, cmd, addr, data);
}

Sequence Init85(std::uint32_t mask)
{
    // The ECC mode is read before it is overwritten, or UnInit would have nothing to restore. The
    // run setting has to come between the unlock and relock values, and 0x06000000 is the one
    // set-up word that the simulator counts.
    return {Rd(CR_ECCMR), Wr(CR_ECCMR, 1), Wr(CR_WDT_CTRL, 0), Wr(CR_FLASH_CONFIG, 0x303),
            Wr(CR_EXTRA_ENABLE, CR_EXTRA_ON), Wr(CR_CMD, 0x06000000), Wr(CR_AREA_MASK, mask),
            Wr(CR_SYS_ACCESS, CR_ACCESS_UNLOCK), Wr(CR_SYS_RUN, 3), Wr(CR_SYS_ACCESS, CR_ACCESS_RELOCK),
            Wr(CR_SYS_SETTING, 0)};
}

Sequence Init80(std::optional<std::uint32_t> mask)
{
    Sequence s = {Wr(CR_WDT_CTRL, 0), Wr(CR_FLASH_CONFIG, 0x303)};
    // Without a mask the register must not be written at all; even a write of 0 would show up as
    // an extra log entry.
    if (mask)
        s.push_back(Wr(CR_AREA_MASK, *mask));
    s += {Wr(CR_SYS_ACCESS, CR_ACCESS_UNLOCK), Wr(CR_SYS_RUN, 3), Wr(CR_SYS_SETTING, 0)};
    return s;
}

// The saved mode goes back first, and the run setting is cleared before access is closed.
Sequence UnInit85(std::uint32_t savedEcc)
{
    return {Wr(CR_ECCMR, savedEcc), Wr(CR_SYS_RUN, 0), Wr(CR_SYS_ACCESS, CR_ACCESS_CLOSE),
            Wr(CR_EXTRA_ENABLE, CR_EXTRA_OFF), Wr(CR_AREA_MASK, 0)};
}

// EraseChip of a TQ8B85x code image after its code-flash chip erase.
Sequence ExtraAreaErases(std::uint32_t mask)
{
    // Each extra area is erased under its own mask: 0x4000 for the one at 0x200000, 0x80000000 for
    // the one at 0x400000. At the end the enable goes off and the image's mask returns, since the
    // main areas accept commands only under that mask.
    return Sequence{Wr(CR_EXTRA_ENABLE, CR_EXTRA_ON), Wr(CR_AREA_MASK, 0x4000)}
           + Code(CR_OP_EXTRA_ERASE, 0x200000) + Sequence{Wr(CR_AREA_MASK, 0x80000000)}
           + Code(CR_OP_EXTRA_ERASE, 0x400000)
           + Sequence{Wr(CR_EXTRA_ENABLE, CR_EXTRA_OFF), Wr(CR_AREA_MASK, mask)};
}

// One entry call with its expected result and the complete register log it must leave, neither
// more nor less.
struct SequenceCase {
    const char* title;
    const char* image;
    bool initFirst;                 // Init runs (and its log is dropped) before the entry
    std::vector<std::uint8_t> host; // bytes put at kBuf
    const char* entry;
    std::vector<std::uint32_t> args;
    std::uint32_t result;
    Sequence expected;
};

std::vector<SequenceCase> Cases()
{
    const std::uint32_t program = CR_OP_PROGRAM;
    const std::uint32_t erase = CR_OP_SECTOR_ERASE;
    const std::uint32_t chip = CR_OP_CHIP_ERASE;
    // Code words take these bytes little-endian, so the first four become 0x44332211.
    const std::vector<std::uint8_t> bytes = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    // Expected for refused calls as well: a bad range must be turned down before the first
    // register access, not halfway through.
    const Sequence none;
    // Some values worked out: EraseSector at 0x1234 aligns to 0x1000, and a 2K sector adds a
    // second step at 0x1400. Six bytes at 0x400 make two words, the last padded to 0xFFFF6655,
    // because one bits leave erased cells alone. The data flash takes bytes, so five bytes from
    // 0x0F004FFE give five commands and may start anywhere. Both UnInit85 cases expect 3, once
    // read by Init from the register and once left from ECCMR_TEMP's initial value.
    return {
        {"Init85x", "TQ8B859_CODE_Flash", false, {}, "Init", {0, 0, 1}, 0, Init85(CR_MASK_TQ8B859_CODE)},
        {"Init85xData", "TQ8B859_DATA_Flash", false, {}, "Init", {0, 0, 1}, 0, Init85(CR_MASK_TQ8B859_DATA)},
        {"Init80x", "TQ8B807_CODE_Flash", false, {}, "Init", {0, 0, 1}, 0, Init80(CR_MASK_TQ8B807_CODE)},
        {"Init80xWithoutAreaMask", "TQ8B804_DATA_Flash", false, {}, "Init", {0, 0, 1}, 0, Init80(std::nullopt)},
        {"UnInit85xRestoresTheSavedEccMode", "TQ8B858_CODE_Flash", true, {}, "UnInit", {1}, 0, UnInit85(3)},
        {"UnInit85xWithoutInitWritesTheInitialValue", "TQ8B859_DATA_Flash", false, {}, "UnInit", {1}, 0, UnInit85(3)},
        {"UnInit80xTouchesNothing", "TQ8B806_CODE_Flash", true, {}, "UnInit", {1}, 0, none},
        {"FlashDelay", "TQ8B859_CODE_Flash", false, {}, "flash_delay", {}, 0, Delay()},
        {"DataFlashDelay", "TQ8B807_CODE_Flash", false, {}, "dflash_delay", {}, 0, Delay()},
        {"FlashCmdCodeWord", "TQ8B859_CODE_Flash", true, {}, "flash_cmd", {CR_SEL_CODE, program, 0x1234, 0xA55A0FF0}, 0,
         Code(program, 0x1234, 0xA55A0FF0)},
        {"DflashCmdKeepsAddressBits0To14", "TQ8B807_CODE_Flash", true, {}, "dflash_cmd", {program, 0x0F00F234, 0x5A}, 0,
         Data(program, 0x7234, 0x5A)},
        {"EraseSectorTakesTwoStepsOfA2KSector", "TQ8B859_CODE_Flash", true, {}, "EraseSector", {0x1234}, 0,
         Code(erase, 0x1000) + Code(erase, 0x1400)},
        {"EraseSectorOfA1KSector", "TQ8B807_CODE_Flash", true, {}, "EraseSector", {0x1234}, 0, Code(erase, 0x1000)},
        {"EraseSectorInTheDataWindow", "TQ8B859_DATA_Flash", true, {}, "EraseSector", {0x0F000C00}, 0,
         Data(erase, 0x0800) + Data(erase, 0x0C00)},
        {"EraseSectorDataFlashFromACodeImage", "TQ8B804_CODE_Flash", true, {}, "EraseSector", {0x0F0077FF}, 0,
         Data(erase, 0x7400)},
        {"EraseSectorOutsideBothAreas85x", "TQ8B859_CODE_Flash", true, {}, "EraseSector", {0x00C00000}, 1, none},
        {"EraseSectorAboveTheCodeBound80x", "TQ8B807_CODE_Flash", true, {}, "EraseSector", {0x00060000}, 1, none},
        {"EraseSectorJustBelowTheDataWindow", "TQ8B804_DATA_Flash", true, {}, "EraseSector", {0x0EFFFFFC}, 1, none},
        {"ProgramPageCodeWords", "TQ8B858_CODE_Flash", true, bytes, "ProgramPage", {0x800, 8, kBuf}, 0,
         Code(program, 0x800, 0x44332211) + Code(program, 0x804, 0x88776655)},
        {"ProgramPagePadsThePartialLastWord", "TQ8B806_CODE_Flash", true, bytes, "ProgramPage", {0x400, 6, kBuf}, 0,
         Code(program, 0x400, 0x44332211) + Code(program, 0x404, 0xFFFF6655)},
        {"ProgramPageDataBytesOnBits0To14", "TQ8B804_DATA_Flash", true, bytes, "ProgramPage", {0x0F004FFE, 5, kBuf}, 0,
         Data(program, 0x4FFE, 0x11) + Data(program, 0x4FFF, 0x22) + Data(program, 0x5000, 0x33)
             + Data(program, 0x5001, 0x44) + Data(program, 0x5002, 0x55)},
        {"ProgramPageOutsideBothAreas85x", "TQ8B859_CODE_Flash", true, bytes, "ProgramPage", {0x00C00000, 4, kBuf}, 1, none},
        {"ProgramPageOutsideBothAreas80x", "TQ8B807_CODE_Flash", true, bytes, "ProgramPage", {0x00C00000, 4, kBuf}, 1, none},
        {"ProgramPageAtTheCodeBound80x", "TQ8B806_CODE_Flash", true, bytes, "ProgramPage", {0x00060000, 4, kBuf}, 1, none},
        {"ProgramPageAcrossTheCodeBound85x", "TQ8B859_CODE_Flash", true, bytes, "ProgramPage", {0x000BFFFC, 8, kBuf}, 1, none},
        {"ProgramPageOffTheDataWindow", "TQ8B859_DATA_Flash", true, bytes, "ProgramPage", {0x0F007FFE, 4, kBuf}, 1, none},
        {"ProgramPageUnalignedCodeWord", "TQ8B804_CODE_Flash", true, bytes, "ProgramPage", {0x402, 4, kBuf}, 1, none},
        {"EraseChipCodeAndExtraAreas85x", "TQ8B859_CODE_Flash", true, {}, "EraseChip", {}, 0,
         Code(chip, 0) + ExtraAreaErases(CR_MASK_TQ8B859_CODE)},
        {"EraseChipCodeAndExtraAreas858", "TQ8B858_CODE_Flash", true, {}, "EraseChip", {}, 0,
         Code(chip, 0) + ExtraAreaErases(CR_MASK_TQ8B858_CODE)},
        {"EraseChipData85x", "TQ8B859_DATA_Flash", true, {}, "EraseChip", {}, 0, Data(chip, 0)},
        {"EraseChipCode80x", "TQ8B804_CODE_Flash", true, {}, "EraseChip", {}, 0, Code(chip, 0)},
        {"EraseChipData80x", "TQ8B804_DATA_Flash", true, {}, "EraseChip", {}, 0, Data(chip, 0)},
    };
}

class CommandRegisterSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CommandRegisterSequence, MatchesTheControllerSteps)
{
    const SequenceCase& c = GetParam();
    // A new session for each case, at the default load address, so the UnInit case without Init
    // really sees untouched PrgData.
    CrSession s(CrImageNamed(c.image));
    if (!c.host.empty()) {
        ASSERT_EQ(s.hostData(c.host), kBuf);
    }
    // The simulator reports a command started without the set-up, so cases that issue commands
    // need Init first. Address 0 serves data images too, as Init's sequence doesn't depend on it.
    if (c.initFirst) {
        ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    }
    // Drops Init's accesses, leaving only those of the entry under test in the log.
    s.sim.log.clear();
    EXPECT_EQ(s.call(c.entry, c.args), c.result);
    // An empty text means that the logs agree; otherwise it becomes the failure message.
    std::string diff = CompareLog(s.sim.log, c.expected);
    EXPECT_TRUE(diff.empty()) << diff;
}

// Titles serve as test names, so they must be unique and use only characters that GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(CommandRegister, CommandRegisterSequence, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.title); });

} // namespace

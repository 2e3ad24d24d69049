// The simulated command-register controller on its own: a well-formed command changes the
// array, and each misuse the image tests rely on it to catch is reported.
#include <gtest/gtest.h>

#include <functional>

#include "CommandRegisterConsts.h"
#include "CommandRegisterSim.h"

namespace {

using Family = CommandRegisterSim::Family;

// Drives the simulated controller by plain register writes, with no image loaded, then looks at
// the flash arrays, the recorded commands and the list of violations. Helpers do the set-up writes
// and then run a command either whole or only as far as the hold, so that a test can act while the
// controller is still busy. The same area mask goes into the simulator's configuration and into
// the set-up writes, which is what lets main-area commands take effect. Misuse is described by a
// table whose rows each hold a faulty sequence and a piece of the expected report, and one
// parameterised test runs each row on a fresh simulator.
constexpr std::uint32_t kMask = 0x12345678;

// What Init leaves behind, written straight into the registers.
void InitRegisters(CommandRegisterSim& sim)
{
    sim.write(CR_ECCMR, 4, 1);
    // A running watchdog allows 64 register accesses, which a few commands with their delay reads
    // and polls would use up, so it is stopped early.
    sim.write(CR_WDT_CTRL, 4, 0);
    sim.write(CR_FLASH_CONFIG, 4, 0x303);
    sim.write(CR_AREA_MASK, 4, kMask);
    // The unlock value has to be in place before the next write, because changing CR_SYS_RUN
    // without it is reported as a violation.
    sim.write(CR_SYS_ACCESS, 4, CR_ACCESS_UNLOCK);
    sim.write(CR_SYS_RUN, 4, 3);
}

// The defaults give a well-formed command; a misuse case overrides one field and leaves the rest
// correct, so only that step is wrong.
struct Steps {
    unsigned delayReads = CR_DELAY_READS;
    bool poll = true;
};

// The strobe sequence up to the hold, with the delay as asked.
void StartAndHold(CommandRegisterSim& sim, std::uint32_t sel, std::uint32_t op, std::uint32_t addr,
                  std::uint32_t data, unsigned delayReads = CR_DELAY_READS)
{
    std::uint32_t armed = sel | CR_ENABLE | op;
    // The register has to pass through zero, the selector and the armed value one write at a time;
    // a skipped step is reported as out of sequence.
    for (std::uint32_t value : {0u, sel, armed})
        sim.write(CR_CMD, 4, value);
    // Address and data go in before the start strobe, since the controller takes them at that
    // moment and a later address write counts as a violation while the command runs.
    sim.write(CR_ADDR, 4, addr);
    sim.write(CR_DATA, 4, data);
    sim.write(CR_CMD, 4, armed | CR_STROBE_OP);
    // The operation strobe stays set while the start strobe is added; raising the start strobe
    // straight from the armed value is out of sequence.
    sim.write(CR_CMD, 4, armed | CR_STROBE_OP | CR_STROBE_START);
    // These reads are the delay itself: the simulator counts system-register reads between start
    // and hold and reports a hold that comes after too few.
    for (unsigned i = 0; i < delayReads; ++i)
        sim.read(CR_SYS_REG, 4);
    sim.write(CR_CMD, 4, sel | 0x2880);
}

// One whole command, with the delay and the poll as asked.
void Command(CommandRegisterSim& sim, std::uint32_t sel, std::uint32_t op, std::uint32_t addr,
             std::uint32_t data, Steps steps = {})
{
    StartAndHold(sim, sel, op, addr, data, steps.delayReads);
    // Reading stops at the first zero. With busyReads at 2 that takes three reads: two that see
    // busy and one that sees zero. The loop has no limit of its own, and with poll off the
    // register is not read at all.
    while (steps.poll && sim.read(CR_CMD, 4) != 0) {
    }
    // The way back to idle also goes through the selector with enable and then zero, which leaves
    // the register ready for the next command.
    sim.write(CR_CMD, 4, sel | CR_ENABLE);
    sim.write(CR_CMD, 4, 0);
}

// Code flash is cut to 0x1000 bytes, so 0x1000 is the first address beyond it, while data flash
// keeps its default 0x8000 bytes and ends at 0x7FFF.
CommandRegisterSim MakeSim(Family family = Family::TQ8B85x)
{
    CommandRegisterSim::Config config;
    config.family = family;
    config.codeFlashSize = 0x1000;
    config.areaMask = kMask;
    return CommandRegisterSim(config);
}

TEST(CommandRegisterSimulator, AWellFormedCommandProgramsTheArray)
{
    CommandRegisterSim sim = MakeSim();
    InitRegisters(sim);
    // The word is stored low byte first: 0x0F0F00FF at 0x10 leaves 0xFF at 0x10, 0x00 at 0x11 and
    // 0x0F at 0x12 and 0x13.
    Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0x10, 0x0F0F00FF);
    Command(sim, CR_SEL_DATA, CR_OP_PROGRAM, 0x7FFF, 0x3C);
    EXPECT_EQ(sim.violations, std::vector<std::string>{});
    ASSERT_EQ(sim.commands.size(), 2u);
    EXPECT_TRUE(sim.commands[0].applied);
    EXPECT_EQ(sim.commands[0].polls, sim.busyReads + 1);
    EXPECT_EQ(sim.codeFlash()[0x10], 0xFF);
    EXPECT_EQ(sim.codeFlash()[0x11], 0x00);
    EXPECT_EQ(sim.codeFlash()[0x13], 0x0F);
    EXPECT_EQ(sim.dataFlash()[0x7FFF], 0x3C);
}

TEST(CommandRegisterSimulator, ReportsBusyOnEachFamilysOwnBits)
{
    struct Case {
        Family family;
        std::uint32_t sel;
        std::uint32_t busy;
    };
    const Case cases[] = {{Family::TQ8B85x, CR_SEL_CODE, 0x10}, {Family::TQ8B85x, CR_SEL_DATA, 0x20},
                          {Family::TQ8B80x, CR_SEL_CODE, 0x100}, {Family::TQ8B80x, CR_SEL_DATA, 0x200}};
    for (const Case& c : cases) {
        CommandRegisterSim sim = MakeSim(c.family);
        InitRegisters(sim);
        // Stopping at the hold leaves the command unfinished, so the first read still sees busy.
        // The whole register value is compared, so a stray bit of the other family or the other
        // array fails the case too.
        StartAndHold(sim, c.sel, CR_OP_SECTOR_ERASE, 0, 0);
        EXPECT_EQ(sim.read(CR_CMD, 4), c.busy) << std::hex << c.sel;
    }
}

// The title becomes part of the test's name, so it must be unique and use only letters and digits.
struct MisuseCase {
    const char* title;
    std::function<void(CommandRegisterSim&)> misuse;
    const char* violation; // part of the expected report
    Family family = Family::TQ8B85x;
};

std::vector<MisuseCase> MisuseCases()
{
    return {
        {"HoldBeforeTheDelay",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0, 0, {.delayReads = 3});
         },
         "command held after 3 delay reads"},
        {"ReleaseWithoutPolling",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0, 0, {.poll = false});
         },
         "released while the controller is busy"},
        {"StartWithoutTheOperationStrobe",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             std::uint32_t armed = CR_SEL_CODE | CR_ENABLE | CR_OP_PROGRAM;
             for (std::uint32_t value : {0u, CR_SEL_CODE, armed, armed | CR_STROBE_START})
                 sim.write(CR_CMD, 4, value);
         },
         "out of sequence"},
        {"TwoCommandCodesAtOnce",
         [](CommandRegisterSim& sim) { InitRegisters(sim); Command(sim, CR_SEL_CODE, 3, 0, 0); },
         "out of sequence"},
        {"DataAddressBeyondBit14",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             // 0x8001 sets bit 15, one more than the data-flash address may use.
             Command(sim, CR_SEL_DATA, CR_OP_PROGRAM, 0x8001, 0);
         },
         "beyond bits 0-14"},
        {"ByteValueTooWide",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             Command(sim, CR_SEL_DATA, CR_OP_PROGRAM, 1, 0x1FF);
         },
         "byte program of 0x1ff"},
        {"UnalignedWord",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 2, 0);
         },
         "unaligned"},
        {"BeyondThePartsCodeFlash",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             // The address is word-aligned, so the range is the only thing wrong with it.
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0x1000, 0);
         },
         "outside the code flash"},
        {"AddressWrittenWhileRunning",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             // The command is neither polled nor released, so it is still running when the address
             // register is written.
             StartAndHold(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0, 0);
             sim.write(CR_ADDR, 4, 8);
         },
         "written while a command runs"},
        {"ExtraAreaEnableWithoutItsKey",
         [](CommandRegisterSim& sim) { sim.write(CR_EXTRA_ENABLE, 4, 1); },
         "without its key"},
        {"ExtraEraseElsewhere",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             Command(sim, CR_SEL_CODE, CR_OP_EXTRA_ERASE, 0x300000, 0);
         },
         "extra-area erase at 0x00300000"},
        {"UnknownAccessValue",
         [](CommandRegisterSim& sim) { sim.write(CR_SYS_ACCESS, 4, 0x11); },
         "unknown access value"},
        {"SystemSettingWithoutUnlock",
         [](CommandRegisterSim& sim) { sim.write(CR_SYS_RUN, 4, 3); },
         "without the unlock value"},
        {"CommandWithoutFlashConfiguration",
         [](CommandRegisterSim& sim) {
             // The set-up is repeated by hand here because the flash configuration write has to be
             // missing from it.
             sim.write(CR_ECCMR, 4, 1);
             sim.write(CR_WDT_CTRL, 4, 0);
             sim.write(CR_SYS_ACCESS, 4, CR_ACCESS_UNLOCK);
             sim.write(CR_SYS_RUN, 4, 3);
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0, 0);
         },
         "without the set-up: flash configuration"},
        {"CommandInEccModeOtherThan1",
         [](CommandRegisterSim& sim) {
             InitRegisters(sim);
             // Puts the ECC mode back to its reset value after an otherwise complete set-up.
             sim.write(CR_ECCMR, 4, 3);
             Command(sim, CR_SEL_CODE, CR_OP_PROGRAM, 0, 0);
         },
         "ECC mode"},
        {"SetUpWordOnTheIdleRegisterOfATq8b80x",
         [](CommandRegisterSim& sim) { sim.write(CR_CMD, 4, CR_CMD_SETUP); },
         "out of sequence", Family::TQ8B80x},
        {"RunningWatchdog",
         [](CommandRegisterSim& sim) {
             // No set-up is done, so the watchdog still runs from reset, and 64 reads use up its
             // whole allowance.
             for (int i = 0; i < 64; ++i)
                 sim.read(CR_SYS_REG, 4);
         },
         "watchdog expired"},
        {"ByteRead", [](CommandRegisterSim& sim) { sim.read(CR_CMD, 1); }, "1-byte read"},
        {"UnknownRegister", [](CommandRegisterSim& sim) { sim.write(0x40000120, 4, 0); }, "unknown register"},
    };
}

class CommandRegisterMisuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(CommandRegisterMisuse, IsReported)
{
    CommandRegisterSim sim = MakeSim(GetParam().family);
    GetParam().misuse(sim);
    bool found = false;
    // One misuse may lead to several reports, so it is enough that one of them contains the
    // expected text.
    for (const std::string& violation : sim.violations)
        found = found || violation.find(GetParam().violation) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << GetParam().violation << "\" among "
                       << ::testing::PrintToString(sim.violations);
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, CommandRegisterMisuse, ::testing::ValuesIn(MisuseCases()),
                         [](const auto& p) { return std::string(p.param.title); });

} // namespace

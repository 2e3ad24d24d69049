// The exact register sequence of each mode-entry operation, asserted from the simulator's
// access log against sequences built step by step from the controllers' description.
#include <gtest/gtest.h>

#include <functional>

#include "ModeEntryImages.h"
#include "ModeEntrySequence.h"
#include "OlderModeEntrySequence.h"

namespace {

using Run = std::function<std::uint32_t(MeSession&)>;

constexpr const char* kFlm = "TQ6B754-flashloader";
constexpr const char* kIar = "TQ6H606_IAR_Flashloader";
constexpr const char* kOlder = "tz70d4x72-flashloader";

// One operation with its return value and full register sequence. The run is a callable because
// the cases are built before a session exists.
struct SequenceCase {
    const char* title;
    const char* image;
    Run run; // after Init (FlashInit) and a cleared log
    std::uint32_t result;
    Sequence expected;
};

Run Call(const char* entry, std::vector<std::uint32_t> args = {})
{
    // Captured by value, since the lambda runs long after Call has returned and its argument
    // vector is gone.
    return [=](MeSession& s) { return s.call(entry, args); };
}

// An entry whose third argument is a host buffer holding `bytes`.
Run CallWithBuffer(const char* entry, std::uint32_t addr, std::vector<std::uint8_t> bytes)
{
    // The buffer can only be placed once the session exists, so its target address is found inside
    // the lambda and passed as the third argument.
    return [=](MeSession& s) {
        std::uint32_t buf = s.hostData(bytes);
        return s.call(entry, {addr, static_cast<std::uint32_t>(bytes.size()), buf});
    };
}

// An IAR entry with `bytes` in the loader's flash buffer and the parameter block as given.
Run Iar(const char* entry, std::uint32_t basePtr, std::uint32_t count, std::uint32_t offset,
        std::uint32_t blockSize, std::vector<std::uint8_t> bytes = {})
{
    // The count is passed separately because it need not be the byte count: an erase list of two
    // entries has count 2 but holds 16 bytes. The buffer address is looked up in the image and not
    // written into the cases.
    return [=](MeSession& s) {
        std::uint32_t buffer = s.elf.symbol("FlashBufferStart")->value;
        s.runner.writeMemory(buffer, bytes);
        return s.runIar(entry, basePtr, count, offset, buffer, blockSize);
    };
}

// Lays the words out little-endian, as the Cortex-M target reads them: 0x11223344 becomes 44 33 22
// 11.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return bytes;
}

Sequence FlmProgram()
{
    using namespace me;
    ModeEntrySequence m;
    // The address is written once, as 0x200 >> 2 = 0x80. The controller moves FMAR to 0x81 after
    // the first word, so the second needs no address step, and PGM stays set across both pulses.
    m.clearWriteProtection().configAccessTime().enterMode().set(kPmod).address(0x200).set(kPgm);
    m.data(0x11223344).pulse().data(0x55667788).pulse();
    m.clear(kPgm).exitMode().configAccessTime();
    return m.steps;
}

Sequence FlmChipErase()
{
    using namespace me;
    ModeEntrySequence m;
    // Bits 28-31 and CFGRDEN make FMCR 0x80008000 and stay set through eraseSector, so its usual
    // steps act on the selected area and not on main flash. Clearing 4KEN changes nothing in the
    // value but still counts as a read and a write.
    m.enterMode().fmcr(8u << 28).set(kCfgRdEn).clear(k4Ken).eraseSector(0);
    m.enterMode().fmcr(0);
    m.clearWriteProtection().configAccessTime().enterMode();
    // The simulator takes a mass erase only if PMOD, MAS, LOCKSEL and ERS were set in this order,
    // with WADCK after them. The bits are then cleared one at a time, in reverse.
    m.set(kPmod).set(kMas).set(kLockSel).set(kErs).pulse();
    m.clear(kErs).clear(kLockSel).clear(kMas).exitMode().configAccessTime();
    return m.steps;
}

Sequence FlmVerify()
{
    ModeEntrySequence m;
    // Only the controller setup appears here. Comparing the data adds no register step.
    return m.configAccessTime().enterMode().fmcr(0).configAccessTime().steps;
}

// The loader's write of `words` from `addr`, after whatever `m` already holds.
Sequence IarWrite(ModeEntrySequence m, std::uint32_t addr, std::initializer_list<std::uint32_t> words)
{
    using namespace me;
    // `m` is a copy that may already hold erases, so these steps are appended to them. It also
    // carries the IAR acknowledge order into pulse().
    m.clearWriteProtection().address(addr).configAccessTime().enterMode().set(kPmod).set(kPgm);
    for (std::uint32_t word : words)
        m.data(word).pulse();
    // FMCR is written with 0 three times in a row: directly, by clear(kPgm) after its read, and by
    // exitMode. All three belong to the expected log.
    m.fmcr(0).clear(kPgm).exitMode().configAccessTime();
    return m.steps;
}

Sequence OlderEraseSector()
{
    using namespace ome;
    OlderModeEntrySequence o;
    // The sector goes through two passes, a pre-program with pulse time 20000 and then the erase
    // with 120000. Each pass enters the mode and writes the address 0x1080 >> 2 = 0x420 again.
    o.protection(0).entryPmod().write(kFmar, 0x1080 >> 2).write(kPulseTime, 20000).set(kPrePgm).pgm().exit();
    o.entryPmod().write(kFmar, 0x1080 >> 2).write(kPulseTime, 120000).fmcr(kPmod | kPrePgm | kErs).set(kWen);
    o.wait().discharge().exit().protection(0xFFFF);
    return o.steps;
}

Sequence OlderProgram()
{
    using namespace ome;
    OlderModeEntrySequence o;
    o.protection(0).entryPmod().write(kFmar, 0x100 >> 2).set(kPbr).clear(kPbr).write(kFmar, 0x100 >> 2);
    // Both words go to FMDR while PBLD is set, and a single pgm() then programs them together. The
    // newer controller needs a pulse for each word.
    o.set(kPbld).write(kFmdr, 0x11223344).write(kFmdr, 0x55667788).clear(kPbld).write(kFmar, 0x100 >> 2);
    o.write(kPulseTime, 120000).pgm().exit().protection(0xFFFF);
    return o.steps;
}

Sequence OlderChipErase()
{
    using namespace ome;
    OlderModeEntrySequence o;
    // Unlike the sector erase, no address is written. ODD and EVEN are set for the pre-program
    // pass, and AE is set ahead of ERS for the erase pass.
    o.protection(0).entryPmod().write(kPulseTime, 20000).set(kOdd).set(kEven).set(kPrePgm).pgm().exit();
    o.entryPmod().write(kPulseTime, 120000).set(kAe).set(kErs).set(kWen).wait().clear(kWen).clear(kErs);
    o.discharge().clear(kAe).exit().protection(0xFFFF);
    return o.steps;
}

Sequence OlderVerify()
{
    using namespace ome;
    OlderModeEntrySequence o;
    // Program verify and erase verify are each switched on, given a read reset and switched off.
    // No pulse is started.
    o.entry().set(kProgramVerify).write(kReadReset, 1).clear(kProgramVerify);
    o.set(kEraseVerify).write(kReadReset, 1).clear(kEraseVerify).exit();
    return o.steps;
}

std::vector<SequenceCase> Cases()
{
    const auto pageWords = Words({0x11223344, 0x55667788});
    // Nothing is programmed before Verify runs, so the buffer has to hold erased bytes to match.
    // The expected result 0x108 is the address after the last byte compared, 0x100 + 8.
    const auto erased = std::vector<std::uint8_t>(8, 0xFF);
    // IarEraseWrite shows the address arithmetic: a 0x400-byte block at 0x400 covers the sectors
    // 0x400 and 0x600, and offset 0x10 puts the data at 0x410. Six bytes in the partial-word case
    // give a second word of 0xFFFF0605.
    return {
        {"Init", kFlm, Call("Init", {0, 0, 1}), 0, ModeEntrySequence().init().steps},
        {"UnInit", kFlm, Call("UnInit", {1}), 0, ModeEntrySequence().unInit().steps},
        {"EraseSectorTakesTheSectorHoldingTheAddress", kFlm, Call("EraseSector", {0x1234}), 0,
         ModeEntrySequence().eraseSector(0x1234).steps},
        {"ProgramPage", kFlm, CallWithBuffer("ProgramPage", 0x200, pageWords), 0, FlmProgram()},
        {"EraseChip", kFlm, Call("EraseChip"), 0, FlmChipErase()},
        {"Verify", kFlm, CallWithBuffer("Verify", 0x100, erased), 0x108, FlmVerify()},
        {"IarFlashInit", kIar, Iar("FlashInitEntry", 0, 0, 0, 0), 0, ModeEntrySequence().init().steps},
        {"IarEraseWrite", kIar, Iar("FlashEraseWriteEntry", 0x400, 4, 0x10, 0x400, {1, 2, 3, 4}), 0,
         IarWrite(ModeEntrySequence(true).eraseSector(0x400).eraseSector(0x600), 0x410, {0x04030201})},
        {"IarEraseList", kIar, Iar("FlashEraseWriteEntry", 0, 2, 0, 0, Words({0x0, 0x200, 0x1000, 0x200})), 0,
         ModeEntrySequence(true).eraseSector(0).eraseSector(0x1000).steps},
        {"IarWritePadsThePartialWord", kIar, Iar("FlashWriteEntry", 0x800, 6, 0x10, 0, {1, 2, 3, 4, 5, 6}), 0,
         IarWrite(ModeEntrySequence(true), 0x810, {0x04030201, 0xFFFF0605})},
        {"OlderInit", kOlder, Call("Init", {0, 0, 1}), 0, OlderModeEntrySequence().init().steps},
        {"OlderUnInit", kOlder, Call("UnInit", {1}), 0, {}},
        {"OlderEraseSector", kOlder, Call("EraseSector", {0x1080}), 0, OlderEraseSector()},
        {"OlderProgramPage", kOlder, CallWithBuffer("ProgramPage", 0x100, pageWords), 0, OlderProgram()},
        {"OlderEraseChip", kOlder, Call("EraseChip"), 0, OlderChipErase()},
        {"OlderVerify", kOlder, CallWithBuffer("Verify", 0x100, erased), 0x108, OlderVerify()},
    };
}

class ModeEntrySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ModeEntrySequenceTest, MatchesTheControllerSteps)
{
    const SequenceCase& c = GetParam();
    MeSession s(MeImageNamed(c.image));
    // Initialization has to succeed first, because the simulators expect it before an operation;
    // the newer one refuses a pulse while the watchdog runs.
    if (s.image.iar)
        ASSERT_EQ(s.runIar("FlashInitEntry", 0, 0, 0, 0, 0), 0u);
    else
        ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
    // Drops the initialization accesses, so the log holds just the steps of the operation under
    // test.
    s.sim().log.clear();
    EXPECT_EQ(c.run(s), c.result);
    std::string diff = CompareLog(s.sim().log, c.expected);
    EXPECT_TRUE(diff.empty()) << diff;
}

// The title becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ModeEntry, ModeEntrySequenceTest, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.title); });

} // namespace

// Injected faults of the mode-entry controllers: a busy wait that never ends fails the entry
// after its bounded poll and leaves the controller closed, a slow operation that ends on the
// last allowed poll does not, and words that read wrong once, or only with a verify margin,
// are reported by Verify.
#include <gtest/gtest.h>

#include <functional>

#include "ModeEntryConsts.h"
#include "ModeEntryImages.h"
#include "OlderModeEntryConsts.h"

namespace {

using Op = ModeEntrySimBase::Op;
using Ops = std::vector<ModeEntrySimBase::Operation>;
constexpr std::uint64_t kLongBudget = 40'000'000;

// Runs one entry of `s` with an eight-byte buffer at 0x200 and returns its result.
using Entry = std::function<std::uint32_t(MeSession&)>;

Entry Flm(const char* entry)
{
    return [=](MeSession& s) {
        std::uint32_t buf = s.hostData(std::vector<std::uint8_t>(8, 0x5A));
        std::vector<std::uint32_t> args = {0x200, 8, buf};
        if (std::string(entry) == "EraseChip")
            args.clear();
        else if (std::string(entry) == "EraseSector")
            args.resize(1);
        return s.call(entry, args, kLongBudget);
    };
}

Entry Iar(const char* entry, std::uint32_t blockSize)
{
    return [=](MeSession& s) {
        std::uint32_t buffer = s.elf.symbol("FlashBufferStart")->value;
        s.runner.writeMemory(buffer, std::vector<std::uint8_t>(8, 0x5A));
        return s.runIar(entry, 0x200, 8, 0, buffer, blockSize, kLongBudget);
    };
}

void Start(MeSession& s)
{
    if (s.image.iar)
        ASSERT_EQ(s.runIar("FlashInitEntry", 0, 0, 0, 0, 0), 0u);
    else
        ASSERT_EQ(s.call("Init", {0, 0, 1}), 0u);
}

// ---- The newer controller: FMBUSY never clears ---------------------------------------------

struct StuckCase {
    const char* title;
    const char* image;
    Entry entry;
    Ops done; // what the controller was asked for before the stuck pulse ended the entry
};

class ModeEntryStuckBusy : public ::testing::TestWithParam<StuckCase> {};

TEST_P(ModeEntryStuckBusy, FailsAfterTheBoundedPollAndLeavesTheControllerClosed)
{
    MeSession s(MeImageNamed(GetParam().image));
    Start(s);
    s.newer().stuckBusy = true;
    EXPECT_EQ(GetParam().entry(s), 1u);
    EXPECT_EQ(s.newer().busyPolls, unsigned(ME_BUSY_POLL_LIMIT)) << "the poll gives up";
    EXPECT_EQ(s.sim().operations, GetParam().done) << "nothing runs after the first failure";
    EXPECT_EQ(s.newer().fmcr, 0u);
    EXPECT_FALSE(s.sim().inFlashMode());
}

INSTANTIATE_TEST_SUITE_P(
    ModeEntry, ModeEntryStuckBusy,
    ::testing::Values(StuckCase{"EraseSector", "TQ6B754-flashloader", Flm("EraseSector"), {{Op::SectorErase, 0x200}}},
                      StuckCase{"ProgramPage", "TQ6B754-flashloader", Flm("ProgramPage"), {{Op::WordProgram, 0x200}}},
                      StuckCase{"EraseChip", "TQ6B754-flashloader", Flm("EraseChip"), {{Op::ConfigErase, 0}}},
                      StuckCase{"IarErase", "TQ6H606_IAR_Flashloader", Iar("FlashEraseWriteEntry", 0x400),
                                {{Op::SectorErase, 0x200}}},
                      StuckCase{"IarWrite", "TQ6H606_IAR_Flashloader", Iar("FlashWriteEntry", 0),
                                {{Op::WordProgram, 0x200}}}),
    [](const auto& p) { return std::string(p.param.title); });

// A slow controller is not a failure: the bound only ends a wait that never finishes.
TEST(ModeEntryBusyPoll, SucceedsWhenBusyEndsOnTheLastAllowedPoll)
{
    MeSession s(MeImageNamed("TQ6B754-flashloader"));
    Start(s);
    s.sim().busyReads = ME_BUSY_POLL_LIMIT - 1;
    EXPECT_EQ(s.call("EraseSector", {0x400}, kLongBudget), 0u);
    EXPECT_EQ(s.newer().busyPolls, unsigned(ME_BUSY_POLL_LIMIT));
}

// ---- The older controller: the idle bit never comes back -------------------------------------

using Hang = OlderModeEntrySim::Hang;

struct HangCase {
    const char* entry;
    Hang hang;
    Ops done;
};

std::string HangName(const ::testing::TestParamInfo<HangCase>& p)
{
    const char* const hangs[] = {"None", "ModeEntry", "Operation", "Discharge"};
    return std::string(p.param.entry) + "_" + hangs[static_cast<int>(p.param.hang)];
}

class OlderHang : public ::testing::TestWithParam<HangCase> {};

TEST_P(OlderHang, FailsAfterTheBoundedWaitAndLeavesTheArrayProtected)
{
    MeSession s(MeImageNamed("tz70d4x72-flashloader"));
    Start(s);
    s.older().hang = GetParam().hang;
    EXPECT_EQ(Flm(GetParam().entry)(s), 1u);
    // The read that first sees it busy, then the wait's 100000 reads while busy.
    EXPECT_EQ(s.older().hungReads, 1 + OME_BUSY_POLLS);
    EXPECT_EQ(s.sim().operations, GetParam().done);
    EXPECT_EQ(s.older().protection, OME_PROTECT_ALL);
    EXPECT_FALSE(s.sim().inFlashMode());
    EXPECT_EQ(s.older().fmcr, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ModeEntry, OlderHang,
    ::testing::Values(HangCase{"EraseSector", Hang::ModeEntry, {}},
                      HangCase{"EraseSector", Hang::Operation, {{Op::SectorPreProgram, 0x200}, {Op::Discharge, 0}}},
                      HangCase{"EraseSector", Hang::Discharge, {{Op::SectorPreProgram, 0x200}, {Op::Discharge, 0}}},
                      HangCase{"ProgramPage", Hang::ModeEntry, {}},
                      HangCase{"ProgramPage", Hang::Operation, {{Op::PageProgram, 0x200}, {Op::Discharge, 0}}},
                      HangCase{"EraseChip", Hang::Operation, {{Op::ArrayPreProgram, 0}, {Op::Discharge, 0}}}),
    HangName);

TEST(OlderWait, SucceedsWhenTheOperationEndsOnTheLastAllowedRead)
{
    MeSession s(MeImageNamed("tz70d4x72-flashloader"));
    Start(s);
    s.sim().busyReads = OME_BUSY_POLLS; // one seen by the start of the wait, the rest by its bound
    EXPECT_EQ(Flm("ProgramPage")(s), 0u);
    EXPECT_EQ(s.sim().flashWord(0x200), 0x5A5A5A5Au);
}

// The start of an operation may be late; the wait lets it leave idle before it waits for idle.
TEST(OlderWait, WaitsForAnOperationThatStartsLate)
{
    MeSession s(MeImageNamed("tz70d4x72-flashloader"));
    Start(s);
    s.older().startReads = OME_START_POLLS - 1;
    EXPECT_EQ(Flm("ProgramPage")(s), 0u);
    EXPECT_EQ(s.sim().flashWord(0x204), 0x5A5A5A5Au);
}

// ---- Verify: reads that differ once, or only with a margin ------------------------------------

struct ReadFault {
    const char* title;
    const char* image;
    std::function<void(MeSession&)> inject;
    std::uint32_t result; // Verify (0x100, 0x20) of matching contents
};

class ModeEntryReadFault : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ModeEntryReadFault, VerifyReportsTheWordThatReadWrong)
{
    MeSession s(MeImageNamed(GetParam().image));
    Start(s);
    std::vector<std::uint8_t> data = RandomBytes(0x20, 11);
    std::copy(data.begin(), data.end(), s.sim().codeFlash().begin() + 0x100);
    GetParam().inject(s);
    EXPECT_EQ(s.call("Verify", {0x100, 0x20, s.hostData(data)}), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    ModeEntry, ModeEntryReadFault,
    ::testing::Values(
        ReadFault{"NewerClean", "TQ6B754-flashloader", [](MeSession&) {}, 0x120},
        ReadFault{"NewerOnceInTheFirstPass", "TQ6B754-flashloader",
                  [](MeSession& s) { s.newer().flakyReads = {{0x108, 1}}; }, 0x108},
        ReadFault{"NewerSecondPassWins", "TQ6B754-flashloader",
                  [](MeSession& s) { s.newer().flakyReads = {{0x104, 1}, {0x10C, 1}}; }, 0x10C},
        ReadFault{"OlderClean", "tz70d4x72-flashloader", [](MeSession&) {}, 0x120},
        ReadFault{"OlderWeakProgram", "tz70d4x72-flashloader",
                  [](MeSession& s) { s.older().weakUnderProgramVerify = {{0x118, 0x00010000}}; }, 0x118},
        ReadFault{"OlderWeakErase", "tz70d4x72-flashloader",
                  [](MeSession& s) { s.older().weakUnderEraseVerify = {{0x104, 0x80000000}}; }, 0x104},
        ReadFault{"OlderEraseVerifyPassWins", "tz70d4x72-flashloader",
                  [](MeSession& s) {
                      s.older().weakUnderProgramVerify = {{0x104, 1}};
                      s.older().weakUnderEraseVerify = {{0x110, 1}};
                  },
                  0x110}),
    [](const auto& p) { return std::string(p.param.title); });

} // namespace

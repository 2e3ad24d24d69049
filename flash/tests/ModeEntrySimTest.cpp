// The simulated mode-entry controllers hold the images to the controllers' rules: each case
// plays a register sequence straight into a simulator, the first one as the controller
// description gives it, the others with one rule broken, which must be reported and leave the
// array alone.
#include <gtest/gtest.h>

#include <functional>

#include "ModeEntryConsts.h"
#include "ModeEntrySequence.h"
#include "ModeEntrySim.h"
#include "OlderModeEntryConsts.h"
#include "OlderModeEntrySequence.h"
#include "OlderModeEntrySim.h"

namespace {

using Op = ModeEntrySimBase::Op;
using Ops = std::vector<ModeEntrySimBase::Operation>;

// Values read are dropped, but the reads still have to be played: status reads are what move a
// simulated operation on to its end. A write step must carry a value, since it is dereferenced
// unchecked.
void Play(ModeEntrySimBase& sim, const Sequence& steps)
{
    for (const Expect& step : steps) {
        if (step.write)
            sim.write(step.addr, step.size, *step.value);
        else
            sim.read(step.addr, step.size);
    }
}

std::string Violations(const ModeEntrySimBase& sim)
{
    std::string text;
    for (const std::string& v : sim.violations)
        text += v + "\n";
    return text;
}

// One row of a rule table. The steps are a function, so a sequence is built when its test runs and
// not when the table is.
struct RuleCase {
    const char* title;
    std::function<Sequence()> steps;
    const char* complaint; // "" for the sequence that keeps every rule
    Ops done;
    std::uint32_t wordAfter; // at 0x400, where the sequences point the controller
};

// An empty complaint demands no violations at all. Otherwise one violation containing the text is
// enough and further ones are tolerated, because a broken step often upsets later ones. The
// operations must match completely and in order.
void ExpectOutcome(ModeEntrySimBase& sim, const RuleCase& c)
{
    Play(sim, c.steps());
    if (std::string(c.complaint).empty()) {
        EXPECT_TRUE(sim.violations.empty()) << Violations(sim);
    } else {
        EXPECT_NE(Violations(sim).find(c.complaint), std::string::npos) << Violations(sim);
    }
    EXPECT_EQ(sim.operations, c.done);
    // Where the array already holds the value an operation would leave, only the operation list
    // above can tell that it ran.
    EXPECT_EQ(sim.flashWord(0x400), c.wordAfter);
}

// ---- Newer controller ----------------------------------------------------------------------

ModeEntrySequence Ready()
{
    // Everything a pulse needs before its FMCR bits: watchdog, write protection, address, access
    // time and the mode pair. Cases that break one of these steps spell the chain out themselves
    // with that step left out.
    ModeEntrySequence m;
    m.init().clearWriteProtection().address(0x400).configAccessTime().enterMode();
    return m;
}

// set WADCK and HVEN, then the busy reads, without what follows the wait.
ModeEntrySequence& Fire(ModeEntrySequence& m)
{
    // Two of the three reads see the default two busy reads, the third sees the end. Nothing is
    // acknowledged here, which is what the case for the missing acknowledge relies on.
    m.set(me::kWadck).set(me::kHven);
    m.steps += {Rd(me::kFmbusy), Rd(me::kFmbusy), Rd(me::kFmbusy)};
    return m;
}

std::vector<RuleCase> NewerCases()
{
    using namespace me;
    // The expected operations list what ran before the rule was broken. HvenClearedWhileBusy
    // therefore still expects its erase and 0xFFFFFFFF, while a refused pulse leaves an empty list
    // and the filled 0.
    return {
        {"SectorEraseAsDescribed", [] { return ModeEntrySequence().init().eraseSector(0x400).steps; }, "",
         {{Op::SectorErase, 0x400}}, 0xFFFFFFFF},
        {"WatchdogRunning", [] { return ModeEntrySequence().eraseSector(0x400).steps; }, "the watchdog still runs", {},
         0},
        {"WriteProtectionLeftSet",
         [] {
             // Ready() without clearWriteProtection(), so the reset state with every sector
             // protected is still in force at the pulse.
             ModeEntrySequence m;
             m.init().address(0x400).configAccessTime().enterMode().set(kPmod).set(kErs).pulse();
             return m.steps;
         },
         "write protection is set", {}, 0},
        {"AccessTimeNotConfigured",
         [] {
             // Ready() without configAccessTime(); the rest of the set-up is complete, so the
             // pulse can only be refused for the access time.
             ModeEntrySequence m;
             m.init().clearWriteProtection().address(0x400).enterMode().set(kPmod).set(kErs).pulse();
             return m.steps;
         },
         "access time is not configured", {}, 0},
        {"ErsBeforePmod", [] { return Ready().set(kErs).set(kPmod).pulse().steps; }, "set up in its order", {}, 0},
        {"WadckBeforeErs", [] { return Ready().set(kPmod).set(kWadck).set(kErs).set(kHven).steps; },
         "set up in its order", {}, 0},
        {"FmcrOutsideFlashMode",
         [] {
             // enterMode() is missing, so the first FMCR write already breaks the rule and no
             // pulse is needed.
             ModeEntrySequence m;
             m.init().clearWriteProtection().configAccessTime().set(kPmod);
             return m.steps;
         },
         "outside flash mode", {}, 0},
        {"TwoBitsInOneWrite", [] { return Ready().fmcr(kPmod | kErs).steps; }, "several bits at once", {}, 0},
        {"SecondPulseNotAcknowledged",
         [] {
             // The first program pulse is valid and stays in the expected list. HVEN is then
             // cleared without an acknowledge, so the second Fire() must add no operation. The
             // word is 0 either way, as programming cannot raise bits of a zeroed array.
             ModeEntrySequence m = Ready();
             m.set(kPmod).set(kPgm).data(1);
             Fire(m).clear(kHven).data(2);
             return Fire(m).steps;
         },
         "not acknowledged", {{Op::WordProgram, 0x400}}, 0},
        {"SecondPulseWithoutWadck",
         [] {
             // The first pulse uses up its WADCK write. New data and HVEN alone must not start a
             // second one, so a single WordProgram is expected.
             ModeEntrySequence m = Ready();
             m.set(kPmod).set(kPgm).data(1).pulse().data(2).set(kHven);
             return m.steps;
         },
         "WADCK was not set", {{Op::WordProgram, 0x400}}, 0},
        {"HvenClearedWhileBusy",
         [] { return Ready().set(kPmod).set(kErs).set(kWadck).set(kHven).clear(kHven).steps; },
         "HVEN cleared while", {{Op::SectorErase, 0x400}}, 0xFFFFFFFF},
        {"ConfigSectorWithoutReadEnable",
         [] { return Ready().fmcr(8u << 28).set(kPmod).set(kErs).pulse().steps; }, "set up in its order", {}, 0},
        {"PairBrokenOff", [] { return ModeEntrySequence().pair(ME_UNLOCK_1, 0).steps; }, "second byte", {}, 0},
    };
}

class ModeEntrySimRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ModeEntrySimRules, ReportsTheBrokenRuleAndLeavesTheArrayAlone)
{
    ModeEntrySim sim;
    // Zeroed cells make an erase visible, as 0 turns into 0xFFFFFFFF; on a fresh array it would
    // change nothing.
    sim.fillFlash(0);
    ExpectOutcome(sim, GetParam());
}

// The title becomes part of the test name, so it must be unique within the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(ModeEntry, ModeEntrySimRules, ::testing::ValuesIn(NewerCases()),
                         [](const auto& p) { return std::string(p.param.title); });

// ---- Older controller ------------------------------------------------------------------------

// The sector erase as described: pre-program, discharge, erase, discharge.
OlderModeEntrySequence& EraseSteps(OlderModeEntrySequence& o, bool preProgram, std::uint32_t eraseTime)
{
    using namespace ome;
    // FMAR takes a word address: 0x100 shifted left by 2 is byte address 0x400, the word the cases
    // check. pgm() brings its own discharge, and the mode is left and entered again before the
    // erase.
    if (preProgram)
        o.entryPmod().write(kFmar, 0x100).write(kPulseTime, 20000).set(kPrePgm).pgm().exit();
    // The set-up bits go in with one write and WEN follows alone, because its rise starts the
    // operation with whatever is set up by then.
    o.entryPmod().write(kFmar, 0x100).write(kPulseTime, eraseTime).fmcr(kPmod | kPrePgm | kErs).set(kWen);
    return o.wait().discharge().exit();
}

std::vector<RuleCase> OlderCases()
{
    using namespace ome;
    // Both pulses are followed by their own discharge, and a discharge is recorded with address 0.
    const Ops erased = {{Op::SectorPreProgram, 0x400}, {Op::Discharge, 0}, {Op::SectorErase, 0x400}, {Op::Discharge, 0}};
    return {
        {"SectorEraseAsDescribed",
         [] {
             // Protection is lifted before the first pulse and set again after the last, so this
             // row also covers both protection writes without a complaint.
             OlderModeEntrySequence o;
             return EraseSteps(o.init().protection(0), true, 120000).protection(0xFFFF).steps;
         },
         "", erased, 0xFFFFFFFF},
        {"EraseWithoutPreProgram",
         [] {
             // The erase is refused and not recorded, yet the discharge after it runs regardless,
             // hence the lone Discharge and the untouched fill value.
             OlderModeEntrySequence o;
             return EraseSteps(o.init().protection(0), false, 120000).steps;
         },
         "not pre-programmed", {{Op::Discharge, 0}}, 0x12345678},
        {"WrongEraseTime",
         [] {
             // The pre-program uses its own correct time and zeroes the word; only the erase is
             // refused, which leaves two discharges in a row.
             OlderModeEntrySequence o;
             return EraseSteps(o.init().protection(0), true, 20000).steps;
         },
         "pulse time 20000 where 120000", {{Op::SectorPreProgram, 0x400}, {Op::Discharge, 0}, {Op::Discharge, 0}}, 0},
        {"SectorsLeftProtected",
         [] {
             // Without protection(0) both pulses are refused, and only their two discharges
             // remain.
             OlderModeEntrySequence o;
             return EraseSteps(o.init(), true, 120000).steps;
         },
         "protected", {{Op::Discharge, 0}, {Op::Discharge, 0}}, 0x12345678},
        {"ModeLeftWithoutDischarge",
         [] {
             // pgm() would discharge, so the pulse is written out by hand; the zero FMMR write in
             // exit() is what triggers the complaint.
             OlderModeEntrySequence o;
             o.init().protection(0).entryPmod().write(kFmar, 0x100).write(kPulseTime, 20000).set(kPrePgm);
             return o.set(kPgm).set(kWen).wait().exit().steps;
         },
         "without a discharge", {{Op::SectorPreProgram, 0x400}}, 0},
        {"FmcrChangedWhileBusy",
         [] {
             // No wait() after WEN, so the pulse is still active when FMCR is cleared. The array
             // changed at the start of the pulse, so the word is 0 all the same.
             OlderModeEntrySequence o;
             o.init().protection(0).entryPmod().write(kFmar, 0x100).write(kPulseTime, 20000).set(kPrePgm);
             return o.set(kPgm).set(kWen).fmcr(0).steps;
         },
         "while the controller is busy", {{Op::SectorPreProgram, 0x400}}, 0},
        {"DataWithoutBufferLoad",
         [] {
             OlderModeEntrySequence o;
             return o.init().protection(0).entryPmod().write(kFmdr, 0).steps;
         },
         "not loading", {}, 0x12345678},
        {"ProtectionWithoutSecondKey",
         [] {
             // A bare mask carries no key in its top byte, so the write is refused even with the
             // unlock pair open.
             OlderModeEntrySequence o;
             o.init().pair(OME_UNLOCK_1, OME_UNLOCK_2).write(kProtection, 0);
             return o.steps;
         },
         "sector protection written", {}, 0x12345678},
    };
}

class OlderModeEntrySimRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(OlderModeEntrySimRules, ReportsTheBrokenRuleAndLeavesTheArrayAlone)
{
    OlderModeEntrySim sim;
    // Neither 0 nor 0xFFFFFFFF, so an untouched word, a pre-programmed one and an erased one can
    // all be told apart by their value.
    sim.fillFlash(0x12345678);
    ExpectOutcome(sim, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ModeEntry, OlderModeEntrySimRules, ::testing::ValuesIn(OlderCases()),
                         [](const auto& p) { return std::string(p.param.title); });

// Reads take the margin set before the last read reset; a changed margin needs a new one.
TEST(OlderModeEntrySimReads, NeedAReadResetAfterTheMarginChanges)
{
    using namespace ome;
    OlderModeEntrySim sim;
    // Bit 4 of the word at 0x100 reads flipped under the program-verify margin: 0xFFFFFFFF ^ 0x10
    // is the 0xFFFFFFEF expected below.
    sim.weakUnderProgramVerify = {{0x100, 0x10}};
    OlderModeEntrySequence o;
    // The access-time pair that entry() opens is enough for this FMCR write, as PMOD stays clear.
    Play(sim, o.entry().set(kProgramVerify).steps);
    sim.flashRead(0x100, 4);
    EXPECT_NE(Violations(sim).find("without a read reset"), std::string::npos) << Violations(sim);
    // Drops the expected complaint so that the last check sees only what the read after the reset
    // reports.
    sim.violations.clear();
    sim.write(kReadReset, 4, 1);
    EXPECT_EQ(sim.flashRead(0x100, 4), 0xFFFFFFEFu);
    EXPECT_TRUE(sim.violations.empty()) << Violations(sim);
}

} // namespace

// OlderModeEntrySim: register side effects, operations and read modes of the older
// mode-entry controller.
#include "OlderModeEntrySim.h"

#include <fmt/format.h>

#include <algorithm>

#include "OlderModeEntryConsts.h"

namespace {

// Each access is its own bit, so isOpen(kAccess | kMode) asks whether at least one of the two is
// open.
constexpr unsigned kUnlock = 1;
constexpr unsigned kAccess = 2;
constexpr unsigned kMode = 4;
constexpr std::uint32_t kMargins = OME_BV_PVRD | OME_BV_EVRD;

struct OperationSetUp {
    // Compared for equality, so an extra or missing bit makes it no operation at all.
    std::uint32_t fmcr; // without WEN
    ModeEntrySimBase::Op op;
    std::uint32_t pulseTime;
};

// The bit combinations the image sets up, each with the pulse time it must have written.
const OperationSetUp kOperations[] = {
    {OME_BV_PMOD | OME_BV_ODD | OME_BV_EVEN | OME_BV_PREPGM | OME_BV_PGM,
     ModeEntrySimBase::Op::ArrayPreProgram, OME_TIME_PREPROGRAM},
    {OME_BV_PMOD | OME_BV_PREPGM | OME_BV_PGM, ModeEntrySimBase::Op::SectorPreProgram, OME_TIME_PREPROGRAM},
    {OME_BV_PMOD | OME_BV_PGM, ModeEntrySimBase::Op::PageProgram, OME_TIME_PROGRAM},
    {OME_BV_PMOD | OME_BV_PREPGM | OME_BV_ERS, ModeEntrySimBase::Op::SectorErase, OME_TIME_ERASE},
    {OME_BV_PMOD | OME_BV_AE | OME_BV_ERS, ModeEntrySimBase::Op::MassErase, OME_TIME_ERASE},
};

bool WholeArray(ModeEntrySimBase::Op op)
{
    return op == ModeEntrySimBase::Op::ArrayPreProgram || op == ModeEntrySimBase::Op::MassErase;
}

} // namespace

// One zero write closes all pairs here. The base is built first, so flashSize() is already valid
// when the per-page flags are sized; they start false, which means even a blank page needs a
// pre-program before its erase. The array size has to be a power of two for wrap() to work as a
// mask.
OlderModeEntrySim::OlderModeEntrySim(std::uint32_t romSizeCode)
    : ModeEntrySimBase(romSizeCode == OME_ROMSZ_32K ? OME_SMALL_BYTES : 0x10000),
      fmmr_({{OME_UNLOCK_1, OME_UNLOCK_2, kUnlock}, {OME_ACCESS_1, OME_ACCESS_2, kAccess},
             {OME_MODE_1, OME_MODE_2, kMode}}, 1),
      romSizeCode_(romSizeCode), preProgrammed_(flashSize() / OME_PAGE_BYTES, false)
{
}

bool OlderModeEntrySim::inFlashMode() const
{
    return fmmr_.isOpen(kMode);
}

std::vector<SimulatedTarget::Window> OlderModeEntrySim::registerWindows() const
{
    return {{0x40000000, 0x1000}, {0x4000F000, 0x1000}};
}

// A read at a bad moment is reported but still returns data, so the caller carries on and the test
// sees the complaint.
std::uint32_t OlderModeEntrySim::flashRead(std::uint32_t addr, unsigned size)
{
    std::uint32_t word = addr & ~3u;
    if (busy())
        violation(fmt::format("flash read at {:#010x} while the controller is busy", addr));
    if (readResetDue_)
        violation(fmt::format("flash read at {:#010x} without a read reset since the read mode "
                              "or the array changed", addr));
    std::uint32_t value = flashWord(word);
    // The margin tested is the one latched by the last read reset, not the one now in FMCR. Weak
    // bits are looked up by word address and read inverted.
    if (readMode_ & OME_BV_PVRD)
        value ^= weakUnderProgramVerify.count(word) ? weakUnderProgramVerify.at(word) : 0;
    if (readMode_ & OME_BV_EVRD)
        value ^= weakUnderEraseVerify.count(word) ? weakUnderEraseVerify.at(word) : 0;
    unsigned shift = 8 * (addr & 3u);
    // With 0x12345678 in the word, one byte at offset 2 is shifted by 16 and masked with 0xFF,
    // giving 0x34. Full words are handled apart because a shift by 32 is undefined.
    return size >= 4 ? value : (value >> shift) & ((1u << (8 * size)) - 1);
}

bool OlderModeEntrySim::readRegister(std::uint32_t addr, std::uint32_t& value)
{
    switch (addr) {
    // This read has side effects: it counts the poll and moves the running operation on.
    case OME_FMMR: value = readIdle(); return true;
    case OME_FMCR: value = fmcr; return true;
    case OME_FMAR: value = fmar; return true;
    case OME_PULSE_TIME: value = pulseTime; return true;
    case OME_FMCFG: value = fmcfg; return true;
    case OME_PROTECT: value = protection; return true;
    case OME_DEFROMSZ: value = romSizeCode_ << OME_ROMSZ_SHIFT; return true;
    case OME_SCU0: value = scu0; return true;
    case OME_SCU1: value = scu1; return true;
    default: return false;
    }
}

bool OlderModeEntrySim::writeRegister(std::uint32_t addr, std::uint32_t value)
{
    // FMAR, the pulse time and FMDR must hold still during an operation. A hung one is exempt, so
    // that the image can clean up after its timeout.
    bool settingWhileBusy = busy() && !hanging_
                            && (addr == OME_FMAR || addr == OME_PULSE_TIME || addr == OME_FMDR);
    if (settingWhileBusy)
        violation(fmt::format("{:#010x} written while the controller is busy", addr));
    switch (addr) {
    case OME_FMMR: writeFmmr(value); return true;
    case OME_FMCR: writeFmcr(value); return true;
    case OME_FMAR: fmar = value; return true;
    case OME_FMDR: writeData(value); return true;
    case OME_PULSE_TIME: pulseTime = value; return true;
    case OME_READ_RESET: readReset(value); return true;
    case OME_PROTECT: writeProtection(value); return true;
    case OME_FMCFG:
        // Either pair will do, as the entry value is written under the access-time pair and the
        // exit value under the mode pair. A bad write is reported and still stored, and decode()
        // then refuses pulses if it is not the entry value.
        if (!fmmr_.isOpen(kAccess | kMode) || (value != OME_CFG_ENTRY && value != OME_CFG_EXIT))
            violation(fmt::format("FMCFG written with {:#x} outside an access-time or mode pair", value));
        fmcfg = value;
        return true;
    case OME_DEFROMSZ: violation("DEFROMSZ written"); return true;
    case OME_WDT:
        if (value != OME_WDT_STOP)
            violation(fmt::format("watchdog written with {:#x}", value));
        // Once stopped, the watchdog stays stopped for the simulator, whatever is written later.
        watchdogStopped = watchdogStopped || value == OME_WDT_STOP;
        return true;
    case OME_SCU0: scu0 = value; return true;
    case OME_SCU1: scu1 = value; return true;
    default: return false;
    }
}

void OlderModeEntrySim::writeFmmr(std::uint32_t value)
{
    // Taken before the write, because the closing zero clears the state that has to be compared.
    bool inMode = fmmr_.isOpen(kMode);
    if (std::string problem = fmmr_.write(value); !problem.empty())
        violation(problem);
    if (inMode && !fmmr_.isOpen(kMode) && dischargeDue_)
        violation("flash mode left without a discharge after the last pulse");
}

// Actions hang on bits that rise, so rewriting FMCR with WEN still set starts nothing new. Outside
// a pair the write is dropped; while busy it is reported but takes effect.
void OlderModeEntrySim::writeFmcr(std::uint32_t value)
{
    if (!fmmr_.isOpen(kAccess | kMode)) {
        violation(fmt::format("FMCR {:#010x} written outside an access-time or mode pair", value));
        return;
    }
    if (busy() && !hanging_)
        violation(fmt::format("FMCR {:#010x} written while the controller is busy", value));
    std::uint32_t changed = value ^ fmcr;
    std::uint32_t rises = changed & value;
    // Clearing the bit that started a hung operation is how the image gives up on it.
    if (hanging_ && (changed & fmcr & (OME_BV_PMOD | OME_BV_WEN | OME_BV_TIMER)))
        active_ = hanging_ = false;
    // FMCR is writable under the access-time pair as well, so PMOD needs this check of its own.
    if ((rises & OME_BV_PMOD) && !fmmr_.isOpen(kMode))
        violation("PMOD set without the mode-entry pair");
    // Either edge counts: switching a margin off also needs a read reset before the next flash
    // read.
    if (changed & kMargins)
        readResetDue_ = true;
    if (rises & OME_BV_PBR)
        pageBuffer.fill(0xFFFFFFFF);
    // Stored before the starts below, since decode() reads the set-up from fmcr.
    fmcr = value;
    if (rises & OME_BV_PMOD)
        start(Hang::ModeEntry);
    if (rises & OME_BV_WEN)
        startOperation();
    if (rises & OME_BV_TIMER)
        startDischarge();
}

// The first key's write holds the mask; the second key's write with the same mask sets it.
void OlderModeEntrySim::writeProtection(std::uint32_t value)
{
    // The key is the top byte and the mask the low 16 bits; bits 16 to 23 are ignored.
    std::uint32_t key = value >> 24;
    std::uint32_t mask = value & 0xFFFF;
    // The second key counts only right after an accepted first key with an equal mask. A refused
    // write forgets the first key, so both writes have to be repeated.
    bool second = key == OME_PROT_KEY2 && keyOneSeen_ && mask == pendingProtection_;
    if (!fmmr_.isOpen(kUnlock) || (key != OME_PROT_KEY1 && !second)) {
        violation(fmt::format("sector protection written with {:#010x}", value));
        keyOneSeen_ = false;
        return;
    }
    keyOneSeen_ = key == OME_PROT_KEY1;
    pendingProtection_ = mask;
    if (second)
        protection = mask;
}

void OlderModeEntrySim::writeData(std::uint32_t value)
{
    if (!(fmcr & OME_BV_PBLD)) {
        violation("FMDR written while the page buffer is not loading");
        return;
    }
    // The index wraps within the buffer, while FMAR itself runs on with each word. decode() takes
    // the page from FMAR, so after a load that runs past the page end the address must be written
    // again before the pulse.
    pageBuffer[fmar % pageBuffer.size()] = value;
    ++fmar;
}

void OlderModeEntrySim::readReset(std::uint32_t value)
{
    if (value != 1)
        violation(fmt::format("read reset written with {:#x}", value));
    // Margin bits in FMCR reach the reads only from here.
    readMode_ = fmcr & kMargins;
    readResetDue_ = false;
}

// Polling is the simulator's clock. With one start read and two busy reads, four polls give idle,
// 0, 0, idle, and only the last one ends the operation. Code that waits for idle alone would be
// fooled by the first.
std::uint32_t OlderModeEntrySim::readIdle()
{
    ++idlePolls;
    if (!active_)
        return OME_IDLE;
    if (startLeft_ > 0) {
        --startLeft_;
        return OME_IDLE;
    }
    // A hung operation stays busy however often it is polled, until FMCR drops a bit that started
    // it or a new start replaces it.
    if (hanging_) {
        ++hungReads;
        return 0;
    }
    if (busyLeft_ > 0) {
        --busyLeft_;
        return 0;
    }
    active_ = false;
    return OME_IDLE;
}

// The operation runs for its busy reads, or for ever when it is the kind set to hang; a new
// start ends a hung one (the image gave up on it).
void OlderModeEntrySim::start(Hang kind)
{
    hanging_ = kind == hang;
    active_ = true;
    startLeft_ = startReads;
    busyLeft_ = busyReads;
    idlePolls = 0;
}

// Each protection bit covers a sixteenth of the array, 0x1000 bytes of 64 KB, so offset 0x400
// falls under bit 0. The range is inclusive and one set bit blocks it all; a whole-array operation
// therefore needs all 16 bits clear.
bool OlderModeEntrySim::writable(std::uint32_t offset, std::uint32_t length) const
{
    std::uint32_t region = flashSize() / 16;
    for (std::uint32_t bit = offset / region; bit <= (offset + length - 1) / region; ++bit)
        if (protection & (1u << bit))
            return false;
    return true;
}

// Checks run in a fixed order and the first failure gives the refusal, so a test that breaks two
// rules sees only the earlier one. The outputs are filled in even when the pulse is refused.
bool OlderModeEntrySim::decode(Operation& op, std::uint32_t& time, std::string& refusal) const
{
    const OperationSetUp* setUp = nullptr;
    for (const OperationSetUp& row : kOperations)
        if (row.fmcr == (fmcr & ~OME_BV_WEN))
            setUp = &row;
    // FMAR counts words: 0x100 becomes byte 0x400, is wrapped into the array and then rounded down
    // to its page start.
    std::uint32_t sector = wrap(fmar << 2) & ~(OME_PAGE_BYTES - 1);
    // The Discharge is only a filler for an unknown set-up, which is refused below.
    op = {setUp ? setUp->op : Op::Discharge, setUp && !WholeArray(setUp->op) ? sector : 0};
    time = setUp ? setUp->pulseTime : 0;
    bool whole = setUp && WholeArray(setUp->op);
    // A mass erase needs every page pre-programmed, a sector erase only its own.
    bool preProgrammed = whole ? std::all_of(preProgrammed_.begin(), preProgrammed_.end(), [](bool b) { return b; })
                               : preProgrammed_[sector / OME_PAGE_BYTES];
    if (!setUp)
        refusal = fmt::format("FMCR {:#010x} sets up no operation", fmcr);
    else if (!fmmr_.isOpen(kMode) || !watchdogStopped || fmcfg != OME_CFG_ENTRY)
        refusal = "not in flash mode with the entry access time and the watchdog stopped";
    else if (dischargeDue_ || busy())
        refusal = "the last pulse is not over and discharged";
    else if (pulseTime != time)
        refusal = fmt::format("pulse time {} where {} is due", pulseTime, time);
    else if (!writable(op.address, whole ? flashSize() : OME_PAGE_BYTES))
        refusal = "the sectors are protected";
    else if ((op.op == Op::SectorErase || op.op == Op::MassErase) && !preProgrammed)
        refusal = "erase of cells that were not pre-programmed";
    return refusal.empty();
}

void OlderModeEntrySim::carryOut(const Operation& op)
{
    std::uint32_t first = op.address / OME_PAGE_BYTES;
    std::uint32_t count = WholeArray(op.op) ? static_cast<std::uint32_t>(preProgrammed_.size()) : 1;
    switch (op.op) {
    case Op::ArrayPreProgram:
    case Op::SectorPreProgram:
        for (std::uint32_t a = op.address; a < op.address + count * OME_PAGE_BYTES; a += 4)
            program(a, 0);
        // This flag is what permits the next erase of the page.
        std::fill_n(preProgrammed_.begin() + first, count, true);
        break;
    case Op::SectorErase:
    case Op::MassErase:
        erase(op.address, count * OME_PAGE_BYTES);
        // The erase uses the flag up, so erasing the same page again needs another pre-program.
        std::fill_n(preProgrammed_.begin() + first, count, false);
        break;
    default:
        // Buffer words left at 0xFFFFFFFF change nothing. The buffer keeps its contents
        // afterwards, until a rising PBR refills it.
        for (std::uint32_t i = 0; i < pageBuffer.size(); ++i)
            program(op.address + 4 * i, pageBuffer[i]);
        break;
    }
}

void OlderModeEntrySim::startOperation()
{
    Operation op{};
    std::uint32_t time = 0;
    std::string refusal;
    if (!decode(op, time, refusal)) {
        // A refused pulse leaves no trace but the complaint: it is not recorded, nothing turns
        // busy and no discharge falls due.
        violation("operation refused: " + refusal);
        return;
    }
    // The array changes at once and the busy reads only model the time, so an operation cut short
    // has still done its full work.
    carryOut(op);
    operations.push_back(op);
    // The next pulse and leaving flash mode now wait for a discharge, the next flash read for a
    // read reset.
    dischargeDue_ = readResetDue_ = true;
    start(Hang::Operation);
}

// The debt is settled when the discharge starts, even with a wrong pulse time, which is only
// reported. It is recorded whether or not a pulse came before, so a refused pulse still leaves its
// Discharge in the list.
void OlderModeEntrySim::startDischarge()
{
    if (pulseTime != OME_TIME_DISCHARGE)
        violation(fmt::format("discharge with pulse time {}", pulseTime));
    operations.push_back({Op::Discharge, 0});
    dischargeDue_ = false;
    start(Hang::Discharge);
}

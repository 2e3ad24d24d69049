// ModeEntrySim: register side effects and the pulse rules of the mode-entry controller.
#include "ModeEntrySim.h"

#include <fmt/format.h>

#include <algorithm>

#include "ModeEntryConsts.h"

namespace {

// One bit for each FMMR pair. The constructor ties them to their guard values, and isOpen is asked
// for them before a guarded register is changed.
constexpr unsigned kUnlock = 1;
constexpr unsigned kAccess = 2;
constexpr unsigned kMode = 4;
constexpr std::uint32_t kOpBits = ME_BV_ERS | ME_BV_PGM | ME_BV_MAS | ME_BV_LOCKSEL;

unsigned BitCount(std::uint32_t value)
{
    // Each round clears the lowest set bit, so 0x12 goes to 0x10 and then 0, which counts 2.
    unsigned n = 0;
    for (; value; value &= value - 1)
        ++n;
    return n;
}

} // namespace

// The config area starts as 0x00, so that an erase to 0xFF can be seen.
ModeEntrySim::ModeEntrySim(std::uint32_t flashSize)
    : ModeEntrySimBase(flashSize),
      fmmr_({{ME_UNLOCK_1, ME_UNLOCK_2, kUnlock}, {ME_ACCESS_1, ME_ACCESS_2, kAccess}, {ME_MODE_1, ME_MODE_2, kMode}}, 2),
      config_(ME_SECTOR_BYTES, 0x00)
{
}

std::vector<SimulatedTarget::Window> ModeEntrySim::registerWindows() const
{
    return {{0x40000000, 0x2000}};
}

bool ModeEntrySim::inFlashMode() const
{
    return fmmr_.isOpen(kMode);
}

bool ModeEntrySim::busy() const
{
    // Busy time is counted in FMBUSY reads, not in clock time. With stuckBusy set, a pulse stays
    // busy until HVEN is cleared.
    return busyLeft_ > 0 || (stuckBusy && pulseRunning_);
}

std::uint32_t ModeEntrySim::flashRead(std::uint32_t addr, unsigned size)
{
    if (busy())
        violation(fmt::format("flash read at {:#010x} while the controller is busy", addr));
    std::uint32_t word = flashWord(addr & ~3u);
    // A flaky word returns bit 0 inverted for the given number of reads and then reads correctly.
    // The stored flash is not changed. Reads of any size use up the count, even when the bytes
    // asked for do not include bit 0.
    auto flaky = flakyReads.find(addr & ~3u);
    if (flaky != flakyReads.end() && flaky->second > 0) {
        --flaky->second;
        word ^= 1u;
    }
    unsigned shift = 8 * (addr & 3u);
    // Picks the bytes out little-endian: a 2-byte read at 0x102 shifts by 16 and masks with
    // 0xFFFF. Full words are returned directly, as a shift by 32 would be undefined.
    return size >= 4 ? word : (word >> shift) & ((1u << (8 * size)) - 1);
}

bool ModeEntrySim::readRegister(std::uint32_t addr, std::uint32_t& value)
{
    switch (addr) {
    case ME_FMMR: value = 0; return true;
    case ME_FMCR: value = fmcr; return true;
    case ME_FMAR: value = fmar; return true;
    case ME_FMDR: value = fmdr_; return true;
    case ME_FMCFG: value = fmcfg; return true;
    case ME_FMWPR: value = writeProtection; return true;
    case ME_SCU0: value = scu0; return true;
    case ME_SCU1: value = scu1; return true;
    case ME_FMBUSY:
        ++busyPolls;
        // The state is sampled before the count goes down, so busyReads = 2 gives two busy reads
        // and an idle third one. This matches the loop in ModeEntrySequence::pulse.
        value = busy() ? ME_BUSY_BIT : 0;
        if (busyLeft_ > 0)
            --busyLeft_;
        return true;
    default: return false;
    }
}

bool ModeEntrySim::writeRegister(std::uint32_t addr, std::uint32_t value)
{
    switch (addr) {
    case ME_FMMR:
        if (std::string problem = fmmr_.write(value); !problem.empty())
            violation(problem);
        return true;
    case ME_FMCR: writeFmcr(value); return true;
    case ME_FMBUSY: writeBusy(value); return true;
    case ME_FMAR:
    case ME_FMDR:
        // The write is reported but still takes effect, unlike the guarded registers below, which
        // keep their old value.
        if (busy())
            violation(fmt::format("{:#010x} written while the controller is busy", addr));
        (addr == ME_FMAR ? fmar : fmdr_) = value;
        // Remembers that data has arrived since the last pulse. An FMAR write leaves the flag as
        // it is.
        dataLoaded_ = dataLoaded_ || addr == ME_FMDR;
        return true;
    case ME_FMCFG:
        if (!fmmr_.isOpen(kAccess))
            violation("FMCFG written without the access-time pair");
        else
            fmcfg = value;
        return true;
    case ME_FMWPR:
        if (!fmmr_.isOpen(kUnlock))
            violation("write protection changed without the unlock pair");
        else
            writeProtection = value;
        return true;
    case ME_WDT:
        if (value != ME_WDT_STOP)
            violation(fmt::format("watchdog written with {:#x}", value));
        watchdogStopped = watchdogStopped || value == ME_WDT_STOP;
        return true;
    case ME_SCU0: writeKeyed(scu0, ME_SCU0_KEY, value, "system control 0"); return true;
    case ME_SCU1: writeKeyed(scu1, ME_SCU1_KEY, value, "system control 1"); return true;
    default: return false;
    }
}

void ModeEntrySim::writeKeyed(std::uint32_t& reg, std::uint32_t key, std::uint32_t value, const char* name)
{
    // The upper half must be the key, and only the lower half is stored. With a wrong key the
    // register keeps its value.
    if ((value >> 16) != key)
        violation(fmt::format("{} written with {:#010x}, not its key", name, value));
    else
        reg = value & 0xFFFF;
}

// Every change is a read-modify-write of one bit, so the order the bits were set in is known;
// only a write of 0 clears several at once.
void ModeEntrySim::writeFmcr(std::uint32_t value)
{
    // Returns before anything is updated, so a refused write leaves FMCR, the bit order and a
    // running pulse untouched.
    if (!fmmr_.isOpen(kMode)) {
        violation(fmt::format("FMCR {:#010x} written outside flash mode", value));
        return;
    }
    std::uint32_t changed = value ^ fmcr;
    if (value != 0 && BitCount(changed) > 1)
        violation(fmt::format("FMCR {:#010x} -> {:#010x} changes several bits at once", fmcr, value));
    bool hvenRises = (changed & value & ME_BV_HVEN) != 0;
    bool hvenFalls = (changed & fmcr & ME_BV_HVEN) != 0;
    // A stuck pulse is exempt, so a loader that gives up waiting can still clear HVEN without a
    // violation.
    if (hvenFalls && busy() && !stuckBusy)
        violation("HVEN cleared while the pulse is still busy");
    // Ends the pulse before the general busy check below, so an early HVEN clear is reported once
    // and not twice.
    if (hvenFalls) {
        pulseRunning_ = false;
        busyLeft_ = 0;
    }
    if (busy() && !hvenFalls && !stuckBusy)
        violation(fmt::format("FMCR {:#010x} written while the controller is busy", value));
    // Keeps the bits in the order they were set. A bit that is cleared and set again moves to the
    // end, and one rewritten while still set keeps its place. HVEN is left out because it starts
    // the pulse. The loop ends when the shift pushes the bit out of the 32-bit value.
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
        if ((changed & value & bit) && bit != ME_BV_HVEN)
            setOrder_.push_back(bit);
        if (changed & fmcr & bit)
            setOrder_.erase(std::remove(setOrder_.begin(), setOrder_.end(), bit), setOrder_.end());
    }
    // Arming needs a write with WADCK set and HVEN low both before and after. The write that
    // clears HVEN does not count, so each further pulse needs another WADCK write, even if the bit
    // never went low.
    if ((value & (ME_BV_WADCK | ME_BV_HVEN)) == ME_BV_WADCK && !(fmcr & ME_BV_HVEN))
        armed_ = true;
    // Has to be stored before pulse() runs, because decodePulse reads the operation from fmcr.
    fmcr = value;
    if (hvenRises)
        pulse();
}

void ModeEntrySim::writeBusy(std::uint32_t value)
{
    if (value != ME_BUSY_ACK)
        violation(fmt::format("FMBUSY written with {:#x}", value));
    else if (!ackPending_)
        violation("FMBUSY acknowledged with no pulse to acknowledge");
    else if (busy() && !stuckBusy)
        violation("pulse acknowledged while still busy");
    // Cleared even after a violation, so one wrong acknowledge does not also cause the next pulse
    // to be refused. HVEN is not checked, so acknowledging before or after it falls is accepted.
    ackPending_ = false;
}

bool ModeEntrySim::setInOrder(std::initializer_list<std::uint32_t> bits) const
{
    // The search goes on from the last match, so other bits may lie between the listed ones, but a
    // listed bit set too early is not found.
    auto from = setOrder_.begin();
    for (std::uint32_t bit : bits) {
        from = std::find(from, setOrder_.end(), bit);
        if (from == setOrder_.end())
            return false;
    }
    return true;
}

std::optional<ModeEntrySimBase::Operation> ModeEntrySim::decodePulse(std::string& refusal) const
{
    // The operation bits must match one operation exactly: ERS and PGM together, for example,
    // select nothing and are refused.
    std::uint32_t ops = fmcr & kOpBits;
    std::uint32_t select = fmcr >> ME_OTP_SHIFT;
    std::uint32_t addr = wrap(fmar << 2);
    // Preconditions come first and only the first failure is named. On refusal the result is empty
    // and the text gives the reason.
    if (!watchdogStopped)
        refusal = "the watchdog still runs";
    else if (fmcfg != ME_ACCESS_TIME_WORD)
        refusal = "the access time is not configured";
    else if (writeProtection != 0)
        refusal = "write protection is set";
    else if (ackPending_ || busy())
        refusal = "the last pulse is not acknowledged";
    else if (!armed_ || !(fmcr & ME_BV_WADCK))
        refusal = "WADCK was not set before it";
    else if (ops == ME_BV_PGM && !dataLoaded_)
        refusal = "FMDR was not written since the last pulse";
    if (!refusal.empty())
        return std::nullopt;
    bool config = select == ME_OTP_CONFIG && (fmcr & ME_BV_CFGRDEN);
    if (ops == (ME_BV_ERS | ME_BV_MAS | ME_BV_LOCKSEL) && select == 0
        && setInOrder({ME_BV_PMOD, ME_BV_MAS, ME_BV_LOCKSEL, ME_BV_ERS, ME_BV_WADCK}))
        return Operation{Op::MassErase, 0};
    // Any address inside a sector selects the whole of it: with 0x200-byte sectors, 0x1234 erases
    // from 0x1200. For the config area FMAR is ignored.
    if (ops == ME_BV_ERS && (select == 0 || config) && setInOrder({ME_BV_PMOD, ME_BV_ERS, ME_BV_WADCK}))
        return config ? Operation{Op::ConfigErase, 0} : Operation{Op::SectorErase, addr & ~(ME_SECTOR_BYTES - 1)};
    if (ops == ME_BV_PGM && select == 0 && setInOrder({ME_BV_PMOD, ME_BV_PGM, ME_BV_WADCK}))
        return Operation{Op::WordProgram, addr & ~3u};
    refusal = fmt::format("FMCR {:#010x} is no operation set up in its order", fmcr);
    return std::nullopt;
}

void ModeEntrySim::pulse()
{
    busyPolls = 0;
    std::string refusal;
    std::optional<Operation> op = decodePulse(refusal);
    // A refused pulse changes no flash and leaves nothing to acknowledge, so a following FMBUSY
    // acknowledge is reported as well.
    if (!op) {
        violation("pulse refused: " + refusal);
        return;
    }
    switch (op->op) {
    case Op::MassErase: erase(0, flashSize()); break;
    case Op::SectorErase: erase(op->address, ME_SECTOR_BYTES); break;
    case Op::ConfigErase: std::fill(config_.begin(), config_.end(), 0xFF); break;
    default:
        program(op->address, fmdr_);
        // Moves on to the next word, which lets a loader program a run of words after writing the
        // address once.
        ++fmar;
        break;
    }
    // Accepted pulses only, in order. Tests count them, for example two sector erases and 18 words
    // for a 70-byte erase-write.
    operations.push_back(*op);
    // The next program pulse needs fresh data, and a pulse of any kind needs WADCK written again,
    // so these flags must not carry over.
    dataLoaded_ = armed_ = false;
    pulseRunning_ = ackPending_ = true;
    busyLeft_ = busyReads;
}

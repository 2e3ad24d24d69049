// ModeEntrySequence: the steps of the mode-entry controller as register accesses.
#include "ModeEntrySequence.h"

#include "ModeEntryConsts.h"

ModeEntrySequence& ModeEntrySequence::init()
{
    // The key goes in the upper half of the word and the setting in the lower half, so the
    // simulator's scu0 reads back as 0x8888 after this.
    steps += {Wr(me::kWatchdog, ME_WDT_STOP), Wr(me::kScu0, (ME_SCU0_KEY << 16) | 0x8888),
              Wr(me::kScu1, (ME_SCU1_KEY << 16) | 0x0002)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::unInit()
{
    // Reverse order of init: system control 1 is put back before 0. No step touches the watchdog,
    // so it stays stopped.
    steps += {Wr(me::kScu1, (ME_SCU1_KEY << 16) | 0x0000), Wr(me::kScu0, (ME_SCU0_KEY << 16) | 0x0800)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::pair(std::uint32_t first, std::uint32_t second)
{
    steps += {Wr(me::kFmmr, first), Wr(me::kFmmr, second)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::close()
{
    return pair(0, 0);
}

ModeEntrySequence& ModeEntrySequence::clearWriteProtection()
{
    pair(ME_UNLOCK_1, ME_UNLOCK_2);
    steps += {Wr(me::kWriteProtection, 0)};
    return close();
}

ModeEntrySequence& ModeEntrySequence::configAccessTime()
{
    pair(ME_ACCESS_1, ME_ACCESS_2);
    steps += {Wr(me::kFmcfg, ME_ACCESS_TIME_WORD)};
    return close();
}

ModeEntrySequence& ModeEntrySequence::enterMode()
{
    return pair(ME_MODE_1, ME_MODE_2);
}

ModeEntrySequence& ModeEntrySequence::exitMode()
{
    // FMCR has to be cleared while the mode pair is still open. The simulator drops an FMCR write
    // made after the close and reports it.
    fmcr(0);
    return close();
}

ModeEntrySequence& ModeEntrySequence::set(std::uint32_t bit)
{
    // The read is logged as a step, but the new value comes from fmcr_. With fmcr_ at 0x10,
    // set(kErs) gives a read and then a write of 0x12. A bit that is already set still produces
    // both steps.
    steps += {Rd(me::kFmcr)};
    return fmcr(fmcr_ | bit);
}

ModeEntrySequence& ModeEntrySequence::clear(std::uint32_t bit)
{
    steps += {Rd(me::kFmcr)};
    return fmcr(fmcr_ & ~bit);
}

ModeEntrySequence& ModeEntrySequence::fmcr(std::uint32_t value)
{
    // This is a plain write with no read before it. Recording the value here keeps later set and
    // clear calls building on it.
    fmcr_ = value;
    steps += {Wr(me::kFmcr, value)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::address(std::uint32_t byteAddress)
{
    // FMAR counts words, so byte address 0x1234 is written as 0x48D. The address is not rounded to
    // its sector.
    steps += {Wr(me::kFmar, byteAddress >> 2)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::data(std::uint32_t word)
{
    steps += {Wr(me::kFmdr, word)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::pulse()
{
    set(me::kWadck).set(me::kHven);
    // The bound is inclusive: busyReads_ reads see the pulse busy and one more sees it finished,
    // so the default of 2 gives three reads.
    for (unsigned i = 0; i <= busyReads_; ++i)
        steps += {Rd(me::kFmbusy)};
    if (iar_) {
        steps += {Wr(me::kFmbusy, 0x80)};
        return clear(me::kHven);
    }
    clear(me::kHven);
    steps += {Wr(me::kFmbusy, 0x80)};
    return *this;
}

ModeEntrySequence& ModeEntrySequence::eraseSector(std::uint32_t addr)
{
    // The address is written between the two guarded steps, while no pair is open. FMCR bits set
    // before this call survive until exitMode, which FlmChipErase relies on.
    clearWriteProtection().address(addr).configAccessTime().enterMode();
    set(me::kPmod).set(me::kErs).pulse().clear(me::kErs);
    return exitMode().configAccessTime();
}

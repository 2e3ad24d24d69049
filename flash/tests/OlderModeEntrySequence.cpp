// OlderModeEntrySequence: the steps of the older mode-entry controller as register accesses.
#include "OlderModeEntrySequence.h"

#include "OlderModeEntryConsts.h"

OlderModeEntrySequence& OlderModeEntrySequence::init()
{
    steps += {Wr(ome::kWatchdog, 0), Wr(ome::kScu0, OME_SCU0_VALUE), Wr(ome::kScu1, 4), Rd(ome::kDefRomSz)};
    return *this;
}

OlderModeEntrySequence& OlderModeEntrySequence::pair(std::uint32_t first, std::uint32_t second)
{
    return write(ome::kFmmr, first).write(ome::kFmmr, second);
}

// The same mask goes out twice, under the first key and then the second, because the controller
// takes it only when both writes agree.
OlderModeEntrySequence& OlderModeEntrySequence::protection(std::uint32_t mask)
{
    pair(OME_UNLOCK_1, OME_UNLOCK_2);
    return write(ome::kProtection, (OME_PROT_KEY1 << 24) | mask).write(ome::kProtection, (OME_PROT_KEY2 << 24) | mask);
}

OlderModeEntrySequence& OlderModeEntrySequence::entry()
{
    return pair(OME_ACCESS_1, OME_ACCESS_2).write(ome::kFmcfg, OME_CFG_ENTRY);
}

// The zero write closes the access-time pair once FMCFG is set, and the mode pair must be open
// before PMOD rises. PMOD itself starts a busy phase, hence the wait.
OlderModeEntrySequence& OlderModeEntrySequence::entryPmod()
{
    entry().write(ome::kFmmr, 0).pair(OME_MODE_1, OME_MODE_2);
    return fmcr(ome::kPmod).wait();
}

OlderModeEntrySequence& OlderModeEntrySequence::exit()
{
    // FMCR and FMCFG are written while the pair is still open, since the zero FMMR write shuts
    // them off. The read reset comes last so that later reads see the array in normal mode.
    fmcr(0);
    return write(ome::kFmcfg, OME_CFG_EXIT).write(ome::kFmmr, 0).write(ome::kReadReset, 1);
}

OlderModeEntrySequence& OlderModeEntrySequence::set(std::uint32_t bit)
{
    // The log holds the read, but the new value comes from the tracked fmcr_.
    steps += {Rd(ome::kFmcr)};
    return fmcr(fmcr_ | bit);
}

OlderModeEntrySequence& OlderModeEntrySequence::clear(std::uint32_t bit)
{
    steps += {Rd(ome::kFmcr)};
    return fmcr(fmcr_ & ~bit);
}

OlderModeEntrySequence& OlderModeEntrySequence::fmcr(std::uint32_t value)
{
    fmcr_ = value;
    return write(ome::kFmcr, value);
}

OlderModeEntrySequence& OlderModeEntrySequence::write(std::uint32_t reg, std::uint32_t value)
{
    steps += {Wr(reg, value)};
    return *this;
}

OlderModeEntrySequence& OlderModeEntrySequence::wait()
{
    for (unsigned i = 0; i < waitReads_; ++i)
        steps += {Rd(ome::kFmmr)};
    return *this;
}

OlderModeEntrySequence& OlderModeEntrySequence::discharge()
{
    // The pulse time must be in place before the timer bit rises.
    write(ome::kPulseTime, 1200).set(ome::kTimer).wait();
    return clear(ome::kTimer);
}

OlderModeEntrySequence& OlderModeEntrySequence::pgm()
{
    set(ome::kPgm).set(ome::kWen).wait().fmcr(0);
    // FMCR is 0 here, so the discharge writes the timer bit alone, 0x100000, and then 0 again.
    return discharge();
}

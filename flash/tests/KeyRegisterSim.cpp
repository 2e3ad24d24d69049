// KeyRegisterSim: register side effects, the keyed commands and the NOR arrays.
#include "KeyRegisterSim.h"

#include <fmt/format.h>

#include <algorithm>

#include "KeyRegisterConsts.h"

namespace {

// KR_CONFIG_END is the address of the last byte, not one past it, hence the + 1.
constexpr std::uint32_t kConfigSize = KR_CONFIG_END - KR_CONFIG_START + 1;
// A data flash page fills its whole buffer, while the code flash page size comes from Config. That
// size must be a power of two and no larger than the code flash buffer, because execute() masks
// addresses with it and indexes the buffer by it.
constexpr std::uint32_t kDataPage = KR_DF_BUFFER_WORDS * 4;

// Little-endian, as the target sees memory: bytes 78 56 34 12 give 0x12345678. The top byte is
// widened to unsigned first, so that shifting it by 24 can't reach the sign bit of an int.
std::uint32_t LoadWord(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

void StoreWord(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

// Flash starts out erased. The two page buffers differ in length, and readWord() and writeWord()
// take the end of each buffer's address range from its size, so both must be allocated before the
// first register access.
KeyRegisterSim::KeyRegisterSim(const Config& config)
    : config_(config), code_(config.codeFlashSize, 0xFF), cfg_(kConfigSize, 0xFF),
      data_(config.dataFlashSize, 0xFF)
{
    ctl_[0].buffer.assign(KR_CF_BUFFER_WORDS, 0);
    ctl_[1].buffer.assign(KR_DF_BUFFER_WORDS, 0);
}

std::vector<SimulatedTarget::Window> KeyRegisterSim::registerWindows() const
{
    return {{0x40001000, 0x1000}};
}

std::vector<SimulatedTarget::FlashArray> KeyRegisterSim::flashArrays()
{
    // These are pointers to the member vectors, not copies, so they see what later commands do to
    // the arrays and must not outlive this object.
    return {{KR_CODE_START, &code_, "code flash"},
            {KR_CONFIG_START, &cfg_, "configuration area"},
            {KR_DATA_START, &data_, "data flash"}};
}

std::uint32_t KeyRegisterSim::read(std::uint32_t addr, unsigned size)
{
    // The tick comes before decoding, so a read of the watchdog counter returns the value after
    // its own tick: 0xFFF for the first access with the default 0x1000.
    tickWatchdog();
    std::uint32_t word = 0;
    if (!readWord(addr & ~3u, word))
        violation(fmt::format("read of unknown register {:#010x}", addr));
    unsigned shift = 8 * (addr & 3u);
    // A narrow read picks its lanes from the aligned word: one byte at offset 2 shifts right by 16
    // and keeps 0xFF. Full words take the other branch because shifting 1u by 32 is undefined.
    std::uint32_t value = size >= 4 ? word : (word >> shift) & ((1u << (8 * size)) - 1);
    log.push_back({false, addr, size, value});
    return value;
}

void KeyRegisterSim::write(std::uint32_t addr, unsigned size, std::uint32_t value)
{
    tickWatchdog();
    // Logged before decoding and with the value as passed in, not moved to its lane, so the entry
    // is there even when the write is then reported as a violation.
    log.push_back({true, addr, size, value});
    unsigned shift = 8 * (addr & 3u);
    // The mask marks the byte lanes written. One byte 0xAB at offset 2 becomes value 0x00AB0000
    // with mask 0x00FF0000.
    std::uint32_t mask = size >= 4 ? 0xFFFFFFFFu : ((1u << (8 * size)) - 1) << shift;
    if (!writeWord(addr & ~3u, (value << shift) & mask, mask))
        violation(fmt::format("write of {:#x} to unknown register {:#010x}", value, addr));
}

bool KeyRegisterSim::readWord(std::uint32_t word, std::uint32_t& value)
{
    switch (word) {
    case KR_WDT_CTRL: value = wdtControl; return true;
    case KR_WDT_DATA: value = wdtData; return true;
    case KR_WDT_COUNTER: value = wdtCounter; return true;
    case KR_WDT_WINDOW: value = wdtWindow; return true;
    case KR_WDT_COUNTER_CLEAR: value = 0; return true;
    case KR_SCU_REG0: value = scu0; return true;
    case KR_SCU_REG1: value = scu1; return true;
    case KR_SCU_PER_ENABLE: value = perEnable; return true;
    default: break;
    }
    for (int ctl = 0; ctl < 2; ++ctl) {
        std::uint32_t base = ctl == 0 ? KR_CF_BASE : KR_DF_BASE;
        std::uint32_t buffer = ctl == 0 ? KR_CF_BUFFER : KR_DF_BUFFER;
        // The range also spans offsets that hold no register; for those readController() returns
        // false and read() reports an unknown register.
        if (word >= base && word <= base + KR_STATUS_OFS)
            return readController(ctl, word - base, value);
        if (word >= buffer && word < buffer + 4 * ctl_[ctl].buffer.size()) {
            if (!enabled(ctl))
                violation(fmt::format("page buffer {:#010x} read while its controller is off", word));
            value = ctl_[ctl].buffer[(word - buffer) / 4];
            return true;
        }
    }
    return false;
}

bool KeyRegisterSim::writeWord(std::uint32_t word, std::uint32_t value, std::uint32_t mask)
{
    // The value arrives already shifted and masked, so OR is enough and the other lanes keep their
    // contents: 0x11223344 with 0xAA in lane 1 becomes 0x1122AA44.
    auto merge = [&](std::uint32_t& reg) { reg = (reg & ~mask) | value; };
    switch (word) {
    case KR_WDT_CTRL: merge(wdtControl); return true;
    case KR_WDT_DATA: merge(wdtData); return true;
    case KR_WDT_WINDOW: merge(wdtWindow); return true;
    // The write is dropped, but true is returned because the register is known; false would add a
    // second violation from write().
    case KR_WDT_COUNTER: violation("write to the read-only watchdog counter"); return true;
    case KR_WDT_COUNTER_CLEAR: reloadWatchdog(value); return true;
    case KR_SCU_REG0: merge(scu0); return true;
    case KR_SCU_REG1: merge(scu1); return true;
    case KR_SCU_PER_ENABLE: merge(perEnable); return true;
    default: break;
    }
    for (int ctl = 0; ctl < 2; ++ctl) {
        std::uint32_t base = ctl == 0 ? KR_CF_BASE : KR_DF_BASE;
        std::uint32_t buffer = ctl == 0 ? KR_CF_BUFFER : KR_DF_BUFFER;
        if (word >= base && word <= base + KR_STATUS_OFS) {
            // writeController() gets no mask and replaces whole registers, so a narrow write would
            // zero the other lanes. Status is exempt because its value is only tested for the
            // clear bit and not stored.
            if (mask != 0xFFFFFFFFu && word - base != KR_STATUS_OFS)
                violation(fmt::format("partial write to controller register {:#010x}", word));
            return writeController(ctl, word - base, value);
        }
        if (word >= buffer && word < buffer + 4 * ctl_[ctl].buffer.size()) {
            // The buffer takes data only between an open-buffer command and the next erase or
            // program, which closes it again. Reading it back needs only the enabled controller.
            if (!enabled(ctl) || !ctl_[ctl].bufferOpen)
                violation(fmt::format("page buffer {:#010x} written while closed", word));
            ctl_[ctl].buffer[(word - buffer) / 4] = value;
            return true;
        }
    }
    return false;
}

bool KeyRegisterSim::enabled(int ctl)
{
    return (perEnable & (ctl == 0 ? KR_PER_CODE_FLASH : KR_PER_DATA_FLASH)) != 0;
}

bool KeyRegisterSim::readController(int ctl, std::uint32_t offset, std::uint32_t& value)
{
    Controller& c = ctl_[ctl];
    if (!enabled(ctl))
        violation(fmt::format("controller {} read while off", ctl));
    switch (offset) {
    case KR_ADDR_OFS: value = c.address; return true;
    // The fault flips bit 0 of the readback only; the stored key stays intact. execute() checks
    // the same flag, so a target that ignores the bad readback still ends in a status error.
    case KR_KEY1_OFS: value = c.key1 ^ (faults.wrongKeyReadback[ctl] ? 1u : 0u); return true;
    case KR_KEY2_OFS: value = c.key2; return true;
    case KR_MASS_KEY_OFS: value = c.massKey; return true;
    case KR_STATUS_OFS: value = c.status; return true;
    case KR_CMD_OFS:
        // Counts idle reads too: with busyReads at 2, a wait polls three times, seeing busy, busy
        // and then 0. A stuck controller keeps counting, which shows how long the target waited.
        ++c.busyPolls;
        if (faults.stuckBusy[ctl] || c.busyLeft > 0) {
            if (c.busyLeft > 0)
                --c.busyLeft;
            value = KR_CMD_BUSY;
        } else {
            value = 0;
        }
        return true;
    default: return false;
    }
}

bool KeyRegisterSim::writeController(int ctl, std::uint32_t offset, std::uint32_t value)
{
    Controller& c = ctl_[ctl];
    if (!enabled(ctl))
        violation(fmt::format("controller {} written while off", ctl));
    switch (offset) {
    case KR_ADDR_OFS: c.address = value; return true;
    case KR_KEY1_OFS: c.key1 = value; return true;
    case KR_KEY2_OFS: c.key2 = value; return true;
    case KR_MASS_KEY_OFS: c.massKey = value; return true;
    case KR_STATUS_OFS:
        // Error is cleared by writing a one: the value needs a bit present in both this
        // controller's clear mask and KR_STATUS_ERROR. Writing 0 changes nothing.
        if (value & (ctl == 0 ? KR_CF_STATUS_CLEAR : KR_DF_STATUS_CLEAR) & KR_STATUS_ERROR)
            c.status &= ~KR_STATUS_ERROR;
        return true;
    case KR_CMD_OFS: command(ctl, value); return true;
    default: return false;
    }
}

void KeyRegisterSim::command(int ctl, std::uint32_t value)
{
    Controller& c = ctl_[ctl];
    std::uint32_t key = ctl == 0 ? KR_CF_CMD_KEY : KR_DF_CMD_KEY;
    // A command word holds the key in bits 31-16, the area in 15-8 and the operation in 7-0. With
    // a wrong key it is dropped whole: the unlock keys, the open buffer and the busy state stay as
    // they were.
    if ((value >> 16) != key) {
        violation(fmt::format("command {:#010x} without the controller's command key", value));
        return;
    }
    if (c.busyLeft > 0)
        violation("command while the controller is busy");
    std::uint32_t area = (value >> 8) & 0xFF;
    std::uint32_t op = value & 0xFF;
    // Opening the buffer is neither recorded nor executed and starts no busy time. Keys written
    // before it remain valid for the command that follows.
    if (op == KR_OP_OPEN_BUFFER && area == KR_AREA_NONE) {
        c.bufferOpen = true;
        return;
    }
    // Recorded before execution, with a copy of the buffer, so refused commands appear in the list
    // as well.
    commands.push_back({ctl, area, op, c.address, c.buffer});
    execute(ctl, area, op);
    // The keys and the open buffer last for one command.
    c.key1 = c.key2 = c.massKey = 0;
    c.bufferOpen = false;
    c.busyLeft = busyReads;
    c.busyPolls = 0;
    // Set on top of whatever execute() did, so with this fault the flash may have changed
    // correctly although the status reports an error.
    if (faults.errorBit[ctl])
        c.status |= KR_STATUS_ERROR;
}

void KeyRegisterSim::execute(int ctl, std::uint32_t area, std::uint32_t op)
{
    Controller& c = ctl_[ctl];
    bool keys = c.key1 == (ctl == 0 ? KR_CF_KEY1 : KR_DF_KEY1)
                && c.key2 == (ctl == 0 ? KR_CF_KEY2 : KR_DF_KEY2) && !faults.wrongKeyReadback[ctl];
    // Missing keys show up only in the status register and not as a violation, so the target has
    // to notice them itself.
    if (!keys) {
        c.status |= KR_STATUS_ERROR;
        return;
    }
    std::uint32_t page = ctl == 0 ? config_.pageSize : kDataPage;
    if (op == KR_OP_MASS_ERASE && area == KR_AREA_MAIN) {
        // Code flash needs the mass key as well as the address word; data flash needs the address
        // word alone.
        if (ctl == 0 && c.massKey == KR_MASS_ERASE_KEY && c.address == KR_CF_MASS_ADDR) {
            std::fill(code_.begin(), code_.end(), 0xFF);
            // A code mass erase also clears one configuration page, starting at KR_CONFIG_WORD0.
            // The rest of the configuration area keeps its contents.
            std::fill_n(cfg_.begin() + (KR_CONFIG_WORD0 - KR_CONFIG_START), page, 0xFF);
        } else if (ctl == 1 && c.address == KR_DF_MASS_ADDR) {
            std::fill(data_.begin(), data_.end(), 0xFF);
        } else {
            violation("mass erase without its key or address word");
            c.status |= KR_STATUS_ERROR;
        }
        return;
    }
    // Rounds down to the page start, so an erase may name any address in the page: 0x234 with
    // 0x100-byte pages erases from 0x200. A program is held to the exact start further down.
    std::uint8_t* target = locate(ctl, area, c.address & ~(page - 1), page);
    if (!target || (op != KR_OP_PAGE_ERASE && op != KR_OP_PAGE_PROGRAM)) {
        violation(fmt::format("command area {:#x} op {:#x} at {:#010x} refused", area, op, c.address));
        c.status |= KR_STATUS_ERROR;
        return;
    }
    if (op == KR_OP_PAGE_ERASE) {
        std::fill_n(target, page, 0xFF);
        return;
    }
    if (c.address % page != 0) {
        violation(fmt::format("page program at unaligned {:#010x}", c.address));
        c.status |= KR_STATUS_ERROR;
        return;
    }
    // Programming can only turn ones into zeros: 0xFFFF00FF programmed with 0x1234FFFF gives
    // 0x123400FF. Setting a bit again takes an erase.
    for (std::uint32_t i = 0; i < page / 4; ++i)
        StoreWord(target + 4 * i, LoadWord(target + 4 * i) & c.buffer[i]);
}

std::uint8_t* KeyRegisterSim::locate(int ctl, std::uint32_t area, std::uint32_t addr, std::uint32_t length)
{
    auto inside = [&](std::vector<std::uint8_t>& array, std::uint32_t start) -> std::uint8_t* {
        // The sums are 64-bit because 0xFFFFFFFC + 4 would wrap to 0 in 32 bits and pass as
        // inside.
        if (addr < start || std::uint64_t(addr) + length > std::uint64_t(start) + array.size())
            return nullptr;
        return array.data() + (addr - start);
    };
    if (ctl == 0 && area == KR_AREA_MAIN)
        return inside(code_, KR_CODE_START);
    if (ctl == 0 && area == KR_AREA_CONFIG)
        return inside(cfg_, KR_CONFIG_START);
    if (ctl == 1 && area == KR_AREA_MAIN)
        return inside(data_, KR_DATA_START);
    return nullptr;
}

// Tries code flash, configuration area and data flash in turn, and the first that holds all four
// bytes wins. 0xDEADBEEF marks an address outside them all, though flash could also contain that
// value.
std::uint32_t KeyRegisterSim::flashWord(std::uint32_t addr)
{
    for (auto [ctl, area] : {std::pair{0, KR_AREA_MAIN}, {0, KR_AREA_CONFIG}, {1, KR_AREA_MAIN}})
        if (const std::uint8_t* p = locate(ctl, area, addr, 4))
            return LoadWord(p);
    return 0xDEADBEEF;
}

// Writes the array directly, without keys, log or the NOR rule, so it can also set bits back to
// one. An address outside every array is ignored.
void KeyRegisterSim::setFlashWord(std::uint32_t addr, std::uint32_t value)
{
    for (auto [ctl, area] : {std::pair{0, KR_AREA_MAIN}, {0, KR_AREA_CONFIG}, {1, KR_AREA_MAIN}})
        if (std::uint8_t* p = locate(ctl, area, addr, 4))
            return StoreWord(p, value);
}

void KeyRegisterSim::tickWatchdog()
{
    // Once at zero the counter stays there, so an expiry is reported once and not on every later
    // access, until a reload starts it again.
    if (wdtCounter == 0)
        return;
    if (--wdtCounter == 0)
        violation("watchdog expired");
}

// The low byte must be the reload value, and only a counter below the window may be reloaded.
void KeyRegisterSim::reloadWatchdog(std::uint32_t value)
{
    if ((value & 0xFF) != KR_WDT_RELOAD) {
        violation(fmt::format("watchdog counter clear with {:#x}", value));
        return;
    }
    // With a window of 0x800, a reload is accepted at 0x7FF but not at 0x800. The write's own tick
    // has already been taken off by then.
    if (wdtCounter >= wdtWindow)
        violation("watchdog reloaded outside its window");
    wdtCounter = wdtData;
    ++wdtReloads;
}

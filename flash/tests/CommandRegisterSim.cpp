// CommandRegisterSim: the register map, the strobe sequence, the gates on each command and
// the NOR arrays.
#include "CommandRegisterSim.h"

#include <fmt/format.h>

#include <algorithm>

#include "CommandRegisterConsts.h"

namespace {

// Separates the operation from the selector and enable bits when the arming write is taken apart.
constexpr std::uint32_t kOpBits = CR_OP_PROGRAM | CR_OP_SECTOR_ERASE | CR_OP_CHIP_ERASE | CR_OP_EXTRA_ERASE;

// Exactly one operation may be set: none, or two combined, would fit inside kOpBits but is refused
// here.
bool ValidOp(std::uint32_t op)
{
    return op == CR_OP_PROGRAM || op == CR_OP_SECTOR_ERASE || op == CR_OP_CHIP_ERASE
           || op == CR_OP_EXTRA_ERASE;
}

} // namespace

// All arrays start erased, so a test can program without erasing first.
CommandRegisterSim::CommandRegisterSim(const Config& config)
    : config_(config), code_(config.codeFlashSize, 0xFF), data_(config.dataFlashSize, 0xFF)
{
    for (auto& area : extra_)
        area.assign(kExtraAreaSize, 0xFF);
}

std::vector<SimulatedTarget::Window> CommandRegisterSim::registerWindows() const
{
    return {{0x40000000, 0x1000}};
}

// Hands out pointers to the live arrays, so what a command changes is what the target reads
// afterwards.
std::vector<SimulatedTarget::FlashArray> CommandRegisterSim::flashArrays()
{
    return {{0, &code_, "code flash"}, {CR_DATA_START, &data_, "data flash"}};
}

// Returns false for an address it doesn't know, leaving the caller to deal with the access.
bool CommandRegisterSim::readRegister(std::uint32_t addr, std::uint32_t& value)
{
    switch (addr) {
    case CR_SYS_REG:
        // Reads of this register serve as the image's delay. They count only between the start
        // strobe and the hold write, when the last entry in commands is the running one.
        if (phase_ == Phase::Started)
            ++commands.back().delayReads;
        value = 0;
        return true;
    case CR_SYS_ACCESS: value = sysAccess; return true;
    case CR_SYS_RUN: value = sysRun; return true;
    case CR_SYS_SETTING: value = sysSetting; return true;
    case CR_WDT_CTRL: value = wdtControl; return true;
    case CR_FLASH_CONFIG: value = flashConfig; return true;
    case CR_CMD: value = readCommand(); return true;
    case CR_DATA: value = dataWord; return true;
    case CR_ADDR: value = address; return true;
    case CR_EXTRA_ENABLE: value = extraEnable; return true;
    case CR_AREA_MASK: value = areaMask; return true;
    case CR_ECCMR: value = eccmr; return true;
    default: return false;
    }
}

bool CommandRegisterSim::writeRegister(std::uint32_t addr, std::uint32_t value)
{
    // Covers the time from the start strobe until release, when address and data must stay as they
    // are.
    bool running = phase_ == Phase::Started || phase_ == Phase::Holding;
    switch (addr) {
    case CR_SYS_ACCESS:
        // A wrong value is reported but still stored, so the run goes on with the register as the
        // image wrote it.
        if (value != CR_ACCESS_UNLOCK && value != CR_ACCESS_RELOCK && value != CR_ACCESS_CLOSE)
            violation(fmt::format("unknown access value {:#x}", value));
        sysAccess = value;
        return true;
    case CR_SYS_RUN:
        // Only switching the setting on needs the unlock value; UnInit clears it while the relock
        // value is still in place.
        if (value == CR_SYS_RUN_VALUE && sysAccess != CR_ACCESS_UNLOCK)
            violation("system setting 0x4000003C set without the unlock value");
        sysRun = value;
        return true;
    case CR_SYS_SETTING: sysSetting = value; return true;
    case CR_WDT_CTRL: wdtControl = value; return true;
    case CR_FLASH_CONFIG: flashConfig = value; return true;
    case CR_CMD: writeCommand(value); return true;
    case CR_ECCMR: eccmr = value; return true;
    case CR_AREA_MASK: areaMask = value; return true;
    case CR_EXTRA_ENABLE:
        if (value != CR_EXTRA_ON && value != CR_EXTRA_OFF)
            violation(fmt::format("extra-area enable {:#x} without its key", value));
        extraEnable = value;
        return true;
    case CR_DATA:
    case CR_ADDR:
        if (running)
            violation(fmt::format("register {:#010x} written while a command runs", addr));
        (addr == CR_DATA ? dataWord : address) = value;
        return true;
    default: return false;
    }
}

// Family and selected flash decide the bit. An image that polls a different one sees idle at once
// and lets go too early, which writeCommand reports.
std::uint32_t CommandRegisterSim::busyBit(std::uint32_t selector) const
{
    bool code = selector == CR_SEL_CODE;
    if (config_.family == Family::TQ8B85x)
        return code ? CR85_BUSY_CODE : CR85_BUSY_DATA;
    return code ? CR80_BUSY_CODE : CR80_BUSY_DATA;
}

// Commands are numbered from 0 in the order they started, so stuckCommands can hang a single one,
// such as the second step of a sector erase.
bool CommandRegisterSim::busyNow()
{
    if (phase_ != Phase::Holding)
        return false;
    unsigned index = static_cast<unsigned>(commands.size() - 1);
    return faults.stuckBusy || faults.stuckCommands.count(index) || busyLeft_ > 0;
}

// Busy shows only while a command is held; each read while busy uses up one busy read.
std::uint32_t CommandRegisterSim::readCommand()
{
    if (phase_ != Phase::Holding)
        return 0;
    // With two busy reads set, the first and second poll return the busy bit and the third returns
    // 0, which makes three polls.
    ++commands.back().polls;
    if (!busyNow())
        return 0;
    // A stuck command stays busy after this count runs out, and the count never drops below 0.
    if (busyLeft_ > 0)
        --busyLeft_;
    return busyBit(selector_);
}

// Steps through the phases Idle, Selected, Armed, Strobed, Started, Holding and Released. Each
// accepts one particular write, except that Idle takes several and Selected any single operation.
void CommandRegisterSim::writeCommand(std::uint32_t value)
{
    // Built from the selector and operation of earlier writes, so it means something only in the
    // phases after Selected.
    std::uint32_t armed = selector_ | CR_ENABLE | op_;
    Phase next = Phase::Idle;
    bool inSequence = true;
    switch (phase_) {
    case Phase::Idle:
        // The set-up word counts only for TQ8B85x and leaves the phase idle; on the other family
        // it is out of sequence.
        if (value == CR_CMD_SETUP && config_.family == Family::TQ8B85x)
            ++setupWords;
        else if (value == CR_SEL_CODE || value == CR_SEL_DATA) {
            selector_ = value;
            next = Phase::Selected;
        } else
            inSequence = value == 0;
        break;
    case Phase::Selected:
        op_ = value & kOpBits;
        // The write must repeat the selector with enable added and carry one valid operation;
        // other stray bits make it fail.
        inSequence = (value & ~kOpBits) == (selector_ | CR_ENABLE) && ValidOp(op_);
        next = Phase::Armed;
        break;
    case Phase::Armed:
        inSequence = value == (armed | CR_STROBE_OP);
        next = Phase::Strobed;
        break;
    case Phase::Strobed:
        inSequence = value == (armed | CR_STROBE_OP | CR_STROBE_START);
        next = Phase::Started;
        break;
    case Phase::Started:
        inSequence = value == (selector_ | CR_STROBE_OP | CR_ENABLE | CR_STROBE_START);
        // More delay reads than required are fine; only too few are reported.
        if (inSequence && commands.back().delayReads < CR_DELAY_READS)
            violation(fmt::format("command held after {} delay reads", commands.back().delayReads));
        next = Phase::Holding;
        break;
    case Phase::Holding:
        inSequence = value == (selector_ | CR_ENABLE);
        // Only a command that never finishes may be let go while busy: the image's time-out.
        if (inSequence && busyLeft_ > 0)
            violation("command released while the controller is busy");
        next = Phase::Released;
        break;
    case Phase::Released:
        inSequence = value == 0;
        next = Phase::Idle;
        break;
    }
    // After a wrong write the sequence is dropped, so the image has to begin again with a
    // selector.
    if (!inSequence) {
        violation(fmt::format("command register {:#010x} out of sequence", value));
        next = Phase::Idle;
    }
    phase_ = next;
    if (phase_ == Phase::Started)
        start();
}

// The flash changes right at the start strobe, while busy is only counted down afterwards. The
// command is recorded even when a check or a closed gate kept it from acting; its applied flag
// tells the two apart.
void CommandRegisterSim::start()
{
    Command command;
    command.selector = selector_;
    command.op = op_;
    command.address = address;
    command.data = dataWord;
    if (setUp() && gateOpen(command))
        apply(command);
    busyLeft_ = busyReads;
    commands.push_back(command);
}

// What Init must have done before any command may run.
bool CommandRegisterSim::setUp()
{
    // Gathers every missing item, so one violation names them all.
    std::string missing;
    if (flashConfig != CR_FLASH_CONFIG_VALUE)
        missing += " flash configuration";
    if (sysRun != CR_SYS_RUN_VALUE)
        missing += " system setting";
    if (config_.family == Family::TQ8B85x && eccmr != CR_ECCMR_RUN)
        missing += " ECC mode";
    if (!missing.empty())
        violation("command started without the set-up:" + missing);
    return missing.empty();
}

// The main areas take a command only under the part's area-mask word; an extra-area erase
// needs the enable key and the area's own selector. A closed gate is not reported: the
// command simply changes nothing, as on the chip.
bool CommandRegisterSim::gateOpen(const Command& command)
{
    // The fault inverts the mask that is expected, so the word Init correctly writes then keeps
    // the gate shut.
    if (command.op != CR_OP_EXTRA_ERASE)
        return areaMask == (faults.wrongAreaMask ? ~config_.areaMask : config_.areaMask);
    if (command.selector != CR_SEL_CODE
        || (command.address != CR_EXTRA1_ADDR && command.address != CR_EXTRA2_ADDR)) {
        violation(fmt::format("extra-area erase at {:#010x}", command.address));
        return false;
    }
    std::uint32_t mask = command.address == CR_EXTRA1_ADDR ? CR_EXTRA1_MASK : CR_EXTRA2_MASK;
    return extraEnable == CR_EXTRA_ON && areaMask == mask;
}

void CommandRegisterSim::apply(Command& command)
{
    std::uint32_t sel = command.selector;
    std::uint32_t addr = command.address;
    // Reported only: locate cuts the address to the same bits, so the command still takes effect
    // there.
    if (sel == CR_SEL_DATA && (addr & ~CR_DATA_ADDR_BITS) != 0)
        violation(fmt::format("data-flash address {:#x} beyond bits 0-14", addr));
    if (command.op == CR_OP_EXTRA_ERASE) {
        // gateOpen let through just the two known addresses, so anything but the first means the
        // second area.
        auto& area = extra_[addr == CR_EXTRA1_ADDR ? 0 : 1];
        std::fill(area.begin(), area.end(), 0xFF);
        command.applied = true;
        return;
    }
    std::uint8_t* target = nullptr;
    if (command.op == CR_OP_CHIP_ERASE) {
        auto& array = sel == CR_SEL_CODE ? code_ : data_;
        std::fill(array.begin(), array.end(), 0xFF);
        command.applied = true;
    } else if (command.op == CR_OP_SECTOR_ERASE) {
        // Aligning with a mask needs an erase unit that is a power of two: with 0x400, address
        // 0x17FC clears 0x1400 to 0x17FF.
        if ((target = locate(sel, addr & ~(config_.eraseUnit - 1), config_.eraseUnit)))
            std::fill_n(target, config_.eraseUnit, 0xFF);
    } else if (sel == CR_SEL_CODE) {
        // An unaligned word changes nothing. Otherwise the low byte goes to the lowest address,
        // and each byte is ANDed as in NOR flash: 0x3C over 0xF0 leaves 0x30.
        if (addr % 4 != 0)
            violation(fmt::format("word program at unaligned {:#010x}", addr));
        else if ((target = locate(sel, addr, 4)))
            for (unsigned i = 0; i < 4; ++i)
                target[i] &= static_cast<std::uint8_t>(command.data >> (8 * i));
    } else {
        // Too large a value is reported, yet its low byte is still programmed.
        if (command.data > 0xFF)
            violation(fmt::format("byte program of {:#x}", command.data));
        if ((target = locate(sel, addr, 1)))
            *target &= static_cast<std::uint8_t>(command.data);
    }
    // Stays false when the address was refused. A chip erase has no target pointer and has set the
    // flag itself.
    command.applied = command.applied || target != nullptr;
}

std::uint8_t* CommandRegisterSim::locate(std::uint32_t selector, std::uint32_t addr, std::uint32_t length)
{
    auto& array = selector == CR_SEL_CODE ? code_ : data_;
    std::uint32_t offset = selector == CR_SEL_CODE ? addr : addr & CR_DATA_ADDR_BITS;
    // The whole length must fit: with 0x60000 bytes of code flash a word at 0x5FFFC is accepted,
    // one at 0x60000 is not.
    if (std::uint64_t(offset) + length > array.size()) {
        violation(fmt::format("command at {:#010x} outside the {} flash", addr,
                              selector == CR_SEL_CODE ? "code" : "data"));
        return nullptr;
    }
    return array.data() + offset;
}

// Counts down only while the watchdog is running, so Init's write of 0 stops it. Once expired it
// stays at 0 and isn't reported again.
void CommandRegisterSim::tickWatchdog()
{
    if (wdtControl == 0 || wdtLeft == 0)
        return;
    if (--wdtLeft == 0)
        violation("watchdog expired");
}

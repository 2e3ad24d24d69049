// TargetRunner: Unicorn set-up, the memory map of a flash-programming session and the hooks
// that police it.
#include "TargetRunner.h"

#include <elf.h>
#include <fmt/format.h>

#include <stdexcept>

#include "ElfImage.h"

namespace {

// Runs functions of a flash-programming image in Unicorn against a simulated controller and
// reports accesses that leave the allowed regions. The constructor maps RAM, registers and flash
// arrays, and loadFlm or loadIar must then place an image, since symbol addresses and stack bounds
// come from it. Both call and runIarEntry end in run, which starts the emulator and gathers the
// result. Meanwhile the hooks compare memory accesses and code blocks with the region list, which
// is finer than Unicorn's own mapping; a breach is recorded through fault, which also stops the
// emulation.
constexpr std::uint32_t kRomBase = 0x18000000;
constexpr std::uint32_t kRomSize = 0x1000;
// Permanently undefined Thumb instruction; it fills the ROM around the routine so that stray
// execution cannot run on.
constexpr std::uint16_t kThumbUdf = 0xDE00;
constexpr std::uint16_t kThumbBkpt = 0xBE00;

// Turns a failed Unicorn call into an exception. Errors of the emulated code itself do not come
// through here; run records those as faults.
void Check(uc_err err, const char* what)
{
    if (err != UC_ERR_OK)
        throw std::runtime_error(fmt::format("{}: {}", what, uc_strerror(err)));
}

void MemoryHook(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t,
                void* self)
{
    static_cast<TargetRunner*>(self)->onMemory(type, address, size);
}

bool UnmappedHook(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t,
                  void* self)
{
    static_cast<TargetRunner*>(self)->fault(fmt::format(
        "{} of {} bytes at unmapped {:#010x}", type == UC_MEM_FETCH_UNMAPPED ? "fetch" : "access",
        size, address));
    // False tells Unicorn that the access was not repaired, so it must not be retried.
    return false;
}

void BlockHook(uc_engine*, std::uint64_t address, std::uint32_t size, void* self)
{
    static_cast<TargetRunner*>(self)->onBlock(address, size);
}

void RomHook(uc_engine*, std::uint64_t, std::uint32_t, void* self)
{
    static_cast<TargetRunner*>(self)->onRom();
}

std::uint64_t MmioRead(uc_engine*, std::uint64_t offset, unsigned size, void* block)
{
    auto* b = static_cast<TargetRunner::MmioBlock*>(block);
    // Unicorn passes an offset from the start of the mapping, while the simulators expect absolute
    // addresses.
    auto addr = b->base + static_cast<std::uint32_t>(offset);
    return b->flash ? b->target->flashRead(addr, size) : b->target->read(addr, size);
}

// Flash arrays are read-only; the memory hook has already failed the call for such a write.
void MmioWrite(uc_engine*, std::uint64_t offset, unsigned size, std::uint64_t value, void* block)
{
    auto* b = static_cast<TargetRunner::MmioBlock*>(block);
    if (!b->flash)
        b->target->write(b->base + static_cast<std::uint32_t>(offset), size, static_cast<std::uint32_t>(value));
}

} // namespace

TargetRunner::TargetRunner(SimulatedTarget& target, std::optional<uc_cpu_arm> cpu) : target_(target)
{
    Check(uc_open(UC_ARCH_ARM, static_cast<uc_mode>(UC_MODE_THUMB | UC_MODE_MCLASS), &uc_), "uc_open");
    // Unicorn takes a CPU model only before the engine is initialised, so this has to precede the
    // first mapping.
    if (cpu)
        Check(uc_ctl_set_cpu_model(uc_, static_cast<int>(*cpu)), "select the CPU model");
    // RAM is open to every kind of access here; what the image may really touch is decided by the
    // regions added later.
    Check(uc_mem_map(uc_, kRamBase, kRamSize, UC_PROT_ALL), "map RAM");
    for (const SimulatedTarget::Window& window : target.registerWindows()) {
        mapMmio(window.base, window.size, false);
        addRegion(window.base, window.base + window.size, true, true, false, "registers");
    }
    for (const SimulatedTarget::FlashArray& array : target.flashArrays()) {
        auto size = static_cast<std::uint32_t>(array.bytes->size());
        if (array.readThroughController)
            mapMmio(array.base, size, true);
        else
            Check(uc_mem_map_ptr(uc_, array.base, size, UC_PROT_READ, array.bytes->data()), array.name);
        addRegion(array.base, array.base + size, true, false, false, array.name);
    }
    addRegion(kHostData, kHostData + kHostDataSize, true, false, false, "host data");
    // Only the two bytes of the breakpoint are executable. A finished function returns here, and
    // run uses the address as its stop.
    addRegion(kReturnTrap, kReturnTrap + 2, false, false, true, "return trap");
    writeMemory(kReturnTrap, {kThumbBkpt & 0xFF, kThumbBkpt >> 8});

    uc_hook hook;
    // A begin of 1 above an end of 0 is Unicorn's way of hooking every address.
    Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_READ | UC_HOOK_MEM_WRITE,
                      reinterpret_cast<void*>(MemoryHook), this, 1, 0), "memory hook");
    Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_UNMAPPED | UC_HOOK_MEM_PROT,
                      reinterpret_cast<void*>(UnmappedHook), this, 1, 0), "unmapped hook");
    Check(uc_hook_add(uc_, &hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(BlockHook), this, 1, 0),
          "block hook");
}

TargetRunner::~TargetRunner()
{
    // The engine closes before the members are destroyed, so the blocks its callbacks point to are
    // still alive.
    uc_close(uc_);
}

void TargetRunner::mapMmio(std::uint32_t base, std::uint32_t size, bool flash)
{
    // Unicorn keeps the raw block pointer, so each block has its own heap allocation that stays
    // put when the vector grows.
    mmio_.push_back(std::make_unique<MmioBlock>(MmioBlock{&target_, base, flash}));
    MmioBlock* block = mmio_.back().get();
    Check(uc_mmio_map(uc_, base, size, MmioRead, block, MmioWrite, block), "map registers");
}

void TargetRunner::addRegion(std::uint32_t begin, std::uint32_t end, bool read, bool write,
                             bool exec, const char* name)
{
    regions_.push_back({begin, end, read, write, exec, name});
}

// Returns the first region that holds the whole access, or null. An access that straddles two
// adjoining regions is refused even if both would allow it.
const TargetRunner::Region* TargetRunner::find(std::uint32_t addr, std::uint32_t size) const
{
    for (const Region& region : regions_)
        if (addr >= region.begin && std::uint64_t(addr) + size <= region.end)
            return &region;
    return nullptr;
}

void TargetRunner::loadFlm(const ElfImage& image, std::uint32_t loadAddr)
{
    const ElfImage::Section* code = image.section("PrgCode");
    const ElfImage::Section* data = image.section("PrgData");
    if (!code || !data)
        throw std::runtime_error(image.path() + ": not an FLM image");
    // Only the pointer is kept, so the image must outlive the calls made on it.
    image_ = &image;
    loadBias_ = loadAddr;
    writeMemory(loadAddr + code->addr, code->data);
    writeMemory(loadAddr + data->addr, data->data);
    // Code is readable and executable but not writable, and data the reverse of that for writing
    // and execution, so an image that patches itself or runs from its data faults.
    addRegion(loadAddr + code->addr, loadAddr + code->addr + code->size, true, false, true, "PrgCode");
    addRegion(loadAddr + data->addr, loadAddr + data->addr + data->size, true, true, false, "PrgData");
    // Rounds up to the 8-byte alignment the ARM calling convention wants for the stack: data
    // ending at 0x20000403 puts the bottom at 0x20000408.
    stackBottom_ = (loadAddr + data->addr + data->size + 7) & ~7u;
    stackTop_ = stackBottom_ + kFlmStackSize;
    addRegion(stackBottom_, stackTop_, true, true, false, "stack");
    if (stackTop_ > kHostData)
        throw std::runtime_error("image does not fit below the host data");
}

void TargetRunner::loadIar(const ElfImage& image)
{
    image_ = &image;
    // This kind of image runs at its link addresses, so symbols need no offset.
    loadBias_ = 0;
    for (const ElfImage::Section& section : image.sections())
        if ((section.flags & SHF_ALLOC) && section.type == SHT_PROGBITS && section.size)
            writeMemory(section.addr, section.data);
    // Looks up a section's address range and throws if it is absent, so each section named below
    // is required.
    auto span = [&](const char* name) {
        const ElfImage::Section* s = image.section(name);
        if (!s)
            throw std::runtime_error(image.path() + ": no section " + name);
        return std::pair{s->addr, s->addr + s->size};
    };
    auto [vecBegin, vecEnd] = span(".vectors");
    auto [textBegin, textEnd] = span(".text");
    auto [bufBegin, bufEnd] = span(".flash_buffer");
    auto [parBegin, parEnd] = span(".flash_params");
    auto [argBegin, argEnd] = span(".flash_args");
    auto [stackBegin, stackEnd] = span(".stack");
    addRegion(vecBegin, vecEnd, true, false, false, "vectors");
    addRegion(textBegin, textEnd, true, false, true, "loader code");
    // The loader may only read the buffer and the arguments. The host can still fill them through
    // writeMemory, which does not trigger the memory hook.
    addRegion(bufBegin, bufEnd, true, false, false, "flash buffer");
    addRegion(parBegin, parEnd, true, true, false, "parameter block");
    addRegion(argBegin, argEnd, true, false, false, "arguments");
    addRegion(stackBegin, stackEnd, true, true, false, "stack");
    stackBottom_ = stackBegin;
    stackTop_ = stackEnd;
}

// The entry must be an even address inside the ROM window with room for the ten bytes of the
// routine. A second call would fail, as the window is already mapped.
void TargetRunner::setRomRoutine(std::uint32_t entry)
{
    Check(uc_mem_map(uc_, kRomBase, kRomSize, UC_PROT_READ | UC_PROT_EXEC), "map boot ROM");
    std::vector<std::uint8_t> rom(kRomSize);
    for (std::size_t i = 0; i < rom.size(); i += 2) {
        rom[i] = kThumbUdf & 0xFF;
        rom[i + 1] = kThumbUdf >> 8;
    }
    // movs r0..r3, #0xA5..#0xA8; bx lr
    const std::uint16_t routine[] = {0x20A5, 0x21A6, 0x22A7, 0x23A8, 0x4770};
    for (std::size_t i = 0; i < std::size(routine); ++i) {
        // Halfwords are stored low byte first. With entry 0x18000100, the second instruction
        // 0x21A6 puts 0xA6 at index 0x102 and 0x21 at 0x103.
        rom[entry - kRomBase + 2 * i] = routine[i] & 0xFF;
        rom[entry - kRomBase + 2 * i + 1] = routine[i] >> 8;
    }
    Check(uc_mem_write(uc_, kRomBase, rom.data(), rom.size()), "write boot ROM");
    romEntry_ = entry;
    // Just the routine is executable, and none of it is readable as data; a jump elsewhere into
    // the ROM is a fault.
    addRegion(entry, entry + 2 * std::size(routine), false, false, true, "boot ROM routine");
    uc_hook hook;
    // Begin and end are both the entry, so the hook fires once per pass through the first
    // instruction rather than on all five.
    Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(RomHook), this, entry, entry),
          "ROM hook");
}

std::uint32_t TargetRunner::putHostData(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t addr = kHostData + hostDataUsed_;
    if (hostDataUsed_ + bytes.size() > kHostDataSize)
        throw std::runtime_error("host data area full");
    writeMemory(addr, bytes);
    // Space is handed out in steps of 8 and never given back: 5 bytes advance the offset by 8.
    hostDataUsed_ += (bytes.size() + 7) & ~std::size_t(7);
    return addr;
}

void TargetRunner::writeMemory(std::uint32_t addr, const std::vector<std::uint8_t>& bytes)
{
    if (!bytes.empty())
        Check(uc_mem_write(uc_, addr, bytes.data(), bytes.size()), "write memory");
}

std::vector<std::uint8_t> TargetRunner::readMemory(std::uint32_t addr, std::uint32_t size)
{
    std::vector<std::uint8_t> bytes(size);
    Check(uc_mem_read(uc_, addr, bytes.data(), size), "read memory");
    return bytes;
}

void TargetRunner::writeWord(std::uint32_t addr, std::uint32_t value)
{
    writeMemory(addr, {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                       std::uint8_t(value >> 24)});
}

std::uint32_t TargetRunner::readWord(std::uint32_t addr)
{
    auto b = readMemory(addr, 4);
    // The top byte is widened first because a value of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

std::uint32_t TargetRunner::reg(int ucReg)
{
    std::uint32_t value = 0;
    Check(uc_reg_read(uc_, ucReg, &value), "read register");
    return value;
}

std::uint32_t TargetRunner::symbolAddress(const std::string& name) const
{
    const ElfImage::Symbol* symbol = image_ ? image_->symbol(name) : nullptr;
    if (!symbol || symbol->type != STT_FUNC)
        throw std::runtime_error("no function " + name + " in the image");
    // Bit 0 of a Thumb function symbol marks the instruction set and is not part of the address;
    // run sets it again when starting.
    return (symbol->value & ~1u) + loadBias_;
}

// Needs a loaded image. The first four arguments go into r0 to r3 and missing ones are passed as
// 0; nothing is placed on the stack.
TargetRunner::Result TargetRunner::call(const std::string& function,
                                        const std::vector<std::uint32_t>& args, std::uint64_t budget)
{
    const int argRegs[] = {UC_ARM_REG_R0, UC_ARM_REG_R1, UC_ARM_REG_R2, UC_ARM_REG_R3};
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint32_t value = i < args.size() ? args[i] : 0;
        Check(uc_reg_write(uc_, argRegs[i], &value), "write argument");
    }
    if (const ElfImage::Section* data = image_->section("PrgData")) {
        // Position-independent data is addressed relative to r9, so it must hold the place where
        // PrgData was loaded.
        std::uint32_t staticBase = loadBias_ + data->addr;
        Check(uc_reg_write(uc_, UC_ARM_REG_R9, &staticBase), "write r9");
    }
    // The return address needs bit 0 set, since a return to an even address would leave Thumb
    // state, which an M-class core cannot do.
    std::uint32_t lr = kReturnTrap | 1;
    Check(uc_reg_write(uc_, UC_ARM_REG_LR, &lr), "write lr");
    Check(uc_reg_write(uc_, UC_ARM_REG_SP, &stackTop_), "write sp");
    return run(symbolAddress(function), kReturnTrap, budget);
}

// Unlike call, this sets no arguments, lr or sp. The run counts as completed on reaching
// FlashBreak.
TargetRunner::Result TargetRunner::runIarEntry(const std::string& entry, std::uint64_t budget)
{
    return run(symbolAddress(entry), symbolAddress("FlashBreak"), budget);
}

TargetRunner::Result TargetRunner::run(std::uint32_t start, std::uint32_t stop, std::uint64_t budget)
{
    faults_.clear();
    // Starting at the top makes a run that writes no stack report 0 bytes used.
    lowestStackWrite_ = stackTop_;
    // Bit 0 selects Thumb state, the 0 means no time limit, and the budget counts instructions.
    uc_err err = uc_emu_start(uc_, start | 1, stop, 0, budget);
    Result result;
    std::uint32_t pc = reg(UC_ARM_REG_PC) & ~1u;
    // A clean return from Unicorn is not enough: it also reports no error when a hook stopped it
    // or the budget ran out, and then the pc is elsewhere.
    result.completed = err == UC_ERR_OK && pc == stop;
    if (err != UC_ERR_OK)
        faults_.push_back(fmt::format("emulation stopped at {:#010x}: {}", pc, uc_strerror(err)));
    else if (!result.completed && faults_.empty())
        faults_.push_back(fmt::format("instruction budget of {} spent at {:#010x}", budget, pc));
    result.r0 = reg(UC_ARM_REG_R0);
    // Measures down to the lowest write: a top of 0x20001000 and a lowest write at 0x20000FC0 give
    // 64 bytes. Stack that was reserved but never written is not counted.
    result.stackUsed = stackTop_ - lowestStackWrite_;
    result.faults = faults_;
    return result;
}

void TargetRunner::fault(const std::string& what)
{
    faults_.push_back(what);
    uc_emu_stop(uc_);
}

void TargetRunner::onMemory(uc_mem_type type, std::uint64_t address, int size)
{
    auto addr = static_cast<std::uint32_t>(address);
    const Region* region = find(addr, static_cast<std::uint32_t>(size));
    bool write = type == UC_MEM_WRITE;
    if (!region || (write ? !region->write : !region->read)) {
        fault(fmt::format("{} of {} bytes at {:#010x} ({})", write ? "write" : "read", size, addr,
                          region ? region->name : "outside every allowed area"));
        return;
    }
    // Only writes inside the stack range lower the mark, so writes to data or registers do not
    // distort the figure.
    if (write && addr >= stackBottom_ && addr < stackTop_ && addr < lowestStackWrite_)
        lowestStackWrite_ = addr;
}

void TargetRunner::onBlock(std::uint64_t address, std::uint32_t size)
{
    auto addr = static_cast<std::uint32_t>(address);
    // The whole block has to lie in one executable region. A reported size of 0 is checked as 2,
    // the shortest Thumb instruction.
    const Region* region = find(addr, size ? size : 2);
    if (!region || !region->exec)
        fault(fmt::format("code run at {:#010x} ({})", addr, region ? region->name : "outside the image"));
}

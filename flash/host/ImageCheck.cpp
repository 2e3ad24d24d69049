// ImageCheck: section layout, entry symbols, relocation kinds and stack budget of an image.
#include "ImageCheck.h"

#include <elf.h>

#include <set>

#include "CallGraph.h"
#include "ElfImage.h"

namespace {

// Used twice: each must be a global function in PrgCode, and each is a starting point for the
// stack measurement.
const std::vector<std::string> kFlmEntries = {"Init", "UnInit", "EraseChip", "EraseSector",
                                              "ProgramPage", "Verify"};
const std::vector<std::string> kIarEntries = {"Fl2FlashInitEntry", "Fl2FlashWriteEntry",
                                              "Fl2FlashEraseWriteEntry"};
// The same size that FlashOS.h asserts at compile time, checked here on the linked symbol.
constexpr unsigned kFlashDeviceSize = 4256;

// Relocation kinds that are relative to the place they patch, so the code works unchanged
// wherever it is copied.
const std::set<unsigned> kPcRelative = {R_ARM_NONE,       R_ARM_REL32,       R_ARM_THM_PC22,
                                        R_ARM_THM_PC8,    R_ARM_PREL31,      R_ARM_THM_JUMP24,
                                        R_ARM_THM_JUMP19, R_ARM_THM_PC11,    R_ARM_THM_PC9,
                                        R_ARM_V4BX,       R_ARM_THM_PC12,    R_ARM_THM_ALU_PREL_11_0};

// Names the absolute and GOT kinds for the message. R_ARM_GOT_PREL is place-relative itself but
// still refused, because the GOT entry it leads to holds an absolute address.
std::string RelocationName(unsigned type)
{
    switch (type) {
    case R_ARM_ABS32: return "R_ARM_ABS32";
    case R_ARM_TARGET1: return "R_ARM_TARGET1";
    case R_ARM_GOT32: return "R_ARM_GOT32";
    case R_ARM_GOT_PREL: return "R_ARM_GOT_PREL";
    case R_ARM_GOTOFF: return "R_ARM_GOTOFF";
    case R_ARM_GOTPC: return "R_ARM_GOTPC";
    default: return "relocation type " + std::to_string(type);
    }
}

} // namespace

// Collects every problem instead of stopping at the first; an empty list means the image passed.
// The layout, symbol, PrgData and relocation checks apply to FLM images alone, while the machine
// and stack checks apply to both kinds.
std::vector<std::string> ImageCheck::Run(const ElfImage& image, const Options& options)
{
    std::vector<std::string> problems;
    if (image.machine() != EM_ARM)
        problems.push_back("not an ARM image");
    if (options.kind == Kind::Flm) {
        CheckFlmSections(image, problems);
        CheckFlmSymbols(image, problems);
        CheckPrgData(image, options.prgDataGlobals, problems);
        CheckRelocations(image, problems);
    }
    std::vector<std::string> entries = options.kind == Kind::Flm ? kFlmEntries : kIarEntries;
    // An image that has this symbol gets it measured as one more entry, against the same stack
    // limit.
    if (image.symbol("Read_trim"))
        entries.push_back("Read_trim");
    CheckStack(entries, options, problems);
    return problems;
}

void ImageCheck::CheckFlmSections(const ElfImage& image, std::vector<std::string>& problems)
{
    const std::set<std::string> allowed = {"PrgCode", "PrgData", "DevDscr"};
    for (const ElfImage::Section& section : image.sections()) {
        // Sections that are not loaded, such as debug data, and empty ones take no target memory
        // and may have any name.
        if ((section.flags & SHF_ALLOC) == 0 || section.size == 0 || allowed.count(section.name))
            continue;
        problems.push_back(std::string((section.flags & SHF_WRITE) ? "writable" : "allocated")
                           + " section " + section.name + " outside PrgCode, PrgData and DevDscr");
    }
    const ElfImage::Section* code = image.section("PrgCode");
    const ElfImage::Section* data = image.section("PrgData");
    const ElfImage::Section* record = image.section("DevDscr");
    // Linking at 0 makes each symbol value an offset from the start of the code, wherever the host
    // loads it.
    if (!code || code->addr != 0 || (code->flags & SHF_WRITE))
        problems.push_back("PrgCode must be read-only code linked at 0");
    // PrgData must have contents in the file, so a NOBITS section is refused even though its word
    // is zero. It starts at the end of PrgCode rounded up to 4: code of 0x3A6 bytes puts it at
    // 0x3A8. The position is tested only when the section itself is right.
    if (!data || data->type != SHT_PROGBITS || (data->flags & SHF_WRITE) == 0)
        problems.push_back("PrgData must be writable data with contents");
    else if (code && data->addr != ((code->addr + code->size + 3u) & ~3u))
        problems.push_back("PrgData must follow PrgCode");
    if (!record || (record->flags & SHF_WRITE))
        problems.push_back("DevDscr must hold the read-only device record");
}

void ImageCheck::CheckFlmSymbols(const ElfImage& image, std::vector<std::string>& problems)
{
    // The host finds the device record by this symbol, so its binding, section and full size all
    // matter.
    const ElfImage::Symbol* record = image.symbol("FlashDevice");
    if (!record || record->bind != STB_GLOBAL || image.sectionName(record->section) != "DevDscr"
        || record->size != kFlashDeviceSize)
        problems.push_back("FlashDevice must be a global 4256-byte record in DevDscr");
    for (const std::string& name : kFlmEntries) {
        // A name that is only referenced, or is local or not a function, counts as missing.
        const ElfImage::Symbol* entry = image.symbol(name);
        if (!entry || entry->bind != STB_GLOBAL || entry->type != STT_FUNC
            || image.sectionName(entry->section) != "PrgCode")
            problems.push_back("entry point " + name + " missing from PrgCode");
    }
}

// Word 0 is the zero word; each declared global follows in its own word, nothing else.
void ImageCheck::CheckPrgData(const ElfImage& image, const std::vector<PrgDataGlobal>& globals,
                              std::vector<std::string>& problems)
{
    const ElfImage::Section* data = image.section("PrgData");
    // CheckFlmSections has already reported this case; returning avoids a second message.
    if (!data || data->type != SHT_PROGBITS)
        return;
    // One word more than there are globals: one declared global makes 8 bytes, none makes 4.
    std::size_t expected = 4 * (globals.size() + 1);
    // The return also protects the word reads below, which rely on exactly this many bytes being
    // there.
    if (data->data.size() != expected) {
        problems.push_back("PrgData holds " + std::to_string(data->data.size()) + " bytes, not "
                           + std::to_string(expected) + ": the zero word and the declared globals");
        return;
    }
    auto word = [&](std::size_t at) {
        return std::uint32_t(data->data[at]) | (std::uint32_t(data->data[at + 1]) << 8)
               | (std::uint32_t(data->data[at + 2]) << 16) | (std::uint32_t(data->data[at + 3]) << 24);
    };
    if (word(0) != 0)
        problems.push_back("PrgData must start with a zero word");
    for (std::size_t i = 0; i < globals.size(); ++i) {
        const PrgDataGlobal& global = globals[i];
        const ElfImage::Symbol* symbol = image.symbol(global.name);
        // The first global belongs at 4, the second at 8, in the order declared. The first matches
        // PRGDATA_FIRST_GLOBAL: code reaches a global by its offset from r9, so a swapped pair
        // would link but read each other's values.
        std::uint32_t at = static_cast<std::uint32_t>(4 * (i + 1));
        // Symbol values are linked addresses, so the section's address is added to the offset. The
        // value is compared only once the place is right, otherwise the word read could belong to
        // another global.
        if (!symbol || symbol->type != STT_OBJECT || symbol->size != 4
            || image.sectionName(symbol->section) != "PrgData" || symbol->value != data->addr + at)
            problems.push_back("PrgData global " + global.name + " must be a 4-byte object at PrgData + "
                               + std::to_string(at));
        else if (word(at) != global.value)
            problems.push_back("PrgData global " + global.name + " starts as " + std::to_string(word(at))
                               + ", not the declared " + std::to_string(global.value));
    }
}

// Depends on the linker having kept its relocations in the image (--emit-relocs). Kinds not listed
// in kPcRelative are refused, so an unfamiliar one shows up as a problem.
void ImageCheck::CheckRelocations(const ElfImage& image, std::vector<std::string>& problems)
{
    for (const ElfImage::Relocation& reloc : image.relocations()) {
        const ElfImage::Section* target = image.section(reloc.targetSection);
        // Debug sections are full of absolute relocations, but they are never loaded, so only
        // allocated targets count.
        if (!target || (target->flags & SHF_ALLOC) == 0 || kPcRelative.count(reloc.type))
            continue;
        problems.push_back(RelocationName(reloc.type) + " in " + reloc.targetSection + " to "
                           + (reloc.symbol.empty() ? std::string("a local symbol") : reloc.symbol)
                           + ": an absolute address the host would not relocate");
    }
}

void ImageCheck::CheckStack(const std::vector<std::string>& entries, const Options& options,
                            std::vector<std::string>& problems)
{
    // Having nothing to measure is itself a problem; an image can't pass with its stack use
    // unknown.
    if (options.callGraphFiles.empty()) {
        problems.push_back("no call graph to measure the stack");
        return;
    }
    CallGraph graph(options.callGraphFiles);
    for (const std::string& entry : entries) {
        unsigned depth = graph.worstDepth(entry);
        // A depth equal to the limit passes.
        if (depth > options.maxStack)
            problems.push_back(entry + " needs " + std::to_string(depth) + " bytes of stack, more than "
                               + std::to_string(options.maxStack));
    }
    // Copied after the loop because worstDepth adds to the graph's problems as it walks. A fault
    // in a helper shared by several entries is listed once for each walk that meets it.
    problems.insert(problems.end(), graph.problems().begin(), graph.problems().end());
}

// ElfImage: reading sections, symbols, relocations and build attributes with libelf.
#include "ElfImage.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr std::uint32_t kShtArmAttributes = 0x70000003;

// Closes the descriptor on every way out of the constructor, including the exceptions from Fail.
struct FileCloser {
    int fd;
    ~FileCloser() { if (fd >= 0) ::close(fd); }
};

struct ElfCloser {
    void operator()(Elf* elf) const { elf_end(elf); }
};

[[noreturn]] void Fail(const std::string& path, const std::string& what)
{
    throw std::runtime_error(path + ": " + what);
}

// Reads one ULEB128 number; `pos` moves past it.
unsigned ReadUleb(const std::vector<std::uint8_t>& data, std::size_t& pos, std::size_t end)
{
    unsigned value = 0;
    unsigned shift = 0;
    while (pos < end) {
        std::uint8_t byte = data[pos++];
        // Seven bits per byte, lowest group first: 0x81 0x01 gives 1 + (1 << 7) = 129. Groups from
        // bit 32 up are read but dropped, because shifting a 32-bit value that far is undefined.
        if (shift < 32)
            value |= static_cast<unsigned>(byte & 0x7F) << shift;
        shift += 7;
        if ((byte & 0x80) == 0)
            break;
    }
    return value;
}

// Moves past the terminating zero too, so `pos` lands on the next tag; an unterminated string
// stops at `end`.
void SkipString(const std::vector<std::uint8_t>& data, std::size_t& pos, std::size_t end)
{
    while (pos < end && data[pos] != 0)
        ++pos;
    if (pos < end)
        ++pos;
}

// Little-endian, built from bytes so `pos` needs no alignment. The caller must make sure that four
// bytes are left.
std::uint32_t ReadWord(const std::vector<std::uint8_t>& data, std::size_t pos)
{
    return static_cast<std::uint32_t>(data[pos]) | (static_cast<std::uint32_t>(data[pos + 1]) << 8)
           | (static_cast<std::uint32_t>(data[pos + 2]) << 16)
           | (static_cast<std::uint32_t>(data[pos + 3]) << 24);
}

} // namespace

ElfImage::ElfImage(const std::string& path) : path_(path)
{
    // libelf requires this version handshake before its other calls.
    if (elf_version(EV_CURRENT) == EV_NONE)
        Fail(path, "libelf is unusable");
    // Declared before `elf`, so destruction in reverse order ends the libelf handle before its
    // descriptor is closed.
    FileCloser file{::open(path.c_str(), O_RDONLY)};
    if (file.fd < 0)
        Fail(path, "cannot open");
    std::unique_ptr<Elf, ElfCloser> elf(elf_begin(file.fd, ELF_C_READ, nullptr));
    if (!elf || elf_kind(elf.get()) != ELF_K_ELF || gelf_getclass(elf.get()) != ELFCLASS32)
        Fail(path, "not a 32-bit ELF file");
    GElf_Ehdr header;
    if (!gelf_getehdr(elf.get(), &header) || header.e_ident[EI_DATA] != ELFDATA2LSB)
        Fail(path, "not a little-endian ELF file");
    entry_ = static_cast<std::uint32_t>(header.e_entry);
    machine_ = header.e_machine;
    // Asked of libelf instead of read from the header, because a file with very many sections
    // keeps this index elsewhere.
    std::size_t names = 0;
    if (elf_getshdrstrndx(elf.get(), &names) != 0)
        Fail(path, "no section names");

    // Headers and handles stay here for the later passes over symbols and relocations, which can
    // then run after every section is known.
    std::vector<std::pair<GElf_Shdr, Elf_Scn*>> raw;
    for (Elf_Scn* scn = elf_nextscn(elf.get(), nullptr); scn; scn = elf_nextscn(elf.get(), scn)) {
        GElf_Shdr shdr;
        if (!gelf_getshdr(scn, &shdr))
            Fail(path, "bad section header");
        Section section;
        // elf_nextscn starts after the null section 0, so a section's place in sections_ is not
        // its ELF index. Symbols and relocations refer to the index, hence sectionName searches
        // for it.
        section.index = elf_ndxscn(scn);
        const char* name = elf_strptr(elf.get(), names, shdr.sh_name);
        section.name = name ? name : "";
        section.type = shdr.sh_type;
        section.flags = static_cast<std::uint32_t>(shdr.sh_flags);
        section.addr = static_cast<std::uint32_t>(shdr.sh_addr);
        section.size = static_cast<std::uint32_t>(shdr.sh_size);
        section.info = shdr.sh_info;
        // A NOBITS section takes no room in the file; its `data` stays empty while `size` keeps
        // the memory size. Raw data is taken so the bytes stay in file order, which ReadWord and
        // the image checks decode themselves.
        if (shdr.sh_type != SHT_NOBITS) {
            if (Elf_Data* data = elf_rawdata(scn, nullptr); data && data->d_buf)
                section.data.assign(static_cast<const std::uint8_t*>(data->d_buf),
                                    static_cast<const std::uint8_t*>(data->d_buf) + data->d_size);
        }
        sections_.push_back(std::move(section));
        raw.emplace_back(shdr, scn);
    }

    // Names by symbol number, the unnamed null symbol 0 included, because a relocation refers to
    // its symbol by that number.
    std::vector<std::string> symbolNames;
    for (auto& [shdr, scn] : raw) {
        if (shdr.sh_type != SHT_SYMTAB)
            continue;
        Elf_Data* data = elf_getdata(scn, nullptr);
        // A zero entry size would divide by zero; such a table counts as empty.
        std::size_t count = shdr.sh_entsize ? shdr.sh_size / shdr.sh_entsize : 0;
        for (std::size_t i = 0; data && i < count; ++i) {
            GElf_Sym sym;
            if (!gelf_getsym(data, static_cast<int>(i), &sym))
                continue;
            const char* name = elf_strptr(elf.get(), shdr.sh_link, sym.st_name);
            symbolNames.push_back(name ? name : "");
            Symbol symbol;
            symbol.name = symbolNames.back();
            symbol.value = static_cast<std::uint32_t>(sym.st_value);
            symbol.size = static_cast<std::uint32_t>(sym.st_size);
            symbol.type = GELF_ST_TYPE(sym.st_info);
            symbol.bind = GELF_ST_BIND(sym.st_info);
            // Reserved indices such as SHN_ABS are not sections. As no stored section has index 0,
            // sectionName then returns "" and a check that expects a named section fails.
            symbol.section = sym.st_shndx < SHN_LORESERVE ? sym.st_shndx : 0;
            symbols_.push_back(symbol);
        }
    }

    // Runs after the symbol pass because a relocation section may come before the symbol table in
    // the file.
    for (auto& [shdr, scn] : raw) {
        if (shdr.sh_type != SHT_REL && shdr.sh_type != SHT_RELA)
            continue;
        Elf_Data* data = elf_getdata(scn, nullptr);
        std::size_t count = shdr.sh_entsize ? shdr.sh_size / shdr.sh_entsize : 0;
        for (std::size_t i = 0; data && i < count; ++i) {
            Relocation reloc;
            // For relocation sections, sh_info is the index of the section being patched.
            reloc.targetSection = sectionName(shdr.sh_info);
            GElf_Rel rel;
            GElf_Rela rela;
            std::size_t symIndex = 0;
            // REL and RELA entries differ only in the addend, which is not kept: the checks need
            // the place, the kind and the symbol.
            if (shdr.sh_type == SHT_REL && gelf_getrel(data, static_cast<int>(i), &rel)) {
                reloc.offset = static_cast<std::uint32_t>(rel.r_offset);
                reloc.type = GELF_R_TYPE(rel.r_info);
                symIndex = GELF_R_SYM(rel.r_info);
            } else if (shdr.sh_type == SHT_RELA && gelf_getrela(data, static_cast<int>(i), &rela)) {
                reloc.offset = static_cast<std::uint32_t>(rela.r_offset);
                reloc.type = GELF_R_TYPE(rela.r_info);
                symIndex = GELF_R_SYM(rela.r_info);
            } else {
                continue;
            }
            // Section symbols usually have no name, so an empty `symbol` is normal here and not an
            // error.
            if (symIndex < symbolNames.size())
                reloc.symbol = symbolNames[symIndex];
            relocations_.push_back(reloc);
        }
    }

    for (const Section& section : sections_)
        if (section.type == kShtArmAttributes)
            parseAttributes(section.data);
}

// First match in file order, or null. The pointer refers into sections_ and lives no longer than
// this image.
const ElfImage::Section* ElfImage::section(std::string_view name) const
{
    for (const Section& section : sections_)
        if (section.name == name)
            return &section;
    return nullptr;
}

// First match in table order. ELF puts local symbols before global ones, so a static function
// sharing an entry point's name is found first, and a check for global binding then fails.
const ElfImage::Symbol* ElfImage::symbol(std::string_view name) const
{
    for (const Symbol& symbol : symbols_)
        if (symbol.name == name)
            return &symbol;
    return nullptr;
}

std::string ElfImage::sectionName(std::size_t index) const
{
    for (const Section& section : sections_)
        if (section.index == index)
            return section.name;
    return "";
}

// Format: 'A', then vendor subsections (length, name); inside "aeabi", tagged scopes
// (tag, length) of which the file scope (tag 1) holds (tag, value) pairs.
void ElfImage::parseAttributes(const std::vector<std::uint8_t>& data)
{
    if (data.empty() || data[0] != 'A')
        return;
    std::size_t pos = 1;
    while (pos + 4 <= data.size()) {
        // The length counts its own four bytes, so it is added to the position where it starts. A
        // zero length would never advance and is refused along with one that runs past the data.
        std::size_t subEnd = pos + ReadWord(data, pos);
        if (subEnd > data.size() || subEnd <= pos)
            return;
        std::size_t cursor = pos + 4;
        std::string vendor;
        while (cursor < subEnd && data[cursor] != 0)
            vendor += static_cast<char>(data[cursor++]);
        ++cursor;
        // A scope header is five bytes: the tag and a four-byte length. Other vendors' subsections
        // are passed over whole.
        while (vendor == "aeabi" && cursor + 5 <= subEnd) {
            unsigned scope = data[cursor];
            // This length counts from the tag byte, so the end is measured from `cursor` and not
            // from the length field.
            std::size_t scopeEnd = cursor + ReadWord(data, cursor + 1);
            if (scopeEnd > subEnd || scopeEnd <= cursor)
                break;
            std::size_t at = cursor + 5;
            while (scope == 1 && at < scopeEnd) {
                unsigned tag = ReadUleb(data, at, scopeEnd);
                // The value's form must be known even for skipped tags, or its bytes would be read
                // as the next tag. Tags 4 and 5 and odd tags above 32 hold strings, tag 32 a
                // number and then a string, the others a number. The bytes 6, 11 thus store
                // attributes_[6] = 11, which is kCpuArch with kArchV6M.
                if (tag == 4 || tag == 5 || tag == 65 || tag == 67 || (tag > 32 && tag % 2 == 1)) {
                    SkipString(data, at, scopeEnd);
                } else if (tag == 32) {
                    ReadUleb(data, at, scopeEnd);
                    SkipString(data, at, scopeEnd);
                } else {
                    attributes_[tag] = ReadUleb(data, at, scopeEnd);
                }
            }
            // Continues from the stated end, wherever the pairs stopped.
            cursor = scopeEnd;
        }
        pos = subEnd;
    }
}

// The range must lie within one section; bytes that run on into a neighbouring section are not
// joined. Sections without contents are passed over, so asking for zero-initialised memory throws.
std::vector<std::uint8_t> ElfImage::bytesAt(std::uint32_t addr, std::uint32_t size) const
{
    for (const Section& section : sections_) {
        if ((section.flags & SHF_ALLOC) == 0 || section.data.empty())
            continue;
        // Summed in 64 bits: 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 bits and seem to fit.
        if (addr >= section.addr && std::uint64_t(addr) + size <= std::uint64_t(section.addr) + section.data.size()) {
            auto first = section.data.begin() + (addr - section.addr);
            return {first, first + size};
        }
    }
    throw std::runtime_error(path_ + ": no contents at the requested address");
}

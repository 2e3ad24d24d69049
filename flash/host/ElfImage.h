// A 32-bit ARM ELF file read through libelf: sections with their contents, symbols,
// relocations kept by the linker (--emit-relocs) and the file-scope ARM build attributes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class ElfImage {
public:
    struct Section {
        std::size_t index = 0;
        std::string name;
        std::uint32_t type = 0;
        std::uint32_t flags = 0;
        std::uint32_t addr = 0;
        std::uint32_t size = 0;
        std::uint32_t info = 0;
        std::vector<std::uint8_t> data; // empty for NOBITS
    };
    struct Symbol {
        std::string name;
        std::uint32_t value = 0;
        std::uint32_t size = 0;
        unsigned type = 0;
        unsigned bind = 0;
        std::size_t section = 0; // section index, 0 when undefined or absolute
    };
    struct Relocation {
        std::string targetSection; // the section the relocation patches
        std::uint32_t offset = 0;
        unsigned type = 0;
        std::string symbol;
    };

    // Throws std::runtime_error when the file cannot be read as a 32-bit little-endian ELF.
    explicit ElfImage(const std::string& path);

    const std::string& path() const { return path_; }
    std::uint32_t entry() const { return entry_; }
    std::uint16_t machine() const { return machine_; }
    const std::vector<Section>& sections() const { return sections_; }
    const std::vector<Symbol>& symbols() const { return symbols_; }
    const std::vector<Relocation>& relocations() const { return relocations_; }

    const Section* section(std::string_view name) const;
    const Symbol* symbol(std::string_view name) const;
    // Name of the section with this index, "" when there is none.
    std::string sectionName(std::size_t index) const;

    // The integer attributes of the "aeabi" file scope, by tag (string attributes are skipped).
    const std::map<unsigned, unsigned>& armAttributes() const { return attributes_; }

    // `size` bytes at `addr`, taken from the allocated sections that have contents.
    std::vector<std::uint8_t> bytesAt(std::uint32_t addr, std::uint32_t size) const;

private:
    void parseAttributes(const std::vector<std::uint8_t>& data);

    std::string path_;
    std::uint32_t entry_ = 0;
    std::uint16_t machine_ = 0;
    std::vector<Section> sections_;
    std::vector<Symbol> symbols_;
    std::vector<Relocation> relocations_;
    std::map<unsigned, unsigned> attributes_;
};

// ARM build-attribute tags and values the checks use.
namespace ArmAttr {
constexpr unsigned kCpuArch = 6;
constexpr unsigned kCpuArchProfile = 7;
constexpr unsigned kThumbIsaUse = 9;
constexpr unsigned kArchV7 = 10;
constexpr unsigned kArchV6M = 11;
constexpr unsigned kArchV6SM = 12;
constexpr unsigned kArchV7EM = 13;
constexpr unsigned kProfileM = 'M';
constexpr unsigned kThumb1 = 1;
} // namespace ArmAttr

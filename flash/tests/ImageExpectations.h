// What every image file is checked for, written from the interfaces rather than read from the
// images: the FlashDevice record's bytes, the ARMv6-M build attributes and the FLM layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The values of one FlashDevice record; every image has one sector run {szPage, 0}.
struct FlmRecordFields {
    const char* devName;
    std::uint32_t devAdr;
    std::uint32_t szDev;
    std::uint32_t szPage;
    std::uint32_t toProg;
    std::uint32_t toErase;
};

// The 4256 bytes of the record at the interface's offsets.
std::vector<std::uint8_t> ExpectedFlashDevice(const FlmRecordFields& fields);

// Unicorn runs every M-class image as a Cortex-M33, so the instruction set is taken from the
// attributes the compiler and linker recorded.
void ExpectArmv6MThumb(const std::string& imagePath);

// The image passes the build check, with PrgCode at 0 and PrgData right after it holding
// `prgData`.
void ExpectCheckedFlmLayout(const std::string& name, const std::vector<std::uint8_t>& prgData);

// Where an IAR loader's symbol must lie; size 0 is not checked.
struct SymbolPlace {
    const char* symbol;
    std::uint32_t addr;
    std::uint32_t size;
};

// The loader's blocks at the places its debugger expects, the vector table and code where the
// framework puts them, and the framework's entries present.
void ExpectIarLayout(const std::string& imagePath, const std::vector<SymbolPlace>& places);

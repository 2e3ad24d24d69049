// What every image file is checked for, written from the interfaces rather than read from the
// images: the FlashDevice record's bytes, the ARMv6-M or ARMv7-M build attributes, the build
// check with the PrgData globals an image declares, and the FLM and IAR layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ImageCheck.h"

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

// The ARMv6-M images run as Unicorn's default Cortex-M33, which would take instructions they
// may not use, so the instruction set is taken from the attributes the compiler and linker
// recorded.
void ExpectArmv6MThumb(const std::string& imagePath);
void ExpectArmv7MThumb2(const std::string& imagePath);

// What the build check finds in the FLM build `build` (an image's name, with `_polltest` for
// that build, or `fixtures/<name>`) told of the PrgData globals in `globals`.
std::vector<std::string> FlmCheckProblems(const std::string& build,
                                          const std::vector<ImageCheck::PrgDataGlobal>& globals = {});

// True when one of `problems` contains `part`.
bool Mentions(const std::vector<std::string>& problems, const std::string& part);

// The image passes the build check told of the globals it declares, with PrgCode at 0 and
// PrgData right after it holding `prgData`.
void ExpectCheckedFlmLayout(const std::string& name, const std::vector<ImageCheck::PrgDataGlobal>& globals,
                            const std::vector<std::uint8_t>& prgData);

// The image's global `symbol` is the 4-byte object in PrgData that its code reaches at r9 +
// `offset`.
void ExpectPrgDataGlobalAt(const std::string& imagePath, const char* symbol, std::uint32_t offset);

// Where an IAR loader's symbol must lie; size 0 is not checked.
struct SymbolPlace {
    const char* symbol;
    std::uint32_t addr;
    std::uint32_t size;
};

// The loader's blocks at the places its debugger expects, the vector table and code where the
// framework puts them, and the framework's entries present.
void ExpectIarLayout(const std::string& imagePath, const std::vector<SymbolPlace>& places);

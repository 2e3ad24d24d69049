// Checks of the image files shared by the controllers' image tests.
#include "ImageExpectations.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "ElfImage.h"
#include "FlashTestSupport.h"

namespace {

// Stores the low 16 bits of value, lower byte first, and drops the rest, which lets Put32 pass its
// whole value for the first half. Both bytes must already lie inside the vector, as nothing here
// grows it.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = value & 0xFF;
    bytes[at + 1] = (value >> 8) & 0xFF;
}

// Two little-endian halves: 0x12345678 is stored as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value);
    Put16(bytes, at + 2, value >> 16);
}

} // namespace

std::vector<std::uint8_t> ExpectedFlashDevice(const FlmRecordFields& fields)
{
    // 160 bytes of fixed fields, then room for 512 sector runs of 8 bytes: 160 + 4096 = 4256. The
    // zero fill supplies each byte not written below, such as the padding after valEmpty and the
    // unused runs.
    std::vector<std::uint8_t> bytes(4256, 0);
    Put16(bytes, 0, 0x0101); // Vers
    // strlen leaves out the terminator, which the zero fill provides. The name must end before
    // DevType at offset 130.
    std::memcpy(&bytes[2], fields.devName, std::strlen(fields.devName));
    Put16(bytes, 130, 1); // DevType ONCHIP
    Put32(bytes, 132, fields.devAdr);
    Put32(bytes, 136, fields.szDev);
    Put32(bytes, 140, fields.szPage);
    Put32(bytes, 144, 0);
    bytes[148] = 0xFF; // valEmpty
    Put32(bytes, 152, fields.toProg);
    Put32(bytes, 156, fields.toErase);
    Put32(bytes, 160, fields.szPage);
    Put32(bytes, 164, 0);
    // The all-ones pair closes the sector list after the single run above.
    Put32(bytes, 168, 0xFFFFFFFF);
    Put32(bytes, 172, 0xFFFFFFFF);
    return bytes;
}

namespace {

// An M-profile image of one of `arches` using the Thumb instruction set `thumbIsa`.
void ExpectMProfile(const std::string& imagePath, std::initializer_list<unsigned> arches, unsigned thumbIsa)
{
    ElfImage elf(imagePath);
    EXPECT_EQ(elf.machine(), EM_ARM);
    const auto& attrs = elf.armAttributes();
    // A tag the file lacks reads as 0, so the comparisons below fail with a message instead of
    // at() throwing.
    auto attr = [&](unsigned tag) { return attrs.count(tag) ? attrs.at(tag) : 0u; };
    ASSERT_TRUE(attrs.count(ArmAttr::kCpuArch));
    unsigned arch = attr(ArmAttr::kCpuArch);
    EXPECT_TRUE(std::find(arches.begin(), arches.end(), arch) != arches.end()) << "Tag_CPU_arch " << arch;
    EXPECT_EQ(attr(ArmAttr::kCpuArchProfile), ArmAttr::kProfileM);
    EXPECT_EQ(attr(ArmAttr::kThumbIsaUse), thumbIsa);
}

} // namespace

void ExpectArmv6MThumb(const std::string& imagePath)
{
    ExpectMProfile(imagePath, {ArmAttr::kArchV6M, ArmAttr::kArchV6SM}, ArmAttr::kThumb1);
}

void ExpectArmv7MThumb2(const std::string& imagePath)
{
    // The v7 architecture value does not name a profile, so it means ARMv7-M only together with
    // the M profile that ExpectMProfile checks. The 2 is the Thumb use that includes 32-bit
    // Thumb-2 instructions.
    ExpectMProfile(imagePath, {ArmAttr::kArchV7}, 2);
}

std::vector<std::string> FlmCheckProblems(const std::string& build,
                                          const std::vector<ImageCheck::PrgDataGlobal>& globals)
{
    ElfImage elf(ImageDir() + "/" + build + ".FLM");
    ImageCheck::Options options;
    options.callGraphFiles = CallGraphFiles(ImageDir() + "/" + build + ".dir");
    options.prgDataGlobals = globals;
    return ImageCheck::Run(elf, options);
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part)
{
    for (const std::string& problem : problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

void ExpectCheckedFlmLayout(const std::string& name, const std::vector<ImageCheck::PrgDataGlobal>& globals,
                            const std::vector<std::uint8_t>& prgData)
{
    // Comparing with an empty list, rather than testing empty(), makes a failure print the
    // problems found.
    EXPECT_EQ(FlmCheckProblems(name, globals), std::vector<std::string>{}) << name;
    ElfImage elf(ImageDir() + "/" + name + ".FLM");
    const ElfImage::Section* code = elf.section("PrgCode");
    const ElfImage::Section* data = elf.section("PrgData");
    ASSERT_TRUE(code && data);
    EXPECT_EQ(code->addr, 0u);
    // PrgCode starts at 0, so its size is also its end, rounded up to a word: a size of 0x1236
    // puts PrgData at 0x1238.
    EXPECT_EQ(data->addr, (code->size + 3) & ~3u);
    EXPECT_EQ(data->data, prgData);
}

void ExpectPrgDataGlobalAt(const std::string& imagePath, const char* symbol, std::uint32_t offset)
{
    ElfImage elf(imagePath);
    const ElfImage::Symbol* global = elf.symbol(symbol);
    ASSERT_NE(global, nullptr) << symbol;
    EXPECT_EQ(global->value, elf.section("PrgData")->addr + offset) << symbol;
    EXPECT_EQ(global->size, 4u) << symbol;
    EXPECT_EQ(global->bind, unsigned(STB_GLOBAL)) << symbol;
    EXPECT_EQ(elf.sectionName(global->section), "PrgData") << symbol;
}

void ExpectIarLayout(const std::string& imagePath, const std::vector<SymbolPlace>& places)
{
    ElfImage elf(imagePath);
    for (const SymbolPlace& row : places) {
        const ElfImage::Symbol* symbol = elf.symbol(row.symbol);
        // ASSERT leaves this function at the first missing symbol, so later rows and the layout
        // checks are not run.
        ASSERT_NE(symbol, nullptr) << row.symbol;
        EXPECT_EQ(symbol->value, row.addr) << row.symbol;
        if (row.size) {
            EXPECT_EQ(symbol->size, row.size) << row.symbol;
        }
    }
    EXPECT_EQ(elf.entry(), elf.symbol("FlashInitEntry")->value);
    EXPECT_EQ(elf.section(".vectors")->addr, 0x20000000u);
    // Eight 4-byte vectors end at 0x20000020; the code starts 32 bytes further on.
    EXPECT_EQ(elf.section(".vectors")->size, 32u);
    EXPECT_EQ(elf.section(".text")->addr, 0x20000040u);
    for (const char* name : {"FlashInitEntry", "FlashWriteEntry", "FlashEraseWriteEntry", "FlashBreak",
                             "FlashInit", "FlashWrite", "FlashErase"})
        EXPECT_NE(elf.symbol(name), nullptr) << name;
}

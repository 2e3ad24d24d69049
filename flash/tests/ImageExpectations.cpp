// Checks of the image files shared by the controllers' image tests.
#include "ImageExpectations.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>

#include "ElfImage.h"
#include "FlashImages.h"
#include "ImageCheck.h"

namespace {

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = value & 0xFF;
    bytes[at + 1] = (value >> 8) & 0xFF;
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value);
    Put16(bytes, at + 2, value >> 16);
}

} // namespace

std::vector<std::uint8_t> ExpectedFlashDevice(const FlmRecordFields& fields)
{
    std::vector<std::uint8_t> bytes(4256, 0);
    Put16(bytes, 0, 0x0101);
    std::memcpy(&bytes[2], fields.devName, std::strlen(fields.devName));
    Put16(bytes, 130, 1);
    Put32(bytes, 132, fields.devAdr);
    Put32(bytes, 136, fields.szDev);
    Put32(bytes, 140, fields.szPage);
    Put32(bytes, 144, 0);
    bytes[148] = 0xFF;
    Put32(bytes, 152, fields.toProg);
    Put32(bytes, 156, fields.toErase);
    Put32(bytes, 160, fields.szPage);
    Put32(bytes, 164, 0);
    Put32(bytes, 168, 0xFFFFFFFF);
    Put32(bytes, 172, 0xFFFFFFFF);
    return bytes;
}

void ExpectArmv6MThumb(const std::string& imagePath)
{
    ElfImage elf(imagePath);
    EXPECT_EQ(elf.machine(), EM_ARM);
    const auto& attrs = elf.armAttributes();
    ASSERT_TRUE(attrs.count(ArmAttr::kCpuArch));
    unsigned arch = attrs.at(ArmAttr::kCpuArch);
    EXPECT_TRUE(arch == ArmAttr::kArchV6M || arch == ArmAttr::kArchV6SM) << "Tag_CPU_arch " << arch;
    EXPECT_EQ(attrs.count(ArmAttr::kCpuArchProfile) ? attrs.at(ArmAttr::kCpuArchProfile) : 0u,
              ArmAttr::kProfileM);
    EXPECT_EQ(attrs.count(ArmAttr::kThumbIsaUse) ? attrs.at(ArmAttr::kThumbIsaUse) : 0u,
              ArmAttr::kThumb1);
}

void ExpectCheckedFlmLayout(const std::string& name, const std::vector<std::uint8_t>& prgData)
{
    ElfImage elf(ImageDir() + "/" + name + ".FLM");
    ImageCheck::Options options;
    options.callGraphFiles = CallGraphFiles(ImageDir() + "/" + name + ".dir");
    EXPECT_EQ(ImageCheck::Run(elf, options), std::vector<std::string>{});
    const ElfImage::Section* code = elf.section("PrgCode");
    const ElfImage::Section* data = elf.section("PrgData");
    ASSERT_TRUE(code && data);
    EXPECT_EQ(code->addr, 0u);
    EXPECT_EQ(data->addr, (code->size + 3) & ~3u);
    EXPECT_EQ(data->data, prgData);
}

void ExpectIarLayout(const std::string& imagePath, const std::vector<SymbolPlace>& places)
{
    ElfImage elf(imagePath);
    for (const SymbolPlace& row : places) {
        const ElfImage::Symbol* symbol = elf.symbol(row.symbol);
        ASSERT_NE(symbol, nullptr) << row.symbol;
        EXPECT_EQ(symbol->value, row.addr) << row.symbol;
        if (row.size) {
            EXPECT_EQ(symbol->size, row.size) << row.symbol;
        }
    }
    EXPECT_EQ(elf.entry(), elf.symbol("FlashInitEntry")->value);
    EXPECT_EQ(elf.section(".vectors")->addr, 0x20000000u);
    EXPECT_EQ(elf.section(".vectors")->size, 32u);
    EXPECT_EQ(elf.section(".text")->addr, 0x20000040u);
    for (const char* name : {"FlashInitEntry", "FlashWriteEntry", "FlashEraseWriteEntry", "FlashBreak",
                             "FlashInit", "FlashWrite", "FlashErase"})
        EXPECT_NE(elf.symbol(name), nullptr) << name;
}

// The image files themselves: the FlashDevice record byte for byte, the instruction set
// recorded in the build attributes, the FLM and IAR layouts, and the build check rejecting
// images that the host could not run unrelocated.
#include <elf.h>
#include <gtest/gtest.h>

#include "FlashImages.h"
#include "ImageCheck.h"

namespace {

// The record as the device table gives it: offsets and values of the FLM interface.
std::vector<std::uint8_t> ExpectedRecord(const KrImage& image)
{
    return FlmRecordBytes({image.devName, image.devAdr, image.szDev, image.szPage, 100, 100});
}

class FlmImageTest : public ::testing::TestWithParam<KrImage> {};

TEST_P(FlmImageTest, FlashDeviceRecordMatchesTheDeviceTableByteForByte)
{
    ElfImage elf(ImagePath(GetParam()));
    const ElfImage::Symbol* record = elf.symbol("FlashDevice");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(elf.sectionName(record->section), "DevDscr");
    ASSERT_EQ(record->size, 4256u);
    EXPECT_EQ(elf.bytesAt(record->value, record->size), ExpectedRecord(GetParam()));
}

TEST_P(FlmImageTest, PassesTheBuildCheckWithCodeAtZeroAndDataRightAfter)
{
    ElfImage elf(ImagePath(GetParam()));
    ImageCheck::Options options;
    options.callGraphFiles = CallGraphFiles(ImageDir() + "/" + GetParam().name + ".dir");
    EXPECT_EQ(ImageCheck::Run(elf, options), std::vector<std::string>{});
    const ElfImage::Section* code = elf.section("PrgCode");
    const ElfImage::Section* data = elf.section("PrgData");
    ASSERT_TRUE(code && data);
    EXPECT_EQ(code->addr, 0u);
    EXPECT_EQ(data->addr, (code->size + 3) & ~3u);
    EXPECT_EQ(data->data, std::vector<std::uint8_t>(4, 0)) << "PrgData holds one zero word";
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, FlmImageTest,
                         ::testing::ValuesIn(KrImagesOf({Area::Code, Area::Config, Area::Data})),
                         ImageTestName);

class AnyImageTest : public ::testing::TestWithParam<KrImage> {};

// Unicorn runs every M-class image as a Cortex-M33, so the instruction set is taken from the
// attributes the compiler and linker recorded.
TEST_P(AnyImageTest, IsBuiltForArmv6MThumb)
{
    ElfImage elf(ImagePath(GetParam()));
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

INSTANTIATE_TEST_SUITE_P(KeyRegister, AnyImageTest, ::testing::ValuesIn(KrImages()),
                         ImageTestName);

TEST(IarLoaderImage, PlacesItsBlocksWhereTheDebuggerLooksForThem)
{
    ElfImage elf(ImagePath(KrImageNamed("FlashTQ6E55x_DataFlash")));
    struct Expect {
        const char* symbol;
        std::uint32_t addr;
        std::uint32_t size; // 0: not checked
    };
    const Expect table[] = {
        {"FlashBufferStart", 0x20000400, 0}, {"FlashBufferEnd", 0x20000B94, 0},
        {"theFlashParams", 0x20000B94, 20},  {"__argc", 0x20000BA8, 4},
        {"__argvbuf", 0x20000BAC, 64},       {"__argv", 0x20000BEC, 20},
        {"__stack_start", 0x20000C00, 0},    {"__stack_top", 0x20001000, 0},
    };
    for (const Expect& row : table) {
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

TEST(ImageCheckTest, RejectsImagesTheHostCouldNotRunUnrelocated)
{
    struct Case {
        const char* fixture;
        const char* problem; // part of the expected complaint
    };
    const Case cases[] = {
        {"Bad_abs32", "R_ARM_ABS32"},
        {"Bad_data", "writable section .bss"},
        {"Bad_stack", "EraseSector needs"},
        {"Bad_got", "section .got"},
    };
    for (const Case& c : cases) {
        std::string dir = ImageDir() + "/fixtures/";
        ElfImage elf(dir + c.fixture + ".FLM");
        ImageCheck::Options options;
        options.callGraphFiles = CallGraphFiles(dir + c.fixture + ".dir");
        auto problems = ImageCheck::Run(elf, options);
        bool found = false;
        for (const std::string& problem : problems)
            found = found || problem.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.fixture << " should be rejected for \"" << c.problem << "\"";
    }
}

} // namespace

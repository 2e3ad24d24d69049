// The image files themselves: the FlashDevice record byte for byte, the instruction set
// recorded in the build attributes, the FLM and IAR layouts, and the build check rejecting
// images that the host could not run unrelocated.
#include <gtest/gtest.h>

#include "FlashImages.h"
#include "ImageCheck.h"
#include "ImageExpectations.h"

namespace {

class FlmImageTest : public ::testing::TestWithParam<KrImage> {};

TEST_P(FlmImageTest, FlashDeviceRecordMatchesTheDeviceTableByteForByte)
{
    ElfImage elf(ImagePath(GetParam()));
    const ElfImage::Symbol* record = elf.symbol("FlashDevice");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(elf.sectionName(record->section), "DevDscr");
    ASSERT_EQ(record->size, 4256u);
    const KrImage& image = GetParam();
    EXPECT_EQ(elf.bytesAt(record->value, record->size),
              ExpectedFlashDevice({image.devName, image.devAdr, image.szDev, image.szPage, 100, 100}));
}

TEST_P(FlmImageTest, PassesTheBuildCheckWithCodeAtZeroAndDataRightAfter)
{
    ExpectCheckedFlmLayout(GetParam().name, std::vector<std::uint8_t>(4, 0));
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, FlmImageTest,
                         ::testing::ValuesIn(KrImagesOf({Area::Code, Area::Config, Area::Data})),
                         ImageTestName);

class AnyImageTest : public ::testing::TestWithParam<KrImage> {};

TEST_P(AnyImageTest, IsBuiltForArmv6MThumb)
{
    ExpectArmv6MThumb(ImagePath(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(KeyRegister, AnyImageTest, ::testing::ValuesIn(KrImages()),
                         ImageTestName);

TEST(IarLoaderImage, PlacesItsBlocksWhereTheDebuggerLooksForThem)
{
    ExpectIarLayout(ImagePath(KrImageNamed("FlashTQ6E55x_DataFlash")),
                    {
                        {"FlashBufferStart", 0x20000400, 0}, {"FlashBufferEnd", 0x20000B94, 0},
                        {"theFlashParams", 0x20000B94, 20},  {"__argc", 0x20000BA8, 4},
                        {"__argvbuf", 0x20000BAC, 64},       {"__argv", 0x20000BEC, 20},
                        {"__stack_start", 0x20000C00, 0},    {"__stack_top", 0x20001000, 0},
                    });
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

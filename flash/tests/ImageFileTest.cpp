// The image files themselves: the FlashDevice record byte for byte, the instruction set
// recorded in the build attributes, the FLM and IAR layouts, and the build check rejecting
// images that the host could not run unrelocated or whose PrgData is not what their build
// declares.
#include <gtest/gtest.h>

#include "FlashImages.h"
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
    ExpectCheckedFlmLayout(GetParam().name, {}, std::vector<std::uint8_t>(4, 0));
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
    for (const Case& c : cases)
        EXPECT_TRUE(Mentions(FlmCheckProblems(std::string("fixtures/") + c.fixture), c.problem))
            << c.fixture << " should be rejected for \"" << c.problem << "\"";
}

// The check accepts a PrgData global only where the build declares it, as declared, for the
// images of every kind that keep one and those that keep none.
TEST(ImageCheckTest, HoldsPrgDataToTheDeclaredGlobals)
{
    struct Case {
        const char* build;
        std::vector<ImageCheck::PrgDataGlobal> globals;
        const char* problem;
    };
    const Case cases[] = {
        {"TQ8B859_CODE_Flash", {}, "PrgData holds 8 bytes, not 4"},
        {"TQ8B859_DATA_Flash", {{"ECCMR_TEMP", 0}}, "ECCMR_TEMP starts as 3, not the declared 0"},
        {"TQ8B858_CODE_Flash", {{"sizeoption", 3}}, "sizeoption must be a 4-byte object"},
        {"TQ8B807_CODE_Flash", {{"ECCMR_TEMP", 3}}, "PrgData holds 4 bytes, not 8"},
        {"tz70d4x72-flashloader", {}, "PrgData holds 8 bytes, not 4"},
        {"tz70d4x72-flashloader", {{"ECCMR_TEMP", 0}}, "ECCMR_TEMP must be a 4-byte object"},
        {"TQ6B754-flashloader", {{"sizeoption", 0}}, "PrgData holds 4 bytes, not 8"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Mentions(FlmCheckProblems(c.build, c.globals), c.problem))
            << c.build << " should be rejected for \"" << c.problem << "\"";
}

} // namespace

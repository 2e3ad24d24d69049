// The command-register image files: the FlashDevice record byte for byte, the ARMv7-M build
// attributes, and PrgData held by the build check to the zero word plus, on TQ8B85x images,
// ECCMR_TEMP (initial value 3) right after it.
#include <gtest/gtest.h>

#include "CommandRegisterImages.h"
#include "ImageExpectations.h"

namespace {

// The globals expected after PrgData's zero word, with their initial values. TQ8B80x images save
// no ECC mode and so declare none.
std::vector<ImageCheck::PrgDataGlobal> DeclaredGlobals(const CrImage& image)
{
    if (image.tq8b85x())
        return {{"ECCMR_TEMP", 3}};
    return {};
}

// The file name without directory and extension; its suffix must stay in step with CrImagePath.
std::string BuildName(const CrImage& image, bool pollTest)
{
    return std::string(image.name) + (pollTest ? "_polltest" : "");
}

class CrImageFile : public ::testing::TestWithParam<CrImage> {};

TEST_P(CrImageFile, FlashDeviceRecordMatchesTheDeviceTableByteForByte)
{
    const CrImage& image = GetParam();
    std::vector<std::uint8_t> expected =
        ExpectedFlashDevice({image.devName, image.devAdr, image.szDev, image.szPage, 1000, 3000});
    // The poll-test build must carry the same record as the released one.
    for (bool pollTest : {false, true}) {
        ElfImage elf(CrImagePath(image, pollTest));
        const ElfImage::Symbol* record = elf.symbol("FlashDevice");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(elf.sectionName(record->section), "DevDscr");
        // Checked before the bytes are fetched, so a record of the wrong size stops here instead
        // of giving a long byte difference.
        ASSERT_EQ(record->size, 4256u);
        EXPECT_EQ(elf.bytesAt(record->value, record->size), expected) << elf.path();
    }
}

TEST_P(CrImageFile, IsBuiltForArmv7MThumb2)
{
    ExpectArmv7MThumb2(CrImagePath(GetParam()));
}

TEST_P(CrImageFile, PrgDataHoldsTheZeroWordThenOnTq8b85xImagesEccmrTemp)
{
    const CrImage& image = GetParam();
    // Words are stored little-endian, so the initial value 3 appears as the bytes 3, 0, 0, 0.
    std::vector<std::uint8_t> prgData = image.tq8b85x() ? std::vector<std::uint8_t>{0, 0, 0, 0, 3, 0, 0, 0}
                                                        : std::vector<std::uint8_t>(4, 0);
    for (bool pollTest : {false, true})
        ExpectCheckedFlmLayout(BuildName(image, pollTest), DeclaredGlobals(image), prgData);
    // Offset 4 is where the flow test reads the saved mode, so moving the global breaks both
    // tests.
    if (image.tq8b85x())
        ExpectPrgDataGlobalAt(CrImagePath(image), "ECCMR_TEMP", 4);
    else
        EXPECT_EQ(ElfImage(CrImagePath(image)).symbol("ECCMR_TEMP"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, CrImageFile, ::testing::ValuesIn(CrImages()), CrImageTestName);

} // namespace

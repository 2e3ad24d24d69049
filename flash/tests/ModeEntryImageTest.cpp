// The mode-entry image files: the FlashDevice records byte for byte, the build check and the
// PrgData layout (with the older image's `sizeoption` right after the zero word), ARMv6-M
// build attributes, and the IAR loader's RAM layout with its code below the flash buffer.
#include <gtest/gtest.h>

#include "ImageExpectations.h"
#include "ModeEntryImages.h"

namespace {

TEST(ModeEntryImageFile, FlashDeviceRecordsMatchTheDeviceTableByteForByte)
{
    struct Row {
        const char* image;
        FlmRecordFields fields;
    };
    const Row rows[] = {
        // The name's 128KB and the 64 KB size disagree; both are kept as the table has them.
        {"TQ6B754-flashloader", {"TQ6B754 128KB (01)", 0x0, 0x10000, 0x200, 10000, 10000}},
        {"tz70d4x72-flashloader",
         {"TZ70D4x72 64KB (04)IOSC=40MHz,ChipERS=3.0ms,ERS=3.0ms,PGM=3.0ms,PrePGM=3.0ms", 0x0, 0x10000, 0x80,
          10000, 10000}},
    };
    for (const Row& row : rows) {
        ElfImage elf(MeImagePath(MeImageNamed(row.image)));
        const ElfImage::Symbol* record = elf.symbol("FlashDevice");
        ASSERT_NE(record, nullptr) << row.image;
        EXPECT_EQ(elf.sectionName(record->section), "DevDscr") << row.image;
        ASSERT_EQ(record->size, 4256u) << row.image;
        EXPECT_EQ(elf.bytesAt(record->value, record->size), ExpectedFlashDevice(row.fields)) << row.image;
    }
}

TEST(ModeEntryImageFile, PassesTheBuildCheckWithItsPrgData)
{
    ExpectCheckedFlmLayout("TQ6B754-flashloader", {}, std::vector<std::uint8_t>(4, 0));
    ExpectCheckedFlmLayout("tz70d4x72-flashloader", {{"sizeoption", 0}}, std::vector<std::uint8_t>(8, 0));
}

// The image reaches sizeoption as r9 + 4, so the symbol must be exactly there.
TEST(ModeEntryImageFile, SizeOptionIsTheGlobalRightAfterTheZeroWord)
{
    ExpectPrgDataGlobalAt(MeImagePath(MeImageNamed("tz70d4x72-flashloader")), "sizeoption", 4);
}

class ModeEntryAnyImage : public ::testing::TestWithParam<MeImage> {};

TEST_P(ModeEntryAnyImage, IsBuiltForArmv6MThumb)
{
    ExpectArmv6MThumb(MeImagePath(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ModeEntry, ModeEntryAnyImage, ::testing::ValuesIn(MeImages()), MeImageTestName);

TEST(ModeEntryImageFile, IarLoaderPlacesItsBlocksWhereTheDebuggerLooksForThem)
{
    ExpectIarLayout(MeImagePath(MeImageNamed("TQ6H606_IAR_Flashloader")),
                    {
                        {"FlashBufferStart", 0x20000300, 0}, {"FlashBufferEnd", 0x20003B94, 0},
                        {"theFlashParams", 0x20003B94, 20},  {"__argc", 0x20003BA8, 4},
                        {"__argvbuf", 0x20003BAC, 64},       {"__argv", 0x20003BEC, 20},
                        {"__stack_start", 0x20003C00, 0},    {"__stack_top", 0x20004000, 0},
                    });
}

// 704 bytes from 0x20000040 up to the buffer; the link fails outright when the code is larger
// (see the flash_iar_loader_overflow test).
TEST(ModeEntryImageFile, IarLoaderCodeEndsBelowTheFlashBuffer)
{
    ElfImage elf(MeImagePath(MeImageNamed("TQ6H606_IAR_Flashloader")));
    const ElfImage::Section* text = elf.section(".text");
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->addr + text->size, 0x20000300u) << text->size << " bytes of code";
    EXPECT_NE(elf.symbol("EraseSector"), nullptr) << "the loader's own routine";
}

} // namespace

// The command-register image files: the FlashDevice record byte for byte, the ARMv7-M build
// attributes, and PrgData held by the build check to the zero word plus, on TQ8B85x images,
// ECCMR_TEMP (initial value 3) right after it.
#include <elf.h>
#include <gtest/gtest.h>

#include "CommandRegisterImages.h"
#include "ImageCheck.h"

namespace {

std::vector<ImageCheck::PrgDataGlobal> DeclaredGlobals(const CrImage& image)
{
    if (image.tq8b85x())
        return {{"ECCMR_TEMP", 3}};
    return {};
}

std::vector<std::string> CheckProblems(const CrImage& image, bool pollTest,
                                       const std::vector<ImageCheck::PrgDataGlobal>& globals)
{
    ElfImage elf(CrImagePath(image, pollTest));
    ImageCheck::Options options;
    std::string build = std::string(image.name) + (pollTest ? "_polltest" : "");
    options.callGraphFiles = CallGraphFiles(ImageDir() + "/" + build + ".dir");
    options.prgDataGlobals = globals;
    return ImageCheck::Run(elf, options);
}

class CrImageFile : public ::testing::TestWithParam<CrImage> {};

TEST_P(CrImageFile, FlashDeviceRecordMatchesTheDeviceTableByteForByte)
{
    const CrImage& image = GetParam();
    std::vector<std::uint8_t> expected =
        FlmRecordBytes({image.devName, image.devAdr, image.szDev, image.szPage, 1000, 3000});
    for (bool pollTest : {false, true}) {
        ElfImage elf(CrImagePath(image, pollTest));
        const ElfImage::Symbol* record = elf.symbol("FlashDevice");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(elf.sectionName(record->section), "DevDscr");
        ASSERT_EQ(record->size, 4256u);
        EXPECT_EQ(elf.bytesAt(record->value, record->size), expected) << elf.path();
    }
}

TEST_P(CrImageFile, IsBuiltForArmv7MThumb2)
{
    ElfImage elf(CrImagePath(GetParam()));
    EXPECT_EQ(elf.machine(), EM_ARM);
    const auto& attrs = elf.armAttributes();
    auto attr = [&](unsigned tag) { return attrs.count(tag) ? attrs.at(tag) : 0u; };
    EXPECT_EQ(attr(ArmAttr::kCpuArch), ArmAttr::kArchV7);
    EXPECT_EQ(attr(ArmAttr::kCpuArchProfile), ArmAttr::kProfileM);
    EXPECT_EQ(attr(ArmAttr::kThumbIsaUse), 2u) << "Thumb-2";
}

TEST_P(CrImageFile, PrgDataHoldsTheZeroWordThenOnTq8b85xImagesEccmrTemp)
{
    const CrImage& image = GetParam();
    for (bool pollTest : {false, true})
        EXPECT_EQ(CheckProblems(image, pollTest, DeclaredGlobals(image)), std::vector<std::string>{});
    ElfImage elf(CrImagePath(image));
    const ElfImage::Section* data = elf.section("PrgData");
    ASSERT_NE(data, nullptr);
    const ElfImage::Symbol* temp = elf.symbol("ECCMR_TEMP");
    if (image.tq8b85x()) {
        EXPECT_EQ(data->data, (std::vector<std::uint8_t>{0, 0, 0, 0, 3, 0, 0, 0}));
        ASSERT_NE(temp, nullptr);
        EXPECT_EQ(temp->value, data->addr + 4);
    } else {
        EXPECT_EQ(data->data, std::vector<std::uint8_t>(4, 0));
        EXPECT_EQ(temp, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(CommandRegister, CrImageFile, ::testing::ValuesIn(CrImages()), CrImageTestName);

// The check accepts a PrgData global only where the build declares it, as declared.
TEST(CrImageCheck, HoldsPrgDataToTheDeclaredGlobals)
{
    struct Case {
        const char* image;
        std::vector<ImageCheck::PrgDataGlobal> globals;
        const char* problem;
    };
    const Case cases[] = {
        {"TQ8B859_CODE_Flash", {}, "PrgData holds 8 bytes, not 4"},
        {"TQ8B859_DATA_Flash", {{"ECCMR_TEMP", 0}}, "ECCMR_TEMP starts as 3, not the declared 0"},
        {"TQ8B858_CODE_Flash", {{"sizeoption", 3}}, "sizeoption must be a 4-byte object"},
        {"TQ8B807_CODE_Flash", {{"ECCMR_TEMP", 3}}, "PrgData holds 4 bytes, not 8"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const std::string& problem : CheckProblems(CrImageNamed(c.image), false, c.globals))
            found = found || problem.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.image << " should be rejected for \"" << c.problem << "\"";
    }
}

} // namespace

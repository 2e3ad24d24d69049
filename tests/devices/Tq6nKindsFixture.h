// Test helpers of the TQ6N kind tests (LPUART, smart card, I2C, AES-128, CRC, TRNG, TS): a
// generated function compared with its golden file, the messages that name one entry, and a
// kind's field table. The block, pin and generation helpers are those of the TQ6B50x tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tq6b50Fixture.h"
#include "Tq6nFixture.h"

namespace tq6nkinds {

using b50test::Blame;
using b50test::Enable;
using b50test::GeneratedFile;
using b50test::GeneratePeri;
using b50test::Section;

inline std::string KindGolden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6n/" + name;
}

// Function `function` of Peri.c, with the handler written after it, against a golden file.
inline ::testing::AssertionResult SectionMatchesGolden(const std::string& peri, const std::string& function,
                                                       const std::string& golden)
{
    TempDir dir;
    const std::string path = dir / (function + ".c");
    WriteFileBytes(path, Section(peri, function));
    return FileMatchesGolden(path, KindGolden(golden));
}

// The messages of the output list that name `entry` ("LPUART0 : ..."), in their order.
inline std::vector<std::string> MessagesOf(const HeadlessContext& ctx, const std::string& entry)
{
    std::vector<std::string> named;
    for (const std::string& m : b50test::Messages(ctx))
        if (m.rfind(entry + " : ", 0) == 0)
            named.push_back(m);
    return named;
}

// The field table of the kind of blocks `id`.
inline const PropDesc* FieldsOf(CDev_Parent& dev, const std::string& id)
{
    return tq6ntest::Frame(dev).SpecOf(id)->kind->fields;
}

// Generates the project of `dev` and returns Peri.h.
inline std::string GeneratedHeader(CDev_Parent& dev)
{
    TempDir dir;
    GeneratePeri(dev, dir);
    return ReadFileBytes(GeneratedFile(dir, "Peri.h"));
}

// One edit of a page through the shell's edit sequence.
struct PageEditRow {
    const char* group;
    const char* item;
    const char* value;
};

inline void EditAll(CDev_Parent& dev, PropertyGrid& grid, const std::vector<PageEditRow>& edits)
{
    for (const PageEditRow& e : edits)
        ASSERT_TRUE(tdtest::Edit(dev, grid, e.group, e.item, e.value)) << e.group << " / " << e.item;
}

// A text handed to the field engine and the bits it leaves in the block.
struct StoredEdit {
    const char* group;
    const char* item;
    const char* text;
    int word, shift, width;  // width 0: the whole word
    std::uint32_t stored;
};

// Each edit in turn through CDev_Parent::ApplyFieldEdit on `block`, itself without the page's
// refusal of values an item cannot take.
inline void ExpectStored(CDev_Parent& dev, RegImage& block, const PropDesc* fields, const std::vector<StoredEdit>& edits)
{
    for (const StoredEdit& e : edits) {
        EXPECT_TRUE(dev.ApplyFieldEdit(e.group, e.item, e.text, block, fields, 0));
        const std::uint32_t word = block.word[e.word];
        const std::uint32_t bits = e.width == 0 ? word : (word >> e.shift) & ((1u << e.width) - 1u);
        EXPECT_EQ(bits, e.stored) << e.item << " " << e.text;
    }
}

}  // namespace tq6nkinds

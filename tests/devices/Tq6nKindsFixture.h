// Test helpers of the TQ6N kind tests (LPUART, smart card, I2C, AES-128, CRC, TRNG, TS): a
// generated function compared with its golden file, the messages that name one entry, and a
// kind's field table. The block, pin and generation helpers are those of the TQ6B50x tests.
#pragma once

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

}  // namespace tq6nkinds

// Helpers of the timer, watchdog, free-run timer and encoder tests: a generated project, its
// files from a given Init_ function on, compared with golden files written by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "TableDrivenFixture.h"
#include "table_driven/ClockTables.h"

namespace timingtest {

using namespace tdtest;

inline std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tabledriven/" + name;
}

inline std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// Recomputes as the shell does after an edit, then generates into `dir`.
inline ::testing::AssertionResult GenerateInto(CDev_Parent& dev, const TempDir& dir)
{
    dev.RecalcDerived();
    if (!dev.GenerateCode(&dev, dir.path()))
        return ::testing::AssertionFailure() << "generation failed";
    return ::testing::AssertionSuccess();
}

// Peri.c from the separator line of `function` (from the declaration of its static callback
// where that stands before it, followed by an empty line) to its end; Peri.h from its prototype
// to its end.
inline std::string PeriFrom(const std::string& text, const std::string& function)
{
    const std::size_t head = text.find("void " + function + "(void)\n{");
    if (head == std::string::npos)
        return "<no " + function + ">";
    std::size_t from = text.rfind("//---", head);
    if (from == std::string::npos)
        return text.substr(head);
    if (from >= 3 && text.compare(from - 3, 3, ";\n\n") == 0) {
        const std::size_t line = text.rfind('\n', from - 3);
        const std::size_t begin = line == std::string::npos ? 0 : line + 1;
        if (text.compare(begin, 7, "static ") == 0)
            from = begin;
    }
    return text.substr(from);
}
inline std::string HeaderFrom(const std::string& text, const std::string& function)
{
    const std::size_t at = text.find("void " + function + "(void);");
    return at == std::string::npos ? "<no " + function + ">" : text.substr(at);
}

// Peri.c and Peri.h of the generated project, from `function` on, against the two golden files.
inline void ExpectInitGolden(const TempDir& dir, const std::string& function, const std::string& periGolden,
                             const std::string& headerGolden)
{
    const std::string peri = dir / "peri_part.c", header = dir / "peri_part.h";
    WriteFileBytes(peri, PeriFrom(ReadFileBytes(Generated(dir, "Peri.c")), function));
    WriteFileBytes(header, HeaderFrom(ReadFileBytes(Generated(dir, "Peri.h")), function));
    EXPECT_TRUE(FileMatchesGolden(peri, Golden(periGolden)));
    EXPECT_TRUE(FileMatchesGolden(header, Golden(headerGolden)));
}

// The calls of Init after the clock lines.
inline std::string InitCalls(const TempDir& dir)
{
    const std::string init = ReadFileBytes(Generated(dir, "Init.c"));
    const std::string clock = "\tSystemClock_Config();\n\n";
    const std::size_t at = init.find(clock);
    return at == std::string::npos ? init : init.substr(at + clock.size());
}

// MCLK 32 MHz from the HSI.
inline void Mclk32MHz(TableDrivenFamily& f)
{
    SetClock(f, td::kMclksel, f.isTQ8D406() ? 1 : 2);
}

// One page edit of a fresh small device and the word it must leave in the edited block.
struct StoredWord {
    const char* family;
    const char* entry;
    ItemEdit edit;
    const char* block;
    int instance;
    int word;
    std::uint32_t stored;
};

inline void ExpectStoredWords(PropertyGrid& grid, std::span<const StoredWord> cases)
{
    for (const StoredWord& c : cases) {
        auto dev = SmallDevice(c.family);
        const std::string what = std::string(c.family) + " " + c.edit.item + " " + c.edit.value;
        ASSERT_TRUE(EditPage(*dev, grid, c.entry, {c.edit})) << what;
        EXPECT_EQ(Family(*dev).Block(c.block, c.instance)->word[c.word], c.stored) << what;
    }
}

inline void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int index = dev.FindPeri(entry);
    ASSERT_GE(index, 0) << entry;
    dev.peris[static_cast<std::size_t>(index)].enabled = true;
}

}  // namespace timingtest

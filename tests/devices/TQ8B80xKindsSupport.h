// Helpers of the TQ8B80x kind tests: a page as lines, PCLK at 32 MHz or stopped, a small
// package whose pins carry functions twice, the check messages, and the parts of the generated
// files that follow init_GPIO, compared with golden files written by hand.
#pragma once

#include <string>
#include <vector>

#include "TQ8B80xFixture.h"

namespace tq8b80test {

// The page as "group" lines followed by "  item = value" lines.
inline std::vector<std::string> PageLines(const PropertyGrid& grid)
{
    std::vector<std::string> lines;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* group = grid.topLevel(g);
        lines.push_back(group->name());
        for (int i = 0; i < group->subItemCount(); ++i)
            lines.push_back("  " + group->subItem(i)->name() + " = " + group->subItem(i)->valueText());
    }
    return lines;
}

// MCLK, HCLK and PCLK at 32 MHz: the PLL's default output drives MCLK.
inline void Clocks32MHz(CDev_TQ8B80x& dev)
{
    SetClock(dev, tq8b80::kMclksel, 2);
    dev.RecalcDerived();
}

// PCLK at 0: MCLK from the sub oscillator, stopped, and the main crystal off too (no crystal pins
// asked for).
inline void StopPclk(CDev_TQ8B80x& dev)
{
    SetClock(dev, tq8b80::kMclksel, 1);
    SetClock(dev, tq8b80::kSxoscen, 0);
    SetClock(dev, tq8b80::kMxoscen, 0);
    dev.RecalcDerived();
}

// A device of the small fixture package, whose pins carry T3C, TXD0, SDA0 and SS0 twice, with the
// given entries enabled and no oscillator that needs crystal pins.
inline std::unique_ptr<CDev_TQ8B80x> TwicePinsDevice(std::initializer_list<const char*> enabled)
{
    auto made = tdtest::DeviceOf(tdtest::Fixture("tq8b80_small.txt"), "TQ8B80x");
    std::unique_ptr<CDev_TQ8B80x> dev(dynamic_cast<CDev_TQ8B80x*>(made.release()));
    if (!dev)
        return nullptr;
    for (const char* entry : enabled)
        dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].enabled = true;
    SetClock(*dev, tq8b80::kMxoscen, 0);
    SetClock(*dev, tq8b80::kSxoscen, 0);
    return dev;
}

// Selects `function` on every pin that carries it.
inline void UseOnEveryPin(CDev_Parent& dev, const std::string& function)
{
    for (int pin = dev.FindPinByFunc(function, 0); pin > 0; pin = dev.FindPinByFunc(function, pin))
        dev.SelectPinFunc(pin, function);
}

// The check messages of the kinds, without the clock's own.
inline std::vector<std::string> KindMessages(const std::vector<std::string>& messages)
{
    std::vector<std::string> kept;
    for (const std::string& m : messages)
        if (m.rfind("Clock : ", 0) != 0)
            kept.push_back(m);
    return kept;
}

inline int BlameOf(const CDev_Parent& dev, const std::string& entry)
{
    const int index = dev.FindPeri(entry);
    return index < 0 ? -2 : dev.peris[static_cast<std::size_t>(index)].errTarget;
}

// The check messages without the count line.
inline std::vector<std::string> CheckMessages(const HeadlessContext& ctx)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        lines.push_back(ctx.output.lines[i].substr(ctx.output.lines[i].find_first_not_of(' ')));
    return lines;
}

// What the kinds generate after the port set-up: Peri.c after init_GPIO (and its handlers),
// Peri.h after its prototype, and the Init.c calls after SystemClock_Config.
struct KindsOutput {
    std::string peri, header, init;
};

inline std::string After(const std::string& text, const std::string& mark)
{
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? "<no " + mark + ">" : text.substr(at + mark.size());
}

inline KindsOutput GenerateKinds(CDev_TQ8B80x& dev, const TempDir& dir)
{
    dev.RecalcDerived();
    EXPECT_TRUE(dev.GenerateCode(&dev, dir.path()));
    const std::string main = dir.path() + "/Source/Main/";
    const std::string peri = ReadFileBytes(main + "Peri.c");
    const std::size_t gpio = peri.find("void init_GPIO(void)\n{");
    const std::size_t end = gpio == std::string::npos ? gpio : peri.find("\n}\n\n", gpio);
    return {end == std::string::npos ? "<no init_GPIO>" : peri.substr(end + 4),
            After(ReadFileBytes(main + "Peri.h"), "void init_GPIO(void);\n"),
            After(ReadFileBytes(main + "Init.c"), "\tSystemClock_Config();\n\n")};
}

inline void ExpectKindsGolden(const KindsOutput& out, const TempDir& dir, const std::string& name)
{
    const std::string golden = TestsDir() + "/devices/golden/tq8b80/" + name;
    for (const auto& [text, suffix] : {std::pair{&out.peri, "_Peri.c"}, {&out.header, "_Peri.h"}, {&out.init, "_Init.c"}}) {
        const std::string part = dir / (std::string("part") + suffix);
        WriteFileBytes(part, *text);
        EXPECT_TRUE(FileMatchesGolden(part, golden + suffix)) << name << suffix;
    }
}

}  // namespace tq8b80test

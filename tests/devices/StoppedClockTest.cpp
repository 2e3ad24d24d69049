// A stopped system clock is told with the setting of the Clock page that starts it, on every
// family whose clock check tells it (the TQ6B50x-variant clock kind, TQ6H60x, the PLL families):
// the setting named, made, starts MCLK and the line goes; and the Clock entry is noted, so that
// the generation names SystemClock_Config's 0 Hz clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"

using namespace tdtest;

namespace {

// The Output pane's lines after the count, without their indent.
std::vector<std::string> CheckLines(const HeadlessContext& ctx)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        lines.push_back(ctx.output.lines[i].substr(ctx.output.lines[i].find_first_not_of(' ')));
    return lines;
}

bool Noted(const CDev_Parent& dev, const std::string& entry)
{
    const std::vector<std::string> noted = dev.Noted(CDev_Parent::NoteReason::NotComputable);
    return std::find(noted.begin(), noted.end(), entry) != noted.end();
}

// The sample device `part`; none where the sample has no such part.
std::unique_ptr<CDev_Parent> SamplePart(const std::string& part)
{
    for (const std::string& package : SamplePackages())
        for (auto& dev : LoadDevices(package))
            if (dev->partName == part)
                return std::move(dev);
    return nullptr;
}

}  // namespace

TEST(StoppedClock, TheClockLineNamesTheSettingThatStartsMclk)
{
    struct Case {
        const char* part;
        ItemEdit stop;  // a group of nullptr: a new project's MCLK is stopped already
        const char* told;
        ItemEdit start;
    };
    constexpr const char* kHirc = "Clock : System clock frequency is 0Hz, set HIRCEN Enable";
    constexpr ItemEdit kNone{nullptr, nullptr, nullptr};
    constexpr ItemEdit kHircOn{"External Oscillator", "HIRCEN", "Enable"};
    constexpr const char* kLsi = "Clock : System clock frequency is 0Hz, set LSI(500KHz) Use";
    constexpr ItemEdit kLsiOff{"Clock source", "LSI(500KHz)", "Not use"};
    constexpr ItemEdit kLsiOn{"Clock source", "LSI(500KHz)", "Use"};
    const Case cases[] = {
        {"TQ6B502", kNone, kHirc, kHircOn},
        {"TQ6B402", kNone, kHirc, kHircOn},
        {"TQ6E552", kNone, kHirc, kHircOn},
        {"TQ6N504", kNone, kHirc, kHircOn},
        {"TQ6N605", kNone, kHirc, kHircOn},
        {"TQ6N651", kNone, kHirc, kHircOn},
        {"TQ6W901", kNone, kHirc, kHircOn},
        {"TQ6H606", kNone, "Clock : System clock frequency is 0Hz, set LSICON Enable",
         {"Clock control reg.", "LSICON", "Enable"}},
        {"TQ6B602", kLsiOff, kLsi, kLsiOn},
        {"TQ6B652", kLsiOff, kLsi, kLsiOn},
        {"TQ6B704", kLsiOff, kLsi, kLsiOn},
    };
    int met = 0;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            const auto c = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const Case& k) { return dev->partName == k.part; });
            if (c == std::end(cases))
                continue;
            ++met;
            SCOPED_TRACE(c->part);
            HeadlessContext ctx;
            dev->BuildPeriList();
            Select(*dev, ctx.grid, "Clock");
            if (c->stop.group) {
                ASSERT_TRUE(Edit(*dev, ctx.grid, c->stop.group, c->stop.item, c->stop.value));
            }
            EXPECT_EQ(CheckLines(ctx), std::vector<std::string>{c->told});
            EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("Clock"))].errTarget, dev->FindPeri("Clock"));
            EXPECT_TRUE(Noted(*dev, "Clock"));

            ASSERT_TRUE(Edit(*dev, ctx.grid, c->start.group, c->start.item, c->start.value));
            EXPECT_EQ(CheckLines(ctx), std::vector<std::string>());
            EXPECT_FALSE(Noted(*dev, "Clock"));
        }
    }
    EXPECT_EQ(met, static_cast<int>(std::size(cases)));
}

// A PLL family's timer counts its selector on its first clock source and PCLK on the others: a
// stopped selector is told, by its name, only where the timer counts it.
TEST(StoppedClock, ATimerIsToldTheStoppedClockItCounts)
{
    struct Case {
        const char* entry;
        const char* group;     // of "Clock source"
        const char* selector;  // its first choice
        const char* pclk;
        const char* divisor;
        const char* told;  // on the selector, stopped
    };
    const Case cases[] = {
        {"TIMER10", "Control reg.", "MCCR1/divisor", "PCLK/divisor", "divisor",
         "TIMER10 : Timer1n (MCCR1) frequency is 0Hz, set LSI(500KHz) Use or Timer1n (MCCR1) input MCLK"},
        {"TIMER20", "Prescaler reg.", "MCCR2", "PCLK", "divisor(1~4096)",
         "TIMER20 : Timer2n (MCCR2) frequency is 0Hz, set LSI(500KHz) Use or Timer2n (MCCR2) input MCLK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::unique_ptr<CDev_Parent> dev = SamplePart("TQ6B602");
        ASSERT_TRUE(dev);
        HeadlessContext ctx;
        dev->BuildPeriList();
        // MCLK from HSI through the PLL's input; the selectors' LSI stopped.
        Select(*dev, ctx.grid, "Clock");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "HSI(32MHz)", "Use"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL input"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "LSI(500KHz)", "Not use"));
        dev->peris[static_cast<std::size_t>(dev->FindPeri(c.entry))].enabled = true;
        Select(*dev, ctx.grid, c.entry);
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, "Clock source", c.pclk));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", c.divisor, "4"));
        EXPECT_EQ(CheckLines(ctx), std::vector<std::string>());
        EXPECT_FALSE(Noted(*dev, c.entry));
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, "Clock source", c.selector));
        EXPECT_EQ(CheckLines(ctx), std::vector<std::string>{c.told});
        EXPECT_TRUE(Noted(*dev, c.entry));
    }
}

// A choice the page puts otherwise once made is no setting to name: with MCLK from the PLL
// output, the TQ6B70x page makes a PLL input of HSI(48M) HSI(48M/2) (and says so), so the
// stopped MCLK names HSI(48M/2), the input the user gets.
TEST(StoppedClock, AChoiceThePageChangesIsNotNamed)
{
    std::unique_ptr<CDev_Parent> dev = SamplePart("TQ6B704");
    ASSERT_TRUE(dev);
    HeadlessContext ctx;
    dev->BuildPeriList();
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "HSI(48MHz)", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "MOSC(XIN)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output"));
    EXPECT_EQ(CheckLines(ctx), std::vector<std::string>{"Clock : System clock frequency is 0Hz, set MainOSC Use or "
                                                        "PLL input HSI(48M/2) or MCLK input LSI(500K)"});
    // The input named is the one the page keeps, and it starts MCLK.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "HSI(48M/2)"));
    EXPECT_EQ(Value(ctx.grid, "PLL", "PLL input"), "HSI(48M/2)");
    EXPECT_EQ(CheckLines(ctx), std::vector<std::string>());
    // The one it passed over is put otherwise.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "HSI(48M)"));
    EXPECT_EQ(Value(ctx.grid, "PLL", "PLL input"), "HSI(48M/2)");
}

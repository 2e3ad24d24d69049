// Values the generated code cannot carry. A new project of every sample device with every entry
// ticked: each Init_ function that writes a value as the page shows it ("Error") or a prescaler
// as "0 - 1" belongs to an entry the checks tell of and note for the generation. Then, per kind
// group, a 0 Hz clock or a 0 divisor (the message, its blame, the noted entry, the text of the
// code) against a computable setting (no message, nothing noted).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TQ8B80xKindsSupport.h"
#include "Tq6b50Fixture.h"
#include "Tq6nKindsSupport.h"
#include "pll/PllFamily.h"
#include "register_style/TzFamily.h"

namespace {

using b50test::Blame;
using b50test::Enable;
using b50test::GeneratedFunction;
using b50test::Messages;

// A written line that carries a value as the page shows it, or a divisor of 0.
bool CarriesNoValue(const std::string& line)
{
    static const std::regex kError(R"((^|[^A-Za-z_])Error(;|\(ms\)|$))");
    return line.find("= 0 - 1;") != std::string::npos || std::regex_search(line, kError);
}

struct MarkedFunction {
    std::string name;  // "Init_TIMER10"
    std::string line;  // its first line that carries no value
};

// The Init_ functions of Peri.c with a line that carries no value (handlers are no functions of
// an entry).
std::vector<MarkedFunction> MarkedFunctions(const std::string& peri)
{
    static const std::regex kHead(R"(^void ((init|Init)_\w+)\(void\)$)");
    std::vector<MarkedFunction> marked;
    std::string function;
    std::istringstream in(peri);
    for (std::string line; std::getline(in, line);) {
        std::smatch head;
        if (std::regex_match(line, head, kHead)) {
            function = head[1];
        } else if (line.rfind("void ", 0) == 0) {
            function.clear();
        } else if (!function.empty() && CarriesNoValue(line)) {
            marked.push_back({function, line});
            function.clear();
        }
    }
    return marked;
}

// The entry whose Init_ function that is: "Init_TIMER10" is "TIMER10", "Init_TIMER30" is
// "TIMER30_PWM"; "" when the list has none.
std::string EntryOf(const CDev_Parent& dev, const std::string& function)
{
    const std::string unit = function.substr(function.find('_') + 1);
    for (const peri_pin_struct& e : dev.peris)
        if (EqualsNoCase(e.name, unit) || LowerAscii(e.name).rfind(LowerAscii(unit + "_"), 0) == 0)
            return e.name;
    return {};
}

bool Noted(const CDev_Parent& dev, const std::string& entry)
{
    const std::vector<std::string>& noted = dev.Noted(CDev_Parent::NoteReason::NotComputable);
    return std::any_of(noted.begin(), noted.end(), [&](const std::string& n) { return EqualsNoCase(n, entry); });
}

bool Told(const HeadlessContext& ctx, const std::string& entry)
{
    // The time message, the one of a clock it needs that does not run, or the one of a declared
    // divisor below its range, which the frame tells.
    for (const std::string& m : Messages(ctx))
        if (m == entry + " : Time setting is wrong" ||
            (m.rfind(entry + " : ", 0) == 0 && m.find(" frequency is 0Hz") != std::string::npos) ||
            (m.rfind(entry + " : ", 0) == 0 && m.find(" gives no clock, set ") != std::string::npos))
            return true;
    return false;
}

// Whether the entry was told what it cannot carry: the time message, or a declared divisor that
// gives no clock with the divisor to set ("<entry> : <item> 0 gives no clock, set <item> (1 to
// <largest>)").
bool ToldWhatItCannotCarry(const HeadlessContext& ctx, const std::string& entry)
{
    for (const std::string& m : Messages(ctx))
        if (m.rfind(entry + " : ", 0) == 0 && m.find(" gives no clock, set ") != std::string::npos)
            return true;
    return Told(ctx, entry);
}

// Whether the entry was told that its page shows a value as "Error" or "Stop" (what no check of
// its own found).
bool ToldFromPage(const HeadlessContext& ctx, const std::string& entry)
{
    for (const std::string& m : Messages(ctx))
        if (m.rfind(entry + " : ", 0) == 0 && (m.find(" is Error, ") != std::string::npos || m.find(" is Stop, ") != std::string::npos))
            return true;
    return false;
}

// The sample device of a family string as a new project makes it, made the current device.
std::unique_ptr<CDev_Parent> NewProject(const std::string& family)
{
    const std::string folder = family == "TQ8B85x" ? "dev_TQ8B80x" : "dev_" + family;
    auto dev = tdtest::SampleDevice(folder, family);
    if (dev) {
        dev->ResetDefaults();
        MakeCurrentDevice(*dev);
    }
    return dev;
}

// The shell's sequence after a tick: recompute and check.
void Checked(CDev_Parent& dev)
{
    dev.RecalcDerived();
    dev.RunChecks();
}

}  // namespace

TEST(NotComputable, ANewProjectOfEverySampleDeviceTellsWhatItsCodeCannotCarry)
{
    HeadlessContext ctx;
    int marked = 0;
    for (const std::string& package : tdtest::SamplePackages()) {
        for (auto& dev : tdtest::LoadDevices(package)) {
            SCOPED_TRACE(dev->partName);
            dev->devFolder = std::filesystem::path(package).parent_path().string();
            dev->ResetDefaults();
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            Checked(*dev);
            TempDir dir;
            ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
            for (const MarkedFunction& f : MarkedFunctions(ReadFileBytes(dir.path() + "/Source/Main/Peri.c"))) {
                ++marked;
                const std::string entry = EntryOf(*dev, f.name);
                ASSERT_FALSE(entry.empty()) << f.name;
                EXPECT_TRUE(ToldWhatItCannotCarry(ctx, entry)) << f.name << ": " << f.line;
                EXPECT_TRUE(Noted(*dev, entry)) << f.name << ": " << f.line;
            }
        }
    }
    // The six families that start at 0 Hz write "Error", and timers never edited "0 - 1".
    EXPECT_GT(marked, 0);
}

namespace {

// An entry of a new project whose rate or interval needs a clock, without one and with one.
struct ClockRow {
    const char* family;
    const char* entry;
    const char* function;
    std::function<void(CDev_Parent&)> set;   // the entry's setting, on the clock the row stops
    std::function<void(CDev_Parent&)> stop;  // from a new project to no clock
    std::function<void(CDev_Parent&)> run;   // from a new project to a running clock
    const char* text;                        // what the code writes without a clock; nullptr: nothing of its own
};

// Without the clock the entry is told (blaming "Clock") and noted, and its function carries
// `text`; with it, neither.
void ExpectToldWithoutAClock(const ClockRow& r)
{
    for (const bool clocked : {false, true}) {
        SCOPED_TRACE(std::string(r.family) + " " + r.entry + (clocked ? " with a clock" : " without a clock"));
        HeadlessContext ctx;
        auto dev = NewProject(r.family);
        ASSERT_NE(dev, nullptr);
        Enable(*dev, r.entry);
        r.set(*dev);
        (clocked ? r.run : r.stop)(*dev);
        Checked(*dev);
        EXPECT_EQ(Told(ctx, r.entry), !clocked);
        EXPECT_EQ(Noted(*dev, r.entry), !clocked);
        if (!clocked) {
            EXPECT_EQ(Blame(*dev, r.entry), dev->FindPeri("Clock"));
        }
        const std::string function = GeneratedFunction(*dev, r.function);
        ASSERT_FALSE(function.empty());
        if (r.text) {
            EXPECT_EQ(function.find(r.text) != std::string::npos, !clocked) << function;
        }
    }
}

const auto kNone = [](CDev_Parent&) {};
const auto kHircTq6b50 = [](CDev_Parent& d) { b50test::RunOnHirc(dynamic_cast<Tq6b50Family&>(d)); };
const auto kHircTq6n = [](CDev_Parent& d) { tq6nkinds::RunOnHirc(d); };

}  // namespace

// The rates the code writes as "Error" without a clock (the USART and SPI of the families that
// start at 0 Hz), and a rate TQ6B65x's SPI cannot give.
TEST(NotComputable, RatesWithoutAClock)
{
    const ClockRow rows[] = {
        {"TQ6B40x", "USART10", "Init_USART10", kNone, kNone, kHircTq6b50, "\tUSTConfigStruct.Baudrate = (int)Error;\n"},
        {"TQ6B50x", "USART13", "Init_USART13", kNone, kNone, kHircTq6b50, "\tUSTConfigStruct.Baudrate = (int)Error;\n"},
        {"TQ6E55x", "USART12", "Init_USART12", kNone, kNone, kHircTq6b50, "\tUSTConfigStruct.Baudrate = (int)Error;\n"},
        {"TQ6E55x", "SPI1", "Init_SPI1", kNone, kNone, kHircTq6b50, "\tSPIn_Config.Baudrate = (int)Error;\n"},
        {"TQ6N50x", "SPI0", "Init_SPI0", kNone, kNone, kHircTq6n, "\tSPIn_Config.Baudrate = (int)Error;\n"},
        {"TQ6N60x", "SPI2", "Init_SPI2", kNone, kNone, kHircTq6n, "\tSPIn_Config.Baudrate = (int)Error;\n"},
        {"TQ6N65x", "SPI1", "Init_SPI1", kNone, kNone, kHircTq6n, "\tSPIn_Config.Baudrate = (int)Error;\n"},
        {"TQ6B65x", "SPI20", "Init_SPI20", kNone, [](CDev_Parent& d) { dynamic_cast<PllFamily&>(d).mclkSel = 3; },
         kNone, nullptr},
    };
    for (const ClockRow& r : rows)
        ExpectToldWithoutAClock(r);
}

// The intervals the code writes into its comment as "Error" without a clock, and the count of
// TQ8B80x's free-run timer, written as it stood.
TEST(NotComputable, IntervalsWithoutAClock)
{
    const auto wdtOnPclk = [](CDev_Parent& d) { dynamic_cast<FamilyFrame&>(d).Block("WDT", 0)->word[6] = 1; };
    const auto stopPclk = [](CDev_Parent& d) { tq8b80test::StopPclk(dynamic_cast<CDev_TQ8B80x&>(d)); };
    const char* const comment = "\t// Interval Error(ms)\n";
    const ClockRow rows[] = {
        {"TQ6B50x", "WatchTimer", "Init_WatchTimer", kNone, kNone, kHircTq6b50, comment},
        {"TQ6E55x", "WatchTimer", "Init_WatchTimer", kNone, kNone, kHircTq6b50, comment},
        {"TQ6W90x", "WatchTimer", "Init_WatchTimer", kNone, kNone, kHircTq6n, comment},
        {"TQ6B50x", "WakeupTimer", "Init_WakeupTimer", kNone, kNone, kHircTq6b50, comment},
        {"TQ6B40x", "WDT", "Init_WDT", wdtOnPclk, kNone, kHircTq6b50, comment},
        {"TQ6N50x", "WDT", "Init_WDT", wdtOnPclk, kNone, kHircTq6n, comment},
        {"TQ8B80x", "WDT", "init_WDT", kNone, stopPclk, kNone, comment},
        {"TQ8B80x", "FreeRunTimer", "init_FRT", kNone, stopPclk, kNone, nullptr},
    };
    for (const ClockRow& r : rows)
        ExpectToldWithoutAClock(r);
}

// A timer whose divisor is 0 (never edited) on an internal clock: the code writes its prescaler
// as "0 - 1"; the check tells it blaming the timer itself and notes it. A divisor, or an external
// clock the divisor does not divide, leaves it silent.
TEST(NotComputable, TimerDivisorsThatDivideNothing)
{
    struct Row {
        const char* family;
        const char* entry;
        const char* function;
        const char* blocks;
        int instance;
        int divisorWord;
        void (*external)(RegImage&);  // on a clock the divisor does not divide; nullptr: none such
    };
    // The TQ6B50x-variant timers: the external-clock bit; TIMER30 and the PLL timers name the
    // input in a word of their own too.
    const auto ecn = [](RegImage& b) { b.word[0] |= 1u << 14; };
    const auto ec30 = [](RegImage& b) {
        b.word[0] |= 1u << 14;
        b.word[15] = 2;
    };
    const auto pllEcn = [](RegImage& b) {
        b.word[0] |= 1u << 14;
        b.word[6] = 2;
    };
    const auto pmupcsr = [](RegImage& b) { b.word[0] = (b.word[0] & ~0x70u) | 4u << 4; };
    const Row rows[] = {
        {"TQ6B50x", "TIMER10", "Init_TIMER10", "TIMER1", 0, 4, ecn},
        {"TQ6B50x", "TIMER21", "Init_TIMER21", "TIMER2", 1, 4, ecn},
        {"TQ6B50x", "TIMER30_PWM", "Init_TIMER30", "TIMER30", 0, 6, ec30},
        {"TQ6B40x", "TIMER12", "Init_TIMER12", "TIMER1", 2, 4, ecn},
        {"TQ6E55x", "TIMER15", "Init_TIMER15", "TIMER1", 5, 4, ecn},
        {"TQ6W90x", "TIMER20", "Init_TIMER20", "TIMER2", 0, 4, ecn},
        {"TQ6B60x", "TIMER13", "Init_TIMER13", "TIMER1", 3, 4, pllEcn},
        {"TQ6B65x", "TIMER20", "Init_TIMER20", "TIMER2", 0, 4, pllEcn},
        {"TQ6B70x", "TIMER30_PWM", "Init_TIMER30", "TIMER30", 0, 6, ec30},
        {"TQ6N50x", "TIMER40", "Init_TIMER40", "TIMER4", 0, 5, ecn},
        {"TQ6N60x", "TIMER50", "Init_TIMER50", "TIMER5", 0, 4, ecn},
        {"TQ8B80x", "TIMER3", "init_TIMER3", "TIMER", 3, 4, pmupcsr},
        {"TZ73Dx136", "TIMER0", "Init_TIMER0", "TIMER", 0, 2, nullptr},
        {"TZ70D4x72", "TIMER1", "Init_TIMER1", "TIMER", 1, 2, nullptr},
    };
    enum class Setting { NewProject, Divisor, External };
    for (const Row& r : rows) {
        for (const Setting s : {Setting::NewProject, Setting::Divisor, Setting::External}) {
            if (s == Setting::External && !r.external)
                continue;
            SCOPED_TRACE(std::string(r.family) + " " + r.entry + " setting " + std::to_string(static_cast<int>(s)));
            HeadlessContext ctx;
            auto dev = NewProject(r.family);
            ASSERT_NE(dev, nullptr);
            Enable(*dev, r.entry);
            RegImage* b = dynamic_cast<FamilyFrame&>(*dev).Block(r.blocks, r.instance);
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->word[r.divisorWord], 0u) << "a new project's divisor";
            if (s == Setting::Divisor)
                b->word[r.divisorWord] = 1;
            if (s == Setting::External)
                r.external(*b);
            Checked(*dev);
            // A divisor of 0 divides nothing: the entry is told (with the divisor to set where it
            // is declared) and blamed. With a divisor, or on
            // a clock the divisor does not divide, the entry is told only where that clock is
            // stopped in a new project, blaming "Clock"; a page that still shows "Error" (a
            // period never set) is told without a blame.
            if (s == Setting::NewProject) {
                EXPECT_TRUE(ToldWhatItCannotCarry(ctx, r.entry));
                EXPECT_TRUE(Noted(*dev, r.entry));
                EXPECT_EQ(Blame(*dev, r.entry), dev->FindPeri(r.entry));
            } else {
                EXPECT_EQ(Noted(*dev, r.entry), Told(ctx, r.entry) || ToldFromPage(ctx, r.entry));
                EXPECT_EQ(Blame(*dev, r.entry), Told(ctx, r.entry) ? dev->FindPeri("Clock") : -1);
            }
            const std::string function = GeneratedFunction(*dev, r.function);
            ASSERT_FALSE(function.empty());
            EXPECT_EQ(function.find("= 0 - 1;") != std::string::npos, s != Setting::Divisor) << function;
        }
    }
}

// What no check of a kind finds but its page shows as "Error" or "Stop" is told and named for
// the generation, without a mark in the list, until the value computes: a watchdog load never
// set, a converter clock its divisor stops.
TEST(NotComputable, APageShowingErrorOrStopIsToldUntilItComputes)
{
    struct Row {
        const char* family;
        const char* entry;
        const char* group;
        const char* item;
        const char* stopping;  // the value that leaves the page showing "Error" or "Stop"
        const char* running;
        const char* told;
    };
    const Row rows[] = {
        {"TQ8D40x", "WDT", "WDT Load reg.", "WDTLR", "0", "1000",
         "WDT : WDT Interval(ms) is Error, it cannot be computed: set a larger WDTLR"},
        {"TZ70D4x72", "ADC", "Clock control reg.", "Clock divisor", "1", "4",
         "ADC : Clock (MHz) is Stop, it does not run: set Clock source EXT.(MCCR7) or a larger Clock divisor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        HeadlessContext ctx;
        auto dev = NewProject(r.family);
        ASSERT_NE(dev, nullptr);
        Enable(*dev, r.entry);
        tdtest::Select(*dev, ctx.grid, r.entry);
        for (const char* value : {r.stopping, r.running, r.stopping}) {
            ASSERT_TRUE(tdtest::Edit(*dev, ctx.grid, r.group, r.item, value)) << value;
            const bool stopped = std::string(value) == r.stopping;
            const std::vector<std::string> messages = Messages(ctx);
            EXPECT_EQ(std::count(messages.begin(), messages.end(), r.told), stopped ? 1 : 0) << value;
            EXPECT_EQ(Noted(*dev, r.entry), stopped) << value;
            EXPECT_EQ(Blame(*dev, r.entry), -1) << value;
        }
    }
}

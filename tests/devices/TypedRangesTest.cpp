// One rule for one setting wherever it is typed: every clock-view edit box of every sample device
// takes what the Clock page's item of the same value takes, with the same message; and the
// ranges the pages state never refuse what a field holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ClockView.h"
#include "EditAcceptance.h"
#include "ShellSequences.h"
#include "TableDrivenFixture.h"
#include "headless/Headless.h"

using namespace tdtest;

namespace {

// The edit boxes a user can type into, by family, and the page item that sets the same value.
struct BoxItem {
    const char* family;
    int box;
    const char* group;  // "": the first item of that name
    const char* item;
};
constexpr BoxItem kBoxItems[] = {
    {"TQ4D20x", 2018, "", "XTAL(MHz)"},         {"TQ4D25x", 2018, "", "XTAL(MHz)"},
    {"TQ4D35x", 2018, "", "XTAL(MHz)"},         {"TQ8D40x", 2018, "", "XTAL(MHz)"},
    {"TQ6B40x", 2018, "", "XTAL(MHz)"},         {"TQ6B50x", 2018, "", "XTAL(MHz)"},
    {"TQ6E55x", 2018, "", "XTAL(MHz)"},         {"TQ6N50x", 2018, "", "XTAL(MHz)"},
    {"TQ6N60x", 2018, "", "XTAL(MHz)"},         {"TQ6N65x", 2018, "", "XTAL(MHz)"},
    {"TQ6W90x", 2018, "", "XTAL(MHz)"},         {"TQ6B75x", 2018, "", "XTAL(MHz)"},
    {"TQ6H60x", 2008, "", "XIN(MHz)"},          {"TQ8B80x", 2006, "", "PLL Out(MHz)"},
    {"TQ8B85x", 2006, "", "PLL Out(MHz)"},      {"TQ6B60x", 2008, "Clock source", "XIN (MHz)"},
    {"TQ6B60x", 2006, "PLL", "ouput (MHz)"},    {"TQ6B65x", 2008, "Clock source", "XIN (MHz)"},
    {"TQ6B65x", 2006, "PLL", "Ouput (MHz)"},    {"TQ6B70x", 2008, "Clock source", "XIN (MHz)"},
    {"TQ6B70x", 2006, "PLL", "Output (MHz)"},
};

bool IsPllFamily(const std::string& family)
{
    return family == "TQ6B60x" || family == "TQ6B65x" || family == "TQ6B70x";
}

// A sample device, current, with the Clock page selected and its clock view open; the PLL of a
// PLL family running from HSI / 2, which reaches every output the search takes, so that its
// output box can be typed into.
struct ViewOf {
    explicit ViewOf(CDev_Parent& device) : dev(device)
    {
        MakeCurrentDevice(dev);
        dev.BuildPeriList();
        g_pClockView = &view;
        Select(dev, ctx.grid, "Clock");
        dev.CreateClockControls(&view);
        if (IsPllFamily(dev.family)) {
            EXPECT_TRUE(Edit(dev, ctx.grid, "Clock source", "PLL", "Use"));
            view.combos.at(2003)->setSelection(1);  // HSI on
            view.combos.at(2005)->setSelection(1);  // HSI / 2
            ShellSequences::ClockViewChanged(&view);
        }
    }
    ~ViewOf() { g_pClockView = nullptr; }

    const Property* Item(const BoxItem& b) const
    {
        return *b.group ? ctx.grid.findItem(b.group, b.item) : ctx.grid.findItem(b.item);
    }
    // The boxes a user can type into.
    std::set<int> TypeableBoxes() const
    {
        std::set<int> ids;
        for (const auto& [id, box] : view.edits)
            if (box->enabled && !(box->flags & (EditDisabled | EditReadOnly)))
                ids.insert(id);
        return ids;
    }

    HeadlessContext ctx;
    CDev_Parent& dev;
    HeadlessClockView view;
};

// A text a user might type: a whole or decimal number in or around the usual ranges, a
// negative one, or one that is no number.
std::string RandomText(std::mt19937& random)
{
    static const char* const kOthers[] = {"", "abc", "MHz", "-", ".", "1e3", " 12", "12MHz", "0x10", "+8"};
    switch (random() % 5) {
    case 0: return std::to_string(random() % 40);
    case 1: return std::to_string(random() % 2000);
    case 2: return Sprintf("%.*f", static_cast<int>(random() % 5), (random() % 60000) / 1000.0);
    case 3: return Sprintf("-%u", static_cast<unsigned>(random() % 30));
    default: return kOthers[random() % std::size(kOthers)];
    }
}

}  // namespace

// Every box a user can type into is one whose page item is known, on every sample clock view.
TEST(TypedRanges, EveryTypeableClockViewBoxSetsAPageItem)
{
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            if (!dev->hasClockView)
                continue;
            ViewOf v(*dev);
            std::set<int> known;
            for (const BoxItem& b : kBoxItems) {
                if (dev->family != b.family)
                    continue;
                known.insert(b.box);
                EXPECT_NE(v.Item(b), nullptr) << dev->partName << " " << b.item;
            }
            EXPECT_EQ(v.TypeableBoxes(), known) << dev->partName;
        }
    }
}

// Texts typed at random into every box: a text the page item refuses is refused by the box with
// the item's message, told once, and the model, the page and the box keep their values; a text
// the item takes is taken without a word.
TEST(TypedRanges, AClockViewBoxRefusesWhatItsPageItemRefusesWithTheSameMessage)
{
    std::mt19937 random(75);
    int refused = 0;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            if (!dev->hasClockView)
                continue;
            ViewOf v(*dev);
            for (const BoxItem& b : kBoxItems) {
                if (dev->family != b.family)
                    continue;
                for (int n = 0; n < 40; ++n) {
                    const std::string text = RandomText(random);
                    const std::string where = dev->partName + " " + b.item + " = \"" + text + "\"";
                    const Property* item = v.Item(b);
                    ASSERT_NE(item, nullptr) << where;
                    const std::string refusal = EditRefusal(*item, text);
                    const std::string itemBefore = item->valueText();
                    const std::string boxBefore = v.view.edits.at(b.box)->value;
                    const std::size_t told = v.ctx.messages.shown.size();
                    v.view.edits.at(b.box)->value = text;
                    ShellSequences::ClockViewChanged(&v.view);
                    const std::vector<std::string> texts = v.ctx.messageTexts();
                    const std::vector<std::string> now(texts.begin() + static_cast<std::ptrdiff_t>(told), texts.end());
                    if (refusal.empty()) {
                        EXPECT_TRUE(now.empty()) << where << ": " << (now.empty() ? "" : now.front());
                        continue;
                    }
                    ++refused;
                    EXPECT_EQ(now, std::vector<std::string>{refusal}) << where;
                    if (!now.empty()) {
                        EXPECT_EQ(v.ctx.messages.shown.back().icon, MsgIcon::Exclamation) << where;
                    }
                    ASSERT_NE(v.Item(b), nullptr) << where;
                    EXPECT_EQ(v.Item(b)->valueText(), itemBefore) << where;
                    EXPECT_EQ(v.view.edits.at(b.box)->value, boxBefore) << where;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// What the pages state as a range never refuses what the field holds: a value the field holds is
// taken and kept as typed, wherever the help's range ends; what the field cannot hold, and a
// number outside the range an item's name states, is refused with what it takes.
TEST(TypedRanges, APageTakesWhatItsFieldHoldsWhateverItsHelpStates)
{
    struct Case {
        const char* device;
        const char* entry;
        const char* item;
        const char* text;
        const char* refusal;  // "": taken, and shown as typed
    };
    const Case cases[] = {
        {"TQ8B807", "UART0", "WAITVAL", "4", ""},  // the help's "0 ~3", the field's 0 to 6
        {"TQ8B807", "UART1", "WAITVAL", "6", ""},
        {"TQ8B807", "UART0", "WAITVAL", "7", "WAITVAL takes a whole number from 0 to 6."},
        {"TQ8B859", "UART2", "WAITVAL", "5", ""},
        {"TQ6N605", "TIMER60", "DATA value", "0", ""},  // the page's own start, below the help's 0x0001
        {"TQ6N651", "TIMER60", "DATA value", "0", ""},
        {"TQ6N651", "TIMER60", "DATA value", "65536", "DATA value takes a whole number from 0 to 65535."},
        {"TQ6B754", "TIMER30", "PDR", "0", ""},  // below the help's 0x0002
        {"TQ6B754", "TIMER30", "PDR", "1", ""},
        {"TQ6H606", "TIMER30_PWM", "PDR", "0", ""},
        {"TQ6H606", "TIMER30_PWM", "PDR", "1", ""},
        {"TQ6H606", "WatchTimer", "WTDR", "0", ""},  // below the help's 0x001
        {"TQ6H606", "WatchTimer", "WTDR", "4095", "WTDR takes a whole number from 0 to 4094."},  // the help's 0xFFF
        {"TZ73D2072", "TIMER0", "divisor(1~64)", "0", "divisor(1~64) takes a whole number from 1 to 64."},
        {"TZ73D2072", "TIMER0", "divisor(1~64)", "100", "divisor(1~64) takes a whole number from 1 to 64."},
        {"TZ73D2072", "TIMER0", "divisor(1~64)", "64", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.entry + " " + c.item + " = " + c.text);
        HeadlessContext ctx;
        std::unique_ptr<CDev_Parent> dev;
        for (const std::string& package : SamplePackages())
            for (auto& d : LoadDevices(package))
                if (d->partName == c.device)
                    dev = std::move(d);
        ASSERT_NE(dev, nullptr);
        MakeCurrentDevice(*dev);
        dev->BuildPeriList();
        Select(*dev, ctx.grid, c.entry);
        const Property* before = ctx.grid.findItem(c.item);
        ASSERT_NE(before, nullptr);
        const std::string shown = before->valueText();
        ASSERT_TRUE(ShellSequences::EditProperty("", c.item, c.text));
        ASSERT_NE(ctx.grid.findItem(c.item), nullptr);
        if (*c.refusal) {
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(ctx.grid.findItem(c.item)->valueText(), shown);
        } else {
            EXPECT_TRUE(ctx.messageTexts().empty());
            int value = -1;
            EXPECT_TRUE(ScanDecimalInt(ctx.grid.findItem(c.item)->valueText(), value));
            EXPECT_EQ(value, std::atoi(c.text));
        }
    }
}

// The crystal of every family that has one typed is held to what its main oscillator takes, on
// the Clock page and so in its clock view's box: a thousand MHz or a 301-digit number is refused
// with the range, and the crystal keeps its frequency. (TQ8B80x and TQ8B85x choose theirs from a
// list.)
TEST(TypedRanges, EveryCrystalItemTakesWhatItsOscillatorTakes)
{
    struct Crystal {
        const char* family;
        const char* group;
        const char* item;
        const char* low;    // the least taken ("" where it is above 0)
        const char* high;
        const char* refusal;
    };
    constexpr const char* kXtal4To16 = "XTAL(MHz) takes a number from 4 to 16MHz.";
    constexpr const char* kXin2To16 = "XIN (MHz) takes a number from 2 to 16MHz.";
    const Crystal crystals[] = {
        {"TQ8D40x", "Clock source control", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ4D20x", "Clock source control", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ4D25x", "Clock source control", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ4D35x", "Clock source control", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6B75x", "Clock source control", "XTAL(MHz)", "2", "16", "XTAL(MHz) takes a number from 2 to 16MHz."},
        {"TQ6B40x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6B50x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6E55x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6N50x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6N60x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6N65x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6W90x", "External Oscillator", "XTAL(MHz)", "4", "16", kXtal4To16},
        {"TQ6H60x", "Clock control reg.", "XIN(MHz)", "", "16", "XIN(MHz) takes a number above 0 up to 16MHz."},
        {"TQ6B60x", "Clock source", "XIN (MHz)", "2", "16", kXin2To16},
        {"TQ6B65x", "Clock source", "XIN (MHz)", "2", "16", kXin2To16},
        {"TQ6B70x", "Clock source", "XIN (MHz)", "2", "16", kXin2To16},
        {"TZ70D4x72", "External OSC", "XIN (MHz)", "4", "16", "XIN (MHz) takes a number from 4 to 16MHz."},
        {"TZ73Dx072", "External OSC", "XIN (MHz)", "4", "8", "XIN (MHz) takes a number from 4 to 8MHz."},
        {"TZ73Dx136", "External OSC", "XIN (MHz)", "4", "8", "XIN (MHz) takes a number from 4 to 8MHz."},
    };
    std::set<std::string> met;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            const auto c = std::find_if(std::begin(crystals), std::end(crystals),
                                        [&](const Crystal& k) { return dev->family == k.family; });
            if (c == std::end(crystals))
                continue;
            met.insert(c->family);
            HeadlessContext ctx;
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            Select(*dev, ctx.grid, "Clock");
            const auto shown = [&] {
                const Property* item = ctx.grid.findItem(c->group, c->item);
                return item ? item->valueText() : std::string("<missing>");
            };
            const std::string before = shown();
            ASSERT_NE(before, "<missing>") << dev->partName << " " << c->item;
            const double high = std::atof(c->high);
            const std::string below = *c->low ? Sprintf("%g", std::atof(c->low) - 0.5) : "0";
            for (const std::string& text : {below, Sprintf("%g", high + 0.5), std::string("1e3"), std::string("1e300")}) {
                const std::string where = dev->partName + " " + c->item + " = " + text;
                ctx.messages.shown.clear();
                ASSERT_TRUE(ShellSequences::EditProperty(c->group, c->item, text)) << where;
                EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{c->refusal}) << where;
                EXPECT_EQ(shown(), before) << where;
            }
            for (const char* text : {*c->low ? c->low : "0.5", c->high}) {
                const std::string where = dev->partName + " " + c->item + " = " + text;
                ctx.messages.shown.clear();
                ASSERT_TRUE(ShellSequences::EditProperty(c->group, c->item, text)) << where;
                EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>()) << where;
                EXPECT_DOUBLE_EQ(std::atof(shown().c_str()), std::atof(text)) << where;
            }
        }
    }
    EXPECT_EQ(met.size(), std::size(crystals));
}

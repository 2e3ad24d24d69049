// The PLL output the user types on the Clock page or in the clock view of the PLL families is
// the request every PLL search starts from: it outlives the PLL turned off and on and goes into
// the project file beside the realised output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "PllKindsFixture.h"

using namespace pllkinds;

namespace {

const char* OutputItem(Fam f) { return f == Fam::B60 ? "ouput (MHz)" : f == Fam::B65 ? "Ouput (MHz)" : "Output (MHz)"; }

// A sample device of the family with HSI / 2 into the PLL, MCLK from its output, and `mhz`
// typed as the PLL output on the Clock page, which stays selected.
std::unique_ptr<CDev_Parent> Typed(HeadlessContext& ctx, Fam family, const char* mhz)
{
    auto dev = Sample(family);
    PllFamily& pll = Pll(*dev);
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    pll.mclkSel = 7;
    EXPECT_TRUE(EditPage(*dev, ctx.grid, "Clock", {{"PLL", OutputItem(family), mhz}}));
    return dev;
}

}  // namespace

// 33.3 MHz cannot be realised: the search takes the nearest output (33.333 MHz from a 2 MHz
// reference, HSI 32 MHz / 2 / 8; 33.429 MHz, 2 x 3 MHz x 39 / 7, from HSI 48 MHz / 2 / 8).
// Without a PLL there is none; with it again the same, not the 8 MHz the PLL's range starts at.
TEST(PllOutputRequest, OutlivesThePllTurnedOffAndOn)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Typed(ctx, family, "33.3");
        const std::string realised = Value(ctx.grid, "PLL", OutputItem(family));
        EXPECT_EQ(realised, family == Fam::B70 ? "33.429" : "33.333");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Not use"));
        EXPECT_EQ(Value(ctx.grid, "PLL", OutputItem(family)), "Stop");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Use"));
        EXPECT_EQ(Value(ctx.grid, "PLL", OutputItem(family)), realised);
        EXPECT_DOUBLE_EQ(Pll(*dev).PllOutRequest(), 33.3e6);
    }
}

// The clock view's box shows the realised output: a list closed in the view leaves the request
// as it was; a text typed over the box is the new request.
TEST(PllOutputRequest, TheClockViewBoxTakesOnlyWhatIsTypedIntoIt)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Typed(ctx, family, "33.3");
        PllFamily& pll = Pll(*dev);
        HeadlessClockView view;
        pll.CreateClockControls(&view);
        pll.ModelToClockDlg(&view);
        pll.ClockDlgToModel(&view);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(pll.PllOutRequest(), 33.3e6);
        view.edit(2006)->setText("24");  // the PLL output box
        pll.ClockDlgToModel(&view);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(pll.PllOutRequest(), 24e6);
        EXPECT_DOUBLE_EQ(pll.pllOutHz, 24e6);
    }
}

// A request the PLL realises as it is adds nothing to the clock line; another goes after the
// clock output with the realised output again, and comes back. A line whose realised output
// another build changed since takes that output as the request, as a line without either.
TEST(PllOutputRequest, InTheProjectFile)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        FileSession files;
        auto dev = Typed(ctx, family, "24");
        dev->SetContext(&files.ctx);
        ASSERT_TRUE(dev->SaveDeviceSettings());
        std::vector<std::string> line = LinesOf(ReadFileBytes(files.ctx.projectFile), 'c');
        ASSERT_EQ(line.size(), 1u);
        EXPECT_TRUE(line[0].ends_with(" 24000000.000000 0 0")) << line[0];

        ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", OutputItem(family), "33.3"));
        ASSERT_TRUE(dev->SaveDeviceSettings());
        line = LinesOf(ReadFileBytes(files.ctx.projectFile), 'c');
        ASSERT_EQ(line.size(), 1u);
        const std::string realised = Sprintf(" %lf", Pll(*dev).pllOutHz);
        EXPECT_TRUE(line[0].ends_with(realised + " 0 0 33300000.000000" + realised)) << line[0];

        auto back = Sample(family);
        back->SetContext(&files.ctx);
        ASSERT_TRUE(back->LoadDeviceSettings());
        EXPECT_DOUBLE_EQ(Pll(*back).PllOutRequest(), 33.3e6);

        std::string changed = line[0];
        changed.replace(changed.find(realised + " 0 0"), realised.size(), " 40000000.000000");
        auto other = Sample(family);
        LoadText(*other, changed + "\n");
        EXPECT_DOUBLE_EQ(Pll(*other).PllOutRequest(), 40e6);
    }
}

// The output typed is judged against the one the PLL makes: beyond the PLL's range it is held to
// the most it gives, which no setting of the Clock page moves; one made within 1 % is not told;
// with the PLL off it cannot be given, and PLL Use gives it. On each family by its own name.
TEST(PllOutputRequest, TheOutputTypedIsToldWhereThePllDoesNotMakeIt)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Typed(ctx, family, "100");
        const std::string item = OutputItem(family);
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"Clock : " + item + " 100 is held to 48.000 (-52.0 %), the most it gives"});
        ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", item, "33.3"));
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
        ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", family == Fam::B65 ? "MCLK Input" : "MCLK input", "LSI(500K)"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Not use"));
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"Clock : " + item + " 33.3 cannot be given, set PLL Use"});
    }
}

// An output past what a request keeps (1e299 MHz is no number of Hz) is refused with the range on
// each family, and the output asked for before stays; 1000 MHz is taken, held to the most the
// PLL gives, and told.
TEST(PllOutputRequest, AnOutputPastWhatARequestKeepsIsRefusedWithTheRange)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Typed(ctx, family, "24");
        const std::string item = OutputItem(family);
        for (const char* text : {"1e299", "1000.001", "-5"}) {
            // The page's item refuses it, and so does the frame when the edit reaches the device.
            const Property* output = ctx.grid.findItem("PLL", item);
            ASSERT_NE(output, nullptr);
            EXPECT_EQ(EditRefusal(*output, text), item + " takes a number above 0 up to 1000MHz.") << text;
            ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", item, text));
            EXPECT_DOUBLE_EQ(Pll(*dev).PllOutRequest(), 24e6) << text;
            EXPECT_EQ(Value(ctx.grid, "PLL", item), "24.000") << text;
        }
        ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", item, "1e3"));
        EXPECT_DOUBLE_EQ(Pll(*dev).PllOutRequest(), 1e9);
        EXPECT_EQ(Messages(ctx),
                  std::vector<std::string>{"Clock : " + item + " 1000 is held to 48.000 (-95.2 %), the most it gives"});
    }
}

// A PLL whose input does not run makes nothing: the message names the output typed, past the
// PLL's range too, not the one the search was held to.
TEST(PllOutputRequest, ThePllThatStopsNamesTheOutputTyped)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        PllFamily& pll = Pll(*dev);
        pll.oscEnable = (pll.oscEnable | kPllOn) & ~kMainOscOn;
        pll.pllInSel = 6;  // MOSC(XIN), its oscillator off
        for (const char* mhz : {"100", "24"}) {
            ctx.messages.shown.clear();
            EXPECT_TRUE(EditPage(*dev, ctx.grid, "Clock", {{"PLL", OutputItem(family), mhz}}));
            const std::vector<std::string> told = ctx.messageTexts();
            ASSERT_EQ(told.size(), 1u) << mhz;
            EXPECT_TRUE(told[0].starts_with(std::string("The PLL stops: it cannot make ") + mhz + "MHz from its input "))
                << told[0];
            EXPECT_NE(told[0].find("MainOSC is off."), std::string::npos) << told[0];
        }
    }
}

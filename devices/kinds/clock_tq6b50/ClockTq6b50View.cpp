// The TQ6B50x clock configurator. The controls sit on the clock view by id; the index of a combo
// box is its clock field's value, except for the CLKO divider, whose "OFF" is the output's
// enable. The drawing is the TQ6B50x tree with the differences of each family's style.
#include <span>

#include "TextUtil.h"
#include "frame/ClockViewParts.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"
#include "kinds/clock_tq6b50/ClockTq6b50Parts.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

using namespace tq6b50clock;

namespace {

// Carries the "Clock" block's fields to and from the controls of the clock view and paints the
// clock tree. Small tables tie control ids to field ids, and showing and storing go through the
// same tables, so the two directions stay in step. Creating the controls ends by filling them from
// the block. Filling also copies the bus frequencies into the view, where the painter later reads
// them. Storing computes nothing, so new frequencies appear only after a computation and another
// filling.
enum ControlId {
    kXmoscCombo = 2000, kXsoscCombo = 2001, kWdtrcCombo = 2002, kHircCombo = 2003, kMclkCombo = 2004,
    kXtalEdit = 2018, kHircDivCombo = 2019, kHclkCombo = 2100, kPclkCombo = 2101, kClkoSrcCombo = 2102,
    kClkoDivCombo = 2103,
};

constexpr const char* kOffOn[] = {"OFF", "ON"};
// Serves both HIRCSEL and PCLKDIV, whose values 0 to 3 divide by 1, 2, 4 and 8. Index 2 is "1/4",
// which for HIRCSEL is the 10 MHz setting of a 40 MHz oscillator.
constexpr const char* kQuarters[] = {"1/1", "1/2", "1/4", "1/8"};
constexpr const char* kMclkSources[] = {"HIRC", "XMOSC", "XSOSC", "WDTRC"};
// Runs from the largest divider down, like the HCLKDIV row of the field table. Sorting it the
// other way would make index 0 show MCLK/1 for a stored MCLK/16.
constexpr const char* kHclkDiv[] = {"MCLK/16", "MCLK/8", "MCLK/4", "MCLK/2", "MCLK/1"};
// Used twice, for the combo box and for the input names of the drawn CLKO selector, so it must
// keep the order of the CLKOS values.
constexpr const char* kClkoSources[] = {"MCLK", "WDTRC", "HIRC", "HCLK", "PCLK"};
// "OFF" at index 0 moves the dividers up by one: "1/4" is index 3 here but CLKODIV 2.
constexpr const char* kClkoDiv[] = {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"};

// The crystal box takes what is typed (12.5 MHz, the "%.3lf" it shows edited); the page's
// item takes or refuses it.
constexpr unsigned kXtalFlags = EditCentred;

// In creation order.
const ClockControl kControls[] = {
    {kXtalEdit, clockrect::kXtalEdit, {}, kXtalFlags, "4.0"},
    {kXmoscCombo, clockrect::kMainOsc, kOffOn},
    {kXsoscCombo, clockrect::kSubOsc, kOffOn},
    {kWdtrcCombo, clockrect::kLowOsc, kOffOn},
    {kHircCombo, clockrect::kHighOsc, kOffOn},
    {kHircDivCombo, {480, 420, 560, 440}, kQuarters},
    {kMclkCombo, clockrect::kMclk, kMclkSources},
    {kHclkCombo, clockrect::kHclkDiv, kHclkDiv},
    {kPclkCombo, clockrect::kPclkDiv, kQuarters},
    {kClkoSrcCombo, {1000, 210, 1080, 230}, kClkoSources},
    {kClkoDivCombo, clockrect::kClkoDiv, kClkoDiv},
};

// In the order they are set and read, before and after the CLKO divider.
constexpr ClockComboField kCombosFirst[] = {
    {kXsoscCombo, kXsoscen}, {kXmoscCombo, kXmoscen}, {kHircCombo, kHircen},    {kHircDivCombo, kHircsel},
    {kWdtrcCombo, kWdtrcen}, {kMclkCombo, kMclksel},  {kClkoSrcCombo, kClkos},
};
// One combo box stands for two fields: CLKOEN 0 is "OFF", and CLKOEN 1 with CLKODIV 2 is "1/4".
// That is why it is kept out of the plain combo lists.
constexpr ClockOutputCombo kClkoDivider{kClkoDivCombo, kClkoen, kClkodiv};
constexpr ClockComboField kCombosAfterClko[] = {{kHclkCombo, kHclkdiv}, {kPclkCombo, kPclkdiv}};
// The crystal box takes what the page's XTAL(MHz) takes.
constexpr ClockEditField kXtalBox{kXtalEdit, kXtal, "%.3lf"};

constexpr int kCrystalBitmap = 327;
// In Hz, like the view's frequencies. The tests use "greater than", so exactly 40 MHz is still
// drawn in black.
constexpr double kBusLimitHz = 40000000.0;

double ValueOf(const ClockTq6b50Block& c, int id)
{
    const PropDesc* rec = CDev_Parent::FindField(c.fields, id);
    // The record's word is the index among the block's doubles, 10 for CLKO(MHz). An id the table
    // lacks gives 0. The caller must have checked that the block exists.
    return rec ? c.block->value[rec->word] : 0.0;
}

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void CreateClockTq6b50Controls(FamilyFrame& family, IClockView* view)
{
    if (!view)
        return;
    MakeClockControls(*view, kControls);
    ClockTq6b50ToView(family, view);
}

void ClockTq6b50ToView(FamilyFrame& family, IClockView* view)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    if (!view || !c.block)
        return;
    const ClockTq6b50& clock = HostOf<ClockTq6b50>(family);
    ShowClockEdit(*view, kXtalBox, *c.block, c.fields);
    ShowClockCombos(*view, kCombosFirst, *c.block, c.fields);
    ShowClockOutput(*view, kClkoDivider, *c.block, c.fields);
    ShowClockCombos(*view, kCombosAfterClko, *c.block, c.fields);
    view->mclkHz = clock.mclkHz;
    view->hclkHz = clock.hclkHz;
    view->pclkHz = clock.pclkHz;
    // The block keeps CLKO in MHz and the view wants Hz: 2.5 becomes 2500000.
    view->clkoHz = ValueOf(c, kClkoMhz) * 1000000.0;
}

void ClockTq6b50FromView(FamilyFrame& family, IClockView* view)
{
    const ClockTq6b50Block c = ClockTq6b50Block::Of(family);
    if (!view || !c.block)
        return;
    const ClockTq6b50ViewStyle* style = HostOf<ClockTq6b50>(family).ClockDesc().view;
    // The group and item names must match the texts in the field table, because the typed crystal
    // goes to the page's item and not straight into the block as the combo boxes do.
    family.ClockBoxEdit(*view, kXtalBox.id, ClockEditText(kXtalBox, *c.block, c.fields), "External Oscillator",
                        "XTAL(MHz)");
    StoreClockCombos(*view, kCombosFirst, *c.block, c.fields);
    // A family without a view style counts as not clearing the divider.
    StoreClockOutput(*view, kClkoDivider, *c.block, c.fields, style && style->offClearsClkoDivider);
    StoreClockCombos(*view, kCombosAfterClko, *c.block, c.fields);
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

// Paints one picture. It keeps references only, so the view, the context, the clock and the style
// must live until Paint returns.
class TreePainter : ClockPainter {
public:
    TreePainter(IClockView& view, IDrawContext& dc, const ClockTq6b50& clock, const ClockTq6b50ViewStyle& style)
        : ClockPainter(view, dc), clock_(clock), style_(style)
    {
    }

    void Paint()
    {
        const Pen previous = dc_.pen();
        Select(2);
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        // The steps pass the pen on: Oscillators and Selector use width 1 from here, Buses changes
        // to 2, and ClockOut starts with that before choosing its own. Reordering them changes
        // line widths.
        Select(1);
        Oscillators();
        Selector();
        Buses();
        ClockOut();
        Frequencies();
        dc_.setPen(previous);
    }

private:
    void Select(int width) { dc_.setPen(Pen{width, kClockBlack}); }
    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }

    void Oscillators()
    {
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kClockWhite);
        dc_.setTextColour(kClockBlack);
        Text(120, 460, "XMOSC");
        Text(165, 480, "MHz");
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kClockWhite);
        dc_.setTextColour(kClockBlack);
        Text(120, 260, "XSOSC");
        Text(120, 280, "(32kHz)");
        // The running value is 0 while XMOSC is disabled, so the box then reads "0.000MHz"; the
        // nominal one still shows the crystal, such as "8.000MHz".
        const double xmosc = style_.nominalXmosc ? clock_.nominal.xmosc : clock_.current.xmosc;
        Box(220, 500, 300, 560);
        Text(230, 510, "XMOSC");
        Text(230, 530, Sprintf("%.3fMHz", xmosc / 1000000.0));
        Box(220, 300, 300, 360);
        Text(230, 310, "XSOSC");
        Text(230, 330, "(32kHz)");
        Box(220, 200, 300, 260);
        Text(230, 210, "WDTRC");
        Text(230, 230, style_.wdtrcNote);
        Box(220, 400, 300, 460);
        Text(230, 410, "HIRC");
        Text(230, 430, style_.hircNote);
    }

    void Selector()
    {
        // Follows the boxes from top to bottom, not the MCLKSEL values, so it cannot be shared
        // with kMclkSources.
        static constexpr const char* kInputs[] = {"WDTRC", "XSOSC", "HIRC", "XMOSC"};
        view_.DrawMux(&dc_, 800, 220, 4, kInputs);
        view_.DrawRouteLine(&dc_, 300, 230, 700, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 700, 280, 800, 280);
        // The bends move from x 700 to 720 and 740 so that the upright parts of the routes do not
        // run over each other.
        view_.DrawRouteLine(&dc_, 300, 430, 720, 310, 800, 310);
        view_.DrawRouteLine(&dc_, 300, 530, 740, 340, 800, 340);
        // Leaves at 295, halfway between the first input at 250 and the last at 340, and meets the
        // AHB box at its middle. The branch does the same for the APB box at 370.
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
    }

    void Buses()
    {
        dc_.setTextColour(kClockBlack);
        Select(2);
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
    }

    void ClockOut()
    {
        view_.DrawMux(&dc_, 1000, 30, 5, kClkoSources);
        Select(1);
        view_.DrawLine(&dc_, 1080, 120, 1200, 120);
        // Draws five lines, at 60, 90, 120, 150 and 180, one for each entry of kClkoSources. The
        // labels below sit 10 higher and must keep that order; a further source needs its own line
        // and label.
        for (int y = 60; y <= 180; y += 30)
            view_.DrawLine(&dc_, 950, y, 1000, y);
        Text(820, 50, CDev_Parent::FormatFreq("MCLK (%2.3lf%cHz)", clock_.mclkHz));
        Text(820, 80, style_.wdtrcLabel);
        Text(820, 110, style_.hircLabel);
        Text(820, 140, CDev_Parent::FormatFreq("HCLK (%2.3lf%cHz)", clock_.hclkHz));
        Text(820, 170, CDev_Parent::FormatFreq("PCLK (%2.3lf%cHz)", clock_.pclkHz));
        Select(2);
        Box(1200, 105, 1320, 135);
        Text(1210, 110, "CLKO");
    }

    static Rgb Red(bool red) { return red ? kClockRed : kClockBlack; }

    // The view's bus frequencies, red at 0 Hz or less and above 40 MHz; CLKO red only at exactly
    // 0 Hz (the output off) and above 40 MHz.
    void Frequencies()
    {
        const double hclk = view_.hclkHz, pclk = view_.pclkHz, clko = view_.clkoHz;
        Coloured(1200, 310, CDev_Parent::FormatFreq("HCLK=%2.3lf%cHz", hclk), Red(hclk <= 0 || hclk > kBusLimitHz));
        Coloured(1200, 385, CDev_Parent::FormatFreq("PCLK=%2.3lf%cHz", pclk), Red(pclk <= 0 || pclk > kBusLimitHz));
        Coloured(1200, 135, CDev_Parent::FormatFreq(style_.clkoFormat, clko), Red(clko == 0 || clko > kBusLimitHz));
    }

    const ClockTq6b50& clock_;
    const ClockTq6b50ViewStyle& style_;
};

}  // namespace

void DrawClockTq6b50(FamilyFrame& family, IClockView* view, IDrawContext* dc)
{
    const ClockTq6b50& clock = HostOf<ClockTq6b50>(family);
    if (view && dc && clock.ClockDesc().view)
        TreePainter(*view, *dc, clock, *clock.ClockDesc().view).Paint();
}
